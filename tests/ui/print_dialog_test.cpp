// The print dialog: its choices and their enabling, the refusals that keep it
// open, a print run of both lists on the chosen printer, a printer that
// cannot start, and F9 on the main window opening it.
#include "ui/shell/print.h"

#include "platform/cp932.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_print_dc.h"
#include "support/ui/shell_fixture.h"
#include "ui/framework/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Every test starts from terminal type 1 with its data set up by InitAll(1, 0, 0), so both lists
// are built from the same model-1 data in each test.
class PrintDialog : public ShellFixture {
protected:
    PrintDialog() {
        app->m_ini.m_termType = 1;
        app->m_dataInit.InitAll(1, 0, 0);
    }
    static void Click(CDialogBase& dlg, int id) {
        // A control that is missing or is not a button fails the ASSERT_NE, which in gtest returns
        // from this helper only; the calling test carries on and is reported as failed.
        auto* button = dynamic_cast<QAbstractButton*>(dlg.GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    static bool Checked(CDialogBase& dlg, int id) {
        // Unlike Click, this does not check the cast, so the id must name a button.
        return dynamic_cast<QAbstractButton*>(dlg.GetDlgItem(id))->isChecked();
    }
    static std::vector<std::string> Entries(CDialogBase& dlg, int id) {
        // Each item text is turned back into CP932 with ToSj so it can be compared with the _sj
        // literals of the tests.
        auto* combo = dlg.Ctrl<QComboBox>(id);
        std::vector<std::string> out;
        for (int i = 0; i < combo->count(); ++i) out.push_back(ToSj(combo->itemText(i)));
        return out;
    }
    // The printer the next prompt chooses: a recorder into `log`.
    void ChooseRecorder(int dpiX = 300, int dpiY = 300, int failStartDocFrom = 0) {
        // The factory runs when a prompt picks this printer. It captures this, so every recorder
        // writes into the one fixture log and documents from several runs pile up there. The
        // failure test shows the count is of documents from 1: with 2, the second document of a
        // run fails to start, and 0 leaves every start working.
        printers.Choose([this, dpiX, dpiY, failStartDocFrom] {
            auto dc = std::make_unique<CRecordingPrintDC>(log, dpiX, dpiY);
            dc->failStartDocFrom = failStartDocFrom;
            return dc;
        });
    }

    // The account list's detail box, labels and drop-downs, whose enabled state must follow the
    // account-list tick alone.
    static constexpr int kDetailControls[] = {CPrint::IDC_DETAIL_GROUP, CPrint::IDC_DAY_CLASS_LABEL,
                                              CPrint::IDC_ACTION_LABEL, CPrint::IDC_TIME_LABEL,
                                              CPrint::IDC_DAY_CLASS,    CPrint::IDC_ACTION,
                                              CPrint::IDC_TIME};
    // Each Choose sets up what a following print prompt returns; Cancel makes a prompt choose no
    // printer and Prompts counts how often one was shown.
    CScriptedPrintPromptScope printers;
    PrintLog log;
};

TEST_F(PrintDialog, OpensWithBothListsTickedAndTheFirstChoiceOfEachBox) {
    CPrint dlg;
    DriveModal(dlg, [&] {
        EXPECT_EQ(ToSj(dlg.windowTitle()), "印刷"_sj);
        EXPECT_TRUE(Checked(dlg, CPrint::IDC_MENU_LIST));
        EXPECT_TRUE(Checked(dlg, CPrint::IDC_ACCOUNT_LIST));
        EXPECT_EQ(dlg.GetDlgItemText(CPrint::IDC_MENU_LIST), "メニュー登録一覧"_sj);
        EXPECT_EQ(dlg.GetDlgItemText(CPrint::IDC_ACCOUNT_LIST), "口座登録一覧"_sj);
        EXPECT_EQ(dlg.GetDlgItemText(CPrint::IDC_DETAIL_GROUP), "【口座登録一覧　詳細設定】"_sj);
        EXPECT_EQ(dlg.GetDlgItemText(CPrint::IDC_DAY_CLASS_LABEL), "曜日区分　　："_sj);
        EXPECT_EQ(dlg.GetDlgItemText(CPrint::IDC_ACTION_LABEL), "アクション　："_sj);
        EXPECT_EQ(dlg.GetDlgItemText(CPrint::IDC_TIME_LABEL), "販売時間　　："_sj);
        EXPECT_EQ(dlg.GetDlgItemText(CPrint::IDC_PRINT), "印刷"_sj);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_BACK), "戻る"_sj);
        EXPECT_EQ(Entries(dlg, CPrint::IDC_DAY_CLASS),
                  (std::vector<std::string>{"全て"_sj, "区分１"_sj, "区分２"_sj, "区分３"_sj, "区分４"_sj}));
        EXPECT_EQ(Entries(dlg, CPrint::IDC_ACTION), (std::vector<std::string>{"全て"_sj, "標準"_sj, "アクション１"_sj,
                                                                              "アクション２"_sj, "アクション３"_sj}));
        EXPECT_EQ(Entries(dlg, CPrint::IDC_TIME), (std::vector<std::string>{"全て"_sj, "終日"_sj, "販売時間１"_sj,
                                                                            "販売時間２"_sj, "販売時間３"_sj}));
        // Index 0 of each box is 全て, so index 1 is the first real choice the dialog preselects.
        for (int id : {CPrint::IDC_DAY_CLASS, CPrint::IDC_ACTION, CPrint::IDC_TIME})
            EXPECT_EQ(dlg.Ctrl<QComboBox>(id)->currentIndex(), 1) << id;

        // An unset or empty KX_ARTIFACT_DIR falls back to artifacts under the working directory;
        // mkpath also succeeds when the folder already exists.
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/artifacts";
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/print_dialog.png";
        // The short wait lets pending paint events run, so the grab shows the laid-out dialog
        // rather than a blank one.
        QTest::qWait(30);
        EXPECT_TRUE(dlg.grab().save(path, "PNG")) << path.toStdString();
        std::printf("screenshot: %s\n", path.toStdString().c_str());
        // Back ends the modal loop, which the isVisible check after DriveModal relies on.
        Click(dlg, IDC_BACK);
    });
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(PrintDialog, UntickingTheAccountListGreysOutItsChoicesAndTheMenuListNever) {
    CPrint dlg;
    DriveModal(dlg, [&] {
        auto enabled = [&](bool on) {
            for (int id : kDetailControls) EXPECT_EQ(dlg.GetDlgItem(id)->isEnabled(), on) << id;
        };
        // The menu list is toggled in both states of the account list, to show that only the
        // account tick drives the detail controls.
        Click(dlg, CPrint::IDC_ACCOUNT_LIST);
        enabled(false);
        Click(dlg, CPrint::IDC_MENU_LIST);
        enabled(false);
        Click(dlg, CPrint::IDC_MENU_LIST);
        enabled(false);
        Click(dlg, CPrint::IDC_ACCOUNT_LIST);
        enabled(true);
        Click(dlg, CPrint::IDC_MENU_LIST);
        enabled(true);
        // No button that closes the dialog was pressed, so the loop is ended by hand.
        dlg.EndDialog(0);
    });
}

TEST_F(PrintDialog, NoListTickedOrAPrinterNotChosenKeepsTheDialogOpen) {
    CPrint dlg;
    // Every print prompt in this test is cancelled, as if no printer were chosen.
    printers.Cancel();
    bool openAfterRefusal = false, openAfterCancel = false;
    DriveModal(dlg, [&] {
        Click(dlg, CPrint::IDC_MENU_LIST);
        Click(dlg, CPrint::IDC_ACCOUNT_LIST);
        // With no list ticked the dialog refuses before asking for a printer, so the prompt count
        // stays 0.
        Click(dlg, CPrint::IDC_PRINT);
        openAfterRefusal = dlg.isVisible();
        EXPECT_EQ(printers.Prompts(), 0);
        Click(dlg, CPrint::IDC_MENU_LIST);
        // Now that a list is ticked the prompt appears once, and its cancel ends the run without a
        // message box; hence only the refusal box is counted below.
        Click(dlg, CPrint::IDC_PRINT);
        openAfterCancel = dlg.isVisible();
        EXPECT_EQ(printers.Prompts(), 1);
        dlg.EndDialog(0);
    });
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(openAfterCancel);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.TextsUtf8()[0], "帳票が選択されていません。");
    EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_TRUE(log.docs.empty());
}

