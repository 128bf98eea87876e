// Settings blocks 34 to 38: the machine's network, the kitchen printers, the
// sold-out terminal, the child machines and the two paper rolls. Addresses
// travel as four bytes, ports as unsigned words, use flags as bits that are
// set for a peer in use (the store holds 0 for one in use).
#include "files/block_codec.h"
#include "files/file_io.h"
#include "model/data_config.h"
#include "model/keys.h"

#include <cstdint>

namespace {

// Block ids. Each writer puts its id first as a long and ends with CFileIO::kBlockClose. The
// readers begin at the first field after the id, and RegisterNetworkBlocks keys the table by these
// same ids.
constexpr int kNetworkBlock = 34;
constexpr int kKitchenPrinterBlock = 35;
constexpr int kSoldOutBlock = 36;
constexpr int kParentChildBlock = 37;
constexpr int kRollPaperBlock = 38;

constexpr int kOwnAddresses = 3; // address, subnet mask, default gateway
// Own ports are indexed 1..3 under NetworkKmPort and travel right after the three own addresses.
constexpr int kOwnPorts = 3;
// Four printers use bits 0..3 of their use byte.
constexpr int kKitchenPrinters = 4;
// Seven children use bits 0..6 of their use byte, so bit 7 always travels clear.
constexpr int kChildren = 7;
constexpr int kRolls = 2;

// Option byte of block 35.
constexpr int kPrintFormBit = 0x01;
constexpr int kMenuSizeBit = 0x02;
constexpr int kSeqNoType1Bit = 0x04;
constexpr int kSeqNoSizeBit = 0x08;
constexpr int kTermNoBit = 0x10; // set when the terminal number is printed (value 0)
// The sequence-number length (1..3) sits in bits 5 and 6. For example, length 2 gives 0x40 and
// length 3 gives 0x60. Bit 7 is taken by kSeqNoType2Bit, so the reader masks the shifted byte with
// 0x03.
constexpr int kSeqNoLenShift = 5;
constexpr int kSeqNoType2Bit = 0x80;

// Option byte of block 38.
constexpr int kPreTypeMask = 0x03;
// Bits 0 and 1 together hold the pre-cut type: 0x00 none, 0x02 front, 0x03 back.
constexpr int kPreTypeFront = 0x02;
constexpr int kPreTypeBack = 0x03;
constexpr int kPreTypeInvalid = 0x01; // no writer produces it
constexpr int kRollTypeBit = 0x04;
constexpr int kPreCatchBit = 0x08;
constexpr int kPaperTypeBit = 0x10;

// Writes n zero bytes and returns -1 at the first failed write. The bytes already written stay
// written.
int WriteZeros(CFileIO& io, CArchiveWriter& ar, int n) {
    for (int i = 0; i < n; ++i)
        if (io.WriteByte(ar, 0))
            return -1;
    return 0;
}

// Reads and discards n bytes, the counterpart of WriteZeros. A short read returns -1.
int SkipBytes(CFileIO& io, CArchiveReader& ar, int n) {
    for (int i = 0; i < n; ++i) {
        std::uint8_t reserved = 0;
        if (io.ReadByte(ar, reserved))
            return -1;
    }
    return 0;
}

// An address as four bytes in the order of its text; a missing key or a text
// without four parts gives four zeros (the store's getter sees to that).
int WriteAddress(CFileIO& io, CArchiveWriter& ar, const char* key, int index = 0) {
    // Index 0 reads the plain key; any index above 0 reads element `index` of an indexed key.
    std::uint8_t a = 0, b = 0, c = 0, d = 0;
    if (index > 0)
        io.Data().GetIpAddressAt(key, index, a, b, c, d);
    else
        io.Data().GetIpAddress(key, a, b, c, d);
    // The chained || stops at the first failed byte, so a failure can leave part of an address
    // written.
    return io.WriteByte(ar, a) || io.WriteByte(ar, b) || io.WriteByte(ar, c) || io.WriteByte(ar, d)
               ? -1
               : 0;
}

int ReadAddress(CFileIO& io, CArchiveReader& ar, const char* key, int index = 0) {
    // All four bytes are read before anything is stored, so a short read leaves the key unchanged.
    std::uint8_t a = 0, b = 0, c = 0, d = 0;
    if (io.ReadByte(ar, a) || io.ReadByte(ar, b) || io.ReadByte(ar, c) || io.ReadByte(ar, d))
        return -1;
    if (index > 0)
        io.Data().SetIpAddressAt(key, index, a, b, c, d, 0);
    else
        io.Data().SetIpAddress(key, a, b, c, d, 0);
    return 0;
}

// A port: the low 16 bits, read back unsigned (a missing port returns as 65535).
int WritePort(CFileIO& io, CArchiveWriter& ar, int value) {
    return io.WriteShort(ar, value);
}

int ReadPort(CFileIO& io, CArchiveReader& ar, const char* key, int index = 0) {
    std::uint16_t port = 0;
    // The port is read unsigned, so it is stored as 0..65535 and never negative.
    if (io.ReadShort(ar, port))
        return -1;
    if (index > 0)
        io.Data().SetIntAt(key, index, port, 0);
    else
        io.Data().SetInt(key, port, 0);
    return 0;
}

// Store 0 (in use) <-> use bit 1; any value but 0 counts as not in use.
constexpr bool InUse(int stored) {
    return stored == 0;
}
constexpr int UsedFromBit(int bit) {
    return bit ? 0 : 1;
}

// A bit of `mask` set in `bits` as the store value 1 or 0.
constexpr int Bit(int bits, int mask) {
    return (bits & mask) ? 1 : 0;
}

// Peers of blocks 35 and 37: address, port and a zero word each, with the use
// bits collected for the byte that follows them.
int WritePeers(CFileIO& io, CArchiveWriter& ar, int count, const char* ipKey, const char* portKey,
               const char* usedKey, int& useBits) {
    // Each peer takes 8 bytes: the address, the port as a word, and a zero word. Peer i is read
    // from index i of each key.
    const CDataConfig& data = io.Data();
    // Reset first so that nothing the caller left in useBits leaks into the byte.
    useBits = 0;
    for (int i = 1; i <= count; ++i) {
        // Peer i maps to bit i-1. With printers 1 and 3 in use (stored 0), useBits ends as 0x05.
        if (InUse(data.GetIntAt(usedKey, i)))
            useBits |= 1 << (i - 1);
        if (WriteAddress(io, ar, ipKey, i) || WritePort(io, ar, data.GetIntAt(portKey, i)) ||
            io.WriteShort(ar, 0))
            return -1;
    }
    return 0;
}

// Reads the same 8-byte records as WritePeers. The use bits are not part of them and are read by
// ReadUseBits once the block reaches that byte.
int ReadPeers(CFileIO& io, CArchiveReader& ar, int count, const char* ipKey, const char* portKey) {
    for (int i = 1; i <= count; ++i) {
        std::uint16_t reserved = 0;
        if (ReadAddress(io, ar, ipKey, i) || ReadPort(io, ar, portKey, i) ||
            io.ReadShort(ar, reserved))
            return -1;
    }
    return 0;
}

// Bit i-1 of the byte decides peer i. For count 4 and byte 0x05, peers 1 and 3 are stored as 0 and
// peers 2 and 4 as 1. Bits at or above count are ignored.
int ReadUseBits(CFileIO& io, CArchiveReader& ar, int count, const char* usedKey) {
    std::uint8_t bits = 0;
    if (io.ReadByte(ar, bits))
        return -1;
    for (int i = 1; i <= count; ++i)
        io.Data().SetIntAt(usedKey, i, UsedFromBit(Bit(bits, 1 << (i - 1))), 0);
    return 0;
}

// ---- Block 34: network ----

int WriteNetwork(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Layout: 3 own addresses (12 bytes), 3 own ports (6), PC port, PC address, PC use byte and 3
    // zero bytes.
    const CDataConfig& data = io.Data();
    if (io.WriteLong(ar, kNetworkBlock))
        return -1;
    for (int i = 1; i <= kOwnAddresses; ++i)
        if (WriteAddress(io, ar, key::NetworkKmAddress, i))
            return -1;
    for (int i = 1; i <= kOwnPorts; ++i)
        if (WritePort(io, ar, data.GetIntAt(key::NetworkKmPort, i)))
            return -1;
    // Here the port comes before the address, the reverse of the peer records. ReadNetwork keeps
    // the same order.
    if (WritePort(io, ar, data.GetInt(key::NetworkPcPort)) ||
        WriteAddress(io, ar, key::NetworkPcAddress) ||
        // The value with bit 0 flipped: 0 (in use) travels as 1.
        io.WriteByte(ar, data.GetInt(key::NetworkPcUsed) ^ 1) || WriteZeros(io, ar, 3))
        return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadNetwork(CFileIO& io, CArchiveReader& ar) {
    for (int i = 1; i <= kOwnAddresses; ++i)
        if (ReadAddress(io, ar, key::NetworkKmAddress, i))
            return -1;
    for (int i = 1; i <= kOwnPorts; ++i)
        if (ReadPort(io, ar, key::NetworkKmPort, i))
            return -1;
    if (ReadPort(io, ar, key::NetworkPcPort) || ReadAddress(io, ar, key::NetworkPcAddress))
        return -1;
    // The byte is read signed, so 0xFE comes back as -2, and -2 ^ 1 stores -1. This mirrors the
    // write of -1.
    std::int8_t used = 0;
    if (io.ReadByte(ar, used))
        return -1;
    io.Data().SetInt(key::NetworkPcUsed, used ^ 1, 0);
    // The three padding bytes written by WriteZeros(io, ar, 3).
    if (SkipBytes(io, ar, 3))
        return -1;
    // Reads what WriteLong(kBlockClose) put at the block's end.
    return io.ReadClose(ar);
}

// ---- Block 35: kitchen printers ----

int KitchenOptionBits(const CDataConfig& data) {
    // Each flag is set only for stored value 1 (or 0 for TermNo). Any other stored value leaves it
    // clear and reads back as 0.
    int bits = 0;
    if (data.GetInt(key::KitchenPrtPrintForm) == 1)
        bits |= kPrintFormBit;
    if (data.GetInt(key::KitchenPrtMenuSize) == 1)
        bits |= kMenuSizeBit;
    const int seqNoType = data.GetInt(key::KitchenPrtSeqNoType);
    // Type 1 sets bit 2 and type 2 sets bit 7. Any other type sets neither and is read back as
    // type 0.
    if (seqNoType == 1)
        bits |= kSeqNoType1Bit;
    else if (seqNoType == 2)
        bits |= kSeqNoType2Bit;
    if (data.GetInt(key::KitchenPrtSeqNoSize) == 1)
        bits |= kSeqNoSizeBit;
    if (data.GetInt(key::KitchenPrtTermNo) == 0)
        bits |= kTermNoBit;
    const int seqNoLen = data.GetInt(key::KitchenPrtSeqNoLen);
    // A length outside 1..3 leaves bits 5 and 6 clear and is read back as 0.
    if (seqNoLen >= 1 && seqNoLen <= 3)
        bits |= seqNoLen << kSeqNoLenShift;
    return bits;
}

int WriteKitchenPrinters(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    int useBits = 0;
    // Layout: 4 peers (32 bytes), option byte, use byte, reprint count, zero byte. WritePeers must
    // run before the use byte is written because it fills useBits. The left-to-right || keeps that
    // order.
    if (io.WriteLong(ar, kKitchenPrinterBlock) ||
        WritePeers(io, ar, kKitchenPrinters, key::KitchenPrtIP, key::KitchenPrtPort,
                   key::KitchenPrtUsed, useBits) ||
        io.WriteByte(ar, KitchenOptionBits(data)) || io.WriteByte(ar, useBits) ||
        io.WriteByte(ar, data.GetInt(key::KitchenPrtRePrintCount)) || io.WriteByte(ar, 0))
        return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadKitchenPrinters(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    if (ReadPeers(io, ar, kKitchenPrinters, key::KitchenPrtIP, key::KitchenPrtPort))
        return -1;
    std::uint8_t bits = 0;
    if (io.ReadByte(ar, bits))
        return -1;
    // Every flag below comes from the single option byte just read, before the use byte that
    // follows it.
    data.SetInt(key::KitchenPrtPrintForm, Bit(bits, kPrintFormBit), 0);
    data.SetInt(key::KitchenPrtMenuSize, Bit(bits, kMenuSizeBit), 0);
    const bool type1 = bits & kSeqNoType1Bit;
    const bool type2 = bits & kSeqNoType2Bit;
    if (type1 && type2)
        return -1; // no writer sets both
    // Only one of the two type bits can be set here, so this gives 1, 2 or 0 for neither.
    data.SetInt(key::KitchenPrtSeqNoType, type1 ? 1 : type2 ? 2 : 0, 0);
    data.SetInt(key::KitchenPrtSeqNoSize, Bit(bits, kSeqNoSizeBit), 0);
    // The inverse of the write: bit set means stored 0, clear means 1.
    data.SetInt(key::KitchenPrtTermNo, Bit(bits, kTermNoBit) ? 0 : 1, 0);
    data.SetInt(key::KitchenPrtSeqNoLen, (bits >> kSeqNoLenShift) & 0x03, 0);
    if (ReadUseBits(io, ar, kKitchenPrinters, key::KitchenPrtUsed))
        return -1;
    // The reprint count is read unsigned, so it is stored as 0..255.
    std::uint8_t count = 0;
    if (io.ReadByte(ar, count))
        return -1;
    data.SetInt(key::KitchenPrtRePrintCount, count, 0);
    // The trailing zero byte of the block.
    if (SkipBytes(io, ar, 1))
        return -1;
    return io.ReadClose(ar);
}

// ---- Block 36: sold-out terminal ----

int WriteSoldOutTerminal(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Layout: address, port, use byte, zero byte. Unlike block 34, the use byte is 1 for a
    // terminal in use (stored 0), and any other stored value sends 0.
    const CDataConfig& data = io.Data();
    if (io.WriteLong(ar, kSoldOutBlock) || WriteAddress(io, ar, key::SoldOutIP) ||
        WritePort(io, ar, data.GetInt(key::SoldOutPort)) ||
        io.WriteByte(ar, InUse(data.GetInt(key::SoldOutUsed)) ? 1 : 0) || io.WriteByte(ar, 0))
        return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadSoldOutTerminal(CFileIO& io, CArchiveReader& ar) {
    if (ReadAddress(io, ar, key::SoldOutIP) || ReadPort(io, ar, key::SoldOutPort))
        return -1;
    std::uint8_t used = 0;
    if (io.ReadByte(ar, used))
        return -1;
    // Only bit 0 of the use byte counts; the other bits are ignored.
    io.Data().SetInt(key::SoldOutUsed, UsedFromBit(used & 1), 0);
    if (SkipBytes(io, ar, 1))
        return -1;
    return io.ReadClose(ar);
}

// ---- Block 37: parent and child machines ----

int WriteParentChild(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Layout: 7 peers (56 bytes), use byte, 3 zero bytes.
    int useBits = 0;
    if (io.WriteLong(ar, kParentChildBlock) ||
        WritePeers(io, ar, kChildren, key::ChildIP, key::ChildPort, key::ChildUsed, useBits) ||
        io.WriteByte(ar, useBits) || WriteZeros(io, ar, 3))
        return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadParentChild(CFileIO& io, CArchiveReader& ar) {
    // Reads in write order. The chained || stops at the first failure, leaving the peers read so
    // far already stored.
    if (ReadPeers(io, ar, kChildren, key::ChildIP, key::ChildPort) ||
        ReadUseBits(io, ar, kChildren, key::ChildUsed) || SkipBytes(io, ar, 3))
        return -1;
    return io.ReadClose(ar);
}

// ---- Block 38: roll paper ----

int RollOptionBits(const CDataConfig& data, int r) {
    // r is the roll index, 1 or 2. Each flag is set only for stored value 1, and pre-cut types
    // other than 1 or 2 leave bits 0 and 1 clear.
    int bits = 0;
    const int preType = data.GetIntAt(key::RollPreType, r);
    if (preType == 1)
        bits |= kPreTypeFront;
    else if (preType == 2)
        bits |= kPreTypeBack;
    if (data.GetIntAt(key::RollType, r) == 1)
        bits |= kRollTypeBit;
    if (data.GetIntAt(key::RollPreCatch, r) == 1)
        bits |= kPreCatchBit;
    if (data.GetIntAt(key::RollPaperType, r) == 1)
        bits |= kPaperTypeBit;
    return bits;
}

int WriteRollPaper(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    // Layout after the id: per roll, 4 bytes (start position, perforations, option byte, zero
    // byte), roll 1 then roll 2.
    if (io.WriteLong(ar, kRollPaperBlock))
        return -1;
    for (int r = 1; r <= kRolls; ++r)
        if (io.WriteByte(ar, data.GetIntAt(key::RollPreStartPosition, r)) ||
            io.WriteByte(ar, data.GetIntAt(key::RollYTimesPerforations, r)) ||
            io.WriteByte(ar, RollOptionBits(data, r)) || io.WriteByte(ar, 0))
            return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadRollPaper(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    for (int r = 1; r <= kRolls; ++r) {
        // The start position is read unsigned (0..255) but the perforation count signed
        // (-128..127), so each comes back in that range.
        std::uint8_t start = 0;
        std::int8_t perforations = 0;
        std::uint8_t bits = 0;
        if (io.ReadByte(ar, start) || io.ReadByte(ar, perforations))
            return -1;
        data.SetIntAt(key::RollPreStartPosition, r, start, 0);
        data.SetIntAt(key::RollYTimesPerforations, r, perforations, 0);
        if (io.ReadByte(ar, bits))
            return -1;
        // Bits 0 and 1 give 0 for none, 2 for front and 3 for back. The remaining value 1 is
        // rejected just below.
        const int preBits = bits & kPreTypeMask;
        if (preBits == kPreTypeInvalid)
            return -1; // no writer produces it
        // Pre-cut bits 0x02 are stored as 1, 0x03 as 2, and 0x00 as 0.
        data.SetIntAt(key::RollPreType, r,
                      preBits == kPreTypeFront  ? 1
                      : preBits == kPreTypeBack ? 2
                                                : 0,
                      0);
        data.SetIntAt(key::RollType, r, Bit(bits, kRollTypeBit), 0);
        data.SetIntAt(key::RollPreCatch, r, Bit(bits, kPreCatchBit), 0);
        data.SetIntAt(key::RollPaperType, r, Bit(bits, kPaperTypeBit), 0);
        // The per-roll zero byte. A failure here or above leaves roll 1, and any fields of roll 2
        // already read, stored.
        if (SkipBytes(io, ar, 1))
            return -1;
    }
    return io.ReadClose(ar);
}

} // namespace

// Each table slot, indexed by block id, pairs that block's writer with its reader.
void RegisterNetworkBlocks(BlockTable& t) {
    t[kNetworkBlock] = {WriteNetwork, ReadNetwork};
    t[kKitchenPrinterBlock] = {WriteKitchenPrinters, ReadKitchenPrinters};
    t[kSoldOutBlock] = {WriteSoldOutTerminal, ReadSoldOutTerminal};
    t[kParentChildBlock] = {WriteParentChild, ReadParentChild};
    t[kRollPaperBlock] = {WriteRollPaper, ReadRollPaper};
}
