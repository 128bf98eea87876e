/*
 * Edits the limit-count groups and which groups each menu belongs to. The list page m_list holds
 * each group's name and count. The right half shows the menus of the group focused in that page
 * beside the full menu list, and <<, >> and 全て解除 act on the selections. Each menu's membership
 * lives in m_slots as group indices with -1 for a free slot. ParseMenuText reads it from, and
 * BuildMenuText writes it to, a '0'/'1' text per menu. Focus reports from the list page refresh
 * the right half, and the Tab overrides link the page into the tab cycle.
 */
#include "ui/screens/c25_limit_count.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "platform/message_box.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/framework/user_messages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// SetDlgItemText in ShowFocusedGroup replaces the group label's text. The three move buttons start
// disabled until UpdateButtons sees a selection.
constexpr DlgItem kItems[] = {
    {1225, Kind::GroupBox, "【制限枚数グループ名称／制限枚数】", 7, 7, 240, 345},
    {-1, Kind::GroupBox, "【メニュー割付け】", 251, 7, 310, 345},
    {C25_LimitCount::IDC_GROUP_TEXT, Kind::Static, "１２３４５６７８９０１２３４５６", 266, 25, 180, 13,
     style::Border | style::VCenter},
    {-1, Kind::Static, "【制限枚数グループ一覧】", 265, 50, 120, 10},
    {C25_LimitCount::IDC_GROUP_MENUS, Kind::ListBoxCtrl, "", 265, 62, 120, 275, style::MultiSel},
    {C25_LimitCount::IDC_ASSIGN, Kind::ButtonCtrl, "<<", 390, 150, 40, 16, style::Disabled},
    {C25_LimitCount::IDC_REMOVE, Kind::ButtonCtrl, ">>", 390, 175, 40, 16, style::Disabled},
    {C25_LimitCount::IDC_CLEAR, Kind::ButtonCtrl, "全て解除", 390, 215, 40, 16, style::Disabled},
    {-1, Kind::Static, "【メニュー一覧】", 435, 50, 120, 10},
    {C25_LimitCount::IDC_ALL_MENUS, Kind::ListBoxCtrl, "", 435, 62, 120, 275, style::MultiSel},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 450, 362, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 511, 362, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = C25_LimitCount::IDD, .caption = "制限枚数", .cx = 570, .cy = 387, .items = kItems};

// The list page stands at this point of the client area, in pixels.
constexpr int kListX = 20;
constexpr int kListY = 30;
// Bytes of a menu name shown in the lists.
constexpr int kMenuNameBytes = 20;

} // namespace

C25_LimitCount::C25_LimitCount(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    MapCommand(IDC_ASSIGN, &C25_LimitCount::OnAssign);
    MapCommand(IDC_REMOVE, &C25_LimitCount::OnRemove);
    MapCommand(IDC_CLEAR, &C25_LimitCount::OnClearSelection);
    // Any selection change in either list re-evaluates which buttons are enabled.
    MapNotify(LBN_SELCHANGE, IDC_GROUP_MENUS, IDC_GROUP_MENUS, [this](int) { UpdateButtons(); });
    MapNotify(LBN_SELCHANGE, IDC_ALL_MENUS, IDC_ALL_MENUS, [this](int) { UpdateButtons(); });
    MapMessage(WM_USER_TICKET_FOCUS, &C25_LimitCount::OnGroupFocus);
}

bool C25_LimitCount::OnInitDialog() {
    // The lists are bound and the page is given its group count before the base init, whose
    // LoadSettings fills both.
    Bind(IDC_GROUP_MENUS, m_groupMenus);
    Bind(IDC_ALL_MENUS, m_allMenus);
    m_list.Create(this);
    m_list.SetGroupLabel(0, "　　制限枚数グループ名称　　"_sj);
    m_list.SetGroupLabel(1, "制限枚数"_sj);
    m_list.SetGroupCount(kGroups);
    m_list.move(kListX, kListY);
    m_list.show();
    // The list page follows 戻る in the screen's tab cycle.
    AddTabStop(&m_list, IDC_BACK);
    CSettingScreen::OnInitDialog(); // LoadSettings
    GotoDlgCtrl(&m_list);
    ShowFocusedGroup();
    UpdateData(false);
    return false;
}

