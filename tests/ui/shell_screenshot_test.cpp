// A picture of the main window on a ＫＸ－Ｐ configuration for a person to look at.
#include "support/ui/shell_fixture.h"

#include <QDir>
#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <cstdlib>

TEST_F(ShellFixture, WritesAPictureOfTheMainWindowForKxP) {
    SetIniModel(1, 1, 2);
    prompts.Choose(WriteSettingsFile("SETTEI.KXP", 1, {{0, 0}, {0, 1}, {0, 2}}));
    RunMain([&](CQuillantDlg& dlg) {
        app->m_data.SetScreenChanged(6, 1); // one red caption
        dlg.LayoutScreenButtons();
        QTest::qWait(30);
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/artifacts";
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/main_window_kxp.png";
        ASSERT_TRUE(dlg.grab().save(path, "PNG")) << path.toStdString();
        std::printf("screenshot: %s\n", path.toStdString().c_str());
    });
}
