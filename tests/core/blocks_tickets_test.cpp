// Settings blocks 15 to 24: result report, change reserve, receipt, coupon
// ticket, multi ticket, account bulk purchase, name texts, menu-group names,
// issue numbers and prize ticket. Expected bytes are written out from the
// block layouts, never produced by the writer under test.
#include "files/file_io.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "support/core/file_io_fixture.h"
#include "support/core/setting_parts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<TYPE_MENU_CHAR>;

Bytes Repeat(std::uint8_t b, std::size_t n) {
    return Bytes(n, b);
}
Bytes Block(int id, const Bytes& payload) {
    return Concat(Concat(Longs({id}), payload), Longs({-2}));
}

std::string Sj(const char* utf8) {
    std::string sj;
    EXPECT_TRUE(cp932::FromUtf8(utf8, sj)) << utf8;
    return sj;
}

// The two-byte CP932 code of one full-width character.
int Code(const char* utf8) {
    // The first CP932 byte becomes the high byte of the result and the second the low byte, so the
    // value compares directly with the code words the block helpers lay out.
    const std::string sj = Sj(utf8);
    EXPECT_EQ(sj.size(), 2u) << utf8;
    return static_cast<unsigned char>(sj[0]) << 8 | static_cast<unsigned char>(sj[1]);
}

// One cell per character, as the editors store a text, then the empty end cell.
Cells Characters(const std::vector<const char*>& utf8) {
    // Each character gets BitmapID -1 and otherwise default cell values. The closing default cell
    // has an empty Char, which Carried and the record readers treat as the end of the text.
    Cells cells;
    for (const char* c : utf8) {
        TYPE_MENU_CHAR cell;
        cell.Char = Sj(c);
        cell.BitmapID = -1;
        cells.push_back(cell);
    }
    cells.push_back(TYPE_MENU_CHAR{});
    return cells;
}

// Attribute word of a cell with the default attributes: the 24-dot font (bit 1).
constexpr int kPlainAttributes = 0x0002;
// kEndCode follows the last code of a field that still has room, and kFiller pads every slot after
// the end slot.
constexpr int kEndCode = 0xF0A1;
constexpr int kFiller = 0xFFFF;

// A character field with attribute words holding `codes`, then its end.
Bytes AttributedField(const std::vector<int>& codes, int slots) {
    // Each slot is two words, attributes then code, so a field is 4 * slots bytes: 140 slots give
    // 560 bytes. The end slot takes attribute word 0. Only slots - codes - 1 slots are left for
    // filler, so codes must leave room for the end slot.
    Bytes b;
    for (int c : codes)
        b = Concat(b, Words({kPlainAttributes, c}));
    b = Concat(b, Words({0, kEndCode}));
    return Concat(b, RepeatWord(kFiller, 2 * (slots - static_cast<int>(codes.size()) - 1)));
}
// A field without attribute words (name texts and plain fields).
Bytes CodeField(const std::vector<int>& codes, int slots) {
    // One word per slot, so a 10-slot field is 20 bytes. Two codes give the two codes, the end
    // code and seven fillers.
    Bytes b;
    for (int c : codes)
        b = Concat(b, Words({c}));
    b = Concat(b, Words({kEndCode}));
    return Concat(b, RepeatWord(kFiller, slots - static_cast<int>(codes.size()) - 1));
}

class TicketBlocks : public FileIoFixture {
  protected:
    // Writes the single block `part` from the fixture's store and returns its bytes, id and close
    // included. A nonzero return fails the test, but the bytes are still returned.
    Bytes Written(int part) {
        CArchiveWriter ar;
        EXPECT_EQ(io.WriteBlock(ar, 0, part, {}, {}), 0);
        return ar.Data();
    }
    // Reads `blocks` framed as a whole file: header first, end mark last.
    int ReadBlocks(const Bytes& blocks) { return Read(Concat(Concat(HeaderBlock(), blocks), EndMark())); }

    // The trailing 0 only changes keys that exist. The block 15 test passes 1 instead to recreate
    // a key it erased.
    void Set(const char* k, int v) { ASSERT_EQ(m.data.SetInt(k, v, 0), 0) << k; }
    void Set(const char* k, int i, int v) { ASSERT_EQ(m.data.SetIntAt(k, i, v, 0), 0) << k << i; }
    int Get(const char* k) const { return m.data.GetInt(k); }
    int Get(const char* k, int i) const { return m.data.GetIntAt(k, i); }
    // Removing the key makes the writer see it as missing. Asserting a count of 1 catches a key
    // name that was never in the store.
    void Erase(const std::string& k) { ASSERT_EQ(m.data.Values().erase(k), 1u) << k; }
};

// ---- Lengths ----

