// Special characters: the pattern controls, the list in picker and edit mode,
// and the dot editor's store.
#include "support/ui/artifacts.h"
#include "model/common.h"
#include "model/keys.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "support/ui/shell_fixture.h"
#include "ui/controls/special_char_btn_ctrl.h"
#include "ui/controls/special_char_ctrl.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/screens/c01_term_shop.h"
#include "ui/screens/c23_00_special_char.h"
#include "ui/screens/c23_01_special_char_edit.h"
#include "ui/shell/screen_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Builds an n×n pattern of '0' characters with at most one '1', so Pattern(16, 17) is 256
// characters with index 17 set. A negative setIndex leaves every dot clear. Later tests treat the
// index as row * n + column: a click on row 3, column 2 is expected to give Pattern(16, 3 * 16 +
// 2), which sets index 50.
std::string Pattern(int n, int setIndex) {
    std::string p(static_cast<std::size_t>(n * n), '0');
    if (setIndex >= 0) p[static_cast<std::size_t>(setIndex)] = '1';
    return p;
}

// Looks the id up in the dialog and clicks it as a QAbstractButton. If the id is not a button,
// ASSERT_NE fails the test and returns only from Click, so the calling test goes on running.
void Click(CDialogBase& dialog, int id) {
    auto* button = dynamic_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Each test starts from a store filled by InitAll(1, 0, 0). Stored patterns and screen-changed
// flags come from that store plus whatever the test writes through data().
class SpecialCharFixture : public ShellFixture {
protected:
    SpecialCharFixture() { app->m_dataInit.InitAll(1, 0, 0); }
    CDataConfig& data() { return app->m_data; }
};

} // namespace

// Pattern(16, 17) is first set on both controls. A 255-character string is one short of 16 × 16 =
// 256, so both controls must refuse it and keep the earlier pattern.
TEST(SpecialCharControls, PatternOfTheWrongLengthLeavesTheGridAsItWas) {
    CSpecialCharBtnCtrl button;
    CSpecialCharCtrl grid;
    button.SetPattern(Pattern(16, 17));
    grid.SetPattern(Pattern(16, 17));
    const std::string shortPattern(255, '1');
    button.SetPattern(shortPattern);
    grid.SetPattern(shortPattern);
    EXPECT_EQ(button.GetPattern(), Pattern(16, 17));
    EXPECT_EQ(grid.GetPattern(), Pattern(16, 17));
}

// '7' is read as a dot of value 7, 'x' as a clear dot and '1' as 1, so the first four characters
// read back as "7010". The grid takes the text as it is, while the button is first given
// SetDotCount(16, 16).
TEST(SpecialCharControls, DigitsAreSetDotsWrittenBackAsTheirDigitOtherCharactersAreClear) {
    std::string text = Pattern(16, -1);
    text[0] = '7';
    text[1] = 'x';
    text[2] = '1';
    CSpecialCharCtrl grid;
    grid.SetPattern(text);
    EXPECT_EQ(grid.Dot(0, 0), 7);
    EXPECT_EQ(grid.Dot(0, 1), 0);
    EXPECT_EQ(grid.GetPattern().substr(0, 4), "7010");
    CSpecialCharBtnCtrl button;
    button.SetDotCount(16, 16);
    button.SetPattern(text);
    EXPECT_EQ(button.GetPattern().substr(0, 4), "7010");
}

// Invert(false) flips all 256 dots, so the one set dot becomes the only clear one. Dot(16, 16)
// lies past the last row and column and reads 0. Clear(false) then empties the pattern.
TEST(SpecialCharControls, InvertTogglesThePatternOnlyAndClearEmptiesIt) {
    CSpecialCharCtrl grid;
    grid.SetPattern(Pattern(16, 0));
    grid.Invert(false);
    std::string expected(256, '1');
    expected[0] = '0';
    EXPECT_EQ(grid.GetPattern(), expected);
    EXPECT_EQ(grid.Dot(16, 16), 0); // outside the 16-dot pattern
    grid.Clear(false);
    EXPECT_EQ(grid.GetPattern(), std::string(256, '0'));
}

