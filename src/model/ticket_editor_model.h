#pragma once
// The ticket-text editor without its window: a grid of 52 rows by 28 cells, the
// caret and its anchor, a private clip buffer and every editing rule of a
// ticket text. The window (CEditTicketCtrl) turns keys, clicks, focus changes
// and input-method results into calls of this class and draws what it holds;
// the class reaches the window only through ITicketEditorView.
//
// Row r of the grid holds line r of the text. A line fills its row from column
// 0 without gaps; a line ended with Enter has a line-break cell right after its
// last content cell. Special characters take one cell, a character variable of
// width w takes w cells with ParameterIndex 0..w-1 (the first is its head, the
// others are its inner cells, on which nothing can be edited).
#include "model/menu_char.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the editor tells the dialog that holds it (the user messages).
enum class TicketNotice {
    NextField,     // Tab, Enter on the last line
    PrevField,     // Shift+Tab
    Focus,         // the editor got the focus
    Caret,         // the caret or the selection moved, or a text was loaded
    RedrawPreview, // Delete or Backspace left the field empty
};

class ITicketEditorView {
public:
    virtual ~ITicketEditorView() = default;
    virtual void OnTicketNotice(TicketNotice notice) = 0;
    // The caret, the selection, the text or the scroll position changed:
    // place the caret and repaint.
    virtual void OnTicketUpdate() = 0;
};

struct TicketPos {
    int col = 0;
    int row = 0;
    bool operator==(const TicketPos&) const = default;
};

class CTicketEditorModel {
public:
    using Cells = std::vector<TYPE_MENU_CHAR>;

    static constexpr int kRows = 52;
    static constexpr int kCols = 28;
    static constexpr int kMaxCells = kRows * kCols; // 1456
    static constexpr int kTotalLimit = 32000;       // characters of all ticket texts together
    static constexpr int kCellSize = 12;            // pixels, square
    static constexpr int kBorder = 5;               // pixels between the frame and the grid

    // Attributes that new cells take; the host writes them from its boxes.
    struct Attributes {
        int font = 1;
        int xTimes = 0;
        int yTimes = 0;
        int reverse = 0;
        int linePitch = 0; // position in the line-pitch list
    };

    CTicketEditorModel();

    // The window told of changes (nullptr: none) and the window whose input
    // method is closed while a limit message is shown.
    void SetView(ITicketEditorView* view) { m_view = view; }
    void SetImeWindow(void* window) { m_imeWindow = window; }

    // ---- Settings of the host ----
    void SetTicketLineCount(int n);    // 1..52
    void SetTicketMaxLineChars(int n); // 1..28
    void SetTicketMaxChars(int n);     // 0..1456
    void SetShowLineNumbers(int on);
    void SetOtherFieldsCharCount(int n) { m_otherCount = n; }
    void SetEnabled(int on);
    void ResetAttributes();
    int GetTicketLineCount() const { return m_lineCount; }
    int GetTicketMaxLineChars() const { return m_lineWidth; }
    int GetTicketMaxChars() const { return m_maxChars; }
    int GetOtherFieldsCharCount() const { return m_otherCount; }
    bool GetShowLineNumbers() const { return m_showLineNumbers; }
    bool IsEnabled() const { return m_enabled; }
    // Pixels left of the grid for the line numbers: 0 when they are off.
    int GetLineNumberMargin() const { return m_margin; }
    void UpdateLineNumberMargin();

    Attributes m_current;

    // ---- Load and store ----
    void SetTicketData(const Cells& cells);
    // Exactly the maximum of cells: the text, then default cells.
    void GetTicketData(Cells& cells) const;
    int GetCharCount() const;

    // ---- What the host inserts and asks ----
    // A special character (code below 0xF141) or a character variable whose
    // parameter field is "%08d" of `parameter`.
    void InsertSpecialChar(unsigned code, std::int64_t parameter);
    // Attributes of the reference cell (made current) and its parameter text.
    void GetCaretAttributes(int& font, int& xTimes, int& yTimes, int& reverse,
                            std::string& variableText);
    // TRUE with the code and three parameter values of the variable at the caret.
    int GetVariableAtCaret(std::string& code, int& p1, int& p2, int& p3) const;
    void GetCaretLinePitch(int& pitch) const;
    void ApplyAttributesToSelection();
    void ApplyLinePitchToSelection();

