// The main window: title, screen buttons, enabling rules, status line,
// dispatch, the model guard, the host-function check and closing.
#include "support/ui/shell_fixture.h"
#include "support/ui/artifacts.h"
#include "support/ui/modal_driver.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/paint_util.h"
#include "ui/framework/qt_text.h"
#include "ui/dialogs/file_save.h"
#include "ui/shell/about_dlg.h"
#include "ui/shell/screen_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <set>

namespace {

// Caption text colour of a screen whose changed flag is set; ChangedScreensShowRedCaptions and the
// open-file tests compare GetTextColor against it.
constexpr COLORREF kRed = RGB(238, 0, 0);
// Caption text colour of a screen whose changed flag is clear.
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Captions of tab 0 (係員設定) by slot; empty slots are hidden.
const char* const kStaffCaptions[40] = {
    "号機／店舗", "オプション", "販売モード", "口座レイアウト", "ソフトキー",
    "メニュー", "口座登録", "コピー（メニュー）", "コピー（口座）", "販売時間帯",
    "集計ジャーナル", "集計時間帯", "係員結果印字", "つり銭準備金", "",
    "領収書", "回数券", "マルチ発券", "口座まとめ買い", "各種名称",
    "発券連番", "当たり券", "文字変数パラメータ", "特殊文字", "",
    "曜日／カレンダー", "制限枚数", "販促用表示", "入金金種", "",
    "ネットワーク", "キッチンプリンタ", "売切装置", "親子", "ロール紙",
    "Ｐカード", "ＩＤカード", "ＩＣカード", "ＦＴＰ", "",
};

// Slot of each screen on tab 0.
int SlotOf(int screen) {
    // Maps each of the 40 slots to a screen number. -1 marks the four slots (14, 24, 29, 39) that
    // kStaffCaptions leaves blank. Screen 36 sits at slot 22, and screen 22 appears nowhere.
    static const int kScreens[40] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                     -1, 15, 16, 17, 18, 19, 20, 21, 36, 23, -1, 24, 25, 26,
                                     27, -1, 28, 29, 30, 31, 32, 33, 34, 35, 37, -1};
    // Linear search for the first slot holding the screen. For example, SlotOf(36) is 22,
    // SlotOf(24) is 25, and SlotOf(22) is -1.
    for (int i = 0; i < 40; ++i)
        if (kScreens[i] == screen) return i;
    // Reached for any number not in kScreens; callers here pass only numbers that are in it.
    return -1;
}

// Collects the numbers of the screens whose staff-tab button is disabled, so each enabling case
// can compare a whole set at once.
std::set<int> DisabledScreens(CQuillantDlg& dlg) {
    // The 36 screen numbers that hold a slot: 1–21 and 23–37. Leaving out 22 keeps SlotOf from
    // returning -1 inside the loop.
    static const int kAll[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                               19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
    std::set<int> out;
    for (int screen : kAll)
        if (!dlg.ScreenButton(SlotOf(screen))->isEnabled()) out.insert(screen);
    return out;
}

// Adds nothing to ShellFixture; it exists only to give these tests their own suite name.
class ShellMainWindow : public ShellFixture {};

// Template for CEndsAtOnce. Its item list is empty, so the screen built from it has no controls.
constexpr DlgTemplate kStandInScreen{.number = 990, .caption = "test", .cx = 50, .cy = 20, .items = {}};

// A screen that ends as soon as it runs.
class CEndsAtOnce : public CDialogBase {
public:
    CEndsAtOnce() : CDialogBase(kStandInScreen) {}

protected:
    bool OnInitDialog() override {
        // The zero-delay timer fires once the dialog's event loop is running, after OnInitDialog
        // has returned. Opening the screen therefore returns straight away with result 0.
        QTimer::singleShot(0, this, [this] { EndDialog(0); });
        return true;
    }
};

} // namespace

