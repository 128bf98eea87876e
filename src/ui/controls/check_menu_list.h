#pragma once
// The data-part check list: a child page of 64 check boxes, one per line of the
// catalogue's data-part tree (ids 10501..10564), hosted by the save and download
// dialogs. A heading and its sub-parts are kept consistent, and every click is
// reported to the host with WM_USER_MENU_CHECK_CHANGED (wParam: the line 0..63).
//
//   CCheckMenuList* page = new CCheckMenuList;
//   page->InitEntries();
//   page->SetEntry(i, level, check, used, partId, name);   // for i = 0..63
//   page->Create(hostDialog);                               // a child of the host
//   page->SetTitle("【設定メニュー（詳細）一覧】"_sj);
//   ... page->GetCheckedId(i) ...
#include "ui/framework/dialog_base.h"

#include <array>
#include <string>

class CCheckBoxCtrl;
class CQuillantApp;

class CCheckMenuList : public CDialogBase {
public:
    static constexpr int kEntries = 64;
    static constexpr int IDC_GROUP = 10101;
    static constexpr int IDC_LABEL = 10102;
    static constexpr int IDC_FIRST_BOX = 10501; // box of line i: IDC_FIRST_BOX + i

    struct Entry {
        int level = 0; // 0 a part or a heading, 1 a sub-part of the level-0 line above
        int check = 0; // the box's initial state
        int used = 0;  // 0: the box is hidden
        int id = 0;    // data part number; 1000 + n a heading without data; -1 none
        std::string caption;
    };

    explicit CCheckMenuList(QWidget* parent = nullptr);

    // ---- Before Create ----
    void InitEntries();
    void SetEntry(int index, int level, int check, int used, int id, const std::string& caption);
    const Entry& GetEntry(int index) const { return m_entries[index]; }

    // ---- After Create ----
    void SetTitle(const std::string& sj);     // caption of the group box
    void SetLabelText(const std::string& sj); // the note under the boxes
    // Sets every enabled box (hidden ones too).
    void SetCheckAll(int state);
    // Negative-list mode: only the ID negative list (part 49) can be ticked;
    // otherwise every box but that one. All boxes end unticked.
    void EnableExclusive(bool flag);
    // Ticks (or unticks) the parts of the screens on main-window tab `tab`.
    void CheckByGroupName(int check, int tab);
    bool IsMenuGroupChecked() const;
    bool IsAccountGroupChecked() const;
    // The part number of line `index` when it is used and its box ticked, else -1.
    int GetCheckedId(int index) const;
    int GetFirstEnabledId() const;
    int GetLastEnabledId() const;

    // The box of line `index` (0..63).
    CCheckBoxCtrl* Box(int index) const;
    int GetCheck(int index) const;
    void SetCheck(int index, int state);

protected:
    bool OnInitDialog() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void OnBoxClicked(int id);
    bool IsGroupChecked(int headingPart) const;
    int FindPart(int part) const;

    std::array<Entry, kEntries> m_entries{};
    std::array<CCheckBoxCtrl*, kEntries> m_boxes{};
    CQuillantApp* m_app = nullptr;
};
