// The calendar and weekday pages: the month grid and its clamps, the day kinds
// and their cycle, the month labels, and the weekday page's radio groups.
#include "support/ui/artifact.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "support/ui/shell_fixture.h"

#include "model/data_config.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "ui/controls/calender.h"
#include "ui/controls/calender_ctrl.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/week.h"

#include <QAbstractButton>
#include <QTest>


namespace {

// The host has no items of its own: the pages are created as its children, and its log shows what
// they send it.
constexpr DlgTemplate kHost{.number = 990, .caption = "host", .cx = 404, .cy = 340, .items = {}};

// Pages built inside a host that records what they send it.
class CalendarPages : public ShellFixture {
protected:
    // The clock is fixed on the 12th of the given month before the page is created, because the
    // page opens on the clock's month. Calling Open again replaces the previous page.
    void Open(int year, int month) {
        clock.m_time = LocalTime{.year = year, .month = month, .day = 12};
        SetClock(&clock);
        page = std::make_unique<CCalender>();
        page->Create(&host);
        host.show();
        grid = page->GetCalendarCtrl();
    }
    // The page is destroyed while the fixed clock is still installed. The clock pointer is then
    // cleared before the clock member itself is destroyed.
    ~CalendarPages() override {
        page.reset();
        SetClock(nullptr);
    }
    // Page texts are stored as CP932, so they are converted to UTF-8 to compare with the literals
    // here.
    std::string Label(int id) const { return cp932::ToUtf8Lossy(page->GetDlgItemText(id)); }
    // Clicks the centre of the cell of week row r, column c.
    void ClickCell(int r, int c) {
        // The r+1 skips the heading row of the grid; the +40 and +30 offsets move the point into
        // the cell.
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          QPoint(c * CCalenderCtrl::kCellWidth + 40, (r + 1) * CCalenderCtrl::kCellHeight + 30));
    }
    // The cell showing `day`; false when none does.
    bool FindDay(int day, int& r, int& c) const {
        // r and c are outputs. On success they hold the cell showing the day; on failure they are
        // left past the grid, so callers assert on the result.
        for (r = 0; r < CCalenderCtrl::kWeeks; ++r)
            for (c = 0; c < CCalenderCtrl::kColumns; ++c)
                if (grid->GetCellDay(r, c) == day) return true;
        return false;
    }

    // The clock's starting time is never used, because Open overwrites m_time before installing
    // it.
    CFixedClock clock{LocalTime{}};
    CRecordingDialog host{kHost};
    std::unique_ptr<CCalender> page;
    CCalenderCtrl* grid = nullptr;
};

// A clock inside 2007 to 2030 opens on its own month. An earlier clock opens on January 2007 and a
// later one on December 2030. The labels are full-width and zero-padded on opening.
TEST_F(CalendarPages, OpensOnTheClocksMonthKeptWithin2007To2030) {
    struct Case {
        int year, month;
        int shownYear, shownMonth;
        const char* yearLabel;
        const char* monthLabel;
    };
    for (const Case& c : {Case{2026, 5, 2026, 5, "２０２６", "０５"}, Case{2005, 3, 2007, 1, "２００７", "０１"},
                          Case{2031, 7, 2030, 12, "２０３０", "１２"}}) {
        Open(c.year, c.month);
        EXPECT_EQ(grid->GetYear(), c.shownYear) << c.year;
        EXPECT_EQ(grid->GetMonth(), c.shownMonth) << c.year;
        EXPECT_EQ(Label(CCalender::IDC_YEAR), c.yearLabel);
        EXPECT_EQ(Label(CCalender::IDC_MONTH), c.monthLabel);
        EXPECT_EQ(Label(CCalender::IDC_YEAR_UNIT), "年");
        EXPECT_EQ(Label(CCalender::IDC_MONTH_UNIT), "月");
    }
}

