// Settings blocks 25 to 33: character-variable parameters, special-character
// dot patterns, weekday classes, the holiday calendar, the sales-limit groups
// (names, groups of each menu, counts), sales-promotion times and the accepted
// notes and coins. Most of it travels packed into bits and nibbles.
#include "files/block_codec.h"
#include "files/block_fields.h"
#include "files/file_io.h"
#include "model/calendar_types.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int kVariableParamBlock = 25;
constexpr int kSpecialCharBlock = 26;
constexpr int kWeekBlock = 27;
constexpr int kCalendarBlock = 28;
constexpr int kLimitGroupNameBlock = 29;
constexpr int kLimitGroupMenuBlock = 30;
constexpr int kLimitCountBlock = 31;
constexpr int kSalesPromotionBlock = 32;
constexpr int kMoneyBlock = 33;

constexpr int kVariableParamSets = 30;
constexpr int kSpecialChars = 20;
constexpr int kLimitGroups = 72;
constexpr int kMenus = 300;
constexpr int kLimitGroupNameSlots = 16;
constexpr int kLimitGroupBytes = 38;
constexpr int kPromotionPictures = 3;
constexpr int kMonthRecordBytes = 16;

// ---- Helpers ----

// `n` characters from `pos`, empty where the text is shorter.
std::string Slice(const std::string& text, std::size_t pos, std::size_t n) {
    return pos < text.size() ? text.substr(pos, n) : std::string();
}

