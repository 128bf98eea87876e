#pragma once
// Screen 12: the 24 totalling time zones (each given by its start; it ends
// where the next one starts) and up to four divisions of consecutive zones
// (each given by its last zone). The end time beside every zone and the span
// of every division follow the user's edits.
#include "model/total_time_zone_rules.h"
#include "ui/screens/setting_screen.h"

#include <array>
#include <string>

class C12_TotalTimeZone : public CSettingScreen {
public:
    static constexpr int kZones = CTotalTimeZoneRules::kZones;
    static constexpr int HourId(int k) { return 10300 + k; }
    static constexpr int MinuteId(int k) { return 10324 + k; }
    static constexpr int EndTimeId(int k) { return 10100 + k; }
    static constexpr int DivisionStartId(int n) { return 10124 + n; }
    static constexpr int DivisionEndId(int n) { return 10348 + n; } // divisions 1-3
    static constexpr int kFourthEndId = 10129;
    static constexpr int DivisionSpanId(int n) { return 10129 + n; }

    explicit C12_TotalTimeZone(QWidget* parent = nullptr);

    // Zones and divisions from the store, then the end times and spans.
    void LoadSettings() override;

protected:
    bool OnInitDialog() override;
    bool CheckOwnRules() override;

private:
    CTotalTimeZoneRules::Zones ShownZones() const;
    std::string ShownZoneText(int k) const;
    // The end of division n (1-3) as it counts: the chosen zone, or the stored
    // value while the combo box shows no choice.
    int EffectiveDivisionEnd(int n) const;
    void ShowDivisions();
    void UpdateTimes();
    void OnDivisionChange(int id);
    LRESULT OnZoneEdited(WPARAM wParam, LPARAM lParam);

    CTotalTimeZoneRules::Divisions m_divisions;
    // The zone texts as loaded: a stored text the combo boxes cannot show is
    // kept until the user edits that zone.
    std::array<std::string, kZones> m_loadedZones;
};
