#pragma once
// The one place where the Japanese face names of the templates and fonts meet
// the fonts installed here: "ＭＳ ゴシック" draws with IPAGothic, "ＭＳ Ｐゴシック"
// with its proportional sister IPAPGothic. Sizes are in pixels of a 96 dpi
// screen, as the templates were designed, whatever the screen reports.
#include <QFont>
#include <QString>

// The installed family for a template face name; unknown faces get IPAGothic.
QString MapFontFamily(const QString& face);

// A template font: face and size in points (9 points are 12 pixels).
QFont DialogFont(const QString& face, int pointSize);

// A font given as a character height in pixels (a negative height, as in a
// font description, means the same).
QFont PixelFont(const QString& face, int height);
