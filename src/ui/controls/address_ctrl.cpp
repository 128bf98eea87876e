/*
 * Edits a dotted four-part address in one framed widget made of four three-character line edits
 * with dot labels between them. The control filters the fields' events itself. Dot, space, arrows
 * and a backspace at a field's edge move focus between fields; printable non-digits and paste are
 * dropped; each value is capped at 255. m_advancedTo remembers a field entered by automatic
 * advance after its third digit, so a dot typed just after does not skip a further field.
 */
#include "ui/controls/address_ctrl.h"

#include "ui/framework/field_keys.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

CAddressCtrl::CAddressCtrl(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto* field = new QLineEdit(this);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(3);
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, i] { OnEdited(i); });
        m_fields[static_cast<std::size_t>(i)] = field;
        layout->addWidget(field, 1);
        if (i < 3) layout->addWidget(new QLabel(QStringLiteral("."), this));
    }
    // Focus given to the control goes to the first field.
    setFocusProxy(m_fields[0]);
}

void CAddressCtrl::SetAddress(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    const std::array<std::uint8_t, 4> bytes{a, b, c, d};
    for (std::size_t i = 0; i < 4; ++i) m_fields[i]->setText(QString::number(bytes[i]));
}

// Each part is the field's number capped at 255, with an empty field read as 0; the return counts
// the non-empty fields. Example: 192, 168, empty, 1 gives c = 0 and returns 3.
int CAddressCtrl::GetAddress(std::uint8_t& a, std::uint8_t& b, std::uint8_t& c,
                             std::uint8_t& d) const {
    std::array<std::uint8_t*, 4> out{&a, &b, &c, &d};
    int filled = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const QString text = m_fields[i]->text();
        *out[i] = static_cast<std::uint8_t>(std::min(text.toInt(), 255));
        if (!text.isEmpty()) ++filled;
    }
    return filled;
}

void CAddressCtrl::ClearAddress() {
    for (QLineEdit* field : m_fields) field->clear();
}

bool CAddressCtrl::IsBlank() const {
    for (const QLineEdit* field : m_fields)
        if (!field->text().isEmpty()) return false;
    return true;
}

int CAddressCtrl::IndexOf(const QObject* field) const {
    for (int i = 0; i < 4; ++i)
        if (m_fields[static_cast<std::size_t>(i)] == field) return i;
    return -1;
}

void CAddressCtrl::FocusField(int index, bool atEnd) {
    QLineEdit* field = m_fields[static_cast<std::size_t>(index)];
    field->setFocus(Qt::OtherFocusReason);
    if (atEnd)
        field->setCursorPosition(static_cast<int>(field->text().size()));
    else
        field->selectAll();
}

// Typing 300 turns the field into 255. Once a field holds three characters with the cursor after
// them, focus moves to the next field with its text selected.
void CAddressCtrl::OnEdited(int index) {
    QLineEdit* field = m_fields[static_cast<std::size_t>(index)];
    const QString text = field->text();
    if (text.toInt() > 255) field->setText(QStringLiteral("255"));
    if (field->text().size() == 3 && field->cursorPosition() == 3 && index < 3) {
        FocusField(index + 1, false);
        m_advancedTo = index + 1;
    }
}

bool CAddressCtrl::eventFilter(QObject* watched, QEvent* event) {
    const int index = IndexOf(watched);
    // Events of objects other than the four fields go to QFrame.
    if (index < 0) return QFrame::eventFilter(watched, event);
    // The protocol keys of any field are the address control's own.
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Consume)) return true;
    // Leaving the field that was just advanced to ends the allowance for a following dot.
    if (event->type() == QEvent::FocusOut && m_advancedTo == index) m_advancedTo = -1;
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QLineEdit* field = m_fields[static_cast<std::size_t>(index)];
    const QString typed = key->text();
    // Read and reset on every key press, so only the very first key after an advance counts as
    // just advanced.
    const bool justAdvanced = m_advancedTo == index;
    m_advancedTo = -1;
    // A separator never reaches the field. It moves on only from a non-empty field not entered by
    // automatic advance, so typing 192. moves once, not twice.
    if (typed == QLatin1String(".") || typed == QLatin1String(" ")) {
        if (index < 3 && !justAdvanced && !field->text().isEmpty()) FocusField(index + 1, false);
        return true;
    }
    // At the field's start with nothing selected, backspace goes back to the previous field with
    // the cursor at its end, deleting nothing there.
    if (key->key() == Qt::Key_Backspace && field->cursorPosition() == 0 && !field->hasSelectedText() &&
        index > 0) {
        FocusField(index - 1, true);
        return true;
    }
    if (key->key() == Qt::Key_Left && field->cursorPosition() == 0 && index > 0) {
        FocusField(index - 1, true);
        return true;
    }
    if (key->key() == Qt::Key_Right && field->cursorPosition() == field->text().size() && index < 3) {
        FocusField(index + 1, false);
        return true;
    }
    // Digits and editing keys only.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isDigit()) return true;
    // Paste is refused too, since pasted text would bypass the digit check above; keys with no
    // text, such as Delete or Home, still reach the field.
    if (key->matches(QKeySequence::Paste)) return true;
    return false;
}
