// Text fields of settings files: character records with and without attribute
// words, character variables and their parameter codes, plain texts.
#include "model/char_cell.h"
#include "model/common.h"
#include "model/keys.h"
#include "support/core/file_io_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cells = std::vector<TYPE_MENU_CHAR>;

// Fails the calling check when the text has no CP932 form; BitmapID is set to -1 for an ordinary
// character cell.
TYPE_MENU_CHAR Char(const std::string& utf8) {
    TYPE_MENU_CHAR c;
    std::string sj;
    EXPECT_TRUE(cp932::FromUtf8(utf8, sj));
    c.Char = sj;
    c.BitmapID = -1;
    return c;
}

// pitchPosition is a position in the line-pitch choice list, not a dot count.
TYPE_MENU_CHAR LineBreak(int pitchPosition) {
    TYPE_MENU_CHAR c;
    c.Char = key::LineBreak;
    c.ReturnPitch = pitchPosition;
    c.BitmapID = -1;
    return c;
}

// The cells of a variable run of `width` cells with the 8-digit parameter text.
Cells Variable(const std::string& code, int width, const std::string& parameter) {
    Cells run;
    // Every cell of a run repeats the code and the Parameter; ParameterIndex counts the cell's
    // place from 0.
    for (int k = 0; k < width; ++k) {
        TYPE_MENU_CHAR c;
        c.CharType = 2;
        c.Char = code;
        c.Parameter = parameter;
        c.ParameterIndex = k;
        run.push_back(c);
    }
    return run;
}

// `text` (UTF-8, one cell per character) followed by the terminating empty cell.
Cells Text(const std::vector<std::string>& chars) {
    Cells cells;
    for (const auto& ch : chars)
        cells.push_back(Char(ch));
    cells.push_back(TYPE_MENU_CHAR{});
    return cells;
}

Cells Repeat(const std::string& ch, int n) { return Text(std::vector<std::string>(static_cast<std::size_t>(n), ch)); }

// A field of `count` slots whose leading words are `lead`, then 0xF0A1 (when
// room is left) and 0xFFFF up to `count`, without attribute words.
Bytes PlainField(const std::vector<int>& lead, int count) {
    Bytes b;
    for (int w : lead)
        b = Concat(b, Words({w}));
    // One lead word in three slots leaves rest 2, so the end code and one 0xFFFF follow. When the
    // lead fills the field, nothing is added.
    const int rest = count - static_cast<int>(lead.size());
    if (rest > 0)
        b = Concat(Concat(b, Words({0xF0A1})), RepeatWord(0xFFFF, rest - 1));
    return b;
}

class TextFieldTest : public FileIoFixture {
  protected:
    // The codec needs only the choice lists of the attributes.
    void SetUp() override {
        m.SetIni(1);
        m.init.InitListItems(1, 0, 0);
    }
    Bytes WriteText(const Cells& record, int count, bool attributes) {
        CArchiveWriter ar;
        EXPECT_EQ(io.WriteText(ar, record, count, attributes), 0);
        return ar.Data();
    }
    Cells ReadText(const Bytes& bytes, int count, bool attributes) {
        CArchiveReader ar(bytes);
        Cells cells;
        EXPECT_EQ(io.ReadText(ar, cells, count, attributes), 0);
        // Also checks that the reader consumed exactly the field's words.
        EXPECT_TRUE(ar.AtEnd());
        return cells;
    }
    Bytes WritePlain(const std::string& sj, int count) {
        CArchiveWriter ar;
        EXPECT_EQ(io.WritePlainText(ar, sj, count), 0);
        return ar.Data();
    }
    std::string ReadPlain(const Bytes& bytes, int count) {
        CArchiveReader ar(bytes);
        std::string text;
        EXPECT_EQ(io.ReadPlainText(ar, text, count), 0);
        return text;
    }
};

} // namespace

TEST_F(TextFieldTest, EmptyRecordWithoutAttributesIsEndCodeThenFiller) {
    const Bytes bytes = WriteText(Text({}), 24, false);
    // Without attributes each slot is one word: the end code and 23 fillers make 24.
    EXPECT_EQ(bytes, Concat(Words({0xF0A1}), RepeatWord(0xFFFF, 23)));

    // The reader returns one cell per slot, so the end code and the fillers become 24 default
    // cells.
    const Cells back = ReadText(bytes, 24, false);
    ASSERT_EQ(back.size(), 24u);
    for (const TYPE_MENU_CHAR& c : back)
        EXPECT_EQ(c, TYPE_MENU_CHAR{}); // default cells: Font 1, everything else empty
}

