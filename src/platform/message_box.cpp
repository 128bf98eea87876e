/*
 * Holds the installed message box; when none is installed, the CFirstButtonBox default answers.
 */
#include "platform/message_box.h"

#include "platform/hook_slot.h"

namespace {

// Without a box the user "presses" the first button.
class CFirstButtonBox : public IMessageBox {
public:
    int Show(const std::string&, const std::string&, unsigned type) override {
        // Only the button bits count: MB_YESNOCANCEL | MB_ICONQUESTION is 0x23, masked to 3,
        // giving IDYES, while MB_OKCANCEL gives IDOK.
        const unsigned buttons = type & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }
};

CHookSlot<IMessageBox, CFirstButtonBox> g_box;

} // namespace

IMessageBox* GetMessageBox() { return g_box.Get(); }

IMessageBox* SetMessageBox(IMessageBox* box) { return g_box.Set(box); }
