/*
 * The grid keeps two stores. m_dayKinds holds the kind of every day of every calendar year;
 * m_cells holds the six-by-seven view of the shown month. SetCalendarData fills m_dayKinds from
 * digit texts and empties the cells, so ShowMonth must follow before any day appears. ShowMonth
 * copies one month into the cells. ToggleDay changes a cell and writes the new kind back to
 * m_dayKinds. GetCalendarData turns m_dayKinds back into texts. Painting reads only the cells.
 */
#include "ui/controls/calender_ctrl.h"

#include "model/common.h"
#include "model/data_config.h"
#include "ui/framework/font_map.h"
#include "ui/framework/paint_util.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Index 0 is Sunday, matching grid column 0 and the red heading text.
constexpr const char* kWeekdayNames[CCalenderCtrl::kColumns] = {"日", "月", "火", "水", "木", "金", "土"};
// Indexed by ShownKind, so only entries 0..2 are ever read.
constexpr const char* kKindLabels[] = {"［ 平日 ］", "［休祭日］", "［特定日］"};

constexpr COLORREF kHeadingFace = RGB(125, 158, 192);
constexpr COLORREF kSundayText = RGB(238, 0, 0);
constexpr COLORREF kSaturdayText = RGB(0, 0, 255);
constexpr COLORREF kHolidayFace = RGB(238, 0, 0);
constexpr COLORREF kSpecialFace = RGB(100, 149, 237);
constexpr COLORREF kNoDayFace = RGB(190, 190, 190);

// Kinds outside the three known ones look like, and are stored as, a normal day.
int ShownKind(int kind) { return kind == CCalenderCtrl::kHoliday || kind == CCalenderCtrl::kSpecial ? kind : 0; }

COLORREF FaceOf(int kind) {
    switch (ShownKind(kind)) {
    case CCalenderCtrl::kHoliday: return kHolidayFace;
    case CCalenderCtrl::kSpecial: return kSpecialFace;
    // Normal days, kUnset and unknown kinds are all painted white.
    default: return RGB(255, 255, 255);
    }
}

// Text placed with its top left corner at (x, y), as the original TextOut does.
void TextOut(QPainter& painter, int x, int y, const QString& text) {
    // The 200x100 box is large enough for one short line. Top-left alignment puts the glyphs'
    // top-left corner at (x, y).
    painter.drawText(QRect(x, y, 200, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

CCalenderCtrl::CCalenderCtrl(QWidget* parent) : QWidget(parent) {
    // With NoFocus the grid never takes the keyboard focus; it is driven by clicks only.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kColumns * kCellWidth, kRows * kCellHeight);
    // Every day stays kUnset until SetCalendarData runs.
    for (auto& year : m_dayKinds)
        for (auto& month : year) month.fill(kUnset);
    EmptyCells();
}

void CCalenderCtrl::EmptyCells() {
    for (auto& row : m_cells) row.fill(Cell{});
}

void CCalenderCtrl::SetCalendarData(const CalendarArray& years) {
    for (std::size_t i = 0; i < m_dayKinds.size(); ++i) {
        for (std::size_t j = 0; j < 12; ++j) {
            const std::string* text = i < years.size() ? &years[i].Month[j] : nullptr;
            for (std::size_t d = 0; d < 31; ++d)
                m_dayKinds[i][j][d] = text && d < text->size() ? static_cast<unsigned char>((*text)[d]) - '0' : kUnset;
        }
    }
    EmptyCells();
    update();
}

void CCalenderCtrl::GetCalendarData(CalendarArray& years) const {
    // ResetCalendar runs first, then one digit per day is appended to each month's text.
    CDataConfig::ResetCalendar(years);
    for (std::size_t i = 0; i < m_dayKinds.size(); ++i) {
        for (std::size_t j = 0; j < 12; ++j) {
            std::string& text = years[i].Month[j];
            // A digit the grid does not know keeps its day's place as a normal day.
            for (int kind : m_dayKinds[i][j])
                if (kind != kUnset) text += static_cast<char>('0' + ShownKind(kind));
        }
    }
}

void CCalenderCtrl::StepMonth(int direction, int& year, int& month) {
    // The index counts months from year 0. With a first year of 2007, January 2007 is 24084;
    // kPrevious gives 24083, which clamps back to January 2007. Division and remainder then split
    // the index into year and month again.
    int index = year * 12 + (month - 1);
    if (direction == kPrevious) --index;
    if (direction == kNext) ++index;
    index = std::clamp(index, kCalendarFirstYear * 12, kLastYear * 12 + 11);
    year = index / 12;
    month = index % 12 + 1;
}

void CCalenderCtrl::ShowMonth(int year, int month) {
    // Clamping first keeps the m_dayKinds index below in range.
    StepMonth(0, year, month);
    const MonthInfo last = CCommon::GetMonthInfo(year, month);
    const int days = last.day;
    // GetMonthInfo gives the weekday of the last day; the 1st lies days - 1 earlier.
    const int firstColumn = ((last.dayOfWeek - 1 - (days - 1)) % 7 + 7) % 7;
    EmptyCells();
    const auto& kinds = m_dayKinds[static_cast<std::size_t>(year - kCalendarFirstYear)]
                                  [static_cast<std::size_t>(month - 1)];
    int day = 1;
    // Six rows always suffice: 31 days starting in column 6 fill 1 + 4 rows plus 2 days of a sixth
    // row.
    for (int r = 0; r < kWeeks && day <= days; ++r) {
        for (int c = r == 0 ? firstColumn : 0; c < kColumns && day <= days; ++c, ++day) {
            Cell& cell = m_cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            cell.day = day;
            // The kind is kUnset when the month text had no digit for that day.
            cell.kind = kinds[static_cast<std::size_t>(day - 1)];
        }
    }
    m_year = year;
    m_month = month;
    update();
}

void CCalenderCtrl::ToggleDay(int x, int y) {
    // Here r counts the heading row, so week row r - 1 is the one clicked.
    const int r = y / kCellHeight;
    const int c = x / kCellWidth;
    // The heading row, and points outside the cells (Qt grabs the mouse).
    if (x < 0 || y < 0 || r < 1 || r >= kRows || c >= kColumns || m_year == 0) return;
    Cell& cell = m_cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)];
    if (cell.day == kNoDay) return;
    switch (cell.kind) {
    case kNormal: cell.kind = kHoliday; break;
    case kHoliday: cell.kind = kSpecial; break;
    case kSpecial: cell.kind = kNormal; break;
    // kUnset and unknown kinds are left as they are, but the same value is still written back
    // below.
    default: break;
    }
    m_dayKinds[static_cast<std::size_t>(m_year - kCalendarFirstYear)][static_cast<std::size_t>(m_month - 1)]
              [static_cast<std::size_t>(cell.day - 1)] = cell.kind;
    // Only the clicked cell's rect, in widget coordinates including the heading row, is repainted.
    update(QRect(kCellWidth * c, kCellHeight * r, kCellWidth, kCellHeight));
}

int CCalenderCtrl::GetCellDay(int week, int column) const {
    // Out-of-range arguments give kNoDay instead of indexing past the array.
    if (week < 0 || week >= kWeeks || column < 0 || column >= kColumns) return kNoDay;
    return m_cells[static_cast<std::size_t>(week)][static_cast<std::size_t>(column)].day;
}

int CCalenderCtrl::GetCellKind(int week, int column) const {
    // Out-of-range arguments give kUnset.
    if (week < 0 || week >= kWeeks || column < 0 || column >= kColumns) return kUnset;
    return m_cells[static_cast<std::size_t>(week)][static_cast<std::size_t>(column)].kind;
}

int CCalenderCtrl::GetDayKind(int year, int month, int day) const {
    if (year < kCalendarFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31)
        return kUnset;
    return m_dayKinds[static_cast<std::size_t>(year - kCalendarFirstYear)][static_cast<std::size_t>(month - 1)]
                     [static_cast<std::size_t>(day - 1)];
}

void CCalenderCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) ToggleDay(event->position().toPoint().x(), event->position().toPoint().y());
    // The press is accepted even for other buttons, so it never propagates to the page.
    event->accept();
}

void CCalenderCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a double click counts as a click of its own.
    if (event->button() == Qt::LeftButton) ToggleDay(event->position().toPoint().x(), event->position().toPoint().y());
    event->accept();
}

void CCalenderCtrl::keyPressEvent(QKeyEvent* event) {
    // Esc is swallowed; every other key goes to QWidget's default handling.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CCalenderCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(PixelFont(QStringLiteral("ＭＳ ゴシック"), 16));
    for (int c = 0; c < kColumns; ++c) {
        const QRect cell(kCellWidth * c, 0, kCellWidth, kCellHeight);
        painter.fillRect(cell, ToQColor(kHeadingFace));
        painter.setPen(ToQColor(c == 0 ? kSundayText : c == 6 ? kSaturdayText : RGB(0, 0, 0)));
        // The name's top-left corner is 33 px into the cell and 20 px down.
        TextOut(painter, kCellWidth * c + 33, 20, QString::fromUtf8(kWeekdayNames[c]));
        DrawEdge(painter, cell, Edge::Sunken);
    }
    painter.setPen(Qt::black);
    for (int r = 0; r < kWeeks; ++r) {
        // Week rows start one cell height down, below the heading row.
        const int y = kCellHeight + kCellHeight * r;
        for (int c = 0; c < kColumns; ++c) {
            const int x = kCellWidth * c;
            const QRect rect(x, y, kCellWidth, kCellHeight);
            const Cell& cell = m_cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Cells without a day are grey and get no text. Cells with a day take their face from
            // their kind.
            painter.fillRect(rect, ToQColor(cell.day == kNoDay ? kNoDayFace : FaceOf(cell.kind)));
            if (cell.day != kNoDay) {
                // Two-digit days start 4 px further left than one-digit days, so the number stays
                // near the cell's middle.
                TextOut(painter, x + (cell.day < 10 ? 35 : 31), y + 10, QString::number(cell.day));
                TextOut(painter, x, y + 30, QString::fromUtf8(kKindLabels[ShownKind(cell.kind)]));
            }
            DrawEdge(painter, rect, Edge::Sunken);
        }
    }
}
