// Settings blocks 39 to 42: the P card's card types, deposit and sales
// accounts and settings. Expected bytes are written out from the block
// layouts, never produced by the writer under test.
#include "model/keys.h"
#include "support/core/file_io_fixture.h"
#include "support/core/round_trip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Tests the writer and reader of settings blocks 39 to 42 against byte strings built by hand.
// Every block is framed as an id long, a payload and a closing long of -2. Written turns one block
// of the fixture's model into bytes through io.WriteBlock. ReadBlocks wraps blocks between a
// header block and the end mark and reads them as a whole file. Most tests set values, compare the
// written bytes, then re-initialise the model and read the bytes back. The last test copies edited
// values through a file on models 0 to 4.
const Bytes kClose = Longs({-2});

// The payload goes between its id and the -2 close, so Block(39, 16 bytes) is 4 + 16 + 4 = 24
// bytes, the first entry of the length table below.
Bytes Block(int id, const Bytes& payload) {
    return Concat(Concat(Longs({id}), payload), kClose);
}

// Index t holds the key of card type t, so loops over t can pair a key with a value such as t % 4.
constexpr const char* kCardTypes[] = {
    key::PCardType0, key::PCardType1, key::PCardType2, key::PCardType3,
    key::PCardType4, key::PCardType5, key::PCardType6, key::PCardType7,
    key::PCardType8, key::PCardType9, key::PCardTypeA, key::PCardTypeB,
    key::PCardTypeC, key::PCardTypeD, key::PCardTypeE, key::PCardTypeF,
};

class PCardBlocks : public FileIoFixture {
  protected:
    // The result includes the id and the close, so block.back() is the last byte of the close and
    // index 4 is the first payload byte.
    Bytes Written(int part) {
        CArchiveWriter ar;
        EXPECT_EQ(io.WriteBlock(ar, 0, part, {}, {}), 0);
        return ar.Data();
    }
    // This goes through the whole-file reader, which returns 1 when every block is accepted and 0
    // when one is refused.
    int ReadBlocks(const Bytes& blocks) {
        return Read(Concat(Concat(HeaderBlock(), blocks), EndMark()));
    }

    // An ASSERT in a helper leaves only the helper, so the calling test carries on; the key and
    // index are printed on failure.
    void SetInt(const char* k, int v) { ASSERT_EQ(m.data.SetInt(k, v, 0), 0) << k; }
    void SetIntAt(const char* k, int i, int v) {
        ASSERT_EQ(m.data.SetIntAt(k, i, v, 0), 0) << k << i;
    }
    int IntAt(const char* k, int i) const { return m.data.GetIntAt(k, i); }
};

TEST_F(PCardBlocks, BlocksHaveTheirFixedLengthsOnEveryModel) {
    // Traced from the payloads: 39 holds 16 bytes (24), 40 holds six longs (4 + 24 + 4 = 32), 41
    // holds four longs (24), and 42 holds a long plus four bytes (16).
    const std::size_t lengths[] = {24, 32, 24, 16};
    // Model 4 is included, so the lengths must hold even where the P-card keys are absent.
    for (int model = 0; model <= 4; ++model) {
        m.InitAll(model);
        for (int id = 39; id <= 42; ++id)
            EXPECT_EQ(Written(id).size(), lengths[id - 39]) << "model " << model << " block " << id;
    }
}

// Card types 0..F holding 0, 1, 2, 3, 0, 1, ...: "not used" travels as FF.
const Bytes kCardTypeBlock =
    Block(39, Bytes{0xFF, 1, 2, 3, 0xFF, 1, 2, 3, 0xFF, 1, 2, 3, 0xFF, 1, 2, 3});

