/*
 * Checks the factory calendar that CDataConfig builds for 2007 to 2030, and how it is stored under
 * month keys. Each year is one entry of m_calendar holding twelve month texts, with one digit per
 * day, '1' marking a holiday or Sunday. A suite-wide store is built once and read through Month
 * and Digit, counted from 2007, month 1 and day 1. The tests compare the texts with a per-year
 * table of holiday facts, the Sunday rule and whole-month strings. The store tests write the array
 * as one key per month with SetCalendar, read it back with GetCalendar, and compare arrays with
 * IsCalendarEqual.
 */
#include "model/data_config.h"
#include "model/keys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// The factory calendar's national-holiday facts per year: equinox days,
// substitute holidays, citizens' holidays (month * 100 + day) and how many
// holiday dates the year has.
struct YearRow {
    int year;
    // The equinox days, like the other dates, are coded as month * 100 + day, so 923 is 23
    // September.
    int spring;
    int autumn;
    std::vector<int> substitutes;
    std::vector<int> citizens;
    // dates counts the holiday dates named by law in the year, before any are moved to substitute
    // days.
    int dates;
};

const std::vector<YearRow>& YearTable() {
    // A function-local static, built on first use and returned by reference. It has 24 rows, one
    // per year 2007 to 2030, matching the size of m_calendar.
    static const std::vector<YearRow> rows = {
        {2007, 321, 923, {212, 430, 924, 1224}, {}, 19},
        {2008, 320, 923, {506, 1124}, {}, 17},
        {2009, 320, 923, {506}, {922}, 17},
        {2010, 321, 923, {322}, {}, 16},
        {2011, 321, 923, {}, {}, 15},
        {2012, 320, 922, {102, 430, 1224}, {}, 18},
        {2013, 320, 923, {506, 1104}, {}, 17},
        {2014, 321, 923, {506, 1124}, {}, 17},
        {2015, 321, 923, {506}, {922}, 17},
        {2016, 320, 922, {321}, {}, 17},
        {2017, 320, 923, {102}, {}, 17},
        {2018, 321, 923, {212, 430, 924, 1224}, {}, 20},
        {2019, 321, 923, {506, 812, 1104}, {}, 18},
        {2020, 320, 922, {224, 506}, {}, 18},
        {2021, 320, 923, {}, {}, 16},
        {2022, 321, 923, {}, {}, 16},
        {2023, 321, 923, {102}, {}, 17},
        {2024, 320, 922, {212, 506, 812, 923, 1104}, {}, 21},
        {2025, 320, 923, {224, 506, 1124}, {}, 19},
        {2026, 320, 923, {506}, {922}, 18},
        {2027, 321, 923, {322}, {}, 17},
        {2028, 320, 922, {}, {}, 16},
        {2029, 320, 923, {212, 430, 924}, {}, 19},
        {2030, 320, 923, {506, 812, 1104}, {}, 19},
    };
    return rows;
}

bool IsSunday(int y, int m, int d) {
    // The date is converted to sys_days so that std::chrono can give its weekday.
    return weekday{sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}}} == Sunday;
}

int Ones(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '1';
    return n;
}

// The days marked "1" in a month text, counted from 1.
std::vector<int> HolidaysOf(const std::string& month) {
    std::vector<int> days;
    for (std::size_t i = 0; i < month.size(); ++i)
        if (month[i] == '1') days.push_back(static_cast<int>(i) + 1);
    return days;
}

class FactoryCalendar : public ::testing::Test {
protected:
    // One store is shared by the suite and built once. The fixture tests only read it.
    static void SetUpTestSuite() {
        store = new CDataConfig;
        store->BuildDefaultCalendar();
    }
    static void TearDownTestSuite() {
        delete store;
        store = nullptr;
    }

    static char Digit(int y, int m, int d) {
        // at() throws on a day or month outside range instead of reading past the text.
        return Month(y, m).at(static_cast<std::size_t>(d - 1));
    }
    static const std::string& Month(int y, int m) {
        // Entry 0 is 2007, so 2024 is entry 17.
        return store->m_calendar.at(static_cast<std::size_t>(y - 2007)).Month.at(static_cast<std::size_t>(m - 1));
    }

