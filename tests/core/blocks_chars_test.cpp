// Settings blocks 25 to 33: character-variable parameters, special-character
// patterns, weekday classes, holiday calendar, limit groups, sales promotion and
// accepted money. Expected bytes are written out from the block layouts, never
// produced by the writer under test.
#include "files/file_io.h"
#include "model/keys.h"
#include "support/core/block_fixture.h"
#include "support/core/setting_parts.h"
#include "support/core/round_trip.h"
#include "support/core/stored_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Bytes [from, from + n) of `b`.
Bytes Part(const Bytes& b, std::size_t from, std::size_t n) {
    // Copies the n bytes starting at from; callers keep from + n within b.size(), because the
    // iterator arithmetic is not checked.
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from),
                 b.begin() + static_cast<std::ptrdiff_t>(from + n));
}
// Converts a UTF-8 literal to the cp932 text the store holds. A failed conversion is a non-fatal
// failure, and the result is then whatever the converter left in sj.
std::string Sj(const char* utf8) {
    std::string sj;
    EXPECT_TRUE(cp932::FromUtf8(utf8, sj));
    return sj;
}

// Each test edits the store through these helpers and checks WritePart(n) against bytes spelled
// out by hand. It then reads those bytes back over deliberately different values, to show that the
// read replaces them.
class CharBlocks : public BlockFixture {
  protected:
    // Reads `blocks` framed as a whole file (header first, end mark last), so
    // a refused block rolls the store back.
    int ReadAsFile(const Bytes& blocks) { return Read(Concat(Concat(HeaderBlock(), blocks), EndMark())); }

    // The setters assert a zero status. Because the ASSERT sits in a helper, a failure returns
    // only from the helper and the test goes on.
    void SetText(const char* k, int i, const std::string& v) { ASSERT_EQ(m.data.SetStringAt(k, i, v, 0), 0); }
    void SetText(const char* k, const std::string& v) { ASSERT_EQ(m.data.SetString(k, v, 0), 0); }
    void SetInt(const char* k, int i, int v) { ASSERT_EQ(m.data.SetIntAt(k, i, v, 0), 0); }
    void SetInt(const char* k, int v) { ASSERT_EQ(m.data.SetInt(k, v, 0), 0); }
    std::string Text(const char* k, int i) const { return m.data.GetStringAt(k, i); }
    int Int(const char* k, int i) const { return m.data.GetIntAt(k, i); }
};

// ---- Block 25 ----

TEST_F(CharBlocks, VariableParametersTravelAsPartMinusOneWithFfffForNone) {
    // Dates split into two three-digit parts and times into two two-digit parts, each sent as its
    // value minus one. "001012" gives 0 and 11, "1230" gives 11 and 29, and "0199" gives 0 then
    // 0xFFFF, because 99 means none.
    SetText(key::ValiableParamDate, 3, "001012");
    SetText(key::ValiableParamTime, 30, "1230");
    SetText(key::ValiableParamStartTime, 1, ""); // as a missing entry
    SetText(key::ValiableParamEndTime, 2, "0199");
    // Defaults "999999" and "9999" are none in both parts.
    Bytes payload;
    // The payload is four runs of 30 entries with two words each: dates, times, start times, end
    // times.
    for (int i = 1; i <= 30; ++i)
        payload = Concat(payload, i == 3 ? Words({0, 11}) : Words({0xFFFF, 0xFFFF}));
    for (int i = 1; i <= 30; ++i)
        payload = Concat(payload, i == 30 ? Words({11, 29}) : Words({0xFFFF, 0xFFFF}));
    // Start times hold only the empty entry 1, so their whole run of 60 words is none.
    payload = Concat(payload, RepeatWord(0xFFFF, 60));
    for (int i = 1; i <= 30; ++i)
        payload = Concat(payload, i == 2 ? Words({0, 0xFFFF}) : Words({0xFFFF, 0xFFFF}));
    // 480 = 4 kinds × 30 entries × 2 words × 2 bytes. Block adds 8 framing bytes, giving the 488
    // checked in EveryBlockHasItsExactLength.
    ASSERT_EQ(payload.size(), 480u);
    const Bytes expected = Block(25, payload);
    EXPECT_EQ(WritePart(25), expected);

    // These values differ from the file's, so the checks below prove the read replaced them.
    SetText(key::ValiableParamDate, 3, "999999");
    SetText(key::ValiableParamTime, 30, "0101");
    // ReadAsFile returns 1 on success and 0 on a refused file, as the failure tests below show.
    ASSERT_EQ(ReadAsFile(expected), 1);
    EXPECT_EQ(Text(key::ValiableParamDate, 3), "001012");
    // Entry 4 travelled as none in both parts and reads back as "999999".
    EXPECT_EQ(Text(key::ValiableParamDate, 4), "999999");
    EXPECT_EQ(Text(key::ValiableParamTime, 30), "1230");
    EXPECT_EQ(Text(key::ValiableParamStartTime, 1), "9999"); // none comes back as 99
    EXPECT_EQ(Text(key::ValiableParamEndTime, 2), "0199");
}

