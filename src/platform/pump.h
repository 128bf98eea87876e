#pragma once
// The message-pump hook: long operations call it so the window can repaint.
#include <functional>

// Runs the installed pump once (processes what is waiting, never waits).
void PumpMessages();
void SetMessagePump(std::function<void()> pump);
