// The printed menu and account registration lists, made on a recording
// printer: the texts of a menu row and of the account pages, where each text
// and line stands, the page counts, the cuts, marks and strike-outs, and the
// scaling to a printer's resolution across and down.
#include "ui/shell/print.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "support/ui/recording_print_dc.h"
#include "support/ui/shell_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns CP932 bytes into UTF-8 so expected texts can be written as plain literals.
std::string U8(const std::string& sj) { return cp932::ToUtf8Lossy(sj); }

// A position with nothing but its kind and place.
AccountSheetPage::Position Position(int kind, const std::string& place) {
    // Every other field keeps the value of a default-constructed Position, so == against this also
    // requires those fields to match a default one.
    AccountSheetPage::Position p;
    p.kind = kind;
    p.place = place;
    return p;
}

// The tests call the models set by Init(1), Init(2) and Init(3) P, Q and R; all data is written
// through the shared app before print reads it.
class PrintLists : public ShellFixture {
protected:
    void Init(int model) {
        app->m_ini.m_termType = model;
        app->m_dataInit.InitAll(model, 0, 0);
    }
    void SetName(const std::string& key, const std::string& utf8, int cells) {
        std::vector<TYPE_MENU_CHAR> record;
        // The _sj literal operator is called directly because the text is a runtime string. The
        // result is packed into `cells` menu characters before SetCharRecord stores it, and a
        // nonzero return fails the helper.
        CCommon::StringToMenuChars(operator""_sj(utf8.data(), utf8.size()), cells, record);
        ASSERT_EQ(app->m_data.SetCharRecord(key, record, 1), 0);
    }
    // Menu names get 27 cells, enough for the 23 characters of the longest name used here.
    void SetMenuName(int menu, const std::string& utf8) { SetName(key::MenuKey(key::MenuName, menu), utf8, 27); }
    void SetMenuInt(const char* k, int menu, int value) { app->m_data.SetInt(key::MenuKey(k, menu), value, 1); }
    void SetMenuIntAt(const char* k, int menu, int index, int value) {
        app->m_data.SetIntAt(key::MenuKey(k, menu), index, value, 1);
    }
    std::vector<MenuSheetItem> MenuItems() {
        std::vector<MenuSheetItem> items;
        print.BuildMenuSheet(items);
        return items;
    }
    std::vector<AccountSheetPage> AccountPages(int day, int action, int time) {
        std::vector<AccountSheetPage> pages;
        // The returned count must equal the pages filled, so callers may rely on either.
        const int count = print.BuildAccountSheet(pages, day, action, time);
        EXPECT_EQ(count, static_cast<int>(pages.size()));
        return pages;
    }
    PrintLog PrintMenus(int dpiX = 300, int dpiY = 300) {
        PrintLog log;
        CRecordingPrintDC dc(log, dpiX, dpiY);
        // SetResolution must be given the recorder's own resolution, because coordinates, fonts
        // and line widths are all scaled by it from the 300-per-inch layout.
        print.SetResolution(dpiX, dpiY);
        EXPECT_EQ(print.PrintMenuList(dc, header, MenuItems()), 0);
        return log;
    }
    PrintLog PrintAccounts(int day, int action, int time) {
        PrintLog log;
        CRecordingPrintDC dc(log, 300, 300);
        // The account list is always printed at 300 per inch, so its coordinates below need no
        // scaling.
        print.SetResolution(300, 300);
        EXPECT_EQ(print.PrintAccountList(dc, header, AccountPages(day, action, time)), 0);
        return log;
    }
    // The diagonal strike of panel position i at 300 pixels per inch.
    static PrintedLine Strike(int i) {
        // Positions are numbered row by row, 8 to a row and 9 rows, 72 in all; columns are 330
        // apart and rows 180. For example, i = 9 gives r = 1, c = 1 and the line {888, 756, 1218,
        // 888, 4}.
        const int r = i / 8, c = i % 8;
        return {558 + 330 * c, 576 + 180 * r, 888 + 330 * c, 708 + 180 * r, 4};
    }
    static std::vector<int> StruckPositions(const PrintedPage& page) {
        // Tests each of the 72 strikes against every printed line, so the result comes out in
        // ascending position order.
        std::vector<int> struck;
        for (int i = 0; i < 72; ++i)
            for (const PrintedLine& line : page.lines)
                if (line == Strike(i)) struck.push_back(i);
        return struck;
    }

