/*
 * Tests how CDataConfig stores a text of menu-character cells as ten comma-separated lists under
 * one record key and reads them back. It also tests how file codes of 32 bits decode into cells
 * and cells back into 16-bit codes, how long lines are split when texts are loaded, and how menu
 * character counts are kept. Each test gets a fresh fixture whose CListItemConfig builds the
 * magnification lists of model 1 in SetUp, because decoding turns magnification codes into
 * positions in those lists. The helpers build cells the way the editor does. The last test sends
 * random lists and codes through the whole read, store and split path.
 */
#include "model/char_cell.h"
#include "model/data_config.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<TYPE_MENU_CHAR>;

const std::string kA = "\x82\xA0";   // あ
const std::string kI = "\x82\xA2";   // い
const std::string kBlank = "\x81\x40"; // full-width blank
// A cell holding this text is the line break: its cell code is 0xF0A0, and SplitCharRecordLines
// starts the column count again after it.
const std::string kBreak = key::LineBreak;

// Only Char and BitmapID differ from a default TYPE_MENU_CHAR; BitmapID -1 is what GetCellBitmapId
// gives a character cell of type 0, so the cell compares equal to one read back from the store.
TYPE_MENU_CHAR Character(const std::string& ch) {
    TYPE_MENU_CHAR c;
    c.Char = ch;
    c.BitmapID = -1;
    return c;
}

// The w cells of a variable run as the editor builds them.
Cells VariableRun(const std::string& code, const std::string& parameter, int w) {
    // Every cell of the run has the same code and parameter; ParameterIndex counts 0..w-1, so
    // index 0 is the head of the run, and the bitmap depends on that index.
    Cells run(static_cast<std::size_t>(w));
    for (int k = 0; k < w; ++k) {
        TYPE_MENU_CHAR& c = run[static_cast<std::size_t>(k)];
        c.CharType = 2;
        c.Char = code;
        c.Parameter = parameter;
        c.ParameterIndex = k;
        c.BitmapID = CDataConfig::GetCellBitmapId(2, code, k);
    }
    return run;
}

// Gives count copies of one character cell, kA unless another is given.
Cells Characters(int count, const std::string& ch = kA) {
    return Cells(static_cast<std::size_t>(count), Character(ch));
}

void Append(Cells& to, const Cells& more) { to.insert(to.end(), more.begin(), more.end()); }

// Reads list number field (0..9) of a record as its stored text.
std::string List(const CDataConfig& data, const std::string& record, int field) {
    return data.GetString(key::RecordKey(record, field));
}

class CharRecordTest : public ::testing::Test {
protected:
    CDataConfig data;
    CIniFileConfig ini;
    CListItemConfig cat{data, ini};

    // Decoding reads magnification codes as positions in these lists, and under model 1 the
    // position equals the code.
    void SetUp() override { cat.BuildMagnificationLists(1); }
};

} // namespace

// ---- Storage as ten comma lists ----

TEST_F(CharRecordTest, ThreeCellRecordIsStoredAsTenListsAndReadBackWhole) {
    // The middle cell is the line break, so the lists also show how a break is stored: its text
    // goes in the character list and every other list gets the default item.
    const Cells cells = {Character(kA), Character(kBreak), Character(kI)};
    EXPECT_EQ(data.SetCharRecord("ShopName", cells, 0), -1); // no record yet: nothing stored
    EXPECT_TRUE(data.Values().empty());

    // With create 1 the record is made even though it did not exist, and 0 reports success.
    ASSERT_EQ(data.SetCharRecord("ShopName", cells, 1), 0);
    // There is one key per list and one comma-separated item per cell, which is why no stored item
    // may contain a comma.
    EXPECT_EQ(data.Values().size(), 10u);
    EXPECT_EQ(List(data, "ShopName", 0), "0,0,0");
    EXPECT_EQ(List(data, "ShopName", 1), kA + "," + kBreak + "," + kI);
    EXPECT_EQ(List(data, "ShopName", 2), "1,1,1");
    EXPECT_EQ(List(data, "ShopName", 3), "0,0,0");
    // Three empty parameters leave only the two commas between them.
    EXPECT_EQ(List(data, "ShopName", 6), ",,");
    EXPECT_EQ(List(data, "ShopName", 8), "-1,-1,-1");
    EXPECT_EQ(List(data, "ShopName", 9), "0,0,0");

    Cells back = Characters(5); // replaced, not appended to
    data.GetCharRecord("ShopName", back);
    EXPECT_EQ(back, cells);

    // The record exists now, so a screen (create 0) may write it.
    EXPECT_EQ(data.SetCharRecord("ShopName", Cells{Character(kI)}, 0), 0);
    data.GetCharRecord("ShopName", back);
    EXPECT_EQ(back, Cells{Character(kI)});
}

