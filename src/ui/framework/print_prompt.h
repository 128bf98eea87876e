#pragma once
// The printer prompt: the system's choice of a printer, answered with the
// device context of the chosen printer. The program shows Qt's print dialog
// (CQtPrintPrompt); tests answer from a script.
#include "ui/framework/print_dc.h"

#include <memory>

class IPrintPrompt {
public:
    virtual ~IPrintPrompt() = default;
    // The chosen printer's device context; nullptr when the user cancelled.
    virtual std::unique_ptr<IPrintDC> ChoosePrinter() = 0;
};

// The prompt in force; never null. Without one installed every prompt is cancelled.
IPrintPrompt* GetPrintPrompt();
// Installs `prompt` (nullptr: none) and returns the one installed before.
IPrintPrompt* SetPrintPrompt(IPrintPrompt* prompt);
