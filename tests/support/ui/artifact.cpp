/*
 * Saves a grab of a widget as a PNG in the artifact folder and prints its path. It reports failure
 * by returning false instead of failing the test.
 */
#include "support/ui/artifact.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

QString ArtifactFolder() {
    if (const char* dir = std::getenv("KX_ARTIFACT_DIR"); dir && *dir) return QString::fromLocal8Bit(dir);
    // An unset or empty KX_ARTIFACT_DIR gives artifacts/ under the working directory, not
    // KX_DEFAULT_ARTIFACT_DIR.
    return QDir::currentPath() + QStringLiteral("/artifacts");
}

bool SaveArtifactPicture(QWidget& widget, const QString& name) {
    const QString dir = ArtifactFolder();
    if (!QDir().mkpath(dir)) return false;
    const QPixmap picture = widget.grab();
    const QString path = dir + QLatin1Char('/') + name;
    if (picture.isNull() || !picture.save(path, "PNG")) return false;
    std::printf("screenshot: %s\n", path.toStdString().c_str());
    return true;
}
