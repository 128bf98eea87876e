/*
 * Sets up the total-time-zone screen: numbered zones, each given by a start hour and minute, plus
 * divisions that group the zones. Each zone's start is stored as text at TotalTimeZone index k,
 * and each zone's shown end time comes from Rules::EndTimes over all shown zones. The first three
 * divisions end at a zone picked in a combo. The fourth division's end is derived by the rules on
 * save. m_loadedZones holds each zone's text as shown at load for change detection. m_divisions
 * holds division starts and ends, which Rules::ChangeDivision updates on each combo change. Edits
 * to zones or divisions refresh the shown end times and spans.
 */
#include "ui/screens/c12_total_time_zone.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "model/time_zone_text.h"
#include "ui/controls/combo_box_ctrl.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/screens/time_combos.h"

namespace {

using Rules = CTotalTimeZoneRules;

// Division 1's start is fixed text, and division 4's end is a static label, not a combo. The ids
// here must match HourId, MinuteId, EndTimeId, DivisionStartId, DivisionEndId, DivisionSpanId and
// kFourthEndId.
constexpr DlgItem kItems[] = {
    {-1, Kind::GroupBox, "【集計時間帯】", 7, 6, 376, 217},
    // Per zone: start hour ":" start minute, and the shown end time.
    {-1, Kind::Static, "時間帯１　　：", 17, 22, 58, 10},
    {10301, Kind::ComboNumeric, "", 77, 20, 30, 120},
    {-1, Kind::Static, ":", 108, 22, 6, 10, style::Center},
    {10325, Kind::ComboNumeric, "", 115, 20, 30, 120},
    {10101, Kind::Static, "（00:00）", 148, 22, 46, 10},
    {-1, Kind::Static, "時間帯２　　：", 17, 38, 58, 10},
    {10302, Kind::ComboNumeric, "", 77, 36, 30, 120},
    {-1, Kind::Static, ":", 108, 38, 6, 10, style::Center},
    {10326, Kind::ComboNumeric, "", 115, 36, 30, 120},
    {10102, Kind::Static, "（00:00）", 148, 38, 46, 10},
    {-1, Kind::Static, "時間帯３　　：", 17, 54, 58, 10},
    {10303, Kind::ComboNumeric, "", 77, 52, 30, 120},
    {-1, Kind::Static, ":", 108, 54, 6, 10, style::Center},
    {10327, Kind::ComboNumeric, "", 115, 52, 30, 120},
    {10103, Kind::Static, "（00:00）", 148, 54, 46, 10},
    {-1, Kind::Static, "時間帯４　　：", 17, 70, 58, 10},
    {10304, Kind::ComboNumeric, "", 77, 68, 30, 120},
    {-1, Kind::Static, ":", 108, 70, 6, 10, style::Center},
    {10328, Kind::ComboNumeric, "", 115, 68, 30, 120},
    {10104, Kind::Static, "（00:00）", 148, 70, 46, 10},
    {-1, Kind::Static, "時間帯５　　：", 17, 86, 58, 10},
    {10305, Kind::ComboNumeric, "", 77, 84, 30, 120},
    {-1, Kind::Static, ":", 108, 86, 6, 10, style::Center},
    {10329, Kind::ComboNumeric, "", 115, 84, 30, 120},
    {10105, Kind::Static, "（00:00）", 148, 86, 46, 10},
    {-1, Kind::Static, "時間帯６　　：", 17, 102, 58, 10},
    {10306, Kind::ComboNumeric, "", 77, 100, 30, 120},
    {-1, Kind::Static, ":", 108, 102, 6, 10, style::Center},
    {10330, Kind::ComboNumeric, "", 115, 100, 30, 120},
    {10106, Kind::Static, "（00:00）", 148, 102, 46, 10},
    {-1, Kind::Static, "時間帯７　　：", 17, 118, 58, 10},
    {10307, Kind::ComboNumeric, "", 77, 116, 30, 120},
    {-1, Kind::Static, ":", 108, 118, 6, 10, style::Center},
    {10331, Kind::ComboNumeric, "", 115, 116, 30, 120},
    {10107, Kind::Static, "（00:00）", 148, 118, 46, 10},
    {-1, Kind::Static, "時間帯８　　：", 17, 134, 58, 10},
    {10308, Kind::ComboNumeric, "", 77, 132, 30, 120},
    {-1, Kind::Static, ":", 108, 134, 6, 10, style::Center},
    {10332, Kind::ComboNumeric, "", 115, 132, 30, 120},
    {10108, Kind::Static, "（00:00）", 148, 134, 46, 10},
    {-1, Kind::Static, "時間帯９　　：", 17, 150, 58, 10},
    {10309, Kind::ComboNumeric, "", 77, 148, 30, 120},
    {-1, Kind::Static, ":", 108, 150, 6, 10, style::Center},
    {10333, Kind::ComboNumeric, "", 115, 148, 30, 120},
    {10109, Kind::Static, "（00:00）", 148, 150, 46, 10},
    {-1, Kind::Static, "時間帯１０　：", 17, 166, 58, 10},
    {10310, Kind::ComboNumeric, "", 77, 164, 30, 120},
    {-1, Kind::Static, ":", 108, 166, 6, 10, style::Center},
    {10334, Kind::ComboNumeric, "", 115, 164, 30, 120},
    {10110, Kind::Static, "（00:00）", 148, 166, 46, 10},
    {-1, Kind::Static, "時間帯１１　：", 17, 182, 58, 10},
    {10311, Kind::ComboNumeric, "", 77, 180, 30, 120},
    {-1, Kind::Static, ":", 108, 182, 6, 10, style::Center},
    {10335, Kind::ComboNumeric, "", 115, 180, 30, 120},
    {10111, Kind::Static, "（00:00）", 148, 182, 46, 10},
    {-1, Kind::Static, "時間帯１２　：", 17, 198, 58, 10},
    {10312, Kind::ComboNumeric, "", 77, 196, 30, 120},
    {-1, Kind::Static, ":", 108, 198, 6, 10, style::Center},
    {10336, Kind::ComboNumeric, "", 115, 196, 30, 120},
    {10112, Kind::Static, "（00:00）", 148, 198, 46, 10},
    {-1, Kind::Static, "時間帯１３　：", 203, 22, 58, 10},
    {10313, Kind::ComboNumeric, "", 263, 20, 30, 120},
    {-1, Kind::Static, ":", 294, 22, 6, 10, style::Center},
    {10337, Kind::ComboNumeric, "", 301, 20, 30, 120},
    {10113, Kind::Static, "（00:00）", 334, 22, 46, 10},
    {-1, Kind::Static, "時間帯１４　：", 203, 38, 58, 10},
    {10314, Kind::ComboNumeric, "", 263, 36, 30, 120},
    {-1, Kind::Static, ":", 294, 38, 6, 10, style::Center},
    {10338, Kind::ComboNumeric, "", 301, 36, 30, 120},
    {10114, Kind::Static, "（00:00）", 334, 38, 46, 10},
    {-1, Kind::Static, "時間帯１５　：", 203, 54, 58, 10},
    {10315, Kind::ComboNumeric, "", 263, 52, 30, 120},
    {-1, Kind::Static, ":", 294, 54, 6, 10, style::Center},
    {10339, Kind::ComboNumeric, "", 301, 52, 30, 120},
    {10115, Kind::Static, "（00:00）", 334, 54, 46, 10},
    {-1, Kind::Static, "時間帯１６　：", 203, 70, 58, 10},
    {10316, Kind::ComboNumeric, "", 263, 68, 30, 120},
    {-1, Kind::Static, ":", 294, 70, 6, 10, style::Center},
    {10340, Kind::ComboNumeric, "", 301, 68, 30, 120},
    {10116, Kind::Static, "（00:00）", 334, 70, 46, 10},
    {-1, Kind::Static, "時間帯１７　：", 203, 86, 58, 10},
    {10317, Kind::ComboNumeric, "", 263, 84, 30, 120},
    {-1, Kind::Static, ":", 294, 86, 6, 10, style::Center},
    {10341, Kind::ComboNumeric, "", 301, 84, 30, 120},
    {10117, Kind::Static, "（00:00）", 334, 86, 46, 10},
    {-1, Kind::Static, "時間帯１８　：", 203, 102, 58, 10},
    {10318, Kind::ComboNumeric, "", 263, 100, 30, 120},
    {-1, Kind::Static, ":", 294, 102, 6, 10, style::Center},
    {10342, Kind::ComboNumeric, "", 301, 100, 30, 120},
    {10118, Kind::Static, "（00:00）", 334, 102, 46, 10},
    {-1, Kind::Static, "時間帯１９　：", 203, 118, 58, 10},
    {10319, Kind::ComboNumeric, "", 263, 116, 30, 120},
    {-1, Kind::Static, ":", 294, 118, 6, 10, style::Center},
    {10343, Kind::ComboNumeric, "", 301, 116, 30, 120},
    {10119, Kind::Static, "（00:00）", 334, 118, 46, 10},
    {-1, Kind::Static, "時間帯２０　：", 203, 134, 58, 10},
    {10320, Kind::ComboNumeric, "", 263, 132, 30, 120},
    {-1, Kind::Static, ":", 294, 134, 6, 10, style::Center},
    {10344, Kind::ComboNumeric, "", 301, 132, 30, 120},
    {10120, Kind::Static, "（00:00）", 334, 134, 46, 10},
    {-1, Kind::Static, "時間帯２１　：", 203, 150, 58, 10},
    {10321, Kind::ComboNumeric, "", 263, 148, 30, 120},
    {-1, Kind::Static, ":", 294, 150, 6, 10, style::Center},
    {10345, Kind::ComboNumeric, "", 301, 148, 30, 120},
    {10121, Kind::Static, "（00:00）", 334, 150, 46, 10},
    {-1, Kind::Static, "時間帯２２　：", 203, 166, 58, 10},
    {10322, Kind::ComboNumeric, "", 263, 164, 30, 120},
    {-1, Kind::Static, ":", 294, 166, 6, 10, style::Center},
    {10346, Kind::ComboNumeric, "", 301, 164, 30, 120},
    {10122, Kind::Static, "（00:00）", 334, 166, 46, 10},
    {-1, Kind::Static, "時間帯２３　：", 203, 182, 58, 10},
    {10323, Kind::ComboNumeric, "", 263, 180, 30, 120},
    {-1, Kind::Static, ":", 294, 182, 6, 10, style::Center},
    {10347, Kind::ComboNumeric, "", 301, 180, 30, 120},
    {10123, Kind::Static, "（00:00）", 334, 182, 46, 10},
    {-1, Kind::Static, "時間帯２４　：", 203, 198, 58, 10},
    {10324, Kind::ComboNumeric, "", 263, 196, 30, 120},
    {-1, Kind::Static, ":", 294, 198, 6, 10, style::Center},
    {10348, Kind::ComboNumeric, "", 301, 196, 30, 120},
    {10124, Kind::Static, "（00:00）", 334, 198, 46, 10},
    {-1, Kind::GroupBox, "【集計時間帯区分】", 7, 224, 376, 80},
    // Per division: start zone "～" end zone, and the shown span.
    {-1, Kind::Static, "区分１　　　：", 17, 238, 58, 10},
    {10125, Kind::Static, "時間帯１", 77, 238, 50, 10},
    {-1, Kind::Static, "～", 128, 238, 10, 10, style::Center},
    {10349, Kind::ComboBoxCtrl, "", 140, 236, 66, 160},
    {10130, Kind::Static, "（00:00 ～ 00:00）", 212, 238, 100, 10},
    {-1, Kind::Static, "区分２　　　：", 17, 254, 58, 10},
    {10126, Kind::Static, "－－－－－", 77, 254, 50, 10},
    {-1, Kind::Static, "～", 128, 254, 10, 10, style::Center},
    {10350, Kind::ComboBoxCtrl, "", 140, 252, 66, 160},
    {10131, Kind::Static, "（00:00 ～ 00:00）", 212, 254, 100, 10},
    {-1, Kind::Static, "区分３　　　：", 17, 270, 58, 10},
    {10127, Kind::Static, "－－－－－", 77, 270, 50, 10},
    {-1, Kind::Static, "～", 128, 270, 10, 10, style::Center},
    {10351, Kind::ComboBoxCtrl, "", 140, 268, 66, 160},
    {10132, Kind::Static, "（00:00 ～ 00:00）", 212, 270, 100, 10},
    {-1, Kind::Static, "区分４　　　：", 17, 286, 58, 10},
    {10128, Kind::Static, "－－－－－", 77, 286, 50, 10},
    {-1, Kind::Static, "～", 128, 286, 10, 10, style::Center},
    {10129, Kind::Static, "－－－－－", 142, 286, 64, 10},
    {10133, Kind::Static, "（00:00 ～ 00:00）", 212, 286, 100, 10},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 273, 312, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 333, 312, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 116, .caption = "集計時間帯", .cx = 390, .cy = 336, .items = kItems};

} // namespace

