// Factory values of the sales, totals, change, receipt, ticket, name, issue
// number and prize screens.
#include "model/keys.h"
#include "model/menu_char.h"
#include "support/core/model_fixture.h"
#include "support/core/stored_values.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<TYPE_MENU_CHAR>;

// Reads a whole character record into a fresh vector; GetCharRecord decides how many cells it
// holds.
Cells Record(const CModelGraph& m, const char* key) {
    Cells cells;
    m.data.GetCharRecord(key, cells);
    return cells;
}

// Same for the record under the given index; an index with no record gives an empty vector, as the
// name checks show for index 5.
Cells RecordAt(const CModelGraph& m, const char* key, int index) {
    Cells cells;
    m.data.GetCharRecordAt(key, index, cells);
    return cells;
}

// The characters of the cells up to the first empty one, as UTF-8.
std::string Text(const Cells& cells) {
    // Char holds CP932 bytes; cells are joined raw and converted once at the end.
    std::string sj;
    for (const TYPE_MENU_CHAR& c : cells) {
        if (c.Char.empty()) break;
        sj += c.Char;
    }
    return cp932::ToUtf8Lossy(sj);
}

// Count of cells from `first` on that are not default cells.
int NonDefaultCellsFrom(const Cells& cells, std::size_t first) {
    int n = 0;
    for (std::size_t i = first; i < cells.size(); ++i)
        if (!(cells[i] == TYPE_MENU_CHAR{})) ++n;
    return n;
}

// A comma list of `count` items: `head` followed by "0" items.
std::string ZeroPadded(const std::string& head, int headItems, int count) {
    // The head must already hold headItems items; each pass adds one zero, e.g. ZeroPadded("0", 1,
    // 140) gives "0" and 139 more ",0", 140 items in all.
    std::string list = head;
    for (int i = headItems; i < count; ++i) list += ",0";
    return list;
}

// Fixture for the sales checks, reusing ModelFixture's graph.
class SalesDefaults : public ModelFixture {};

// ---- Receipt wording -------------------------------------------------------

struct ReceiptCase {
    int model;
    // Magnification list positions of the three double-size characters, as
    // stored in both the YTimes and the XTimes list of cells 1 to 10.
    const char* headingPositions;
};

// Each parameter case gets its own CModelGraph, initialised for that case's model inside the test.
class ReceiptWording : public ::testing::TestWithParam<ReceiptCase> {
protected:
    CModelGraph m;
};

// "２．０倍" is position 2 of the magnification lists; ＫＸ－Ｒ's lists hold only
// "１．０倍" and "２．０倍", so there it is position 1.
INSTANTIATE_TEST_SUITE_P(PerModel, ReceiptWording,
                         ::testing::Values(ReceiptCase{0, "0,0,0,0,0,2,0,2,0,2"},
                                           ReceiptCase{1, "0,0,0,0,0,2,0,2,0,2"},
                                           ReceiptCase{2, "0,0,0,0,0,2,0,2,0,2"},
                                           ReceiptCase{3, "0,0,0,0,0,1,0,1,0,1"}),
                         [](const auto& info) { return "Model" + std::to_string(info.param.model); });

TEST_P(ReceiptWording, HeadingPrintsItsThreeCharactersAtDoubleSize) {
    m.InitAll(GetParam().model);
    // Ten heading positions plus 130 zeros make the 140 items of the record.
    const std::string expected = ZeroPadded(GetParam().headingPositions, 10, 140);
    EXPECT_EQ(m.data.GetString("ReceiptUpCharYTimes"), expected);
    EXPECT_EQ(m.data.GetString("ReceiptUpCharXTimes"), expected);
    // Ten characters, then 130 empty items.
    EXPECT_EQ(m.data.GetString("ReceiptUpCharChar"),
              "　,　,　,　,　,領,　,収,　,書"_sj + std::string(130, ','));

    // 140 cells match the ReceiptUpChar row "2,280,": two bytes a cell, so 280 bytes hold 140
    // cells.
    const Cells up = Record(m, key::ReceiptUpChar);
    ASSERT_EQ(up.size(), 140u);
    EXPECT_EQ(Text(up), "　　　　　領　収　書");
    EXPECT_EQ(NonDefaultCellsFrom(up, 10), 0);
    // Type, font and bitmap are checked on all 140 cells, the empty ones included.
    for (const TYPE_MENU_CHAR& c : up) {
        EXPECT_EQ(c.CharType, 0);
        EXPECT_EQ(c.Font, 1);
        EXPECT_EQ(c.BitmapID, 0);
    }
}

