// A picture of the main window on a ＫＸ－Ｐ configuration for a person to look at.
#include "support/ui/artifacts.h"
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
        SaveArtifact(dlg, QStringLiteral("main_window_kxp.png"));
    });
}
