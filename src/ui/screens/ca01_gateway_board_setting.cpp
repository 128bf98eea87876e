/*
 * Lays out the converter settings screen in two columns and binds its controls to the IFB_ store
 * keys through a field table, so the base screen loads, checks and saves them. The constructor
 * adds one more field, which only shows the communication mode's text. CheckOwnRules adds a single
 * rule: the board's IP address must differ from the ticket machine's.
 */
#include "ui/screens/ca01_gateway_board_setting.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/address_ctrl.h"

#include <array>
#include <cstdint>

namespace {

// Two columns: the board and its upper link on the left, the ticket machine
// on the right. Rows in the focus order.
constexpr DlgItem kItems[] = {
    {10901, Kind::GroupBox, "【コンバータネットワーク設定】", 7, 5, 300, 113},
    {10902, Kind::Static, "ＩＰアドレス", 15, 20, 70, 10},
    {10903, Kind::Static, "サブネットマスク", 15, 36, 70, 10},
    {10904, Kind::Static, "ゲートウェイ", 15, 52, 70, 10},
    {10905, Kind::Static, "待受けポート番号", 15, 68, 70, 10},
    {10906, Kind::Static, "通信速度設定", 15, 84, 70, 10},
    {10907, Kind::Static, "通信モード設定", 15, 100, 70, 10},
    {10108, Kind::Static, "", 132, 68, 170, 10},
    {10115, Kind::Static, "Mbps", 140, 84, 30, 10},
    {1009, Kind::AddressCtrl, "", 90, 18, 90, 13},
    {1010, Kind::AddressCtrl, "", 90, 34, 90, 13},
    {1011, Kind::AddressCtrl, "", 90, 50, 90, 13},
    {10201, Kind::EditNumeric, "", 90, 66, 38, 13, style::Right | style::Number},
    {1276, Kind::ComboBoxCtrl, "", 90, 82, 46, 80},
    {10211, Kind::EditBox, "", 90, 98, 60, 13, style::Disabled},

    {10908, Kind::GroupBox, "【上位通信設定】", 7, 123, 300, 95},
    {10909, Kind::Static, "端末ＩＤ", 15, 138, 70, 10},
    {10910, Kind::Static, "通信速度", 15, 154, 70, 10},
    {10911, Kind::Static, "データビット", 15, 170, 70, 10},
    {10912, Kind::Static, "ストップビット", 15, 186, 70, 10},
    {10913, Kind::Static, "パリティー", 15, 202, 70, 10},
    {10105, Kind::Static, "", 132, 138, 170, 10},
    {10103, Kind::Static, "bps", 146, 154, 30, 10},
    {10104, Kind::Static, "bits", 146, 170, 30, 10},
    {10107, Kind::Static, "bits", 146, 186, 30, 10},
    {10204, Kind::EditNumeric, "", 90, 136, 38, 13, style::Right | style::Number},
    {1271, Kind::ComboBoxCtrl, "", 90, 152, 52, 100},
    {1273, Kind::ComboBoxCtrl, "", 90, 168, 52, 80},
    {1272, Kind::ComboBoxCtrl, "", 90, 184, 52, 80},
    {1274, Kind::ComboBoxCtrl, "", 90, 200, 52, 80},

    {10914, Kind::GroupBox, "【コマンド応答遅延設定】", 7, 223, 300, 45},
    {10915, Kind::Static, "応答遅延回数", 15, 238, 70, 10},
    {10106, Kind::Static, "", 132, 238, 170, 10},
    {10110, Kind::Static, "0：ﾘﾄﾗｲ無し", 90, 253, 100, 10},
    {10209, Kind::EditNumeric, "", 90, 236, 38, 13, style::Right | style::Number},

    {10916, Kind::GroupBox, "【券売機設定】", 315, 5, 298, 64},
    {10917, Kind::Static, "店舗番号", 323, 20, 100, 10},
    {10918, Kind::Static, "号機番号", 323, 36, 100, 10},
    {10919, Kind::Static, "口座ボタン数", 323, 52, 100, 10},
    {10102, Kind::Static, "", 472, 20, 136, 10},
    {10101, Kind::Static, "", 472, 36, 136, 10},
    {10205, Kind::EditNumeric, "", 428, 18, 40, 13, style::Right | style::Number},
    {10203, Kind::EditNumeric, "", 428, 34, 40, 13, style::Right | style::Number},
    {1275, Kind::ComboBoxCtrl, "", 428, 50, 40, 100},

    {10920, Kind::GroupBox, "【券売機ネットワーク設定】", 315, 74, 298, 113},
    {10921, Kind::Static, "ＩＰアドレス", 323, 89, 100, 10},
    {10922, Kind::Static, "ポート番号", 323, 105, 100, 10},
    {10923, Kind::Static, "リトライ限度回数", 323, 121, 100, 10},
    {10924, Kind::Static, "受信待ちタイムアウト秒数", 323, 137, 100, 10},
    {10925, Kind::Static, "応答待ちタイムアウト秒数", 323, 153, 100, 10},
    {10926, Kind::Static, "リトライ間隔秒数", 323, 169, 100, 10},
    {10109, Kind::Static, "", 472, 105, 136, 10},
    {10111, Kind::Static, "", 472, 121, 136, 10},
    {10112, Kind::Static, "", 472, 137, 136, 10},
    {10113, Kind::Static, "", 472, 153, 136, 10},
    {10114, Kind::Static, "", 472, 169, 136, 10},
    {1013, Kind::AddressCtrl, "", 428, 87, 90, 13},
    {10202, Kind::EditNumeric, "", 428, 103, 40, 13, style::Right | style::Number},
    {10206, Kind::EditNumeric, "", 428, 119, 40, 13, style::Right | style::Number},
    {10207, Kind::EditNumeric, "", 428, 135, 40, 13, style::Right | style::Number},
    {10208, Kind::EditNumeric, "", 428, 151, 40, 13, style::Right | style::Number},
    {10210, Kind::EditNumeric, "", 428, 167, 40, 13, style::Right | style::Number},

    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 503, 250, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 563, 250, 50, 16},
};

