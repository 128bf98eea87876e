/*
 * Builds page 2 of the menu screen from a fixed control table and disables the controls that the
 * configured terminal model lacks. The constructor only passes the template to CDialogBase.
 * OnInitDialog runs the base initialization first, so the controls exist before it reads
 * m_ini.m_termType and greys out whole id groups. The two getters read the radio pairs back
 * through one shared helper, which reports which of two adjacent buttons is checked.
 */
#include "ui/screens/menu_form.h"

#include "ui/shell/quillant_app.h"

#include <QAbstractButton>

namespace {

// Each entry gives id, kind, caption, then x, y, width and height; style::Group on 10401 and 10403
// starts each of the two radio pairs.
constexpr DlgItem kItems[] = {
    {10901, Kind::Static, "券サイズ　　　　：", 10, 12, 74, 10},
    {10301, Kind::ComboBoxCtrl, "", 86, 10, 60, 150},
    {10902, Kind::Static, "券フォーマット　：", 10, 32, 74, 10},
    {10401, Kind::RadioCtrl, "固定", 86, 32, 40, 10, style::Group},
    {10402, Kind::RadioCtrl, "フリー", 130, 32, 40, 10},
    {10903, Kind::Static, "ロール紙　　　　：", 10, 52, 74, 10},
    {10403, Kind::RadioCtrl, "ロール紙Ａ", 86, 52, 56, 10, style::Group},
    {10404, Kind::RadioCtrl, "ロール紙Ｂ", 146, 52, 56, 10},
    {10171, Kind::GroupBox, "【画像印字】", 10, 72, 380, 56},
    {10172, Kind::Static, "印字１　　：", 14, 88, 48, 10},
    {10302, Kind::ComboBoxCtrl, "", 64, 86, 50, 100},
    {10174, Kind::Static, "［縦位置", 120, 88, 32, 10},
    {10206, Kind::EditNumeric, "", 154, 86, 22, 13, style::Right | style::Number},
    {10176, Kind::Static, "］", 178, 88, 8, 10},
    {10106, Kind::Static, "mm（0～200）", 188, 88, 56, 10},
    {10178, Kind::Static, "[横位置", 250, 88, 32, 10},
    {10208, Kind::EditNumeric, "", 284, 86, 22, 13, style::Right | style::Number},
    {10180, Kind::Static, "］", 308, 88, 8, 10},
    {10108, Kind::Static, "mm（0～54）", 318, 88, 56, 10},
    {10173, Kind::Static, "印字２　　：", 14, 108, 48, 10},
    {10303, Kind::ComboBoxCtrl, "", 64, 106, 50, 100},
    {10175, Kind::Static, "［縦位置", 120, 108, 32, 10},
    {10207, Kind::EditNumeric, "", 154, 106, 22, 13, style::Right | style::Number},
    {10177, Kind::Static, "］", 178, 108, 8, 10},
    {10107, Kind::Static, "mm（0～200）", 188, 108, 56, 10},
    {10179, Kind::Static, "[横位置", 250, 108, 32, 10},
    {10209, Kind::EditNumeric, "", 284, 106, 22, 13, style::Right | style::Number},
    {10181, Kind::Static, "］", 308, 108, 8, 10},
    {10109, Kind::Static, "mm（0～54）", 318, 108, 56, 10},
    {10161, Kind::GroupBox, "【横ミシン目】", 10, 134, 200, 104},
    {10162, Kind::Static, "ミシン目１　 ：", 18, 150, 60, 10},
    {10201, Kind::EditNumeric, "", 80, 148, 22, 13, style::Right | style::Number},
    {10101, Kind::Static, "mm（0～255）", 106, 150, 80, 10},
    {10163, Kind::Static, "ミシン目２　 ：", 18, 168, 60, 10},
    {10202, Kind::EditNumeric, "", 80, 166, 22, 13, style::Right | style::Number},
    {10102, Kind::Static, "mm（0～255）", 106, 168, 80, 10},
    {10164, Kind::Static, "ミシン目３　 ：", 18, 186, 60, 10},
    {10203, Kind::EditNumeric, "", 80, 184, 22, 13, style::Right | style::Number},
    {10103, Kind::Static, "mm（0～255）", 106, 186, 80, 10},
    {10165, Kind::Static, "ミシン目４　 ：", 18, 204, 60, 10},
    {10204, Kind::EditNumeric, "", 80, 202, 22, 13, style::Right | style::Number},
    {10104, Kind::Static, "mm（0～255）", 106, 204, 80, 10},
    {10166, Kind::Static, "ミシン目５　 ：", 18, 222, 60, 10},
    {10205, Kind::EditNumeric, "", 80, 220, 22, 13, style::Right | style::Number},
    {10105, Kind::Static, "mm（0～255）", 106, 222, 80, 10},
};

constexpr DlgTemplate kTemplate{
    .number = CMenuForm::kTemplateNumber, .caption = "", .cx = 576, .cy = 324, .items = kItems};

// The controls of 【画像印字】 (model 1 only) and of 【横ミシン目】 (models 1 and 2).
constexpr int kImageIds[] = {10171, 10172, 10173, 10174, 10175, 10176, 10177, 10178, 10179, 10180,
                             10181, 10302, 10303, 10206, 10207, 10208, 10209, 10106, 10107, 10108, 10109};
// Sixteen ids: the group box 10161, five labels 10162 to 10166, the five edits 10201 to 10205 and
// their five range hints 10101 to 10105.
constexpr int kPerforationIds[] = {10161, 10162, 10163, 10164, 10165, 10166, 10201, 10202,
                                   10203, 10204, 10205, 10101, 10102, 10103, 10104, 10105};

// Tests first before first + 1 and returns the offset of the first checked button, or -1 when
// neither is checked; with フリー (10402) checked, CheckedIn(page, 10401) gives 1. Both ids must be
// buttons on the page, because the result of Ctrl is used directly.
int CheckedIn(const CDialogBase& page, int first) {
    for (int i = 0; i < 2; ++i)
        if (page.Ctrl<QAbstractButton>(first + i)->isChecked()) return i;
    return -1;
}

} // namespace

CMenuForm::CMenuForm() : CDialogBase(kTemplate) {}

bool CMenuForm::OnInitDialog() {
    CDialogBase::OnInitDialog();
    const int model = AfxGetApp()->m_ini.m_termType;
    // Model 3 keeps only roll paper A usable; roll B is greyed, but its checked state is not
    // touched here.
    if (model == 3) GetDlgItem(IDC_ROLL_B)->setEnabled(false);
    // The image printing group and its fields stay enabled only on model 1.
    if (model != 1)
        for (int id : kImageIds) GetDlgItem(id)->setEnabled(false);
    // Perforations need model 1 or 2: model 2 loses only the image group, while model 3 loses roll
    // B, images and perforations.
    if (model != 1 && model != 2)
        for (int id : kPerforationIds) GetDlgItem(id)->setEnabled(false);
    return true;
}

// The buttons are ordered 10401 then 10402, so 0 means 固定 and 1 means フリー.
int CMenuForm::GetTicketFormat() const { return CheckedIn(*this, IDC_FIXED); }

int CMenuForm::GetRollPaper() const { return CheckedIn(*this, IDC_ROLL_A); }
