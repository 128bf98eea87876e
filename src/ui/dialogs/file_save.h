#pragma once
// ファイル保存: the user ticks the data parts of the configuration that go into
// a settings file, may narrow the menus and accounts saved, and saves. The file
// is written through a temporary file renamed over the target only when
// complete, so a failed save leaves an existing file as it was. A complete
// save (every visible part, all 300 menus) clears the screens' changed flags.
//
//   CFileSave dlg;
//   dlg.m_negaList = 0;         // 1: the negative list alone, as a KXD file
//   dlg.m_callerTab = tab;      // the main window's tab pre-ticks its parts
//   dlg.DoModal();
#include "ui/framework/dialog_base.h"

#include <string>
#include <vector>

class CCheckMenuList;
class CQuillantApp;

class CFileSave : public CDialogBase {
public:
    static constexpr int IDC_SELECT_ALL = 10001;
    static constexpr int IDC_CLEAR_ALL = 10002;
    static constexpr int IDC_MENU_SELECT = 10003;
    static constexpr int IDC_SAVE = 10004;
    static constexpr int IDC_ACCOUNT_SELECT = 10005;
    static constexpr int IDC_CLOSE = 1007;

    // What the last save did.
    enum class Outcome { None, Saved, Failed };

    CFileSave();
    ~CFileSave() override;
    CFileSave(const CFileSave&) = delete;
    CFileSave& operator=(const CFileSave&) = delete;

    // Set by the caller before DoModal.
    int m_negaList = 0;  // 0 normal, 1 the negative list alone
    int m_callerTab = 0; // the main window's current tab

    // Empty means all; a save fills them (menus 1..300, accounts 1..N).
    std::vector<int> m_menuSelection;
    std::vector<int> m_accountSelection;

    CCheckMenuList* CheckList() const { return m_checkList; }
    Outcome LastOutcome() const { return m_outcome; }
    // The path written by the last successful save.
    const std::string& SavedPath() const { return m_savedPath; }

    void OnSave();
    // Clears the changed flags of the first 41 screen-button slots when the
    // save covered all 300 menus and every visible, enabled part.
    void ClearChangedFlagsIfComplete(int menuCount);

protected:
    bool OnInitDialog() override;
    void OnCancel() override; // the close box acts as 戻る
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void FillMenuList();
    void EnablePickerButtons();
    void OnSelectAll();
    void OnClearAll();
    void OnMenuSelect();
    void OnAccountSelect();
    void OnClose();
    LRESULT OnMenuCheckChanged(WPARAM wParam, LPARAM lParam);
    int ModelAccountCount() const;
    void EnableButton(int id, bool enable);

    CCheckMenuList* m_checkList = nullptr; // owned; a child page while the dialog runs
    CQuillantApp* m_pApp = nullptr;
    Outcome m_outcome = Outcome::None;
    std::string m_savedPath;
};
