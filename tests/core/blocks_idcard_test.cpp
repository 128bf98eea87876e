// Settings blocks 43 to 49: ID-card layout, positive data, rank codes and
// price ranks, code shuffle, and the negative list with its header.
#include "support/core/block_fixture.h"

#include "files/block_codec.h"
#include "model/keys.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The twelve layout keys and the collation flag, in file order.
const char* const kFormatKeys[] = {key::IdCompanyPos,  key::IdCompanyLen,  key::IdSectionPos,
                                   key::IdSectionLen,  key::IdPrivatePos,  key::IdPrivateLen,
                                   key::IdReissuePos,  key::IdReissueLen,  key::IdRankCodePos,
                                   key::IdRankCodeLen, key::IdLimitPos,    key::IdLimitLen,
                                   key::IdCollation};

class IdCardBlocksTest : public BlockFixture {
protected:
    // Undoes SetTime after each test, so a fixed time does not outlast the test that installed it.
    void TearDown() override { SetClock(nullptr); }

    // Stores the time in the member clock and installs it. The clock lives as long as the fixture.
    void SetTime(LocalTime t) {
        clock.m_time = t;
        SetClock(&clock);
    }

    CFixedClock clock{LocalTime{2024, 5, 9, 13, 7, 45, 4}};
};

} // namespace

TEST_F(IdCardBlocksTest, EveryBlockHasItsFixedLengthOnEveryModel) {
    struct Length {
        int part;
        std::size_t bytes;
    };
    // Parts 45 and 49 bring their companion blocks: 45 + 46, 48 + one 49.
    const Length lengths[] = {{43, 24}, {44, 520}, {45, 232 + 24}, {47, 80}, {49, 20 + 44}};
    for (int model = 1; model <= 3; ++model) {
        m.InitAll(model);
        SetTime({2024, 5, 9, 13, 7, 45, 4});
        // One negative entry makes part 49 exactly one entry block long. The overlong texts check
        // that the writer still keeps the fixed widths.
        m.data.SetInt(key::IdNegaLen, 8, 0);
        m.data.SetStringAt(key::IdNega, 7, "AB12CD34", 0);
        m.data.SetStringAt(key::IdPosi, 1, std::string(40, '9'), 0);
        m.data.SetStringAt(key::IdRankCode, 16, std::string(20, '*'), 0);
        for (const Length& l : lengths)
            EXPECT_EQ(WritePart(l.part).size(), l.bytes) << "model " << model << " part " << l.part;
    }
}

TEST_F(IdCardBlocksTest, FormatBlockCarriesThirteenBytesAndReadsThemSigned) {
    for (std::size_t i = 0; i < std::size(kFormatKeys); ++i)
        m.data.SetInt(kFormatKeys[i], static_cast<int>(i) + 1, 0);
    m.data.SetInt(key::IdLimitLen, -1, 0); // "not on the card"
    // IdLimitLen -1 goes out as FF. The last three zero bytes pad the 13 values to 16.
    const Bytes golden = Block(43, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xFF, 13, 0, 0, 0});
    EXPECT_EQ(WritePart(43), golden);

    // Every FF reads back as signed -1, and the three padding bytes are ignored.
    ASSERT_EQ(ReadBlocks(Block(43, Concat(Fill(13, 0xFF), {9, 9, 9}))), 0);
    for (const char* k : kFormatKeys)
        EXPECT_EQ(m.Int(k), -1) << k;
    ASSERT_EQ(ReadBlocks(golden), 0);
    EXPECT_EQ(m.Int(key::IdCompanyPos), 1);
    EXPECT_EQ(m.Int(key::IdCollation), 13);
}

TEST_F(IdCardBlocksTest, WildcardTextsTravelWithFFAndZeroFill) {
    struct Case {
        int part;
        const char* key;
        std::size_t width;
    };
    for (const Case c : {Case{44, key::IdPosi, 32}, Case{45, key::IdRankCode, 14}}) {
        SCOPED_TRACE(c.key);
        m.data.SetStringAt(c.key, 1, "12*4", 0);
        m.data.SetStringAt(c.key, 2, std::string(40, 'A'), 0);
        // '*' is written as FF and the text is zero-filled. The 40 'A' are cut to the width, and
        // texts 3 to 16 were never set and are all zeros.
        Bytes payload = Concat({0x31, 0x32, 0xFF, 0x34}, Fill(c.width - 4, 0));
        payload = Concat(payload, Fill(c.width, 'A'));
        payload = Concat(payload, Fill(14 * c.width, 0));
        const Bytes block = Block(c.part, payload);
        const Bytes written = WritePart(c.part);
        // Part 45 also writes block 46 after block 45, so only the front of the output is
        // compared.
        ASSERT_GE(written.size(), block.size());
        EXPECT_EQ(Bytes(written.begin(), written.begin() + static_cast<long>(block.size())), block);

        // A text ends at its first zero byte; every FF is the wildcard.
        payload[c.width] = 0xFF;
        // The third text has 9, then a wildcard, then a zero. The zero ends it, so the '7' after
        // it is not read.
        Bytes third = Concat({'9', 0xFF, 0, '7'}, Fill(c.width - 4, 0));
        std::copy(third.begin(), third.end(), payload.begin() + static_cast<long>(2 * c.width));
        ASSERT_EQ(ReadBlocks(Block(c.part, payload)), 0);
        EXPECT_EQ(m.data.GetStringAt(c.key, 1), "12*4");
        EXPECT_EQ(m.data.GetStringAt(c.key, 2), "*" + std::string(c.width - 1, 'A'));
        EXPECT_EQ(m.data.GetStringAt(c.key, 3), "9*");
        EXPECT_EQ(m.data.GetStringAt(c.key, 16), "");
    }
}

