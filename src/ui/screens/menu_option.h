#pragma once
// Page 3 of the menu screen: the kitchen printers that print the menu and
// the up to five menus of a set ticket. The set-ticket lists show menu names
// and are rebuilt after every store.
#include "ui/framework/dialog_base.h"

class CMenuOption : public CDialogBase {
public:
    static constexpr int kTemplateNumber = 133;
    static constexpr int IDC_KITCHEN_PRINTER = 10301; // hidden
    static constexpr int IDC_FIRST_SET_MENU = 10302;  // 10302..10306
    static constexpr int IDC_FIRST_PRINTER_BOX = 1283; // 1283..1286: Ｐ１..Ｐ４
    static constexpr int kSetMenus = 5;
    static constexpr int kPrinters = 4;

    CMenuOption();

    // "未使用" and one entry per menu in each set-ticket list, entry 0 chosen.
    void Refresh();

protected:
    bool OnInitDialog() override;
};
