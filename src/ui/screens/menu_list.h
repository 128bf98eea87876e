#pragma once
// メニュー一覧: every menu in one row of a report list. A double click tells
// the owner (the menu screen) which menu to show with WM_USER_SELECT_MENU
// (wParam: the menu number) and closes the list. The price-B/C and payment
// columns are hidden while the tool has no card payment.
//
//   CMenuList dlg(this);   // this: the menu screen, which gets the message
//   dlg.DoModal();
#include "ui/framework/dialog_base.h"

class CListCtrl;
class CQuillantApp;

class CMenuList : public CDialogBase {
public:
    static constexpr int IDC_LIST = 1223;
    static constexpr int IDC_CLOSE = 1007;
    static constexpr int kMenus = 300;
    static constexpr int kColumns = 30;

    explicit CMenuList(QWidget* owner = nullptr);

    // The double click on the list: the selected row's menu goes to the owner.
    void OnDblclkList();
    CListCtrl* List() const { return m_list; }

protected:
    bool OnInitDialog() override;
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    QWidget* m_owner = nullptr;
    CListCtrl* m_list = nullptr;
    CQuillantApp* m_app = nullptr;
};
