#pragma once
// Pictures of windows for looking at by hand: saved as PNG into the folder
// KX_ARTIFACT_DIR names, else "artifacts" below the current folder.
#include <QString>

class QWidget;

// Saves a picture of `widget` as `fileName`; returns the path, empty on failure.
QString SaveArtifact(QWidget& widget, const QString& fileName);