void C25_LimitCount::LoadSettings() {
    const CDataConfig& data = Data();
    // The name limit is half the stored byte limit, so 32 bytes give 16.
    m_list.SetNameLimit(data.GetTextMaxBytes(key::LimitGroupName) / 2);
    m_list.SetCountRange(data.GetRangeMin(key::LimitCount), data.GetRangeMax(key::LimitCount),
                         data.GetRangeKind(key::LimitCount));
    for (int n = 1; n <= kGroups; ++n)
        m_list.SetRow(n - 1, data.GetStringAt(key::LimitGroupName, n), data.GetIntAt(key::LimitCount, n));
    // Every slot is emptied before parsing, so no slot of an earlier load survives.
    for (Slots& held : m_slots) held.fill(-1);
    for (int m = 1; m <= kMenus; ++m) ParseMenuText(m - 1, data.GetStringAt(key::LimitGroupMenu, m));
    m_allMenus->ResetContent();
    for (int m = 0; m < kMenus; ++m) {
        // Row m of the menu list is menu m + 1, which OnAssign relies on; the entries are also
        // cached for RefillGroupMenus.
        m_entries[static_cast<std::size_t>(m)] = data.GetMenuListEntry(m + 1, kMenuNameBytes);
        m_allMenus->AddString(m_entries[static_cast<std::size_t>(m)]);
    }
    UpdateData(false);
}

bool C25_LimitCount::IsChanged() {
    UpdateData(true);
    const CDataConfig& data = Data();
    // The first differing name or count ends the check.
    for (int n = 1; n <= kGroups; ++n) {
        std::string name;
        int count = -1;
        m_list.GetRow(n - 1, name, count);
        if (name != data.GetStringAt(key::LimitGroupName, n)) return true;
        if (count != data.GetIntAt(key::LimitCount, n)) return true;
    }
    // Menus compare by their rebuilt text, so the order of groups in the slots does not matter.
    for (int m = 1; m <= kMenus; ++m)
        if (BuildMenuText(m - 1) != data.GetStringAt(key::LimitGroupMenu, m)) return true;
    return false;
}

void C25_LimitCount::SaveSettings() {
    UpdateData(true);
    CDataConfig& data = Data();
    for (int n = 1; n <= kGroups; ++n) {
        std::string name;
        int count = -1;
        m_list.GetRow(n - 1, name, count);
        data.SetStringAt(key::LimitGroupName, n, name, 0);
        data.SetIntAt(key::LimitCount, n, count, 0);
    }
    for (int m = 1; m <= kMenus; ++m) data.SetStringAt(key::LimitGroupMenu, m, BuildMenuText(m - 1), 0);
}

// ---- Groups of a menu ----

void C25_LimitCount::ParseMenuText(int menu, const std::string& text) {
    // Only the rightmost 72 characters count; group k + 1 is the k-th from the right.
    const std::size_t n = std::min<std::size_t>(text.size(), kGroups);
    // A text ending in "101" gives groups 0 and 2 (numbers 1 and 3). Groups beyond the free slots
    // are dropped by AddGroup.
    for (std::size_t k = 0; k < n; ++k)
        if (text[text.size() - 1 - k] == '1') AddGroup(menu, static_cast<int>(k));
}

std::string C25_LimitCount::BuildMenuText(int menu) const {
    // One bit per group: group g sets bit g % 8 of byte g / 8, so a group held twice sets one bit
    // and -1 is skipped. Groups 0 and 9 give bytes[0] = 0x01 and bytes[1] = 0x02.
    std::uint8_t bytes[kGroups / 8] = {};
    for (int g : m_slots[static_cast<std::size_t>(menu)])
        if (g >= 0 && g < kGroups) bytes[g / 8] = static_cast<std::uint8_t>(bytes[g / 8] | (1u << (g % 8)));
    std::string text;
    // Bytes are appended from the last to the first.
    for (int b = kGroups / 8 - 1; b >= 0; --b) text += CCommon::ByteToBinaryString(bytes[b]);
    return text;
}

bool C25_LimitCount::HasGroup(int menu, int group) const {
    const Slots& held = m_slots[static_cast<std::size_t>(menu)];
    return std::find(held.begin(), held.end(), group) != held.end();
}

// Free slots hold -1.
bool C25_LimitCount::HasEmptySlot(int menu) const { return HasGroup(menu, -1); }

void C25_LimitCount::AddGroup(int menu, int group) {
    Slots& held = m_slots[static_cast<std::size_t>(menu)];
    const auto empty = std::find(held.begin(), held.end(), -1);
    // A menu with no free slot is left unchanged.
    if (empty != held.end()) *empty = group;
}

void C25_LimitCount::RemoveGroup(int menu, int group) {
    Slots& held = m_slots[static_cast<std::size_t>(menu)];
    const auto it = std::find(held.begin(), held.end(), group);
    // Only the first matching slot is emptied.
    if (it != held.end()) *it = -1;
}

// ---- The assignment part ----

LRESULT C25_LimitCount::OnGroupFocus(WPARAM wParam, LPARAM) {
    ShowFocusedGroup();
    // The field that reported its focus keeps it.
    m_list.GotoDlgCtrl(static_cast<int>(wParam));
    return 0;
}

