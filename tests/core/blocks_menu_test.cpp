// Settings blocks 7 to 10: one block of each per menu, the choice-list codes
// they carry and the corrections of their readers.
#include "model/common.h"
#include "model/keys.h"
#include "support/core/file_io_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Raw bytes, each the low 8 bits of its value.
Bytes Raw(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values)
        b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

// Concatenates the parts in list order, and an empty list gives empty bytes, so expected blocks
// can be spelled field by field.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts)
        b = Concat(b, p);
    return b;
}

// Every accessor here goes through key::MenuKey, so a test reads and writes the same per-menu key
// the blocks under test use.
std::string K(const char* k, int menu) {
    return key::MenuKey(k, menu);
}

// Reads four bytes high byte first and reinterprets them as signed. Bytes FF FF FF FE give -2, the
// block close, and FF FF FF FF give -1, the end mark. The caller keeps at + 3 inside `b`.
std::int32_t LongAt(const Bytes& b, std::size_t at) {
    return static_cast<std::int32_t>(std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
                                     std::uint32_t{b[at + 2]} << 8 | b[at + 3]);
}

// Block lengths from the layouts, id and close included.
constexpr std::size_t kNameLength = 112;
// The ticket text block is 8 bytes of id and menu number, then 500 cells of an attribute word and
// a code word (2000 bytes), then the 4-byte close: 8 + 2000 + 4 = 2012.
constexpr std::size_t kTextLength = 2012;
// The form block is id and menu number (8), a 16-byte payload and the close (4): 8 + 16 + 4 = 28.
constexpr std::size_t kFormLength = 28;
// The option block is id and menu number (8), five set-menu words (10), the printer code and mask
// bytes (2) and the close (4): 24.
constexpr std::size_t kOptionLength = 24;

// Any id other than 7, 8 and 9 gets the option length, so the answer is right only for the ids 7
// to 10 these tests pass.
std::size_t BlockLength(int id) {
    switch (id) {
    case 7:
        return kNameLength;
    case 8:
        return kTextLength;
    case 9:
        return kFormLength;
    default:
        return kOptionLength;
    }
}

// Only type, character and bitmap id are set; every other field keeps the value of a
// default-constructed TYPE_MENU_CHAR.
TYPE_MENU_CHAR Cell(int type, const std::string& ch, int bitmap) {
    TYPE_MENU_CHAR c;
    c.CharType = type;
    c.Char = ch;
    c.BitmapID = bitmap;
    return c;
}

// `n` ordinary cells "あ" followed by default cells up to 500.
std::vector<TYPE_MENU_CHAR> Characters(int n) {
    std::vector<TYPE_MENU_CHAR> cells;
    // The store's character records hold 500 cells, so the vector is first sized by InitCharArray
    // and then its first `n` cells are overwritten; `n` must not exceed 500.
    CDataConfig::InitCharArray(500, cells);
    for (int i = 0; i < n; ++i)
        cells[static_cast<std::size_t>(i)] = Cell(0, "あ"_sj, -1);
    return cells;
}

// The keys whose values differ, for a readable failure.
std::vector<std::string> DifferingKeys(const StringMap& a, const StringMap& b) {
    // A sorted set collects each key once. The first loop finds keys missing from `b` or holding
    // another value there, and the second finds keys only `b` holds. Equal maps give an empty
    // vector.
    std::set<std::string> keys;
    for (const auto& [k, v] : a)
        if (auto it = b.find(k); it == b.end() || it->second != v)
            keys.insert(k);
    for (const auto& [k, v] : b)
        if (!a.contains(k))
            keys.insert(k);
    return {keys.begin(), keys.end()};
}

// Uses the inherited `m` store and `io` reader and writer. The helpers below turn a key name and a
// menu number into the per-menu key.
class MenuBlocksTest : public FileIoFixture {
  protected:
    // ASSERT_EQ inside a void helper returns only from the helper, so a failed set marks the test
    // failed but does not stop it. 0 is the setter's success code.
    void Set(const char* k, int menu, int v) { ASSERT_EQ(m.data.SetInt(K(k, menu), v, 0), 0) << k; }
    void SetAt(const char* k, int menu, int index, int v) {
        ASSERT_EQ(m.data.SetIntAt(K(k, menu), index, v, 0), 0) << k << index;
    }
    int Get(const char* k, int menu) const { return m.data.GetInt(K(k, menu)); }
    int GetAt(const char* k, int menu, int index) const {
        return m.data.GetIntAt(K(k, menu), index);
    }

    // The blocks of part `id` for `menus`, without header or end mark.
    Bytes WriteBlocks(int id, const std::vector<int>& menus) {
        CArchiveWriter ar;
        // The returned bytes hold only the requested blocks, one per menu in the given order. 0
        // from WriteBlock means success.
        EXPECT_EQ(io.WriteBlock(ar, 0, id, menus, {}), 0);
        return ar.Data();
    }
    // A file of the header, `blocks` and the end mark.
    int ReadBlocks(const Bytes& blocks) { return Read(Join({HeaderBlock(), blocks, EndMark()})); }
};

