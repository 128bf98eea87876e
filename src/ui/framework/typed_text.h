#pragma once
// Text the user typed or the input method committed, for the core: CP932 in
// which a character CP932 cannot hold stands as a full-width space (the fields
// that take typing turn characters outside JIS into one anyway).
#include <QString>

#include <string>

std::string TypedToSj(const QString& text);