// ---- Block 26 ----

TEST_F(CharBlocks, SpecialCharPatternsPackEightDotsPerByteFirstDotInBitSeven) {
    // A 16-dot pattern is 256 characters, 16 rows of 16, packed into 32 bytes. A 24-dot pattern is
    // 576 characters packed into 72 bytes.
    std::string p16(256, '0');
    p16[0] = p16[15] = '1';     // first row: first and last dot
    p16[255] = '1';             // last dot of the pattern
    SetText(key::SpecialChar16, 1, p16);
    SetText(key::SpecialChar24, 20, std::string(576, '1'));

    // Dot 0 is bit 7 of byte 0 (0x80) and dot 15 is bit 0 of byte 1 (0x01). Dot 255 is bit 0 of
    // byte 31, after 29 zero bytes.
    Bytes first = Concat(Bytes{0x80, 0x01}, Fill(29, 0));
    first.push_back(0x01);
    // 20 patterns of each size: 20 × 32 + 20 × 72 = 2080 bytes, with the 24-dot pattern 20 all
    // ones.
    const Bytes payload = Concat(Concat(first, Fill(32 * 19, 0)), Concat(Fill(72 * 19, 0), Fill(72, 0xFF)));
    ASSERT_EQ(payload.size(), 2080u);
    const Bytes expected = Block(26, payload);
    EXPECT_EQ(WritePart(26), expected);

    // Pattern 2 is set to all ones, so the read must clear it back to the file's zeros.
    SetText(key::SpecialChar16, 1, std::string(256, '0'));
    SetText(key::SpecialChar16, 2, std::string(256, '1'));
    ASSERT_EQ(ReadAsFile(expected), 1);
    EXPECT_EQ(Text(key::SpecialChar16, 1), p16);
    EXPECT_EQ(Text(key::SpecialChar16, 2), std::string(256, '0'));
    EXPECT_EQ(Text(key::SpecialChar24, 20), std::string(576, '1'));
}

// ---- Block 27 ----

TEST_F(CharBlocks, WeekClassesTravelPlusOneAndChangeTimeAsPackedBcd) {
    const char* days[] = {key::WeekMon, key::WeekTue, key::WeekWed, key::WeekThu, key::WeekFri,
                          key::WeekSat, key::WeekSun, key::WeekHol, key::WeekSpe};
    // Classes 0,1,2,3,0,1,2,3,0 travel as 1,2,3,4,1,2,3,4,1. The WeekChange flag goes unshifted,
    // and "2359" goes as the two BCD bytes 0x23 0x59, twelve bytes in all.
    for (int i = 0; i < 9; ++i)
        SetInt(days[i], i % 4);
    SetInt(key::WeekChange, 1);
    SetText(key::Week_ChangeTime, "2359");
    const Bytes expected = Block(27, {1, 2, 3, 4, 1, 2, 3, 4, 1, 1, 0x23, 0x59});
    EXPECT_EQ(WritePart(27), expected);

    for (const char* k : days)
        SetInt(k, 3);
    SetText(key::Week_ChangeTime, "0000");
    ASSERT_EQ(ReadAsFile(expected), 1);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m.Int(days[i]), i % 4) << days[i];
    EXPECT_EQ(m.Int(key::WeekChange), 1);
    EXPECT_EQ(m.data.GetString(key::Week_ChangeTime), "2359");
}

