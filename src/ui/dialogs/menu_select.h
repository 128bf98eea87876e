#pragma once
// メニュー選択: picks menus 1..300 for the save dialog. It works on the
// owner's menu selection: 登録 replaces it with the selected menus in ascending
// order (nothing selected gives an empty list), 戻る leaves it alone. Both
// close the dialog with 0.
//
//   CMenuSelect dlg(m_menuSelection);   // the save dialog's own list
//   dlg.DoModal();
#include "ui/dialogs/number_select.h"

#include <vector>

class CMenuSelect : public CNumberSelect {
public:
    explicit CMenuSelect(std::vector<int>& selection, QWidget* parent = nullptr);
    static constexpr int kMenus = 300;

protected:
    std::vector<std::string> Lines() override;
};
