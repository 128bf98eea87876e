#include "ui/controls/scroll_bar_ctrl.h"

#include "ui/framework/field_keys.h"
#include "ui/framework/message_wnd.h"

#include <QSignalBlocker>

CScrollBarCtrl::CScrollBarCtrl(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    // Without tracking a drag moves the thumb alone; the value stays the
    // handler's, so what it sets during the drag cannot pull the thumb back.
    setTracking(false);
    connect(this, &QAbstractSlider::actionTriggered, this, &CScrollBarCtrl::OnAction);
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int pos) { SendScroll(SB_THUMBTRACK, pos); });
    connect(this, &QAbstractSlider::sliderReleased, this, &CScrollBarCtrl::OnThumbReleased);
}

void CScrollBarCtrl::SetScrollPos(int pos) {
    if (isSliderDown()) {
        // The thumb stays under the mouse until it is let go.
        const QSignalBlocker quiet(this);
        const int thumb = sliderPosition();
        setValue(pos);
        setSliderPosition(thumb);
        return;
    }
    setValue(pos);
    setSliderPosition(value());
}

void CScrollBarCtrl::SetScrollRange(int min, int max) { setRange(min, max); }

void CScrollBarCtrl::SendScroll(int code, int pos) {
    const UINT message = orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
    SendToParent(this, message, MAKEWPARAM(code, pos), GetDlgCtrlID(this));
}

void CScrollBarCtrl::OnThumbReleased() {
    SendScroll(SB_THUMBPOSITION, sliderPosition());
    // The thumb rests where the handler put the position; a handler that
    // ignored the release sees its old position again.
    setSliderPosition(value());
}

void CScrollBarCtrl::OnAction(int action) {
    int code = -1;
    switch (action) {
    case SliderSingleStepSub: code = SB_LINEUP; break;
    case SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case SliderPageStepSub: code = SB_PAGEUP; break;
    case SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case SliderToMinimum: code = SB_TOP; break;
    case SliderToMaximum: code = SB_BOTTOM; break;
    case SliderMove: code = SB_THUMBTRACK; break; // the wheel; a drag reports through sliderMoved
    default: return;
    }
    const int tracked = sliderPosition();
    // Qt has already moved the slider; the handler decides where it goes.
    if (code != SB_THUMBTRACK) setSliderPosition(value());
    SendScroll(code, tracked);
}

bool CScrollBarCtrl::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return QScrollBar::event(event);
}
