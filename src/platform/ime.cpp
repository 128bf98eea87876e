#include "platform/ime.h"

#include "platform/hook_slot.h"

namespace {

// Without a user interface there is no input method: nothing to open or close.
class CNoIme : public IImeControl {
public:
    void SetOpen(void*, bool) override {}
    bool IsOpen(void*) override { return false; }
};

CHookSlot<IImeControl, CNoIme> g_ime;

} // namespace

IImeControl* GetImeControl() { return g_ime.Get(); }

void SetImeControl(IImeControl* ime) { g_ime.Set(ime); }
