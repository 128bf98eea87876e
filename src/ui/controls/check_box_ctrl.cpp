/*
 * Turns each click into a BN_CLICKED notice to the parent and lets the shared field-key handler
 * see key events before QCheckBox does.
 */
#include "ui/controls/check_box_ctrl.h"

#include "ui/framework/field_keys.h"
#include "ui/framework/message_wnd.h"

CCheckBoxCtrl::CCheckBoxCtrl(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::clicked, this, [this] { NotifyParent(this, BN_CLICKED); });
}

bool CCheckBoxCtrl::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return QCheckBox::event(event);
}
