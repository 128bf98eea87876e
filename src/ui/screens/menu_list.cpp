/*
 * Shows every menu as one row of a 30-column list and reports a double-clicked row to the owner
 * window. CreateControl makes the list a CListCtrl, and OnInitDialog binds it. OnInitDialog takes
 * the column headers from menu row 0 of the app data and fills rows for menus 1 to 300 from the
 * same kind of text rows. kColumnTable maps each column to a text index. An event filter on the
 * list viewport turns double clicks into OnDblclkList, which sends the menu number and closes the
 * dialog.
 */
#include "ui/screens/menu_list.h"

#include "ui/controls/list_ctrl.h"
#include "ui/shell/quillant_app.h"

#include <QEvent>
#include <QMouseEvent>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr DlgItem kItems[] = {
    {CMenuList::IDC_LIST, Kind::Custom, "", 7, 7, 620, 330, style::TabStop},
    {CMenuList::IDC_CLOSE, Kind::ButtonCtrl, "閉じる", 571, 345, 56, 16},
};
constexpr DlgTemplate kTemplate{.number = 231,
                                .caption = "メニュー一覧",
                                .cx = 634,
                                .cy = 368,
                                .font = "ＭＳ Ｐゴシック",
                                .pointSize = 9,
                                .items = kItems};

// Column c of the list shows row text `text`, `width` tens of pixels wide;
// a card column is hidden while the tool has no card payment.
struct Column {
    int text;
    int width;
    bool card;
};
// The text index is not the column index: column 4 shows text 31, and columns 20 to 23 show texts
// 25 to 28 before texts 20 to 24 follow.
constexpr std::array<Column, CMenuList::kColumns> kColumnTable{{
    {0, 3, false},   {1, 22, false},  {2, 3, false},   {3, 6, false},   {31, 4, false},
    {4, 4, false},   {5, 5, false},   {6, 5, true},    {7, 12, true},   {8, 5, true},
    {9, 12, true},   {10, 5, true},   {11, 12, true},  {12, 5, false},  {13, 5, true},
    {14, 5, true},   {15, 5, true},   {16, 5, false},  {17, 6, false},  {18, 5, false},
    {25, 3, false},  {26, 3, false},  {27, 3, false},  {28, 3, false},  {20, 4, false},
    {21, 4, false},  {22, 4, false},  {23, 4, false},  {24, 4, false},  {29, 8, false},
}};
constexpr int kRateColumn = 4; // t31 shown with a percent sign

// Gives an empty string when the row holds too few texts, so a short or empty row leaves blank
// cells instead of reading past the vector.
std::string TextAt(const std::vector<std::string>& row, int index) {
    return index < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(index)] : std::string();
}

} // namespace

CMenuList::CMenuList(QWidget* owner) : CDialogBase(kTemplate, owner), m_owner(owner) {
    // Closing ends the dialog with IDOK, the same result a double click gives.
    MapCommand(IDC_CLOSE, [this](int) { EndDialog(IDOK); });
}

// Only the list id gets a CListCtrl; Bind in OnInitDialog depends on that item being created as
// one.
QWidget* CMenuList::CreateControl(const DlgItem& item, QWidget* parent) {
    if (item.id == IDC_LIST) return new CListCtrl(parent);
    return CDialogBase::CreateControl(item, parent);
}

bool CMenuList::OnInitDialog() {
    m_app = AfxGetApp();
    Bind(IDC_LIST, m_list);
    m_list->SetGridLines(true);
    // Mouse events on the rows arrive at the viewport, not at the list widget, so the filter is
    // installed there.
    m_list->viewport()->installEventFilter(this);

    std::vector<std::string> row;
    // Row 0 holds the header captions; without an app the row stays empty and every header is
    // blank.
    if (m_app) m_app->m_data.GetMenuRowTexts(0, row);
    const bool card = m_app && m_app->m_ini.m_cardUnit != 0;
    for (int c = 0; c < kColumns; ++c) {
        const Column& column = kColumnTable[static_cast<std::size_t>(c)];
        // Widths are in tens of pixels, so {1, 22} gives 220. A card column gets width 0, which
        // hides it but keeps the column indexes aligned.
        const int width = column.card && !card ? 0 : column.width * 10;
        m_list->InsertColumn(c, TextAt(row, column.text), width);
    }
    // Menu n goes to row n - 1; without an app no rows are added.
    for (int menu = 1; menu <= kMenus && m_app; ++menu) {
        m_app->m_data.GetMenuRowTexts(menu, row);
        const int r = m_list->InsertItem(menu - 1, TextAt(row, kColumnTable[0].text));
        for (int c = 1; c < kColumns; ++c) {
            std::string text = TextAt(row, kColumnTable[static_cast<std::size_t>(c)].text);
            // Only the cells get the percent sign; the header of the rate column does not.
            if (c == kRateColumn) text += '%';
            m_list->SetItemText(r, c, text);
        }
    }
    m_list->SelectRow(0);
    CDialogBase::OnInitDialog();
    return true;
}

bool CMenuList::eventFilter(QObject* watched, QEvent* event) {
    if (m_list && watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The row under the pointer is the one clicked, whether or not a press
        // selected it first.
        const QModelIndex index = m_list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A double click below the last row keeps the current selection, which starts at row 0, so
        // that menu is still sent.
        if (index.isValid()) m_list->SelectRow(index.row());
        OnDblclkList();
        // Returning true consumes the event, so the list does not handle the double click itself.
        return true;
    }
    return CDialogBase::eventFilter(watched, event);
}

void CMenuList::OnDblclkList() {
    const int row = m_list->GetSelectedRow();
    // The owner gets the 1-based menu number. With no selection or no owner nothing is sent, but
    // the dialog still closes.
    if (row != -1 && m_owner) ::SendMessage(m_owner, WM_USER_SELECT_MENU, row + 1, 0);
    EndDialog(IDOK);
}

LRESULT CMenuList::OnNextField(WPARAM, LPARAM) {
    NextDlgCtrl();
    return 0;
}

LRESULT CMenuList::OnPrevField(WPARAM, LPARAM) {
    PrevDlgCtrl();
    return 0;
}
