#pragma once
// Page 0 of the menu screen: the menu's name, totalling group, customer
// counting, tax rate, coupon count, the four sales prices with the payment
// method of prices A to C, the four prices printed on coupon tickets, the
// product code and the kitchen-display colour. The menu screen moves the
// values between these controls and the store; the page fills the tax
// choices, enables what the tool's card payment and options allow and knows
// the ten-yen rule of the sales prices.
#include "ui/framework/dialog_base.h"

class CMenuName_Price : public CDialogBase {
public:
    static constexpr int kTemplateNumber = 130;
    static constexpr int IDC_NAME = 10101;
    static constexpr int IDC_AUTO_TICKET = 10001;
    static constexpr int IDC_GROUP = 10301;
    static constexpr int IDC_FIRST_PAYMENT = 10302; // 10302..10304: prices A-C
    static constexpr int IDC_COLOR = 10305;
    static constexpr int IDC_TAX_KIND = 10306;
    static constexpr int IDC_CUSTOMER_COUNT = 10501;
    static constexpr int IDC_COUPON_COUNT = 10201;
    static constexpr int IDC_FIRST_SALES_PRICE = 10202; // 10202..10205
    static constexpr int IDC_FIRST_PRINT_PRICE = 10206; // 10206..10209
    static constexpr int IDC_PRODUCT_CODE = 10210;
    static constexpr int IDC_COUPON_HINT = 10102;
    static constexpr int IDC_SALES_HINT = 10103;
    static constexpr int IDC_PRINT_HINT = 10104;
    static constexpr int IDC_PRODUCT_LABEL = 10105;
    static constexpr int IDC_PRODUCT_HINT = 10106;

    CMenuName_Price();

    // Print prices: 標準価格 with more than one coupon ticket, A-C only then
    // and with the tool's card payment.
    void EnablePriceFields();
    // Sales price `index` (1-4) may be `value`: a multiple of ten or the
    // range's maximum, unless price A-C is paid by an IC card.
    bool PassesTenYenRule(int index, int value) const;
    // The menu whose tax choice the page writes at once (MenuTaxKindVerStr).
    void SetMenuNumber(int menu) { m_menu = menu; }
    int GetMenuNumber() const { return m_menu; }

protected:
    bool OnInitDialog() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void OnAutoTicket();
    void OnTaxKindChange();
    void FillTaxKinds();
    bool CardPaymentUsed() const;

    int m_menu = 1;
};
