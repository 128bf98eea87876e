/*
 * Sets up the totals-journal screen as two tab pages. The print page's controls are bound to store
 * keys through the kPrintFields table. The detail page gets one hand-built field per print form,
 * which keeps that form's item states as one string at TotalJournalDetailItem index f+1. On
 * opening, focus goes to the print page's first-focus control.
 */
#include "ui/screens/c11_total_journal.h"

#include "model/data_config.h"
#include "model/keys.h"

namespace {

// Only the tab control and the two buttons are in this layout. The page controls belong to the
// page objects added in the constructor.
constexpr DlgItem kItems[] = {
    {IDC_TAB, Kind::TabCtrl, "", 7, 7, 384, 230},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 281, 245, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 341, 245, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 215, .caption = "集計ジャーナル", .cx = 398, .cy = 269, .items = kItems};

using Print = CTotalJournalPrint;

// In the screen's order: changed test, check and store follow it.
const FieldRow kPrintFields[] = {
    {Print::kFirstFormId, FieldKind::Radio, key::TotalJournalType},
    {Print::kCopiesId, FieldKind::Numeric, key::TotalJournalCount, {.hintId = Print::kCopiesHintId}},
    {Print::OptionId(1), FieldKind::Check, key::TotalJournalOption, {.index = 1}},
    {Print::OptionId(2), FieldKind::Check, key::TotalJournalOption, {.index = 2}},
    {Print::OptionId(3), FieldKind::Check, key::TotalJournalOption, {.index = 3}},
    {Print::OptionId(4), FieldKind::Check, key::TotalJournalOption, {.index = 4}},
    {Print::OptionId(5), FieldKind::Check, key::TotalJournalOption, {.index = 5}},
    {Print::OptionId(6), FieldKind::Check, key::TotalJournalOption, {.index = 6}},
    {Print::OptionId(7), FieldKind::Check, key::TotalJournalOption, {.index = 7}},
    {Print::OptionId(8), FieldKind::Check, key::TotalJournalOption, {.index = 8}},
    {Print::OptionId(9), FieldKind::Check, key::TotalJournalOption, {.index = 9}},
    {Print::OptionId(10), FieldKind::Check, key::TotalJournalOption, {.index = 10}},
};

} // namespace

// Both pages are created with this screen as their parent. The print page is added first, so it is
// the first tab.
C11_TotalJournal::C11_TotalJournal(QWidget* parent)
    : CSettingScreen(kTemplate, parent), m_print(this), m_detail(this) {
    AddPage("　ジャーナル印字　", m_print);
    AddPage("　　 詳細設定 　　", m_detail);
    AddFields(m_print, kPrintFields);
    // The item states of each print form, as "0,1,2,0".
    for (int f = 0; f < CTotalJournalDetail::kForms; ++f) {
        Field field;
        // Form f is 0-based and its store index is f+1. The detail page refreshes only after the
        // last form's values are set, which relies on the forms loading in ascending f.
        field.load = [this, f] {
            m_detail.SetItemValues(f, Data().GetStringAt(key::TotalJournalDetailItem, f + 1));
            if (f == CTotalJournalDetail::kForms - 1) m_detail.Refresh();
        };
        // The page's value string is compared as text with the stored one.
        field.changed = [this, f] {
            return m_detail.GetItemValues(f) != Data().GetStringAt(key::TotalJournalDetailItem, f + 1);
        };
        field.save = [this, f] {
            Data().SetStringAt(key::TotalJournalDetailItem, f + 1, m_detail.GetItemValues(f), 0);
        };
        AddField(std::move(field));
    }
}

// The base setup runs first. Focus is then set on the print page, and false is returned because
// focus was set here.
bool C11_TotalJournal::OnInitDialog() {
    CSettingScreen::OnInitDialog();
    // The print page's chosen form (its first one when none is).
    m_print.GotoDlgCtrl(m_print.GetFirstFocusId());
    return false;
}
