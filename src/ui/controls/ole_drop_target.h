#pragma once
// The drop target of a window: registered on it, it sees the drags that enter,
// move over and are dropped on the window, answers each with a drop effect and
// decides whether a drop is taken. Only the tool's own drags of text reach the
// handlers; anything else is refused before them.
#include "ui/controls/dd_drag.h"

#include <QObject>
#include <QPoint>

#include <string>

class COleDropTarget : public QObject {
public:
    explicit COleDropTarget(QObject* parent = nullptr) : QObject(parent) {}

    // Lets `window` take drops; when it cannot, shows "Ole Register Drop
    // Target Failed" and answers false.
    bool Register(QWidget* window);
    QWidget* GetWindow() const { return m_window; }

protected:
    // `point` in the window's client coordinates; `ctrl` when Ctrl is held.
    // By default, the answer of list boxes and buttons: nothing over the
    // rectangle the drag came from, else copy with Ctrl and move without.
    virtual DROPEFFECT OnDragEnter(QWidget* window, QPoint point, bool ctrl);
    virtual DROPEFFECT OnDragOver(QWidget* window, QPoint point, bool ctrl);
    // `action` is what the last answer came to; true takes the drop.
    virtual bool OnDrop(QWidget* window, const std::string& text, Qt::DropAction action, QPoint point) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window = nullptr;
    Qt::DropAction m_lastAction = Qt::IgnoreAction;
};