TEST_F(CharRecordTest, EmptyRecordHasTenEmptyListsAndNoCells) {
    // An empty cell array still creates all ten keys, each holding an empty list.
    ASSERT_EQ(data.SetCharRecord(key::MenuKey(key::MenuChar, 7), {}, 1), 0);
    for (int f = 0; f < 10; ++f) {
        const std::string k = key::RecordKey(key::MenuKey(key::MenuChar, 7), f);
        EXPECT_TRUE(data.HasKey(k)) << k;
        EXPECT_EQ(data.GetString(k), "") << k;
    }
    // Reading an empty record clears the array instead of leaving one empty cell.
    Cells back = Characters(2);
    data.GetCharRecord(key::MenuKey(key::MenuChar, 7), back);
    EXPECT_TRUE(back.empty());

    // The count is set to 9 first so that the update is seen to overwrite it; an empty text counts
    // 1, as in the rule of one plus the cells before the end.
    data.SetInt(key::MenuKey(key::MenuCharCount, 7), 9, 1);
    data.UpdateMenuCharCount(7);
    EXPECT_EQ(data.GetInt("MenuCharCount007"), 1);
}

TEST_F(CharRecordTest, RecordWithAMissingListReadsAsNoCells) {
    ASSERT_EQ(data.SetCharRecord("CouponChar", Characters(3), 1), 0);
    // Losing one of the ten lists, here the bitmap list, makes the whole record read as no cells
    // rather than a partial text.
    data.Values().erase("CouponCharBitmapID");
    Cells back = Characters(2);
    data.GetCharRecord("CouponChar", back);
    EXPECT_TRUE(back.empty());
}

TEST_F(CharRecordTest, IndexedRecordsLiveUnderKeysEndingInTheIndex) {
    const Cells cells = {Character(kA), Character(kI)};
    // An indexed record puts its index after the list name, as in NamePriceCharType3, and the bare
    // key is never used; create 0 still fails with -1 until create 1 has made the record.
    EXPECT_EQ(data.SetCharRecordAt(key::NamePrice, 3, cells, 0), -1);
    ASSERT_EQ(data.SetCharRecordAt(key::NamePrice, 3, cells, 1), 0);
    EXPECT_EQ(data.GetString("NamePriceCharType3"), "0,0");
    EXPECT_EQ(data.GetString("NamePriceReturnPitch3"), "0,0");
    EXPECT_FALSE(data.HasKey("NamePriceCharType"));
    EXPECT_EQ(data.SetCharRecordAt(key::NamePrice, 3, Cells{Character(kBlank)}, 0), 0);

    Cells back;
    data.GetCharRecordAt(key::NamePrice, 3, back);
    EXPECT_EQ(back, Cells{Character(kBlank)});
    // Index 4 was never written, so reading it empties the array left over from index 3.
    data.GetCharRecordAt(key::NamePrice, 4, back);
    EXPECT_TRUE(back.empty());
}

TEST_F(CharRecordTest, RecordKeyTooLongForTheStoreIsRefusedWhole) {
    const std::string longKey(40, 'K'); // + "ParameterIndex" passes 49 bytes
    // The key is checked before any list is written, so a refused record leaves the store empty
    // instead of holding some of the keys.
    EXPECT_EQ(data.SetCharRecord(longKey, Characters(1), 1), -1);
    EXPECT_TRUE(data.Values().empty());
}