// ---- Golden bytes from the layouts ----

TEST_F(MenuBlocksTest, NameAndPriceBlockCarriesEveryFieldAtItsOffset) {
    std::vector<TYPE_MENU_CHAR> name;
    // The two full-width letters fill the first 2 of the 27 name slots. The writer puts 0xF0A1
    // after them and pads the rest with 0xFFFF words.
    CCommon::StringToMenuChars("ＡＢ"_sj, 27, name);
    ASSERT_EQ(m.data.SetCharRecord(K(key::MenuName, 12), name, 0), 0);
    // Groups travel as position plus one, so a stored 2 becomes byte 3. The reader test below maps
    // code 12 back to 11.
    Set(key::MenuGroup, 12, 2); // group 3
    Set(key::MenuCustmCount, 12, 1);
    Set(key::MenuPadCount, 12, 5);
    // Payment methods are mapped by a list, not by arithmetic. Position 0 travels as 0xFF, 1 as 1
    // and 5 as 6, and on reading code 8 gives position 7.
    SetAt(key::MenuSalesType, 12, 1, 0); // "未設定"
    SetAt(key::MenuSalesType, 12, 2, 1); // "Ｐカード"
    SetAt(key::MenuSalesType, 12, 3, 5); // "ＩＣカード１", value 6
    Set(key::MenuKdColor, 12, 4);
    Set(key::MenuTaxKind, 12, 2);
    for (int k = 1; k <= 4; ++k) {
        SetAt(key::MenuSalesPrice, 12, k, k * 100);
        // The fourth print price, -1, travels unchanged as FF FF FF FF, since prices are plain
        // signed longs.
        SetAt(key::MenuPrintPrice, 12, k, k == 4 ? -1 : 70000);
    }
    Set(key::MenuHostMenuNo, 12, 4660);

    // The block is 8 bytes of id and menu number, 27 name words (54), four group bytes, three
    // payment bytes, three colour bytes, four sales and four print prices (16 each), the host menu
    // number and the close: 112 in all. The group byte sits at offset 62 and the payment bytes at
    // 66 to 68; later tests poke these offsets directly.
    const Bytes expected = Join({
        Longs({7, 12}),
        Words({0x8260, 0x8261, 0xF0A1}),
        RepeatWord(0xFFFF, 24), // name, 27 slots
        Raw({3, 1, 5, 0}),      // group, customers, pads, reserved
        Raw({0xFF, 1, 6}),      // payment methods
        Raw({4, 2, 0}),         // colour, tax kind, reserved
        Longs({100, 200, 300, 400}),
        Longs({70000, 70000, 70000, -1}),
        Longs({4660, -2}),
    });
    const Bytes written = WriteBlocks(7, {12});
    EXPECT_EQ(written.size(), kNameLength);
    EXPECT_EQ(written, expected);
}

TEST_F(MenuBlocksTest, TicketTextBlockCarriesAttributeWordsAndCodes) {
    std::vector<TYPE_MENU_CHAR> text = Characters(0);
    text[0] = Cell(0, "あ"_sj, -1); // 24 dots: attribute 2
    text[1] = Cell(0, "い"_sj, -1);
    text[1].Reverse = 1;
    text[1].Font = 0;
    text[1].XTimes = 2; // 2.0 horizontally
    text[1].YTimes = 1; // 1.5 vertically
    text[2] = Cell(0, key::LineBreak, -1);
    text[2].ReturnPitch = 2; // "４ﾄﾞｯﾄ"
    // A type 1 special character travels as its own code, "f020" as the word 0xF020; its bitmap id
    // 139 does not appear in the block.
    text[3] = Cell(1, "f020", 139);
    ASSERT_EQ(m.data.SetCharRecord(K(key::MenuChar, 7), text, 0), 0);

    // The block holds five cells as attribute and code word pairs: the two characters, the line
    // break, the special character, then attribute 0 with code 0xF0A1 after the text. Then come
    // 495 empty cells of two 0xFFFF words each, so 5 + 495 = 500 cells.
    const Bytes expected = Join({
        Longs({8, 7}),
        Words({0x0002, 0x82A0, 0x0029, 0x82A2, 0x4000, 0xF0A0, 0x0002, 0xF020, 0x0000, 0xF0A1}),
        RepeatWord(0xFFFF, 2 * 495),
        Longs({-2}),
    });
    const Bytes written = WriteBlocks(8, {7});
    EXPECT_EQ(written.size(), kTextLength);
    EXPECT_EQ(written, expected);
}

