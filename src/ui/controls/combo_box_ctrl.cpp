#include "ui/controls/combo_box_ctrl.h"

#include "ui/framework/field_keys.h"
#include "ui/framework/message_wnd.h"

CComboBoxCtrl::CComboBoxCtrl(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_leaving) NotifyParent(this, CBN_SELCHANGE);
    });
}

void CComboBoxCtrl::focusOutEvent(QFocusEvent* event) {
    // Qt picks the entry equal to the typed text on leaving and calls it a
    // choice; here leaving is not a choice.
    m_leaving = true;
    QComboBox::focusOutEvent(event);
    m_leaving = false;
}

bool CComboBoxCtrl::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return QComboBox::event(event);
}