// The tested list order is type, character, font, vertical magnification, horizontal
// magnification, reverse, parameter, parameter index, bitmap and return pitch; the lists here are
// deliberately shorter or longer than three items.
TEST_F(CharRecordTest, ShortListsReadTheirMissingItemsAsEmptyTextOrZero) {
    const std::string k = "ReceiptUpChar";
    const std::string lists[10] = {"0,1,2", kA,   "1,0",    "1", "", "1,1,1,1",
                                   "01000000", "", "-1,139", "3"};
    for (int f = 0; f < 10; ++f) data.SetString(key::RecordKey(k, f), lists[f], 1);
    Cells back;
    data.GetCharRecord(k, back);
    ASSERT_EQ(back.size(), 3u); // the type list decides; longer lists are read that far
    EXPECT_EQ(back[0].Char, kA);
    // The character list has a single item, so cells 1 and 2 read as empty text, and missing
    // numbers read as 0.
    EXPECT_EQ(back[1].Char, "");
    EXPECT_EQ(back[2].Char, "");
    EXPECT_EQ(back[1].Font, 0);
    EXPECT_EQ(back[2].Font, 0);
    EXPECT_EQ(back[0].YTimes, 1);
    EXPECT_EQ(back[1].YTimes, 0);
    EXPECT_EQ(back[2].Reverse, 1);
    EXPECT_EQ(back[0].Parameter, "01000000");
    EXPECT_EQ(back[1].Parameter, "");
    // The bitmap list "-1,139" gives -1 to cell 0 and 139 to cell 1, and cell 2 has no item, so it
    // gets 0.
    EXPECT_EQ(back[1].BitmapID, 139);
    EXPECT_EQ(back[2].BitmapID, 0);
    EXPECT_EQ(back[0].ReturnPitch, 3);
    EXPECT_EQ(back[2].ReturnPitch, 0);
}

TEST_F(CharRecordTest, ForeignCodesSurviveTheStoreByteForByte) {
    // A code whose second byte CP932 would take for a lead byte must not
    // swallow the comma after it.
    Cells cells;
    // Each code's two bytes are neither a comma nor zero, so each decodes to a character cell that
    // holds those two bytes as its text.
    for (std::uint32_t code : {0x4181u, 0x20E0u, 0xFFFFu, 0x82A0u}) {
        TYPE_MENU_CHAR c;
        data.DecodeCharCell(0x00020000u | code, c);
        cells.push_back(c);
    }
    ASSERT_EQ(data.SetCharRecord("MultiUpChar", cells, 1), 0);
    Cells back;
    data.GetCharRecord("MultiUpChar", back);
    EXPECT_EQ(back, cells);
    // The cell code puts the first byte of the text in the high byte: the bytes 0x41, 0x81 give
    // 0x4181.
    EXPECT_EQ(CDataConfig::GetCellCode(back[0]), 0x4181);
}

TEST_F(CharRecordTest, InitCharArrayGivesDefaultCells) {
    Cells cells = Characters(4);
    // InitCharArray resizes to the count and resets every cell, so the four kA cells become two
    // default cells of font 1.
    CDataConfig::InitCharArray(2, cells);
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& c : cells) {
        EXPECT_EQ(c.CharType, 0);
        EXPECT_EQ(c.Char, "");
        EXPECT_EQ(c.Font, 1);
        EXPECT_EQ(c.Parameter, "");
        EXPECT_EQ(c.BitmapID, 0);
        EXPECT_EQ(c.ReturnPitch, 0);
    }
    // A negative count gives an empty array.
    CDataConfig::InitCharArray(-1, cells);
    EXPECT_TRUE(cells.empty());
}

TEST_F(CharRecordTest, ArraysEqualIgnoringOnlyTheBitmap) {
    const Cells a = {Character(kA), Character(kBreak)};
    Cells b = a;
    // A different BitmapID alone still compares equal (1); a different ReturnPitch, Parameter or
    // length gives 0.
    b[0].BitmapID = 150;
    EXPECT_EQ(CDataConfig::IsMenuCharArrayEqual(a, b), 1);
    b[1].ReturnPitch = 2;
    EXPECT_EQ(CDataConfig::IsMenuCharArrayEqual(a, b), 0);
    b = a;
    b[0].Parameter = "01000000";
    EXPECT_EQ(CDataConfig::IsMenuCharArrayEqual(a, b), 0);
    b = a;
    b.push_back(TYPE_MENU_CHAR{});
    EXPECT_EQ(CDataConfig::IsMenuCharArrayEqual(a, b), 0);
}

// ---- Cell codes ----

