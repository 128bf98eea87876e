/*
 * Builds the receipt base page from a fixed head (issue radios, active-time edit, picture group
 * box) followed by two picture rows made by PictureRowItems, with ids from RowIds. On init,
 * EnableForModel disables the whole picture block unless the application's terminal type is
 * kModelP. The two tab helpers give the checked issue radio as the first stop, and the later
 * enabled horizontal edit as the last stop, else the active-time edit.
 */
#include "ui/screens/receipt_base_setting.h"

#include "ui/screens/picture_row_items.h"
#include "ui/shell/quillant_app.h"

#include <QAbstractButton>

namespace {

constexpr std::array<DlgItem, 10> kHead = {{
    {10106, Kind::Static, "領収書発行　　　　　　：", 12, 16, 100, 10},
    {10107, Kind::Static, "領収書ボタン有効時間　：", 12, 40, 100, 10},
    {10101, Kind::Static, "秒（1～99）", 148, 40, 60, 10},
    {10108, Kind::Static, "※99=無制限", 212, 40, 60, 10},
    {10171, Kind::GroupBox, "【画像印字】", 8, 62, 410, 62},
    {10401, Kind::RadioCtrl, "発行しない", 114, 16, 56, 10, style::Group},
    {10402, Kind::RadioCtrl, "簡易", 174, 16, 34, 10},
    {10403, Kind::RadioCtrl, "詳細", 212, 16, 34, 10},
    {10404, Kind::RadioCtrl, "詳細（消費税印字）", 250, 16, 90, 10},
    {10201, Kind::EditNumeric, "", 114, 38, 28, 13, style::Right | style::Number},
}};

// Row r: label 10171+r, combo 10300+r, vertical 10201+r, horizontal 10203+r.
constexpr PictureRowIds RowIds(int r) {
    // Example: RowIds(1) gives label 10172, combo 10301, vertical 10202, hint 10102, horizontal
    // 10204, hint 10104; RowIds(2) gives 10173, 10302, 10203, 10103, 10205, 10105.
    return {10171 + r, 10300 + r, 10173 + r, 10201 + r, 10101 + r,
            10175 + r, 10177 + r, 10203 + r, 10103 + r, 10179 + r};
}

constexpr auto kItems = WithPictureRows(kHead, PictureRowItems(RowIds(1), 78, "印字１　　："),
                                        PictureRowItems(RowIds(2), 100, "印字２　　："));

constexpr DlgTemplate kTemplate{
    .number = CReceiptBaseSetting::IDD, .cx = 576, .cy = 324, .items = kItems};

constexpr int kModelP = 1;

} // namespace

CReceiptBaseSetting::CReceiptBaseSetting() : CDialogBase(kTemplate) {}

bool CReceiptBaseSetting::OnInitDialog() {
    CDialogBase::OnInitDialog();
    EnableForModel();
    return true;
}

// Pictures are printed on ＫＸ－Ｐ only.
void CReceiptBaseSetting::EnableForModel() {
    const CQuillantApp* app = AfxGetApp();
    // Without an application the picture block is disabled as well.
    if (app && app->m_ini.m_termType == kModelP)
        return;
    // 10171 to 10181 covers the group box and every static of both picture rows: labels 10172-3,
    // vertical labels 10174-5, closes 10176-7, horizontal labels 10178-9 and closes 10180-1.
    for (int id = 10171; id <= 10181; ++id)
        GetDlgItem(id)->setEnabled(false);
    for (int id : {10301, 10302, 10202, 10203, 10204, 10205, 10102, 10103, 10104, 10105})
        GetDlgItem(id)->setEnabled(false);
}

int CReceiptBaseSetting::GetFirstTabControl() const {
    // Walks the four issue radios 10401 to 10404; with none checked the base decides.
    for (int i = 0; i < 4; ++i)
        if (Ctrl<QAbstractButton>(IDC_ISSUE + i)->isChecked())
            return IDC_ISSUE + i;
    return CDialogBase::GetFirstTabControl();
}

int CReceiptBaseSetting::GetLastTabControl() const {
    // Row 2 is tried first because it lies lower in the tab order; on other models both are
    // disabled, so the active-time edit is the last stop.
    for (int id : {HorizontalId(2), HorizontalId(1)})
        if (GetDlgItem(id)->isEnabled())
            return id;
    return IDC_ACTIVE_TIME;
}