C12_TotalTimeZone::C12_TotalTimeZone(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    for (int k = 1; k <= kZones; ++k) {
        Field zone;
        // Load fills both lists before showing the stored parts. It then records the text the
        // controls actually show as the baseline, so changed and save compare against that, not
        // against the raw stored string.
        zone.load = [this, k] {
            auto* hour = Ctrl<CComboBoxNumericCtrl>(HourId(k));
            auto* minute = Ctrl<CComboBoxNumericCtrl>(MinuteId(k));
            CTimeCombos::FillHours(hour);
            CTimeCombos::FillMinutes(minute);
            std::string h, m;
            CTimeZoneText::SplitStart(Data().GetStringAt(key::TotalTimeZone, k), h, m);
            // A part no entry stands for shows no choice and is kept until the user picks one.
            hour->ShowStoredText(h);
            minute->ShowStoredText(m);
            m_loadedZones[static_cast<std::size_t>(k - 1)] = ShownZoneText(k);
        };
        zone.changed = [this, k] {
            return ShownZoneText(k) != m_loadedZones[static_cast<std::size_t>(k - 1)];
        };
        // Save writes only when the shown text differs from what was shown at load, so an
        // untouched zone keeps its stored string exactly.
        zone.save = [this, k] {
            const std::string shown = ShownZoneText(k);
            if (shown != m_loadedZones[static_cast<std::size_t>(k - 1)])
                Data().SetStringAt(key::TotalTimeZone, k, shown, 0);
        };
        AddField(std::move(zone));
    }
    Field divisions;
    // Each end combo gets kZones+1 entries: index 0 is ZoneName(0) and index z is zone z. The
    // rules turn the stored ends into m_divisions before the combos and labels are shown.
    divisions.load = [this] {
        std::array<int, Rules::kEndCombos> stored{};
        for (int n = 1; n <= Rules::kEndCombos; ++n) {
            auto* combo = Ctrl<CComboBoxCtrl>(DivisionEndId(n));
            combo->clear();
            for (int zone = 0; zone <= kZones; ++zone)
                combo->addItem(FromSj(Rules::ZoneName(zone)));
            stored[static_cast<std::size_t>(n - 1)] = Data().GetIntAt(key::TotalTimeZoneDivision, n);
        }
        m_divisions = Rules::LoadDivisions(stored);
        ShowDivisions();
    };
    // The effective ends are compared with the stored ones, so an end combo showing no entry never
    // counts as changed.
    divisions.changed = [this] {
        for (int n = 1; n <= Rules::kEndCombos; ++n)
            if (EffectiveDivisionEnd(n) != Data().GetIntAt(key::TotalTimeZoneDivision, n)) return true;
        return false;
    };
    // The chosen ends are stored at indexes 1 to kEndCombos. Index 4 is always computed from the
    // last chosen end by FourthDivision and is never taken from a control.
    divisions.save = [this] {
        for (int n = 1; n <= Rules::kEndCombos; ++n)
            Data().SetIntAt(key::TotalTimeZoneDivision, n, EffectiveDivisionEnd(n), 0);
        Data().SetIntAt(key::TotalTimeZoneDivision, 4,
                        Rules::FourthDivision(EffectiveDivisionEnd(Rules::kEndCombos)), 0);
    };
    AddField(std::move(divisions));

    // The range covers every id from the first to the last division end combo, which relies on
    // those combos having consecutive ids.
    MapNotifyRange(CBN_SELCHANGE, DivisionEndId(1), DivisionEndId(Rules::kEndCombos),
                   &C12_TotalTimeZone::OnDivisionChange);
    // Both the kill-focus and the selection-change messages from zone combos refresh the end times
    // and spans.
    MapMessage(WM_USER_COMBO_KILLFOCUS, &C12_TotalTimeZone::OnZoneEdited);
    MapMessage(WM_USER_COMBO_SELCHANGE, &C12_TotalTimeZone::OnZoneEdited);
}