TEST(TicketBlockLengths, EveryBlockHasItsFixedLengthOnEveryModel) {
    // Each size is the payload plus 8 framing bytes. Block 17 has two 140-slot attributed fields
    // of 560 bytes plus 8 trailer bytes, 1128 in all, so it is 1136. Block 18 has 1456 * 4 = 5824
    // text bytes plus 12 trailer bytes, 5836, so it is 5844.
    const struct {
        int id;
        std::size_t bytes; // id, payload and close
    } blocks[] = {{15, 12},   {16, 44}, {17, 1136}, {18, 5844}, {19, 1128},
                  {20, 80},   {21, 188}, {22, 248}, {23, 20},   {24, 16}};
    // Running all three models shows that no length depends on the model, including block 20,
    // which keeps 72 positions whatever the account count.
    for (int model : {1, 2, 3}) {
        CModelGraph m;
        m.InitAll(model);
        CFileIO io(m.data, m.ini, m.lists, m.init);
        for (const auto& b : blocks) {
            CArchiveWriter ar;
            ASSERT_EQ(io.WriteBlock(ar, 0, b.id, {}, {}), 0);
            EXPECT_EQ(ar.Data().size(), b.bytes) << "model " << model << " block " << b.id;
            EXPECT_EQ(Bytes(ar.Data().begin(), ar.Data().begin() + 4), Longs({b.id}));
            EXPECT_EQ(Bytes(ar.Data().end() - 4, ar.Data().end()), Longs({-2}));
        }
    }
}

// ---- Block 15 ----

TEST_F(TicketBlocks, ResultReportSwitchesTravelInverted) {
    // A stored 0 goes out as 0x01 and a 1 as 0x00. The erased key goes out as 0xFE.
    Set(key::CollectCoin, 0);
    Set(key::AddChange, 1);
    Erase(key::PullChange);
    EXPECT_EQ(Written(15), Block(15, Bytes{0x01, 0x00, 0xFE, 0x00}));

    ASSERT_EQ(m.data.SetInt(key::PullChange, 0, 1), 0); // the key again, so the reader can store it
    // On read, 0x00 gives 1, 0x01 gives 0 and 0xFE gives -1. The fourth payload byte is 0x7F, and
    // no checked value depends on it.
    ASSERT_EQ(ReadBlocks(Block(15, Bytes{0x00, 0x01, 0xFE, 0x7F})), 1);
    EXPECT_EQ(Get(key::CollectCoin), 1);
    EXPECT_EQ(Get(key::AddChange), 0);
    EXPECT_EQ(Get(key::PullChange), -1);
}

// ---- Block 16 ----

