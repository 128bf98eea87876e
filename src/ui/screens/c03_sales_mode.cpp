/*
 * Screen 3 binds the sales-pattern, 2-action and card radio groups and the two waiting times as
 * plain fields, each radio group through its first button's id. The two tax rates are custom
 * fields built by AddPercentField, whose closures convert between whole percent on screen and each
 * rate's stored form. OnCardChange applies the card rules once after the base OnInitDialog and
 * again on each click in the card group. SaveSettings copies the chosen 2-action and card indexes
 * into the INI object after the base store.
 */
#include "ui/screens/c03_sales_mode.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <QAbstractButton>

#include <cstdlib>
#include <string>

namespace {

// style::Group starts each radio group, so the button with that style is the id a radio field and
// Value use. Buttons follow in index order.
constexpr DlgItem kItems[] = {
    {10901, Kind::Static, "販売方式　　　　　　　：", 10, 13, 96, 10},
    {C03_SalesMode::kImmediateId, Kind::RadioCtrl, "即精算", 110, 12, 44, 11, style::Group},
    {C03_SalesMode::kContinuedId, Kind::RadioCtrl, "続け買い", 158, 12, 52, 11},
    {10403, Kind::RadioCtrl, "マルチ発券", 214, 12, 60, 11},
    {C03_SalesMode::kMultiTaxId, Kind::Radio, "マルチ発券\n（消費税）", 278, 8, 64, 20},
    {10902, Kind::Static, "２アクション設定　　　：", 10, 35, 96, 10},
    {C03_SalesMode::kTwoActionId, Kind::RadioCtrl, "なし", 110, 34, 44, 11, style::Group},
    {10405, Kind::RadioCtrl, "あり", 158, 34, 52, 11},
    {10406, Kind::RadioCtrl, "Ａ１選択", 214, 34, 60, 11},
    {10903, Kind::Static, "口座ボタン押下待ち時間：", 10, 55, 96, 10},
    {C03_SalesMode::kAccountWaitId, Kind::EditNumeric, "", 110, 53, 24, 13, style::Right | style::Number},
    {10101, Kind::Static, "秒（～）", 138, 55, 60, 10},
    {10904, Kind::Static, "※99=無制限", 202, 55, 60, 10},
    {10905, Kind::Static, "おつり払出し待ち時間　：", 10, 74, 96, 10},
    {C03_SalesMode::kChangeWaitId, Kind::EditNumeric, "", 110, 72, 24, 13, style::Right | style::Number},
    {10102, Kind::Static, "秒（1～99）", 138, 74, 60, 10},
    {10906, Kind::Static, "※99=無制限", 202, 74, 60, 10},
    {10907, Kind::Static, "税率（消費税率）　　　：", 10, 95, 96, 10},
    {C03_SalesMode::kTaxId, Kind::EditNumeric, "", 110, 93, 24, 13, style::Right | style::Number},
    {10908, Kind::Static, "％（0～100）", 138, 95, 60, 10},
    {10909, Kind::Static, "税率（軽減税率）　　　：", 10, 114, 96, 10},
    {C03_SalesMode::kReducedTaxId, Kind::EditNumeric, "", 110, 112, 24, 13, style::Right | style::Number},
    {10910, Kind::Static, "％（0～100）", 138, 114, 60, 10},
    {10911, Kind::Static, "カード決済　　　　　　：", 10, 135, 96, 10},
    {C03_SalesMode::kCardNoneId, Kind::RadioCtrl, "なし", 110, 134, 44, 11, style::Group},
    {C03_SalesMode::kPCardId, Kind::RadioCtrl, "Ｐカード", 158, 134, 52, 11},
    {C03_SalesMode::kIdCardId, Kind::RadioCtrl, "ＩＤカード", 214, 134, 60, 11},
    {C03_SalesMode::kIcCardId, Kind::RadioCtrl, "ＩＣカード", 278, 134, 60, 11},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 234, 158, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 294, 158, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 113, .caption = "販売モード", .cx = 351, .cy = 182, .items = kItems};

} // namespace

