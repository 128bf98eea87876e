// Settings blocks 1 to 6: terminal number, shop texts, options, sales mode,
// account layout and soft keys, with the corrections their readers make.
#include "support/core/model_fixture.h"
#include "support/core/wire_bytes.h"

#include "files/file_io.h"
#include "model/common.h"
#include "model/keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Writes the most significant byte first, so 3 becomes 00 00 00 03 and kClose becomes FF FF FF FE.
void PutLong(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        b.push_back(static_cast<std::uint8_t>(v >> shift));
}
// Writes the high byte first, so the TAX value 1000 becomes 03 E8.
void PutShort(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}

// This is -2 as a signed 32-bit value, the close every block reader requires after its payload.
constexpr std::uint32_t kClose = 0xFFFFFFFE;

// The whole-file reader expects this prefix before the first settings block.
Bytes Header() {
    Bytes b;
    for (std::uint32_t v : {0u, 1u, 0u, 0u, kClose})
        PutLong(b, v);
    return b;
}

// Block 3 with option k = 1 for every k of `on`.
Bytes OptionBlock(const std::set<int>& on) {
    // 4 id bytes + 128 option bytes + 4 close bytes = 136, the third entry of the length table.
    Bytes b;
    PutLong(b, 3);
    for (int k = 1; k <= 128; ++k)
        b.push_back(on.count(k) ? 1 : 0);
    PutLong(b, kClose);
    return b;
}

Bytes SalesModeBlock(int salePattern, int twoAction, int card) {
    Bytes b;
    PutLong(b, 4);
    // The fields follow the order of the golden comment in the sales-mode test: pattern, 2-action,
    // the two wait times (30, 10), card, then reduced tax 8, with TAX as a short after them.
    for (int v : {salePattern, twoAction, 30, 10, card, 8})
        b.push_back(static_cast<std::uint8_t>(v));
    PutShort(b, 1000);
    PutLong(b, kClose);
    return b;
}

// Block 5 carrying `codes` for positions 1.. (the rest 255, "未使用") and
// code 105 ("おつり") for position 73.
Bytes LayoutBlock(const std::vector<int>& codes) {
    // 4 + 1 + 72 + 3 + 4 = 84 bytes; position 73 comes first, and any position past codes.size()
    // is filled with 255.
    Bytes b;
    PutLong(b, 5);
    b.push_back(105);
    for (int p = 1; p <= 72; ++p)
        b.push_back(static_cast<std::uint8_t>(p <= static_cast<int>(codes.size()) ? codes[p - 1] : 255));
    for (int v : {0, 0, 0})
        b.push_back(static_cast<std::uint8_t>(v));
    PutLong(b, kClose);
    return b;
}

std::vector<TYPE_MENU_CHAR> ShopText(const std::string& text) {
    std::vector<TYPE_MENU_CHAR> cells;
    // 24 cells matches the 24 shorts that each text field takes in block 2.
    CCommon::StringToMenuChars(text, 24, cells);
    return cells;
}

// The keys whose values differ between two stores, for a readable failure.
std::vector<std::string> DifferingKeys(const StringMap& a, const StringMap& b) {
    // A std::set keeps each key once and in sorted order, so a failure prints a stable list.
    std::set<std::string> keys;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end() || it->second != v) keys.insert(k);
    }
    for (const auto& [k, v] : b)
        if (!a.count(k)) keys.insert(k);
    return {keys.begin(), keys.end()};
}

class TerminalBlocksTest : public ::testing::Test {
protected:
    CModelGraph m;
    // io works on m's members, so every read or write through io sees the state that m.InitAll
    // sets up.
    CFileIO io{m.data, m.ini, m.lists, m.init};