bool C12_TotalTimeZone::OnInitDialog() {
    CSettingScreen::OnInitDialog();
    GotoDlgCtrl(HourId(1));
    return false;
}

// The base load must run first: it fills the combos and m_divisions, and UpdateTimes needs both.
void C12_TotalTimeZone::LoadSettings() {
    CSettingScreen::LoadSettings();
    UpdateTimes();
}

// The hour and minute value texts are concatenated. This is the text that is compared with
// m_loadedZones and written to the store.
std::string C12_TotalTimeZone::ShownZoneText(int k) const {
    return Ctrl<CComboBoxNumericCtrl>(HourId(k))->GetValueText() +
           Ctrl<CComboBoxNumericCtrl>(MinuteId(k))->GetValueText();
}

// The zones are built from the selected texts. A zone is marked kept when either of its combos
// still holds a stored part that matches no entry.
CTotalTimeZoneRules::Zones C12_TotalTimeZone::ShownZones() const {
    Rules::Zones zones;
    for (int k = 1; k <= kZones; ++k) {
        Rules::Zone& zone = zones[static_cast<std::size_t>(k - 1)];
        zone.hour = Ctrl<CComboBoxNumericCtrl>(HourId(k))->GetSelText();
        zone.minute = Ctrl<CComboBoxNumericCtrl>(MinuteId(k))->GetSelText();
        zone.kept = Ctrl<CComboBoxNumericCtrl>(HourId(k))->IsKept() ||
                    Ctrl<CComboBoxNumericCtrl>(MinuteId(k))->IsKept();
    }
    return zones;
}

