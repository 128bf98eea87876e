// A picture of the demonstration screen for a person to look at.
#include "support/ui/modal_driver.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "support/ui/demo_dialog.h"

#include <QDir>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QString ArtifactDir() {
    if (const char* dir = std::getenv("KX_ARTIFACT_DIR"); dir && *dir) return QString::fromLocal8Bit(dir);
    return QDir::currentPath() + QStringLiteral("/artifacts");
}

void Save(QWidget& widget, const QString& name) {
    const QString dir = ArtifactDir();
    ASSERT_TRUE(QDir().mkpath(dir));
    const QPixmap picture = widget.grab();
    ASSERT_FALSE(picture.isNull());
    const QString path = dir + QLatin1Char('/') + name;
    ASSERT_TRUE(picture.save(path, "PNG")) << path.toStdString();
    std::printf("screenshot: %s\n", path.toStdString().c_str());
}

} // namespace

TEST(DemoScreenshot, WritesAPictureOfEachPage) {
    CDemoDialog demo;
    DriveModal(demo, [&] {
        auto* tab = demo.Ctrl<CTabCtrlCtrl>(IDC_TAB);
        for (int page = 0; page < tab->count(); ++page) {
            tab->SetCurSel(page);
            QTest::qWait(20);
            Save(demo, QStringLiteral("demo_dialog_page%1.png").arg(page + 1));
        }
        demo.EndDialog(0);
    });
}
