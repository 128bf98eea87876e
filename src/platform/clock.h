#pragma once
// Local time, tick count and sleeping, behind an interface tests can set.
#include <cstdint>

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 0; // 0 Sunday .. 6 Saturday
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual LocalTime Now() = 0;
    // Milliseconds from a monotonic clock.
    virtual std::uint64_t TickMs() = 0;
    virtual void SleepMs(unsigned ms) = 0;
};

IClock& GetClock();
// Installs `clock` (nullptr restores the system clock).
void SetClock(IClock* clock);

// A clock whose local time is fixed; ticks and sleep are real.
class CFixedClock : public IClock {
public:
    explicit CFixedClock(LocalTime t) : m_time(t) {}
    LocalTime Now() override { return m_time; }
    std::uint64_t TickMs() override;
    void SleepMs(unsigned ms) override;
    LocalTime m_time;
};
