/*
 * Wraps QTableWidget as a read-only report list: whole-row single selection, no editing, no row
 * header and no Tab moves between cells. Headings and cells are set and read as byte strings
 * converted through FromSj and ToSj, and rows and columns are addressed by index.
 */
#include "ui/controls/list_ctrl.h"

#include "ui/framework/qt_text.h"

#include <QHeaderView>

#include <algorithm>

CListCtrl::CListCtrl(QWidget* parent) : QTableWidget(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Rows are the font's height plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setShowGrid(false);
}

void CListCtrl::SetGridLines(bool on) { setShowGrid(on); }

int CListCtrl::InsertColumn(int column, const std::string& headingSj, int width) {
    // An out-of-range column is clamped: InsertColumn(9, ...) with 3 columns inserts at 3 and
    // returns 3.
    column = std::clamp(column, 0, columnCount());
    insertColumn(column);
    setHorizontalHeaderItem(column, new QTableWidgetItem(FromSj(headingSj)));
    setColumnWidth(column, width);
    // A width of 0 hides the column, and GetColumnWidth then reports 0 for it.
    setColumnHidden(column, width == 0);
    return column;
}

bool CListCtrl::DeleteColumn(int column) {
    if (column < 0 || column >= columnCount()) return false;
    removeColumn(column);
    return true;
}

int CListCtrl::GetColumnWidth(int column) const {
    if (column < 0 || column >= columnCount() || isColumnHidden(column)) return 0;
    return columnWidth(column);
}

std::string CListCtrl::GetColumnText(int column) const {
    const QTableWidgetItem* item = horizontalHeaderItem(column);
    return item ? ToSj(item->text()) : std::string();
}

int CListCtrl::InsertItem(int row, const std::string& textSj) {
    row = std::clamp(row, 0, rowCount());
    insertRow(row);
    // Only column 0 gets the text, and nothing is set when there are no columns.
    if (columnCount() > 0) setItem(row, 0, new QTableWidgetItem(FromSj(textSj)));
    return row;
}

void CListCtrl::SetItemText(int row, int column, const std::string& textSj) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    // QTableWidget deletes any item already at that cell when the new one replaces it.
    setItem(row, column, new QTableWidgetItem(FromSj(textSj)));
}

std::string CListCtrl::GetItemText(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? ToSj(it->text()) : std::string();
}

bool CListCtrl::DeleteAllItems() {
    setRowCount(0);
    return true;
}

int CListCtrl::GetSelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    // The first selected row, or -1 when none is selected.
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CListCtrl::SelectRow(int row) {
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    // Moving the current cell as well lets the keyboard continue from the selected row.
    setCurrentCell(row, 0);
    selectRow(row);
}
