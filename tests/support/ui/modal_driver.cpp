/*
 * Runs modal loops under a single-shot watchdog. DriveModal queues the script on a zero-delay
 * timer, so the script runs inside DoModal's loop once the dialog is active. DriveModalWindows
 * polls every 10 ms for a newly shown modal window that is active and runs the script with it. On
 * timeout both fail the test and close modal windows innermost first, so the blocked call returns.
 */
#include "support/ui/modal_driver.h"

#include "ui/framework/dialog_base.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kWatchdogResult = -99;

// Closes every modal window, innermost first, so nested loops unwind.
void CloseModalWindows() {
    // Each pass closes the current top modal widget and lets events run so the next one takes
    // over. If the same widget is still modal afterwards, the loop stops rather than spinning.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(kWatchdogResult);
        else
            modal->hide();
        QCoreApplication::processEvents();
        if (QApplication::activeModalWidget() == modal) break;
    }
}

} // namespace

int DriveModal(CDialogBase& dialog, const std::function<void()>& script, int watchdogMs) {
    bool fired = false;
    // The QPointer turns null if the dialog is destroyed before the watchdog fires, so the timeout
    // then skips done.
    QPointer<CDialogBase> target(&dialog);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        fired = true;
        ADD_FAILURE() << "the modal run did not end within " << watchdogMs << " ms";
        CloseModalWindows();
        if (target) target->done(kWatchdogResult);
    });
    watchdog.start(watchdogMs);
    // With the dialog as the timer's context, the call runs from DoModal's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
        if (!QTest::qWaitForWindowActive(&dialog)) ADD_FAILURE() << "the dialog never became active";
        script();
    });
    const int result = dialog.DoModal();
    watchdog.stop();
    // A run ended by the watchdog reports kWatchdogResult whatever DoModal returned.
    return fired ? kWatchdogResult : result;
}

namespace {

// Notes every window that is shown, so a window shown again counts anew.
class CShowWatcher : public QObject {
public:
    CShowWatcher() { qApp->installEventFilter(this); }
    ~CShowWatcher() override { qApp->removeEventFilter(this); }
    // Removes every entry for the window, so one call consumes all of its recorded shows.
    bool TakeShown(QWidget* window) { return shown.removeAll(window) > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            shown.append(static_cast<QWidget*>(watched));
        // Returns false so the Show event still reaches the window.
        return false;
    }

private:
    QList<QPointer<QWidget>> shown;
};

} // namespace

void DriveModalWindows(const std::function<void()>& trigger,
                       const std::function<void(QWidget*)>& script, int watchdogMs) {
    CShowWatcher watcher;
    QWidget* pending = nullptr; // shown, waiting to become active
    int runs = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A shown window stays pending until it is also the active window. Because TakeShown
        // clears the record, the script runs once per show.
        if (modal && watcher.TakeShown(modal)) pending = modal;
        if (!pending || modal != pending || !modal->isActiveWindow()) return;
        pending = nullptr;
        ++runs;
        script(modal);
    });
    poll.start(10);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << "a modal window did not close within " << watchdogMs << " ms";
        poll.stop();
        CloseModalWindows();
    });
    watchdog.start(watchdogMs);
    // trigger blocks while its modal windows run; the poll and the watchdog fire from inside those
    // nested loops.
    trigger();
    poll.stop();
    watchdog.stop();
    if (runs == 0) ADD_FAILURE() << "no modal window opened";
}

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
