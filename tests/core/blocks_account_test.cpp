// Settings blocks 11 to 14: account menus and time zones, sales time zones,
// totals journal and totalling time zones. Expected bytes are written out from
// the block layouts, never produced by the writer under test.
#include "files/file_io.h"
#include "model/keys.h"
#include "support/core/model_fixture.h"
#include "support/core/wire_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Big-endian helpers: Be16(0x1234) gives 12 34, and Be32(-2) gives FF FF FF FE, the low bytes of
// the value.
Bytes Be16(int v) {
    return {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}
Bytes Be32(std::int64_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}
Bytes Repeat(std::uint8_t b, std::size_t n) {
    return Bytes(n, b);
}

// Every block ends with -2 and the file with -1. The header below is 20 bytes, the figure the
// round-trip size starts from.
const Bytes kClose = Be32(-2);
// Block 0 of generation 1 and the end mark.
const Bytes kHeader = Concat(Concat(Be32(0), Be32(1)), Concat(Concat(Be32(0), Be32(0)), kClose));
const Bytes kEnd = Be32(-1);

// "HHMM" and "HHMM,HHMM" as the time-zone screens store them.
std::string Hhmm(int h, int m) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d", h, m);
    return buf;
}
std::string Span(int h1, int m1, int h2, int m2) {
    return Hhmm(h1, m1) + "," + Hhmm(h2, m2);
}

class AccountBlocks : public ::testing::Test {
  protected:
    void SetUp() override { m.InitAll(1); }

    // Check-list rows of the day classes 1..4 (the lines of part 11, in order).
    int DayClassRow(int dayClass) const {
        // Counts the rows of part 11 up to the n-th; that row's index is the check index by which
        // WriteBlock picks the day class. A missing row fails the test and returns row 0.
        int seen = 0;
        for (std::size_t i = 0; i < m.lists.m_settingMenuTree.size(); ++i)
            if (m.lists.m_settingMenuTree[i].partId == 11 && ++seen == dayClass)
                return static_cast<int>(i);
        ADD_FAILURE() << "no line for day class " << dayClass;
        return 0;
    }

    Bytes Written(int part, const std::vector<int>& accounts = {}, int checkIndex = 0) {
        CArchiveWriter ar;
        // 0 is the writer's success code; the result is whatever bytes the archive collected.
        EXPECT_EQ(io.WriteBlock(ar, checkIndex, part, {}, accounts), 0);
        return ar.Data();
    }
    // Reads `blocks` framed as a whole file: header first, end mark last.
    int Read(const Bytes& blocks) {
        CArchiveReader ar(Concat(Concat(kHeader, blocks), kEnd));
        return io.ReadFile(ar);
    }

    int AccountMenu(int d, int a, int j, int L) const {
        return m.data.GetInt(key::AccountMenuKey(d, a, j, L));
    }
    int AccountZone(int d, int a, int z) const {
        return m.data.GetInt(key::AccountTimeZoneKey(d, a, z));
    }
    void SetText(const char* k, int i, const std::string& v) {
        ASSERT_EQ(m.data.SetStringAt(k, i, v, 0), 0);
    }
    void SetInt(const char* k, int i, int v) { ASSERT_EQ(m.data.SetIntAt(k, i, v, 0), 0); }
    std::string Text(const char* k, int i) const { return m.data.GetStringAt(k, i); }

    CModelGraph m;
    CFileIO io{m.data, m.ini, m.lists, m.init};
};

// ---- Block 11 ----

