/*
 * Implements the CCommon conversions: atoi-style parsing clamped to int, hexadecimal, binary and
 * BCD forms, splitting that respects CP932 character starts, width fitting through LCMapString,
 * two-byte code checks, month-end dates, and thin wrappers over the IME, the message pump, the
 * version text and the current folder. The helpers in the anonymous namespace serve these members:
 * FindSeparator for SplitString, DecimalValueIsNonZero for IsNumeric, Pad for the Fit functions,
 * and DaysFromCivil/CivilFromDays for GetMonthInfo. None of the functions here keeps state between
 * calls.
 */
#include "model/common.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/cp932.h"
#include "platform/ime.h"
#include "platform/lcmap.h"
#include "platform/pump.h"
#include "platform/version.h"

namespace {

// SplitString returns once `out` holds this many pieces after a separator; CCharRecordView's
// kMaxItems mirrors it so both splitters agree on a list's length.
constexpr std::size_t kMaxSplitPieces = 4096;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Position of `sep` in `text` from `from`, tried only where a character
// starts, so the trail byte of a double-byte character never matches.
std::size_t FindSeparator(const std::string& text, const std::string& sep, std::size_t from) {
    // Stepping by cp932::CharLength moves past a lead byte and its trail byte together, so no
    // separator is tried at a trail byte; the loop bound keeps compare inside the text.
    for (std::size_t p = from; p + sep.size() <= text.size(); p += cp932::CharLength(text, p))
        if (text.compare(p, sep.size(), sep) == 0) return p;
    return std::string::npos;
}

// atof of the text, limited to the decimal form and independent of the
// process locale (the user interface may switch it): only whether the value
// is 0 matters to the caller.
bool DecimalValueIsNonZero(const std::string& s) {
    // Leading blanks are skipped as atof skips them; a '+' sign is dropped because from_chars
    // rejects it.
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number += '-';
        ++i;
    }
    // `digits` counts mantissa digits on both sides of the point, so "-", "." or "" gives false
    // while ".5" and "5." are read.
    std::size_t digits = 0;
    auto takeDigits = [&] {
        for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) number += s[i];
    };
    takeDigits();
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        takeDigits();
    }
    if (digits == 0) return false;
    bool negativeExponent = false;
    // The exponent is taken only when a digit follows it, so "1e" and "1e+" read as 1, as strtod
    // reads them.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool neg = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) neg = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            number += 'e';
            if (neg) number += '-';
            while (j < s.size() && IsDigit(s[j])) number += s[j++];
            negativeExponent = neg;
        }
    }
    double value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // Out of range: an overflow reads as a huge value, an underflow as 0.
    if (ec == std::errc::result_out_of_range) return !negativeExponent;
    return ec == std::errc() && value != 0;
}

// A count of zero or less gives an empty text.
std::string Repeat(const std::string& fill, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += fill;
    return out;
}

std::string Pad(const std::string& text, int padLeft, const std::string& fill, int times) {
    // A nonzero padLeft puts the fill before the text, otherwise after it.
    return padLeft ? Repeat(fill, times) + text : text + Repeat(fill, times);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Counts years from March so that the leap day ends the year. Traced for 1970-01-01: y=1969,
    // era=4, yoe=369, doy=306, doe=135080, and 4*146097+135080-719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct CivilDate {
    long long y;
    unsigned m, d;
};

// Inverse of DaysFromCivil: 0 gives 1970-01-01; the (m <= 2) term moves January and February back
// into their calendar year.
CivilDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<long long>(yoe) + era * 400 + (m <= 2), m, d};
}

// The platform's date type ends on 9999-12-31 (and starts in the year 100).
const long long kLastDay = DaysFromCivil(9999, 12, 31);

} // namespace

// ---- Numbers and texts ----

int CCommon::StringToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping past INT_MAX+1 keeps the long long from overflowing on long digit runs;
        // "-2147483648" still reaches INT_MIN exactly, and "99999999999" is clamped to INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1) break; // clamped below
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string CCommon::IntToString(int value) { return std::to_string(value); }

int CCommon::HexToInt(std::string_view text) {
    std::size_t i = 0;
    // "0x" is skipped only when a hex digit follows it, so "0x" alone reads its leading '0' and
    // stops at 'x', giving 0.
    if (text.size() >= 3 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
        HexDigit(text[2]) >= 0)
        i = 2;
    std::uint32_t value = 0;
    // The value wraps modulo 2^32: more than eight digits keep only the last eight, and "FFFFFFFF"
    // becomes -1 through the int cast.
    for (; i < text.size() && HexDigit(text[i]) >= 0; ++i)
        value = (value << 4) | static_cast<std::uint32_t>(HexDigit(text[i]));
    return static_cast<int>(value);
}

