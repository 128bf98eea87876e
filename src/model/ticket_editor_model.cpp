/*
 * Edits a ticket text held as a grid of cells, with a caret and an anchor whose half-open range is
 * the selection. The text fills only m_lineCount rows of m_lineWidth columns, and each row ends at
 * its first empty cell or at a break. SetTicketData lays a flat record into rows by splitting it
 * at breaks, and GetTicketData flattens the rows back. Typing, special characters, Enter, deletion
 * and paste check count limits, shift or rebuild the grid, move the caret with StepLeft or
 * StepRight, then refresh the visible area and tell the view. A character variable is a run of
 * cells numbered 0, 1, 2…; edits act on whole runs and do nothing while caret or anchor sits
 * inside one.
 */
#include "model/ticket_editor_model.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cstdio>

namespace {

// Codes below this become one special-character cell (type 1). Codes at or above it become a
// character variable (type 2) in InsertSpecialChar.
constexpr int kFirstVariable = 0xF141;
constexpr int kBreakIndex = 255; // ParameterIndex of a break the editor makes
// Parameter of every special character and of the line ends that GetTicketData adds; by
// ParameterWidth its width is 1.
constexpr char kSpecialParameter[] = "01000000";
// Put in place of a typed character that does not come out as two bytes.
constexpr char kFullWidthBlank[] = "\x81\x40";

// An empty Char ends a row, and in a flat record it ends the whole text.
bool IsEmpty(const TYPE_MENU_CHAR& c) { return c.Char.empty(); }
bool IsBreak(const TYPE_MENU_CHAR& c) { return c.Char == key::LineBreak; }
// A head is a variable's first cell (ParameterIndex 0); inner cells follow it with indexes 1, 2
// and on.
bool IsHead(const TYPE_MENU_CHAR& c) { return c.CharType == 2 && c.ParameterIndex == 0; }
bool IsInner(const TYPE_MENU_CHAR& c) { return c.CharType == 2 && c.ParameterIndex != 0; }

// Cells a variable takes by its parameter field (its first two digits).
int ParameterWidth(const std::string& parameter) {
    return CCommon::StringToInt(parameter.substr(0, 2));
}

} // namespace

// Computes the visible rows and columns for the default line count, width and client size.
CTicketEditorModel::CTicketEditorModel() { UpdateVisibleArea(); }

// ---------------------------------------------------------------- settings

void CTicketEditorModel::SetTicketLineCount(int n) {
    // The line-number margin depends on the digit count of the line count, so it is recomputed
    // here.
    m_lineCount = std::clamp(n, 1, kRows);
    UpdateLineNumberMargin();
}

void CTicketEditorModel::SetTicketMaxLineChars(int n) { m_lineWidth = std::clamp(n, 1, kCols); }

// With 0, GetTicketData writes no cell and CheckLimit refuses any insertion of one or more cells.
void CTicketEditorModel::SetTicketMaxChars(int n) { m_maxChars = std::clamp(n, 0, kMaxCells); }

void CTicketEditorModel::SetShowLineNumbers(int on) {
    m_showLineNumbers = on != 0;
    UpdateLineNumberMargin();
}

void CTicketEditorModel::SetEnabled(int on) {
    m_enabled = on != 0;
    if (m_view) m_view->OnTicketUpdate();
}

void CTicketEditorModel::ResetAttributes() {
    // Only the attributes for new cells and the scroll position are reset; the text and the caret
    // stay.
    m_current = Attributes{};
    m_firstRow = 0;
    UpdateCaret();
}

void CTicketEditorModel::UpdateLineNumberMargin() {
    if (!m_showLineNumbers) {
        m_margin = 0;
    } else {
        const int digits = static_cast<int>(std::to_string(m_lineCount).size());
        // Half a cell per digit plus one, with at least three halves. For example, 9 or 12 lines
        // give 3 halves, and 100 lines give 4 halves.
        m_margin = (kCellSize / 2) * (digits == 1 ? 3 : digits + 1);
    }
    UpdateCaret();
}

// ---------------------------------------------------------------- state

const TYPE_MENU_CHAR& CTicketEditorModel::Cell(int col, int row) const {
    static const TYPE_MENU_CHAR kEmptyCell{};
    // Reads outside the grid give a shared empty cell, so scans that run off the grid stop as they
    // would at the end of a row.
    if (col < 0 || col >= kCols || row < 0 || row >= kRows) return kEmptyCell;
    return m_grid[row][col];
}