// Account 7 of day class 2: menus 100*L + j except level 4 of division 2 (-1),
// time zones 3, 0 and -2.
Bytes ExpectedAccountBlock() {
    // Layout: the id, day class and account, then four 16-bit menus per level, with levels 2 to 4
    // each preceded by a zone byte and a 0 pad, then two 0 bytes and the close: 8 + 32 + 6 + 2 + 4
    // = 52 bytes.
    Bytes b = Concat(Concat(Be32(11), Be16(2)), Be16(7));
    // Zone 2 is left unset and reads 0; -2 travels as its low byte FE.
    const int zones[] = {3, 0, 0xFE};
    for (int L = 1; L <= 4; ++L) {
        if (L >= 2)
            b = Concat(b, Bytes{static_cast<std::uint8_t>(zones[L - 2]), 0x00});
        // Menu 4 of level 2 travels as FFFF, the bytes of -1.
        for (int j = 1; j <= 4; ++j)
            b = Concat(b, L == 2 && j == 4 ? Be16(0xFFFF) : Be16(100 * L + j));
    }
    return Concat(Concat(b, Bytes{0x00, 0x00}), kClose);
}

TEST_F(AccountBlocks, AccountBlockLaysOutDayClassAccountMenusAndTimeZones) {
    for (int L = 1; L <= 4; ++L)
        for (int j = 1; j <= 4; ++j)
            ASSERT_EQ(m.data.SetInt(key::AccountMenuKey(2, 7, j, L),
                                    L == 2 && j == 4 ? -1 : 100 * L + j, 0),
                      0);
    ASSERT_EQ(m.data.SetInt(key::AccountTimeZoneKey(2, 7, 1), 3, 0), 0);
    ASSERT_EQ(m.data.SetInt(key::AccountTimeZoneKey(2, 7, 3), -2, 0), 0);

    // Row 2 of part 11 selects day class 2; the account list names account 7.
    const Bytes block = Written(11, {7}, DayClassRow(2));
    ASSERT_EQ(block.size(), 52u);
    EXPECT_EQ(block, ExpectedAccountBlock());
}

TEST_F(AccountBlocks, AccountBlockIsWrittenOncePerAccountOfTheTickedDayClass) {
    const Bytes blocks = Written(11, {1, 24}, DayClassRow(2));
    // Two accounts give two 52-byte blocks, each headed by id 11, day class 2 and its own account;
    // an empty list writes nothing.
    ASSERT_EQ(blocks.size(), 2 * 52u);
    EXPECT_EQ(Bytes(blocks.begin(), blocks.begin() + 8),
              Concat(Concat(Be32(11), Be16(2)), Be16(1)));
    EXPECT_EQ(Bytes(blocks.begin() + 52, blocks.begin() + 60),
              Concat(Concat(Be32(11), Be16(2)), Be16(24)));

    EXPECT_TRUE(Written(11, {}, DayClassRow(2)).empty());
}

TEST_F(AccountBlocks, AccountBlockReadStoresSignedMenusAndTimeZones) {
    ASSERT_EQ(Read(ExpectedAccountBlock()), 1);
    EXPECT_EQ(AccountMenu(2, 7, 1, 1), 101);
    EXPECT_EQ(AccountMenu(2, 7, 4, 4), 404);
    // FFFF and FE read back sign-extended, as -1 and -2.
    EXPECT_EQ(AccountMenu(2, 7, 4, 2), -1);
    EXPECT_EQ(AccountZone(2, 7, 1), 3);
    EXPECT_EQ(AccountZone(2, 7, 2), 0);
    EXPECT_EQ(AccountZone(2, 7, 3), -2);
    EXPECT_EQ(AccountMenu(1, 7, 1, 1), 0); // other day classes untouched
}

TEST_F(AccountBlocks, AccountBlockOutsideDayClassesOrAccountsRollsTheWholeReadBack) {
    // A good block 12 first, so the rollback has something to undo.
    const Bytes sales =
        Concat(Concat(Be32(12), Concat(Bytes{0x09, 0x30, 0x11, 0x15}, Repeat(0xFF, 36))), kClose);
    const struct {
        int dayClass;
        int account;
    } bad[] = {{0, 1}, {5, 1}, {-1, 1}, {1, 0}, {1, 73}, {2, -1}};
    for (const auto& c : bad) {
        SCOPED_TRACE(testing::Message() << "day class " << c.dayClass << " account " << c.account);
        Bytes block = ExpectedAccountBlock();
        const Bytes d = Be16(c.dayClass);
        const Bytes a = Be16(c.account);
        // Bytes 4-5 hold the day class, and bytes 6-7 hold the account.
        std::copy(d.begin(), d.end(), block.begin() + 4);
        std::copy(a.begin(), a.end(), block.begin() + 6);
        const StringMap before = m.Snapshot();
        // Returns 0, and the good block 12 read first, with zone 1 set to 09 30 11 15, is undone
        // as well.
        EXPECT_EQ(Read(Concat(sales, block)), 0);
        EXPECT_TRUE(m.Snapshot() == before);
    }
}

