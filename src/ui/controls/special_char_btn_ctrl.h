#pragma once
// A push button showing one special character's dot pattern in small cells.
// Tab, Shift+Tab and Enter go to the dialog as WM_USER_NEXT_FIELD,
// WM_USER_PREV_FIELD and WM_USER_ACTIVATE_FIELD; Esc is swallowed; a click is
// an ordinary BN_CLICKED. A disabled button draws its pattern in greys.
#include <QPushButton>

#include <string>

class CSpecialCharBtnCtrl : public QPushButton {
public:
    static constexpr int kMaxDots = 24;

    explicit CSpecialCharBtnCtrl(QWidget* parent = nullptr);

    void SetDotCount(int columns, int rows);
    void SetCellSize(int pixels, bool repaint = true);
    void SetMargin(int pixels);
    void SetGrid(bool cellFrames);

    // Takes a pattern of exactly rows x rows characters; any other length
    // leaves the dots as they are.
    void SetPattern(const std::string& pattern);
    void GetPattern(std::string& pattern) const;
    std::string GetPattern() const;
    void Clear(bool repaint = true);

    int Dot(int row, int column) const { return m_dots[row][column]; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_dots[kMaxDots][kMaxDots] = {};
    int m_columns = 16;
    int m_rows = 16;
    int m_cellSize = 16;
    int m_margin = 0;
    bool m_cellFrames = true;
    bool m_pressed = false;
    bool m_focusFrame = false;
};
