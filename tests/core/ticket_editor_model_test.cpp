// The ticket-text editor's rules without a window: typing and its limits,
// line breaks, deletion and joining, variables and their locked cells, the
// clip buffer, caret movement and clicks, load and store of records.
#include "model/data_config.h"
#include "model/keys.h"
#include "model/ticket_editor_model.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "support/core/scripted_message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cells = std::vector<TYPE_MENU_CHAR>;

// Converts UTF-8 test text to CP932 bytes. A failed conversion is reported with the source text,
// but the test is not stopped and goes on with whatever was converted.
std::string Sj(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(cp932::FromUtf8(utf8, out)) << utf8;
    return out;
}

// Keeps every notice in the order it arrives, so tests can compare the exact sequence the model
// sends; update calls carry nothing to check and are ignored.
struct RecordingView : ITicketEditorView {
    std::vector<TicketNotice> notices;
    void OnTicketNotice(TicketNotice notice) override { notices.push_back(notice); }
    void OnTicketUpdate() override {}
};

class TicketEditor : public ::testing::Test {
protected:
    // Attaching the view before any test body runs means every notice the fixture's model sends
    // during a test is recorded.
    void SetUp() override { model.SetView(&view); }

    // Sets the row count, the width of a row in cells and the field's maximum character count,
    // which falls back to 500 when not given. Tests call it again mid-test to reconfigure the same
    // model.
    void Setup(int lines, int width, int maxChars = 500) {
        model.SetTicketLineCount(lines);
        model.SetTicketMaxLineChars(width);
        model.SetTicketMaxChars(maxChars);
    }
    // The text is converted to CP932 first, so ASCII and half-width kana reach the model as single
    // bytes and the model itself turns them into full-width cells.
    void Type(const std::string& utf8) { model.InsertText(Sj(utf8)); }
    // Loads lines written in UTF-8, '|' standing for a line break.
    void Load(const std::string& utf8) {
        Cells cells;
        const std::string sj = Sj(utf8);
        // Bytes are consumed one cell at a time. A '|' takes one byte and becomes a break cell
        // with ParameterIndex 255 and BitmapID -1, the same marks an Enter gives its break.
        // Anything else takes two bytes, so the text must hold only double-byte characters; "あ|い"
        // gives three cells.
        for (std::size_t i = 0; i < sj.size();) {
            TYPE_MENU_CHAR cell;
            if (sj[i] == '|') {
                cell.Char = key::LineBreak;
                cell.ParameterIndex = 255;
                cell.BitmapID = -1;
                ++i;
            } else {
                cell.Char = sj.substr(i, 2);
                i += 2;
            }
            cells.push_back(cell);
        }
        model.SetTicketData(cells);
        // SetTicketData sends a Caret notice of its own, which would otherwise sit at the front of
        // every later notice comparison.
        view.notices.clear();
    }
    // Row r as text: characters in UTF-8, "|" a break, "#" a special
    // character, "<" a variable's head and "=" its inner cells.
    std::string Row(int r) const {
        std::string out;
        // Columns are read left to right up to kCols, and reading stops at the first empty cell,
        // so nothing after a gap in a row is shown.
        for (int c = 0; c < CTicketEditorModel::kCols; ++c) {
            const TYPE_MENU_CHAR& cell = model.Cell(c, r);
            if (cell.Char.empty()) break;
            // A break is tested before the cell type. A variable's cell with ParameterIndex 0 is
            // its head, so a variable five cells wide reads as "<====".
            if (cell.Char == key::LineBreak)
                out += "|";
            else if (cell.CharType == 1)
                out += "#";
            else if (cell.CharType == 2)
                out += cell.ParameterIndex == 0 ? "<" : "=";
            else
                out += cp932::ToUtf8Lossy(cell.Char);
        }
        return out;
    }
    // Counts the cells of row r from column 0 up to the first empty one, the same stopping rule
    // Row uses.
    int Filled(int r) const {
        int n = 0;
        while (n < CTicketEditorModel::kCols && !model.Cell(n, r).Char.empty()) ++n;
        return n;
    }
    // Calls one of the model's key handlers through a member pointer `times` times. `shift` is
    // passed to each call and extends the selection instead of collapsing it.
    void Press(void (CTicketEditorModel::*key)(bool), int times = 1, bool shift = false) {
        for (int i = 0; i < times; ++i) (model.*key)(shift);
    }

    // Collects the message boxes raised during a test, so tests can check their number, text and
    // type. Declared before `model`, it is built before the model and destroyed after it.
    CScriptedMessageBoxScope boxes;
    RecordingView view;
    CTicketEditorModel model;
};

// The box type every limit message is expected to have: an OK button with a stop icon.
constexpr unsigned kStop = MB_OK | MB_ICONSTOP;

} // namespace

// ---------------------------------------------------------------- typing