// Model 1 from the INI gives a title with the tool name, version and edition.
TEST_F(ShellMainWindow, TitleCarriesVersionAndEdition) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(),
                  QString::fromUtf8("券売機（ＫＸ）設定ツール （Ver 15.00）　３万文字対応版"));
    });
}

TEST_F(ShellMainWindow, StaffTabLabelsFortyButtonsAndHidesEmptySlots) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        // A normal model shows the staff tab and the favourites tab; the converter model (4) shows
        // only one tab.
        EXPECT_EQ(dlg.Tab()->count(), 2);
        EXPECT_EQ(dlg.Tab()->tabText(0), QString::fromUtf8("　　　 係員設定 　　　"));
        EXPECT_EQ(dlg.Tab()->tabText(1), QString::fromUtf8("　　　お気に入り　　　"));
        for (int slot = 0; slot < 40; ++slot) {
            const std::string caption = kStaffCaptions[slot];
            CButtonColorCtrl* button = dlg.ScreenButton(slot);
            // A button is visible exactly when its slot has a caption, so the four blank slots are
            // hidden.
            EXPECT_EQ(button->isVisible(), !caption.empty()) << "slot " << slot;
            if (!caption.empty()) {
                EXPECT_EQ(button->text(), QString::fromUtf8(caption.c_str())) << "slot " << slot;
                // Every visible staff button shares one face colour, whatever its changed or
                // enabled state.
                EXPECT_EQ(button->GetFaceColor(), RGB(100, 149, 237));
            }
        }
        // Rows 5 pixels apart, wider before rows 1, 3 and 6 of the staff tab.
        const int h = dlg.ScreenButton(0)->height();
        // Extra offset accumulated above each row. Consecutive differences are 15, 5, 15, 5, 5,
        // 15, 5, so rows 1, 3 and 6 get 10 more pixels. Row 3, for example, sits at 150 + 3h + 40.
        const int gaps[8] = {5, 20, 25, 40, 45, 50, 65, 70};
        // Eight rows of five buttons make the 40 slots; slot row*5 is the first button of each
        // row.
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(dlg.ScreenButton(row * 5)->y(), 150 + row * h + gaps[row]) << "row " << row;
        // The first column starts at x = 20, and the next button follows 5 pixels to its right.
        EXPECT_EQ(dlg.ScreenButton(1)->x(), 20 + dlg.ScreenButton(0)->width() + 5);
    });
}

TEST_F(ShellMainWindow, ChangedScreensShowRedCaptions) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        EXPECT_EQ(dlg.ScreenButton(SlotOf(3))->GetTextColor(), kBlack);
        // Flags are set directly on the store. LayoutScreenButtons is then called so the captions
        // pick them up.
        app->m_data.SetScreenChanged(3, 1);
        // Screen 36 is checked through SlotOf, which puts it at slot 22 rather than at its own
        // number.
        app->m_data.SetScreenChanged(36, 1);
        dlg.LayoutScreenButtons();
        EXPECT_EQ(dlg.ScreenButton(SlotOf(3))->GetTextColor(), kRed);
        EXPECT_EQ(dlg.ScreenButton(SlotOf(36))->GetTextColor(), kRed);
        EXPECT_EQ(dlg.ScreenButton(SlotOf(2))->GetTextColor(), kBlack);
    });
}

// One row of the enabling table: the model and card unit written to the INI, and the exact set of
// screen numbers expected disabled.
struct EnablingCase {
    int model, cardUnit;
    std::set<int> disabled;
};

class ShellEnabling : public ShellFixture, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(ShellEnabling, ScreensTheModelLacksAreDisabled) {
    const EnablingCase& c = GetParam();
    // The middle argument stays 0 here; only model and card unit vary between cases.
    SetIniModel(c.model, 0, c.cardUnit);
    RunMain([&](CQuillantDlg& dlg) {
        EXPECT_EQ(DisabledScreens(dlg), c.disabled);
        // Disabled buttons stay visible with their captions.
        EXPECT_TRUE(dlg.ScreenButton(SlotOf(33))->isVisible());
    });
}

