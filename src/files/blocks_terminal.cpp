// Settings blocks 1 to 6: terminal number, shop texts, option switches, sales
// mode, account layout and soft keys. The readers of blocks 3 and 4 correct
// what the machine model or the card payment does not allow.
#include "files/block_codec.h"
#include "files/file_io.h"
#include "model/data_config.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kTermBlock = 1;
constexpr int kShopBlock = 2;
constexpr int kOptionBlock = 3;
constexpr int kSalesModeBlock = 4;
constexpr int kLayoutBlock = 5;
constexpr int kSoftKeyBlock = 6;

// Screens that a correction of the readers marks as changed.
constexpr int kOptionScreen = 2;
constexpr int kSalesModeScreen = 3;

constexpr int kShopSlots = 24;
constexpr const char* kShopTexts[] = {key::ShopName, key::ShopAddress, key::ShopData1, key::ShopData2};

constexpr int kOptions = 128;
// Options above 50 always travel, and are read, as 0.
constexpr int kLastFileOption = 50;
// Options that only ＫＸ－Ｐ (model 1) offers.
constexpr bool IsModelOneOption(int k) { return k == 19 || k == 20 || k == 22; }
constexpr int kExtendedAccountsOption = 40;

// Layout position 73 (the change button) travels first, then 1..72.
constexpr int kLayoutPositions = 72;
constexpr int kChangeButtonPosition = 73;
constexpr int kLayoutReserved = 2;

constexpr int kSoftKeys = 8;

constexpr int kCardNone = 0;
constexpr int kCardP = 1;
constexpr int kCardIc = 3;

int WriteOpen(CFileIO& io, CArchiveWriter& ar, int id) { return io.WriteLong(ar, id); }
int WriteClose(CFileIO& io, CArchiveWriter& ar) { return io.WriteLong(ar, CFileIO::kBlockClose); }

// A signed byte stored as `key`; a key the store lacks is skipped.
int ReadByteInto(CFileIO& io, CArchiveReader& ar, const char* key, int* read = nullptr) {
    std::int8_t v = 0;
    if (io.ReadByte(ar, v) != 0) return -1;
    io.Data().SetInt(key, v, 0);
    if (read) *read = v;
    return 0;
}

// ---- Block 1 ----

