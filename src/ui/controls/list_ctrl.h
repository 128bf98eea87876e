#pragma once
// A report-view list: rows of texts under column headings, one row selected at
// a time. Column widths are in pixels; width 0 hides a column. A plain
// control: Tab moves along the dialog's focus order, Enter reaches the dialog.
#include <QTableWidget>

#include <string>

class CListCtrl : public QTableWidget {
public:
    explicit CListCtrl(QWidget* parent = nullptr);

    // Grid lines; the whole row shows the selection (always on here).
    void SetGridLines(bool on);

    int InsertColumn(int column, const std::string& headingSj, int width);
    bool DeleteColumn(int column);
    int GetColumnCount() const { return columnCount(); }
    int GetColumnWidth(int column) const;
    std::string GetColumnText(int column) const;

    // Inserts a row holding `textSj` in column 0; returns the row.
    int InsertItem(int row, const std::string& textSj);
    void SetItemText(int row, int column, const std::string& textSj);
    std::string GetItemText(int row, int column) const;
    bool DeleteAllItems();
    int GetItemCount() const { return rowCount(); }

    // The selected row; -1 when none.
    int GetSelectedRow() const;
    // Selects and focuses `row`; -1 clears the selection.
    void SelectRow(int row);
};