// On model 1, card unit 0 disables screens 33, 34 and 35, and card unit 2 re-enables 34. Models 2
// and 3 also disable 26 and 5, model 3 adds 16, and card unit 3 re-enables 35. Model 0 disables
// all 36 screens.
INSTANTIATE_TEST_SUITE_P(
    Models, ShellEnabling,
    ::testing::Values(EnablingCase{1, 0, {33, 34, 35}}, EnablingCase{1, 2, {33, 35}},
                      EnablingCase{2, 3, {33, 34, 26, 5}}, EnablingCase{2, 0, {33, 34, 35, 26, 5}},
                      EnablingCase{3, 0, {33, 34, 35, 26, 5, 16}},
                      EnablingCase{3, 3, {33, 34, 26, 5, 16}},
                      EnablingCase{0, 0, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25,
                                          26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}}),
    [](const auto& info) {
        // Builds case names such as Model1Card2, so a failure names its parameters.
        return "Model" + std::to_string(info.param.model) + "Card" + std::to_string(info.param.cardUnit);
    });

// Model 4 shows a single converter tab with one button. Only commands 1, 2 and 9 stay enabled, and
// the F10, F11 and F12 buttons are all disabled.
TEST_F(ShellMainWindow, ConverterModelHasOneTabAndNoMachineCommands) {
    SetIniModel(4);
    RunMain([&](CQuillantDlg& dlg) {
        ASSERT_EQ(dlg.Tab()->count(), 1);
        EXPECT_EQ(dlg.Tab()->tabText(0), QString::fromUtf8("　　コンバータ設定　　"));
        EXPECT_TRUE(dlg.ScreenButton(0)->isEnabled());
        EXPECT_EQ(dlg.ScreenButton(0)->text(), QString::fromUtf8("コンバータ設定"));
        EXPECT_FALSE(dlg.ScreenButton(1)->isVisible());
        for (int command : {0, 3, 4, 5, 6, 7, 8}) EXPECT_FALSE(dlg.CommandAction(command)->isEnabled());
        for (int command : {1, 2, 9}) EXPECT_TRUE(dlg.CommandAction(command)->isEnabled());
        for (int id : {CQuillantDlg::IDC_F10, CQuillantDlg::IDC_F11, CQuillantDlg::IDC_F12})
            EXPECT_FALSE(dlg.GetDlgItem(id)->isEnabled());
    });
}

TEST_F(ShellMainWindow, StatusLineNamesModelCardTwoActionAndFile) {
    // Model 2, middle argument 1 and card unit 3; the status line below reads these back as ＫＸ－Ｑ,
    // two-action あり and IC card.
    SetIniModel(2, 1, 3);
    // A second-generation file with nothing but its header.
    const std::string path =
        WriteBytes("X.KX2Q", {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFE,
                              0xFF, 0xFF, 0xFF, 0xFF});
    // Prompt answers are used in queue order. The start-up prompt is cancelled, which leaves the
    // file name empty, and the F2 prompt then gets the path.
    prompts.Cancel();
    prompts.Choose(path);
    RunMain([&](CQuillantDlg& dlg) {
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_MODEL), "機種：ＫＸ－Ｑ");
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_CARD), "カード決済：ＩＣカード");
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_2ACTION), "２アクション：あり");
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_FILE), "ファイル名：");
        QTest::keyClick(&dlg, Qt::Key_F2);
        // After F2 the file status shows the name and then ／2 for this file, where files written
        // by WriteSettingsFile show ／1.
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_FILE), "ファイル名：X.KX2Q／2");
        // The streamed front() is evaluated only when the assertion fails, that is, when the list
        // is not empty.
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.TextsUtf8().front();
    });
    // The start-up prompt offered every kind of settings file, the second the model's own.
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    // The first prompt is the start-up one. Its filter lists every model's extensions plus the
    // converter's, whatever the current model.
    EXPECT_EQ(cp932::ToUtf8Lossy(prompts.Prompts()[0].filter),
              "ＫＸ－Ｐ 設定ファイル(*.KXP)|*.KXP|ＫＸ－Ｐ 設定ファイル(*.KX2P)|*.KX2P|"
              "ＫＸ－Ｑ 設定ファイル(*.KXQ)|*.KXQ|ＫＸ－Ｑ 設定ファイル(*.KX2Q)|*.KX2Q|"
              "ＫＸ－Ｒ 設定ファイル(*.KXR)|*.KXR|ＫＸ－Ｒ 設定ファイル(*.KX2R)|*.KX2R|"
              "コンバータ 設定ファイル(*.COM)|*.COM||");
    // The F2 prompt uses the current model's filter only.
    EXPECT_EQ(prompts.Prompts()[1].filter, CCommon::GetFileFilterBoth());
    // Cancelling the start-up prompt leads to exactly one model dialog. A start-up file that opens
    // or fails leads to none, as the open-file tests show.
    EXPECT_EQ(ModelDialogsAtStart(), 1);
}