bool CTicketEditorModel::IsSelected(int col, int row) const {
    const int a = Linear(m_caret), b = Linear(m_anchor);
    const int p = row * m_lineWidth + col;
    // Positions are compared as row * m_lineWidth + col. The range is half-open, so the cell at
    // the larger end is not selected.
    return p >= std::min(a, b) && p < std::max(a, b);
}

int CTicketEditorModel::LastFilled(int row) const {
    int last = -1;
    // Counts only the unbroken filled cells from column 0; -1 for an empty row.
    for (int c = 0; c < kCols && !IsEmpty(Cell(c, row)); ++c) last = c;
    return last;
}

bool CTicketEditorModel::EndsWithBreak(int row) const {
    const int last = LastFilled(row);
    return last >= 0 && IsBreak(Cell(last, row));
}

// Cells up to the row's end, not counting the break; CheckLimit compares this with LineRoom.
int CTicketEditorModel::ContentCount(int row) const {
    int n = 0;
    for (int c = 0; c < kCols; ++c) {
        const TYPE_MENU_CHAR& cell = Cell(c, row);
        if (IsEmpty(cell)) break;
        if (!IsBreak(cell)) ++n;
    }
    return n;
}

bool CTicketEditorModel::OnInnerCell() const {
    // Edits test this first, so that a selection end inside a run never cuts a variable apart.
    return IsInner(CellAt(m_caret)) || IsInner(CellAt(m_anchor));
}

// A non-head counts as one cell. For a head, following cells count while they carry the same Char
// and their index equals their offset: head, 1, 2 of one code gives 3.
int CTicketEditorModel::RunLength(TicketPos p) const {
    const TYPE_MENU_CHAR& head = CellAt(p);
    if (!IsHead(head)) return 1;
    int n = 1;
    while (true) {
        const TYPE_MENU_CHAR& next = Cell(p.col + n, p.row);
        if (next.CharType != 2 || next.ParameterIndex != n || next.Char != head.Char) break;
        ++n;
    }
    return n;
}

void CTicketEditorModel::TakeCurrentAttributes(TYPE_MENU_CHAR& cell) const {
    cell.Font = m_current.font;
    cell.YTimes = m_current.yTimes;
    cell.XTimes = m_current.xTimes;
    cell.Reverse = m_current.reverse;
}

// The break the editor inserts takes the current attributes and line pitch; its BitmapID -1 marks
// an ordinary character.
TYPE_MENU_CHAR CTicketEditorModel::BreakCell() const {
    TYPE_MENU_CHAR cell;
    cell.CharType = 0;
    cell.Char = key::LineBreak;
    TakeCurrentAttributes(cell);
    cell.ParameterIndex = kBreakIndex;
    cell.BitmapID = -1;
    cell.ReturnPitch = m_current.linePitch;
    return cell;
}

// ---------------------------------------------------------------- load and store

void CTicketEditorModel::SetTicketData(const Cells& cells) {
    // Loading starts a fresh edit: caret and anchor at the origin, the grid scrolled to the top,
    // the grid emptied.
    m_caret = m_anchor = {};
    m_firstRow = 0;
    m_current.font = m_current.xTimes = m_current.yTimes = m_current.reverse = 0;
    m_grid = Grid{};
    // Only what fits the grid is kept: a longer line loses its end, lines
    // past the last row are left out.
    TicketPos p;
    for (const TYPE_MENU_CHAR& cell : cells) {
        if (IsEmpty(cell) || p.row >= kRows) break;
        // Cells past kCols are dropped but still advance the column, so the row goes on until its
        // break.
        if (p.col < kCols) At(p) = cell;
        if (IsBreak(cell)) {
            ++p.row;
            p.col = 0;
        } else {
            ++p.col;
        }
    }
    UpdateCaret();
    NotifyCaret();
}

void CTicketEditorModel::GetTicketData(Cells& cells) const {
    CDataConfig::InitCharArray(m_maxChars, cells);
    // The line end added to full rows differs from BreakCell: font 0, the special parameter and
    // pitch 0.
    TYPE_MENU_CHAR lineEnd;
    lineEnd.CharType = 0;
    lineEnd.Char = key::LineBreak;
    lineEnd.Font = 0;
    lineEnd.Parameter = kSpecialParameter;
    lineEnd.ParameterIndex = 0;
    lineEnd.BitmapID = -1;
    lineEnd.ReturnPitch = 0;

    int written = 0;
    // Rows and columns beyond the set line count and width are not written, and writing stops at
    // m_maxChars cells.
    for (int r = 0; r < m_lineCount && written < m_maxChars; ++r) {
        for (int c = 0; c < m_lineWidth && written < m_maxChars; ++c) {
            const TYPE_MENU_CHAR& cell = m_grid[r][c];
            if (IsEmpty(cell)) break;
            // The added line end needs written < m_maxChars - 1 afterwards, so one cell of the
            // record stays after it. With m_maxChars 10 and a full line ending at written 9, no
            // line end is added.
            cells[static_cast<std::size_t>(written++)] = cell;
            // A full line without a break ends with one in the record.
            if (c == m_lineWidth - 1 && !IsBreak(cell) && written < m_maxChars - 1)
                cells[static_cast<std::size_t>(written++)] = lineEnd;
        }
    }
}

