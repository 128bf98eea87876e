#pragma once
// Check box reporting Tab, Shift+Tab and Enter (next field, the box unchanged)
// to its dialog; Esc is swallowed.
#include <QCheckBox>

class CCheckBoxCtrl : public QCheckBox {
public:
    explicit CCheckBoxCtrl(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
