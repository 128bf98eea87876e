// Settings blocks 11 to 14: the account menus and time zones of one day class,
// the sales time zones, the totals journal and the totalling time zones.
#include "files/block_codec.h"
#include "files/block_fields.h"
#include "files/file_io.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

constexpr int kAccountBlock = 11;
constexpr int kSalesTimeZoneBlock = 12;
constexpr int kTotalJournalBlock = 13;
constexpr int kTotalTimeZoneBlock = 14;

constexpr int kDayClasses = 4;
constexpr int kMaxAccounts = 72;
constexpr int kMenuLevels = 4; // standard and the actions A1 to A3
constexpr int kDivisions = 4;  // all day and the time divisions 1 to 3

constexpr int kSalesTimeZones = 10;
constexpr int kTotalTimeZones = 24;
constexpr int kZoneDivisions = 4;
constexpr int kJournalOptions = 10;

// Entries per totals-journal detail item 1..13. The file carries no lengths,
// so the reader takes the items apart at these counts.
constexpr std::array<int, 13> kDetailCounts = {2, 16, 6, 6, 6, 6, 7, 1, 3, 1, 1, 1, 1};
// Items 4 and 5 do not travel; they mirror item 3.
constexpr bool IsMirroredItem(int item) {
    return item == 4 || item == 5;
}

// Journal type 0..5 travels as 1..5, 0.
int JournalTypeToCode(int type) {
    return type >= 0 && type <= 4 ? type + 1 : type == 5 ? 0 : type;
}
int JournalCodeToType(int code) {
    return code >= 1 && code <= 5 ? code - 1 : code == 0 ? 5 : code;
}

// Detail digits 0, 1, 2 swap places with codes 1, 0, 0x10; other digits travel as themselves.
int DetailDigitToCode(int digit) {
    return digit == 0 ? 1 : digit == 1 ? 0 : digit == 2 ? 0x10 : digit;
}
int DetailCodeToDigit(int code) {
    return code == 1 ? 0 : code == 0 ? 1 : code == 0x10 ? 2 : code;
}

// `n` characters from `pos`, empty where the text is shorter: a short time
// text then gives 00 rather than reading outside it.
std::string Slice(const std::string& text, std::size_t pos, std::size_t n) {
    return pos < text.size() ? text.substr(pos, n) : std::string();
}

// The two-digit parts of a time text at `positions` as packed BCD bytes; all
// FF for a time without a value.
int WriteBcdTime(CFileIO& io, CArchiveWriter& ar, const std::string& text,
                 std::initializer_list<std::size_t> positions) {
    for (std::size_t pos : positions)
        if (io.WriteByte(ar, text.empty() ? 0xFF : CCommon::StringToBcd(Slice(text, pos, 2))))
            return -1;
    return 0;
}

// Calls `write` for first..last; -1 at the first failure.
template <typename Write> int WriteEach(int first, int last, Write write) {
    for (int i = first; i <= last; ++i)
        if (write(i) != 0)
            return -1;
    return 0;
}

// ---- Block 11: one account of one day class ----

// One account's keys as key::AccountTimeZoneKey and key::AccountMenuKey
// compose them, the day class and account ("%d%02d") composed once.
class AccountKeys {
  public:
    AccountKeys(int dayClass, int account) { m_account.Start({}).Append(dayClass).Append(account, 2); }
    std::string_view Zone(int division) {
        return m_key.Start(key::AccountTimeZone).Append(m_account).Append(division);
    }
    std::string_view Menu(int level, int division) {
        return m_key.Start(key::AccountMenu).Append(m_account).Append(level).Append(division);
    }

  private:
    block_fields::KeyText m_account;
    block_fields::KeyText m_key;
};

int WriteAccount(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs& args) {
    // The day class comes from the ticked day-class line (WriteBlock).
    const int d = args.dayClass;
    const int a = args.item;
    // A block the reader would refuse is not written at all.
    if (d < 1 || d > kDayClasses || a < 1 || a > kMaxAccounts)
        return -1;
    const CDataConfig& data = io.Data();
    if (io.WriteLong(ar, kAccountBlock) || io.WriteShort(ar, d) || io.WriteShort(ar, a))
        return -1;
    AccountKeys keys(d, a);
    for (int L = 1; L <= kDivisions; ++L) {
        if (L >= 2 && (io.WriteByte(ar, data.GetInt(keys.Zone(L - 1))) || io.WriteByte(ar, 0)))
            return -1;
        if (WriteEach(1, kMenuLevels, [&](int j) { return io.WriteShort(ar, data.GetInt(keys.Menu(j, L))); }))
            return -1;
    }
    if (io.WriteShort(ar, 0) || io.WriteLong(ar, CFileIO::kBlockClose))
        return -1;
    return 0;
}

