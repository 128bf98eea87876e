/*
 * Takes a drop on a CDDButtonColorCtrl: the text becomes its caption, and the parent is asked to
 * focus the button by its id.
 */
#include "ui/controls/ole_button_color_drop_target.h"

#include "ui/controls/dd_button_color_ctrl.h"
#include "ui/framework/message_wnd.h"

bool COleButtonColorDropTarget::OnDrop(QWidget* window, const std::string& text, Qt::DropAction, QPoint) {
    auto* button = dynamic_cast<CDDButtonColorCtrl*>(window);
    if (!button) return false;
    button->SetItemText(text);
    SendToParent(button, WM_USER_FOCUS_FIELD, GetDlgCtrlID(button));
    return true;
}
