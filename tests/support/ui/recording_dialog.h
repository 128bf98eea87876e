#pragma once
// A dialog for tests that writes down every message its controls send it.
// With pass-through on, the messages then take the dialog's default path
// (moving the focus, closing on IDCANCEL); off, nothing else happens.
#include "ui/framework/dialog_base.h"

#include <ostream>
#include <vector>

struct LoggedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const LoggedMessage&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LoggedMessage& m);

// WM_COMMAND of a control as it would be logged.
LoggedMessage Command(int id, int code);

class CRecordingDialog : public CDialogBase {
public:
    explicit CRecordingDialog(const DlgTemplate& dlgTemplate, bool passThrough = false)
        : CDialogBase(dlgTemplate), m_passThrough(passThrough) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<LoggedMessage> log;
    // The user messages only (commands and scrolling left out).
    std::vector<LoggedMessage> UserMessages() const;

private:
    bool m_passThrough;
};