// No SetIniModel call is made, so the window starts on model 0.
TEST_F(ShellMainWindow, ModelZeroRefusesCommandsButModelDialogAndExit) {
    RunMain([&](CQuillantDlg& dlg) {
        EXPECT_EQ(dlg.m_termType, 0);
        // Each command refuses on model 0 with the same information box and does nothing else.
        for (Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F1, Qt::Key_F10}) {
            boxes.Clear();
            QTest::keyClick(&dlg, k);
            ASSERT_EQ(boxes.Boxes().size(), 1u) << k;
            EXPECT_EQ(boxes.TextsUtf8()[0],
                      "機種が未設定です、「機種／ｵﾌﾟｼｮﾝ選択」画面で、機種を設定してください。");
            EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONINFORMATION);
        }
        // The single prompt is the start-up one; F2 was stopped before its file dialog.
        EXPECT_EQ(prompts.Prompts().size(), 1u); // F2 opened no file dialog
        boxes.Clear();
        // With nothing changed, Esc closes the window without asking anything.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(boxes.Boxes().empty());
    });
    EXPECT_EQ(ModelDialogsAtStart(), 1);
}

TEST_F(ShellMainWindow, HostFunctionConflictRefusesSaveAndDownload) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        // Returns 1 while neither option is set and while option 31 is set alone. It returns 0
        // once option 23 joins option 31, the same pair that the YesWithConflict closing case
        // sets.
        EXPECT_EQ(dlg.CheckHostFunctionConflict(), 1); // FTP off
        app->m_data.SetIntAt(key::Option, 31, 1, 0);
        EXPECT_EQ(dlg.CheckHostFunctionConflict(), 1); // upper PC not connected, option 23 off
        app->m_data.SetIntAt(key::Option, 23, 1, 0);
        EXPECT_EQ(dlg.CheckHostFunctionConflict(), 0);
        app->m_data.SetIntAt(key::Option, 23, 0, 0);
        // Option 23 is cleared again, and NetworkPcUsed is set to 0 before the keys are pressed.
        app->m_data.SetInt(key::NetworkPcUsed, 0, 0);
        boxes.Clear();
        QTest::keyClick(&dlg, Qt::Key_F3);
        QTest::keyClick(&dlg, Qt::Key_F4);
        // F3 and F4 each raise exactly one box, both with the duplicated-host-function text.
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        for (const std::string& text : boxes.TextsUtf8())
            EXPECT_EQ(text, "複数の上位機能が重複して設定されています。");
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    });
}

// What the user does in the save dialog that はい opens.
enum class SaveDialog { NotShown, Closed, PromptCancelled, SavedAll };

// One closing scenario. It holds the test-name suffix and whether screen 7 is flagged changed or
// options 31 and 23 are both set. It also holds the answer queued for the question box, what
// happens in the save dialog, whether the window must end up closed, and how many boxes must
// appear.
struct CloseCase {
    const char* name;
    bool changed;
    bool conflict;
    int answer;
    SaveDialog save;
    bool closes;
    std::size_t boxes;
};