TEST_F(TicketEditor, TypingKeepsWhatFitsTheLineAndSkipsTheRestSilently) {
    struct Case {
        int lines, width, typed, kept;
    };
    // Each case types `typed` ASCII letters and expects `kept` of them on row 0. A field of
    // several rows keeps width minus 1, so 28 columns keep 27, while a single row keeps the whole
    // width, so 5 columns keep 5. The caret ends after the last kept cell and row 1 stays empty.
    const Case cases[] = {
        {5, 28, 30, 27}, // a line of several rows keeps width minus 1
        {19, 27, 30, 26},
        {1, 27, 30, 27}, // a single row takes the whole width
        {1, 5, 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " rows of " << c.width);
        // A separate model per case keeps earlier text out of later cases.
        CTicketEditorModel m;
        m.SetTicketLineCount(c.lines);
        m.SetTicketMaxLineChars(c.width);
        m.InsertText(std::string(static_cast<std::size_t>(c.typed), 'a'));
        int kept = 0;
        while (kept < CTicketEditorModel::kCols && !m.Cell(kept, 0).Char.empty()) ++kept;
        EXPECT_EQ(c.kept, kept);
        EXPECT_EQ((TicketPos{c.kept, 0}), m.Caret());
        EXPECT_TRUE(m.Cell(0, 1).Char.empty());
    }
    // The dropped characters raise no message box in any case.
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TicketEditor, TypedCharactersBecomeFullWidthJisCellsWithTheCurrentAttributes) {
    // The five attributes are, in order, font, horizontal size, vertical size, reverse and line
    // pitch, as the checks below read them back.
    model.m_current = {0, 2, 3, 1, 4};
    // The half-width letter and kana come back full-width, the NEC character is shown as a
    // full-width space, and 漢 is kept. Every cell takes the current font and sizes.
    model.InsertText(Sj("aｶ") + "\x87\x40" /* NEC ① outside JIS */ + Sj("漢"));
    EXPECT_EQ("ａカ　漢", Row(0));
    const TYPE_MENU_CHAR& cell = model.Cell(0, 0);
    EXPECT_EQ(0, cell.CharType);
    EXPECT_EQ(0, cell.Font);
    EXPECT_EQ(2, cell.XTimes);
    EXPECT_EQ(3, cell.YTimes);
    EXPECT_EQ(1, cell.Reverse);
    EXPECT_EQ("", cell.Parameter);
    EXPECT_EQ(0, cell.ParameterIndex);
    // Typed characters get BitmapID 0, unlike break cells, which carry -1.
    EXPECT_EQ(0, cell.BitmapID);
    EXPECT_EQ(0, cell.ReturnPitch); // typed characters never carry the line pitch
}

TEST_F(TicketEditor, TypingInsertsAtTheCaretAndReplacesTheSelection) {
    Type("abcd");
    // After "abcd" the caret is at column 4; two steps left put it between ｂ and ｃ, where ｘ goes
    // in.
    Press(&CTicketEditorModel::MoveLeft, 2);
    Type("x");
    EXPECT_EQ("ａｂｘｃｄ", Row(0));
    Press(&CTicketEditorModel::MoveLeft, 2, true); // select ｂｘ
    Type("yz");
    EXPECT_EQ("ａｙｚｃｄ", Row(0));
    // ｙｚ replaces the two selected cells starting at column 1, leaving the caret after ｚ at column
    // 3 with the selection gone.
    EXPECT_EQ((TicketPos{3, 0}), model.Caret());
    EXPECT_FALSE(model.HasSelection());
}

// ---------------------------------------------------------------- counting and limits

TEST_F(TicketEditor, CharacterCountOfSingleAndMultiRowFields) {
    struct Case {
        int lines;
        const char* text;
        int count;
    };
    // In a field of several rows the count is its characters plus its breaks plus one, so "あい|うえ"
    // counts 4 + 1 + 1 = 6 and an empty field counts 1. In a single row it is one less than its
    // characters, never below 0.
    const Case cases[] = {
        {5, "", 1},            // an empty field of several rows counts 1
        {5, "あ", 2},
        {5, "あい|うえ", 1 + 3 + 2}, // characters and breaks, plus one
        {5, "|", 2},
        {1, "", 0},
        {1, "あ", 0},
        {1, "あいうえお", 4}, // a single row counts one less than its characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same fixture model is reconfigured and reloaded for each case, so each Load replaces
        // the previous case's text.
        Setup(c.lines, 27);
        Load(c.text);
        EXPECT_EQ(c.count, model.GetCharCount());
    }
}

TEST_F(TicketEditor, LimitMessagesHaveTheirExactTextsAndRefuseTheInsertion) {
    Setup(5, 27, 3);
    // The insertion stops at the first refused character, so ｃ and ｄ together raise a single box.
    Type("abcd"); // counts 1, 2, 3: the fourth character would make 4
    EXPECT_EQ("ａｂ", Row(0));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("入力可能な文字数（3文字）を超えています。", boxes.TextsUtf8()[0]);
    EXPECT_EQ(kStop, boxes.Boxes()[0].type);

    boxes.Clear();
    Setup(5, 27, 500);
    // The field is far below its new maximum of 500, so it is the total over all fields that
    // refuses the next character, with a text naming that total.
    model.SetOtherFieldsCharCount(31997); // 3 + 31997 = 32000 already
    Type("c");
    EXPECT_EQ("ａｂ", Row(0));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("設定可能な文字数（32000文字）を超えています。", boxes.TextsUtf8()[0]);
    EXPECT_EQ(kStop, boxes.Boxes()[0].type);

    boxes.Clear();
    // Inserting a special character passes the same total check: one box and no new cell.
    model.InsertSpecialChar(0xF020, 0); // the same check for pictures
    EXPECT_EQ("ａｂ", Row(0));
    EXPECT_EQ(1u, boxes.Boxes().size());
}

