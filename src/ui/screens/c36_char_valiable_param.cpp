/*
 * Moves the four pages of character-variable parameters between the data store and the tab pages
 * through one array of list positions. ReadValues turns each stored row text into two positions.
 * LoadSettings keeps that reading in m_loaded and shows a copy held in m_values. CheckInput,
 * IsChanged and SaveSettings first pull the controls back into m_values with ControlsToValues,
 * which uses m_loaded to keep a stored value the list cannot show until the user picks another.
 * SaveSettings writes every row of every page back as two zero-padded numbers.
 */
#include "ui/screens/c36_char_valiable_param.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr DlgItem kItems[] = {
    {IDC_TAB, Kind::TabCtrl, "", 7, 6, 340, 350},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 238, 382, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 297, 382, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = C36_CharValiableParam::IDD, .caption = "文字変数パラメータ", .cx = 360, .cy = 410, .items = kItems};

// One row per tab: item text, page kind, key, digits of each position and
// the number written for an empty position.
struct PageRow {
    const char* itemText;
    int kind;
    const char* key;
    int digits;
    int empty;
};
// A stored row text is two numbers of `digits` digits each, and the `empty` number marks an empty
// position. For example, the date text "012999" reads as positions 12 and 0.
constexpr PageRow kPageRows[C36_CharValiableParam::kPages] = {
    {" 　月　日 　", CCharValibleParamSelect::kDate, key::ValiableParamDate, 3, 999},
    {" 　時　間 　", CCharValibleParamSelect::kTime, key::ValiableParamTime, 2, 99},
    {"　開始時刻　", CCharValibleParamSelect::kTimeOfDay, key::ValiableParamStartTime, 2, 99},
    {"　終了時刻　", CCharValibleParamSelect::kTimeOfDay, key::ValiableParamEndTime, 2, 99},
};

// Pixels: the tab control's place and its items' height.
constexpr int kTabX = 10;
constexpr int kTabY = 10;
// The tab control is kTabLessWidth narrower and kTabLessHeight shorter than the screen, which
// leaves room below it for the buttons.
constexpr int kTabLessWidth = 25;
constexpr int kTabLessHeight = 100;
constexpr int kTabItemHeight = 35;

// A position of a stored text: its digits at `at`; the empty number reads as 0.
int PositionAt(const std::string& text, std::size_t at, const PageRow& row) {
    // A position that starts past the end of the text reads from an empty string, and atoi turns
    // that into 0, so a short or empty stored text gives empty positions.
    const std::string digits = at < text.size() ? text.substr(at, static_cast<std::size_t>(row.digits)) : "";
    const int value = std::atoi(digits.c_str());
    return value == row.empty ? 0 : value;
}

} // namespace

C36_CharValiableParam::C36_CharValiableParam(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    for (int p = 0; p < kPages; ++p) {
        // Page p takes its kind and tab text from kPageRows[p], so the page index and the table
        // row always describe the same tab.
        GetPage(p).SetPageKind(kPageRows[p].kind);
        AddPage(kPageRows[p].itemText, GetPage(p));
    }
}

bool C36_CharValiableParam::OnInitDialog() {
    // Items as wide as their texts (the width of a plain tab is its text's).
    const QFontMetrics metrics(GetDlgItem(IDC_TAB)->font());
    int widest = 0;
    for (const PageRow& row : kPageRows)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(row.itemText)));
    // Each item is as wide as the widest tab text plus two average character widths of the tab's
    // font, so all tabs have the same width.
    SetTabItemSize(QSize(widest + 2 * metrics.averageCharWidth(), kTabItemHeight));
    GetDlgItem(IDC_TAB)->setGeometry(kTabX, kTabY, width() - kTabLessWidth, height() - kTabLessHeight);
    // The base call comes after the tab has been sized and before the focus moves to the first
    // page.
    CSettingScreen::OnInitDialog(); // pages, LoadSettings
    GotoDlgCtrl(&GetPage(0));
    return false;
}