    CPrint print;
    // Fixed header texts, so printed header lines can be checked literally.
    PrintHeader header{"店"_sj, "００１号機"_sj, "SETTEI.KXP", "2026/12/12", "09:05:07"};
};

TEST_F(PrintLists, ThousandsSeparatorsGoBeforeEveryGroupOfThreeDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"}, {"999", "999"}, {"1000", "1,000"}, {"12000", "12,000"}, {"1234567", "1,234,567"}, {"", ""}, {"-1000", "-1,000"}};
    // Commas go in from the right every three digits; a leading minus is kept out of the grouping,
    // as -1000 shows, and the empty string stays empty.
    for (const auto& [in, out] : cases) EXPECT_EQ(CPrint::InsertThousandsSeparators(in), out) << in;
}

TEST_F(PrintLists, HeaderShowsShopMachineNumberFileAndTheRunsDateAndTime) {
    Init(1);
    SetName(key::ShopName, "駅前店", 24);
    app->m_data.SetInt(key::TermNo, 1, 0);
    app->m_fileIO.SetFileName("SETTEI.KXP");
    // The fixed clock lives on the stack, so it is uninstalled right after BuildHeader, before
    // anything else can read it. Month, day, hour, minute and second come out zero-padded to two
    // digits.
    CFixedClock clock({2026, 3, 4, 5, 6, 7, 3});
    SetClock(&clock);
    const PrintHeader built = print.BuildHeader();
    SetClock(nullptr);
    EXPECT_EQ(U8(built.shopName), "駅前店");
    // TermNo 1 becomes a three-digit full-width number followed by 号機.
    EXPECT_EQ(U8(built.machineNo), "００１号機");
    EXPECT_EQ(built.fileName, "SETTEI.KXP");
    EXPECT_EQ(built.date, "2026/03/04");
    EXPECT_EQ(built.time, "05:06:07");
}

TEST_F(PrintLists, MenuRowGivesThe32ColumnTexts) {
    Init(1);
    SetMenuName(5, "カツ丼");
    // The group is printed one above the stored value: 2 gives "3".
    SetMenuInt(key::MenuGroup, 5, 2);
    SetMenuInt(key::MenuCustmCount, 5, 1);
    SetMenuInt(key::MenuPadCount, 5, 2);
    const int prices[] = {12000, 1500, 999, 1000};
    // Sales prices use indices 1 to 4 and come back in that order with thousands separators; the
    // print prices stored at the same indices do too.
    for (int k = 1; k <= 4; ++k) SetMenuIntAt(key::MenuSalesPrice, 5, k, prices[k - 1]);
    for (int k = 1; k <= 4; ++k) SetMenuIntAt(key::MenuPrintPrice, 5, k, 100000 + k);
    SetMenuIntAt(key::MenuSalesType, 5, 1, 2); // Ｐカード＋現金
    SetMenuIntAt(key::MenuSalesType, 5, 2, 5); // ＩＣカード１
    SetMenuIntAt(key::MenuSalesType, 5, 3, 0); // 未設定
    // Set-menu entries keep their index: index 2 fills setMenus[1] with the zero-padded number
    // 007.
    SetMenuIntAt(key::MenuSetMenu, 5, 2, 7);
    // Bit k of the kitchen printer mask gives "(k+1)P" in entry k, so 0b0101 gives 1P and 3P with
    // the other two empty.
    SetMenuInt(key::MenuKitchenPrinterLst, 5, 0b0101);
    SetMenuInt(key::MenuTicketFormat, 5, 1);
    SetMenuInt(key::MenuRollPaper, 5, 1);
    SetMenuInt(key::MenuKdColor, 5, 1);
    SetMenuInt(key::MenuTaxKind, 5, 1);
    // Tax kind 1 takes the reduced rate stored under ReducedTax, printed as 8%.
    app->m_data.SetInt(key::ReducedTax, 8, 1);

    const std::vector<MenuSheetItem> items = MenuItems();
    ASSERT_EQ(items.size(), 1u);
    const MenuSheetItem& item = items[0];
    std::vector<std::string> row;
    // Size, kitchen printer and colour are checked against columns 16, 19 and 29 of
    // GetMenuRowTexts instead of against literals.
    app->m_data.GetMenuRowTexts(5, row);
    EXPECT_EQ(item.number, "005");
    EXPECT_EQ(U8(item.name), "カツ丼");
    EXPECT_EQ(item.group, "3");
    EXPECT_EQ(U8(item.customerCount), "する");
    EXPECT_EQ(item.ticketCount, "2");
    EXPECT_EQ(item.prices, (std::array<std::string, 4>{"12,000", "1,500", "999", "1,000"}));
    // payments[0] was never set and reads 現金; indices 1 to 3 of MenuSalesType give the other
    // three, and 0 gives 未設定.
    EXPECT_EQ(U8(item.payments[0]), "現金");
    EXPECT_EQ(U8(item.payments[1]), "Pｶｰﾄﾞ+現金");
    EXPECT_EQ(U8(item.payments[2]), "ICｶｰﾄﾞ1");
    EXPECT_EQ(U8(item.payments[3]), "未設定");
    EXPECT_EQ(item.printPrices, (std::array<std::string, 4>{"100,001", "100,002", "100,003", "100,004"}));
    EXPECT_EQ(item.size, row[16]);
    EXPECT_EQ(U8(item.format), "ﾌﾘｰ");
    EXPECT_EQ(item.rollPaper, "B");
    EXPECT_EQ(item.kitchenPrinter, row[19]);
    EXPECT_EQ(item.setMenus, (std::array<std::string, 5>{"", "007", "", "", ""}));
    EXPECT_EQ(item.kitchenPrinters, (std::array<std::string, 4>{"1P", "", "3P", ""}));
    EXPECT_EQ(item.color, row[29]);
    EXPECT_FALSE(item.color.empty());
    EXPECT_EQ(item.taxRate, "8%");
}

