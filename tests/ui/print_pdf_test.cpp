// A real print run to a PDF file: both lists go into the one file the user
// chose, the menu list in portrait, the account list in landscape, with their
// Japanese texts readable from the file; a file that cannot be written is
// reported. Pictures of the first page of each list go to the artifacts.
#include "ui/shell/print.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_print_dc.h"
#include "support/ui/shell_fixture.h"
#include "ui/framework/qt_print_dc.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdlib>

namespace {

class PrintPdf : public ShellFixture {
protected:
    PrintPdf() {
        app->m_ini.m_termType = 1;
        app->m_dataInit.InitAll(1, 0, 0);
        std::vector<TYPE_MENU_CHAR> cells;
        CCommon::StringToMenuChars("駅前食堂"_sj, 24, cells);
        app->m_data.SetCharRecord(key::ShopName, cells, 1);
        for (int m = 1; m <= 14; ++m) {
            CCommon::StringToMenuChars(m == 1 ? "カツ丼（特上）みそ汁付き"_sj : "かけそば"_sj, 27, cells);
            app->m_data.SetCharRecord(key::MenuKey(key::MenuName, m), cells, 1);
            app->m_data.SetIntAt(key::MenuKey(key::MenuSalesPrice, m), 1, 1000 + 50 * m, 1);
            app->m_data.SetInt(key::AccountMenuKey(1, m, 1, 1), m, 0);
        }
        // Bits 0 and 2 of menu 1's kitchen printer list are set, which is why the first page is
        // expected to show both "1P" and "3P".
        app->m_data.SetInt(key::MenuKey(key::MenuKitchenPrinterLst, 1), 0b0101, 1);
        // Menu 1's sales type at index 1 is set to 2; the first page's checks of the price with
        // its payment texts rest on this menu.
        app->m_data.SetIntAt(key::MenuKey(key::MenuSalesType, 1), 1, 2, 1);
        app->m_data.SetInt(key::AccountPanel, 1, 0);
        // The settings file name is printed in the page header, and the first page is checked for
        // "SETTEI.KXP".
        app->m_fileIO.SetFileName("SETTEI.KXP");
    }
    // The next prompt chooses a PDF printer at `dpi` writing `path`.
    void ChoosePdf(const QString& path, int dpi) {
        // The factory is captured by value because the prompt calls it later, during the print
        // run. The QPrinter it builds is handed over to the CQtPrintDC it returns.
        printers.Choose([path, dpi] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            // Only the sheet size is fixed here; the portrait and landscape pages checked below
            // come from the print code, not from this printer.
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setResolution(dpi);
            return std::make_unique<CQtPrintDC>(std::move(printer));
        });
    }
    // Clicks print inside the modal run. A successful print closes the dialog with 0; if it is
    // still open afterwards, it is ended with -1, so a failed start shows up as -1.
    int RunPrint() {
        CPrint dlg;
        return DriveModal(dlg, [&] {
            dynamic_cast<QAbstractButton*>(dlg.GetDlgItem(CPrint::IDC_PRINT))->click();
            if (dlg.isVisible()) dlg.EndDialog(-1);
        });
    }
    // Gives an empty string when the tool is not on the search path; the first test skips on that.
    static QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }
    // Waits at most 30 seconds and returns whatever reached standard output. A tool that failed to
    // start or timed out gives an empty or partial text, which fails the checks that follow.
    static QString Run(const QString& tool, const QStringList& args) {
        QProcess process;
        process.start(tool, args);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Uses KX_ARTIFACT_DIR when it is set and not empty, and "artifacts" under the current folder
    // otherwise; the folder is created on every call.
    static QString ArtifactDir() {
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/artifacts";
        QDir().mkpath(dir);
        return dir;
    }

    // Holds the scripted printer prompt; each Choose decides what the next prompt hands back.
    CScriptedPrintPromptScope printers;
};