int CTicketEditorModel::GetCharCount() const {
    if (IsSingleRow()) return std::max(LastFilled(0), 0);
    // Several rows: 1 plus every filled cell, breaks included; rows of 3 and 2 cells give 6.
    int count = 1;
    for (int r = 0; r < m_lineCount; ++r) {
        const int last = LastFilled(r);
        if (last >= 0) count += last + 1;
    }
    return count;
}

// ---------------------------------------------------------------- limits

std::string CTicketEditorModel::TotalLimitText() {
    // Converted once; the limit number goes between the two halves.
    static const std::string head = "設定可能な文字数（"_sj;
    static const std::string tail = "文字）を超えています。"_sj;
    return head + std::to_string(kTotalLimit) + tail;
}

std::string CTicketEditorModel::MaxCharsText() const {
    static const std::string head = "入力可能な文字数（"_sj;
    static const std::string tail = "文字）を超えています。"_sj;
    return head + std::to_string(m_maxChars) + tail;
}

void CTicketEditorModel::ShowLimitMessage(const std::string& text) {
    // The box must not receive what the input method is composing.
    CCommon::SetImeOpen(m_imeWindow, 0);
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
    CCommon::SetImeOpen(m_imeWindow, 1);
}

bool CTicketEditorModel::CheckLimit(int n) {
    // Tested in order: the total across this and the other texts (m_otherCount), then this text's
    // own maximum, then the room left on the caret's row. Only the first two show a message; a
    // full row fails silently.
    const long long count = GetCharCount();
    if (count + m_otherCount + n > kTotalLimit) {
        ShowLimitMessage(TotalLimitText());
        return false;
    }
    if (count + n > m_maxChars) {
        ShowLimitMessage(MaxCharsText());
        return false;
    }
    return ContentCount(m_caret.row) + n <= LineRoom();
}

// ---------------------------------------------------------------- insertion

int CTicketEditorModel::InsertCellsAtCaret(int col, int row, const TYPE_MENU_CHAR& cell, int n) {
    // Refused inside a run or off the grid. With n 0 nothing is inserted, but the call still
    // returns 1 and counts an edit.
    if (OnInnerCell() || n < 0 || row < 0 || row >= kRows || col < 0 || col >= kCols) return 0;
    if (!CheckLimit(n)) return 0;
    Row& line = m_grid[row];
    // Cells pushed past the last column are lost.
    if (n > 0)
        for (int c = kCols - 1; c >= col + n; --c) line[c] = line[c - n];
    if (cell.CharType == 2) {
        // Every cell of the run is a copy of `cell` with its own index and the bitmap for that
        // position.
        for (int k = 0; k < n && col + k < kCols; ++k) {
            TYPE_MENU_CHAR& piece = line[col + k];
            piece = cell;
            piece.ParameterIndex = k;
            piece.BitmapID = CDataConfig::GetCellBitmapId(2, cell.Char, k);
        }
    } else if (n > 0) {
        line[col] = cell;
        if (cell.CharType == 1) line[col].BitmapID = CDataConfig::GetCellBitmapId(1, cell.Char, 0);
    }
    // One step per inserted cell leaves the caret just after the insertion.
    for (int k = 0; k < n; ++k) StepRight();
    m_anchor = m_caret;
    ScrollAfterMove(false);
    // Counted so that NotifyCaretIfChanged sees an edit even when caret and anchor end where they
    // were.
    ++m_edits;
    return 1;
}

