// The menu screen's ticket text, ticket form and option pages, and one menu
// edited through all four pages, saved to a settings file and read back.
#include "support/ui/screen_fixture.h"

#include "files/file_io.h"
#include "model/keys.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/user_messages.h"
#include "support/ui/modal_driver.h"
#include "ui/dialogs/char_valiable.h"
#include "ui/screens/c06_menu.h"

#include <QComboBox>
#include <QTest>

#include <string>
#include <vector>

namespace {

using key::MenuKey;

// Scripts the menu screen through its ticket text, ticket form and option pages, checking what
// each page shows, which controls a model disables, how input is checked on apply, and that one
// menu edited on every page comes back whole from a saved settings file. Each test opens screen 6
// through OpenMenu, whose script switches pages with SelectPage and addresses a page's controls
// after OnPage, with -1 used for the screen's own controls such as the menu number and apply
// button. Cells builds Shift-JIS character records cut or padded to a cell count, and AllParts
// lists the setting parts handed to the file writer.
std::vector<TYPE_MENU_CHAR> Cells(const char* utf8, int count) {
    std::vector<TYPE_MENU_CHAR> cells;
    for (const QChar c : QString::fromUtf8(utf8)) {
        TYPE_MENU_CHAR cell;
        cell.Char = ToSj(QString(c));
        cells.push_back(cell);
    }
    cells.resize(static_cast<std::size_t>(count));
    return cells;
}

class MenuPages : public ScreenFixture {
protected:
    // Model 1 is the one with every form option usable, as the form page test shows.
    MenuPages() { UseModel(1, 0, 1); }

    bool OpenMenu(const std::function<void(C06_Menu&)>& script) { return Open<C06_Menu>(6, script); }
    int MenuInt(const char* k, int menu) { return Data().GetInt(MenuKey(k, menu)); }
    int MenuIntAt(const char* k, int menu, int index) { return Data().GetIntAt(MenuKey(k, menu), index); }
    std::string ItemText(int id, int index) {
        return Control<QComboBox>(id)->itemText(index).toStdString();
    }
};

// ---- Ticket text page ----

TEST_F(MenuPages, AFreshTicketPageShowsFiftyTwoNumberedLinesAndTheDefaultAttributes) {
    // The editor holds 52 lines of up to 28 characters and at most 500 characters; an empty ticket
    // already counts 1, so the counter reads 1/500 and five inserted characters read 6.
    OpenMenu([&](C06_Menu& s) {
        SelectPage(1);
        OnPage(1);
        const CTicketEditorModel& editor = s.TicketPage().Editor()->Model();
        EXPECT_EQ(editor.GetTicketLineCount(), 52);
        EXPECT_EQ(editor.GetTicketMaxLineChars(), 28);
        EXPECT_EQ(editor.GetTicketMaxChars(), 500);
        EXPECT_NE(editor.GetLineNumberMargin(), 0);
        EXPECT_EQ(Text(CMenuTicketLayout::IDC_FONT), "２４ドット");
        EXPECT_EQ(Text(CMenuTicketLayout::IDC_Y_TIMES), "１．０倍");
        EXPECT_EQ(Text(CMenuTicketLayout::IDC_X_TIMES), "１．０倍");
        EXPECT_EQ(Text(CMenuTicketLayout::IDC_REVERSE), "反転しない");
        EXPECT_EQ(Text(CMenuTicketLayout::IDC_LINE_PITCH), "なし");
        EXPECT_EQ(Text(CMenuTicketLayout::IDC_COUNTER), "文字数：　　１／５００");
    });
}

TEST_F(MenuPages, AMagnificationActsOnTheSelectedCellsOnly) {
    OpenMenu([&](C06_Menu& s) {
        SelectPage(1);
        OnPage(1);
        CEditTicketCtrl* editor = s.TicketPage().Editor();
        Focus(CMenuTicketLayout::IDC_EDITOR);
        editor->InsertText("ＡＢＣＤＥ"_sj);
        EXPECT_EQ(Text(CMenuTicketLayout::IDC_COUNTER), "文字数：　　６／５００");
        // No selection: nothing existing changes.
        Choose(CMenuTicketLayout::IDC_Y_TIMES, 4);
        std::vector<TYPE_MENU_CHAR> cells;
        editor->GetTicketData(cells);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(cells[static_cast<std::size_t>(i)].YTimes, 0);
        Choose(CMenuTicketLayout::IDC_Y_TIMES, 0);
        // Choosing in the combo takes the focus, so the editor is focused again before the shifted
        // arrow keys; with the caret after the fifth cell, three steps left select cells 2 to 4,
        // and only those take the value 2.
        Focus(CMenuTicketLayout::IDC_EDITOR);
        for (int i = 0; i < 3; ++i) QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
        Choose(CMenuTicketLayout::IDC_Y_TIMES, 2); // ２．０倍
        editor->GetTicketData(cells);
        const int expected[] = {0, 0, 2, 2, 2};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(cells[static_cast<std::size_t>(i)].YTimes, expected[i]) << i;
    });
}

TEST_F(MenuPages, TheCaretOnAVariableShowsItsParametersAndAttributes) {
    OpenMenu([&](C06_Menu& s) {
        SelectPage(1);
        OnPage(1);
        CEditTicketCtrl* editor = s.TicketPage().Editor();
        Focus(CMenuTicketLayout::IDC_EDITOR);
        Choose(CMenuTicketLayout::IDC_FONT, 0);
        // The variable is inserted with the font chosen just before; stepping left and right puts
        // the caret back after it, which is when the page reads the variable and shows its
        // parameters and font.
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF141, 4010203); // "04010203"
        Focus(CMenuTicketLayout::IDC_EDITOR);
        QTest::keyClick(editor, Qt::Key_Left);
        QTest::keyClick(editor, Qt::Key_Right);
        EXPECT_EQ(Text(CMenuTicketLayout::IDC_PARAMETERS), "変数パラメータ：０１，０２，０３");
        EXPECT_EQ(Selected(CMenuTicketLayout::IDC_FONT), 0);
    });
}

