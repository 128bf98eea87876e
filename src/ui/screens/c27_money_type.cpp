/*
 * Declares the money-type screen: eight radio pairs, one for each note or coin, and a numeric edit
 * for the largest amount. A field table binds them, and CSettingScreen loads, tests, checks and
 * stores them in order. Each radio row binds only the first id of its pair, and the stored value
 * is the checked position, 0 or 1. After the base dialog set-up, OnInitDialog disables the top
 * note rows that the configured terminal type does not take. It reads that type from the
 * application's ini settings.
 */
#include "ui/screens/c27_money_type.h"

#include "model/ini_file_config.h"
#include "model/keys.h"
#include "ui/shell/quillant_app.h"

namespace {

constexpr DlgItem kItems[] = {
    {-1, Kind::GroupBox, "【紙幣】", 7, 6, 220, 82},
    {10101, Kind::Static, "　１万円　　：", 17, 22, 58, 10},
    {10401, Kind::RadioCtrl, "入金可", 80, 20, 50, 12, style::Group},
    {10402, Kind::RadioCtrl, "入金不可", 135, 20, 56, 12},
    {10102, Kind::Static, "　５千円　　：", 17, 39, 58, 10},
    {10403, Kind::RadioCtrl, "入金可", 80, 37, 50, 12, style::Group},
    {10404, Kind::RadioCtrl, "入金不可", 135, 37, 56, 12},
    {10103, Kind::Static, "　２千円　　：", 17, 56, 58, 10},
    {10405, Kind::RadioCtrl, "入金可", 80, 54, 50, 12, style::Group},
    {10406, Kind::RadioCtrl, "入金不可", 135, 54, 56, 12},
    {10104, Kind::Static, "　　千円　　：", 17, 73, 58, 10},
    {10407, Kind::RadioCtrl, "入金可", 80, 71, 50, 12, style::Group},
    {10408, Kind::RadioCtrl, "入金不可", 135, 71, 56, 12},
    {-1, Kind::GroupBox, "【硬貨】", 7, 94, 220, 82},
    {10105, Kind::Static, "５００円　　：", 17, 108, 58, 10},
    {10409, Kind::RadioCtrl, "入金可", 80, 106, 50, 12, style::Group},
    {10410, Kind::RadioCtrl, "入金不可", 135, 106, 56, 12},
    {10106, Kind::Static, "１００円　　：", 17, 125, 58, 10},
    {10411, Kind::RadioCtrl, "入金可", 80, 123, 50, 12, style::Group},
    {10412, Kind::RadioCtrl, "入金不可", 135, 123, 56, 12},
    {10107, Kind::Static, "　５０円　　：", 17, 142, 58, 10},
    {10413, Kind::RadioCtrl, "入金可", 80, 140, 50, 12, style::Group},
    {10414, Kind::RadioCtrl, "入金不可", 135, 140, 56, 12},
    {10108, Kind::Static, "　１０円　　：", 17, 159, 58, 10},
    {10415, Kind::RadioCtrl, "入金可", 80, 157, 50, 12, style::Group},
    {10416, Kind::RadioCtrl, "入金不可", 135, 157, 56, 12},
    {-1, Kind::GroupBox, "【最大入金金額】", 7, 182, 220, 36},
    {-1, Kind::Static, "入金金額　　：", 17, 200, 58, 10},
    {10201, Kind::EditNumeric, "", 80, 198, 36, 13, style::Right | style::Number},
    {10109, Kind::Static, "円（0～99990）", 121, 200, 90, 10},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 117, 226, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 177, 226, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 118, .caption = "入金金種", .cx = 234, .cy = 250, .items = kItems};

// In the screen's order: changed test, check and store follow it. Each pair
// of radio buttons: 0 入金可, 1 入金不可.
const FieldRow kFields[] = {
    {10401, FieldKind::Radio, key::Money10000},
    {10403, FieldKind::Radio, key::Money5000},
    {10405, FieldKind::Radio, key::Money2000},
    {10407, FieldKind::Radio, key::Money1000},
    {10409, FieldKind::Radio, key::Money500},
    {10411, FieldKind::Radio, key::Money100},
    {10413, FieldKind::Radio, key::Money50},
    {10415, FieldKind::Radio, key::Money10},
    // Range and step code (the last digit 0) from the model's range row.
    {C27_MoneyType::kMaxAmountId, FieldKind::Numeric, key::MoneyMAX, {.hintId = 10109}},
};

} // namespace

C27_MoneyType::C27_MoneyType(QWidget* parent) : CSettingScreen(kTemplate, parent) { AddFields(kFields); }

bool C27_MoneyType::OnInitDialog() {
    // The base's return value is kept and passed on unchanged, so disabling rows does not alter
    // how the first focus is decided.
    const bool focusFirst = CSettingScreen::OnInitDialog();
    EnableForModel();
    return focusFirst;
}

void C27_MoneyType::EnableForModel() {
    // Note rows from the top: label and its two radio buttons.
    const int model = App().m_ini.m_termType;
    // Terminal type 2 disables the first two note rows (10000 and 5000 yen), and type 3 disables
    // the first three (adding 2000 yen). Any other type leaves every row enabled.
    const int rowsWithout = model == 2 ? 2 : model == 3 ? 3 : 0;
    for (int row = 1; row <= rowsWithout; ++row)
        for (int id : {10100 + row, 10399 + 2 * row, 10400 + 2 * row}) GetDlgItem(id)->setEnabled(false);
}
