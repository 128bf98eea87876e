/*
 * Implements the CP932 single-line edit. A validator sends every text change through FitInput,
 * which keeps only the characters the user inserted that CP932 can hold and that fit the byte
 * limit. SetText and GetText hand back the given bytes while the text is untouched. Focus changes
 * and CommitPending send EN_SETFOCUS and EN_KILLFOCUS to the parent window, and the context menu
 * is built by hand with Japanese labels.
 */
#include "ui/framework/edit_field.h"

#include "ui/framework/message_wnd.h"
#include "ui/framework/qt_text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QValidator>

#include <algorithm>
#include <climits>

// Sees every change of the text before it is shown and trims what the user
// added until it is CP932 and fits the byte limit.
class CEditLimitValidator : public QValidator {
public:
    explicit CEditLimitValidator(CEditField* field) : QValidator(field), m_field(field) {}
    // Always Acceptable, because FitInput has already rewritten input and pos in place, so Qt
    // takes the trimmed text as it stands.
    State validate(QString& input, int& pos) const override {
        m_field->FitInput(input, pos);
        return Acceptable;
    }

private:
    CEditField* m_field;
};

namespace {

// The CP932 byte count of the text, as produced by ToSj.
std::size_t SjLength(const QString& text) {
    std::string sj;
    ToSj(text, sj);
    return sj.size();
}

// Whether this one code point converts, judged by ToSj's return value.
bool IsSjChar(char32_t c) {
    std::string sj;
    return ToSj(QString::fromUcs4(&c, 1), sj);
}

} // namespace

CEditField::CEditField(QWidget* parent) : QLineEdit(parent) {
    setValidator(new CEditLimitValidator(this));
    // m_lastText follows the shown text, including text set by the program, so FitInput can diff
    // the next edit against it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_lastText = text; });
    // textEdited fires only for edits by the user, so text set by the program never marks the
    // field dirty.
    connect(this, &QLineEdit::textEdited, this, [this] { m_dirty = true; });
}

CEditField::~CEditField() = default;

void CEditField::SetText(const std::string& sj) {
    m_originalSj = sj;
    m_original = FromSj(sj);
    // While set, FitInput passes the text through untouched, so text from the program may exceed
    // the limit or hold any character.
    m_programmatic = true;
    setText(m_original);
    m_programmatic = false;
}

std::string CEditField::GetText() const {
    const QString current = text();
    // The caller gets back exactly the bytes it gave until the user changes the text; only edited
    // text is converted anew.
    return current == m_original ? m_originalSj : ToSj(current);
}

// Zero or a negative count means INT_MAX.
void CEditField::SetLimitText(int bytes) { m_limit = bytes > 0 ? bytes : INT_MAX; }

void CEditField::FitInput(QString& text, int& cursor) const {
    if (m_programmatic) return;
    const QString& old = m_lastText;
    // The inserted part lies between the common prefix and the common suffix.
    qsizetype prefix = 0;
    // Example: old "abc" and new "abXYc" give a prefix of 2, a suffix of 1 and an insertion of
    // "XY".
    const qsizetype shorter = std::min(old.size(), text.size());
    while (prefix < shorter && old[prefix] == text[prefix]) ++prefix;
    qsizetype suffix = 0;
    // The suffix is bounded by shorter - prefix, so it never overlaps the prefix in either string.
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    // Never split a surrogate pair at either end.
    if (prefix > 0 && text[prefix - 1].isHighSurrogate()) --prefix;
    if (suffix > 0 && text[text.size() - suffix].isLowSurrogate()) --suffix;

    const QString head = text.left(prefix);
    const QString tail = text.right(suffix);
    QList<uint> inserted = text.mid(prefix, text.size() - prefix - suffix).toUcs4();
    // Drops each inserted code point that CP932 cannot hold.
    inserted.removeIf([](uint c) { return !IsSjChar(static_cast<char32_t>(c)); });
    QString middle = QString::fromUcs4(reinterpret_cast<const char32_t*>(inserted.constData()),
                                       inserted.size());
    const std::size_t fixedBytes = SjLength(head) + SjLength(tail);
    // Removes characters from the end of the insertion until everything fits; the head and tail
    // stay even when they alone exceed the limit, since the loop stops once the insertion is
    // empty.
    while (!inserted.isEmpty() && fixedBytes + SjLength(middle) > static_cast<std::size_t>(m_limit)) {
        inserted.removeLast();
        middle = QString::fromUcs4(reinterpret_cast<const char32_t*>(inserted.constData()),
                                   inserted.size());
    }
    const QString fitted = head + middle + tail;
    // The cursor moves only when the text was cut, and then to just after the kept part of the
    // insertion.
    if (fitted != text) {
        text = fitted;
        cursor = static_cast<int>(head.size() + middle.size());
    }
}

void CEditField::CommitPending() {
    // Only typed text commits, and it is reported the same way a focus loss would be.
    if (!m_dirty) return;
    m_dirty = false;
    NotifyParent(this, EN_KILLFOCUS);
    OnKillFocus();
}

void CEditField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason) return; // back from a context menu
    // Each focus gain starts with nothing typed.
    m_dirty = false;
    NotifyParent(this, EN_SETFOCUS);
    OnSetFocus();
}

void CEditField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason) return; // a context menu or a list opens
    // Clearing m_dirty here keeps a later CommitPending from reporting the same loss a second
    // time.
    m_dirty = false;
    NotifyParent(this, EN_KILLFOCUS);
    OnKillFocus();
}

void CEditField::contextMenuEvent(QContextMenuEvent* event) {
    // The edit menu of the Japanese platform; Qt's own would be in English.
    auto* menu = new QMenu(this);
    // popup() does not block, so the menu deletes itself once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool writable = !isReadOnly();
    const bool selected = hasSelectedText();
    // Cut and copy need Normal echo, so hidden text such as a password is not copied out.
    const bool plain = echoMode() == QLineEdit::Normal;
    menu->addAction(QString::fromUtf8("元に戻す(&U)"), this, &QLineEdit::undo)
        ->setEnabled(writable && isUndoAvailable());
    menu->addSeparator();
    menu->addAction(QString::fromUtf8("切り取り(&T)"), this, &QLineEdit::cut)
        ->setEnabled(writable && selected && plain);
    menu->addAction(QString::fromUtf8("コピー(&C)"), this, &QLineEdit::copy)->setEnabled(selected && plain);
    // Subclasses can leave paste out through PasteInMenu; when it is shown, it is enabled only for
    // a writable field with text on the clipboard.
    if (PasteInMenu()) {
        const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
        menu->addAction(QString::fromUtf8("貼り付け(&P)"), this, &QLineEdit::paste)
            ->setEnabled(writable && clip && clip->hasText());
    }
    menu->addAction(QString::fromUtf8("削除(&D)"), this, [this] { del(); })->setEnabled(writable && selected);
    menu->addSeparator();
    // Enabled only when there is text and not all of it is already selected.
    menu->addAction(QString::fromUtf8("すべて選択(&A)"), this, &QLineEdit::selectAll)
        ->setEnabled(!text().isEmpty() && selectedText() != text());
    menu->popup(event->globalPos());
}
