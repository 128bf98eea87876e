#pragma once
// The key protocol of the wrapped controls. Qt moves the focus on Tab inside
// QWidget::event() before keyPressEvent() runs, and QDialog turns Esc and Enter
// into reject() and default-button presses; so each wrapper calls
// HandleFieldKeys() first thing in its event() override. Tab and Shift+Tab
// become WM_USER_NEXT_FIELD / WM_USER_PREV_FIELD to the parent window; Enter
// and Esc do what the wrapper's row of the table says. Every key handled here
// is consumed; others take the widget's own path.
class QEvent;
class QWidget;

enum class EnterKey {
    NextField, // send WM_USER_NEXT_FIELD
    Activate,  // send WM_USER_ACTIVATE_FIELD
    Click,     // press the button itself
    Pass,      // leave Enter to the widget
};

enum class EscKey {
    Consume, // swallow it
    Escape,  // send WM_USER_ESCAPE with lParam 27
};

// True when `event` was one of the protocol's keys and has been handled.
bool HandleFieldKeys(QWidget* control, QEvent* event, EnterKey enter, EscKey esc);
