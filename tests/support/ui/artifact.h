#pragma once
// Pictures that UI tests write for a person to look at: into $KX_ARTIFACT_DIR,
// or the folder "artifacts" of the current folder.
#include <QString>

class QWidget;

QString ArtifactFolder();
// Saves a picture of `widget` as `name` (a PNG file) and prints its path;
// false when it could not be written.
bool SaveArtifactPicture(QWidget& widget, const QString& name);
