/*
 * Sold-out device screen: one connect radio pair, an address and a port, all bound by a field
 * table. The port is checked together with the fields. CheckOwnRules then requires a free address
 * only while the device is connected, so the address of a disconnected device is never tested for
 * being free.
 */
#include "ui/screens/c30_sold_out_terminal.h"

#include "model/keys.h"

namespace {

constexpr DlgItem kItems[] = {
    {10901, Kind::Static, "売切装置接続　：", 14, 14, 70, 10},
    {10401, Kind::RadioCtrl, "接続する", 88, 13, 50, 11, style::Group},
    {10402, Kind::RadioCtrl, "接続しない", 143, 13, 60, 11},
    {10902, Kind::Static, "ＩＰアドレス　：", 14, 32, 70, 10},
    {1009, Kind::AddressCtrl, "", 88, 30, 100, 13},
    {10903, Kind::Static, "ポート番号　　：", 14, 50, 70, 10},
    {10201, Kind::EditNumeric, "", 88, 48, 36, 13, style::Right},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 103, 74, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 163, 74, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 122, .caption = "売切装置", .cx = 220, .cy = 98, .items = kItems};

// Radio 10401 stands for the pair 10401/10402, and the checked position is what is stored.
const FieldRow kFields[] = {
    {10401, FieldKind::Radio, key::SoldOutUsed},
    {1009, FieldKind::Address, key::SoldOutIP},
    {10201, FieldKind::Port, key::SoldOutPort},
};

constexpr int kScreen = 30;

} // namespace

C30_SoldOutTerminal::C30_SoldOutTerminal(QWidget* parent)
    : CPeerScreen(kTemplate, kScreen, parent) {
    AddFields(kFields);
}

// After the port check of the fields: a connected device's address is free.
bool C30_SoldOutTerminal::CheckOwnRules() {
    return !IsConnected(10401) || CheckAddressFree(1009);
}