    Bytes Write(int part) {
        CArchiveWriter ar;
        // WriteBlock returns 0 on success; ReadBlock returns 0 on success and -1 on a bad close,
        // while ReadFile returns 1 for a good file.
        EXPECT_EQ(io.WriteBlock(ar, 0, part, {}, {}), 0);
        return ar.Data();
    }
    // Reads one whole block (id included) and checks that nothing is left over.
    int Read(const Bytes& block) {
        CArchiveReader ar(block);
        std::int32_t id = 0;
        // The id is taken off first, as the file reader does, and ReadBlock then consumes the
        // payload and the close.
        io.ReadLong(ar, id);
        const int rc = io.ReadBlock(ar, id);
        // AtEnd proves the reader consumed exactly one block, no more and no less.
        EXPECT_TRUE(ar.AtEnd());
        return rc;
    }
    // A whole file: header, `blocks`, end mark.
    int ReadFile(const std::vector<Bytes>& blocks) {
        Bytes file = Header();
        for (const Bytes& b : blocks)
            file = Concat(file, b);
        // 0xFFFFFFFF is the end mark that follows the last block.
        PutLong(file, 0xFFFFFFFF);
        CArchiveReader ar(file);
        return io.ReadFile(ar);
    }
};

TEST_F(TerminalBlocksTest, BlocksHaveTheirFixedLengthsOnEveryModel) {
    // Traced from the layouts: 12 = id + number + close; 204 = 4 + four fields of 24 shorts (192)
    // + shop code 4 + close 4; 16 = 4 + 2 × 8 soft-key bytes + 4 for block 6 is 24.
    const std::size_t lengths[] = {12, 204, 136, 16, 84, 24};
    for (int model = 1; model <= 3; ++model) {
        m.InitAll(model);
        // A long name checks that block 2 keeps its length however much text the field holds.
        m.data.SetCharRecord(key::ShopName, ShopText("二十四文字の店舗名を入れて幅いっぱいに埋め尽くす名前"_sj), 0);
        for (int id = 1; id <= 6; ++id)
            EXPECT_EQ(Write(id).size(), lengths[id - 1]) << "model " << model << " block " << id;
    }
}

