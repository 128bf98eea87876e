#include "ui/controls/scroll_bar_ctrl.h"

#include "ui/framework/field_keys.h"
#include "ui/framework/message_wnd.h"

CScrollBarCtrl::CScrollBarCtrl(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    connect(this, &QAbstractSlider::actionTriggered, this, &CScrollBarCtrl::OnAction);
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        const UINT message = this->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
        SendToParent(this, message, MAKEWPARAM(SB_THUMBPOSITION, sliderPosition()), GetDlgCtrlID(this));
    });
}

void CScrollBarCtrl::SetScrollPos(int pos) {
    setValue(pos);
    setSliderPosition(value());
}

void CScrollBarCtrl::SetScrollRange(int min, int max) { setRange(min, max); }

void CScrollBarCtrl::OnAction(int action) {
    int code = -1;
    switch (action) {
    case SliderSingleStepSub: code = SB_LINEUP; break;
    case SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case SliderPageStepSub: code = SB_PAGEUP; break;
    case SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case SliderToMinimum: code = SB_TOP; break;
    case SliderToMaximum: code = SB_BOTTOM; break;
    case SliderMove: code = SB_THUMBTRACK; break;
    default: return;
    }
    const int tracked = sliderPosition();
    // Qt has already moved the slider; the handler decides where it goes.
    if (code != SB_THUMBTRACK) setSliderPosition(value());
    const UINT message = orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
    SendToParent(this, message, MAKEWPARAM(code, tracked), GetDlgCtrlID(this));
}

bool CScrollBarCtrl::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return QScrollBar::event(event);
}
