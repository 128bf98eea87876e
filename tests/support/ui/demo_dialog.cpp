/*
 * Builds the demo screen and its three tab pages from constant templates, then fills their
 * controls in each page's OnInitDialog. CDemoDialog owns the pages as members. Its OnInitDialog
 * inserts one tab per label in kTabTexts, hands each page from Page to the tab control and selects
 * the first. The choice page ties its scroll bar to its list box. A WM_USER_ACTIVATE_FIELD for the
 * colour button counts the activation and toggles the button's face colour.
 */
#include "support/ui/demo_dialog.h"

#include "ui/controls/address_ctrl.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/combo_box_ctrl.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/edit_english_nmeric_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/controls/scroll_bar_ctrl.h"
#include "ui/controls/static_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "platform/cp932.h"
#include "ui/framework/qt_text.h"

#include <cstdio>

namespace {

// The colour button's id is CDemoDialog::kColorButton, so OnActivate can recognise it in the
// wParam of WM_USER_ACTIVATE_FIELD.
constexpr DlgItem kScreenItems[] = {
    {IDC_TAB, Kind::TabCtrl, "", 7, 7, 326, 205},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 213, 222, 56, 18},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 277, 222, 56, 18},
    {CDemoDialog::kColorButton, Kind::ColorButton, "色ボタン\n（２行）", 7, 218, 90, 26},
};
constexpr DlgTemplate kScreen{
    .number = 900, .caption = "ダイアログ部品の見本", .cx = 340, .cy = 252, .items = kScreenItems};

// Pages reuse ids such as 10101 and 10102 between them; each page is a dialog of its own, so an id
// only has to be distinct within one page.
constexpr DlgItem kInputItems[] = {
    {10101, Kind::Static, "号機　　　　：", 8, 10, 60, 10},
    {10201, Kind::EditNumeric, "", 70, 8, 30, 13, style::Right | style::Number},
    {10102, Kind::Static, "号機（001～999）", 106, 10, 120, 10},
    {10103, Kind::Static, "数量　　　　：", 8, 28, 60, 10},
    {10202, Kind::EditNumeric, "", 70, 26, 40, 13, style::Right},
    {10104, Kind::Static, "（0～99999）", 116, 28, 120, 10},
    {10105, Kind::Static, "金額　　　　：", 8, 46, 60, 10},
    {10203, Kind::EditNumeric, "", 70, 44, 50, 13, style::Right | style::Number},
    {10106, Kind::Static, "（10～100000、10単位）", 126, 46, 130, 10},
    {10107, Kind::Static, "コード　　　：", 8, 64, 60, 10},
    {10211, Kind::EditEnglish, "", 70, 62, 80, 13},
    {10108, Kind::Static, "（半角英数字）", 156, 64, 100, 10},
    {10109, Kind::Static, "店舗名　　　：", 8, 82, 60, 10},
    {10212, Kind::EditBox, "", 70, 80, 110, 13},
    {10110, Kind::Static, "（全角１２文字まで）", 186, 82, 110, 10},
    {10111, Kind::Static, "ＩＰアドレス：", 8, 100, 60, 10},
    {1009, Kind::AddressCtrl, "", 70, 98, 107, 13},
    {10112, Kind::Static, "時　　　　　：", 8, 118, 60, 10},
    {10301, Kind::ComboNumeric, "", 70, 116, 40, 100},
};
// Page templates have no caption; CDemoDialog::OnInitDialog places them inside the tab control.
constexpr DlgTemplate kInputPage{.number = 901, .cx = 300, .cy = 165, .items = kInputItems};