TEST_F(TerminalBlocksTest, TerminalNumberBlockCarriesTheNumberAsInt32) {
    m.InitAll(1);
    m.data.SetInt(key::TermNo, 5, 0);
    // The payload is the single long 5, between id 1 and the close.
    const Bytes golden = {0, 0, 0, 1, 0, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_EQ(Write(1), golden);

    Bytes other;
    PutLong(other, 1);
    // A value different from the one written proves the reader overwrites TermNo rather than
    // keeping it.
    PutLong(other, 999);
    PutLong(other, kClose);
    EXPECT_EQ(Read(other), 0);
    EXPECT_EQ(m.Int(key::TermNo), 999);
}

TEST_F(TerminalBlocksTest, ShopBlockCarriesFourTextFieldsAndTheShopCode) {
    m.InitAll(1);
    m.data.SetCharRecord(key::ShopName, ShopText("ＡＢ"_sj), 0);
    m.data.SetInt(key::ShopCode, 123456, 0);

    Bytes golden;
    PutLong(golden, 2);
    // Each cell of a text field is one short; the cell after the last character is 0xF0A1, and the
    // rest of the 24 are 0xFFFF.
    PutShort(golden, 0x8260); // Ａ
    PutShort(golden, 0x8261); // Ｂ
    PutShort(golden, 0xF0A1);
    for (int i = 3; i < 24; ++i) PutShort(golden, 0xFFFF);
    for (int field = 0; field < 3; ++field) {
        // The three empty fields each start with that same 0xF0A1 cell, followed by 23 cells of
        // 0xFFFF.
        PutShort(golden, 0xF0A1);
        for (int i = 1; i < 24; ++i) PutShort(golden, 0xFFFF);
    }
    PutLong(golden, 123456);
    PutLong(golden, kClose);
    EXPECT_EQ(Write(2), golden);

    // A fresh model makes sure nothing read could be left over from the write.
    CModelGraph fresh;
    fresh.InitAll(1);
    CFileIO freshIo(fresh.data, fresh.ini, fresh.lists, fresh.init);
    // The first 4 bytes are skipped because ReadBlock is given the id as an argument.
    CArchiveReader ar(Bytes(golden.begin() + 4, golden.end()));
    ASSERT_EQ(freshIo.ReadBlock(ar, 2), 0);
    std::vector<TYPE_MENU_CHAR> cells;
    fresh.data.GetCharRecord(key::ShopName, cells);
    // After a read the record always holds 24 cells, not just the two characters.
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(CDataConfig::CharArrayToText(cells), "ＡＢ"_sj);
    EXPECT_EQ(fresh.Int(key::ShopCode), 123456);
}

TEST_F(TerminalBlocksTest, SalesModeBlockFollowsTheFieldTable) {
    m.InitAll(1);
    const std::pair<const char*, int> values[] = {
        {key::SalePatern, 2}, {key::_2Action, 1}, {key::AccountWiteTime, 45}, {key::ChangeWaitTime, 20},
        {key::CardUnit, 2},   {key::ReducedTax, 8}, {key::TAX, 1050},
    };
    for (const auto& [k, v] : values)
        m.data.SetInt(k, v, 0);
    // id, SalePatern, 2Action, AccountWiteTime, ChangeWaitTime, CardUnit, ReducedTax, TAX, close
    const Bytes golden = {0, 0, 0, 4, 2, 1, 45, 20, 2, 8, 0x04, 0x1A, 0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_EQ(Write(4), golden);

    CModelGraph fresh;
    fresh.InitAll(1);
    CFileIO freshIo(fresh.data, fresh.ini, fresh.lists, fresh.init);
    CArchiveReader ar(Bytes(golden.begin() + 4, golden.end()));
    ASSERT_EQ(freshIo.ReadBlock(ar, 4), 0);
    for (const auto& [k, v] : values)
        EXPECT_EQ(fresh.Int(k), v) << k;
    // The INI object takes the 2-action and card payment of the file.
    EXPECT_EQ(fresh.ini.m_2Action, 1);
    EXPECT_EQ(fresh.ini.m_cardUnit, 2);
    // Card 2 with pattern 2 needs no correction, so no screen is listed.
    EXPECT_TRUE(freshIo.CorrectedScreens().empty());
}

TEST_F(TerminalBlocksTest, PlainFieldsReadSignedSoAllOnesIsTheNotSetValue) {
    m.InitAll(1);
    // Fields are read signed: 0xFF for AccountWiteTime gives -1, and the TAX short 0x8000 gives
    // -32768.
    Bytes sales = {0, 0, 0, 4, 1, 0, 0xFF, 10, 0, 8, 0x80, 0x00, 0xFF, 0xFF, 0xFF, 0xFE};
    ASSERT_EQ(Read(sales), 0);
    EXPECT_EQ(m.Int(key::AccountWiteTime), -1);
    EXPECT_EQ(m.Int(key::TAX), -32768);

    Bytes soft;
    PutLong(soft, 6);
    for (int k = 1; k <= 8; ++k) {
        // Each soft key is a function code followed by a bulk count; a count of 0xFF reads as -1.
        soft.push_back(110);
        soft.push_back(0xFF);
    }
    PutLong(soft, kClose);
    ASSERT_EQ(Read(soft), 0);
    EXPECT_EQ(m.data.GetIntAt(key::BulkCount, 3), -1);
    EXPECT_EQ(m.data.GetIntAt(key::SoftKey, 3), 1); // 110 "まとめ買い" is read unsigned
}

// card and salePattern are the bytes in the block; the stored fields are what the reader keeps,
// and corrected says whether screen 3 must be listed.
struct CardCase {
    int card;
    int salePattern;
    int storedCard;
    int storedSalePattern;
    bool corrected;
};

TEST_F(TerminalBlocksTest, SalesModeReaderCorrectsCardPayment) {
    const CardCase cases[] = {
        {1, 1, 0, 1, true},  // P card is taken as no card payment
        {3, 0, 3, 1, true},  // IC card with sales pattern 0 gets pattern 1
        {3, 2, 3, 2, false},
        {2, 0, 2, 0, false},
        {0, 0, 0, 0, false},
    };
    for (const CardCase& c : cases) {
        // Tags each case as card × 10 + pattern, so 30 means the IC card with pattern 0.
        SCOPED_TRACE(c.card * 10 + c.salePattern);
        m.InitAll(2, 0, 2);
        // The flag of screen 3 and the correction list are reset, so each case shows only its own
        // corrections.
        m.data.SetScreenChanged(3, 0);
        io.CorrectedScreens().clear();
        ASSERT_EQ(Read(SalesModeBlock(c.salePattern, 2, c.card)), 0);
        EXPECT_EQ(m.Int(key::CardUnit), c.storedCard);
        EXPECT_EQ(m.Int(key::SalePatern), c.storedSalePattern);
        // The INI object gets the corrected card value, not the raw byte, along with 2-action 2
        // from the block.
        EXPECT_EQ(m.ini.m_cardUnit, c.storedCard);
        EXPECT_EQ(m.ini.m_2Action, 2);
        EXPECT_EQ(io.CorrectedScreens(), c.corrected ? std::vector<int>{3} : std::vector<int>{});
        EXPECT_EQ(m.data.IsScreenChanged(3), c.corrected ? 1 : 0);
    }
}

TEST_F(TerminalBlocksTest, SalesModeWithBadCloseLeavesTheIniObjectAlone) {
    m.InitAll(1, 0, 2);
    Bytes block = SalesModeBlock(0, 1, 1);
    // With close -1 the read fails. The INI values set by InitAll stay, and card 1 is not
    // corrected either, so nothing is applied before the close has been checked.
    block.back() = 0xFF; // close -1
    EXPECT_EQ(Read(block), -1);
    EXPECT_EQ(m.ini.m_2Action, 0);
    EXPECT_EQ(m.ini.m_cardUnit, 2);
    EXPECT_TRUE(io.CorrectedScreens().empty());
}

TEST_F(TerminalBlocksTest, EveryReaderRefusesABlockWhoseCloseIsNotMinusTwo) {
    for (int model = 1; model <= 3; ++model) {
        m.InitAll(model);
        for (int id = 1; id <= 6; ++id) {
            SCOPED_TRACE("model " + std::to_string(model) + " block " + std::to_string(id));
            Bytes block = Write(id);
            EXPECT_EQ(Read(block), 0);
            // The close becomes FF FF FF FD, which is -3, and the reader returns -1.
            block.back() = 0xFD;
            EXPECT_EQ(Read(block), -1);
        }
    }
}

TEST_F(TerminalBlocksTest, OptionWriterSendsModelOneOptionsOnlyFromModelOne) {
    for (int model = 1; model <= 3; ++model) {
        SCOPED_TRACE(model);
        m.InitAll(model);
        for (int k : {19, 20, 22, 40, 50, 51, 60, 128})
            m.data.SetIntAt(key::Option, k, 1, 0);
        // The other numbers in the set are options the model already has on after InitAll.
        std::set<int> on = {1, 2, 3, 15, 25, 26, 27, 35, 36, 40, 50}; // 51 and above travel as 0
        if (model == 1) on.insert({19, 20, 22});
        EXPECT_EQ(Write(3), OptionBlock(on));
    }
}

TEST_F(TerminalBlocksTest, OptionReaderDropsWhatTheModelDoesNotAllow) {
    for (int model = 1; model <= 3; ++model) {
        SCOPED_TRACE(model);
        m.InitAll(model);
        io.CorrectedScreens().clear();
        // The block carries option 1 as 0, so the check below shows that the reader overwrites
        // factory options as well.
        ASSERT_EQ(Read(OptionBlock({19, 20, 22, 50, 51, 60, 128})), 0);
        const int modelOnly = model == 1 ? 1 : 0;
        for (int k : {19, 20, 22})
            EXPECT_EQ(m.data.GetIntAt(key::Option, k), modelOnly) << k;
        EXPECT_EQ(m.data.GetIntAt(key::Option, 50), 1);
        for (int k : {51, 60, 128})
            EXPECT_EQ(m.data.GetIntAt(key::Option, k), 0) << k; // never read from a file
        EXPECT_EQ(m.data.GetIntAt(key::Option, 1), 0);
        // Each of the three corrections lists the options screen.
        const std::vector<int> corrected = model == 1 ? std::vector<int>{} : std::vector<int>{2, 2, 2};
        EXPECT_EQ(io.CorrectedScreens(), corrected);
        EXPECT_EQ(m.data.IsScreenChanged(2), model == 1 ? 0 : 1);
    }
}

TEST_F(TerminalBlocksTest, OptionFortySwitchesExtendedAccountsOnBeforeTheLayoutIsRead) {
    m.InitAll(3);
    // Accounts 25 to 36 exist only with the extended accounts.
    ASSERT_EQ(ReadFile({OptionBlock({40}), LayoutBlock({36, 25, 24, 100})}), 1);
    EXPECT_EQ(m.Int(key::AccountExUse), 1);
    EXPECT_TRUE(m.lists.IsAccountExtended());
    EXPECT_EQ(m.lists.GetAccountCount(3), 36);
    // Positions in the list of 36 accounts: 100 "標準" follows them.
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 1), 36);
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 2), 25);
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 3), 24);
    // Code 100 comes right after the 36 accounts, at position 37.
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 4), 37);
    EXPECT_EQ(m.data.GetIntAt(key::Option, 40), 1);

    // And off again: account 36 is then unknown and reads as position 0.
    ASSERT_EQ(ReadFile({OptionBlock({}), LayoutBlock({36, 24, 100})}), 1);
    EXPECT_EQ(m.Int(key::AccountExUse), 0);
    EXPECT_FALSE(m.lists.IsAccountExtended());
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 1), 0);
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 2), 24);
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 3), 25);
}

