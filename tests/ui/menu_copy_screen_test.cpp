// The menu copy screen: sources, targets, the item boxes and their groups,
// the refusals, the whole-tool character limit and what a copy writes.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/message_box.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/screens/c08_menu_copy.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using key::MenuKey;
using C = C08_MenuCopy;

// Exercises the menu copy screen over 300 menus whose host number is the menu number, whose first
// sales price is ten times it and whose group is the number modulo 12, so a copied value shows
// which source it came from. Each test scripts the open screen through OpenCopy, picking source
// lines by mouse, choosing targets in two combo boxes and ticking item boxes, then checks the
// stored menu data and the messages shown. Cells, SetName and SetText build Shift-JIS character
// records, and SetText refreshes the stored character count that the 32000-character limit is
// checked against.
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

const char kAsk[] = "メニューコピーを行ないます。よろしいですか？";

class MenuCopyScreen : public ScreenFixture {
protected:
    MenuCopyScreen() {
        UseModel(1, 0, 1);
        for (int m = 1; m <= 300; ++m) {
            Data().SetInt(MenuKey(key::MenuHostMenuNo, m), m, 0);
            Data().SetIntAt(MenuKey(key::MenuSalesPrice, m), 1, m * 10, 0);
            Data().SetInt(MenuKey(key::MenuGroup, m), m % 12, 0);
        }
    }

    bool OpenCopy(const std::function<void(C&)>& script) { return Open<C>(8, script); }