void CTicketEditorModel::InsertSpecialChar(unsigned code, std::int64_t parameter) {
    TYPE_MENU_CHAR cell;
    int n = 1;
    if (code < kFirstVariable) {
        cell.CharType = 1;
        cell.Parameter = kSpecialParameter;
    } else {
        char digits[32];
        // Zero-padded to 8 digits: 3120000 becomes "03120000", a run of 3 cells.
        std::snprintf(digits, sizeof digits, "%08lld", static_cast<long long>(parameter));
        cell.CharType = 2;
        cell.Parameter = digits;
        n = ParameterWidth(cell.Parameter);
    }
    cell.Char = CCommon::IntToHex(static_cast<int>(code), 1);
    TakeCurrentAttributes(cell);
    cell.ReturnPitch = m_current.linePitch;
    // Caret, anchor and edit count before the change, so that one caret notice is sent only if
    // something changed.
    const EditMark before = MarkEdit();
    InsertCellsAtCaret(m_caret.col, m_caret.row, cell, n);
    UpdateCaret();
    NotifyCaretIfChanged(before);
}

void CTicketEditorModel::InsertText(const std::string& sj) {
    // Typing does nothing on the inner cells of a variable, also over a
    // selection: deleting it first would cut the variable apart.
    if (OnInnerCell()) return;
    const EditMark before = MarkEdit();
    if (HasSelection()) DeleteRange(Linear(m_caret), Linear(m_anchor));
    for (std::size_t i = 0; i < sj.size();) {
        // Walks the text by CP932 character length; a one-byte character is first mapped to its
        // full-width form.
        const std::size_t len = cp932::CharLength(sj, i);
        std::string ch = sj.substr(i, len);
        i += len;
        if (len == 1) ch = CCommon::MapString(ch, LCMAP_FULLWIDTH);
        // A byte without a full-width form becomes a blank, never an empty
        // cell (which would end the text).
        ch = ch.size() == 2 ? CCommon::ValidateJisChar(ch) : std::string(kFullWidthBlank);
        // The loop goes on, so every later character is also skipped while the row stays full.
        if (ContentCount(m_caret.row) >= LineRoom()) continue; // no room: skipped
        TYPE_MENU_CHAR cell;
        cell.CharType = 0;
        cell.Char = ch;
        TakeCurrentAttributes(cell);
        cell.BitmapID = 0;
        cell.ReturnPitch = 0;
        // Stops at the first refused insertion, which has already shown its limit message.
        if (!InsertCellsAtCaret(m_caret.col, m_caret.row, cell, 1)) break;
    }
    UpdateCaret();
    NotifyCaretIfChanged(before);
}

// ---------------------------------------------------------------- deletion

void CTicketEditorModel::DeleteRange(int pos1, int pos2) {
    const int lo = std::min(pos1, pos2);
    // Equal ends delete one cell: DeleteRange(5, 5) removes position 5 only.
    const int hi = pos1 == pos2 ? lo + 1 : std::max(pos1, pos2);
    // Caret and anchor go to the lower end. Where it is one of them, that
    // point is kept as it is: a caret just past a full single-row line has the
    // linear position of the next row's first cell.
    TicketPos to{lo % m_lineWidth, lo / m_lineWidth};
    if (Linear(m_caret) == lo)
        to = m_caret;
    else if (Linear(m_anchor) == lo)
        to = m_anchor;
    const int rowsUp = m_caret.row - to.row;
    m_caret = m_anchor = to;
    ++m_edits;
    // Scrolls up by as many rows as the caret moved up.
    if (rowsUp > 0) m_firstRow = std::max(0, m_firstRow - rowsUp);

    // The text is copied into a fresh grid, leaving out the range. With rows "A B break" and "C
    // break", deleting position 2 joins them into "A B C break".
    const bool multi = !IsSingleRow();
    Grid fresh{};
    int dr = 0, dc = 0;
    for (int sr = 0; sr < m_lineCount; ++sr) {
        bool joined = false; // the row's break was dropped: the next row goes on here
        bool ended = false;  // a break ended the destination row
        for (int sc = 0; sc < m_lineWidth;) {
            const TYPE_MENU_CHAR& cell = m_grid[sr][sc];
            if (IsEmpty(cell)) break;
            const int p = sr * m_lineWidth + sc;
            if (p >= lo && p < hi) {
                if (IsBreak(cell)) {
                    joined = true;
                    break;
                }
                ++sc;
                continue;
            }
            if (IsBreak(cell)) {
                fresh[dr][dc] = cell;
                ended = true;
                break;
            }
            // A variable goes as a whole: its head and the inner cells kept with it.
            int k = 1;
            // Inner cells that fall inside the range stop the run, so only the part before them is
            // copied.
            if (IsHead(cell)) {
                while (sc + k < m_lineWidth) {
                    const TYPE_MENU_CHAR& next = m_grid[sr][sc + k];
                    const int q = p + k;
                    if (next.CharType != 2 || next.ParameterIndex != k || next.Char != cell.Char ||
                        (q >= lo && q < hi))
                        break;
                    ++k;
                }
            }
            if (multi && dc + k - 1 >= m_lineWidth - 1) {
                // The last column takes only a break; the rest of the source row is lost.
                fresh[dr][dc] = BreakCell();
                ended = true;
                break;
            }
            // Keeps writes inside the grid when a single row is as wide as kCols.
            for (int j = 0; j < k && dc < kCols; ++j) fresh[dr][dc++] = m_grid[sr][sc + j];
            sc += k;
        }
        // A destination row ends at a copied break, or at a source row's end when the row had
        // cells and its break was kept. Empty source rows add no row.
        if (ended || (!joined && dc > 0)) {
            ++dr;
            dc = 0;
        }
    }
    m_grid = fresh;
}

