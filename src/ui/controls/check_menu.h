#pragma once
// A child page of 40 check boxes, one per screen-button slot (ids 10501..10540),
// hosted by the clear-settings and favourites dialogs. The host sets the
// entries before Create and reads the boxes back afterwards.
//
//   CCheckMenu* page = new CCheckMenu;
//   page->InitEntries();
//   page->SetEntry(i, check, used, screenId, caption);   // for i = 0..39
//   page->Create(hostDialog);
//   page->SetLabelText("【設定メニュー一覧】"_sj);
#include "ui/framework/dialog_base.h"

#include <array>
#include <string>

class CCheckBoxCtrl;
class CQuillantApp;

class CCheckMenu : public CDialogBase {
public:
    static constexpr int kEntries = 40;
    static constexpr int IDC_GROUP = 10101;
    static constexpr int IDC_FIRST_BOX = 10501; // box of entry i: IDC_FIRST_BOX + i

    struct Entry {
        int check = 0; // the box's initial state
        int used = 0;  // 0: the box is hidden
        int id = 0;    // the host's number (a screen number); -1 none
        std::string caption;
    };

    explicit CCheckMenu(QWidget* parent = nullptr);

    // ---- Before Create ----
    void InitEntries();
    void SetEntry(int index, int check, int used, int id, const std::string& caption);
    const Entry& GetEntry(int index) const { return m_entries[index]; }

    // ---- After Create ----
    void SetLabelText(const std::string& sj); // caption of the group box
    void SetCheckAll(int state);              // all 40 boxes, hidden ones too
    int GetFirstEnabledId() const;            // first used entry; 10501 when none
    int GetLastEnabledId() const;             // last used entry; 10501 when none

    CCheckBoxCtrl* Box(int index) const;
    int GetCheck(int index) const;
    void SetCheck(int index, int state);

protected:
    bool OnInitDialog() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    std::array<Entry, kEntries> m_entries{};
    std::array<CCheckBoxCtrl*, kEntries> m_boxes{};
    CQuillantApp* m_app = nullptr;
};