TEST_P(ReceiptWording, SentencePrintsAtNormalSize) {
    m.InitAll(GetParam().model);
    const Cells low = Record(m, key::ReceiptLowChar);
    ASSERT_EQ(low.size(), 140u);
    EXPECT_EQ(Text(low), "上記金額を領収いたしました");
    // The sentence fills cells 0 to 12, so every cell from 13 on must be default.
    EXPECT_EQ(NonDefaultCellsFrom(low, 13), 0);
    EXPECT_EQ(m.data.GetString("ReceiptLowCharYTimes"), ZeroPadded("0", 1, 140));
    EXPECT_EQ(m.data.GetString("ReceiptLowCharXTimes"), ZeroPadded("0", 1, 140));
}

// ---- Plain values ------------------------------------------------------------

// Values of screens 10 to 21 as the factory writes them; the neighbours of
// each index range are checked absent.
const StoredInt kIntDefaults[] = {
    {"TotalJournalType", 0},      {"TotalJournalCount", 1},
    {"TotalJournalOption1", 0},   {"TotalJournalOption5", 0},
    {"TotalJournalOption6", 1},   {"TotalJournalOption7", 0},
    {"TotalJournalOption9", 1},   {"TotalJournalOption10", 0},
    {"TotalJournalOption11", -1}, {"TotalTimeZoneDivision1", 24},
    {"TotalTimeZoneDivision2", 0}, {"TotalTimeZoneDivision4", 0},
    {"TotalTimeZoneDivision5", -1}, {"CollectCoin", 0},
    {"AddChange", 0},             {"PullChange", 0},
    {"ChangeSelect", 0},          {"Change10000_1", 0},
    {"Change10_1", 0},            {"Change2000_2", 0},
    {"Change10_2", 0},            {"Change10_3", -1},
    {"ReceiptIssue", 0},          {"ReceiptActiveTime", 10},
    {"ReceiptBitMap1", 0},        {"ReceiptBitMapYTimes2", 0},
    {"ReceiptBitMapXTimes2", 0},  {"ReceiptBitMap3", -1},
    {"CouponTicketType", 2},      {"CouponCoverPrint", 1},
    {"CouponBitMap1", 0},         {"CouponBitMapYTimes2", 0},
    {"CouponBitMapXTimes2", 0},   {"CouponBitMap3", -1},
    {"AccountBulk1", 1},          {"AccountBulk72", 1},
    {"AccountBulk73", -1},        {"IssueNo", 1},
    {"IssueClear", 1},            {"IssueMenuNo", 1},
    {"IssueMenuClear", 1},        {"PrizeUsed", 1},
    {"PrizeRandom", 0},           {"PrizeIssueNo", 1},
    {"PrizeIssueClear", 1},
};

// InitAll runs on the same fixture graph for each model in turn, and each pass must give the same
// numbers; the -1 entries sit just past each index run, e.g. TotalJournalOption11 after
// TotalJournalOption10.
TEST_F(SalesDefaults, ScreenValuesAreTheFactoryNumbersOnEveryModel) {
    for (int model = 0; model <= 3; ++model) {
        m.InitAll(model);
        SCOPED_TRACE("model " + std::to_string(model));
        ExpectStored(m, kIntDefaults);
    }
}