    static CDataConfig* store;
};

CDataConfig* FactoryCalendar::store = nullptr;

} // namespace

TEST_F(FactoryCalendar, HasOneDigitPerDayOfEveryMonth) {
    ASSERT_EQ(store->m_calendar.size(), 24u);
    std::size_t total = 0;
    for (int y = 2007; y <= 2030; ++y)
        for (int m = 1; m <= 12; ++m) {
            const std::string& text = Month(y, m);
            const auto last = year_month_day_last{year{y} / month{static_cast<unsigned>(m)} / last_spec{}};
            EXPECT_EQ(text.size(), static_cast<unsigned>(last.day())) << y << "-" << m;
            EXPECT_EQ(text.find_first_not_of("01"), std::string::npos) << y << "-" << m;
            total += text.size();
        }
    // 24 years of 365 days plus 6 leap days give 8760 + 6 = 8766 digits.
    EXPECT_EQ(total, 8766u);
    for (int y : {2008, 2012, 2016, 2020, 2024, 2028}) EXPECT_EQ(Month(y, 2).size(), 29u);
    EXPECT_EQ(Month(2019, 2).size(), 28u);
}

TEST_F(FactoryCalendar, MarksEveryRowOfTheYearTable) {
    int totalDates = 0, totalSubstitutes = 0, totalOnes = 0;
    for (const YearRow& row : YearTable()) {
        SCOPED_TRACE(row.year);
        std::vector<int> marked = {row.spring, row.autumn};
        marked.insert(marked.end(), row.substitutes.begin(), row.substitutes.end());
        marked.insert(marked.end(), row.citizens.begin(), row.citizens.end());
        // md / 100 is the month and md % 100 the day: 923 becomes month 9, day 23.
        for (int md : marked) EXPECT_EQ(Digit(row.year, md / 100, md % 100), '1') << md;
        // The other candidate equinox day is an ordinary day unless it is a
        // Sunday or a holiday of another kind.
        auto expected = [&](int md) {
            bool listed = false;
            for (int x : marked) listed = listed || x == md;
            return listed || IsSunday(row.year, md / 100, md % 100) ? '1' : '0';
        };
        // Picks the candidate the row did not list: spring 320 checks 321, autumn 923 checks 922,
        // and the other way round.
        for (int md : {row.spring == 320 ? 321 : 320, row.autumn == 922 ? 923 : 922})
            EXPECT_EQ(Digit(row.year, md / 100, md % 100), expected(md)) << md;
        // Substitute holidays are no Sundays and follow a run of holidays that
        // starts on a Sunday.
        for (int md : row.substitutes) {
            EXPECT_FALSE(IsSunday(row.year, md / 100, md % 100)) << md;
            // Walks back from the day before the substitute, requiring every day passed to be
            // marked, until a Sunday or day 1, which must then be a Sunday. In 2007, substitute
            // 212 starts at 11 February, a Sunday, so the walk takes no step.
            int d = md % 100 - 1;
            while (d > 1 && !IsSunday(row.year, md / 100, d)) {
                EXPECT_EQ(Digit(row.year, md / 100, d), '1') << md;
                --d;
            }
            EXPECT_TRUE(IsSunday(row.year, md / 100, d)) << md;
        }
        // Every holiday on a Sunday has exactly one substitute, so the year's
        // "1" digits are its holiday dates plus the Sundays that are none.
        int sundays = 0, ones = 0;
        for (int m = 1; m <= 12; ++m) {
            ones += Ones(Month(row.year, m));
            for (std::size_t d = 1; d <= Month(row.year, m).size(); ++d)
                sundays += IsSunday(row.year, m, static_cast<int>(d));
        }
        const int substitutes = static_cast<int>(row.substitutes.size());
        // Each substitute moves a Sunday holiday to a weekday, so the dates and Sundays counted
        // twice are offset by the substitutes. For 2011: 15 dates + 52 Sundays - 0 = 67.
        EXPECT_EQ(ones, row.dates + sundays - substitutes);
        totalDates += row.dates;
        totalSubstitutes += substitutes;
        totalOnes += ones;
    }
    // Across all years 421 dates + 1252 Sundays - 44 substitutes = 1629 marked days.
    EXPECT_EQ(totalDates, 421);
    EXPECT_EQ(totalSubstitutes, 44);
    EXPECT_EQ(totalOnes, 1629);
}