class ShellClosing : public ShellFixture, public ::testing::WithParamInterface<CloseCase> {};

// Only a complete save (or いいえ) lets a window with changes close; a save
// dialog left without one keeps the window and its changed flags.
TEST_P(ShellClosing, AsksToSaveOnlyWhenSomethingChanged) {
    const CloseCase& c = GetParam();
    SetIniModel(1);
    // Target of the complete save; no file is written there in any other case.
    const std::string path = folder.File("CLOSING.KXP");
    RunMain([&](CQuillantDlg& dlg) {
        if (c.changed) app->m_data.SetScreenChanged(7, 1);
        if (c.conflict) {
            app->m_data.SetIntAt(key::Option, 31, 1, 0);
            app->m_data.SetIntAt(key::Option, 23, 1, 0);
        }
        boxes.Clear();
        // Queues the answer that the save question will receive.
        boxes.Answer(c.answer);
        // Recorded so that a save run can be shown to ask for exactly one more file.
        const std::size_t promptsBefore = prompts.Prompts().size();
        // Only a complete save gets a path. For PromptCancelled the file prompt finds nothing
        // queued and is cancelled.
        if (c.save == SaveDialog::SavedAll) prompts.Choose(path);
        if (c.save == SaveDialog::NotShown) {
            // No modal window opens in these cases, so a plain key press is enough.
            QTest::keyClick(&dlg, Qt::Key_Escape);
        } else {
            // Presses Esc and hands each modal window that opens to the handler. The handler
            // insists it is the save dialog.
            DriveModalWindows([&] { QTest::keyClick(&dlg, Qt::Key_Escape); }, [&](QWidget* w) {
                auto* save = dynamic_cast<CFileSave*>(w);
                ASSERT_NE(save, nullptr);
                const auto click = [save](int id) { static_cast<QAbstractButton*>(save->GetDlgItem(id))->click(); };
                if (c.save == SaveDialog::Closed) {
                    // Leaving the save dialog by closing it keeps the window open and the flag
                    // set.
                    w->close();
                    return;
                }
                click(CFileSave::IDC_SELECT_ALL);
                click(CFileSave::IDC_SAVE); // the prompt answers with the path, or is cancelled
                // A complete save leaves the dialog closed. After a cancelled prompt it is still
                // showing, so it is closed here so that the Esc handling can return.
                if (save->isVisible()) click(CFileSave::IDC_CLOSE);
            });
            if (c.save != SaveDialog::Closed) {
                // Both save attempts ask for one file, whether the prompt is then answered or
                // cancelled.
                EXPECT_EQ(prompts.Prompts().size(), promptsBefore + 1) << "the save asked for a file";
            }
        }
        EXPECT_EQ(!dlg.isVisible(), c.closes);
        ASSERT_EQ(boxes.Boxes().size(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_EQ(boxes.TextsUtf8()[0], "設定データが変更されています。保存しますか？");
            EXPECT_EQ(boxes.Boxes()[0].type, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        }
    });
    // The screen 7 flag clears only after a complete save; every other changed case keeps it at 1.
    EXPECT_EQ(app->m_data.IsScreenChanged(7), c.changed && c.save != SaveDialog::SavedAll ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(path), c.save == SaveDialog::SavedAll);
}

// Unchanged closes with no box. Cancel and a save dialog closed or left without a file keep the
// window. No and a complete save close it. The conflict case adds a second box and stays open.
INSTANTIATE_TEST_SUITE_P(
    Answers, ShellClosing,
    ::testing::Values(CloseCase{"Unchanged", false, false, IDOK, SaveDialog::NotShown, true, 0},
                      CloseCase{"Cancel", true, false, IDCANCEL, SaveDialog::NotShown, false, 1},
                      CloseCase{"No", true, false, IDNO, SaveDialog::NotShown, true, 1},
                      CloseCase{"YesSaveDialogClosed", true, false, IDYES, SaveDialog::Closed, false, 1},
                      CloseCase{"YesFilePromptCancelled", true, false, IDYES, SaveDialog::PromptCancelled, false, 1},
                      CloseCase{"YesSaved", true, false, IDYES, SaveDialog::SavedAll, true, 1},
                      CloseCase{"YesWithConflict", true, true, IDYES, SaveDialog::NotShown, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing the window directly asks the same question as Esc, and IDCANCEL keeps it open.
TEST_F(ShellMainWindow, CloseBoxAsksLikeEsc) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        app->m_data.SetScreenChanged(1, 1);
        boxes.Answer(IDCANCEL);
        dlg.close();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    });
}

// With Alt held only F10 is the window's; Alt+F4 closes through the closing
// rules, other function keys and Esc do nothing.
TEST_F(ShellMainWindow, WithAltOnlyF10ActsAndAltF4ClosesThroughTheClosingRules) {
    // On model 0 any command that ran would raise the model message, so an empty box list shows
    // that the Alt combinations were ignored.
    RunMain([&](CQuillantDlg& dlg) { // model 0: every command would answer with the model message
        boxes.Clear();
        for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F5, Qt::Key_F9, Qt::Key_F11,
                          Qt::Key_F12, Qt::Key_Escape})
            QTest::keyClick(&dlg, k, Qt::AltModifier);
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.TextsUtf8().front();
        EXPECT_TRUE(dlg.isVisible());
        // Alt+F10 still reaches the window's command and gets the model-0 refusal.
        QTest::keyClick(&dlg, Qt::Key_F10, Qt::AltModifier);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.TextsUtf8()[0],
                  "機種が未設定です、「機種／ｵﾌﾟｼｮﾝ選択」画面で、機種を設定してください。");
        boxes.Clear();
        // With nothing changed, Alt+F4 closes at once without a box.
        QTest::keyClick(&dlg, Qt::Key_F4, Qt::AltModifier);
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.TextsUtf8().front();
        EXPECT_FALSE(dlg.isVisible());
    });
    // No Alt combination opened a file prompt.
    EXPECT_EQ(prompts.Prompts().size(), 1u) << "only the start-up prompt";
}