TEST_F(PrintDialog, PrintingBothListsMakesTwoDocumentsMenuListFirstThenCloses) {
    // 600 across and 300 down: x coordinates come out doubled and y as at 300 per inch, which is
    // why the TextAt calls below use 2 * 246.
    ChooseRecorder(600, 300);
    CPrint dlg;
    const int rc = DriveModal(dlg, [&] {
        // With 区分１ and 標準 preselected, choosing every sales time gives one page per time: 終日 and
        // the three time bands.
        auto* time = dlg.Ctrl<QComboBox>(CPrint::IDC_TIME);
        time->setCurrentIndex(0); // 全て
        Click(dlg, CPrint::IDC_PRINT);
    });
    // A finished run closes the dialog with 0 and shows no message.
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_EQ(log.docs.size(), 2u);
    EXPECT_EQ(cp932::ToUtf8Lossy(log.docs[0].name), "メニュー登録一覧");
    ASSERT_EQ(log.docs[0].pages.size(), 1u);
    EXPECT_EQ(log.docs[0].pages[0].orientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(cp932::ToUtf8Lossy(log.docs[1].name), "口座登録一覧");
    ASSERT_EQ(log.docs[1].pages.size(), 4u); // 区分１, 標準, every sales time
    for (const PrintedPage& page : log.docs[1].pages) EXPECT_EQ(page.orientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(cp932::ToUtf8Lossy(log.docs[1].pages[3].TextAt(2 * 246, 426)), "　　　　　　標準－販売時間帯③");
    EXPECT_EQ(cp932::ToUtf8Lossy(log.docs[1].pages[0].TextAt(2 * 246, 342)), "号機　　　：００１号機");
}

TEST_F(PrintDialog, OnlyTheTickedListIsPrinted) {
    ChooseRecorder();
    CPrint dlg;
    DriveModal(dlg, [&] {
        // The menu list starts ticked, so this click removes it and only the account list is
        // printed.
        Click(dlg, CPrint::IDC_MENU_LIST);
        Click(dlg, CPrint::IDC_PRINT);
    });
    ASSERT_EQ(log.docs.size(), 1u);
    EXPECT_EQ(cp932::ToUtf8Lossy(log.docs[0].name), "口座登録一覧");
}

TEST_F(PrintDialog, APrinterThatCannotStartIsReportedAndTheDialogStaysOpen) {
    // The first run prints the menu list and then fails on the second document; the second
    // recorder fails at its first document, so nothing of that run reaches the log.
    ChooseRecorder(300, 300, 2); // the account list cannot start
    ChooseRecorder(300, 300, 1);
    CPrint dlg;
    bool openAfterFirst = false, openAfterSecond = false;
    DriveModal(dlg, [&] {
        Click(dlg, CPrint::IDC_PRINT);
        openAfterFirst = dlg.isVisible();
        Click(dlg, CPrint::IDC_PRINT);
        openAfterSecond = dlg.isVisible();
        dlg.EndDialog(0);
    });
    EXPECT_TRUE(openAfterFirst);
    EXPECT_TRUE(openAfterSecond);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.TextsUtf8()[0], "印刷を開始できませんでした。プリンタを確認してください。");
    EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    ASSERT_EQ(log.docs.size(), 1u); // only the menu list of the first run
}

TEST_F(PrintDialog, OrientationTakesPortraitAndLandscapeOnly) {
    PrintLog unused;
    CRecordingPrintDC dc(unused, 300, 300);
    // DMORIENT_PORTRAIT and DMORIENT_LANDSCAPE are 1 and 2 in the Windows headers, so 0 and 3 are
    // the values just outside them.
    EXPECT_EQ(CPrint::SetOrientation(dc, DMORIENT_PORTRAIT), 0);
    EXPECT_EQ(CPrint::SetOrientation(dc, DMORIENT_LANDSCAPE), 0);
    EXPECT_EQ(CPrint::SetOrientation(dc, 0), -1);
    EXPECT_EQ(CPrint::SetOrientation(dc, 3), -1);
}

TEST_F(PrintDialog, F9OnTheMainWindowOpensThePrintDialog) {
    // DriveModalWindows presses F9 on the main window and then hands each modal window that opens
    // to the second lambda.
    SetIniModel(1);
    std::string caption;
    RunMain([&](CQuillantDlg& main) {
        DriveModalWindows([&] { QTest::keyClick(&main, Qt::Key_F9); },
                          [&](QWidget* modal) {
                              // Only the print dialog is answered: its caption is kept and Back
                              // closes it so the main window can go on. If it never opens, caption
                              // stays empty and the final check fails.
                              if (auto* print = dynamic_cast<CPrint*>(modal)) {
                                  caption = ToSj(print->windowTitle());
                                  Click(*print, IDC_BACK);
                              }
                          });
    });
    EXPECT_EQ(caption, "印刷"_sj);
}

} // namespace