// The previous button does nothing at January 2007 and the next button does nothing at December
// 2030. After any change the month label loses its leading zero, so "１" replaces "０１".
TEST_F(CalendarPages, ArrowButtonsStepMonthsButStopAtTheEnds) {
    Open(2007, 1);
    QTest::mouseClick(page->GetDlgItem(CCalender::IDC_PREV), Qt::LeftButton);
    EXPECT_EQ(std::pair(grid->GetYear(), grid->GetMonth()), std::pair(2007, 1));
    EXPECT_EQ(Label(CCalender::IDC_MONTH), "１") << "no leading zero after a change";
    QTest::mouseClick(page->GetDlgItem(CCalender::IDC_NEXT), Qt::LeftButton);
    EXPECT_EQ(std::pair(grid->GetYear(), grid->GetMonth()), std::pair(2007, 2));
    EXPECT_EQ(Label(CCalender::IDC_MONTH), "２");

    Open(2030, 12);
    QTest::mouseClick(page->GetDlgItem(CCalender::IDC_NEXT), Qt::LeftButton);
    EXPECT_EQ(std::pair(grid->GetYear(), grid->GetMonth()), std::pair(2030, 12));
    EXPECT_EQ(Label(CCalender::IDC_YEAR), "２０３０");
    QTest::mouseClick(page->GetDlgItem(CCalender::IDC_PREV), Qt::LeftButton);
    EXPECT_EQ(std::pair(grid->GetYear(), grid->GetMonth()), std::pair(2030, 11));

    // Stepping forward from December 2026 gives January 2027, and both labels follow.
    Open(2026, 12);
    page->ChangeMonth(CCalenderCtrl::kNext);
    EXPECT_EQ(Label(CCalender::IDC_YEAR), "２０２７");
    EXPECT_EQ(Label(CCalender::IDC_MONTH), "１");
    // A direction of 0 only redraws: the month shown stays January 2027.
    page->ChangeMonth(0);
    EXPECT_EQ(std::pair(grid->GetYear(), grid->GetMonth()), std::pair(2027, 1));
}

// The cases show that 1 steps back and 2 steps forward, and that a step never leaves January 2007
// to December 2030. Direction 0 and the unknown 7 do not step but still clamp, so 2031-4 becomes
// 2030-12 and 2006-4 becomes 2007-01.
TEST_F(CalendarPages, StepMonthCrossesYearsAndClampsEveryDirection) {
    struct Case {
        int direction, year, month, wantYear, wantMonth;
    };
    for (const Case& c : {Case{1, 2010, 1, 2009, 12}, Case{2, 2010, 12, 2011, 1}, Case{1, 2007, 1, 2007, 1},
                          Case{2, 2030, 12, 2030, 12}, Case{0, 2031, 4, 2030, 12}, Case{7, 2006, 4, 2007, 1},
                          Case{0, 2015, 6, 2015, 6}}) {
        int y = c.year, m = c.month;
        CCalenderCtrl::StepMonth(c.direction, y, m);
        EXPECT_EQ(std::pair(y, m), std::pair(c.wantYear, c.wantMonth)) << c.direction << " " << c.year << "-" << c.month;
    }
}

// Day 1 on a Saturday sits in column 6, so the columns run Sunday to Saturday. Day 31 falls at
// offset 6+30 = 36, which is row 5, column 1, so the month needs a sixth week.
TEST_F(CalendarPages, AMonthBeginningOnSaturdayWithThirtyOneDaysFillsSixWeeks) {
    Open(2026, 8); // 1 August 2026 is a Saturday
    EXPECT_EQ(grid->GetCellDay(0, 5), CCalenderCtrl::kNoDay);
    EXPECT_EQ(grid->GetCellDay(0, 6), 1);
    EXPECT_EQ(grid->GetCellDay(1, 0), 2);
    EXPECT_EQ(grid->GetCellDay(5, 0), 30);
    EXPECT_EQ(grid->GetCellDay(5, 1), 31);
    EXPECT_EQ(grid->GetCellDay(5, 2), CCalenderCtrl::kNoDay);

    // July 2026 starts in column 3. Day 31 falls at offset 3+30 = 33, which is row 4, column 5, so
    // row 5 stays empty.
    page->ChangeMonth(CCalenderCtrl::kPrevious); // July 2026 begins on a Wednesday
    EXPECT_EQ(grid->GetCellDay(0, 2), CCalenderCtrl::kNoDay);
    EXPECT_EQ(grid->GetCellDay(0, 3), 1);
    EXPECT_EQ(grid->GetCellDay(4, 5), 31);
    EXPECT_EQ(grid->GetCellDay(5, 0), CCalenderCtrl::kNoDay);
}

