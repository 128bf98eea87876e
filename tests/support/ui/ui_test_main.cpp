// Entry of the user-interface tests: offscreen unless told otherwise (test
// discovery runs this program at build time, without a display). The toolkit
// starts as the program starts it: the program name only, Qt in Japanese.
#include "ui/framework/qt_japanese.h"
#include "ui/shell/toolkit_arguments.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Pictures go to the build's artifacts folder unless told otherwise.
    setenv("KX_ARTIFACT_DIR", KX_DEFAULT_ARTIFACT_DIR, 0);
    CToolkitArguments toolkitArgs(argc, argv);
    QApplication app(toolkitArgs.Argc(), toolkitArgs.Argv());
    InstallJapaneseTranslation();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
