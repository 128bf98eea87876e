/*
 * Turns Tab, Shift+Tab, Enter and Esc on a wrapped control into messages to its parent window
 * before Qt's focus chain or the dialog's shortcuts can act. Each key is claimed at
 * ShortcutOverride and KeyRelease as well, but only the press acts.
 */
#include "ui/framework/field_keys.h"

#include "ui/framework/message_wnd.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

bool IsProtocolKey(const QKeyEvent* key) {
    // Keys held with Ctrl, Alt or Meta are left to shortcuts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

bool HandleFieldKeys(QWidget* control, QEvent* event, EnterKey enter, EscKey esc) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsProtocolKey(key)) return false;
    const bool isEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // With Pass, Enter reaches the widget at all three event types.
    if (isEnter && enter == EnterKey::Pass) return false;

    // Claim the key before any shortcut sees it; act on the press only.
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyRelease) {
        event->accept();
        return true;
    }
    event->accept();
    // The control's id goes as wParam so the parent knows which field the key came from.
    const WPARAM id = GetDlgCtrlID(control);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Shift+Tab may come as Backtab or as Tab with Shift held, and both forms go back.
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        SendToParent(control, back ? WM_USER_PREV_FIELD : WM_USER_NEXT_FIELD, id);
        return true;
    }
    case Qt::Key_Escape:
        // With Consume, Esc is still swallowed but nothing is sent.
        if (esc == EscKey::Escape) SendToParent(control, WM_USER_ESCAPE, id, kEscapeKeyCode);
        return true;
    default: // Enter
        if (enter == EnterKey::NextField) {
            SendToParent(control, WM_USER_NEXT_FIELD, id);
        } else if (enter == EnterKey::Activate) {
            SendToParent(control, WM_USER_ACTIVATE_FIELD, id);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // Auto-repeats are ignored, so holding Enter down clicks only once.
            if (!key->isAutoRepeat()) button->click();
        }
        return true;
    }
}