// Buttons 10001–10020 are the 16-dot characters and 10021–10040 the 24-dot ones, as the
// size-restriction test shows, so 10040 is 24-dot character twenty. The pick must close the list
// with result 0 and send exactly one WM_USER_INSERT_CHAR to the owner.
TEST_F(SpecialCharFixture, PickingTwentyFourDotCharacterTwentySendsItsCodeToTheOwnerAndCloses) {
    static const DlgItem items[] = {{IDC_BACK, Kind::ButtonCtrl, "戻る", 5, 5, 40, 14}};
    CRecordingDialog owner(DlgTemplate{.number = 1, .caption = "owner", .cx = 60, .cy = 30, .items = items});
    C23_00SpecialChar list;
    list.SetMode(C23_00SpecialChar::kPickerMode);
    list.SetOwnerWindow(&owner);
    const int result = DriveModal(list, [&] { Click(list, 10040); });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(list.isVisible());
    ASSERT_EQ(owner.UserMessages().size(), 1u);
    EXPECT_EQ(owner.UserMessages()[0], (LoggedMessage{WM_USER_INSERT_CHAR, 0xF033, 24000000}));
}

// 16-dot character one gives 0xF020, and 24-dot character twenty gave 0xF033, which is 0xF020 +
// 19. The lParam differs between the sizes: 16000000 here and 24000000 there.
TEST_F(SpecialCharFixture, PickingSixteenDotCharacterOneSendsF020With16000000) {
    static const DlgItem items[] = {{IDC_BACK, Kind::ButtonCtrl, "戻る", 5, 5, 40, 14}};
    CRecordingDialog owner(DlgTemplate{.number = 1, .caption = "owner", .cx = 60, .cy = 30, .items = items});
    C23_00SpecialChar list;
    list.SetMode(C23_00SpecialChar::kPickerMode);
    list.SetOwnerWindow(&owner);
    DriveModal(list, [&] { Click(list, 10001); });
    ASSERT_EQ(owner.UserMessages().size(), 1u);
    EXPECT_EQ(owner.UserMessages()[0], (LoggedMessage{WM_USER_INSERT_CHAR, 0xF020, 16000000}));
}

// Focusing the address field (10105) makes field 1 the remembered one. The special-character
// button then opens the picker as a nested modal window, and DriveModalWindows passes that window
// to the callback. The picked character must land in the remembered field only, while the shop
// name (10104) stays empty. An ASSERT inside a lambda returns from that lambda only.
TEST_F(SpecialCharFixture, PickFromTheTermShopScreenLandsInTheRememberedTicketField) {
    C01_Term_Shop screen;
    screen.SetScreenNumber(1);
    DriveModal(screen, [&] {
        auto* address = dynamic_cast<CEditTicketCtrl*>(screen.GetDlgItem(10105));
        ASSERT_NE(address, nullptr);
        address->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(screen.GetRememberedField(), 1);
        int pickers = 0;
        DriveModalWindows([&] { Click(screen, C01_Term_Shop::kSpecialCharId); },
                          [&](QWidget* window) {
                              auto* list = dynamic_cast<C23_00SpecialChar*>(window);
                              ASSERT_NE(list, nullptr);
                              ++pickers;
                              Click(*list, 10040);
                          });
        EXPECT_EQ(pickers, 1);
        std::vector<TYPE_MENU_CHAR> cells;
        address->GetTicketData(cells);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells[0].CharType, 1);
        // The code's case is the store's business; the code itself must be 0xF033.
        EXPECT_EQ(CCommon::HexToInt(cells[0].Char), 0xF033) << cells[0].Char;
        EXPECT_EQ(dynamic_cast<CEditTicketCtrl*>(screen.GetDlgItem(10104))->GetCharCount(), 0);
        screen.EndDialog(0);
    });
}