TEST_F(AccountBlocks, AccountOfAnotherModelIsSkippedByTheStore) {
    m.InitAll(3); // 36 accounts
    Bytes block = ExpectedAccountBlock();
    const Bytes a = Be16(50);
    std::copy(a.begin(), a.end(), block.begin() + 6);
    const std::size_t keys = m.KeyCount();
    // Account 50 is beyond model 3's 36 accounts, yet the file is taken; the store simply gains no
    // key.
    EXPECT_EQ(Read(block), 1);
    EXPECT_FALSE(m.Has(key::AccountMenuKey(2, 50, 1, 1)));
    EXPECT_EQ(m.KeyCount(), keys);
}

// ---- Block 12 ----

TEST_F(AccountBlocks, SalesTimeZonesTravelAsPackedBcdWithFfForEmptyZones) {
    SetText(key::SalesTimeZone, 3, "0930,1115");
    // Ten zones of four packed BCD bytes each: zone 3 sits after eight FF bytes, and 4 + 40 + 4 =
    // 48.
    const Bytes expected =
        Concat(Concat(Be32(12), Concat(Concat(Repeat(0xFF, 8), Bytes{0x09, 0x30, 0x11, 0x15}),
                                       Repeat(0xFF, 28))),
               kClose);
    ASSERT_EQ(expected.size(), 48u);
    EXPECT_EQ(Written(12), expected);

    // Changing zones 3 and 5 first shows that the read overwrites every zone; FF FF FF FF reads
    // back as empty.
    SetText(key::SalesTimeZone, 3, "");
    SetText(key::SalesTimeZone, 5, "2359");
    ASSERT_EQ(Read(expected), 1);
    EXPECT_EQ(Text(key::SalesTimeZone, 3), "0930,1115");
    EXPECT_EQ(Text(key::SalesTimeZone, 5), "");
}

TEST_F(AccountBlocks, SalesTimeZoneSeparatorIsNotLookedAtAndReadsBackAsComma) {
    SetText(key::SalesTimeZone, 1, "0930-1115");
    const Bytes block = Written(12);
    // The dash is not checked; only the four digit pairs travel.
    EXPECT_EQ(Bytes(block.begin() + 4, block.begin() + 8), (Bytes{0x09, 0x30, 0x11, 0x15}));
    ASSERT_EQ(Read(block), 1);
    EXPECT_EQ(Text(key::SalesTimeZone, 1), "0930,1115");
}

TEST_F(AccountBlocks, ShortSalesTimeZoneTextWritesZeroForItsMissingDigits) {
    SetText(key::SalesTimeZone, 1, "0930");
    SetText(key::SalesTimeZone, 2, "7");
    const Bytes block = Written(12);
    // "0930" leaves its second time as 00 00, and "7" writes 07 followed by zeros.
    EXPECT_EQ(Bytes(block.begin() + 4, block.begin() + 12),
              (Bytes{0x09, 0x30, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00}));
}

TEST_F(AccountBlocks, TimeBytesThatAreNotBcdReadAsTheirHexDigits) {
    Bytes zones = Concat(Bytes{0x9A, 0x05, 0x23, 0xFF}, Repeat(0xFF, 36));
    ASSERT_EQ(Read(Concat(Concat(Be32(12), zones), kClose)), 1);
    // A zone with only some FF bytes is not empty: 9A and FF read back as hex digits.
    EXPECT_EQ(Text(key::SalesTimeZone, 1), "9A05,23FF");
}

