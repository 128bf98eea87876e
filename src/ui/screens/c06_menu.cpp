/*
 * Builds the menu settings screen: a bar for choosing the menu, a tab control with four pages, and
 * 適用/登録/戻る buttons. Field declarations are made once. LoadSettings sets a three-digit key suffix
 * for the chosen menu, so the same declarations read and write whichever menu is loaded. m_menu is
 * the loaded menu, while the number field may run ahead of it. ConfirmLeaveMenu then either loads
 * the menu in the field or puts m_menu back into the field. UpdatePreviewContext copies values
 * from the name/price and form pages into the ticket preview.
 */
#include "ui/screens/c06_menu.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "model/ticket_editor_model.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_box_view.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/controls/ticket_view.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/menu_list.h"

#include <QAbstractButton>
#include <QComboBox>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// These ids match the header constants: 10201 is the number field, 10001 to 10004 the step
// buttons, 10101 the name display, 10006 the list button and 1008 適用.
constexpr DlgItem kItems[] = {
    {10901, Kind::Static, "メニュー番号：", 10, 11, 56, 10},
    {10201, Kind::EditNumeric, "", 68, 9, 24, 13, style::Right | style::Number},
    {10001, Kind::ButtonCtrl, "|<", 96, 8, 20, 15},
    {10002, Kind::ButtonCtrl, "<", 118, 8, 20, 15},
    {10003, Kind::ButtonCtrl, ">", 140, 8, 20, 15},
    {10004, Kind::ButtonCtrl, ">|", 162, 8, 20, 15},
    {10101, Kind::Static, "", 190, 10, 230, 12, style::Sunken | style::VCenter},
    {10006, Kind::ButtonCtrl, "メニュー一覧", 526, 8, 70, 15},
    {IDC_TAB, Kind::TabCtrl, "", 7, 28, 594, 352},
    {1008, Kind::ButtonCtrl, "適用", 426, 386, 50, 16},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 486, 386, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 546, 386, 50, 16},
};

constexpr DlgTemplate kTemplate{.number = 134, .caption = "メニュー", .cx = 608, .cy = 408, .items = kItems};

// The keys of one menu, page by page; the screen appends "%03d" of the menu
// shown. Within a page the order is the order of the checks.
const FieldRow kOptionFields[] = {
    {CMenuOption::IDC_KITCHEN_PRINTER, FieldKind::ChoiceCombo, key::MenuKitchenPrinter,
     {.list = &CListItemConfig::KitchenPrinterItems, .store = ChoiceStore::Position}},
    {10302, FieldKind::ChoiceCombo, key::MenuSetMenu, {.index = 1}},
    {10303, FieldKind::ChoiceCombo, key::MenuSetMenu, {.index = 2}},
    {10304, FieldKind::ChoiceCombo, key::MenuSetMenu, {.index = 3}},
    {10305, FieldKind::ChoiceCombo, key::MenuSetMenu, {.index = 4}},
    {10306, FieldKind::ChoiceCombo, key::MenuSetMenu, {.index = 5}},
    {1283, FieldKind::Check, key::MenuKitchenPrinterLst, {.mask = 0x01}},
    {1284, FieldKind::Check, key::MenuKitchenPrinterLst, {.mask = 0x02}},
    {1285, FieldKind::Check, key::MenuKitchenPrinterLst, {.mask = 0x04}},
    {1286, FieldKind::Check, key::MenuKitchenPrinterLst, {.mask = 0x08}},
};

// Combo fields stored by list position; index -1 is the default, for keys without an index.
FieldRow ListField(int id, const char* key, SettingList CListItemConfig::*list, int index = -1) {
    return {id, FieldKind::ChoiceCombo, key, {.index = index, .list = list, .store = ChoiceStore::Position}};
}

// Numeric fields; hintId names the label that shows the field's allowed range.
FieldRow NumericField(int id, const char* key, int index, int hintId) {
    return {id, FieldKind::Numeric, key, {.index = index, .hintId = hintId}};
}

