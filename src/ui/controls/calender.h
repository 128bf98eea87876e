#pragma once
// The calendar page of the weekday and calendar screen: "＜＜" and "＞＞" step
// the month shown in the grid, the year and month stand in full-width digits
// on a dark band above it. The page shows and edits; its screen loads and
// stores the calendar through the grid:
//
//   CCalender page;  page.Create(tab);           // opens on the clock's month
//   page.GetCalendarCtrl()->SetCalendarData(years);
//   page.ChangeMonth(0);                         // shows that month again
//   ...
//   page.GetCalendarCtrl()->GetCalendarData(years);
#include "ui/framework/dialog_base.h"

class CCalenderCtrl;
class CQuillantApp;

class CCalender : public CDialogBase {
public:
    static constexpr int IDD = 126;
    static constexpr int IDC_PREV = 10001;  // "＜＜"
    static constexpr int IDC_NEXT = 10002;  // "＞＞"
    static constexpr int IDC_YEAR = 10101;
    static constexpr int IDC_MONTH = 10102;
    static constexpr int IDC_YEAR_UNIT = 10103;
    static constexpr int IDC_MONTH_UNIT = 10104;
    static constexpr int IDC_GRID = 1078;

    explicit CCalender(QWidget* parent = nullptr);

    // Steps the month of the labels (CCalenderCtrl::StepMonth's directions;
    // 0 keeps it), writes it back and shows it in the grid.
    void ChangeMonth(int direction);
    CCalenderCtrl* GetCalendarCtrl() const { return m_grid; }
    // The arrow button (0 "＜＜", 1 "＞＞") that had the focus last.
    int GetLastButton() const { return m_lastButton; }

    int GetFirstTabControl() const override { return IDC_PREV; }
    int GetLastTabControl() const override { return IDC_NEXT; }

protected:
    bool OnInitDialog() override;
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowYearMonth(int year, int month, bool monthLeadingZero);
    LRESULT OnButtonFocus(WPARAM wParam, LPARAM lParam);

    CQuillantApp* m_app = nullptr;
    CCalenderCtrl* m_grid = nullptr;
    int m_lastButton = 0;
};
