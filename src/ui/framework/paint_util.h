#pragma once
// Colours as the screens give them (RGB(r, g, b)) and the three-dimensional
// edges of the classic controls, drawn with QPainter.
#include <QColor>
#include <QRect>

#include <cstdint>

class QPainter;

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

enum class Edge { Raised, Sunken };

// A two-pixel edge on all four sides of `rect`, inside it.
void DrawEdge(QPainter& painter, const QRect& rect, Edge edge);

// The classic system colours of the edges.
inline constexpr COLORREF kColor3DHighlight = RGB(255, 255, 255);
inline constexpr COLORREF kColor3DLight = RGB(227, 227, 227);
inline constexpr COLORREF kColor3DShadow = RGB(160, 160, 160);
inline constexpr COLORREF kColor3DDarkShadow = RGB(105, 105, 105);
