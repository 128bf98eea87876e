/*
 * A colour button that takes drops through its own drop target and shows an item text as a number
 * line over a name line. It turns navigation keys into messages to its parent dialog. Delete
 * clears the caption before its message goes out.
 */
#include "ui/controls/dd_button_color_ctrl.h"

#include "platform/cp932.h"
#include "ui/controls/ole_button_color_drop_target.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/window_text.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr std::size_t kNumberBytes = 3;
// Byte offsets into the CP932 text; BoundaryFrom moves a cut point that would split a two-byte
// character.
constexpr std::size_t kNameStart = 5; // after "%03d" and two blanks

// The first character boundary at or after `pos`.
std::size_t BoundaryFrom(const std::string& s, std::size_t pos) {
    // Walks whole characters from the start and stops at the end of the text.
    std::size_t at = 0;
    while (at < pos && at < s.size()) at += cp932::CharLength(s, at);
    return at;
}

} // namespace

CDDButtonColorCtrl::CDDButtonColorCtrl(QWidget* parent)
    : CButtonColorCtrl(parent), m_dropTarget(new COleButtonColorDropTarget(this)) {}

bool CDDButtonColorCtrl::RegisterDropTarget() {
    return m_dropTarget->Register(this);
}

std::string CDDButtonColorCtrl::ItemCaption(const std::string& sj, int nameWidth) {
    // Example: "007  Blue" with nameWidth 4 or more gives "007\nBlue". "0071" gives "007\n"
    // because the name start lies past the end.
    if (sj.size() < 4) return sj;
    const std::string number = sj.substr(0, cp932::CutPoint(sj, kNumberBytes));
    const std::string rest = sj.substr(BoundaryFrom(sj, kNameStart));
    const std::string name = rest.substr(0, cp932::CutPoint(rest, static_cast<std::size_t>(std::max(0, nameWidth))));
    return number + "\n" + name;
}

void CDDButtonColorCtrl::SetItemText(const std::string& sj) {
    SetWindowText(this, ItemCaption(sj, m_nameWidth));
    update();
}

// Returns the two-line caption, not the text given to SetItemText.
std::string CDDButtonColorCtrl::GetItemText() const { return GetWindowText(this); }

bool CDDButtonColorCtrl::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return CButtonColorCtrl::event(event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Key combinations with Ctrl, Alt or Meta go to the base class untouched.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return CButtonColorCtrl::event(event);
    UINT message = 0;
    switch (key->key()) {
    case Qt::Key_Tab: message = (key->modifiers() & Qt::ShiftModifier) ? WM_USER_PREV_FIELD : WM_USER_NEXT_FIELD; break;
    case Qt::Key_Backtab: message = WM_USER_PREV_FIELD; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: message = WM_USER_NEXT_FIELD; break;
    case Qt::Key_Up: message = WM_USER_MOVE_UP; break;
    case Qt::Key_Down: message = WM_USER_MOVE_DOWN; break;
    case Qt::Key_Delete: message = WM_USER_FOCUS_FIELD; break;
    case Qt::Key_Escape:
    // Esc and Space are claimed but send nothing, so the base class never acts on them.
    case Qt::Key_Space: break;
    default: return CButtonColorCtrl::event(event);
    }
    // The key is the button's alone: claimed before shortcuts, acted on when pressed.
    event->accept();
    // Release and shortcut-override events are only claimed, so each key acts once.
    if (type != QEvent::KeyPress) return true;
    const WPARAM id = GetDlgCtrlID(this);
    if (key->key() == Qt::Key_Delete) SetItemText("");
    if (message) SendToParent(this, message, id);
    return true;
}