TEST_F(PrintPdf, BothListsGoIntoTheChosenFileAndReadBack) {
    const QString pdf = QString::fromStdString(folder.File("lists.pdf"));
    ChoosePdf(pdf, 300);
    EXPECT_EQ(RunPrint(), 0);
    // No message box means the print run reported no error.
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_TRUE(QFile::exists(pdf));
    // QFile::copy does not overwrite an existing file, so an artifact left by an earlier run is
    // removed first.
    QFile::remove(ArtifactDir() + "/print_lists.pdf");
    QFile::copy(pdf, ArtifactDir() + "/print_lists.pdf");

    // These checks come after the file itself is checked, so a machine without poppler still tests
    // that the PDF was written.
    const QString pdfinfo = Tool("pdfinfo"), pdftotext = Tool("pdftotext"), pdftoppm = Tool("pdftoppm");
    if (pdfinfo.isEmpty() || pdftotext.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/setup installs it)";

    // Two menu pages (14 menus) in portrait, then one account page in landscape.
    const QString info = Run(pdfinfo, {"-f", "1", "-l", "3", pdf});
    // Fourteen menus fill two portrait pages and the account list fills one more, giving three
    // pages.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3"))) << info.toStdString();
    // Captures a one-digit page number, then the width and the height.
    const QRegularExpression size("Page\\s+(\\d) size:\\s+([\\d.]+) x ([\\d.]+)");
    int portrait = 0, landscape = 0;
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        const bool wide = m.captured(2).toDouble() > m.captured(3).toDouble();
        (wide ? landscape : portrait) += 1;
        // Page 3, the account list, must be the only landscape page.
        EXPECT_EQ(wide, m.captured(1) == "3") << info.toStdString();
    }
    EXPECT_EQ(portrait, 2);
    EXPECT_EQ(landscape, 1);

    // -layout keeps the columns on their lines so entries like "1,050(現金" stay in one piece; "-"
    // sends the text to standard output.
    const QString first = Run(pdftotext, {"-f", "1", "-l", "1", "-layout", pdf, "-"});
    // Menu 1's long name is expected to appear as two pieces, "カツ丼（特上）みそ汁" and "付き". Its price,
    // 1000 + 50 × 1, appears as 1,050.
    for (const char* text : {"メニュー登録一覧", "駅前食堂", "００１号機", "SETTEI.KXP", "1/ 2", "カツ丼（特上）みそ汁",
                             "付き", "1,050(現金", "0(Pｶｰﾄﾞ+現金)", "1P", "3P", "販売価格"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text << "\n" << first.toStdString();
    const QString second = Run(pdftotext, {"-f", "2", "-l", "2", "-layout", pdf, "-"});
    EXPECT_TRUE(second.contains(QString::fromUtf8("2/ 2"))) << second.toStdString();
    // The account page lists かけそば at menu 2's price, 1000 + 50 × 2 = 1,100.
    const QString accounts = Run(pdftotext, {"-f", "3", "-l", "3", "-layout", pdf, "-"});
    for (const char* text : {"口座登録一覧", "区分１", "標準－終日", "1-1", "かけそば", "1,100円", "位置"})
        EXPECT_TRUE(accounts.contains(QString::fromUtf8(text))) << text << "\n" << accounts.toStdString();

    const QString dir = ArtifactDir();
    // -singlefile keeps pdftoppm from adding a page suffix, so each picture is written as exactly
    // name.png.
    for (const auto& [page, name] : {std::pair{"1", "print_menu_list"}, std::pair{"3", "print_account_list"}}) {
        // Removing the old picture first means the existence check proves that this run wrote it.
        QFile::remove(dir + "/" + name + ".png");
        Run(pdftoppm, {"-r", "100", "-png", "-singlefile", "-f", page, "-l", page, pdf, dir + "/" + name});
        EXPECT_TRUE(QFile::exists(dir + "/" + name + ".png")) << name;
    }
}

TEST_F(PrintPdf, AFileThatCannotBeWrittenIsReportedAndNothingIsWritten) {
    // The parent folder does not exist, so the PDF printer cannot open its output file.
    const QString pdf = QString::fromStdString(folder.File("missing-folder/lists.pdf"));
    ChoosePdf(pdf, 300);
    EXPECT_EQ(RunPrint(), -1); // the dialog stayed open
    // Exactly one message box must appear, carrying the start-failure text.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.TextsUtf8()[0], "印刷を開始できませんでした。プリンタを確認してください。");
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
