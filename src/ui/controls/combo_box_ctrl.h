#pragma once
// Combo box reporting Tab, Shift+Tab and Enter (next field) to its dialog; Esc
// is swallowed. A choice of the user is reported as CBN_SELCHANGE.
#include <QComboBox>

class CComboBoxCtrl : public QComboBox {
public:
    explicit CComboBoxCtrl(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_leaving = false;
};
