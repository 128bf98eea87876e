/*
 * Logs each message the recording dialog receives and prints logged messages readably in test
 * failures.
 */
#include "support/ui/recording_dialog.h"

std::ostream& operator<<(std::ostream& out, const LoggedMessage& m) {
    if (m.message == WM_COMMAND)
        return out << "WM_COMMAND(id " << LOWORD(m.wParam) << ", code " << HIWORD(m.wParam) << ")";
    return out << "message 0x" << std::hex << m.message << std::dec << "(" << m.wParam << ", " << m.lParam
               << ")";
}

// Packs the id into the low word and the code into the high word of wParam, and uses the id itself
// as lParam.
LoggedMessage Command(int id, int code) { return {WM_COMMAND, MAKEWPARAM(id, code), id}; }

LRESULT CRecordingDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    log.push_back({message, wParam, lParam});
    // Each message is logged before the pass-through choice. With pass-through off, every message
    // returns 0.
    return m_passThrough ? CDialogBase::WindowProc(message, wParam, lParam) : 0;
}

std::vector<LoggedMessage> CRecordingDialog::UserMessages() const {
    std::vector<LoggedMessage> out;
    for (const LoggedMessage& m : log)
        if (m.message >= WM_USER) out.push_back(m);
    return out;
}
