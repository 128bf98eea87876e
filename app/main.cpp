// The quillant program. Until the main window exists it shows the
// demonstration screen of the dialog layer.
#include "ui/framework/qt_platform.h"
#include "ui/shell/demo_dialog.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallQtPlatform();
    CDemoDialog dialog;
    dialog.DoModal();
    return 0;
}
