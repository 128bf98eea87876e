/*
 * Edits the machine's IP address and port in the application's INI data. OnInitDialog binds both
 * fields and loads them. 登録 checks the port and, only when it is valid, writes both values, saves
 * the file and closes with 0. 戻る closes with 0 and writes nothing.
 */
#include "ui/dialogs/com.h"

#include "model/common.h"
#include "platform/cp932.h"
#include "ui/controls/address_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/quillant_app.h"

#include <cstdint>

namespace {

constexpr DlgItem kComItems[] = {
    {CCom::IDC_ADDRESS, Kind::AddressCtrl, "", 72, 13, 107, 13},
    {CCom::IDC_PORT, Kind::EditNumeric, "", 72, 33, 34, 13, style::Number},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 120, 55, 65, 20},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 188, 55, 65, 20},
    {-1, Kind::Static, "ＩＰアドレス　：", 7, 15, 64, 10},
    {-1, Kind::Static, "ポート番号　　：", 7, 35, 64, 10},
};

constexpr DlgTemplate kCom{
    .number = 106, .caption = "通信設定", .cx = 260, .cy = 82, .items = kComItems};

constexpr int kPortMax = 65535;

} // namespace

CCom::CCom(QWidget* parent) : CDialogBase(kCom, parent) {
    MapCommand(IDC_REGISTER, &CCom::OnRegister);
    MapCommand(IDC_BACK, &CCom::OnBack);
}

bool CCom::OnInitDialog() {
    m_pApp = AfxGetApp();
    Bind(IDC_ADDRESS, m_address);
    Bind(IDC_PORT, m_port);
    CDialogBase::OnInitDialog();
    LoadSettings();
    return true;
}

void CCom::LoadSettings() {
    const CIniFileConfig& ini = m_pApp->m_ini;
    std::uint8_t a = 0, b = 0, c = 0, d = 0;
    ini.GetIpAddress(a, b, c, d);
    m_address->SetAddress(a, b, c, d);
    // The port's range and formatting are set before its value. An accepted port is therefore 0 to
    // 65535, shown without leading zeros.
    m_port->SetEditMin(0);
    m_port->SetEditMax(kPortMax);
    m_port->SetEditZeroPad(false);
    m_port->SetEditStepCode(1);
    // An emptied port stays empty on leaving the field, so registering refuses it.
    m_port->SetEditEmptyAllowed(true);
    m_port->SetValue(ini.GetPort());
}

// Only the port is checked; any address the control holds is accepted as it is.
bool CCom::CheckInput() {
    if (m_port->CheckValue())
        return true;
    static const std::string text = "入力項目に誤りがあります。"_sj;
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
    // After the error message the focus returns to the port field, so it can be corrected.
    GotoDlgCtrl(IDC_PORT);
    return false;
}

void CCom::SaveSettings() {
    CIniFileConfig& ini = m_pApp->m_ini;
    std::uint8_t a = 0, b = 0, c = 0, d = 0;
    m_address->GetAddress(a, b, c, d);
    ini.SetIpAddress(a, b, c, d);
    ini.SetPort(m_port->GetValue());
    // Both values are set first, so a single save writes them together before the dialog closes.
    ini.Save();
    EndDialog(0);
}

void CCom::OnRegister() {
    if (!CheckInput())
        return;
    SaveSettings();
}
