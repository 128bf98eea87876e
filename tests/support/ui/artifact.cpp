#include "support/ui/artifact.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

QString SaveArtifact(QWidget& widget, const QString& fileName) {
    const char* env = std::getenv("KX_ARTIFACT_DIR");
    const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/artifacts";
    if (!QDir().mkpath(dir)) return {};
    const QString path = dir + "/" + fileName;
    if (!widget.grab().save(path, "PNG")) return {};
    std::printf("screenshot: %s\n", path.toStdString().c_str());
    return path;
}
