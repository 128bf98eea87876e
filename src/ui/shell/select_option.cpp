/*
 * Lets the user pick the model, the 2-action setting and the card payment through three radio
 * groups bound to m_model, m_2Action and m_cardUnit. Start-up takes the model from the INI object
 * and the other two from the store, then enables the radios that model allows. Each model click
 * re-runs the card and 2-action rules, which also correct values the new model cannot take. 登録, 戻る
 * and the close box go through IsChanged, which sets the model-changed flag that SaveSelection
 * then reads, so the test must run before a save.
 */
#include "ui/shell/select_option.h"

#include "files/file_io.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/data_init.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"

#include <array>

namespace {

using S = CSelectOption;

// Each group's first radio carries style::Group, and a radio's index within its group follows this
// table's order, so ＫＸ－Ｒ is model 3 and コンバータ is model 4 although its id is 10412.
constexpr DlgItem kItems[] = {
    {10101, Kind::GroupBox, "【機種選択】", 7, 6, 369, 36},
    {S::IDC_MODEL_NONE, Kind::RadioCtrl, "未設定", 20, 21, 60, 12, style::Group},
    {S::IDC_MODEL_P, Kind::RadioCtrl, "ＫＸ－Ｐ", 88, 21, 60, 12},
    {S::IDC_MODEL_Q, Kind::RadioCtrl, "ＫＸ－Ｑ", 156, 21, 60, 12},
    {S::IDC_MODEL_R, Kind::RadioCtrl, "ＫＸ－Ｒ", 224, 21, 60, 12},
    {S::IDC_MODEL_CONV, Kind::RadioCtrl, "コンバータ", 292, 21, 70, 12},
    {10102, Kind::GroupBox, "【オプション設定】", 7, 50, 369, 88},
    {10103, Kind::Static, "２アクション設定　　　：", 20, 74, 110, 10},
    {S::IDC_2ACTION_NONE, Kind::RadioCtrl, "なし", 134, 73, 56, 12, style::Group},
    {S::IDC_2ACTION_ON, Kind::RadioCtrl, "あり", 194, 73, 56, 12},
    {S::IDC_2ACTION_A1, Kind::RadioCtrl, "Ａ１選択", 254, 73, 56, 12},
    {10104, Kind::Static, "カード決済　　　　　　：", 20, 106, 110, 10},
    {S::IDC_CARD_NONE, Kind::RadioCtrl, "なし", 134, 105, 56, 12, style::Group},
    {S::IDC_CARD_P, Kind::RadioCtrl, "Ｐカード", 194, 105, 56, 12},
    {S::IDC_CARD_ID, Kind::RadioCtrl, "ＩＤカード", 254, 105, 58, 12},
    {S::IDC_CARD_IC, Kind::RadioCtrl, "ＩＣカード", 314, 105, 58, 12},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 258, 148, 56, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 320, 148, 56, 16},
};
constexpr DlgTemplate kTemplate{
    .number = 104, .caption = "機種／オプション選択", .cx = 383, .cy = 171, .items = kItems};

// Same order as the template; the loops use these arrays to map clicks and to switch whole groups.
constexpr std::array kModelIds{S::IDC_MODEL_NONE, S::IDC_MODEL_P, S::IDC_MODEL_Q, S::IDC_MODEL_R,
                               S::IDC_MODEL_CONV};
constexpr std::array k2ActionIds{S::IDC_2ACTION_NONE, S::IDC_2ACTION_ON, S::IDC_2ACTION_A1};
constexpr std::array kCardIds{S::IDC_CARD_NONE, S::IDC_CARD_P, S::IDC_CARD_ID, S::IDC_CARD_IC};

// A value missing from the store reads -1; it counts as "none".
int OrNone(int value) {
    // Example: -1 becomes 0, and 2 stays 2.
    return value < 0 ? 0 : value;
}

} // namespace

CSelectOption::CSelectOption(CIniFileConfig& ini, CDataConfig& data, CDataInit& dataInit,
                             const CFileIO& fileIO, QWidget* parent)
    : CDialogBase(kTemplate, parent), m_ini(ini), m_data(data), m_dataInit(dataInit),
      m_fileIO(fileIO) {
    for (int id : kModelIds)
        MapCommand(id, &CSelectOption::OnModelClicked);
    MapCommand(IDC_REGISTER, &CSelectOption::OnRegister);
    MapCommand(IDC_BACK, &CSelectOption::OnBack);
}

