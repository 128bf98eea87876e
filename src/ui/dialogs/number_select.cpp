/*
 * Runs the picker that both selection dialogs share. OnInitDialog fills the list and marks the
 * numbers already chosen, OnRegister writes the chosen lines back, and field moves follow the
 * plain control order.
 */
#include "ui/dialogs/number_select.h"

#include "ui/controls/list_box_ctrl.h"

CNumberSelect::CNumberSelect(const DlgTemplate& dlgTemplate, std::vector<int>& selection,
                             QWidget* parent)
    : CDialogBase(dlgTemplate, parent), m_selection(selection) {
    MapCommand(IDC_REGISTER, &CNumberSelect::OnRegister);
    MapCommand(IDC_BACK, &CNumberSelect::OnBack);
}

bool CNumberSelect::OnInitDialog() {
    // The list must be bound and filled before the selection is applied, because SetSel works on
    // line indices.
    Bind(IDC_LIST, m_list);
    m_list->ResetContent();
    const std::vector<std::string> lines = Lines();
    for (const std::string& line : lines) m_list->AddString(line);
    const int count = static_cast<int>(lines.size());
    // Numbers outside 1 to the line count are ignored. For example, with 300 lines the numbers 0
    // and 301 select nothing. A duplicate number selects the same line again.
    for (int number : m_selection)
        if (number >= 1 && number <= count) m_list->SetSel(number - 1, true);
    CDialogBase::OnInitDialog();
    return true;
}

void CNumberSelect::OnRegister() {
    m_selection.clear();
    for (int line = 0; line < m_list->GetCount(); ++line)
        if (m_list->GetSel(line)) m_selection.push_back(line + 1);
    EndDialog(0);
}

void CNumberSelect::OnBack() { EndDialog(0); }

LRESULT CNumberSelect::OnNextField(WPARAM, LPARAM) {
    NextDlgCtrl();
    return 0;
}

LRESULT CNumberSelect::OnPrevField(WPARAM, LPARAM) {
    PrevDlgCtrl();
    return 0;
}