TEST_F(TicketBlocks, ChangeReserveWalksSetsThenDenominationsAndSendsSelectionPlusOne) {
    // Set 1 fills the first eight words and set 2 the next eight, one per denomination from 10000
    // down to 10. The -1 in set 2 goes out as the word 0xFFFF.
    Set(key::Change10000_, 1, 3);
    Set(key::Change10_, 1, 500);
    Set(key::Change5000_, 2, -1);
    Set(key::Change10_, 2, 0x1234);
    Set(key::ChangeSelect, 0);
    // The four trailing bytes are the selection plus one, then three zero bytes.
    const Bytes expected = Block(16, Concat(Concat(Words({3, 0, 0, 0, 0, 0, 0, 500}),
                                                   Words({0, 0xFFFF, 0, 0, 0, 0, 0, 0x1234})),
                                            Bytes{0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Written(16), expected);

    Set(key::ChangeSelect, 1);
    // Byte 36 is the selection, after 4 id bytes and 32 count bytes. A selection of 1 is sent as
    // 2.
    EXPECT_EQ(Written(16)[36], 0x02);
}

TEST_F(TicketBlocks, ChangeReserveReadsSignedCountsAndSelectionMinusOne) {
    // Counts are read as signed words, so 0x8000 gives -32768 and 0xFFFF gives -1. A selection
    // byte of 0 reads as -1, and the three 0x55 bytes after it show in no checked value.
    const Bytes block = Block(16, Concat(Concat(Words({0x8000, 1, 2, 3, 4, 5, 6, 7}),
                                                Words({8, 9, 10, 11, 12, 13, 14, 0xFFFF})),
                                         Bytes{0x00, 0x55, 0x55, 0x55}));
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(Get(key::Change10000_, 1), -32768);
    EXPECT_EQ(Get(key::Change10_, 1), 7);
    EXPECT_EQ(Get(key::Change10000_, 2), 8);
    EXPECT_EQ(Get(key::Change50_, 2), 14);
    EXPECT_EQ(Get(key::Change10_, 2), -1);
    EXPECT_EQ(Get(key::ChangeSelect), -1);

    // A selection byte of 2 reads back as 1.
    ASSERT_EQ(ReadBlocks(Block(16, Concat(Repeat(0, 32), Bytes{0x02, 0, 0, 0}))), 1);
    EXPECT_EQ(Get(key::ChangeSelect), 1);
}

// ---- Block 17 ----

TEST_F(TicketBlocks, ReceiptCarriesBothTextsThenBitmapsIssueAndActiveTime) {
    ASSERT_EQ(m.data.SetCharRecord(key::ReceiptUpChar, Characters({"領", "収"}), 0), 0);
    // The empty lower text gives a field of only the end slot and 139 filler slots.
    ASSERT_EQ(m.data.SetCharRecord(key::ReceiptLowChar, Characters({}), 0), 0);
    Set(key::ReceiptBitMap, 1, 5);
    Set(key::ReceiptBitMap, 2, -1);
    Set(key::ReceiptBitMapYTimes, 1, -1);
    Set(key::ReceiptBitMapYTimes, 2, 2);
    Set(key::ReceiptBitMapXTimes, 1, 3);
    Set(key::ReceiptBitMapXTimes, 2, 200);
    Set(key::ReceiptIssue, 1);
    Set(key::ReceiptActiveTime, 30);
    // The 8 trailer bytes are, one byte each: bitmap 1 and 2, Y magnification 1 and 2, X
    // magnification 1 and 2, issue, and active time. For example, -1 goes out as 0xFF and 200 as
    // 0xC8.
    const Bytes expected =
        Block(17, Concat(Concat(AttributedField({Code("領"), Code("収")}, 140), AttributedField({}, 140)),
                         Bytes{0x05, 0xFF, 0xFF, 0x02, 0x03, 0xC8, 0x01, 0x1E}));
    EXPECT_EQ(Written(17), expected);

    // The upper text is replaced first, so matching cells afterwards prove the read overwrote it.
    ASSERT_EQ(m.data.SetCharRecord(key::ReceiptUpChar, Characters({"空"}), 0), 0);
    ASSERT_EQ(ReadBlocks(expected), 1);
    EXPECT_EQ(Get(key::ReceiptBitMap, 1), 5);
    EXPECT_EQ(Get(key::ReceiptBitMap, 2), -1);          // signed
    EXPECT_EQ(Get(key::ReceiptBitMapYTimes, 1), 255);   // unsigned
    EXPECT_EQ(Get(key::ReceiptBitMapXTimes, 2), 200);
    EXPECT_EQ(Get(key::ReceiptActiveTime), 30);
    Cells up;
    m.data.GetCharRecord(key::ReceiptUpChar, up);
    // The reader hands back all 140 cells. The cell after the last character is empty.
    ASSERT_EQ(up.size(), 140u);
    EXPECT_EQ(up[0].Char, Sj("領"));
    EXPECT_EQ(up[1].Char, Sj("収"));
    EXPECT_EQ(up[2].Char, "");
}

TEST_F(TicketBlocks, TicketTextLinesLongerThanTheEditorAllowsAreBrokenOnRead) {
    // Thirty characters in one line with no break are written through blocks 17, 18 and 19, then
    // read back together in one file.
    const std::vector<const char*> line(30, "あ");
    for (const char* k : {key::ReceiptUpChar, key::CouponChar, key::MultiLowChar})
        ASSERT_EQ(m.data.SetCharRecord(k, Characters(line), 0), 0);
    const Bytes blocks = Concat(Concat(Written(17), Written(18)), Written(19));
    ASSERT_EQ(ReadBlocks(blocks), 1);
    for (const char* k : {key::ReceiptUpChar, key::CouponChar, key::MultiLowChar}) {
        Cells cells;
        m.data.GetCharRecord(k, cells);
        // The cell past the line length is dropped, the rest start a new line.
        ASSERT_GE(cells.size(), 30u) << k;
        for (std::size_t i = 0; i < 29; ++i)
            EXPECT_EQ(cells[i].Char, Sj("あ")) << k << " " << i;
        EXPECT_EQ(cells[29].Char, "") << k;
    }
}

// ---- Block 18 ----

TEST_F(TicketBlocks, CouponCarriesTextBitmapsTypeAndSwappedCoverPrint) {
    ASSERT_EQ(m.data.SetCharRecord(key::CouponChar, Characters({"券"}), 0), 0);
    Set(key::CouponBitMap, 1, 7);
    Set(key::CouponBitMapYTimes, 2, 1);
    Set(key::CouponBitMapXTimes, 1, 4);
    Set(key::CouponTicketType, 3);
    Set(key::CouponCoverPrint, 0);
    // The 12 trailer bytes are: bitmaps 1 and 2, Y magnifications 1 and 2, X magnifications 1 and
    // 2, two zero bytes, the ticket type, the cover print, and two more zero bytes. A stored cover
    // print of 0 goes out as 0x01.
    const Bytes expected = Block(18, Concat(AttributedField({Code("券")}, 1456),
                                            Bytes{0x07, 0x00, 0x00, 0x01, 0x04, 0x00, 0x00, 0x00,
                                                  0x03, 0x01, 0x00, 0x00}));
    EXPECT_EQ(Written(18), expected);

    Set(key::CouponCoverPrint, 1);
    // The offset 4 + 5824 + 9 is the cover-print byte: the id, the text field, then trailer byte 9
    // counted from 0. A 1 goes out as 0x00, while 5 and -1 go out unchanged, -1 as 0xFF.
    EXPECT_EQ(Written(18)[4 + 5824 + 9], 0x00);
    Set(key::CouponCoverPrint, 5);
    EXPECT_EQ(Written(18)[4 + 5824 + 9], 0x05);
    Set(key::CouponCoverPrint, -1);
    EXPECT_EQ(Written(18)[4 + 5824 + 9], 0xFF);
}

TEST_F(TicketBlocks, CouponReaderSwapsCoverPrintZeroAndOneOnly) {
    // Trailer offsets 6, 7, 10 and 11 hold 0x12, 0x34, 0x56 and 0x78. No checked value depends on
    // them.
    Bytes block = Block(18, Concat(AttributedField({}, 1456),
                                   Bytes{0xFF, 0x02, 0xFF, 0x00, 0x00, 0x80, 0x12, 0x34, 0x02, 0x00,
                                         0x56, 0x78}));
    const std::size_t cover = 4 + 5824 + 9;
    const struct {
        std::uint8_t byte;
        int stored;
    } cases[] = {{0x00, 1}, {0x01, 0}, {0x05, 5}, {0xFF, -1}};
    for (const auto& c : cases) {
        // Every case patches the same block in place, and each read must overwrite the value left
        // by the case before it.
        block[cover] = c.byte;
        ASSERT_EQ(ReadBlocks(block), 1);
        EXPECT_EQ(Get(key::CouponCoverPrint), c.stored) << int{c.byte};
    }
    // Bitmaps are signed bytes, so 0xFF reads as -1. Magnifications are unsigned, so 0xFF reads as
    // 255 and 0x80 as 128.
    EXPECT_EQ(Get(key::CouponBitMap, 1), -1);
    EXPECT_EQ(Get(key::CouponBitMap, 2), 2);
    EXPECT_EQ(Get(key::CouponBitMapYTimes, 1), 255);
    EXPECT_EQ(Get(key::CouponBitMapXTimes, 2), 128);
    EXPECT_EQ(Get(key::CouponTicketType), 2);
}

// ---- Block 19 ----

TEST_F(TicketBlocks, MultiTicketCarriesUpperThenLowerText) {
    ASSERT_EQ(m.data.SetCharRecord(key::MultiUpChar, Characters({"Ａ"}), 0), 0);
    ASSERT_EQ(m.data.SetCharRecord(key::MultiLowChar, Characters({"Ｂ", "Ｃ"}), 0), 0);
    // For this equality to hold, the literal codes must equal the CP932 codes of the characters
    // set above.
    const Bytes expected = Block(19, Concat(AttributedField({0x8260}, 140),
                                            AttributedField({0x8261, 0x8262}, 140)));
    EXPECT_EQ(Written(19), expected);

    // Clearing the upper text before reading shows that the read restores it.
    ASSERT_EQ(m.data.SetCharRecord(key::MultiUpChar, Characters({}), 0), 0);
    ASSERT_EQ(ReadBlocks(expected), 1);
    Cells up;
    m.data.GetCharRecord(key::MultiUpChar, up);
    ASSERT_EQ(up.size(), 140u);
    EXPECT_EQ(up[0].Char, Sj("Ａ"));
    EXPECT_EQ(up[1].Char, "");
}

// ---- Block 20 ----

TEST_F(TicketBlocks, AccountBulkCarriesAll72PositionsOnA24AccountModel) {
    // Re-initialising to model 3 gives a store with 24 accounts, yet the block still carries 72
    // positions.
    m.InitAll(3);
    ASSERT_EQ(m.lists.GetAccountCount(3), 24);
    Set(key::AccountBulk, 1, 20);
    Set(key::AccountBulk, 24, 5);
    Set(key::AccountBulk, 25, 7);
    // Positions the store lacks go out as 0xFF.
    for (int a = 60; a <= 72; ++a)
        Erase(key::IndexedKey(key::AccountBulk, a));
    // Positions left untouched are expected as 0x01, which the model-3 store holds there. Payload
    // index is the position minus one, so position 25 is payload[24].
    Bytes payload = Repeat(0x01, 72);
    payload[0] = 20;
    payload[23] = 5;
    payload[24] = 7;
    for (int a = 60; a <= 72; ++a)
        payload[static_cast<std::size_t>(a - 1)] = 0xFF;
    const Bytes expected = Block(20, payload);
    EXPECT_EQ(Written(20), expected);

    // The reader drops positions whose keys are missing and creates nothing.
    Set(key::AccountBulk, 1, 1);
    // Position 1 was set to 1 just before, so reading 20 proves the read stored it. The unchanged
    // key count shows that positions 60 to 72, sent as 0xFF, created no keys.
    const std::size_t keys = m.KeyCount();
    ASSERT_EQ(ReadBlocks(expected), 1);
    EXPECT_EQ(m.KeyCount(), keys);
    EXPECT_EQ(Get(key::AccountBulk, 1), 20);
    EXPECT_EQ(Get(key::AccountBulk, 25), 7);
    EXPECT_FALSE(m.Has(key::IndexedKey(key::AccountBulk, 72)));
}

TEST_F(TicketBlocks, AccountBulkReadsSignedBytes) {
    // Positions are signed bytes: 0x80 at position 71 reads as -128 and 0xFF at position 72 as -1.
    Bytes payload(72, 0x02);
    payload[71] = 0xFF;
    payload[70] = 0x80;
    ASSERT_EQ(ReadBlocks(Block(20, payload)), 1);
    EXPECT_EQ(Get(key::AccountBulk, 1), 2);
    EXPECT_EQ(Get(key::AccountBulk, 71), -128);
    EXPECT_EQ(Get(key::AccountBulk, 72), -1);
}

// ---- Block 21 ----

TEST_F(TicketBlocks, NameTextsCarrySetTicketThenPricesThenActionsWithoutAttributeWords) {
    ASSERT_EQ(m.data.SetCharRecord(key::NameSetTicket, Characters({"セ", "ト"}), 0), 0);
    const char* const prices[] = {"大", "小", "学", "老"};
    const char* const actions[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ"};
    for (int i = 1; i <= 4; ++i) {
        ASSERT_EQ(m.data.SetCharRecordAt(key::NamePrice, i, Characters({prices[i - 1]}), 0), 0);
        ASSERT_EQ(m.data.SetCharRecordAt(key::NameAction, i, Characters({actions[i - 1]}), 0), 0);
    }
    // The payload is the set-ticket name, prices 1 to 4, then actions 1 to 4. That is nine 20-byte
    // fields, 180 bytes, plus framing for 188.
    Bytes payload = CodeField({Code("セ"), Code("ト")}, 10);
    for (const char* p : prices)
        payload = Concat(payload, CodeField({Code(p)}, 10));
    for (const char* a : actions)
        payload = Concat(payload, CodeField({Code(a)}, 10));
    const Bytes expected = Block(21, payload);
    EXPECT_EQ(Written(21), expected);

    // The actions are cleared so the read must restore them. Each comes back as 10 cells: the
    // character, then an empty cell.
    for (int i = 1; i <= 4; ++i)
        ASSERT_EQ(m.data.SetCharRecordAt(key::NameAction, i, Characters({}), 0), 0);
    ASSERT_EQ(ReadBlocks(expected), 1);
    for (int i = 1; i <= 4; ++i) {
        Cells cells;
        m.data.GetCharRecordAt(key::NameAction, i, cells);
        ASSERT_EQ(cells.size(), 10u);
        EXPECT_EQ(cells[0].Char, Sj(actions[i - 1])) << i;
        EXPECT_EQ(cells[1].Char, "") << i;
    }
}

// ---- Block 22 ----

TEST_F(TicketBlocks, MenuGroupNamesAreTwelvePlainFieldsOfTenSlots) {
    ASSERT_EQ(m.data.SetStringAt(key::NameMenuGroup, 1, Sj("麺類"), 0), 0);
    ASSERT_EQ(m.data.SetStringAt(key::NameMenuGroup, 2, "", 0), 0);
    ASSERT_EQ(m.data.SetStringAt(key::NameMenuGroup, 12, Sj("１２３４５６７８９０"), 0), 0);
    // The block is 12 fields of 20 bytes plus 8 framing bytes. Group 1 starts at offset 4 and
    // group 12 at 4 + 11 * 20 = 224. An empty group 2 is the end code plus nine fillers.
    const Bytes block = Written(22);
    ASSERT_EQ(block.size(), 248u);
    EXPECT_EQ(Bytes(block.begin() + 4, block.begin() + 44),
              Concat(CodeField({Code("麺"), Code("類")}, 10), CodeField({}, 10)));
    // A name that fills its ten slots has no end code.
    EXPECT_EQ(Bytes(block.begin() + 224, block.begin() + 244),
              Words({0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256, 0x8257, 0x8258, 0x824F}));

    // Every name is set to "x" before reading, so each checked name must come from the block.
    // Group 3 was never set here, so the read restores whatever the store held for it when the
    // block was written.
    for (int g = 1; g <= 12; ++g)
        ASSERT_EQ(m.data.SetStringAt(key::NameMenuGroup, g, "x", 0), 0);
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(m.data.GetStringAt(key::NameMenuGroup, 1), Sj("麺類"));
    EXPECT_EQ(m.data.GetStringAt(key::NameMenuGroup, 2), "");
    EXPECT_EQ(m.data.GetStringAt(key::NameMenuGroup, 3), Sj("Ｇ３集計"));
    EXPECT_EQ(m.data.GetStringAt(key::NameMenuGroup, 12), Sj("１２３４５６７８９０"));
}

// ---- Block 23 ----

TEST_F(TicketBlocks, IssueNumbersTravelAsLongsAndClearSwitchesAsBytes) {
    Set(key::IssueNo, 123456);
    Set(key::IssueMenuNo, -2);
    Set(key::IssueClear, 0);
    Set(key::IssueMenuClear, 2);
    // The block is two longs, then the two clear switches as bytes and two zero bytes. A stored 0
    // goes out as 0x00, unlike the inverted switches of block 15.
    const Bytes expected =
        Block(23, Concat(Longs({123456, -2}), Bytes{0x00, 0x02, 0x00, 0x00}));
    EXPECT_EQ(Written(23), expected);

    // 0x7FFFFFFF shows the long is read in full, and 0xFF as a switch reads as signed -1. The
    // trailing 0xAB and 0xCD show in no checked value.
    ASSERT_EQ(ReadBlocks(Block(23, Concat(Longs({0x7FFFFFFF, 9999}), Bytes{0xFF, 0x01, 0xAB, 0xCD}))),
              1);
    EXPECT_EQ(Get(key::IssueNo), 0x7FFFFFFF);
    EXPECT_EQ(Get(key::IssueMenuNo), 9999);
    EXPECT_EQ(Get(key::IssueClear), -1);
    EXPECT_EQ(Get(key::IssueMenuClear), 1);
}

// ---- Block 24 ----

TEST_F(TicketBlocks, PrizeTicketCarriesTheOddsDenominator) {
    Set(key::PrizeUsed, 0);
    Set(key::PrizeIssueClear, 1);
    Set(key::PrizeRandom, 3);
    Set(key::PrizeIssueNo, 500);
    // The payload is the PrizeUsed byte (0 goes out as 0x01), the PrizeIssueClear byte, the odds
    // word and PrizeIssueNo as a long. PrizeRandom 3 goes out as the word 50.
    EXPECT_EQ(Written(24), Block(24, Concat(Bytes{0x01, 0x01, 0x00, 0x32}, Longs({500}))));

    // PrizeRandom indexes these six denominators. The word sits at block offsets 6 and 7, after
    // the 4-byte id and the two switch bytes.
    const int odds[] = {10, 20, 30, 50, 100, 200};
    for (int p = 0; p < 6; ++p) {
        Set(key::PrizeRandom, p);
        const Bytes block = Written(24);
        EXPECT_EQ(Bytes(block.begin() + 6, block.begin() + 8), Words({odds[p]})) << p;
    }
    // Indices outside 0 to 5, on either side, go out as 0xFFFF.
    for (int p : {7, -1, 6}) {
        Set(key::PrizeRandom, p);
        const Bytes block = Written(24);
        EXPECT_EQ(Bytes(block.begin() + 6, block.begin() + 8), Words({0xFFFF})) << p;
    }
}

TEST_F(TicketBlocks, PrizeTicketReaderMapsDenominatorsAndOtherWordsToMinusOne) {
    // The reader maps each denominator back to its index. 40 is not in the table, and 0x8000 | 10
    // shows that the whole word is compared, not only its low byte.
    const struct {
        int word;
        int stored;
    } cases[] = {{10, 0}, {20, 1}, {30, 2}, {50, 3}, {100, 4}, {200, 5},
                 {40, -1}, {0, -1}, {0xFFFF, -1}, {0x8000 | 10, -1}};
    for (const auto& c : cases) {
        // PrizeRandom is reset to 9 before each read, so every expected value, -1 included, must
        // be written by the read.
        Set(key::PrizeRandom, 9);
        // A PrizeUsed byte of 0x00 reads back as 1, a PrizeIssueClear byte of 0xFF as -1, and the
        // long -5 as PrizeIssueNo.
        const Bytes payload = Concat(Concat(Bytes{0x00, 0xFF}, Words({c.word})), Longs({-5}));
        ASSERT_EQ(ReadBlocks(Block(24, payload)), 1);
        EXPECT_EQ(Get(key::PrizeRandom), c.stored) << c.word;
    }
    EXPECT_EQ(Get(key::PrizeUsed), 1);
    EXPECT_EQ(Get(key::PrizeIssueClear), -1);
    EXPECT_EQ(Get(key::PrizeIssueNo), -5);
}

// ---- Failures ----

TEST_F(TicketBlocks, BadCloseFailsTheReadAndTheStoreComesBack) {
    // A valid block 23 carrying IssueNo 77 goes first, and the store is then set to 1, so a read
    // that kept the good block would change the store. Snapshot equality shows that a bad close in
    // the second block undoes the whole file read.
    for (int id = 15; id <= 24; ++id) {
        SCOPED_TRACE(testing::Message() << "block " << id);
        Set(key::IssueNo, 77);
        const Bytes good = Written(23);
        Set(key::IssueNo, 1);
        Bytes bad = Written(id);
        // Longs are high byte first: in block 24 the word 50 is 0x00 0x32. Replacing the low byte
        // of -2, which is 0xFE, with 0xFD gives -3.
        bad.back() = 0xFD; // close -3
        const StringMap before = m.Snapshot();
        EXPECT_EQ(ReadBlocks(Concat(good, bad)), 0);
        EXPECT_EQ(m.Snapshot(), before);
    }
}

TEST_F(TicketBlocks, ReaderStoresFieldsBeforeTheCloseIsChecked) {
    // Read outside a whole file, so no backup undoes the fields.
    Set(key::IssueNo, 1);
    Bytes block = Block(23, Concat(Longs({42, 43}), Bytes{0x01, 0x01, 0x00, 0x00}));
    block.back() = 0xFD;
    // ReadBlock takes the id as an argument and expects the stream to begin after it, so the first
    // 4 bytes are skipped. It returns -1 for the bad close, yet IssueNo already holds 42.
    CArchiveReader ar(Bytes(block.begin() + 4, block.end()));
    EXPECT_EQ(io.ReadBlock(ar, 23), -1);
    EXPECT_EQ(Get(key::IssueNo), 42);
}

TEST_F(TicketBlocks, FileEndingInsideABlockRaisesTheEndOfData) {
    // Twenty bytes are the 4 id bytes plus 16 of the 32 count bytes. The data ends inside the
    // counts, and ReadFile throws rather than returning a code.
    const Bytes block = Written(16);
    CArchiveReader ar(Concat(HeaderBlock(), Bytes(block.begin(), block.begin() + 20)));
    EXPECT_THROW(io.ReadFile(ar), CArchiveException);
}

// ---- Round trip per machine model ----

// What a file carries of a record: the cells up to the end cell with their
// codes and, for fields with attribute words, their attributes.
struct CarriedCell {
    int code;
    int charType, font, yTimes, xTimes, reverse, pitch;
    bool operator==(const CarriedCell&) const = default;
};
std::vector<CarriedCell> Carried(const Cells& cells, bool attributes) {
    // Cells after the first empty Char are ignored, so the padding cells of a fixed-size read
    // don't enter the comparison. Every cell keeps its code and CharType. With attributes, line
    // breaks also keep ReturnPitch and other cells keep font, magnifications and reverse.
    std::vector<CarriedCell> out;
    for (const TYPE_MENU_CHAR& c : cells) {
        if (c.Char.empty())
            break;
        const bool lineBreak = c.Char == key::LineBreak;
        CarriedCell k{CDataConfig::GetCellCode(c), c.CharType, 0, 0, 0, 0, 0};
        if (attributes && !lineBreak) {
            k.font = c.Font;
            k.yTimes = c.YTimes;
            k.xTimes = c.XTimes;
            k.reverse = c.Reverse;
        }
        if (attributes && lineBreak)
            k.pitch = c.ReturnPitch;
        out.push_back(k);
    }
    return out;
}

struct RecordField {
    const char* key;
    int index; // 0: not indexed
    int slots;
    bool attributes;
};
// Fourteen records: five attributed ticket texts and nine name texts. The slots value is the cell
// count the reader hands back for each.
constexpr RecordField kRecords[] = {
    {key::ReceiptUpChar, 0, 140, true}, {key::ReceiptLowChar, 0, 140, true},
    {key::CouponChar, 0, 1456, true},   {key::MultiUpChar, 0, 140, true},
    {key::MultiLowChar, 0, 140, true},  {key::NameSetTicket, 0, 10, false},
    {key::NamePrice, 1, 10, false},     {key::NamePrice, 2, 10, false},
    {key::NamePrice, 3, 10, false},     {key::NamePrice, 4, 10, false},
    {key::NameAction, 1, 10, false},    {key::NameAction, 2, 10, false},
    {key::NameAction, 3, 10, false},    {key::NameAction, 4, 10, false},
};

Cells RecordOf(const CDataConfig& d, const RecordField& r) {
    Cells cells;
    // An index of 0 selects the unindexed getter.
    if (r.index)
        d.GetCharRecordAt(r.key, r.index, cells);
    else
        d.GetCharRecord(r.key, cells);
    return cells;
}
void EraseRecordLists(StringMap& values, const RecordField& r) {
    // A record is stored as one key per entry of kRecordSuffixes, built with RecordKey and, when
    // indexed, IndexedKey. Erasing them leaves only plain keys for the map comparison, and a count
    // other than 1 reports a suffix key absent from the store.
    for (int f = 0; f < static_cast<int>(key::kRecordSuffixes.size()); ++f) {
        const std::string k = r.index ? key::IndexedKey(key::RecordKey(r.key, f), r.index)
                                      : key::RecordKey(r.key, f);
        EXPECT_EQ(values.erase(k), 1u) << k;
    }
}

struct IntEdit {
    const char* key;
    int index; // 0: not indexed
    int value;
};
// Every integer of the ten blocks that an edit can reach, values that come
// back as written.
constexpr IntEdit kIntEdits[] = {
    {key::CollectCoin, 0, 1},          {key::AddChange, 0, -1},
    {key::PullChange, 0, 1},           {key::ChangeSelect, 0, 1},
    {key::Change10000_, 1, 12},        {key::Change5000_, 1, 11},
    {key::Change2000_, 1, 10},         {key::Change1000_, 1, 9},
    {key::Change500_, 2, 300},         {key::Change100_, 2, 2000},
    {key::Change50_, 2, 32767},        {key::Change10_, 2, -1},
    {key::ReceiptBitMap, 1, 3},        {key::ReceiptBitMap, 2, -1},
    {key::ReceiptBitMapYTimes, 1, 2},  {key::ReceiptBitMapXTimes, 2, 4},
    {key::ReceiptIssue, 0, 1},         {key::ReceiptActiveTime, 0, 99},
    {key::CouponBitMap, 2, 9},         {key::CouponBitMapYTimes, 2, 1},
    {key::CouponBitMapXTimes, 1, 3},   {key::CouponTicketType, 0, 1},
    {key::CouponCoverPrint, 0, 0},     {key::AccountBulk, 1, 20},
    {key::AccountBulk, 24, 2},         {key::AccountBulk, 72, 19},
    {key::IssueNo, 0, 987654},         {key::IssueMenuNo, 0, 55},
    {key::IssueClear, 0, 0},           {key::IssueMenuClear, 0, 0},
    {key::PrizeUsed, 0, 0},            {key::PrizeRandom, 0, 5},
    {key::PrizeIssueNo, 0, 1000000},   {key::PrizeIssueClear, 0, 0},
};

// The parameter is the machine model, 1 to 3.
class TicketRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(TicketRoundTrip, EditedBlocksReadBackIntoAFreshStore) {
    CModelGraph a;
    a.InitAll(GetParam());
    CDataConfig& d = a.data;
    for (const IntEdit& e : kIntEdits)
        ASSERT_EQ(e.index ? d.SetIntAt(e.key, e.index, e.value, 0) : d.SetInt(e.key, e.value, 0), 0)
            << e.key << e.index;
    // Values the read changes on purpose, each with what comes back.
    // Bitmap magnifications are read unsigned: -1 comes back as 255.
    ASSERT_EQ(d.SetIntAt(key::CouponBitMapYTimes, 1, -1, 0), 0);
    // The prize odds know six denominators; anything else comes back as -1.
    ASSERT_EQ(d.SetInt(key::PrizeRandom, 9, 0), 0);
    // Menu-group names travel in full width.
    ASSERT_EQ(d.SetStringAt(key::NameMenuGroup, 4, Sj("ﾗｰﾒﾝ"), 0), 0);

    // The text becomes ご, 利, a line break, 用, then the end cell. The insert moves 用 to index 3
    // along with the Reverse set on it; 利 has font 0 and the break has ReturnPitch 1.
    Cells text = Characters({"ご", "利", "用"});
    text[1].Font = 0;
    text[2].Reverse = 1;
    text.insert(text.begin() + 2, TYPE_MENU_CHAR{});
    text[2].Char = key::LineBreak;
    text[2].ReturnPitch = 1;
    for (const char* k : {key::ReceiptLowChar, key::CouponChar, key::MultiUpChar})
        ASSERT_EQ(d.SetCharRecord(k, text, 0), 0);
    ASSERT_EQ(d.SetCharRecordAt(key::NamePrice, 3, Characters({"子", "供"}), 0), 0);

    CFileIO writer(a.data, a.ini, a.lists, a.init);
    // These are the parts covering blocks 15 to 24. Asserting the count of 11 makes any change to
    // that list show here.
    const auto parts = SettingPartsWithBlocks(a.lists, 15, 24);
    ASSERT_EQ(parts.size(), 11u);
    CArchiveWriter ar;
    ASSERT_EQ(writer.WriteFile(ar, parts, {}, {}), 0);

    // A fresh graph of the same model, so nothing written to store a can leak into the read.
    CModelGraph b;
    b.InitAll(GetParam());
    CFileIO reader(b.data, b.ini, b.lists, b.init);
    CArchiveReader in(ar.Data());
    ASSERT_EQ(reader.ReadFile(in), 1);

    // After the read, store a is set to what the read is expected to produce for the three values
    // adjusted above. The comparison below can then be plain equality.
    d.SetIntAt(key::CouponBitMapYTimes, 1, 255, 0);
    d.SetInt(key::PrizeRandom, -1, 0);
    d.SetStringAt(key::NameMenuGroup, 4, Sj("ラーメン"), 0);

    // The maps are copies, so erasing record keys leaves both stores intact.
    StringMap want = a.data.Values();
    StringMap got = b.data.Values();
    // Records are compared by what the file carries of them.
    for (const RecordField& r : kRecords) {
        SCOPED_TRACE(testing::Message() << r.key << r.index);
        EXPECT_EQ(Carried(RecordOf(b.data, r), r.attributes), Carried(RecordOf(a.data, r), r.attributes));
        // The read record has exactly `slots` cells, however many the source held.
        EXPECT_EQ(RecordOf(b.data, r).size(), static_cast<std::size_t>(r.slots));
        EraseRecordLists(want, r);
        EraseRecordLists(got, r);
    }
    // Once the record keys are gone, both maps must hold the same keys with equal values. The loop
    // names each key that differs or is missing.
    EXPECT_EQ(got.size(), want.size());
    for (const auto& [k, v] : want) {
        const auto it = got.find(k);
        EXPECT_TRUE(it != got.end() && it->second == v)
            << k << ": wrote [" << v << "] read [" << (it == got.end() ? "<missing>" : it->second) << "]";
    }
}

std::string ModelName(const ::testing::TestParamInfo<int>& info) {
    // Index 0 has no model, since the parameters run from 1 to 3.
    static const char* const names[] = {"", "KX_P", "KX_Q", "KX_R"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Models, TicketRoundTrip, ::testing::Values(1, 2, 3), ModelName);

} // namespace
