/*
 * Supplies the system clock as the fallback of a hook slot, so GetClock returns it until SetClock
 * installs another; the fixed clock shares the same tick and sleep helpers.
 */
#include "platform/clock.h"

#include "platform/hook_slot.h"

#include <cerrno>
#include <ctime>

namespace {

std::uint64_t MonotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Both parts become whole milliseconds; anything below a millisecond is dropped.
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
           static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

void Sleep(unsigned ms) {
    // nanosleep writes the unslept time back into left, so a retry after EINTR waits only the
    // rest.
    timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // A signal must not cut the wait short.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

class CSystemClock : public IClock {
public:
    LocalTime Now() override {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        LocalTime t;
        // tm counts years from 1900 and months from 0, while LocalTime holds calendar values.
        t.year = tm.tm_year + 1900;
        t.month = tm.tm_mon + 1;
        t.day = tm.tm_mday;
        t.hour = tm.tm_hour;
        t.minute = tm.tm_min;
        t.second = tm.tm_sec;
        t.dayOfWeek = tm.tm_wday;
        return t;
    }
    std::uint64_t TickMs() override { return MonotonicMs(); }
    void SleepMs(unsigned ms) override { Sleep(ms); }
};

CHookSlot<IClock, CSystemClock> g_clock;

} // namespace

IClock& GetClock() { return *g_clock.Get(); }

void SetClock(IClock* clock) { g_clock.Set(clock); }

std::uint64_t CFixedClock::TickMs() { return MonotonicMs(); }

void CFixedClock::SleepMs(unsigned ms) { Sleep(ms); }
