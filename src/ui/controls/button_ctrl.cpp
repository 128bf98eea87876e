/*
 * Push button that sends BN_CLICKED to its dialog on a click. Its keys go through HandleFieldKeys
 * first: Enter clicks it and Esc is consumed. Focus changes are reported to the parent after Qt's
 * handling, except those caused by a popup.
 */
#include "ui/controls/button_ctrl.h"

#include "ui/framework/field_keys.h"
#include "ui/framework/message_wnd.h"

#include <QFocusEvent>

CButtonCtrl::CButtonCtrl(QWidget* parent) : QPushButton(parent) {
    // With autoDefault off, Qt does not make this button the dialog's default when it gets focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { NotifyParent(this, BN_CLICKED); });
}

bool CButtonCtrl::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::Click, EscKey::Consume)) return true;
    return QPushButton::event(event);
}

void CButtonCtrl::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    // A focus change caused by a popup opening or closing is not reported, so the dialog sees only
    // real focus moves.
    if (event->reason() != Qt::PopupFocusReason)
        SendToParent(this, WM_USER_BUTTON_FOCUS, GetDlgCtrlID(this));
}

void CButtonCtrl::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        SendToParent(this, WM_USER_BUTTON_KILLFOCUS, GetDlgCtrlID(this));
}
