/*
 * Builds the attendant result-print screen from a static dialog template and hands its three radio
 * pairs to the base screen's field machinery, which loads, compares and stores them. The class
 * adds no behaviour of its own.
 */
#include "ui/screens/c13_result_report.h"

#include "model/keys.h"

namespace {

// Each style::Group starts a new radio group, so every 印字する/印字しない pair is chosen on its own. Only
// the first id of each pair is registered as a field.
constexpr DlgItem kItems[] = {
    {-1, Kind::Static, "硬貨回収　　　　：", 15, 17, 76, 10},
    {10401, Kind::RadioCtrl, "印字する", 95, 15, 50, 12, style::Group},
    {10402, Kind::RadioCtrl, "印字しない", 150, 15, 60, 12},
    {-1, Kind::Static, "つり銭補充　　　：", 15, 37, 76, 10},
    {10403, Kind::RadioCtrl, "印字する", 95, 35, 50, 12, style::Group},
    {10404, Kind::RadioCtrl, "印字しない", 150, 35, 60, 12},
    {-1, Kind::Static, "つり銭引出　　　：", 15, 57, 76, 10},
    {10405, Kind::RadioCtrl, "印字する", 95, 55, 50, 12, style::Group},
    {10406, Kind::RadioCtrl, "印字しない", 150, 55, 60, 12},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 118, 86, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 178, 86, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 117, .caption = "係員結果印字", .cx = 235, .cy = 110, .items = kItems};

// In the screen's order: changed test, check and store follow it.
const FieldRow kFields[] = {
    {10401, FieldKind::Radio, key::CollectCoin}, // 0 印字する, 1 印字しない
    {10403, FieldKind::Radio, key::AddChange},
    {10405, FieldKind::Radio, key::PullChange},
};

} // namespace

C13_ResultReport::C13_ResultReport(QWidget* parent) : CSettingScreen(kTemplate, parent) { AddFields(kFields); }
