#pragma once
// List box reporting Tab, Shift+Tab and Enter (next field) to its dialog; Esc
// is swallowed; the input method is closed while it has the focus. Changes of
// the selection made by the user are reported as LBN_SELCHANGE; the setters
// below change it silently, as the program's own changes should.
#include <QListWidget>

#include <string>

class CListBoxCtrl : public QListWidget {
public:
    explicit CListBoxCtrl(QWidget* parent = nullptr);

    int AddString(const std::string& sj); // returns the new row
    void ResetContent();
    int GetCount() const { return count(); }
    int GetCurSel() const { return currentRow(); }
    void SetCurSel(int row);
    bool GetSel(int row) const;
    void SetSel(int row, bool selected);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_silent = false;
};
