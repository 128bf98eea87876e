// The ticket-text editor's window: keys and the input method reach the text,
// Tab and Shift+Tab leave with the user messages, the editing shortcuts stay
// with the editor, and the drawing (margin, selection, pictures, scrolling,
// disabled look) matches the grid.
#include "support/ui/artifacts.h"
#include "support/core/scripted_message_box.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/variable_config.h"
#include "platform/cp932.h"
#include "platform/ime.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/ticket_glyphs.h"
#include "ui/framework/qt_ime_control.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// kCell is the size of one cell in pixels: caret rectangles, cell corners and picture sizes are
// all built from it.
constexpr int kEditorId = 2001;
constexpr int kCell = 12;

// The Custom row with a tab stop becomes the ticket editor. The plain edit 10204 only gives the
// focus somewhere else to go.
constexpr DlgItem kItems[] = {
    {kEditorId, Kind::Custom, "", 5, 5, 200, 60, style::TabStop},
    {10204, Kind::Edit, "", 5, 70, 80, 13},
};
constexpr DlgTemplate kTemplate{.number = 994, .cx = 260, .cy = 90, .items = kItems};

// Builds the ticket editor for Custom rows and leaves every other kind to the recording dialog.
class CEditorDialog : public CRecordingDialog {
public:
    CEditorDialog() : CRecordingDialog(kTemplate) {}

protected:
    QWidget* CreateControl(const DlgItem& item, QWidget* parent) override {
        if (item.kind == Kind::Custom) return new CEditTicketCtrl(parent);
        return CRecordingDialog::CreateControl(item, parent);
    }
};

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

std::string Utf8(const std::string& sj) { return cp932::ToUtf8Lossy(sj); }

class EditTicketCtrl : public ::testing::Test {
protected:
    // Gives the editor 5 lines of 27 characters in a window 5 rows high. The events are processed
    // so the focus arrives before the log is cleared, which keeps its messages out of each test.
    void SetUp() override {
        dialog.Create(nullptr);
        ASSERT_TRUE(ShowActive(&dialog));
        editor = dialog.Ctrl<CEditTicketCtrl>(kEditorId);
        editor->SetTicketLineCount(5);
        editor->SetTicketMaxLineChars(27);
        Resize(5);
        editor->setFocus();
        QApplication::processEvents();
        dialog.log.clear();
    }
    // Makes the window exactly `rows` rows high.
    void Resize(int rows) {
        // The extra 10 pixels are the 5-pixel border on each side that CellCorner and the caret
        // rectangles add. For example, 5 rows give 5 * 12 + 10 = 70 pixels.
        editor->resize(editor->sizeHint().width(), rows * kCell + 10);
        QApplication::processEvents();
    }
    // Reads row r from the left and stops at the first empty cell. A line break shows as "|", and
    // any other cell is converted from CP932.
    std::string Row(int r) const {
        std::string out;
        for (int c = 0; c < CTicketEditorModel::kCols; ++c) {
            const TYPE_MENU_CHAR& cell = editor->Model().Cell(c, r);
            if (cell.Char.empty()) break;
            out += cell.Char == key::LineBreak ? std::string("|") : Utf8(cell.Char);
        }
        return out;
    }
    // Sends one key press per code point, with key code 0 and only the text set, so characters
    // that QTest key clicks would not carry as typed text still reach the editor. No releases are
    // sent.
    static void TypeText(QWidget* w, const QString& text) {
        for (const char32_t c : text.toUcs4()) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
            QApplication::sendEvent(w, &press);
        }
    }
    // Converting to RGB32 makes pixel() return directly comparable values, whatever format grab
    // produced.
    QImage Grab() const { return editor->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Cell (c, r) starts at the margin plus c cells plus the 5-pixel border, and its row is
    // counted from the first visible row, so scrolled rows map into the window. With no margin,
    // cell (1, 0) is at (17, 5).
    QPoint CellCorner(int col, int row) const {
        return {col * kCell + editor->GetLineNumberMargin() + 5,
                (row - editor->Model().GetFirstVisibleRow()) * kCell + 5};
    }

    CScriptedMessageBoxScope boxes;
    CEditorDialog dialog;
    CEditTicketCtrl* editor = nullptr;
};

} // namespace

