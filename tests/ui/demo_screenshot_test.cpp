// A picture of the demonstration screen for a person to look at.
#include "support/ui/artifacts.h"
#include "support/ui/modal_driver.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "support/ui/demo_dialog.h"

#include <QTest>

#include <gtest/gtest.h>


TEST(DemoScreenshot, WritesAPictureOfEachPage) {
    CDemoDialog demo;
    DriveModal(demo, [&] {
        auto* tab = demo.Ctrl<CTabCtrlCtrl>(IDC_TAB);
        for (int page = 0; page < tab->count(); ++page) {
            tab->SetCurSel(page);
            QTest::qWait(20);
            SaveArtifact(demo, QStringLiteral("demo_dialog_page%1.png").arg(page + 1));
        }
        demo.EndDialog(0);
    });
}
