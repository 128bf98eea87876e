/*
 * Builds the print page of the totals-journal screen from a fixed control table: six radio buttons
 * for the print form, a numeric copies box and ten option check boxes. LoadPage only enables or
 * disables option boxes by the machine model in the application's INI record and never changes
 * their values. GetFirstFocusId reads the radio group back to pick the control that takes focus.
 */
#include "ui/screens/total_journal_print.h"

#include "ui/shell/quillant_app.h"

#include <initializer_list>

namespace {

// Only the first radio button carries style::Group, so buttons 10401 to 10406 read back through
// dx.Radio as one index from 0 to 5; the check boxes 10501 to 10510 are OptionId(1) to
// OptionId(10).
constexpr DlgItem kItems[] = {
    {-1, Kind::GroupBox, "【印字形式】", 5, 5, 170, 92},
    {10401, Kind::RadioCtrl, "メニュー別", 15, 19, 150, 10, style::Group},
    {10402, Kind::RadioCtrl, "メニューグループ別", 15, 31, 150, 10},
    {10403, Kind::RadioCtrl, "口座別", 15, 43, 150, 10},
    {10404, Kind::RadioCtrl, "売れ筋（売上枚数）", 15, 55, 150, 10},
    {10405, Kind::RadioCtrl, "売れ筋（売上金額）", 15, 67, 150, 10},
    {10406, Kind::RadioCtrl, "総計情報のみ", 15, 79, 150, 10},
    {-1, Kind::Static, "印字枚数　：", 190, 20, 50, 10},
    {10201, Kind::EditNumeric, "", 242, 18, 16, 13, style::Right | style::Number},
    {10101, Kind::Static, "枚（1～3）", 262, 20, 60, 10},
    {-1, Kind::Static, "※クリア印字時のみ有効。", 190, 38, 120, 10},
    {-1, Kind::GroupBox, "【オプション印字】", 5, 102, 360, 80},
    {10501, Kind::CheckBoxCtrl, "簡易メニューグループ別集計", 15, 116, 165, 10},
    {10502, Kind::CheckBoxCtrl, "時間帯別集計", 15, 128, 165, 10},
    {10503, Kind::CheckBoxCtrl, "時間帯別メニューグループ別集計", 15, 140, 165, 10},
    {10504, Kind::CheckBoxCtrl, "価格帯別集計", 15, 152, 165, 10},
    {10505, Kind::CheckBoxCtrl, "後決済集計", 15, 164, 165, 10},
    {10506, Kind::CheckBoxCtrl, "入出金情報集計", 190, 116, 165, 10},
    {10507, Kind::CheckBoxCtrl, "つり銭補充集計", 190, 128, 165, 10},
    {10508, Kind::CheckBoxCtrl, "つり銭引出集計", 190, 140, 165, 10},
    {10509, Kind::CheckBoxCtrl, "硬貨回収集計", 190, 152, 165, 10},
    {10510, Kind::CheckBoxCtrl, "Ｐカード集計", 190, 164, 165, 10},
};

constexpr DlgTemplate kTemplate{.number = 216, .cx = 370, .cy = 188, .items = kItems};

// Optional totals a machine model does not print.
std::initializer_list<int> MissingOptions(int model) {
    // Indices here are OptionId indices from 1 to 10; any model other than 2 or 3 gets the empty
    // list, so no box is disabled.
    static constexpr std::initializer_list<int> none = {};
    static constexpr std::initializer_list<int> modelQ = {4, 5, 10};
    static constexpr std::initializer_list<int> modelR = {5, 9, 10};
    return model == 2 ? modelQ : model == 3 ? modelR : none;
}

} // namespace

CTotalJournalPrint::CTotalJournalPrint(QWidget* parent) : CDialogBase(kTemplate, parent) {}

bool CTotalJournalPrint::OnInitDialog() {
    CDialogBase::OnInitDialog();
    LoadPage();
    return false;
}

void CTotalJournalPrint::LoadPage() {
    CQuillantApp* app = AfxGetApp();
    // Every box is enabled before the model check, so a box disabled under another model comes
    // back, even when there is no application object.
    for (int i = 1; i <= kOptions; ++i) GetDlgItem(OptionId(i))->setEnabled(true);
    if (!app) return;
    // For example, m_termType 3 disables boxes 10505, 10509 and 10510.
    for (int i : MissingOptions(app->m_ini.m_termType)) GetDlgItem(OptionId(i))->setEnabled(false);
}

int CTotalJournalPrint::GetFirstFocusId() {
    // form starts at -1 and any index outside 0 to 5 falls back to the first button; a chosen
    // index of 3 gives 10404.
    int form = -1;
    CDataExchange dx(*this, true);
    dx.Radio(kFirstFormId, form);
    return form >= 0 && form < kForms ? kFirstFormId + form : kFirstFormId;
}
