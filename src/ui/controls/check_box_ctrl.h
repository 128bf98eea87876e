#pragma once
// Check box reporting Tab, Shift+Tab and Enter (next field, the box unchanged)
// to its dialog; Esc is swallowed.
#include <QCheckBox>

class CCheckBoxCtrl : public QCheckBox {
public:
    explicit CCheckBoxCtrl(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    // The whole control rectangle takes clicks, not only the box and its
    // text, as on the original platform.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