// Entry 72 of the bulk list is written on model 2 and model 3 alike, so its length does not shrink
// with the account count.
TEST_F(SalesDefaults, BulkPurchaseCoversAllSeventyTwoAccountsOnSmallerModels) {
    m.InitAll(2); // 64 accounts
    EXPECT_EQ(m.Int("AccountBulk72"), 1);
    m.InitAll(3); // 36 accounts
    EXPECT_EQ(m.Int("AccountBulk72"), 1);
}

// The nullptr entries sit just past each indexed run, as the -1 entries of kIntDefaults do:
// SalesTimeZone11, TotalJournalDetailItem14, TotalTimeZone25 and NameMenuGroup13.
const StoredText kTextDefaults[] = {
    {"SalesTimeZone1", ""},
    {"SalesTimeZone10", ""},
    {"SalesTimeZone11", nullptr},
    {"TotalJournalDetailItem1", "1,0"},
    {"TotalJournalDetailItem2", "0,2,2,2,0,2,2,2,0,2,2,2,0,2,0,0"},
    {"TotalJournalDetailItem3", "2,2,2,2,2,2"},
    {"TotalJournalDetailItem4", "2,2,2,2,2,2"},
    {"TotalJournalDetailItem5", "2,2,2,2,2,2"},
    {"TotalJournalDetailItem6", "2,2,2,2,2,2"},
    {"TotalJournalDetailItem7", "2,2,2,2,2,2,0"},
    {"TotalJournalDetailItem8", "0"},
    {"TotalJournalDetailItem9", "2,2,2"},
    {"TotalJournalDetailItem10", "2"},
    {"TotalJournalDetailItem11", "2"},
    {"TotalJournalDetailItem12", "0"},
    {"TotalJournalDetailItem13", "2"},
    {"TotalJournalDetailItem14", nullptr},
    {"TotalTimeZone1", "0000"},
    {"TotalTimeZone2", ""},
    {"TotalTimeZone24", ""},
    {"TotalTimeZone25", nullptr},
    {"NameMenuGroup1", "Ｇ１集計"},
    {"NameMenuGroup9", "Ｇ９集計"},
    {"NameMenuGroup10", "Ｇ１０集計"},
    {"NameMenuGroup12", "Ｇ１２集計"},
    {"NameMenuGroup13", nullptr},
};

TEST_F(SalesDefaults, ScreenTextsAreTheFactoryTexts) {
    m.InitAll(1);
    ExpectStored(m, kTextDefaults);
}

// ---- Name records --------------------------------------------------------------

TEST_F(SalesDefaults, NamesFillTheCellsTheirRangeRowsAllow) {
    m.InitAll(1);
    // NameSetTicket's row "2,20," allows 20 bytes, so the record has 10 cells; the text fills 6
    // and the other 4 must be default.
    const Cells setTicket = Record(m, key::NameSetTicket);
    ASSERT_EQ(setTicket.size(), 10u); // 20 bytes
    EXPECT_EQ(Text(setTicket), "【セット券】");
    EXPECT_EQ(NonDefaultCellsFrom(setTicket, 6), 0);

    const struct {
        const char* key;
        int index;
        const char* text;
    } kIndexed[] = {
        {key::NamePrice, 1, ""},           {key::NamePrice, 2, "【価格Ａ】"},
        {key::NamePrice, 3, "【価格Ｂ】"}, {key::NamePrice, 4, "【価格Ｃ】"},
        {key::NameAction, 1, ""},          {key::NameAction, 2, "【アクション１】"},
        {key::NameAction, 3, "【アクション２】"}, {key::NameAction, 4, "【アクション３】"},
    };
    // Each indexed record also has 10 cells; index 1 of both lists is blank while 2 to 4 carry
    // text.
    for (const auto& c : kIndexed) {
        SCOPED_TRACE(std::string(c.key) + std::to_string(c.index));
        const Cells cells = RecordAt(m, c.key, c.index);
        ASSERT_EQ(cells.size(), 10u);
        EXPECT_EQ(Text(cells), c.text);
    }
    EXPECT_TRUE(RecordAt(m, key::NamePrice, 5).empty());
    EXPECT_TRUE(RecordAt(m, key::NameAction, 5).empty());
    // Indexed records carry the index after the field name.
    EXPECT_TRUE(m.Has("NamePriceReturnPitch4"));
}

