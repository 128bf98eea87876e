/*
 * An editable dot grid: the left mouse button sets the cell under the pointer to 1 and the right
 * one sets it to 0. After each press or move, a notice is posted to the parent so it can reread
 * the pattern. Patterns pass in and out as strings of digits, one per dot, row by row.
 */
#include "ui/controls/special_char_ctrl.h"

#include "ui/framework/message_wnd.h"
#include "ui/framework/paint_util.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

// A digit gives its value and anything else gives 0: '5' gives 5, 'a' gives 0.
int DotValue(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

char DotChar(int value) { return static_cast<char>('0' + std::clamp(value, 0, 9)); }

} // namespace

CSpecialCharCtrl::CSpecialCharCtrl(QWidget* parent) : QWidget(parent) {
    // Moves without a button pressed are reported to the owner as well.
    setMouseTracking(true);
    // Qt does not clear the background before paintEvent runs.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CSpecialCharCtrl::SetDotCount(int columns, int rows) {
    m_columns = std::clamp(columns, 1, kMaxDots);
    m_rows = std::clamp(rows, 1, kMaxDots);
}

void CSpecialCharCtrl::SetCellSize(int pixels, bool repaint) {
    // The size is at least 1, so the divisions in SetDot never divide by zero.
    m_cellSize = std::max(1, pixels);
    if (repaint) update();
}

void CSpecialCharCtrl::SetGrid(bool cellFrames) { m_cellFrames = cellFrames; }

void CSpecialCharCtrl::SetPattern(const std::string& pattern) {
    // Both sides of the pattern are m_columns: a 16-column grid takes only a 256-character string.
    const int n = m_columns;
    if (pattern.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) return;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m_dots[r][c] = DotValue(pattern[static_cast<std::size_t>(r * n + c)]);
    update();
}

void CSpecialCharCtrl::GetPattern(std::string& pattern) const {
    const int n = m_columns;
    pattern.clear();
    pattern.reserve(static_cast<std::size_t>(n * n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) pattern.push_back(DotChar(m_dots[r][c]));
}

std::string CSpecialCharCtrl::GetPattern() const {
    std::string pattern;
    GetPattern(pattern);
    return pattern;
}

void CSpecialCharCtrl::Clear(bool repaint) {
    for (auto& row : m_dots) std::fill(std::begin(row), std::end(row), 0);
    if (repaint) update();
}

void CSpecialCharCtrl::Invert(bool repaint) {
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c) m_dots[r][c] = m_dots[r][c] == 0 ? 1 : 0;
    if (repaint) update();
}

void CSpecialCharCtrl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            const QRect cell(c * m_cellSize, r * m_cellSize, m_cellSize, m_cellSize);
            painter.fillRect(cell, m_dots[r][c] != 0 ? Qt::black : Qt::white);
            if (m_cellFrames) DrawEdge(painter, cell, Edge::Sunken);
        }
    }
}

void CSpecialCharCtrl::SetDot(int x, int y, int value) {
    if (x < 0 || y < 0) return;
    // With 16-pixel cells, the point (40, 17) falls in column 2, row 1.
    const int column = x / m_cellSize;
    const int row = y / m_cellSize;
    // Points past the pattern (the window may be larger than the cells) draw nothing.
    if (column >= m_columns || row >= m_rows) return;
    // An unchanged dot is not repainted; a changed one repaints only its own cell.
    if (m_dots[row][column] == value) return;
    m_dots[row][column] = value;
    update(QRect(column * m_cellSize, row * m_cellSize, m_cellSize, m_cellSize));
}

void CSpecialCharCtrl::NotifyParent() {
    // The last argument packs the low 16 bits of the object's address with 1; the one before it is
    // the control id.
    const auto handle = static_cast<int>(reinterpret_cast<std::uintptr_t>(this) & 0xFFFF);
    PostToParent(this, WM_MOUSEMOVE, GetDlgCtrlID(this), MAKEWPARAM(handle, 1));
}

void CSpecialCharCtrl::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) SetDot(p.x(), p.y(), 1);
    else if (event->button() == Qt::RightButton) SetDot(p.x(), p.y(), 0);
    // The parent is told after every press, whatever the button and whether or not a dot changed.
    NotifyParent();
    QWidget::mousePressEvent(event);
}

void CSpecialCharCtrl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A move draws only with no modifier and exactly one of the two buttons held.
    if (event->modifiers() == Qt::NoModifier) {
        if (event->buttons() == Qt::LeftButton) SetDot(p.x(), p.y(), 1);
        else if (event->buttons() == Qt::RightButton) SetDot(p.x(), p.y(), 0);
    }
    NotifyParent();
    QWidget::mouseMoveEvent(event);
}