TEST_F(PCardBlocks, CardTypesTravelAsPriceClassesWithFfForNotUsed) {
    // Value 0 must go out as FF, while 1 to 3 go out as themselves.
    for (int t = 0; t < 16; ++t)
        SetInt(kCardTypes[t], t % 4);
    EXPECT_EQ(Written(39), kCardTypeBlock);

    m.InitAll(1);
    // Card type 0 is set to 2 first, so the check proves that reading FF stores 0 rather than
    // leaving the old value.
    SetInt(key::PCardType0, 2);
    ASSERT_EQ(ReadBlocks(kCardTypeBlock), 1);
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(m.Int(kCardTypes[t]), t % 4) << t;
}

TEST_F(PCardBlocks, CardTypeBytesReadUnsignedWithZeroAlsoNotUsed) {
    Bytes block = kCardTypeBlock;
    // Byte 4 + t is card type t because the 4-byte id comes first.
    block[4 + 0] = 0x00;
    block[4 + 1] = 0x07;
    // A signed read would turn 0x80 into -128; the check for 128 proves the byte is read unsigned.
    block[4 + 15] = 0x80;
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(m.Int(key::PCardType0), 0);
    EXPECT_EQ(m.Int(key::PCardType1), 7);
    EXPECT_EQ(m.Int(key::PCardTypeF), 128);
}

TEST_F(PCardBlocks, MissingCardTypeIsWrittenAsNotUsed) {
    m.InitAll(4); // the converter board holds no P-card keys
    // All 16 bytes are FF, so a missing key is written as "not used".
    EXPECT_EQ(Written(39), Block(39, Bytes(16, 0xFF)));
}

TEST_F(PCardBlocks, DepositAndSalesAccountsAlternatePurchaseAndIssueAsSignedLongs) {
    // -5 checks the sign and 70000 checks that values above 16 bits survive; each row is written
    // as purchase, then issue.
    const int deposit[3][2] = {{100, 200}, {-5, 30000}, {0, 70000}};
    for (int i = 1; i <= 3; ++i) {
        SetIntAt(key::PCardDepositPurchase, i, deposit[i - 1][0]);
        SetIntAt(key::PCardDepositIssue, i, deposit[i - 1][1]);
    }
    SetIntAt(key::PCardSalesPurchase, 1, 1500);
    SetIntAt(key::PCardSalesIssue, 1, -1);
    SetIntAt(key::PCardSalesPurchase, 2, 2);
    SetIntAt(key::PCardSalesIssue, 2, 29999);
    const Bytes depositBlock = Block(40, Longs({100, 200, -5, 30000, 0, 70000}));
    const Bytes salesBlock = Block(41, Longs({1500, -1, 2, 29999}));
    EXPECT_EQ(Written(40), depositBlock);
    EXPECT_EQ(Written(41), salesBlock);

    // Re-initialising the model before the read means the checked values can only come from the
    // blocks.
    m.InitAll(1);
    ASSERT_EQ(ReadBlocks(Concat(depositBlock, salesBlock)), 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(IntAt(key::PCardDepositPurchase, i), deposit[i - 1][0]) << i;
        EXPECT_EQ(IntAt(key::PCardDepositIssue, i), deposit[i - 1][1]) << i;
    }
    EXPECT_EQ(IntAt(key::PCardSalesPurchase, 1), 1500);
    EXPECT_EQ(IntAt(key::PCardSalesIssue, 1), -1);
    EXPECT_EQ(IntAt(key::PCardSalesPurchase, 2), 2);
    EXPECT_EQ(IntAt(key::PCardSalesIssue, 2), 29999);
}

TEST_F(PCardBlocks, SettingsBlockCarriesLimitPriceAndTheInvertedAdditionSwitch) {
    SetInt(key::PCardLimitPrice, 30000);
    SetInt(key::PCardAdd, 0);
    // The addition switch is inverted: PCardAdd 0 is written as byte 0x01 after the 4-byte limit
    // price.
    const Bytes block = Block(42, Concat(Longs({30000}), Bytes{0x01, 0, 0, 0}));
    EXPECT_EQ(Written(42), block);
    for (int add : {1, 2, -1}) {
        SetInt(key::PCardAdd, add);
        // Byte 8 follows the id (4 bytes) and the price (4 bytes); every nonzero addition value,
        // -1 included, is written as 0x00.
        EXPECT_EQ(Written(42)[8], 0x00) << add;
    }

    m.InitAll(1);
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(m.Int(key::PCardLimitPrice), 30000);
    EXPECT_EQ(m.Int(key::PCardAdd), 0);
}

