/*
 * Adds the dropped text to a CListBoxCtrl; the drop counts as taken only if the list's count grew.
 */
#include "ui/controls/ole_list_box_drop_target.h"

#include "ui/controls/list_box_ctrl.h"

bool COleListBoxDropTarget::OnDrop(QWidget* window, const std::string& text, Qt::DropAction, QPoint) {
    auto* list = dynamic_cast<CListBoxCtrl*>(window);
    if (!list) return false;
    const int before = list->GetCount();
    list->AddString(text);
    return list->GetCount() > before;
}
