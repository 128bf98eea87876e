#pragma once
// Screen 6: the up to 300 menus, one at a time, on four pages (name and
// prices, ticket text, ticket form, options). The number field and the step
// buttons choose the menu; leaving a changed menu asks whether to register
// it. 適用 registers the menu shown and stays; 登録 and 戻る as on every
// setting screen.
#include "ui/screens/menu_form.h"
#include "ui/screens/menu_name_price.h"
#include "ui/screens/menu_option.h"
#include "ui/screens/menu_ticket_layout.h"
#include "ui/screens/setting_screen.h"

class C06_Menu : public CSettingScreen {
public:
    static constexpr int kScreenNumber = 6;
    static constexpr int kMenus = 300;
    static constexpr int IDC_APPLY = 1008;
    static constexpr int IDC_MENU_LIST = 10006;
    static constexpr int IDC_MENU_NAME = 10101;
    static constexpr int IDC_MENU_NO = 10201;
    static constexpr int IDC_FIRST = 10001; // |<
    static constexpr int IDC_PREV = 10002;  // <
    static constexpr int IDC_NEXT = 10003;  // >
    static constexpr int IDC_LAST = 10004;  // >|
    enum Page { kNamePricePage, kTicketPage, kFormPage, kOptionPage };

    explicit C06_Menu(QWidget* parent = nullptr);

    int GetCurrentMenu() const { return m_menu; }
    CMenuName_Price& NamePricePage() { return m_namePrice; }
    CMenuTicketLayout& TicketPage() { return m_ticket; }
    CMenuForm& FormPage() { return m_form; }
    CMenuOption& OptionPage() { return m_option; }

    // The menu in the number field: store -> pages.
    void LoadSettings() override;
    bool IsChanged() override;
    bool CheckInput() override;
    void SaveSettings() override;

    void OnApply();
    void OnStepButton(int id);
    void OnMenuNoKillFocus();
    void OnMenuList();
    // The preview's context from the pages (ticket length, format, roll,
    // perforations, prices, menu number, name and coupon count).
    void UpdatePreviewContext();

protected:
    bool OnInitDialog() override;
    void OnTabSelChange() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void DeclareFields();
    void ShowMenuName();
    void UpdateNavButtons();
    // Shows the menu now in the number field, after registering or
    // discarding the menu shown (a refused move puts the number back).
    void ConfirmLeaveMenu();
    void ShowCurrentPage();
    LRESULT OnSelectMenu(WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyName(WPARAM wParam, LPARAM lParam);
    LRESULT OnInsertChar(WPARAM wParam, LPARAM lParam);
    int CurrentTab() const;

    CMenuName_Price m_namePrice;
    CMenuTicketLayout m_ticket;
    CMenuForm m_form;
    CMenuOption m_option;
    int m_menu = 1;
    int m_totalChars = 0; // stored ticket-text characters of all menus
    bool m_leaving = false;
};
