// The menu screen: loading and moving between menus, the leave question,
// 適用, the kitchen-printer boxes, the tax copy, the automatic ticket face,
// and the name and price page's rules.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c06_menu.h"
#include "ui/screens/c08_menu_copy.h"
#include "ui/shell/screen_registry.h"

#include <QComboBox>

#include <string>
#include <vector>

namespace {

using key::MenuKey;

// One line of text as cells, padded with empty cells to `count`.
std::vector<TYPE_MENU_CHAR> Cells(const char* utf8, int count) {
    // Each UTF-8 character becomes one cell with font 0. The resize then pads with
    // value-initialised cells, or cuts the text when it is longer than count, so "カレー" with 27
    // gives three filled cells and 24 empty ones.
    std::vector<TYPE_MENU_CHAR> cells;
    const QString text = QString::fromUtf8(utf8);
    for (const QChar c : text) {
        TYPE_MENU_CHAR cell;
        cell.Char = ToSj(QString(c));
        cell.Font = 0;
        cells.push_back(cell);
    }
    cells.resize(static_cast<std::size_t>(count));
    return cells;
}

// Fixture that opens screen 6 and remembers which page the page-relative helpers look on. The
// screen's own controls and its pages reuse control ids, so lookups must be switched.
class MenuScreen : public ScreenFixture {
protected:
    MenuScreen() { UseModel(1, 0, 1); }

    bool OpenMenu(const std::function<void(C06_Menu&)>& script) { return Open<C06_Menu>(6, script); }