C03_SalesMode::C03_SalesMode(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    // Fields in the screen's order: changed test, check and store follow it.
    AddField({kImmediateId, FieldKind::Radio, key::SalePatern});
    AddField({kTwoActionId, FieldKind::Radio, key::_2Action});
    AddField({kAccountWaitId, FieldKind::Numeric, key::AccountWiteTime, {.hintId = 10101}});
    AddField({kChangeWaitId, FieldKind::Numeric, key::ChangeWaitTime, {.hintId = 10102}});
    // The tax rate is stored in hundredths of a percent, the reduced rate in percent.
    AddPercentField(
        kTaxId, [this] { return std::atoi(Data().GetString(key::TAX).c_str()) / 100; },
        [this](int v) { Data().SetString(key::TAX, std::to_string(v * 100), 0); });
    AddPercentField(
        kReducedTaxId, [this] { return Data().GetInt(key::ReducedTax); },
        [this](int v) { Data().SetInt(key::ReducedTax, v, 0); });
    AddField({kCardNoneId, FieldKind::Radio, key::CardUnit});
    // The id range 10407..10410 covers all four card buttons.
    MapNotify(BN_CLICKED, kCardNoneId, kIcCardId, [this](int) { OnCardChange(); });
}

void C03_SalesMode::AddPercentField(int editId, std::function<int()> stored, std::function<void(int)> store) {
    Field field;
    // The range 0..100 and no zero padding are set on every load, before the value.
    field.load = [this, editId, stored] {
        auto* edit = Ctrl<CEditNumericCtrl>(editId);
        edit->SetEditMin(0);
        edit->SetEditMax(100);
        edit->SetEditZeroPad(false);
        edit->SetValue(stored());
    };
    // Compares in whole percent, so a stored "850" against a shown 8 counts as unchanged.
    field.changed = [this, editId, stored] { return Ctrl<CEditNumericCtrl>(editId)->GetValue() != stored(); };
    field.check = [this, editId]() -> QWidget* {
        auto* edit = Ctrl<CEditNumericCtrl>(editId);
        // A disabled edit always passes. An enabled one that fails CheckValue is returned, and
        // nullptr means the field is acceptable.
        return !edit->isEnabled() || edit->CheckValue() ? nullptr : edit;
    };
    // Written only when its field changed, so a stored fraction of a percent survives.
    field.save = [this, editId, stored, store] {
        const int value = Ctrl<CEditNumericCtrl>(editId)->GetValue();
        // For example, stored "850" with 8 shown is not written and stays 850; changing the edit
        // to 9 writes "900".
        if (value != stored()) store(value);
    };
    AddField(std::move(field));
}

bool C03_SalesMode::OnInitDialog() {
    CSettingScreen::OnInitDialog();
    // Runs after the base load, so the rules see the stored radio choices.
    OnCardChange();
    return true;
}

void C03_SalesMode::SaveSettings() {
    CSettingScreen::SaveSettings();
    // The main window and other screens read these two from the INI object.
    CIniFileConfig& ini = App().m_ini;
    // A negative Value, which means no button is chosen, leaves the INI field as it was.
    if (const int twoAction = Value(kTwoActionId); twoAction >= 0) ini.m_2Action = twoAction;
    if (const int card = Value(kCardNoneId); card >= 0) ini.m_cardUnit = card;
}

// setChecked does not emit clicked, so checking a card button here does not call OnCardChange
// again.
void C03_SalesMode::Check(int id) { Ctrl<QAbstractButton>(id)->setChecked(true); }

void C03_SalesMode::OnCardChange() {
    // Model 1 offers ID and IC cards but not P cards. Models 2 and 3 offer only the IC card. Any
    // other model leaves the buttons as they are.
    switch (App().m_ini.m_termType) {
    case 1:
        GetDlgItem(kPCardId)->setEnabled(false);
        GetDlgItem(kIdCardId)->setEnabled(true);
        GetDlgItem(kIcCardId)->setEnabled(true);
        break;
    case 2:
    case 3:
        // These models read neither P cards nor ID cards.
        if (const int card = Value(kCardNoneId); card == 1 || card == 2) Check(kCardNoneId);
        GetDlgItem(kPCardId)->setEnabled(false);
        GetDlgItem(kIdCardId)->setEnabled(false);
        GetDlgItem(kIcCardId)->setEnabled(true);
        break;
    default:
        break;
    }
    // Paying by IC card needs the buying to go on after a ticket.
    const bool icCard = Value(kCardNoneId) == 3;
    // Index 0 is 即精算. With the IC card, a chosen 即精算 moves to 続け買い and is then disabled; it is
    // enabled again as soon as another card is chosen.
    if (icCard && Value(kImmediateId) == 0) Check(kContinuedId);
    GetDlgItem(kImmediateId)->setEnabled(!icCard);
}
