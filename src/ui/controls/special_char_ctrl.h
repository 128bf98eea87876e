#pragma once
// A dot grid for drawing a special character: the left mouse button sets dots,
// the right one clears them. After every mouse action over it the control
// posts WM_MOUSEMOVE to its parent (wParam its id) so the owner can follow
// the pattern.
#include "ui/framework/user_messages.h"

#include <QWidget>

#include <string>

// The mouse-move notice the grid posts to its owner.
inline constexpr UINT WM_MOUSEMOVE = 0x0200;

class CSpecialCharCtrl : public QWidget {
public:
    static constexpr int kMaxDots = 24;

    explicit CSpecialCharCtrl(QWidget* parent = nullptr);

    void SetDotCount(int columns, int rows);
    void SetCellSize(int pixels, bool repaint = true);
    void SetGrid(bool cellFrames);
    int CellSize() const { return m_cellSize; }

    // Takes a pattern of exactly columns x columns characters; any other
    // length leaves the dots as they are.
    void SetPattern(const std::string& pattern);
    void GetPattern(std::string& pattern) const;
    std::string GetPattern() const;
    void Clear(bool repaint = true);
    // Toggles the dots of the pattern; dots outside it are left alone.
    void Invert(bool repaint = true);

    int Dot(int row, int column) const { return m_dots[row][column]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetDot(int x, int y, int value);
    void NotifyParent();

    int m_dots[kMaxDots][kMaxDots] = {};
    int m_columns = 16;
    int m_rows = 16;
    int m_cellSize = 16;
    bool m_cellFrames = true;
};
