/*
 * Checks the CCommon helpers only through their results: number and hex text, bit and BCD
 * conversions, splitting and fixed-width joining, width mapping and fitting of double-byte text,
 * double-byte codes, menu cells, month lookup, and the IME, message-pump and version hooks.
 * Double-byte input is built either as raw bytes through Bytes or with the _sj literal, so every
 * expectation compares exact bytes. Each platform test installs a hook, calls CCommon, then
 * uninstalls it, so no later test is left with a hook that points at a local.
 */
#include "model/common.h"
#include "platform/cp932.h"
#include "platform/ime.h"
#include "platform/lcmap.h"
#include "platform/pump.h"

#include <climits>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Builds a string byte by byte, each value narrowed to char, so a test can name double-byte codes
// such as 0x95 0x5C without relying on the source file's encoding.
std::string Bytes(std::initializer_list<unsigned> bytes) {
    std::string s;
    for (unsigned b : bytes) s += static_cast<char>(b);
    return s;
}

// The output vector is seeded with "stale" so that every expectation also proves SplitString
// clears its output before filling it.
std::vector<std::string> Split(const std::string& text, const std::string& sep) {
    std::vector<std::string> out{"stale"};
    CCommon::SplitString(text, sep, out);
    return out;
}

} // namespace

// Out-of-range text saturates rather than wrapping: "99999999999" reads as INT_MAX and its
// negative as INT_MIN. Reading stops at the first non-digit, so "3.9" gives 3 and "-5x" gives -5.
TEST(CommonNumbers, StringToIntReadsTheLeadingNumberLikeAtoi) {
    const struct { const char* text; int value; } cases[] = {
        {"12", 12}, {"  42", 42}, {"-5x", -5}, {"+7", 7}, {"abc", 0}, {"", 0},
        {"007", 7}, {" 0", 0}, {"3.9", 3}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(CCommon::StringToInt(c.text), c.value) << c.text;
    // INT_MIN is checked separately because its magnitude has no positive int counterpart.
    EXPECT_EQ(CCommon::IntToString(-123), "-123");
    EXPECT_EQ(CCommon::IntToString(INT_MIN), "-2147483648");
}

// The prefix is optional in either case, and reading stops at the first non-hex character, so
// "24," gives 0x24.
TEST(CommonNumbers, HexToIntTakesEitherCaseWithOrWithoutPrefix) {
    const struct { const char* text; int value; } cases[] = {
        {"f020", 0xF020}, {"F020", 0xF020}, {"0xf020", 0xF020}, {"0XF020", 0xF020},
        {"0x1", 1}, {"0", 0}, {"AB", 171}, {"7fffffff", INT_MAX}, {"0xf15e", 0xF15E},
        {"24,", 0x24},
    };
    for (const auto& c : cases) EXPECT_EQ(CCommon::HexToInt(c.text), c.value) << c.text;
}

TEST(CommonNumbers, IntToHexUsesUpperCaseBareOrLowerCaseBehindPrefix) {
    // Flag 1 gives "0x" plus lowercase digits (61472 is 0xf020), flag 0 bare uppercase digits;
    // zero still writes one digit.
    EXPECT_EQ(CCommon::IntToHex(61472, 1), "0xf020");
    EXPECT_EQ(CCommon::IntToHex(171, 0), "AB");
    EXPECT_EQ(CCommon::IntToHex(0, 0), "0");
    EXPECT_EQ(CCommon::IntToHex(0, 1), "0x0");
    // -1 comes out as its 32-bit two's-complement pattern, eight F digits.
    EXPECT_EQ(CCommon::IntToHex(-1, 0), "FFFFFFFF");
    // ByteToHex always writes two digits, padding with a leading zero.
    EXPECT_EQ(CCommon::ByteToHex(0x0A), "0A");
    EXPECT_EQ(CCommon::ByteToHex(0xFF), "FF");
    EXPECT_EQ(CCommon::ByteToHex(0), "00");
}

// Negative values keep the sign outside the grouping, and INT_MIN is grouped without overflowing.
TEST(CommonNumbers, FormatThousandsPutsACommaBeforeEachGroupOfThree) {
    const struct { int value; const char* text; } cases[] = {
        {1234567, "1,234,567"}, {999, "999"}, {0, "0"}, {1000, "1,000"}, {100000, "100,000"},
        {-1234, "-1,234"}, {-999, "-999"}, {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(CCommon::FormatThousands(c.value), c.text) << c.value;
}

// Per these cases, a text counts as numeric when it is made only of zero digits or when its
// leading number reads as nonzero: "12abc" and "1e3" pass, while "0.0", "-0" and " 0" read as zero
// without being all zeros, and "1e-999" underflows to zero.
TEST(CommonNumbers, IsNumericAcceptsZerosAndNonZeroValues) {
    const struct { const char* text; bool numeric; } cases[] = {
        {"0", true}, {"007", true}, {"12", true}, {"000", true}, {"00.5", true}, {"1e3", true},
        {"-3", true}, {"12abc", true},
        {"abc", false}, {"0.0", false}, {"", false}, {"-0", false}, {" 0", false},
        {"inf", false}, {"nan", false}, {"1e-999", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CCommon::IsNumeric(c.text), c.numeric) << c.text;
}

TEST(CommonBits, ByteAndBinaryTextConvertBothWays) {
    EXPECT_EQ(CCommon::ByteToBinaryString(0xA5), "10100101");
    EXPECT_EQ(CCommon::ByteToBinaryString(0x01), "00000001");
    // Round-trips every byte value, so each of the 256 eight-digit texts must read back to its own
    // value.
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(CCommon::BinaryStringToByte(CCommon::ByteToBinaryString(static_cast<std::uint8_t>(v))), v);
}

// Digits are read as the low bits, so "101" is 5 and the empty text is 0. Any character other than
// 0 or 1, or a ninth digit even when it would fit, gives -1.
TEST(CommonBits, BinaryStringToByteReadsRightAlignedAndRejectsOtherTexts) {
    const struct { const char* text; int value; } cases[] = {
        {"101", 5}, {"00000010", 2}, {"", 0}, {"1", 1}, {"11111111", 255}, {"10000000", 128},
        {"2", -1}, {"000000001", -1}, {"000000000", -1}, {"10a", -1}, {"-1", -1}, {" 1", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(CCommon::BinaryStringToByte(c.text), c.value) << c.text;
}

TEST(CommonBits, HexToBinaryStringPadsToEightDigits) {
    // The result is always eight digits: 0x24 becomes 00100100 and a single hex digit "2" becomes
    // 00000010.
    EXPECT_EQ(CCommon::HexToBinaryString("24"), "00100100");
    EXPECT_EQ(CCommon::HexToBinaryString("ff"), "11111111");
    EXPECT_EQ(CCommon::HexToBinaryString("0"), "00000000");
    EXPECT_EQ(CCommon::HexToBinaryString("2"), "00000010");
}

TEST(CommonBits, ByteToFlagsSetsOneIntPerBitFromBitZero) {
    // Index i receives bit i, so 0x81 sets the first and last entries.
    std::array<int, 8> flags{};
    CCommon::ByteToFlags(0x81, flags);
    EXPECT_EQ(flags, (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 1}));
    // Prefilled with 9 to show that all eight entries are overwritten, zeros included; the raw
    // array works as well as std::array.
    int raw[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    CCommon::ByteToFlags(0x06, raw);
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[1], 1);
    EXPECT_EQ(raw[2], 1);
    EXPECT_EQ(raw[7], 0);
}

// Values outside 0..99 give 0xFF; only the low byte is compared for those because the expectation
// is about the marker byte alone.
TEST(CommonBits, BcdHoldsZeroToNinetyNineAndMarksOthersWithFF) {
    EXPECT_EQ(CCommon::StringToBcd("37"), 0x37);
    EXPECT_EQ(CCommon::StringToBcd("0"), 0x00);
    EXPECT_EQ(CCommon::StringToBcd("99"), 0x99);
    EXPECT_EQ(CCommon::StringToBcd("100") & 0xFF, 0xFF);
    EXPECT_EQ(CCommon::StringToBcd("-1") & 0xFF, 0xFF);
    // An empty text reads as 0 and so encodes as 0x00, not as the out-of-range marker.
    EXPECT_EQ(CCommon::StringToBcd(""), 0x00);
    EXPECT_EQ(CCommon::ToBcd(99), 0x99);
    EXPECT_EQ(CCommon::ToBcd(5), 0x05);
    EXPECT_EQ(CCommon::ToBcd(100), 0xFF);
    EXPECT_EQ(CCommon::ToBcd(65535), 0xFF);
}

TEST(CommonSplit, SplitStringGivesThePiecesBetweenSeparators) {
    // Empty input gives no pieces at all, while a lone separator gives two empty pieces and a
    // trailing separator one empty last piece.
    EXPECT_TRUE(Split("", ",").empty());
    EXPECT_EQ(Split(",", ","), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Split("a,b,", ","), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(Split("abc", ","), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(Split("1.2.3.4", "."), (std::vector<std::string>{"1", "2", "3", "4"}));
    // A separator of several bytes is matched whole, so ", " removes both the comma and the space.
    EXPECT_EQ(Split("a, b, c", ", "), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CommonSplit, SplitStringStopsAfter4096PiecesFoundThroughSeparators) {
    // 5000 commas would make 5001 empty pieces; the result stops at 4096.
    const auto many = Split(std::string(5000, ','), ",");
    ASSERT_EQ(many.size(), 4096u);
    EXPECT_TRUE(many.back().empty());

    std::string text;
    for (int i = 0; i < 4095; ++i) text += "x,";
    // 4095 separators give exactly 4096 pieces, so the text after the last separator is still
    // kept.
    const auto justBelow = Split(text + "end", ",");
    ASSERT_EQ(justBelow.size(), 4096u);
    EXPECT_EQ(justBelow.back(), "end");

    // With 4096 separators the 4096th piece is the last "x" and the tail "end" is dropped rather
    // than joined onto it.
    const auto dropped = Split(text + "x,end", ",");
    ASSERT_EQ(dropped.size(), 4096u);
    EXPECT_EQ(dropped.back(), "x");
}

TEST(CommonSplit, SplitStringNeverMatchesATrailByte) {
    const std::string hyo = Bytes({0x95, 0x5C}); // 表: its trail byte is a backslash
    // Only the lone backslash between the two characters splits; the backslash inside each 0x95
    // 0x5C pair is part of that character.
    EXPECT_EQ(Split(hyo + "\\" + hyo, "\\"), (std::vector<std::string>{hyo, hyo}));
    EXPECT_EQ(Split(hyo, "\\"), (std::vector<std::string>{hyo}));
    // 、 (81 41) straddling ＝ (81 81) and "A" is no separator.
    const std::string touten = Bytes({0x81, 0x41});
    EXPECT_EQ(Split(Bytes({0x81, 0x81, 0x41}), touten).size(), 1u);
    // Placed after single-byte characters, the same two bytes do match as a separator.
    EXPECT_EQ(Split("a" + touten + "b", touten), (std::vector<std::string>{"a", "b"}));
}

TEST(CommonSplit, SplitToIntsReadsEachPieceLikeAtoi) {
    // Seeded with 7 to prove the output is cleared; empty pieces and non-numbers read as 0, like
    // StringToInt.
    std::vector<int> out{7};
    CCommon::SplitToInts("15, 0, 0, 1", ",", out);
    EXPECT_EQ(out, (std::vector<int>{15, 0, 0, 1}));
    CCommon::SplitToInts("", ",", out);
    EXPECT_TRUE(out.empty());
    CCommon::SplitToInts("3,,x", ",", out);
    EXPECT_EQ(out, (std::vector<int>{3, 0, 0}));
}

TEST(CommonSplit, FixedPiecesAndJoin) {
    std::vector<std::string> pieces{"stale"};
    // Pieces are taken every two bytes from the left; the last piece holds what is left over, and
    // the output is cleared first.
    CCommon::SplitFixed("0102030", 2, pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"01", "02", "03", "0"}));
    CCommon::SplitFixed("", 2, pieces);
    EXPECT_TRUE(pieces.empty());
    // A width larger than the text gives the whole text as one piece.
    CCommon::SplitFixed("ab", 5, pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"ab"}));
    // A double-byte character may be cut in half.
    CCommon::SplitFixed("a" + Bytes({0x95, 0x5C}), 2, pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a\x95", "\x5C"}));

    std::vector<int> ints;
    CCommon::SplitFixedToInts("06010203", 2, ints);
    EXPECT_EQ(ints, (std::vector<int>{6, 1, 2, 3}));

    // The separator goes only between pieces, never after the last one, even when the length is an
    // exact multiple of the width.
    EXPECT_EQ(CCommon::JoinFixed("abcdefg", "-", 3), "abc-def-g");
    EXPECT_EQ(CCommon::JoinFixed("abcdef", "-", 3), "abc-def");
    EXPECT_EQ(CCommon::JoinFixed("ab", ",", 3), "ab");
    EXPECT_EQ(CCommon::JoinFixed("", ",", 3), "");
}

// Full-width mapping doubles the byte count, and 200 characters giving 400 bytes shows no length
// cap is applied.
TEST(CommonWidth, MapStringMapsWidthAndCaseWithoutLengthCap) {
    EXPECT_EQ(CCommon::MapString("A1 ", LCMAP_FULLWIDTH), "Ａ１　"_sj);
    EXPECT_EQ(CCommon::MapString("Ａ１　"_sj, LCMAP_HALFWIDTH), "A1 ");
    EXPECT_EQ(CCommon::MapString("abc", LCMAP_UPPERCASE), "ABC");
    // MapNumber writes the decimal digits of the number and maps them like MapString.
    EXPECT_EQ(CCommon::MapNumber(120, LCMAP_FULLWIDTH), "１２０"_sj);
    EXPECT_EQ(CCommon::MapString(std::string(200, 'a'), LCMAP_FULLWIDTH).size(), 400u);
}

TEST(CommonWidth, FitStringCountsHalfWidthBytes) {
    // Full-width input and padding are both narrowed before fitting: flag 0 pads on the right,
    // flag 1 on the left, and the full-width blank pad comes out as half-width spaces.
    EXPECT_EQ(CCommon::FitString("ＡＢＣ"_sj, 0, " ", 5), "ABC  ");
    EXPECT_EQ(CCommon::FitString("ＡＢＣ"_sj, 1, "　"_sj, 5), "  ABC");
    EXPECT_EQ(CCommon::FitString("12", 1, "0", 4), "0012");
    // Too-long text keeps its leftmost bytes.
    EXPECT_EQ(CCommon::FitString("abcdef", 0, " ", 4), "abcd");
    EXPECT_EQ(CCommon::FitString("abc", 0, " ", 3), "abc");
    // The cut is made in bytes even inside a double-byte character.
    const std::string kanji = "漢字"_sj;
    EXPECT_EQ(CCommon::FitString(kanji, 0, " ", 3), kanji.substr(0, 3));
}

TEST(CommonWidth, FitStringSafeNeverSplitsADoubleByteCharacter) {
    const std::string kanji = "漢字"_sj;
    // The character that would be cut is dropped and the freed byte padded, so 3 bytes of 漢字
    // become 漢 plus a space.
    EXPECT_EQ(CCommon::FitStringSafe(kanji, 0, " ", 3), "漢 "_sj);
    // Even right-aligned, the kept part is the leftmost whole character.
    EXPECT_EQ(CCommon::FitStringSafe(kanji, 1, " ", 2), "漢"_sj);
    EXPECT_EQ(CCommon::FitStringSafe("ＡＢ"_sj, 1, " ", 4), "  AB");
    EXPECT_EQ(CCommon::FitStringSafe("abcdef", 0, " ", 4), "abcd");
}

TEST(CommonWidth, FitStringWideCountsTwoBytePositions) {
    const std::string abcd = "ＡＢＣＤ"_sj, blank = "　"_sj;
    // Width counts two-byte positions; with too much text both alignment flags keep the leftmost
    // positions.
    EXPECT_EQ(CCommon::FitStringWide(abcd, 0, blank, 2), "ＡＢ"_sj);
    EXPECT_EQ(CCommon::FitStringWide(abcd, 1, blank, 2), "ＡＢ"_sj);
    EXPECT_EQ(CCommon::FitStringWide("Ａ"_sj, 1, blank, 3), "　　Ａ"_sj);
    EXPECT_EQ(CCommon::FitStringWide("Ａ"_sj, 0, blank, 3), "Ａ　　"_sj);
    EXPECT_EQ(CCommon::FitStringWide(abcd, 0, blank, 4), abcd);
    // Half a position is dropped when counting: 3 bytes are one position.
    EXPECT_EQ(CCommon::FitStringWide("abc", 0, "-", 2), "abc-");
}

TEST(CommonWidth, FitNumberWideKeepsTheSideTheFlagNames) {
    const std::string blank = "　"_sj;
    // For numbers the flag also picks which digits survive: right alignment keeps the last digits,
    // left the first.
    EXPECT_EQ(CCommon::FitNumberWide(12345, 1, blank, 3), "３４５"_sj);
    EXPECT_EQ(CCommon::FitNumberWide(12345, 0, blank, 3), "１２３"_sj);
    EXPECT_EQ(CCommon::FitNumberWide(7, 1, blank, 3), "　　７"_sj);
    EXPECT_EQ(CCommon::FitNumberWide(7, 0, blank, 3), "７　　"_sj);
    EXPECT_EQ(CCommon::FitNumberWide(123, 1, blank, 3), "１２３"_sj);
    // Padding with the full-width zero fills the missing positions with zeros, so 0 in two
    // positions is ００.
    EXPECT_EQ(CCommon::FitNumberWide(0, 1, "０"_sj, 2), "００"_sj);
}

TEST(CommonWidth, MakeDigitRunWrapsAfterNine) {
    // Digits run upward from the start value and wrap from ９ to ０, so starting at 8 for four gives
    // ８９０１; a count of 0 gives an empty text.
    EXPECT_EQ(CCommon::MakeDigitRun(8, 4), "８９０１"_sj);
    EXPECT_EQ(CCommon::MakeDigitRun(1, 3), "１２３"_sj);
    EXPECT_EQ(CCommon::MakeDigitRun(0, 0), "");
}

TEST(CommonDoubleByte, CodesAndCharactersConvertBothWays) {
    const std::string hyo = Bytes({0x95, 0x5C});
    // A code is produced only for exactly two bytes, as four uppercase hex digits; anything else
    // gives an empty text.
    EXPECT_EQ(CCommon::CharToHexCode(hyo), "955C");
    EXPECT_EQ(CCommon::CharToHexCode(Bytes({0xF0, 0xA0})), "F0A0");
    EXPECT_EQ(CCommon::CharToHexCode("A"), "");
    EXPECT_EQ(CCommon::CharToHexCode("abc"), "");
    // Exactly four hex digits of either case are accepted; three or five give an empty text.
    EXPECT_EQ(CCommon::HexCodeToChar("955C"), hyo);
    EXPECT_EQ(CCommon::HexCodeToChar("955c"), hyo);
    EXPECT_EQ(CCommon::HexCodeToChar("f020"), Bytes({0xF0, 0x20}));
    EXPECT_EQ(CCommon::HexCodeToChar("955"), "");
    EXPECT_EQ(CCommon::HexCodeToChar("955C0"), "");
    // CodeToChar takes exactly two decimal digits, so 65 becomes A and other lengths give an empty
    // text.
    EXPECT_EQ(CCommon::CodeToChar("65"), "A");
    EXPECT_EQ(CCommon::CodeToChar("6"), "");
    EXPECT_EQ(CCommon::CodeToChar("650"), "");
}

TEST(CommonDoubleByte, ValidateJisCharKeepsJisRowsAndBlanksTheRest) {
    const std::string blank = "　"_sj;
    const struct { unsigned code; bool kept; } cases[] = {
        {0x8140, true},  {0x84BE, true},  {0x84BF, false}, {0x889E, false}, {0x889F, true},
        {0x9872, true},  {0x9873, false}, {0x989E, false}, {0x989F, true},  {0xEAA4, true},
        {0xEAA5, false}, {0xED40, false}, {0xFA54, false}, {0x82A0, true},
    };
    // Each code is split into its lead and trail bytes; a kept character comes back unchanged, a
    // rejected one as the full-width blank.
    for (const auto& c : cases) {
        const std::string ch = Bytes({c.code >> 8, c.code & 0xFF});
        EXPECT_EQ(CCommon::ValidateJisChar(ch), c.kept ? ch : blank) << std::hex << c.code;
    }
    // Every code from 0x8740 to 0x879C is replaced by the blank.
    for (unsigned v = 0x8740; v <= 0x879C; ++v)
        EXPECT_EQ(CCommon::ValidateJisChar(Bytes({v >> 8, v & 0xFF})), blank) << std::hex << v;
    // Input that is not a single double-byte character, whether one byte, empty or two characters,
    // gives an empty text rather than the blank.
    EXPECT_EQ(CCommon::ValidateJisChar("A"), "");
    EXPECT_EQ(CCommon::ValidateJisChar(""), "");
    EXPECT_EQ(CCommon::ValidateJisChar("あい"_sj), "");
}

TEST(CommonDoubleByte, StringToMenuCharsFillsExactlyCountDefaultCells) {
    // Starts with nine cells to show the vector is resized down to the requested count.
    std::vector<TYPE_MENU_CHAR> cells(9);
    CCommon::StringToMenuChars("あい"_sj, 4, cells);
    ASSERT_EQ(cells.size(), 4u);
    // One character goes into each cell; cells past the end of the text keep an empty Char.
    EXPECT_EQ(cells[0].Char, "あ"_sj);
    EXPECT_EQ(cells[1].Char, "い"_sj);
    EXPECT_EQ(cells[2].Char, "");
    EXPECT_EQ(cells[3].Char, "");
    for (const auto& cell : cells) {
        // Every cell gets the same defaults: Font 1 and every other field zero or empty.
        EXPECT_EQ(cell.CharType, 0);
        EXPECT_EQ(cell.Font, 1);
        EXPECT_EQ(cell.YTimes, 0);
        EXPECT_EQ(cell.XTimes, 0);
        EXPECT_EQ(cell.Reverse, 0);
        EXPECT_EQ(cell.Parameter, "");
        EXPECT_EQ(cell.ParameterIndex, 0);
        EXPECT_EQ(cell.BitmapID, 0);
        EXPECT_EQ(cell.ReturnPitch, 0);
    }
    // Characters beyond the count are dropped.
    CCommon::StringToMenuChars("あいう"_sj, 2, cells);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].Char, "い"_sj);
    CCommon::StringToMenuChars("あ"_sj, 0, cells);
    EXPECT_TRUE(cells.empty());
}

TEST(CommonDates, GetMonthInfoGivesTheLastDayOfTheMonth) {
    // The expected dayOfWeek is that of the month's last day with Sunday as 1: 29 February 2024 is
    // a Thursday, so 5, and 1900 is no leap year, so its February ends on the 28th.
    const struct { int year, month, dayOfWeek, day; } cases[] = {
        {2024, 2, 5, 29}, {2023, 12, 1, 31}, {2023, 2, 3, 28}, {1900, 2, 4, 28},
        {2000, 2, 3, 29}, {2030, 4, 3, 30}, {100, 1, 1, 31}, {9999, 11, 3, 30},
    };
    for (const auto& c : cases) {
        const MonthInfo info = CCommon::GetMonthInfo(c.year, c.month);
        EXPECT_EQ(info.year, c.year) << c.year << "-" << c.month;
        EXPECT_EQ(info.month, c.month) << c.year << "-" << c.month;
        EXPECT_EQ(info.dayOfWeek, c.dayOfWeek) << c.year << "-" << c.month;
        EXPECT_EQ(info.day, c.day) << c.year << "-" << c.month;
        EXPECT_EQ(info.hour, 0);
        EXPECT_EQ(info.minute, 0);
        EXPECT_EQ(info.second, 0);
    }
}

TEST(CommonDates, GetMonthInfoOutsideThePlatformDatesIsAllMinusOne) {
    // December 9999 fails too: its first day plus 31 days is past the last date.
    const std::pair<int, int> cases[] = {{99, 12}, {9999, 12}, {10000, 1}, {2024, 0}, {2024, 13}};
    // Every field, including the time fields, must be -1 on failure, so no partial result leaks
    // out.
    for (const auto& [year, month] : cases) {
        const MonthInfo info = CCommon::GetMonthInfo(year, month);
        for (int field : {info.year, info.month, info.dayOfWeek, info.day, info.hour, info.minute,
                          info.second})
            EXPECT_EQ(field, -1) << year << "-" << month;
    }
}

namespace {

// Records the window and open state it is given and answers IsOpen from that state, so the test
// can see what CCommon forwarded.
class CRecordingIme : public IImeControl {
public:
    void SetOpen(void* window, bool open) override {
        lastWindow = window;
        isOpen = open;
    }
    bool IsOpen(void*) override { return isOpen; }
    void* lastWindow = nullptr;
    bool isOpen = false;
};

} // namespace

TEST(CommonPlatform, ImeOpenStateGoesThroughTheInstalledControl) {
    CRecordingIme ime;
    SetImeControl(&ime);
    int window = 0;
    // The int flag 1 reaches the control as true, and the window pointer is passed through
    // unchanged.
    CCommon::SetImeOpen(&window, 1);
    EXPECT_EQ(ime.lastWindow, &window);
    EXPECT_TRUE(CCommon::IsImeOpen(&window));
    CCommon::SetImeOpen(&window, 0);
    EXPECT_FALSE(CCommon::IsImeOpen(&window));
    // Uninstalled before ime goes out of scope.
    SetImeControl(nullptr);
}

TEST(CommonPlatform, PumpMessagesRunsTheInstalledPumpOnce) {
    int runs = 0;
    SetMessagePump([&runs] { ++runs; });
    CCommon::PumpMessages();
    EXPECT_EQ(runs, 1);
    SetMessagePump(nullptr);
    // With no pump installed the call does nothing, so the count stays 1.
    CCommon::PumpMessages();
    EXPECT_EQ(runs, 1);
}

TEST(CommonPlatform, VersionAndCurrentDirectory) {
    EXPECT_EQ(CCommon::GetVersionString(), "15.00");
    // GetCurrentDir must match the process working directory as the standard library reports it.
    EXPECT_EQ(CCommon::GetCurrentDir(), std::filesystem::current_path().string());
}
