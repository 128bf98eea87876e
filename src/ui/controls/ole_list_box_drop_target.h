#pragma once
// The drop target of a CDDListBoxCtrl: a dropped text is added to the list
// (a sorted list sorts it in); never over the list the drag came from.
#include "ui/controls/ole_drop_target.h"

class COleListBoxDropTarget : public COleDropTarget {
public:
    using COleDropTarget::COleDropTarget;

protected:
    bool OnDrop(QWidget* window, const std::string& text, Qt::DropAction action, QPoint point) override;
};
