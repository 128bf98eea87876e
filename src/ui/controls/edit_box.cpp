/*
 * Full-width name field in which typed keys and committed input-method text all pass through
 * InsertText. InsertText turns the text into full-width JIS characters, cuts it to the byte room
 * that is left, and writes the whole new text in a single insert. Paste shortcuts and
 * middle-button releases are swallowed. Gaining focus opens the input method.
 */
#include "ui/controls/edit_box.h"

#include "ui/framework/typed_text.h"

#include "model/common.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "ui/framework/field_keys.h"
#include "ui/framework/qt_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

// t' of the insertion: each character full width and inside JIS.
std::string ToFullWidthJis(const std::string& sj) {
    // Single-byte characters are mapped to full width, while double-byte ones are kept; every
    // character is then passed through the JIS check.
    std::string out;
    for (std::size_t i = 0; i < sj.size();) {
        const std::size_t len = cp932::CharLength(sj, i);
        std::string ch = sj.substr(i, len);
        if (len == 1) ch = CCommon::MapString(ch, LCMAP_FULLWIDTH);
        out += CCommon::ValidateJisChar(ch);
        i += len;
    }
    return out;
}

} // namespace

CEditBox::CEditBox(QWidget* parent) : CEditField(parent) { setAcceptDrops(false); }

void CEditBox::InsertText(const std::string& sj) {
    std::string insert = ToFullWidthJis(sj);
    const QString current = text();
    // The range to replace is the selection, or an empty range at the caret.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    const QString remaining = QString(current).remove(start, length);
    // Bytes the text keeps outside the replaced range, counted in CP932.
    const int used = static_cast<int>(ToSj(remaining).size());
    // Room is never negative: with a limit of 20 and 18 bytes kept, 2 bytes remain, so a 4-byte
    // insert of two full-width characters keeps only the first.
    const int room = std::max(0, GetLimitText() - used);
    if (static_cast<int>(insert.size()) > room)
        insert.resize(cp932::CutPoint(insert, static_cast<std::size_t>(room)));
    const QString inserted = FromSj(insert);
    QString result = remaining;
    result.insert(start, inserted);
    // As typing, so the field counts as edited.
    setSelection(0, static_cast<int>(current.size()));
    QLineEdit::insert(result);
    // The caret goes right after the inserted text, counted in QString units.
    setCursorPosition(start + static_cast<int>(inserted.size()));
}

bool CEditBox::event(QEvent* event) {
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    return CEditField::event(event);
}

void CEditBox::keyPressEvent(QKeyEvent* event) {
    // The paste shortcut is accepted and dropped.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Printable text only, meaning a first code above 31 that is not DEL, with no Ctrl, Alt or
    // Meta held; everything else goes to the base field.
    if (!command && !typed.isEmpty() && typed.at(0).unicode() > 31 && typed.at(0).unicode() != 0x7F) {
        InsertText(TypedToSj(typed));
        event->accept();
        return;
    }
    CEditField::keyPressEvent(event);
}

void CEditBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    // The line edit shows the composition; the result goes in our way.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    CEditField::inputMethodEvent(&composing);
    if (!commit.isEmpty()) InsertText(TypedToSj(commit));
    event->accept();
}

void CEditBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button would paste the selection.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    CEditField::mouseReleaseEvent(event);
}

// 1 opens the input method.
void CEditBox::OnSetFocus() { CCommon::SetImeOpen(static_cast<QWidget*>(this), 1); }
