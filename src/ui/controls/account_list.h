#pragma once
// 口座登録一覧: a read-only table of the accounts of one day class with their
// sales time zones and menus. Choosing another day class in the combo box makes
// it the store's current day class (shared with the account screen and the
// account CSV import) and refills the table.
//
//   AccountList dlg;   // opened without a parent
//   dlg.DoModal();
#include "ui/framework/dialog_base.h"

class CListCtrl;
class CQuillantApp;
class QComboBox;

class AccountList : public CDialogBase {
public:
    static constexpr int IDC_DAY_CLASS = 1271;
    static constexpr int IDC_LIST = 1223;
    static constexpr int kColumns = 20;

    explicit AccountList(QWidget* parent = nullptr);

    // Fills the day-class combo and the table from the store.
    void ShowAccounts();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override;

private:
    void OnSelchangeDayClass();

    CListCtrl* m_list = nullptr;
    QComboBox* m_dayClassCombo = nullptr;
    CQuillantApp* m_app = nullptr;
    int m_dayClass = 0;
};