TEST_F(MenuBlocksTest, TicketFormBlockCarriesSizeCodePerforationsBitmapsAndFlags) {
    // Position 3 in the model's width list travels as the width itself, 42, not as the position.
    // The reader turns a width back into a position.
    Set(key::MenuTicketSize, 300, 3); // ＫＸ－Ｐ widths 24, 30, 36, 42 ...
    // The fifth perforation, -1, travels as byte 0xFF; the reader test below shows it comes back
    // as 255.
    const int perforations[] = {1, 0, 2, 0, -1};
    for (int k = 1; k <= 5; ++k)
        SetAt(key::MenuPerforations, 300, k, perforations[k - 1]);
    SetAt(key::MenuBitMap, 300, 1, 1);
    SetAt(key::MenuBitMap, 300, 2, 3);
    SetAt(key::MenuBitMapYTimes, 300, 1, 1);
    SetAt(key::MenuBitMapYTimes, 300, 2, 2);
    SetAt(key::MenuBitMapXTimes, 300, 1, 2);
    SetAt(key::MenuBitMapXTimes, 300, 2, 1);
    Set(key::MenuTicketFormat, 300, 1);
    Set(key::MenuRollPaper, 300, 1);

    // The payload is the width, five perforations and the two bitmaps. Then come the two vertical
    // and the two horizontal magnifications and a flag byte: format 1 sets bit 0 and roll paper 1
    // sets bit 1, giving 0x03. Three reserved zeros follow, 16 bytes in all.
    const Bytes expected = Join({
        Longs({9, 300}),
        Raw({42, 1, 0, 2, 0, 0xFF, 1, 3, 1, 2, 2, 1, 0x03, 0, 0, 0}),
        Longs({-2}),
    });
    const Bytes written = WriteBlocks(9, {300});
    EXPECT_EQ(written.size(), kFormLength);
    EXPECT_EQ(written, expected);
}

TEST_F(MenuBlocksTest, MenuOptionBlockCarriesSetMenusAndKitchenPrinters) {
    // A set-menu child of 0 travels as 0xFFFF, and any other child travels as its menu number.
    const int children[] = {0, 17, 300, 0, 2};
    for (int k = 1; k <= 5; ++k)
        SetAt(key::MenuSetMenu, 1, k, children[k - 1]);
    // Kitchen printer position 3 travels as code 3, and the mask 0x05 goes through unchanged.
    Set(key::MenuKitchenPrinter, 1, 3); // "Ｐ３"
    Set(key::MenuKitchenPrinterLst, 1, 0x05);

    const Bytes expected = Join({
        Longs({10, 1}),
        Words({0xFFFF, 17, 300, 0xFFFF, 2}),
        Raw({3, 0x05}),
        Longs({-2}),
    });
    const Bytes written = WriteBlocks(10, {1});
    EXPECT_EQ(written.size(), kOptionLength);
    EXPECT_EQ(written, expected);
}

// ---- Writers ----

TEST_F(MenuBlocksTest, EachPartWritesOneBlockPerMenuInListOrder) {
    // The list is not sorted, so the checks below also show that blocks follow list order rather
    // than menu number order.
    const std::vector<int> menus{5, 1, 300};
    const Bytes file = Write({{0, 0}, {1, 7}, {2, 8}, {3, 9}, {4, 10}}, menus);
    // The file is a 20-byte header, three menus times the four block lengths, then the 4-byte end
    // mark: 20 + 3 × (112 + 2012 + 28 + 24) + 4 = 6552 bytes.
    ASSERT_EQ(file.size(), 20 + 3 * (kNameLength + kTextLength + kFormLength + kOptionLength) + 4);

    // Blocks are grouped by part: all three menus of block 7 come first, then block 8 and so on.
    // Each block opens with its id and menu number and closes with -2.
    std::size_t at = 20;
    for (int id : {7, 8, 9, 10})
        for (int menu : menus) {
            SCOPED_TRACE(testing::Message() << "block " << id << " menu " << menu);
            EXPECT_EQ(LongAt(file, at), id);
            EXPECT_EQ(LongAt(file, at + 4), menu);
            // The close is the last four bytes of each block, so it is checked after stepping past
            // the block's fixed length.
            at += BlockLength(id);
            EXPECT_EQ(LongAt(file, at - 4), -2);
        }
    EXPECT_EQ(LongAt(file, at), -1);
}

TEST_F(MenuBlocksTest, EmptyMenuListWritesNoMenuBlock) {
    // With no menus no part emits anything, so the file is only the header followed by the end
    // mark.
    EXPECT_EQ(Write({{0, 0}, {1, 7}, {2, 8}, {3, 9}, {4, 10}}, {}),
              Concat(HeaderBlock(), EndMark()));
}

