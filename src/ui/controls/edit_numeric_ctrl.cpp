/*
 * Numeric field that filters keys and converts between text and int, with an empty text standing
 * for -1. The key filter keeps single digits, plus "-" and "." unless digits-only is set, and
 * drops control-character combinations and editing shortcuts. The text limit follows the length of
 * the maximum. On every focus loss, Normalize parses the text and writes it back through
 * FormatValue.
 */
#include "ui/controls/edit_numeric_ctrl.h"

#include "model/common.h"
#include "ui/framework/field_keys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <cstdio>

CEditNumericCtrl::CEditNumericCtrl(QWidget* parent) : CEditField(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CEditNumericCtrl::SetEditMax(int max) {
    m_max = max;
    // A maximum of 99999 gives a limit of 5; -5 gives 2, since the minus sign counts.
    SetLimitText(CountDigits(max));
}

int CEditNumericCtrl::CountDigits(int value) {
    return static_cast<int>(CCommon::IntToString(value).size());
}

std::string CEditNumericCtrl::FormatValue(int value) const {
    if (!m_zeroPad || value < 0) return CCommon::IntToString(value);
    char padded[16];
    // The value is padded to ten digits and its last limit characters are kept: 42 with limit 5
    // gives "0000000042", then "00042".
    std::snprintf(padded, sizeof padded, "%010d", value);
    const std::string text = padded;
    const int limit = GetLimitText();
    if (limit >= static_cast<int>(text.size())) return text;
    return text.substr(text.size() - static_cast<std::size_t>(limit));
}

void CEditNumericCtrl::SetValue(int value) { SetText(value == -1 ? std::string() : FormatValue(value)); }

int CEditNumericCtrl::GetValue() const {
    const std::string text = GetText();
    return text.empty() ? -1 : CCommon::StringToInt(text);
}

bool CEditNumericCtrl::CheckValue() const {
    const int value = GetValue();
    if (m_step > 1) {
        // With a step code above 1, the minimum passes as long as it does not exceed the maximum.
        if (value == m_min) return value <= m_max;
        // Except at the maximum, the last step-1 digits must be zero: with step 3, 1250 fails on
        // "50" while 1200 goes on to the range check.
        if (value != m_max) {
            char padded[16];
            std::snprintf(padded, sizeof padded, "%010d", value);
            const std::string text = padded;
            const std::size_t n = static_cast<std::size_t>(m_step - 1);
            const std::string last = n >= text.size() ? text : text.substr(text.size() - n);
            if (CCommon::StringToInt(last) > 0) return false;
        }
    }
    // An empty field reads as -1, so it passes only when the minimum allows -1.
    return m_min <= value && value <= m_max;
}

void CEditNumericCtrl::Normalize() {
    std::string text = GetText();
    // An empty text stays empty when allowed; otherwise it becomes the minimum.
    if (text.empty()) {
        if (m_emptyAllowed) return;
        text = CCommon::IntToString(m_min);
    }
    // Parsed and reformatted, so with padding and limit 3 "7" becomes "007"; SetText runs only
    // when the text changes.
    const std::string formatted = FormatValue(CCommon::StringToInt(text));
    if (formatted != GetText()) SetText(formatted);
}

bool CEditNumericCtrl::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return CEditField::event(event);
}

void CEditNumericCtrl::keyPressEvent(QKeyEvent* event) {
    // Combinations that type a control character (the clipboard keys, undo,
    // redo, select all, delete word) are dropped like any other character
    // that is not a digit; the caret keys and Delete stay the edit's own.
    const bool ctrl = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Dropped: Ctrl or Meta with text or Backspace, plus undo, redo, select all and delete start
    // of word.
    if ((ctrl && (!event->text().isEmpty() || event->key() == Qt::Key_Backspace)) ||
        event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::DeleteStartOfWord)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    // A printable key must be exactly one digit, or an allowed sign; text of several characters is
    // dropped.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !ctrl) {
        const QChar c = typed.at(0);
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool sign = c == QLatin1Char('-') || c == QLatin1Char('.');
        if (typed.size() != 1 || !(digit || (sign && !m_digitsOnly))) {
            event->accept();
            return;
        }
    }
    // Caret keys, Delete and Backspace reach the base edit.
    CEditField::keyPressEvent(event);
}

void CEditNumericCtrl::inputMethodEvent(QInputMethodEvent* event) {
    // Keys meant for the input method are swallowed.
    event->accept();
}

void CEditNumericCtrl::OnSetFocus() {
    // 0 closes the input method.
    CCommon::SetImeOpen(static_cast<QWidget*>(this), 0);
    selectAll();
}