std::string CCommon::IntToHex(int value, int prefix) {
    char buf[16];
    std::snprintf(buf, sizeof buf, prefix ? "0x%x" : "%X", static_cast<unsigned>(value));
    return buf;
}

std::string CCommon::ByteToHex(std::uint8_t value) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", value);
    return buf;
}

std::string CCommon::FormatThousands(int value) {
    // Widening to long long lets INT_MIN be negated without overflow.
    const long long v = value;
    const std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before digit i when the digits left are a multiple of three: "1234567" gets
        // commas before indexes 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

bool CCommon::IsNumeric(const std::string& text) {
    if (text.empty()) return false;
    // "000" is numeric; "0012" tests "12" and is numeric; "0.0" tests ".0", whose value is 0, so
    // it is not; "00a" is not.
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) return true;
    return DecimalValueIsNonZero(text.substr(first));
}

// ---- Bits and BCD ----

std::string CCommon::ByteToBinaryString(std::uint8_t value) {
    std::string out(8, '0');
    // Bit 7 comes first: 5 gives "00000101".
    for (int i = 0; i < 8; ++i)
        if (value & (0x80 >> i)) out[i] = '1';
    return out;
}

int CCommon::BinaryStringToByte(const std::string& text) {
    if (text.size() > 8) return -1;
    int value = 0;
    for (char c : text) {
        // Only the digits 0 and 1: a sign or a stray character would shift
        // the remaining bits and be written as a wrong value.
        if (c != '0' && c != '1') return -1;
        // For example "101" gives 5 and "" gives 0.
        value = value * 2 + (c - '0');
    }
    return value;
}

std::string CCommon::HexToBinaryString(const std::string& hex) {
    std::uint32_t value = static_cast<std::uint32_t>(HexToInt(hex));
    std::string out;
    // A value of 0 adds no digits and is then padded to "00000000"; wider values are not cut, so
    // "1FF" gives nine digits.
    for (; value != 0; value >>= 1) out.insert(out.begin(), (value & 1) ? '1' : '0');
    if (out.size() < 8) out.insert(0, 8 - out.size(), '0');
    return out;
}

void CCommon::ByteToFlags(std::uint8_t value, std::array<int, 8>& flags) {
    for (int i = 0; i < 8; ++i) flags[i] = (value >> i) & 1;
}

void CCommon::ByteToFlags(std::uint8_t value, int (&flags)[8]) {
    for (int i = 0; i < 8; ++i) flags[i] = (value >> i) & 1;
}

int CCommon::StringToBcd(const std::string& text) {
    const int v = StringToInt(text);
    // For example "42" gives 0x42; 100 or -1 come back with their low byte forced to 0xFF.
    if (v >= 0 && v <= 99) return ((v / 10) << 4) | (v % 10);
    return v | 0xFF;
}

std::uint8_t CCommon::ToBcd(std::uint16_t value) {
    if (value > 99) return 0xFF;
    return static_cast<std::uint8_t>(((value / 10) << 4) | (value % 10));
}

// ---- Splitting and joining ----

void CCommon::SplitString(const std::string& text, const std::string& sep,
                          std::vector<std::string>& out) {
    // `out` is always cleared first; an empty text gives no pieces, and a trailing separator gives
    // a last empty piece: "a,b," gives "a", "b", "".
    out.clear();
    if (text.empty()) return;
    if (sep.empty()) { // nothing to split at
        out.push_back(text);
        return;
    }
    std::size_t b = 0;
    while (true) {
        const std::size_t d = FindSeparator(text, sep, b);
        if (d == std::string::npos) {
            out.push_back(text.substr(b));
            return;
        }
        out.push_back(text.substr(b, d - b));
        // The check follows each push, so the 4096th piece ends the split and any remaining text,
        // including the piece after the last separator, is dropped.
        if (out.size() >= kMaxSplitPieces) return;
        b = d + sep.size();
    }
}

void CCommon::SplitToInts(const std::string& text, const std::string& sep, std::vector<int>& out) {
    std::vector<std::string> pieces;
    SplitString(text, sep, pieces);
    out.clear();
    // Each piece is read by StringToInt, so a non-numeric piece becomes 0 and no piece is skipped.
    for (const auto& p : pieces) out.push_back(StringToInt(p));
}

