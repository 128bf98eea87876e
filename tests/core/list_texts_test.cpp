/*
 * Checks the texts CDataConfig builds for list views: a name record of TYPE_MENU_CHAR cells turned
 * into text, a numbered menu list entry, the 32-column menu row and the 20-column account row,
 * with row 0 of each giving the column captions. Columns that show a list entry look the stored
 * value up by position in the lists of the registered CListItemConfig, so the fixture builds those
 * lists first. With no catalogue, or with a position outside the list, such a column is empty.
 * Values are written under key::MenuKey keys as a screen would store them and read back cell by
 * cell.
 */
#include "model/common.h"
#include "model/data_config.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Builds a cell of a chosen type directly, for special and terminating cells that
// StringToMenuChars does not make.
TYPE_MENU_CHAR Cell(int type, const std::string& ch) {
    TYPE_MENU_CHAR c;
    c.CharType = type;
    c.Char = ch;
    return c;
}

// Converts UTF-8 to CP932 and splits the result into count cells.
std::vector<TYPE_MENU_CHAR> Chars(const std::string& utf8, int count) {
    std::vector<TYPE_MENU_CHAR> cells;
    CCommon::StringToMenuChars(operator""_sj(utf8.data(), utf8.size()), count, cells);
    return cells;
}

// Row of CP932 texts made from UTF-8 literals, for comparison with returned rows.
Row Sj(std::initializer_list<const char*> utf8) {
    Row row;
    for (const char* s : utf8) row.push_back(operator""_sj(s, std::char_traits<char>::length(s)));
    return row;
}

class ListTexts : public ::testing::Test {
protected:
    // The payment, ticket-size, kitchen-printer and colour lists must exist before any row is
    // read.
    ListTexts() {
        lists.BuildPaymentMethodList(1, 0, 0);
        lists.BuildTicketSizeList(1);
        lists.BuildKitchenPrinterList();
        lists.BuildColorList();
    }

    void SetMenu(const char* k, int menu, int value) { data.SetInt(key::MenuKey(k, menu), value, 1); }
    void SetMenuAt(const char* k, int menu, int second, int value) {
        data.SetIntAt(key::MenuKey(k, menu), second, value, 1);
    }
    void SetName(int menu, const std::vector<TYPE_MENU_CHAR>& cells) {
        data.SetCharRecord(key::MenuKey(key::MenuName, menu), cells, 1);
    }
    Row MenuRow(int menu) const {
        Row row;
        data.GetMenuRowTexts(menu, row);
        return row;
    }

    // Menu 12 as a screen would leave it.
    void StoreMenu12() {
        SetName(12, Chars("カレー", 8));
        SetMenu(key::MenuGroup, 12, 2);
        SetMenu(key::MenuCustmCount, 12, 1);
        SetMenu(key::MenuPadCount, 12, 11);
        for (int k = 1; k <= 4; ++k) SetMenuAt(key::MenuSalesPrice, 12, k, 100 * k);
        SetMenuAt(key::MenuSalesType, 12, 1, 0);
        SetMenuAt(key::MenuSalesType, 12, 2, 3);
        SetMenuAt(key::MenuSalesType, 12, 3, 7);
        for (int k = 1; k <= 4; ++k) SetMenuAt(key::MenuPrintPrice, 12, k, 10 * k);
        SetMenu(key::MenuTicketSize, 12, 2);
        SetMenu(key::MenuTicketFormat, 12, 0);
        SetMenu(key::MenuRollPaper, 12, 1);
        SetMenu(key::MenuKitchenPrinter, 12, 3);
        SetMenuAt(key::MenuSetMenu, 12, 1, 7);
        SetMenuAt(key::MenuSetMenu, 12, 2, 0);
        SetMenuAt(key::MenuSetMenu, 12, 3, 300);
        SetMenuAt(key::MenuSetMenu, 12, 4, -1);
        SetMenu(key::MenuKitchenPrinterLst, 12, 5);
        SetMenu(key::MenuKdColor, 12, 4);
        SetMenu(key::MenuTaxKind, 12, 0);
        // Tax kind 0 shows TAX in hundredths, so 1000 reads as 10.
        data.SetInt(key::TAX, 1000, 1);
        data.SetInt(key::ReducedTax, 8, 1);
    }

