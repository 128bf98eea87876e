/*
 * Field for ASCII letters and digits, with the input method turned off and its events swallowed;
 * gaining focus closes the input method and selects all the text. Checking is left to the owner:
 * CheckText tests each byte against the allowed set.
 */
#include "ui/controls/edit_english_nmeric_ctrl.h"

#include "model/common.h"
#include "ui/framework/field_keys.h"

#include <QInputMethodEvent>

#include <string_view>

CEditEnglishNmericCtrl::CEditEnglishNmericCtrl(QWidget* parent) : CEditField(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool CEditEnglishNmericCtrl::CheckText() const { return CheckText(GetText(), m_allowAsterisk); }

bool CEditEnglishNmericCtrl::CheckText(const std::string& text, bool allowAsterisk) {
    static constexpr std::string_view kAllowed =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (const char c : text) {
        if (c == '*' && allowAsterisk) continue;
        // With asterisks allowed, "AB*1" passes and "AB-1" fails; any non-ASCII byte fails.
        if (kAllowed.find(c) == std::string_view::npos) return false;
    }
    return true;
}

bool CEditEnglishNmericCtrl::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return CEditField::event(event);
}

void CEditEnglishNmericCtrl::inputMethodEvent(QInputMethodEvent* event) {
    // Keys meant for the input method are swallowed.
    event->accept();
}

void CEditEnglishNmericCtrl::OnSetFocus() {
    CCommon::SetImeOpen(static_cast<QWidget*>(this), 0);
    selectAll();
}
