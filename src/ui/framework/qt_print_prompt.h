#pragma once
// The program's printer prompt on Qt's print dialog, without an owner window:
// no selection, no page range; a file (PDF) may be chosen as the printer.
#include "ui/framework/print_prompt.h"

class CQtPrintPrompt : public IPrintPrompt {
public:
    std::unique_ptr<IPrintDC> ChoosePrinter() override;
};
