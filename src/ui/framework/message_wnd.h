#pragma once
// Windows that take messages (dialogs, pages, the tab control) and the way
// controls reach them. A control's messages go to its parent window: the
// nearest ancestor that is a CMessageWnd.
#include "ui/framework/user_messages.h"

class QWidget;

class CMessageWnd {
public:
    virtual ~CMessageWnd() = default;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// The control id a dialog gave a widget; 0 for a widget without one.
int GetDlgCtrlID(const QWidget* widget);
void SetDlgCtrlID(QWidget* widget, int id);

// The nearest ancestor of `widget` that takes messages, or nullptr.
QWidget* GetParentWnd(const QWidget* widget);

// Delivers the message at once; 0 when `target` takes no messages.
LRESULT SendMessage(QWidget* target, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message; it is dropped when `target` is gone before it runs.
void PostMessage(QWidget* target, UINT message, WPARAM wParam, LPARAM lParam);

// A control's report to its parent window.
LRESULT SendToParent(const QWidget* control, UINT message, WPARAM wParam, LPARAM lParam = 0);
void PostToParent(const QWidget* control, UINT message, WPARAM wParam, LPARAM lParam = 0);
// WM_COMMAND with the control's id and a notification code.
void NotifyParent(const QWidget* control, int code);
