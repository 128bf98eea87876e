/*
 * A reserve page of eight rows, 10000 yen down to 10 yen. Row r uses label 10120+r, count edit
 * 10200+r, "枚" 10100+r, amount 10108+r and "円" 10130+r; the total goes to 10117. The owning screen
 * puts the counts in. LoadPage disables the rows the model lacks and fills the amounts. Leaving
 * any count edit recomputes every amount and the total from the edits as they stand.
 */
#include "ui/screens/reserve_setting.h"

#include "model/common.h"
#include "model/keys.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <algorithm>
#include <array>

namespace {

// Per row: denomination, count "枚", amount "円"; the total below.
constexpr DlgItem kItems[] = {
    {-1, Kind::Static, "[金 　種]", 10, 6, 56, 10},
    {-1, Kind::Static, "[枚　 数]", 72, 6, 44, 10},
    {-1, Kind::Static, "[金　　　額]", 124, 6, 64, 10},
    {10121, Kind::Static, "　１万円　　：", 10, 22, 58, 10},
    {10201, Kind::EditNumeric, "", 72, 20, 30, 13, style::Right | style::Number},
    {10101, Kind::Static, "枚", 104, 22, 12, 10},
    {10109, Kind::Static, "9,999,999", 124, 22, 52, 10, style::Right},
    {10131, Kind::Static, "円", 178, 22, 12, 10},
    {10122, Kind::Static, "　５千円　　：", 10, 38, 58, 10},
    {10202, Kind::EditNumeric, "", 72, 36, 30, 13, style::Right | style::Number},
    {10102, Kind::Static, "枚", 104, 38, 12, 10},
    {10110, Kind::Static, "9,999,999", 124, 38, 52, 10, style::Right},
    {10132, Kind::Static, "円", 178, 38, 12, 10},
    {10123, Kind::Static, "　２千円　　：", 10, 54, 58, 10},
    {10203, Kind::EditNumeric, "", 72, 52, 30, 13, style::Right | style::Number},
    {10103, Kind::Static, "枚", 104, 54, 12, 10},
    {10111, Kind::Static, "9,999,999", 124, 54, 52, 10, style::Right},
    {10133, Kind::Static, "円", 178, 54, 12, 10},
    {10124, Kind::Static, "　　千円　　：", 10, 70, 58, 10},
    {10204, Kind::EditNumeric, "", 72, 68, 30, 13, style::Right | style::Number},
    {10104, Kind::Static, "枚", 104, 70, 12, 10},
    {10112, Kind::Static, "9,999,999", 124, 70, 52, 10, style::Right},
    {10134, Kind::Static, "円", 178, 70, 12, 10},
    {10125, Kind::Static, "５００円　　：", 10, 86, 58, 10},
    {10205, Kind::EditNumeric, "", 72, 84, 30, 13, style::Right | style::Number},
    {10105, Kind::Static, "枚", 104, 86, 12, 10},
    {10113, Kind::Static, "9,999,999", 124, 86, 52, 10, style::Right},
    {10135, Kind::Static, "円", 178, 86, 12, 10},
    {10126, Kind::Static, "１００円　　：", 10, 102, 58, 10},
    {10206, Kind::EditNumeric, "", 72, 100, 30, 13, style::Right | style::Number},
    {10106, Kind::Static, "枚", 104, 102, 12, 10},
    {10114, Kind::Static, "9,999,999", 124, 102, 52, 10, style::Right},
    {10136, Kind::Static, "円", 178, 102, 12, 10},
    {10127, Kind::Static, "　５０円　　：", 10, 118, 58, 10},
    {10207, Kind::EditNumeric, "", 72, 116, 30, 13, style::Right | style::Number},
    {10107, Kind::Static, "枚", 104, 118, 12, 10},
    {10115, Kind::Static, "9,999,999", 124, 118, 52, 10, style::Right},
    {10137, Kind::Static, "円", 178, 118, 12, 10},
    {10128, Kind::Static, "　１０円　　：", 10, 134, 58, 10},
    {10208, Kind::EditNumeric, "", 72, 132, 30, 13, style::Right | style::Number},
    {10108, Kind::Static, "枚", 104, 134, 12, 10},
    {10116, Kind::Static, "9,999,999", 124, 134, 52, 10, style::Right},
    {10138, Kind::Static, "円", 178, 134, 12, 10},
    {-1, Kind::Static, "［合　計］", 72, 156, 44, 10},
    {10117, Kind::Static, "9,999,999", 124, 156, 52, 10, style::Right},
    {10139, Kind::Static, "円", 178, 156, 12, 10},
};

constexpr DlgTemplate kTemplate{.number = 139, .cx = 200, .cy = 172, .items = kItems};

// One row's store key prefix and the yen of one piece; kRowsOf holds them top to bottom, so row r
// is element r - 1.
struct Row {
    const char* key;
    int yen;
};
constexpr std::array<Row, CReserveSetting::kRows> kRowsOf = {{
    {key::Change10000_, 10000},
    {key::Change5000_, 5000},
    {key::Change2000_, 2000},
    {key::Change1000_, 1000},
    {key::Change500_, 500},
    {key::Change100_, 100},
    {key::Change50_, 50},
    {key::Change10_, 10},
}};

// Rows from the top that a machine model lacks: ＫＸ－Ｑ takes no 10000- and
// 5000-yen notes, ＫＸ－Ｒ no 2000-yen notes either.
int RowsWithout(int model) { return model == 2 ? 2 : model == 3 ? 3 : 0; }

} // namespace