void CTicketEditorModel::FinishDeletion() {
    UpdateCaret();
    NotifyCaret();
    // An emptied text also asks for the preview to be redrawn.
    if (IsEmpty(m_grid[0][0])) Notify(TicketNotice::RedrawPreview);
}

void CTicketEditorModel::DeleteKey() {
    if (OnInnerCell()) return;
    // With the anchor on the head and the caret past the run, the whole variable is deleted.
    if (!HasSelection() && IsHead(CellAt(m_caret))) m_caret.col += RunLength(m_caret);
    DeleteRange(Linear(m_caret), Linear(m_anchor));
    FinishDeletion();
}

void CTicketEditorModel::BackspaceKey() {
    if (OnInnerCell()) return;
    if (!HasSelection()) {
        // A variable before the caret, or at the very start, is selected whole.
        const TYPE_MENU_CHAR& before = Cell(m_caret.col - 1, m_caret.row);
        if (m_caret.col > 0 && before.CharType == 2 && before.ParameterIndex > 0) {
            // The caret can only be just after a run's last cell, so this moves it onto the head.
            // Index 2 before column 5 gives 5 - 3 = 2, and the anchor at 5 selects the three
            // cells.
            m_caret.col -= before.ParameterIndex + 1;
        } else if (m_caret == TicketPos{} && RunLength(m_caret) > 1) {
            m_caret.col += RunLength(m_caret);
        }
    }
    if (!HasSelection()) {
        if (m_caret.col == 0 && m_caret.row > 0) {
            // Joining with the line above: refused when the cell would not fit.
            const int above = m_caret.row - 1;
            const int last = LastFilled(above);
            const int width = RunLength(m_caret);
            // A break above is replaced, leaving m_lineWidth - last cells of room; without one,
            // the cell must fit strictly. At width 10 with a break at 7, 3 cells fit and 4 are
            // refused.
            if (EndsWithBreak(above) ? m_lineWidth - last < width : width >= m_lineWidth - last)
                return;
        }
        // Steps onto the cell before, which may be the row above's break, and deletes just that
        // cell.
        StepLeft();
        m_anchor = m_caret;
        ScrollAfterMove(true);
        DeleteRange(Linear(m_caret), Linear(m_caret));
    } else {
        DeleteRange(Linear(m_caret), Linear(m_anchor));
    }
    FinishDeletion();
}

// ---------------------------------------------------------------- Enter and Tab

void CTicketEditorModel::EnterKey() {
    if (OnInnerCell()) return;
    const EditMark before = MarkEdit();
    // A single-row text drops its selection first.
    if (IsSingleRow()) m_anchor = m_caret;
    const int last = m_lineCount - 1;
    const bool lastRowUsed = LastFilled(last) >= 0;
    // True when Enter on a full last row should go to the next field instead of showing a limit
    // message.
    const bool leaves = lastRowUsed && !HasSelection() && m_caret.row == last;
    const long long count = GetCharCount();
    if (count + m_otherCount + 1 > kTotalLimit) {
        if (leaves)
            Notify(TicketNotice::NextField);
        else
            ShowLimitMessage(TotalLimitText());
    } else if (count + 1 > m_maxChars) {
        if (leaves)
            Notify(TicketNotice::NextField);
        else
            ShowLimitMessage(MaxCharsText());
    } else if (!HasSelection() && m_caret.row == last) {
        Notify(TicketNotice::NextField);
    } else if (!lastRowUsed && !(last >= 1 && EndsWithBreak(last - 1))) {
        if (HasSelection()) DeleteRange(Linear(m_caret), Linear(m_anchor));
        const int r = m_caret.row, c = m_caret.col;
        if (c < kCols && r + 1 < kRows) {
            // The rest of the row goes to a new row below; later rows move down.
            for (int rr = kRows - 1; rr > r + 1; --rr) m_grid[rr] = m_grid[rr - 1];
            Row& line = m_grid[r];
            Row next{};
            std::copy(line.begin() + c, line.end(), next.begin());
            std::fill(line.begin() + c, line.end(), TYPE_MENU_CHAR{});
            line[c] = BreakCell();
            m_grid[r + 1] = next;
            ++m_edits;
            // Steps over the new break to the start of the new row.
            StepRight();
            m_anchor = m_caret;
            ScrollAfterMove(false);
        }
    }
    UpdateCaret();
    NotifyCaretIfChanged(before);
}