TEST_F(PrintLists, MenusWithoutANameAreLeftOutEvenWithPrices) {
    // Only a name puts a menu on the sheet: menu 7 has a price but no name and is skipped. The
    // rest come in number order, padded to three digits.
    Init(2);
    SetMenuName(3, "Ａ");
    SetMenuIntAt(key::MenuSalesPrice, 7, 1, 500); // no name
    SetMenuName(300, "Ｂ");
    const std::vector<MenuSheetItem> items = MenuItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].number, "003");
    EXPECT_EQ(items[1].number, "300");
}

TEST_F(PrintLists, MenuRowPrintsPricesPaymentsNameLinesAndKitchenPrinters) {
    Init(1);
    // 45 bytes: 22 full-width characters and one half-width.
    SetMenuName(1, "あいうえおかきくけこさしすせそたちつてとなにA");
    SetMenuInt(key::MenuKdColor, 1, 1);
    SetMenuIntAt(key::MenuSalesPrice, 1, 1, 12000);
    SetMenuIntAt(key::MenuSalesPrice, 1, 2, 1500);
    SetMenuIntAt(key::MenuSalesType, 1, 1, 2);
    SetMenuInt(key::MenuKitchenPrinterLst, 1, 0b0101);
    SetMenuIntAt(key::MenuSetMenu, 1, 5, 12);
    // ColumnUtf8(x) lists the texts at that x from top to bottom as "y:text"; the heading band is
    // at 600 and 648, and the first menu's lines start at 714, 48 apart.
    const PrintLog log = PrintMenus();
    ASSERT_EQ(log.docs.size(), 1u);
    EXPECT_EQ(U8(log.docs[0].name), "メニュー登録一覧");
    ASSERT_EQ(log.docs[0].pages.size(), 1u);
    const PrintedPage& page = log.docs[0].pages[0];
    const std::string colour = U8(app->m_lists.ColorItems.at(1).text);
    // The 45-byte name is cut into lines of at most 20 bytes, ten full-width characters, leaving 5
    // bytes for the third line; the colour goes on the fourth.
    EXPECT_EQ(page.ColumnUtf8(226), (std::vector<std::string>{"600:メニュー名称", "648:色情報",
                                                             "714:あいうえおかきくけこ", "762:さしすせそたちつてと",
                                                             "810:なにA", "858:" + colour}));
    // Each price is right-aligned in seven characters with its payment in brackets; unset prices
    // print 0 with 未設定, so all four lines appear here.
    EXPECT_EQ(page.ColumnUtf8(882),
              (std::vector<std::string>{"600:販売価格", "648:　　　 ( 支払方法 )", "714: 12,000(現金      )",
                                        "762:  1,500(Pｶｰﾄﾞ+現金)", "810:      0(未設定    )", "858:      0(未設定    )"}));
    // Only the set bits print, one line each; empty entries leave no text.
    EXPECT_EQ(page.ColumnUtf8(1756), (std::vector<std::string>{"600:ｷｯﾁﾝP", "714:1P", "762:3P"}));
    EXPECT_EQ(page.ColumnUtf8(150), (std::vector<std::string>{"600:No", "714:001"}));
    // The group left unset prints as " 1", two characters wide.
    EXPECT_EQ(page.ColumnUtf8(594), (std::vector<std::string>{"600:G ", "714: 1"}));
    EXPECT_EQ(page.ColumnUtf8(2240), (std::vector<std::string>{"600:ｾｯﾄ5", "714:012"}));
    EXPECT_EQ(page.ColumnUtf8(1236), (std::vector<std::string>{"600:印字", "648:価格"})); // one ticket: no printed prices
    // With the tax kind left unset, the rate prints as " 10%".
    EXPECT_EQ(page.ColumnUtf8(1390), (std::vector<std::string>{"600:適用", "648:税率", "714: 10%"}));
    EXPECT_EQ(U8(page.TextAt(900, 240)), "メニュー登録一覧");
    // At 300 per inch the title font is 72 high and bold and the body 33 and normal; the scaling
    // test divides these.
    EXPECT_EQ(page.Find(900, 240)->font, (PrintFont{72, FW_BOLD}));
    EXPECT_EQ(page.Find(162, 400)->font, (PrintFont{33, FW_NORMAL}));
    EXPECT_EQ(U8(page.TextAt(162, 450)), "号機　　　：００１号機");
    EXPECT_EQ(U8(page.TextAt(162, 500)), "ファイル名：SETTEI.KXP");
    EXPECT_EQ(U8(page.TextAt(1974, 450)), "印刷日時：2026/12/12");
    EXPECT_EQ(U8(page.TextAt(1974, 500)), "　　　　　　09:05:07");
}

