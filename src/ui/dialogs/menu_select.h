#pragma once
// メニュー選択: picks menus 1..300 for the save dialog. It works on the
// owner's menu selection: 登録 replaces it with the selected menus in ascending
// order (nothing selected gives an empty list), 戻る leaves it alone. Both
// close the dialog with 0.
//
//   CMenuSelect dlg(m_menuSelection);   // the save dialog's own list
//   dlg.DoModal();
#include "ui/framework/dialog_base.h"

#include <vector>

class CListBoxCtrl;
class CQuillantApp;

class CMenuSelect : public CDialogBase {
public:
    static constexpr int IDC_LIST = 1181;
    static constexpr int kMenus = 300;

    explicit CMenuSelect(std::vector<int>& selection, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void OnRegister();
    void OnBack();

    std::vector<int>& m_selection;
    CListBoxCtrl* m_list = nullptr;
    CQuillantApp* m_app = nullptr;
};
