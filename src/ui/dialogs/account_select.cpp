#include "ui/dialogs/account_select.h"

#include "ui/controls/list_box_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <cstdio>

namespace {

constexpr DlgItem kItems[] = {
    {10101, Kind::GroupBox, "【口座一覧】", 7, 7, 241, 325},
    {CAccountSelect::IDC_LIST, Kind::ListBoxCtrl, "", 15, 23, 215, 299, style::MultiSel},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 130, 342, 56, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 192, 342, 56, 16},
};
constexpr DlgTemplate kTemplate{.number = 242,
                                .caption = "口座選択",
                                .cx = 255,
                                .cy = 367,
                                .font = "ＭＳ Ｐゴシック",
                                .pointSize = 9,
                                .items = kItems};

} // namespace

CAccountSelect::CAccountSelect(std::vector<int>& selection, QWidget* parent)
    : CDialogBase(kTemplate, parent), m_selection(selection) {
    MapCommand(IDC_REGISTER, &CAccountSelect::OnRegister);
    MapCommand(IDC_BACK, &CAccountSelect::OnBack);
}

bool CAccountSelect::OnInitDialog() {
    m_app = AfxGetApp();
    Bind(IDC_LIST, m_list);
    m_list->ResetContent();
    const int count = m_app ? m_app->m_lists.GetAccountCount(m_app->m_ini.m_termType) : 0;
    for (int account = 1; account <= count; ++account) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", account);
        m_list->AddString(text);
    }
    for (int account : m_selection)
        if (account >= 1 && account <= count) m_list->SetSel(account - 1, true);
    CDialogBase::OnInitDialog();
    return true;
}

void CAccountSelect::OnRegister() {
    m_selection.clear();
    for (int row = 0; row < m_list->GetCount(); ++row)
        if (m_list->GetSel(row)) m_selection.push_back(row + 1);
    EndDialog(0);
}

void CAccountSelect::OnBack() { EndDialog(0); }

LRESULT CAccountSelect::OnNextField(WPARAM, LPARAM) {
    NextDlgCtrl();
    return 0;
}

LRESULT CAccountSelect::OnPrevField(WPARAM, LPARAM) {
    PrevDlgCtrl();
    return 0;
}