// ---- Block 13 ----

TEST_F(AccountBlocks, TotalJournalCarriesCountTypeOptionMasksAndDetailCodes) {
    // Layout after the id: a count byte, a type code byte, two option-mask bytes, 45 detail bytes,
    // three 0 pads and the close: 4 + 4 + 45 + 3 + 4 = 60.
    ASSERT_EQ(m.data.SetInt(key::TotalJournalCount, 2, 0), 0);
    ASSERT_EQ(m.data.SetInt(key::TotalJournalType, 5, 0), 0);
    for (int i = 1; i <= 10; ++i)
        SetInt(key::TotalJournalOption, i, i == 9 ? 1 : 0);
    const char* items[13] = {"0,1",         "0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5",
                             "2,1,0,9,8,7",
                             "5,5,5,5,5,5", // not written
                             "6,6,6,6,6,6", // not written
                             "1,1,1,1,1,1", "0,0,0,0,0,0,0",
                             "2",           "3,2,1",
                             "1",           "0",
                             "2",           "9"};
    for (int k = 1; k <= 13; ++k)
        SetText(key::TotalJournalDetailItem, k, items[k - 1]);

    // One byte per entry: items 1-3 and 6-13 have 2, 16, 6, 6, 7, 1, 3, 1, 1, 1 and 1 entries, 45
    // in all.
    const Bytes details = {
        0x01, 0x00, // item 1
        0x01, 0x00, 0x10, 0x03, 0x04, 0x05, 0x06, 0x07,
        0x08, 0x09, 0x01, 0x00, 0x10, 0x03, 0x04, 0x05, // 2
        0x10, 0x00, 0x01, 0x09, 0x08, 0x07,             // item 3
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             // item 6
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,       // item 7
        0x10,                                           // item 8
        0x03, 0x10, 0x00,                               // item 9
        0x00, 0x01, 0x10, 0x09,                         // items 10-13
    };
    ASSERT_EQ(details.size(), 45u);
    const Bytes expected = Concat(
        Concat(Concat(Be32(13), Bytes{0x02, 0x00, 0x00, 0x01}), Concat(details, Bytes{0, 0, 0})),
        kClose);
    ASSERT_EQ(expected.size(), 60u);
    EXPECT_EQ(Written(13), expected);

    ASSERT_EQ(Read(expected), 1);
    EXPECT_EQ(m.Int(key::TotalJournalCount), 2);
    EXPECT_EQ(m.Int(key::TotalJournalType), 5);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(m.data.GetIntAt(key::TotalJournalOption, i), i == 9 ? 1 : 0) << i;
    for (int k = 1; k <= 13; ++k) {
        // Items 4 and 5 do not travel: they read back as item 3.
        const char* want = (k == 4 || k == 5) ? items[2] : items[k - 1];
        EXPECT_EQ(Text(key::TotalJournalDetailItem, k), want) << "item " << k;
    }
}

