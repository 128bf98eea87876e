// Settings blocks 34 to 38: network, kitchen printers, sold-out terminal,
// parent and child machines, roll paper. Expected bytes are written out from
// the block layouts, never produced by the writer under test.
#include "model/keys.h"
#include "support/core/file_io_fixture.h"
#include "support/core/round_trip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The -2 long that ends every block.
const Bytes kClose = Longs({-2});

// Blocks 34 to 38 carry no menu number: the id long, the payload, then the close.
Bytes Block(int id, const Bytes& payload) {
    return Concat(Concat(Longs({id}), payload), kClose);
}

class NetworkBlocks : public FileIoFixture {
  protected:
    // No menus are passed, since each of these parts writes a single block.
    Bytes Written(int part) {
        CArchiveWriter ar;
        EXPECT_EQ(io.WriteBlock(ar, 0, part, {}, {}), 0);
        return ar.Data();
    }
    // `blocks` framed as a whole file: header first, end mark last.
    int ReadBlocks(const Bytes& blocks) {
        return Read(Concat(Concat(HeaderBlock(), blocks), EndMark()));
    }

    // On failure ASSERT_EQ leaves only the helper; 0 is the setters' success code.
    void SetInt(const char* k, int v) { ASSERT_EQ(m.data.SetInt(k, v, 0), 0) << k; }
    void SetIntAt(const char* k, int i, int v) {
        ASSERT_EQ(m.data.SetIntAt(k, i, v, 0), 0) << k << i;
    }
    void SetText(const char* k, const std::string& v) {
        ASSERT_EQ(m.data.SetString(k, v, 0), 0) << k;
    }
    void SetTextAt(const char* k, int i, const std::string& v) {
        ASSERT_EQ(m.data.SetStringAt(k, i, v, 0), 0) << k << i;
    }
    int IntAt(const char* k, int i) const { return m.data.GetIntAt(k, i); }
    std::string TextAt(const char* k, int i) const { return m.data.GetStringAt(k, i); }
};

TEST_F(NetworkBlocks, BlocksHaveTheirFixedLengthsOnEveryModel) {
    // id, payload and close
    const std::size_t lengths[] = {36, 44, 16, 68, 16};
    // Model 4 lacks some of these keys, yet its lengths stay the same.
    for (int model = 0; model <= 4; ++model) {
        m.InitAll(model);
        for (int id = 34; id <= 38; ++id)
            EXPECT_EQ(Written(id).size(), lengths[id - 34]) << "model " << model << " block " << id;
    }
}

// ---- Block 34 ----

const Bytes kNetworkBlock =
    Block(34, Concat(Concat(Bytes{192, 168, 1, 20, 255, 255, 255, 0, 0, 0, 0, 0},
                            Words({60000, 60001, 5000, 51000})),
                     Bytes{10, 0, 0, 5, 0x01, 0, 0, 0}));

TEST_F(NetworkBlocks, NetworkBlockCarriesAddressesPortsAndTheFlippedUseByte) {
    SetTextAt(key::NetworkKmAddress, 1, "192.168.1.20");
    SetTextAt(key::NetworkKmAddress, 2, "255.255.255.0");
    SetTextAt(key::NetworkKmAddress, 3, "10.0.0"); // not four parts: zeros
    SetIntAt(key::NetworkKmPort, 1, 60000);
    SetIntAt(key::NetworkKmPort, 2, 60001);
    SetIntAt(key::NetworkKmPort, 3, 5000);
    SetInt(key::NetworkPcPort, 51000);
    SetText(key::NetworkPcAddress, "10.0.0.5");
    // 0 travels as 0x01 in the use byte at payload offset 24, after three addresses (12), four
    // port words (8) and the PC address (4).
    SetInt(key::NetworkPcUsed, 0);
    EXPECT_EQ(Written(34), kNetworkBlock);

    // InitAll(1) resets the store, so every value checked below comes from the read and not from
    // the setup above.
    m.InitAll(1);
    ASSERT_EQ(ReadBlocks(kNetworkBlock), 1);
    EXPECT_EQ(TextAt(key::NetworkKmAddress, 1), "192.168.1.20");
    EXPECT_EQ(TextAt(key::NetworkKmAddress, 3), "0.0.0.0");
    EXPECT_EQ(IntAt(key::NetworkKmPort, 1), 60000); // read unsigned
    EXPECT_EQ(IntAt(key::NetworkKmPort, 3), 5000);
    EXPECT_EQ(m.Int(key::NetworkPcPort), 51000);
    EXPECT_EQ(m.data.GetString(key::NetworkPcAddress), "10.0.0.5");
    EXPECT_EQ(m.Int(key::NetworkPcUsed), 0);
}