int ReadAccount(CFileIO& io, CArchiveReader& ar) {
    std::int16_t d = 0;
    std::int16_t a = 0;
    if (io.ReadShort(ar, d) || d < 1 || d > kDayClasses)
        return -1;
    if (io.ReadShort(ar, a) || a < 1 || a > kMaxAccounts)
        return -1;
    CDataConfig& data = io.Data();
    AccountKeys keys(d, a);
    for (int L = 1; L <= kDivisions; ++L) {
        if (L >= 2) {
            std::int8_t zone = 0;
            std::uint8_t reserved = 0;
            if (io.ReadByte(ar, zone) || io.ReadByte(ar, reserved))
                return -1;
            data.SetInt(keys.Zone(L - 1), zone, 0);
        }
        for (int j = 1; j <= kMenuLevels; ++j) {
            std::int16_t menu = 0;
            if (io.ReadShort(ar, menu))
                return -1;
            data.SetInt(keys.Menu(j, L), menu, 0);
        }
    }
    std::uint16_t reserved = 0;
    if (io.ReadShort(ar, reserved))
        return -1;
    return io.ReadClose(ar);
}

// ---- Block 12: sales time zones ----

int WriteSalesTimeZones(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (io.WriteLong(ar, kSalesTimeZoneBlock))
        return -1;
    if (WriteEach(1, kSalesTimeZones, [&](int z) {
            // "HHMM,HHMM": the separator is not looked at.
            return WriteBcdTime(io, ar, io.Data().GetStringAt(key::SalesTimeZone, z), {0, 2, 5, 7});
        }))
        return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadSalesTimeZones(CFileIO& io, CArchiveReader& ar) {
    for (int z = 1; z <= kSalesTimeZones; ++z) {
        std::array<std::uint8_t, 4> b{};
        for (auto& byte : b)
            if (io.ReadByte(ar, byte))
                return -1;
        std::string text;
        if (b != std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF})
            text = CCommon::ByteToHex(b[0]) + CCommon::ByteToHex(b[1]) + "," +
                   CCommon::ByteToHex(b[2]) + CCommon::ByteToHex(b[3]);
        io.Data().SetStringAt(key::SalesTimeZone, z, text, 0);
    }
    return io.ReadClose(ar);
}

// ---- Block 13: totals journal ----

