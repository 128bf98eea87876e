#include "model/data_config.h"

#include <chrono>
#include <cstdio>
#include <set>
#include <string>

namespace {

using namespace std::chrono;

constexpr int kLastYear = kCalendarFirstYear + kCalendarYears - 1;
constexpr int kAlways = 9999;

// How a national holiday finds its day in a year.
enum class Rule {
    Fixed,         // month/day
    NthMonday,     // the day-th Monday of the month
    SpringEquinox, // 20 or 21 March
    AutumnEquinox, // 22 or 23 September
};

struct HolidayRule {
    Rule rule;
    unsigned month;
    unsigned day;
    int firstYear;
    int lastYear;
    // One year in which the holiday was moved to another day (2020); 0 for none.
    int movedYear = 0;
    unsigned movedMonth = 0;
    unsigned movedDay = 0;
};

// The holidays of the Holidays Act as they fall in 2007 to 2030. The factory
// calendar keeps the ordinary rules in 2019 and 2021: the accession days of
// 2019 and the days moved in 2021 are not in it.
constexpr HolidayRule kHolidayRules[] = {
    {Rule::Fixed, 1, 1, kCalendarFirstYear, kAlways},          // 元日
    {Rule::NthMonday, 1, 2, kCalendarFirstYear, kAlways},      // 成人の日
    {Rule::Fixed, 2, 11, kCalendarFirstYear, kAlways},         // 建国記念の日
    {Rule::Fixed, 12, 23, kCalendarFirstYear, 2018},           // 天皇誕生日
    {Rule::Fixed, 2, 23, 2020, kAlways},                       // 天皇誕生日
    {Rule::SpringEquinox, 3, 0, kCalendarFirstYear, kAlways},  // 春分の日
    {Rule::Fixed, 4, 29, kCalendarFirstYear, kAlways},         // 昭和の日
    {Rule::Fixed, 5, 3, kCalendarFirstYear, kAlways},          // 憲法記念日
    {Rule::Fixed, 5, 4, kCalendarFirstYear, kAlways},          // みどりの日
    {Rule::Fixed, 5, 5, kCalendarFirstYear, kAlways},          // こどもの日
    {Rule::NthMonday, 7, 3, kCalendarFirstYear, kAlways, 2020, 7, 23},  // 海の日
    {Rule::Fixed, 8, 11, 2016, kAlways, 2020, 8, 10},                   // 山の日
    {Rule::NthMonday, 9, 3, kCalendarFirstYear, kAlways},               // 敬老の日
    {Rule::AutumnEquinox, 9, 0, kCalendarFirstYear, kAlways},           // 秋分の日
    {Rule::NthMonday, 10, 2, kCalendarFirstYear, kAlways, 2020, 7, 24}, // 体育の日, スポーツの日
    {Rule::Fixed, 11, 3, kCalendarFirstYear, kAlways},                  // 文化の日
    {Rule::Fixed, 11, 23, kCalendarFirstYear, kAlways},                 // 勤労感謝の日
};

// The equinox formulas in millionths of a day, so no rounding of a double can
// move a day: d = floor(base + 0.242194 (y - 1980) - floor((y - 1980) / 4)).
unsigned EquinoxDay(int y, long base) {
    const long n = y - 1980;
    return static_cast<unsigned>((base + 242194L * n - 1000000L * (n / 4)) / 1000000L);
}

sys_days DayOf(const HolidayRule& r, int y) {
    const year yy{y};
    if (y == r.movedYear) return sys_days{yy / month{r.movedMonth} / day{r.movedDay}};
    switch (r.rule) {
    case Rule::NthMonday:
        return sys_days{yy / month{r.month} / weekday_indexed{Monday, r.day}};
    case Rule::SpringEquinox:
        return sys_days{yy / March / day{EquinoxDay(y, 20843100L)}};
    case Rule::AutumnEquinox:
        return sys_days{yy / September / day{EquinoxDay(y, 23248800L)}};
    case Rule::Fixed:
        break;
    }
    return sys_days{yy / month{r.month} / day{r.day}};
}

bool IsSunday(sys_days d) { return weekday{d} == Sunday; }

// The holiday dates of 2007 to 2030 in ascending order.
std::set<sys_days> HolidayList() {
    std::set<sys_days> named;
    for (int y = kCalendarFirstYear; y <= kLastYear; ++y)
        for (const HolidayRule& r : kHolidayRules)
            if (y >= r.firstYear && y <= r.lastYear) named.insert(DayOf(r, y));

    // A holiday on a Sunday moves its rest to the first following day that is
    // no holiday itself.
    std::set<sys_days> list = named;
    for (sys_days d : named) {
        if (!IsSunday(d)) continue;
        sys_days next = d + days{1};
        while (list.count(next)) next += days{1};
        list.insert(next);
    }

    // A day squeezed between two holidays is a holiday too.
    std::set<sys_days> citizens;
    for (sys_days d : list) {
        const sys_days between = d + days{1};
        if (!list.count(between) && list.count(between + days{1})) citizens.insert(between);
    }
    list.insert(citizens.begin(), citizens.end());
    return list;
}

std::string MonthKey(std::string_view key, int year, int month) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%04d%02d", year, month);
    return std::string(key) + digits;
}

} // namespace

void CDataConfig::ResetCalendar(CalendarArray& calendar) {
    calendar.assign(kCalendarYears, TYPE_CALENDER{});
}

void CDataConfig::GetCalendar(std::string_view key, CalendarArray& calendar) const {
    ResetCalendar(calendar);
    for (int i = 0; i < kCalendarYears; ++i)
        for (int m = 1; m <= 12; ++m)
            GetString(MonthKey(key, kCalendarFirstYear + i, m),
                      calendar[static_cast<std::size_t>(i)].Month[static_cast<std::size_t>(m - 1)]);
}

int CDataConfig::SetCalendar(std::string_view key, const CalendarArray& calendar, int create) {
    for (std::size_t i = 0; i < calendar.size(); ++i)
        for (int m = 1; m <= 12; ++m)
            SetString(MonthKey(key, kCalendarFirstYear + static_cast<int>(i), m),
                      calendar[i].Month[static_cast<std::size_t>(m - 1)], create);
    return 0;
}

int CDataConfig::IsCalendarEqual(const CalendarArray& a, const CalendarArray& b) {
    return a == b ? 1 : 0;
}

void CDataConfig::BuildDefaultCalendar() {
    const std::set<sys_days> holidays = HolidayList();
    ResetCalendar(m_calendar);
    const sys_days last{year{kLastYear} / December / 31};
    for (sys_days d{year{kCalendarFirstYear} / January / 1}; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        TYPE_CALENDER& y = m_calendar[static_cast<std::size_t>(int(ymd.year()) - kCalendarFirstYear)];
        y.Month[unsigned(ymd.month()) - 1] += (holidays.count(d) || IsSunday(d)) ? '1' : '0';
    }
}