TEST_F(PCardBlocks, AdditionSwitchIsReadFromItsLowestBit) {
    const struct {
        std::uint8_t byte;
        // Only bit 0 counts: 0x02 has it clear and stores 1, and 0xFF has it set and stores 0. The
        // trailing bytes 1, 2, 3 are ignored.
        int stored;
    } cases[] = {{0x00, 1}, {0x01, 0}, {0x02, 1}, {0xFF, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        // The value 9 is set before each read, so every stored 0 or 1 must have been written by
        // the reader.
        SetInt(key::PCardAdd, 9);
        ASSERT_EQ(ReadBlocks(Block(42, Concat(Longs({-7}), Bytes{c.byte, 1, 2, 3}))), 1);
        EXPECT_EQ(m.Int(key::PCardAdd), c.stored);
        // A limit price of -7 shows that the price long is read signed.
        EXPECT_EQ(m.Int(key::PCardLimitPrice), -7);
    }
}

TEST_F(PCardBlocks, EveryReaderRefusesABlockWhoseCloseIsNotMinusTwo) {
    for (int id = 39; id <= 42; ++id) {
        SCOPED_TRACE(id);
        Bytes block = Written(id);
        // Changing the last byte makes the close differ from -2.
        block.back() = 0xFD;
        // Values the block already stored are rolled back with the rest.
        block[4] ^= 0x01;
        const StringMap before = m.Snapshot();
        // The refused block follows a valid card-type block, and the whole read must return 0 with
        // the store unchanged.
        EXPECT_EQ(ReadBlocks(Concat(kCardTypeBlock, block)), 0);
        EXPECT_TRUE(m.Snapshot() == before);
    }
}

// Parts 0 and 39 to 42 are written from an edited model and read into a freshly initialised one on
// every model. The result must equal the edited snapshot, with no screen corrected.
TEST(PCardBlocksRoundTrip, EditedValuesComeBackOnEveryModel) {
    for (int model = 0; model <= 4; ++model) {
        SCOPED_TRACE(model);
        CModelGraph src;
        src.InitAll(model);
        const StringMap defaults = src.Snapshot();
        CDataConfig& d = src.data;
        for (int t = 0; t < 16; ++t)
            d.SetInt(kCardTypes[t], (t + 1) % 4, 0);
        for (int i = 1; i <= 3; ++i) {
            d.SetIntAt(key::PCardDepositPurchase, i, 1000 * i, 0);
            d.SetIntAt(key::PCardDepositIssue, i, 1000 * i + 500, 0);
        }
        for (int i = 1; i <= 2; ++i) {
            d.SetIntAt(key::PCardSalesPurchase, i, 2000 * i, 0);
            d.SetIntAt(key::PCardSalesIssue, i, 2000 * i + 1, 0);
        }
        d.SetInt(key::PCardLimitPrice, 12345, 0);
        d.SetInt(key::PCardAdd, 0, 0);
        const StringMap edited = src.Snapshot();
        // On model 4 the edits may leave the store equal to its defaults, so the difference is
        // only required on the other models.
        if (model != 4) {
            EXPECT_FALSE(edited == defaults);
        }

        // Part 0 comes first, followed by one entry for each block from 39 to 42.
        std::vector<TYPE_SETTING_MENU> parts{{0, 0}};
        for (int p = 39; p <= 42; ++p)
            parts.push_back({0, p});
        CModelGraph dst;
        dst.InitAll(model);
        std::vector<int> corrected;
        ASSERT_EQ(CopyThroughFile(src, dst, parts, {}, {}, &corrected), 1);
        EXPECT_TRUE(dst.Snapshot() == edited);
        EXPECT_TRUE(corrected.empty());
    }
}

} // namespace
