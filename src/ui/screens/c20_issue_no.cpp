/*
 * Describes screen 20 as a constant dialog template plus four field rows. The CSettingScreen base
 * builds the controls from kTemplate, and AddFields hands it the rows that tie each control to a
 * stored key. Two settings repeat one pattern, machine-wide and then per menu: a numeric serial
 * with its range hint and a three-way clear choice.
 */
#include "ui/screens/c20_issue_no.h"

#include "model/keys.h"

namespace {

// A radio group runs from an item marked style::Group to the next such item, so 10401–10403 and
// 10404–10406 each form one three-way choice. Each numeric edit's range hint has the id that its
// field row names as hintId.
constexpr DlgItem kItems[] = {
    {-1, Kind::GroupBox, "【発券連番】", 7, 6, 300, 56},
    {-1, Kind::Static, "発券連番　　：", 17, 22, 58, 10},
    {10201, Kind::EditNumeric, "", 80, 20, 30, 13, style::Right | style::Number},
    {10101, Kind::Static, "（1～99999）", 115, 22, 70, 10},
    {10103, Kind::Static, "※0=変更しない。", 190, 22, 90, 10},
    {-1, Kind::Static, "連番クリア　：", 17, 42, 58, 10},
    {10401, Kind::RadioCtrl, "なし", 80, 40, 40, 12, style::Group},
    {10402, Kind::RadioCtrl, "日計クリア", 125, 40, 60, 12},
    {10403, Kind::RadioCtrl, "累計クリア", 190, 40, 60, 12},
    {-1, Kind::GroupBox, "【メニュー別発券連番】", 7, 68, 300, 56},
    {-1, Kind::Static, "発券連番　　：", 17, 84, 58, 10},
    {10202, Kind::EditNumeric, "", 80, 82, 30, 13, style::Right | style::Number},
    {10102, Kind::Static, "（1～99999）", 115, 84, 70, 10},
    {10104, Kind::Static, "※0=変更しない。", 190, 84, 90, 10},
    {-1, Kind::Static, "連番クリア　：", 17, 104, 58, 10},
    {10404, Kind::RadioCtrl, "なし", 80, 102, 40, 12, style::Group},
    {10405, Kind::RadioCtrl, "日計クリア", 125, 102, 60, 12},
    {10406, Kind::RadioCtrl, "累計クリア", 190, 102, 60, 12},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 197, 134, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 257, 134, 50, 16},
};

// 314 × 158 leaves room below the second group box, which ends at 68 + 56 = 124, for the buttons
// at 134 to 150.
constexpr DlgTemplate kTemplate{
    .number = 119, .caption = "発券連番", .cx = 314, .cy = 158, .items = kItems};

// In the screen's order: changed test, check and store follow it.
const FieldRow kFields[] = {
    {10201, FieldKind::Numeric, key::IssueNo, {.hintId = 10101}},
    {10401, FieldKind::Radio, key::IssueClear}, // なし, 日計クリア, 累計クリア
    {10202, FieldKind::Numeric, key::IssueMenuNo, {.hintId = 10102}},
    {10404, FieldKind::Radio, key::IssueMenuClear},
};

} // namespace

// The rows are registered once, here, and the base loads, tests, checks and stores them in kFields
// order.
C20_IssueNo::C20_IssueNo(QWidget* parent) : CSettingScreen(kTemplate, parent) { AddFields(kFields); }