TEST_F(TerminalBlocksTest, OptionFortyIsOnlyStoredOnOtherModels) {
    // On models 1 and 2 option 40 is kept as a value but does not switch on the extended accounts.
    for (int model : {1, 2}) {
        SCOPED_TRACE(model);
        m.InitAll(model);
        ASSERT_EQ(Read(OptionBlock({40})), 0);
        EXPECT_EQ(m.data.GetIntAt(key::Option, 40), 1);
        EXPECT_EQ(m.Int(key::AccountExUse), 0);
        EXPECT_FALSE(m.lists.IsAccountExtended());
    }
}

TEST_F(TerminalBlocksTest, LayoutBlockCarriesAccountCodesWithChangeButtonFirst) {
    m.InitAll(1);
    Bytes golden;
    PutLong(golden, 5);
    golden.push_back(105); // position 73: "おつり"
    // The factory layout maps position p to code p for positions 1 to 72.
    for (int p = 1; p <= 72; ++p)
        golden.push_back(static_cast<std::uint8_t>(p));
    golden.push_back(0); // AccountPanel
    golden.push_back(0);
    golden.push_back(0);
    PutLong(golden, kClose);
    EXPECT_EQ(Write(5), golden);

    // Position 0 is "未使用" (255); a position outside the list and a missing
    // position carry 0.
    m.data.SetIntAt(key::AccountLayOut, 1, 0, 0);
    m.data.SetIntAt(key::AccountLayOut, 2, 500, 0);
    m.data.SetIntAt(key::AccountLayOut, 3, -1, 0);
    m.data.SetInt(key::AccountPanel, 2, 0);
    const Bytes written = Write(5);
    // Byte 5 is position 1, because byte 4 holds position 73.
    EXPECT_EQ(written[5], 255);
    EXPECT_EQ(written[6], 0);
    EXPECT_EQ(written[7], 0);
    // 4 + 1 + 72 = 77 is the first of the three trailing bytes, and it holds AccountPanel.
    EXPECT_EQ(written[77], 2);
}

