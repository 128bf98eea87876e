#pragma once
// Screen 18: how many tickets one press of each logical account buys in
// bulk, 1 to 20. Accounts the machine model does not have stay disabled but
// keep, show and store their values. There is no check: every combo box
// holds one of its entries.
#include "ui/screens/setting_screen.h"

class C18_AccountBulk : public CSettingScreen {
public:
    static constexpr int kAccounts = 72;
    static constexpr int ComboId(int account) { return 10300 + account; }

    explicit C18_AccountBulk(QWidget* parent = nullptr);

    // Accounts of the machine model, counted when the screen opens.
    int GetAccountsInUse() const { return m_accountsInUse; }

protected:
    bool OnInitDialog() override;

private:
    void FillCombos();

    int m_accountsInUse = 0;
};
