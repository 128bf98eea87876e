// Factory values of the network peers, kitchen printers, sold-out terminal,
// parent and child machines, the card payments, FTP and the converter board.
#include "model/data_init.h"

#include "model/data_init_util.h"
#include "model/keys.h"

#include <array>
#include <cstdint>

namespace {

using data_init::WriteInt;
using data_init::WriteIntAt;
using data_init::WriteIp;
using data_init::WriteIpAt;
using data_init::WriteText;
using data_init::WriteTextAt;

using Address = std::array<std::uint8_t, 4>;

// Selects which payload field WriteAt reads: `number` for Number, `text` for Text, `ip` for Ip.
// The other two are filled with empty values and not used.
enum class Kind { Number, Text, Ip };

// The default of one key, or of the same value under the indices first..last.
struct Default {
    const char* key;
    // The range first..last is inclusive. With both at 0, Write makes a single pass with index 0,
    // and WriteAt turns that into the unindexed write.
    int first; // 0: the key alone
    int last;
    Kind kind;
    int number;
    const char* text;
    Address ip;
};

// A `last` of 0 collapses the range to `first`. Number(k, 60000, 1) covers index 1 only, while
// Number(k, 0, 1, 13) writes 0 under indices 1 to 13.
constexpr Default Number(const char* k, int value, int first = 0, int last = 0) {
    return {k, first, last ? last : first, Kind::Number, value, "", {}};
}

// The text defaults to the empty string, so Text(key::FtpFolder, "", 1, 3) writes three empty
// folder names.
constexpr Default Text(const char* k, const char* value = "", int first = 0, int last = 0) {
    return {k, first, last ? last : first, Kind::Text, 0, value, {}};
}

// An Ip row takes one index, never a range; index 0 writes the bare key.
constexpr Default Ip(const char* k, Address value, int index = 0) {
    return {k, index, index, Kind::Ip, 0, "", value};
}

// Index 0 picks the unindexed writer and any other index picks the matching ...At writer, so one
// row shape serves both kinds of key.
void WriteAt(CDataConfig& data, const Default& d, int index) {
    switch (d.kind) {
    case Kind::Number:
        index ? WriteIntAt(data, d.key, index, d.number) : WriteInt(data, d.key, d.number);
        break;
    case Kind::Text:
        index ? WriteTextAt(data, d.key, index, d.text) : WriteText(data, d.key, d.text);
        break;
    case Kind::Ip: {
        // The four octets are passed as separate bytes in address order, e.g. Local(1) gives 192,
        // 168, 1, 1.
        const auto& [a, b, c, e] = d.ip;
        index ? WriteIpAt(data, d.key, index, a, b, c, e) : WriteIp(data, d.key, a, b, c, e);
        break;
    }
    }
}

// Writes the rows in array order, each over its indices from first to last. The order of a table
// is therefore the order of the writes into the store.
template <std::size_t N>
void Write(CDataConfig& data, const Default (&rows)[N]) {
    for (const Default& d : rows)
        for (int i = d.first; i <= d.last; ++i) WriteAt(data, d, i);
}

// The machines' local network: 192.168.1.x.
constexpr Address Local(int host) { return {192, 168, 1, static_cast<std::uint8_t>(host)}; }

// Used where the host byte depends on the loop index, so the address cannot be a constant table
// row.
void WriteLocalAt(CDataConfig& data, const char* k, int index, int host) {
    const Address ip = Local(host);
    WriteIpAt(data, k, index, ip[0], ip[1], ip[2], ip[3]);
}

constexpr Default kNetwork[] = {
    Ip(key::NetworkKmAddress, Local(1), 1),
    Ip(key::NetworkKmAddress, {255, 255, 255, 0}, 2),
    Ip(key::NetworkKmAddress, {0, 0, 0, 0}, 3),
    // 59999 plus the index
    Number(key::NetworkKmPort, 60000, 1),
    Number(key::NetworkKmPort, 60001, 2),
    Number(key::NetworkKmPort, 60002, 3),
    // "1": the PC is not connected.
    Text(key::NetworkPcUsed, "1"),
    Ip(key::NetworkPcAddress, Local(100)),
    Number(key::NetworkPcPort, 51000),
};

constexpr int kKitchenPrinters = 4;

// Written once, without an index, after the per-printer loop in InitKitchenPrinter.
constexpr Default kKitchenPrinterCommon[] = {
    Number(key::KitchenPrtPrintForm, 0),
    Number(key::KitchenPrtMenuSize, 0),
    Number(key::KitchenPrtTermNo, 1),
    Number(key::KitchenPrtSeqNoType, 0),
    Number(key::KitchenPrtSeqNoSize, 0),
    Number(key::KitchenPrtSeqNoLen, 0),
    Number(key::KitchenPrtRePrintCount, 100),
};

constexpr Default kSoldOutTerminal[] = {
    Number(key::SoldOutUsed, 1),
    Ip(key::SoldOutIP, Local(205)),
    Number(key::SoldOutPort, 52000),
};

constexpr int kChildren = 7;

constexpr Default kPCardAmounts[] = {
    Number(key::PCardLimitPrice, 30000),
    Number(key::PCardAdd, 1),
};

// Card types 0 to F are keys of their own, consecutive in the key table.
static_assert(key::P_PCardTypeF - key::P_PCardType0 + 1 == 16);
// The twelve ID-card layout keys, position and length of each field in turn.
static_assert(key::P_IdLimitLen - key::P_IdCompanyPos + 1 == 12);

// The number of rows of IdRankCode, IdPosi and IdPriceRank.
constexpr int kIdTableSize = 16;
// Rows 1 to 3 of IdPriceRank get their own number as rank; rows 4 to 16 get 0.
constexpr int kIdPriceRanks = 3;
constexpr int kIdCodePositions = 69;
constexpr int kIdNegaLen = 32;
constexpr int kIdNegaEntries = 5000;

constexpr Default kIdCardRanks[] = {
    Number(key::IdCollation, 0),
    Text(key::IdRankCode, "", 1, kIdTableSize),
};

constexpr Default kIdCardPositions[] = {
    Text(key::IdPosi, "", 1, kIdTableSize),
    Number(key::IdNegaLen, kIdNegaLen),
};

// One key whose default depends only on whether the model is kModelKxq.
struct IcRow {
    const char* key;
    int other; // every model but ＫＸ－Ｑ
    int kxq;
};

constexpr IcRow kIcCard[] = {
    {key::IcTimeOut, 10, 60},
    {key::IcRetryTime, 30, 30},
    {key::IcRemainTimeOut, 10, 10},
    {key::IcRemainShowTime, 3, 3},
    {key::IcPattern, 1, 1},
    {key::IcPrice, 0, 0},
    {key::Ic2_TimeOut, 20, 60},
    {key::Ic2_RetryTime, 20, 30},
    {key::Ic2_RemainTimeOut, 10, 10},
    {key::Ic2_RemainShowTime, 3, 3},
    {key::Ic2_Pattern, 1, 1},
    {key::Ic2_Price, 0, 0},
    {key::Ic2_LimitPrice, 20000, 20000},
};

// Written after the mask rows, with the same column choice as kIcCard.
constexpr IcRow kIcReader[] = {
    {key::Ic2_ReaderType, 0, 2},
    {key::Ic2_MultiInfo, 0, 1},
};

// Only this model number takes the `kxq` column; every other value, including 0 and 4, takes
// `other`.
constexpr int kModelKxq = 2;

// Mask bits 1, 2 and 13 to 16 are on, the others off.
constexpr std::array<int, 16> kIcMask = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};

