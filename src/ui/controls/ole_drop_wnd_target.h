#pragma once
// The drop target of a CDDWnd drop area: it would take a moved text and
// discard it, away from its top and left margins. The tool's drags offer
// copying only, so the area takes none of them.
#include "ui/controls/ole_drop_target.h"

class COleDropWndTarget : public COleDropTarget {
public:
    using COleDropTarget::COleDropTarget;

protected:
    DROPEFFECT OnDragEnter(QWidget* window, QPoint point, bool ctrl) override;
    DROPEFFECT OnDragOver(QWidget* window, QPoint point, bool ctrl) override;
    bool OnDrop(QWidget* window, const std::string& text, Qt::DropAction action, QPoint point) override;
};
