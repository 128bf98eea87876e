/*
 * A page of 30 rows, each with two editable numeric combo boxes and a unit label after each box.
 * The page's kind chooses the lists, units, width, zero padding and text limit of every box. The
 * template is built at compile time. OnInitDialog binds the boxes and labels, runs the base
 * initialisation and then LoadPage. Selections move only as positions through GetCurSel and
 * SetCurSel; DoDataExchange moves nothing. OnNextField and OnPrevField keep Tab inside the page
 * until the last or first field, then hand it to the owner.
 */
#include "ui/controls/char_valible_param_select.h"

#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/quillant_app.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using Page = CCharValibleParamSelect;
constexpr int kRows = Page::kRows;
// 30 rows at 15 per column make two columns on the page.
constexpr int kRowsPerColumn = 15;

constexpr const char* kRowLabels[kRows] = {
    "１　　：", "２　　：", "３　　：", "４　　：", "５　　：", "６　　：", "７　　：", "８　　：",
    "９　　：", "１０　：", "１１　：", "１２　：", "１３　：", "１４　：", "１５　：", "１６　：",
    "１７　：", "１８　：", "１９　：", "２０　：", "２１　：", "２２　：", "２３　：", "２４　：",
    "２５　：", "２６　：", "２７　：", "２８　：", "２９　：", "３０　：",
};

// Row by row: label, first value, its unit, second value, its unit; rows 1..15
// on the left, 16..30 on the right. The template order is the focus order.
constexpr auto kItems = [] {
    // Five items per row give 150 items, as many as the array holds.
    std::array<DlgItem, 5 * kRows> items{};
    std::size_t i = 0;
    for (int r = 0; r < kRows; ++r) {
        // For r = 17 the row goes in the right column at x = 170 and y = 8 + 2 * 20 = 48.
        const int x = r < kRowsPerColumn ? 7 : 170;
        const int y = 8 + (r % kRowsPerColumn) * 20;
        items[i++] = {-1, Kind::Static, kRowLabels[r], x, y + 2, 32, 10};
        items[i++] = {Page::IDC_FIRST_VALUE + r, Kind::ComboNumeric, "", x + 33, y, 42, 150,
                      style::Editable | style::TabStop};
        items[i++] = {Page::IDC_FIRST_UNIT + r, Kind::Static, "", x + 77, y + 2, 22, 10};
        items[i++] = {Page::IDC_SECOND_VALUE + r, Kind::ComboNumeric, "", x + 100, y, 42, 150,
                      style::Editable | style::TabStop};
        items[i++] = {Page::IDC_SECOND_UNIT + r, Kind::Static, "", x + 144, y + 2, 12, 10};
    }
    return items;
}();
constexpr DlgTemplate kTemplate{.number = Page::kTemplateNumber, .caption = "", .cx = 327,
                                .cy = 315, .items = kItems};

// The lists, units, width, zero padding and text limit of each page kind.
struct KindRow {
    int kind;
    int firstList;  // 28 hours, 29 minutes, 30 numbers
    const char* firstUnit;
    int secondList;
    const char* secondUnit;
    int width;
    bool zeroPad;
    int limit;
};
// Each page kind names the list numbers that ListOf resolves, and the units shown after its two
// boxes.
constexpr KindRow kKinds[] = {
    {Page::kDate, 30, "ヶ月", 30, "日", 3, false, 3},
    {Page::kTime, 28, "時間", 29, "分", 2, true, 2},
    {Page::kTimeOfDay, 28, "時", 29, "分", 2, true, 2},
};

