/*
 * Builds the shared dialog for ticking setting screens. OnInitDialog fills the check page from the
 * staff tab's screen buttons. The buttons tick or clear every box, and CheckedSlots reads the
 * result after the dialog ends. The page is made a child at (10, 10) and added to the tab order.
 * OnNextField and OnPrevField then make Tab run in a ring: from the dialog's first control through
 * 戻る, into the page, and back again.
 */
#include "ui/shell/screen_choice_dialog.h"

#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "ui/controls/check_menu.h"
#include "ui/shell/quillant_app.h"

CScreenChoiceDialog::CScreenChoiceDialog(const DlgTemplate& dlgTemplate, int firstControl)
    : CDialogBase(dlgTemplate), m_page(new CCheckMenu), m_firstControl(firstControl) {
    MapCommand(IDC_SELECT_ALL, &CScreenChoiceDialog::OnSelectAll);
    MapCommand(IDC_CLEAR_ALL, &CScreenChoiceDialog::OnClearAll);
    MapCommand(IDC_BACK, &CScreenChoiceDialog::OnBack);
}

// The page becomes a child widget once created; deleting it here is safe
// either way because Qt unlinks a deleted child from its parent.
CScreenChoiceDialog::~CScreenChoiceDialog() { delete m_page; }

bool CScreenChoiceDialog::OnInitDialog() {
    CDialogBase::OnInitDialog();
    // Without an app, the page keeps only the entries InitEntries set up.
    m_pApp = AfxGetApp();
    m_page->InitEntries();
    if (m_pApp) {
        // Every screen of the staff tab is offered, also those the model lacks.
        const auto& staffTab = m_pApp->m_lists.m_screenButtons;
        for (int i = 0; i < CCheckMenu::kEntries; ++i) {
            const ScreenButtonEntry& slot = staffTab[static_cast<std::size_t>(i)];
            // A slot with screen id -1 gets id -1 and no tick, so CheckedSlots never reports it.
            if (slot.screenId == -1)
                m_page->SetEntry(i, 0, 0, -1, slot.name);
            else
                m_page->SetEntry(i, IsPreChecked(slot.screenId) ? 1 : 0, 1, slot.screenId, slot.name);
        }
    }
    m_page->Create(this);
    m_page->move(10, 10);
    m_page->show();
    static const std::string label = "【設定メニュー一覧】"_sj;
    m_page->SetLabelText(label);
    AddTabStop(m_page, -1);
    UpdateData(false);
    return true;
}

// The base ticks nothing, so every box starts clear unless a derived dialog overrides this.
bool CScreenChoiceDialog::IsPreChecked(int /*screen*/) const { return false; }

std::vector<int> CScreenChoiceDialog::CheckedSlots() const {
    std::vector<int> out;
    for (int i = 0; i < CCheckMenu::kEntries; ++i) {
        const CCheckMenu::Entry& entry = m_page->GetEntry(i);
        if (entry.used && entry.id != -1 && m_page->GetCheck(i)) out.push_back(i);
    }
    return out;
}

void CScreenChoiceDialog::OnSelectAll() { m_page->SetCheckAll(1); }

void CScreenChoiceDialog::OnClearAll() { m_page->SetCheckAll(0); }

void CScreenChoiceDialog::OnBack() { EndDialog(0); }

void CScreenChoiceDialog::OnCancel() { OnBack(); }

LRESULT CScreenChoiceDialog::OnNextField(WPARAM wParam, LPARAM lParam) {
    const int from = static_cast<int>(wParam);
    if (from == IDC_BACK) {
        // Tab from 戻る enters the page at its first enabled box; Shift+Tab from the first control
        // enters at the last one.
        m_page->GotoDlgCtrl(m_page->GetFirstEnabledId());
        return 0;
    }
    // Any id the page owns must have come from its last box, so Tab leaves the page for the
    // dialog's first control.
    if (m_page->GetDlgItem(from)) { // passed on by the page's last box
        GotoDlgCtrl(m_firstControl);
        return 0;
    }
    return CDialogBase::OnNextField(wParam, lParam);
}

LRESULT CScreenChoiceDialog::OnPrevField(WPARAM wParam, LPARAM lParam) {
    const int from = static_cast<int>(wParam);
    if (from == m_firstControl) {
        m_page->GotoDlgCtrl(m_page->GetLastEnabledId());
        return 0;
    }
    if (m_page->GetDlgItem(from)) { // passed on by the page's first box
        GotoDlgCtrl(IDC_BACK);
        return 0;
    }
    return CDialogBase::OnPrevField(wParam, lParam);
}