int WriteTotalJournal(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    if (io.WriteLong(ar, kTotalJournalBlock) ||
        io.WriteByte(ar, data.GetInt(key::TotalJournalCount)) ||
        io.WriteByte(ar, JournalTypeToCode(data.GetInt(key::TotalJournalType))))
        return -1;
    int mask = 0;
    for (int i = 1; i <= kJournalOptions; ++i)
        if (data.GetIntAt(key::TotalJournalOption, i) == 1)
            mask |= 1 << (i - 1);
    if (io.WriteByte(ar, mask & 0xFF) || io.WriteByte(ar, mask >> 8))
        return -1;
    for (int k = 1; k <= static_cast<int>(kDetailCounts.size()); ++k) {
        if (IsMirroredItem(k))
            continue;
        const std::string text = data.GetStringAt(key::TotalJournalDetailItem, k);
        // Always the standard count, so the reader finds every item where it looks
        // for it: a missing entry travels as digit 0, surplus entries stay behind.
        for (int e = 0; e < kDetailCounts[static_cast<std::size_t>(k - 1)]; ++e) {
            const int digit = CCommon::StringToInt(Slice(text, 2 * static_cast<std::size_t>(e), 1));
            if (io.WriteByte(ar, DetailDigitToCode(digit)))
                return -1;
        }
    }
    if (io.WriteByte(ar, 0) || io.WriteByte(ar, 0) || io.WriteByte(ar, 0))
        return -1;
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadTotalJournal(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    std::uint8_t count = 0;
    std::uint8_t type = 0;
    if (io.ReadByte(ar, count) || io.ReadByte(ar, type))
        return -1;
    data.SetInt(key::TotalJournalCount, count, 0);
    data.SetInt(key::TotalJournalType, JournalCodeToType(type), 0);
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    if (io.ReadByte(ar, low) || io.ReadByte(ar, high))
        return -1;
    const int mask = low | (high << 8);
    for (int i = 1; i <= kJournalOptions; ++i)
        data.SetIntAt(key::TotalJournalOption, i, (mask >> (i - 1)) & 1, 0);
    for (int k = 1; k <= static_cast<int>(kDetailCounts.size()); ++k) {
        if (IsMirroredItem(k))
            continue;
        std::string text;
        for (int e = 0; e < kDetailCounts[static_cast<std::size_t>(k - 1)]; ++e) {
            std::uint8_t code = 0;
            if (io.ReadByte(ar, code))
                return -1;
            if (e > 0)
                text += ',';
            text += std::to_string(DetailCodeToDigit(code));
        }
        data.SetStringAt(key::TotalJournalDetailItem, k, text, 0);
        if (k == 3) {
            data.SetStringAt(key::TotalJournalDetailItem, 4, text, 0);
            data.SetStringAt(key::TotalJournalDetailItem, 5, text, 0);
        }
    }
    for (int i = 0; i < 3; ++i) {
        std::uint8_t reserved = 0;
        if (io.ReadByte(ar, reserved))
            return -1;
    }
    return io.ReadClose(ar);
}

// ---- Block 14: totalling time zones ----

int WriteTotalTimeZones(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    if (io.WriteLong(ar, kTotalTimeZoneBlock))
        return -1;
    if (WriteEach(1, kTotalTimeZones, [&](int z) {
            return WriteBcdTime(io, ar, data.GetStringAt(key::TotalTimeZone, z), {0, 2});
        }))
        return -1;
    // Division d covers the zones after the previous division's last zone up to
    // its own; a division not in use (0) covers none and moves nothing.
    int previousEnd = 0;
    for (int d = 1; d <= kZoneDivisions; ++d) {
        const int end = data.GetIntAt(key::TotalTimeZoneDivision, d);
        std::uint32_t mask = 0;
        if (end != 0) {
            // Bit z stands for zone z; zone 0 and bits beyond the word do not exist.
            for (int z = std::max(previousEnd + 1, 1); z <= end && z < 32; ++z)
                mask |= std::uint32_t{1} << z;
            previousEnd = end;
        }
        if (io.WriteLong(ar, mask))
            return -1;
    }
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

int ReadTotalTimeZones(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    for (int z = 1; z <= kTotalTimeZones; ++z) {
        std::uint8_t hour = 0;
        std::uint8_t minute = 0;
        if (io.ReadByte(ar, hour) || io.ReadByte(ar, minute))
            return -1;
        const std::string text = hour == 0xFF && minute == 0xFF
                                     ? std::string()
                                     : CCommon::ByteToHex(hour) + CCommon::ByteToHex(minute);
        data.SetStringAt(key::TotalTimeZone, z, text, 0);
    }
    // As the writer, a division not in use (mask 0) leaves the running end
    // alone; a mask of all bits restarts it.
    int previousEnd = 0;
    for (int d = 1; d <= kZoneDivisions; ++d) {
        std::uint32_t mask = 0;
        if (io.ReadLong(ar, mask))
            return -1;
        int end = 0;
        if (mask == 0xFFFFFFFFu) {
            previousEnd = 0;
        } else if (mask != 0) {
            end = previousEnd;
            while (end < kTotalTimeZones && (mask >> (end + 1)) & 1)
                ++end;
            previousEnd = end;
        }
        data.SetIntAt(key::TotalTimeZoneDivision, d, end, 0);
    }
    return io.ReadClose(ar);
}

} // namespace

void RegisterAccountBlocks(BlockTable& t) {
    t[kAccountBlock] = {WriteAccount, ReadAccount};
    t[kSalesTimeZoneBlock] = {WriteSalesTimeZones, ReadSalesTimeZones};
    t[kTotalJournalBlock] = {WriteTotalJournal, ReadTotalJournal};
    t[kTotalTimeZoneBlock] = {WriteTotalTimeZones, ReadTotalTimeZones};
}