void C25_LimitCount::ShowFocusedGroup() {
    const int g = m_list.GetFocusedGroup();
    if (g < 0 || g >= kGroups) return;
    std::string name;
    int count = -1;
    m_list.GetRow(g, name, count);
    char number[16];
    // Group index 4 gives "(  5) ", and the whole line is then mapped to full-width characters.
    std::snprintf(number, sizeof number, "(%3d) ", g + 1);
    SetDlgItemText(IDC_GROUP_TEXT, CCommon::MapString(number + name, LCMAP_FULLWIDTH));
    RefillGroupMenus(g);
    // Both selections are cleared, so UpdateButtons disables all three buttons.
    m_groupMenus->SetSel(-1, false);
    m_allMenus->SetSel(-1, false);
    UpdateButtons();
}

void C25_LimitCount::RefillGroupMenus(int group) {
    // Repainting is held off while the list is emptied and refilled.
    m_groupMenus->setUpdatesEnabled(false);
    m_groupMenus->ResetContent();
    for (int m = 0; m < kMenus; ++m)
        if (HasGroup(m, group)) m_groupMenus->AddString(m_entries[static_cast<std::size_t>(m)]);
    m_groupMenus->setUpdatesEnabled(true);
}

void C25_LimitCount::UpdateButtons() {
    const bool assign = !m_allMenus->selectedItems().isEmpty();
    const bool remove = !m_groupMenus->selectedItems().isEmpty();
    GetDlgItem(IDC_ASSIGN)->setEnabled(assign);
    GetDlgItem(IDC_REMOVE)->setEnabled(remove);
    GetDlgItem(IDC_CLEAR)->setEnabled(assign || remove);
}

void C25_LimitCount::OnAssign() {
    std::vector<int> menus;
    // Selected rows are collected first; row i is menu i + 1.
    for (int i = 0; i < m_allMenus->GetCount(); ++i)
        if (m_allMenus->GetSel(i)) menus.push_back(i);
    const int g = m_list.GetFocusedGroup();
    if (g < 0 || g >= kGroups) return;
    for (int m : menus) {
        // The whole assignment is checked before anything changes. A menu already in the group, or
        // with a free slot, passes. The first menu whose slots are all taken by other groups stops
        // it with a message.
        if (HasGroup(m, g) || HasEmptySlot(m)) continue;
        Slots groups = m_slots[static_cast<std::size_t>(m)];
        // A sorted copy lists the groups 1-based. Since the menu has no free slot, no -1 appears
        // among them. Menu index 4 is shown as "005".
        std::sort(groups.begin(), groups.end());
        char head[64];
        std::snprintf(head, sizeof head, "%03d", m + 1);
        std::string text = "メニュー番号"_sj + head + "は、既に制限枚数グループ（"_sj;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            text += CCommon::IntToString(groups[i] + 1);
            if (i + 1 < groups.size()) text += ",";
        }
        text += "）で登録済みです。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
        return;
    }
    for (int m : menus) {
        // Removing first keeps a menu already in the group from holding it twice.
        RemoveGroup(m, g);
        AddGroup(m, g);
    }
    RefillGroupMenus(g);
    // Clears both selections and moves focus to 登録.
    OnClearSelection();
}

void C25_LimitCount::OnRemove() {
    const int g = m_list.GetFocusedGroup();
    if (g < 0 || g >= kGroups) return;
    for (int i = 0; i < m_groupMenus->GetCount(); ++i) {
        if (!m_groupMenus->GetSel(i)) continue;
        // The entry begins with the menu number in three digits.
        const int menu = std::atoi(m_groupMenus->item(i)->text().left(3).toLatin1().constData());
        if (menu >= 1 && menu <= kMenus) RemoveGroup(menu - 1, g);
    }
    RefillGroupMenus(g);
    OnClearSelection();
}

void C25_LimitCount::OnClearSelection() {
    m_groupMenus->SetSel(-1, false);
    m_allMenus->SetSel(-1, false);
    UpdateButtons();
    GotoDlgCtrl(IDC_REGISTER);
}

// ---- Focus passing with the list page ----

LRESULT C25_LimitCount::OnNextField(WPARAM wParam, LPARAM lParam) {
    // Tab from 戻る wraps to the list page instead of going to the base's next control.
    if (static_cast<int>(wParam) == IDC_BACK) {
        GotoDlgCtrl(&m_list);
        return 0;
    }
    return CSettingScreen::OnNextField(wParam, lParam);
}

LRESULT C25_LimitCount::OnPrevField(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam) == IDC_GROUP_MENUS) {
        // Shift+Tab from the group's menu list goes back into the list page, to the control it
        // names through GetEntryTabControl(false).
        m_list.GotoDlgCtrl(m_list.GetEntryTabControl(false));
        return 0;
    }
    return CSettingScreen::OnPrevField(wParam, lParam);
}

LRESULT C25_LimitCount::OnFocusField(WPARAM, LPARAM) {
    // Shift+Tab in the list's first field.
    GotoDlgCtrl(IDC_BACK);
    return 0;
}
