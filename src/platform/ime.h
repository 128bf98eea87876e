#pragma once
// The input method's open state of a window, filled in by the user interface.
class IImeControl {
public:
    virtual ~IImeControl() = default;
    virtual void SetOpen(void* window, bool open) = 0;
    virtual bool IsOpen(void* window) = 0;
};
// Never null: without one installed, a control with no input method.
IImeControl* GetImeControl();
void SetImeControl(IImeControl* ime);