TEST_F(TicketEditor, EnterOverTheLimitLeavesTheFieldFromAFilledLastRowElseShowsTheMessage) {
    Setup(2, 27, 3);
    Load("あ|い"); // counts 4: already over a maximum of 3
    model.MoveDown(false);
    view.notices.clear();
    // With the caret on the filled last row, Enter moves to the next field without a box. On row 0
    // it would add a break, so the limit message is shown and no notice is sent.
    model.EnterKey();
    EXPECT_EQ(std::vector<TicketNotice>{TicketNotice::NextField}, view.notices);
    EXPECT_TRUE(boxes.Boxes().empty());

    model.MoveUp(false);
    view.notices.clear();
    model.EnterKey();
    EXPECT_TRUE(view.notices.empty());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("入力可能な文字数（3文字）を超えています。", boxes.TextsUtf8()[0]);
}

// ---------------------------------------------------------------- Enter

TEST_F(TicketEditor, EnterOnRowsOfAThreeRowField) {
    struct Case {
        const char* text;
        int caretRow;
        const char* rows[3];
        bool leaves;
    };
    // Each case loads a three-row text, moves the caret down `caretRow` rows and presses Enter
    // once. In the first two cases the text is unchanged and only the caret on the last row
    // leaves. In the third, Enter at column 0 puts a break before あい and pushes the rest down a
    // row.
    const Case cases[] = {
        // no row is free: the row before the last ends with a break
        {"あ|い|", 0, {"あ|", "い|", ""}, false},
        {"あ|い|", 2, {"あ|", "い|", ""}, true},
        // the rest of the caret row moves to a new row
        {"あい|う", 0, {"|", "あい|", "う"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Setup(3, 27);
        Load(c.text);
        Press(&CTicketEditorModel::MoveDown, c.caretRow);
        view.notices.clear();
        model.EnterKey();
        for (int r = 0; r < 3; ++r) EXPECT_EQ(c.rows[r], Row(r)) << "row " << r;
        EXPECT_EQ(c.leaves, !view.notices.empty() && view.notices[0] == TicketNotice::NextField);
    }
}

TEST_F(TicketEditor, EnterSplitsTheLineAndPutsTheCaretAtTheStartOfTheNewRow) {
    Setup(5, 27);
    // A line pitch of 6 and a vertical size of 2 are current, and the break made by Enter takes
    // both.
    model.m_current = {1, 1, 2, 0, 6};
    Type("abcd");
    Press(&CTicketEditorModel::MoveLeft, 2);
    model.EnterKey();
    EXPECT_EQ("ａｂ|", Row(0));
    EXPECT_EQ("ｃｄ", Row(1));
    EXPECT_EQ((TicketPos{0, 1}), model.Caret());
    const TYPE_MENU_CHAR& brk = model.Cell(2, 0);
    EXPECT_EQ(255, brk.ParameterIndex);
    EXPECT_EQ(-1, brk.BitmapID);
    EXPECT_EQ(6, brk.ReturnPitch);
    EXPECT_EQ(2, brk.YTimes);
}

TEST_F(TicketEditor, SingleRowFieldTakesWidthCharactersAndEnterMovesOn) {
    Setup(1, 27, 30);
    Type(std::string(27, 'a'));
    EXPECT_EQ(27, Filled(0));
    EXPECT_EQ(std::vector<TicketNotice>{TicketNotice::Caret}, view.notices) << "one per edit";
    view.notices.clear();
    model.EnterKey();
    EXPECT_EQ(std::vector<TicketNotice>{TicketNotice::NextField}, view.notices);
    EXPECT_EQ(27, Filled(0));

    // Storing a single row of 27 characters with a maximum of 30 writes 30 records. The characters
    // sit at 0 to 26, an added break at 27 has Parameter "01000000", ParameterIndex 0 and pitch 0,
    // and the cells from 28 on are empty.
    Cells stored;
    model.GetTicketData(stored);
    ASSERT_EQ(30u, stored.size());
    EXPECT_TRUE(stored[28].Char.empty());
    EXPECT_EQ(Sj("ａ"), stored[26].Char);
    const TYPE_MENU_CHAR& brk = stored[27];
    EXPECT_EQ(key::LineBreak, brk.Char);
    EXPECT_EQ(0, brk.CharType);
    EXPECT_EQ(0, brk.Font);
    EXPECT_EQ("01000000", brk.Parameter);
    EXPECT_EQ(0, brk.ParameterIndex);
    EXPECT_EQ(-1, brk.BitmapID);
    EXPECT_EQ(0, brk.ReturnPitch);
}

// ---------------------------------------------------------------- deletion

TEST_F(TicketEditor, DeleteAndBackspaceAtTheEnds) {
    Setup(1, 27);
    Type(std::string(27, 'a'));
    model.DeleteKey(); // after the last character of a full row
    EXPECT_EQ(27, Filled(0));
    // The caret stays at column 27, one past the last cell of a full row.
    EXPECT_EQ((TicketPos{27, 0}), model.Caret());

    Setup(5, 27);
    Load("あい");
    model.BackspaceKey(); // at (0, 0): deletes the first cell
    EXPECT_EQ("い", Row(0));
    EXPECT_EQ((TicketPos{0, 0}), model.Caret());
    model.BackspaceKey();
    EXPECT_EQ("", Row(0));
    // Emptying the field ends with a RedrawPreview notice.
    EXPECT_EQ(TicketNotice::RedrawPreview, view.notices.back());
}

// Two lines of 20 characters, each ended by Enter, are followed by ｃ on row 2. Two steps up keep
// column 1, and 19 steps right reach the break at column 20.
TEST_F(TicketEditor, DeletingTheBreakBetweenTwoLongLinesKeepsWidthMinusOneAndItsBreak) {
    Setup(5, 27);
    Type(std::string(20, 'a'));
    model.EnterKey();
    Type(std::string(20, 'b'));
    model.EnterKey();
    Type("c");
    Press(&CTicketEditorModel::MoveUp, 2);
    Press(&CTicketEditorModel::MoveRight, 19); // onto the first break
    ASSERT_EQ((TicketPos{20, 0}), model.Caret());
    // Deleting the break joins the lines within width minus 1 = 26 characters. That gives 20 ａ at
    // 0 to 19, 6 ｂ at 20 to 25 and the second line's break at 26; the other 14 ｂ are dropped.
    model.DeleteKey();
    EXPECT_EQ(27, Filled(0));
    EXPECT_EQ(Sj("ａ"), model.Cell(19, 0).Char);
    EXPECT_EQ(Sj("ｂ"), model.Cell(20, 0).Char);
    EXPECT_EQ(Sj("ｂ"), model.Cell(25, 0).Char);
    EXPECT_EQ(key::LineBreak, model.Cell(26, 0).Char);
    EXPECT_EQ("ｃ", Row(1)); // the third line moved up; 14 ｂ are gone
    EXPECT_EQ(1 + 27 + 1, model.GetCharCount());
}

TEST_F(TicketEditor, BackspaceAtTheStartOfARowJoinsOnlyWhatFits) {
    struct Case {
        const char* text;
        const char* row0;
        const char* row1;
    };
    // Backspace at column 0 of row 1 joins that row onto row 0 within 26 characters. In the last
    // case ひ is lost and "ふ" moves up to row 1.
    const Case cases[] = {
        {"あい|う|え", "あいう|", "え"},
        // 25 characters: one more fits
        {"あいうえおかきくけこさしすせそたちつてとなにぬねの|は",
         "あいうえおかきくけこさしすせそたちつてとなにぬねのは", ""},
        // 26 characters: the join is made but the last column takes only a break
        {"あいうえおかきくけこさしすせそたちつてとなにぬねのは|ひ|ふ",
         "あいうえおかきくけこさしすせそたちつてとなにぬねのは|", "ふ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Setup(3, 27);
        Load(c.text);
        model.Click(6, 5 + 12 + 1); // the first cell of row 1
        ASSERT_EQ((TicketPos{0, 1}), model.Caret());
        model.BackspaceKey();
        EXPECT_EQ(c.row0, Row(0));
        EXPECT_EQ(c.row1, Row(1));
    }
}

TEST_F(TicketEditor, BackspaceRefusesToJoinAVariableThatDoesNotFitTheLineAbove) {
    Setup(3, 27);
    // 23 characters and a break fill 24 cells of row 0. The variable of width 5 takes columns 0 to
    // 4 of row 1, leaving the caret at column 5 until five steps left bring it to 0.
    Type(std::string(23, 'a'));
    model.EnterKey();
    // The first two of the eight parameter digits give the variable's width: 5000000 reads as
    // "05000000", five cells.
    model.InsertSpecialChar(0xF14A, 5000000);
    Press(&CTicketEditorModel::MoveLeft, 5);
    ASSERT_EQ((TicketPos{0, 1}), model.Caret());
    model.BackspaceKey(); // 27 - 23 < 5
    // The join is refused: row 0 keeps its 23 characters and break, row 1 keeps the whole
    // variable, and the caret does not move.
    EXPECT_EQ(24, Filled(0));
    EXPECT_EQ("<====", Row(1));
    EXPECT_EQ((TicketPos{0, 1}), model.Caret());
}

// ---------------------------------------------------------------- variables and specials

TEST_F(TicketEditor, AVariableOfWidthFiveTakesFiveCellsAndLocksItsInnerCells) {
    Setup(5, 27);
    Type("a");
    model.InsertSpecialChar(0xF14A, 5030000); // "05030000"
    EXPECT_EQ("ａ<====", Row(0));
    EXPECT_EQ((TicketPos{6, 0}), model.Caret());
    // Each of the five cells carries the same code and parameter, its position in the variable as
    // ParameterIndex, and the bitmap that position maps to.
    for (int k = 0; k < 5; ++k) {
        const TYPE_MENU_CHAR& cell = model.Cell(1 + k, 0);
        EXPECT_EQ(2, cell.CharType);
        EXPECT_EQ("0xf14a", cell.Char);
        EXPECT_EQ("05030000", cell.Parameter);
        EXPECT_EQ(k, cell.ParameterIndex);
        EXPECT_EQ(CDataConfig::GetCellBitmapId(2, "0xf14a", k), cell.BitmapID);
    }

    model.MoveLeft(false); // onto the last inner cell: nothing can be edited
    model.DeleteKey();
    model.BackspaceKey();
    Type("x");
    model.EnterKey();
    // Copy fails and leaves the clip buffer empty, so the Paste after it inserts nothing.
    EXPECT_FALSE(model.Copy());
    model.Paste();
    EXPECT_EQ("ａ<====", Row(0));
    EXPECT_EQ((TicketPos{5, 0}), model.Caret());
    EXPECT_TRUE(model.ClipBuffer()[0].Char.empty());

    Press(&CTicketEditorModel::MoveLeft, 4); // the head
    // Deleting at the head removes all five cells.
    model.DeleteKey();
    EXPECT_EQ("ａ", Row(0));

    model.InsertSpecialChar(0xF14A, 5030000);
    model.BackspaceKey(); // from just after it: the whole variable
    EXPECT_EQ("ａ", Row(0));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TicketEditor, SpecialCharacterCells) {
    model.m_current = {0, 1, 2, 1, 4};
    // The parameter given for a special character is not kept: the cell holds "01000000" and index
    // 0. Unlike a typed character, it takes the current line pitch of 4.
    model.InsertSpecialChar(0xF033, 16000000);
    const TYPE_MENU_CHAR& cell = model.Cell(0, 0);
    EXPECT_EQ(1, cell.CharType);
    EXPECT_EQ("0xf033", cell.Char);
    EXPECT_EQ("01000000", cell.Parameter);
    EXPECT_EQ(0, cell.ParameterIndex);
    EXPECT_EQ(158, cell.BitmapID);
    EXPECT_EQ(4, cell.ReturnPitch);
    EXPECT_EQ(0, cell.Font);
    EXPECT_EQ((TicketPos{1, 0}), model.Caret());
}

TEST_F(TicketEditor, CaretAttributesAndTheVariableAtTheCaret) {
    // The variable is inserted with these attributes, then the current attributes are reset so
    // that reading them back shows up.
    model.m_current = {0, 2, 1, 1, 0};
    model.InsertSpecialChar(0xF147, 5030200);
    int font = -1, x = -1, y = -1, reverse = -1;
    std::string text;
    model.m_current = CTicketEditorModel::Attributes{};
    // With the caret just after the variable, that cell's attributes are reported and made
    // current. The text names its first two parameters in full-width digits.
    model.GetCaretAttributes(font, x, y, reverse, text);
    EXPECT_EQ(0, font);
    EXPECT_EQ(2, x);
    EXPECT_EQ(1, y);
    EXPECT_EQ(1, reverse);
    EXPECT_EQ(0, model.m_current.font); // made current
    EXPECT_EQ(Sj("変数パラメータ：０３，０２"), text);

    std::string code;
    int p1 = -1, p2 = -1, p3 = -1;
    // Returns 1 for the variable before the caret, with its code and the parameter pairs after the
    // width: 03, 02 and 00.
    EXPECT_EQ(1, model.GetVariableAtCaret(code, p1, p2, p3));
    EXPECT_EQ("0xf147", code);
    EXPECT_EQ(3, p1);
    EXPECT_EQ(2, p2);
    EXPECT_EQ(0, p3);

    // After typing ａ the cell before the caret is a plain character. The text is only the label,
    // the result is 0 and the outputs are cleared.
    Type("a");
    model.GetCaretAttributes(font, x, y, reverse, text);
    EXPECT_EQ(Sj("変数パラメータ："), text);
    EXPECT_EQ(0, model.GetVariableAtCaret(code, p1, p2, p3));
    EXPECT_EQ("", code);
    EXPECT_EQ(0, p1);
}

// ---------------------------------------------------------------- clip buffer

TEST_F(TicketEditor, CopyAndPasteWorkOnOneRowOnly) {
    Setup(5, 27);
    Load("あい|うえ");
    model.MoveRight(false);
    model.MoveDown(true); // a selection over two rows
    ASSERT_EQ((TicketPos{2, 1}), model.Caret());
    ASSERT_EQ((TicketPos{1, 0}), model.Anchor());
    // A selection spanning two rows cannot be copied: Copy fails, the clip buffer holds only empty
    // cells, and Paste changes nothing.
    EXPECT_FALSE(model.Copy());
    for (const TYPE_MENU_CHAR& cell : model.ClipBuffer()) EXPECT_TRUE(cell.Char.empty());
    model.Paste();
    EXPECT_EQ("あい|", Row(0));
    EXPECT_EQ("うえ", Row(1));

    model.MoveRight(false); // collapses at (2, 1), after え
    model.MoveLeft(true);
    model.MoveLeft(true); // うえ selected
    EXPECT_TRUE(model.Copy());
    // The clip buffer holds the copied cells from index 0 and is ended by an empty cell.
    EXPECT_EQ(Sj("う"), model.ClipBuffer()[0].Char);
    EXPECT_EQ(Sj("え"), model.ClipBuffer()[1].Char);
    EXPECT_TRUE(model.ClipBuffer()[2].Char.empty());
    model.MoveUp(false);
    // Paste inserts at (0, 0) and leaves the caret after the pasted cells.
    model.Paste();
    EXPECT_EQ("うえあい|", Row(0));
    EXPECT_EQ((TicketPos{2, 0}), model.Caret());

    model.MoveDown(false); // (2, 1)
    model.MoveLeft(true);
    // Cut removes the selected え and replaces the buffer's contents with it.
    model.Cut();
    EXPECT_EQ("う", Row(1));
    EXPECT_EQ(Sj("え"), model.ClipBuffer()[0].Char);
}

// A special character of one cell and a variable of five cells fill columns 0 to 5, and six steps
// left with shift select all six.
TEST_F(TicketEditor, PastedVariablesAndSpecialCharactersKeepTheirCells) {
    Setup(5, 27);
    model.InsertSpecialChar(0xF021, 0);
    model.InsertSpecialChar(0xF143, 5000000);
    Press(&CTicketEditorModel::MoveLeft, 6, true);
    ASSERT_TRUE(model.Copy());
    model.MoveRight(false);
    Press(&CTicketEditorModel::MoveRight, 6);
    // The pasted copy starts at column 6 and keeps each cell's ParameterIndex and BitmapID. Column
    // 8 is the second cell of the pasted variable and column 11 is its last.
    model.Paste();
    EXPECT_EQ("#<====#<====", Row(0));
    EXPECT_EQ(4, model.Cell(11, 0).ParameterIndex);
    EXPECT_EQ(CDataConfig::GetCellBitmapId(2, "0xf143", 1), model.Cell(8, 0).BitmapID);
    EXPECT_EQ(140, model.Cell(6, 0).BitmapID);
}

TEST_F(TicketEditor, PasteThatDoesNotFitTheLineIsRefusedWhole) {
    // Six columns in a field of several rows allow 5 characters. Pasting three more after ａｂｃ
    // would make 6, so nothing is pasted and no box appears.
    Setup(5, 6);
    Type("abc");
    Press(&CTicketEditorModel::MoveLeft, 3, true);
    ASSERT_TRUE(model.Copy());
    model.MoveRight(false);
    model.Paste(); // 3 + 3 > 5
    EXPECT_EQ("ａｂｃ", Row(0));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// ---------------------------------------------------------------- caret

TEST_F(TicketEditor, ArrowKeysFollowTheLines) {
    Setup(4, 27);
    Load("あいう|え|おかきく");
    // Each step presses one key without shift and expects caret and anchor at the same place. The
    // rows are "あいう|", "え|" and "おかきく", with no final break.
    struct Step {
        void (CTicketEditorModel::*key)(bool);
        TicketPos caret;
    };
    const Step steps[] = {
        {&CTicketEditorModel::MoveLeft, {0, 0}},  // nothing before (0, 0)
        {&CTicketEditorModel::MoveUp, {0, 0}},
        {&CTicketEditorModel::MoveRight, {1, 0}},
        {&CTicketEditorModel::MoveRight, {2, 0}},
        {&CTicketEditorModel::MoveRight, {3, 0}}, // onto the break
        {&CTicketEditorModel::MoveRight, {0, 1}}, // over it
        {&CTicketEditorModel::MoveLeft, {3, 0}},  // back onto it
        {&CTicketEditorModel::MoveDown, {1, 1}},  // past え: onto its break
        {&CTicketEditorModel::MoveDown, {1, 2}},
        {&CTicketEditorModel::MoveRight, {2, 2}},
        {&CTicketEditorModel::MoveRight, {3, 2}},
        {&CTicketEditorModel::MoveRight, {4, 2}}, // after the last character
        {&CTicketEditorModel::MoveRight, {4, 2}}, // an empty cell: nothing
        {&CTicketEditorModel::MoveDown, {4, 2}},  // the line has no break
        {&CTicketEditorModel::MoveUp, {1, 1}},
        {&CTicketEditorModel::MoveUp, {1, 0}},
        {&CTicketEditorModel::MoveDown, {1, 1}},
        {&CTicketEditorModel::MoveLeft, {0, 1}},
        {&CTicketEditorModel::MoveDown, {0, 2}},
        {&CTicketEditorModel::MoveLeft, {1, 1}},
    };
    int i = 0;
    for (const Step& step : steps) {
        (model.*step.key)(false);
        EXPECT_EQ(step.caret, model.Caret()) << "step " << i;
        EXPECT_EQ(step.caret, model.Anchor()) << "step " << i;
        ++i;
    }
    // One Caret notice is sent per key press, including the presses that leave the caret where it
    // was.
    EXPECT_EQ(std::vector<TicketNotice>(std::size(steps), TicketNotice::Caret), view.notices);
}

TEST_F(TicketEditor, UpAndDownKeepTheColumnBeforeTheLastCellOnly) {
    Setup(2, 27);
    // Vertical moves keep the column only where it lies before the target row's last cell.
    // Otherwise the caret lands on that row's break, or past its last character when it has none.
    Load("あいう|えおかき");
    model.MoveDown(false);
    Press(&CTicketEditorModel::MoveRight, 2);
    model.MoveUp(false); // column 2 lies before the break at 3
    EXPECT_EQ((TicketPos{2, 0}), model.Caret());
    Load("あいう|え");
    model.MoveDown(false); // at the last character of a line without break: past it
    EXPECT_EQ((TicketPos{1, 1}), model.Caret());
    Load("あ|いう");
    model.MoveDown(false);
    model.MoveRight(false);
    model.MoveUp(false); // at the break's column: onto the break
    EXPECT_EQ((TicketPos{1, 0}), model.Caret());
}

TEST_F(TicketEditor, ClicksFindTheNearestPlaceInTheText) {
    Setup(5, 27);
    Load("あいう|え|");
    // Maps a column and row to the pixel centre of that cell: a 5-pixel border, 12-pixel cells and
    // 6 pixels to the middle, so (1, 0) is (23, 11).
    auto at = [](int col, int row) { return std::pair{5 + col * 12 + 6, 5 + row * 12 + 6}; };
    struct Case {
        int col, row;
        TicketPos caret;
    };
    // The rows are "あいう|", "え|" and an empty row 2 after the last break. Clicks beyond the text go
    // to the nearest place the caret can reach.
    const Case cases[] = {
        {1, 0, {1, 0}},
        {20, 0, {3, 0}},  // right of the line: onto its break
        {5, 1, {1, 1}},
        {8, 2, {0, 2}},   // an empty row after a break: its start
        {8, 4, {0, 2}},   // further down: the same
        {40, 90, {0, 2}}, // outside the grid: clamped
        {-3, -3, {0, 0}},
    };
    for (const Case& c : cases) {
        const auto [x, y] = at(c.col, c.row);
        model.Click(x, y);
        EXPECT_EQ(c.caret, model.Caret()) << c.col << "," << c.row;
        EXPECT_EQ(c.caret, model.Anchor());
    }
    Load("あい");
    // Column 10 of row 3 lies below "あい", which has no break, so the caret goes after its last
    // character at column 2.
    model.Click(5 + 10 * 12, 5 + 3 * 12); // below a last line without break
    EXPECT_EQ((TicketPos{2, 0}), model.Caret());

    // With line numbers on, the 18-pixel margin comes before the 5-pixel border, so x = 18 + 5 +
    // 12 + 1 falls in column 1.
    model.SetShowLineNumbers(1);
    model.Click(18 + 5 + 12 + 1, 6); // the margin shifts the cells
    EXPECT_EQ((TicketPos{1, 0}), model.Caret());
}

TEST_F(TicketEditor, ScrollingFollowsTheCaretPastTheVisibleRows) {
    Setup(52, 27);
    // A height of 70 pixels holds five rows of 12 plus 10, so rows 0 to 4 are visible at first.
    model.SetClientSize(400, 5 * 12 + 10); // five rows fit
    EXPECT_EQ(4, model.GetLastVisibleRow());
    for (int i = 0; i < 10; ++i) model.EnterKey();
    // After ten Enters the caret is on row 10. The view scrolls just enough to show it as the last
    // of five rows, 6 to 10.
    EXPECT_EQ((TicketPos{0, 10}), model.Caret());
    EXPECT_EQ(6, model.GetFirstVisibleRow());
    EXPECT_EQ(10, model.GetLastVisibleRow());
    // Six steps up bring the caret to row 4, above the first visible row 6, so row 4 becomes the
    // first; four more bring it to row 0.
    Press(&CTicketEditorModel::MoveUp, 6);
    EXPECT_EQ(4, model.GetFirstVisibleRow());
    Press(&CTicketEditorModel::MoveUp, 4);
    EXPECT_EQ(0, model.GetFirstVisibleRow());

    Setup(5, 27);
    EXPECT_EQ(5, model.GetLastVisibleRow()); // every row fits: the line count
}

// ---------------------------------------------------------------- attributes and pitch

TEST_F(TicketEditor, AttributesGoToTheSelectionAndSuppressCaretNoticesUntilFocus) {
    Setup(5, 27);
    Type("abc");
    // Two steps left with shift select ｂ and ｃ, columns 1 and 2. The attributes go to those two
    // cells only, and ａ keeps font 1.
    model.MoveLeft(true);
    model.MoveLeft(true);
    model.m_current = {0, 3, 2, 1, 0};
    view.notices.clear();
    model.ApplyAttributesToSelection();
    EXPECT_EQ(1, model.Cell(0, 0).Font);
    EXPECT_EQ(0, model.Cell(1, 0).Font);
    EXPECT_EQ(3, model.Cell(2, 0).XTimes);
    EXPECT_EQ(2, model.Cell(2, 0).YTimes);
    // After applying attributes, the arrow key and the click send no notice until focus returns,
    // which sends a single Focus notice and lifts the suppression.
    EXPECT_TRUE(model.IsSuppressed());
    model.MoveLeft(false);
    model.Click(5, 5); // does not move the caret
    EXPECT_EQ((TicketPos{0, 0}), model.Caret());
    EXPECT_TRUE(view.notices.empty());
    model.OnSetFocus();
    EXPECT_EQ(std::vector<TicketNotice>{TicketNotice::Focus}, view.notices);
    EXPECT_FALSE(model.IsSuppressed());
}

TEST_F(TicketEditor, LinePitchLivesOnTheBreaksOfTheSelectedRows) {
    Setup(5, 27);
    Load("あ|い|う");
    // Shift-down from row 0 selects rows 0 and 1. The pitch goes onto the break ending each
    // selected row, at column 1 of both.
    model.MoveDown(true); // rows 0 and 1
    model.m_current.linePitch = 3;
    model.ApplyLinePitchToSelection();
    EXPECT_EQ(3, model.Cell(1, 0).ReturnPitch);
    EXPECT_EQ(3, model.Cell(1, 1).ReturnPitch);
    model.m_current.linePitch = 1;
    int pitch = -1;
    model.GetCaretLinePitch(pitch); // the caret row ends with a break
    EXPECT_EQ(3, pitch);
    model.MoveDown(false);           // row 2 has no break: the row above counts
    model.GetCaretLinePitch(pitch);
    EXPECT_EQ(3, pitch);
    Load("あ");
    model.GetCaretLinePitch(pitch); // no break at all: the current pitch
    EXPECT_EQ(1, pitch);
}

// ---------------------------------------------------------------- focus and Tab

TEST_F(TicketEditor, FocusSelectsASingleRowAndTabLeavesWithTheSelectionCollapsed) {
    Setup(1, 27);
    Load("あいう");
    // Focus on a single-row field selects its whole text with the caret at the end, and sends
    // Focus then Caret.
    model.OnSetFocus();
    EXPECT_EQ((TicketPos{0, 0}), model.Anchor());
    EXPECT_EQ((TicketPos{3, 0}), model.Caret());
    EXPECT_EQ((std::vector{TicketNotice::Focus, TicketNotice::Caret}), view.notices);
    view.notices.clear();
    // Shift-Tab collapses the selection and moves to the previous field.
    model.TabKey(true);
    EXPECT_FALSE(model.HasSelection());
    EXPECT_EQ(std::vector<TicketNotice>{TicketNotice::PrevField}, view.notices);

    Setup(5, 27);
    Load("あいう");
    model.OnSetFocus(); // several rows: the caret stays
    EXPECT_EQ((TicketPos{0, 0}), model.Caret());
    model.TabKey(false);
    EXPECT_EQ(TicketNotice::NextField, view.notices.back());
}

TEST_F(TicketEditor, LineNumberMarginIsEighteenPixelsForAnyLineCount) {
    // Line counts from 1 to 52, on both sides of ten, all give the same margin.
    for (const int lines : {1, 5, 9, 10, 52}) {
        Setup(lines, 27);
        model.SetShowLineNumbers(0);
        EXPECT_EQ(0, model.GetLineNumberMargin());
        model.SetShowLineNumbers(1);
        EXPECT_EQ(18, model.GetLineNumberMargin()) << lines;
    }
}

// ---------------------------------------------------------------- load and store

TEST_F(TicketEditor, LoadStopsAtTheFirstEmptyCellAndResetsTheCaretAndAttributes) {
    Setup(5, 27);
    Type("abc");
    model.m_current = {1, 2, 2, 1, 4};
    // The third cell is filled after an empty second one. Loading reads up to the first empty
    // cell, puts the caret at (0, 0) and clears the font and sizes but not the line pitch.
    Cells cells(4);
    cells[0].Char = Sj("あ");
    cells[2].Char = Sj("い"); // after the empty cell: ignored
    model.SetTicketData(cells);
    EXPECT_EQ("あ", Row(0));
    EXPECT_EQ((TicketPos{0, 0}), model.Caret());
    EXPECT_EQ(0, model.m_current.font);
    EXPECT_EQ(0, model.m_current.xTimes);
    EXPECT_EQ(4, model.m_current.linePitch); // the pitch stays
    EXPECT_EQ(TicketNotice::Caret, view.notices.back());
}

TEST_F(TicketEditor, LoadKeepsOnlyWhatFitsTheGrid) {
    Setup(52, 28);
    // Thirty あ followed by sixty breaks do not all fit in 52 rows of 28. The checks show row 0
    // filled to all 28 columns and the last row, 51, starting with a break.
    Cells cells(90);
    for (int i = 0; i < 90; ++i) cells[static_cast<std::size_t>(i)].Char = i < 30 ? Sj("あ") : key::LineBreak;
    model.SetTicketData(cells);
    EXPECT_EQ(28, Filled(0));
    EXPECT_EQ(key::LineBreak, model.Cell(0, 51).Char);
}

TEST_F(TicketEditor, StoreWritesTheMaximumOfRecordsAndCutsAtIt) {
    Setup(3, 5, 6);
    // The text needs 6 records (4 characters, a break and か), which the maximum of 6 allows
    // exactly. The store writes exactly the maximum number of records.
    Load("あいうえ|か");
    Cells stored;
    model.GetTicketData(stored);
    ASSERT_EQ(6u, stored.size());
    EXPECT_EQ(key::LineBreak, stored[4].Char);
    EXPECT_EQ(Sj("か"), stored[5].Char);

    Setup(2, 3, 10);
    Load("あいう"); // loaded without a break: the store adds one
    model.GetTicketData(stored);
    // The added break sits right after the three characters and carries Parameter "01000000", with
    // an empty record after it.
    EXPECT_EQ(key::LineBreak, stored[3].Char);
    EXPECT_EQ("01000000", stored[3].Parameter);
    EXPECT_TRUE(stored[4].Char.empty());

    Setup(1, 3, 4); // no room for the added break: fewer than max - 1 only
    model.GetTicketData(stored);
    EXPECT_EQ(4u, stored.size());
    EXPECT_TRUE(stored[3].Char.empty());
}

TEST_F(TicketEditor, RecordsSurviveStoreLoadAndStoreThroughTheSettingsStore) {
    Setup(19, 27, 500);
    // Pitch 3 is current, so the two breaks made by Enter carry it.
    model.m_current = {0, 2, 1, 1, 3};
    Type("menu");
    model.InsertSpecialChar(0xF025, 0);
    model.EnterKey();
    model.InsertSpecialChar(0xF157, 4120000);
    Type("x");
    model.EnterKey();
    Type(std::string(26, 'z'));

    // The records run ｍｅｎｕ at 0 to 3, the special character at 4, a break at 5, the variable of
    // width 4 at 6 to 9, ｘ at 10, a break at 11 and 26 ｚ at 12 to 37. That makes 38 the first
    // empty record.
    Cells first;
    model.GetTicketData(first);
    CDataConfig data;
    const std::string key = key::MenuKey(key::MenuChar, 7);
    ASSERT_EQ(0, data.SetCharRecord(key, first, 1));
    Cells read;
    data.GetCharRecord(key, read);
    // Read back from the settings store, the record has 500 cells, the field's maximum.
    ASSERT_EQ(500u, read.size());

    // A second editor of 19 rows loads the read record and stores it again. The result must equal
    // the first store and give the same count.
    CTicketEditorModel other;
    other.SetTicketLineCount(19);
    other.SetTicketData(read);
    Cells second;
    other.GetTicketData(second);
    EXPECT_EQ(1, CDataConfig::IsMenuCharArrayEqual(first, second));
    EXPECT_EQ(model.GetCharCount(), other.GetCharCount());
    EXPECT_EQ("0xf025", second[4].Char);
    EXPECT_EQ("0xf157", second[7].Char);
    EXPECT_EQ(3, second[9].ParameterIndex);
    EXPECT_EQ(key::LineBreak, second[11].Char);
    EXPECT_EQ(3, second[11].ReturnPitch);
    EXPECT_EQ(Sj("ｚ"), second[37].Char);
    EXPECT_TRUE(second[38].Char.empty());
}
