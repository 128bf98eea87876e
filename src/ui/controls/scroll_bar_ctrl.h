#pragma once
// Scroll bar reporting Tab, Shift+Tab and Enter (next field) to its dialog; Esc
// is swallowed. Its actions reach the dialog as WM_VSCROLL / WM_HSCROLL with a
// scroll code and the tracked position, and, as the original bar, it does not
// move itself: the handler sets the position (SetScrollPos). While the thumb
// is dragged it follows the mouse whatever the handler does with
// SB_THUMBTRACK; the release reports where it was let go (SB_THUMBPOSITION).
#include <QScrollBar>

class CScrollBarCtrl : public QScrollBar {
public:
    explicit CScrollBarCtrl(Qt::Orientation orientation, QWidget* parent = nullptr);

    int GetScrollPos() const { return value(); }
    void SetScrollPos(int pos);
    void SetScrollRange(int min, int max);

protected:
    bool event(QEvent* event) override;

private:
    void OnAction(int action);
    void OnThumbReleased();
    void SendScroll(int code, int pos);
};