int WriteClose(CFileIO& io, CArchiveWriter& ar) {
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

// ---- Block 25: character-variable parameters ----

// Each entry is a text of two numbers of `digits` characters; `none` marks a
// part without a value.
struct VariableParamKey {
    const char* key;
    int digits;
    int none;
};
constexpr VariableParamKey kVariableParamKeys[] = {
    {key::ValiableParamDate, 3, 999},
    {key::ValiableParamTime, 2, 99},
    {key::ValiableParamStartTime, 2, 99},
    {key::ValiableParamEndTime, 2, 99},
};

// A part travels as its value minus 1; none (and 0, as from a missing key) as 0xFFFF.
int ParamPartToWord(int part, int none) {
    return part == none || part == 0 ? 0xFFFF : static_cast<int>((static_cast<unsigned>(part) - 1u) & 0xFFFFu);
}

int WriteCharVariableParams(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (io.WriteLong(ar, kVariableParamBlock))
        return -1;
    for (const VariableParamKey& k : kVariableParamKeys)
        for (int i = 1; i <= kVariableParamSets; ++i) {
            const std::string text = io.Data().GetStringAt(k.key, i);
            const auto w = static_cast<std::size_t>(k.digits);
            for (std::size_t part = 0; part < 2; ++part)
                if (io.WriteShort(ar, ParamPartToWord(CCommon::StringToInt(Slice(text, part * w, w)), k.none)))
                    return -1;
        }
    return WriteClose(io, ar);
}

int ReadCharVariableParams(CFileIO& io, CArchiveReader& ar) {
    for (const VariableParamKey& k : kVariableParamKeys)
        for (int i = 1; i <= kVariableParamSets; ++i) {
            int parts[2] = {};
            for (int& part : parts) {
                std::int16_t word = 0;
                if (io.ReadShort(ar, word))
                    return -1;
                part = word == -1 ? k.none : word + 1;
            }
            char text[32];
            std::snprintf(text, sizeof text, k.digits == 3 ? "%03d%03d" : "%02d%02d", parts[0], parts[1]);
            io.Data().SetStringAt(k.key, i, text, 0);
        }
    return io.ReadClose(ar);
}

// ---- Block 26: special-character dot patterns ----

// One pattern as bytes of eight dots each, the first dot in bit 7. A text
// without the exact length gives zero bytes; a run with another character
// than "0" or "1" gives 0xFF.
int WritePattern(CFileIO& io, CArchiveWriter& ar, const std::string& text, std::size_t bytes) {
    const bool exact = text.size() == bytes * 8;
    for (std::size_t k = 0; k < bytes; ++k)
        if (io.WriteByte(ar, exact ? CCommon::BinaryStringToByte(text.substr(8 * k, 8)) : 0))
            return -1;
    return 0;
}

int ReadPattern(CFileIO& io, CArchiveReader& ar, std::string& text, std::size_t bytes) {
    // Eight dots per byte, bit 7 first, as CCommon::ByteToBinaryString gives them.
    text.assign(bytes * 8, '0');
    for (std::size_t k = 0; k < bytes; ++k) {
        std::uint8_t b = 0;
        if (io.ReadByte(ar, b))
            return -1;
        for (std::size_t bit = 0; bit < 8; ++bit)
            text[k * 8 + bit] = static_cast<char>('0' + ((b >> (7 - bit)) & 1));
    }
    return 0;
}

struct PatternKind {
    const char* key;
    std::size_t bytes; // 16 x 16 or 24 x 24 dots
};
constexpr PatternKind kPatternKinds[] = {{key::SpecialChar16, 32}, {key::SpecialChar24, 72}};

int WriteSpecialChars(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (io.WriteLong(ar, kSpecialCharBlock))
        return -1;
    for (const PatternKind& p : kPatternKinds)
        for (int i = 1; i <= kSpecialChars; ++i)
            if (WritePattern(io, ar, io.Data().GetStringAt(p.key, i), p.bytes))
                return -1;
    return WriteClose(io, ar);
}

int ReadSpecialChars(CFileIO& io, CArchiveReader& ar) {
    for (const PatternKind& p : kPatternKinds)
        for (int i = 1; i <= kSpecialChars; ++i) {
            std::string text;
            if (ReadPattern(io, ar, text, p.bytes))
                return -1;
            io.Data().SetStringAt(p.key, i, text, 0);
        }
    return io.ReadClose(ar);
}

// ---- Block 27: weekday classes ----

// Day classes of the weekdays, holidays and special days travel plus 1.
constexpr const char* kWeekDayKeys[] = {
    key::WeekMon, key::WeekTue, key::WeekWed, key::WeekThu, key::WeekFri,
    key::WeekSat, key::WeekSun, key::WeekHol, key::WeekSpe,
};

int WriteWeek(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    if (io.WriteLong(ar, kWeekBlock))
        return -1;
    for (const char* k : kWeekDayKeys)
        if (io.WriteByte(ar, static_cast<int>((static_cast<unsigned>(data.GetInt(k)) + 1u) & 0xFFu)))
            return -1;
    if (io.WriteByte(ar, data.GetInt(key::WeekChange)))
        return -1;
    // "HHMM" as two packed BCD bytes; a part outside 0..99 gives 0xFF.
    const std::string time = data.GetString(key::Week_ChangeTime);
    if (io.WriteByte(ar, CCommon::StringToBcd(Slice(time, 0, 2))) ||
        io.WriteByte(ar, CCommon::StringToBcd(Slice(time, 2, 2))))
        return -1;
    return WriteClose(io, ar);
}

int ReadWeek(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    for (const char* k : kWeekDayKeys) {
        std::int8_t b = 0;
        if (io.ReadByte(ar, b))
            return -1;
        data.SetInt(k, b - 1, 0);
    }
    std::int8_t change = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    if (io.ReadByte(ar, change) || io.ReadByte(ar, hour) || io.ReadByte(ar, minute))
        return -1;
    data.SetInt(key::WeekChange, change, 0);
    data.SetString(key::Week_ChangeTime, CCommon::ByteToHex(hour) + CCommon::ByteToHex(minute), 0);
    return io.ReadClose(ar);
}

// ---- Block 28: holiday calendar ----

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int WriteCalendar(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    CalendarArray calendar;
    io.Data().GetCalendar(key::Calender, calendar);
    if (io.WriteLong(ar, kCalendarBlock))
        return -1;
    for (const TYPE_CALENDER& year : calendar)
        for (const std::string& month : year.Month) {
            // Day d (from 0) in nibble d: high nibble for even d, low for odd.
            std::array<std::uint8_t, kMonthRecordBytes> record{};
            for (std::size_t d = 0; d < month.size() && d < 2 * record.size(); ++d) {
                const char c = month[d];
                const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
                record[d / 2] |= static_cast<std::uint8_t>(d % 2 == 0 ? digit << 4 : digit);
            }
            for (std::uint8_t b : record)
                if (io.WriteByte(ar, b))
                    return -1;
        }
    return WriteClose(io, ar);
}

int ReadCalendar(CFileIO& io, CArchiveReader& ar) {
    // Each month goes to its key as soon as it is read, under the key that
    // CDataConfig::SetCalendar gives it (key::Calender + "%04d%02d").
    block_fields::KeyText monthKey;
    std::string text;
    for (int y = 0; y < kCalendarYears; ++y) {
        const int year = kCalendarFirstYear + y;
        for (int m = 1; m <= 12; ++m) {
            std::array<std::uint8_t, kMonthRecordBytes> record{};
            ar.GetBytes(record.data(), record.size());
            // Day d (from 0) in nibble d: high nibble for even d, low for odd.
            const auto days = static_cast<std::size_t>(DaysInMonth(year, m));
            text.resize(days);
            char* day = text.data();
            for (std::size_t b = 0; 2 * b < days; ++b) {
                day[2 * b] = static_cast<char>('0' + (record[b] >> 4));
                if (2 * b + 1 < days)
                    day[2 * b + 1] = static_cast<char>('0' + (record[b] & 0x0F));
            }
            io.Data().SetString(monthKey.Start(key::Calender).Append(year, 4).Append(m, 2), text, 0);
        }
    }
    return io.ReadClose(ar);
}

// ---- Block 29: name of one limit group (one block per group) ----

int WriteLimitGroupName(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs& args) {
    const int g = args.item;
    // A block the reader would refuse is not written at all.
    if (g < 1 || g > kLimitGroups)
        return -1;
    if (io.WriteLong(ar, kLimitGroupNameBlock) || io.WriteShort(ar, g) ||
        io.WritePlainText(ar, io.Data().GetStringAt(key::LimitGroupName, g), kLimitGroupNameSlots) ||
        io.WriteShort(ar, 0))
        return -1;
    return WriteClose(io, ar);
}

int ReadLimitGroupName(CFileIO& io, CArchiveReader& ar) {
    std::int16_t g = 0;
    if (io.ReadShort(ar, g) || g < 1 || g > kLimitGroups)
        return -1;
    std::string name;
    std::uint16_t reserved = 0;
    if (io.ReadPlainText(ar, name, kLimitGroupNameSlots) || io.ReadShort(ar, reserved))
        return -1;
    io.Data().SetStringAt(key::LimitGroupName, g, name, 0);
    return io.ReadClose(ar);
}

// ---- Block 30: limit groups of one menu (one block per menu) ----

// "0"/"1" per group, group 1 the rightmost character: character i from the
// end sets bit i % 8 of byte i / 8.
int WriteLimitGroupMenu(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs& args) {
    const int m = args.item;
    if (m < 1 || m > kMenus)
        return -1;
    const std::string text = io.Data().GetStringAt(key::LimitGroupMenu, m);
    std::array<std::uint8_t, kLimitGroupBytes> bits{};
    for (std::size_t i = 0; i < text.size() && i < 8 * bits.size(); ++i)
        if (text[text.size() - 1 - i] == '1')
            bits[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    if (io.WriteLong(ar, kLimitGroupMenuBlock) || io.WriteLong(ar, m))
        return -1;
    for (std::uint8_t b : bits)
        if (io.WriteByte(ar, b))
            return -1;
    if (io.WriteShort(ar, 0))
        return -1;
    return WriteClose(io, ar);
}

int ReadLimitGroupMenu(CFileIO& io, CArchiveReader& ar) {
    std::int32_t m = 0;
    if (io.ReadLong(ar, m) || m < 1 || m > kMenus)
        return -1;
    std::array<std::uint8_t, kLimitGroupBytes> bits{};
    for (std::uint8_t& b : bits)
        if (io.ReadByte(ar, b))
            return -1;
    // Only the 72 groups come back, group 1 the rightmost character.
    std::string text(kLimitGroups, '0');
    for (int g = 0; g < kLimitGroups; ++g)
        if ((bits[static_cast<std::size_t>(g / 8)] >> (g % 8)) & 1)
            text[static_cast<std::size_t>(kLimitGroups - 1 - g)] = '1';
    std::uint16_t reserved = 0;
    if (io.ReadShort(ar, reserved))
        return -1;
    io.Data().SetStringAt(key::LimitGroupMenu, m, text, 0);
    return io.ReadClose(ar);
}

// ---- Block 31: limit counts ----

int WriteLimitCounts(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (io.WriteLong(ar, kLimitCountBlock))
        return -1;
    for (int g = 1; g <= kLimitGroups; ++g)
        if (io.WriteLong(ar, io.Data().GetIntAt(key::LimitCount, g)))
            return -1;
    return WriteClose(io, ar);
}

int ReadLimitCounts(CFileIO& io, CArchiveReader& ar) {
    for (int g = 1; g <= kLimitGroups; ++g) {
        std::int32_t count = 0;
        if (io.ReadLong(ar, count))
            return -1;
        io.Data().SetIntAt(key::LimitCount, g, count, 0);
    }
    return io.ReadClose(ar);
}

// ---- Block 32: sales-promotion times ----

int WriteSalesPromotion(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (io.WriteLong(ar, kSalesPromotionBlock))
        return -1;
    for (int i = 1; i <= kPromotionPictures; ++i)
        if (io.WriteByte(ar, io.Data().GetIntAt(key::SalesPromotionPitture, i)))
            return -1;
    if (io.WriteByte(ar, 0))
        return -1;
    return WriteClose(io, ar);
}

int ReadSalesPromotion(CFileIO& io, CArchiveReader& ar) {
    for (int i = 1; i <= kPromotionPictures; ++i) {
        std::int8_t seconds = 0;
        if (io.ReadByte(ar, seconds))
            return -1;
        io.Data().SetIntAt(key::SalesPromotionPitture, i, seconds, 0);
    }
    std::uint8_t reserved = 0;
    if (io.ReadByte(ar, reserved))
        return -1;
    return io.ReadClose(ar);
}

// ---- Block 33: accepted money ----

// Most significant bit first; a bit is set when its key holds 0 (accepted).
constexpr const char* kNoteKeys[] = {key::Money1000, key::Money2000, key::Money5000, key::Money10000};
constexpr const char* kCoinKeys[] = {key::Money10, key::Money50, key::Money100, key::Money500};

int MoneyBits(const CDataConfig& data, const char* const (&keys)[4]) {
    int bits = 0;
    for (const char* k : keys)
        bits = bits << 1 | (data.GetInt(k) == 0 ? 1 : 0);
    return bits;
}

void StoreMoneyBits(CDataConfig& data, const char* const (&keys)[4], std::uint8_t bits) {
    for (int i = 0; i < 4; ++i)
        data.SetInt(keys[i], (bits >> (3 - i)) & 1 ? 0 : 1, 0);
}

int WriteMoneyType(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    if (io.WriteLong(ar, kMoneyBlock) || io.WriteByte(ar, MoneyBits(data, kNoteKeys)) ||
        io.WriteByte(ar, MoneyBits(data, kCoinKeys)) || io.WriteShort(ar, 0) ||
        io.WriteLong(ar, data.GetInt(key::MoneyMAX)))
        return -1;
    return WriteClose(io, ar);
}

int ReadMoneyType(CFileIO& io, CArchiveReader& ar) {
    std::uint8_t notes = 0;
    std::uint8_t coins = 0;
    std::uint16_t reserved = 0;
    std::int32_t max = 0;
    if (io.ReadByte(ar, notes) || io.ReadByte(ar, coins) || io.ReadShort(ar, reserved) ||
        io.ReadLong(ar, max))
        return -1;
    CDataConfig& data = io.Data();
    StoreMoneyBits(data, kNoteKeys, notes);
    StoreMoneyBits(data, kCoinKeys, coins);
    data.SetInt(key::MoneyMAX, max, 0);
    return io.ReadClose(ar);
}

} // namespace

void RegisterCharBlocks(BlockTable& t) {
    t[kVariableParamBlock] = {WriteCharVariableParams, ReadCharVariableParams};
    t[kSpecialCharBlock] = {WriteSpecialChars, ReadSpecialChars};
    t[kWeekBlock] = {WriteWeek, ReadWeek};
    t[kCalendarBlock] = {WriteCalendar, ReadCalendar};
    t[kLimitGroupNameBlock] = {WriteLimitGroupName, ReadLimitGroupName};
    t[kLimitGroupMenuBlock] = {WriteLimitGroupMenu, ReadLimitGroupMenu};
    t[kLimitCountBlock] = {WriteLimitCounts, ReadLimitCounts};
    t[kSalesPromotionBlock] = {WriteSalesPromotion, ReadSalesPromotion};
    t[kMoneyBlock] = {WriteMoneyType, ReadMoneyType};
}