// Index 19 is 2026, counting 2007 as index 0, and Month[7] is August, counting January as 0.
// Thirty-one '0' characters make every day normal, and ChangeMonth(0) redraws the grid from the
// data just set.
TEST_F(CalendarPages, ClicksCycleADayThroughHolidayAndSpecialDayBackToNormal) {
    Open(2026, 8);
    CalendarArray years;
    CDataConfig::ResetCalendar(years);
    years[19].Month[7] = std::string(31, '0'); // August 2026
    grid->SetCalendarData(years);
    page->ChangeMonth(0);

    int r = 0, c = 0;
    ASSERT_TRUE(FindDay(10, r, c));
    const int kinds[] = {CCalenderCtrl::kHoliday, CCalenderCtrl::kSpecial, CCalenderCtrl::kNormal};
    // Each click moves day 10 one step along the cycle: holiday, then special, then normal again.
    // The cell and the stored data must agree after every step.
    for (int want : kinds) {
        ClickCell(r, c);
        EXPECT_EQ(grid->GetCellKind(r, c), want);
        EXPECT_EQ(grid->GetDayKind(2026, 8, 10), want);
    }

    // The heading row and a grey cell change nothing.
    const CalendarArray before = [&] { CalendarArray a; grid->GetCalendarData(a); return a; }();
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(100, 30));
    ClickCell(0, 0);
    ClickCell(5, 6);
    CalendarArray after;
    grid->GetCalendarData(after);
    EXPECT_EQ(after, before);

    // An edit survives moving to another month and back, and reads back in place.
    ClickCell(r, c);
    page->ChangeMonth(CCalenderCtrl::kNext);
    page->ChangeMonth(CCalenderCtrl::kPrevious);
    EXPECT_EQ(grid->GetCellKind(r, c), CCalenderCtrl::kHoliday);
    grid->GetCalendarData(after);
    EXPECT_EQ(after[19].Month[7], "000000000100000000000000000000" "0");
}

// Day 2 reads '1' from "0120" and is a holiday. Day 5 lies past the end of the text and is unset.
// In February the digit '5' is kept as kind 5 when read, but it is written back as '0'.
TEST_F(CalendarPages, MonthTextsReadBackAsTheyCameWithUnknownDigitsAsNormalDays) {
    Open(2007, 1);
    CalendarArray years;
    CDataConfig::ResetCalendar(years);
    years[0].Month[0] = "0120";           // a short text: the other days have no kind
    years[0].Month[1] = "0000500000000000000000000001"; // an unknown kind keeps its place
    years[23].Month[11] = std::string(31, '1');
    grid->SetCalendarData(years);
    page->ChangeMonth(0);

    EXPECT_EQ(grid->GetDayKind(2007, 1, 2), CCalenderCtrl::kHoliday);
    EXPECT_EQ(grid->GetDayKind(2007, 1, 5), CCalenderCtrl::kUnset);
    EXPECT_EQ(grid->GetDayKind(2007, 2, 5), 5);
    int r = 0, c = 0;
    ASSERT_TRUE(FindDay(5, r, c));
    // Day 5 of January has no kind, so a click does not start the cycle for it.
    ClickCell(r, c); // a day without a kind of its own stays as it is
    EXPECT_EQ(grid->GetDayKind(2007, 1, 5), CCalenderCtrl::kUnset);

    CalendarArray back;
    grid->GetCalendarData(back);
    // There are 24 years, 2007 to 2030, each with its own twelve month texts.
    ASSERT_EQ(back.size(), 24u);
    EXPECT_EQ(back[0].Month[0], "0120");
    EXPECT_EQ(back[0].Month[1], "0000000000000000000000000001");
    EXPECT_EQ(back[23].Month[11], std::string(31, '1'));
    // A month that was never given a text reads back empty.
    EXPECT_EQ(back[5].Month[3], "");
}