    CDataConfig data;
    CIniFileConfig ini;
    CListItemConfig lists{data, ini};
};

} // namespace

// Cells of type 1 and type 2 each show as one full-width space whatever their Char, and a cell
// with an empty Char ends the text, so the cell after it is dropped. A line-break cell yields the
// two bytes shown. An empty first cell gives an empty text, as does an empty vector.
TEST_F(ListTexts, RecordTextShowsSpecialCellsAsWideSpacesAndEndsAtTheFirstEmptyCell) {
    std::vector<TYPE_MENU_CHAR> cells = Chars("かつ丼", 3);
    cells.push_back(Cell(1, "f020"));
    cells.push_back(Chars("大", 1)[0]);
    cells.push_back(Cell(0, ""));
    cells.push_back(Chars("無", 1)[0]);
    EXPECT_EQ(CDataConfig::CharArrayToText(cells), "かつ丼　大"_sj);

    std::vector<TYPE_MENU_CHAR> run = {Chars("Ａ", 1)[0], Cell(0, key::LineBreak), Cell(2, "0xf141"),
                                       Cell(2, "0xf141"), Chars("Ｂ", 1)[0]};
    EXPECT_EQ(CDataConfig::CharArrayToText(run), "Ａ"_sj + "\xF0\xA0" + "　　Ｂ"_sj);

    cells.front().Char.clear();
    EXPECT_EQ(CDataConfig::CharArrayToText(cells), "");
    EXPECT_EQ(CDataConfig::CharArrayToText({}), "");
}

// The list entry is the menu number in three digits, two spaces, and the name cut to the given
// byte width at a character boundary. A width of 24 keeps 12 full-width characters, 23 keeps 11
// (22 bytes) rather than split the 12th, 36 keeps all 14 (28 bytes) and 0 keeps none. A menu
// without a name record still gets its number.
TEST_F(ListTexts, MenuNameAndListEntryComeFromTheNameRecord) {
    SetName(7, Chars("あいうえおかきくけこさしすせ", 16));
    EXPECT_EQ(data.GetMenuNameText(7), "あいうえおかきくけこさしすせ"_sj);
    EXPECT_EQ(data.GetMenuListEntry(7, 24), "007  "_sj + "あいうえおかきくけこさし"_sj);
    EXPECT_EQ(data.GetMenuListEntry(7, 36), "007  "_sj + "あいうえおかきくけこさしすせ"_sj);
    // The cut never leaves half a character in the list.
    EXPECT_EQ(data.GetMenuListEntry(7, 23), "007  "_sj + "あいうえおかきくけこさ"_sj);
    EXPECT_EQ(data.GetMenuListEntry(7, 0), "007  ");
    // A menu without a name record.
    EXPECT_EQ(data.GetMenuNameText(8), "");
    EXPECT_EQ(data.GetMenuListEntry(300, 24), "300  ");
}

TEST_F(ListTexts, HeaderRowsNameEveryColumn) {
    EXPECT_EQ(MenuRow(0), Sj({"No", "メニュー名称", "G", "客数", "枚数", "販価格", "価格A", "支払方法(価格A)",
                              "価格B", "支払方法(価格B)", "価格C", "支払方法(価格C)", "印価格", "価格A",
                              "価格B", "価格C", "ｻｲｽﾞ", "ﾌｫｰﾏｯﾄ", "ﾛｰﾙ紙", "ｷｯﾁﾝP", "ｾｯﾄ1", "ｾｯﾄ2",
                              "ｾｯﾄ3", "ｾｯﾄ4", "ｾｯﾄ5", "KP1", "KP2", "KP3", "KP4", "色", "税率設定",
                              "税率"}));
    // The pre-filled entry is gone afterwards, so the call replaces the row rather than appending
    // to it.
    Row accounts{"stale"};
    data.GetAccountRowTexts(0, accounts);
    EXPECT_EQ(accounts, Sj({"No", "時間区分1", "時間区分2", "時間区分3", "終日－標準", "終日－A1", "終日－A2",
                            "終日－A3", "時間区分1－標準", "時間区分1－A1", "時間区分1－A2",
                            "時間区分1－A3", "時間区分2－標準", "時間区分2－A1", "時間区分2－A2",
                            "時間区分2－A3", "時間区分3－標準", "時間区分3－A1", "時間区分3－A2",
                            "時間区分3－A3"}));
    // Pins the bytes this caption converts to.
    EXPECT_EQ("終日－A1"_sj, "\x8F\x49\x93\xFA\x81\x7C" "A1");
}

