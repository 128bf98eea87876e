#pragma once
// Dialog units to pixels, from the dialog font as the original platform does:
// the average width of the 52 Latin letters and the character height make the
// base units; a horizontal unit is a quarter of the width, a vertical unit an
// eighth of the height.
#include <QFont>
#include <QRect>

class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(const QRect& units) const;

private:
    int m_baseX;
    int m_baseY;
};