// An unknown kind falls back to the first row (kDate) instead of failing.
const KindRow& KindOf(int kind) {
    for (const KindRow& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

// Any number other than 28 or 29 selects CountItems.
const SettingList& ListOf(const CListItemConfig& lists, int number) {
    return number == 28 ? lists.HourItems : number == 29 ? lists.MinuteItems : lists.CountItems;
}

} // namespace

CCharValibleParamSelect::CCharValibleParamSelect(QWidget* parent) : CDialogBase(kTemplate, parent) {}

CComboBoxNumericCtrl* CCharValibleParamSelect::Field(int row, int field) const {
    if (row < 1 || row > kRows || field < 0 || field > 1) return nullptr;
    // First-field boxes use indexes 0..29 and second-field boxes 30..59. Row 1, field 1 is index
    // 30; row 30, field 0 is index 29.
    return m_fields[static_cast<std::size_t>(field * kRows + row - 1)];
}

int CCharValibleParamSelect::GetCurSel(int row, int field) const {
    const CComboBoxNumericCtrl* box = Field(row, field);
    return box ? box->currentIndex() : -1;
}

void CCharValibleParamSelect::SetCurSel(int row, int field, int position) {
    CComboBoxNumericCtrl* box = Field(row, field);
    if (!box) return;
    // A position outside the list becomes -1 (no selection), and the edit text is then cleared.
    box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
    box->setEditText(box->currentIndex() >= 0 ? box->itemText(box->currentIndex()) : QString());
}

void CCharValibleParamSelect::DoDataExchange(CDataExchange& /*dx*/) {
    // The owner moves the selections itself (positions, not texts).
}

bool CCharValibleParamSelect::OnInitDialog() {
    for (int r = 0; r < kRows; ++r) {
        const auto at = static_cast<std::size_t>(r);
        Bind(IDC_FIRST_VALUE + r, m_fields[at]);
        // m_fields and m_units use the same layout: first field at r, second field at kRows + r.
        Bind(IDC_SECOND_VALUE + r, m_fields[kRows + at]);
        Bind(IDC_FIRST_UNIT + r, m_units[at]);
        Bind(IDC_SECOND_UNIT + r, m_units[kRows + at]);
    }
    CDialogBase::OnInitDialog();
    // LoadPage runs after the bindings and the base initialisation, because Field() is
    // dereferenced there without a null check.
    LoadPage();
    return true;
}

void CCharValibleParamSelect::FillLists() {
    const CListItemConfig& lists = AfxGetApp()->m_lists;
    const KindRow& kind = KindOf(m_pageKind);
    for (int field = 0; field < 2; ++field) {
        QStringList texts;
        for (const TYPE_SETTEING_LIST& item : ListOf(lists, field == 0 ? kind.firstList : kind.secondList))
            texts << FromSj(item.text);
        // The same texts go into the box of each of the 30 rows in this field's column.
        for (int r = 1; r <= kRows; ++r) Field(r, field)->addItems(texts);
    }
}

void CCharValibleParamSelect::LoadPage() {
    FillLists();
    const KindRow& kind = KindOf(m_pageKind);
    const QString units[2] = {QString::fromUtf8(kind.firstUnit), QString::fromUtf8(kind.secondUnit)};
    for (int r = 1; r <= kRows; ++r) {
        for (int field = 0; field < 2; ++field) {
            CComboBoxNumericCtrl* box = Field(r, field);
            box->SetWidth(kind.width);
            box->SetZeroPad(kind.zeroPad);
            // The limit stops typing beyond the kind's width: 3 characters for dates, 2 for times.
            box->lineEdit()->setMaxLength(kind.limit);
            m_units[static_cast<std::size_t>(field * kRows + r - 1)]->setText(units[field]);
        }
    }
    // UpdateData runs DoDataExchange, which moves nothing on this page.
    UpdateData(false);
}

LRESULT CCharValibleParamSelect::OnNextField(WPARAM wParam, LPARAM /*lParam*/) {
    // wParam is the id of the field being left. Only the last tab control hands Tab to the owner,
    // with the same id; any other field moves the focus within the page.
    if (static_cast<int>(wParam) == GetLastTabControl())
        ::SendMessage(GetParentWnd(this), WM_USER_NEXT_FIELD, wParam, 0);
    else
        NextDlgCtrl();
    return 0;
}

LRESULT CCharValibleParamSelect::OnPrevField(WPARAM wParam, LPARAM /*lParam*/) {
    // Mirror of OnNextField. Shift+Tab on the first tab control goes to the owner as
    // WM_USER_FOCUS_FIELD.
    if (static_cast<int>(wParam) == GetFirstTabControl())
        ::SendMessage(GetParentWnd(this), WM_USER_FOCUS_FIELD, wParam, 0);
    else
        PrevDlgCtrl();
    return 0;
}