TEST_F(MenuPages, TheVariablePickerInsertsItsChoiceAtTheCaret) {
    OpenMenu([&](C06_Menu& s) {
        SelectPage(1);
        OnPage(1);
        Focus(CMenuTicketLayout::IDC_EDITOR);
        s.TicketPage().Editor()->InsertText("Ａ"_sj);
        int pickers = 0;
        // DriveModalWindows runs the press and hands each modal window that opens to the handler;
        // the picker's decision is taken as it stands, the variable lands after the letter as a
        // cell of CharType 2, and the focus returns to the editor once the screen is active again.
        DriveModalWindows([&] { Press(CMenuTicketLayout::IDC_VARIABLE); },
                          [&](QWidget* window) {
                              if (auto* picker = dynamic_cast<CCharValiable*>(window)) {
                                  ++pickers;
                                  picker->OnDecide();
                              }
                          });
        EXPECT_EQ(pickers, 1);
        std::vector<TYPE_MENU_CHAR> cells;
        s.TicketPage().Editor()->GetTicketData(cells);
        EXPECT_EQ(cells[0].Char, "Ａ"_sj);
        EXPECT_EQ(cells[1].CharType, 2);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        EXPECT_EQ(Focused(), CMenuTicketLayout::IDC_EDITOR);
    });
}

// ---- Ticket form page ----

TEST_F(MenuPages, TheFormPageDisablesWhatTheModelLacks) {
    // Model 1 allows everything, model 2 loses the images and model 3 also the perforations and
    // roll B, while roll A stays usable on each.
    struct Case {
        int model;
        bool images, perforations, rollB;
    };
    for (const Case c : {Case{1, true, true, true}, Case{2, false, true, true}, Case{3, false, false, false}}) {
        UseModel(c.model, 0, 1);
        OpenMenu([&](C06_Menu&) {
            OnPage(2);
            EXPECT_EQ(Usable(CMenuForm::IDC_FIRST_IMAGE), c.images) << c.model;
            EXPECT_EQ(Usable(CMenuForm::IDC_FIRST_Y + 1), c.images) << c.model;
            EXPECT_EQ(Usable(10171), c.images) << c.model;
            EXPECT_EQ(Usable(CMenuForm::IDC_FIRST_PERFORATION + 4), c.perforations) << c.model;
            EXPECT_EQ(Usable(10161), c.perforations) << c.model;
            EXPECT_EQ(Usable(CMenuForm::IDC_ROLL_B), c.rollB) << c.model;
            EXPECT_TRUE(Usable(CMenuForm::IDC_ROLL_A)) << c.model;
        });
    }
}

