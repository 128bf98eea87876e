/*
 * Builds the 64-line data-part page from entries stored before Create, in four columns of sixteen,
 * with sub-part lines indented. Every click runs through OnBoxClicked, which keeps a heading and
 * its sub-parts in step and then tells the host which line changed. The host reads the result
 * through GetCheck and GetCheckedId. EnableExclusive and CheckByGroupName act on the boxes
 * directly. CheckByGroupName also reads the application's card unit, option 31 and screen-button
 * names on each call.
 */
#include "ui/controls/check_menu_list.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/check_box_ctrl.h"
#include "ui/framework/window_text.h"
#include "ui/shell/quillant_app.h"

namespace {

constexpr DlgItem kItems[] = {
    {CCheckMenuList::IDC_GROUP, Kind::GroupBox, "", 2, 7, 616, 355},
    {CCheckMenuList::IDC_LABEL, Kind::Static, "※ファイル名は、半角英数（99文字以内）", 451, 349, 158, 11},
};
constexpr DlgTemplate kTemplate{.number = 210, .caption = "", .cx = 620, .cy = 370, .items = kItems};

constexpr int kIdNegativeList = 49;
constexpr int kIcCard = 50;
constexpr int kFtp = 52;
constexpr int kMenuHeading = 1007;
constexpr int kAccountHeading = 1011;
// IsGroupChecked looks at this many lines starting at the heading itself.
constexpr int kGroupLines = 5; // a heading and its four sub-parts
constexpr int kCardIc = 3;

// The screen-button name a part's caption is found under, where the two differ.
std::string ScreenNameOf(const std::string& caption) {
    static const std::string menuGroupNames = "集計用ﾒﾆｭｰｸﾞﾙｰﾌﾟ名称"_sj;
    static const std::string variousNames = "各種名称"_sj;
    static const std::string idNegative = "ＩＤ－ネガデータ"_sj;
    static const std::string idCard = "ＩＤカード"_sj;
    if (caption == menuGroupNames) return variousNames;
    if (caption == idNegative) return idCard;
    return caption;
}

} // namespace

CCheckMenuList::CCheckMenuList(QWidget* parent) : CDialogBase(kTemplate, parent) {
    // Sends the clicks of all 64 box ids to the one handler, which gets the id.
    MapCommandRange(IDC_FIRST_BOX, IDC_FIRST_BOX + kEntries - 1, &CCheckMenuList::OnBoxClicked);
}

void CCheckMenuList::InitEntries() {
    for (Entry& entry : m_entries) entry = Entry{};
}

void CCheckMenuList::SetEntry(int index, int level, int check, int used, int id,
                              const std::string& caption) {
    if (index < 0 || index >= kEntries) return;
    m_entries[static_cast<std::size_t>(index)] = Entry{level, check, used, id, caption};
}

bool CCheckMenuList::OnInitDialog() {
    m_app = AfxGetApp();
    for (int i = 0; i < kEntries; ++i) {
        const Entry& entry = m_entries[static_cast<std::size_t>(i)];
        const int column = i / 16;
        const int row = i % 16;
        const int left = (entry.level == 1 ? 50 : 30) + 220 * column;
        const int right = 250 + 220 * column;
        const int top = 40 + 30 * row;
        auto* box = new CCheckBoxCtrl(this);
        SetDlgCtrlID(box, IDC_FIRST_BOX + i);
        SetWindowText(box, entry.caption);
        box->setGeometry(left, top, right - left, 30);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setChecked(entry.check != 0);
        box->setVisible(entry.used != 0);
        AddTabStop(box);
        m_boxes[static_cast<std::size_t>(i)] = box;
    }
    // The note starts empty; only SetLabelText shows it.
    SetDlgItemText(IDC_LABEL, {});
    CDialogBase::OnInitDialog();
    return true;
}

CCheckBoxCtrl* CCheckMenuList::Box(int index) const {
    if (index < 0 || index >= kEntries) return nullptr;
    return m_boxes[static_cast<std::size_t>(index)];
}

int CCheckMenuList::GetCheck(int index) const {
    const CCheckBoxCtrl* box = Box(index);
    return box && box->isChecked() ? 1 : 0;
}

void CCheckMenuList::SetCheck(int index, int state) {
    if (CCheckBoxCtrl* box = Box(index)) box->setChecked(state != 0);
}

void CCheckMenuList::SetTitle(const std::string& sj) { SetDlgItemText(IDC_GROUP, sj); }

void CCheckMenuList::SetLabelText(const std::string& sj) { SetDlgItemText(IDC_LABEL, sj); }

void CCheckMenuList::SetCheckAll(int state) {
    // Boxes disabled by EnableExclusive keep their state. Hidden boxes still count, since
    // isEnabledTo does not look at visibility.
    for (CCheckBoxCtrl* box : m_boxes)
        if (box && box->isEnabledTo(this)) box->setChecked(state != 0);
}

int CCheckMenuList::FindPart(int part) const {
    for (int i = 0; i < kEntries; ++i)
        if (m_entries[static_cast<std::size_t>(i)].id == part) return i;
    return -1;
}