TEST_F(AccountBlocks, JournalTypeCodesMapBothWays) {
    const struct {
        int type;
        std::uint8_t code;
        int readBack;
    } cases[] = {{0, 1, 0}, {1, 2, 1}, {4, 5, 4}, {5, 0, 5}, {6, 6, 6}, {-1, 0xFF, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(m.data.SetInt(key::TotalJournalType, c.type, 0), 0);
        const Bytes block = Written(13);
        EXPECT_EQ(block[5], c.code);
        ASSERT_EQ(Read(block), 1);
        EXPECT_EQ(m.Int(key::TotalJournalType), c.readBack);
    }
}

TEST_F(AccountBlocks, OptionBitsFollowTheOptionNumbers) {
    const struct {
        std::vector<int> on;
        Bytes masks;
    } cases[] = {{{1}, {0x01, 0x00}},
                 {{8}, {0x80, 0x00}},
                 {{9}, {0x00, 0x01}},
                 {{10}, {0x00, 0x02}},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0xFF, 0x03}}};
    // Options 1-8 are bits 0-7 of byte 6, and options 9 and 10 are bits 0 and 1 of byte 7; all ten
    // give FF 03.
    for (const auto& c : cases) {
        for (int i = 1; i <= 10; ++i)
            SetInt(key::TotalJournalOption, i, 0);
        for (int i : c.on)
            SetInt(key::TotalJournalOption, i, 1);
        const Bytes block = Written(13);
        EXPECT_EQ(Bytes(block.begin() + 6, block.begin() + 8), c.masks);
    }
    // Bits 2-7 of the second byte carry nothing on reading.
    Bytes block = Written(13);
    // FE in byte 7 sets bit 1 (option 10) and the unread bits 2-7; bit 0 is clear, which leaves
    // option 9 off.
    block[7] = 0xFE;
    block[6] = 0x00;
    ASSERT_EQ(Read(block), 1);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(m.data.GetIntAt(key::TotalJournalOption, i), i == 10 ? 1 : 0) << i;
}

TEST_F(AccountBlocks, DetailListsOfAnotherLengthStillWriteTheStandardCount) {
    // Item 1 one entry short (the missing entry is digit 0, code 1); item 2
    // two entries too long (cut); item 8 empty.
    SetText(key::TotalJournalDetailItem, 1, "2");
    SetText(key::TotalJournalDetailItem, 2, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,2,2");
    SetText(key::TotalJournalDetailItem, 8, "");
    const Bytes block = Written(13);
    ASSERT_EQ(block.size(), 60u);
    // Item 1's two bytes are 10 for its one entry, then 01 for the missing one; item 2 is cut to
    // its 16 entries.
    EXPECT_EQ(Bytes(block.begin() + 8, block.begin() + 10), (Bytes{0x10, 0x01}));
    EXPECT_EQ(Bytes(block.begin() + 10, block.begin() + 26), Repeat(0x00, 16));
    // Offset 45 is item 8: the 8 bytes before the details plus items 1, 2, 3, 6 and 7.
    EXPECT_EQ(block[8 + 2 + 16 + 6 + 6 + 7], 0x01); // item 8
    // The items behind keep their places.
    ASSERT_EQ(Read(block), 1);
    EXPECT_EQ(Text(key::TotalJournalDetailItem, 1), "2,0");
    EXPECT_EQ(Text(key::TotalJournalDetailItem, 8), "0");
    EXPECT_EQ(Text(key::TotalJournalDetailItem, 9), "2,2,2");
}

// ---- Block 14 ----

TEST_F(AccountBlocks, TotalTimeZonesCarryBcdTimesAndOneZoneMaskPerDivision) {
    SetText(key::TotalTimeZone, 1, "0000");
    SetText(key::TotalTimeZone, 2, "2400");
    SetText(key::TotalTimeZone, 3, "0745");
    const int divisions[] = {6, 12, 0, 0};
    for (int d = 1; d <= 4; ++d)
        SetInt(key::TotalTimeZoneDivision, d, divisions[d - 1]);

    // 24 zones of two BCD bytes, 48 in all; the 21 unset zones are FF FF.
    const Bytes zones = Concat(Bytes{0x00, 0x00, 0x24, 0x00, 0x07, 0x45}, Repeat(0xFF, 42));
    // Zone z is bit z. Division 1 ends at 6, so it covers bits 1-6 = 0x7E; division 2 runs over
    // bits 7-12 = 0x1F80; unused divisions give 0. 4 + 48 + 16 + 4 = 72.
    const Bytes masks =
        Concat(Concat(Be32(0x0000007E), Be32(0x00001F80)), Concat(Be32(0), Be32(0)));
    const Bytes expected = Concat(Concat(Concat(Be32(14), zones), masks), kClose);
    ASSERT_EQ(expected.size(), 72u);
    EXPECT_EQ(Written(14), expected);

    // Changing zone 2 and every division before reading shows that the read restores them all.
    SetText(key::TotalTimeZone, 2, "");
    for (int d = 1; d <= 4; ++d)
        SetInt(key::TotalTimeZoneDivision, d, 3);
    ASSERT_EQ(Read(expected), 1);
    EXPECT_EQ(Text(key::TotalTimeZone, 1), "0000");
    EXPECT_EQ(Text(key::TotalTimeZone, 2), "2400");
    EXPECT_EQ(Text(key::TotalTimeZone, 3), "0745");
    EXPECT_EQ(Text(key::TotalTimeZone, 4), "");
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(m.data.GetIntAt(key::TotalTimeZoneDivision, d), divisions[d - 1]) << d;
}

TEST_F(AccountBlocks, DivisionMasksOfTheWriter) {
    const struct {
        int divisions[4];
        std::uint32_t masks[4];
    } cases[] = {
        {{24, 0, 0, 0}, {0x01FFFFFE, 0, 0, 0}},
        {{1, 2, 3, 24}, {0x2, 0x4, 0x8, 0x01FFFFF0}},
        {{6, 0, 12, 0}, {0x7E, 0, 0x1F80, 0}},  // a division not in use moves nothing
        {{12, 6, 9, 0}, {0x1FFE, 0, 0x380, 0}}, // not above the previous: no zones
    };
    // Each mask runs from the running end + 1 to the division's end. In {12, 6, 9, 0}, division 2
    // gets no bits yet moves the running end to 6, so division 3 covers bits 7-9, 0x380; a
    // division of 0 does not move the running end.
    for (const auto& c : cases) {
        for (int d = 1; d <= 4; ++d)
            SetInt(key::TotalTimeZoneDivision, d, c.divisions[d - 1]);
        const Bytes block = Written(14);
        // The masks start at offset 52, after the id and the 48 zone bytes.
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Bytes(block.begin() + 52 + 4 * d, block.begin() + 56 + 4 * d),
                      Be32(c.masks[d]))
                << "divisions " << c.divisions[0] << "," << c.divisions[1] << "," << c.divisions[2]
                << " d " << d + 1;
    }
}

