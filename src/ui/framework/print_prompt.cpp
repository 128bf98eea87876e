/*
 * Keeps the installed printer prompt in g_prompt; with none installed, the CCancelPrintPrompt
 * default answers every ChoosePrinter with nullptr, which callers treat as a cancel.
 */
#include "ui/framework/print_prompt.h"

#include "platform/hook_slot.h"

namespace {

class CCancelPrintPrompt : public IPrintPrompt {
public:
    std::unique_ptr<IPrintDC> ChoosePrinter() override { return nullptr; }
};

CHookSlot<IPrintPrompt, CCancelPrintPrompt> g_prompt;

} // namespace

IPrintPrompt* GetPrintPrompt() { return g_prompt.Get(); }

IPrintPrompt* SetPrintPrompt(IPrintPrompt* prompt) { return g_prompt.Set(prompt); }
