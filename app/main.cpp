// The quillant program: the application object runs the main window.
#include "ui/framework/qt_platform.h"
#include "ui/shell/quillant_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    InstallQtPlatform();
    CQuillantApp app;
    app.SetCommandLine(argc, argv);
    return app.InitInstance();
}