void CCommon::SplitFixed(const std::string& text, int n, std::vector<std::string>& out) {
    out.clear();
    if (text.empty()) return;
    if (n < 1) { // no piece length: the text stays whole
        out.push_back(text);
        return;
    }
    const std::size_t step = static_cast<std::size_t>(n);
    // "ABCDE" with n=2 gives "AB", "CD", "E".
    for (std::size_t b = 0; b < text.size(); b += step) out.push_back(text.substr(b, step));
}

void CCommon::SplitFixedToInts(const std::string& text, int n, std::vector<int>& out) {
    std::vector<std::string> pieces;
    SplitFixed(text, n, pieces);
    out.clear();
    for (const auto& p : pieces) out.push_back(StringToInt(p));
}

// Through SplitFixed: "ABCDE", ",", 2 gives "AB,CD,E"; an empty text gives "".
std::string CCommon::JoinFixed(const std::string& text, const std::string& sep, int n) {
    std::vector<std::string> pieces;
    SplitFixed(text, n, pieces);
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += sep;
        out += pieces[i];
    }
    return out;
}

// ---- Width and case ----

std::string CCommon::MapString(const std::string& text, unsigned flags) {
    return LCMapString(text, flags);
}

std::string CCommon::MapNumber(int value, unsigned flags) {
    return MapString(IntToString(value), flags);
}

std::string CCommon::FitString(const std::string& text, int padLeft, const std::string& fill, int n) {
    if (n < 0) n = 0;
    // The length is measured after half-width mapping, and `times` counts fill repetitions, so a
    // fill longer than one byte can make the result longer than n: "AB", fill "0", n=4, padLeft
    // gives "00AB".
    const std::string s = MapString(text, LCMAP_HALFWIDTH);
    const std::size_t len = s.size();
    if (len > static_cast<std::size_t>(n)) return s.substr(0, static_cast<std::size_t>(n));
    return Pad(s, padLeft, MapString(fill, LCMAP_HALFWIDTH), n - static_cast<int>(len));
}

std::string CCommon::FitStringSafe(const std::string& text, int padLeft, const std::string& fill,
                                   int n) {
    if (n < 0) n = 0;
    const std::string s = MapString(text, LCMAP_HALFWIDTH);
    if (s.size() > static_cast<std::size_t>(n)) {
        // The cut text is padded back to n bytes with blanks when the cut ended before a
        // double-byte character.
        std::string cut = s.substr(0, cp932::CutPoint(s, static_cast<std::size_t>(n)));
        cut.resize(static_cast<std::size_t>(n), ' ');
        return cut;
    }
    // A text that fits goes through FitString, which maps it to half width again.
    return FitString(text, padLeft, fill, n);
}

std::string CCommon::FitStringWide(const std::string& text, int padLeft, const std::string& fill,
                                   int n) {
    if (n < 0) n = 0;
    const std::size_t bytes = static_cast<std::size_t>(n) * 2;
    if (text.size() > bytes) return text.substr(0, bytes);
    // The text is not mapped; an odd byte count rounds down, so a 5-byte text with n=3 gets one
    // fill.
    return Pad(text, padLeft, fill, n - static_cast<int>(text.size() / 2));
}

std::string CCommon::FitNumberWide(int value, int padLeft, const std::string& fill, int n) {
    if (n < 0) n = 0;
    const std::string s = MapNumber(value, LCMAP_FULLWIDTH);
    const std::size_t bytes = static_cast<std::size_t>(n) * 2;
    // 12345 gives ten bytes of full-width digits; with n=3 and padLeft the last six are kept, the
    // digits 3, 4, 5.
    if (s.size() > bytes) return padLeft ? s.substr(s.size() - bytes) : s.substr(0, bytes);
    return Pad(s, padLeft, fill, n - static_cast<int>(s.size() / 2));
}

std::string CCommon::MakeDigitRun(int first, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Adding 10 before the second modulo keeps a negative start in 0..9: first=-1 gives 9
        // first.
        const int digit = ((first + i) % 10 + 10) % 10;
        out += '\x82';
        out += static_cast<char>(0x4F + digit); // full-width ０ is 82 4F
    }
    return out;
}

// ---- Double-byte characters ----

