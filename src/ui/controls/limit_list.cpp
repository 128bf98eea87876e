/*
 * Keeps every group's name and count in the m_names and m_counts arrays and shows a window of 20
 * of them in fixed rows of fields. Scrolling only changes m_firstGroup and reloads the rows from
 * the arrays. Values flow back in two ways: through the kill-focus handlers when a field loses the
 * focus, or through CommitTypedField, which makes the focused field commit before rows are
 * reloaded or data is replaced. Tab at the page's ends is handed to the owner through OnNextField
 * and OnPrevField.
 */
#include "ui/controls/limit_list.h"

#include "model/common.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/scroll_bar_ctrl.h"
#include "ui/framework/pending_commit.h"
#include "ui/shell/quillant_app.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int kRowY = 22;
constexpr int kRowPitch = 15;
// Two headings, then a label, a name field and a count field for each of the 20 rows, then the
// scroll bar: 63 items.
constexpr std::size_t kItemCount = 2 + 3 * CLimitList::kRows + 1;

constexpr std::array<DlgItem, kItemCount> MakeItems() {
    std::array<DlgItem, kItemCount> items{};
    std::size_t n = 0;
    items[n++] = {CLimitList::IDC_HEADING, Kind::Static, "文字入力項目", 35, 9, 136, 10, style::Center};
    items[n++] = {CLimitList::IDC_HEADING + 1, Kind::Static, "数値項目", 173, 9, 40, 10, style::Center};
    for (int r = 0; r < CLimitList::kRows; ++r) {
        // Rows stand 15 units apart from y 22, so row 19 starts at 307 and ends at 320, where the
        // 298-high scroll bar also ends.
        const int y = kRowY + kRowPitch * r;
        items[n++] = {CLimitList::IDC_LABEL + r, Kind::Static, "９９９：", 2, y + 2, 33, 10};
        items[n++] = {CLimitList::IDC_NAME + r, Kind::EditBox, "", 35, y, 136, 13};
        items[n++] = {CLimitList::IDC_COUNT + r, Kind::EditNumeric, "", 173, y, 40, 13,
                      style::Right | style::Number};
    }
    items[n++] = {CLimitList::IDC_SCROLL, Kind::ScrollBarCtrl, "", 215, kRowY, 10, 298,
                  style::Vertical | style::TabStop};
    return items;
}

constexpr std::array<DlgItem, kItemCount> kItems = MakeItems();
constexpr DlgTemplate kTemplate{.number = CLimitList::IDD, .cx = 228, .cy = 328, .items = kItems};

// "%-6s：" of the group number in full-width digits.
std::string RowLabel(int number) {
    const std::string digits = CCommon::MapNumber(number, LCMAP_FULLWIDTH);
    char padded[32];
    // %-6s pads to six bytes, not six characters, so a label with more digits gets less padding.
    std::snprintf(padded, sizeof padded, "%-6s", digits.c_str());
    return padded + "："_sj;
}

} // namespace

CLimitList::CLimitList(QWidget* parent) : CDialogBase(kTemplate, parent) {
    MapScroll(IDC_SCROLL, &CLimitList::OnScroll);
    // One range covers both columns, because the name ids 10201 to 10220 are followed directly by
    // the count ids 10221 to 10240.
    MapNotifyRange(EN_SETFOCUS, IDC_NAME, IDC_COUNT + kRows - 1, &CLimitList::OnFieldFocus);
    MapNotifyRange(EN_KILLFOCUS, IDC_NAME, IDC_NAME + kRows - 1, &CLimitList::OnNameKillFocus);
    MapNotifyRange(EN_KILLFOCUS, IDC_COUNT, IDC_COUNT + kRows - 1, &CLimitList::OnCountKillFocus);
}

bool CLimitList::OnInitDialog() {
    m_app = AfxGetApp();
    for (int r = 0; r < kRows; ++r) {
        m_nameFields[r] = Ctrl<CEditBox>(IDC_NAME + r);
        m_countFields[r] = Ctrl<CEditNumericCtrl>(IDC_COUNT + r);
        // An emptied count is a value of its own (-1) and stays empty on screen.
        m_countFields[r]->SetEditEmptyAllowed(true);
    }
    m_scroll = Ctrl<CScrollBarCtrl>(IDC_SCROLL);
    m_scroll->setPageStep(kRows);
    m_firstGroup = 0;
    m_focusedGroup = 0;
    SetGroupLabel(0, "");
    // Until the owner sets a count, the page holds the maximum of 5000 groups, with empty names
    // and zero counts, and a scroll range of 0 to 4980.
    m_groupCount = kMaxGroups;
    ResetArrays();
    m_scroll->SetScrollRange(0, ScrollMax());
    ShowRows(0);
    return CDialogBase::OnInitDialog();
}

int CLimitList::ScrollMax() const { return std::max(0, m_groupCount - kRows); }

void CLimitList::SetGroupLabel(int column, const std::string& text) {
    if (column < 0 || column > 1) return;
    SetDlgItemText(IDC_HEADING + column, "[" + text + "]");
    update();
}

void CLimitList::SetGroupCount(int count) {
    CommitTypedField();
    m_groupCount = std::clamp(count, 0, kMaxGroups);
    ResetArrays();
    m_scroll->SetScrollRange(0, ScrollMax());
    // The shown window stays where it was if it can. With 30 groups and row 0 at group 25,
    // ScrollMax is 10, so the rows start at group 10.
    m_scroll->SetScrollPos(std::min(m_firstGroup, ScrollMax()));
    // The focused group is pulled back to the last group, or to 0 when there are none.
    m_focusedGroup = std::min(m_focusedGroup, std::max(0, m_groupCount - 1));
    ShowRows(std::min(m_firstGroup, ScrollMax()));
}

