/*
 * The calendar page is built from the kItems template. CreateControl supplies the grid widget for
 * IDC_GRID. OnInitDialog colours the band labels, sizes the grid and shows the clock's month. The
 * shown year and month live only as full-width text in the two labels. ChangeMonth reads them back
 * as numbers, steps them, writes them again and shows the result in the grid. Focus messages from
 * the arrow buttons record which one Enter will press.
 */
#include "ui/controls/calender.h"

#include "model/common.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "ui/controls/button_ctrl.h"
#include "ui/controls/calender_ctrl.h"
#include "ui/controls/static_ctrl.h"
#include "ui/framework/paint_util.h"
#include "ui/shell/quillant_app.h"

#include <QKeyEvent>
#include <QPainter>

#include <cstdio>

namespace {

constexpr COLORREF kBand = RGB(25, 25, 112);
constexpr COLORREF kBandText = RGB(255, 255, 255);
// The band behind the buttons and labels, in pixels.
constexpr QRect kBandRect(QPoint(5, 15), QPoint(566, 49));
// The grid's top-left corner in pixels. OnInitDialog places the grid here, replacing the template
// item's position and size.
constexpr QPoint kGridOrigin(5, 55);

constexpr DlgItem kItems[] = {
    {CCalender::IDC_PREV, Kind::ButtonCtrl, "＜＜", 12, 13, 36, 16},
    {CCalender::IDC_YEAR, Kind::StaticCtrl, "", 132, 15, 40, 12, style::Right},
    {CCalender::IDC_YEAR_UNIT, Kind::StaticCtrl, "", 172, 15, 14, 12},
    {CCalender::IDC_MONTH, Kind::StaticCtrl, "", 186, 15, 22, 12, style::Right},
    {CCalender::IDC_MONTH_UNIT, Kind::StaticCtrl, "", 208, 15, 14, 12},
    {CCalender::IDC_NEXT, Kind::ButtonCtrl, "＞＞", 324, 13, 36, 16},
    {CCalender::IDC_GRID, Kind::Custom, "", 3, 37, 373, 280},
};
constexpr DlgTemplate kTemplate{.number = CCalender::IDD, .cx = 384, .cy = 320, .items = kItems};

// A 16-byte buffer holds any int. The digits are then mapped to full width, so 2026 becomes "２０２６"
// and "%02d" with 3 becomes "０３".
std::string FullWidthNumber(const char* format, int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, format, value);
    return CCommon::MapString(digits, LCMAP_FULLWIDTH);
}

// The inverse of FullWidthNumber: full width to half width, then to an int, so "０３" gives 3.
int NumberOf(const std::string& fullWidth) {
    return CCommon::StringToInt(CCommon::MapString(fullWidth, LCMAP_HALFWIDTH));
}

} // namespace

CCalender::CCalender(QWidget* parent) : CDialogBase(kTemplate, parent) {
    // The command's int argument is ignored; each arrow steps the month one way.
    MapCommand(IDC_PREV, [this](int) { ChangeMonth(CCalenderCtrl::kPrevious); });
    MapCommand(IDC_NEXT, [this](int) { ChangeMonth(CCalenderCtrl::kNext); });
    MapMessage(WM_USER_BUTTON_FOCUS, &CCalender::OnButtonFocus);
}

QWidget* CCalender::CreateControl(const DlgItem& item, QWidget* parent) {
    if (item.id == IDC_GRID) return new CCalenderCtrl(parent);
    return CDialogBase::CreateControl(item, parent);
}

bool CCalender::OnInitDialog() {
    m_app = AfxGetApp();
    for (int id : {IDC_YEAR, IDC_MONTH, IDC_YEAR_UNIT, IDC_MONTH_UNIT}) {
        // All four labels share the band's colours, so they blend into the dark band painted
        // behind them.
        auto* label = Ctrl<CStaticCtrl>(id);
        label->SetBkColor(kBand);
        label->SetTextColor(kBandText);
    }
    SetDlgItemText(IDC_YEAR_UNIT, "年"_sj);
    SetDlgItemText(IDC_MONTH_UNIT, "月"_sj);
    m_grid = Ctrl<CCalenderCtrl>(IDC_GRID);
    // The grid is 7 x 80 = 560 px wide and 7 x 60 = 420 px high at (5, 55). This matches the fixed
    // size the grid sets for itself.
    m_grid->setGeometry(QRect(kGridOrigin, QSize(CCalenderCtrl::kColumns * CCalenderCtrl::kCellWidth,
                                                  CCalenderCtrl::kRows * CCalenderCtrl::kCellHeight)));
    const LocalTime now = GetClock().Now();
    int year = now.year;
    int month = now.month;
    // A step of 0 only clamps, so a clock date outside the grid's years opens on the nearest month
    // in range.
    CCalenderCtrl::StepMonth(0, year, month);
    // Only this first display pads the month with a zero. ChangeMonth writes it unpadded, and
    // NumberOf reads both forms.
    ShowYearMonth(year, month, true);
    m_grid->ShowMonth(year, month);
    return CDialogBase::OnInitDialog();
}

void CCalender::ShowYearMonth(int year, int month, bool monthLeadingZero) {
    SetDlgItemText(IDC_YEAR, FullWidthNumber("%d", year));
    SetDlgItemText(IDC_MONTH, FullWidthNumber(monthLeadingZero ? "%02d" : "%d", month));
}

void CCalender::ChangeMonth(int direction) {
    // The labels are the page's only record of the shown month, so they must stay in step with the
    // grid.
    int year = NumberOf(GetDlgItemText(IDC_YEAR));
    int month = NumberOf(GetDlgItemText(IDC_MONTH));
    CCalenderCtrl::StepMonth(direction, year, month);
    ShowYearMonth(year, month, false);
    m_grid->ShowMonth(year, month);
    m_grid->update();
}

LRESULT CCalender::OnButtonFocus(WPARAM wParam, LPARAM) {
    // wParam is the control id that the button's focusInEvent sent. Other ids leave m_lastButton
    // unchanged.
    if (wParam == IDC_PREV) m_lastButton = 0;
    if (wParam == IDC_NEXT) m_lastButton = 1;
    return 0;
}

void CCalender::paintEvent(QPaintEvent* event) {
    CDialogBase::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(kBandRect, ToQColor(kBand));
    DrawEdge(painter, kBandRect, Edge::Sunken);
}

void CCalender::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Esc without Ctrl or Alt is swallowed here and never reaches CDialogBase.
    if (plain && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Enter presses the arrow button that had the focus last.
        event->accept();
        // m_lastButton starts at 0, so before either arrow has had focus, Enter steps back a
        // month.
        auto* button = Ctrl<CButtonCtrl>(m_lastButton == 0 ? IDC_PREV : IDC_NEXT);
        GotoDlgCtrl(button);
        button->click();
        return;
    }
    CDialogBase::keyPressEvent(event);
}