// Traced from StoreMenu12: group 2 shows as 3 and customer count 1 as する. Sales types 0, 3 and 7
// show payment-list entries beside prices A, B and C, so sales type k pairs with sales price k+1.
// Ticket size 2, format 0, roll paper 1 and printer 3 show list texts. Set menus 7 and 300 show as
// numbers, 0 and -1 as empty. Printer bits 5 mark KP1 and KP3, then come colour 4, tax kind 0 and
// rate 10.
TEST_F(ListTexts, MenuRowShowsEveryColumnOfAStoredMenu) {
    StoreMenu12();
    EXPECT_EQ(MenuRow(12), Sj({"012", "カレー", "3", "する", "11", "100", "200", "未設定", "300", "ＩＤ即決済",
                               "400", "ＩＣカード３", "10", "20", "30", "40", "36mm", "固定", "B", "Ｐ３",
                               "007", "", "300", "", "", "○", "", "○", "", "緑", "0", "10"}));
    // The mark is also compared as raw CP932 bytes.
    EXPECT_EQ(MenuRow(12)[25], "\x81\x9B");
}

// Print-price columns 12 to 15 stay empty for a pad count of 1 and show from 2 upward.
TEST_F(ListTexts, PrintPricesShowOnlyForMoreThanOneTicket) {
    StoreMenu12();
    SetMenu(key::MenuPadCount, 12, 1);
    Row row = MenuRow(12);
    EXPECT_EQ(row[4], "1");
    for (int c = 12; c <= 15; ++c) EXPECT_EQ(row[static_cast<std::size_t>(c)], "") << c;
    SetMenu(key::MenuPadCount, 12, 2);
    row = MenuRow(12);
    EXPECT_EQ(Row(row.begin() + 12, row.begin() + 16), (Row{"10", "20", "30", "40"}));
}

