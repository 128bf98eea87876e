/*
 * Wraps QListWidget so that only selection changes made by the user reach the dialog. Each setter
 * raises m_silent around its change, and the itemSelectionChanged handler sends LBN_SELCHANGE only
 * while the flag is down.
 */
#include "ui/controls/list_box_ctrl.h"

#include "model/common.h"
#include "ui/framework/field_keys.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/qt_text.h"

#include <QFocusEvent>

CListBoxCtrl::CListBoxCtrl(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_silent) NotifyParent(this, LBN_SELCHANGE);
    });
}

int CListBoxCtrl::AddString(const std::string& sj) {
    m_silent = true;
    addItem(FromSj(sj));
    m_silent = false;
    return count() - 1;
}

void CListBoxCtrl::ResetContent() {
    m_silent = true;
    clear();
    m_silent = false;
}

void CListBoxCtrl::SetCurSel(int row) {
    m_silent = true;
    setCurrentRow(row);
    // A negative row means no selection, so any selected row is cleared as well.
    if (row < 0) clearSelection();
    m_silent = false;
}

bool CListBoxCtrl::GetSel(int row) const {
    const QListWidgetItem* it = item(row);
    return it && it->isSelected();
}

void CListBoxCtrl::SetSel(int row, bool selected) {
    m_silent = true;
    // A negative row applies the state to every row; SetSel(-1, false) deselects all.
    if (row < 0) {
        for (int i = 0; i < count(); ++i) item(i)->setSelected(selected);
    } else if (QListWidgetItem* it = item(row)) {
        it->setSelected(selected);
    }
    m_silent = false;
}

bool CListBoxCtrl::event(QEvent* event) {
    // Enter moves to the next field and Esc is consumed, both before QListWidget sees the key.
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return QListWidget::event(event);
}

void CListBoxCtrl::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // The input method is closed after the base class has taken the focus.
    CCommon::SetImeOpen(static_cast<QWidget*>(this), 0);
}
