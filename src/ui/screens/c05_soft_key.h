#pragma once
// Screen 5: the function of each of the eight soft keys and, for まとめ買い,
// how many tickets one press buys. A key's count can be edited only while
// the key buys in bulk; a wrong count keeps the key on まとめ買い.
#include "ui/screens/setting_screen.h"

class C05_SoftKey : public CSettingScreen {
public:
    static constexpr int kKeys = 8;
    static constexpr int kFirstComboId = 10301; // key n: 10300 + n
    static constexpr int kFirstCountId = 10201; // key n: 10200 + n
    static constexpr int kHintId = 10101;
    // Entry value of まとめ買い in the function list.
    static constexpr int kBulkPurchase = 110;

    explicit C05_SoftKey(QWidget* parent = nullptr);

    // Then each count follows its key's function.
    void LoadSettings() override;

    // CBN_SELCHANGE of the function of key n (1-8).
    void OnFunctionChange(int n);

private:
    // The count of key n can be edited exactly while the key buys in bulk.
    void ApplyCountRule(int n);
};