void CTicketEditorModel::TabKey(bool shift) {
    if (IsSingleRow()) m_anchor = m_caret;
    UpdateCaret();
    Notify(shift ? TicketNotice::PrevField : TicketNotice::NextField);
}

// ---------------------------------------------------------------- clip buffer

bool CTicketEditorModel::Copy() {
    // Cleared first, so a refused copy leaves nothing to paste. Only a selection within one row is
    // copied.
    m_clip = Row{};
    if (OnInnerCell() || !HasSelection() || m_caret.row != m_anchor.row) return false;
    const int from = std::min(m_caret.col, m_anchor.col);
    const int to = std::max(m_caret.col, m_anchor.col);
    for (int c = from; c < to && c < kCols; ++c) m_clip[c - from] = m_grid[m_caret.row][c];
    return true;
}

void CTicketEditorModel::Cut() {
    if (Copy()) DeleteKey();
}

void CTicketEditorModel::Paste() {
    if (m_caret.row != m_anchor.row) return;
    // The selection is replaced: one edit, so one caret notice at its end.
    const EditMark before = MarkEdit();
    bool deleted = false;
    if (HasSelection()) {
        if (OnInnerCell()) return;
        DeleteRange(Linear(m_caret), Linear(m_anchor));
        deleted = true;
    }
    int n = 0;
    while (n < kCols && !IsEmpty(m_clip[n])) ++n;
    // The whole clip is checked once; each insertion below checks again.
    if (CheckLimit(n)) {
        const int start = m_caret.col, row = m_caret.row;
        for (int i = 0; i < n; ++i) {
            const TYPE_MENU_CHAR& cell = m_clip[i];
            // Each cell goes to start + i, so a variable's regenerated run fills exactly the
            // positions its skipped inner cells held.
            if (IsInner(cell)) continue; // inserted with its head
            const int width = cell.CharType == 2 ? ParameterWidth(cell.Parameter) : 1;
            if (!InsertCellsAtCaret(start + i, row, cell, width)) break;
        }
    }
    UpdateCaret();
    NotifyCaretIfChanged(before);
    if (deleted && IsEmpty(m_grid[0][0])) Notify(TicketNotice::RedrawPreview);
}

// ---------------------------------------------------------------- caret

void CTicketEditorModel::StepLeft() {
    if (m_caret.col > 0) {
        --m_caret.col;
    } else if (m_caret.row > 0) {
        const int r = m_caret.row - 1;
        const int last = LastFilled(r);
        // Onto the row above's break if it has one, else just past its last cell.
        m_caret = {EndsWithBreak(r) ? last : last + 1, r};
    }
}

void CTicketEditorModel::StepRight() {
    const TYPE_MENU_CHAR& cell = CellAt(m_caret);
    // The caret never steps past the text's end.
    if (IsEmpty(cell)) return;
    if (IsBreak(cell) || m_caret.col >= m_lineWidth) {
        // At a break or past the width it goes to the next row's start, but only within the line
        // count.
        if (m_caret.row + 1 < m_lineCount) m_caret = {0, m_caret.row + 1};
    } else {
        ++m_caret.col;
    }
}

void CTicketEditorModel::ColumnRule(int row) {
    const int last = LastFilled(row);
    if (last < 0) {
        m_caret = {0, row};
        return;
    }
    m_caret.row = row;
    // The column is kept unless it is past the row's end; then it goes onto the break or just past
    // the last cell.
    if (m_caret.col >= last) m_caret.col = EndsWithBreak(row) ? last : last + 1;
}

void CTicketEditorModel::ScrollAfterMove(bool upOrLeft) {
    if (upOrLeft) {
        // Scrolls at most one row per move.
        if (m_caret.row < m_firstRow && m_firstRow > 0) --m_firstRow;
    } else if (m_caret.row > m_lastRow) {
        ++m_firstRow;
    }
}

void CTicketEditorModel::FinishMove(bool shift, bool upOrLeft) {
    // With shift the anchor stays, so the selection grows.
    if (!shift) m_anchor = m_caret;
    ScrollAfterMove(upOrLeft);
    UpdateCaret();
    NotifyCaret();
}

