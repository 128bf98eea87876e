/*
 * Describes screen 21 as a constant dialog template and four field rows that the CSettingScreen
 * base loads, tests, checks and stores through AddFields. Four settings each map to one key: the
 * prize on/off choice, the six-way winning probability, the prize serial and its clear choice.
 */
#include "ui/screens/c21_prize_ticket.h"

#include "model/keys.h"

namespace {

// Three radio groups start where style::Group appears: 10401–10402, the six probabilities
// 10403–10408 laid out three per row, and 10409–10411. Each radio row in kFields is keyed by its
// group's first button, and the comments beside it number the choices from 0 in button order.
constexpr DlgItem kItems[] = {
    {-1, Kind::Static, "当たり券　　　：", 17, 14, 66, 10},
    {10401, Kind::RadioCtrl, "使用する", 88, 12, 50, 12, style::Group},
    {10402, Kind::RadioCtrl, "使用しない", 143, 12, 60, 12},
    {-1, Kind::GroupBox, "【当たり券当選確率】", 7, 32, 316, 48},
    {10403, Kind::RadioCtrl, "１／１０", 17, 46, 76, 12, style::Group},
    {10404, Kind::RadioCtrl, "１／２０", 97, 46, 76, 12},
    {10405, Kind::RadioCtrl, "１／３０", 177, 46, 76, 12},
    {10406, Kind::RadioCtrl, "１／５０", 17, 62, 76, 12},
    {10407, Kind::RadioCtrl, "１／１００", 97, 62, 76, 12},
    {10408, Kind::RadioCtrl, "１／２００", 177, 62, 76, 12},
    {-1, Kind::GroupBox, "【当たり券発券連番】", 7, 86, 316, 56},
    {-1, Kind::Static, "発券連番　　：", 17, 102, 58, 10},
    {10201, Kind::EditNumeric, "", 80, 100, 30, 13, style::Right | style::Number},
    {10101, Kind::Static, "（1～99999）", 115, 102, 70, 10},
    {10104, Kind::Static, "※0=変更しない。", 190, 102, 90, 10},
    {-1, Kind::Static, "連番クリア　：", 17, 122, 58, 10},
    {10409, Kind::RadioCtrl, "なし", 80, 120, 40, 12, style::Group},
    {10410, Kind::RadioCtrl, "日計クリア", 125, 120, 60, 12},
    {10411, Kind::RadioCtrl, "累計クリア", 190, 120, 60, 12},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 213, 152, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 273, 152, 50, 16},
};

// The 330 × 176 extent fits the third group box, which ends at 86 + 56 = 142, and the buttons at
// 152 to 168.
constexpr DlgTemplate kTemplate{
    .number = 120, .caption = "当たり券", .cx = 330, .cy = 176, .items = kItems};

// In the screen's order: changed test, check and store follow it.
const FieldRow kFields[] = {
    {10401, FieldKind::Radio, key::PrizeUsed},   // 0 使用する, 1 使用しない
    {10403, FieldKind::Radio, key::PrizeRandom}, // 1/10, 1/20, 1/30, 1/50, 1/100, 1/200
    {10201, FieldKind::Numeric, key::PrizeIssueNo, {.hintId = 10101}},
    {10409, FieldKind::Radio, key::PrizeIssueClear},
};

} // namespace

C21_PrizeTicket::C21_PrizeTicket(QWidget* parent) : CSettingScreen(kTemplate, parent) { AddFields(kFields); }
