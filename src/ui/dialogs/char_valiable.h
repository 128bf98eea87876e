#pragma once
// The character-variable picker: the variables of the catalogue, the help
// text of the selected one and up to three parameter boxes. 決定 sends the
// chosen variable to the window that opened the picker as
// WM_USER_INSERT_CHAR (wParam the code, lParam the parameter number, the
// 8 digits "width, p1, p2, p3" read as a number) and closes; 戻る closes
// without a message.
//
// A host presets it with the variable under the editor's caret:
//
//   CCharValiable picker(this);
//   std::string code; int p1 = 0, p2 = 0, p3 = 0;
//   editor->GetVariableAtCaret(code, p1, p2, p3);
//   picker.SetInitialVariable(code, p1, p2, p3);
//   picker.DoModal();
#include "ui/framework/dialog_base.h"

#include <array>
#include <string>

class CListBoxCtrl;
class CComboBoxCtrl;

class CCharValiable : public CDialogBase {
public:
    static constexpr int kTemplateNumber = 207;
    static constexpr int IDC_VARIABLES = 1181;
    static constexpr int IDC_HELP = 10101;
    static constexpr int IDC_FIRST_LABEL = 10102; // 10102..10104
    static constexpr int IDC_FIRST_PARAM = 10301; // 10301..10303
    static constexpr int IDC_DECIDE = IDC_REGISTER;

    // `owner` receives the choice; the picker itself runs without a parent.
    explicit CCharValiable(QWidget* owner = nullptr);

    // A code text (hexadecimal, "0x" optional) and the three parameter values
    // to preselect; an empty code presets nothing.
    void SetInitialVariable(const std::string& code, int p1, int p2, int p3);

    void OnDecide();
    void OnBack();

protected:
    bool OnInitDialog() override;

private:
    void OnVariableChanged();
    // Help text and parameter boxes of the selected variable.
    void ShowVariable();

    QWidget* m_owner;
    int m_presetCode = 0;
    std::array<int, 3> m_presetValues{};
    CListBoxCtrl* m_list = nullptr;
    std::array<CComboBoxCtrl*, 3> m_params{};
};
