#pragma once
// The month grid of the calendar page: a heading row of weekday names over six
// week rows of seven days (Sunday first), drawn by the program. A click on a
// day cycles its kind: normal day, holiday, special day, normal day again.
// The grid holds the kinds of every day of 2007 to 2030 while its screen is
// open; the screen hands them in and reads them back as month texts.
//
//   grid->SetCalendarData(years);   // from CDataConfig::GetCalendar
//   grid->ShowMonth(2026, 12);
//   grid->GetCalendarData(years);   // for CDataConfig::SetCalendar
#include "model/calendar_types.h"

#include <QWidget>

#include <array>

class CCalenderCtrl : public QWidget {
public:
    static constexpr int kCellWidth = 80;
    static constexpr int kCellHeight = 60;
    static constexpr int kRows = 7; // the heading row and six week rows
    static constexpr int kColumns = 7;
    static constexpr int kWeeks = kRows - 1;
    static constexpr int kNoDay = 99;
    static constexpr int kLastYear = kCalendarFirstYear + kCalendarYears - 1;

    // Kinds of a day; kUnset where the month text has no digit for it.
    static constexpr int kUnset = -1;
    static constexpr int kNormal = 0;
    static constexpr int kHoliday = 1;
    static constexpr int kSpecial = 2;

    // Directions of StepMonth.
    static constexpr int kPrevious = 1;
    static constexpr int kNext = 2;

    explicit CCalenderCtrl(QWidget* parent = nullptr);

    // Takes the kinds of every day from the month texts (element i is the year
    // 2007 + i) and empties every cell.
    void SetCalendarData(const CalendarArray& years);
    // 24 years of month texts, one digit per day.
    void GetCalendarData(CalendarArray& years) const;
    // Fills the cells for a month of 2007 to 2030 (others are clamped).
    void ShowMonth(int year, int month);
    // The month before (kPrevious) or after (kNext), never before January 2007
    // nor after December 2030; any other direction keeps the month (clamped).
    static void StepMonth(int direction, int& year, int& month);
    // A click at (x, y) of the grid: cycles the kind of the day there.
    void ToggleDay(int x, int y);

    // The month shown (both 0 before the first ShowMonth).
    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    // Day number (kNoDay for a grey cell) and kind of week row 0-5, column 0-6.
    int GetCellDay(int week, int column) const;
    int GetCellKind(int week, int column) const;
    // Kind of a day of 2007 to 2030; kUnset for anything else.
    int GetDayKind(int year, int month, int day) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Cell {
        int day = kNoDay;
        int kind = kNormal;
    };
    void EmptyCells();

    int m_year = 0;
    int m_month = 0;
    std::array<std::array<Cell, kColumns>, kWeeks> m_cells{};
    std::array<std::array<std::array<int, 31>, 12>, kCalendarYears> m_dayKinds{};
};