// Zero means no perforation and any value from 21 to 182 passes; 20, 183 and an empty field are
// refused, leaving page 2 shown with the focus on the field and menu 1 still current.
TEST_F(MenuPages, APerforationIsNoneOrWithinItsRange) {
    struct Case {
        const char* text;
        bool passes;
    };
    for (const Case c : {Case{"0", true}, Case{"21", true}, Case{"182", true}, Case{"20", false},
                         Case{"183", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        OpenMenu([&](C06_Menu& s) {
            OnPage(2);
            // Set, not typed: a field left empty fills in its minimum.
            Focus(CMenuForm::IDC_TICKET_SIZE);
            SetText(CMenuForm::IDC_FIRST_PERFORATION + 2, c.text);
            OnPage(-1);
            Press(C06_Menu::IDC_APPLY);
            OnPage(2);
            if (!c.passes) {
                EXPECT_EQ(CurrentPage(), 2) << c.text;
                EXPECT_EQ(Focused(), CMenuForm::IDC_FIRST_PERFORATION + 2) << c.text;
            }
            EXPECT_EQ(s.GetCurrentMenu(), 1);
        });
        // A value of 0 matches what the data already holds, so it passes without any change being
        // registered.
        EXPECT_EQ(Registered(), c.passes && std::string(c.text) != "0") << c.text;
        if (c.passes) {
            // Field offset 2 is the third perforation, stored at the 1-based index 3.
            EXPECT_EQ(MenuIntAt(key::MenuPerforations, 1, 3), std::atoi(c.text)) << c.text;
        }
        // The value and the screen's changed flag are reset so that each case starts from the same
        // data.
        Data().SetIntAt(MenuKey(key::MenuPerforations, 1), 3, 0, 0);
        Data().SetScreenChanged(6, 0);
    }
}

// Roll B is disabled on model 3, so roll A is the last tab stop, and stepping back from the apply
// button lands on it.
TEST_F(MenuPages, OnModel3ShiftTabFromApplyLandsOnTheChosenRollPaper) {
    UseModel(3, 0, 1);
    OpenMenu([&](C06_Menu& s) {
        SelectPage(2);
        OnPage(2);
        EXPECT_EQ(s.FormPage().GetLastTabControl(), CMenuForm::IDC_ROLL_A);
        s.SendMessage(WM_USER_PREV_FIELD, C06_Menu::IDC_APPLY, 0);
        EXPECT_EQ(Focused(), CMenuForm::IDC_ROLL_A);
    });
}

// ---- Option page ----

TEST_F(MenuPages, SetTicketListsShowNumberedNamesCutToTwentyFourBytes) {
    // Thirteen double-byte characters take 26 bytes; the list cuts them to 24, leaving twelve
    // behind the prefix "002  ".
    Data().SetCharRecord(MenuKey(key::MenuName, 2), Cells("あいうえおかきくけこさしす", 27), 0);
    Data().SetIntAt(MenuKey(key::MenuSetMenu, 1), 2, 2, 0);
    OpenMenu([&](C06_Menu&) {
        OnPage(3);
        // The list holds an unused entry at index 0 and then menus 1 to 300, so index n is menu n;
        // control 10303 shows set slot 2, which holds menu 2, and control 10306 writes slot 5.
        auto* combo = Control<QComboBox>(10303);
        ASSERT_EQ(combo->count(), 301);
        EXPECT_EQ(ItemText(10303, 0), "未使用");
        EXPECT_EQ(ItemText(10303, 2), "002  あいうえおかきくけこさし");
        EXPECT_EQ(Selected(10303), 2);
        Choose(10306, 300);
        OnPage(-1);
        Press(C06_Menu::IDC_APPLY);
    });
    EXPECT_EQ(MenuIntAt(key::MenuSetMenu, 1, 2), 2);
    EXPECT_EQ(MenuIntAt(key::MenuSetMenu, 1, 5), 300);
}

// Typing a menu number and moving the focus to apply switches the current menu to 12; after
// applying the new name, all five set ticket lists and the menu name field show it.
TEST_F(MenuPages, ARenamedMenuShowsInEverySetTicketListAfterApply) {
    OpenMenu([&](C06_Menu& s) {
        OnPage(-1);
        Type(C06_Menu::IDC_MENU_NO, "12");
        Focus(C06_Menu::IDC_APPLY);
        ASSERT_EQ(s.GetCurrentMenu(), 12);
        OnPage(0);
        Focus(CMenuName_Price::IDC_NAME);
        s.NamePricePage().Ctrl<CEditTicketCtrl>(CMenuName_Price::IDC_NAME)->InsertText("ソバ"_sj);
        OnPage(-1);
        Press(C06_Menu::IDC_APPLY);
        OnPage(3);
        for (int id = CMenuOption::IDC_FIRST_SET_MENU; id < CMenuOption::IDC_FIRST_SET_MENU + 5; ++id)
            EXPECT_EQ(ItemText(id, 12), "012  ソバ") << id;
        OnPage(-1);
        EXPECT_EQ(Text(C06_Menu::IDC_MENU_NAME), "ソバ");
    });
}

// ---- One menu through all four pages, saved and read back ----

std::vector<TYPE_SETTING_MENU> AllParts(const CListItemConfig& lists) {
    // The list starts with a 0, 0 entry and then takes each tree line whose part id lies from 1 to
    // 999, except part 49, as its line index and part id.
    std::vector<TYPE_SETTING_MENU> parts{{0, 0}};
    for (int i = 0; i < CListItemConfig::kTreeLines; ++i) {
        const int part = lists.m_settingMenuTree[static_cast<std::size_t>(i)].partId;
        if (part > 0 && part < 1000 && part != 49) parts.push_back({static_cast<std::uint8_t>(i), part});
    }
    return parts;
}

// Each Choose index is expected back as the stored value, and the five-character ticket text is
// stored with a count of 6.
TEST_F(MenuPages, AMenuEditedOnEveryPageSurvivesASavedAndReopenedFile) {
    OpenMenu([&](C06_Menu& s) {
        OnPage(-1);
        Type(C06_Menu::IDC_MENU_NO, "7");
        Focus(C06_Menu::IDC_APPLY);
        OnPage(0);
        Focus(CMenuName_Price::IDC_NAME);
        s.NamePricePage().Ctrl<CEditTicketCtrl>(CMenuName_Price::IDC_NAME)->InsertText("うどん"_sj);
        Choose(CMenuName_Price::IDC_GROUP, 3);
        Tick(CMenuName_Price::IDC_CUSTOMER_COUNT, false);
        Choose(CMenuName_Price::IDC_TAX_KIND, 1);
        Type(CMenuName_Price::IDC_COUPON_COUNT, "11");
        Type(CMenuName_Price::IDC_FIRST_SALES_PRICE, "480");
        Type(CMenuName_Price::IDC_FIRST_SALES_PRICE + 1, "450");
        Choose(CMenuName_Price::IDC_FIRST_PAYMENT, 2);
        Type(CMenuName_Price::IDC_FIRST_PRINT_PRICE, "440");
        Choose(CMenuName_Price::IDC_COLOR, 3);
        SelectPage(1);
        OnPage(1);
        Focus(CMenuTicketLayout::IDC_EDITOR);
        s.TicketPage().Editor()->InsertText("かけうどん"_sj);
        Snapshot("menu_ticket_layout_text");
        SelectPage(2);
        OnPage(2);
        Choose(CMenuForm::IDC_TICKET_SIZE, 4);
        Click(CMenuForm::IDC_FIXED + 1);
        Click(CMenuForm::IDC_ROLL_B);
        Choose(CMenuForm::IDC_FIRST_IMAGE, 1);
        Type(CMenuForm::IDC_FIRST_Y, "35");
        Type(CMenuForm::IDC_FIRST_X, "12");
        Type(CMenuForm::IDC_FIRST_PERFORATION, "50");
        SelectPage(3);
        OnPage(3);
        Tick(1285, true);
        Choose(10302, 9);
        OnPage(-1);
        Register();
    });
    // No message at all is expected, so none of the edits raised a warning or question.
    EXPECT_TRUE(Messages().empty());
    ASSERT_TRUE(Registered());

    const std::string path = folder.File("MENU7.KXP");
    std::vector<int> menus, accounts;
    for (int m = 1; m <= 300; ++m) menus.push_back(m);
    for (int a = 1; a <= Lists().GetAccountCount(1); ++a) accounts.push_back(a);
    // All 300 menus and every account are saved; reloading model 1 then clears the data, which the
    // zero price of menu 7 confirms before the file is read back.
    ASSERT_EQ(app->m_fileIO.SaveFile(path, AllParts(Lists()), menus, accounts), 0);
    UseModel(1, 0, 1);
    ASSERT_EQ(MenuIntAt(key::MenuSalesPrice, 7, 1), 0);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(CArchiveReader::LoadFile(path, bytes), 0);
    CArchiveReader reader(bytes);
    // ReadFile reports success as 1, while SaveFile and LoadFile are expected to return 0.
    ASSERT_EQ(app->m_fileIO.ReadFile(reader), 1);

    EXPECT_EQ(Data().GetMenuNameText(7), "うどん"_sj);
    EXPECT_EQ(MenuInt(key::MenuGroup, 7), 3);
    EXPECT_EQ(MenuInt(key::MenuCustmCount, 7), 0);
    EXPECT_EQ(MenuInt(key::MenuTaxKind, 7), 1);
    EXPECT_EQ(MenuInt(key::MenuPadCount, 7), 11);
    EXPECT_EQ(MenuIntAt(key::MenuSalesPrice, 7, 1), 480);
    EXPECT_EQ(MenuIntAt(key::MenuSalesPrice, 7, 2), 450);
    EXPECT_EQ(MenuIntAt(key::MenuSalesType, 7, 1), 2);
    EXPECT_EQ(MenuIntAt(key::MenuPrintPrice, 7, 1), 440);
    EXPECT_EQ(MenuInt(key::MenuKdColor, 7), 3);
    std::vector<TYPE_MENU_CHAR> text;
    Data().GetCharRecord(MenuKey(key::MenuChar, 7), text);
    EXPECT_EQ(CDataConfig::CharArrayToText(text), "かけうどん"_sj);
    EXPECT_EQ(MenuInt(key::MenuCharCount, 7), 6);
    EXPECT_EQ(MenuInt(key::MenuTicketSize, 7), 4);
    // The second fixed-format button and roll B are stored as 1, and the first image line keeps
    // image 1, Y 35, X 12 and perforation 50.
    EXPECT_EQ(MenuInt(key::MenuTicketFormat, 7), 1);
    EXPECT_EQ(MenuInt(key::MenuRollPaper, 7), 1);
    EXPECT_EQ(MenuIntAt(key::MenuBitMap, 7, 1), 1);
    EXPECT_EQ(MenuIntAt(key::MenuBitMapYTimes, 7, 1), 35);
    EXPECT_EQ(MenuIntAt(key::MenuBitMapXTimes, 7, 1), 12);
    EXPECT_EQ(MenuIntAt(key::MenuPerforations, 7, 1), 50);
    EXPECT_EQ(MenuInt(key::MenuKitchenPrinterLst, 7), 4);
    EXPECT_EQ(MenuInt(key::MenuKitchenPrinter, 7), 3);
    EXPECT_EQ(MenuIntAt(key::MenuSetMenu, 7, 1), 9);

    // The screen shows the read menu again.
    OpenMenu([&](C06_Menu& s) {
        OnPage(-1);
        Type(C06_Menu::IDC_MENU_NO, "7");
        Focus(C06_Menu::IDC_APPLY);
        EXPECT_EQ(s.GetCurrentMenu(), 7);
        EXPECT_EQ(Text(C06_Menu::IDC_MENU_NAME), "うどん");
        OnPage(0);
        EXPECT_EQ(Text(CMenuName_Price::IDC_FIRST_SALES_PRICE), "480");
        OnPage(2);
        EXPECT_EQ(Selected(CMenuForm::IDC_FIXED), 1);
        OnPage(3);
        EXPECT_TRUE(Ticked(1285));
    });
}

} // namespace