    // Stores the name as 27 cells, the width every test here uses for a menu name record.
    void SetName(int menu, const char* utf8) { Data().SetCharRecord(MenuKey(key::MenuName, menu), Cells(utf8, 27), 0); }
    int MenuInt(const char* k, int menu) { return Data().GetInt(MenuKey(k, menu)); }
    int MenuIntAt(const char* k, int menu, int index) { return Data().GetIntAt(MenuKey(k, menu), index); }
    // Page ids repeat the screen's (10201 is the menu number and the coupon
    // count): look on `page` first, -1 the screen.
    void On(int page) {
        // m_on is where Shown, GoTo and Step send the lookup back after reaching a screen-level
        // control.
        m_on = page;
        OnPage(page);
    }
    std::string Shown() {
        // The number field belongs to the screen, so the lookup switches to it and back; otherwise
        // the id could resolve to a page control that has the same id.
        OnPage(-1);
        const std::string text = Text(C06_Menu::IDC_MENU_NO);
        OnPage(m_on);
        return text;
    }
    std::vector<TYPE_MENU_CHAR> EditorCells(C06_Menu& s) {
        std::vector<TYPE_MENU_CHAR> cells;
        // Reads the face from the ticket layout page's editor rather than the store, so
        // unregistered edits are visible.
        s.TicketPage().Editor()->GetTicketData(cells);
        return cells;
    }
    void GoTo(int menu) {
        OnPage(-1);
        Type(C06_Menu::IDC_MENU_NO, std::to_string(menu));
        // Every test reads the new menu only after the focus has moved from the number field to
        // 適用.
        Focus(C06_Menu::IDC_APPLY);
        OnPage(m_on);
    }
    void Step(int id) {
        OnPage(-1);
        // Unlike a plain Press, which looks on the current page, this reaches the screen's step
        // buttons from any page.
        Press(id);
        OnPage(m_on);
    }
    int m_on = -1;
};

TEST_F(MenuScreen, OpensOnMenuOneWithTheFirstPageAndTheBackwardStepsDisabled) {
    SetName(1, "カレー");
    OpenMenu([&](C06_Menu& s) {
        EXPECT_EQ(s.GetCurrentMenu(), 1);
        // The number is shown zero-padded to three digits.
        EXPECT_EQ(Shown(), "001");
        EXPECT_EQ(Text(C06_Menu::IDC_MENU_NAME), "カレー");
        EXPECT_EQ(CurrentPage(), 0);
        EXPECT_FALSE(Usable(C06_Menu::IDC_FIRST));
        EXPECT_FALSE(Usable(C06_Menu::IDC_PREV));
        EXPECT_TRUE(Usable(C06_Menu::IDC_NEXT));
        EXPECT_TRUE(Usable(C06_Menu::IDC_LAST));
        EXPECT_EQ(Focused(), C06_Menu::IDC_MENU_NO);
        // One snapshot is taken for each of the four pages, in order.
        Snapshot("menu_name_price");
        SelectPage(1);
        Snapshot("menu_ticket_layout");
        SelectPage(2);
        Snapshot("menu_form");
        SelectPage(3);
        Snapshot("menu_option");
    });
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MenuScreen, TheNumberFieldKeepsToOneAndThreeHundred) {
    OpenMenu([&](C06_Menu& s) {
        On(0);
        // 0 is raised to 1 and 999 lowered to 300; an emptied field is refilled with the current
        // menu.
        GoTo(0);
        EXPECT_EQ(Shown(), "001");
        EXPECT_EQ(s.GetCurrentMenu(), 1);
        Type(C06_Menu::IDC_MENU_NO, "");
        Focus(C06_Menu::IDC_APPLY);
        EXPECT_EQ(Shown(), "001");
        GoTo(999);
        EXPECT_EQ(Shown(), "300");
        EXPECT_EQ(s.GetCurrentMenu(), 300);
        // Menu 300 edited, the field left showing 999: no question, still 300.
        Type(CMenuName_Price::IDC_FIRST_SALES_PRICE, "120");
        // 999 clamps to the menu already shown, so the edit is not questioned and stays on the
        // page unregistered.
        GoTo(999);
        EXPECT_EQ(s.GetCurrentMenu(), 300);
        OnPage(0);
        EXPECT_EQ(Text(CMenuName_Price::IDC_FIRST_SALES_PRICE), "120");
    });
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MenuScreen, StepButtonsMoveAndStopAtTheEnds) {
    OpenMenu([&](C06_Menu& s) {
        // No On call has been made, so m_on is -1 and these presses reach the screen buttons
        // directly.
        Press(C06_Menu::IDC_LAST);
        EXPECT_EQ(s.GetCurrentMenu(), 300);
        Press(C06_Menu::IDC_PREV);
        EXPECT_EQ(s.GetCurrentMenu(), 299);
        EXPECT_TRUE(Usable(C06_Menu::IDC_NEXT));
        // From 299 the next step lands on the last menu, which disables NEXT and LAST and puts the
        // focus back on the number field.
        Step(C06_Menu::IDC_NEXT);
        EXPECT_EQ(Shown(), "300");
        EXPECT_FALSE(Usable(C06_Menu::IDC_NEXT));
        EXPECT_FALSE(Usable(C06_Menu::IDC_LAST));
        EXPECT_TRUE(Usable(C06_Menu::IDC_FIRST));
        EXPECT_EQ(Focused(), C06_Menu::IDC_MENU_NO);
        Press(C06_Menu::IDC_FIRST);
        EXPECT_EQ(s.GetCurrentMenu(), 1);
    });
}

TEST_F(MenuScreen, LeavingAChangedMenuAsks) {
    // Index 1 of the sales-price record is what IDC_FIRST_SALES_PRICE edits, so 100 is the value
    // each part checks after the screen closes.
    Data().SetIntAt(MenuKey(key::MenuSalesPrice, 5), 1, 100, 0);
    // Cancel: the menu stays with its edit.
    OpenMenu([&](C06_Menu& s) {
        On(0);
        GoTo(5);
        Type(CMenuName_Price::IDC_FIRST_SALES_PRICE, "200");
        // The reply is set before the action that raises the question, and nothing is stored
        // afterwards.
        Answer(IDCANCEL);
        Step(C06_Menu::IDC_NEXT);
        EXPECT_EQ(s.GetCurrentMenu(), 5);
        EXPECT_EQ(Shown(), "005");
        OnPage(0);
        EXPECT_EQ(Text(CMenuName_Price::IDC_FIRST_SALES_PRICE), "200");
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(MenuIntAt(key::MenuSalesPrice, 5, 1), 100);

    // No: menu 6 shown, menu 5 keeps its price.
    OpenMenu([&](C06_Menu& s) {
        On(0);
        GoTo(5);
        Type(CMenuName_Price::IDC_FIRST_SALES_PRICE, "200");
        Answer(IDNO);
        Step(C06_Menu::IDC_NEXT);
        EXPECT_EQ(s.GetCurrentMenu(), 6);
    });
    EXPECT_EQ(MenuIntAt(key::MenuSalesPrice, 5, 1), 100);
    EXPECT_FALSE(Registered());

    // Yes with a wrong price: the price is focused on its page, menu 5 stays.
    OpenMenu([&](C06_Menu& s) {
        On(0);
        GoTo(5);
        // 205 is not a multiple of ten, so it fails the rule tested further down.
        Type(CMenuName_Price::IDC_FIRST_SALES_PRICE, "205");
        // Page 2 is shown when Yes is given, so finding page 0 afterwards proves the screen moves
        // to the failing field's page.
        SelectPage(2);
        Answer(IDYES);
        Step(C06_Menu::IDC_NEXT);
        EXPECT_EQ(s.GetCurrentMenu(), 5);
        EXPECT_EQ(Shown(), "005");
        EXPECT_EQ(CurrentPage(), 0);
        EXPECT_EQ(Focused(), CMenuName_Price::IDC_FIRST_SALES_PRICE);
    });
    // back() is used because the leave question comes first and the input error second.
    EXPECT_EQ(Messages().back(), "入力項目に誤りがあります。");
    EXPECT_EQ(MenuIntAt(key::MenuSalesPrice, 5, 1), 100);

    // Yes with a good price: stored, screen 6 marked, menu 6 shown.
    OpenMenu([&](C06_Menu& s) {
        On(0);
        GoTo(5);
        // 250 passes the ten-yen check that 205 failed.
        Type(CMenuName_Price::IDC_FIRST_SALES_PRICE, "250");
        Answer(IDYES);
        Step(C06_Menu::IDC_NEXT);
        EXPECT_EQ(s.GetCurrentMenu(), 6);
    });
    EXPECT_EQ(MenuIntAt(key::MenuSalesPrice, 5, 1), 250);
    EXPECT_TRUE(Registered());
}

TEST_F(MenuScreen, ApplyStoresOnlyAChangedMenuAndStays) {
    OpenMenu([&](C06_Menu& s) {
        On(0);
        // Pressing 適用 with nothing edited registers nothing and only returns the focus to the
        // number field.
        Focus(CMenuName_Price::IDC_COUPON_COUNT);
        Press(C06_Menu::IDC_APPLY);
        EXPECT_EQ(Focused(), C06_Menu::IDC_MENU_NO);
        EXPECT_FALSE(Registered());
        Type(CMenuName_Price::IDC_COUPON_COUNT, "3");
        Press(C06_Menu::IDC_APPLY);
        EXPECT_TRUE(Registered());
        EXPECT_EQ(s.GetCurrentMenu(), 1);
        EXPECT_EQ(Focused(), C06_Menu::IDC_MENU_NO);
        // The coupon count is stored under MenuPadCount, and menu 1 is reloaded after storing.
        EXPECT_EQ(MenuInt(key::MenuPadCount, 1), 3);
        // Reloaded: the print price is usable now the count is above 1.
        EXPECT_TRUE(Usable(CMenuName_Price::IDC_FIRST_PRINT_PRICE));
    });
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MenuScreen, KitchenPrinterBoxesStoreTheMaskAndTheFirstPrinter) {
    OpenMenu([&](C06_Menu&) {
        On(3);
        Tick(1284, true);
        Tick(1286, true);
        // The mask and the first printer are written together on 適用, and clearing every box resets
        // both to 0, not only the mask.
        Press(C06_Menu::IDC_APPLY);
        EXPECT_EQ(MenuInt(key::MenuKitchenPrinterLst, 1), 10);
        EXPECT_EQ(MenuInt(key::MenuKitchenPrinter, 1), 2);
        Tick(1284, false);
        Tick(1286, false);
        Press(C06_Menu::IDC_APPLY);
    });
    EXPECT_EQ(MenuInt(key::MenuKitchenPrinterLst, 1), 0);
    EXPECT_EQ(MenuInt(key::MenuKitchenPrinter, 1), 0);
}

TEST_F(MenuScreen, LoadingAMenuCreatesItsTaxCopyAndChoosingATaxRewritesIt) {
    Data().SetInt(MenuKey(key::MenuTaxKind, 2), 1, 0);
    // Menu 2 has a tax kind but no copy yet.
    ASSERT_FALSE(Data().HasKey(MenuKey(key::MenuTaxKindVerStr, 2)));
    OpenMenu([&](C06_Menu&) {
        GoTo(2);
        // Loading menu 2 writes the copy into the store at once, before any register.
        EXPECT_EQ(MenuInt(key::MenuTaxKindVerStr, 2), 1);
        // Choosing a tax rewrites only the copy; MenuTaxKind keeps 1, as the end of the test
        // checks.
        Choose(CMenuName_Price::IDC_TAX_KIND, 0);
        EXPECT_EQ(MenuInt(key::MenuTaxKindVerStr, 2), 0);
        // Not registered: the next load copies MenuTaxKind again.
        Answer(IDNO);
        GoTo(3);
        GoTo(2);
        EXPECT_EQ(MenuInt(key::MenuTaxKindVerStr, 2), 1);
    });
    EXPECT_EQ(MenuInt(key::MenuTaxKind, 2), 1);
}

TEST_F(MenuScreen, AutomaticTicketFaceCopiesTheNameAndAsksOnlyOverAFirstCharacter) {
    SetName(1, "ラーメン");
    // Later lines hold text, the first cell is empty: replaced without a question.
    std::vector<TYPE_MENU_CHAR> text = Cells("", 500);
    text[30] = Cells("Ｘ", 1)[0];
    Data().SetCharRecord(MenuKey(key::MenuChar, 1), text, 0);
    OpenMenu([&](C06_Menu& s) {
        On(0);
        Press(CMenuName_Price::IDC_AUTO_TICKET);
        const std::vector<TYPE_MENU_CHAR> cells = EditorCells(s);
        ASSERT_GE(cells.size(), 5u);
        // The name is written from the first cell with font 1, one cell per character, and the
        // cell after the last character stays empty.
        EXPECT_EQ(cells[0].Char, "ラ"_sj);
        EXPECT_EQ(cells[0].Font, 1);
        EXPECT_EQ(cells[3].Char, "ン"_sj);
        EXPECT_TRUE(cells[4].Char.empty());
        // Now the first cell holds a character: asked, No keeps the text.
        SetName(1, "");
        Answer(IDNO);
        Press(CMenuName_Price::IDC_AUTO_TICKET);
        EXPECT_EQ(EditorCells(s)[0].Char, "ラ"_sj);
    });
    // Two presses gave one question, because the first press, over an empty first cell, asked
    // nothing.
    EXPECT_EQ(Messages(), std::vector<std::string>{"券面データは、既に入力済みです。既存のデータを置き換えますか？"});
    // Nothing stored without registering.
    std::vector<TYPE_MENU_CHAR> stored;
    Data().GetCharRecord(MenuKey(key::MenuChar, 1), stored);
    // The automatic face reached only the editor; the stored record still has an empty first cell.
    EXPECT_TRUE(stored[0].Char.empty());
}

TEST_F(MenuScreen, AutomaticTicketFaceIsOfferedForTheFixedFormatOnly) {
    Data().SetInt(MenuKey(key::MenuTicketFormat, 1), 1, 0);
    OpenMenu([&](C06_Menu&) {
        On(0);
        EXPECT_FALSE(Usable(CMenuName_Price::IDC_AUTO_TICKET));
        SelectPage(2);
        // Picking the fixed format on page 2 enables the button before anything is stored.
        Click(CMenuForm::IDC_FIXED);
        SelectPage(0);
        EXPECT_TRUE(Usable(CMenuName_Price::IDC_AUTO_TICKET));
        // The format change is an edit, so No is set for leaving menu 1. Menu 2, with no format
        // stored, offers the button, and menu 1 comes back with its stored format 1 and the button
        // off.
        Answer(IDNO);
        GoTo(2);
        EXPECT_TRUE(Usable(CMenuName_Price::IDC_AUTO_TICKET));
        GoTo(1);
        EXPECT_FALSE(Usable(CMenuName_Price::IDC_AUTO_TICKET));
    });
}

TEST_F(MenuScreen, AutomaticTicketFaceKeepsTheWholeToolLimit) {
    SetName(1, "ラーメン");
    // The other menus hold 31998 characters: a face of 4 characters (count 5) does not fit.
    for (int m = 2; m <= 300; ++m) Data().SetInt(MenuKey(key::MenuCharCount, m), m == 2 ? 31998 - 298 : 1, 0);
    OpenMenu([&](C06_Menu& s) {
        On(0);
        Press(CMenuName_Price::IDC_AUTO_TICKET);
        // After the limit message the editor stays empty.
        EXPECT_TRUE(EditorCells(s)[0].Char.empty());
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定可能な文字数（32000文字）を超えています。"});
}

TEST_F(MenuScreen, CharactersFromThePickersReachTheTicketPageOnly) {
    OpenMenu([&](C06_Menu& s) {
        // Sent while page 0 is shown, the character is dropped; on the ticket layout page it is
        // inserted.
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF020, 1000000);
        EXPECT_TRUE(EditorCells(s)[0].Char.empty());
        SelectPage(1);
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF020, 1000000);
        // A picked character is stored with CharType 1.
        EXPECT_EQ(EditorCells(s)[0].CharType, 1);
    });
}

TEST_F(MenuScreen, AMenuChosenInTheMenuListIsShownAfterTheLeaveQuestion) {
    OpenMenu([&](C06_Menu& s) {
        On(0);
        // Reselecting the shown menu is ignored, and the next call checks that this holds even
        // after an edit.
        s.SendMessage(WM_USER_SELECT_MENU, 1, 0); // the menu shown: nothing happens
        Type(CMenuName_Price::IDC_FIRST_SALES_PRICE, "300");
        s.SendMessage(WM_USER_SELECT_MENU, 1, 0);
        EXPECT_TRUE(Messages().empty());
        Answer(IDNO);
        // Choosing another menu asks the leave question once; No drops the typed 300, so menu 1's
        // sales price stays 0.
        s.SendMessage(WM_USER_SELECT_MENU, 123, 0);
        EXPECT_EQ(s.GetCurrentMenu(), 123);
        EXPECT_EQ(Shown(), "123");
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(MenuIntAt(key::MenuSalesPrice, 1, 1), 0);
}

TEST_F(MenuScreen, TheMainWindowMakesTheMenuAndMenuCopyScreens) {
    // The registry builds screens by number; 6 and 8 must give the menu and menu copy types with
    // their captions.
    const std::unique_ptr<CDialogBase> menu = CScreenRegistry::Instance().Create(6);
    const std::unique_ptr<CDialogBase> copy = CScreenRegistry::Instance().Create(8);
    ASSERT_NE(dynamic_cast<C06_Menu*>(menu.get()), nullptr);
    ASSERT_NE(dynamic_cast<C08_MenuCopy*>(copy.get()), nullptr);
    EXPECT_EQ(dynamic_cast<C06_Menu*>(menu.get())->GetScreenNumber(), 6);
    EXPECT_EQ(dynamic_cast<C08_MenuCopy*>(copy.get())->GetScreenNumber(), 8);
    EXPECT_EQ(menu->Template().caption, std::string("メニュー"));
    EXPECT_EQ(copy->Template().caption, std::string("コピー（メニュー）"));
}

// ---- Name and price page ----

TEST_F(MenuScreen, WithoutCardPaymentPricesAToCAreDisabled) {
    // Replaces the fixture's model setting. The coupon count of 3 keeps the count from disabling
    // the print prices, so only the card-payment setting acts on prices A to C.
    UseModel(1, 0, 0);
    Data().SetInt(MenuKey(key::MenuPadCount, 1), 3, 0);
    OpenMenu([&](C06_Menu&) {
        On(0);
        for (int i = 0; i < 3; ++i) {
            // Payments start at price A, while the price fields start with the standard price,
            // hence +i for payments and +1+i for prices.
            EXPECT_FALSE(Usable(CMenuName_Price::IDC_FIRST_PAYMENT + i));
            EXPECT_FALSE(Usable(CMenuName_Price::IDC_FIRST_SALES_PRICE + 1 + i));
            EXPECT_FALSE(Usable(CMenuName_Price::IDC_FIRST_PRINT_PRICE + 1 + i));
        }
        // The standard print price stays usable, since a count of 3 allows print prices.
        EXPECT_TRUE(Usable(CMenuName_Price::IDC_FIRST_PRINT_PRICE));
    });
}

TEST_F(MenuScreen, TheCouponCountEnablesThePrintPrices) {
    OpenMenu([&](C06_Menu&) {
        On(0);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(Usable(CMenuName_Price::IDC_FIRST_PRINT_PRICE + i));
        // A count of 2 enables all four print prices, and an empty count disables them again; each
        // change is checked after the focus leaves the count field.
        Type(CMenuName_Price::IDC_COUPON_COUNT, "2");
        Focus(CMenuName_Price::IDC_FIRST_SALES_PRICE);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Usable(CMenuName_Price::IDC_FIRST_PRINT_PRICE + i));
        Type(CMenuName_Price::IDC_COUPON_COUNT, "");
        Focus(CMenuName_Price::IDC_FIRST_SALES_PRICE);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(Usable(CMenuName_Price::IDC_FIRST_PRINT_PRICE + i));
    });
}

TEST_F(MenuScreen, SalesPricesKeepTheTenYenRuleUnlessPaidByIcCard) {
    struct Case {
        int field; // 0 standard, 1 price A
        const char* price;
        int method; // payment method position of price A
        bool passes;
    };
    // 105 fails the ten-yen rule and 110 passes; 99999 passes for the standard price although it
    // is not a multiple of ten. Price A at 105 passes with method position 5 and fails with
    // positions 0 and 4.
    const Case cases[] = {
        {0, "105", 0, false}, {0, "110", 0, true},  {0, "99999", 0, true},
        {1, "105", 0, false}, {1, "105", 5, true},  {1, "105", 4, false},
    };
    for (const Case& c : cases) {
        OpenMenu([&](C06_Menu& s) {
        On(0);
            Choose(CMenuName_Price::IDC_FIRST_PAYMENT, c.method);
            Type(CMenuName_Price::IDC_FIRST_SALES_PRICE + c.field, c.price);
            Press(C06_Menu::IDC_APPLY);
            // Either way the screen stays on menu 1 after 適用.
            EXPECT_EQ(s.GetCurrentMenu(), 1);
        });
        // A case passes when the typed value is stored; a refused one leaves the 0 that the reset
        // at the end of each case writes back.
        EXPECT_EQ(MenuIntAt(key::MenuSalesPrice, 1, c.field + 1) == std::stoi(c.price), c.passes)
            << c.field << " " << c.price << " method " << c.method;
        Data().SetIntAt(MenuKey(key::MenuSalesPrice, 1), c.field + 1, 0, 0);
    }
}

TEST_F(MenuScreen, TaxChoicesShowTheRatesInFullWidth) {
    Data().SetInt(key::TAX, 800, 0);
    Data().SetInt(key::ReducedTax, 8, 0);
    OpenMenu([&](C06_Menu&) {
        auto* combo = Control<QComboBox>(CMenuName_Price::IDC_TAX_KIND);
        ASSERT_EQ(combo->count(), 2);
        // TAX 800 shows as 8 and ReducedTax 8 as 8, each right-aligned in three full-width places
        // padded with full-width spaces; TAX 1000 shows as １０.
        EXPECT_EQ(combo->itemText(0).toStdString(), "消費税率（　　８％）");
        EXPECT_EQ(combo->itemText(1).toStdString(), "軽減税率（　　８％）");
    });
    Data().SetInt(key::TAX, 1000, 0);
    OpenMenu([&](C06_Menu&) {
        EXPECT_EQ(Control<QComboBox>(CMenuName_Price::IDC_TAX_KIND)->itemText(0).toStdString(), "消費税率（　１０％）");
    });
}

TEST_F(MenuScreen, ProductCodeNeedsOption33Or34AndAModelOtherThan3) {
    struct Case {
        int model, option33, option34;
        bool usable;
    };
    // The code and its label need option 33 or 34 set, and model 3 keeps them disabled even with
    // both options set.
    for (const Case c : {Case{1, 0, 0, false}, Case{1, 1, 0, true}, Case{2, 0, 1, true}, Case{3, 1, 1, false}}) {
        UseModel(c.model, 0, 1);
        Data().SetIntAt(key::Option, 33, c.option33, 0);
        Data().SetIntAt(key::Option, 34, c.option34, 0);
        OpenMenu([&](C06_Menu&) {
        On(0);
            EXPECT_EQ(Usable(CMenuName_Price::IDC_PRODUCT_CODE), c.usable) << c.model;
            EXPECT_EQ(Usable(CMenuName_Price::IDC_PRODUCT_LABEL), c.usable) << c.model;
        });
    }
}

} // namespace
