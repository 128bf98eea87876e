#pragma once
// A child page editing a long list of numbered groups, each with a name and a
// count, 20 rows at a time beside a vertical scroll bar. Names and counts live
// in arrays, so scrolling never loses a typed value: every field commits to
// its group when it loses the focus, and before the rows are shown again. The
// page knows nothing of keys; its owner fills and reads it:
//
//   list.Create(this);                       // as a child of the owner
//   list.SetGroupLabel(0, name heading);  list.SetGroupLabel(1, count heading);
//   list.SetGroupCount(72);
//   list.SetNameLimit(12);  list.SetCountRange(0, 9999, 0);
//   list.SetRow(i, name, count);             // count -1: an empty field
//   ...
//   list.GetRow(i, name, count);
//
// It tells its owner which field took the focus (WM_USER_TICKET_FOCUS, wParam
// the field's id; GetFocusedGroup then names the group), and passes the focus
// on at its ends (WM_USER_NEXT_FIELD from the last count field or the scroll
// bar, WM_USER_FOCUS_FIELD from the first name field).
#include "ui/framework/dialog_base.h"

#include <string>
#include <vector>

class CEditBox;
class CEditNumericCtrl;
class CQuillantApp;
class CScrollBarCtrl;

class CLimitList : public CDialogBase {
public:
    static constexpr int IDD = 221;
    static constexpr int kRows = 20;
    static constexpr int kMaxGroups = 5000;
    static constexpr int IDC_HEADING = 10150; // + column
    static constexpr int IDC_LABEL = 10101;   // + row
    static constexpr int IDC_NAME = 10201;    // + row
    static constexpr int IDC_COUNT = 10221;   // + row
    static constexpr int IDC_SCROLL = 1222;

    explicit CLimitList(QWidget* parent = nullptr);

    // Heading of column 0 (names) or 1 (counts): "[text]".
    void SetGroupLabel(int column, const std::string& text);
    // At most 5000 groups; every name empty, every count 0.
    void SetGroupCount(int count);
    int GetGroupCount() const { return m_groupCount; }
    void ResetArrays();
    void SetRow(int index, const std::string& name, int count);
    // An empty name and -1 for an index outside the groups.
    void GetRow(int index, std::string& name, int& count) const;
    // The name fields take 2 x characters bytes.
    void SetNameLimit(int characters);
    void SetCountRange(int minimum, int maximum, int zeroPad);
    // The group whose field took the focus last (0 at first).
    int GetFocusedGroup() const { return m_focusedGroup; }
    void GetFocusedRow(int& index, std::string& name, int& count) const;
    // The group shown in row 0.
    int GetFirstShownGroup() const { return m_firstGroup; }
    // Shows the groups from `first` on in the 20 rows.
    void ShowRows(int first);

    int GetFirstTabControl() const override { return IDC_NAME; }
    int GetLastTabControl() const override { return IDC_COUNT + kRows - 1; }

protected:
    bool OnInitDialog() override;
    LRESULT OnNextField(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPrevField(WPARAM wParam, LPARAM lParam) override;

private:
    void OnScroll(int code, int pos);
    void OnFieldFocus(int id);
    void OnNameKillFocus(int id);
    void OnCountKillFocus(int id);
    int ScrollMax() const;
    // The focused field of the page commits what was typed into it.
    void CommitTypedField();

    CQuillantApp* m_app = nullptr;
    int m_groupCount = kMaxGroups;
    int m_firstGroup = 0;
    int m_focusedGroup = 0;
    std::vector<std::string> m_names;
    std::vector<int> m_counts;
    CEditBox* m_nameFields[kRows] = {};
    CEditNumericCtrl* m_countFields[kRows] = {};
    CScrollBarCtrl* m_scroll = nullptr;
};