std::string CCommon::CharToHexCode(const std::string& ch) {
    if (ch.size() != 2) return {};
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X", static_cast<unsigned char>(ch[0]),
                  static_cast<unsigned char>(ch[1]));
    return buf;
}

std::string CCommon::HexCodeToChar(const std::string& code) {
    if (code.size() != 4) return {};
    for (char c : code)
        if (HexDigit(c) < 0) return {};
    // "824F" gives the two bytes 0x82 and 0x4F, the full-width zero.
    const int v = HexToInt(code);
    return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

std::string CCommon::CodeToChar(const std::string& code) {
    if (code.size() != 2 || !IsDigit(code[0]) || !IsDigit(code[1])) return {};
    // "65" gives the single byte 65; "6" or "6a" gives an empty text.
    return std::string(1, static_cast<char>(StringToInt(code)));
}

std::string CCommon::ValidateJisChar(const std::string& ch) {
    if (ch.size() != 2) return {};
    // The two bytes combine first byte high, and the value is kept only inside the three accepted
    // ranges.
    const unsigned v = static_cast<unsigned char>(ch[0]) * 256u + static_cast<unsigned char>(ch[1]);
    if ((v >= 0x8140 && v <= 0x84BE) || (v >= 0x889F && v <= 0x9872) || (v >= 0x989F && v <= 0xEAA4))
        return ch;
    return "\x81\x40"; // full-width space
}

void CCommon::StringToMenuChars(const std::string& text, int count,
                                std::vector<TYPE_MENU_CHAR>& cells) {
    // Cells past the text's end keep their default Char; an odd-length text leaves a one-byte text
    // in its last cell.
    cells.assign(count > 0 ? static_cast<std::size_t>(count) : 0, TYPE_MENU_CHAR{});
    for (std::size_t i = 0; i < cells.size() && 2 * i < text.size(); ++i)
        cells[i].Char = text.substr(2 * i, 2);
}

// ---- Dates, window and program ----

MonthInfo CCommon::GetMonthInfo(int year, int month) {
    MonthInfo invalid;
    invalid.year = invalid.month = invalid.dayOfWeek = invalid.day = -1;
    invalid.hour = invalid.minute = invalid.second = -1;
    // Every field is -1 on failure; in a valid result hour, minute and second stay 0.
    if (year < 100 || year > 9999 || month < 1 || month > 12) return invalid;
    // The first day plus 31 days lies in the next month; the day before that
    // month's first day is the last day of this one.
    const long long later = DaysFromCivil(year, static_cast<unsigned>(month), 1) + 31;
    // For example December 9999 reaches past 9999-12-31 and is invalid. February 2024: the 1st
    // plus 31 days is March 3, the day before March 1 is February 29, so day holds 29.
    if (later > kLastDay) return invalid;
    const CivilDate next = CivilFromDays(later);
    const long long last = DaysFromCivil(next.y, next.m, 1) - 1;
    const CivilDate d = CivilFromDays(last);
    // 1970-01-01 was a Thursday (5).
    const long long dow = ((last % 7) + 7 + 4) % 7 + 1;
    MonthInfo info;
    info.year = static_cast<std::int16_t>(d.y);
    info.month = static_cast<std::int16_t>(d.m);
    info.dayOfWeek = static_cast<std::int16_t>(dow);
    info.day = static_cast<std::int16_t>(d.d);
    return info;
}

void CCommon::SetImeOpen(void* window, int open) {
    // Without an IME control nothing happens, and IsImeOpen then reports false.
    if (IImeControl* ime = GetImeControl()) ime->SetOpen(window, open != 0);
}

bool CCommon::IsImeOpen(void* window) {
    IImeControl* ime = GetImeControl();
    return ime && ime->IsOpen(window);
}

void CCommon::PumpMessages() { ::PumpMessages(); }

std::string CCommon::GetVersionString() {
    std::vector<int> parts;
    SplitToInts(GetFileVersionText(), ",", parts);
    // Anything but four comma-separated numbers falls back to "1.00".
    if (parts.size() != 4) return "1.00";
    char buf[48];
    // The fourth number is not shown, and a minor number of 10 or more widens the text: 15,10,0,1
    // gives "15.100".
    std::snprintf(buf, sizeof buf, "%d.%d%d", parts[0], parts[1], parts[2]);
    return buf;
}

std::string CCommon::GetCurrentDir() {
    std::error_code ec;
    const auto dir = std::filesystem::current_path(ec);
    // A failure to read the current path gives an empty text instead of throwing.
    return ec ? std::string() : dir.string();
}