TEST_F(IdCardBlocksTest, PriceRanksCarryTheBandValues) {
    // Factory ranks: 1, 2, 3, then 0.
    const int stored[16] = {0, 1, 2, 3, 7, -1, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 16; ++i)
        m.data.SetIntAt(key::IdPriceRank, i, stored[i - 1], 0);
    // Block 46 is the last 24 bytes of part 45.
    const Bytes ranks = Block(46, {0, 1, 2, 3, 0, 0, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0});
    const Bytes written = WritePart(45);
    EXPECT_EQ(Bytes(written.end() - 24, written.end()), ranks);

    // A byte no band carries stores -1.
    ASSERT_EQ(ReadBlocks(Block(46, {3, 5, 0xFF, 0, 1, 2, 3, 0x80, 0, 0, 0, 0, 0, 0, 0, 2})), 0);
    // Bytes 5, FF and 80 carry no band, so each reads -1.
    const int read[16] = {3, -1, -1, 0, 1, 2, 3, -1, 0, 0, 0, 0, 0, 0, 0, 2};
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(m.data.GetIntAt(key::IdPriceRank, i), read[i - 1]) << i;
}

TEST_F(IdCardBlocksTest, CodeShuffleCarries69BytesReadSigned) {
    Bytes payload;
    for (int i = 1; i <= 69; ++i)
        payload.push_back(static_cast<std::uint8_t>(i));
    // 69 shuffle bytes plus 3 padding bytes make the 72-byte payload.
    payload = Concat(payload, {0, 0, 0});
    EXPECT_EQ(WritePart(47), Block(47, payload)); // the factory order 1..69

    payload[0] = 0xFF;
    // FF and 80 read back signed as -1 and -128.
    payload[68] = 0x80;
    ASSERT_EQ(ReadBlocks(Block(47, payload)), 0);
    EXPECT_EQ(m.data.GetIntAt(key::IdCodeShuffle, 1), -1);
    EXPECT_EQ(m.data.GetIntAt(key::IdCodeShuffle, 2), 2);
    EXPECT_EQ(m.data.GetIntAt(key::IdCodeShuffle, 69), -128);
}