TEST_F(CharRecordTest, DecodesSpecialCharactersVariablesAndCharacters) {
    TYPE_MENU_CHAR c;
    c.Parameter = "01000000";
    c.ParameterIndex = 4;
    c.BitmapID = 77;
    c.ReturnPitch = 2;
    // With the upper half zero, 0xF020 decodes to a special character (type 1) kept as lower-case
    // hexadecimal text; font, magnifications, reverse and parameter are reset.
    data.DecodeCharCell(0x0000F020u, c);
    EXPECT_EQ(c.CharType, 1);
    EXPECT_EQ(c.Char, "f020");
    EXPECT_EQ(c.Font, 0);
    EXPECT_EQ(c.YTimes, 0);
    EXPECT_EQ(c.XTimes, 0);
    EXPECT_EQ(c.Reverse, 0);
    EXPECT_EQ(c.Parameter, "");
    // Left for the caller to set.
    EXPECT_EQ(c.ParameterIndex, 4);
    EXPECT_EQ(c.BitmapID, 77);
    EXPECT_EQ(c.ReturnPitch, 2);

    // In 0x000282A0 the set bit 17 gives font 1 for a plain character.
    data.DecodeCharCell(0x000282A0u, c);
    EXPECT_EQ(c.CharType, 0);
    EXPECT_EQ(c.Char, kA);
    EXPECT_EQ(c.Font, 1);
    EXPECT_EQ(c.Reverse, 0);

    // 0xF15E is a variable (type 2); bit 16 set here gives reverse 1 and, with bit 17 clear, font
    // 0.
    data.DecodeCharCell(0x0001F15Eu, c);
    EXPECT_EQ(c.CharType, 2);
    EXPECT_EQ(c.Char, "f15e");
    EXPECT_EQ(c.Reverse, 1);
    EXPECT_EQ(c.Font, 0);

    // Bits 31..24 are not the decoder's business.
    data.DecodeCharCell(0x3000F033u, c);
    EXPECT_EQ(c.CharType, 1);
    EXPECT_EQ(c.Char, "f033");
    // 0xF034 and 0xF15F are just past the codes decoded as special characters and variables, so
    // they stay plain two-byte characters.
    data.DecodeCharCell(0x0000F034u, c);
    EXPECT_EQ(c.CharType, 0);
    EXPECT_EQ(c.Char, "\xF0\x34");
    data.DecodeCharCell(0x0000F15Fu, c);
    EXPECT_EQ(c.CharType, 0);
}

TEST_F(CharRecordTest, MagnificationCodesBecomePositionsOfTheModelsLists) {
    TYPE_MENU_CHAR c;
    data.DecodeCharCell(0x0024F0A0u, c); // vertical and horizontal code 1
    EXPECT_EQ(c.CharType, 0);
    // 0xF0A0 decodes to the line break text itself as a character cell.
    EXPECT_EQ(c.Char, kBreak);
    EXPECT_EQ(c.YTimes, 1);
    EXPECT_EQ(c.XTimes, 1);
    // Here 0xC8 puts 6 in bits 23..21 and 2 in bits 20..18, the vertical and horizontal codes.
    data.DecodeCharCell(0x00C882A0u, c); // vertical 6, horizontal 2
    EXPECT_EQ(c.YTimes, 6);
    EXPECT_EQ(c.XTimes, 2);

    // With model 3's lists, code 1 maps to position 0 and code 2 to position 1, while model 1's
    // lists gave position = code.
    cat.BuildMagnificationLists(3); // 1.0 and 2.0 only
    data.DecodeCharCell(0x0024F0A0u, c);
    EXPECT_EQ(c.Char, kBreak);
    EXPECT_EQ(c.YTimes, 0);
    EXPECT_EQ(c.XTimes, 0);
    data.DecodeCharCell(0x004882A0u, c); // code 2 is position 1 there
    EXPECT_EQ(c.YTimes, 1);
    EXPECT_EQ(c.XTimes, 1);
}

TEST_F(CharRecordTest, DecodedCodesThatWouldBreakTheListsBecomeAFullWidthBlank) {
    TYPE_MENU_CHAR c;
    // Each code has a comma or a zero byte as its high or low byte, which would split or cut a
    // list item, so the decoder puts the full-width blank in its place.
    for (std::uint32_t code : {0x2C41u, 0x812Cu, 0x0041u, 0x8100u, 0x0000u, 0x2C2Cu}) {
        data.DecodeCharCell(code, c);
        EXPECT_EQ(c.CharType, 0) << std::hex << code;
        EXPECT_EQ(c.Char, kBlank) << std::hex << code;
    }
}

