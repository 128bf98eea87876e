// Factory values of the terminal, options, sales mode, account layout, soft
// keys, menus and accounts.
#include "support/core/model_fixture.h"

#include "model/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Adds nothing to ModelFixture; tests use the member m after their own InitAll call.
class DataInitMachineTest : public ModelFixture {};

} // namespace

TEST_F(DataInitMachineTest, TerminalAndShopTextsAreSizedByTheirRangeRows) {
    m.InitAll(1);
    // Terminal number and shop code both start at 1.
    EXPECT_EQ(m.Int(key::TermNo), 1);
    EXPECT_EQ(m.Int(key::ShopCode), 1);
    for (const char* k : {key::ShopName, key::ShopAddress, key::ShopData1, key::ShopData2}) {
        std::vector<TYPE_MENU_CHAR> cells;
        m.data.GetCharRecord(k, cells);
        EXPECT_EQ(cells, std::vector<TYPE_MENU_CHAR>(24)) << k; // 48 bytes halved
    }
    // Without range rows the records have no cells.
    m.data.ClearRanges();
    // Resetting screen 1 after ClearRanges still creates ShopNameReturnPitch but leaves the
    // character-type text empty.
    m.init.InitScreen(1, 0, 0, 1);
    EXPECT_TRUE(m.Has("ShopNameReturnPitch"));
    EXPECT_EQ(m.data.GetString("ShopNameCharType"), "");
    // The vector starts with three cells so that ending empty shows GetCharRecord replaces its
    // contents rather than appending.
    std::vector<TYPE_MENU_CHAR> cells(3);
    m.data.GetCharRecord(key::ShopName, cells);
    EXPECT_TRUE(cells.empty());
}

TEST_F(DataInitMachineTest, OptionsOnByDefaultAreExactlyTheNamedOnes) {
    m.InitAll(2);
    const std::vector<int> on = {1, 2, 3, 15, 25, 26, 27, 35, 36};
    // All 128 options are checked, so any default other than the nine listed being 1 fails.
    for (int n = 1; n <= 128; ++n) {
        const bool isOn = std::find(on.begin(), on.end(), n) != on.end();
        EXPECT_EQ(m.data.GetIntAt(key::Option, n), isOn ? 1 : 0) << n;
    }
    // Option0 and Option129 being absent fix the range at 1 to 128.
    EXPECT_FALSE(m.Has("Option0"));
    EXPECT_FALSE(m.Has("Option129"));
}

TEST_F(DataInitMachineTest, SalesModeValues) {
    m.InitAll(3, 2, 3);
    const std::pair<const char*, int> rows[] = {
        {key::SalePatern, 1},      {key::_2Action, 2},   {key::AccountWiteTime, 30},
        {key::ChangeWaitTime, 10}, {key::ReducedTax, 8}, {key::TAX, 1000},
        {key::CardUnit, 3},
    };
    for (const auto& [k, v] : rows)
        EXPECT_EQ(m.Int(k), v) << k;
}

struct LayoutCase {
    int model;
    int accounts;     // AccountLayOut1..n exist
    int position73;   // -1: not written
    int accountNoMax; // of the AccountNo range row
};

TEST_F(DataInitMachineTest, AccountLayoutFollowsTheModel) {
    const LayoutCase cases[] = {
        {0, 0, -1, 0},
        {1, 72, 78, 72}, // "未使用", 72 accounts, 標準, 3 actions, 領収書, then おつり
        {2, 64, -1, 64},
        {3, 36, -1, 24}, // the extended accounts are off
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.model);
        m.InitAll(c.model);
        EXPECT_EQ(m.Int(key::AccountExUse), 0);
        EXPECT_EQ(m.Int(key::AccountPanel), 0);
        // The AccountNo range row can be smaller than the layout count: on model 3 it is 24 while
        // 36 layout positions exist.
        EXPECT_EQ(m.data.GetRangeMax(key::AccountNo), c.accountNoMax);
        for (int p = 1; p <= c.accounts; ++p) {
            // On model 3 only positions 1 to 24 hold their own number, and positions 25 to 36 hold
            // 0.
            const int expected = (c.model == 3 && p > 24) ? 0 : p;
            EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, p), expected) << p;
        }
        // The first absent index is accounts + 1, except on model 1, where position 73 holds 78
        // and 74 is the first absent, since 72 + 2 = 74.
        EXPECT_FALSE(
            m.Has(key::IndexedKey(key::AccountLayOut, c.accounts + (c.model == 1 ? 2 : 1))));
        EXPECT_FALSE(m.Has("AccountLayOut0"));
        if (c.position73 < 0)
            EXPECT_FALSE(m.Has("AccountLayOut73"));
        else
            EXPECT_EQ(m.Int("AccountLayOut73"), c.position73);
    }
}

TEST_F(DataInitMachineTest, SoftKeysAndBulkCounts) {
    m.InitAll(0);
    const int softKey[] = {1, 1, 1, 1, 0, 0, 0, 4};
    const int bulk[] = {1, 2, 3, 4, 1, 1, 1, 1};
    // Expected arrays are zero-based, hence k - 1 for keys SoftKey1 to SoftKey8.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(m.data.GetIntAt(key::SoftKey, k), softKey[k - 1]) << k;
        EXPECT_EQ(m.data.GetIntAt(key::BulkCount, k), bulk[k - 1]) << k;
    }
    EXPECT_FALSE(m.Has("SoftKey9"));
    EXPECT_FALSE(m.Has("BulkCount9"));
}