    // ---- Editing ----
    // Inserts `cell` (n cells for a variable) at (col, row); 1 when done.
    int InsertCellsAtCaret(int col, int row, const TYPE_MENU_CHAR& cell, int n);
    // Types CP932 text at the caret.
    void InsertText(const std::string& sj);
    // Deletes the cells of the linear positions [min, max), one cell when equal.
    void DeleteRange(int pos1, int pos2);
    void EnterKey();
    void DeleteKey();
    void BackspaceKey();
    void TabKey(bool shift);
    // Copy answers whether it copied.
    bool Copy();
    void Cut();
    void Paste();
    void MoveLeft(bool shift);
    void MoveRight(bool shift);
    void MoveUp(bool shift);
    void MoveDown(bool shift);
    // A left click at a point of the window (pixels).
    void Click(int x, int y);
    void OnSetFocus();
    void OnKillFocus();

    // ---- What the window shows ----
    // Window size in pixels; without one, every row and column is visible.
    void SetClientSize(int width, int height);
    void UpdateVisibleArea();
    // Recomputes the visible area and tells the view.
    void UpdateCaret();
    int GetFirstVisibleRow() const { return m_firstRow; }
    // The last fully visible row; the line count when every row fits.
    int GetLastVisibleRow() const { return m_lastRow; }
    int GetVisibleColumns() const { return m_visibleCols; }

    // ---- State ----
    // The cell at (col, row); an empty cell outside the grid.
    const TYPE_MENU_CHAR& Cell(int col, int row) const;
    TicketPos Caret() const { return m_caret; }
    TicketPos Anchor() const { return m_anchor; }
    int Linear(TicketPos p) const { return p.row * m_lineWidth + p.col; }
    bool HasSelection() const { return Linear(m_caret) != Linear(m_anchor); }
    bool IsSelected(int col, int row) const;
    bool IsSuppressed() const { return m_suppress; }
    const std::array<TYPE_MENU_CHAR, kCols>& ClipBuffer() const { return m_clip; }

    // The texts of the two limit messages.
    static std::string TotalLimitText();
    std::string MaxCharsText() const;

private:
    using Row = std::array<TYPE_MENU_CHAR, kCols>;
    using Grid = std::array<Row, kRows>;

    TYPE_MENU_CHAR& At(TicketPos p) { return m_grid[p.row][p.col]; }
    const TYPE_MENU_CHAR& CellAt(TicketPos p) const { return Cell(p.col, p.row); }
    bool IsSingleRow() const { return m_lineCount == 1; }
    // Content cells a line may hold, not counting its break.
    int LineRoom() const { return IsSingleRow() ? m_lineWidth : m_lineWidth - 1; }
    // Column of the last filled cell of a row (its break included); -1 when empty.
    int LastFilled(int row) const;
    bool EndsWithBreak(int row) const;
    // Cells of a row other than its break.
    int ContentCount(int row) const;
    bool OnInnerCell() const;
    // Cells of the variable whose head is at p (1 for any other cell).
    int RunLength(TicketPos p) const;
    // Font, magnifications and reverse of new cells.
    void TakeCurrentAttributes(TYPE_MENU_CHAR& cell) const;
    TYPE_MENU_CHAR BreakCell() const;
    const TYPE_MENU_CHAR& ReferenceCell() const;

    // Caret steps without anchor, scrolling or messages.
    void StepLeft();
    void StepRight();
    void ColumnRule(int row);
    void ScrollAfterMove(bool upOrLeft);
    void FinishMove(bool shift, bool upOrLeft);

    // The three limit rules for n more cells; shows the messages.
    bool CheckLimit(int n);
    void ShowLimitMessage(const std::string& text);
    void Notify(TicketNotice notice);
    void NotifyCaret();
    // Where caret, anchor and text stood before an edit; the edit ends with
    // one caret notice when any of them changed.
    struct EditMark {
        TicketPos caret, anchor;
        unsigned edits;
    };
    EditMark MarkEdit() const { return {m_caret, m_anchor, m_edits}; }
    void NotifyCaretIfChanged(const EditMark& before);
    // Caret update and the notices after Delete or Backspace.
    void FinishDeletion();

    Grid m_grid;
    Row m_clip;
    int m_lineCount = 19;
    int m_lineWidth = 27;
    int m_maxChars = 500;
    int m_otherCount = 0;
    bool m_showLineNumbers = false;
    int m_margin = 0;
    TicketPos m_caret;
    TicketPos m_anchor;
    int m_firstRow = 0;
    int m_lastRow = 0;
    int m_visibleCols = 0;
    int m_clientWidth = -1; // -1: unbounded
    int m_clientHeight = -1;
    bool m_suppress = false;
    bool m_enabled = true;
    unsigned m_edits = 0; // counts changes of the text
    ITicketEditorView* m_view = nullptr;
    void* m_imeWindow = nullptr;
};
