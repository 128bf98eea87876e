/*
 * Builds the ten sales-time-zone fields, one per zone, each made of closures over that zone's four
 * combo ids. A zone is stored as one string at SalesTimeZone index n. Load splits it into four
 * parts and shows them. Changed and save join the current combo texts back into one string. Check
 * requires all four parts to be set or all four to be empty.
 */
#include "ui/screens/c10_sales_time_zone.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "model/time_zone_text.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/screens/time_combos.h"

#include <array>

namespace {

// Per zone: start hour ":" start minute "～" end hour ":" end minute.
constexpr DlgItem kItems[] = {
    {-1, Kind::Static, "販売時間帯１　：", 12, 14, 66, 10},
    {10301, Kind::ComboNumeric, "", 80, 12, 30, 120},
    {-1, Kind::Static, ":", 112, 14, 6, 10, style::Center},
    {10321, Kind::ComboNumeric, "", 120, 12, 30, 120},
    {-1, Kind::Static, "～", 153, 14, 10, 10, style::Center},
    {10311, Kind::ComboNumeric, "", 166, 12, 30, 120},
    {-1, Kind::Static, ":", 198, 14, 6, 10, style::Center},
    {10331, Kind::ComboNumeric, "", 206, 12, 30, 120},
    {-1, Kind::Static, "販売時間帯２　：", 12, 32, 66, 10},
    {10302, Kind::ComboNumeric, "", 80, 30, 30, 120},
    {-1, Kind::Static, ":", 112, 32, 6, 10, style::Center},
    {10322, Kind::ComboNumeric, "", 120, 30, 30, 120},
    {-1, Kind::Static, "～", 153, 32, 10, 10, style::Center},
    {10312, Kind::ComboNumeric, "", 166, 30, 30, 120},
    {-1, Kind::Static, ":", 198, 32, 6, 10, style::Center},
    {10332, Kind::ComboNumeric, "", 206, 30, 30, 120},
    {-1, Kind::Static, "販売時間帯３　：", 12, 50, 66, 10},
    {10303, Kind::ComboNumeric, "", 80, 48, 30, 120},
    {-1, Kind::Static, ":", 112, 50, 6, 10, style::Center},
    {10323, Kind::ComboNumeric, "", 120, 48, 30, 120},
    {-1, Kind::Static, "～", 153, 50, 10, 10, style::Center},
    {10313, Kind::ComboNumeric, "", 166, 48, 30, 120},
    {-1, Kind::Static, ":", 198, 50, 6, 10, style::Center},
    {10333, Kind::ComboNumeric, "", 206, 48, 30, 120},
    {-1, Kind::Static, "販売時間帯４　：", 12, 68, 66, 10},
    {10304, Kind::ComboNumeric, "", 80, 66, 30, 120},
    {-1, Kind::Static, ":", 112, 68, 6, 10, style::Center},
    {10324, Kind::ComboNumeric, "", 120, 66, 30, 120},
    {-1, Kind::Static, "～", 153, 68, 10, 10, style::Center},
    {10314, Kind::ComboNumeric, "", 166, 66, 30, 120},
    {-1, Kind::Static, ":", 198, 68, 6, 10, style::Center},
    {10334, Kind::ComboNumeric, "", 206, 66, 30, 120},
    {-1, Kind::Static, "販売時間帯５　：", 12, 86, 66, 10},
    {10305, Kind::ComboNumeric, "", 80, 84, 30, 120},
    {-1, Kind::Static, ":", 112, 86, 6, 10, style::Center},
    {10325, Kind::ComboNumeric, "", 120, 84, 30, 120},
    {-1, Kind::Static, "～", 153, 86, 10, 10, style::Center},
    {10315, Kind::ComboNumeric, "", 166, 84, 30, 120},
    {-1, Kind::Static, ":", 198, 86, 6, 10, style::Center},
    {10335, Kind::ComboNumeric, "", 206, 84, 30, 120},
    {-1, Kind::Static, "販売時間帯６　：", 12, 104, 66, 10},
    {10306, Kind::ComboNumeric, "", 80, 102, 30, 120},
    {-1, Kind::Static, ":", 112, 104, 6, 10, style::Center},
    {10326, Kind::ComboNumeric, "", 120, 102, 30, 120},
    {-1, Kind::Static, "～", 153, 104, 10, 10, style::Center},
    {10316, Kind::ComboNumeric, "", 166, 102, 30, 120},
    {-1, Kind::Static, ":", 198, 104, 6, 10, style::Center},
    {10336, Kind::ComboNumeric, "", 206, 102, 30, 120},
    {-1, Kind::Static, "販売時間帯７　：", 12, 122, 66, 10},
    {10307, Kind::ComboNumeric, "", 80, 120, 30, 120},
    {-1, Kind::Static, ":", 112, 122, 6, 10, style::Center},
    {10327, Kind::ComboNumeric, "", 120, 120, 30, 120},
    {-1, Kind::Static, "～", 153, 122, 10, 10, style::Center},
    {10317, Kind::ComboNumeric, "", 166, 120, 30, 120},
    {-1, Kind::Static, ":", 198, 122, 6, 10, style::Center},
    {10337, Kind::ComboNumeric, "", 206, 120, 30, 120},
    {-1, Kind::Static, "販売時間帯８　：", 12, 140, 66, 10},
    {10308, Kind::ComboNumeric, "", 80, 138, 30, 120},
    {-1, Kind::Static, ":", 112, 140, 6, 10, style::Center},
    {10328, Kind::ComboNumeric, "", 120, 138, 30, 120},
    {-1, Kind::Static, "～", 153, 140, 10, 10, style::Center},
    {10318, Kind::ComboNumeric, "", 166, 138, 30, 120},
    {-1, Kind::Static, ":", 198, 140, 6, 10, style::Center},
    {10338, Kind::ComboNumeric, "", 206, 138, 30, 120},
    {-1, Kind::Static, "販売時間帯９　：", 12, 158, 66, 10},
    {10309, Kind::ComboNumeric, "", 80, 156, 30, 120},
    {-1, Kind::Static, ":", 112, 158, 6, 10, style::Center},
    {10329, Kind::ComboNumeric, "", 120, 156, 30, 120},
    {-1, Kind::Static, "～", 153, 158, 10, 10, style::Center},
    {10319, Kind::ComboNumeric, "", 166, 156, 30, 120},
    {-1, Kind::Static, ":", 198, 158, 6, 10, style::Center},
    {10339, Kind::ComboNumeric, "", 206, 156, 30, 120},
    {-1, Kind::Static, "販売時間帯１０：", 12, 176, 66, 10},
    {10310, Kind::ComboNumeric, "", 80, 174, 30, 120},
    {-1, Kind::Static, ":", 112, 176, 6, 10, style::Center},
    {10330, Kind::ComboNumeric, "", 120, 174, 30, 120},
    {-1, Kind::Static, "～", 153, 176, 10, 10, style::Center},
    {10320, Kind::ComboNumeric, "", 166, 174, 30, 120},
    {-1, Kind::Static, ":", 198, 176, 6, 10, style::Center},
    {10340, Kind::ComboNumeric, "", 206, 174, 30, 120},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 126, 200, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 186, 200, 50, 16},
};

