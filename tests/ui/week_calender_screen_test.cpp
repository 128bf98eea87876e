// Screen 24 (weekdays and calendar): day classes, the change option and time,
// the calendar months, the tab passing and the changed question.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "ui/controls/calender_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c24_week_calender.h"
#include "ui/shell/screen_registry.h"

#include <QApplication>
#include <QTest>

namespace {

using S = C24_Week_Calender;
// Screen number shared by Open, which shows screen 24, and by the registry test, which builds the
// screen from the same number.
constexpr int kNumber = 24;

// Uses model 1 and a fixed clock, so every test opens with the calendar page showing the clock's
// month, May 2026.
class WeekCalenderScreen : public ScreenFixture {
  protected:
    WeekCalenderScreen() {
        UseModel(1);
        // The fixture hands out a pointer to its own clock member, so the destructor sets it back
        // to nullptr before that member is destroyed.
        SetClock(&clock);
    }
    ~WeekCalenderScreen() override { SetClock(nullptr); }

    // Runs `script` on the open screen and passes on whatever the fixture's Open reports for
    // screen kNumber.
    bool Open(const std::function<void(S&)>& script) {
        return ScreenFixture::Open<S>(kNumber, script);
    }

    static CCalenderCtrl* Grid(S& s) { return s.CalendarPage().GetCalendarCtrl(); }
    // Clicks the cell of `day` in the month shown.
    static void ClickDay(S& s, int day) {
        // Searches all kWeeks × kColumns cells for the first one that holds `day`. The click point
        // starts one cell height down because of the (r + 1). For a day in row 0, column 2, it
        // lands at x = 2·kCellWidth + 40 and y = kCellHeight + 30.
        CCalenderCtrl* grid = Grid(s);
        for (int r = 0; r < CCalenderCtrl::kWeeks; ++r)
            for (int c = 0; c < CCalenderCtrl::kColumns; ++c)
                if (grid->GetCellDay(r, c) == day) {
                    QTest::mouseClick(grid, Qt::LeftButton, {},
                                      QPoint(c * CCalenderCtrl::kCellWidth + 40,
                                             (r + 1) * CCalenderCtrl::kCellHeight + 30));
                    // Stops at the first match, so exactly one cell is clicked.
                    return;
                }
        // Records a failure but lets the test run on, so the missing day shows up alongside the
        // later checks.
        ADD_FAILURE() << "day " << day << " not shown";
    }
    std::string Month(int year, int month) {
        // The month's stored text, which holds one character per day, as the May check below (31
        // characters) shows.
        return Data().GetString(key::CalendarKey(year, month));
    }
    void SetMonth(int year, int month, const std::string& days) {
        Data().SetString(key::CalendarKey(year, month), days, 0);
    }