// The radio buttons 10401..10403 form one group, started by style::Group on the first;
// DoDataExchange links that group to m_size.
constexpr DlgItem kChoiceItems[] = {
    {10101, Kind::GroupBox, "【表示】", 8, 4, 130, 60},
    {10501, Kind::CheckBoxCtrl, "画面に表示する", 16, 18, 110, 12},
    {10401, Kind::RadioCtrl, "大", 16, 38, 30, 12, style::Group},
    {10402, Kind::RadioCtrl, "中", 50, 38, 30, 12},
    {10403, Kind::RadioCtrl, "小", 84, 38, 30, 12},
    {10102, Kind::Static, "種類：", 150, 10, 36, 10},
    {10302, Kind::ComboBoxCtrl, "", 188, 8, 96, 80},
    {1181, Kind::ListBoxCtrl, "", 150, 28, 126, 80},
    {1222, Kind::ScrollBarCtrl, "", 278, 28, 10, 80, style::Vertical | style::TabStop},
    {10103, Kind::StaticCtrl, "見出し", 8, 74, 130, 14, style::Center},
};
constexpr DlgTemplate kChoicePage{.number = 902, .cx = 300, .cy = 165, .items = kChoiceItems};

// Both input controls carry style::Disabled. This page has no class of its own and is a plain
// CDialogBase built from this template.
constexpr DlgItem kDisabledItems[] = {
    {10101, Kind::Static, "この頁の項目は、今は使えません。", 8, 10, 200, 10},
    {10204, Kind::EditNumeric, "", 70, 28, 40, 13, style::Disabled},
    {10502, Kind::CheckBoxCtrl, "使用する", 8, 48, 100, 12, style::Disabled},
};
constexpr DlgTemplate kDisabledPage{.number = 903, .cx = 300, .cy = 165, .items = kDisabledItems};

// Tab labels in UTF-8, one per page in the order Page returns them; OnInitDialog passes each
// through ToSj before inserting it.
constexpr const char* kTabTexts[] = {"　入力欄　", "　選択　", "　使用不可　"};

} // namespace

// ---------------------------------------------------------------- pages

CDemoInputPage::CDemoInputPage() : CDialogBase(kInputPage) {}

// Each numeric field gets the range its label shows. 10201 takes 1..999 with zero padding and
// starts at 1. 10202 takes 0..99999 and starts at 12. 10203 takes 10..100000 with step code 2 and
// starts at 150.
bool CDemoInputPage::OnInitDialog() {
    CDialogBase::OnInitDialog();
    auto* termNo = Ctrl<CEditNumericCtrl>(10201);
    termNo->SetEditMin(1);
    termNo->SetEditMax(999);
    termNo->SetEditZeroPad(true);
    termNo->SetValue(1);
    auto* count = Ctrl<CEditNumericCtrl>(10202);
    count->SetEditMin(0);
    count->SetEditMax(99999);
    count->SetValue(12);
    auto* amount = Ctrl<CEditNumericCtrl>(10203);
    amount->SetEditMin(10);
    amount->SetEditMax(100000);
    amount->SetEditStepCode(2);
    amount->SetValue(150);
    Ctrl<CEditEnglishNmericCtrl>(10211)->SetText("AB*9");
    auto* name = Ctrl<CEditBox>(10212);
    // The limit of 24 matches the label's twelve full-width characters at two bytes each in CP932.
    name->SetLimitText(24);
    name->SetText("券売機"_sj);
    Ctrl<CAddressCtrl>(1009)->SetAddress(192, 168, 1, 10);
    auto* hour = Ctrl<CComboBoxNumericCtrl>(10301);
    // The items are the 24 hours as two digits, "00" to "23". The 4-byte buffer holds two digits
    // and the terminator, and SetSelText picks "09" by its text.
    hour->SetWidth(2);
    hour->SetZeroPad(true);
    for (int h = 0; h < 24; ++h) {
        char text[4];
        std::snprintf(text, sizeof text, "%02d", h);
        hour->addItem(QString::fromLatin1(text));
    }
    hour->SetSelText("09");
    return true;
}

// The scroll handler is mapped in the constructor, so scroll messages from bar 1222 go to
// OnScroll.
CDemoChoicePage::CDemoChoicePage() : CDialogBase(kChoicePage) {
    MapScroll(1222, &CDemoChoicePage::OnScroll);
}

