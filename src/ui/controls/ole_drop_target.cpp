/*
 * Routes Qt drag events on one registered window, and on its viewport when it is a scroll area, to
 * the virtual OnDragEnter, OnDragOver and OnDrop. The action allowed by the last enter or move
 * answer is kept in m_lastAction, and that is what OnDrop receives. Register must come first,
 * since the filter maps points through m_window.
 */
#include "ui/controls/ole_drop_target.h"

#include "model/common.h"
#include "platform/message_box.h"
#include "ui/framework/message_wnd.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QWidget>

bool COleDropTarget::Register(QWidget* window) {
    // A null window is refused with a message, and so is a second window once one is set.
    if (!window || (m_window && m_window != window)) {
        CCommon::ShowMessage(0, MB_OK, 0, "Ole Register Drop Target Failed");
        return false;
    }
    if (m_window == window) return true;
    m_window = window;
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // A list's drags arrive at its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window)) {
        area->viewport()->setAcceptDrops(true);
        area->viewport()->installEventFilter(this);
    }
    return true;
}

DROPEFFECT COleDropTarget::OnDragEnter(QWidget* window, QPoint point, bool ctrl) {
    return OnDragOver(window, point, ctrl);
}

DROPEFFECT COleDropTarget::OnDragOver(QWidget* window, QPoint point, bool ctrl) {
    const QPoint screen = window->mapToGlobal(point);
    // Over the rectangle the drag came from, compared in screen coordinates, nothing may drop.
    if (GetDragSourceRect(GetParentWnd(window)).contains(screen)) return DROPEFFECT_NONE;
    return ctrl ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

bool COleDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop &&
        type != QEvent::DragLeave)
        return QObject::eventFilter(watched, event);
    // Leaving forgets the last answer, so a drop needs a fresh enter or move.
    if (type == QEvent::DragLeave) {
        m_lastAction = Qt::IgnoreAction;
        return true;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    // Points in the registered window's coordinates, wherever the event arrived.
    const QPoint point =
        m_window->mapFromGlobal(static_cast<QWidget*>(watched)->mapToGlobal(drop->position().toPoint()));
    const bool ctrl = drop->modifiers() & Qt::ControlModifier;
    std::string text;
    // Foreign drags, and drags with no text, are refused before any handler sees them.
    if (!IsOwnDrag(drop->mimeData(), drop->source()) || !GetDragText(drop->mimeData(), text)) {
        m_lastAction = Qt::IgnoreAction;
        drop->ignore();
        return true;
    }
    if (type == QEvent::Drop) {
        // The drop takes the kept action and clears it, so it cannot carry into the next drag.
        const Qt::DropAction action = m_lastAction;
        m_lastAction = Qt::IgnoreAction;
        if (action != Qt::IgnoreAction && OnDrop(m_window, text, action, point)) {
            drop->setDropAction(action);
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }
    const DROPEFFECT effect =
        type == QEvent::DragEnter ? OnDragEnter(m_window, point, ctrl) : OnDragOver(m_window, point, ctrl);
    // The effect becomes a Qt action among those the drag offers; IgnoreAction refuses the drag.
    m_lastAction = EffectToAction(effect, drop->possibleActions());
    if (m_lastAction == Qt::IgnoreAction) {
        drop->ignore();
    } else {
        drop->setDropAction(m_lastAction);
        drop->accept();
    }
    return true;
}
