// The program's printer prompt on Qt's print dialog and the device context on
// a QPrinter: a cancelled choice, a chosen printer, and a text placed by the
// top of its cells rather than by its baseline.
#include "ui/framework/qt_print_dc.h"
#include "ui/framework/qt_print_prompt.h"

#include "platform/cp932.h"
#include "support/core/temp_folder.h"
#include "support/ui/modal_driver.h"

#include <QPrintDialog>
#include <QDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(QtPrintPrompt, CancelledGivesNoPrinterAndAcceptedTheChosenOne) {
    CQtPrintPrompt prompt;
    std::unique_ptr<IPrintDC> dc;
    QAbstractPrintDialog::PrintDialogOptions options;
    DriveModalWindows([&] { dc = prompt.ChoosePrinter(); },
                      [&](QWidget* window) {
                          if (auto* dialog = qobject_cast<QPrintDialog*>(window)) options = dialog->options();
                          qobject_cast<QDialog*>(window)->reject();
                      });
    EXPECT_EQ(dc, nullptr);
    EXPECT_TRUE(options.testFlag(QAbstractPrintDialog::PrintToFile));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintCurrentPage));

    DriveModalWindows([&] { dc = prompt.ChoosePrinter(); },
                      [&](QWidget* window) { qobject_cast<QDialog*>(window)->accept(); });
    ASSERT_NE(dc, nullptr);
    EXPECT_GT(dc->GetDeviceCaps(LOGPIXELSX), 0);
    EXPECT_GT(dc->GetDeviceCaps(LOGPIXELSY), 0);
}

TEST(QtPrintDC, TextCellsHangBelowThePointGiven) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed (scripts/setup installs it)";
    CTempFolder folder;
    const QString path = QString::fromStdString(folder.File("text.pdf"));
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setFullPage(true); // device (0, 0) is the corner of the sheet
        printer->setResolution(300);
        CQtPrintDC dc(std::move(printer));
        ASSERT_GT(dc.StartDoc("test"), 0);
        dc.StartPage();
        dc.SelectFont({150, FW_NORMAL}); // half an inch
        dc.TextOut(300, 600, "口座"_sj); // one inch across, two down
        dc.EndPage();
        dc.EndDoc();
    }
    QProcess process;
    process.start(pdftotext, {"-bbox", path, "-"});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">");
    const auto m = word.match(out);
    ASSERT_TRUE(m.hasMatch()) << out.toStdString();
    // In points: the cell runs from 144 to 180 down and starts at 72 across;
    // the reader's box of the glyphs starts at the cell's top and stays inside it.
    EXPECT_NEAR(m.captured(1).toDouble(), 72.0, 1.0);
    EXPECT_NEAR(m.captured(2).toDouble(), 144.0, 1.5);
    EXPECT_GT(m.captured(4).toDouble(), 170.0);
    EXPECT_LT(m.captured(4).toDouble(), 180.5);
}

} // namespace
