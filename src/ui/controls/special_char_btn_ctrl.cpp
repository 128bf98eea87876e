/*
 * Paints a push button as a grid of dot cells holding a digit pattern, with every nonzero dot
 * dark, inside its own raised or sunken edge and dotted focus frame. Mouse and focus handlers set
 * m_pressed and m_focusFrame, and paintEvent reads them.
 */
#include "ui/controls/special_char_btn_ctrl.h"

#include "ui/framework/field_keys.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/paint_util.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A pattern character gives the number it spells: a digit, else 0.
int DotValue(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

// Writes a value back as a digit clamped to 0..9, so 12 gives '9' and -1 gives '0'.
char DotChar(int value) { return static_cast<char>('0' + std::clamp(value, 0, 9)); }

} // namespace

CSpecialCharBtnCtrl::CSpecialCharBtnCtrl(QWidget* parent) : QPushButton(parent) {
    // Not auto-default, so focusing it does not make it the default button that Enter presses.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { NotifyParent(this, BN_CLICKED); });
}

void CSpecialCharBtnCtrl::SetDotCount(int columns, int rows) {
    // Counts are clamped to 1..kMaxDots, so loops over them stay inside m_dots.
    m_columns = std::clamp(columns, 1, kMaxDots);
    m_rows = std::clamp(rows, 1, kMaxDots);
}

void CSpecialCharBtnCtrl::SetCellSize(int pixels, bool repaint) {
    m_cellSize = pixels;
    if (repaint) update();
}

void CSpecialCharBtnCtrl::SetMargin(int pixels) { m_margin = pixels; }

void CSpecialCharBtnCtrl::SetGrid(bool cellFrames) { m_cellFrames = cellFrames; }

void CSpecialCharBtnCtrl::SetPattern(const std::string& pattern) {
    const int n = m_rows;
    // Both sides of the pattern are m_rows: with 16 rows, only a 256-character string is taken.
    if (pattern.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) return;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m_dots[r][c] = DotValue(pattern[static_cast<std::size_t>(r * n + c)]);
    update();
}

void CSpecialCharBtnCtrl::GetPattern(std::string& pattern) const {
    const int n = m_rows;
    pattern.clear();
    pattern.reserve(static_cast<std::size_t>(n * n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) pattern.push_back(DotChar(m_dots[r][c]));
}

std::string CSpecialCharBtnCtrl::GetPattern() const {
    std::string pattern;
    GetPattern(pattern);
    return pattern;
}

void CSpecialCharBtnCtrl::Clear(bool repaint) {
    // All kMaxDots by kMaxDots dots are zeroed, not only the shown ones.
    for (auto& row : m_dots) std::fill(std::begin(row), std::end(row), 0);
    if (repaint) update();
}

bool CSpecialCharBtnCtrl::event(QEvent* event) {
    // Enter activates the button rather than moving to the next field.
    if (HandleFieldKeys(this, event, EnterKey::Activate, EscKey::Consume)) return true;
    return QPushButton::event(event);
}

void CSpecialCharBtnCtrl::paintEvent(QPaintEvent* /*event*/) {
    // Any caption set on the button is dropped, so only the pattern shows.
    if (!text().isEmpty()) setText(QString());
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, palette().button());
    DrawEdge(painter, client, m_pressed ? Edge::Sunken : Edge::Raised);

    if (m_focusFrame) {
        // Dotted frame 6 pixels inside the client edges, one pixel every two.
        const int left = client.left() + 6, top = client.top() + 6;
        // For a 100-pixel-wide client, left is 6 and right is 94, so the dots fall at x 6, 8, ...,
        // 92.
        const int right = client.right() + 1 - 6, bottom = client.bottom() + 1 - 6;
        painter.setPen(Qt::black);
        for (int x = left; x < right; x += 2) {
            painter.drawPoint(x, top);
            painter.drawPoint(x, bottom - 1);
        }
        for (int y = top; y < bottom; y += 2) {
            painter.drawPoint(left, y);
            painter.drawPoint(right - 1, y);
        }
    }

    const bool enabled = isEnabled();
    // When the button is disabled, set dots are drawn light grey and clear ones a paler grey.
    const QColor set = enabled ? QColor(Qt::black) : ToQColor(RGB(190, 190, 190));
    const QColor clear = enabled ? QColor(Qt::white) : ToQColor(RGB(220, 220, 220));
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            // Column c starts at m_margin + c * m_cellSize across, and row r at the same offset
            // down.
            const QRect cell(m_margin + c * m_cellSize, m_margin + r * m_cellSize, m_cellSize,
                             m_cellSize);
            painter.fillRect(cell, m_dots[r][c] != 0 ? set : clear);
            if (m_cellFrames) DrawEdge(painter, cell, Edge::Sunken);
        }
    }
}

void CSpecialCharBtnCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    QPushButton::mousePressEvent(event);
}

void CSpecialCharBtnCtrl::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        // While only the left button is held, the edge looks pressed only while the pointer is
        // inside.
        m_pressed = rect().contains(event->position().toPoint());
        update();
    }
    QPushButton::mouseMoveEvent(event);
}

void CSpecialCharBtnCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        // A mouse release shows the focus frame, just as gaining focus does.
        m_focusFrame = true;
        update();
    }
    QPushButton::mouseReleaseEvent(event);
}

void CSpecialCharBtnCtrl::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    m_focusFrame = true;
}

void CSpecialCharBtnCtrl::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    m_focusFrame = false;
}