TEST_F(TerminalBlocksTest, LayoutReaderStoresListPositionsAndZeroForUnknownCodes) {
    m.InitAll(2);
    // Model 2: 64 accounts, so 65 and 200 are unknown; position 73 has no key.
    ASSERT_EQ(Read(LayoutBlock({64, 65, 200, 255, 105, 0})), 0);
    // 255 is "not used" and reads as 0. Code 105 reads as 70, the sixth position after the 64
    // accounts. Code 0 reads as 0.
    const int expected[] = {64, 0, 0, 0, 64 + 6, 0};
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, p), expected[p - 1]) << p;
    // The leading 105 byte has no key to go to, and the reader creates no keys past position 72.
    EXPECT_FALSE(m.data.HasKey("AccountLayOut73"));
    EXPECT_FALSE(m.data.HasKey("AccountLayOut65"));
}

TEST_F(TerminalBlocksTest, SoftKeyBlockCarriesFunctionCodesAndBulkCounts) {
    m.InitAll(1);
    // Factory soft keys: positions 1,1,1,1,0,0,0,4 ("まとめ買い" 110, "なし" 0,
    // "おつり" 113) with counts 1,2,3,4,1,1,1,1.
    Bytes golden;
    PutLong(golden, 6);
    // Each pair is a code and its count; 113 at the last key is the code for position 4.
    for (int v : {110, 1, 110, 2, 110, 3, 110, 4, 0, 1, 0, 1, 0, 1, 113, 1})
        golden.push_back(static_cast<std::uint8_t>(v));
    PutLong(golden, kClose);
    EXPECT_EQ(Write(6), golden);

    // A position outside the list writes "なし".
    m.data.SetIntAt(key::SoftKey, 1, -1, 0);
    m.data.SetIntAt(key::SoftKey, 2, 99, 0);
    const Bytes written = Write(6);
    // Bytes 4 and 6 are the codes of keys 1 and 2, since each key takes two bytes after the id.
    EXPECT_EQ(written[4], 0);
    EXPECT_EQ(written[6], 0);

    Bytes block;
    PutLong(block, 6);
    for (int v : {134, 20, 116, 5, 0, 0, 131, 1, 110, 1, 110, 1, 110, 1, 110, 1})
        block.push_back(static_cast<std::uint8_t>(v));
    PutLong(block, kClose);
    ASSERT_EQ(Read(block), 0);
    EXPECT_EQ(m.data.GetIntAt(key::SoftKey, 1), 13); // "ＩＣカード３", the last entry
    EXPECT_EQ(m.data.GetIntAt(key::BulkCount, 1), 20);
    EXPECT_EQ(m.data.GetIntAt(key::SoftKey, 2), 0); // 116 is no function code
    // Key 4 carries code 131, which reads as position 10.
    EXPECT_EQ(m.data.GetIntAt(key::SoftKey, 4), 10);
}