TEST_F(PrintLists, MenuNameCutsNeverSplitACharacter) {
    Init(1);
    // A half-width first character moves every full-width one off the even bytes.
    SetMenuName(1, "Aあいうえおかきくけこさしすせそたちつてとなにぬねの");
    // The first line stops at 19 bytes, because the next full-width character would make 21; the
    // next line starts right after it.
    const PrintedPage page = PrintMenus().docs[0].pages[0];
    EXPECT_EQ(page.ColumnUtf8(226)[2], "714:Aあいうえおかきくけ");
    EXPECT_EQ(page.ColumnUtf8(226)[3], "762:こさしすせそたちつて");
    EXPECT_EQ(page.ColumnUtf8(226)[4], "810:となにぬねの");
}

TEST_F(PrintLists, TwelveMenusAPageAndThePageCounterCountsAllPages) {
    Init(1);
    // Thirteen named menus, numbers 2 to 26, overflow the twelve rows of a page by one.
    for (int m = 1; m <= 13; ++m) SetMenuName(m * 2, "メニュー");
    const PrintLog log = PrintMenus();
    ASSERT_EQ(log.docs[0].pages.size(), 2u);
    const PrintedPage& first = log.docs[0].pages[0];
    const PrintedPage& second = log.docs[0].pages[1];
    EXPECT_EQ(U8(first.TextAt(1974, 400)), "　　　頁：　　  1/ 2");
    EXPECT_EQ(U8(second.TextAt(1974, 400)), "　　　頁：　　  2/ 2");
    EXPECT_EQ(first.ColumnUtf8(150).size(), 13u); // heading and 12 menus
    // Rows are 204 apart: the twelfth row of page 1 is at 714 + 11 × 204 = 2958.
    EXPECT_EQ(first.ColumnUtf8(150).back(), "2958:024");
    EXPECT_EQ(second.ColumnUtf8(150), (std::vector<std::string>{"600:No", "714:026"}));
    // Table lines: 17 down to the last row, the top and one under each row.
    EXPECT_EQ(first.lines.size(), 1u + 17 + 1 + 13);
    EXPECT_EQ(second.lines.size(), 1u + 17 + 1 + 2);
    // The second vertical of page 2 runs from the table top at 588 to 906, that is 702 plus one
    // row of 204.
    EXPECT_EQ(second.lines[1], (PrintedLine{138, 588, 138, 906, 4}));
    EXPECT_EQ(second.lines.back(), (PrintedLine{138, 906, 2318, 906, 4}));
    // The first line is the title underline, 6 wide.
    EXPECT_EQ(first.lines[0], (PrintedLine{801, 330, 1599, 330, 6}));
}

