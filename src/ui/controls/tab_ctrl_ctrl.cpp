/*
 * A tab bar that owns one page dialog per tab, all placed at kPageOrigin, and shows only the page
 * whose index matches the current tab. Changes made through its own methods set m_silent, so they
 * neither take focus nor notify. A change by the user focuses the bar, swaps the page and sends
 * TCN_SELCHANGE to the parent.
 */
#include "ui/controls/tab_ctrl_ctrl.h"

#include "ui/framework/dialog_base.h"
#include "ui/framework/field_keys.h"
#include "ui/framework/qt_text.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include <algorithm>

CTabCtrlCtrl::CTabCtrlCtrl(QWidget* parent) : QTabBar(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    connect(this, &QTabBar::currentChanged, this, &CTabCtrlCtrl::OnCurrentChanged);
}

int CTabCtrlCtrl::InsertItem(int index, const std::string& sj) {
    // m_silent keeps the insertion, which can move the current index, from reporting a change.
    m_silent = true;
    const int at = insertTab(index, FromSj(sj));
    m_silent = false;
    ShowCurrentPage();
    return at;
}

void CTabCtrlCtrl::DeleteAllItems() {
    m_silent = true;
    while (count() > 0) removeTab(count() - 1);
    m_silent = false;
}

void CTabCtrlCtrl::SetCurSel(int index) {
    m_silent = true;
    setCurrentIndex(index);
    m_silent = false;
    ShowCurrentPage();
}

void CTabCtrlCtrl::SetItemSize(QSize size) {
    m_itemSize = size;
    // Changing a text is what makes the bar lay its tabs out again.
    if (count() > 0) setTabText(0, tabText(0));
    update();
}

void CTabCtrlCtrl::AddPage(CDialogBase* page) {
    if (!page) return;
    // A page that is not yet a child of the bar is created inside it.
    if (page->parentWidget() != this) page->Create(this);
    page->move(kPageOrigin);
    // Every page after the first takes the first page's size.
    if (!m_pages.empty()) page->setFixedSize(m_pages.front()->size());
    m_pages.push_back(page);
    ShowCurrentPage();
}

CDialogBase* CTabCtrlCtrl::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

void CTabCtrlCtrl::ShowCurrentPage() {
    const int current = currentIndex();
    // Pages match tabs by index; with no current tab (-1), every page is hidden.
    for (int i = 0; i < GetPageCount(); ++i) m_pages[static_cast<std::size_t>(i)]->setVisible(i == current);
}

void CTabCtrlCtrl::OnCurrentChanged() {
    if (m_silent) return;
    if (!m_pages.empty()) {
        setFocus(Qt::OtherFocusReason);
        ShowCurrentPage();
    }
    NotifyParent(this, TCN_SELCHANGE);
}

LRESULT CTabCtrlCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    QWidget* screen = GetParentWnd(this);
    // Field messages reaching the bar go on to its parent window; a focus request names the bar's
    // own id, and anything else answers 0.
    switch (message) {
    case WM_USER_NEXT_FIELD:
    case WM_USER_PREV_FIELD:
        return SendMessage(screen, WM_USER_NEXT_FIELD, wParam, 0);
    case WM_USER_FOCUS_FIELD:
        return SendMessage(screen, WM_USER_FOCUS_FIELD, GetDlgCtrlID(this), 0);
    case WM_USER_COPY_NAME:
        return SendMessage(screen, WM_USER_COPY_NAME, wParam, 0);
    default:
        return 0;
    }
}

bool CTabCtrlCtrl::event(QEvent* event) {
    // Esc is handled here as an escape, where the other fields swallow it.
    if (HandleFieldKeys(this, event, EnterKey::NextField, EscKey::Escape)) return true;
    return QTabBar::event(event);
}

void CTabCtrlCtrl::paintEvent(QPaintEvent* event) {
    QTabBar::paintEvent(event);
    // The pane under the tabs, which QTabBar alone does not draw; drawn last so
    // a tab bar taller than its tabs shows no trace of the tabs below them.
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int tabsHeight = count() > 0 ? tabRect(0).height() : 0;
    // The pane starts one pixel above the bottom of the tabs so it meets them; with no tabs it
    // fills the whole bar.
    frame.rect = rect().adjusted(0, std::max(0, tabsHeight - 1), 0, 0);
    frame.shape = shape();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.tabBarSize = QSize(width(), tabsHeight);
    frame.tabBarRect = QRect(0, 0, width(), tabsHeight);
    if (currentIndex() >= 0) frame.selectedTabRect = tabRect(currentIndex());
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

QSize CTabCtrlCtrl::tabSizeHint(int index) const {
    // A width of 0 keeps each item as wide as its text (a tab control
    // without fixed-width items takes only the height).
    if (m_itemSize.width() == 0 && m_itemSize.height() > 0)
        return {QTabBar::tabSizeHint(index).width(), m_itemSize.height()};
    // A default QSize is invalid, so the style's size applies until SetItemSize is called; a size
    // of 80 by 20 makes every tab 80 by 20.
    return m_itemSize.isValid() ? m_itemSize : QTabBar::tabSizeHint(index);
}
