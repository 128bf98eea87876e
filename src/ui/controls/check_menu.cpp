/*
 * Builds the forty-box page from entries stored before Create and lays the boxes out five to a row
 * in 180 by 30 cells. Focus that leaves past the first or last used box is handed up to the host.
 * The entries only seed the boxes: after OnInitDialog the checked state lives in the boxes, and
 * GetCheck reads it from them.
 */
#include "ui/controls/check_menu.h"

#include "ui/controls/check_box_ctrl.h"
#include "ui/framework/window_text.h"
#include "ui/shell/quillant_app.h"

namespace {

constexpr DlgItem kItems[] = {
    {CCheckMenu::IDC_GROUP, Kind::GroupBox, "", 0, 7, 619, 206},
};
constexpr DlgTemplate kTemplate{.number = 212, .caption = "", .cx = 620, .cy = 220, .items = kItems};

} // namespace

CCheckMenu::CCheckMenu(QWidget* parent) : CDialogBase(kTemplate, parent) {}

void CCheckMenu::InitEntries() {
    for (Entry& entry : m_entries) entry = Entry{};
}

void CCheckMenu::SetEntry(int index, int check, int used, int id, const std::string& caption) {
    // An index outside 0..39 is ignored without notice.
    if (index < 0 || index >= kEntries) return;
    m_entries[static_cast<std::size_t>(index)] = Entry{check, used, id, caption};
}

bool CCheckMenu::OnInitDialog() {
    m_app = AfxGetApp();
    for (int i = 0; i < kEntries; ++i) {
        const Entry& entry = m_entries[static_cast<std::size_t>(i)];
        // Entry 12, for example, gives row 2 and column 2, so its box sits at x 380, y 100.
        const int row = i / 5;
        const int column = i % 5;
        auto* box = new CCheckBoxCtrl(this);
        SetDlgCtrlID(box, IDC_FIRST_BOX + i);
        SetWindowText(box, entry.caption);
        box->setGeometry(20 + 180 * column, 40 + 30 * row, 180, 30);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setChecked(entry.check != 0);
        box->setVisible(entry.used != 0);
        AddTabStop(box);
        m_boxes[static_cast<std::size_t>(i)] = box;
    }
    CDialogBase::OnInitDialog();
    return true;
}

CCheckBoxCtrl* CCheckMenu::Box(int index) const {
    if (index < 0 || index >= kEntries) return nullptr;
    return m_boxes[static_cast<std::size_t>(index)];
}

int CCheckMenu::GetCheck(int index) const {
    const CCheckBoxCtrl* box = Box(index);
    // Before Create, or for a bad index, the box is null and reads as unticked.
    return box && box->isChecked() ? 1 : 0;
}

void CCheckMenu::SetCheck(int index, int state) {
    if (CCheckBoxCtrl* box = Box(index)) box->setChecked(state != 0);
}

void CCheckMenu::SetLabelText(const std::string& sj) { SetDlgItemText(IDC_GROUP, sj); }

void CCheckMenu::SetCheckAll(int state) {
    for (CCheckBoxCtrl* box : m_boxes)
        if (box) box->setChecked(state != 0);
}

// Only the used flag counts, not whether the box is enabled, so the tab hand-off points follow the
// entries set before Create.
int CCheckMenu::GetFirstEnabledId() const {
    for (int i = 0; i < kEntries; ++i)
        if (m_entries[static_cast<std::size_t>(i)].used) return IDC_FIRST_BOX + i;
    return IDC_FIRST_BOX;
}

int CCheckMenu::GetLastEnabledId() const {
    for (int i = kEntries - 1; i >= 0; --i)
        if (m_entries[static_cast<std::size_t>(i)].used) return IDC_FIRST_BOX + i;
    return IDC_FIRST_BOX;
}

// wParam is the id of the box the key came from. Only the last used box passes the focus on to the
// host; any other box moves within the page.
LRESULT CCheckMenu::OnNextField(WPARAM wParam, LPARAM) {
    if (static_cast<int>(wParam) == GetLastEnabledId())
        ::SendToParent(this, WM_USER_NEXT_FIELD, wParam, 0);
    else
        NextDlgCtrl();
    return 0;
}

LRESULT CCheckMenu::OnPrevField(WPARAM wParam, LPARAM) {
    if (static_cast<int>(wParam) == GetFirstEnabledId())
        ::SendToParent(this, WM_USER_PREV_FIELD, wParam, 0);
    else
        PrevDlgCtrl();
    return 0;
}