CReserveSetting::CReserveSetting(int pageNumber, QWidget* parent)
    : CDialogBase(kTemplate, parent), m_pageNumber(pageNumber) {
    // The range covers 10201 to 10208, so losing focus on any count edit recomputes all amounts
    // and the total.
    MapNotifyRange(EN_KILLFOCUS, CountId(1), CountId(kRows), &CReserveSetting::OnCountLeft);
}

// row must be 1 to 8; it is turned into the zero-based index of kRowsOf.
const char* CReserveSetting::RowKey(int row) { return kRowsOf[static_cast<std::size_t>(row - 1)].key; }

int CReserveSetting::Denomination(int row) { return kRowsOf[static_cast<std::size_t>(row - 1)].yen; }

bool CReserveSetting::OnInitDialog() {
    CDialogBase::OnInitDialog();
    LoadPage();
    return false;
}

void CReserveSetting::LoadPage() {
    CQuillantApp* app = AfxGetApp();
    // Without an application no row is disabled. Example: terminal type 3 gives 3, so rows 1 to 3
    // (10000, 5000 and 2000 yen) are disabled.
    const int without = app ? RowsWithout(app->m_ini.m_termType) : 0;
    for (int r = 1; r <= kRows; ++r)
        for (int id : {10120 + r, CountId(r), 10100 + r, AmountId(r), 10130 + r})
            GetDlgItem(id)->setEnabled(r > without);
    // The amounts are computed whether or not a row is enabled, so disabled rows still count
    // toward the total.
    UpdateAmounts();
}

void CReserveSetting::UpdateAmounts() {
    // The total is summed wider than int. Example: 999 pieces in each of the 10000 and 5000 rows
    // gives 9,990,000 + 4,995,000 = 14,985,000.
    long long total = 0;
    for (int r = 1; r <= kRows; ++r) {
        // An empty or negative count counts as none.
        const int count = std::max(0, Ctrl<CEditNumericCtrl>(CountId(r))->GetValue());
        // Example: 3 pieces in row 5 (500 yen) shows "1,500".
        const int amount = count * Denomination(r);
        SetDlgItemText(AmountId(r), CCommon::FormatThousands(amount));
        total += amount;
    }
    SetDlgItemText(kTotalId, CCommon::FormatThousands(static_cast<int>(total)));
}

int CReserveSetting::GetFirstFocusId() const {
    // Returns the first enabled count edit. Example: on terminal type 2 rows 1 and 2 are disabled,
    // so focus starts at 10203. If no edit is enabled, row 1's edit is returned.
    for (int r = 1; r <= kRows; ++r)
        if (GetDlgItem(CountId(r))->isEnabled()) return CountId(r);
    return CountId(1);
}