TEST_F(PrintLists, NoMenuPrintsOnePageWithTheHeadingBandOnly) {
    Init(1);
    // Even with nothing to list, one page is printed so that the header and heading band appear.
    const PrintLog log = PrintMenus();
    ASSERT_EQ(log.docs.size(), 1u);
    ASSERT_EQ(log.docs[0].pages.size(), 1u);
    const PrintedPage& page = log.docs[0].pages[0];
    EXPECT_EQ(U8(page.TextAt(1974, 400)), "　　　頁：　　  1/ 1");
    EXPECT_EQ(page.ColumnUtf8(150), (std::vector<std::string>{"600:No"}));
    // The verticals stop at 702, the bottom of the heading band, and the two horizontals are its
    // top and bottom.
    ASSERT_EQ(page.lines.size(), 1u + 17 + 2);
    EXPECT_EQ(page.lines[17], (PrintedLine{2318, 588, 2318, 702, 4}));
    EXPECT_EQ(page.lines.back(), (PrintedLine{138, 702, 2318, 702, 4}));
}

TEST_F(PrintLists, UnequalResolutionsScaleAcrossAndDownSeparately) {
    Init(1);
    SetMenuName(1, "Ａ");
    // 600 across and 150 down: x values double and y values halve from the 300 layout, so the
    // title moves from (900, 240) to (1800, 120).
    const PrintLog log = PrintMenus(600, 150);
    const PrintedPage& page = log.docs[0].pages[0];
    ASSERT_NE(page.Find(1800, 120), nullptr);
    EXPECT_EQ(U8(page.TextAt(1800, 120)), "メニュー登録一覧");
    // Font heights follow the down resolution (72 to 36, and 33 to 16.5 cut to 16), while line
    // widths follow the across one (6 to 12, 4 to 8).
    EXPECT_EQ(page.Find(1800, 120)->font, (PrintFont{36, FW_BOLD}));
    EXPECT_EQ(page.Find(300, 357)->font, (PrintFont{16, FW_NORMAL})); // number of row 1 at (150, 714)
    EXPECT_EQ(page.lines[0], (PrintedLine{1602, 165, 3198, 165, 12}));
    EXPECT_EQ(page.lines[1], (PrintedLine{276, 294, 276, 453, 8}));
    // The fraction is dropped: 33 units at 100 per inch are 11 pixels, 1599 are 533.
    const PrintLog small = PrintMenus(100, 100);
    EXPECT_EQ(small.docs[0].pages[0].Find(50, 238)->font, (PrintFont{11, FW_NORMAL}));
    EXPECT_EQ(small.docs[0].pages[0].lines[0], (PrintedLine{267, 110, 533, 110, 2}));
}

// ---------------------------------------------------------------- accounts

