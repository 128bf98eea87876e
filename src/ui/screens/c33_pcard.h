#pragma once
// Screen 33: payment by prepaid card. Each of the sixteen card types is put
// into a price band; deposit and sales accounts pair a purchase amount with
// the amount issued onto the card; the balance limit and card addition.
#include "ui/screens/setting_screen.h"

class C33_PCard : public CSettingScreen {
public:
    static constexpr int kCardTypes = 16;
    static constexpr int kFirstTypeRadio = 10401; // card type t: 10401 + 4t .. 10404 + 4t

    explicit C33_PCard(QWidget* parent = nullptr);

private:
    // A purchase amount and its issued amount: both zero or both set.
    void AddAccountPair(int purchaseId, int issueId, const char* purchaseKey, const char* issueKey,
                        int index, int hintId);
};
