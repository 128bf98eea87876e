// The numeric field: what leaving it does to its text, its validity check
// (range and step code), the characters it takes and its text limit.
#include "support/ui/modal_driver.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/framework/dialog_base.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Three numeric fields: 10201 is the one most tests type into, 10202 carries style::Number and
// refuses signs, and 10203 exists only as a place for the focus to come from.
constexpr DlgItem kItems[] = {
    {10201, Kind::EditNumeric, "", 5, 5, 50, 13},
    {10202, Kind::EditNumeric, "", 5, 20, 50, 13, style::Number},
    {10203, Kind::EditNumeric, "", 5, 35, 50, 13},
};
constexpr DlgTemplate kTemplate{.number = 993, .cx = 100, .cy = 60, .items = kItems};

// Only min and max need giving; the rest default, so {1, 999, true} means 1 to 999 with zero
// padding, step code 1 and no empty value.
struct Range {
    int min, max;
    bool zeroPad = false;
    int step = 1;
    bool emptyAllowed = false;
};

class NumericField : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.Create(nullptr);
        ASSERT_TRUE(ShowActive(&dialog));
        field = dialog.Ctrl<CEditNumericCtrl>(10201);
        digitsOnly = dialog.Ctrl<CEditNumericCtrl>(10202);
    }
    // Every test calls this before typing or checking, so the range, padding, step code and empty
    // rule the field checks against are the ones the case names.
    static void Apply(CEditNumericCtrl* f, const Range& r) {
        f->SetEditMin(r.min);
        f->SetEditMax(r.max);
        f->SetEditZeroPad(r.zeroPad);
        f->SetEditStepCode(r.step);
        f->SetEditEmptyAllowed(r.emptyAllowed);
    }
    // Types `keys` into the emptied field and leaves it with Tab; the text it then shows.
    std::string TypeAndLeave(CEditNumericCtrl* f, const QString& keys) {
        // The focus comes first so the clicks reach the edit; the text is cleared because all
        // cases share one field and would otherwise type after the previous case's text.
        f->setFocus();
        f->SetText("");
        QTest::keyClicks(f, keys);
        // Tab moves the focus on, and leaving is what rewrites the text; the check that the focus
        // is gone keeps an unrewritten text from passing as the result.
        QTest::keyClick(f, Qt::Key_Tab);
        EXPECT_FALSE(f->hasFocus());
        return f->GetText();
    }
    // The dialog is created in SetUp, and the field pointers point at its controls.
    CDialogBase dialog{kTemplate};
    CEditNumericCtrl* field = nullptr;
    CEditNumericCtrl* digitsOnly = nullptr;
};

} // namespace

TEST_F(NumericField, LeavingRewritesTheText) {
    // Each case gives the range applied, the keys typed, the text shown after leaving and what
    // CheckValue answers; for example "1.5" with 1 to 999 padded reads as 1 and shows "001", three
    // digits because 999 has three.
    struct Case {
        Range range;
        const char* typed;
        const char* shown;
        bool valid;
    } const cases[] = {
        {{1, 999, true}, "5", "005", true},
        {{1, 999, true}, "", "001", true},          // an emptied field takes the minimum
        {{0, 99999}, "00012", "12", true},
        {{1, 999}, "-", "0", false},                // "-" alone reads as 0, below the minimum
        {{0, 99999, false, 1, true}, "", "", false}, // empty allowed: stays empty, reads -1
        {{1, 999, true}, "-5", "-5", false},        // a negative value is never padded
        {{1, 999, true}, "1.5", "001", true},
        {{0, 999999, true}, "1", "000001", true},
    };
    // Apply runs again on every pass because the field keeps the last case's settings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Apply(field, c.range);
        EXPECT_EQ(c.shown, TypeAndLeave(field, QString::fromLatin1(c.typed)));
        EXPECT_EQ(c.valid, field->CheckValue());
    }
}

TEST_F(NumericField, StepCodeTwoWantsALastDigitOfZeroExceptAtTheLimits) {
    Apply(field, {10, 100000, false, 2});
    // 155 fails on its last digit and 150 and 160 pass; 5 and 100010 fail as outside 10 to 100000,
    // though 100010 ends in zero; -1 fails too.
    const std::pair<int, bool> cases[] = {{155, false}, {150, true}, {160, true}, {10, true},
                                          {100000, true}, {5, false}, {100010, false}, {-1, false}};
    for (const auto& [value, valid] : cases) {
        field->SetValue(value);
        EXPECT_EQ(valid, field->CheckValue()) << value;
    }
}

// SetValue(-1) leaves the text empty and GetValue reads -1, and with the empty value not allowed
// that fails even a minimum of 0.
TEST_F(NumericField, AnEmptyFieldFailsAMinimumOfZero) {
    Apply(field, {0, 99});
    field->SetValue(-1);
    EXPECT_EQ("", field->GetText());
    EXPECT_EQ(-1, field->GetValue());
    EXPECT_FALSE(field->CheckValue());
}

TEST_F(NumericField, ValuesAreShownPaddedToTheDigitsOfTheMaximum) {
    // The pad width comes from the maximum: 999999 has six digits, so 1 shows as "000001" and the
    // text limit is 6; without padding 7 stays "7", and CountDigits counts the minus sign of -5 as
    // a digit.
    Apply(field, {0, 999999, true});
    EXPECT_EQ("000001", field->FormatValue(1));
    field->SetValue(1);
    EXPECT_EQ("000001", field->GetText());
    EXPECT_EQ(6, field->GetLimitText());
    Apply(field, {0, 99999});
    EXPECT_EQ("7", field->FormatValue(7));
    EXPECT_EQ(2, CEditNumericCtrl::CountDigits(-5));
}

