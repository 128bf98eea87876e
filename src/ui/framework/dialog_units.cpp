/*
 * Converts dialog units to pixels from a font's metrics: the constructor measures the two base
 * units once, and each conversion scales by them with rounding to the nearest pixel.
 */
#include "ui/framework/dialog_units.h"

#include <QFontMetrics>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

} // namespace

CDialogUnits::CDialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // letters / 26 is twice the average letter width, so this halves it with rounding: 338 pixels
    // give 338 / 26 = 13, then (13 + 1) / 2 = 7.
    m_baseX = (letters / 26 + 1) / 2;
    m_baseY = metrics.height();
}

// With a base of 7, 10 units give (70 + 2) / 4 = 18 pixels, rounding the exact 17.5 up.
int CDialogUnits::ToPixelsX(int units) const { return MulDiv(units, m_baseX, 4); }
int CDialogUnits::ToPixelsY(int units) const { return MulDiv(units, m_baseY, 8); }

QRect CDialogUnits::ToPixels(const QRect& units) const {
    return {ToPixelsX(units.x()), ToPixelsY(units.y()), ToPixelsX(units.width()),
            ToPixelsY(units.height())};
}