TEST_F(ShellMainWindow, AltF4AsksToSaveChangedSettingsInsteadOfDownloading) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        app->m_data.SetScreenChanged(1, 1);
        boxes.Clear();
        boxes.Answer(IDCANCEL);
        // Sent to the focused widget, where a real key press would arrive. The test name says F4
        // alone would download; here Alt+F4 must instead reach the closing question.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << "no download dialog, the question of closing";
        EXPECT_EQ(boxes.TextsUtf8()[0], "設定データが変更されています。保存しますか？");
        EXPECT_TRUE(dlg.isVisible());
        // The second attempt answers いいえ, which lets the window close.
        boxes.Answer(IDNO);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(dlg.isVisible());
    });
}

// The tab panel keeps its place once the window is shown; F10, F11 and F12
// share one top and height and stay inside the panel and the window.
TEST_F(ShellMainWindow, TabPanelAndFunctionButtonsKeepOneGeometry) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        const QRect atStart = dlg.Tab()->geometry();
        // Refreshing the main window must not move the tab panel laid out at start.
        dlg.RefreshMainWindow(); // what F8 does after the model dialog
        EXPECT_EQ(atStart, dlg.Tab()->geometry());
        const QRect f10 = dlg.GetDlgItem(CQuillantDlg::IDC_F10)->geometry();
        const QRect f11 = dlg.GetDlgItem(CQuillantDlg::IDC_F11)->geometry();
        const QRect f12 = dlg.GetDlgItem(CQuillantDlg::IDC_F12)->geometry();
        for (const QRect& b : {f11, f12}) {
            EXPECT_EQ(f10.top(), b.top());
            EXPECT_EQ(f10.height(), b.height());
        }
        // Left to right the buttons run F12, F11, F10, with no overlap between them.
        EXPECT_LT(f12.right(), f11.left());
        EXPECT_LT(f11.right(), f10.left());
        EXPECT_LT(f10.right(), atStart.right()) << "inside the tab panel's edge";
        EXPECT_LE(f10.right(), dlg.width());
        EXPECT_GE(f10.top(), atStart.top());
        // F10's bottom lies no more than 40 pixels below the panel's top.
        EXPECT_LE(f10.bottom(), atStart.top() + 40) << "within the row of the tab items";
        // Lets pending paints finish before the picture is taken.
        QTest::qWait(30);
        SaveArtifact(dlg, QStringLiteral("main_window_tabs.png"));
    });
}

