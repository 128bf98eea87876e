/*
 * Draws classic three-dimensional edges as two nested one-pixel rings, each ring with its own
 * top-left and bottom-right colours.
 */
#include "ui/framework/paint_util.h"

#include <QPainter>

namespace {

// One ring of pixels: top and left in `topLeft`, bottom and right in `bottomRight`.
void DrawRing(QPainter& painter, const QRect& r, COLORREF topLeft, COLORREF bottomRight) {
    // An empty rect draws nothing, which also skips the inner ring of any rect less than three
    // pixels wide or high.
    if (r.width() <= 0 || r.height() <= 0) return;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), ToQColor(topLeft));
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), ToQColor(topLeft));
    // QRect::bottom() and right() are the last pixel rows inside the rect, so the ring stays
    // inside r; the bottom and right lines are drawn last and so take the corners they share with
    // the top and left lines.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ToQColor(bottomRight));
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), ToQColor(bottomRight));
}

} // namespace

void DrawEdge(QPainter& painter, const QRect& rect, Edge edge) {
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (edge == Edge::Raised) {
        // Raised puts the lighter colours on the top and left, while sunken puts the shadows
        // there.
        DrawRing(painter, rect, kColor3DLight, kColor3DDarkShadow);
        DrawRing(painter, inner, kColor3DHighlight, kColor3DShadow);
    } else {
        DrawRing(painter, rect, kColor3DShadow, kColor3DHighlight);
        DrawRing(painter, inner, kColor3DDarkShadow, kColor3DLight);
    }
}