TEST_F(CharRecordTest, EveryOtherCodeComesBackFromItsCell) {
    TYPE_MENU_CHAR c;
    // Loops over all 16-bit codes with a zero upper half; GetCellCode must undo DecodeCharCell
    // except where the decoder put the blank, whose code is 0x8140.
    for (int code = 0; code <= 0xFFFF; ++code) {
        const int hi = code >> 8, lo = code & 0xFF;
        data.DecodeCharCell(static_cast<std::uint32_t>(code), c);
        // Special characters and variables are kept as hexadecimal text.
        const bool breaksLists =
            c.CharType == 0 && (hi == ',' || lo == ',' || hi == 0 || lo == 0);
        ASSERT_EQ(CDataConfig::GetCellCode(c), breaksLists ? 0x8140 : code) << std::hex << code;
    }
}

TEST_F(CharRecordTest, CellCodesOfEmptySpecialVariableAndCharacterCells) {
    TYPE_MENU_CHAR c;
    // A default cell, type 0 with empty text, has the code 0xF0A1, which IsEmptyCellCode takes as
    // the end of a text; the line break 0xF0A0 is not an empty code.
    EXPECT_EQ(CDataConfig::GetCellCode(c), 0xF0A1);
    EXPECT_TRUE(IsEmptyCellCode(CDataConfig::GetCellCode(c)));
    EXPECT_FALSE(IsEmptyCellCode(0xF0A0));

    c.CharType = 1;
    // The hexadecimal text of special characters and variables parses with or without 0x and in
    // either case.
    c.Char = "0xf033";
    EXPECT_EQ(CDataConfig::GetCellCode(c), 0xF033);
    c.Char = "f033";
    EXPECT_EQ(CDataConfig::GetCellCode(c), 0xF033);
    c.CharType = 2;
    c.Char = "0xF14D";
    EXPECT_EQ(CDataConfig::GetCellCode(c), 0xF14D);
    c.Char = "1f14d"; // cut to 16 bits
    EXPECT_EQ(CDataConfig::GetCellCode(c), 0xF14D);

    EXPECT_EQ(CDataConfig::GetCellCode(Character(kBreak)), 0xF0A0);
    EXPECT_EQ(CDataConfig::GetCellCode(Character(kA)), 0x82A0);
    // A character cell that is not two bytes keeps its place.
    EXPECT_EQ(CDataConfig::GetCellCode(Character("A")), 0x8140);
}

TEST_F(CharRecordTest, CellBitmapsOfSpecialCharactersAndVariables) {
    // The bitmap depends on the type, the code text and, for a variable, the ParameterIndex: f141
    // gives 163 at index 2 and 198 at index 3, and character cells give -1 even for hexadecimal
    // text.
    EXPECT_EQ(CDataConfig::GetCellBitmapId(1, "f020", 0), 139);
    EXPECT_EQ(CDataConfig::GetCellBitmapId(1, "0xf033", 0), 158);
    EXPECT_EQ(CDataConfig::GetCellBitmapId(0, "f020", 0), -1);
    EXPECT_EQ(CDataConfig::GetCellBitmapId(0, kA, 0), -1);
    EXPECT_EQ(CDataConfig::GetCellBitmapId(2, "0xf141", 2), 163);
    EXPECT_EQ(CDataConfig::GetCellBitmapId(2, "f141", 3), 198);
    EXPECT_EQ(CDataConfig::GetCellBitmapId(2, "f155", 0), 247);
}

// ---- Lines of texts read from a file ----

TEST_F(CharRecordTest, LongLineKeepsTwentySevenCellsAndNeverTakesTheLastCell) {
    Cells a;
    for (int i = 0; i < 30; ++i) {
        TYPE_MENU_CHAR c = Character(kA);
        c.BitmapID = i; // marks the cell
        a.push_back(c);
    }
    const Cells original = a;
    // A line holds 27 columns: cells 0..26 stay, cell 27 is dropped, cells 28 and 29 move up one,
    // and the freed end gets default cells, so the size stays 30.
    CDataConfig::SplitCharRecordLines(a);
    ASSERT_EQ(a.size(), 30u);
    for (std::size_t i = 0; i < 27; ++i) EXPECT_EQ(a[i], original[i]);
    EXPECT_EQ(a[27], original[28]); // the 28th is dropped, the 29th starts again
    EXPECT_EQ(a[28], TYPE_MENU_CHAR{});
    EXPECT_EQ(a[29], TYPE_MENU_CHAR{});
}

