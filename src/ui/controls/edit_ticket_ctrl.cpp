/*
 * Widget side of the ticket editor. It owns a CTicketEditorModel that keeps the cells, caret,
 * selection and visible range, and it passes every key, click, input-method commit, focus change,
 * enable change and resize on to that model. The model gets this widget as its view in the
 * constructor and loses it in the destructor. OnTicketNotice turns the model's notices into
 * messages to the parent, and OnTicketUpdate re-places the caret and repaints. The caret is a
 * one-pixel column drawn by inversion that blinks on a timer only while the widget has focus. The
 * input-method preedit is kept here and painted over the caret.
 */
#include "ui/controls/edit_ticket_ctrl.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "ui/controls/ticket_glyphs.h"
#include "ui/framework/font_map.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/typed_text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {

// Cells are square, kCell pixels a side; kBorder pixels of frame surround the grid.
constexpr int kCell = CTicketEditorModel::kCellSize;
constexpr int kBorder = CTicketEditorModel::kBorder;

// Qt reports Shift+Tab as Backtab.
bool IsTab(const QKeyEvent* key) { return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab; }

// Keys the editor acts on, claimed before any shortcut of the window sees them.
bool IsEditorKey(const QKeyEvent* key) {
    // Plain C, V and X return false so they stay ordinary typing.
    switch (key->key()) {
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
        return (key->modifiers() & Qt::ControlModifier) != 0;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// The picture of a picture cell: the one its BitmapID names, or, for a cell
// that came without one, the picture its code gives.
const QImage& CellPicture(const TYPE_MENU_CHAR& cell) {
    // When the stored id gives a null image, the picture comes from the cell's type, character and
    // parameter index; a null image from that lookup too leaves the cell blank.
    const QImage& stored = TicketGlyph(cell.BitmapID);
    if (!stored.isNull()) return stored;
    return TicketGlyph(CDataConfig::GetCellBitmapId(cell.CharType, cell.Char, cell.ParameterIndex));
}

} // namespace

CEditTicketCtrl::CEditTicketCtrl(QWidget* parent)
    : QWidget(parent), m_font(PixelFont(QStringLiteral("ＭＳ ゴシック"), -kCell)) {
    // A fixed pitch so that each character stays in its cell.
    m_font.setStyleHint(QFont::Monospace);
    m_font.setFixedPitch(true);
    // The click places the caret before the focus arrives, as the editor expects.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    // The model needs its input-method window, its view and a client size before any event
    // arrives.
    m_model.SetImeWindow(static_cast<QWidget*>(this));
    m_model.SetView(this);
    m_model.SetClientSize(width(), height());
}

// The model outlives this body, since members are destroyed afterwards, so its view pointer is
// cleared first.
CEditTicketCtrl::~CEditTicketCtrl() { m_model.SetView(nullptr); }

void CEditTicketCtrl::SetTicketMaxLineChars(int n) {
    m_model.SetTicketMaxLineChars(n);
    // The caret is placed again for the new line width.
    m_model.UpdateCaret();
}

void CEditTicketCtrl::SetEnabled(int on) {
    // The model is set first, so the EnabledChange that setEnabled raises finds both already
    // equal.
    m_model.SetEnabled(on);
    setEnabled(on != 0);
}

QSize CEditTicketCtrl::sizeHint() const {
    // A one-line ticket shows all of its characters, a longer one shows one column fewer: 32
    // characters over 3 lines give 31*kCell + margin + 2*kBorder wide and 3*kCell + 2*kBorder
    // high.
    const int columns = m_model.GetTicketLineCount() == 1 ? m_model.GetTicketMaxLineChars()
                                                           : m_model.GetTicketMaxLineChars() - 1;
    return {columns * kCell + m_model.GetLineNumberMargin() + 2 * kBorder,
            m_model.GetTicketLineCount() * kCell + 2 * kBorder};
}

// ---------------------------------------------------------------- model

void CEditTicketCtrl::OnTicketNotice(TicketNotice notice) {
    // Every notice carries the control id, except Caret, which sends 1.
    const WPARAM id = GetDlgCtrlID(this);
    switch (notice) {
    case TicketNotice::NextField:
        SendToParent(this, WM_USER_NEXT_FIELD, id);
        break;
    case TicketNotice::PrevField:
        SendToParent(this, WM_USER_PREV_FIELD, id);
        break;
    case TicketNotice::Focus:
        SendToParent(this, WM_USER_TICKET_FOCUS, id);
        break;
    case TicketNotice::Caret:
        SendToParent(this, WM_USER_TICKET_CARET, 1);
        break;
    case TicketNotice::RedrawPreview:
        SendToParent(this, WM_USER_REDRAW_PREVIEW, id);
        break;
    }
}

void CEditTicketCtrl::OnTicketUpdate() {
    // The caret rectangle is set before the repaint so that the paint uses it.
    PlaceCaret();
    update();
}

void CEditTicketCtrl::PlaceCaret() {
    const TicketPos caret = m_model.Caret();
    // A caret whose cell is out of view stays where it was.
    if (caret.col > m_model.GetVisibleColumns() || caret.row > m_model.GetLastVisibleRow()) return;
    // Column 3 in row 5, with row 4 first visible, gives x = 3*kCell + margin + kBorder and y =
    // kCell + kBorder.
    const QRect place(caret.col * kCell + m_model.GetLineNumberMargin() + kBorder,
                      (caret.row - m_model.GetFirstVisibleRow()) * kCell + kBorder, 1, kCell);
    // An unchanged place leaves the blink phase as it is.
    if (place == m_caretRect) return;
    m_caretRect = place;
    RestartBlink();
    // The input method learns the new caret rectangle and font only while the widget has focus.
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImFont);
}