// An index below zero means the combo shows no entry, so the stored value is passed through
// unchanged and save rewrites it as it was.
int C12_TotalTimeZone::EffectiveDivisionEnd(int n) const {
    const int shown = Ctrl<CComboBoxCtrl>(DivisionEndId(n))->currentIndex();
    return shown >= 0 ? shown : Data().GetIntAt(key::TotalTimeZoneDivision, n);
}

// Each end combo is set to m_divisions.end. Divisions 2 onward show their computed start zones.
// The fourth end label names the last zone when a fourth division exists, and ZoneName(0) when it
// does not.
void C12_TotalTimeZone::ShowDivisions() {
    for (int n = 1; n <= Rules::kEndCombos; ++n)
        Ctrl<CComboBoxCtrl>(DivisionEndId(n))->setCurrentIndex(m_divisions.end[static_cast<std::size_t>(n - 1)]);
    // Division 1 always starts at zone 1.
    for (int n = 2; n <= Rules::kDivisions; ++n)
        SetDlgItemText(DivisionStartId(n), Rules::ZoneName(m_divisions.start[static_cast<std::size_t>(n - 1)]));
    SetDlgItemText(kFourthEndId, Rules::ZoneName(m_divisions.fourth ? kZones : 0));
}

// End times are computed from the shown zones first, because the spans need both those ends and
// m_divisions.
void C12_TotalTimeZone::UpdateTimes() {
    const Rules::Zones zones = ShownZones();
    const Rules::ZoneTexts ends = Rules::EndTimes(zones);
    for (int k = 1; k <= kZones; ++k) SetDlgItemText(EndTimeId(k), ends[static_cast<std::size_t>(k - 1)]);
    const auto spans = Rules::Spans(m_divisions, zones, ends);
    for (int n = 1; n <= Rules::kDivisions; ++n)
        SetDlgItemText(DivisionSpanId(n), spans[static_cast<std::size_t>(n - 1)]);
}