TEST_F(NumericField, TakesDigitsAndSignsOnlyAndNoMoreThanTheMaximumsDigits) {
    Apply(field, {0, 999});
    field->setFocus();
    // Letters are dropped while '-' and '.' are taken, and after "1-." the three-character limit
    // from 999 refuses "2345".
    QTest::keyClicks(field, QStringLiteral("1a-.x2345"));
    EXPECT_EQ("1-.", field->GetText()) << "three characters, the digits of 999";
    Apply(digitsOnly, {0, 999});
    digitsOnly->setFocus();
    QTest::keyClicks(digitsOnly, QStringLiteral("-1.2"));
    EXPECT_EQ("12", digitsOnly->GetText()) << "the template's digits-only style refuses signs";
}

TEST_F(NumericField, CtrlVDoesNothingButAPasteFromTheMenuIsCheckedOnLeaving) {
    Apply(field, {1, 999, true});
    QApplication::clipboard()->setText(QStringLiteral("7x"));
    field->setFocus();
    field->SetText("");
    // Ctrl+V leaves the field empty, while paste() puts in "7x" unfiltered; leaving then reads it
    // as 7 and pads it to "007".
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ("", field->GetText());
    field->paste(); // what the context menu's paste does
    EXPECT_EQ("7x", field->GetText());
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ("007", field->GetText());
}

// Only digits, signs, Backspace and Tab reach the edit: the editing
// combinations of the toolkit (undo, redo, select all, delete word) do nothing.
TEST_F(NumericField, UndoRedoAndSelectAllKeysDoNothing) {
    Apply(field, {0, 99999});
    field->setFocus();
    field->SetText("");
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("34"));
    // The text is "134" here, so any earlier text coming back would show that undo worked.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ("134", field->GetText()) << "undo";
    QTest::keyClick(field, Qt::Key_Backspace);
    // Both Ctrl+Y and Ctrl+Shift+Z are tried as redo after the Backspace has made "13".
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ("13", field->GetText()) << "redo";
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(field->hasSelectedText()) << "select all";
    // Ctrl+Backspace would delete a word and Ctrl+H is the Backspace control character; neither
    // changes "13".
    QTest::keyClick(field, Qt::Key_Backspace, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ("13", field->GetText()) << "control characters";
    // Left puts the caret between 1 and 3, Delete removes the 3, and 7 typed after the 1 gives
    // "17".
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QStringLiteral("7"));
    EXPECT_EQ("17", field->GetText()) << "the caret keys and Delete are the edit's own";
}

TEST_F(NumericField, GettingTheFocusSelectsTheWholeText) {
    Apply(field, {0, 99999});
    field->SetValue(1234);
    // The focus is moved to 10203 first, so the field then gains it anew, by a mouse reason, and
    // must select all of "1234".
    dialog.GotoDlgCtrl(10203);
    field->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QStringLiteral("1234"), field->selectedText());
}

TEST_F(NumericField, AButtonThatTakesNoFocusSeesTheRewrittenValue) {
    // The focus never leaves the field, yet the command reads the committed value.
    constexpr static DlgItem items[] = {
        {10201, Kind::EditNumeric, "", 5, 5, 50, 13},
        {10001, Kind::PushButton, "実行", 5, 25, 50, 14},
    };
    constexpr static DlgTemplate t{.number = 994, .cx = 80, .cy = 45, .items = items};
    // The command records the text it reads when the button is clicked, and the EN_KILLFOCUS
    // handler counts the notifications the field sends.
    struct Screen : CDialogBase {
        Screen() : CDialogBase(t) {
            MapCommand(10001, [this](int) { seen = Ctrl<CEditNumericCtrl>(10201)->GetText(); });
            MapNotify(EN_KILLFOCUS, 10201, [this](int) { ++killFocus; });
        }
        std::string seen;
        int killFocus = 0;
    } screen;
    screen.Create(nullptr);
    ASSERT_TRUE(ShowActive(&screen));
    auto* f = screen.Ctrl<CEditNumericCtrl>(10201);
    Apply(f, {1, 999, true});
    auto* button = screen.GetDlgItem(10001);
    // Without focus the button leaves the focus in the field, yet the command reads "005" and one
    // kill-focus notification has been sent.
    button->setFocusPolicy(Qt::NoFocus);
    f->setFocus();
    QTest::keyClicks(f, QStringLiteral("5"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(f->hasFocus());
    EXPECT_EQ("005", screen.seen);
    EXPECT_EQ(1, screen.killFocus);
    // A second click with nothing typed since leaves the count at 1.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(1, screen.killFocus) << "nothing typed since: nothing to commit again";
}

TEST_F(NumericField, OpeningTheContextMenuIsNotLeavingTheField) {
    Apply(field, {1, 999, true});
    field->setFocus();
    field->SetText("");
    QTest::keyClicks(field, QStringLiteral("5"));
    // A keyboard context-menu event is sent straight to the field; the popup then open is the
    // menu, and the text stays "5", unpadded, since no leaving happened.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &menuEvent);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ("5", field->GetText()) << "the menu took the focus, the field was not left";
    // Closing the menu keeps a popup from staying open after the test.
    menu->close();
}