void CEditTicketCtrl::RestartBlink() {
    m_caretOn = true;
    // The flash time is a full on/off period, so each toggle takes half of it; when unfocused or
    // with a flash time of 0 there is no timer, and the caret stays on.
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void CEditTicketCtrl::timerEvent(QTimerEvent* event) {
    // Timers other than the blink go to the base class.
    if (event->timerId() != m_blink.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_caretOn = !m_caretOn;
    // Only the caret's rectangle is repainted.
    update(m_caretRect);
}

// ---------------------------------------------------------------- input

bool CEditTicketCtrl::event(QEvent* event) {
    // Accepting the override makes the key arrive as a KeyPress instead of firing a window
    // shortcut.
    if (event->type() == QEvent::ShortcutOverride && IsEditorKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // Tab never reaches keyPressEvent: QWidget::event would move the focus.
    if (event->type() == QEvent::KeyPress && IsTab(static_cast<QKeyEvent*>(event))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Backward movement is Backtab, or Tab with Shift held.
        m_model.TabKey(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void CEditTicketCtrl::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    // Accepted up front; only keys left unhandled are ignored at the end, so that they reach the
    // parent.
    event->accept();
    switch (event->key()) {
    case Qt::Key_Backspace:
        m_model.BackspaceKey();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_model.EnterKey();
        return;
    // Esc and Insert are swallowed without any effect.
    case Qt::Key_Escape:
    case Qt::Key_Insert:
        return;
    case Qt::Key_Left:
        m_model.MoveLeft(shift);
        return;
    case Qt::Key_Right:
        m_model.MoveRight(shift);
        return;
    case Qt::Key_Up:
        m_model.MoveUp(shift);
        return;
    case Qt::Key_Down:
        m_model.MoveDown(shift);
        return;
    case Qt::Key_Delete:
        m_model.DeleteKey();
        return;
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
        if (ctrl) {
            if (event->key() == Qt::Key_C)
                m_model.Copy();
            else if (event->key() == Qt::Key_V)
                m_model.Paste();
            else
                m_model.Cut();
            return;
        }
        // C, V and X without Ctrl fall through to typing.
        break;
    default:
        break;
    }
    const QString typed = event->text();
    const bool command = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The same printable test as the other fields: a code of at least 32, not DEL, and no Ctrl,
    // Alt or Meta.
    if (!command && !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 0x7F) {
        m_model.InsertText(TypedToSj(typed));
        return;
    }
    event->ignore();
}

void CEditTicketCtrl::inputMethodEvent(QInputMethodEvent* event) {
    // Each event replaces the shown preedit, and an empty one clears it; committed text goes to
    // the model in CP932.
    m_preedit = event->preeditString();
    const QString commit = event->commitString();
    if (!commit.isEmpty()) m_model.InsertText(TypedToSj(commit));
    update();
    event->accept();
}

QVariant CEditTicketCtrl::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        // The input method gets the caret rectangle and the font to place its window; with no
        // surrounding text offered, the positions are 0.
        return testAttribute(Qt::WA_InputMethodEnabled);
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        return m_caretRect;
    case Qt::ImFont:
        return m_font;
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return 0;
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
        return QString();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void CEditTicketCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // The click is given in widget pixels; the model maps it to a cell.
    m_model.Click(at.x(), at.y());
    // The focus policy is TabFocus, so a click gains focus only here, after the model has moved
    // the caret.
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void CEditTicketCtrl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The blink restarts after the base handler, so that hasFocus is already true.
    RestartBlink();
    m_model.OnSetFocus();
}

void CEditTicketCtrl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_blink.stop();
    // An uncommitted composition is discarded, not inserted.
    m_preedit.clear();
    m_model.OnKillFocus();
}

void CEditTicketCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The model's client size tracks every resize.
    m_model.SetClientSize(width(), height());
}

void CEditTicketCtrl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Disabling from outside, such as through a disabled parent, reaches the model too; a
    // SetEnabled call has already synced both.
    if (event->type() == QEvent::EnabledChange && m_model.IsEnabled() != isEnabled())
        m_model.SetEnabled(isEnabled());
}

// ---------------------------------------------------------------- painting

void CEditTicketCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect client = rect();
    // A disabled editor is grey as a whole, not only behind its characters,
    // so its text does not look selected.
    painter.fillRect(client, m_model.IsEnabled() ? QColor(Qt::white) : ToQColor(kDisabledBack));
    DrawEdge(painter, client, Edge::Sunken);
    const int margin = m_model.GetLineNumberMargin();
    if (m_model.GetShowLineNumbers()) {
        painter.setPen(Qt::black);
        // A vertical line separates the line numbers from the cells at the margin.
        painter.drawLine(margin, client.top(), margin, client.bottom());
    }
    painter.setFont(m_font);

    const int first = m_model.GetFirstVisibleRow();
    // The last row is clamped to the last ticket line, so rows past the ticket show only the
    // background.
    const int last = std::min(m_model.GetLastVisibleRow(), m_model.GetTicketLineCount() - 1);
    const int columns = m_model.GetVisibleColumns();
    for (int r = first; r <= last; ++r) {
        const int y = (r - first) * kCell + kBorder;
        if (m_model.GetShowLineNumbers()) PaintLineNumber(painter, r, y);
        for (int c = 0; c < columns; ++c)
            PaintCell(painter, m_model.Cell(c, r), c * kCell + margin + kBorder, y,
                      m_model.IsSelected(c, r));
    }

    if (hasFocus()) {
        PaintPreedit(painter);
        if (m_caretOn && !m_caretRect.isNull()) {
            // Difference with white inverts the pixels under the caret, so it shows on white and
            // on selection alike.
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.fillRect(m_caretRect, Qt::white);
        }
    }
}