void CTicketEditorModel::MoveLeft(bool shift) {
    StepLeft();
    FinishMove(shift, true);
}

void CTicketEditorModel::MoveRight(bool shift) {
    StepRight();
    FinishMove(shift, false);
}

void CTicketEditorModel::MoveUp(bool shift) {
    if (m_caret.row > 0) ColumnRule(m_caret.row - 1);
    FinishMove(shift, true);
}

void CTicketEditorModel::MoveDown(bool shift) {
    const int r = m_caret.row;
    // Moves down only when the text goes on below: the row ends with a break or its last column is
    // filled.
    if (r < m_lineCount - 1 && (EndsWithBreak(r) || !IsEmpty(Cell(m_lineWidth - 1, r))))
        ColumnRule(r + 1);
    FinishMove(shift, false);
}

void CTicketEditorModel::Click(int x, int y) {
    if (!m_suppress) {
        // Points outside the grid count as its nearest cell.
        const int col = std::clamp((x - m_margin - kBorder) / kCellSize, 0, kCols - 1);
        const int row =
            std::clamp(std::max(0, (y - kBorder) / kCellSize) + m_firstRow, 0, m_lineCount - 1);
        m_caret = {col, row};
        // A click on an empty cell goes back to the nearest row with cells. On the clicked row it
        // goes to that row's end. On an earlier row it goes after its break, that is to the next
        // row's start, or else past its last cell.
        if (IsEmpty(CellAt(m_caret))) {
            int r = row;
            while (r >= 0 && LastFilled(r) < 0) --r;
            if (r < 0)
                m_caret = {};
            else if (r == row)
                m_caret = {EndsWithBreak(r) ? LastFilled(r) : LastFilled(r) + 1, r};
            else
                m_caret = EndsWithBreak(r) ? TicketPos{0, r + 1} : TicketPos{LastFilled(r) + 1, r};
        }
    }
    // The anchor is reset even while m_suppress keeps the caret where it was.
    m_anchor = m_caret;
    UpdateCaret();
    NotifyCaret();
}

void CTicketEditorModel::OnSetFocus() {
    UpdateCaret();
    CCommon::SetImeOpen(m_imeWindow, 1);
    // A single-row text with cells gets everything selected on focus, with the caret at the end.
    if (IsSingleRow() && LastFilled(0) >= 0) {
        m_anchor = {};
        m_caret = {LastFilled(0) + 1, 0};
        UpdateCaret();
    }
    Notify(TicketNotice::Focus);
    NotifyCaret();
    // Cleared last, so the caret notice just above is still held back if suppression was on.
    m_suppress = false;
}

void CTicketEditorModel::OnKillFocus() {
    if (IsSingleRow()) m_anchor = m_caret;
    if (m_view) m_view->OnTicketUpdate();
}

// ---------------------------------------------------------------- attributes

const TYPE_MENU_CHAR& CTicketEditorModel::ReferenceCell() const {
    if (HasSelection()) {
        // The column of the first selected cell is read on the caret's row.
        const TicketPos first = Linear(m_caret) <= Linear(m_anchor) ? m_caret : m_anchor;
        return Cell(first.col, m_caret.row);
    }
    if (m_caret == TicketPos{}) return Cell(0, 0);
    // Without a selection, the reference is the cell before the caret. At a row start below the
    // first row, it is the row above's last filled cell.
    if (m_caret.col > 0 || m_caret.row == 0) return Cell(m_caret.col - 1, m_caret.row);
    return Cell(std::max(LastFilled(m_caret.row - 1), 0), m_caret.row - 1);
}

void CTicketEditorModel::GetCaretAttributes(int& font, int& xTimes, int& yTimes, int& reverse,
                                            std::string& variableText) {
    const TYPE_MENU_CHAR& cell = ReferenceCell();
    // Copied into m_current as well, so the next typed cell takes the same attributes.
    font = m_current.font = cell.Font;
    xTimes = m_current.xTimes = cell.XTimes;
    yTimes = m_current.yTimes = cell.YTimes;
    reverse = m_current.reverse = cell.Reverse;
    static const std::string label = "変数パラメータ："_sj;
    std::string text = label;
    if (cell.Parameter.size() == 8) {
        const std::string p1 = cell.Parameter.substr(2, 2);
        const std::string p2 = cell.Parameter.substr(4, 2);
        const std::string p3 = cell.Parameter.substr(6, 2);
        // Fields "00" are left out: "03120005" gives the label followed by "12,05".
        if (p1 != "00") text += p1;
        if (p2 != "00") text += "," + p2;
        if (p3 != "00") text += "," + p3;
    }
    variableText = CCommon::MapString(text, LCMAP_FULLWIDTH);
}