// Reads a numeric edit's current value from the given page.
int FieldValue(const CDialogBase& page, int id) { return page.Ctrl<CEditNumericCtrl>(id)->GetValue(); }

} // namespace

C06_Menu::C06_Menu(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    // The tabs follow the order of these calls, and CurrentTab's index is compared with the Page
    // enum. This order must therefore stay name/price, ticket, form, option.
    AddPage("　名称／価格　", m_namePrice);
    AddPage(" 　券面入力　 ", m_ticket);
    AddPage(" 　券面様式　 ", m_form);
    AddPage("　オプション　", m_option);
    DeclareFields();
    MapCommand(IDC_APPLY, &C06_Menu::OnApply);
    MapCommand(IDC_MENU_LIST, &C06_Menu::OnMenuList);
    // The range 10001 to 10004 covers all four step buttons.
    MapCommandRange(IDC_FIRST, IDC_LAST, &C06_Menu::OnStepButton);
    MapNotify(EN_KILLFOCUS, IDC_MENU_NO, &C06_Menu::OnMenuNoKillFocus);
    MapMessage(WM_USER_SELECT_MENU, &C06_Menu::OnSelectMenu);
    MapMessage(WM_USER_COPY_NAME, &C06_Menu::OnCopyName);
    MapMessage(WM_USER_INSERT_CHAR, &C06_Menu::OnInsertChar);
}