bool CSelectOption::OnInitDialog() {
    m_model = m_ini.m_termType;
    // The store's values are shown, even where a file read left them
    // different from the INI object's; the changed test compares with the INI.
    m_2Action = OrNone(m_data.GetInt(key::_2Action));
    m_cardUnit = OrNone(m_data.GetInt(key::CardUnit));
    // EnableCardRadios begins by reading the radios back into the members, so the members must
    // already stand on the radios before it runs.
    CDialogBase::OnInitDialog();
    EnableModelRadios();
    EnableCardRadios();
    // Enable2ActionRadios reads no radio; it relies on m_model as EnableCardRadios has just read
    // it.
    Enable2ActionRadios();
    return true;
}

void CSelectOption::DoDataExchange(CDataExchange& dx) {
    dx.Radio(IDC_MODEL_NONE, m_model);
    dx.Radio(IDC_2ACTION_NONE, m_2Action);
    dx.Radio(IDC_CARD_NONE, m_cardUnit);
}

void CSelectOption::EnableModelRadios() {
    // The model decides the store's keys: it may change only while nothing read
    // or edited would be thrown away.
    const bool canChange = m_fileIO.GetFileName().empty() && !m_data.IsAnyScreenChanged();
    for (int id : kModelIds)
        GetDlgItem(id)->setEnabled(canChange);
}

void CSelectOption::EnableCardRadios() {
    UpdateData(true);
    for (int id : kCardIds)
        GetDlgItem(id)->setEnabled(false);
    // Example: model 2 or 3 with the ID card (2) chosen falls back to none (0); models 0 and 4
    // leave every card radio disabled and force none.
    switch (m_model) {
    case 1:
        GetDlgItem(IDC_CARD_NONE)->setEnabled(true);
        GetDlgItem(IDC_CARD_ID)->setEnabled(true);
        GetDlgItem(IDC_CARD_IC)->setEnabled(true);
        break;
    case 2:
    case 3:
        if (m_cardUnit == 1 || m_cardUnit == 2)
            m_cardUnit = 0;
        GetDlgItem(IDC_CARD_NONE)->setEnabled(true);
        GetDlgItem(IDC_CARD_IC)->setEnabled(true);
        break;
    default:
        m_cardUnit = 0;
        break;
    }
    // Writes the corrected card payment back to the radios.
    UpdateData(false);
}

void CSelectOption::Enable2ActionRadios() {
    // Model 4 forces the 2-action setting to none and locks its group; any other model unlocks all
    // three radios.
    const bool converter = m_model == 4;
    if (converter)
        m_2Action = 0;
    for (int id : k2ActionIds)
        GetDlgItem(id)->setEnabled(!converter);
    UpdateData(false);
}

void CSelectOption::OnModelClicked() {
    EnableCardRadios();
    Enable2ActionRadios();
}

// Example: INI model 2 and chosen model 3 return true at once with the flag set to 1; the same
// model with another card payment returns true with the flag at 0.
bool CSelectOption::IsChanged() {
    UpdateData(true);
    if (m_model != m_ini.m_termType) {
        m_modelChanged = 1;
        return true;
    }
    m_modelChanged = 0;
    return m_2Action != m_ini.m_2Action || m_cardUnit != m_ini.m_cardUnit;
}

void CSelectOption::SaveSelection() {
    UpdateData(true);
    m_ini.m_termType = m_model;
    m_ini.m_2Action = m_2Action;
    m_data.SetInt(key::_2Action, m_2Action, 0);
    m_ini.m_cardUnit = m_cardUnit;
    m_data.SetInt(key::CardUnit, m_cardUnit, 0);
    m_ini.WriteOption();
    // The flag comes from the last IsChanged call; only a new model rebuilds the values through
    // InitAll, and only after the INI file is written.
    if (m_modelChanged)
        m_dataInit.InitAll(m_model, m_2Action, m_cardUnit);
}

void CSelectOption::OnRegister() {
    GetDlgItem(IDC_REGISTER)->setEnabled(false);
    GetDlgItem(IDC_BACK)->setEnabled(false);
    // With nothing changed, 登録 closes without writing anything.
    if (IsChanged())
        SaveSelection();
    EndDialog(0);
}

void CSelectOption::OnBack() {
    if (IsChanged()) {
        static const std::string question =
            "設定データが変更されています、設定データを登録しますか？"_sj;
        const int answer = CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, question);
        // Cancel keeps the dialog open; No closes without saving.
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES)
            SaveSelection();
    }
    EndDialog(0);
}

void CSelectOption::OnCancel() {
    OnBack();
}