constexpr Default kFtp[] = {
    Number(key::FtpKmPort, 21, 1),
    Number(key::FtpKmPort, 20, 2),
    Text(key::FtpKmID),
    Text(key::FtpKmPassWord),
    Ip(key::FtpPcAddress, Local(200)),
    Number(key::FtpPcPort, 21),
    Text(key::FtpPcID),
    Text(key::FtpPcPassWord),
    Text(key::FtpPcSavePassWord),
    Text(key::FtpFolder, "", 1, 3),
    Number(key::FtpSendTiming, 0),
    Text(key::FtpSendTime),
    Number(key::FtpRtryCnt, 3),
    Number(key::FtpRtryInterval, 10),
    Text(key::FtpSetTime, "", 1, 12),
    Number(key::FtpFileKind, 0, 1, 13),
    Number(key::FtpKmMode, 0),
    Number(key::FtpKmForm, 0),
    Number(key::FtpStatusKind, 0, 1, 2),
};

constexpr Default kGatewayBoard[] = {
    Ip(key::IFB_IP, Local(100)),
    Ip(key::IFB_Mask, {255, 255, 255, 0}),
    Ip(key::IFB_Gate, {0, 0, 0, 0}),
    Number(key::IFB_TransType, -1),
    Number(key::IFB_TransSpeed, 100),
    Number(key::IFB_Port, 51000),
    Number(key::IFB_CommID, 123),
    Number(key::IFB_Speed, 9600),
    Number(key::IFB_DataBit, 8),
    Number(key::IFB_StopBit, 0),
    Number(key::IFB_Parity, 0),
    Number(key::IFB_Retry, 3),
    Number(key::IFB_ShopNo, 1),
    Number(key::IFB_TermNo, 1),
    Number(key::IFB_AccountNo, 40),
    Ip(key::IFB_KX_IP, Local(1)),
    Number(key::IFB_KX_Port, 60000),
    Number(key::IFB_KX_Retry, 3),
    Number(key::IFB_KX_RsvTmout, 10),
    Number(key::IFB_KX_RspTmout, 10),
    Number(key::IFB_KX_RetryInter, 10),
};

} // namespace