// Values that a read does not give back as written, with the reason:
// - shop texts: every cell read is rebuilt from its code, so text cells take
//   Parameter "01000000" and BitmapID -1, and the record holds 24 cells;
// - options 51 to 128 travel and read as 0; options 19, 20 and 22 travel as 0
//   on models other than ＫＸ－Ｐ;
// - CardUnit 1 (P card) reads as 0, and the INI card payment follows;
// - an account layout position outside AccountItems travels as code 0, which
//   no entry carries: it reads as position 0.
struct Edits {
    int model;
    std::vector<int> layout; // positions 1.. of AccountLayOut
};

// The same edits go into the source and into the expected model, so the two differ only by the
// reader's changes listed above. Model 3 switches the extended accounts on along with option 40,
// so its layout positions above 24 survive the read.
void ApplyEdits(CModelGraph& g, const Edits& e) {
    CDataConfig& d = g.data;
    d.SetInt(key::TermNo, 321, 0);
    d.SetCharRecord(key::ShopName, ShopText("券売機食堂　駅前店"_sj), 0);
    d.SetCharRecord(key::ShopData2, ShopText("ＴＥＬ　０１２３"_sj), 0);
    d.SetInt(key::ShopCode, 654321, 0);
    for (int k : {4, 16, 19, 20, 22, 33, 50, 60, 100})
        d.SetIntAt(key::Option, k, 1, 0);
    // Turning off factory option 1 checks that an option set to 0 also comes back.
    d.SetIntAt(key::Option, 1, 0, 0);
    if (e.model == 3) {
        d.ApplyAccountExUse(1);
        d.SetIntAt(key::Option, 40, 1, 0);
    }
    d.SetInt(key::SalePatern, 2, 0);
    d.SetInt(key::_2Action, 2, 0);
    d.SetInt(key::AccountWiteTime, 99, 0);
    d.SetInt(key::ChangeWaitTime, 1, 0);
    // CardUnit 1 is the P card, which the reader corrects to 0 and lists as screen 3.
    d.SetInt(key::CardUnit, 1, 0);
    d.SetInt(key::ReducedTax, 10, 0);
    d.SetInt(key::TAX, 1050, 0);
    for (std::size_t i = 0; i < e.layout.size(); ++i)
        d.SetIntAt(key::AccountLayOut, static_cast<int>(i) + 1, e.layout[i], 0);
    d.SetInt(key::AccountPanel, 1, 0);
    const int softKeys[] = {13, 0, 6, 5, 9, 10, 2, 3};
    for (int k = 1; k <= 8; ++k) {
        d.SetIntAt(key::SoftKey, k, softKeys[k - 1], 0);
        d.SetIntAt(key::BulkCount, k, 21 - k, 0);
    }
}