void C06_Menu::DeclareFields() {
    CMenuName_Price& p0 = m_namePrice;
    AddField(p0, {CMenuName_Price::IDC_NAME, FieldKind::Ticket, key::MenuName});
    AddField(p0, ListField(CMenuName_Price::IDC_GROUP, key::MenuGroup, &CListItemConfig::MenuGroupItems));
    AddField(p0, {CMenuName_Price::IDC_CUSTOMER_COUNT, FieldKind::Check, key::MenuCustmCount});
    // The two tax items are the page's own.
    AddField(p0, {CMenuName_Price::IDC_TAX_KIND, FieldKind::ChoiceCombo, key::MenuTaxKind,
                  {.store = ChoiceStore::Position}});
    // A save-only entry: it writes this menu's stored tax kind into its MenuTaxKindVerStr key as
    // well.
    AddField(Field{.save = [this] {
        CDataConfig& data = Data();
        data.SetInt(key::MenuKey(key::MenuTaxKindVerStr, m_menu),
                    data.GetInt(key::MenuKey(key::MenuTaxKind, m_menu)), 1);
    }});
    AddField(p0, NumericField(CMenuName_Price::IDC_COUPON_COUNT, key::MenuPadCount, -1,
                              CMenuName_Price::IDC_COUPON_HINT));
    for (int i = 1; i <= 3; ++i)
        AddField(p0, ListField(CMenuName_Price::IDC_FIRST_PAYMENT + i - 1, key::MenuSalesType,
                               &CListItemConfig::PaymentMethodItems, i));
    for (int i = 1; i <= 4; ++i) {
        FieldRow row = NumericField(CMenuName_Price::IDC_FIRST_SALES_PRICE + i - 1, key::MenuSalesPrice, i,
                                    CMenuName_Price::IDC_SALES_HINT);
        // Each sales price must pass the name/price page's ten-yen check for price i.
        row.options.rule = [this, i](int value) { return m_namePrice.PassesTenYenRule(i, value); };
        AddField(p0, row);
    }
    for (int i = 1; i <= 4; ++i)
        AddField(p0, NumericField(CMenuName_Price::IDC_FIRST_PRINT_PRICE + i - 1, key::MenuPrintPrice, i,
                                  CMenuName_Price::IDC_PRINT_HINT));
    AddField(p0, NumericField(CMenuName_Price::IDC_PRODUCT_CODE, key::MenuHostMenuNo, -1,
                              CMenuName_Price::IDC_PRODUCT_HINT));
    AddField(p0, ListField(CMenuName_Price::IDC_COLOR, key::MenuKdColor, &CListItemConfig::ColorItems));

    // The whole tool holds at most 32000 ticket-text characters: the editor
    // counts those of the other menus.
    AddField(m_ticket, {CMenuTicketLayout::IDC_EDITOR, FieldKind::Ticket, key::MenuChar,
                        {.lineCount = 52,
                         .lineNumbers = true,
                         .otherChars = [this](const CDataConfig& data) {
                             // Characters of all other menus are the stored total minus this
                             // menu's stored count. For example, a total of 5000 with 300 in this
                             // menu leaves 4700 for the editor to count against the limit.
                             return m_totalChars - data.GetInt(key::MenuKey(key::MenuCharCount, m_menu));
                         }}});
    // After saving, this menu's stored character count is brought up to date.
    AddField(Field{.save = [this] { Data().UpdateMenuCharCount(m_menu); }});

    CMenuForm& p2 = m_form;
    AddField(p2, ListField(CMenuForm::IDC_TICKET_SIZE, key::MenuTicketSize, &CListItemConfig::TicketSizeItems));
    AddField(p2, {CMenuForm::IDC_FIXED, FieldKind::Radio, key::MenuTicketFormat});
    AddField(p2, {CMenuForm::IDC_ROLL_A, FieldKind::Radio, key::MenuRollPaper});
    for (int i = 1; i <= 2; ++i)
        AddField(p2, ListField(CMenuForm::IDC_FIRST_IMAGE + i - 1, key::MenuBitMap, &CListItemConfig::BitMapItems, i));
    // Checked in this order: position 1 down and across, then position 2.
    for (int i = 1; i <= 2; ++i) {
        // Hint labels are 10106 and 10107 for down (Y), and 10108 and 10109 for across (X).
        AddField(p2, NumericField(CMenuForm::IDC_FIRST_Y + i - 1, key::MenuBitMapYTimes, i, 10106 + i - 1));
        AddField(p2, NumericField(CMenuForm::IDC_FIRST_X + i - 1, key::MenuBitMapXTimes, i, 10108 + i - 1));
    }
    for (int i = 1; i <= 5; ++i) {
        // The five perforations use hint labels 10101 to 10105.
        FieldRow row = NumericField(CMenuForm::IDC_FIRST_PERFORATION + i - 1, key::MenuPerforations, i, 10101 + i - 1);
        row.options.zeroAllowed = true; // 0: no perforation
        AddField(p2, row);
    }

    AddFields(m_option, kOptionFields);
    // The hidden printer choice follows the boxes: the lowest ticked printer.
    AddField(Field{.save = [this] {
        // The loop counts down, so the last match is the lowest ticked box. With boxes 2 and 4
        // ticked, first ends as 2; with none ticked it stays 0.
        int first = 0;
        for (int i = CMenuOption::kPrinters - 1; i >= 0; --i)
            if (m_option.Ctrl<QAbstractButton>(CMenuOption::IDC_FIRST_PRINTER_BOX + i)->isChecked()) first = i + 1;
        Data().SetInt(key::MenuKey(key::MenuKitchenPrinter, m_menu), first, 0);
    }});
}

bool C06_Menu::OnInitDialog() {
    auto* number = Ctrl<CEditNumericCtrl>(IDC_MENU_NO);
    const CDataConfig& data = Data();
    // The number field takes its range from the MenuNo setting; range kind 1 turns on zero
    // padding.
    number->SetEditMin(data.GetRangeMin(key::MenuNo));
    number->SetEditMax(data.GetRangeMax(key::MenuNo));
    number->SetEditZeroPad(data.GetRangeKind(key::MenuNo) == 1);
    number->SetValue(1);
    m_menu = 1;
    // m_menu and the field are set to menu 1 before the base initialisation runs.
    CSettingScreen::OnInitDialog();
    return true;
}

int C06_Menu::CurrentTab() const {
    auto* tab = Ctrl<CTabCtrlCtrl>(IDC_TAB);
    return tab->GetCurSel();
}

// ---- One menu ----