TEST_F(AccountBlocks, DivisionEndsOfTheReader) {
    const struct {
        std::uint32_t masks[4];
        int divisions[4];
    } cases[] = {
        {{0x7E, 0x1F80, 0, 0}, {6, 12, 0, 0}},
        {{0x7E, 0, 0x1F80, 0}, {6, 0, 12, 0}}, // zero mask leaves the running end, as written
        {{0x7E, 0xFFFFFFFF, 0x1F80, 0},
         {6, 0, 0, 0}},                         // all bits: end 0 and the running end restarts
        {{0xFFFFFFFE, 0, 0, 0}, {24, 0, 0, 0}}, // bits beyond zone 24 are not zones
        {{0x7E, 0x7E, 0x80, 0}, {6, 6, 7, 0}},  // bit after the running end clear: no zones
        {{0x1, 0, 0, 0}, {0, 0, 0, 0}},
    };
    // In {0x7E, 0x7E, 0x80}, division 2's bit 7 is clear, so it reads back as 6, and division 3's
    // bit 7 gives 7. 0x1 sets only bit 0, which is no zone, and reads as 0.
    for (const auto& c : cases) {
        // 48 FF zone bytes, so every total zone reads back empty.
        Bytes block = Concat(Be32(14), Repeat(0xFF, 48));
        for (std::uint32_t mask : c.masks)
            block = Concat(block, Be32(mask));
        ASSERT_EQ(Read(Concat(block, kClose)), 1);
        for (int d = 1; d <= 4; ++d)
            EXPECT_EQ(m.data.GetIntAt(key::TotalTimeZoneDivision, d), c.divisions[d - 1])
                << "mask " << std::hex << c.masks[d - 1] << " division " << d;
    }
}

// ---- All four blocks ----

