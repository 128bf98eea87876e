#pragma once
// Push button reporting Tab and Shift+Tab to its dialog; Enter presses it, Esc
// is swallowed. Gaining and losing the focus are reported after Qt's handling.
#include <QPushButton>

class CButtonCtrl : public QPushButton {
public:
    explicit CButtonCtrl(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