    // The 12th of May 2026 makes the screen open on that month. Day 13 is clicked in later tests
    // and is in that month.
    CFixedClock clock{LocalTime{.year = 2026, .month = 5, .day = 12}};
};

TEST_F(WeekCalenderScreen, LoadsClassesOptionTimeAndTheMonthOfTheClock) {
    const char* keys[] = {key::WeekMon, key::WeekTue, key::WeekWed, key::WeekThu, key::WeekFri,
                          key::WeekSat, key::WeekSun, key::WeekHol, key::WeekSpe};
    // Gives the classes 0, 1, 2, 3, 0, … in key order, so each of the four choices is loaded at
    // least once. The holiday and special entries get 3 and 0.
    for (int d = 0; d < CWeek::kDays; ++d)
        Data().SetInt(keys[d], d % 4, 0);
    Data().SetInt(key::WeekChange, 1, 0);
    // A four-character time is split into hour "09" and minute "30".
    Data().SetString(key::Week_ChangeTime, "0930", 0);
    Open([&](S& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "曜日／カレンダー");
        EXPECT_EQ(Text(S::IDC_NOTE),
                  "休祭日の初期値は「国民の祝日に関する法律（施行日：令和元年五月一日）」による");
        EXPECT_EQ(s.GetTabCtrl(), s.GetDlgItem(S::IDC_TAB_WEEK));
        EXPECT_EQ(s.GetTabCtrl()->count(), 2);
        EXPECT_EQ(s.GetTabCtrl()->tabText(0).toStdString(), " 　　曜日　　 ");
        EXPECT_EQ(s.GetTabCtrl()->tabText(1).toStdString(), "　カレンダー　");
        EXPECT_EQ(CurrentPage(), 0);
        for (int d = 0; d < CWeek::kDays; ++d) {
            // Selected gives the index of the checked button in day d's group, which here matches
            // the stored class.
            EXPECT_EQ(Selected(CWeek::RadioId(d, 0)), d % 4) << d;
            EXPECT_EQ(s.WeekPage().m_dayClass[d], d % 4) << d;
        }
        EXPECT_TRUE(Ticked(CWeek::IDC_CHANGE));
        EXPECT_EQ(Text(CWeek::IDC_HOUR), "09");
        EXPECT_EQ(Text(CWeek::IDC_MINUTE), "30");
        // The focus starts on Monday's chosen class.
        EXPECT_EQ(Focused(), CWeek::RadioId(CWeek::kMonday, 0));
        EXPECT_EQ(Grid(s)->GetYear(), 2026);
        EXPECT_EQ(Grid(s)->GetMonth(), 5);
        // The month label is stored as CP932 text, so it is converted to UTF-8 before it is
        // compared with the full-width digit.
        EXPECT_EQ(cp932::ToUtf8Lossy(s.CalendarPage().GetDlgItemText(CCalender::IDC_MONTH)), "５");
        Snapshot("screen24_week");
        SelectPage(1);
        Snapshot("screen24_calendar");
        // Nothing was changed, so leaving raises no question and registers nothing, as the two
        // checks after Open confirm.
        Back();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Registered());
}

TEST_F(WeekCalenderScreen, RegisterStoresClassesOptionAndTime) {
    Open([&](S&) {
        // Picks class 2 for Saturday and class 3 for the special day. Monday is left alone and
        // should stay at 0.
        Click(CWeek::RadioId(CWeek::kSaturday, 2));
        Click(CWeek::RadioId(CWeek::kSpecial, 3));
        Tick(CWeek::IDC_CHANGE, true);
        Type(CWeek::IDC_HOUR, "05");
        Type(CWeek::IDC_MINUTE, "45");
        Register();
    });
    EXPECT_TRUE(Registered());
    EXPECT_EQ(Stored(key::WeekSat), 2);
    EXPECT_EQ(Stored(key::WeekSpe), 3);
    EXPECT_EQ(Stored(key::WeekMon), 0);
    EXPECT_EQ(Stored(key::WeekChange), 1);
    // The hour and the minute are joined without a separator: "05" and "45" give "0545".
    EXPECT_EQ(StoredText(key::Week_ChangeTime), "0545");
}

// A stored time that is not four characters shows both fields empty;
// registering then writes the empty text.
TEST_F(WeekCalenderScreen, AChangeTimeOfAnotherLengthOpensEmptyAndIsStoredEmpty) {
    // Three characters are not four, so the value is not split into hour and minute.
    Data().SetString(key::Week_ChangeTime, "930", 0);
    Open([&](S&) {
        EXPECT_EQ(Text(CWeek::IDC_HOUR), "");
        EXPECT_EQ(Text(CWeek::IDC_MINUTE), "");
        Register();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredText(key::Week_ChangeTime), "");
    EXPECT_TRUE(Registered());
}

// Hour and minute go together, as in the other time fields of the tool. (A
// field the user entered and left empty takes its first entry, so only a
// field never touched stays empty.)
TEST_F(WeekCalenderScreen, AChangeTimeWithOnlyOnePartIsRefused) {
    struct Case {
        int typed;
        const char* text;
        int focus;
    };
    // Each case types one part and expects the focus to go to the part that was left empty.
    for (const Case& c : {Case{CWeek::IDC_HOUR, "05", CWeek::IDC_MINUTE},
                          Case{CWeek::IDC_MINUTE, "30", CWeek::IDC_HOUR}}) {
        // Clears the recorded message boxes, so each case checks only its own message.
        boxes.Clear();
        // Resets the stored time, so both fields start empty in each case.
        Data().SetString(key::Week_ChangeTime, "", 0);
        EXPECT_FALSE(Open([&](S&) {
            Type(c.typed, c.text);
            // Switching to the calendar page before registering shows that the refusal brings the
            // week page back.
            SelectPage(1);
            Register();
            EXPECT_EQ(CurrentPage(), 0);
            EXPECT_EQ(Focused(), c.focus);
        })) << c.text;
        EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
        EXPECT_EQ(StoredText(key::Week_ChangeTime), "");
        EXPECT_FALSE(Registered());
    }
}

TEST_F(WeekCalenderScreen, DaysChangedInSeveralMonthsAreAllStored) {
    const std::string may = Month(2026, 5);
    const std::string july = Month(2026, 7);
    // May has 31 days, so the string must have 31 characters; index 12 is the 13th.
    ASSERT_EQ(may.size(), 31u);
    Open([&](S& s) {
        SelectPage(1);
        ClickDay(s, 13); // normal -> holiday
        // Two presses of next move from May to July.
        Press(CCalender::IDC_NEXT);
        Press(CCalender::IDC_NEXT);
        // Clicking the 1st twice moves it two steps around the class cycle.
        ClickDay(s, 1);
        ClickDay(s, 1);
        Register();
    });
    std::string mayAfter = may, julyAfter = july;
    mayAfter[12] = '1';
    // Two steps of the cycle 0→1→2→0: '0' becomes '2', '1' becomes '0', and anything else becomes
    // '1'.
    julyAfter[0] = july[0] == '0' ? '2' : july[0] == '1' ? '0' : '1';
    EXPECT_EQ(Month(2026, 5), mayAfter);
    EXPECT_EQ(Month(2026, 7), julyAfter);
    EXPECT_TRUE(Registered());
}

TEST_F(WeekCalenderScreen, OnlyACalendarChangeAsksAndNoLeavesTheStore) {
    const std::string may = Month(2026, 5);
    // Sets the answer in advance, so the "data changed" question gets No.
    Answer(IDNO);
    EXPECT_TRUE(Open([&](S& s) {
        SelectPage(1);
        ClickDay(s, 13);
        Back();
    }));
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    // Answering No leaves May as it was stored, even though day 13 was clicked.
    EXPECT_EQ(Month(2026, 5), may);
    EXPECT_FALSE(Registered());
}

TEST_F(WeekCalenderScreen, AClassOutsideTheChoicesIsKeptUntilOneIsChosen) {
    // No radio button stands for 7, so Tuesday's group opens with none selected (-1).
    Data().SetInt(key::WeekTue, 7, 0);
    Open([&](S&) {
        EXPECT_EQ(Selected(CWeek::RadioId(CWeek::kTuesday, 0)), -1);
        Click(CWeek::RadioId(CWeek::kMonday, 1));
        Register();
    });
    // Tuesday was never clicked, so its out-of-range class is written back unchanged.
    EXPECT_EQ(Stored(key::WeekTue), 7);
    EXPECT_EQ(Stored(key::WeekMon), 1);
}

TEST_F(WeekCalenderScreen, TabEntersThePageShownAndShiftTabFromRegisterEndsIt) {
    Data().SetInt(key::WeekMon, 2, 0);
    Open([&](S& s) {
        Focus(S::IDC_TAB_WEEK);
        // Tab from the tab control goes to the button of Monday's chosen class (2), not to the
        // group's first button.
        QTest::keyClick(s.GetTabCtrl(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Control(CWeek::RadioId(CWeek::kMonday, 2)));
        Focus(IDC_REGISTER);
        // Shift+Tab from Register lands on the last control of the page shown: the minute field on
        // the week page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(Focused(), CWeek::IDC_MINUTE);
        SelectPage(1);
        QTest::keyClick(s.GetTabCtrl(), Qt::Key_Tab);
        EXPECT_EQ(Focused(), CCalender::IDC_PREV);
        Focus(IDC_REGISTER);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // On the calendar page, the last control before Register is the next-month button.
        EXPECT_EQ(Focused(), CCalender::IDC_NEXT);
    });
}

TEST_F(WeekCalenderScreen, TheMainWindowOpensIt) {
    const auto screen = CScreenRegistry::Instance().Create(kNumber);
    // The registry returns a base pointer, so the cast checks that screen 24 is really a
    // C24_Week_Calender.
    auto* week = dynamic_cast<S*>(screen.get());
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->GetScreenNumber(), kNumber);
}

} // namespace