TEST_F(DataInitMachineTest, MenuTicketSizeFollowsTheModel) {
    const int expected[] = {0, 1, 0, 0};
    for (int model = 0; model <= 3; ++model) {
        m.InitAll(model);
        // Menu numbers are padded to three digits; 300 and 001 are both ends of the range, and
        // only model 1 starts with size 1.
        EXPECT_EQ(m.Int("MenuTicketSize300"), expected[model]) << model;
        EXPECT_EQ(m.Int("MenuTicketSize001"), expected[model]) << model;
    }
}

TEST_F(DataInitMachineTest, EveryMenuGetsItsKeys) {
    m.InitAll(1);
    // Keys are a name, the three-digit menu number and sometimes one more digit for a sub-index,
    // so MenuSalesPrice0011 is menu 001, price 1, and MenuSalesType3003 is menu 300, type 3.
    const std::pair<const char*, int> rows[] = {
        {"MenuGroup001", 0},
        {"MenuCustmCount300", 1},
        {"MenuPadCount150", 1},
        {"MenuSalesType3003", 0},
        {"MenuSalesPrice0011", 0},
        {"MenuSalesPrice3004", 0},
        {"MenuPrintPrice3004", 0},
        {"MenuHostMenuNo300", 0},
        {"MenuKdColor300", 0},
        {"MenuTaxKind300", 0},
        {"MenuCharCount300", 1},
        {"MenuTicketFormat300", 0},
        {"MenuRollPaper300", 0},
        {"MenuPerforations3005", 0},
        {"MenuBitMap3002", 0},
        {"MenuBitMapYTimes3002", 0},
        {"MenuBitMapXTimes3002", 0},
        {"MenuKitchenPrinter300", 0},
        {"MenuKitchenPrinterLst300", 0},
        {"MenuSetMenu3005", 0},
    };
    // Values are compared as text, so they are stored as decimal strings.
    for (const auto& [k, v] : rows)
        EXPECT_EQ(m.data.GetString(k), std::to_string(v)) << k;
    // These keys sit one past each sub-index range (three sales types, four prices, five
    // perforations, two bitmaps, five set menus), outside menus 1 to 300, or are never created at
    // all.
    for (const char* absent :
         {"MenuSalesType3004", "MenuSalesPrice3005", "MenuPerforations3006", "MenuBitMap3003",
          "MenuSetMenu3006", "MenuGroup301", "MenuGroup000", "MenuTaxKindVerStr001", "MenuNo"})
        EXPECT_FALSE(m.Has(absent)) << absent;

    std::vector<TYPE_MENU_CHAR> cells;
    m.data.GetCharRecord(key::MenuKey(key::MenuName, 300), cells);
    EXPECT_EQ(cells, std::vector<TYPE_MENU_CHAR>(27));
    m.data.GetCharRecord(key::MenuKey(key::MenuChar, 1), cells);
    EXPECT_EQ(cells, std::vector<TYPE_MENU_CHAR>(500));
    EXPECT_EQ(m.data.GetString("MenuChar001Font"), CommaList("1", 500));
    // Twenty-six commas separate twenty-seven empty entries, one per MenuName cell checked above.
    EXPECT_EQ(m.data.GetString("MenuName001Char"), std::string(26, ','));
}

struct AccountCase {
    int model;
    int accounts;
};

TEST_F(DataInitMachineTest, AccountKeysCoverTheModelsAccounts) {
    // The account counts match those of the layout test.
    const AccountCase cases[] = {{0, 0}, {1, 72}, {2, 64}, {3, 36}};
    for (const AccountCase& c : cases) {
        SCOPED_TRACE(c.model);
        m.InitAll(c.model);
        const int n = c.accounts;
        if (n == 0) {
            EXPECT_FALSE(m.Has("AccountTimeZone1011"));
            EXPECT_FALSE(m.Has("AccountMenu10111"));
            continue;
        }
        // Day class 2, account 05, level 3 (action A2), division 4 (time division 3).
        EXPECT_EQ(m.data.GetString("AccountMenu20534"), "0");
        // The last account of each model exists with first argument 4 and third argument 3.
        EXPECT_EQ(m.data.GetString(key::AccountTimeZoneKey(4, n, 3)), "0");
        EXPECT_EQ(m.data.GetString(key::AccountMenuKey(4, n, 4, 4)), "0");
        // Account n + 1, 4 as the third time-zone argument, 5 as the third menu argument and 5 as
        // the first menu argument are each one past their range.
        EXPECT_FALSE(m.Has(key::AccountTimeZoneKey(1, n + 1, 1)));
        EXPECT_FALSE(m.Has(key::AccountMenuKey(1, n + 1, 1, 1)));
        EXPECT_FALSE(m.Has(key::AccountTimeZoneKey(1, 1, 4)));
        EXPECT_FALSE(m.Has(key::AccountMenuKey(1, 1, 5, 1)));
        EXPECT_FALSE(m.Has(key::AccountMenuKey(5, 1, 1, 1)));
    }
}
