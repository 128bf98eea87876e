/*
 * Builds the sales-promotion screen from a fixed dialog template and a field table, and leaves
 * loading, change testing, checking and storing to CSettingScreen, which works through the fields
 * in table order. The three numeric edits bind indexes 1 to 3 of one key, and each edit is paired
 * with the hint static beside it.
 */
#include "ui/screens/c26_sales_promotion.h"

#include "model/keys.h"

namespace {

// Ids 10201 to 10203 are the edits that the field rows bind. Ids 10101 to 10103 are their hint
// statics, which the rows name through hintId.
constexpr DlgItem kItems[] = {
    {-1, Kind::GroupBox, "【販売促進用画像表示時間】", 7, 6, 220, 76},
    {-1, Kind::Static, "販促画像１　：", 17, 24, 58, 10},
    {10201, Kind::EditNumeric, "", 80, 22, 20, 13, style::Right | style::Number},
    {10101, Kind::Static, "秒（0～99）", 105, 24, 70, 10},
    {-1, Kind::Static, "販促画像２　：", 17, 43, 58, 10},
    {10202, Kind::EditNumeric, "", 80, 41, 20, 13, style::Right | style::Number},
    {10102, Kind::Static, "秒", 105, 43, 70, 10},
    {-1, Kind::Static, "販促画像３　：", 17, 62, 58, 10},
    {10203, Kind::EditNumeric, "", 80, 60, 20, 13, style::Right | style::Number},
    {10103, Kind::Static, "秒", 105, 62, 70, 10},
    {-1, Kind::Static, "※0=未使用、99=無制限", 7, 88, 120, 10},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 117, 106, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 177, 106, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 219, .caption = "販促用表示", .cx = 234, .cy = 130, .items = kItems};

// In the screen's order: changed test, check and store follow it.
const FieldRow kFields[] = {
    {10201, FieldKind::Numeric, key::SalesPromotionPitture, {.index = 1, .hintId = 10101}},
    {10202, FieldKind::Numeric, key::SalesPromotionPitture, {.index = 2, .hintId = 10102}},
    {10203, FieldKind::Numeric, key::SalesPromotionPitture, {.index = 3, .hintId = 10103}},
};

} // namespace

C26_SalesPromotion::C26_SalesPromotion(QWidget* parent) : CSettingScreen(kTemplate, parent) { AddFields(kFields); }