TEST_F(AccountBlocks, EveryBlockFailsOnABadCloseAndTheStoreRollsBack) {
    // Changing the last close byte to FD makes the close FF FF FF FD instead of -2.
    for (int id : {12, 13, 14}) {
        SCOPED_TRACE(id);
        Bytes block = Written(id);
        block.back() = 0xFD;
        ASSERT_EQ(m.data.SetStringAt(key::SalesTimeZone, 1, "0100,0200", 0), 0);
        // The good block carries zone 1, which is cleared again before the snapshot, so a block 12
        // left applied would show.
        Bytes good = Written(12);
        ASSERT_EQ(m.data.SetStringAt(key::SalesTimeZone, 1, "", 0), 0);
        const StringMap before = m.Snapshot();
        EXPECT_EQ(Read(Concat(good, block)), 0);
        EXPECT_TRUE(m.Snapshot() == before);
    }
    Bytes account = ExpectedAccountBlock();
    // An account block closing with FF FF FF FF, the end mark, is refused as well.
    account.back() = 0xFF;
    const StringMap before = m.Snapshot();
    EXPECT_EQ(Read(account), 0);
    EXPECT_TRUE(m.Snapshot() == before);
}

TEST_F(AccountBlocks, TruncatedBlockThrowsAndLeavesTheStoreAsItWas) {
    for (int id : {11, 12, 13, 14}) {
        SCOPED_TRACE(id);
        const Bytes block = id == 11 ? ExpectedAccountBlock() : Written(id);
        const StringMap before = m.Snapshot();
        // Dropping the last 6 bytes cuts the close and the two bytes before it, and no end mark is
        // appended.
        CArchiveReader ar(Concat(kHeader, Bytes(block.begin(), block.end() - 6)));
        EXPECT_THROW(io.ReadFile(ar), CArchiveException);
        EXPECT_TRUE(m.Snapshot() == before);
    }
}

// For each model with accounts, every value of the four blocks edited, written
// as a file of all day classes and all accounts, and read into a fresh store.
// The read changes only what the layouts cannot carry:
// - `TotalJournalDetailItem` 4 and 5 are not written; they read back as item 3;
// - a sales time zone's separator is not written; it reads back as ",".
class AccountBlocksRoundTrip : public ::testing::TestWithParam<int> {};

// Zones are (d·37 + a·11 + z) % 256 − 128, within -128..127; d = a = z = 1 gives -79. Menus land
// in -350..349; d = a = j = L = 1 gives 1146 % 700 − 350 = 96.
void EditEveryValue(CDataConfig& data, int accounts) {
    for (int d = 1; d <= 4; ++d)
        for (int a = 1; a <= accounts; ++a) {
            for (int z = 1; z <= 3; ++z)
                ASSERT_EQ(data.SetInt(key::AccountTimeZoneKey(d, a, z),
                                      (d * 37 + a * 11 + z) % 256 - 128, 0),
                          0);
            for (int L = 1; L <= 4; ++L)
                for (int j = 1; j <= 4; ++j)
                    ASSERT_EQ(data.SetInt(key::AccountMenuKey(d, a, j, L),
                                          (d * 997 + a * 131 + j * 17 + L) % 700 - 350, 0),
                              0);
        }
    for (int z = 1; z <= 9; ++z)
        ASSERT_EQ(data.SetStringAt(key::SalesTimeZone, z, Span(z, z * 5, z + 10, z * 6), 0), 0);
    // Zone 4 is rewritten with a dash, one of the two differences the read is allowed.
    ASSERT_EQ(data.SetStringAt(key::SalesTimeZone, 4, "0930-1115", 0), 0);
    ASSERT_EQ(data.SetInt(key::TotalJournalCount, 3, 0), 0);
    ASSERT_EQ(data.SetInt(key::TotalJournalType, 4, 0), 0);
    // Options 3, 6 and 9 are on.
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(data.SetIntAt(key::TotalJournalOption, i, i % 3 == 0, 0), 0);
    // Standard entry counts, so no item is padded or cut.
    const int counts[13] = {2, 16, 6, 6, 6, 6, 7, 1, 3, 1, 1, 1, 1};
    for (int k = 1; k <= 13; ++k) {
        std::string list;
        for (int e = 0; e < counts[k - 1]; ++e)
            list += (e ? "," : "") + std::to_string((k * 3 + e) % 10);
        ASSERT_EQ(data.SetStringAt(key::TotalJournalDetailItem, k, list, 0), 0);
    }
    // Zone 23 gets "2341"; zone 24 stays empty and travels as FF FF.
    for (int z = 1; z <= 23; ++z)
        ASSERT_EQ(data.SetStringAt(key::TotalTimeZone, z, Hhmm(z, (z * 7) % 60), 0), 0);
    ASSERT_EQ(data.SetStringAt(key::TotalTimeZone, 24, "", 0), 0);
    // Rising ends, so every division gets its own bits and reads back unchanged.
    const int divisions[] = {5, 11, 20, 24};
    for (int d = 1; d <= 4; ++d)
        ASSERT_EQ(data.SetIntAt(key::TotalTimeZoneDivision, d, divisions[d - 1], 0), 0);
}

