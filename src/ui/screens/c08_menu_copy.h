#pragma once
// Screen 8: copies chosen parts of one or more menus onto other menus,
// straight into the store. One source goes to every menu of the target
// range; several sources go one each to the menus from the first target on.
// The screen stays open after a copy; 戻る closes it without a question.
#include "model/menu_char.h"
#include "ui/framework/dialog_base.h"

#include <vector>

class CListBoxCtrl;

class C08_MenuCopy : public CDialogBase {
public:
    static constexpr int kMenuScreenSlot = 5; // slot of the menu screen on the first tab
    static constexpr int kCharLimit = 32000;
    static constexpr int IDC_SOURCES = 1181;
    static constexpr int IDC_FIRST_TARGET = 10301;
    static constexpr int IDC_LAST_TARGET = 10302;
    // The item boxes; 10501, 10508 and 10514 head their groups.
    static constexpr int IDC_NAME_PRICE = 10501;
    static constexpr int IDC_NAME = 10502;
    static constexpr int IDC_GROUP = 10503;
    static constexpr int IDC_SALES_PRICE = 10504;
    static constexpr int IDC_COUPON = 10505;
    static constexpr int IDC_CUSTOMER_COUNT = 10506;
    static constexpr int IDC_TICKET_TEXT = 10507;
    static constexpr int IDC_TICKET_FORM = 10508;
    static constexpr int IDC_TICKET_SIZE = 10509;
    static constexpr int IDC_TICKET_FORMAT = 10510;
    static constexpr int IDC_ROLL_PAPER = 10511;
    static constexpr int IDC_IMAGES = 10512;
    static constexpr int IDC_PERFORATIONS = 10513;
    static constexpr int IDC_OPTIONS = 10514;
    static constexpr int IDC_KITCHEN_PRINTERS = 10515;
    static constexpr int IDC_SET_MENUS = 10516;
    static constexpr int IDC_TAX_KIND = 10517;

    explicit C08_MenuCopy(QWidget* parent = nullptr);

    void SetScreenNumber(int number) { m_screenNumber = number; }
    int GetScreenNumber() const { return m_screenNumber; }

    void OnRegister();
    void OnBack() { EndDialog(0); }
    // The checks, the question and the copy; true when the copy was made.
    bool RunCopy();
    // Fresh choices: the list refilled with nothing selected, both targets
    // 001, every item box clear.
    void ResetScreen();

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { EndDialog(0); }

private:
    void FillSourceList();
    void OnGroupBox(int id);
    void OnSourceSelChange();
    std::vector<int> SelectedSources() const;
    bool Ticked(int id) const;
    bool CheckCharLimit(const std::vector<int>& sources, int first, int last) const;
    // The ticked parts of one menu, read whole before anything is written.
    struct MenuValues {
        std::vector<std::vector<TYPE_MENU_CHAR>> records;
        std::vector<int> ints;
    };
    MenuValues ReadMenu(int menu) const;
    void WriteMenu(const MenuValues& values, int menu) const;

    int m_screenNumber = 0;
    CListBoxCtrl* m_sources = nullptr;
};
