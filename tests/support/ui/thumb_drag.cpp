/*
 * Drags a scroll bar's thumb with synthetic mouse events and reports two positions. The first is
 * where the bar's slider stands after the last move. The second is the value the style maps the
 * release point to, whatever the bar did with the moves. OptionOf copies the bar's state into a
 * style option so the style can place the thumb and groove, and Along turns a pixel distance into
 * a point on the bar's axis.
 */
#include "support/ui/thumb_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

QStyleOptionSlider OptionOf(const QScrollBar& bar) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    // No sub-control is marked pressed or hovered, so the style returns plain geometry.
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return opt;
}

QPoint Along(const QScrollBar& bar, QPoint from, int pixels) {
    return bar.orientation() == Qt::Vertical ? from + QPoint(0, pixels) : from + QPoint(pixels, 0);
}

} // namespace

ThumbDrag DragThumb(QScrollBar& bar, int distance, int moves) {
    const QStyleOptionSlider opt = OptionOf(bar);
    const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
    const QPoint start = thumb.center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, start);
    QPoint at = start;
    for (int k = 1; k <= moves; ++k) {
        // Each step is measured from the start, not from the previous point, so rounding does not
        // add up: a distance of 10 in 4 moves goes to 2, 5, 7 and 10.
        at = Along(bar, start, distance * k / moves);
        // Sent by hand: the button must be held in every move.
        QMouseEvent move(QEvent::MouseMove, at, bar.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
        QApplication::processEvents();
    }
    ThumbDrag drag;
    drag.duringDrag = bar.sliderPosition();
    // Where the thumb would stand for the mouse's place, whatever held it back.
    const QStyleOptionSlider now = OptionOf(bar);
    const QRect groove = bar.style()->subControlRect(QStyle::CC_ScrollBar, &now, QStyle::SC_ScrollBarGroove, &bar);
    const bool vertical = bar.orientation() == Qt::Vertical;
    const int length = vertical ? thumb.height() : thumb.width();
    // span is the travel the thumb has in the groove; offset is the thumb's start before the drag
    // plus the drag distance.
    const int span = (vertical ? groove.height() : groove.width()) - length;
    const int offset = (vertical ? thumb.top() - groove.top() : thumb.left() - groove.left()) + distance;
    // For example, a range of 0 to 100 with a span of 200 and an offset of 50 gives 25.
    drag.letGo = QStyle::sliderValueFromPosition(bar.minimum(), bar.maximum(), offset, span, bar.invertedAppearance());
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    return drag;
}
