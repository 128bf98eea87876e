/*
 * Builds the names screen: nine ticket edits (the set ticket, four prices and four actions) and
 * twelve plain menu-group edits, each bound to a name key. The special-character button is routed
 * only to the ticket edits and limited to 16-dot characters. After each load, EnableForOptions
 * disables the price-band and action controls that the ini options rule out. After each save the
 * menu-group list is rebuilt from the new names.
 */
#include "ui/screens/c19_name.h"

#include "model/keys.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/screens/c23_00_special_char.h"
#include "ui/shell/quillant_app.h"

namespace {

// Labels of the menu-group rows, in the template's order.
#define KX_GROUP_ROW(i, label)                                                                                   \
    {10125 + (i), Kind::Static, label, 14 + 203 * (((i) - 1) / 6), 154 + 18 * (((i) - 1) % 6), 104, 10},          \
        {10200 + (i), Kind::EditBox, "", 118 + 203 * (((i) - 1) / 6), 152 + 18 * (((i) - 1) % 6), 88, 13}

// KX_GROUP_ROW places group i in column (i-1)/6 and row (i-1)%6. For example, group 8 lands in
// column 1, row 1, with its label at x 14+203=217, y 154+18=172 and its edit id 10208.
constexpr DlgItem kItems[] = {
    {10122, Kind::GroupBox, "【セット券名称】", 7, 6, 406, 32},
    {10121, Kind::Static, "セット券　　　　：", 14, 20, 74, 10},
    {10125, Kind::Static, "（全角１０文字まで）", 210, 20, 100, 10},
    {10111, Kind::GroupBox, "【価格名称】", 7, 44, 200, 92},
    {10113, Kind::Static, "標準価格　　　　：", 14, 58, 74, 10},
    {10114, Kind::Static, "価格Ａ　　　　　：", 14, 76, 74, 10},
    {10115, Kind::Static, "価格Ｂ　　　　　：", 14, 94, 74, 10},
    {10116, Kind::Static, "価格Ｃ　　　　　：", 14, 112, 74, 10},
    {10112, Kind::GroupBox, "【アクション名称】", 213, 44, 200, 92},
    {10117, Kind::Static, "標準　　　　　　：", 220, 58, 74, 10},
    {10118, Kind::Static, "アクション１　　：", 220, 76, 74, 10},
    {10119, Kind::Static, "アクション２　　：", 220, 94, 74, 10},
    {10120, Kind::Static, "アクション３　　：", 220, 112, 74, 10},
    {10123, Kind::GroupBox, "【集計用メニューグループ名称】", 7, 142, 406, 120},
    {10101, Kind::EditTicket, "", 90, 17, 112, 16},
    {10102, Kind::EditTicket, "", 90, 55, 112, 16},
    {10103, Kind::EditTicket, "", 90, 73, 112, 16},
    {10104, Kind::EditTicket, "", 90, 91, 112, 16},
    {10105, Kind::EditTicket, "", 90, 109, 112, 16},
    {10106, Kind::EditTicket, "", 296, 55, 112, 16},
    {10107, Kind::EditTicket, "", 296, 73, 112, 16},
    {10108, Kind::EditTicket, "", 296, 91, 112, 16},
    {10109, Kind::EditTicket, "", 296, 109, 112, 16},
    KX_GROUP_ROW(1, "メニューグループ１　："),
    KX_GROUP_ROW(2, "メニューグループ２　："),
    KX_GROUP_ROW(3, "メニューグループ３　："),
    KX_GROUP_ROW(4, "メニューグループ４　："),
    KX_GROUP_ROW(5, "メニューグループ５　："),
    KX_GROUP_ROW(6, "メニューグループ６　："),
    KX_GROUP_ROW(7, "メニューグループ７　："),
    KX_GROUP_ROW(8, "メニューグループ８　："),
    KX_GROUP_ROW(9, "メニューグループ９　："),
    KX_GROUP_ROW(10, "メニューグループ１０："),
    KX_GROUP_ROW(11, "メニューグループ１１："),
    KX_GROUP_ROW(12, "メニューグループ１２："),
    {C19_Name::IDC_SPECIAL_CHAR, Kind::ButtonCtrl, "特殊文字", 7, 270, 60, 16, style::Disabled},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 303, 270, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 363, 270, 50, 16},
};
#undef KX_GROUP_ROW

constexpr DlgTemplate kTemplate{.number = C19_Name::IDD, .caption = "各種名称", .cx = 420, .cy = 294, .items = kItems};

} // namespace

C19_Name::C19_Name(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    AddField({IDC_SET_TICKET, FieldKind::Ticket, key::NameSetTicket});
    // Price names use indices 1 to 4 of NamePrice: index 1 is the standard price at 10102, and
    // indices 2 to 4 are bands Ａ to Ｃ at 10103 to 10105.
    for (int i = 0; i < 4; ++i) AddField({IDC_PRICE_FIRST + i, FieldKind::Ticket, key::NamePrice, {.index = i + 1}});
    for (int i = 0; i < 4; ++i) AddField({IDC_ACTION_FIRST + i, FieldKind::Ticket, key::NameAction, {.index = i + 1}});
    // The group edits 10201 to 10212 are plain Text fields, so they are left out of the
    // special-character routing below.
    for (int i = 0; i < kGroups; ++i) AddField({IDC_GROUP_FIRST + i, FieldKind::Text, key::NameMenuGroup, {.index = i + 1}});
    // Names are printed in the 16-dot font: the 24-dot characters cannot be chosen.
    SetCharRouting({.ticketIds = {10101, 10102, 10103, 10104, 10105, 10106, 10107, 10108, 10109},
                    .specialCharId = IDC_SPECIAL_CHAR,
                    .sizeRestriction = C23_00SpecialChar::kOnly16});
}

void C19_Name::LoadSettings() {
    CSettingScreen::LoadSettings();
    EnableForOptions();
}

void C19_Name::EnableForOptions() {
    const CIniFileConfig& ini = App().m_ini;
    // Without a card unit, only bands Ａ to Ｃ are disabled (labels 10114 to 10116, edits 10103 to
    // 10105). The standard price 10102 and the price group box stay enabled.
    if (ini.m_cardUnit == 0) {
        for (int id : {10114, 10115, 10116}) GetDlgItem(id)->setEnabled(false);
        for (int id : {10103, 10104, 10105}) Ctrl<CEditTicketCtrl>(id)->SetEnabled(0);
    }
    // Without the 2-action setting, the whole action group box is disabled, along with all four
    // action edits, including the standard action at 10106.
    if (ini.m_2Action == 0) {
        for (int id : {10112, 10117, 10118, 10119, 10120}) GetDlgItem(id)->setEnabled(false);
        for (int id : {10106, 10107, 10108, 10109}) Ctrl<CEditTicketCtrl>(id)->SetEnabled(0);
    }
}

void C19_Name::SaveSettings() {
    // The base save runs first, so the list is rebuilt from the names just stored.
    CSettingScreen::SaveSettings();
    // Screens opened from now on offer the new group names.
    Lists().BuildMenuGroupList();
}