TEST_F(CharBlocks, WeekChangeTimeBytesForEachKindOfText) {
    // An empty text gives zeros, and "7" fills only the hour. "-159" takes the hour as the signed
    // number -1, stored as 0xFF.
    const struct {
        const char* text;
        std::uint8_t hour, minute;
    } cases[] = {
        {"0730", 0x07, 0x30}, {"", 0x00, 0x00}, {"-159", 0xFF, 0x59}, {"7", 0x07, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetText(key::Week_ChangeTime, c.text);
        const Bytes block = WritePart(27);
        ASSERT_EQ(block.size(), 20u);
        // The payload starts after 4 framing bytes, so its last two bytes, hour and minute, are
        // block bytes 14 and 15.
        EXPECT_EQ(Part(block, 14, 2), (Bytes{c.hour, c.minute}));
    }
}

TEST_F(CharBlocks, WeekReaderTakesSignedBytesAndHexDigitsAsTheyCome) {
    // The reader subtracts one from each signed day byte, so 0 reads as -1 and 0xFF as -2. It
    // takes the flag 0xFE unshifted as -2 and prints the time bytes as hex digits, so 0x0A gives
    // "0A" instead of being refused.
    ASSERT_EQ(ReadAsFile(Block(27, {0, 0xFF, 1, 1, 1, 1, 1, 1, 1, 0xFE, 0x0A, 0x30})), 1);
    EXPECT_EQ(m.Int(key::WeekMon), -1);
    EXPECT_EQ(m.Int(key::WeekTue), -2);
    EXPECT_EQ(m.Int(key::WeekChange), -2);
    EXPECT_EQ(m.data.GetString(key::Week_ChangeTime), "0A30");
}

// ---- Block 28 ----

int Days(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Months are 1-based; the table has twelve entries.
    return month == 2 && year % 4 == 0 ? 29 : days[month - 1]; // 2007..2030 has no century year
}
std::size_t MonthOffset(int year, int month) {
    // Each month is a 16-byte record in year-then-month order from 2007-01, after the 4 leading
    // block bytes. 2030-12 is record 287, at 4 + 287 × 16 = 4596, and 24 × 12 × 16 = 4608 payload
    // bytes in all.
    return 4 + static_cast<std::size_t>(((year - 2007) * 12 + month - 1) * 16);
}

TEST_F(CharBlocks, CalendarMonthsAreRecordsOfSixteenBytesOneNibblePerDay) {
    CalendarArray cal;
    // Every month first gets exactly its day count of '0', because the read returns months that
    // long and the final check compares the whole array.
    CDataConfig::ResetCalendar(cal);
    for (int y = 2007; y <= 2030; ++y)
        for (int mo = 1; mo <= 12; ++mo)
            cal[static_cast<std::size_t>(y - 2007)].Month[static_cast<std::size_t>(mo - 1)] =
                std::string(static_cast<std::size_t>(Days(y, mo)), '0');
    cal[0].Month[0] = "1" + std::string(29, '0') + "1";  // 2007-01, 31 days
    cal[0].Month[1] = "2" + std::string(26, '0') + "1";  // 2007-02, 28 days
    cal[1].Month[1] = std::string(28, '0') + "2";        // 2008-02, 29 days
    cal[23].Month[11] = std::string(30, '0') + "1";      // 2030-12
    ASSERT_EQ(m.data.SetCalendar(key::Calender, cal, 0), 0);

    Bytes payload(4608, 0);
    auto put = [&](int y, int mo, std::size_t byte, std::uint8_t v) { payload[MonthOffset(y, mo) - 4 + byte] = v; };
    // Day d is nibble d - 1, high nibble first. Day 1 is byte 0 high (0x10), day 28 is byte 13 low
    // (0x01), day 29 is byte 14 high (0x20), and day 31 is byte 15 high.
    put(2007, 1, 0, 0x10);
    put(2007, 1, 15, 0x10);
    put(2007, 2, 0, 0x20);
    put(2007, 2, 13, 0x01);
    put(2008, 2, 14, 0x20);
    put(2030, 12, 15, 0x10);
    const Bytes expected = Block(28, payload);
    EXPECT_EQ(WritePart(28), expected);

    m.InitAll(1); // the factory calendar, to be overwritten
    ASSERT_EQ(ReadAsFile(expected), 1);
    CalendarArray got;
    m.data.GetCalendar(key::Calender, got);
    EXPECT_TRUE(got == cal);
    // The day count comes from the month, so February reads 28 characters in 2007 and 29 in 2008.
    EXPECT_EQ(m.data.GetString(key::CalendarKey(2007, 2)).size(), 28u);
    EXPECT_EQ(m.data.GetString(key::CalendarKey(2008, 2)).size(), 29u);
    EXPECT_EQ(m.data.GetString(key::CalendarKey(2008, 2)).back(), '2');
}

TEST_F(CharBlocks, CalendarReaderTakesEachMonthsDaysAndMapsNibblesFromZero) {
    Bytes payload(4608, 0);
    const std::size_t feb2007 = MonthOffset(2007, 2) - 4;
    payload[feb2007] = 0xA1;       // day 1 nibble 10, day 2 holiday
    payload[feb2007 + 14] = 0x11;  // days 29 and 30 do not exist in 2007
    ASSERT_EQ(ReadAsFile(Block(28, payload)), 1);
    // Each nibble becomes '0' plus its value, so 10 turns into ':'. Nibbles past day 28 of
    // February 2007 are dropped.
    EXPECT_EQ(m.data.GetString(key::CalendarKey(2007, 2)), ":1" + std::string(26, '0'));
    EXPECT_EQ(m.data.GetString(key::CalendarKey(2030, 4)), std::string(30, '0'));
}

TEST_F(CharBlocks, CalendarWriterTurnsNonDigitsIntoZeroAndStopsAtThirtyTwoDays) {
    // This is a 34-character text. 'x' goes as 0, day 3's '2' lands in byte 1 high, and the
    // trailing "11" at positions 33 and 34 falls beyond the record's 32 nibbles.
    SetText(key::CalendarKey(2007, 3).c_str(), "1x2" + std::string(29, '0') + "11");
    const Bytes block = WritePart(28);
    ASSERT_EQ(block.size(), 4616u);
    EXPECT_EQ(Part(block, MonthOffset(2007, 3), 16), Concat(Bytes{0x10, 0x20}, Fill(14, 0)));
}

// ---- Blocks 29 to 31 ----

TEST_F(CharBlocks, LimitGroupNameIsOneBlockPerGroupWithItsNumberAndPlainField) {
    SetText(key::LimitGroupName, 1, Sj("ＡＢ"));
    SetText(key::LimitGroupName, 72, "");
    const Bytes blocks = WritePart(29);
    ASSERT_EQ(blocks.size(), 72 * 44u);
    // The words are the group number, one word per cp932 character (0x8260, 0x8261 for "ＡＢ"),
    // 0xF0A1 after the last character, and 0xFFFF up to 16 text words, then a closing 0. That is
    // 18 words, or 36 bytes, and 44 with framing.
    const Bytes first =
        Block(29, Concat(Concat(Words({1, 0x8260, 0x8261, 0xF0A1}), RepeatWord(0xFFFF, 13)), Words({0})));
    EXPECT_EQ(Part(blocks, 0, 44), first);
    // An empty name has 0xF0A1 as its first text word.
    const Bytes last = Block(29, Concat(Concat(Words({72, 0xF0A1}), RepeatWord(0xFFFF, 15)), Words({0})));
    EXPECT_EQ(Part(blocks, 71 * 44, 44), last);

    // Only the groups a file holds change.
    m.InitAll(1);
    // Group 2 keeps its model 1 value, because the file holds only groups 1 and 72.
    const std::string group2 = Text(key::LimitGroupName, 2);
    ASSERT_EQ(ReadAsFile(Concat(first, last)), 1);
    EXPECT_EQ(Text(key::LimitGroupName, 1), Sj("ＡＢ"));
    EXPECT_EQ(Text(key::LimitGroupName, 72), "");
    EXPECT_EQ(Text(key::LimitGroupName, 2), group2);
}

TEST_F(CharBlocks, LimitGroupMenusAreThreeHundredBlocksBeforeTheCounts) {
    // Character 72 - g of the text stands for group g, so the rightmost character is group 1 and
    // the leftmost is group 72.
    std::string text(72, '0');
    text.back() = '1'; // group 1
    SetText(key::LimitGroupMenu, 1, text);
    text = std::string(72, '0');
    text.front() = '1'; // group 72
    text[72 - 9] = '1'; // group 9
    SetText(key::LimitGroupMenu, 300, text);
    SetText(key::LimitGroupMenu, 2, "");
    SetInt(key::LimitCount, 1, 99999);
    SetInt(key::LimitCount, 72, -1);

    // Writing part 30 or part 31 gives the same 300 menu blocks followed by the count block.
    for (int part : {30, 31}) {
        SCOPED_TRACE(part);
        const Bytes blocks = WritePart(part);
        ASSERT_EQ(blocks.size(), 300 * 52u + 296u);
        // A menu block holds the menu number as a long, then 38 bytes with group g in bit (g - 1)
        // % 8 of byte (g - 1) / 8, then two zero bytes. That is 44 bytes, or 52 with framing.
        const Bytes menu1 = Block(30, Concat(Concat(Longs({1}), Bytes{0x01}), Fill(39, 0)));
        EXPECT_EQ(Part(blocks, 0, 52), menu1);
        EXPECT_EQ(Part(blocks, 52, 52), Block(30, Concat(Longs({2}), Fill(40, 0))));
        Bytes groups(38, 0);
        // Group 9 is bit 0 of byte 1, and group 72 is bit 7 of byte 8.
        groups[1] = 0x01;
        groups[8] = 0x80;
        EXPECT_EQ(Part(blocks, 299 * 52, 52), Block(30, Concat(Concat(Longs({300}), groups), Bytes{0, 0})));
        // The count block has one long per group, 72 × 4 = 288 bytes. Groups 2 to 71 are expected
        // at 99999, and -1 goes as a signed long.
        Bytes counts = Longs({99999});
        for (int g = 2; g <= 71; ++g)
            counts = Concat(counts, Longs({99999}));
        counts = Concat(counts, Longs({-1}));
        EXPECT_EQ(Part(blocks, 300 * 52, 296), Block(31, counts));
    }
}

TEST_F(CharBlocks, LimitGroupMenuReaderRebuildsSeventyTwoGroupsRightmostFirst) {
    // A long text sets bits beyond group 72; only the 72 groups come back.
    SetText(key::LimitGroupMenu, 5, "1" + std::string(298, '0') + "1");
    // The 300-character text sets group 1 (bit 0 of byte 0) and bit 299. Bit 299 is bit 3 of byte
    // 37, so 0x08 appears in the last group byte.
    const Bytes blocks = WritePart(30);
    const Bytes menu5 = Part(blocks, 4 * 52, 52);
    EXPECT_EQ(Part(menu5, 8, 38), Concat(Concat(Bytes{0x01}, Fill(36, 0)), Bytes{0x08}));
    // Read alone, menu block 5 rebuilds a 72-character text from the low 72 bits only.
    ASSERT_EQ(ReadAsFile(menu5), 1);
    EXPECT_EQ(Text(key::LimitGroupMenu, 5), std::string(71, '0') + "1");

    // A count block whose first long is -1 and the rest zero sets count 1 to -1 and count 72 to 0.
    ASSERT_EQ(ReadAsFile(Block(31, Concat(Longs({-1}), Fill(284, 0)))), 1);
    EXPECT_EQ(Int(key::LimitCount, 1), -1);
    EXPECT_EQ(Int(key::LimitCount, 72), 0);
}

TEST_F(CharBlocks, LimitBlockWithGroupOrMenuNumberOutOfRangeFailsTheWholeRead) {
    // The valid promotion block ahead of each bad block shows that the refusal undoes what was
    // already read.
    const Bytes promotion = Block(32, {9, 9, 9, 0});
    auto name = [](int g) { return Block(29, Concat(Concat(Words({g, 0xF0A1}), RepeatWord(0xFFFF, 15)), Words({0}))); };
    auto menu = [](int mn) { return Block(30, Concat(Longs({mn}), Fill(40, 0))); };
    // Groups must lie in 1 to 72 and menus in 1 to 300. 0, one past the end and -1 each make the
    // read return 0 with the store unchanged.
    for (const Bytes& bad : {name(0), name(73), name(-1), menu(0), menu(301), menu(-1)}) {
        const StringMap before = m.Snapshot();
        EXPECT_EQ(ReadAsFile(Concat(promotion, bad)), 0);
        EXPECT_TRUE(m.Snapshot() == before);
    }
    // With the edge numbers 72 and 300 the read succeeds, and the promotion block is applied.
    EXPECT_EQ(ReadAsFile(Concat(promotion, Concat(name(72), menu(300)))), 1);
    EXPECT_EQ(Int(key::SalesPromotionPitture, 1), 9);
}

// ---- Blocks 32, 33 ----

TEST_F(CharBlocks, SalesPromotionTimesAreSignedBytes) {
    SetInt(key::SalesPromotionPitture, 1, 5);
    SetInt(key::SalesPromotionPitture, 3, 99);
    // There are four entries of one byte each; entries 2 and 4 hold 0 here.
    const Bytes expected = Block(32, {5, 0, 99, 0});
    EXPECT_EQ(WritePart(32), expected);
    // Bytes are read as signed, so 0xFF comes back as -1.
    ASSERT_EQ(ReadAsFile(Block(32, {0xFF, 7, 99, 0xAA})), 1);
    EXPECT_EQ(Int(key::SalesPromotionPitture, 1), -1);
    EXPECT_EQ(Int(key::SalesPromotionPitture, 2), 7);
}

TEST_F(CharBlocks, AcceptedMoneySetsABitForEachKeyHoldingZero) {
    // A key holding 0 sets its bit. Notes take the first byte (10000 bit 0, 5000 bit 1, 2000 bit
    // 2, 1000 bit 3), and coins the second (500 bit 0, 100 bit 1, 50 bit 2, 10 bit 3). MoneyMAX
    // 10000 goes as the big-endian long 0x00002710.
    for (const char* k : {key::Money10000, key::Money5000, key::Money2000, key::Money1000, key::Money500,
                          key::Money100, key::Money50, key::Money10})
        SetInt(k, 0);
    SetInt(key::MoneyMAX, 10000);
    EXPECT_EQ(WritePart(33), Block(33, {0x0F, 0x0F, 0, 0, 0x00, 0x00, 0x27, 0x10}));

    SetInt(key::Money1000, 1);  // bit 3 of the notes
    SetInt(key::Money10000, 1); // bit 0 of the notes
    SetInt(key::Money100, 1);   // bit 1 of the coins
    // Clearing bits 0 and 3 of 0x0F leaves 0x06, and clearing bit 1 leaves 0x0D.
    EXPECT_EQ(WritePart(33), Block(33, {0x06, 0x0D, 0, 0, 0x00, 0x00, 0x27, 0x10}));
}

TEST_F(CharBlocks, AcceptedMoneyReaderIgnoresHighBitsAndStoresOneForClearBits) {
    // Only the low four bits count. In 0xF5, 1000 and 5000 are clear and read 1, while 2000 and
    // 10000 are set and read 0. In 0x0A, 100 and 10 are set. Bytes 2 and 3 are ignored, and the
    // last four bytes read as the signed long -2.
    ASSERT_EQ(ReadAsFile(Block(33, {0xF5, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE})), 1);
    const StoredInt want[] = {
        {key::Money1000, 1}, {key::Money2000, 0}, {key::Money5000, 1}, {key::Money10000, 0},
        {key::Money10, 0},   {key::Money50, 1},   {key::Money100, 0},  {key::Money500, 1},
    };
    ExpectStored(m, want);
    EXPECT_EQ(m.Int(key::MoneyMAX), -2);
}

TEST_F(CharBlocks, AcceptedMoneyOfAModelWithoutMoneyKeysTravelsAsNotAccepted) {
    m.InitAll(4); // the converter board holds no money keys
    // Both bit bytes are 0, and MoneyMAX goes as 0xFFFFFFFF.
    EXPECT_EQ(WritePart(33), Block(33, {0x00, 0x00, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// ---- Every block ----

TEST_F(CharBlocks, EveryBlockHasItsExactLength) {
    // Each length is the payload plus 8 framing bytes. Part 29 is 72 blocks of 44, and parts 30
    // and 31 are 300 menu blocks of 52 plus the 296-byte count block.
    const struct {
        int part;
        std::size_t bytes;
    } lengths[] = {{25, 488}, {26, 2088}, {27, 20}, {28, 4616}, {29, 72 * 44},
                   {30, 300 * 52 + 296}, {31, 300 * 52 + 296}, {32, 12}, {33, 16}};
    for (const auto& l : lengths)
        EXPECT_EQ(WritePart(l.part).size(), l.bytes) << "part " << l.part;
}

TEST_F(CharBlocks, BlockWithABadCloseFailsTheRead) {
    Bytes block = Block(32, {1, 2, 3, 0});
    // Only the closing byte changes, and the read still returns 0 and leaves every value as it
    // was.
    block.back() = 0xFD;
    const StringMap before = m.Snapshot();
    EXPECT_EQ(ReadAsFile(block), 0);
    EXPECT_TRUE(m.Snapshot() == before);
}

// Each model: edited values of every key family of blocks 25 to 33, written
// and read into fresh defaults, come back key by key; the values a read changes
// on purpose are listed in ApplyReadChanges.
class CharBlocksRoundTrip : public ::testing::TestWithParam<int> {
  protected:
    // Setters return 0 on success. Ok records a non-fatal failure otherwise, so every later edit
    // is still made.
    static void Ok(int stored) { EXPECT_EQ(stored, 0); }

    void Edit(CModelGraph& g) {
        CDataConfig& d = g.data;
        // Edits sit at first, last and other distinct indexes, so a shifted index would show as a
        // mismatch.
        Ok(d.SetStringAt(key::ValiableParamDate, 1, "001012", 0));
        Ok(d.SetStringAt(key::ValiableParamDate, 30, "365999", 0));
        Ok(d.SetStringAt(key::ValiableParamTime, 2, "2359", 0));
        Ok(d.SetStringAt(key::ValiableParamStartTime, 3, "0630", 0));
        Ok(d.SetStringAt(key::ValiableParamEndTime, 30, "9901", 0));
        Ok(d.SetStringAt(key::ValiableParamEndTime, 29, "0000", 0)); // parts 0: none
        std::string p16(256, '0');
        // Every 17th dot (0, 17, … 255) is one dot per row of the 16 × 16 pattern, each in a
        // different column.
        for (std::size_t i = 0; i < p16.size(); i += 17)
            p16[i] = '1';
        Ok(d.SetStringAt(key::SpecialChar16, 20, p16, 0));
        std::string p24(576, '1');
        p24[575] = p24[0] = '0';
        Ok(d.SetStringAt(key::SpecialChar24, 1, p24, 0));
        Ok(d.SetInt(key::WeekMon, 2, 0));
        Ok(d.SetInt(key::WeekSpe, 1, 0));
        Ok(d.SetInt(key::WeekChange, 1, 0));
        Ok(d.SetString(key::Week_ChangeTime, "0530", 0));
        Ok(d.SetString(key::CalendarKey(2007, 1), "2" + std::string(29, '0') + "1", 0));
        Ok(d.SetString(key::CalendarKey(2008, 2), std::string(28, '1') + "2", 0));
        Ok(d.SetString(key::CalendarKey(2030, 12), "", 0)); // an unset month
        Ok(d.SetStringAt(key::LimitGroupName, 1, Sj("麺類"), 0));
        Ok(d.SetStringAt(key::LimitGroupName, 72, Sj("ABC"), 0));
        std::string groups(72, '0');
        groups[0] = groups[71] = groups[30] = '1';
        Ok(d.SetStringAt(key::LimitGroupMenu, 1, groups, 0));
        Ok(d.SetStringAt(key::LimitGroupMenu, 300, std::string(72, '1'), 0));
        Ok(d.SetIntAt(key::LimitCount, 1, 0, 0));
        Ok(d.SetIntAt(key::LimitCount, 72, 12345, 0));
        Ok(d.SetIntAt(key::SalesPromotionPitture, 2, 30, 0));
        // Money keys exist only on some models, so these edits are skipped where the key is
        // absent.
        if (d.HasKey(key::Money10000)) {
            Ok(d.SetInt(key::Money10000, 1, 0));
            Ok(d.SetInt(key::Money50, 1, 0));
            Ok(d.SetInt(key::Money10, 2, 0));
            Ok(d.SetInt(key::MoneyMAX, 5000, 0));
        }
    }

    // The values a read changes on purpose, applied to the written store.
    void ApplyReadChanges(CModelGraph& g) {
        // The written model takes these changes, not the read one, so ExpectSameValues compares
        // every key and these are the only expected differences.
        CDataConfig& d = g.data;
        // A variable-parameter part of 0 travels as none and reads as 99 (999).
        d.SetStringAt(key::ValiableParamEndTime, 29, "9999", 0);
        // A month comes back with exactly its days: an unset month as all zeros.
        d.SetString(key::CalendarKey(2030, 12), std::string(31, '0'), 0);
        // A plain field travels in full width.
        d.SetStringAt(key::LimitGroupName, 72, Sj("ＡＢＣ"), 0);
        // A money key counts as accepted only when it holds 0; any other value reads as 1.
        if (d.HasKey(key::Money10))
            d.SetInt(key::Money10, 1, 0);
    }
};

TEST_P(CharBlocksRoundTrip, EveryBlockComesBackAsWritten) {
    CModelGraph a;
    a.InitAll(GetParam());
    ASSERT_NO_FATAL_FAILURE(Edit(a));
    // These are the parts holding blocks 25 to 33; entry 0 is skipped when collecting ids.
    const auto parts = SettingPartsWithBlocks(a.lists, 25, 33);
    std::vector<int> ids;
    for (std::size_t i = 1; i < parts.size(); ++i)
        ids.push_back(parts[i].part);
    // Part 30 is absent, because writing part 31 already emits the menu blocks ahead of the
    // counts, as shown above.
    EXPECT_EQ(ids, (std::vector<int>{25, 26, 27, 28, 29, 31, 32, 33}));

    CModelGraph b;
    b.InitAll(GetParam());
    std::vector<int> corrected;
    // The copy writes a's parts to a file and reads it into b. 1 means success, and no part may
    // need correcting.
    ASSERT_EQ(CopyThroughFile(a, b, parts, {}, {}, &corrected), 1);
    EXPECT_TRUE(corrected.empty());

    ASSERT_NO_FATAL_FAILURE(ApplyReadChanges(a));
    ExpectSameValues(a.data.Values(), b.data.Values());
}

// param indexes the four names, so it must stay in 0 to 3, as the instantiation below gives.
std::string ModelName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"Model0", "KX_P", "KX_Q", "KX_R"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Models, CharBlocksRoundTrip, ::testing::Values(0, 1, 2, 3), ModelName);

} // namespace