void CCheckMenuList::EnableExclusive(bool flag) {
    // When no line holds part 49, negative is -1, so every box gets the state !flag.
    const int negative = FindPart(kIdNegativeList);
    for (int j = 0; j < kEntries; ++j) {
        CCheckBoxCtrl* box = Box(j);
        if (!box) continue;
        box->setEnabled(j == negative ? flag : !flag);
    }
    // The unticking covers disabled boxes too, so neither mode inherits ticks from the other.
    for (CCheckBoxCtrl* box : m_boxes)
        if (box) box->setChecked(false);
}

void CCheckMenuList::CheckByGroupName(int check, int tab) {
    // Without the application both values are 0, and the name lookup below then matches nothing,
    // so no box changes.
    const int cardUnit = m_app ? m_app->m_ini.m_cardUnit : 0;
    const int option31 = m_app ? m_app->m_data.GetIntAt(key::Option, 31) : 0;
    bool inGroup = false;
    for (int i = 0; i < kEntries; ++i) {
        CCheckBoxCtrl* box = Box(i);
        if (!box || !box->isEnabledTo(this)) continue;
        const Entry& entry = m_entries[static_cast<std::size_t>(i)];
        // Level-1 lines directly after a matched level-0 line take the same state without a name
        // lookup.
        if (entry.level == 1 && inGroup) {
            box->setChecked(check != 0);
            continue;
        }
        inGroup = false;
        // Level-1 lines that do not follow a matched line are left as they are.
        if (entry.level == 1) continue;
        const std::string name = ScreenNameOf(entry.caption);
        for (int slot = 0; slot < CListItemConfig::kTabSlots; ++slot) {
            if (!m_app || m_app->m_lists.GetScreenButtonName(tab, slot) != name) continue;
            int state = check;
            // Even when ticking, the IC card part stays unticked unless the card unit is kCardIc.
            // The FTP part stays unticked while option 31 is 0.
            if (entry.id == kIcCard && cardUnit != kCardIc) state = 0;
            if (entry.id == kFtp && option31 == 0) state = 0;
            box->setChecked(state != 0);
            inGroup = true;
            break;
        }
    }
}

bool CCheckMenuList::IsGroupChecked(int headingPart) const {
    const int first = FindPart(headingPart);
    if (first == -1) return false;
    // Stops at the end of the list when a heading sits within four lines of it.
    for (int i = first; i < first + kGroupLines && i < kEntries; ++i)
        if (GetCheck(i)) return true;
    return false;
}

bool CCheckMenuList::IsMenuGroupChecked() const { return IsGroupChecked(kMenuHeading); }

bool CCheckMenuList::IsAccountGroupChecked() const { return IsGroupChecked(kAccountHeading); }

int CCheckMenuList::GetCheckedId(int index) const {
    if (index < 0 || index >= kEntries) return -1;
    const Entry& entry = m_entries[static_cast<std::size_t>(index)];
    // An unused line reports -1 even if its box is ticked.
    if (!entry.used || !GetCheck(index)) return -1;
    return entry.id;
}

int CCheckMenuList::GetFirstEnabledId() const {
    for (int i = 0; i < kEntries; ++i) {
        const CCheckBoxCtrl* box = Box(i);
        // Disabled boxes are skipped as well, so focus leaves the page at the last box it can
        // reach.
        if (m_entries[static_cast<std::size_t>(i)].used && box && box->isEnabledTo(this))
            return IDC_FIRST_BOX + i;
    }
    return IDC_FIRST_BOX;
}

int CCheckMenuList::GetLastEnabledId() const {
    for (int i = kEntries - 1; i >= 0; --i) {
        const CCheckBoxCtrl* box = Box(i);
        if (m_entries[static_cast<std::size_t>(i)].used && box && box->isEnabledTo(this))
            return IDC_FIRST_BOX + i;
    }
    return IDC_FIRST_BOX;
}

void CCheckMenuList::OnBoxClicked(int id) {
    const int k = id - IDC_FIRST_BOX;
    if (k < 0 || k >= kEntries) return;
    const auto level = [this](int i) { return m_entries[static_cast<std::size_t>(i)].level; };
    if (level(k) == 0) {
        // A heading carries its sub-parts along, disabled ones included.
        for (int i = k + 1; i < kEntries && level(i) != 0; ++i) SetCheck(i, GetCheck(k));
    } else {
        int heading = 0;
        for (int i = k - 1; i >= 1; --i)
            if (level(i) == 0) {
                heading = i;
                break;
            }
        // The heading is ticked only while its whole group is.
        int state = 0;
        if (GetCheck(k)) {
            for (int i = heading + 1; i < kEntries; ++i) {
                if (level(i) == 0) {
                    state = 1;
                    break;
                }
                if (!GetCheck(i)) break;
            }
        }
        SetCheck(heading, state);
    }
    ::SendToParent(this, WM_USER_MENU_CHECK_CHANGED, k, 0);
}

LRESULT CCheckMenuList::OnNextField(WPARAM wParam, LPARAM) {
    if (static_cast<int>(wParam) == GetLastEnabledId())
        ::SendToParent(this, WM_USER_NEXT_FIELD, wParam, 0);
    else
        NextDlgCtrl();
    return 0;
}

LRESULT CCheckMenuList::OnPrevField(WPARAM wParam, LPARAM) {
    if (static_cast<int>(wParam) == GetFirstEnabledId())
        ::SendToParent(this, WM_USER_PREV_FIELD, wParam, 0);
    else
        PrevDlgCtrl();
    return 0;
}
