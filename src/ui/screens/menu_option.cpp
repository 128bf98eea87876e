/*
 * Builds page 3 of the menu screen from a fixed template: a hidden kitchen-printer combo, four
 * printer check boxes and five set-ticket lists. OnInitDialog fills the hidden combo from the
 * app's kitchen-printer list, unchecks the four boxes and then calls Refresh. Refresh gives every
 * set-ticket list the same entries, so combo index i stands for menu i in all five lists and index
 * 0 for none.
 */
#include "ui/screens/menu_option.h"

#include "model/data_config.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/quillant_app.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStringList>

namespace {

// The five set-ticket combos must keep consecutive ids 10302..10306, because Refresh reaches them
// as IDC_FIRST_SET_MENU + i.
constexpr DlgItem kItems[] = {
    {10901, Kind::Static, "キッチンプリンタ　：", 10, 12, 80, 10},
    {1283, Kind::CheckBoxCtrl, "Ｐ１", 92, 12, 32, 10},
    {1284, Kind::CheckBoxCtrl, "Ｐ２", 128, 12, 32, 10},
    {1285, Kind::CheckBoxCtrl, "Ｐ３", 164, 12, 32, 10},
    {1286, Kind::CheckBoxCtrl, "Ｐ４", 200, 12, 32, 10},
    {10301, Kind::ComboBoxCtrl, "", 240, 10, 60, 100, style::Hidden},
    {10902, Kind::GroupBox, "【セット券メニュー】", 10, 32, 250, 110},
    {10903, Kind::Static, "メニュー１　：", 18, 48, 56, 10},
    {10302, Kind::ComboBoxCtrl, "", 76, 46, 176, 200},
    {10904, Kind::Static, "メニュー２　：", 18, 66, 56, 10},
    {10303, Kind::ComboBoxCtrl, "", 76, 64, 176, 200},
    {10905, Kind::Static, "メニュー３　：", 18, 84, 56, 10},
    {10304, Kind::ComboBoxCtrl, "", 76, 82, 176, 200},
    {10906, Kind::Static, "メニュー４　：", 18, 102, 56, 10},
    {10305, Kind::ComboBoxCtrl, "", 76, 100, 176, 200},
    {10907, Kind::Static, "メニュー５　：", 18, 120, 56, 10},
    {10306, Kind::ComboBoxCtrl, "", 76, 118, 176, 200},
};

constexpr DlgTemplate kTemplate{
    .number = CMenuOption::kTemplateNumber, .caption = "", .cx = 576, .cy = 324, .items = kItems};

} // namespace

CMenuOption::CMenuOption() : CDialogBase(kTemplate) {}

bool CMenuOption::OnInitDialog() {
    CDialogBase::OnInitDialog();
    auto* printers = Ctrl<QComboBox>(IDC_KITCHEN_PRINTER);
    // Cleared first so that a repeated init does not append the printer list a second time.
    printers->clear();
    for (const TYPE_SETTEING_LIST& item : AfxGetApp()->m_lists.KitchenPrinterItems)
        printers->addItem(FromSj(item.text));
    printers->setCurrentIndex(0);
    for (int i = 0; i < kPrinters; ++i) Ctrl<QAbstractButton>(IDC_FIRST_PRINTER_BOX + i)->setChecked(false);
    Refresh();
    return true;
}

void CMenuOption::Refresh() {
    const CQuillantApp& app = *AfxGetApp();
    QStringList texts{FromSj("未使用"_sj)};
    // Entry 0 of MenuItems is not counted as a menu. With 5 items, menus 1 to 4 are listed and
    // each combo gets 5 entries. With an empty list, menus is -1, the loop does not run, and only
    // "未使用" remains.
    const int menus = static_cast<int>(app.m_lists.MenuItems.size()) - 1;
    for (int menu = 1; menu <= menus; ++menu) texts.push_back(FromSj(app.m_data.GetMenuListEntry(menu, 24)));
    // Each combo is cleared before it is refilled, so a call after a store replaces the old names
    // instead of adding to them.
    for (int i = 0; i < kSetMenus; ++i) {
        auto* combo = Ctrl<QComboBox>(IDC_FIRST_SET_MENU + i);
        combo->clear();
        combo->addItems(texts);
        combo->setCurrentIndex(0);
    }
}