TEST_F(FactoryCalendar, MonthTextsOfTheNamedMonths) {
    // Each case lists every day marked '1' in that month, in ascending order.
    struct Case { int y, m; std::vector<int> holidays; } cases[] = {
        {2007, 1, {1, 7, 8, 14, 21, 28}},
        {2007, 5, {3, 4, 5, 6, 13, 20, 27}},
        {2019, 5, {3, 4, 5, 6, 12, 19, 26}},
        {2030, 12, {1, 8, 15, 22, 29}},
        {2007, 12, {2, 9, 16, 23, 24, 30}},  // 23 December a Sunday, 24 its substitute
        {2019, 12, {1, 8, 15, 22, 29}},      // no emperor's birthday in 2019
        {2020, 2, {2, 9, 11, 16, 23, 24}},   // 23 February from 2020
        {2020, 7, {5, 12, 19, 23, 24, 26}},  // the moved days of 2020
        {2020, 8, {2, 9, 10, 16, 23, 30}},
        {2020, 10, {4, 11, 18, 25}},
        {2021, 7, {4, 11, 18, 19, 25}},      // 2021 keeps the ordinary rules
        {2021, 8, {1, 8, 11, 15, 22, 29}},
        {2021, 10, {3, 10, 11, 17, 24, 31}},
        {2015, 8, {2, 9, 16, 23, 30}},       // no 山の日 before 2016
        {2016, 8, {7, 11, 14, 21, 28}},
    };
    for (const Case& c : cases) EXPECT_EQ(HolidaysOf(Month(c.y, c.m)), c.holidays) << c.y << "-" << c.m;
    EXPECT_EQ(Month(2007, 1), "1000001100000100000010000001000");
    // Index is day minus one: substr(21, 1) is 22 October, and substr(28, 2) covers 29 and 30
    // April.
    EXPECT_EQ(Month(2019, 10).substr(21, 1), "0");  // 22 October 2019 is not in the list
    EXPECT_EQ(Month(2019, 4).substr(28, 2), "10");  // 29 April yes, 30 April no
}

TEST_F(FactoryCalendar, WritesTheTwoHundredEightyEightMonthKeys) {
    // A separate store, so the suite's shared store is never written.
    CDataConfig data;
    data.BuildDefaultCalendar();
    // With create 1 an empty store gets 12 * 24 = 288 keys. Each name is the prefix, the
    // four-digit year and the two-digit month.
    EXPECT_EQ(data.SetCalendar(key::Calender, data.m_calendar, 1), 0);
    EXPECT_EQ(data.Values().size(), 288u);
    EXPECT_EQ(data.GetString("Calender200701"), "1000001100000100000010000001000");
    EXPECT_EQ(data.GetString("Calender201905"), "0011110000010000001000000100000");
    EXPECT_EQ(data.GetString("Calender203012"), "1000000100000010000001000000100");
    EXPECT_EQ(data.GetString(key::CalendarKey(2024, 2)), Month(2024, 2));
    int ones = 0;
    for (int y = 2007; y <= 2030; ++y)
        for (int m = 1; m <= 12; ++m) ones += Ones(data.GetString(key::CalendarKey(y, m)));
    EXPECT_EQ(ones, 1629);
}

TEST(CalendarStore, ResetGivesTwentyFourYearsOfEmptyMonths) {
    // A 3-year array with one set month is resized to 24 years, and every text is emptied.
    CalendarArray cal(3);
    cal[0].Month[0] = "0101";
    CDataConfig::ResetCalendar(cal);
    ASSERT_EQ(cal.size(), 24u);
    for (const TYPE_CALENDER& y : cal)
        for (const std::string& m : y.Month) EXPECT_EQ(m, "");
}

