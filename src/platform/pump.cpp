/*
 * Keeps one pump function; PumpMessages calls it when one is set, else does nothing.
 */
#include "platform/pump.h"

#include <utility>

namespace {

std::function<void()>& Pump() {
    static std::function<void()> pump;
    return pump;
}

} // namespace

void PumpMessages() {
    if (Pump()) Pump()();
}

void SetMessagePump(std::function<void()> pump) { Pump() = std::move(pump); }
