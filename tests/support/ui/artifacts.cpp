/*
 * Writes test screenshots as PNG files. ArtifactDir picks the folder, and the QImage overload
 * creates that folder, checks the picture and saves it. The widget overload grabs the widget and
 * hands the picture on.
 */
#include "support/ui/artifacts.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

QString ArtifactDir() {
    if (const char* dir = std::getenv("KX_ARTIFACT_DIR"); dir && *dir) return QString::fromLocal8Bit(dir);
    return QStringLiteral(KX_DEFAULT_ARTIFACT_DIR);
}

void SaveArtifact(const QImage& image, const QString& name) {
    const QString dir = ArtifactDir();
    // The ASSERT_* macros return from this void function, so a failed step stops before the path
    // is printed.
    ASSERT_TRUE(QDir().mkpath(dir)) << dir.toStdString();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    const QString path = dir + QLatin1Char('/') + name;
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
    std::printf("screenshot: %s\n", path.toStdString().c_str());
}

void SaveArtifact(QWidget& widget, const QString& name) { SaveArtifact(widget.grab().toImage(), name); }
