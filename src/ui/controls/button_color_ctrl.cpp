/*
 * The tool's painted push button, which keeps four flags. Mouse and focus handlers set m_pressed,
 * m_tracking and m_focused, and SetEnabled sets m_enabled. paintEvent only reads these flags, to
 * choose the sunken or raised edge, the dotted focus frame, the caption offset and the disabled
 * colours. Keys go through HandleFieldKeys before the button sees them. A gained focus is sent to
 * the parent before the repaint.
 */
#include "ui/controls/button_color_ctrl.h"

#include "ui/framework/field_keys.h"
#include "ui/framework/font_map.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/qt_text.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

CButtonColorCtrl::CButtonColorCtrl(QWidget* parent) : QAbstractButton(parent) {
    // StrongFocus lets both Tab and a click give the button focus, so focusInEvent can report it
    // and draw the dotted frame.
    setFocusPolicy(Qt::StrongFocus);
    // The click is reflected into an activation; the dialog gets no command.
    connect(this, &QAbstractButton::clicked, this,
            [this] { PostToParent(this, WM_USER_ACTIVATE_FIELD, GetDlgCtrlID(this)); });
}

void CButtonColorCtrl::SetFaceColor(COLORREF color) {
    m_face = color;
    update();
}

void CButtonColorCtrl::SetTextColor(COLORREF color) {
    m_caption = color;
    update();
}

void CButtonColorCtrl::SetCaption(const std::string& sj) {
    setText(FromSj(sj));
    update();
}

// m_enabled only chooses the paint colours. setEnabled also makes Qt stop giving the button mouse
// and key input.
void CButtonColorCtrl::SetEnabled(bool enabled) {
    m_enabled = enabled;
    setEnabled(enabled);
    update();
}

// The hint is fixed and does not depend on the caption or the font height.
QSize CButtonColorCtrl::sizeHint() const { return {100, 40}; }

bool CButtonColorCtrl::event(QEvent* event) {
    // HandleFieldKeys sees every event first. When it returns true the event counts as handled,
    // and QAbstractButton never sees that key.
    if (HandleFieldKeys(this, event, EnterKey::Activate, EscKey::Escape)) return true;
    return QAbstractButton::event(event);
}

// Only the left button sets the pressed look. Every press still reaches the base class, which
// decides whether a click follows.
void CButtonColorCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    QAbstractButton::mousePressEvent(event);
}

void CButtonColorCtrl::mouseMoveEvent(QMouseEvent* event) {
    // The pressed look follows the pointer only while the left button alone is held, with no Shift
    // or Ctrl.
    const bool onlyLeft = event->buttons() == Qt::LeftButton &&
                          !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (m_pressed && onlyLeft) {
        m_tracking = true;
        // Pressed means inside the client rect shrunk by 2 px on each side. For a 100x40 button, a
        // point at (1, 20) lies outside x 2..97, so the edge turns raised.
        m_pressed = rect().adjusted(2, 2, -2, -2).contains(event->position().toPoint());
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void CButtonColorCtrl::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only while the button still looks pressed. It also marks the button
    // focused, so the dotted frame is drawn at once.
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        m_tracking = false;
        m_focused = true;
        update();
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void CButtonColorCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click shows the pressed look again without tracking, so the second click looks like
    // a normal press.
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_tracking = false;
        update();
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

void CButtonColorCtrl::focusInEvent(QFocusEvent* event) {
    // The base class handles the focus first. The parent then hears of it synchronously, before
    // the repaint.
    QAbstractButton::focusInEvent(event);
    SendToParent(this, WM_USER_BUTTON_FOCUS, GetDlgCtrlID(this));
    m_focused = true;
    update();
}

void CButtonColorCtrl::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    m_focused = false;
    update();
}

void CButtonColorCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = ToQColor(m_enabled ? m_face : kDisabledFace);
    const QRect client = rect();
    painter.fillRect(client, face);
    DrawEdge(painter, client, m_pressed ? Edge::Sunken : Edge::Raised);

    // The inner face, 7 pixels in; left/top/right/bottom as edges of pixels.
    const int left = 7, top = 7, right = client.width() - 7, bottom = client.height() - 7;
    const QRect inner(left, top, right - left, bottom - top);
    painter.fillRect(inner, face);

    if (m_focused) {
        // Dots are placed every 2 px, 3 px outside the inner face. For 100x40 the side dots fall
        // at x = 4 and 96 for y 5..33, and the top and bottom dots at y = 4 and 36 for x 5..93.
        for (int y = top - 2; y < bottom + 2; y += 2) {
            painter.fillRect(QRect(left - 3, y, 1, 1), Qt::black);
            painter.fillRect(QRect(right + 3, y, 1, 1), Qt::black);
        }
        for (int x = left - 2; x < right + 2; x += 2) {
            painter.fillRect(QRect(x, top - 3, 1, 1), Qt::black);
            painter.fillRect(QRect(x, bottom + 3, 1, 1), Qt::black);
        }
    }

    painter.setFont(PixelFont(QStringLiteral("ＭＳ ゴシック"), m_fontHeight));
    painter.setPen(ToQColor(m_enabled ? m_caption : kDisabledCaption));
    // An opaque background in the face colour fills behind the glyphs, so the caption cells match
    // the face.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(face);
    QRect box = inner;
    // Only the top-left corner moves. The caption shifts 2 px right and 3 px down, and the box
    // shrinks by that amount.
    if (m_pressed) box.setTopLeft(box.topLeft() + QPoint(2, 3));
    const QStringList lines = text().split(QLatin1Char('\n'));
    // One line is centred. Otherwise only the first two lines are drawn, split at the vertical
    // middle. With box top 7 and height 26, middle = 20: the upper rect covers y 7..19 and the
    // lower covers y 20..32.
    if (lines.size() == 1) {
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, lines[0]);
    } else {
        const int middle = box.top() + box.height() / 2;
        const QRect upper(box.left(), box.top(), box.width(), middle - box.top());
        const QRect lower(box.left(), middle, box.width(), box.bottom() + 1 - middle);
        painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, lines[0]);
        painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, lines[1]);
    }
}