// Each row's combo ids follow StartHourId, StartMinuteId, EndHourId and EndMinuteId for its zone,
// and AddZone finds its controls through those functions.
constexpr DlgTemplate kTemplate{
    .number = 115, .caption = "販売時間帯", .cx = 248, .cy = 224, .items = kItems};

} // namespace

C10_SalesTimeZone::C10_SalesTimeZone(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    // Zones are registered in ascending order, zone 1 first.
    for (int n = 1; n <= kZones; ++n) AddZone(n);
}

void C10_SalesTimeZone::AddZone(int n) {
    // The four combos in the order start hour, start minute, end hour, end minute.
    const std::array<int, 4> ids = {StartHourId(n), StartMinuteId(n), EndHourId(n), EndMinuteId(n)};
    // The ids are captured by value, so the closures stay valid after AddZone returns. The parts
    // come back in ids order: start hour, start minute, end hour, end minute.
    const auto parts = [this, ids] {
        CTimeZoneText::SalesParts p;
        for (std::size_t i = 0; i < ids.size(); ++i) p[i] = GetDlgItemText(ids[i]);
        return p;
    };
    Field field;
    // Load splits the stored string for zone n into the four parts and shows each part in its
    // combo.
    field.load = [this, n, ids] {
        const CTimeZoneText::SalesParts p =
            CTimeZoneText::SplitSales(Data().GetStringAt(key::SalesTimeZone, n));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            auto* combo = Ctrl<CComboBoxNumericCtrl>(ids[i]);
            // Even positions are hours and odd positions are minutes, which relies on the hour,
            // minute, hour, minute order of ids. Each list is filled before its text is set.
            if (i % 2 == 0)
                CTimeCombos::FillHours(combo);
            else
                CTimeCombos::FillMinutes(combo);
            SetDlgItemText(ids[i], p[i]);
        }
    };
    // The current parts are joined in the stored form and compared as text, so any difference in
    // the joined string counts as a change.
    field.changed = [this, n, parts] {
        return CTimeZoneText::JoinSales(parts()) != Data().GetStringAt(key::SalesTimeZone, n);
    };
    // Check returns the control to focus when the zone fails, or nullptr when it passes. For
    // example, parts {"09","","17","00"} return the start-minute combo, while four empty parts
    // pass as an unused zone.
    field.check = [this, ids, parts]() -> QWidget* {
        // All four set or all four empty; otherwise the first empty one.
        const CTimeZoneText::SalesParts p = parts();
        // The concatenation is empty only when all four parts are empty.
        const bool anySet = !(p[0] + p[1] + p[2] + p[3]).empty();
        // The search stops at the first empty part in start-hour to end-minute order, so the
        // control reported is the earliest missing one.
        for (std::size_t i = 0; anySet && i < ids.size(); ++i)
            if (p[i].empty()) return GetDlgItem(ids[i]);
        return nullptr;
    };
    // Save writes the joined current parts back to zone n.
    field.save = [this, n, parts] {
        Data().SetStringAt(key::SalesTimeZone, n, CTimeZoneText::JoinSales(parts()), 0);
    };
    AddField(std::move(field));
}