void C36_CharValiableParam::ReadValues(Values& values) const {
    const CDataConfig& data = Data();
    for (int p = 0; p < kPages; ++p) {
        const PageRow& row = kPageRows[p];
        for (int r = 1; r <= kRows; ++r) {
            const std::string text = data.GetStringAt(row.key, r);
            // Store rows are counted from 1, and row r goes to index r - 1.
            auto& pair = values[static_cast<std::size_t>(p)][static_cast<std::size_t>(r - 1)];
            pair[0] = PositionAt(text, 0, row);
            // The second position starts right after the first position's digits: at 3 for dates
            // and at 2 for the other pages.
            pair[1] = PositionAt(text, static_cast<std::size_t>(row.digits), row);
        }
    }
}

void C36_CharValiableParam::LoadSettings() {
    // m_loaded keeps the positions as stored, for ControlsToValues. m_values starts as a copy and
    // is what the controls show.
    ReadValues(m_loaded);
    m_values = m_loaded;
    ValuesToControls();
    UpdateData(false);
}

void C36_CharValiableParam::ValuesToControls() {
    for (int p = 0; p < kPages; ++p)
        for (int r = 1; r <= kRows; ++r)
            for (int f = 0; f < 2; ++f)
                GetPage(p).SetCurSel(r, f, m_values[static_cast<std::size_t>(p)][static_cast<std::size_t>(r - 1)]
                                                   [static_cast<std::size_t>(f)]);
}

void C36_CharValiableParam::ControlsToValues() {
    for (int p = 0; p < kPages; ++p) {
        for (int r = 1; r <= kRows; ++r) {
            for (int f = 0; f < 2; ++f) {
                const auto pi = static_cast<std::size_t>(p), ri = static_cast<std::size_t>(r - 1),
                           fi = static_cast<std::size_t>(f);
                const int position = GetPage(p).GetCurSel(r, f);
                const int loaded = m_loaded[pi][ri][fi];
                // `shown` tells whether the loaded position is one of the field's entries. For
                // example, if a field has no choice and the list has 32 entries, a loaded 40 is
                // kept, while a loaded 5 becomes 0.
                const bool shown = loaded >= 0 && loaded < GetPage(p).Field(r, f)->count();
                // No choice is the empty value, unless the stored value is one
                // the list cannot show: that one is kept until a choice is made.
                m_values[pi][ri][fi] = position >= 0 ? position : shown ? 0 : loaded;
            }
        }
    }
}

bool C36_CharValiableParam::IsChanged() {
    UpdateData(true);
    ControlsToValues();
    // The comparison uses a fresh reading rather than m_loaded, so the result follows the store as
    // it is now.
    Values stored{};
    ReadValues(stored);
    return m_values != stored;
}

bool C36_CharValiableParam::CheckInput() {
    UpdateData(true);
    ControlsToValues();
    for (int r = 1; r <= kRows; ++r) {
        for (int p = 0; p < kPages; ++p) {
            const auto& pair = m_values[static_cast<std::size_t>(p)][static_cast<std::size_t>(r - 1)];
            // Rows with both fields set or both fields empty pass. Rows are the outer loop, so the
            // first error reported is the lowest row number, and within that row the earliest
            // page.
            if ((pair[0] != 0) == (pair[1] != 0)) continue;
            // The empty field of the row is the wrong one.
            ReportInputError(GetPage(p).Field(r, pair[0] != 0 ? 1 : 0));
            return false;
        }
    }
    return true;
}

void C36_CharValiableParam::SaveSettings() {
    UpdateData(true);
    ControlsToValues();
    CDataConfig& data = Data();
    for (int r = 1; r <= kRows; ++r) {
        for (int p = 0; p < kPages; ++p) {
            const PageRow& row = kPageRows[p];
            const auto& pair = m_values[static_cast<std::size_t>(p)][static_cast<std::size_t>(r - 1)];
            char text[32];
            // For example, the date pair (12, 0) is written as "012999", and the time pair (5, 30)
            // as "0530". The 32-byte buffer holds both numbers at these digit counts.
            std::snprintf(text, sizeof text, "%0*d%0*d", row.digits, pair[0] == 0 ? row.empty : pair[0],
                          row.digits, pair[1] == 0 ? row.empty : pair[1]);
            data.SetStringAt(row.key, r, text, 0);
        }
    }
}
