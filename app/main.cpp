// The quillant program: the application object runs the main window.
#include "ui/framework/qt_japanese.h"
#include "ui/framework/qt_platform.h"
#include "ui/shell/quillant_app.h"
#include "ui/shell/toolkit_arguments.h"

#include <QApplication>

int main(int argc, char** argv) {
    CToolkitArguments toolkitArgs(argc, argv);
    QApplication qtApp(toolkitArgs.Argc(), toolkitArgs.Argv());
    InstallJapaneseTranslation();
    InstallQtPlatform();
    CQuillantApp app;
    app.SetCommandLine(argc, argv);
    return app.InitInstance();
}
