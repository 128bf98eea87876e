/*
 * Builds screen 1 from a static template and a field table. kItems places each control in dialog
 * units. kFields binds each editable control to its store key, and the changed test, check and
 * store follow its order. The constructor hands both to CSettingScreen. It also tells the
 * special-character routing which four edits to remember and which controls make the remembered
 * field be forgotten.
 */
#include "ui/screens/c01_term_shop.h"

#include "model/keys.h"
#include "ui/framework/user_messages.h"

namespace {

// The statics 10101 and 10103 double as the numeric fields' hints through hintId. The
// special-character button starts disabled.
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
    {10104, Kind::EditTicket, "", 80, 59, 245, 16},
    {10105, Kind::EditTicket, "", 80, 81, 245, 16},
    {10106, Kind::EditTicket, "", 80, 103, 245, 16},
    {10107, Kind::EditTicket, "", 80, 125, 245, 16},
    {10202, Kind::EditNumeric, "", 80, 166, 42, 13},
    {10001, Kind::ButtonCtrl, "特殊文字", 7, 216, 60, 16, style::Disabled},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 222, 216, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 282, 216, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 111, .caption = "号機／店舗", .cx = 339, .cy = 240, .items = kItems};

// In the screen's order: changed test, check and store follow it.
const FieldRow kFields[] = {
    {10201, FieldKind::Numeric, key::TermNo, {.hintId = 10101}},
    {10104, FieldKind::Ticket, key::ShopName},
    {10105, FieldKind::Ticket, key::ShopAddress},
    {10106, FieldKind::Ticket, key::ShopData1},
    {10107, FieldKind::Ticket, key::ShopData2},
    {10202, FieldKind::Numeric, key::ShopCode, {.hintId = 10103}},
};

} // namespace

C01_Term_Shop::C01_Term_Shop(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    AddFields(kFields);
    // The ticket ids are those of kFields' four ticket rows, in the same order, which gives the
    // remembered index 0..3. The focus forget list holds the two numeric edits and both buttons.
    SetCharRouting({.ticketIds = {10104, 10105, 10106, 10107},
                    .specialCharId = kSpecialCharId,
                    .forgetIds = {kTermNoId, kShopCodeId, IDC_REGISTER, IDC_BACK}});
}