TEST_F(CharRecordTest, LineBreaksStartTheColumnCountAgain) {
    Cells a = Characters(20);
    a.push_back(Character(kBreak));
    Append(a, Characters(27, kI));
    a.push_back(Character(kBreak));
    Append(a, Characters(3));
    a.push_back(TYPE_MENU_CHAR{}); // end of the text
    a.push_back(TYPE_MENU_CHAR{});
    const Cells original = a;
    // The lines are 20 cells, 27 cells and 3 cells, each ended by a break that starts the count
    // again, so none passes 27 columns and nothing moves.
    CDataConfig::SplitCharRecordLines(a);
    EXPECT_EQ(a, original);
}

TEST_F(CharRecordTest, VariableRunThatDoesNotFitTheLineIsDroppedWhole) {
    // Month and day (0xF143) with parameter 2: a run of 6 cells.
    const Cells run = VariableRun("0xf143", "06020000", 6);
    // With 21 cells before it, the 6-cell run fills columns 22..27 and fits; with 22 it would end
    // in column 28, so all of its cells go.
    struct Case { int before; bool kept; } cases[] = {{21, true}, {22, false}};
    for (const Case& cs : cases) {
        Cells a = Characters(cs.before);
        Append(a, run);
        Append(a, Characters(2, kI));
        a.push_back(TYPE_MENU_CHAR{});
        Cells b = a;
        CDataConfig::SplitCharRecordLines(b);
        ASSERT_EQ(b.size(), a.size());
        Cells expected = Characters(cs.before);
        if (cs.kept) {
            Append(expected, run);   // columns 22..27
            Append(expected, Characters(1, kI)); // the 28th column is dropped
        } else {
            Append(expected, Characters(2, kI)); // a new line count starts after the run
        }
        // Dropped cells leave default cells at the end, so the expected array is padded to the
        // same size.
        expected.resize(a.size());
        EXPECT_EQ(b, expected) << "run at column " << cs.before + 1;
    }
}

TEST_F(CharRecordTest, PersonalCodeTakesItsWidthFromTheSecondField) {
    // 0xF157 of 8 digits: p1 = 1, p2 = 8.
    Cells a = VariableRun("f157", "08010800", 8);
    Append(a, Characters(2));
    const Cells original = a;
    CDataConfig::SplitCharRecordLines(a);
    Cells expected = original;
    expected.back() = TYPE_MENU_CHAR{};
    EXPECT_EQ(a, expected);
}

TEST_F(CharRecordTest, BrokenRunsFromAFileLoadWithoutFailing) {
    // A run cell without its head is dropped; a width of 0 counts as 1.
    Cells a = VariableRun("0xf14d", "05050000", 5);
    a.erase(a.begin());
    Append(a, VariableRun("0xf14d", "00000000", 1));
    Append(a, Characters(1));
    Append(a, Characters(1));
    CDataConfig::SplitCharRecordLines(a);
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a[0].Char, "0xf14d");
    EXPECT_EQ(a[0].ParameterIndex, 0);
    EXPECT_EQ(a[1].Char, kA);
    EXPECT_EQ(a[2], TYPE_MENU_CHAR{});

    // A run reaching past the end of the array keeps the cells there are.
    Cells b = Characters(2);
    Append(b, VariableRun("f141", "09020000", 9));
    // The resize cuts the 9-cell run to 4 cells, yet the split leaves them all in place.
    b.resize(6);
    const Cells original = b;
    CDataConfig::SplitCharRecordLines(b);
    EXPECT_EQ(b, original);
}

// ---- Menu character counts ----

TEST_F(CharRecordTest, MenuCharCountIsOnePlusTheCellsBeforeTheEnd) {
    Cells text = Characters(5);
    text.resize(12);
    // Twelve cells whose last seven are default: the count is 1 plus the 5 cells before the first
    // empty cell, so 6.
    data.SetCharRecord(key::MenuKey(key::MenuChar, 12), text, 1);
    data.SetInt("MenuCharCount012", 0, 1);
    data.SetInt("MenuCharCount013", 0, 1);
    data.UpdateMenuCharCount(12);
    data.UpdateMenuCharCount(13); // no record: like an empty text
    data.UpdateMenuCharCount(14); // no count key: nothing is created
    EXPECT_EQ(data.GetInt("MenuCharCount012"), 6);
    EXPECT_EQ(data.GetInt("MenuCharCount013"), 1);
    EXPECT_FALSE(data.HasKey("MenuCharCount014"));

    data.SetCharRecord(key::MenuKey(key::MenuChar, 12), Characters(3), 0); // no empty cell
    data.UpdateMenuCharCount(12);
    // With no empty cell every cell counts: 1 + 3 = 4.
    EXPECT_EQ(data.GetInt("MenuCharCount012"), 4);
}