TEST_F(IdCardBlocksTest, NegativeListHeaderCarriesTheLocalTimeInBcd) {
    m.data.SetInt(key::IdNegaLen, 8, 0);
    // Rows 3, 40 and 5000 are sparse, but the writer packs them into three entry blocks.
    for (int row : {3, 40, 5000}) {
        m.data.SetStringAt(key::IdNega, row, "0000000" + std::to_string(row % 10), 0);
        m.data.SetIntAt(key::IdCount, row, row % 7, 0);
    }
    struct Case {
        LocalTime t;
        Bytes stamp;
    };
    // Each part of the date is written as two BCD digits, so 2030 becomes 20 30 and 23:59:58
    // becomes 23 59 58. The last field of each time, the weekday, does not appear in the stamp.
    const Case cases[] = {
        {{2030, 12, 31, 23, 59, 58, 2}, {0x20, 0x30, 0x12, 0x31, 0x23, 0x59, 0x58}},
        {{2024, 5, 9, 13, 7, 45, 4}, {0x20, 0x24, 0x05, 0x09, 0x13, 0x07, 0x45}},
        {{2007, 1, 1, 0, 0, 0, 1}, {0x20, 0x07, 0x01, 0x01, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SetTime(c.t);
        // After the stamp come the ID length as a word (00 08), a zero byte, and the entry count
        // as a word (00 03).
        const Bytes header = Block(48, Concat(c.stamp, {0, 8, 0, 0x00, 0x03}));
        const Bytes written = WritePart(48);
        ASSERT_EQ(written.size(), 20u + 3 * 44u);
        EXPECT_EQ(Bytes(written.begin(), written.begin() + 20), header);
    }
}

TEST_F(IdCardBlocksTest, NegativeListOfThreeEntriesIsTheHeaderAndThreeEntryBlocks) {
    m.data.SetInt(key::IdNegaLen, 8, 0);
    m.data.SetStringAt(key::IdNega, 2, "AB12CD34", 0);
    m.data.SetIntAt(key::IdCount, 2, 3, 0);
    m.data.SetStringAt(key::IdNega, 9, "00000001", 0);
    m.data.SetIntAt(key::IdCount, 9, 255, 0);
    m.data.SetStringAt(key::IdNega, 4999, "99999999", 0);
    // Counts of 255 and -1 both go out as the byte FF.
    m.data.SetIntAt(key::IdCount, 4999, -1, 0);

    // The code is FF-filled to 32 bytes, followed by the count byte and three zero bytes.
    auto entry = [](const std::string& code, std::uint8_t count) {
        return Block(49, Concat(Concat(TextBytes(code), Fill(32 - code.size(), 0xFF)), {count, 0, 0, 0}));
    };
    Bytes expected = Block(48, {0x20, 0x24, 0x05, 0x09, 0x13, 0x07, 0x45, 0, 8, 0, 0, 3});
    expected = Concat(expected, entry("AB12CD34", 3));
    expected = Concat(expected, entry("00000001", 0xFF));
    expected = Concat(expected, entry("99999999", 0xFF));
    SetTime({2024, 5, 9, 13, 7, 45, 4});
    EXPECT_EQ(WritePart(49), expected);
    ASSERT_EQ(io.NegaList().size(), 3u);

    // Read back: the dense list, the ID length and count of the header.
    io.NegaList().clear();
    ASSERT_EQ(ReadBlocks(expected), 0);
    EXPECT_EQ(io.GetNegaIdLength(), 8);
    EXPECT_EQ(io.GetNegaCount(), 3);
    // FF counts read back signed, so both 255 and -1 return as -1.
    const std::vector<TYPE_NEGA> list = {{"AB12CD34", 3}, {"00000001", -1}, {"99999999", -1}};
    EXPECT_EQ(io.NegaList(), list);
}

TEST_F(IdCardBlocksTest, EmptyNegativeListIsTheHeaderAlone) {
    SetTime({2024, 5, 9, 13, 7, 45, 4});
    // Factory ID length 32, no entries.
    EXPECT_EQ(WritePart(48), Block(48, {0x20, 0x24, 0x05, 0x09, 0x13, 0x07, 0x45, 0, 32, 0, 0, 0}));
}

TEST_F(IdCardBlocksTest, EntryOfAnotherLengthThanTheHeaderIsDropped) {
    const Bytes entry = Block(49, Concat(Concat(TextBytes("AB12CD34"), Fill(24, 0xFF)), {2, 0, 0, 0}));
    auto header = [](std::uint8_t length) {
        return Block(48, {0x20, 0x24, 0x05, 0x09, 0x13, 0x07, 0x45, 0, length, 0, 0, 1});
    };
    // The header says 10 but the code has 8 characters, so the entry is dropped. The header's ID
    // length is still stored.
    ASSERT_EQ(ReadBlocks(Concat(header(10), entry)), 0);
    EXPECT_TRUE(io.NegaList().empty());
    EXPECT_EQ(m.Int(key::IdNegaLen), 10);

    ASSERT_EQ(ReadBlocks(Concat(header(8), entry)), 0);
    EXPECT_EQ(io.NegaList(), (std::vector<TYPE_NEGA>{{"AB12CD34", 2}}));

    // FF bytes anywhere in the code are dropped, not only at its end.
    io.NegaList().clear();
    // FF bytes at positions 0 and 3 are skipped, leaving "AB12CD34". The count 81 reads back as
    // -127.
    Bytes gaps = Concat(Concat({0xFF, 'A', 'B', 0xFF}, TextBytes("12CD34")), Fill(22, 0xFF));
    ASSERT_EQ(ReadBlocks(Concat(header(8), Block(49, Concat(gaps, {0x81, 0, 0, 0})))), 0);
    EXPECT_EQ(io.NegaList(), (std::vector<TYPE_NEGA>{{"AB12CD34", -127}}));
}

TEST_F(IdCardBlocksTest, AFileWithMoreThan5000EntriesKeepsTheFirst5000) {
    // The header count 13 8A is 5002 and the ID length is 4, which matches the four-digit codes
    // below.
    Bytes file = Concat(HeaderBlock(), Block(48, {0x20, 0x24, 0x05, 0x09, 0x13, 0x07, 0x45, 0, 4, 0, 0x13, 0x8A}));
    for (int i = 1; i <= 5002; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, "%04d", i % 10000);
        const Bytes entry = Block(49, Concat(Concat(TextBytes(code), Fill(28, 0xFF)), {1, 0, 0, 0}));
        file.insert(file.end(), entry.begin(), entry.end());
    }
    file = Concat(file, EndMark());
    ASSERT_EQ(Read(file), 1);
    // The count reported is the header's 5002, even though only 5000 entries are stored.
    EXPECT_EQ(io.GetNegaCount(), 5002);
    EXPECT_EQ(io.NegaList().size(), 5000u);
    EXPECT_EQ(m.data.GetStringAt(key::IdNega, 1), "0001");
    EXPECT_EQ(m.data.GetStringAt(key::IdNega, 5000), "5000");
    EXPECT_EQ(m.data.GetIntAt(key::IdCount, 5000), 1);
    EXPECT_FALSE(m.data.HasKey("IdNega5001"));
}

TEST_F(IdCardBlocksTest, EveryReaderRefusesABlockWhoseCloseIsNotMinusTwo) {
    m.data.SetInt(key::IdNegaLen, 4, 0);
    m.data.SetStringAt(key::IdNega, 1, "1234", 0);
    for (int part : {43, 44, 45, 47, 49}) {
        const Bytes all = WritePart(part);
        // The first block of the part alone, then with a broken close.
        const std::size_t first = part == 45 ? 232 : part == 49 ? 20 : all.size();
        Bytes block(all.begin(), all.begin() + static_cast<long>(first));
        EXPECT_EQ(ReadBlocks(block), 0) << part;
        // Any close byte other than the last byte of -2 makes the read fail.
        block.back() = 0xFD;
        EXPECT_EQ(ReadBlocks(block), -1) << part;
        // The companion block after it.
        if (first < all.size()) {
            Bytes second(all.begin() + static_cast<long>(first), all.end());
            EXPECT_EQ(ReadBlocks(second), 0) << part;
            second.back() = 0x00;
            EXPECT_EQ(ReadBlocks(second), -1) << part;
        }
    }
}

TEST_F(IdCardBlocksTest, WholeIdCardPartRoundTripsOnEveryModel) {
    for (int model = 1; model <= 3; ++model) {
        SCOPED_TRACE(model);
        CModelGraph a;
        a.InitAll(model);
        CDataConfig& d = a.data;
        for (std::size_t i = 0; i < std::size(kFormatKeys); ++i)
            ASSERT_EQ(d.SetInt(kFormatKeys[i], static_cast<int>(i) * 3, 0), 0);
        ASSERT_EQ(d.SetInt(key::IdLimitLen, -1, 0), 0);
        ASSERT_EQ(d.SetStringAt(key::IdPosi, 1, "12*4", 0), 0);
        ASSERT_EQ(d.SetStringAt(key::IdPosi, 16, std::string(32, '*'), 0), 0);
        ASSERT_EQ(d.SetStringAt(key::IdRankCode, 5, "A*B", 0), 0);
        ASSERT_EQ(d.SetIntAt(key::IdPriceRank, 1, 0, 0), 0);
        ASSERT_EQ(d.SetIntAt(key::IdPriceRank, 16, 3, 0), 0);
        ASSERT_EQ(d.SetIntAt(key::IdCodeShuffle, 1, 69, 0), 0);
        ASSERT_EQ(d.SetIntAt(key::IdCodeShuffle, 69, 1, 0), 0);
        ASSERT_EQ(d.SetInt(key::IdNegaLen, 6, 0), 0);
        ASSERT_EQ(d.SetStringAt(key::IdNega, 1, "ABCDEF", 0), 0);
        ASSERT_EQ(d.SetIntAt(key::IdCount, 1, 0, 0), 0);
        ASSERT_EQ(d.SetStringAt(key::IdNega, 2, "123456", 0), 0);
        ASSERT_EQ(d.SetIntAt(key::IdCount, 2, 99, 0), 0);

        CFileIO writer(a.data, a.ini, a.lists, a.init);
        CArchiveWriter ar;
        ASSERT_EQ(writer.WriteFile(ar, {{0, 0}, {0, 43}, {0, 44}, {0, 45}, {0, 47}, {0, 49}}, {}, {}), 0);

        CModelGraph b;
        b.InitAll(model);
        CFileIO reader(b.data, b.ini, b.lists, b.init);
        CArchiveReader in(ar.Data());
        ASSERT_EQ(reader.ReadFile(in), 1);
        EXPECT_TRUE(reader.CorrectedScreens().empty());
        // Nothing of these blocks changes on the way.
        EXPECT_TRUE(b.data.Values() == a.data.Values());
    }
}
