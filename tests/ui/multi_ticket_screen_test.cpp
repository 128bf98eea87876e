// Screen 17 (multi ticket): two message pages on the ticket layout page,
// their editors and previews, characters picked on either page, and a
// register that has nothing to validate.
#include "support/ui/screen_fixture.h"

#include "model/common.h"
#include "model/keys.h"
#include "model/ticket_preview_layout.h"
#include "platform/cp932.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/controls/ticket_view.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c17_multi_ticket.h"
#include "ui/shell/screen_registry.h"

namespace {

using S = C17_MultiTicket;
constexpr int kNumber = 17;

// Fixture for screen 17; its Stored reads a whole character record by key.
class MultiTicketScreen : public ScreenFixture {
  protected:
    MultiTicketScreen() { UseModel(1); }
    bool Open(const std::function<void(S&)>& script) {
        return ScreenFixture::Open<S>(kNumber, script);
    }
    std::vector<TYPE_MENU_CHAR> Stored(const char* key) {
        std::vector<TYPE_MENU_CHAR> cells;
        Data().GetCharRecord(key, cells);
        return cells;
    }
};

TEST_F(MultiTicketScreen, BothMessagePagesEditFiveNumberedLinesWithAFreeFormatPreview) {
    Open([&](S& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "マルチ発券");
        EXPECT_EQ(s.GetTabCtrl()->tabText(0).toStdString(), "メッセージ（上段）");
        EXPECT_EQ(s.GetTabCtrl()->tabText(1).toStdString(), "メッセージ（下段）");
        EXPECT_EQ(Focused(), CMenuTicketLayout::IDC_EDITOR);
        for (CMenuTicketLayout* page : {&s.UpperPage(), &s.LowerPage()}) {
            const CTicketEditorModel& model = page->Editor()->Model();
            // Each page has 5 lines of 28 characters, 140 in all, and a line-number margin.
            EXPECT_EQ(model.GetTicketLineCount(), 5);
            EXPECT_EQ(model.GetTicketMaxLineChars(), 28);
            EXPECT_EQ(model.GetTicketMaxChars(), 140);
            EXPECT_GT(page->Editor()->GetLineNumberMargin(), 0);
            EXPECT_EQ(page->Preview()->GetLineCount(), CMessageTicketScreen::kPreviewLines);
            const CTicketPreviewLayout& preview = page->Preview()->Preview();
            // The preview is set up as menu 1 with one coupon and no menu name, in a non-zero
            // format.
            EXPECT_NE(preview.m_format, 0);
            EXPECT_EQ(preview.m_menuNo, 1);
            EXPECT_EQ(preview.m_couponCount, 1);
            EXPECT_TRUE(preview.m_menuName.empty());
        }
        s.UpperPage().Editor()->InsertText("ごりようありがとうございます"_sj);
        // The preview is refreshed by hand after the insert, so the snapshot shows the text.
        s.UpperPage().RefreshPreview();
        Snapshot("screen17_multi_ticket_upper");
        SelectPage(1);
        Snapshot("screen17_multi_ticket_lower");
        Back();
    });
}

TEST_F(MultiTicketScreen, RegisteringAChangeNeverReportsAnInputError) {
    // The upper record is copied first, so the test can show that registering the lower page
    // leaves it as it was.
    const auto upper = Stored(key::MultiUpChar);
    Open([&](S& s) {
        SelectPage(1);
        s.LowerPage().Editor()->setFocus();
        s.LowerPage().Editor()->InsertText("またおこしください"_sj);
        Register();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Registered());
    // rfind at position 0 checks only that the stored lower text starts with the inserted words.
    EXPECT_EQ(cp932::ToUtf8Lossy(CDataConfig::CharArrayToText(Stored(key::MultiLowChar)))
                  .rfind("またおこしください", 0),
              0u);
    EXPECT_TRUE(CDataConfig::IsMenuCharArrayEqual(Stored(key::MultiUpChar), upper));
}

TEST_F(MultiTicketScreen, APickedCharacterGoesToTheEditorOfThePageShown) {
    Open([&](S& s) {
        for (int page : {0, 1}) {
            SelectPage(page);
            CMenuTicketLayout& shown = page == 0 ? s.UpperPage() : s.LowerPage();
            shown.Editor()->setFocus();
            // The focus is on the shown page's editor, and the picked character, different for
            // each page, must land only there.
            s.SendMessage(WM_USER_INSERT_CHAR, 0xF020 + page, 16000000);
            std::vector<TYPE_MENU_CHAR> cells;
            shown.Editor()->GetTicketData(cells);
            ASSERT_FALSE(cells.empty());
            EXPECT_EQ(CCommon::HexToInt(cells[0].Char), 0xF020 + page) << page;
        }
        std::vector<TYPE_MENU_CHAR> upper;
        s.UpperPage().Editor()->GetTicketData(upper);
        // The second insert, made on the lower page, did not reach the upper editor.
        EXPECT_NE(CCommon::HexToInt(upper[0].Char), 0xF021);
        Register();
    });
    EXPECT_EQ(CCommon::HexToInt(Stored(key::MultiUpChar)[0].Char), 0xF020);
    EXPECT_EQ(CCommon::HexToInt(Stored(key::MultiLowChar)[0].Char), 0xF021);
}

TEST_F(MultiTicketScreen, BackAfterAChangeAsksAndNoKeepsTheStore) {
    const auto lower = Stored(key::MultiLowChar);
    // The reply is set before opening because Back after the change asks at once; No closes the
    // screen without storing, so Open returns true.
    Answer(IDNO);
    EXPECT_TRUE(Open([&](S& s) {
        s.LowerPage().Editor()->InsertText("Ａ"_sj);
        Back();
    }));
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_TRUE(CDataConfig::IsMenuCharArrayEqual(Stored(key::MultiLowChar), lower));
    EXPECT_FALSE(Registered());
}

TEST_F(MultiTicketScreen, TheMainWindowOpensIt) {
    const auto screen = CScreenRegistry::Instance().Create(kNumber);
    ASSERT_NE(dynamic_cast<S*>(screen.get()), nullptr);
}

} // namespace
