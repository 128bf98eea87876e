/*
 * Provides the name-and-price page of the menu screen: name, group, customer count, tax kind,
 * coupon count, sales prices with payment methods, coupon print prices, product code and display
 * color. OnInitDialog runs the base setup and fills the tax list. It then enables fields according
 * to card payment, options 33 and 34 and the terminal model. EnablePriceFields runs again each
 * time the coupon count loses focus. PassesTenYenRule judges one price against the payment choices
 * now shown. The auto-ticket button and tax-kind changes act on the parent window and the data
 * store directly.
 */
#include "ui/screens/menu_name_price.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/framework/message_wnd.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/quillant_app.h"

#include <QAbstractButton>
#include <QComboBox>

#include <string>

namespace {

constexpr DlgItem kItems[] = {
    {10901, Kind::Static, "メニュー名称　　　　　　：", 10, 12, 104, 10},
    {10101, Kind::EditTicket, "", 116, 9, 210, 16},
    {10001, Kind::ButtonCtrl, "券面自動作成", 334, 9, 64, 16},
    {10902, Kind::Static, "集計用メニューグループ　：", 10, 35, 104, 10},
    {10301, Kind::ComboBoxCtrl, "", 116, 33, 110, 150},
    {10501, Kind::CheckBoxCtrl, "客数カウント", 240, 35, 70, 10},
    {10903, Kind::Static, "適用税率　　　　　　　　：", 10, 55, 104, 10},
    {10306, Kind::ComboBoxCtrl, "", 116, 53, 110, 60},
    {10904, Kind::Static, "回数券枚数　　　　　　　：", 10, 75, 104, 10},
    {10201, Kind::EditNumeric, "", 116, 73, 24, 13, style::Right | style::Number},
    {10102, Kind::Static, "枚（1～99）", 144, 75, 90, 10},
    {10905, Kind::GroupBox, "【販売価格】", 10, 95, 250, 104},
    {10906, Kind::Static, "標準価格：", 20, 111, 44, 10},
    {10202, Kind::EditNumeric, "", 66, 109, 34, 13, style::Right | style::Number},
    {10907, Kind::Static, "価格Ａ　：", 20, 129, 44, 10},
    {10203, Kind::EditNumeric, "", 66, 127, 34, 13, style::Right | style::Number},
    {10302, Kind::ComboBoxCtrl, "", 108, 127, 94, 120},
    {10908, Kind::Static, "価格Ｂ　：", 20, 147, 44, 10},
    {10204, Kind::EditNumeric, "", 66, 145, 34, 13, style::Right | style::Number},
    {10303, Kind::ComboBoxCtrl, "", 108, 145, 94, 120},
    {10909, Kind::Static, "価格Ｃ　：", 20, 165, 44, 10},
    {10205, Kind::EditNumeric, "", 66, 163, 34, 13, style::Right | style::Number},
    {10304, Kind::ComboBoxCtrl, "", 108, 163, 94, 120},
    {10103, Kind::Static, "円（0～99999）", 20, 183, 100, 10},
    {10910, Kind::GroupBox, "【回数券印字価格】", 270, 95, 150, 104},
    {10911, Kind::Static, "標準価格：", 280, 111, 44, 10},
    {10206, Kind::EditNumeric, "", 326, 109, 34, 13, style::Right | style::Number},
    {10912, Kind::Static, "価格Ａ　：", 280, 129, 44, 10},
    {10207, Kind::EditNumeric, "", 326, 127, 34, 13, style::Right | style::Number},
    {10913, Kind::Static, "価格Ｂ　：", 280, 147, 44, 10},
    {10208, Kind::EditNumeric, "", 326, 145, 34, 13, style::Right | style::Number},
    {10914, Kind::Static, "価格Ｃ　：", 280, 165, 44, 10},
    {10209, Kind::EditNumeric, "", 326, 163, 34, 13, style::Right | style::Number},
    {10104, Kind::Static, "円（0～99999）", 280, 183, 100, 10},
    {10105, Kind::Static, "商品コード：", 10, 211, 50, 10},
    {10210, Kind::EditNumeric, "", 62, 209, 28, 13, style::Right | style::Number},
    {10106, Kind::Static, "（0001～9999）", 94, 211, 80, 10},
    {10107, Kind::Static, "ＫＤ表示色：", 10, 231, 50, 10},
    {10305, Kind::ComboBoxCtrl, "", 62, 229, 70, 120},
};

constexpr DlgTemplate kTemplate{
    .number = CMenuName_Price::kTemplateNumber, .caption = "", .cx = 576, .cy = 324, .items = kItems};

// "消費税率（　１０％）": the rate in full-width digits, padded with full-width
// blanks in front to at least 6 bytes.
std::string TaxItem(const char* head, int rate) {
    // Full-width digits take two CP932 bytes each, so the loop counts bytes: a rate of 10 (4
    // bytes) gets one full-width blank, 8 (2 bytes) gets two, and a three-digit rate gets none.
    std::string number = CCommon::MapNumber(rate, LCMAP_FULLWIDTH);
    static const std::string blank = "　"_sj;
    while (number.size() < 6) number.insert(0, blank);
    std::string text;
    // The UTF-8 head is converted to CP932 so that all three parts share one encoding;
    // FillTaxKinds turns the result back with FromSj.
    cp932::FromUtf8(head, text);
    return text + number + "％）"_sj;
}

} // namespace

