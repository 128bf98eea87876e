/*
 * Builds a two-tab screen. The weekday page holds one radio group per day-class key, plus the
 * change check and change time; the calendar page holds the year grid. Plain radio and check rows
 * go through AddField with a key. The change time and the calendar need their own load, changed,
 * check and save callbacks, so they are added as Field objects whose lambdas read the pages
 * directly.
 */
#include "ui/screens/c24_week_calender.h"

#include "model/calendar_types.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "ui/controls/calender_ctrl.h"

#include <QComboBox>

namespace {

constexpr DlgItem kItems[] = {
    {C24_Week_Calender::IDC_TAB_WEEK, Kind::TabCtrl, "", 7, 7, 390, 352},
    {C24_Week_Calender::IDC_NOTE, Kind::Static,
     "休祭日の初期値は「国民の祝日に関する法律（施行日：令和元年五月一日）」による", 7, 364, 390,
     10},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 290, 379, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 347, 379, 50, 16},
};
constexpr DlgTemplate kTemplate{.number = C24_Week_Calender::IDD,
                                .caption = "曜日／カレンダー",
                                .cx = 404,
                                .cy = 401,
                                .items = kItems};

// The keys of the nine radio groups of the weekday page, in CWeek's day order.
constexpr const char* kDayKeys[CWeek::kDays] = {key::WeekMon, key::WeekTue, key::WeekWed,
                                                key::WeekThu, key::WeekFri, key::WeekSat,
                                                key::WeekSun, key::WeekHol, key::WeekSpe};

} // namespace

C24_Week_Calender::C24_Week_Calender(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    AddPage(" 　　曜日　　 ", m_week);
    AddPage("　カレンダー　", m_calendar);
    // Each day's row is keyed by the first radio of its group, RadioId(d, 0), in kDayKeys order.
    for (int d = 0; d < CWeek::kDays; ++d)
        AddField(m_week, {CWeek::RadioId(d, 0), FieldKind::Radio, kDayKeys[d]});
    AddField(m_week, {CWeek::IDC_CHANGE, FieldKind::Check, key::WeekChange});
    AddChangeTimeField();
    AddCalendarField();
}

// "HHMM" in the hour and minute fields; any other stored text shows both
// empty. Like the other time fields of the tool, hour and minute are given
// together or not at all.
void C24_Week_Calender::AddChangeTimeField() {
    Field field;
    field.load = [this] {
        const std::string t = Data().GetString(key::Week_ChangeTime);
        // Stored "0530" shows hour "05" and minute "30"; "530" or an empty string shows both
        // fields empty.
        if (t.size() == 4)
            m_week.SetChangeTime(t.substr(0, 2), t.substr(2, 2));
        else
            m_week.SetChangeTime("", "");
    };
    field.changed = [this] {
        // Compares the page's combined text with the stored string as is.
        return m_week.GetChangeTime() != Data().GetString(key::Week_ChangeTime);
    };
    field.check = [this]() -> QWidget* {
        const bool hour = !m_week.GetDlgItemText(CWeek::IDC_HOUR).empty();
        const bool minute = !m_week.GetDlgItemText(CWeek::IDC_MINUTE).empty();
        // Both filled or both empty passes. With hour "05" and minute empty, the minute field is
        // returned as the one to correct.
        if (hour == minute)
            return nullptr;
        return m_week.GetDlgItem(hour ? CWeek::IDC_MINUTE : CWeek::IDC_HOUR);
    };
    field.save = [this] {
        // Writes only a differing value.
        if (m_week.GetChangeTime() != Data().GetString(key::Week_ChangeTime))
            Data().SetString(key::Week_ChangeTime, m_week.GetChangeTime(), 0);
    };
    AddField(std::move(field));
}

// Every month of 2007 to 2030, carried between the store and the grid.
void C24_Week_Calender::AddCalendarField() {
    Field field;
    field.load = [this] {
        CalendarArray years;
        Data().GetCalendar(key::Calender, years);
        m_calendar.GetCalendarCtrl()->SetCalendarData(years);
        m_calendar.ChangeMonth(0);
    };
    field.changed = [this] {
        CalendarArray shown, stored;
        m_calendar.GetCalendarCtrl()->GetCalendarData(shown);
        Data().GetCalendar(key::Calender, stored);
        // Equality goes through IsCalendarEqual rather than a direct comparison of the arrays.
        return !CDataConfig::IsCalendarEqual(shown, stored);
    };
    field.save = [this] {
        CalendarArray years;
        m_calendar.GetCalendarCtrl()->GetCalendarData(years);
        Data().SetCalendar(key::Calender, years, 0);
    };
    AddField(std::move(field));
}

bool C24_Week_Calender::OnInitDialog() {
    CSettingScreen::OnInitDialog();
    // The base init has already run the load callbacks; focus is then placed on the weekday page
    // before returning false.
    m_week.UpdateData(true); // the day classes as loaded
    GotoDlgCtrl(&m_week);
    return false;
}
