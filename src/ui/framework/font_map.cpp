/*
 * Maps template face names to installed families by exact, case-sensitive match and builds fonts
 * sized in pixels, with point sizes converted at 96 dpi.
 */
#include "ui/framework/font_map.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct FaceMapping {
    const char16_t* face;
    const char* family;
};

constexpr FaceMapping kFaces[] = {
    {u"ＭＳ ゴシック", "IPAGothic"},
    {u"ＭＳ Ｐゴシック", "IPAPGothic"},
    {u"MS Gothic", "IPAGothic"},
    {u"MS PGothic", "IPAPGothic"},
};

constexpr const char* kDefaultFamily = "IPAGothic";

} // namespace

QString MapFontFamily(const QString& face) {
    for (const FaceMapping& m : kFaces)
        if (face == QString::fromUtf16(m.face)) return QString::fromLatin1(m.family);
    return QString::fromLatin1(kDefaultFamily);
}

QFont DialogFont(const QString& face, int pointSize) {
    // Converts points to 96-dpi pixels with integer division: 9 points give (864 + 36) / 72 = 12.
    return PixelFont(face, (pointSize * 96 + 36) / 72);
}

QFont PixelFont(const QString& face, int height) {
    QFont font(MapFontFamily(face));
    // A height of 0 becomes 1 pixel, since setPixelSize needs a positive size.
    font.setPixelSize(std::max(1, std::abs(height)));
    return font;
}
