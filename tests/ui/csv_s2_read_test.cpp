// The account CSV import dialog: its day-class choice, a refused file that
// keeps it open with the store unchanged, an import into the chosen day class,
// and the main window's F11 reaching it.
#include "ui/dialogs/csv_s2_read.h"

#include "model/keys.h"
#include "support/core/model_fixture.h"
#include "support/core/scripted_file_prompt.h"
#include "support/core/scripted_message_box.h"
#include "support/core/temp_folder.h"
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"
#include "ui/framework/qt_text.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>

namespace {

// Every test file starts with this header record of type 0, followed by a "1,x" record before its
// data.
const std::string kHeader = "0,S,S2,0,2024/05/09,13:07:45,2024/05/09,13:07:45,000123,001,0,,,,\r\n";

// Builds one data record: type 2, the account, the same zone in all 3 zone fields and the same
// menu in all 16 menu fields, 21 fields in all. The first zone value is field 3 of the line.
std::string Line(int account, int zone, int menu) {
    std::string line = "2," + std::to_string(account);
    for (int i = 0; i < 3; ++i) line += "," + std::to_string(zone);
    for (int i = 0; i < 16; ++i) line += "," + std::to_string(menu);
    return line + "\r\n";
}

class CsvS2ReadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m.InitAll(3);
        // Day class 2 is set before each test, so the dialog's reset to 0 on opening can be seen.
        m.data.m_dayClass = 2;
    }
    CModelGraph m;
    CTempFolder folder;
    CScriptedMessageBoxScope boxes;
    CScriptedFilePromptScope prompt;
};

TEST_F(CsvS2ReadTest, OpeningListsTheDayClassesAndResetsTheCurrentOneEvenOnBack) {
    CCsvS2Read dlg(m.data, m.lists, 3);
    std::string caption;
    std::vector<std::string> entries;
    const int rc = DriveModal(dlg, [&] {
        caption = ToSj(dlg.windowTitle());
        auto* combo = dlg.Ctrl<QComboBox>(CCsvS2Read::IDC_DAY_CLASS);
        for (int i = 0; i < combo->count(); ++i) entries.push_back(ToSj(combo->itemText(i)));
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(dlg.GetDlgItemText(IDOK), "ファイルを選択"_sj);
        EXPECT_EQ(dlg.GetDlgItemText(IDCANCEL), "戻る"_sj);
        // IDCANCEL is the command of the Back button.
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(rc, IDCANCEL);
    EXPECT_EQ(caption, "口座設定ファイル読込み"_sj);
    EXPECT_EQ(entries, (std::vector<std::string>{"区分１"_sj, "区分２"_sj, "区分３"_sj, "区分４"_sj}));
    // The current day class reads 0 after Back, so opening the dialog reset it.
    EXPECT_EQ(m.data.m_dayClass, 0);
}

TEST_F(CsvS2ReadTest, RefusedFileKeepsTheDialogOpenThenAGoodOneIsStoredInTheChosenDayClass) {
    const std::string bad = folder.File("bad_S200001_1.csv");
    const std::string good = folder.File("good_S200001_1.csv");
    CTempFolder::WriteBytes(bad, kHeader + "1,x\r\n" + Line(1, 4, 7) + Line(2, 11, 7));
    CTempFolder::WriteBytes(good, kHeader + "1,x\r\n" + Line(3, 4, 7) + "9,1\r\n");
    // The prompt answers in this order: the first read is cancelled, the second gets the bad file
    // and the third the good one.
    prompt.Cancel();
    prompt.Choose(bad);
    prompt.Choose(good);
    const StringMap before = m.Snapshot();

    CCsvS2Read dlg(m.data, m.lists, 3);
    bool openAfterCancel = false, openAfterRefusal = false;
    bool unchanged = false;
    const int rc = DriveModal(dlg, [&] {
        auto* combo = dlg.Ctrl<QComboBox>(CCsvS2Read::IDC_DAY_CLASS);
        // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand, as a
        // user's choice would emit it.
        combo->setCurrentIndex(2);
        emit combo->activated(2);
        dlg.OnRead(); // cancelled
        openAfterCancel = dlg.isVisible();
        dlg.OnRead(); // refused
        openAfterRefusal = dlg.isVisible();
        // The refused file left the store as it was before the dialog opened.
        unchanged = m.Snapshot() == before;
        dlg.SendMessage(WM_COMMAND, IDOK, 0); // 1 is the import
    });
    EXPECT_EQ(rc, IDOK);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(unchanged);
    // The chosen index 2 is kept as the current day class after the import.
    EXPECT_EQ(m.data.m_dayClass, 2);
    EXPECT_EQ(boxes.TextsUtf8(), (std::vector<std::string>{
                                      "設定データの入力範囲が異常です。4行目3項目目",
                                      "口座登録ファイル読込が正常終了しました。"}));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, MB_ICONSTOP);
    // A refusal shows a stop icon and a successful import an information icon.
    EXPECT_EQ(boxes.Boxes()[1].type & MB_ICONMASK, MB_ICONINFORMATION);
    ASSERT_EQ(prompt.Prompts().size(), 3u);
    // The filter limits the prompt to CSV files whose names contain _S2.
    EXPECT_EQ(prompt.Prompts()[0].filter, "ＣＳＶファイル(*.csv)|*_S2*.csv||"_sj);
    // The keys' first argument is the day class number, so index 2 writes under 3. Day class 1 of
    // the same account stays 0.
    EXPECT_EQ(m.data.GetInt(key::AccountTimeZoneKey(3, 3, 2)), 4);
    EXPECT_EQ(m.data.GetInt(key::AccountMenuKey(3, 3, 4, 4)), 7);
    EXPECT_EQ(m.data.GetInt(key::AccountTimeZoneKey(1, 3, 2)), 0);
    // The import writes the store but marks no screen as changed.
    EXPECT_FALSE(m.data.IsAnyScreenChanged());
}

} // namespace

// ---- reached from the main window's F11 ----
namespace {

class AccountImportFromMainWindow : public ShellFixture {};

TEST_F(AccountImportFromMainWindow, F11ImportsIntoDayClassOne) {
    SetIniModel(1);
    const std::string file = folder.File("0_240509_000123_001_S200001_2.csv");
    CTempFolder::WriteBytes(file, kHeader + "1,x\r\n" + Line(72, 9, 250) + "9,1\r\n");
    // The start-up asks for a settings file first; cancelling it leaves the second scripted answer
    // for the import.
    prompts.Cancel(); // the start-up's settings file
    prompts.Choose(file);
    int dialogs = 0;
    RunMain([&](CQuillantDlg& dlg) {
        // Every modal window opened during the F11 handler reaches the callback. Only the import
        // dialog is confirmed, and the count shows it opened once.
        DriveModalWindows([&] { dlg.OnAccountSettingRead(); },
                          [&](QWidget* window) {
                              if (auto* s2 = dynamic_cast<CCsvS2Read*>(window)) {
                                  ++dialogs;
                                  s2->SendMessage(WM_COMMAND, IDOK, 0);
                              }
                          });
    });
    EXPECT_EQ(dialogs, 1);
    // With no day class chosen, the import goes to day class 1, and day class 2 for the same
    // account stays 0.
    EXPECT_EQ(app->m_data.GetInt(key::AccountTimeZoneKey(1, 72, 3)), 9);
    EXPECT_EQ(app->m_data.GetInt(key::AccountMenuKey(1, 72, 2, 3)), 250);
    EXPECT_EQ(app->m_data.GetInt(key::AccountMenuKey(2, 72, 2, 3)), 0);
}

} // namespace