// A menu without keys would give a block that every reader refuses, so the
// writers refuse it instead of producing an unreadable file.
TEST_F(MenuBlocksTest, WritersRefuseMenuNumbersOutsideTheMenus) {
    // 0 and 301 lie just outside menus 1 and 300, which this file writes successfully. Each of the
    // four writers must return -1 for them.
    for (int id : {7, 8, 9, 10})
        for (int menu : {0, 301}) {
            CArchiveWriter ar;
            EXPECT_EQ(io.WriteBlock(ar, 0, id, {menu}, {}), -1) << id << " " << menu;
        }
}

TEST_F(MenuBlocksTest, PaymentMethodNotSetTravelsAsFFAndReadsBackAsNotSet) {
    SetAt(key::MenuSalesType, 4, 2, 0);
    const Bytes block = WriteBlocks(7, {4});
    // Offset 66 is the first payment byte (8 + 54 name bytes + 4 group bytes), so 67 holds method
    // 2.
    EXPECT_EQ(block[66 + 1], 0xFF);
    // The store is changed to 3 before reading so the read must overwrite it. ReadBlocks returns 1
    // on success.
    SetAt(key::MenuSalesType, 4, 2, 3);
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(GetAt(key::MenuSalesType, 4, 2), 0);
}

TEST_F(MenuBlocksTest, TicketFormFlagsSetOnlyForValueOne) {
    struct Case {
        int format, roll, flags;
    };
    // Format drives bit 0 and roll paper drives bit 1. Only the value 1 sets either bit; 0 and 2
    // both leave it clear.
    for (const Case& c : {Case{1, 0, 0x01}, Case{0, 1, 0x02}, Case{1, 1, 0x03}, Case{2, 1, 0x02},
                          Case{2, 2, 0x00}, Case{0, 0, 0x00}}) {
        Set(key::MenuTicketFormat, 8, c.format);
        Set(key::MenuRollPaper, 8, c.roll);
        // Byte 20 is the flag byte: 8 bytes of id and menu number, one width byte, five
        // perforations and six bitmap and magnification bytes.
        EXPECT_EQ(WriteBlocks(9, {8})[20], c.flags) << c.format << " " << c.roll;
    }
}

TEST_F(MenuBlocksTest, TicketSizeNotSetTravelsAsFirstWidthOfTheModel) {
    m.InitAll(3);
    // -1 means not set. It has no width of its own, so the writer sends model 3's first width, 38.
    Set(key::MenuTicketSize, 2, -1);
    const Bytes block = WriteBlocks(9, {2});
    EXPECT_EQ(block[8], 38); // "38mm"
    Set(key::MenuTicketSize, 2, 3);
    ASSERT_EQ(ReadBlocks(block), 1);
    // The read turns 38 back into position 0, so a size that was not set comes back as the first
    // size rather than -1.
    EXPECT_EQ(Get(key::MenuTicketSize, 2), 0);
}

// ---- Readers ----

TEST_F(MenuBlocksTest, NameAndPriceReaderTranslatesCodesToPositions) {
    const Bytes block = Join({
        Longs({7, 20}),
        Words({0x82A0, 0xF0A1}),
        RepeatWord(0xFFFF, 25),
        Raw({12, 0xFF, 3, 9}), // group 12, customers -1 (signed), pads 3, reserved ignored
        Raw({0xFF, 5, 8}),     // not set, a code without a method, "ＩＣカード３"
        Raw({0x80, 1, 0x77}),  // colour -128 (signed), tax kind 1, reserved ignored
        Longs({-5, 0, 2147483647, 10}),
        Longs({1, 2, 3, 4}),
        Longs({123456, -2}),
    });
    ASSERT_EQ(ReadBlocks(block), 1);

    std::vector<TYPE_MENU_CHAR> name;
    m.data.GetCharRecord(K(key::MenuName, 20), name);
    // The name always reads into 27 cells. The 0xF0A1 after the first character ends the text and
    // leaves the later cells empty.
    ASSERT_EQ(name.size(), 27u);
    EXPECT_EQ(name[0].Char, "あ"_sj);
    EXPECT_EQ(name[1].Char, "");
    // Group code 12 reads as position 11, the inverse of the writer's plus one.
    EXPECT_EQ(Get(key::MenuGroup, 20), 11);
    // The customer byte is read signed, so 0xFF gives -1.
    EXPECT_EQ(Get(key::MenuCustmCount, 20), -1);
    EXPECT_EQ(Get(key::MenuPadCount, 20), 3);
    // Payment code 0xFF reads back as position 0, not set. Code 5 has no payment method and reads
    // as -1, and code 8 reads as position 7.
    EXPECT_EQ(GetAt(key::MenuSalesType, 20, 1), 0);
    EXPECT_EQ(GetAt(key::MenuSalesType, 20, 2), -1);
    EXPECT_EQ(GetAt(key::MenuSalesType, 20, 3), 7);
    // The colour byte is read signed, so 0x80 gives -128.
    EXPECT_EQ(Get(key::MenuKdColor, 20), -128);
    EXPECT_EQ(Get(key::MenuTaxKind, 20), 1);
    const int sales[] = {-5, 0, 2147483647, 10};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(GetAt(key::MenuSalesPrice, 20, k), sales[k - 1]);
        EXPECT_EQ(GetAt(key::MenuPrintPrice, 20, k), k);
    }
    EXPECT_EQ(Get(key::MenuHostMenuNo, 20), 123456);
}