int CTicketEditorModel::GetVariableAtCaret(std::string& code, int& p1, int& p2, int& p3) const {
    code.clear();
    p1 = p2 = p3 = 0;
    const TYPE_MENU_CHAR& cell = ReferenceCell();
    // Returns 0 with everything cleared unless the reference cell is a variable with an 8-digit
    // parameter.
    if (cell.CharType != 2 || cell.Parameter.size() != 8) return 0;
    code = cell.Char;
    p1 = CCommon::StringToInt(cell.Parameter.substr(2, 2));
    p2 = CCommon::StringToInt(cell.Parameter.substr(4, 2));
    p3 = CCommon::StringToInt(cell.Parameter.substr(6, 2));
    return 1;
}

void CTicketEditorModel::GetCaretLinePitch(int& pitch) const {
    const int row = EndsWithBreak(m_caret.row) ? m_caret.row : std::max(0, m_caret.row - 1);
    // Pitch is stored on a row's break. It is read from the caret's row if that row has a break,
    // else from the row above; otherwise the current pitch is used.
    pitch = EndsWithBreak(row) ? Cell(LastFilled(row), row).ReturnPitch : m_current.linePitch;
}

void CTicketEditorModel::ApplyAttributesToSelection() {
    // Holds back later caret notices and click moves until the next OnSetFocus.
    m_suppress = true;
    const int a = Linear(m_caret), b = Linear(m_anchor);
    for (int p = std::min(a, b); p < std::max(a, b); ++p) {
        const int row = p / m_lineWidth, col = p % m_lineWidth;
        if (row >= kRows) break;
        TakeCurrentAttributes(m_grid[row][col]);
    }
    if (m_view) m_view->OnTicketUpdate();
}

void CTicketEditorModel::ApplyLinePitchToSelection() {
    const int first = std::min(m_caret.row, m_anchor.row);
    const int last = std::max(m_caret.row, m_anchor.row);
    for (int r = first; r <= last && r < kRows; ++r)
        if (EndsWithBreak(r)) m_grid[r][LastFilled(r)].ReturnPitch = m_current.linePitch;
}

// ---------------------------------------------------------------- view

void CTicketEditorModel::SetClientSize(int width, int height) {
    m_clientWidth = width;
    m_clientHeight = height;
    UpdateCaret();
}

void CTicketEditorModel::UpdateVisibleArea() {
    // With no height known, every row counts as visible, and m_lastRow one past the last row stops
    // ScrollAfterMove from scrolling down.
    if (m_clientHeight < 0) {
        m_lastRow = m_lineCount;
    } else {
        auto fits = [this](int r) {
            return (r - m_firstRow) * kCellSize + kBorder + kCellSize <= m_clientHeight;
        };
        m_lastRow = m_firstRow; // the first visible row always counts
        while (m_lastRow + 1 < m_lineCount && fits(m_lastRow + 1)) ++m_lastRow;
        // When every row fits, m_lastRow is set one past the last row, so moving down never
        // scrolls.
        if (m_lastRow == m_lineCount - 1 && fits(m_lastRow)) m_lastRow = m_lineCount;
    }
    // Several rows: the last column is not counted, since the editor puts only a break there.
    m_visibleCols = IsSingleRow() ? m_lineWidth : m_lineWidth - 1;
    if (m_clientWidth >= 0) {
        for (int j = 0; j <= m_lineWidth - 2; ++j) {
            // The first column whose right edge passes the client width caps the count.
            if ((j + 1) * kCellSize + m_margin + kBorder > m_clientWidth) {
                m_visibleCols = std::min(m_visibleCols, j);
                break;
            }
        }
    }
}

void CTicketEditorModel::UpdateCaret() {
    UpdateVisibleArea();
    if (m_view) m_view->OnTicketUpdate();
}

void CTicketEditorModel::Notify(TicketNotice notice) {
    if (m_view) m_view->OnTicketNotice(notice);
}

void CTicketEditorModel::NotifyCaret() {
    if (!m_suppress) Notify(TicketNotice::Caret);
}

void CTicketEditorModel::NotifyCaretIfChanged(const EditMark& before) {
    // Any change of caret, anchor or edit count sends one notice.
    if (m_caret != before.caret || m_anchor != before.anchor || m_edits != before.edits) NotifyCaret();
}
