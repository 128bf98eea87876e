/*
 * Shows Qt's print dialog for a high-resolution printer and, when accepted, hands that printer to
 * a new CQtPrintDC. Cancelling destroys the printer and yields nullptr.
 */
#include "ui/framework/qt_print_prompt.h"

#include "ui/framework/qt_print_dc.h"

#include <QPrintDialog>
#include <QPrinter>

std::unique_ptr<IPrintDC> CQtPrintPrompt::ChoosePrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), nullptr);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return std::make_unique<CQtPrintDC>(std::move(printer));
}
