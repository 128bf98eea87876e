#include "ui/controls/ole_drop_wnd_target.h"

DROPEFFECT COleDropWndTarget::OnDragEnter(QWidget*, QPoint, bool ctrl) {
    return ctrl ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DROPEFFECT COleDropWndTarget::OnDragOver(QWidget*, QPoint point, bool ctrl) {
    if (point.x() < 36 || point.y() < 33 || ctrl) return DROPEFFECT_NONE;
    return DROPEFFECT_MOVE;
}

bool COleDropWndTarget::OnDrop(QWidget*, const std::string&, Qt::DropAction action, QPoint) {
    // The text is read and let go of; nothing keeps it.
    return action == Qt::MoveAction;
}
