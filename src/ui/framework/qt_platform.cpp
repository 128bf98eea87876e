/*
 * Installs static Qt implementations of the message box and the file, input-method and printer
 * services, which live for the rest of the program. It also installs a message pump that processes
 * pending events except user input.
 */
#include "ui/framework/qt_platform.h"

#include "platform/pump.h"
#include "ui/framework/qt_file_prompt.h"
#include "ui/framework/qt_ime_control.h"
#include "ui/framework/qt_message_box.h"
#include "ui/framework/qt_print_prompt.h"

#include <QCoreApplication>
#include <QEventLoop>

void InstallQtPlatform() {
    static CQtMessageBox box;
    static CQtFilePrompt prompt;
    static CQtImeControl ime;
    static CQtPrintPrompt printPrompt;
    SetMessageBox(&box);
    SetFilePrompt(&prompt);
    SetImeControl(&ime);
    SetPrintPrompt(&printPrompt);
    SetMessagePump([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}