// Half-width letters, digits and ｶ are all stored as full-width cells. Left then Backspace removes
// 漢, the cell before the caret. Return ends row 0 with a break and moves カ down to row 1.
TEST_F(EditTicketCtrl, TypedKeysBecomeFullWidthCells) {
    QTest::keyClicks(editor, QStringLiteral("ab1"));
    TypeText(editor, Q("漢ｶ"));
    EXPECT_EQ("ａｂ１漢カ", Row(0));
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ("ａｂ１カ", Row(0));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ("ａｂ１|", Row(0));
    EXPECT_EQ("カ", Row(1));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EditTicketCtrl, TheInputMethodCommitIsTypedAndThePreeditOnlyDrawnAtTheCaret) {
    QTest::keyClicks(editor, QStringLiteral("ab"));
    // After two cells the caret is one pixel wide at x = 2 * 12 + 5 = 29.
    const QRect caret(2 * kCell + 5, 5, 1, kCell);
    EXPECT_EQ(caret, editor->CaretRect());
    EXPECT_EQ(QVariant(caret), editor->inputMethodQuery(Qt::ImCursorRectangle));
    const QFont font = editor->inputMethodQuery(Qt::ImFont).value<QFont>();
    EXPECT_EQ(12, font.pixelSize());
    EXPECT_EQ(QStringLiteral("IPAGothic"), font.family());

    const QImage before = Grab();
    {
        QInputMethodEvent composing(Q("かんじ"), {});
        QApplication::sendEvent(editor, &composing);
    }
    EXPECT_EQ("ａｂ", Row(0)); // the composition is not text
    EXPECT_EQ(Q("かんじ"), editor->PreeditText());
    const QImage shown = Grab();
    int changed = 0; // ink of the composition in the three cells at the caret
    for (int x = caret.left() + 1; x < caret.left() + 3 * kCell; ++x)
        for (int y = 5; y < 5 + kCell; ++y)
            if (shown.pixel(x, y) != before.pixel(x, y)) ++changed;
    // A threshold of 20 changed pixels shows that the composition was drawn in the three cells at
    // the caret.
    EXPECT_GT(changed, 20);

    QInputMethodEvent commit;
    commit.setCommitString(Q("漢字"));
    QApplication::sendEvent(editor, &commit);
    EXPECT_EQ("ａｂ漢字", Row(0));
    EXPECT_TRUE(editor->PreeditText().isEmpty());
    // Committing two characters advances the caret to cell 4, that is x = 4 * 12 + 5 = 53.
    EXPECT_EQ(QRect(4 * kCell + 5, 5, 1, kCell), editor->inputMethodQuery(Qt::ImCursorRectangle).toRect());
}

TEST_F(EditTicketCtrl, TabAndShiftTabLeaveWithTheUserMessagesAndEscStaysSilent) {
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Escape);
    // Esc adds nothing. Each Tab direction posts one message naming the editor.
    EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_NEXT_FIELD, kEditorId, 0},
                                          {WM_USER_PREV_FIELD, kEditorId, 0}}),
              dialog.UserMessages());
    EXPECT_TRUE(editor->hasFocus()); // Qt did not move the focus itself
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(EditTicketCtrl, FocusAndCaretMovesAreReported) {
    dialog.GotoDlgCtrl(10204);
    dialog.log.clear();
    editor->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(editor, QStringLiteral("a"));
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Delete);
    // The focus message comes first and the preview redraw last. The caret messages come from
    // getting the focus, the typed key, Left and Delete.
    EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_TICKET_FOCUS, kEditorId, 0},
                                          {WM_USER_TICKET_CARET, 1, 0},
                                          {WM_USER_TICKET_CARET, 1, 0}, // typed
                                          {WM_USER_TICKET_CARET, 1, 0},
                                          {WM_USER_TICKET_CARET, 1, 0},
                                          {WM_USER_REDRAW_PREVIEW, kEditorId, 0}}),
              dialog.UserMessages());
}

