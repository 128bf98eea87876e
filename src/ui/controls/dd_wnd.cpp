/*
 * Makes a visible child window with a control id that accepts drops; when registration fails, it
 * returns false before showing the window.
 */
#include "ui/controls/dd_wnd.h"

#include "ui/controls/ole_drop_wnd_target.h"
#include "ui/framework/message_wnd.h"

CDDWnd::CDDWnd(QWidget* parent) : QWidget(parent), m_dropTarget(new COleDropWndTarget(this)) {}

bool CDDWnd::Create(QWidget* parent, const QRect& rect, int id) {
    setParent(parent);
    setGeometry(rect);
    SetDlgCtrlID(this, id);
    if (!m_dropTarget->Register(this)) return false;
    show();
    return true;
}