CMenuName_Price::CMenuName_Price() : CDialogBase(kTemplate) {
    MapCommand(IDC_AUTO_TICKET, &CMenuName_Price::OnAutoTicket);
    // Changing the coupon count re-evaluates which print price fields are usable once the field is
    // left.
    MapNotify(EN_KILLFOCUS, IDC_COUPON_COUNT, &CMenuName_Price::EnablePriceFields);
    MapNotify(CBN_SELCHANGE, IDC_TAX_KIND, &CMenuName_Price::OnTaxKindChange);
}

bool CMenuName_Price::CardPaymentUsed() const {
    // A missing CardUnit reads -1 and counts as none.
    return AfxGetApp()->m_data.GetInt(key::CardUnit) > 0;
}

bool CMenuName_Price::OnInitDialog() {
    CDialogBase::OnInitDialog();
    const CQuillantApp& app = *AfxGetApp();
    FillTaxKinds();
    // Customer counting starts checked.
    Ctrl<QAbstractButton>(IDC_CUSTOMER_COUNT)->setChecked(true);
    const bool card = CardPaymentUsed();
    // The loop disables the three payment combos and the sales price fields after the first when
    // there is no card payment; the first sales price always stays enabled.
    for (int i = 0; i < 3; ++i) {
        GetDlgItem(IDC_FIRST_PAYMENT + i)->setEnabled(card);
        GetDlgItem(IDC_FIRST_SALES_PRICE + 1 + i)->setEnabled(card);
    }
    // The product code exists with option 33 or 34, except on model 3.
    const bool productCode = (app.m_data.GetIntAt(key::Option, 33) == 1 ||
                              app.m_data.GetIntAt(key::Option, 34) == 1) &&
                             app.m_ini.m_termType != 3;
    for (int id : {IDC_PRODUCT_LABEL, IDC_PRODUCT_CODE, IDC_PRODUCT_HINT})
        GetDlgItem(id)->setEnabled(productCode);
    EnablePriceFields();
    return true;
}

void CMenuName_Price::FillTaxKinds() {
    const CDataConfig& data = AfxGetApp()->m_data;
    auto* combo = Ctrl<QComboBox>(IDC_TAX_KIND);
    combo->clear();
    // TAX holds hundredths of a percent, ReducedTax whole percents.
    combo->addItem(FromSj(TaxItem("消費税率（", data.GetInt(key::TAX) / 100)));
    combo->addItem(FromSj(TaxItem("軽減税率（", data.GetInt(key::ReducedTax))));
    // Index 0 is the standard rate and index 1 the reduced one, the same numbers OnTaxKindChange
    // stores as the kind.
    combo->setCurrentIndex(0);
}

void CMenuName_Price::EnablePriceFields() {
    const int coupons = Ctrl<CEditNumericCtrl>(IDC_COUPON_COUNT)->GetValue();
    const bool card = CardPaymentUsed();
    // The print prices matter only for coupons: with a count of 1 all four are disabled; with 5
    // and no card, only the first is enabled.
    GetDlgItem(IDC_FIRST_PRINT_PRICE)->setEnabled(coupons > 1);
    for (int i = 1; i < 4; ++i) GetDlgItem(IDC_FIRST_PRINT_PRICE + i)->setEnabled(coupons > 1 && card);
}

// A price passes if it is a multiple of 10 or equals the configured maximum of MenuSalesPrice; 105
// fails and 110 passes. Indexes 0 and 1 get no other exemption. Indexes 2 and up read the payment
// combo at index - 2.
bool CMenuName_Price::PassesTenYenRule(int index, int value) const {
    const CQuillantApp& app = *AfxGetApp();
    if (value % 10 == 0 || value == app.m_data.GetRangeMax(key::MenuSalesPrice)) return true;
    if (index < 2) return false;
    // Prices A-C paid by an IC card (list values 6 and up) may be any yen.
    const SettingList& methods = app.m_lists.PaymentMethodItems;
    // With no payment method list, no exemption can be proven, so the rule applies.
    if (methods.empty()) return false;
    const int pos = Ctrl<QComboBox>(IDC_FIRST_PAYMENT + index - 2)->currentIndex();
    // No choice shown (a stored method outside the list): the rule applies.
    if (pos < 0 || pos >= static_cast<int>(methods.size())) return false;
    // A payment value of 6 or more exempts the price, so 105 passes there.
    return methods[static_cast<std::size_t>(pos)].value >= 6;
}

// SendMessage is synchronous, so the parent has handled the copy when the click handler returns.
void CMenuName_Price::OnAutoTicket() { ::SendMessage(GetParentWnd(this), WM_USER_COPY_NAME, 0, 0); }

void CMenuName_Price::OnTaxKindChange() {
    // The preview shows the chosen rate at once; the screen rewrites the key
    // from MenuTaxKind when the menu loads again.
    const int kind = Ctrl<QComboBox>(IDC_TAX_KIND)->currentIndex();
    // The kind is written under the key of the menu shown in m_menu, at once, so the preview
    // follows the choice.
    AfxGetApp()->m_data.SetInt(key::MenuKey(key::MenuTaxKindVerStr, m_menu), kind, 1);
}

LRESULT CMenuName_Price::OnNextField(WPARAM wParam, LPARAM lParam) {
    // Tab from the auto-ticket button goes straight to the group combo and Shift+Tab goes back to
    // the name field, whatever the base order says.
    if (static_cast<int>(wParam) == IDC_AUTO_TICKET) {
        GotoDlgCtrl(IDC_GROUP);
        return 0;
    }
    return CDialogBase::OnNextField(wParam, lParam);
}

LRESULT CMenuName_Price::OnPrevField(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam) == IDC_AUTO_TICKET) {
        GotoDlgCtrl(IDC_NAME);
        return 0;
    }
    return CDialogBase::OnPrevField(wParam, lParam);
}
