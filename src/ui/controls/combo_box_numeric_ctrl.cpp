#include "ui/controls/combo_box_numeric_ctrl.h"

#include "model/common.h"
#include "ui/framework/field_keys.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/qt_text.h"

#include <QFocusEvent>
#include <QLineEdit>

CComboBoxNumericCtrl::CComboBoxNumericCtrl(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // Qt would complete a typed "5" to an entry on its own
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_leaving) SendToParent(this, WM_USER_COMBO_SELCHANGE, GetDlgCtrlID(this));
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_dirty = true;
        m_kept = false;
    });
    // Any entry selected, by the user (list, arrows, wheel) or the owner, ends a kept value.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) m_kept = false;
    });
}

int CComboBoxNumericCtrl::FindPrefix(const std::string& sj) const {
    const QString prefix = FromSj(sj);
    for (int i = 0; i < count(); ++i) {
        // Every entry begins with the empty text, an entry without text too
        // (which Qt's startsWith would refuse).
        if (prefix.isEmpty() || itemText(i).startsWith(prefix, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

void CComboBoxNumericCtrl::SetSelText(const std::string& sj) {
    m_kept = false;
    const int found = FindPrefix(sj);
    const int index = found >= 0 ? found : (count() > 0 ? 0 : -1);
    setCurrentIndex(index);
    if (index >= 0) setEditText(itemText(index));
}

void CComboBoxNumericCtrl::ShowStoredText(const std::string& sj) {
    if (FindPrefix(sj) >= 0) return SetSelText(sj);
    setCurrentIndex(-1);
    setEditText(QString());
    m_kept = true;
    m_keptText = sj;
}

std::string CComboBoxNumericCtrl::GetSelText() const {
    return currentIndex() < 0 ? std::string() : ToSj(itemText(currentIndex()));
}

std::string CComboBoxNumericCtrl::GetValueText() const { return m_kept ? m_keptText : GetSelText(); }

void CComboBoxNumericCtrl::Normalize() {
    std::string text = ToSj(currentText());
    if (!CCommon::IsNumeric(text)) {
        setCurrentIndex(count() > 0 ? 0 : -1);
        if (count() > 0) setEditText(itemText(0));
        return;
    }
    if (m_zeroPad && text.size() < 10) text.insert(0, 10 - text.size(), '0');
    const std::size_t width = m_width > 0 ? static_cast<std::size_t>(m_width) : 0;
    if (text.size() > width) text = text.substr(text.size() - width);
    SetSelText(text);
}

void CComboBoxNumericCtrl::CommitPending() {
    if (!m_dirty) return;
    m_dirty = false;
    Normalize();
    SendToParent(this, WM_USER_COMBO_KILLFOCUS, GetDlgCtrlID(this));
}

bool CComboBoxNumericCtrl::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return QComboBox::event(event);
}

void CComboBoxNumericCtrl::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason) return;
    m_dirty = false;
    CCommon::SetImeOpen(static_cast<QWidget*>(this), 0);
}

void CComboBoxNumericCtrl::focusOutEvent(QFocusEvent* event) {
    // Qt picks the entry equal to the typed text on leaving and calls it a
    // choice; here leaving is not a choice.
    m_leaving = true;
    QComboBox::focusOutEvent(event);
    m_leaving = false;
    if (event->reason() == Qt::PopupFocusReason) return; // the list drops down
    // Only what the user typed is normalised: passing through is no choice.
    if (m_dirty) Normalize();
    m_dirty = false;
    SendToParent(this, WM_USER_COMBO_KILLFOCUS, GetDlgCtrlID(this));
}
