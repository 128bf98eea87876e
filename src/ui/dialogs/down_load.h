#pragma once
// Download: sends the ticked data parts of the store to the machine as one
// settings image.
#include "ui/framework/dialog_base.h"

#include <memory>

class CCheckMenuList;
class CQuillantApp;

class CDownLoad : public CDialogBase {
  public:
    static constexpr int IDC_SELECT_ALL = 10001;
    static constexpr int IDC_CLEAR_ALL = 10002;
    static constexpr int IDC_DOWNLOAD = 10003;
    static constexpr int IDC_ADDRESS_TEXT = 10101;
    static constexpr int IDC_PORT_TEXT = 10102;
    // Where the check list sits, in pixels inside the dialog.
    static constexpr int kListX = 10;
    static constexpr int kListY = 70;
    static constexpr int kTicketTextMax = 32000;
    static constexpr int kTicketTextNotice = 10000;

    explicit CDownLoad(QWidget* parent = nullptr);
    ~CDownLoad() override;

    // 0 normal, 1 the ID negative list alone; set before the run.
    void SetNegaMode(int mode) { m_negaMode = mode; }
    // The main window's current tab, whose screens' parts start ticked.
    void SetCallerTab(int tab) { m_callerTab = tab; }
    void EnableButtons(int enable);
    CCheckMenuList& CheckList() const { return *m_checkList; }

  protected:
    bool OnInitDialog() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

  private:
    void FillMenuList();
    void OnDownLoad();
    void OnSelectAll();
    void OnClearAll();
    void OnBack() { EndDialog(0); }
    void FocusCheckList(int id);

    std::unique_ptr<CCheckMenuList> m_checkList;
    CQuillantApp* m_pApp = nullptr;
    int m_negaMode = 0;
    int m_callerTab = 0;
};