// Tab moves within the page from the previous button to the next one. At either end, Tab or
// Backtab does not move the focus but is reported to the host: WM_USER_NEXT_FIELD from the last
// button and WM_USER_FOCUS_FIELD from the first.
TEST_F(CalendarPages, ArrowButtonsPassTheFocusToTheOwnerAtThePagesEnds) {
    Open(2026, 5);
    ASSERT_TRUE(ShowActive(&host));
    EXPECT_EQ(page->GetFirstTabControl(), CCalender::IDC_PREV);
    EXPECT_EQ(page->GetLastTabControl(), CCalender::IDC_NEXT);
    QWidget* prev = page->GetDlgItem(CCalender::IDC_PREV);
    QWidget* next = page->GetDlgItem(CCalender::IDC_NEXT);
    prev->setFocus();
    QTest::keyClick(prev, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(page->GetLastButton(), 1);
    QTest::keyClick(next, Qt::Key_Tab);
    QTest::keyClick(prev, Qt::Key_Backtab);
    EXPECT_EQ(host.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_NEXT_FIELD, CCalender::IDC_NEXT, 0},
                                                               {WM_USER_FOCUS_FIELD, CCalender::IDC_PREV, 0}}));
    // Enter on the next button steps the month from May to June.
    QTest::keyClick(next, Qt::Key_Return); // Enter presses the button
    EXPECT_EQ(grid->GetMonth(), 6);
}

TEST_F(CalendarPages, WritesAPictureOfTheCalendarPage) {
    Open(2026, 8);
    CalendarArray years;
    // The default calendar is taken from the shell's data. Day 21 of August 2026 is then given
    // kind '2', so the picture shows a day that differs from the defaults.
    app->m_data.BuildDefaultCalendar();
    years = app->m_data.m_calendar;
    years[19].Month[7][20] = '2';
    grid->SetCalendarData(years);
    page->ChangeMonth(0);
    // The short wait lets pending paints finish before the page is captured.
    QTest::qWait(20);
    EXPECT_TRUE(SaveArtifactPicture(*page, "calendar_page.png"));
}

// ---------------------------------------------------------------- weekday page

class WeekdayPage : public ShellFixture {
protected:
    // The shell's lists are filled before the page is created, so the page's combos have items
    // when it builds them.
    WeekdayPage() {
        app->m_dataInit.InitAll(1, 0, 0); // the catalogue's lists
        page.Create(&host);
        host.show();
    }
    QAbstractButton* Radio(int day, int k) { return page.Ctrl<QAbstractButton>(CWeek::RadioId(day, k)); }
    CComboBoxNumericCtrl* Combo(int id) { return page.Ctrl<CComboBoxNumericCtrl>(id); }

    CRecordingDialog host{kHost};
    CWeek page;
};

// On opening, every day has class 0 and its first radio is checked. The option is off, the hour
// list runs 00 to 23, the minute list runs 00 to 59, and the change time reads "0000".
TEST_F(WeekdayPage, OpensWithClassOneEverywhereNoOptionAndTheTimeLists) {
    for (int d = 0; d < CWeek::kDays; ++d) {
        EXPECT_EQ(page.m_dayClass[d], 0);
        EXPECT_TRUE(Radio(d, 0)->isChecked()) << d;
    }
    EXPECT_EQ(page.GetChangeWithoutClear(), 0);
    EXPECT_EQ(cp932::ToUtf8Lossy(page.GetDlgItemText(CWeek::IDC_CHANGE)), "クリア無し曜日切替");
    ASSERT_EQ(Combo(CWeek::IDC_HOUR)->count(), 24);
    EXPECT_EQ(Combo(CWeek::IDC_HOUR)->itemText(0), "00");
    EXPECT_EQ(Combo(CWeek::IDC_HOUR)->itemText(23), "23");
    ASSERT_EQ(Combo(CWeek::IDC_MINUTE)->count(), 60);
    EXPECT_EQ(Combo(CWeek::IDC_MINUTE)->itemText(59), "59");
    EXPECT_EQ(page.GetChangeTime(), "0000");
    EXPECT_EQ(cp932::ToUtf8Lossy(page.GetDlgItemText(10108)), "［休祭日］");
    EXPECT_EQ(cp932::ToUtf8Lossy(page.GetDlgItemText(10113)), "区分４　：");
}

