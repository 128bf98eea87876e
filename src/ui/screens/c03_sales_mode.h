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
    static constexpr int kTwoActionId = 10404; // first of the 2-action buttons
    static constexpr int kCardNoneId = 10407;  // first of the card payments
    static constexpr int kPCardId = 10408;
    static constexpr int kIdCardId = 10409;
    static constexpr int kIcCardId = 10410;
    static constexpr int kMultiTaxId = 10411;  // the fourth sales pattern

    explicit C03_SalesMode(QWidget* parent = nullptr);

    int m_salePattern = -1; // 0 即精算, 1 続け買い, 2 マルチ発券, 3 マルチ発券（消費税）
    int m_twoAction = -1;   // 0 なし, 1 あり, 2 Ａ１選択
    int m_cardUnit = -1;    // 0 なし, 1 Ｐカード, 2 ＩＤカード, 3 ＩＣカード

    // The card and sales-pattern rule, after loading and after every card choice.
    void OnCardChange();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void AddRadio(int& member, const char* key, int count, std::function<void(int)> alsoSave = {});
    // A rate in whole percent, 0 to 100, shown from `stored` and written by `store`.
    void AddPercentField(int editId, std::function<int()> stored, std::function<void(int)> store);
};