// The page that holds the editor follows its counter, boxes and preview from
// this message: every edit that moves the caret sends exactly one.
TEST_F(EditTicketCtrl, EveryEditThatMovesTheCaretSendsOneCaretMessage) {
    // Counts the caret messages and clears the log, so each step is measured on its own messages
    // only.
    auto carets = [this] {
        int n = 0;
        for (const LoggedMessage& m : dialog.UserMessages()) n += m.message == WM_USER_TICKET_CARET;
        dialog.log.clear();
        return n;
    };
    struct Step {
        const char* name;
        std::function<void()> edit;
        int messages;
    };
    // Traced row 0: abcd漢字, then 字 and 漢 are selected, copied, and pasted over themselves (still
    // abcd漢字). The second paste gives abcd漢字漢字, and Enter ends the row. Key presses count one
    // each, and a commit counts once for two characters. The last step counts 23 of its 30
    // presses.
    const Step steps[] = {
        {"typing a key", [&] { QTest::keyClicks(editor, QStringLiteral("a")); }, 1},
        {"typing a word", [&] { QTest::keyClicks(editor, QStringLiteral("bcd")); }, 3},
        {"an input-method commit", [&] {
             QInputMethodEvent commit;
             commit.setCommitString(Q("漢字"));
             QApplication::sendEvent(editor, &commit);
         }, 1},
        {"selecting two cells", [&] {
             QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
             QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
         }, 2},
        {"copying", [&] { QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier); }, 0},
        {"pasting over the selection", [&] { QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier); }, 1},
        {"pasting", [&] { QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier); }, 1},
        {"Enter", [&] { QTest::keyClick(editor, Qt::Key_Return); }, 1},
        {"a special character", [&] { editor->InsertSpecialChar(0xF020, 0); }, 1},
        {"a character variable", [&] { editor->InsertSpecialChar(0xF141, 2000000); }, 1},
        {"typing past the line's room", [&] {
             editor->SetTicketMaxChars(CTicketEditorModel::kMaxCells);
             QTest::keyClicks(editor, QString(30, QLatin1Char('x')));
         }, 23},
    };
    // The steps share one editor and run in order, so each starts from the caret and selection
    // that the previous step left.
    for (const Step& step : steps) {
        step.edit();
        EXPECT_EQ(step.messages, carets()) << step.name;
    }
    EXPECT_EQ("ａｂｃｄ漢字漢字|", Row(0));

    editor->ApplyAttributesToSelection(); // suppresses the message until the focus comes back
    QTest::keyClicks(editor, QStringLiteral("z"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(0, carets());
}

// The dialog's copy, paste and cut shortcuts must never fire while the editor has focus. The
// clipboard text is checked at the end to show that the editor copies into its own buffer. Trace:
// abc with bc selected is copied, and End does not move the caret. Two Rights reach the end, and
// the paste gives abcbc. The last c is then cut, leaving abcb.
TEST_F(EditTicketCtrl, CopyAndPasteKeysStayWithTheEditorAndItsOwnBuffer) {
    int fired = 0;
    for (const auto keys : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), &dialog);
        QObject::connect(shortcut, &QShortcut::activated, &dialog, [&fired] { ++fired; });
    }
    QApplication::clipboard()->setText(QStringLiteral("clipboard"));
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_End); // not an editor key: nothing moves
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ("ａｂｃｂｃ", Row(0));
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ("ａｂｃｂ", Row(0));
    EXPECT_EQ(0, fired);
    EXPECT_EQ(QStringLiteral("clipboard"), QApplication::clipboard()->text());
}

TEST_F(EditTicketCtrl, LimitMessageIsShownWithTheInputMethodClosed) {
    // Records, at the moment a box is shown, whether input-method input is enabled on the editor.
    struct ImeWatchingBox : IMessageBox {
        QWidget* editor = nullptr;
        std::vector<bool> imeOpen;
        int Show(const std::string&, const std::string&, unsigned) override {
            imeOpen.push_back(editor->testAttribute(Qt::WA_InputMethodEnabled));
            return IDOK;
        }
    } box;
    box.editor = editor;
    CQtImeControl ime;
    SetImeControl(&ime);
    CMessageBoxInstaller install(&box);
    // With a limit of 2, typing "ab" keeps only ａ, shows one box, and has input-method input
    // enabled again once the box is gone.
    editor->SetTicketMaxChars(2);
    QTest::keyClicks(editor, QStringLiteral("ab"));
    EXPECT_EQ("ａ", Row(0));
    EXPECT_EQ(std::vector<bool>{false}, box.imeOpen);
    EXPECT_TRUE(editor->testAttribute(Qt::WA_InputMethodEnabled));
    // Clears the input-method control so later tests do not use this local object.
    SetImeControl(nullptr);
}