TEST_F(CharRecordTest, TotalMenuCharCountAddsAllThreeHundredMenus) {
    EXPECT_EQ(data.GetTotalMenuCharCount(), -300); // every key missing
    for (int m = 1; m <= 300; ++m) data.SetInt(key::MenuKey(key::MenuCharCount, m), 1, 1);
    // Menus 1..300 count 1 each, and menu 150 set to 41 adds 40 more, so the total is 340.
    data.SetInt("MenuCharCount150", 41, 0);
    EXPECT_EQ(data.GetTotalMenuCharCount(), 340);
    // Two counts of 2147483647 plus 298 ones would pass the int range, so the total stops at
    // 2147483647.
    data.SetInt("MenuCharCount001", 2147483647, 0);
    data.SetInt("MenuCharCount002", 2147483647, 0);
    EXPECT_EQ(data.GetTotalMenuCharCount(), 2147483647); // no overflow
}

// ---- Stored data of any shape ----

TEST_F(CharRecordTest, RandomListsAndCodesNeverCrashAndRoundTrip) {
    std::mt19937 rng(20240501u);
    auto pick = [&rng](std::size_t n) { return static_cast<int>(rng() % n); };
    // The alphabet mixes digits, extra commas, a zero byte, spaces and high bytes, so the lists
    // come out short, long, unreadable or with stray separators.
    const std::string alphabet = std::string("0123456789-,,,, fx") + '\0' + "\x81\x82\xF0\xA0\xFF";
    auto randomList = [&]() {
        std::string s;
        const int len = pick(60);
        for (int i = 0; i < len; ++i) s += alphabet[static_cast<std::size_t>(pick(alphabet.size()))];
        return s;
    };
    for (int iteration = 0; iteration < 20000; ++iteration) {
        const std::string k = "Fuzz";
        for (int f = 0; f < 10; ++f) {
            // About one time in forty a list is erased, which makes the record read as no cells.
            if (pick(40) == 0)
                data.Values().erase(key::RecordKey(k, f));
            else
                data.SetString(key::RecordKey(k, f), randomList(), 1);
        }
        Cells cells;
        data.GetCharRecord(k, cells);

        // Whatever was read is stored and read back unchanged.
        if (!cells.empty()) {
            Cells again;
            ASSERT_EQ(data.SetCharRecord(k, cells, 0), 0);
            data.GetCharRecord(k, again);
            ASSERT_EQ(again, cells) << "iteration " << iteration;
        }
        const std::size_t n = cells.size();
        CDataConfig::SplitCharRecordLines(cells);
        // Splitting never changes the array's size, whatever cells were read.
        ASSERT_EQ(cells.size(), n);

        // Cells decoded from random file codes, with random run fields.
        Cells decoded(static_cast<std::size_t>(pick(40)));
        for (auto& c : decoded) {
            const std::uint32_t code = rng();
            // Half of them near the variable codes, so that runs occur.
            const std::uint32_t near = (code & 0xFFFF0000u) | (0xF141u + code % 0x20u);
            data.DecodeCharCell(pick(2) ? code : near, c);
            // ParameterIndex is 0 about two times in three and otherwise 0..11, so both run heads
            // and headless run cells occur.
            c.ParameterIndex = pick(3) ? 0 : pick(12);
            c.Parameter = std::to_string(pick(100000000));
            // The bitmap is worked out again from the final type, text and index; then about one
            // cell in fifteen loses its text, becoming an empty cell.
            c.BitmapID = CDataConfig::GetCellBitmapId(c.CharType, c.Char, c.ParameterIndex);
            if (pick(15) == 0) c.Char.clear();
            // Decoded text never contains a comma, which the comma lists depend on.
            ASSERT_EQ(c.Char.find(','), std::string::npos);
        }
        ASSERT_EQ(data.SetCharRecord("Decoded", decoded, 1), 0);
        Cells back;
        data.GetCharRecord("Decoded", back);
        ASSERT_EQ(back, decoded) << "iteration " << iteration;
        CDataConfig::SplitCharRecordLines(back);
        ASSERT_EQ(back.size(), decoded.size());
    }
}
