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
    // The whole control rectangle takes clicks, not only the box and its
    // text, as on the original platform.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