// ---- Ticket records ------------------------------------------------------------

TEST_F(SalesDefaults, TicketTextsAreEmptyRecordsOfTheirFullSize) {
    // On model 2 these records exist at full size, 1456 cells for CouponChar's 2912-byte row and
    // 140 for each 280-byte multi row, with every cell default.
    m.InitAll(2);
    const struct {
        const char* key;
        std::size_t cells;
    } kRecords[] = {
        {key::CouponChar, 1456},
        {key::MultiUpChar, 140},
        {key::MultiLowChar, 140},
    };
    for (const auto& c : kRecords) {
        SCOPED_TRACE(c.key);
        const Cells cells = Record(m, c.key);
        EXPECT_EQ(cells.size(), c.cells);
        EXPECT_EQ(NonDefaultCellsFrom(cells, 0), 0);
    }
}

// ---- Per-screen resets -----------------------------------------------------------

// The result-print screen resets the coin collection and the change switches;
// the change-reserve screen resets its selection and its counts.
TEST_F(SalesDefaults, ResultReportAndChangeReserveEachResetTheirOwnKeys) {
    // Every switch is set to 1 and one change count to 77 first, so each reset shows which of them
    // it returns.
    m.InitAll(1);
    for (const char* k : {"CollectCoin", "AddChange", "PullChange", "ChangeSelect"})
        m.data.SetInt(k, 1, 0);
    m.data.SetIntAt("Change500_", 2, 77, 0);

    // Screen 13 on model 1 puts the coin collection and both change switches back to 0 but leaves
    // ChangeSelect at 1 and the count at 77.
    m.init.InitScreen(1, 0, 0, 13);
    EXPECT_EQ(m.Int("CollectCoin"), 0);
    EXPECT_EQ(m.Int("AddChange"), 0);
    EXPECT_EQ(m.Int("PullChange"), 0);
    EXPECT_EQ(m.Int("ChangeSelect"), 1);
    EXPECT_EQ(m.Int("Change500_2"), 77);

    m.data.SetInt("CollectCoin", 1, 0);
    // Screen 14 then clears the selection and the count, while CollectCoin, set to 1 just before,
    // stays.
    m.init.InitScreen(1, 0, 0, 14);
    EXPECT_EQ(m.Int("ChangeSelect"), 0);
    EXPECT_EQ(m.Int("Change500_2"), 0);
    EXPECT_EQ(m.Int("CollectCoin"), 1);
}

// Keys are removed outright, single fields of records such as NamePriceChar2 among them, and
// others edited; screens 10 to 21 on model 3 must recreate and restore them so the snapshot equals
// the factory one with nothing extra.
TEST_F(SalesDefaults, ScreenResetRecreatesRemovedKeysAndRestoresChangedOnes) {
    m.InitAll(3);
    const StringMap factory = m.Snapshot();
    for (const char* k : {"ReceiptUpCharYTimes", "NameMenuGroup5", "TotalTimeZone1",
                          "NamePriceChar2", "AccountBulk40"})
        m.data.Values().erase(k);
    m.data.SetString("NameSetTicketChar", "x", 0);
    m.data.SetStringAt("TotalJournalDetailItem", 2, "0", 0);

    for (int screen : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
        m.init.InitScreen(3, 0, 0, screen);
    EXPECT_EQ(m.Snapshot(), factory);
}

} // namespace
