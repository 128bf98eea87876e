/*
 * Defines a two-page demo setting screen and the store contents it works on. The templates lay out
 * the controls. The FieldRow tables tie each control id to a demo key, a field kind and that
 * kind's options. The constructor hands pages, rows and character routing to CSettingScreen.
 * demo::WriteKeys puts the keys, their starting values and their input rules into a CDataConfig.
 */
#include "support/ui/demo_setting_screen.h"

#include "model/data_config.h"
#include "model/menu_char.h"
#include "platform/cp932.h"

namespace {

// The special-character and variable buttons start disabled; their ids go to SetCharRouting
// together with the ticket field.
constexpr DlgItem kScreenItems[] = {
    {IDC_TAB, Kind::TabCtrl, "", 7, 7, 325, 200},
    {CDemoSettingScreen::kSpecialCharId, Kind::ButtonCtrl, "特殊文字", 7, 216, 60, 16, style::Disabled},
    {CDemoSettingScreen::kVariableId, Kind::ButtonCtrl, "文字変数", 72, 216, 60, 16, style::Disabled},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 222, 216, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 282, 216, 50, 16},
};
constexpr DlgTemplate kScreen{
    .number = 910, .caption = "設定画面の見本", .cx = 339, .cy = 240, .items = kScreenItems};

// Hint static 10101 starts with no text; the count row in kNumberFields names it as its hintId.
constexpr DlgItem kNumberItems[] = {
    {10901, Kind::Static, "回数　　　　：", 8, 10, 58, 10},
    {CDemoSettingScreen::kCountId, Kind::EditNumeric, "", 70, 8, 30, 13},
    {10101, Kind::Static, "", 106, 10, 110, 10},
    {10902, Kind::Static, "時　　　　　：", 8, 30, 58, 10},
    {CDemoSettingScreen::kHourId, Kind::ComboNumeric, "", 70, 28, 40, 100, style::Editable},
    {10903, Kind::Static, "色　　　　　：", 8, 50, 58, 10},
    {CDemoSettingScreen::kColorId, Kind::ComboBoxCtrl, "", 70, 48, 90, 100},
    {10904, Kind::Static, "動作　　　　：", 8, 70, 58, 10},
    {10401, Kind::RadioCtrl, "自動", 70, 70, 40, 10, style::Group},
    {10402, Kind::RadioCtrl, "手動", 115, 70, 40, 10},
    {10403, Kind::RadioCtrl, "停止", 160, 70, 40, 10},
    {CDemoSettingScreen::kFlagId, Kind::CheckBoxCtrl, "レシートを印字する", 70, 90, 120, 10},
};
constexpr DlgTemplate kNumberPage{.number = 911, .cx = 300, .cy = 140, .items = kNumberItems};

constexpr DlgItem kTextItems[] = {
    {10905, Kind::Static, "券面文字　　：", 8, 10, 58, 10},
    {CDemoSettingScreen::kTicketId, Kind::EditTicket, "", 70, 7, 220, 16},
    {10906, Kind::Static, "名前　　　　：", 8, 32, 58, 10},
    {CDemoSettingScreen::kNameId, Kind::EditBox, "", 70, 30, 90, 13},
    {10907, Kind::Static, "ＩＰアドレス：", 8, 52, 58, 10},
    {CDemoSettingScreen::kAddressId, Kind::AddressCtrl, "", 70, 50, 107, 13},
    {10908, Kind::Static, "ポート番号　：", 8, 72, 58, 10},
    {CDemoSettingScreen::kPortId, Kind::EditNumeric, "", 70, 70, 36, 13},
};
constexpr DlgTemplate kTextPage{.number = 912, .cx = 300, .cy = 140, .items = kTextItems};

// The radio values map buttons to stored numbers in order: the first button stores 2, the second 0
// and the third 1. So the Mode of 0 that WriteKeys writes selects the second button, 手動. The check
// box stands for bit 0x04 of Flags, and WriteKeys stores 0x03, so the box starts unticked.
const FieldRow kNumberFields[] = {
    {CDemoSettingScreen::kCountId, FieldKind::Numeric, demo::Count, {.hintId = 10101}},
    {CDemoSettingScreen::kHourId, FieldKind::NumericCombo, demo::Hour,
     {.first = 0, .last = 23, .width = 2, .zeroPad = true}},
    {CDemoSettingScreen::kColorId, FieldKind::ChoiceCombo, demo::Color,
     {.list = &CListItemConfig::ColorItems}},
    {CDemoSettingScreen::kModeId, FieldKind::Radio, demo::Mode, {.values = {2, 0, 1}}},
    {CDemoSettingScreen::kFlagId, FieldKind::Check, demo::Flags, {.mask = 0x04}},
};

// The port row uses index 2 of the indexed Port key, which WriteKeys sets to 51000; index 1 holds
// 60000.
const FieldRow kTextFields[] = {
    {CDemoSettingScreen::kTicketId, FieldKind::Ticket, demo::Ticket},
    {CDemoSettingScreen::kNameId, FieldKind::Text, demo::Name},
    {CDemoSettingScreen::kAddressId, FieldKind::Address, demo::Address},
    {CDemoSettingScreen::kPortId, FieldKind::Port, demo::Port, {.index = 2}},
};

} // namespace

// Starting values are count 5, hour 7, colour 2, mode 0 and flags 0x03. The count's range row
// allows 1..99 under the label 回数.
void demo::WriteKeys(CDataConfig& data) {
    data.SetInt(Count, 5, 1);
    data.SetRange(Count, 1, 1, 99, 1, "回数"_sj);
    data.SetInt(Hour, 7, 1);
    data.SetInt(Color, 2, 1);
    data.SetInt(Mode, 0, 1);
    data.SetInt(Flags, 0x03, 1);
    std::vector<TYPE_MENU_CHAR> blank; // one line of 24 blank characters, as the factory writes
    // The ticket record starts as one line of 24 blank characters from InitCharArray. The text
    // ranges allow 48 bytes for the ticket and 12 for the name.
    CDataConfig::InitCharArray(24, blank);
    data.SetCharRecord(Ticket, blank, 1);
    data.SetTextRange(Ticket, 2, 48, "");
    data.SetString(Name, "", 1);
    data.SetTextRange(Name, 2, 12, "");
    data.SetIpAddress(Address, 192, 168, 1, 10, 1);
    data.SetIntAt(Port, 1, 60000, 1);
    data.SetIntAt(Port, 2, 51000, 1);
}

// Both pages are members built from their templates in the initialiser list. They are registered
// with the tab labels 数値 and 文字 before their field rows are added.
CDemoSettingScreen::CDemoSettingScreen(QWidget* parent)
    : CSettingScreen(kScreen, parent), m_numbers(kNumberPage), m_texts(kTextPage) {
    AddPage("　数値　", m_numbers);
    AddPage("　文字　", m_texts);
    AddFields(m_numbers, kNumberFields);
    AddFields(m_texts, kTextFields);
    // The character-variable picker is stood in for by what it sends.
    SetCharRouting({.ticketIds = {kTicketId},
                    .specialCharId = kSpecialCharId,
                    .variableId = kVariableId,
                    .openVariables = [this](CEditTicketCtrl&) {
                        // Counts the run for VariablePickerRuns, then sends the screen the
                        // WM_USER_INSERT_CHAR carrying the variable and parameters that a picker
                        // choice delivers.
                        ++m_variableRuns;
                        SendMessage(WM_USER_INSERT_CHAR, kPickedVariable, kPickedParameters);
                    }});
}