TEST_F(MenuBlocksTest, MenuGroupCodeWithoutGroupReadsAsNotSet) {
    const Bytes block = WriteBlocks(7, {3});
    // Codes 0 and 13 lie outside the codes this file maps (3 and 12 read as 2 and 11). Each reads
    // as -1 instead of failing the read.
    for (int code : {0, 13}) {
        Bytes b = block;
        // Byte 62 is the group byte: 8 bytes of id and menu number plus 54 name bytes.
        b[62] = static_cast<std::uint8_t>(code);
        ASSERT_EQ(ReadBlocks(b), 1);
        EXPECT_EQ(Get(key::MenuGroup, 3), -1) << code;
    }
}

TEST_F(MenuBlocksTest, TicketFormReaderTakesSignedAndUnsignedBytesAsTheLayoutSays) {
    const Bytes block = Join({
        Longs({9, 33}),
        Raw({37, 0xFF, 0, 1, 2, 3}), // a width the model lacks, perforations
        Raw({0xFF, 2}),              // bitmaps: signed
        Raw({0xFF, 1, 3, 0x80}),     // magnifications: unsigned
        Raw({0xFE, 9, 9, 9}),        // flags: only bits 0 and 1 count; reserved ignored
        Longs({-2}),
    });
    // The size is set to 4 first, so the read's result is visible: position 0 for width 37, which
    // the model does not have.
    Set(key::MenuTicketSize, 33, 4);
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(Get(key::MenuTicketSize, 33), 0);
    // Perforations are read unsigned, so the 0xFF that a stored -1 becomes returns as 255.
    const int perforations[] = {255, 0, 1, 2, 3};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(GetAt(key::MenuPerforations, 33, k), perforations[k - 1]);
    // Bitmaps are read signed, so 0xFF gives -1. Magnifications are read unsigned, so 0xFF gives
    // 255 and 0x80 gives 128.
    EXPECT_EQ(GetAt(key::MenuBitMap, 33, 1), -1);
    EXPECT_EQ(GetAt(key::MenuBitMap, 33, 2), 2);
    EXPECT_EQ(GetAt(key::MenuBitMapYTimes, 33, 1), 255);
    EXPECT_EQ(GetAt(key::MenuBitMapYTimes, 33, 2), 1);
    EXPECT_EQ(GetAt(key::MenuBitMapXTimes, 33, 1), 3);
    EXPECT_EQ(GetAt(key::MenuBitMapXTimes, 33, 2), 128);
    // In flag byte 0xFE bit 0 is clear, so format reads 0, and bit 1 is set, so roll paper reads
    // 1. The higher bits and the reserved 9s change nothing.
    EXPECT_EQ(Get(key::MenuTicketFormat, 33), 0);
    EXPECT_EQ(Get(key::MenuRollPaper, 33), 1);
}

TEST_F(MenuBlocksTest, KitchenPrinterWithoutMaskGetsThatPrintersBit) {
    struct Case {
        int code, mask, position, storedMask;
    };
    // With mask 0 the stored mask becomes the chosen printer's bit, 1 << (position - 1): printer 3
    // gives 0x04 and printer 1 gives 0x01. A non-zero mask is kept as sent. Code 0 stores position
    // 0 with no bit, and code 9, which names no printer, stores -1 with no bit.
    for (const Case& c : {Case{3, 0x00, 3, 0x04}, Case{3, 0x05, 3, 0x05}, Case{1, 0x00, 1, 0x01},
                          Case{0, 0x00, 0, 0x00}, Case{9, 0x00, -1, 0x00}}) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " mask " << c.mask);
        // Set-menu words 0xFFFF and 0 both read as child 0, while 12 and 300 read as themselves.
        const Bytes block = Join({Longs({10, 44}), Words({0xFFFF, 0, 12, 0xFFFF, 300}),
                                  Raw({c.code, c.mask}), Longs({-2})});
        ASSERT_EQ(ReadBlocks(block), 1);
        EXPECT_EQ(Get(key::MenuKitchenPrinter, 44), c.position);
        EXPECT_EQ(Get(key::MenuKitchenPrinterLst, 44), c.storedMask);
        const int children[] = {0, 0, 12, 0, 300};
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(GetAt(key::MenuSetMenu, 44, k), children[k - 1]);
    }
}

