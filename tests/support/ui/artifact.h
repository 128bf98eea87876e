#pragma once
// The older name of SaveArtifact, kept for the tests that use it.
#include "support/ui/artifacts.h"

inline bool SaveArtifactPicture(QWidget& widget, const QString& name) {
    SaveArtifact(widget, name);
    return true;
}
