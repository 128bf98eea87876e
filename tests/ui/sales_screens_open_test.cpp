// The main window's screen buttons open the sales, totals and money screens.
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "ui/framework/user_messages.h"
#include "ui/screens/setting_screen.h"

namespace {

// No additions: the shell fixture runs the main dialog, and each screen it opens is a modal
// window.
class SalesScreensFromTheMainWindow : public ShellFixture {};

TEST_F(SalesScreensFromTheMainWindow, EachScreenButtonOpensItsScreen) {
    struct Case {
        int number;
        const char* caption;
    };
    // Each case pairs a screen number with the title that screen must show.
    const Case cases[] = {
        {10, "販売時間帯"}, {11, "集計ジャーナル"}, {12, "集計時間帯"}, {13, "係員結果印字"},
        {14, "つり銭準備金"}, {18, "口座まとめ買い"}, {20, "発券連番"}, {21, "当たり券"},
        {26, "販促用表示"}, {27, "入金金種"},
    };
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        for (const Case& c : cases) {
            int slot = -1;
            // Finds the main window's screen button assigned this screen; if several match the
            // last wins, and no match fails the case.
            for (int i = 0; i < CQuillantDlg::kScreenButtons; ++i)
                if (app->m_lists.m_screenButtons[static_cast<std::size_t>(i)].screenId == c.number) slot = i;
            ASSERT_GE(slot, 0) << c.number;
            int opened = 0;
            std::string caption;
            // Activating the button opens the screen modally; the callback records its number and
            // title and ends it with 0 so the loop can go on, ignoring windows that are not
            // setting screens.
            DriveModalWindows(
                [&] { dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST + slot, 0); },
                [&](QWidget* w) {
                    auto* screen = dynamic_cast<CSettingScreen*>(w);
                    if (!screen) return;
                    opened = screen->GetScreenNumber();
                    caption = screen->windowTitle().toStdString();
                    screen->EndDialog(0);
                });
            EXPECT_EQ(opened, c.number);
            EXPECT_EQ(caption, c.caption) << c.number;
        }
    });
    // No message box may appear across all ten openings.
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
