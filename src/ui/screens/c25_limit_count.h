#pragma once
// Screen 25: the 72 sales-limit groups (name and limit count) on the left, and
// on the right the menus of the group whose row has the focus. A menu belongs
// to at most eight groups; its groups are stored as 72 characters "0"/"1",
// group 1 rightmost.
#include "ui/controls/limit_list.h"
#include "ui/screens/setting_screen.h"

#include <array>
#include <string>

class CListBoxCtrl;

class C25_LimitCount : public CSettingScreen {
public:
    static constexpr int IDD = 222;
    static constexpr int kGroups = 72;
    static constexpr int kMenus = 300;
    static constexpr int kSlots = 8;
    static constexpr int IDC_GROUP_TEXT = 10101;
    static constexpr int IDC_GROUP_MENUS = 1181;
    static constexpr int IDC_ALL_MENUS = 1224;
    static constexpr int IDC_ASSIGN = 10001;  // "<<"
    static constexpr int IDC_REMOVE = 10002;  // ">>"
    static constexpr int IDC_CLEAR = 10003;   // "全て解除"

    explicit C25_LimitCount(QWidget* parent = nullptr);

    CLimitList& GetLimitList() { return m_list; }
    // The groups (0-based, -1 for an empty slot) of menu 0..299.
    const std::array<int, kSlots>& GetSlots(int menu) const { return m_slots[static_cast<std::size_t>(menu)]; }
    // The 72-character text of a menu's groups, group 1 rightmost.
    std::string BuildMenuText(int menu) const;

    void LoadSettings() override;
    bool IsChanged() override;
    bool CheckInput() override { return true; } // no rules; counts are not range-checked
    void SaveSettings() override;

protected:
    bool OnInitDialog() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnFocusField(WPARAM wParam, LPARAM lParam) override;

private:
    using Slots = std::array<int, kSlots>;

    void ParseMenuText(int menu, const std::string& text);
    void AddGroup(int menu, int group);
    void RemoveGroup(int menu, int group);
    bool HasGroup(int menu, int group) const;
    bool HasEmptySlot(int menu) const;
    std::string MenuEntry(int menu) const;

    LRESULT OnGroupFocus(WPARAM wParam, LPARAM lParam);
    void ShowFocusedGroup();
    void RefillGroupMenus(int group);
    void UpdateButtons();
    void OnAssign();
    void OnRemove();
    void OnClearSelection();

    CLimitList m_list;
    std::array<Slots, kMenus> m_slots{};
    std::array<std::string, kMenus> m_entries; // "%03d  %s" of each menu
    CListBoxCtrl* m_groupMenus = nullptr;
    CListBoxCtrl* m_allMenus = nullptr;
};