// Mirrors the reader: cells holding text get Parameter "01000000" and BitmapID -1, and empty cells
// stay as they are.
std::vector<TYPE_MENU_CHAR> AsRead(std::vector<TYPE_MENU_CHAR> cells) {
    for (TYPE_MENU_CHAR& c : cells)
        if (!c.Char.empty()) {
            c.Parameter = "01000000";
            c.BitmapID = -1;
        }
    return cells;
}

TEST(TerminalBlocksRoundTrip, EditedValuesComeBackExceptWhereTheReaderChangesThem) {
    const Edits cases[] = {
        // ＫＸ－Ｐ: position 91 "ICカード3" is the last entry; 200 lies outside.
        {1, {72, 0, 91, 78, 200, 1}},
        // ＫＸ－Ｑ: 64 accounts, then 19 special ones.
        {2, {64, 83, 0, 200}},
        // ＫＸ－Ｒ with the extended accounts: account 36, then 100 "標準".
        {3, {36, 25, 55, 37, 200}},
    };
    for (const Edits& e : cases) {
        SCOPED_TRACE(e.model);
        CModelGraph src;
        src.InitAll(e.model);
        ApplyEdits(src, e);
        CFileIO srcIo(src.data, src.ini, src.lists, src.init);
        CArchiveWriter ar;
        std::vector<TYPE_SETTING_MENU> parts;
        // Part 0 is the header, followed by blocks 1 to 6.
        for (int p = 0; p <= 6; ++p)
            parts.push_back({static_cast<std::uint8_t>(p), p});
        ASSERT_EQ(srcIo.WriteFile(ar, parts, {}, {}), 0);

        CModelGraph dst;
        dst.InitAll(e.model);
        CFileIO dstIo(dst.data, dst.ini, dst.lists, dst.init);
        CArchiveReader in(ar.Data());
        ASSERT_EQ(dstIo.ReadFile(in), 1);

        CModelGraph expected;
        expected.InitAll(e.model);
        ApplyEdits(expected, e);
        CDataConfig& x = expected.data;
        for (const char* k : {key::ShopName, key::ShopAddress, key::ShopData1, key::ShopData2}) {
            std::vector<TYPE_MENU_CHAR> cells;
            x.GetCharRecord(k, cells);
            x.SetCharRecord(k, AsRead(cells), 0);
        }
        // 60 and 100 lie above 50, so they travel as 0.
        for (int k : {60, 100})
            x.SetIntAt(key::Option, k, 0, 0);
        if (e.model != 1)
            for (int k : {19, 20, 22})
                x.SetIntAt(key::Option, k, 0, 0);
        x.SetInt(key::CardUnit, 0, 0);
        // Only the value 200 lies outside every model's list; the other layout values come back
        // unchanged.
        for (std::size_t i = 0; i < e.layout.size(); ++i)
            if (e.layout[i] == 200)
                x.SetIntAt(key::AccountLayOut, static_cast<int>(i) + 1, 0, 0);

        EXPECT_EQ(DifferingKeys(dst.Snapshot(), expected.Snapshot()), std::vector<std::string>{});
        EXPECT_EQ(dst.ini.m_2Action, 2);
        EXPECT_EQ(dst.ini.m_cardUnit, 0);
        EXPECT_EQ(dst.lists.IsAccountExtended(), e.model == 3);
        // Options 19, 20 and 22 already travel as 0 on models 2 and 3, so the reader has nothing
        // to drop there, and screen 3 is the only correction.
        EXPECT_EQ(dstIo.CorrectedScreens(), std::vector<int>{3}); // the P card
    }
}

} // namespace
