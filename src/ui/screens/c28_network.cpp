/*
 * Network screen built on CPeerScreen: the machine's own address, mask and gateway, three
 * listening ports and the upper-terminal link, all bound by a field table. CheckInput runs the
 * screen's rules in a fixed order and stops at the first refusal. The same upper-function test
 * also runs before the changed test, through CheckBeforeChangedTest. The FTP option comes from the
 * stored data, not from any control on this screen.
 */
#include "ui/screens/c28_network.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"

namespace {

constexpr DlgItem kItems[] = {
    {10901, Kind::GroupBox, "【券売機】", 7, 6, 236, 138},
    {10902, Kind::Static, "ＩＰアドレス　　　：", 17, 22, 88, 10},
    {1009, Kind::AddressCtrl, "", 110, 20, 100, 13},
    {10903, Kind::Static, "サブネットマスク　：", 17, 40, 88, 10},
    {1010, Kind::AddressCtrl, "", 110, 38, 100, 13},
    {10904, Kind::Static, "ゲートウェイ　　　：", 17, 58, 88, 10},
    {1011, Kind::AddressCtrl, "", 110, 56, 100, 13},
    {10905, Kind::GroupBox, "【待受ポート】", 14, 76, 222, 62},
    {10906, Kind::Static, "上位端末用 　　：", 24, 92, 80, 10},
    {10201, Kind::EditNumeric, "", 110, 90, 36, 13, style::Right},
    {10907, Kind::Static, "売切装置用　　 ：", 24, 106, 80, 10},
    {10202, Kind::EditNumeric, "", 110, 104, 36, 13, style::Right},
    {10908, Kind::Static, "親子集計用　　 ：", 24, 120, 80, 10},
    {10203, Kind::EditNumeric, "", 110, 118, 36, 13, style::Right},
    {10909, Kind::GroupBox, "【上位端末】", 7, 150, 236, 66},
    {10910, Kind::Static, "上位端末接続　　　：", 17, 166, 88, 10},
    {10401, Kind::RadioCtrl, "接続する", 110, 165, 50, 11, style::Group},
    {10402, Kind::RadioCtrl, "接続しない", 165, 165, 60, 11},
    {10911, Kind::Static, "ＩＰアドレス　　　：", 17, 184, 88, 10},
    {1012, Kind::AddressCtrl, "", 110, 182, 100, 13},
    {10912, Kind::Static, "ポート番号　　　　：", 17, 200, 88, 10},
    {10204, Kind::EditNumeric, "", 110, 198, 36, 13, style::Right},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 133, 226, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 193, 226, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 124, .caption = "ネットワーク", .cx = 250, .cy = 250, .items = kItems};

// In the screen's order: changed test and store follow it.
const FieldRow kFields[] = {
    {1009, FieldKind::Address, key::NetworkKmAddress, {.index = 1}},
    {1010, FieldKind::Address, key::NetworkKmAddress, {.index = 2}},
    {1011, FieldKind::Address, key::NetworkKmAddress, {.index = 3}},
    {10201, FieldKind::Port, key::NetworkKmPort, {.index = 1}},
    {10202, FieldKind::Port, key::NetworkKmPort, {.index = 2}},
    {10203, FieldKind::Port, key::NetworkKmPort, {.index = 3}},
    {10401, FieldKind::Radio, key::NetworkPcUsed},
    {1012, FieldKind::Address, key::NetworkPcAddress},
    {10204, FieldKind::Port, key::NetworkPcPort},
};

constexpr int kScreen = 28;
constexpr int kFtpOption = 31;

} // namespace

C28_Network::C28_Network(QWidget* parent) : CPeerScreen(kTemplate, kScreen, parent) {
    AddFields(kFields);
}

bool C28_Network::CheckUpperFunction() {
    UpdateData(true);
    // The controls are read into the fields first, so IsConnected sees the radio as it is shown.
    // The check refuses "接続する" while option 31 is stored as 1.
    if (IsConnected(10401) && Data().GetIntAt(key::Option, kFtpOption) == 1) {
        static const std::string text = "複数の上位機能が重複して設定されています。"_sj;
        Refuse(text, 10401);
        return false;
    }
    return true;
}

bool C28_Network::CheckInput() {
    static const std::string portsRepeat = "待受ポート設定が重複しています。"_sj;
    if (!CheckUpperFunction())
        return false;
    if (!CheckPort(10201) || !CheckPort(10202) || !CheckPort(10203))
        return false;
    // Each listening port is validated on its own before the three are compared, so a bad value is
    // reported on its own field and not as a repeat.
    if (!CheckPortsDiffer({10201, 10202, 10203}, portsRepeat))
        return false;
    // The upper terminal's port must be valid even while it is not connected.
    if (!CheckPort(10204))
        return false;
    const bool connected = IsConnected(10401);
    // The own address must differ from the upper terminal's only while the link is on. A refusal
    // puts the focus on 1009.
    if (connected && !CheckAddressesDiffer(1009, 1012, 1009))
        return false;
    if (!CheckAddressFree(1009))
        return false;
    // The own address is always checked to be free, while the upper terminal's address is checked
    // only when it is connected.
    return !connected || CheckAddressFree(1012);
}
