#pragma once
// Screen 3: how the machine sells (sales pattern, 2-action setting, waiting
// times, tax rates, card payment). The 2-action setting and the card payment
// are also kept in the INI object, which the main window reads. Paying by IC
// card rules out 即精算; models without P or ID cards cannot choose them.
#include "ui/screens/setting_screen.h"

#include <functional>

class C03_SalesMode : public CSettingScreen {
public:
    static constexpr int kAccountWaitId = 10201;
    static constexpr int kChangeWaitId = 10202;
    static constexpr int kTaxId = 10203;
    static constexpr int kReducedTaxId = 10204;
    static constexpr int kImmediateId = 10401; // 即精算, first of the sales patterns
    static constexpr int kContinuedId = 10402; // 続け買い
    static constexpr int kTwoActionId = 10404; // first of the 2-action buttons
    static constexpr int kCardNoneId = 10407;  // first of the card payments
    static constexpr int kPCardId = 10408;
    static constexpr int kIdCardId = 10409;
    static constexpr int kIcCardId = 10410;
    static constexpr int kMultiTaxId = 10411;  // the fourth sales pattern

    explicit C03_SalesMode(QWidget* parent = nullptr);

    // The card and sales-pattern rule, after loading and after every card choice.
    void OnCardChange();

    // Also keeps the 2-action setting and the card payment in the INI object.
    void SaveSettings() override;

protected:
    bool OnInitDialog() override;

private:
    void Check(int radioId);
    // A rate in whole percent, 0 to 100, shown from `stored` and written by `store`.
    void AddPercentField(int editId, std::function<int()> stored, std::function<void(int)> store);
};