void CDataInit::InitNetwork() { Write(m_data, kNetwork); }

// Printer i gets 192.168.1.(200 + i), so printers 1 to 4 sit at .201 to .204, all on port 9100.
void CDataInit::InitKitchenPrinter() {
    for (int i = 1; i <= kKitchenPrinters; ++i) {
        WriteIntAt(m_data, key::KitchenPrtUsed, i, 1);
        WriteLocalAt(m_data, key::KitchenPrtIP, i, 200 + i);
        WriteIntAt(m_data, key::KitchenPrtPort, i, 9100);
    }
    Write(m_data, kKitchenPrinterCommon);
}

void CDataInit::InitSoldOutTerminal() { Write(m_data, kSoldOutTerminal); }

// Child i gets 192.168.1.(i + 1), i.e. .2 to .8 for the seven children, next to the .1 of
// NetworkKmAddress 1. Every child uses port 60002.
void CDataInit::InitParentChild() {
    for (int i = 1; i <= kChildren; ++i) {
        WriteIntAt(m_data, key::ChildUsed, i, 1);
        WriteLocalAt(m_data, key::ChildIP, i, i + 1);
        WriteIntAt(m_data, key::ChildPort, i, 60002);
    }
}

// key::Text maps a key-table position to its key name. The static_assert above fixes the count at
// 16 writes, types 0 to F.
void CDataInit::InitPCard() {
    for (int pos = key::P_PCardType0; pos <= key::P_PCardTypeF; ++pos)
        WriteInt(m_data, key::Text(pos), 0);
    for (int i = 1; i <= 3; ++i) {
        WriteIntAt(m_data, key::PCardDepositPurchase, i, 0);
        WriteIntAt(m_data, key::PCardDepositIssue, i, 0);
    }
    for (int i = 1; i <= 2; ++i) {
        WriteIntAt(m_data, key::PCardSalesPurchase, i, 0);
        WriteIntAt(m_data, key::PCardSalesIssue, i, 0);
    }
    Write(m_data, kPCardAmounts);
}

// The writes run in this order: the field layout, the rank table, the price ranks, the code
// shuffle as identity (position i holds i), the positive list and the negative list.
void CDataInit::InitIdCard() {
    // -1: the field is not on the card.
    for (int pos = key::P_IdCompanyPos; pos <= key::P_IdLimitLen; ++pos)
        WriteInt(m_data, key::Text(pos), -1);
    Write(m_data, kIdCardRanks);
    for (int i = 1; i <= kIdTableSize; ++i)
        WriteIntAt(m_data, key::IdPriceRank, i, i <= kIdPriceRanks ? i : 0);
    // The code positions in their own order.
    for (int i = 1; i <= kIdCodePositions; ++i) WriteIntAt(m_data, key::IdCodeShuffle, i, i);
    Write(m_data, kIdCardPositions);
    // InitIdNega writes IdNegaLen again with the same 32, so the length agrees whether the
    // negative list is reset alone or with the whole ID card.
    InitIdNega();
}

// Public on its own, so the 5000-row negative list can be emptied without touching the rest of the
// ID-card settings.
void CDataInit::InitIdNega() {
    WriteInt(m_data, key::IdNegaLen, kIdNegaLen);
    // Count -1 marks an empty row.
    for (int i = 1; i <= kIdNegaEntries; ++i) {
        WriteTextAt(m_data, key::IdNega, i, "");
        WriteIntAt(m_data, key::IdCount, i, -1);
    }
}

void CDataInit::InitIcCard(int model) {
    // For example, IcTimeOut becomes 60 for model 2 and 10 for any other model, while IcRetryTime
    // is 30 either way.
    const auto value = [model](const IcRow& r) { return model == kModelKxq ? r.kxq : r.other; };
    for (const IcRow& r : kIcCard) WriteInt(m_data, r.key, value(r));
    // Index i takes kIcMask[i - 1], so mask 1 is 1, mask 3 is 0 and mask 13 is 1.
    for (int i = 1; i <= static_cast<int>(kIcMask.size()); ++i)
        WriteIntAt(m_data, key::Ic2_Mask, i, kIcMask[static_cast<std::size_t>(i - 1)]);
    for (const IcRow& r : kIcReader) WriteInt(m_data, r.key, value(r));
}

void CDataInit::InitFtp() { Write(m_data, kFtp); }

void CDataInit::InitGatewayBoard() { Write(m_data, kGatewayBoard); }
