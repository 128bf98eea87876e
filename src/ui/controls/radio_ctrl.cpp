/*
 * Radio button that reports each click to its parent as BN_CLICKED and hands Tab, Shift+Tab and
 * Enter to the dialog's field keys.
 */
#include "ui/controls/radio_ctrl.h"

#include "ui/framework/field_keys.h"
#include "ui/framework/message_wnd.h"

CRadioCtrl::CRadioCtrl(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QRadioButton::clicked, this, [this] { NotifyParent(this, BN_CLICKED); });
}

bool CRadioCtrl::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return QRadioButton::event(event);
}