// Fills the controls and only then runs the base OnInitDialog, whose result this method returns.
// The list holds 30 entries, 口座01 to 口座30, and starts on the first.
bool CDemoChoicePage::OnInitDialog() {
    auto* kind = Ctrl<CComboBoxCtrl>(10302);
    kind->addItem(QString::fromUtf8("標準"));
    kind->addItem(QString::fromUtf8("拡張"));
    auto* list = Ctrl<CListBoxCtrl>(1181);
    for (int i = 1; i <= 30; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", i);
        list->AddString("口座"_sj + text);
    }
    list->SetCurSel(0);
    auto* bar = Ctrl<CScrollBarCtrl>(1222);
    // The range 0..20 sets the highest item index that OnScroll can bring to the top, out of the
    // 30 entries.
    bar->SetScrollRange(0, 20);
    auto* heading = Ctrl<CStaticCtrl>(10103);
    heading->SetBkColor(RGB(25, 25, 112));
    heading->SetTextColor(RGB(255, 255, 255));
    return CDialogBase::OnInitDialog();
}

// Links the radio group headed by 10401 to m_size and check box 10501 to m_show; both members
// start at 1.
void CDemoChoicePage::DoDataExchange(CDataExchange& dx) {
    dx.Radio(10401, m_size);
    dx.Check(10501, m_show);
}

// Works out the new position from the bar's current one. A line moves 1, a page moves 5, the thumb
// messages take pos, and top and bottom go to 0 and 20. Any other code returns without touching
// the bar or the list. For example, at 18 a page down asks for 23.
void CDemoChoicePage::OnScroll(int code, int pos) {
    auto* bar = Ctrl<CScrollBarCtrl>(1222);
    int next = bar->GetScrollPos();
    switch (code) {
    case SB_LINEUP: next -= 1; break;
    case SB_LINEDOWN: next += 1; break;
    case SB_PAGEUP: next -= 5; break;
    case SB_PAGEDOWN: next += 5; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: next = pos; break;
    case SB_TOP: next = 0; break;
    case SB_BOTTOM: next = 20; break;
    default: return;
    }
    bar->SetScrollPos(next);
    auto* list = Ctrl<CListBoxCtrl>(1181);
    // The list scrolls to the position read back from the bar, not to next, so it follows whatever
    // SetScrollPos kept.
    list->scrollToItem(list->item(bar->GetScrollPos()), QAbstractItemView::PositionAtTop);
}

// ---------------------------------------------------------------- screen

CDemoDialog::CDemoDialog() : CDialogBase(kScreen), m_disabledPage(kDisabledPage) {
    // Both buttons end the dialog with result 0, so DoModal's result cannot tell them apart.
    MapCommand(IDC_REGISTER, &CDemoDialog::OnClose);
    MapCommand(IDC_BACK, &CDemoDialog::OnClose);
    // WM_USER_ACTIVATE_FIELD carries a control id in wParam; OnActivate only reacts to the colour
    // button's id.
    MapMessage(WM_USER_ACTIVATE_FIELD, &CDemoDialog::OnActivate);
}

// Index 0 gives the input page and index 1 the choice page; any other index, negative ones too,
// gives the disabled page.
CDialogBase& CDemoDialog::Page(int index) {
    if (index == 0) return m_inputPage;
    if (index == 1) return m_choicePage;
    return m_disabledPage;
}

bool CDemoDialog::OnInitDialog() {
    CDialogBase::OnInitDialog();
    auto* tab = Ctrl<CTabCtrlCtrl>(IDC_TAB);
    // Labels and pages are both added in index order 0..2, so tab i is paired with Page(i).
    for (int i = 0; i < 3; ++i) tab->InsertItem(i, ToSj(QString::fromUtf8(kTabTexts[i])));
    for (int i = 0; i < 3; ++i) tab->AddPage(&Page(i));
    tab->SetCurSel(0);
    return true;
}

// Odd activation counts set the RGB(255, 255, 160) face and even ones restore kDefaultFace. So the
// first activation sets that face, the second restores the default and the third sets it again.
// The handler returns 0 in every case.
LRESULT CDemoDialog::OnActivate(WPARAM wParam, LPARAM) {
    if (wParam != kColorButton) return 0;
    ++m_activations;
    auto* button = Ctrl<CButtonColorCtrl>(kColorButton);
    button->SetFaceColor(m_activations % 2 ? RGB(255, 255, 160) : CButtonColorCtrl::kDefaultFace);
    return 0;
}
