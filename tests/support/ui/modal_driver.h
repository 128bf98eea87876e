#pragma once
// Driving modal runs in tests without ever hanging: the script runs from a
// timer once the modal window is active, and a watchdog ends the run (and
// fails the test) when the script leaves it open too long.
#include <QString>

#include <functional>

class CDialogBase;
class QWidget;

inline constexpr int kWatchdogMs = 10000;

// Runs dialog.DoModal(); `script` runs once the dialog is the active window.
// Returns DoModal's result (-99 when the watchdog had to end the run).
int DriveModal(CDialogBase& dialog, const std::function<void()>& script, int watchdogMs = kWatchdogMs);

// Runs `trigger` (which opens modal windows, such as message boxes) and runs
// `script` with each modal window once it is active, again each time one is
// shown anew. The watchdog closes modal windows left open so `trigger` returns.
void DriveModalWindows(const std::function<void()>& trigger,
                       const std::function<void(QWidget*)>& script, int watchdogMs = kWatchdogMs);

// Shows a modeless dialog and waits until it is the active window; true on success.
bool ShowActive(QWidget* window);