TEST_F(MenuBlocksTest, TicketTextLinesLongerThanTheTicketAreCut) {
    // 30 characters on one line: the 28th is dropped, the 29th starts counting again.
    ASSERT_EQ(m.data.SetCharRecord(K(key::MenuChar, 9), Characters(30), 0), 0);
    Bytes block = WriteBlocks(8, {9});
    // Mark the 28th character so that its loss is visible.
    block[8 + 27 * 4 + 2] = 0x82;
    block[8 + 27 * 4 + 3] = 0xA2; // "い"
    // The record is cleared before the read so every cell checked below comes from the block.
    ASSERT_EQ(m.data.SetCharRecord(K(key::MenuChar, 9), Characters(0), 0), 0);
    ASSERT_EQ(ReadBlocks(block), 1);

    std::vector<TYPE_MENU_CHAR> text;
    m.data.GetCharRecord(K(key::MenuChar, 9), text);
    ASSERT_EQ(text.size(), 500u);
    // Twenty-nine cells remain: the 30 written minus the dropped 28th, with the 29th starting a
    // new count.
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(text[static_cast<std::size_t>(i)].Char, "あ"_sj) << i;
    EXPECT_EQ(text[29].Char, "");
    // The count is one more than the cells kept: 29 + 1 here, like 55 + 1 in the next test.
    EXPECT_EQ(Get(key::MenuCharCount, 9), 30);
}

TEST_F(MenuBlocksTest, TicketTextWithinTheLineLengthKeepsEveryCell) {
    std::vector<TYPE_MENU_CHAR> text = Characters(55);
    // The break at index 27 leaves 27 characters on each side (0 to 26 and 28 to 54). Neither line
    // reaches the 28th character that the previous test shows being dropped.
    text[27] = Cell(0, key::LineBreak, -1);
    ASSERT_EQ(m.data.SetCharRecord(K(key::MenuChar, 10), text, 0), 0);
    const Bytes block = WriteBlocks(8, {10});
    ASSERT_EQ(m.data.SetCharRecord(K(key::MenuChar, 10), Characters(0), 0), 0);
    ASSERT_EQ(ReadBlocks(block), 1);

    std::vector<TYPE_MENU_CHAR> back;
    m.data.GetCharRecord(K(key::MenuChar, 10), back);
    ASSERT_EQ(back.size(), 500u);
    for (std::size_t i = 0; i < 55; ++i)
        EXPECT_EQ(back[i].Char, text[i].Char) << i;
    EXPECT_EQ(back[55].Char, "");
    EXPECT_EQ(Get(key::MenuCharCount, 10), 56);
}

TEST_F(MenuBlocksTest, MenuNumberOutsideTheMenusFailsTheReadAndRollsBack) {
    // A good block first, so that the rollback has something to undo.
    Set(key::MenuPadCount, 2, 7);
    // The good block carries pad count 7 and the store is then set to 1, so a good block left
    // applied would change the snapshot.
    const Bytes good = WriteBlocks(7, {2});
    Set(key::MenuPadCount, 2, 1);
    for (int id : {7, 8, 9, 10}) {
        Bytes bad = WriteBlocks(id, {1});
        // 0 and 301 sit just outside menus 1 and 300; -1 fills the menu number field with FF FF FF
        // FF.
        for (std::int64_t menu : {0, 301, -1}) {
            SCOPED_TRACE(testing::Message() << "block " << id << " menu " << menu);
            const Bytes number = Longs({menu});
            // Overwrites the menu number, the block's second long at offsets 4 to 7.
            std::copy(number.begin(), number.end(), bad.begin() + 4);
            const StringMap before = m.Snapshot();
            // The read returns 0 and the snapshot equals the earlier one, so the good block's pad
            // count 7 was undone as well.
            EXPECT_EQ(ReadBlocks(Concat(good, bad)), 0);
            EXPECT_EQ(m.Snapshot(), before);
        }
    }
}

TEST_F(MenuBlocksTest, BadCloseFailsTheRead) {
    for (int id : {7, 8, 9, 10}) {
        Bytes block = WriteBlocks(id, {6});
        // The last byte of the close changes from 0xFE to 0xFD, so the close reads -3 instead of
        // -2.
        block.back() = 0xFD;
        EXPECT_EQ(ReadBlocks(block), 0) << id;
    }
}

// Readers store existing keys only; a key the model's defaults lack is skipped.
TEST_F(MenuBlocksTest, ReaderSkipsKeysTheStoreDoesNotHold) {
    Set(key::MenuHostMenuNo, 5, 77);
    const Bytes block = WriteBlocks(7, {5});
    // Erasing the key from the store's values makes it absent, as on a model whose defaults lack
    // it.
    m.data.Values().erase(K(key::MenuHostMenuNo, 5));
    // Pad count is set to 9, so getting back the block's value, 1, shows the rest of the block was
    // still applied.
    Set(key::MenuPadCount, 5, 9);
    ASSERT_EQ(ReadBlocks(block), 1);
    // Reading does not create the missing key.
    EXPECT_FALSE(m.Has(K(key::MenuHostMenuNo, 5)));
    EXPECT_EQ(Get(key::MenuPadCount, 5), 1);
}

