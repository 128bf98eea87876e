#pragma once
// Tab control of a tabbed screen. It reports Tab, Shift+Tab and Enter (next
// field) to the screen and turns Esc into WM_USER_ESCAPE. Its pages are child
// dialogs laid inside it; it shows the page of the current item and passes the
// pages' messages up to the screen (WM_USER_PREV_FIELD goes up as
// WM_USER_NEXT_FIELD, WM_USER_FOCUS_FIELD with the tab control's own id).
// A change of item by the user shows that page, puts the focus on the tab
// control and is reported as TCN_SELCHANGE.
#include "ui/framework/message_wnd.h"

#include <QPoint>
#include <QSize>
#include <QTabBar>

#include <string>
#include <vector>

class CDialogBase;

class CTabCtrlCtrl : public QTabBar, public CMessageWnd {
public:
    // Where pages sit inside the tab control.
    static constexpr QPoint kPageOrigin{10, 40};

    explicit CTabCtrlCtrl(QWidget* parent = nullptr);

    int InsertItem(int index, const std::string& sj);
    void DeleteAllItems();
    int GetCurSel() const { return currentIndex(); }
    // Selects an item and shows its page, without TCN_SELCHANGE.
    void SetCurSel(int index);
    // Every item takes this size (an invalid size: sized to its text; width 0:
    // as wide as its text, this high).
    void SetItemSize(QSize size);

    // Creates `page` inside the tab control (unless it exists), at kPageOrigin
    // with the first page's size; page i belongs to item i.
    void AddPage(CDialogBase* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CDialogBase* GetPage(int index) const;
    CDialogBase* GetCurrentPage() const { return GetPage(currentIndex()); }
    // Hides every page but the current item's.
    void ShowCurrentPage();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;

private:
    void OnCurrentChanged();

    std::vector<CDialogBase*> m_pages;
    QSize m_itemSize;
    bool m_silent = false;
};
