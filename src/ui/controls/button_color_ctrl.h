#pragma once
// The tool's own push button: painted in a face and a caption colour, one or
// two caption lines, its own pressed, focused and disabled looks. Activation
// reaches the dialog as WM_USER_ACTIVATE_FIELD (sent on Enter, posted on a
// click), Esc as WM_USER_ESCAPE; Tab and Shift+Tab move the focus.
#include "ui/framework/paint_util.h"

#include <QAbstractButton>

#include <string>

class CButtonColorCtrl : public QAbstractButton {
public:
    static constexpr COLORREF kDefaultFace = RGB(238, 238, 224);
    static constexpr COLORREF kDisabledFace = RGB(211, 211, 211);
    static constexpr COLORREF kDisabledCaption = RGB(132, 132, 132);

    explicit CButtonColorCtrl(QWidget* parent = nullptr);

    void SetFaceColor(COLORREF color);
    void SetTextColor(COLORREF color);
    void SetCaption(const std::string& sj);
    void SetEnabled(bool enabled);

    COLORREF GetFaceColor() const { return m_face; }
    int GetFontHeight() const { return m_fontHeight; }
    COLORREF GetTextColor() const { return m_caption; }
    bool IsPressed() const { return m_pressed; }
    bool IsFocused() const { return m_focused; }
    bool IsTracking() const { return m_tracking; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_tracking = false;
    bool m_pressed = false;
    bool m_focused = false;
    bool m_enabled = true;
    COLORREF m_face = kDefaultFace;
    COLORREF m_caption = RGB(0, 0, 0);
    int m_fontHeight = -13;
};
