#include "ui/screens/receipt_base_setting.h"

#include "ui/shell/quillant_app.h"

#include <QAbstractButton>

namespace {

// One picture row at `y`; ids of row r.
#define KX_PICTURE_ROW(r, y, label)                                                                  \
    {10171 + (r), Kind::Static, label, 16, (y) + 2, 48, 10},                                         \
        {10173 + (r), Kind::Static, "［縦位置", 136, (y) + 2, 36, 10},                               \
        {10101 + (r), Kind::Static, "mm（0～200）", 202, (y) + 2, 56, 10},                           \
        {10175 + (r), Kind::Static, "］", 258, (y) + 2, 10, 10},                                     \
        {10177 + (r), Kind::Static, "[横位置", 276, (y) + 2, 36, 10},                                \
        {10103 + (r), Kind::Static, "mm（0～54）", 342, (y) + 2, 52, 10},                            \
        {10179 + (r), Kind::Static, "］", 394, (y) + 2, 10, 10},                                     \
        {10300 + (r), Kind::ComboBoxCtrl, "", 66, y, 62, 80},                                        \
        {10201 + (r), Kind::EditNumeric, "", 172, y, 28, 13, style::Right | style::Number},          \
        {10203 + (r), Kind::EditNumeric, "", 312, y, 28, 13, style::Right | style::Number}

constexpr DlgItem kItems[] = {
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
    KX_PICTURE_ROW(1, 78, "印字１　　："),
    KX_PICTURE_ROW(2, 100, "印字２　　："),
};
#undef KX_PICTURE_ROW

constexpr DlgTemplate kTemplate{.number = CReceiptBaseSetting::IDD, .cx = 576, .cy = 324, .items = kItems};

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
    if (app && app->m_ini.m_termType == kModelP) return;
    for (int id = 10171; id <= 10181; ++id) GetDlgItem(id)->setEnabled(false);
    for (int id : {10301, 10302, 10202, 10203, 10204, 10205, 10102, 10103, 10104, 10105})
        GetDlgItem(id)->setEnabled(false);
}

int CReceiptBaseSetting::GetFirstTabControl() const {
    for (int i = 0; i < 4; ++i)
        if (Ctrl<QAbstractButton>(IDC_ISSUE + i)->isChecked()) return IDC_ISSUE + i;
    return CDialogBase::GetFirstTabControl();
}

int CReceiptBaseSetting::GetLastTabControl() const {
    for (int id : {HorizontalId(2), HorizontalId(1)})
        if (GetDlgItem(id)->isEnabled()) return id;
    return IDC_ACTIVE_TIME;
}
