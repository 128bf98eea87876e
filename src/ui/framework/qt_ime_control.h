#pragma once
// The input method's open state of a widget. Qt has no "open but idle" state:
// a closed input method is one the widget does not take, so typed keys reach
// the field directly.
#include "platform/ime.h"

class CQtImeControl : public IImeControl {
public:
    // `window` is a QWidget*.
    void SetOpen(void* window, bool open) override;
    bool IsOpen(void* window) override;
};