TEST_P(AccountBlocksRoundTrip, EditedValuesReadBackIntoAFreshStore) {
    const int model = GetParam();
    CModelGraph source;
    source.InitAll(model);
    const int accounts = source.lists.GetAccountCount(model);
    ASSERT_GT(accounts, 0);
    EditEveryValue(source.data, accounts);

    // The leading entry has part 0; the size check below counts 20 bytes for it, the length of a
    // header like kHeader. The four part-11 rows follow, one per day class, then parts 12-14.
    std::vector<TYPE_SETTING_MENU> parts = {{0, 0}};
    for (std::size_t i = 0; i < source.lists.m_settingMenuTree.size(); ++i)
        if (source.lists.m_settingMenuTree[i].partId == 11)
            parts.push_back({static_cast<std::uint8_t>(i), 11});
    ASSERT_EQ(parts.size(), 5u);
    for (int part : {12, 13, 14})
        parts.push_back({0, part});
    std::vector<int> accountList;
    for (int a = 1; a <= accounts; ++a)
        accountList.push_back(a);

    CFileIO writer(source.data, source.ini, source.lists, source.init);
    CArchiveWriter ar;
    ASSERT_EQ(writer.WriteFile(ar, parts, {}, accountList), 0);
    // For model 1: 20 + 4 · 72 · 52 + 48 + 60 + 72 + 4 = 15180 bytes.
    EXPECT_EQ(ar.Size(), 20u + 4u * accounts * 52u + 48u + 60u + 72u + 4u);

    CModelGraph target;
    target.InitAll(model);
    CFileIO reader(target.data, target.ini, target.lists, target.init);
    CArchiveReader in(ar.Data());
    ASSERT_EQ(reader.ReadFile(in), 1);

    // Starts from the source and applies the two changes the layouts force; an equal key count
    // proves that no extra key appeared.
    StringMap expected = source.Snapshot();
    const std::string item3 = source.data.GetStringAt(key::TotalJournalDetailItem, 3);
    expected[key::IndexedKey(key::TotalJournalDetailItem, 4)] = item3;
    expected[key::IndexedKey(key::TotalJournalDetailItem, 5)] = item3;
    expected[key::IndexedKey(key::SalesTimeZone, 4)] = "0930,1115";
    ASSERT_EQ(target.KeyCount(), expected.size());
    for (const auto& [k, v] : expected) {
        const auto it = target.data.Values().find(k);
        ASSERT_NE(it, target.data.Values().end()) << k;
        EXPECT_EQ(it->second, v) << k;
    }
    EXPECT_TRUE(reader.CorrectedScreens().empty());
}

INSTANTIATE_TEST_SUITE_P(Models, AccountBlocksRoundTrip, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

} // namespace