TEST_F(ShellMainWindow, ScreenButtonOpensItsScreenByNumber) {
    SetIniModel(1);
    std::vector<int> opened;
    CScreenRegistry& registry = CScreenRegistry::Instance();
    const ScreenFactory previous = registry.Register(36, [&](int n) -> std::unique_ptr<CDialogBase> {
        opened.push_back(n);
        return std::make_unique<CEndsAtOnce>();
    });
    // Registering screen 22 is refused, and no factory for 22 exists afterwards.
    EXPECT_FALSE(registry.Register(22, [](int) { return std::unique_ptr<CDialogBase>(); }));
    EXPECT_FALSE(registry.Has(22));

    RunMain([&](CQuillantDlg& dlg) {
        // Slot 22 of the staff tab holds screen 36.
        dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST + 22, 0);
        EXPECT_EQ(opened, std::vector<int>{36});
        // A favourite holding 22 (an INI file edited by hand) opens nothing.
        app->m_ini.m_favoriteIds[0] = 22;
        // The name literal is converted with the _sj suffix.
        app->m_ini.m_favoriteNames[0] = "２２"_sj;
        // Rebuilds the favourites tab so that the hand-set entry is laid out as a button.
        app->m_lists.BuildFavoritesTab();
        dlg.Tab()->SetCurSel(1);
        dlg.LayoutScreenButtons();
        EXPECT_TRUE(dlg.ScreenButton(0)->isVisible());
        dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST, 0);
        // The favourite holding 22 finds no factory and opens nothing, so the recorded list still
        // holds only 36.
        EXPECT_EQ(opened, std::vector<int>{36});
        // Favourite rows are 5 pixels apart everywhere.
        EXPECT_EQ(dlg.ScreenButton(10)->y() - dlg.ScreenButton(5)->y(), dlg.ScreenButton(0)->height() + 5);
    });
    registry.Register(36, previous);
}

TEST_F(ShellMainWindow, StartUpMenuOpensOnTheFavouritesTab) {
    {
        CIniFileConfig ini;
        ini.Open();
        ini.m_termType = 1;
        ini.m_startUpMenu = 1;
        ini.WriteAll();
    }
    // With the start-up menu set to 1, the favourites tab (index 1) is current at start.
    RunMain([&](CQuillantDlg& dlg) { EXPECT_EQ(dlg.Tab()->GetCurSel(), 1); });
}

TEST(ShellAboutBox, ShowsNameVersionAndCopyright) {
    CAboutDlg about;
    std::string title, line;
    // Queued before DoModal, so it runs inside the dialog's own loop. It reads the title and the
    // version text, then ends the dialog.
    QTimer::singleShot(0, &about, [&] {
        title = about.windowTitle().toStdString();
        line = cp932::ToUtf8Lossy(about.GetDlgItemText(CAboutDlg::IDC_NAME_VERSION));
        about.EndDialog(0);
    });
    about.DoModal();
    EXPECT_EQ(title, "券売機（KX）設定ツールバージョン情報");
    EXPECT_EQ(line, "券売機（KX）設定ツール ver 15, 0, 0, 1");
}
