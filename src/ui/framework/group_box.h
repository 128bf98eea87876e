#pragma once
// The group box of the templates: an etched frame with its caption over the
// top line, drawn the same whatever the style (the style's own title box does
// not measure Japanese captions right).
#include <QGroupBox>

class CGroupBox : public QGroupBox {
public:
    explicit CGroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
