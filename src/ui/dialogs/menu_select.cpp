#include "ui/dialogs/menu_select.h"

#include "platform/cp932.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <cstdio>

namespace {

constexpr DlgItem kItems[] = {
    {10101, Kind::GroupBox, "【メニュー一覧】", 7, 7, 241, 325},
    {CMenuSelect::IDC_LIST, Kind::ListBoxCtrl, "", 15, 23, 225, 299, style::MultiSel},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 130, 342, 56, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 192, 342, 56, 16},
};
constexpr DlgTemplate kTemplate{.number = 227,
                                .caption = "メニュー選択",
                                .cx = 255,
                                .cy = 367,
                                .font = "ＭＳ Ｐゴシック",
                                .pointSize = 9,
                                .items = kItems};

} // namespace

CMenuSelect::CMenuSelect(std::vector<int>& selection, QWidget* parent)
    : CDialogBase(kTemplate, parent), m_selection(selection) {
    MapCommand(IDC_REGISTER, &CMenuSelect::OnRegister);
    MapCommand(IDC_BACK, &CMenuSelect::OnBack);
}

bool CMenuSelect::OnInitDialog() {
    m_app = AfxGetApp();
    Bind(IDC_LIST, m_list);
    m_list->ResetContent();
    static const std::string gap = "　　"_sj;
    for (int menu = 1; menu <= kMenus; ++menu) {
        char number[8];
        std::snprintf(number, sizeof number, "%03d", menu);
        const std::string name = m_app ? m_app->m_data.GetMenuNameText(menu) : std::string();
        m_list->AddString(number + gap + name);
    }
    for (int menu : m_selection)
        if (menu >= 1 && menu <= kMenus) m_list->SetSel(menu - 1, true);
    CDialogBase::OnInitDialog();
    return true;
}

void CMenuSelect::OnRegister() {
    m_selection.clear();
    for (int line = 0; line < m_list->GetCount(); ++line)
        if (m_list->GetSel(line)) m_selection.push_back(line + 1);
    EndDialog(0);
}

void CMenuSelect::OnBack() { EndDialog(0); }

LRESULT CMenuSelect::OnNextField(WPARAM, LPARAM) {
    NextDlgCtrl();
    return 0;
}

LRESULT CMenuSelect::OnPrevField(WPARAM, LPARAM) {
    PrevDlgCtrl();
    return 0;
}