// j is the 1-based division whose combo changed, so DivisionEndId(2) gives j=2. All ends are read
// into m_divisions first, so the rules see the current display before they adjust the other
// divisions to j's new end.
void C12_TotalTimeZone::OnDivisionChange(int id) {
    const int j = id - DivisionEndId(1) + 1;
    for (int n = 1; n <= Rules::kEndCombos; ++n)
        m_divisions.end[static_cast<std::size_t>(n - 1)] = Ctrl<CComboBoxCtrl>(DivisionEndId(n))->currentIndex();
    Rules::ChangeDivision(m_divisions, j, m_divisions.end[static_cast<std::size_t>(j - 1)]);
    ShowDivisions();
    UpdateTimes();
}

LRESULT C12_TotalTimeZone::OnZoneEdited(WPARAM, LPARAM) {
    UpdateTimes();
    return 0;
}

// Zones are checked before divisions, and only the first failure is reported, with focus on the
// failing zone's minute or hour combo or on the failing division's end combo. Division ends use
// the same effective values that save would write.
bool C12_TotalTimeZone::CheckOwnRules() {
    const Rules::Failure zones = Rules::CheckZones(ShownZones());
    if (!zones.Ok()) {
        ReportInputError(GetDlgItem(zones.field == Rules::Failure::Minute ? MinuteId(zones.index)
                                                                          : HourId(zones.index)));
        return false;
    }
    std::array<int, Rules::kEndCombos> ends{};
    for (int n = 1; n <= Rules::kEndCombos; ++n) ends[static_cast<std::size_t>(n - 1)] = EffectiveDivisionEnd(n);
    const Rules::Failure divisions = Rules::CheckDivisions(ends);
    if (!divisions.Ok()) {
        ReportInputError(GetDlgItem(DivisionEndId(divisions.index)));
        return false;
    }
    return true;
}
