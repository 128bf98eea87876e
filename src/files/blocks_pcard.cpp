// Settings blocks 39 to 42: the P card's price class per card type, its
// deposit and sales accounts, the limit price and the addition switch.
#include "files/block_codec.h"
#include "files/file_io.h"
#include "model/data_config.h"
#include "model/keys.h"

#include <cstdint>

namespace {

// Block ids. Each writer puts its id first as a long and ends with CFileIO::kBlockClose. The
// readers begin with the first field after the id.
constexpr int kCardTypeBlock = 39;
constexpr int kDepositBlock = 40;
constexpr int kSalesBlock = 41;
constexpr int kSettingsBlock = 42;

// Card types 0..F in file order.
constexpr const char* kCardTypeKeys[] = {
    key::PCardType0, key::PCardType1, key::PCardType2, key::PCardType3,
    key::PCardType4, key::PCardType5, key::PCardType6, key::PCardType7,
    key::PCardType8, key::PCardType9, key::PCardTypeA, key::PCardTypeB,
    key::PCardTypeC, key::PCardTypeD, key::PCardTypeE, key::PCardTypeF,
};
constexpr int kNotUsedByte = 0xFF; // card type 0 (not used)

// Block 40 carries 3 purchase/issue pairs (24 bytes) and block 41 carries 2 (16 bytes).
constexpr int kDepositAccounts = 3;
constexpr int kSalesAccounts = 2;

// Pairs of purchase and issue accounts, one pair per index.
int WriteAccountPairs(CFileIO& io, CArchiveWriter& ar, int count, const char* purchaseKey,
                      const char* issueKey) {
    // For each index 1..count, the purchase long comes first, then the issue long.
    const CDataConfig& data = io.Data();
    for (int i = 1; i <= count; ++i)
        if (io.WriteLong(ar, data.GetIntAt(purchaseKey, i)) ||
            io.WriteLong(ar, data.GetIntAt(issueKey, i)))
            return -1;
    return 0;
}

int ReadAccountPairs(CFileIO& io, CArchiveReader& ar, int count, const char* purchaseKey,
                     const char* issueKey) {
    CDataConfig& data = io.Data();
    for (int i = 1; i <= count; ++i) {
        std::int32_t purchase = 0;
        std::int32_t issue = 0;
        // Both longs are read before either is stored, so a short read leaves that pair's keys
        // unchanged. Earlier pairs stay stored.
        if (io.ReadLong(ar, purchase) || io.ReadLong(ar, issue))
            return -1;
        data.SetIntAt(purchaseKey, i, purchase, 0);
        data.SetIntAt(issueKey, i, issue, 0);
    }
    return 0;
}

// ---- Block 39: card types ----

int WritePCardTypes(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (io.WriteLong(ar, kCardTypeBlock))
        return -1;
    // 16 bytes, one per card type, in the order of kCardTypeKeys.
    for (const char* k : kCardTypeKeys) {
        const int v = io.Data().GetInt(k);
        // Stored 0 goes out as 0xFF. Since 0xFF is read back as 0, the byte 0xFF always stands for
        // card type 0.
        if (io.WriteByte(ar, v == 0 ? kNotUsedByte : v))
            return -1;
    }
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadPCardTypes(CFileIO& io, CArchiveReader& ar) {
    for (const char* k : kCardTypeKeys) {
        std::uint8_t b = 0;
        if (io.ReadByte(ar, b))
            return -1;
        // The byte is read unsigned, so any byte but 0xFF is stored as 1..254 or 0, as read.
        io.Data().SetInt(k, b == kNotUsedByte ? 0 : b, 0);
    }
    return io.ReadClose(ar);
}

// ---- Block 40: deposit accounts ----

int WritePCardDeposit(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (io.WriteLong(ar, kDepositBlock) ||
        WriteAccountPairs(io, ar, kDepositAccounts, key::PCardDepositPurchase,
                          key::PCardDepositIssue))
        return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadPCardDeposit(CFileIO& io, CArchiveReader& ar) {
    if (ReadAccountPairs(io, ar, kDepositAccounts, key::PCardDepositPurchase,
                         key::PCardDepositIssue))
        return -1;
    return io.ReadClose(ar);
}

// ---- Block 41: sales accounts ----

int WritePCardSales(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (io.WriteLong(ar, kSalesBlock) ||
        WriteAccountPairs(io, ar, kSalesAccounts, key::PCardSalesPurchase, key::PCardSalesIssue))
        return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadPCardSales(CFileIO& io, CArchiveReader& ar) {
    if (ReadAccountPairs(io, ar, kSalesAccounts, key::PCardSalesPurchase, key::PCardSalesIssue))
        return -1;
    return io.ReadClose(ar);
}

// ---- Block 42: card settings ----

int WritePCardSettings(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Layout: limit price as a long, addition byte, three zero bytes.
    const CDataConfig& data = io.Data();
    // The addition switch travels inverted: stored 0 is the byte 1.
    if (io.WriteLong(ar, kSettingsBlock) || io.WriteLong(ar, data.GetInt(key::PCardLimitPrice)) ||
        io.WriteByte(ar, data.GetInt(key::PCardAdd) == 0 ? 1 : 0) || io.WriteByte(ar, 0) ||
        io.WriteByte(ar, 0) || io.WriteByte(ar, 0))
        return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadPCardSettings(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    std::int32_t limit = 0;
    std::uint8_t add = 0;
    if (io.ReadLong(ar, limit) || io.ReadByte(ar, add))
        return -1;
    data.SetInt(key::PCardLimitPrice, limit, 0);
    // Only bit 0 of the addition byte counts: set means stored 0, clear means stored 1.
    data.SetInt(key::PCardAdd, (add & 1) ? 0 : 1, 0);
    // The three padding bytes written after the addition byte.
    for (int i = 0; i < 3; ++i) {
        std::uint8_t reserved = 0;
        if (io.ReadByte(ar, reserved))
            return -1;
    }
    return io.ReadClose(ar);
}

} // namespace

// Each table slot, indexed by block id, pairs that block's writer with its reader.
void RegisterPCardBlocks(BlockTable& t) {
    t[kCardTypeBlock] = {WritePCardTypes, ReadPCardTypes};
    t[kDepositBlock] = {WritePCardDeposit, ReadPCardDeposit};
    t[kSalesBlock] = {WritePCardSales, ReadPCardSales};
    t[kSettingsBlock] = {WritePCardSettings, ReadPCardSettings};
}