TEST_F(TextFieldTest, EmptyRecordWithAttributesHasZeroWordThenAllOnes) {
    const Bytes bytes = WriteText(Text({}), 4, true);
    // With attributes each slot is an attribute word and a code. The end slot has attribute 0, and
    // each of the three filler slots is two 0xFFFF words.
    EXPECT_EQ(bytes, Words({0x0000, 0xF0A1, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_EQ(ReadText(bytes, 4, true), Cells(4));
}

TEST_F(TextFieldTest, LineBreakCarriesItsPitchInTheTopBits) {
    // Position 2 of the line-pitch list is "４ﾄﾞｯﾄ", value 4.
    const Cells record{Char("あ"), LineBreak(2), Char("い"), TYPE_MENU_CHAR{}};
    // 0x4000 holds the pitch value 4 in bits 12 and up, paired with the code 0xF0A0; reading maps
    // value 4 back to list position 2.
    const Bytes bytes = WriteText(record, 5, true);
    // The characters: 24-dot font (bit 1), magnifications 1.0, no reverse.
    EXPECT_EQ(bytes, Words({0x0002, 0x82A0, 0x4000, 0xF0A0, 0x0002, 0x82A2, 0x0000, 0xF0A1, 0xFFFF,
                            0xFFFF}));

    const Cells back = ReadText(bytes, 5, true);
    EXPECT_EQ(back[1].Char, key::LineBreak);
    EXPECT_EQ(back[1].ReturnPitch, 2);
    EXPECT_EQ(back[1].BitmapID, -1);
    EXPECT_EQ(back[0].Char, record[0].Char);
    EXPECT_EQ(back[0].ReturnPitch, 0);
    // A plain character reads back with the Parameter "01000000".
    EXPECT_EQ(back[0].Parameter, "01000000");
    EXPECT_EQ(back[2].Char, record[2].Char);
    EXPECT_EQ(back[3], TYPE_MENU_CHAR{});
}

TEST_F(TextFieldTest, PitchWithoutAListEntryReadsAs255) {
    // 0x3000 holds pitch value 3, which the list lacks, so ReturnPitch becomes 255.
    const Cells back = ReadText(Words({0x3000, 0xF0A0, 0x0000, 0xF0A1}), 2, true);
    EXPECT_EQ(back[0].ReturnPitch, 255);
}

TEST_F(TextFieldTest, AttributeWordCarriesReverseFontAndMagnifications) {
    TYPE_MENU_CHAR c = Char("Ａ");
    c.Reverse = 1;
    c.Font = 0;   // "１６ドット"
    c.XTimes = 2; // "２．０倍", code 2
    c.YTimes = 6; // "４．０倍", code 6
    const Bytes bytes = WriteText({c, TYPE_MENU_CHAR{}}, 2, true);
    // Reverse, font and both magnification codes share the single attribute word 0x00C9, and each
    // comes back unchanged.
    EXPECT_EQ(bytes, Words({0x00C9, 0x8260, 0x0000, 0xF0A1}));

    const Cells back = ReadText(bytes, 2, true);
    EXPECT_EQ(back[0].Reverse, 1);
    EXPECT_EQ(back[0].Font, 0);
    EXPECT_EQ(back[0].XTimes, 2);
    EXPECT_EQ(back[0].YTimes, 6);
}

TEST_F(TextFieldTest, VariableOfWidthThreeCarriesItsFieldsInParameterCodes) {
    Cells record = Variable("0xf141", 3, "03050700"); // p1 5, p2 7, p3 0
    record.push_back(TYPE_MENU_CHAR{});
    // In the Parameter, 03 is the width, followed by 05 and 07. A width of 3 leaves two slots
    // after the code, so p1 and p2 travel as 0xFEA5 and 0xFEA7, and p3 has no slot.
    const Bytes bytes = WriteText(record, 4, false);
    EXPECT_EQ(bytes, Words({0xF141, 0xFEA5, 0xFEA7, 0xF0A1}));

    const Cells back = ReadText(bytes, 4, false);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(back[static_cast<std::size_t>(k)].CharType, 2);
        // The reader drops the "0x" prefix and keeps the four hex digits.
        EXPECT_EQ(back[static_cast<std::size_t>(k)].Char, "f141");
        EXPECT_EQ(back[static_cast<std::size_t>(k)].Parameter, "03050700");
        EXPECT_EQ(back[static_cast<std::size_t>(k)].ParameterIndex, k);
        EXPECT_EQ(back[static_cast<std::size_t>(k)].BitmapID,
                  CDataConfig::GetCellBitmapId(2, "f141", k));
    }
}

TEST_F(TextFieldTest, ParameterFieldZeroTravelsAsNoValue) {
    Cells record = Variable("f141", 3, "03000700"); // p1 0, p2 7
    record.push_back(TYPE_MENU_CHAR{});
    const Bytes bytes = WriteText(record, 4, false);
    // A zero field is written as 0xFEFE and read back as 00.
    EXPECT_EQ(bytes, Words({0xF141, 0xFEFE, 0xFEA7, 0xF0A1}));
    EXPECT_EQ(ReadText(bytes, 4, false)[1].Parameter, "03000700");
}

TEST_F(TextFieldTest, TerminalNumberOfThreeDigitsIsTheFirstGenerationForm) {
    Cells record = Variable("0xf156", 2, "02030000");
    record.push_back(TYPE_MENU_CHAR{});
    const Bytes bytes = WriteText(record, 3, false);
    // Three digits is the form that needs no value: it goes out as 0xFEFE and reads back as 03.
    EXPECT_EQ(bytes, Words({0xF156, 0xFEFE, 0xF0A1}));
    const Cells back = ReadText(bytes, 3, false);
    EXPECT_EQ(back[0].Parameter, "02030000");
    EXPECT_EQ(back[1].Parameter, "02030000");
    EXPECT_EQ(CFileIO::NeedsSecondGeneration(record), 0);
}

TEST_F(TextFieldTest, TerminalNumberOfFourDigitsNeedsTheSecondGeneration) {
    Cells record = Variable("0xf156", 2, "02040000");
    record.push_back(TYPE_MENU_CHAR{});
    const Bytes bytes = WriteText(record, 3, false);
    EXPECT_EQ(bytes, Words({0xF156, 0xFEA4, 0xF0A1}));
    EXPECT_EQ(ReadText(bytes, 3, false)[0].Parameter, "02040000");
    EXPECT_EQ(CFileIO::NeedsSecondGeneration(record), 1);

    ASSERT_EQ(m.data.SetCharRecord(key::MenuKey(key::MenuChar, 7), record, 1), 0);
    EXPECT_EQ(io.GetGeneration({{0, 0}, {0, 8}}, {1, 7}), 2);
    EXPECT_EQ(io.GetGeneration({{0, 0}, {0, 8}}, {1, 2}), 1); // menu 7 not written
    EXPECT_EQ(io.GetGeneration({{0, 0}, {0, 9}}, {7}), 1);    // its text not written
}

TEST_F(TextFieldTest, TerminalNumberWithoutParameterCodeReadsAsOneDigit) {
    // A terminal number followed by a plain character is a run of one, given digit count 1; the
    // plain character gets "01000000".
    const Cells back = ReadText(Words({0xF156, 0x82A0, 0xF0A1}), 3, false);
    EXPECT_EQ(back[0].Parameter, "01010000");
    EXPECT_EQ(back[1].Parameter, "01000000");
}

TEST_F(TextFieldTest, RunOpenAtTheEndOfTheFieldIsClosed) {
    // With no end code, the field ends inside the 0xF141 run. The reader still closes the run,
    // with width 2 and p1 2 taken from 0xFEA2.
    const Cells back = ReadText(Words({0x82A0, 0xF141, 0xFEA2}), 3, false);
    EXPECT_EQ(back[1].Parameter, "02020000");
    EXPECT_EQ(back[2].Parameter, "02020000");
    EXPECT_EQ(back[0].Parameter, "01000000");
}

TEST_F(TextFieldTest, ParameterCodeWithoutVariableIsABlankCell) {
    // A parameter code with no variable before it becomes CharType 0 with a fixed two-byte blank.
    const Cells back = ReadText(Words({0xFEA3, 0xF0A1}), 2, false);
    EXPECT_EQ(back[0].CharType, 0);
    EXPECT_EQ(back[0].Char, "\x81\x40");
    EXPECT_EQ(back[0].ParameterIndex, 0);
}

TEST_F(TextFieldTest, SlotsAfterTheEndAreReadAndIgnored) {
    // The slots after the end code are consumed, as AtEnd shows, but come back as default cells.
    CArchiveReader ar(Words({0x82A0, 0xF0A1, 0x82A2, 0xF141}));
    Cells back;
    io.ReadText(ar, back, 4, false);
    EXPECT_TRUE(ar.AtEnd());
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[2], TYPE_MENU_CHAR{});
    EXPECT_EQ(back[3], TYPE_MENU_CHAR{});
}

TEST_F(TextFieldTest, ShopNameLengthsAgainstTheTwentyFourSlots) {
    // 23 characters end with the end code; 24 fill the field; a 25th is lost.
    const Bytes b23 = WriteText(Repeat("あ", 23), 24, false);
    EXPECT_EQ(b23, Concat(RepeatWord(0x82A0, 23), Words({0xF0A1})));
    const Bytes b24 = WriteText(Repeat("あ", 24), 24, false);
    EXPECT_EQ(b24, RepeatWord(0x82A0, 24));
    EXPECT_EQ(WriteText(Repeat("あ", 25), 24, false), b24);

    const Cells back = ReadText(b24, 24, false);
    ASSERT_EQ(back.size(), 24u);
    for (const TYPE_MENU_CHAR& c : back)
        EXPECT_EQ(c.Char, "\x82\xA0");
}

TEST_F(TextFieldTest, RecordShorterThanTheFieldWithoutEmptyCellEndsThere) {
    // A record with no closing cell still gets the end code once a slot is left, followed by a
    // filler.
    EXPECT_EQ(WriteText({Char("あ")}, 3, false), Words({0x82A0, 0xF0A1, 0xFFFF}));
}

TEST_F(TextFieldTest, SpecialCharacterKeepsItsCode) {
    TYPE_MENU_CHAR c;
    c.CharType = 1;
    c.Char = "0xf025";
    // CharType 1 keeps its code as written, and BitmapID is derived as the code minus
    // kSpecialBitmapBase.
    const Bytes bytes = WriteText({c, TYPE_MENU_CHAR{}}, 2, false);
    EXPECT_EQ(bytes, Words({0xF025, 0xF0A1}));
    const Cells back = ReadText(bytes, 2, false);
    EXPECT_EQ(back[0].CharType, 1);
    EXPECT_EQ(back[0].Char, "f025");
    EXPECT_EQ(back[0].BitmapID, 0xF025 - cell_code::kSpecialBitmapBase);
}

TEST_F(TextFieldTest, PlainGroupNameOfFiveCharactersInTenSlots) {
    std::string sj;
    ASSERT_TRUE(cp932::FromUtf8("麺類セット", sj));
    // Five two-byte characters take ten bytes, or five slots, written as raw bytes; the end code
    // and four fillers complete the ten slots.
    const Bytes bytes = WritePlain(sj, 10);
    EXPECT_EQ(bytes.size(), 20u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 10), TextBytes(sj));
    EXPECT_EQ(Bytes(bytes.begin() + 10, bytes.end()),
              Concat(Words({0xF0A1}), RepeatWord(0xFFFF, 4)));
    EXPECT_EQ(ReadPlain(bytes, 10), sj);
}

TEST_F(TextFieldTest, PlainTextIsMappedToFullWidthAndCutToTheSlots) {
    // Each single-byte character (the letters, the space and 0xB6) becomes one two-byte code in
    // its own slot.
    EXPECT_EQ(WritePlain("AB \xB6", 10), PlainField({0x8260, 0x8261, 0x8140, 0x834A}, 10));
    EXPECT_EQ(ReadPlain(WritePlain("AB \xB6", 10), 10), "\x82\x60\x82\x61\x81\x40\x83\x4A");

    // Longer than the field: cut, no end code; an odd last byte is lost.
    EXPECT_EQ(WritePlain("ABCDE", 4), PlainField({0x8260, 0x8261, 0x8262, 0x8263}, 4));
    // With three slots, the complete two-byte character fills one, the dangling lead byte is
    // dropped, and the end code and one filler follow.
    EXPECT_EQ(WritePlain("\x82\xA0\x82", 3), PlainField({0x82A0}, 3));
    // A field that starts with the end code reads as an empty string.
    EXPECT_EQ(ReadPlain(PlainField({}, 16), 16), "");
}