TEST(CalendarStore, MissingKeysReadAsEmptyMonthsAndWriteNothingWithoutCreate) {
    CDataConfig data;
    CalendarArray cal(2);
    cal[1].Month[3] = "1";
    // An array of 2 years with a set month comes back equal to a reset array, so missing keys
    // replace whatever it held.
    data.GetCalendar(key::Calender, cal);
    CalendarArray empty;
    CDataConfig::ResetCalendar(empty);
    EXPECT_EQ(CDataConfig::IsCalendarEqual(cal, empty), 1);

    cal[0].Month[0] = "1000001100000100000010000001000";
    // Without create, only existing keys are written. The store is empty, so the call writes
    // nothing and still returns 0.
    EXPECT_EQ(data.SetCalendar(key::Calender, cal, 0), 0);
    EXPECT_TRUE(data.Values().empty());

    // An array of empty months, created, gives 288 empty texts.
    EXPECT_EQ(data.SetCalendar(key::Calender, empty, 1), 0);
    EXPECT_EQ(data.Values().size(), 288u);
    EXPECT_TRUE(data.HasKey("Calender203012"));
    EXPECT_EQ(data.GetString("Calender200701"), "");
}

TEST(CalendarStore, UserEditsTravelUnchangedThroughTheKeys) {
    CDataConfig data;
    data.BuildDefaultCalendar();
    data.SetCalendar(key::Calender, data.m_calendar, 1);

    CalendarArray edited;
    data.GetCalendar(key::Calender, edited);
    EXPECT_EQ(CDataConfig::IsCalendarEqual(edited, data.m_calendar), 1);
    // Entry 13 is 2020, Month[4] is May and character 9 is day 10. The digit '2' passes through
    // the keys unchanged.
    edited[13].Month[4][9] = '2';  // 10 May 2020 becomes a special day
    // December 2030 emptied is written, and read back, as an empty text.
    edited[23].Month[11] = "";
    EXPECT_EQ(CDataConfig::IsCalendarEqual(edited, data.m_calendar), 0);
    EXPECT_EQ(data.SetCalendar(key::Calender, edited, 0), 0);
    EXPECT_EQ(data.GetString("Calender202005"), "0011110002000000100000010000001");
    EXPECT_EQ(data.GetString("Calender203012"), "");

    CalendarArray back;
    data.GetCalendar(key::Calender, back);
    EXPECT_EQ(CDataConfig::IsCalendarEqual(back, edited), 1);
}

TEST(CalendarStore, ArraysDifferingInOneDigitOrInYearsAreNotEqual) {
    CDataConfig data;
    data.BuildDefaultCalendar();
    CalendarArray a = data.m_calendar;
    CalendarArray b = a;
    EXPECT_EQ(CDataConfig::IsCalendarEqual(a, b), 1);
    // Entry 5 is 2012, Month[6] is July and character 30 is day 31.
    b[5].Month[6][30] = '1';
    EXPECT_EQ(CDataConfig::IsCalendarEqual(a, b), 0);
    b = a;
    b.pop_back();
    EXPECT_EQ(CDataConfig::IsCalendarEqual(a, b), 0);
    // Two empty arrays compare as equal.
    EXPECT_EQ(CDataConfig::IsCalendarEqual(CalendarArray{}, CalendarArray{}), 1);
}

TEST(CalendarStore, AnotherKeyNamesItsOwnMonths) {
    CDataConfig data;
    CalendarArray cal;
    CDataConfig::ResetCalendar(cal);
    cal[0].Month[0] = "01";
    // The prefix given replaces the default one in every month key name.
    data.SetCalendar("Cal", cal, 1);
    EXPECT_EQ(data.GetString("Cal200701"), "01");
    EXPECT_FALSE(data.HasKey("Calender200701"));
}
