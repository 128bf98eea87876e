#pragma once
// Screen 9: copies the registration of accounts (the three sales time zones
// and the 16 menu buttons of the account screen) from a day class and its
// accounts to other accounts, possibly of another day class. 登録 copies into
// the store at once and the screen stays open; 戻る closes without asking.
// One source goes to every account from the first to the last target;
// several sources go to consecutive accounts from the first target.
#include "ui/screens/setting_screen.h"

class CListBoxCtrl;
class QComboBox;

class C09_AccountCopy : public CSettingScreen {
public:
    static constexpr int kSourceDayClassId = 10301;
    static constexpr int kSourceListId = 1181;
    static constexpr int kTargetDayClassId = 10302;
    static constexpr int kFirstTargetId = 10303;
    static constexpr int kLastTargetId = 10304;

    explicit C09_AccountCopy(QWidget* parent = nullptr);

    void LoadSettings() override;
    // 1006: the copy; 1007: closes.
    void OnRegister() override { OnCopy(); }
    void OnBack() override { EndDialog(0); }
    void OnCopy();

private:
    void ResetSelections();
    void OnSourceSelChange();
    QComboBox* Combo(int id) const;
    CListBoxCtrl* Sources() const;

    int m_accounts = 0;
};