TEST_F(PrintLists, DefaultChoiceGivesOnePageWithAllDayForEveryAccount) {
    // Choices 1, 1, 1 are each box's first real entry, 区分１, 標準 and 終日, hence one page.
    Init(1);
    const std::vector<AccountSheetPage> pages = AccountPages(1, 1, 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(U8(pages[0].actionText), "標準");
    EXPECT_EQ(U8(pages[0].timeText), "終日");
    for (int i = 0; i < 72; ++i) {
        const AccountSheetPage::Position& p = pages[0].positions[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.kind, AccountSheetPage::kAccount);
        EXPECT_EQ(U8(p.salesTime), "終　日") << i;
        // On model 1 each position holds its own account, numbered from 1 and padded to two
        // digits; with no menu assigned, the menu number is empty.
        EXPECT_EQ(p.accountNo, (i < 9 ? "0" : "") + std::to_string(i + 1));
        EXPECT_EQ(p.menuNo, "");
    }
    // place is row-column counted from 1: position 9 is row 2, column 2.
    EXPECT_EQ(pages[0].positions[9].place, "2-2");
}

TEST_F(PrintLists, PageCountsFollowTheSelections) {
    Init(1);
    // 0 means all: four day classes, one action and four sales times give 16 pages, with day class
    // outer and sales time inner. Page p has day class p / 4 + 1 and time p % 4.
    const std::vector<AccountSheetPage> pages = AccountPages(0, 1, 0);
    ASSERT_EQ(pages.size(), 16u);
    const char* times[] = {"終日", "販売時間帯①", "販売時間帯②", "販売時間帯③"};
    for (std::size_t p = 0; p < 16; ++p) {
        // substr(0, 9) keeps 区分 and the digit, three full-width characters of three UTF-8 bytes
        // each, and drops the weekday marks.
        EXPECT_EQ(U8(pages[p].dayClassText).substr(0, 9), "区分" + std::string(p / 4 == 0 ? "１" : p / 4 == 1 ? "２" : p / 4 == 2 ? "３" : "４"));
        EXPECT_EQ(U8(pages[p].actionText), "標準");
        EXPECT_EQ(U8(pages[p].timeText), times[p % 4]);
    }
    // All of everything is 4 × 4 × 4 = 64 pages, and the last choice of each box gives one.
    EXPECT_EQ(AccountPages(0, 0, 0).size(), 64u);
    EXPECT_EQ(AccountPages(4, 4, 4).size(), 1u);
    const PrintLog log = PrintAccounts(0, 1, 0);
    ASSERT_EQ(log.docs.size(), 1u);
    EXPECT_EQ(U8(log.docs[0].name), "口座登録一覧");
    ASSERT_EQ(log.docs[0].pages.size(), 16u);
    // On the landscape account pages the page counter sits at (2930, 300).
    EXPECT_EQ(U8(log.docs[0].pages[15].TextAt(2930, 300)), "　　　頁：　　 16/16");
    // Page 6 is 区分２ (6 / 4 = 1) with 販売時間帯② (6 % 4 = 2).
    EXPECT_EQ(U8(log.docs[0].pages[6].TextAt(246, 426)), "　　　　　　標準－販売時間帯②");
    // No machine model: no page at all.
    app->m_ini.m_termType = 0;
    EXPECT_EQ(AccountPages(0, 0, 0).size(), 0u);
}

TEST_F(PrintLists, AccountShowsTimeZoneMenuNameAndPrice) {
    Init(1);
    SetMenuName(12, "カレーライス大盛りカツトッピング");
    SetMenuIntAt(key::MenuSalesPrice, 12, 1, 1200);
    app->m_data.SetInt(key::AccountMenuKey(2, 3, 1, 2), 12, 0);  // day class 2, account 3, 標準, time 1
    // Accounts 3, 4 and 5 point to time zones 4, 5 and 6: zone 4 is well formed, zone 5 has a dash
    // in place of the comma, and zone 6 is never set.
    app->m_data.SetInt(key::AccountTimeZoneKey(2, 3, 1), 4, 0);
    app->m_data.SetInt(key::AccountTimeZoneKey(2, 4, 1), 5, 0);
    app->m_data.SetInt(key::AccountTimeZoneKey(2, 5, 1), 6, 0);
    app->m_data.SetStringAt(key::SalesTimeZone, 4, "0930,1100", 0);
    app->m_data.SetStringAt(key::SalesTimeZone, 5, "0930-1100", 0);
    // Account n sits at position n - 1 on model 1, so positions 2 to 4 are accounts 3 to 5; time 2
    // is the first time band, the one the menu is assigned to.
    const std::vector<AccountSheetPage> pages = AccountPages(2, 1, 2);
    ASSERT_EQ(pages.size(), 1u);
    const auto& p = pages[0].positions;
    EXPECT_EQ(p[2].menuNo, "012");
    // HHMM,HHMM becomes HH:MM-HH:MM.
    EXPECT_EQ(p[2].salesTime, "09:30-11:00");
    EXPECT_EQ(U8(p[2].name), "カレーライス大盛りカツトッピング");
    EXPECT_EQ(U8(p[2].price), "1,200円");
    EXPECT_EQ(U8(p[3].salesTime), "－－－－"); // not HHMM,HHMM
    EXPECT_EQ(U8(p[4].salesTime), "－－－－"); // empty
    EXPECT_EQ(p[3].menuNo, "");
    EXPECT_EQ(p[3].name, "");
    EXPECT_EQ(p[3].price, "");

    const PrintLog log = PrintAccounts(2, 1, 2);
    const PrintedPage& page = log.docs[0].pages[0];
    const int x = 570 + 330 * 2;
    EXPECT_EQ(U8(page.TextAt(x, 540)), "1-3　　　　　　 03");
    EXPECT_EQ(U8(page.TextAt(x, 582)), "012　　09:30-11:00");
    EXPECT_EQ(U8(page.TextAt(x, 624)), "カレーライス大盛り"); // the first 18 bytes
    // The price is right-aligned in the 18-byte field.
    EXPECT_EQ(U8(page.TextAt(x, 666)), "　　　　　 1,200円");
    EXPECT_EQ(U8(page.TextAt(x + 330, 582)), "   　　   －－－－");
    // The legend naming the price shown sits at x 240, left of the first column, level with the
    // price line of the last row.
    EXPECT_EQ(U8(page.TextAt(240, 540 + 180 * 8 + 126)), "　　　　　標準価格");
    EXPECT_EQ(U8(page.TextAt(1500, 150)), "口座登録一覧");
    EXPECT_EQ(page.lines[0], (PrintedLine{1390, 240, 2070, 240, 6}));
    // No account on model 1 is left out or covered, so nothing is struck.
    EXPECT_TRUE(StruckPositions(page).empty());
    // 10 down, the top, and two across each row.
    EXPECT_EQ(page.lines.size(), 1u + 10 + 1 + 18);
}

TEST_F(PrintLists, NameCutToEighteenBytesNeverSplitsACharacter) {
    Init(1);
    // A plus eight full-width characters is 17 bytes; a ninth would make 19, so the cut stops at
    // 17 and a blank fills the 18th byte.
    SetMenuName(1, "Aカレーライス大盛り");
    app->m_data.SetInt(key::AccountMenuKey(1, 1, 1, 1), 1, 0);
    const PrintedPage page = PrintAccounts(1, 1, 1).docs[0].pages[0];
    EXPECT_EQ(U8(page.TextAt(570, 624)), "Aカレーライス大盛 "); // 17 bytes and a blank
}

TEST_F(PrintLists, DayClassMarksNameTheWeekdaysOfTheDayClass) {
    Init(1);
    // With every day stored as 0, all days belong to 区分１; Sunday then gets the value 2, which is
    // 区分３.
    for (const char* k : {key::WeekMon, key::WeekTue, key::WeekWed, key::WeekThu, key::WeekFri, key::WeekSat,
                          key::WeekSun, key::WeekHol, key::WeekSpe})
        app->m_data.SetInt(k, 0, 0);
    app->m_data.SetInt(key::WeekSun, 2, 0);
    const std::vector<AccountSheetPage> pages = AccountPages(0, 1, 1);
    ASSERT_EQ(pages.size(), 4u);
    // Each day class lists the nine days in order, showing the day's character where it belongs
    // and ・ where it does not.
    EXPECT_EQ(U8(pages[0].dayClassText), "区分１　月火水木金土・休特");
    EXPECT_EQ(U8(pages[1].dayClassText), "区分２　・・・・・・・・・");
    EXPECT_EQ(U8(pages[2].dayClassText), "区分３　・・・・・・日・・");
}

TEST_F(PrintLists, ModelQLeavesOutAndStrikesTheTopRightCorner) {
    Init(2);
    // Model Q has 64 accounts. Positions 4 to 7 and 12 to 15, the right half of the first two
    // rows, hold nothing and the numbering skips them, so position 8 is account 5.
    const std::vector<AccountSheetPage> pages = AccountPages(1, 1, 1);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<int> expected{4, 5, 6, 7, 12, 13, 14, 15};
    for (int i : expected) {
        EXPECT_EQ(pages[0].positions[static_cast<std::size_t>(i)], Position(AccountSheetPage::kNotOnModel, ""));
    }
    EXPECT_EQ(pages[0].positions[8].accountNo, "05");
    EXPECT_EQ(pages[0].positions[8].place, "2-1");
    EXPECT_EQ(pages[0].positions[16].accountNo, "09");
    EXPECT_EQ(pages[0].positions[71].accountNo, "64");
    const PrintedPage page = PrintAccounts(1, 1, 1).docs[0].pages[0];
    EXPECT_EQ(StruckPositions(page), expected);
    // An empty position still prints its first line, all blanks across the 18-byte width.
    EXPECT_EQ(U8(page.TextAt(570 + 330 * 4, 540)), "   　　　　　　   ");
}

TEST_F(PrintLists, ModelRWith24AccountsFillsTheLeftHalfOfSixRows) {
    Init(3);
    // The 24 accounts fill the left four columns of the first six rows, numbered 4 × row + column
    // + 1; position 9 (row 1, column 1) is account 6, and every other position is struck.
    ASSERT_EQ(app->m_lists.GetAccountCount(3), 24);
    const std::vector<AccountSheetPage> pages = AccountPages(1, 1, 1);
    std::vector<int> expectedStruck;
    for (int i = 0; i < 72; ++i) {
        const auto& p = pages[0].positions[static_cast<std::size_t>(i)];
        if (i / 8 <= 5 && i % 8 <= 3) {
            EXPECT_EQ(p.accountNo, (std::string(4 * (i / 8) + i % 8 + 1 < 10 ? "0" : "") +
                                    std::to_string(4 * (i / 8) + i % 8 + 1)));
        } else {
            EXPECT_EQ(p.kind, AccountSheetPage::kNotOnModel);
            expectedStruck.push_back(i);
        }
    }
    EXPECT_EQ(StruckPositions(PrintAccounts(1, 1, 1).docs[0].pages[0]), expectedStruck);
}

TEST_F(PrintLists, ModelRWith36AccountsAlsoFillsTheRightTwoColumns) {
    Init(3);
    // ApplyAccountExUse(1) raises model R to 36 accounts, and layout entries 25 to 36 are then
    // given their own numbers.
    app->m_data.ApplyAccountExUse(1);
    ASSERT_EQ(app->m_lists.GetAccountCount(3), 36);
    for (int n = 25; n <= 36; ++n) app->m_data.SetIntAt(key::AccountLayOut, n, n, 0);
    const std::vector<AccountSheetPage> pages = AccountPages(1, 1, 1);
    // Accounts 25 to 36 take columns 6 and 7 of the first six rows, two a row: 25 and 26 at
    // positions 6 and 7, and 36 at 47. Columns 4 and 5 and the rows below stay off the model.
    EXPECT_EQ(pages[0].positions[6].accountNo, "25");
    EXPECT_EQ(pages[0].positions[7].accountNo, "26");
    EXPECT_EQ(pages[0].positions[47].accountNo, "36");
    EXPECT_EQ(pages[0].positions[4].kind, AccountSheetPage::kNotOnModel);
    EXPECT_EQ(pages[0].positions[54].kind, AccountSheetPage::kNotOnModel);
}

TEST_F(PrintLists, ModelPWithTheLeftPanelKeepsButStrikesItsPositions) {
    Init(1);
    // AccountPanel 1 covers the left half of the first two rows: those positions keep their texts
    // but are marked as side panel and struck.
    app->m_data.SetInt(key::AccountPanel, 1, 0);
    const std::vector<AccountSheetPage> pages = AccountPages(1, 1, 1);
    const std::vector<int> covered{0, 1, 2, 3, 8, 9, 10, 11};
    for (int i : covered) {
        EXPECT_EQ(pages[0].positions[static_cast<std::size_t>(i)].kind, AccountSheetPage::kSidePanel);
        EXPECT_EQ(U8(pages[0].positions[static_cast<std::size_t>(i)].salesTime), "終　日");
    }
    const PrintedPage page = PrintAccounts(1, 1, 1).docs[0].pages[0];
    EXPECT_EQ(StruckPositions(page), covered);
    EXPECT_EQ(U8(page.TextAt(570, 540)), "1-1　　　　　　 01");
    // Panel 2 moves the covered block to the right half.
    app->m_data.SetInt(key::AccountPanel, 2, 0);
    EXPECT_EQ(StruckPositions(PrintAccounts(1, 1, 1).docs[0].pages[0]), (std::vector<int>{4, 5, 6, 7, 12, 13, 14, 15}));
}

TEST_F(PrintLists, SpecialKeysKeepTheirNameAndEmptyLayoutEntriesOnlyTheirPlace) {
    Init(1);
    // Layout entry 2, position 1, is given the list index of key 105, which prints as おつり with no
    // account number or time.
    const int change = app->m_lists.FindAccountListIndex(105);
    app->m_data.SetIntAt(key::AccountLayOut, 2, change, 0);
    app->m_data.SetIntAt(key::AccountLayOut, 3, 9999, 0); // outside the list: value 0
    // Action 0 means all four actions, and each of their pages shows the same layout.
    const std::vector<AccountSheetPage> pages = AccountPages(1, 0, 1);
    ASSERT_EQ(pages.size(), 4u);
    for (const AccountSheetPage& page : pages) {
        EXPECT_EQ(U8(page.positions[1].name), "おつり");
        EXPECT_EQ(page.positions[1].accountNo, "");
        EXPECT_EQ(page.positions[1].salesTime, "");
        EXPECT_EQ(page.positions[2], Position(AccountSheetPage::kAccount, "1-3"));
    }
}

} // namespace