// Bit 0 marks KP1 up to bit 3 for KP4; 16 sets only bit 4, which marks none.
TEST_F(ListTexts, KitchenPrinterMarksFollowTheBitsOfThePrinterList) {
    StoreMenu12();
    const std::string o = "○"_sj;
    struct Case { int bits; Row marks; } cases[] = {
        {5, {o, "", o, ""}}, {10, {"", o, "", o}}, {15, {o, o, o, o}}, {0, {"", "", "", ""}},
        {16, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SetMenu(key::MenuKitchenPrinterLst, 12, c.bits);
        const Row row = MenuRow(12);
        EXPECT_EQ(Row(row.begin() + 25, row.begin() + 29), c.marks) << c.bits;
    }
    // A menu without a printer list marks no printer.
    data.Values().erase(key::MenuKey(key::MenuKitchenPrinterLst, 12));
    const Row row = MenuRow(12);
    EXPECT_EQ(Row(row.begin() + 25, row.begin() + 29), (Row{"", "", "", ""}));
}

// Kind 0 shows TAX divided by 100 with the remainder dropped, so 1050 gives 10 and 99 gives 0;
// kinds 1 and 2 show ReducedTax whatever TAX holds.
TEST_F(ListTexts, TaxColumnShowsTheRateOfTheMenusTaxKind) {
    StoreMenu12();
    struct Case { int kind; int tax; int reduced; const char* kindText; const char* rate; } cases[] = {
        {0, 1000, 8, "0", "10"}, {1, 1000, 8, "1", "8"}, {0, 1050, 8, "0", "10"},
        {2, 800, 8, "2", "8"},   {0, 99, 8, "0", "0"},
    };
    for (const Case& c : cases) {
        SetMenu(key::MenuTaxKind, 12, c.kind);
        data.SetInt(key::TAX, c.tax, 0);
        data.SetInt(key::ReducedTax, c.reduced, 0);
        const Row row = MenuRow(12);
        EXPECT_EQ(row[30], c.kindText);
        EXPECT_EQ(row[31], c.rate) << c.kind << " " << c.tax;
    }
}

// A menu with nothing stored still yields 32 cells. Numeric columns show -1 and list columns at
// position -1 show empty. The group shows 0 because it is shown one higher than stored, and the
// ticket size falls back to its first entry.
TEST_F(ListTexts, MissingValuesShowMinusOneAndPositionsOutsideTheirListsShowEmpty) {
    Row row = MenuRow(5);
    ASSERT_EQ(row.size(), 32u);
    EXPECT_EQ(row[0], "005");
    EXPECT_EQ(row[1], "");
    EXPECT_EQ(row[2], "0");
    EXPECT_EQ(row[3], "しない"_sj);
    for (int c : {4, 5, 6, 8, 10, 30, 31}) EXPECT_EQ(row[static_cast<std::size_t>(c)], "-1") << c;
    for (int c : {7, 9, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})
        EXPECT_EQ(row[static_cast<std::size_t>(c)], "") << c;
    EXPECT_EQ(row[16], "24mm");  // a missing size counts as the first size
    EXPECT_EQ(row[17], "ﾌﾘｰ"_sj);
    EXPECT_EQ(row[18], "B");

    StoreMenu12();
    // Positions outside their lists all show empty: sales type 99, ticket size 17, printer 5 and
    // colour -3.
    SetMenuAt(key::MenuSalesType, 12, 1, 99);
    SetMenu(key::MenuTicketSize, 12, 17);
    SetMenu(key::MenuKitchenPrinter, 12, 5);
    SetMenu(key::MenuKdColor, 12, -3);
    row = MenuRow(12);
    EXPECT_EQ(row[7], "");
    EXPECT_EQ(row[16], "");
    EXPECT_EQ(row[19], "");
    EXPECT_EQ(row[29], "");

    // Without a catalogue the list columns are empty.
    CDataConfig bare;
    bare.SetInt(key::MenuKey(key::MenuKitchenPrinter, 1), 1, 1);
    bare.GetMenuRowTexts(1, row);
    EXPECT_EQ(row[19], "");
    EXPECT_EQ(row[16], "");
}

// The account row reads the keys of day class m_dayClass plus one, so class 2 reads keys for 3.
// After the three zone values come 16 menu values grouped by zone group, each group holding
// actions 1 to 4. Action a of group g therefore sits in column 4 + 4(g-1) + (a-1).
TEST_F(ListTexts, AccountRowReadsTheKeysOfTheCurrentDayClass) {
    data.m_dayClass = 2;
    for (int zone = 1; zone <= 3; ++zone) data.SetInt(key::AccountTimeZoneKey(3, 5, zone), 40 + zone, 1);
    for (int action = 1; action <= 4; ++action)
        for (int group = 1; group <= 4; ++group)
            data.SetInt(key::AccountMenuKey(3, 5, action, group), 100 * action + group, 1);
    // The key names spell the day class, a two-digit account, and then the zone, or the action and
    // group.
    ASSERT_TRUE(data.HasKey("AccountTimeZone3051"));
    ASSERT_TRUE(data.HasKey("AccountMenu30521"));
    // Overwriting action 2 of group 1 by its literal key name shows the row reads exactly that
    // key: column 5 shows 777.
    data.SetInt("AccountMenu30521", 777, 0);
    // Another day class must not be read.
    data.SetInt(key::AccountTimeZoneKey(1, 5, 1), 9, 1);

    Row row;
    data.GetAccountRowTexts(5, row);
    EXPECT_EQ(row, (Row{"005", "41", "42", "43",
                        "101", "777", "301", "401",
                        "102", "202", "302", "402",
                        "103", "203", "303", "403",
                        "104", "204", "304", "404"}));

    // Day class 0 reads keys for 1, where only zone 1 was set; every other column shows -1 for a
    // missing value.
    data.m_dayClass = 0;
    data.GetAccountRowTexts(5, row);
    EXPECT_EQ(row.size(), 20u);
    EXPECT_EQ(row[1], "9");
    for (std::size_t c = 2; c < 20; ++c) EXPECT_EQ(row[c], "-1") << c;
}
