#pragma once
// 口座選択: picks accounts 1..N of the current machine model (72, 64, 36 or 24)
// for the save dialog. It works on the owner's account selection: 登録
// replaces it with the selected accounts in ascending order (nothing selected
// gives an empty list, read as all accounts), 戻る leaves it alone. Both close
// the dialog with 0.
//
//   CAccountSelect dlg(m_accountSelection);   // the save dialog's own list
//   dlg.DoModal();
#include "ui/dialogs/number_select.h"

#include <vector>

class CAccountSelect : public CNumberSelect {
public:
    explicit CAccountSelect(std::vector<int>& selection, QWidget* parent = nullptr);

protected:
    std::vector<std::string> Lines() override;
};