void C06_Menu::LoadSettings() {
    const int number = Ctrl<CEditNumericCtrl>(IDC_MENU_NO)->GetValue();
    // An out-of-range number is clamped, and menu 7 gives the suffix "007". The suffix, the tax
    // mirror and the character total must be set before the base load, which reads through them.
    m_menu = std::clamp(number, 1, kMenus);
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%03d", m_menu);
    SetKeySuffix(suffix);
    CDataConfig& data = Data();
    m_namePrice.SetMenuNumber(m_menu);
    data.SetInt(key::MenuKey(key::MenuTaxKindVerStr, m_menu), data.GetInt(key::MenuKey(key::MenuTaxKind, m_menu)), 1);
    m_totalChars = data.GetTotalMenuCharCount();
    ShowMenuName();

    CSettingScreen::LoadSettings();

    // The following steps run after the fields hold the new menu's values, because they depend on
    // those values.
    m_namePrice.EnablePriceFields();
    CEditTicketCtrl* editor = m_ticket.Editor();
    editor->ResetAttributes();
    editor->UpdateCaret();
    m_ticket.ShowCaretState();
    // 券面自動作成 builds a fixed-format face only.
    m_namePrice.GetDlgItem(CMenuName_Price::IDC_AUTO_TICKET)
        ->setEnabled(data.GetInt(key::MenuKey(key::MenuTicketFormat, m_menu)) == 0);
    UpdateNavButtons();
    UpdatePreviewContext();
}

bool C06_Menu::IsChanged() {
    // IsChanged, CheckInput, UpdatePreviewContext and OnCopyName all refresh the price fields'
    // enabled state before the pages are read.
    m_namePrice.EnablePriceFields();
    return CSettingScreen::IsChanged();
}

bool C06_Menu::CheckInput() {
    m_namePrice.EnablePriceFields();
    if (CSettingScreen::CheckInput()) return true;
    // The failing page is in front now: it shows as a chosen page does.
    ShowCurrentPage();
    return false;
}

void C06_Menu::SaveSettings() {
    CSettingScreen::SaveSettings();
    // The option page reloads its shown names after a save.
    m_option.Refresh(); // names may have changed
}

void C06_Menu::ShowMenuName() { SetDlgItemText(IDC_MENU_NAME, Data().GetMenuNameText(m_menu)); }

void C06_Menu::UpdateNavButtons() {
    // Menu 1 disables |< and <, and menu 300 disables > and >|. Reaching either end also moves
    // focus to the number field.
    const bool first = m_menu <= 1;
    const bool last = m_menu >= kMenus;
    GetDlgItem(IDC_FIRST)->setEnabled(!first);
    GetDlgItem(IDC_PREV)->setEnabled(!first);
    GetDlgItem(IDC_NEXT)->setEnabled(!last);
    GetDlgItem(IDC_LAST)->setEnabled(!last);
    if (first || last) GotoDlgCtrl(IDC_MENU_NO);
}

void C06_Menu::UpdatePreviewContext() {
    CTicketView* view = m_ticket.Preview();
    // Without a preview view nothing is updated.
    if (!view || !view->View()) return;
    m_namePrice.EnablePriceFields();
    const SettingList& sizes = Lists().TicketSizeItems;
    int size = m_form.Ctrl<QComboBox>(CMenuForm::IDC_TICKET_SIZE)->currentIndex();
    // A missing selection, such as -1, falls back to the first size. With an empty size list, the
    // line count stays as it is.
    if (size < 0 || size >= static_cast<int>(sizes.size())) size = 0;
    const int length = sizes.empty() ? view->GetLineCount() : sizes[static_cast<std::size_t>(size)].value;
    // The scroll bar is updated only when the length actually changes.
    if (length != view->GetLineCount()) view->UpdateScrollBar();
    view->SetLineCount(length);
    // A format or roll below 0 counts as 0.
    view->SetTicketFormat(std::max(0, m_form.GetTicketFormat()));
    CTicketPreviewLayout& preview = view->Preview();
    preview.m_rollIndex = std::max(0, m_form.GetRollPaper());
    view->View()->LoadRollLength();
    for (int i = 0; i < CTicketPreviewLayout::kGuideCount; ++i)
        preview.m_guides[static_cast<std::size_t>(i)] = FieldValue(m_form, CMenuForm::IDC_FIRST_PERFORATION + i);
    for (int i = 0; i < 4; ++i) {
        preview.m_prices[static_cast<std::size_t>(i)] = FieldValue(m_namePrice, CMenuName_Price::IDC_FIRST_SALES_PRICE + i);
        preview.m_printPrices[static_cast<std::size_t>(i)] =
            FieldValue(m_namePrice, CMenuName_Price::IDC_FIRST_PRINT_PRICE + i);
    }
    // Takes the number from the field, not from m_menu.
    preview.m_menuNo = Ctrl<CEditNumericCtrl>(IDC_MENU_NO)->GetValue();
    std::vector<TYPE_MENU_CHAR> name;
    m_namePrice.Ctrl<CEditTicketCtrl>(CMenuName_Price::IDC_NAME)->GetTicketData(name);
    preview.m_menuName = CDataConfig::CharArrayToText(name);
    preview.m_couponCount = FieldValue(m_namePrice, CMenuName_Price::IDC_COUPON_COUNT);
    m_ticket.RefreshPreview();
}