// A fresh list is built for each restriction. Restriction 1 must leave only the 16-dot buttons
// 10001–10020 enabled, and restriction 2 only the 24-dot buttons 10021–10040.
TEST_F(SpecialCharFixture, SizeRestrictionDisablesTheOtherSizesButtons) {
    for (int restriction : {1, 2}) {
        C23_00SpecialChar list;
        list.SetMode(C23_00SpecialChar::kPickerMode);
        list.SetSizeRestriction(restriction);
        DriveModal(list, [&] {
            for (int n = 0; n < 20; ++n) {
                EXPECT_EQ(list.GetDlgItem(10001 + n)->isEnabled(), restriction == 1) << n;
                EXPECT_EQ(list.GetDlgItem(10021 + n)->isEnabled(), restriction == 2) << n;
            }
            list.EndDialog(0);
        });
    }
}

// Store slot 5 of the 24-dot patterns shows on button 10025, which is 10021 + 4, so store slots
// count from 1. The list is made through the registry's number 23. With no restriction, both first
// buttons are enabled.
TEST_F(SpecialCharFixture, ListShowsTheStoredPatternsAndScreen23IsRegistered) {
    ASSERT_EQ(data().SetStringAt(key::SpecialChar24, 5, Pattern(24, 30), 0), 0);
    auto screen = CScreenRegistry::Instance().Create(23);
    ASSERT_NE(dynamic_cast<C23_00SpecialChar*>(screen.get()), nullptr);
    DriveModal(*screen, [&] {
        EXPECT_EQ(screen->Ctrl<CSpecialCharBtnCtrl>(10025)->GetPattern(), Pattern(24, 30));
        EXPECT_TRUE(screen->GetDlgItem(10001)->isEnabled());
        EXPECT_TRUE(screen->GetDlgItem(10021)->isEnabled());
        Click(*screen, IDC_BACK);
    });
}

// SetCharIndex counts from 0, so index 2 edits store slot 3, and index 0 edits slot 1 in the later
// tests. Button 10001 clears the pattern. Registering must then write 256 zeros and mark screen 23
// as changed.
TEST_F(SpecialCharFixture, ClearThenRegisterStoresAllZerosAndMarksScreen23) {
    ASSERT_EQ(data().SetStringAt(key::SpecialChar16, 3, Pattern(16, 40), 0), 0);
    C23_01SpecialCharEdit editor;
    editor.SetDotSize(16);
    editor.SetCharIndex(2);
    editor.SetScreenNumber(23);
    DriveModal(editor, [&] {
        Click(editor, 10001);
        Click(editor, IDC_REGISTER);
    });
    EXPECT_EQ(data().GetStringAt(key::SpecialChar16, 3), std::string(256, '0'));
    EXPECT_EQ(data().IsScreenChanged(23), 1);
}

