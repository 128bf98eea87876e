#include "ui/screens/c01_term_shop.h"

#include "model/keys.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c23_00_special_char.h"

namespace {

constexpr DlgItem kItems[] = {
    {10901, Kind::GroupBox, "【号機設定】", 7, 6, 325, 34},
    {10902, Kind::Static, "号機　　　　：", 17, 21, 58, 10},
    {10101, Kind::Static, "号機（001～999）", 122, 21, 110, 10},
    {10903, Kind::GroupBox, "【店舗設定】", 7, 46, 325, 160},
    {10904, Kind::Static, "店舗名　　　：", 17, 62, 58, 10},
    {10905, Kind::Static, "住所　　　　：", 17, 84, 58, 10},
    {10906, Kind::Static, "店舗情報１　：", 17, 106, 58, 10},
    {10907, Kind::Static, "店舗情報２　：", 17, 128, 58, 10},
    {10102, Kind::Static, "（全角２４文字まで）", 80, 147, 110, 10},
    {10908, Kind::Static, "店舗コード　：", 17, 168, 58, 10},
    {10103, Kind::Static, "（000001～999999）", 127, 168, 110, 10},
    {10201, Kind::EditNumeric, "", 80, 19, 36, 13, style::Right | style::Number},
    {10104, Kind::Custom, "", 80, 59, 245, 16, style::TabStop},
    {10105, Kind::Custom, "", 80, 81, 245, 16, style::TabStop},
    {10106, Kind::Custom, "", 80, 103, 245, 16, style::TabStop},
    {10107, Kind::Custom, "", 80, 125, 245, 16, style::TabStop},
    {10202, Kind::EditNumeric, "", 80, 166, 42, 13},
    {10001, Kind::ButtonCtrl, "特殊文字", 7, 216, 60, 16, style::Disabled},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 222, 216, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 282, 216, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 111, .caption = "号機／店舗", .cx = 339, .cy = 240, .items = kItems};

} // namespace

C01_Term_Shop::C01_Term_Shop(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    // Fields in the screen's order: changed test, check and store follow it.
    AddNumericField(kTermNoId, key::TermNo, 10101);
    AddTicketField(10104, key::ShopName);
    AddTicketField(10105, key::ShopAddress);
    AddTicketField(10106, key::ShopData1);
    AddTicketField(10107, key::ShopData2);
    AddNumericField(kShopCodeId, key::ShopCode, 10103);

    MapCommand(kSpecialCharId, &C01_Term_Shop::OnSpecialChar);
    MapNotify(EN_SETFOCUS, kTermNoId, &C01_Term_Shop::OnNumericFocus);
    MapNotify(EN_SETFOCUS, kShopCodeId, &C01_Term_Shop::OnNumericFocus);
    MapMessage(WM_USER_TICKET_FOCUS, &C01_Term_Shop::OnTicketFocus);
    MapMessage(WM_USER_BUTTON_FOCUS, &C01_Term_Shop::OnButtonFocus);
    MapMessage(WM_USER_INSERT_CHAR, &C01_Term_Shop::OnInsertChar);
}

bool C01_Term_Shop::OnInitDialog() {
    m_ticketIndex = -1;
    return CSettingScreen::OnInitDialog();
}

void C01_Term_Shop::Remember(int index) {
    m_ticketIndex = index;
    GetDlgItem(kSpecialCharId)->setEnabled(index >= 0);
}

LRESULT C01_Term_Shop::OnTicketFocus(WPARAM wParam, LPARAM) {
    const int index = static_cast<int>(wParam) - kShopNameId;
    if (index >= 0 && index < kTicketFieldCount) Remember(index);
    return 0;
}

LRESULT C01_Term_Shop::OnButtonFocus(WPARAM wParam, LPARAM) {
    const int id = static_cast<int>(wParam);
    if (id == IDC_REGISTER || id == IDC_BACK) Remember(-1);
    return 0;
}

void C01_Term_Shop::OnNumericFocus() { Remember(-1); }

void C01_Term_Shop::OnSpecialChar() {
    if (m_ticketIndex < 0) return;
    const int index = m_ticketIndex;
    {
        C23_00SpecialChar picker;
        picker.SetMode(C23_00SpecialChar::kPickerMode);
        picker.SetSizeRestriction(C23_00SpecialChar::kBothSizes);
        picker.SetOwnerWindow(this);
        picker.DoModal();
    }
    GotoDlgCtrl(kShopNameId + index);
}

LRESULT C01_Term_Shop::OnInsertChar(WPARAM wParam, LPARAM lParam) {
    if (m_ticketIndex < 0) return 0;
    Ctrl<CEditTicketCtrl>(kShopNameId + m_ticketIndex)
        ->InsertSpecialChar(static_cast<unsigned>(wParam), lParam);
    return 0;
}