int WriteTerm(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (WriteOpen(io, ar, kTermBlock) != 0) return -1;
    if (io.WriteLong(ar, io.Data().GetInt(key::TermNo)) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadTerm(CFileIO& io, CArchiveReader& ar) {
    std::int32_t v = 0;
    if (io.ReadLong(ar, v) != 0) return -1;
    io.Data().SetInt(key::TermNo, v, 0);
    return io.ReadClose(ar);
}

// ---- Block 2 ----

int WriteShop(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (WriteOpen(io, ar, kShopBlock) != 0) return -1;
    for (const char* k : kShopTexts)
        if (io.WriteText(ar, io.Data().GetCharRecordView(k), kShopSlots, false) != 0) return -1;
    if (io.WriteLong(ar, io.Data().GetInt(key::ShopCode)) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadShop(CFileIO& io, CArchiveReader& ar) {
    std::vector<TYPE_MENU_CHAR> record;
    for (const char* k : kShopTexts) {
        if (io.ReadText(ar, record, kShopSlots, false) != 0) return -1;
        io.Data().SetCharRecord(k, record, 0);
    }
    std::int32_t code = 0;
    if (io.ReadLong(ar, code) != 0) return -1;
    io.Data().SetInt(key::ShopCode, code, 0);
    return io.ReadClose(ar);
}

// ---- Block 3 ----

int WriteOptions(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (WriteOpen(io, ar, kOptionBlock) != 0) return -1;
    const int model = io.Ini().m_termType;
    for (int k = 1; k <= kOptions; ++k) {
        int v = io.Data().GetIntAt(key::Option, k);
        if (k > kLastFileOption || (IsModelOneOption(k) && model != 1)) v = 0;
        if (io.WriteByte(ar, v) != 0) return -1;
    }
    return WriteClose(io, ar);
}

int ReadOptions(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    const int model = io.Ini().m_termType;
    for (int k = 1; k <= kOptions; ++k) {
        std::int8_t byte = 0;
        if (io.ReadByte(ar, byte) != 0) return -1;
        int v = byte;
        if (k > kLastFileOption) v = 0;
        if (IsModelOneOption(k) && v == 1 && model != 1) {
            v = 0;
            io.NoteCorrection(kOptionScreen);
        }
        // Block 3 comes before block 5, so the layout that follows is read
        // against the account list this switch asks for.
        if (k == kExtendedAccountsOption && model == 3 && v != data.GetInt(key::AccountExUse))
            data.ApplyAccountExUse(v);
        data.SetIntAt(key::Option, k, v, 0);
    }
    return io.ReadClose(ar);
}

// ---- Block 4 ----

int WriteSalesMode(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    if (WriteOpen(io, ar, kSalesModeBlock) != 0) return -1;
    for (const char* k : {key::SalePatern, key::_2Action, key::AccountWiteTime, key::ChangeWaitTime,
                          key::CardUnit, key::ReducedTax})
        if (io.WriteByte(ar, data.GetInt(k)) != 0) return -1;
    if (io.WriteShort(ar, data.GetInt(key::TAX)) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadSalesMode(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    int salePattern = 0;
    if (ReadByteInto(io, ar, key::SalePatern, &salePattern) != 0) return -1;
    for (const char* k : {key::_2Action, key::AccountWiteTime, key::ChangeWaitTime, key::CardUnit,
                          key::ReducedTax})
        if (ReadByteInto(io, ar, k) != 0) return -1;
    std::int16_t tax = 0;
    if (io.ReadShort(ar, tax) != 0) return -1;
    data.SetInt(key::TAX, tax, 0);
    if (io.ReadClose(ar) != 0) return -1;

    // The INI object follows what was stored; a store without the keys (the
    // converter board) has nothing to hand over and leaves it as it is.
    CIniFileConfig& ini = io.Ini();
    if (data.HasKey(key::_2Action)) ini.m_2Action = data.GetInt(key::_2Action);
    if (!data.HasKey(key::CardUnit)) return 0;
    const int card = data.GetInt(key::CardUnit);
    if (card == kCardP) {
        // A file's P-card payment is taken as no card payment.
        data.SetInt(key::CardUnit, kCardNone, 0);
        io.NoteCorrection(kSalesModeScreen);
    } else if (card == kCardIc && salePattern == 0) {
        // IC-card payment is not taken with sales pattern 0.
        data.SetInt(key::SalePatern, 1, 0);
        io.NoteCorrection(kSalesModeScreen);
    }
    ini.m_cardUnit = data.GetInt(key::CardUnit);
    return 0;
}

// ---- Block 5 ----

int WriteLayoutCode(CFileIO& io, CArchiveWriter& ar, int position) {
    int value = 0;
    std::string text;
    // A missing or out-of-list position carries code 0.
    io.Lists().GetAccountListItem(io.Data().GetIntAt(key::AccountLayOut, position), value, text);
    return io.WriteByte(ar, value);
}

int ReadLayoutCode(CFileIO& io, CArchiveReader& ar, int position) {
    std::uint8_t code = 0;
    if (io.ReadByte(ar, code) != 0) return -1;
    io.Data().SetIntAt(key::AccountLayOut, position, io.Lists().FindAccountListIndex(code), 0);
    return 0;
}

int WriteLayout(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (WriteOpen(io, ar, kLayoutBlock) != 0) return -1;
    if (WriteLayoutCode(io, ar, kChangeButtonPosition) != 0) return -1;
    for (int p = 1; p <= kLayoutPositions; ++p)
        if (WriteLayoutCode(io, ar, p) != 0) return -1;
    if (io.WriteByte(ar, io.Data().GetInt(key::AccountPanel)) != 0) return -1;
    for (int i = 0; i < kLayoutReserved; ++i)
        if (io.WriteByte(ar, 0) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadLayout(CFileIO& io, CArchiveReader& ar) {
    CListItemConfig& lists = io.Lists();
    const CIniFileConfig& ini = io.Ini();
    // The extended accounts 25 to 36 must be in the list to be found.
    if (ini.m_termType == 3 && lists.IsAccountExtended())
        lists.BuildAccountList(3, ini.m_2Action, ini.m_cardUnit);
    if (ReadLayoutCode(io, ar, kChangeButtonPosition) != 0) return -1;
    for (int p = 1; p <= kLayoutPositions; ++p)
        if (ReadLayoutCode(io, ar, p) != 0) return -1;
    if (ReadByteInto(io, ar, key::AccountPanel) != 0) return -1;
    for (int i = 0; i < kLayoutReserved; ++i) {
        std::uint8_t reserved = 0;
        if (io.ReadByte(ar, reserved) != 0) return -1;
    }
    return io.ReadClose(ar);
}

// ---- Block 6 ----

int WriteSoftKeys(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    if (WriteOpen(io, ar, kSoftKeyBlock) != 0) return -1;
    for (int k = 1; k <= kSoftKeys; ++k) {
        int function = 0;
        std::string text;
        // A position outside the list carries code 0, "なし".
        CListItemConfig::GetListItem(io.Lists().AccountFunctionItems, data.GetIntAt(key::SoftKey, k),
                                     function, text);
        if (io.WriteByte(ar, function) != 0) return -1;
        if (io.WriteByte(ar, data.GetIntAt(key::BulkCount, k)) != 0) return -1;
    }
    return WriteClose(io, ar);
}

int ReadSoftKeys(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    for (int k = 1; k <= kSoftKeys; ++k) {
        std::uint8_t function = 0;
        if (io.ReadByte(ar, function) != 0) return -1;
        data.SetIntAt(key::SoftKey, k, io.Lists().FindAccountFunctionIndex(function), 0);
        std::int8_t count = 0;
        if (io.ReadByte(ar, count) != 0) return -1;
        data.SetIntAt(key::BulkCount, k, count, 0);
    }
    return io.ReadClose(ar);
}

} // namespace

void RegisterTerminalBlocks(BlockTable& t) {
    t[kTermBlock] = {WriteTerm, ReadTerm};
    t[kShopBlock] = {WriteShop, ReadShop};
    t[kOptionBlock] = {WriteOptions, ReadOptions};
    t[kSalesModeBlock] = {WriteSalesMode, ReadSalesMode};
    t[kLayoutBlock] = {WriteLayout, ReadLayout};
    t[kSoftKeyBlock] = {WriteSoftKeys, ReadSoftKeys};
}
