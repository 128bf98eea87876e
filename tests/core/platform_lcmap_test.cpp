/*
 * Tests LCMapString on CP932 text for width conversion and upper-casing. Cases are written in
 * UTF-8 and passed through Map, which converts to CP932, maps, and converts back, so failures
 * print readable text; byte-level tests call LCMapString directly. Full width joins a half-width
 * kana and a following voiced or semi-voiced mark into one character where such a character
 * exists; otherwise the mark stays as its own full-width sign. Half width splits them again. Bytes
 * with no mapping, including a lead byte cut off at the end, pass through unchanged.
 */
#include "platform/cp932.h"
#include "platform/lcmap.h"

#include <gtest/gtest.h>

namespace {

struct MapCase {
    const char* from; // UTF-8
    const char* to;   // UTF-8
};

std::string Map(const char* utf8, unsigned flags) {
    // The literal operator is called directly because the argument is a runtime pointer, not a
    // literal; char_traits supplies the length.
    return cp932::ToUtf8Lossy(LCMapString(operator""_sj(utf8, std::char_traits<char>::length(utf8)), flags));
}

} // namespace

TEST(LCMapFullWidth, MapsAsciiKanaAndVoicedMarksToDoubleByteForms) {
    const MapCase cases[] = {
        {"a", "ａ"},         {"1", "１"},           {" ", "　"},
        {"ｶﾞ", "ガ"},        {"ﾊﾟ", "パ"},          {"ｳﾞ", "ヴ"},
        {"ｶﾞｷﾞﾎﾟ", "ガギポ"}, {"ｱﾞ", "ア゛"},       {"ﾏﾟ", "マ゜"},
        {"ﾞﾟ", "゛゜"},       {"｡｢｣､･ｰ", "。「」、・ー"}, {"ｧｯｦﾝ", "ァッヲン"},
        {"-", "－"},         {"No.12 ｶﾅ", "Ｎｏ．１２　カナ"},
        {"漢字ひらがなカナ", "漢字ひらがなカナ"},
    };
    // The source text is streamed on failure so the failing case can be found.
    for (const MapCase& c : cases) EXPECT_EQ(Map(c.from, LCMAP_FULLWIDTH), c.to) << c.from;
}

TEST(LCMapFullWidth, GivesTheJapaneseLocaleCodesForBackslashTildeAndQuotes) {
    // These results are given as raw CP932 bytes and compared without a UTF-8 round trip.
    EXPECT_EQ(LCMapString("\\", LCMAP_FULLWIDTH), "\x81\x5F");
    EXPECT_EQ(LCMapString("~", LCMAP_FULLWIDTH), "\x81\x60");
    EXPECT_EQ(LCMapString("\"", LCMAP_FULLWIDTH), "\xFA\x57");
    EXPECT_EQ(LCMapString("'", LCMAP_FULLWIDTH), "\xFA\x56");
}

TEST(LCMapHalfWidth, MapsBackKanaSplittingVoicedCharacters) {
    const MapCase cases[] = {
        {"ガ", "ｶﾞ"},       {"パ", "ﾊﾟ"},         {"ヴ", "ｳﾞ"},
        {"　", " "},        {"ＡＢｃ１２３", "ABc123"}, {"。「」、・ー", "｡｢｣､･ｰ"},
        {"゛゜", "ﾞﾟ"},      {"＼～", "\\~"},
        // No half-width form: kept.
        {"ひらがな漢字ヵヶヮ①", "ひらがな漢字ヵヶヮ①"},
    };
    for (const MapCase& c : cases) EXPECT_EQ(Map(c.from, LCMAP_HALFWIDTH), c.to) << c.from;
}

TEST(LCMapWidth, RoundTripsEveryPrintableAsciiAndHalfWidthKana) {
    // Covers printable ASCII 0x20 to 0x7E and single-byte kana 0xA1 to 0xDF; the skip drops the
    // bytes between them. Each byte must widen to exactly two bytes starting with a lead byte and
    // narrow back to itself.
    for (int c = 0x20; c <= 0xDF; ++c) {
        if (c > 0x7E && c < 0xA1) continue;
        const std::string half(1, static_cast<char>(c));
        const std::string full = LCMapString(half, LCMAP_FULLWIDTH);
        EXPECT_EQ(full.size(), 2u) << c;
        EXPECT_TRUE(cp932::IsLeadByte(static_cast<unsigned char>(full[0]))) << c;
        EXPECT_EQ(LCMapString(full, LCMAP_HALFWIDTH), half) << c;
    }
}

TEST(LCMapWidth, KeepsBytesWithoutAMappingUnchanged) {
    // Control codes, DEL, bytes that are no character, a lead byte cut off at the end.
    const std::string odd("\x01\x7F\x80\xA0\xFD\xFF", 6);
    EXPECT_EQ(LCMapString(odd, LCMAP_FULLWIDTH), odd);
    EXPECT_EQ(LCMapString(odd, LCMAP_HALFWIDTH), odd);
    // The trailing 0x82 has no trail byte, so it is copied as it is after the two-byte form of
    // 'A'.
    EXPECT_EQ(LCMapString("A\x82", LCMAP_FULLWIDTH), "\x82\x60\x82");
    // 0xED40 is an extension code: not folded into its 0xFA.. twin.
    EXPECT_EQ(LCMapString("\xED\x40\xEE\xEF", LCMAP_FULLWIDTH | LCMAP_UPPERCASE), "\xED\x40\xEE\xEF");
    EXPECT_EQ(LCMapString("", LCMAP_FULLWIDTH), "");
}

TEST(LCMapUpperCase, RaisesLettersButNotTrailBytesThatLookLikeLetters) {
    const MapCase cases[] = {
        {"abcXYZ1-z", "ABCXYZ1-Z"},
        {"ａｚＡ", "ＡＺＡ"},
        {"αωжё", "ΑΩЖЁ"},
        {"ヂッツ", "ヂッツ"}, // 0x8361.. : trail bytes 'a'.. must stay
        {"ｶﾞ", "ｶﾞ"},
    };
    // Upper-casing works on whole characters: a trail byte equal to an ASCII lower-case letter is
    // left alone, and half-width kana have no case.
    for (const MapCase& c : cases) EXPECT_EQ(Map(c.from, LCMAP_UPPERCASE), c.to) << c.from;
    // The flags combine: widening and upper-casing apply in one call.
    EXPECT_EQ(Map("ab ｶﾞ", LCMAP_FULLWIDTH | LCMAP_UPPERCASE), "ＡＢ　ガ");
}