// The flag is reset first, so a flag left over from setup cannot hide the result. Inverting twice
// with 10002 gives back the stored pattern. Registering then finds no difference: it writes
// nothing, leaves the flag at 0 and still closes with 0.
TEST_F(SpecialCharFixture, RegisteringAnUnchangedPatternStoresNothingAndSetsNoFlag) {
    ASSERT_EQ(data().SetStringAt(key::SpecialChar24, 20, Pattern(24, 100), 0), 0);
    data().SetScreenChanged(23, 0);
    C23_01SpecialCharEdit editor;
    editor.SetDotSize(24);
    editor.SetCharIndex(19);
    editor.SetScreenNumber(23);
    const int result = DriveModal(editor, [&] {
        Click(editor, 10002);
        Click(editor, 10002); // inverted twice: the pattern as stored
        Click(editor, IDC_REGISTER);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(data().GetStringAt(key::SpecialChar24, 20), Pattern(24, 100));
    EXPECT_EQ(data().IsScreenChanged(23), 0);
}

// A 24-dot pattern has 24 × 24 = 576 dots. Stored dot 0 is the only set one, so after inverting,
// every dot is '1' except index 0.
TEST_F(SpecialCharFixture, InvertThenRegisterStoresTheInvertedPattern) {
    ASSERT_EQ(data().SetStringAt(key::SpecialChar24, 1, Pattern(24, 0), 0), 0);
    C23_01SpecialCharEdit editor;
    editor.SetDotSize(24);
    editor.SetCharIndex(0);
    editor.SetScreenNumber(23);
    DriveModal(editor, [&] {
        Click(editor, 10002);
        Click(editor, IDC_REGISTER);
    });
    std::string expected(576, '1');
    expected[0] = '0';
    EXPECT_EQ(data().GetStringAt(key::SpecialChar24, 1), expected);
}

// IDNO is queued as the answer to the question that Back raises after the drawing. The press lands
// 5 pixels into the cell at row 3, column 2, with cells taken as 16 pixels wide, and must set
// Dot(3, 2). Answering No must leave the stored pattern and the flag at 0 as they were.
TEST_F(SpecialCharFixture, BackAfterDrawingAnsweredNoKeepsTheStoredPattern) {
    ASSERT_EQ(data().SetStringAt(key::SpecialChar16, 1, Pattern(16, -1), 0), 0);
    data().SetScreenChanged(23, 0);
    boxes.Answer(IDNO);
    C23_01SpecialCharEdit editor;
    editor.SetDotSize(16);
    editor.SetCharIndex(0);
    editor.SetScreenNumber(23);
    DriveModal(editor, [&] {
        auto* grid = editor.Ctrl<CSpecialCharCtrl>(C23_01SpecialCharEdit::kGridId);
        QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 16 + 5, 3 * 16 + 5));
        QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 16 + 5, 3 * 16 + 5));
        QApplication::processEvents();
        EXPECT_EQ(grid->Dot(3, 2), 1);
        // The grid's notice brought the drawing into the preview.
        EXPECT_EQ(editor.Ctrl<CSpecialCharCtrl>(C23_01SpecialCharEdit::kPreviewId)->GetPattern(),
                  Pattern(16, 3 * 16 + 2));
        Click(editor, IDC_BACK);
    });
    EXPECT_EQ(data().GetStringAt(key::SpecialChar16, 1), Pattern(16, -1));
    EXPECT_EQ(data().IsScreenChanged(23), 0);
}

TEST_F(SpecialCharFixture, WritesPicturesOfTheDotEditorAndTheList) {
    // The heart is 16 rows of 16 characters, so it fills exactly the 256 dots of a 16-dot pattern
    // in slot 1.
    std::string heart =
        "0000000000000000"
        "0011100000111000"
        "0111110001111100"
        "1111111011111110"
        "1111111111111110"
        "1111111111111110"
        "0111111111111100"
        "0011111111111000"
        "0001111111110000"
        "0000111111100000"
        "0000011111000000"
        "0000001110000000"
        "0000000100000000"
        "0000000000000000"
        "0000000000000000"
        "0000000000000000";
    ASSERT_EQ(data().SetStringAt(key::SpecialChar16, 1, heart, 0), 0);
    // Waits 30 ms so that pending events can run before the widget is saved as a picture.
    auto save = [&](QWidget& w, const QString& name) {
        QTest::qWait(30);
        SaveArtifact(w, name);
    };
    C23_01SpecialCharEdit editor;
    editor.SetDotSize(16);
    editor.SetCharIndex(0);
    DriveModal(editor, [&] {
        save(editor, "special_char_editor16.png");
        editor.EndDialog(0);
    });
    C23_01SpecialCharEdit editor24;
    editor24.SetDotSize(24);
    editor24.SetCharIndex(0);
    DriveModal(editor24, [&] {
        // Button 10402 is clicked before the 24-dot editor is pictured.
        editor24.Ctrl<QAbstractButton>(10402)->click();
        save(editor24, "special_char_editor24.png");
        editor24.EndDialog(0);
    });
    // No SetMode call is made, so the list is pictured in its default mode, restricted to 16-dot
    // characters.
    C23_00SpecialChar list;
    list.SetSizeRestriction(C23_00SpecialChar::kOnly16);
    DriveModal(list, [&] {
        save(list, "special_char_list.png");
        list.EndDialog(0);
    });
}