TEST_F(EditTicketCtrl, TheLineNumberMarginIsEighteenPixelsAndNumbersTakeTheDigitsOfTheCount) {
    const QColor caretLine(25, 25, 112);
    // The margin stays 18 pixels for both counts. Only the number's width changes, from one digit
    // place to two.
    for (const int lines : {5, 52}) {
        SCOPED_TRACE(lines);
        editor->SetTicketLineCount(lines);
        editor->SetShowLineNumbers(1);
        Resize(5);
        EXPECT_EQ(18, editor->GetLineNumberMargin());
        const QImage image = Grab();
        EXPECT_EQ(QColor(Qt::black), image.pixelColor(18, 30)); // the margin line
        // The caret row's number: " 1" fills two places with 52 lines, "1" one
        // place; below the digits only the ground shows.
        EXPECT_EQ(caretLine, image.pixelColor(5, 16));
        EXPECT_EQ(lines == 52 ? caretLine : QColor(Qt::white), image.pixelColor(16, 16));
        EXPECT_EQ(QColor(Qt::white), image.pixelColor(5, 28)); // other rows: on white
    }
}

TEST_F(EditTicketCtrl, ASelectedSpecialCharacterIsDrawnInverted) {
    // Row 0 holds a special character and a break, and row 1 holds a variable.
    editor->InsertSpecialChar(0xF020, 0);
    QTest::keyClick(editor, Qt::Key_Return);
    editor->InsertSpecialChar(0xF14A, 5000000);
    const QImage& glyph = TicketGlyph(139);
    ASSERT_FALSE(glyph.isNull());

    // Compares one 12×12 cell with a picture, skipping column 0 because the caret may be drawn
    // there.
    auto cellMatches = [&](const QImage& image, QPoint corner, const QImage& picture) {
        for (int y = 0; y < kCell; ++y)
            for (int x = 1; x < kCell; ++x) // column 0 may hold the caret
                if (image.pixel(corner.x() + x, corner.y() + y) != picture.pixel(x, y)) return false;
        return true;
    };
    QImage inverted = glyph;
    inverted.invertPixels();

    EXPECT_TRUE(cellMatches(Grab(), CellCorner(0, 0), glyph));
    QTest::keyClick(editor, Qt::Key_Up);
    QTest::keyClick(editor, Qt::Key_Left);
    ASSERT_EQ((TicketPos{0, 0}), editor->Model().Caret());
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier); // the special character and the break
    const QImage image = Grab();
    EXPECT_TRUE(cellMatches(image, CellCorner(0, 0), inverted));
    // A selected break shows nothing.
    for (int x = 1; x < kCell; ++x) EXPECT_EQ(QColor(Qt::white), image.pixelColor(CellCorner(1, 0) + QPoint(x, 6)));
    // The unselected variable on row 1 is drawn normally, as picture 186.
    EXPECT_TRUE(cellMatches(image, CellCorner(0, 1), TicketGlyph(186)));
}

TEST_F(EditTicketCtrl, AFieldOfFiftyTwoRowsScrollsOneRowAtATime) {
    editor->SetTicketLineCount(52);
    Resize(5);
    std::vector<TYPE_MENU_CHAR> cells(52);
    for (int r = 0; r < 52; ++r) {
        // There are 51 breaks and then Ａ on the last row, so the field fills all 52 rows.
        cells[static_cast<std::size_t>(r)].Char = r == 51 ? std::string("\x82\x60") /* Ａ */ : key::LineBreak;
    }
    editor->SetTicketData(cells);
    EXPECT_EQ(4, editor->Model().GetLastVisibleRow());
    for (int down = 1; down <= 51; ++down) {
        QTest::keyClick(editor, Qt::Key_Down);
        ASSERT_EQ(down, editor->Model().Caret().row);
        // The window shows 5 rows, so the view starts to scroll only once the caret passes row 4.
        // For example, down = 5 makes row 1 the first visible row.
        EXPECT_EQ(std::max(0, down - 4), editor->Model().GetFirstVisibleRow()) << down;
    }
    // Down onto a last line without break puts the caret after its character.
    EXPECT_EQ(QRect(kCell + 5, 4 * kCell + 5, 1, kCell), editor->CaretRect());
    // The last row's character is drawn in the bottom row of the window.
    const QImage image = Grab();
    int ink = 0;
    // Counts non-white pixels in column 0 of the window's bottom row, where the field's last row
    // shows after scrolling.
    for (int x = 5; x < 17; ++x)
        for (int y = 4 * kCell + 5; y < 5 * kCell + 5; ++y)
            if (image.pixelColor(x, y) != QColor(Qt::white)) ++ink;
    EXPECT_GT(ink, 10);
    for (int up = 0; up < 51; ++up) QTest::keyClick(editor, Qt::Key_Up);
    // Going up 51 times scrolls back to the top one row at a time.
    EXPECT_EQ(0, editor->Model().GetFirstVisibleRow());
}

