#pragma once
// The weekday page of the weekday and calendar screen: for each weekday, for
// holidays and for special days a radio group choosing day class 1 to 4, the
// option "クリア無し曜日切替" and the time of the weekday change (hour and
// minute combo boxes with an edit field). The screen loads and stores:
//
//   page.m_dayClass[CWeek::kMonday] = data.GetInt(key::WeekMon);  ...
//   page.SetChangeWithoutClear(data.GetInt(key::WeekChange));
//   page.SetChangeTime("09", "30");            // empty texts: unset
//   page.UpdateData(false);
//   ...
//   page.UpdateData(true);   // m_dayClass[] from the radio groups
//   data.SetString(key::Week_ChangeTime, page.GetChangeTime(), 0);
#include "ui/framework/dialog_base.h"

#include <string>

class CComboBoxNumericCtrl;
class CQuillantApp;

class CWeek : public CDialogBase {
public:
    static constexpr int IDD = 125;
    // Days in the order of the settings WeekMon .. WeekSun, WeekHol, WeekSpe.
    enum Day { kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday, kHoliday, kSpecial };
    static constexpr int kDays = 9;
    static constexpr int kClasses = 4;
    static constexpr int IDC_CHANGE = 10501; // "クリア無し曜日切替"
    static constexpr int IDC_HOUR = 10301;
    static constexpr int IDC_MINUTE = 10302;
    // The radio button choosing class k (0-3) for day d.
    static constexpr int RadioId(int day, int dayClass) { return 10401 + 4 * day + dayClass; }

    explicit CWeek(QWidget* parent = nullptr);

    // The class index 0-3 (区分１-区分４) of each day, -1 for none; exchanged
    // with the radio groups by UpdateData.
    int m_dayClass[kDays];

    // Check box 10501: 0 or 1.
    int GetChangeWithoutClear() const;
    void SetChangeWithoutClear(int on);
    // The texts of the hour and minute fields (empty texts leave them empty).
    void SetChangeTime(const std::string& hour, const std::string& minute);
    // The hour text followed by the minute text, as typed.
    std::string GetChangeTime() const;

    // The selected radio button of Monday; the minute field.
    int GetFirstTabControl() const override;
    int GetLastTabControl() const override { return IDC_MINUTE; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    CQuillantApp* m_app = nullptr;
    CComboBoxNumericCtrl* m_hour = nullptr;
    CComboBoxNumericCtrl* m_minute = nullptr;
};