void CLimitList::ResetArrays() {
    m_names.assign(static_cast<std::size_t>(m_groupCount), std::string());
    m_counts.assign(static_cast<std::size_t>(m_groupCount), 0);
}

void CLimitList::SetRow(int index, const std::string& name, int count) {
    if (index < 0 || index >= m_groupCount) return;
    CommitTypedField();
    m_names[static_cast<std::size_t>(index)] = name;
    m_counts[static_cast<std::size_t>(index)] = count;
    ShowRows(m_firstGroup);
}

void CLimitList::GetRow(int index, std::string& name, int& count) const {
    if (index < 0 || index >= m_groupCount) {
        name.clear();
        count = -1;
        return;
    }
    name = m_names[static_cast<std::size_t>(index)];
    count = m_counts[static_cast<std::size_t>(index)];
}

void CLimitList::SetNameLimit(int characters) {
    // Limits are in bytes: 12 characters allow 24 bytes, room for 12 double-byte characters.
    for (CEditBox* field : m_nameFields) field->SetLimitText(2 * characters);
}

void CLimitList::SetCountRange(int minimum, int maximum, int zeroPad) {
    for (CEditNumericCtrl* field : m_countFields) {
        field->SetEditMin(minimum);
        field->SetEditMax(maximum);
        field->SetEditZeroPad(zeroPad != 0);
    }
}

void CLimitList::GetFocusedRow(int& index, std::string& name, int& count) const {
    index = m_focusedGroup;
    GetRow(index, name, count);
}

void CLimitList::CommitTypedField() {
    QWidget* focus = QApplication::focusWidget();
    // Only a field inside this page that implements IPendingCommit is asked to commit; a focus
    // elsewhere is left alone.
    if (!focus || !isAncestorOf(focus)) return;
    if (auto* field = dynamic_cast<IPendingCommit*>(focus)) field->CommitPending();
}

void CLimitList::ShowRows(int first) {
    // What is being typed belongs to the group shown now, not to the next one.
    CommitTypedField();
    // The scroll bar's position is not set here; OnScroll sets it before calling.
    first = std::clamp(first, 0, ScrollMax());
    for (int r = 0; r < kRows; ++r) {
        const int g = first + r;
        // Rows past the last group get an empty label and name and a count of -1, which is an
        // empty field, and they are disabled.
        const bool exists = g < m_groupCount;
        SetDlgItemText(IDC_LABEL + r, exists ? RowLabel(g + 1) : std::string());
        m_nameFields[r]->SetText(exists ? m_names[static_cast<std::size_t>(g)] : std::string());
        m_countFields[r]->SetValue(exists ? m_counts[static_cast<std::size_t>(g)] : -1);
        m_nameFields[r]->setEnabled(exists);
        m_countFields[r]->setEnabled(exists);
    }
    m_firstGroup = first;
}

void CLimitList::OnScroll(int code, int pos) {
    int target = m_scroll->GetScrollPos();
    switch (code) {
    case SB_LINEUP: target -= 1; break;
    case SB_LINEDOWN: target += 1; break;
    case SB_PAGEUP: target -= kRows; break;
    case SB_PAGEDOWN: target += kRows; break;
    case SB_THUMBPOSITION: target = pos; break;
    // Any other code leaves the target at the current position.
    default: break;
    }
    // Paging down from 4975 with 5000 groups gives 4995, which is clamped to 4980.
    target = std::min(std::max(target, 0), ScrollMax());
    m_scroll->SetScrollPos(target);
    if (target != m_firstGroup) ShowRows(target);
}

void CLimitList::OnFieldFocus(int id) {
    // Ids from IDC_COUNT on are count fields, and both columns map to the same row: 10223 and
    // 10203 are both row 2.
    const int r = id >= IDC_COUNT ? id - IDC_COUNT : id - IDC_NAME;
    // The focused group changes only when the row holds a group.
    if (m_firstGroup + r < m_groupCount) m_focusedGroup = m_firstGroup + r;
    ::SendMessage(GetParentWnd(this), WM_USER_TICKET_FOCUS, id, 0);
}

void CLimitList::OnNameKillFocus(int id) {
    const int g = m_firstGroup + (id - IDC_NAME);
    // The text goes to the group the row shows now, so it survives later scrolling.
    if (g < m_groupCount) m_names[static_cast<std::size_t>(g)] = m_nameFields[id - IDC_NAME]->GetText();
}

void CLimitList::OnCountKillFocus(int id) {
    const int g = m_firstGroup + (id - IDC_COUNT);
    if (g < m_groupCount) m_counts[static_cast<std::size_t>(g)] = m_countFields[id - IDC_COUNT]->GetValue();
}

LRESULT CLimitList::OnNextField(WPARAM wParam, LPARAM) {
    // With fewer groups than rows the last shown count field ends the page.
    const int lastRow = std::clamp(m_groupCount - m_firstGroup, 1, kRows) - 1;
    if (wParam == IDC_COUNT + kRows - 1 || wParam == IDC_SCROLL || wParam == IDC_COUNT + lastRow)
        ::SendMessage(GetParentWnd(this), WM_USER_NEXT_FIELD, wParam, 0);
    else
        NextDlgCtrl();
    return 0;
}

LRESULT CLimitList::OnPrevField(WPARAM wParam, LPARAM) {
    // Only Shift+Tab from the first name field leaves the page; every other field steps back
    // inside it.
    if (wParam == IDC_NAME)
        ::SendMessage(GetParentWnd(this), WM_USER_FOCUS_FIELD, wParam, 0);
    else
        PrevDlgCtrl();
    return 0;
}