// Writing nine class indexes and calling UpdateData(false) checks the matching radio in each
// group. The first tab stop becomes the checked radio of Monday's group (class 3), not its first
// radio.
TEST_F(WeekdayPage, RadioGroupsExchangeTheNineClassIndexes) {
    const int classes[CWeek::kDays] = {3, 2, 1, 0, 1, 2, 3, 0, 2};
    std::copy(std::begin(classes), std::end(classes), page.m_dayClass);
    page.UpdateData(false);
    EXPECT_TRUE(Radio(CWeek::kHoliday, 0)->isChecked());
    EXPECT_TRUE(Radio(CWeek::kSpecial, 2)->isChecked());
    EXPECT_EQ(page.GetFirstTabControl(), CWeek::RadioId(CWeek::kMonday, 3));

    // Only Sunday's group is clicked. UpdateData(true) then reads every group back, so the other
    // days must keep the classes written above.
    QTest::mouseClick(Radio(CWeek::kSunday, 1), Qt::LeftButton, {}, QPoint(5, 5));
    page.UpdateData(true);
    EXPECT_EQ(page.m_dayClass[CWeek::kSunday], 1);
    EXPECT_EQ(page.m_dayClass[CWeek::kMonday], 3);
    EXPECT_EQ(page.m_dayClass[CWeek::kSaturday], 2) << "other groups keep their choice";
}

// The change time joins the hour and minute texts: both empty gives "", an hour alone gives "05",
// and 23 with 59 gives "2359".
TEST_F(WeekdayPage, ChangeTimeAndOptionAreTheScreensToSet) {
    page.SetChangeWithoutClear(1);
    EXPECT_EQ(page.GetChangeWithoutClear(), 1);
    page.SetChangeTime("", "");
    EXPECT_EQ(page.GetChangeTime(), "");
    page.SetChangeTime("05", "");
    EXPECT_EQ(page.GetChangeTime(), "05");
    page.SetChangeTime("23", "59");
    EXPECT_EQ(page.GetChangeTime(), "2359");
}

// Tab from the minute field and Backtab from Monday's first radio leave the page and are reported
// to the host. Tab inside the page moves from Monday's group to Tuesday's group instead of to
// Monday's next radio.
TEST_F(WeekdayPage, TheMinuteFieldEndsThePageAndMondayBeginsIt) {
    ASSERT_TRUE(ShowActive(&host));
    EXPECT_EQ(page.GetLastTabControl(), CWeek::IDC_MINUTE);
    QWidget* minute = page.GetDlgItem(CWeek::IDC_MINUTE);
    minute->setFocus();
    QTest::keyClick(minute, Qt::Key_Tab);
    Radio(CWeek::kMonday, 0)->setFocus();
    QTest::keyClick(Radio(CWeek::kMonday, 0), Qt::Key_Backtab);
    EXPECT_EQ(host.UserMessages(),
              (std::vector<LoggedMessage>{{WM_USER_NEXT_FIELD, CWeek::IDC_MINUTE, 0},
                                          {WM_USER_FOCUS_FIELD, CWeek::RadioId(CWeek::kMonday, 0), 0}}));
    QTest::keyClick(Radio(CWeek::kMonday, 0), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Radio(CWeek::kTuesday, 0));
}

TEST_F(WeekdayPage, WritesAPictureOfTheWeekdayPage) {
    const int classes[CWeek::kDays] = {0, 0, 0, 0, 0, 1, 2, 2, 3};
    std::copy(std::begin(classes), std::end(classes), page.m_dayClass);
    page.UpdateData(false);
    page.SetChangeTime("05", "30");
    QTest::qWait(20);
    EXPECT_TRUE(SaveArtifactPicture(page, "weekday_page.png"));
}

} // namespace
