#pragma once
// Field of ASCII letters and digits (codes, passwords). It filters nothing
// while typing; the owner checks the text with CheckText. The input method
// stays closed in it.
#include "ui/framework/edit_field.h"

class CEditEnglishNmericCtrl : public CEditField {
public:
    explicit CEditEnglishNmericCtrl(QWidget* parent = nullptr);

    void SetAllowAsterisk(bool allowed) { m_allowAsterisk = allowed; }
    bool GetAllowAsterisk() const { return m_allowAsterisk; }
    // True when every byte is a letter or digit of ASCII (or "*" when allowed);
    // an empty text passes.
    bool CheckText() const;
    // The same rule for any text (a code held outside a field).
    static bool CheckText(const std::string& text, bool allowAsterisk);

protected:
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void OnSetFocus() override;

private:
    bool m_allowAsterisk = true;
};