TEST_F(EditTicketCtrl, AClickPlacesTheCaretAndTakesTheFocus) {
    QTest::keyClicks(editor, QStringLiteral("abcd"));
    dialog.GotoDlgCtrl(10204);
    // Clicking inside cell 1 puts the caret before it and takes the focus back from the plain
    // edit.
    QTest::mouseClick(editor, Qt::LeftButton, {}, CellCorner(1, 0) + QPoint(3, 3));
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ((TicketPos{1, 0}), editor->Model().Caret());
    // A click below and right of all text puts the caret after the last of the four characters.
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 3, editor->height() - 3));
    EXPECT_EQ((TicketPos{4, 0}), editor->Model().Caret());
}

TEST_F(EditTicketCtrl, ADisabledEditorDrawsItsCharactersGrey) {
    QTest::keyClicks(editor, QStringLiteral("a"));
    editor->SetEnabled(0);
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_FALSE(editor->Model().IsEnabled());
    const QImage image = Grab();
    const QPoint corner = CellCorner(0, 0);
    // Disabled, both the typed cell and the empty cells are drawn grey (211, 211, 211). Enabling
    // restores white.
    EXPECT_EQ(QColor(211, 211, 211), image.pixelColor(corner + QPoint(11, 0)));
    // The empty cells beside it are as grey: the text shows on no band.
    EXPECT_EQ(QColor(211, 211, 211), image.pixelColor(CellCorner(5, 0) + QPoint(6, 6)));
    EXPECT_EQ(QColor(211, 211, 211), image.pixelColor(CellCorner(1, 3) + QPoint(6, 6)));
    editor->SetEnabled(1);
    EXPECT_EQ(QColor(Qt::white), Grab().pixelColor(corner + QPoint(11, 0)));
    EXPECT_EQ(QColor(Qt::white), Grab().pixelColor(CellCorner(5, 0) + QPoint(6, 6)));
}

TEST_F(EditTicketCtrl, WritesAPictureOfAnEditorWithTextASpecialCharacterAndAVariable) {
    editor->SetTicketLineCount(6);
    editor->SetShowLineNumbers(1);
    editor->resize(editor->sizeHint());
    TypeText(editor, Q("本日のランチ"));
    editor->InsertSpecialChar(0xF022, 0);
    QTest::keyClick(editor, Qt::Key_Return);
    TypeText(editor, Q("価格"));
    editor->InsertSpecialChar(0xF14A, 5000000);
    TypeText(editor, Q("円"));
    QTest::keyClick(editor, Qt::Key_Return);
    editor->InsertSpecialChar(0xF141, 9010000);
    QTest::keyClick(editor, Qt::Key_Return);
    TypeText(editor, Q("ありがとうございました"));
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);

    // Only writes a picture of the editor, scaled three times; nothing is checked.
    SaveArtifact(Grab().scaled(editor->width() * 3, editor->height() * 3), QStringLiteral("edit_ticket_ctrl.png"));
}

TEST(TicketGlyphs, EveryPictureNumberOfSpecialCharactersAndVariablesHasAPicture) {
    // Every special-character code from 0xF020 to 0xF033 maps to a picture.
    for (int code = 0xF020; code <= 0xF033; ++code) {
        const int id = CDataConfig::GetCellBitmapId(1, CCommon::IntToHex(code, 1), 0);
        EXPECT_FALSE(TicketGlyph(id).isNull()) << id;
    }
    // Every variable code from 0xF141 to 0xF15D has 12 pieces, and each piece is a cell-sized
    // picture.
    for (int code = 0xF141; code <= 0xF15D; ++code)
        for (int k = 0; k < 12; ++k) {
            const int id = CVariableConfig::GetBitmapId(code, k);
            const QImage& picture = TicketGlyph(id);
            ASSERT_FALSE(picture.isNull()) << std::hex << code << " piece " << k << ": " << std::dec << id;
            EXPECT_EQ(QSize(kCell, kCell), picture.size());
        }
    // Special characters are framed numbers: 1 and 20 differ.
    EXPECT_NE(TicketGlyph(139), TicketGlyph(158));
    // A number with no picture yields a null image, which is what the checks above tell apart.
    EXPECT_TRUE(TicketGlyph(0).isNull());
}
