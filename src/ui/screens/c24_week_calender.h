#pragma once
// Screen 24: the day class of each weekday, of holidays and of special days,
// the daily change of class (without clearing, and its time), and the
// holidays and special days of 2007 to 2030 on the calendar page.
#include "ui/controls/calender.h"
#include "ui/controls/week.h"
#include "ui/screens/setting_screen.h"

class C24_Week_Calender : public CSettingScreen {
  public:
    static constexpr int IDD = 127;
    static constexpr int IDC_TAB_WEEK = 1077; // this screen's tab control
    static constexpr int IDC_NOTE = 10101;

    explicit C24_Week_Calender(QWidget* parent = nullptr);

    CWeek& WeekPage() { return m_week; }
    CCalender& CalendarPage() { return m_calendar; }

  protected:
    bool OnInitDialog() override;

  private:
    void AddChangeTimeField();
    void AddCalendarField();

    CWeek m_week;
    CCalender m_calendar;
};
