#pragma once
// The drop target of a CDDButtonColorCtrl: a dropped text becomes the
// button's caption and the dialog is told (WM_USER_FOCUS_FIELD).
#include "ui/controls/ole_drop_target.h"

class COleButtonColorDropTarget : public COleDropTarget {
public:
    using COleDropTarget::COleDropTarget;

protected:
    bool OnDrop(QWidget* window, const std::string& text, Qt::DropAction action, QPoint point) override;
};