void CEditTicketCtrl::PaintLineNumber(QPainter& painter, int row, int y) {
    // Right-justified to the digit count of the line count: with 12 lines, row 2 reads " 3".
    const int digits = static_cast<int>(QString::number(m_model.GetTicketLineCount()).size());
    const QString text = QString::number(row + 1).rightJustified(10, QLatin1Char(' ')).right(digits);
    // Disabled rows are grey, the caret's row is white on the caret-line colour, and other rows
    // are black on white.
    COLORREF ink = RGB(0, 0, 0), back = RGB(255, 255, 255);
    if (!m_model.IsEnabled()) {
        ink = kDisabledText;
        back = kDisabledBack;
    } else if (row == m_model.Caret().row) {
        ink = RGB(255, 255, 255);
        back = kCaretLineBack;
    }
    const QFontMetrics metrics(m_font);
    // The background covers only the width of the number text.
    painter.fillRect(QRect(kBorder, y, metrics.horizontalAdvance(text), kCell), ToQColor(back));
    painter.setPen(ToQColor(ink));
    painter.drawText(QPoint(kBorder, y + metrics.ascent()), text);
}

void CEditTicketCtrl::PaintCell(QPainter& painter, const TYPE_MENU_CHAR& cell, int x, int y,
                                bool selected) {
    // Types 1 and 2 are pictures drawn at their own size; a selected picture is drawn as an
    // inverted copy.
    if (cell.CharType == 1 || cell.CharType == 2) {
        const QImage& picture = CellPicture(cell);
        if (picture.isNull()) return;
        if (selected) {
            QImage inverted = picture;
            inverted.invertPixels();
            painter.drawImage(x, y, inverted);
        } else {
            painter.drawImage(x, y, picture);
        }
        return;
    }
    // Empty cells and line breaks show nothing.
    if (cell.CharType != 0 || cell.Char.empty() || cell.Char == key::LineBreak) return;
    COLORREF ink = RGB(0, 0, 0), back = RGB(255, 255, 255);
    if (!m_model.IsEnabled()) {
        ink = kDisabledText;
        back = kDisabledBack;
    } else if (selected) {
        ink = RGB(255, 255, 255);
        back = kSelectionBack;
    }
    painter.fillRect(QRect(x, y, kCell, kCell), ToQColor(back));
    painter.setPen(ToQColor(ink));
    painter.drawText(QPoint(x, y + QFontMetrics(m_font).ascent()), FromSj(cell.Char));
}

void CEditTicketCtrl::PaintPreedit(QPainter& painter) {
    // Nothing is painted without a preedit, or before the caret has been placed.
    if (m_preedit.isEmpty() || m_caretRect.isNull()) return;
    // Drawn over the text at the caret, underlined, as the input method's
    // composition window would show it.
    const QFontMetrics metrics(m_font);
    // The box is as wide as the preedit text, which can run past the cell.
    const QRect box(m_caretRect.left(), m_caretRect.top(), metrics.horizontalAdvance(m_preedit), kCell);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(box.left(), box.top() + metrics.ascent()), m_preedit);
    painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
}