TEST_F(NetworkBlocks, NetworkUseByteIsTheValueWithBitZeroFlipped) {
    const struct {
        int stored;
        std::uint8_t byte;
    } cases[] = {{0, 0x01}, {1, 0x00}, {-1, 0xFE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SetInt(key::NetworkPcUsed, c.stored);
        // Offset 4 + 24 is the use byte, counted past the id long.
        EXPECT_EQ(Written(34)[4 + 24], c.byte);
        // 7 is stored before each read so the read must overwrite it.
        SetInt(key::NetworkPcUsed, 7);
        Bytes block = kNetworkBlock;
        block[4 + 24] = c.byte;
        ASSERT_EQ(ReadBlocks(block), 1);
        EXPECT_EQ(m.Int(key::NetworkPcUsed), c.stored); // read signed
    }
}

// ---- Block 35 ----

// Printers 1 and 3 in use, option byte F1, reprint count 255.
const Bytes kKitchenBlock =
    Block(35, Concat(Concat(Concat(Bytes{192, 168, 1, 201}, Words({9100, 0})),
                            Concat(Bytes{192, 168, 1, 202}, Words({9101, 0}))),
                     Concat(Concat(Concat(Bytes{10, 0, 0, 3}, Words({65535, 0})),
                                   Concat(Bytes{0, 0, 0, 0}, Words({1, 0}))),
                            Bytes{0xF1, 0x05, 0xFF, 0x00})));

TEST_F(NetworkBlocks, KitchenPrinterBlockCarriesPrintersOptionBitsUseBitsAndReprintCount) {
    const char* ips[] = {"192.168.1.201", "192.168.1.202", "10.0.0.3", ""};
    // Port -1 travels as 0xFFFF and reads back as 65535; the empty fourth address travels as
    // zeros.
    const int ports[] = {9100, 9101, -1, 1};
    for (int i = 1; i <= 4; ++i) {
        SetTextAt(key::KitchenPrtIP, i, ips[i - 1]);
        SetIntAt(key::KitchenPrtPort, i, ports[i - 1]);
        // A stored 0 marks a printer in use and sets its bit, so printers 1 and 3 give use byte
        // 0x05.
        SetIntAt(key::KitchenPrtUsed, i, i % 2 == 1 ? 0 : 1);
    }
    // Option byte 0xF1 is print form 1 (0x01), sequence-number type 2 (0x80), terminal number 0
    // (0x10) and sequence-number length 3 (0x20 | 0x40). Menu size 0 and sequence-number size 0
    // leave their bits clear.
    SetInt(key::KitchenPrtPrintForm, 1);
    SetInt(key::KitchenPrtMenuSize, 0);
    SetInt(key::KitchenPrtSeqNoType, 2);
    SetInt(key::KitchenPrtSeqNoSize, 0);
    SetInt(key::KitchenPrtTermNo, 0);
    SetInt(key::KitchenPrtSeqNoLen, 3);
    // The reprint count fills a whole byte: 255 travels as 0xFF.
    SetInt(key::KitchenPrtRePrintCount, 255);
    EXPECT_EQ(Written(35), kKitchenBlock);

    m.InitAll(1);
    ASSERT_EQ(ReadBlocks(kKitchenBlock), 1);
    EXPECT_EQ(TextAt(key::KitchenPrtIP, 3), "10.0.0.3");
    EXPECT_EQ(TextAt(key::KitchenPrtIP, 4), "0.0.0.0");
    EXPECT_EQ(IntAt(key::KitchenPrtPort, 2), 9101);
    EXPECT_EQ(IntAt(key::KitchenPrtPort, 3), 65535); // the missing port comes back unsigned
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(IntAt(key::KitchenPrtUsed, i), i % 2 == 1 ? 0 : 1) << i;
    EXPECT_EQ(m.Int(key::KitchenPrtPrintForm), 1);
    EXPECT_EQ(m.Int(key::KitchenPrtMenuSize), 0);
    EXPECT_EQ(m.Int(key::KitchenPrtSeqNoType), 2);
    EXPECT_EQ(m.Int(key::KitchenPrtSeqNoSize), 0);
    EXPECT_EQ(m.Int(key::KitchenPrtTermNo), 0);
    EXPECT_EQ(m.Int(key::KitchenPrtSeqNoLen), 3);
    EXPECT_EQ(m.Int(key::KitchenPrtRePrintCount), 255);
}

TEST_F(NetworkBlocks, KitchenOptionBitsMapEachValue) {
    struct Options {
        int printForm, menuSize, seqNoType, seqNoSize, termNo, seqNoLen;
    };
    // Values the writer does not name leave their bits clear and read back as
    // 0 (1 for the terminal number).
    const struct {
        // Terminal number 0 sets 0x10 while 1 leaves it clear. Sequence type 1 sets 0x04 and 2
        // sets 0x80. Length 3 sets both 0x20 and 0x40, as the 0x7F case shows.
        Options written;
        std::uint8_t byte;
        Options read;
    } cases[] = {
        {{0, 0, 0, 0, 1, 0}, 0x00, {0, 0, 0, 0, 1, 0}},
        {{1, 0, 0, 0, 1, 0}, 0x01, {1, 0, 0, 0, 1, 0}},
        {{0, 1, 0, 0, 1, 0}, 0x02, {0, 1, 0, 0, 1, 0}},
        {{0, 0, 1, 0, 1, 0}, 0x04, {0, 0, 1, 0, 1, 0}},
        {{0, 0, 0, 1, 1, 0}, 0x08, {0, 0, 0, 1, 1, 0}},
        {{0, 0, 0, 0, 0, 0}, 0x10, {0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 1, 1}, 0x20, {0, 0, 0, 0, 1, 1}},
        {{0, 0, 0, 0, 1, 2}, 0x40, {0, 0, 0, 0, 1, 2}},
        {{0, 0, 2, 0, 1, 0}, 0x80, {0, 0, 2, 0, 1, 0}},
        {{1, 1, 1, 1, 0, 3}, 0x7F, {1, 1, 1, 1, 0, 3}},
        {{2, 5, 3, -1, 7, 4}, 0x00, {0, 0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << int(c.byte));
        SetInt(key::KitchenPrtPrintForm, c.written.printForm);
        SetInt(key::KitchenPrtMenuSize, c.written.menuSize);
        SetInt(key::KitchenPrtSeqNoType, c.written.seqNoType);
        SetInt(key::KitchenPrtSeqNoSize, c.written.seqNoSize);
        SetInt(key::KitchenPrtTermNo, c.written.termNo);
        SetInt(key::KitchenPrtSeqNoLen, c.written.seqNoLen);
        const Bytes block = Written(35);
        // Offset 4 + 32 is the option byte, after the id long and four printers of 8 bytes.
        EXPECT_EQ(block[4 + 32], c.byte);
        ASSERT_EQ(ReadBlocks(block), 1);
        EXPECT_EQ(m.Int(key::KitchenPrtPrintForm), c.read.printForm);
        EXPECT_EQ(m.Int(key::KitchenPrtMenuSize), c.read.menuSize);
        EXPECT_EQ(m.Int(key::KitchenPrtSeqNoType), c.read.seqNoType);
        EXPECT_EQ(m.Int(key::KitchenPrtSeqNoSize), c.read.seqNoSize);
        EXPECT_EQ(m.Int(key::KitchenPrtTermNo), c.read.termNo);
        EXPECT_EQ(m.Int(key::KitchenPrtSeqNoLen), c.read.seqNoLen);
    }
}

TEST_F(NetworkBlocks, KitchenOptionByteWithBothSequenceTypesFailsTheWholeRead) {
    // Both 0x84 and 0xFF set 0x04 and 0x80 together, sequence types 1 and 2 at once, and either
    // makes the whole read fail.
    for (std::uint8_t byte : {0x84, 0xFF}) {
        SCOPED_TRACE(int(byte));
        Bytes block = kKitchenBlock;
        block[4 + 32] = byte;
        const StringMap before = m.Snapshot();
        // Block 34 first, so the rollback has something to undo.
        EXPECT_EQ(ReadBlocks(Concat(kNetworkBlock, block)), 0);
        // The failed read leaves the store as it was, including the values from block 34.
        EXPECT_TRUE(m.Snapshot() == before);
    }
}

// ---- Block 36 ----

TEST_F(NetworkBlocks, SoldOutTerminalBlockFor10_0_0_5Port5000) {
    SetText(key::SoldOutIP, "10.0.0.5");
    SetInt(key::SoldOutPort, 5000);
    SetInt(key::SoldOutUsed, 0);
    // Port 5000 is 0x1388, sent high byte first; used 0 travels as 0x01.
    const Bytes block = Block(36, Bytes{10, 0, 0, 5, 0x13, 0x88, 0x01, 0x00});
    EXPECT_EQ(Written(36), block);

    m.InitAll(1);
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(m.data.GetString(key::SoldOutIP), "10.0.0.5");
    EXPECT_EQ(m.Int(key::SoldOutPort), 5000);
    EXPECT_EQ(m.Int(key::SoldOutUsed), 0);
}

TEST_F(NetworkBlocks, SoldOutUseFlagTravelsAsBitZeroOnly) {
    SetInt(key::SoldOutUsed, 7);
    // Only a stored 0 sets bit 0, so 7 gives 0x00.
    EXPECT_EQ(Written(36)[4 + 6], 0x00);
    const struct {
        std::uint8_t byte;
        int stored;
    } cases[] = {{0x00, 1}, {0x01, 0}, {0xFE, 1}, {0x03, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        SetInt(key::SoldOutUsed, 5);
        // The use byte sits at payload offset 6, after the four address bytes and the port word.
        ASSERT_EQ(ReadBlocks(Block(36, Bytes{1, 2, 3, 4, 0, 80, c.byte, 0})), 1);
        EXPECT_EQ(m.Int(key::SoldOutUsed), c.stored);
    }
}

// ---- Block 37 ----

TEST_F(NetworkBlocks, ParentChildBlockCarriesSevenChildrenAndTheirUseBits) {
    for (int i = 1; i <= 7; ++i) {
        SetTextAt(key::ChildIP, i, "172.16.0." + std::to_string(10 + i));
        SetIntAt(key::ChildPort, i, 60002 + i);
        // Children 2 and 7 are in use (stored 0) and set bits 1 and 6, so the use byte is 0x42.
        SetIntAt(key::ChildUsed, i, i == 2 || i == 7 ? 0 : 1);
    }
    // Child 4's port -1 travels as 0xFFFF and reads back as 65535.
    SetIntAt(key::ChildPort, 4, -1);
    Bytes payload;
    for (int i = 1; i <= 7; ++i)
        payload = Concat(Concat(payload, Bytes{172, 16, 0, static_cast<std::uint8_t>(10 + i)}),
                         Words({i == 4 ? 0xFFFF : 60002 + i, 0}));
    const Bytes block = Block(37, Concat(payload, Bytes{0x42, 0, 0, 0}));
    EXPECT_EQ(Written(37), block);

    m.InitAll(1);
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(TextAt(key::ChildIP, 7), "172.16.0.17");
    EXPECT_EQ(IntAt(key::ChildPort, 1), 60003);
    EXPECT_EQ(IntAt(key::ChildPort, 4), 65535);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(IntAt(key::ChildUsed, i), i == 2 || i == 7 ? 0 : 1) << i;
}

TEST_F(NetworkBlocks, MissingKeysTravelAsZeroAddressesAllOnesPortsAndPeersNotInUse) {
    // The converter board's store holds none of these keys.
    m.InitAll(4);
    Bytes payload;
    for (int i = 1; i <= 7; ++i)
        payload = Concat(Concat(payload, Bytes{0, 0, 0, 0}), Words({0xFFFF, 0}));
    const Bytes block = Block(37, Concat(payload, Bytes{0, 0, 0, 0}));
    // Missing addresses travel as zeros and missing ports as 0xFFFF. Missing use values leave
    // their bits clear, which means not in use.
    EXPECT_EQ(Written(37), block);
    EXPECT_EQ(Written(36), Block(36, Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0, 0}));

    m.InitAll(1);
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(TextAt(key::ChildIP, 4), "0.0.0.0");
    EXPECT_EQ(IntAt(key::ChildPort, 4), 65535);
    // A clear use bit reads as 1.
    EXPECT_EQ(IntAt(key::ChildUsed, 4), 1);
}

// ---- Block 38 ----

// Roll 1: start 200, perforations -3, pre-print mark on the front, roll type
// and paper type 1; roll 2: start 0, perforations 57, mark on the back, catch 1.
const Bytes kRollBlock = Block(38, Bytes{0xC8, 0xFD, 0x16, 0x00, 0x00, 0x39, 0x0B, 0x00});

TEST_F(NetworkBlocks, RollPaperBlockCarriesBothRolls) {
    // The columns are start position, perforations, pre-print type, roll type, pre-print catch and
    // paper type. In roll 2's option byte 0x0B, pre-print type 2 fills bits 0 and 1 (0x03) and
    // catch 1 sets 0x08.
    const int values[2][6] = {{200, -3, 1, 1, 0, 1}, {0, 57, 2, 0, 1, 0}};
    for (int r = 1; r <= 2; ++r) {
        const int* v = values[r - 1];
        SetIntAt(key::RollPreStartPosition, r, v[0]);
        SetIntAt(key::RollYTimesPerforations, r, v[1]);
        SetIntAt(key::RollPreType, r, v[2]);
        SetIntAt(key::RollType, r, v[3]);
        SetIntAt(key::RollPreCatch, r, v[4]);
        SetIntAt(key::RollPaperType, r, v[5]);
    }
    EXPECT_EQ(Written(38), kRollBlock);

    m.InitAll(1);
    ASSERT_EQ(ReadBlocks(kRollBlock), 1);
    for (int r = 1; r <= 2; ++r) {
        SCOPED_TRACE(r);
        const int* v = values[r - 1];
        EXPECT_EQ(IntAt(key::RollPreStartPosition, r), v[0]);   // unsigned
        EXPECT_EQ(IntAt(key::RollYTimesPerforations, r), v[1]); // signed
        EXPECT_EQ(IntAt(key::RollPreType, r), v[2]);
        EXPECT_EQ(IntAt(key::RollType, r), v[3]);
        EXPECT_EQ(IntAt(key::RollPreCatch, r), v[4]);
        EXPECT_EQ(IntAt(key::RollPaperType, r), v[5]);
    }
}

TEST_F(NetworkBlocks, RollPreTypeBits) {
    const struct {
        int written;
        std::uint8_t bits;
        int read;
    } cases[] = {{0, 0x00, 0}, {1, 0x02, 1}, {2, 0x03, 2}, {5, 0x00, 0}, {-1, 0x00, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        SetIntAt(key::RollPreType, 2, c.written);
        // The other options are cleared so the byte holds only the pre-print bits.
        for (const char* k : {key::RollType, key::RollPreCatch, key::RollPaperType})
            SetIntAt(k, 2, 0);
        const Bytes block = Written(38);
        // Offset 4 + 6 is roll 2's option byte: each roll has 4 bytes and its option byte is the
        // third.
        EXPECT_EQ(block[4 + 6], c.bits);
        ASSERT_EQ(ReadBlocks(block), 1);
        EXPECT_EQ(IntAt(key::RollPreType, 2), c.read);
    }
}

TEST_F(NetworkBlocks, RollOptionBitsAboveFourAreIgnored) {
    Bytes block = kRollBlock;
    // Bits 5 to 7 are set on roll 1's option byte.
    block[4 + 2] = 0xE0 | 0x16;
    ASSERT_EQ(ReadBlocks(block), 1);
    EXPECT_EQ(IntAt(key::RollPreType, 1), 1);
    EXPECT_EQ(IntAt(key::RollType, 1), 1);
    EXPECT_EQ(IntAt(key::RollPreCatch, 1), 0);
    EXPECT_EQ(IntAt(key::RollPaperType, 1), 1);
}

TEST_F(NetworkBlocks, RollPreTypeBitsZeroOneFailTheWholeRead) {
    for (int roll : {1, 2}) {
        SCOPED_TRACE(roll);
        Bytes block = kRollBlock;
        // Pair 0x01 is the one pre-print code the writer never produces; it fails the read on
        // either roll.
        block[4 + 4 * (roll - 1) + 2] = 0x01;
        const StringMap before = m.Snapshot();
        EXPECT_EQ(ReadBlocks(Concat(kNetworkBlock, block)), 0);
        EXPECT_TRUE(m.Snapshot() == before);
    }
}

TEST_F(NetworkBlocks, EveryReaderRefusesABlockWhoseCloseIsNotMinusTwo) {
    for (int id = 34; id <= 38; ++id) {
        SCOPED_TRACE(id);
        Bytes block = Written(id);
        // The close becomes -3.
        block.back() = 0xFD;
        const StringMap before = m.Snapshot();
        EXPECT_EQ(ReadBlocks(block), 0);
        EXPECT_TRUE(m.Snapshot() == before);
    }
}

// ---- Round trip ----

// Values inside every input range that differ from the factory defaults.
void EditNetwork(CDataConfig& d) {
    for (int i = 1; i <= 3; ++i) {
        // SetIpAddressAt takes the four parts of the address separately.
        d.SetIpAddressAt(key::NetworkKmAddress, i, 10, 1, 2, static_cast<std::uint8_t>(30 + i), 0);
        d.SetIntAt(key::NetworkKmPort, i, 61000 + i, 0);
    }
    d.SetInt(key::NetworkPcPort, 50999, 0);
    d.SetIpAddress(key::NetworkPcAddress, 10, 1, 2, 99, 0);
    d.SetInt(key::NetworkPcUsed, 0, 0);
    for (int i = 1; i <= 4; ++i) {
        d.SetIpAddressAt(key::KitchenPrtIP, i, 10, 1, 3, static_cast<std::uint8_t>(i), 0);
        d.SetIntAt(key::KitchenPrtPort, i, 9200 + i, 0);
        // Only kitchen printer 3 is stored as 1.
        d.SetIntAt(key::KitchenPrtUsed, i, i == 3 ? 1 : 0, 0);
    }
    d.SetInt(key::KitchenPrtPrintForm, 1, 0);
    d.SetInt(key::KitchenPrtMenuSize, 1, 0);
    d.SetInt(key::KitchenPrtTermNo, 0, 0);
    d.SetInt(key::KitchenPrtSeqNoType, 1, 0);
    d.SetInt(key::KitchenPrtSeqNoSize, 1, 0);
    d.SetInt(key::KitchenPrtSeqNoLen, 2, 0);
    d.SetInt(key::KitchenPrtRePrintCount, 37, 0);
    d.SetInt(key::SoldOutUsed, 0, 0);
    d.SetIpAddress(key::SoldOutIP, 10, 1, 4, 5, 0);
    d.SetInt(key::SoldOutPort, 52001, 0);
    for (int i = 1; i <= 7; ++i) {
        d.SetIpAddressAt(key::ChildIP, i, 10, 1, 5, static_cast<std::uint8_t>(i), 0);
        d.SetIntAt(key::ChildPort, i, 60100 + i, 0);
        d.SetIntAt(key::ChildUsed, i, i % 3 == 0 ? 1 : 0, 0);
    }
    for (int r = 1; r <= 2; ++r) {
        d.SetIntAt(key::RollType, r, 1, 0);
        d.SetIntAt(key::RollYTimesPerforations, r, 40 + r, 0);
        d.SetIntAt(key::RollPaperType, r, r - 1, 0);
        // Pre-print types 1 and 2 are the two non-zero pair codes the writer can send.
        d.SetIntAt(key::RollPreType, r, r, 0);
        d.SetIntAt(key::RollPreStartPosition, r, 150 + r, 0);
        d.SetIntAt(key::RollPreCatch, r, 2 - r, 0);
    }
}

// Every value inside its input range comes back unchanged: these readers
// change nothing they did not receive.
TEST(NetworkBlocksRoundTrip, EditedValuesComeBackOnEveryModel) {
    for (int model = 0; model <= 4; ++model) {
        SCOPED_TRACE(model);
        CModelGraph src;
        src.InitAll(model);
        const StringMap defaults = src.Snapshot();
        EditNetwork(src.data);
        const StringMap edited = src.Snapshot();
        // The inequality is skipped on model 4, whose store lacks at least the sold-out and child
        // keys.
        if (model != 4) {
            EXPECT_FALSE(edited == defaults);
        }
        // The header part {0, 0} is followed by parts 34 to 38.
        std::vector<TYPE_SETTING_MENU> parts{{0, 0}};
        for (int p = 34; p <= 38; ++p)
            parts.push_back({0, p});
        CModelGraph dst;
        dst.InitAll(model);
        std::vector<int> corrected;
        // CopyThroughFile returns 1 for a successful pass through a file. The test also requires
        // `corrected` to come back empty.
        ASSERT_EQ(CopyThroughFile(src, dst, parts, {}, {}, &corrected), 1);
        // `dst` must equal the edited source exactly, so every edited value survived the file
        // unchanged.
        EXPECT_TRUE(dst.Snapshot() == edited);
        EXPECT_TRUE(corrected.empty());
    }
}

} // namespace