// The width of 620 covers both columns; the right group boxes end at 315 + 298 = 613.
constexpr DlgTemplate kTemplate{
    .number = 238, .caption = "コンバータ設定", .cx = 620, .cy = 274, .items = kItems};

// The four range-checked fields come first, in the order they are checked;
// the other numeric fields only refuse an empty value.
const FieldRow kFields[] = {
    {10201, FieldKind::Numeric, key::IFB_Port, {.hintId = 10108}},
    {10202, FieldKind::Numeric, key::IFB_KX_Port, {.hintId = 10109}},
    {10205, FieldKind::Numeric, key::IFB_ShopNo, {.hintId = 10102}},
    {10203, FieldKind::Numeric, key::IFB_TermNo, {.hintId = 10101}},
    {1009, FieldKind::Address, key::IFB_IP},
    {1010, FieldKind::Address, key::IFB_Mask},
    {1011, FieldKind::Address, key::IFB_Gate},
    {1276, FieldKind::ChoiceCombo, key::IFB_TransSpeed, {.list = &CListItemConfig::TransSpeedItems}},
    {10204, FieldKind::Numeric, key::IFB_CommID, {.hintId = 10105, .unchecked = true}},
    {1271, FieldKind::ChoiceCombo, key::IFB_Speed, {.list = &CListItemConfig::BaudRateItems}},
    {1273, FieldKind::ChoiceCombo, key::IFB_DataBit, {.list = &CListItemConfig::DataBitItems}},
    {1272, FieldKind::ChoiceCombo, key::IFB_StopBit, {.list = &CListItemConfig::StopBitItems}},
    {1274, FieldKind::ChoiceCombo, key::IFB_Parity, {.list = &CListItemConfig::ParityItems}},
    {10209, FieldKind::Numeric, key::IFB_Retry, {.hintId = 10106, .unchecked = true}},
    {1275, FieldKind::ChoiceCombo, key::IFB_AccountNo, {.list = &CListItemConfig::AccountButtonItems}},
    {1013, FieldKind::Address, key::IFB_KX_IP},
    {10206, FieldKind::Numeric, key::IFB_KX_Retry, {.hintId = 10111, .unchecked = true}},
    {10207, FieldKind::Numeric, key::IFB_KX_RsvTmout, {.hintId = 10112, .unchecked = true}},
    {10208, FieldKind::Numeric, key::IFB_KX_RspTmout, {.hintId = 10113, .unchecked = true}},
    {10210, FieldKind::Numeric, key::IFB_KX_RetryInter, {.hintId = 10114, .unchecked = true}},
};

// The four bytes go into an array, so two addresses can be compared with == byte by byte.
std::array<std::uint8_t, 4> AddressOf(const CDialogBase& dialog, int id) {
    std::array<std::uint8_t, 4> b{};
    dialog.Ctrl<CAddressCtrl>(id)->GetAddress(b[0], b[1], b[2], b[3]);
    return b;
}

} // namespace

CA01_GatewayBoard_Setting::CA01_GatewayBoard_Setting(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    // The table is added in focus order. Each numeric row's hintId names the static on the same
    // line to its right. For example, port 10201 at y 66 has its hint 10108 at x 132, y 68.
    AddFields(kFields);
    // The communication mode is shown only; the screen never writes it.
    Field mode;
    mode.load = [this] {
        // The mode value is read from the store each time the screen loads.
        const int mode = Data().GetInt(key::IFB_TransType);
        std::string text;
        // The first list item with the stored value supplies the text. If no item matches, the
        // text stays empty and the box shows nothing.
        for (const TYPE_SETTEING_LIST& item : Lists().TransTypeItems)
            if (item.value == mode) {
                text = item.text;
                break;
            }
        SetDlgItemText(kTransTypeId, text);
    };
    AddField(std::move(mode));
}

bool CA01_GatewayBoard_Setting::CheckOwnRules() {
    // Addresses count as equal only when all four bytes match. The error points at the ticket
    // machine's address box, not the board's.
    if (AddressOf(*this, kBoardIpId) == AddressOf(*this, kMachineIpId))
        return ReportError("設定値が重複しています。"_sj, GetDlgItem(kMachineIpId));
    return true;
}
