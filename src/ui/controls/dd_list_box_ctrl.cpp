/*
 * Makes a list box both a drag source and a drop target. After the base class handles a left press
 * on a selected entry, the list notes its screen rectangle on its parent window. It then runs a
 * copy-only drag of that entry's CP932 text and hands the list the release that the drag loop
 * swallowed.
 */
#include "ui/controls/dd_list_box_ctrl.h"

#include "ui/controls/dd_drag.h"
#include "ui/controls/ole_list_box_drop_target.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/qt_text.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>

CDDListBoxCtrl::CDDListBoxCtrl(QWidget* parent)
    : CListBoxCtrl(parent), m_dropTarget(new COleListBoxDropTarget(this)) {}

bool CDDListBoxCtrl::RegisterDropTarget() {
    return m_dropTarget->Register(this);
}

std::string CDDListBoxCtrl::GetText(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? ToSj(entry->text()) : std::string();
}

void CDDListBoxCtrl::mousePressEvent(QMouseEvent* event) {
    // The list selects the entry under the cursor first.
    CListBoxCtrl::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    const int row = currentRow();
    // A press on empty space, or with no selected current row, starts no drag.
    if (!itemAt(at) || row < 0 || !item(row)->isSelected()) return;

    // Screen coordinates: the list's top-left corner mapped to global, with its full size.
    SetDragSourceRect(GetParentWnd(this), QRect(mapToGlobal(QPoint(0, 0)), size()));
    RunDrag(this, MakeDragText(GetText(row)), Qt::CopyAction);

    // The drag loop took the button's release; the list still waits for it.
    QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->globalPosition(), Qt::LeftButton,
                        Qt::NoButton, event->modifiers());
    QApplication::sendEvent(viewport(), &release);
}
