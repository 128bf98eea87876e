/*
 * Builds the coupon base page from a fixed item table plus two picture rows. At init it relabels
 * row 1, hides every control of row 2 and enables controls according to the terminal type in the
 * app's INI data. The tab-order overrides start and end on whichever radio button or picture edit
 * can take focus. The picture choices are read from the app's bitmap list.
 */
#include "ui/screens/coupon_ticket_base_setting.h"

#include "platform/cp932.h"
#include "ui/screens/picture_row_items.h"
#include "ui/shell/quillant_app.h"

#include <QAbstractButton>

#include <stdexcept>

namespace {

constexpr std::array<DlgItem, 8> kHead = {{
    {10106, Kind::Static, "発券タイプ　　　　：", 12, 16, 86, 10},
    {10107, Kind::Static, "表紙有無　　　　　：", 12, 36, 86, 10},
    {10171, Kind::GroupBox, "【画像印字】", 8, 58, 410, 40},
    {10401, Kind::RadioCtrl, "綴り発券", 100, 16, 50, 10, style::Group},
    {10402, Kind::RadioCtrl, "分割発券", 154, 16, 50, 10},
    {10403, Kind::RadioCtrl, "バラ発券", 208, 16, 50, 10},
    {10404, Kind::RadioCtrl, "あり", 100, 36, 50, 10, style::Group},
    {10405, Kind::RadioCtrl, "なし", 154, 36, 50, 10},
}};

// Row r: label 10171+r, combo 10300+r, vertical 10200+r, horizontal 10202+r.
constexpr PictureRowIds RowIds(int r) {
    // For row 2 this yields 10173, 10302, 10175, 10202, 10102, 10177, 10179, 10204, 10104 and
    // 10181, the same ten ids that OnInitDialog hides.
    return {10171 + r, 10300 + r, 10173 + r, 10200 + r, 10100 + r,
            10175 + r, 10177 + r, 10202 + r, 10102 + r, 10179 + r};
}

constexpr auto kItems = WithPictureRows(kHead, PictureRowItems(RowIds(1), 74, "印字１　　："),
                                        PictureRowItems(RowIds(2), 104, "印字２　　："));

constexpr DlgTemplate kTemplate{
    .number = CCouponTicketBaseSetting::IDD, .cx = 576, .cy = 324, .items = kItems};

constexpr int kModelP = 1;
constexpr int kModelQ = 2;

} // namespace

CCouponTicketBaseSetting::CCouponTicketBaseSetting() : CDialogBase(kTemplate) {}

bool CCouponTicketBaseSetting::OnInitDialog() {
    CDialogBase::OnInitDialog();
    // One picture row is offered: its label carries no number.
    SetDlgItemText(10172, "印字　　　："_sj);
    for (int id : {10173, 10175, 10177, 10179, 10181, 10302, 10202, 10204, 10102, 10104})
        GetDlgItem(id)->hide();
    EnableForModel();
    return true;
}

void CCouponTicketBaseSetting::EnableForModel() {
    const CQuillantApp* app = AfxGetApp();
    // Without an app the model is 0, which takes the most restricted path: pictures off and only
    // the third issue-type button left enabled.
    const int model = app ? app->m_ini.m_termType : 0;
    if (model == kModelP)
        return;
    // Ids 10171 through 10181 cover the group box and every non-edit id that RowIds gives either
    // row.
    for (int id = 10171; id <= 10181; ++id)
        GetDlgItem(id)->setEnabled(false);
    for (int id : {10301, 10302, 10201, 10202, 10203, 10204, 10101, 10102, 10103, 10104})
        GetDlgItem(id)->setEnabled(false);
    // Any model other than 1 and 2 keeps only 10403 usable among the issue types.
    if (model != kModelQ)
        for (int id : {10401, 10402})
            GetDlgItem(id)->setEnabled(false);
}

int CCouponTicketBaseSetting::GetFirstTabControl() const {
    for (int i = 0; i < 3; ++i)
        if (Ctrl<QAbstractButton>(IDC_TYPE + i)->isChecked())
            return IDC_TYPE + i;
    return CDialogBase::GetFirstTabControl();
}

int CCouponTicketBaseSetting::GetLastTabControl() const {
    // OnInitDialog hides 10204, so this branch is taken only if something shows it again; 10203
    // stays enabled only on model 1.
    if (!GetDlgItem(HorizontalId(2))->isHidden())
        return HorizontalId(2);
    if (GetDlgItem(HorizontalId(1))->isEnabled())
        return HorizontalId(1);
    for (int i = 0; i < 2; ++i)
        if (Ctrl<QAbstractButton>(IDC_COVER + i)->isChecked())
            return IDC_COVER + i;
    return CDialogBase::GetLastTabControl();
}

int CCouponTicketBaseSetting::GetPictureCount() const {
    const CQuillantApp* app = AfxGetApp();
    return app ? static_cast<int>(app->m_lists.BitMapItems.size()) : 0;
}

void CCouponTicketBaseSetting::GetPictureItem(int index, int& value, std::string& text) const {
    // The range is checked before AfxGetApp() is dereferenced, so a missing app (count 0) throws
    // instead.
    if (index < 0 || index >= GetPictureCount())
        throw std::invalid_argument("picture entry out of range");
    const TYPE_SETTEING_LIST& item =
        AfxGetApp()->m_lists.BitMapItems[static_cast<std::size_t>(index)];
    value = item.value;
    text = item.text;
}
