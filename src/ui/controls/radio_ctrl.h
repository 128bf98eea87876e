#pragma once
// Radio button reporting Tab, Shift+Tab and Enter (next field, the choice
// unchanged) to its dialog; Esc is swallowed. The dialog groups the radio
// buttons of a template.
#include <QRadioButton>

class CRadioCtrl : public QRadioButton {
public:
    explicit CRadioCtrl(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