// ---- Round trip per machine model ----

struct MenuValue {
    const char* key;
    int menu;
    int index; // 0: the key has no sub-index
    int value;
};

// Values edited in every block; each reads back as written.
constexpr MenuValue kEdits[] = {
    {key::MenuGroup, 1, 0, 11},           {key::MenuCustmCount, 1, 0, 0},
    {key::MenuPadCount, 1, 0, 99},        {key::MenuSalesType, 1, 1, 0},
    {key::MenuSalesType, 1, 2, 3},        {key::MenuSalesType, 1, 3, 7},
    {key::MenuKdColor, 1, 0, 6},          {key::MenuTaxKind, 1, 0, 2},
    {key::MenuSalesPrice, 1, 1, 1234567}, {key::MenuSalesPrice, 1, 3, 99999},
    {key::MenuSalesPrice, 1, 4, -500},    {key::MenuPrintPrice, 1, 1, 1300},
    {key::MenuPrintPrice, 1, 2, 1},       {key::MenuHostMenuNo, 1, 0, 9999},
    {key::MenuKitchenPrinter, 1, 0, 2},   {key::MenuGroup, 150, 0, -1},
    {key::MenuTicketSize, 150, 0, 1},     {key::MenuPerforations, 150, 1, 1},
    {key::MenuPerforations, 150, 3, 1},   {key::MenuPerforations, 150, 4, 200},
    {key::MenuBitMap, 150, 1, 3},         {key::MenuBitMap, 150, 2, 1},
    {key::MenuBitMapYTimes, 150, 1, 2},   {key::MenuBitMapXTimes, 150, 2, 1},
    {key::MenuTicketFormat, 150, 0, 1},   {key::MenuRollPaper, 150, 0, 1},
    {key::MenuKitchenPrinter, 150, 0, 1}, {key::MenuKitchenPrinterLst, 150, 0, 0x01},
    {key::MenuTicketFormat, 300, 0, 1},   {key::MenuSetMenu, 300, 1, 150},
    {key::MenuSetMenu, 300, 3, 1},        {key::MenuSetMenu, 300, 4, 300},
    {key::MenuKitchenPrinter, 300, 0, 4}, {key::MenuKitchenPrinterLst, 300, 0, 0x0B},
};

// Holds a value written into the store, the value a read gives back for it and the reason, which
// is shown through SCOPED_TRACE.
struct ReadChange {
    MenuValue written;
    int read;
    const char* why;
};

// Every value of blocks 7 to 10 that a read gives back changed, with the reason.
const ReadChange kReadChanges[] = {
    {{key::MenuTicketSize, 300, 0, -1},
     0,
     "a size not set travels as the code of the first position"},
    {{key::MenuPerforations, 300, 5, -1}, 255, "perforations travel as bytes read unsigned"},
    {{key::MenuRollPaper, 300, 0, 2}, 0, "only the value 1 sets a flag bit"},
    {{key::MenuKitchenPrinterLst, 1, 0, 0},
     0x02,
     "a kitchen printer without a mask gets that printer's bit"},
    // Character records (MenuName, MenuChar): see ReadBackCells.
};

// A record as a read gives it back: every cell read takes Parameter
// "01000000" (a variable's run then its own width and fields) and the
// BitmapID of its code, -1 for an ordinary character; a line break's
// attribute word carries only the pitch, so it reads with font code 0, no
// magnification and no reverse.
std::vector<TYPE_MENU_CHAR> ReadBackCells(std::vector<TYPE_MENU_CHAR> cells) {
    for (TYPE_MENU_CHAR& c : cells) {
        // Stops at the first empty character, so cells after the text stay as they are.
        if (c.Char.empty())
            break;
        // Variable cells of type 2 keep their Parameter, and every other cell reads back with
        // "01000000".
        if (c.CharType != 2)
            c.Parameter = "01000000";
        // The bitmap id is recomputed from type, character and ParameterIndex, so a bitmap set
        // before writing is replaced.
        c.BitmapID = CDataConfig::GetCellBitmapId(c.CharType, c.Char, c.ParameterIndex);
        if (c.Char == key::LineBreak)
            c.Font = c.XTimes = c.YTimes = c.Reverse = 0;
    }
    return cells;
}

