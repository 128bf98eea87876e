/*
 * Draws a group box that takes no focus: an etched frame whose top line runs through the middle of
 * the caption, with the caption painted over that line on the window colour.
 */
#include "ui/framework/group_box.h"

#include "ui/framework/paint_util.h"

#include <QPainter>

CGroupBox::CGroupBox(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

void CGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The frame starts half a text height down, so its top line meets the middle of the caption.
    const int top = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -1, -1);
    // Etched: a shadow line with a highlight line inside and below it.
    const QColor shadow = ToQColor(kColor3DShadow), light = ToQColor(kColor3DHighlight);
    painter.setPen(light);
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(shadow);
    painter.drawRect(frame);
    if (title().isEmpty()) return;
    const int x = 8;
    const QRect caption(x, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Filling with the window colour erases the frame lines behind the caption, and the extra 4
    // pixels leave 2 on each side of the centred text.
    painter.fillRect(caption, palette().color(QPalette::Window));
    // A disabled box draws its caption in the palette's disabled text colour.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}
