#pragma once
// The picker both selection dialogs share: a multi-select list of numbered
// lines (line i is number i + 1) over the owner's selection. 登録 replaces the
// selection with the selected numbers in ascending order (nothing selected gives
// an empty list), 戻る leaves it alone; both close the dialog with 0.
#include "ui/framework/dialog_base.h"

#include <string>
#include <vector>

class CListBoxCtrl;

class CNumberSelect : public CDialogBase {
public:
    static constexpr int IDC_LIST = 1181;

protected:
    CNumberSelect(const DlgTemplate& dlgTemplate, std::vector<int>& selection, QWidget* parent);
    // The texts of the lines, number 1 first (CP932).
    virtual std::vector<std::string> Lines() = 0;

    bool OnInitDialog() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void OnRegister();
    void OnBack();

    std::vector<int>& m_selection;
    CListBoxCtrl* m_list = nullptr;
};
