#pragma once
// Pictures of windows for a person to look at: PNG files in the build's
// artifacts folder (build/artifacts/), or in the folder KX_ARTIFACT_DIR names.
#include <QString>

class QImage;
class QWidget;

QString ArtifactDir();
// Saves a picture of `widget` (or `image`) as `name` and prints its path; a
// picture that cannot be saved fails the test.
void SaveArtifact(QWidget& widget, const QString& name);
void SaveArtifact(const QImage& image, const QString& name);
