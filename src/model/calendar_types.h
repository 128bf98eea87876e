#pragma once
#include <array>
#include <string>
#include <vector>

// One year of the calendar: 12 month texts, January first, one digit per day
// ("0" normal day, "1" holiday, "2" special day); an empty text is an unset month.
struct TYPE_CALENDER {
    std::array<std::string, 12> Month;
    bool operator==(const TYPE_CALENDER&) const = default;
};

// 24 years, entry i is the year 2007 + i.
using CalendarArray = std::vector<TYPE_CALENDER>;
inline constexpr int kCalendarFirstYear = 2007;
inline constexpr int kCalendarYears = 24;
