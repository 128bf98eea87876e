#pragma once
// Field of full-width text (names). Every typed character and every result of
// the input method is turned into full width, characters outside JIS become a
// full-width space, and what does not fit the byte limit is left out, whole
// characters only. Pasting is refused, and the context menu offers no paste.
#include "ui/framework/edit_field.h"

#include <string>

class CEditBox : public CEditField {
public:
    explicit CEditBox(QWidget* parent = nullptr);

    // Inserts CP932 text at the selection as typing would.
    void InsertText(const std::string& sj);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void OnSetFocus() override;
    bool PasteInMenu() const override { return false; }
};