void Store(CDataConfig& data, const MenuValue& v) {
    const std::string k = key::MenuKey(v.key, v.menu);
    // Index 0 means a key without sub-index and uses SetInt; any other index uses SetIntAt.
    // ASSERT_EQ returns from Store only.
    const int rc = v.index ? data.SetIntAt(k, v.index, v.value, 0) : data.SetInt(k, v.value, 0);
    ASSERT_EQ(rc, 0) << k << " " << v.index;
}

// A ticket text with every kind of cell: characters with attributes, a line
// break with pitch, a special character and a variable run of width 3.
std::vector<TYPE_MENU_CHAR> RichTicketText() {
    std::vector<TYPE_MENU_CHAR> cells = Characters(0);
    // Bitmap 0 here is replaced on reading by the id that ReadBackCells recomputes.
    cells[0] = Cell(0, "券"_sj, 0);
    cells[0].Reverse = 1;
    cells[0].XTimes = 1;
    cells[0].YTimes = 1;
    cells[1] = Cell(0, key::LineBreak, 0);
    cells[1].ReturnPitch = 4; // "８ﾄﾞｯﾄ"
    cells[2] = Cell(1, "f033", 158);
    cells[2].Font = 0;
    for (int k = 0; k < 3; ++k) { // menu number, parameters 5 and 7
        TYPE_MENU_CHAR& c = cells[static_cast<std::size_t>(3 + k)];
        // Each cell takes the bitmap id for its own ParameterIndex, the same value ReadBackCells
        // recomputes, so these cells come back unchanged.
        c = Cell(2, "f14c", CDataConfig::GetCellBitmapId(2, "f14c", k));
        c.Parameter = "03050700";
        c.ParameterIndex = k;
    }
    cells[6] = Cell(0, "Ａ"_sj, 0);
    return cells;
}

// Parameterised by model number; the instantiation below runs models 1, 2 and 3.
class MenuRoundTripTest : public ModelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MenuRoundTripTest, EditedMenusReadBackIntoAFreshStoreAsWritten) {
    const int model = GetParam();
    m.InitAll(model);
    for (const MenuValue& v : kEdits)
        Store(m.data, v);
    // The written values of kReadChanges are stored too, so the original holds the values that a
    // read alters.
    for (const ReadChange& c : kReadChanges)
        Store(m.data, c.written);
    std::vector<TYPE_MENU_CHAR> name;
    CCommon::StringToMenuChars("かつ丼大盛り"_sj, 27, name);
    ASSERT_EQ(m.data.SetCharRecord(key::MenuKey(key::MenuName, 1), name, 0), 0);
    ASSERT_EQ(m.data.SetCharRecord(key::MenuKey(key::MenuChar, 150), RichTicketText(), 0), 0);
    // The count is brought in line with the record, because the reader sets MenuCharCount from the
    // text and the final comparison covers every key.
    m.data.UpdateMenuCharCount(150);

    CFileIO io{m.data, m.ini, m.lists, m.init};
    CArchiveWriter ar;
    // Blocks 7 to 10 are written for menus 300, 1 and 150, in that order. WriteFile returns 0 on
    // success.
    ASSERT_EQ(io.WriteFile(ar, {{0, 0}, {1, 7}, {2, 8}, {3, 9}, {4, 10}}, {300, 1, 150}, {}), 0);

    CModelGraph fresh;
    // A fresh graph of the same model, so the two stores can differ only by what the file carries.
    fresh.InitAll(model);
    CFileIO freshIo{fresh.data, fresh.ini, fresh.lists, fresh.init};
    CArchiveReader in(ar.Data());
    ASSERT_EQ(freshIo.ReadFile(in), 1);

    // What the original becomes through a read: the listed changes, the records' cells.
    for (const ReadChange& c : kReadChanges) {
        MenuValue read = c.written;
        read.value = c.read;
        SCOPED_TRACE(c.why);
        Store(m.data, read);
    }
    // Each record is compared after ReadBackCells, then stored back normalised so the snapshot
    // comparison below sees no difference from the records alone.
    for (const auto& [k, menu] : {std::pair{key::MenuName, 1}, std::pair{key::MenuChar, 150}}) {
        std::vector<TYPE_MENU_CHAR> cells, back;
        m.data.GetCharRecord(key::MenuKey(k, menu), cells);
        fresh.data.GetCharRecord(key::MenuKey(k, menu), back);
        EXPECT_EQ(back, ReadBackCells(cells)) << k;
        ASSERT_EQ(m.data.SetCharRecord(key::MenuKey(k, menu), ReadBackCells(cells), 0), 0);
    }
    // An empty list means every key holds the same value in both stores; a failure prints just the
    // differing keys.
    EXPECT_EQ(DifferingKeys(m.Snapshot(), fresh.Snapshot()), std::vector<std::string>{});
}

// Test names become Model1, Model2 and Model3.
INSTANTIATE_TEST_SUITE_P(Models, MenuRoundTripTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

} // namespace