// ---- Moving between menus ----

void C06_Menu::ConfirmLeaveMenu() {
    auto* number = Ctrl<CEditNumericCtrl>(IDC_MENU_NO);
    // The question is asked only when the field names a different menu and the shown one has
    // changes. Otherwise the menu in the field is simply loaded.
    if (number->GetValue() != m_menu && IsChanged()) {
        static const std::string question = "設定データが変更されています、設定データを登録しますか？"_sj;
        // m_leaving stays set while the box is open, so the focus loss it causes does not start a
        // second move.
        m_leaving = true;
        const int answer = CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, question);
        // Answering No discards the changes and loads the new menu. Cancel, or Yes with a
        // registration that fails, puts the number back and keeps the shown menu.
        const bool refused = answer == IDCANCEL || (answer == IDYES && !RegisterIfValid());
        m_leaving = false;
        if (refused) {
            number->SetValue(m_menu);
            return;
        }
    }
    LoadSettings();
}

void C06_Menu::OnStepButton(int id) {
    int target = m_menu;
    switch (id) {
    case IDC_FIRST: target = 1; break;
    case IDC_PREV: target = std::max(1, m_menu - 1); break;
    case IDC_NEXT: target = std::min(kMenus, m_menu + 1); break;
    // The default covers IDC_LAST.
    default: target = kMenus; break;
    }
    Ctrl<CEditNumericCtrl>(IDC_MENU_NO)->SetValue(target);
    ConfirmLeaveMenu();
}

void C06_Menu::OnMenuNoKillFocus() {
    // The focus leaves the field while the question is open, too.
    if (m_leaving) return;
    auto* number = Ctrl<CEditNumericCtrl>(IDC_MENU_NO);
    // A typed number is clamped and written back; for example, 0 becomes 1 and 450 becomes 300.
    const int value = std::clamp(number->GetValue(), 1, kMenus);
    number->SetValue(value);
    if (value == m_menu) return;
    ConfirmLeaveMenu();
}

LRESULT C06_Menu::OnSelectMenu(WPARAM wParam, LPARAM) {
    const int menu = static_cast<int>(wParam);
    // wParam carries the menu number. The current menu and numbers outside 1..300 are ignored.
    if (menu == m_menu || menu < 1 || menu > kMenus) return 0;
    Ctrl<CEditNumericCtrl>(IDC_MENU_NO)->SetValue(menu);
    ConfirmLeaveMenu();
    return 0;
}

void C06_Menu::OnMenuList() {
    // Shows the menu list modally, with this screen as its parent.
    CMenuList list(this);
    list.DoModal();
}

void C06_Menu::OnApply() {
    if (IsChanged()) {
        // A failed registration returns at once, leaving focus where it is. A successful one
        // reloads the menu from the store.
        if (!RegisterIfValid()) return;
        LoadSettings();
    }
    GotoDlgCtrl(IDC_MENU_NO);
}

