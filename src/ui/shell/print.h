#pragma once
// 印刷: the user ticks the menu registration list and/or the account
// registration list (with the day class, action and sales time of its pages),
// chooses a printer, and the ticked lists print on it as two documents, the
// menu list in portrait first, the account list in landscape.
//
// Both lists are laid out in units of 1/300 inch, scaled to the printer's
// pixels per inch across (ScaleX) and down (ScaleY). The pages are made as
// texts first (BuildMenuSheet, BuildAccountSheet), then drawn on a device
// context (PrintMenuList, PrintAccountList).
//
//   CPrint dlg;
//   dlg.DoModal();
#include "ui/framework/dialog_base.h"
#include "ui/shell/account_sheet_page.h"
#include "ui/shell/menu_sheet_item.h"
#include "ui/shell/print_header.h"

#include <array>
#include <string>
#include <vector>

class CQuillantApp;
class IPrintDC;

class CPrint : public CDialogBase {
public:
    static constexpr int IDC_MENU_LIST = 10501;    // "メニュー登録一覧"
    static constexpr int IDC_ACCOUNT_LIST = 10502; // "口座登録一覧"
    static constexpr int IDC_DETAIL_GROUP = 10101;
    static constexpr int IDC_DAY_CLASS_LABEL = 10102;
    static constexpr int IDC_ACTION_LABEL = 10103;
    static constexpr int IDC_TIME_LABEL = 10104;
    static constexpr int IDC_DAY_CLASS = 10301;
    static constexpr int IDC_ACTION = 10302;
    static constexpr int IDC_TIME = 10303;
    static constexpr int IDC_PRINT = 10001;

    static constexpr int kMenusPerPage = 12;

    // Works on the application object in force.
    explicit CPrint(QWidget* parent = nullptr);

    // ---- The dialog ----
    void OnCheckReport(int id);
    void OnPrint();
    void OnBack();

    // ---- Layout units ----
    void SetResolution(int dpiX, int dpiY);
    int ScaleX(int units) const;
    int ScaleY(int units) const;
    // 1 portrait, 2 landscape: 0; any other value changes nothing: -1.
    static int SetOrientation(IPrintDC& dc, int orientation);

    // ---- Page contents ----
    PrintHeader BuildHeader() const;
    // One item per menu with a name, in menu-number order; the item count.
    int BuildMenuSheet(std::vector<MenuSheetItem>& items) const;
    // The pages of the selections (0 "全て", k the k-th day class, action or
    // sales time), day class outermost; the page count.
    int BuildAccountSheet(std::vector<AccountSheetPage>& pages, int dayClassSel, int actionSel,
                          int timeSel) const;
    // "1,234,567" from "1234567"; a leading minus sign stays in front.
    static std::string InsertThousandsSeparators(const std::string& text);

    // ---- Printing: 0 printed, -1 when the printer could not start the document ----
    int PrintMenuList(IPrintDC& dc, const PrintHeader& header, const std::vector<MenuSheetItem>& items) const;
    int PrintAccountList(IPrintDC& dc, const PrintHeader& header,
                         const std::vector<AccountSheetPage>& pages) const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void InitControls();
    // A text or a line at positions in list units.
    void Text(IPrintDC& dc, int x, int y, const std::string& text) const;
    void Line(IPrintDC& dc, int x1, int y1, int x2, int y2) const;
    // Title, its underline and the body font: the start of every page.
    void PrintTitle(IPrintDC& dc, const std::string& title, int x, int y, int lineX1, int lineX2,
                    int lineY) const;
    void PrintMenuPage(IPrintDC& dc, const PrintHeader& header, const std::vector<MenuSheetItem>& items,
                       int page, int pageCount) const;
    void PrintAccountPage(IPrintDC& dc, const PrintHeader& header, const AccountSheetPage& page,
                          int pageNo, int pageCount) const;
    // Kinds and places of the panel positions and each position's value (an
    // account 1 to 72, a special key above, 0 none).
    void BuildAccountPanel(AccountSheetPage& page, std::array<int, AccountSheetPage::kPositions>& values) const;

    CQuillantApp* m_pApp = nullptr;
    int m_dpiX = 300;
    int m_dpiY = 300;
    int m_menuList = 1;
    int m_accountList = 1;
    int m_dayClassSel = 1;
    int m_actionSel = 1;
    int m_timeSel = 1;
};