    void SetName(int menu, const char* utf8) { Data().SetCharRecord(MenuKey(key::MenuName, menu), Cells(utf8, 27), 0); }
    // Fills the first `characters` cells of a 500-cell record with one kanji and leaves the rest
    // as default cells; the refreshed count is one more than the characters, so 100 characters
    // count 101.
    void SetText(int menu, int characters) {
        std::vector<TYPE_MENU_CHAR> cells = Cells("", 500);
        for (int i = 0; i < characters; ++i) cells[static_cast<std::size_t>(i)] = Cells("字", 1)[0];
        Data().SetCharRecord(MenuKey(key::MenuChar, menu), cells, 0);
        Data().UpdateMenuCharCount(menu);
    }
    // A click on the source line of `menu` (each click toggles it).
    void Pick(int menu) {
        // List rows are zero-based, so menu m is row m - 1; the row is scrolled into view first
        // because a click at the rectangle of a hidden row would miss it.
        auto* list = Control<CListBoxCtrl>(C::IDC_SOURCES);
        QListWidgetItem* item = list->item(menu - 1);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // Combo indexes are zero-based too; a last of 0 leaves the last-target combo as it is.
    void Targets(int first, int last = 0) {
        Choose(C::IDC_FIRST_TARGET, first - 1);
        if (last > 0) Choose(C::IDC_LAST_TARGET, last - 1);
    }
    int Host(int menu) { return Data().GetInt(MenuKey(key::MenuHostMenuNo, menu)); }
    int Price(int menu) { return Data().GetIntAt(MenuKey(key::MenuSalesPrice, menu), 1); }
    // Screen 6 is the menu screen the other screen tests open; a copy marks it as changed.
    bool MenuScreenMarked() { return Data().IsScreenChanged(6) != 0; }
};

// Only the name box is ticked, so prices stay at ten times each target's own number, while host
// number 5 travels with the name to all three targets; menus 9 and 13, just outside the range,
// keep theirs.
TEST_F(MenuCopyScreen, OneSourceGoesToEveryTargetOfTheRange) {
    SetName(5, "カツ丼");
    OpenCopy([&](C&) {
        Snapshot("menu_copy");
        Pick(5);
        Targets(10, 12);
        Tick(C::IDC_NAME, true);
        Register();
        EXPECT_TRUE(Usable(C::IDC_LAST_TARGET));
    });
    for (int m : {10, 11, 12}) {
        EXPECT_EQ(Data().GetMenuNameText(m), "カツ丼"_sj) << m;
        EXPECT_EQ(Host(m), 5) << m;
        EXPECT_EQ(Price(m), m * 10) << m; // nothing else
    }
    EXPECT_EQ(Host(9), 9);
    EXPECT_EQ(Host(13), 13);
    EXPECT_EQ(Messages(), std::vector<std::string>{kAsk});
    EXPECT_TRUE(MenuScreenMarked());
    EXPECT_FALSE(Registered()); // the copy screen's own flag
}

// With more than one source the last target is disabled and ignored; menu 3 goes to 20, menu 7 to
// 21, and 22 keeps its own price of 220.
TEST_F(MenuCopyScreen, SeveralSourcesGoOneEachFromTheFirstTarget) {
    OpenCopy([&](C&) {
        Pick(3);
        Pick(7);
        EXPECT_FALSE(Usable(C::IDC_LAST_TARGET));
        Targets(20, 1); // the last target is ignored, even before the first
        Tick(C::IDC_SALES_PRICE, true);
        Register();
    });
    EXPECT_EQ(Price(20), 30);
    EXPECT_EQ(Price(21), 70);
    EXPECT_EQ(Price(22), 220);
    EXPECT_EQ(Messages(), std::vector<std::string>{kAsk});
}

// From 299 the third source would land on 301, which does not exist, so it is dropped without a
// refusal.
TEST_F(MenuCopyScreen, TargetsPast300AreNotWrittenAndSourcesAreReadFirst) {
    OpenCopy([&](C&) {
        Pick(1);
        Pick(2);
        Pick(3);
        Targets(299);
        Tick(C::IDC_SALES_PRICE, true);
        Register();
    });
    EXPECT_EQ(Price(299), 10);
    EXPECT_EQ(Price(300), 20);
    // Sources 1 and 2 onto 2 and 3: source 2 is read before menu 2 is written.
    OpenCopy([&](C&) {
        Pick(1);
        Pick(2);
        Targets(2);
        Tick(C::IDC_SALES_PRICE, true);
        Register();
    });
    EXPECT_EQ(Price(2), 10);
    EXPECT_EQ(Price(3), 20);
}

// A group head ticks all its members and unticking any member unticks the head, but ticking that
// member again leaves the head unticked. The ticket form loops rely on the ids from
// IDC_TICKET_SIZE to IDC_PERFORATIONS being consecutive.
TEST_F(MenuCopyScreen, GroupHeadsTickTheirGroupAndAnUntickedMemberUnticksItsHead) {
    OpenCopy([&](C&) {
        const int members[] = {C::IDC_NAME, C::IDC_GROUP, C::IDC_SALES_PRICE, C::IDC_TAX_KIND, C::IDC_COUPON,
                               C::IDC_CUSTOMER_COUNT};
        Tick(C::IDC_NAME_PRICE, true);
        for (int id : members) EXPECT_TRUE(Ticked(id)) << id;
        Tick(C::IDC_SALES_PRICE, false);
        EXPECT_FALSE(Ticked(C::IDC_NAME_PRICE));
        for (int id : members) EXPECT_EQ(Ticked(id), id != C::IDC_SALES_PRICE) << id;
        Tick(C::IDC_SALES_PRICE, true);
        EXPECT_FALSE(Ticked(C::IDC_NAME_PRICE));
        Tick(C::IDC_TICKET_FORM, true);
        for (int id = C::IDC_TICKET_SIZE; id <= C::IDC_PERFORATIONS; ++id) EXPECT_TRUE(Ticked(id)) << id;
        Tick(C::IDC_TICKET_FORM, false);
        for (int id = C::IDC_TICKET_SIZE; id <= C::IDC_PERFORATIONS; ++id) EXPECT_FALSE(Ticked(id)) << id;
        Tick(C::IDC_OPTIONS, true);
        EXPECT_TRUE(Ticked(C::IDC_KITCHEN_PRINTERS));
        EXPECT_TRUE(Ticked(C::IDC_SET_MENUS));
        EXPECT_FALSE(Ticked(C::IDC_TICKET_TEXT));
    });
}

// Each case lacks one choice: no source, a last target before the first with a single source, or
// no item box. The refusal is shown, the focus goes to the control to correct, the choices stay,
// and menu 10 keeps its price of 100.
TEST_F(MenuCopyScreen, MissingChoicesAreRefusedAndNothingIsWritten) {
    struct Case {
        bool source, items;
        int first, last;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {false, true, 1, 1, "コピー元のメニューを選択してください。", C::IDC_SOURCES},
        {true, true, 12, 10, "コピー先のメニューが正しくありません。", C::IDC_LAST_TARGET},
        {true, false, 10, 12, "コピー項目を選択してください。", C::IDC_NAME_PRICE},
    };
    for (const Case& c : cases) {
        OpenCopy([&](C&) {
            if (c.source) Pick(5);
            Targets(c.first, c.last);
            if (c.items) Tick(C::IDC_SALES_PRICE, true);
            Register();
            EXPECT_EQ(Focused(), c.focus) << c.message;
            EXPECT_EQ(Ticked(C::IDC_SALES_PRICE), c.items) << c.message; // choices kept
        });
        EXPECT_EQ(Messages().back(), c.message);
        EXPECT_EQ(Price(10), 100);
    }
    // No to the question writes nothing either.
    OpenCopy([&](C&) {
        Pick(5);
        Targets(10, 12);
        Tick(C::IDC_SALES_PRICE, true);
        Answer(IDNO);
        Register();
    });
    EXPECT_EQ(Price(10), 100);
    EXPECT_FALSE(MenuScreenMarked());
}

TEST_F(MenuCopyScreen, TicketTextsMayNotBringTheToolPast32000Characters) {
    // 299 menus of count 1 and menu 1 of 100 characters (count 101):
    // copied onto 298 menus the total is 2 + 298 * 101 = 30100; menu 2
    // grown to the rest reaches exactly 32000, one more is refused.
    SetText(1, 100);
    Data().SetInt(MenuKey(key::MenuCharCount, 2), 1 + 32000 - 30100, 0);
    auto copy = [&] {
        OpenCopy([&](C&) {
            Pick(1);
            Targets(3, 300);
            Tick(C::IDC_TICKET_TEXT, true);
            Tick(C::IDC_SALES_PRICE, true);
            Register();
        });
    };
    Data().SetInt(MenuKey(key::MenuCharCount, 2), 1 + 32000 - 30100 + 1 - 1, 0);
    // kept = menu 1 (101) + menu 2; added = 298 * 101.
    const int exact = 32000 - 101 - 298 * 101;
    Data().SetInt(MenuKey(key::MenuCharCount, 2), exact + 1, 0);
    copy();
    EXPECT_EQ(Messages().back(), "券面入力の設定可能な文字数（32000文字）を超えます、コピーできませんでした。");
    // A refused copy writes none of the ticked boxes, so menu 3 keeps its price 30 and its count
    // 1.
    EXPECT_EQ(Price(3), 30); // not even the other boxes
    EXPECT_EQ(Data().GetInt(MenuKey(key::MenuCharCount, 3)), 1);
    Data().SetInt(MenuKey(key::MenuCharCount, 2), exact, 0);
    copy();
    EXPECT_EQ(Messages().back(), kAsk);
    EXPECT_EQ(Price(300), 10);
    EXPECT_EQ(Data().GetInt(MenuKey(key::MenuCharCount, 300)), 101);
    EXPECT_EQ(Data().GetTotalMenuCharCount(), 32000);
}

// Menu 3 would go onto 301, which does not exist, so its count of 31000 is left out of the check
// and the copy goes ahead; menu 300 then holds menu 2's 10 characters, counted as 11.
TEST_F(MenuCopyScreen, OnlyCopiesThatWillBeMadeCountTowardTheLimit) {
    // Sources 1, 2 and 3 onto 299: menu 3 (huge) is never copied.
    SetText(1, 10);
    SetText(2, 10);
    Data().SetInt(MenuKey(key::MenuCharCount, 3), 31000, 0);
    OpenCopy([&](C&) {
        Pick(1);
        Pick(2);
        Pick(3);
        Targets(299);
        Tick(C::IDC_TICKET_TEXT, true);
        Register();
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{kAsk});
    EXPECT_EQ(Data().GetInt(MenuKey(key::MenuCharCount, 300)), 11);
}

// After a copy the source list is rebuilt from the new names, each shown as a three-digit number,
// two spaces and the name, and every selection, target and tick returns to its start.
TEST_F(MenuCopyScreen, AfterACopyTheListShowsNewNamesAndTheChoicesAreCleared) {
    SetName(4, "天ぷら");
    OpenCopy([&](C&) {
        Pick(4);
        Targets(8, 9);
        Tick(C::IDC_NAME_PRICE, true);
        Register();
        auto* list = Control<CListBoxCtrl>(C::IDC_SOURCES);
        EXPECT_EQ(list->item(7)->text().toStdString(), "008  天ぷら");
        for (int row = 0; row < list->GetCount(); ++row) EXPECT_FALSE(list->GetSel(row)) << row;
        EXPECT_EQ(Text(C::IDC_FIRST_TARGET), "001");
        EXPECT_EQ(Text(C::IDC_LAST_TARGET), "001");
        EXPECT_FALSE(Ticked(C::IDC_NAME_PRICE));
        EXPECT_FALSE(Ticked(C::IDC_NAME));
        Back();
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{kAsk});
}

// The targets include the source itself, and with all four group heads ticked the last menu
// receives both the text and the price 10 of menu 1.
TEST_F(MenuCopyScreen, ThreeHundredMenusOfTextCopyWithinTheLimit) {
    // Menu 1 holds 100 characters; copied onto all 300 menus the tool holds
    // 300 * 101 = 30300 counted characters.
    SetText(1, 100);
    OpenCopy([&](C&) {
        Pick(1);
        Targets(1, 300);
        Tick(C::IDC_TICKET_TEXT, true);
        Tick(C::IDC_NAME_PRICE, true);
        Tick(C::IDC_TICKET_FORM, true);
        Tick(C::IDC_OPTIONS, true);
        Register();
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{kAsk});
    EXPECT_EQ(Data().GetTotalMenuCharCount(), 300 * 101);
    std::vector<TYPE_MENU_CHAR> text;
    Data().GetCharRecord(MenuKey(key::MenuChar, 300), text);
    EXPECT_EQ(text[99].Char, "字"_sj);
    EXPECT_EQ(Price(300), 10);
}

} // namespace