// ---- Pages ----

void C06_Menu::OnTabSelChange() {
    // Focus goes to the tab control before the chosen page is shown.
    Ctrl<CTabCtrlCtrl>(IDC_TAB)->setFocus();
    ShowCurrentPage();
}

void C06_Menu::ShowCurrentPage() {
    const int tab = CurrentTab();
    // On the name/price page, 券面自動作成 is enabled only for ticket format 0. The ticket page gets a
    // fresh preview context.
    if (tab == kNamePricePage)
        m_namePrice.GetDlgItem(CMenuName_Price::IDC_AUTO_TICKET)->setEnabled(m_form.GetTicketFormat() == 0);
    else if (tab == kTicketPage)
        UpdatePreviewContext();
    Ctrl<CTabCtrlCtrl>(IDC_TAB)->ShowCurrentPage();
}

LRESULT C06_Menu::OnInsertChar(WPARAM wParam, LPARAM lParam) {
    // Characters are inserted only while the ticket page is in front; otherwise the message is
    // ignored.
    if (CurrentTab() == kTicketPage) m_ticket.InsertChar(static_cast<unsigned>(wParam), lParam);
    return 0;
}

LRESULT C06_Menu::OnCopyName(WPARAM, LPARAM) {
    m_namePrice.EnablePriceFields();
    CEditTicketCtrl* editor = m_ticket.Editor();
    std::vector<TYPE_MENU_CHAR> before;
    editor->GetTicketData(before);
    // Only the first cell is checked: if it holds a character, the user must agree to replace the
    // face.
    if (!before.empty() && !before.front().Char.empty()) {
        static const std::string question =
            "券面データは、既に入力済みです。既存のデータを置き換えますか？"_sj;
        if (CCommon::ShowMessage(0, MB_YESNO, MB_ICONINFORMATION, question) == IDNO) return 0;
    }
    std::vector<TYPE_MENU_CHAR> cells;
    // A fresh face of 500 cells takes the name's cells in order, and cells beyond 500 are dropped.
    // Each filled cell gets Font 1.
    CDataConfig::InitCharArray(500, cells);
    std::vector<TYPE_MENU_CHAR> name;
    m_namePrice.Ctrl<CEditTicketCtrl>(CMenuName_Price::IDC_NAME)->GetTicketData(name);
    for (std::size_t i = 0; i < name.size() && i < cells.size(); ++i) {
        cells[i] = name[i];
        if (!cells[i].Char.empty()) cells[i].Font = 1;
    }
    editor->SetTicketData(cells);
    // The new face counts toward the whole tool's characters like typing does.
    if (editor->GetCharCount() + editor->Model().GetOtherFieldsCharCount() > CTicketEditorModel::kTotalLimit) {
        editor->SetTicketData(before);
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, CTicketEditorModel::TotalLimitText());
        return 0;
    }
    editor->UpdateCaret();
    m_ticket.ShowCaretState();
    m_ticket.RefreshPreview();
    return 0;
}

// ---- Focus keys ----

LRESULT C06_Menu::OnNextField(WPARAM wParam, LPARAM lParam) {
    const int from = static_cast<int>(wParam);
    // Moving on from any step button goes to the tab control.
    if (from >= IDC_FIRST && from <= IDC_LAST) {
        GotoDlgCtrl(IDC_TAB);
        return 0;
    }
    return CSettingScreen::OnNextField(wParam, lParam);
}

LRESULT C06_Menu::OnPrevField(WPARAM wParam, LPARAM lParam) {
    // Moving back from 適用 goes to the current page's last entry control, if the page reports one
    // (0 or more). Otherwise the base handling applies.
    if (static_cast<int>(wParam) == IDC_APPLY) {
        if (CDialogBase* page = Ctrl<CTabCtrlCtrl>(IDC_TAB)->GetCurrentPage()) {
            const int last = page->GetEntryTabControl(false);
            if (last >= 0) {
                page->GotoDlgCtrl(last);
                return 0;
            }
        }
    }
    return CSettingScreen::OnPrevField(wParam, lParam);
}
