#pragma once
// Conversions and small services every module needs. Texts are CP932 bytes;
// lengths and positions count bytes. The object holds no data: every member is
// static, so callers may use an instance (`common.X(...)`) or the class.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/menu_char.h"

class CIniFileConfig;

// A date as the platform's date record gives it; every field is -1 when the
// date lies outside what the platform can represent (years 100 to 9999).
struct MonthInfo {
    std::int16_t year = 0;
    std::int16_t month = 0;
    std::int16_t dayOfWeek = 0; // 1 Sunday .. 7 Saturday
    std::int16_t day = 0;
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    std::int16_t second = 0;
};

class CCommon {
public:
    // ---- Numbers and texts ----
    // atoi: leading blanks and a sign allowed, 0 without digits; clamped to int.
    static int StringToInt(std::string_view text);
    static std::string IntToString(int value);
    // Hexadecimal number at the start of the text, either case, "0x" optional;
    // 0 when the text does not start with one.
    static int HexToInt(std::string_view text);
    // prefix 0: upper-case digits ("AB"); otherwise "0x" and lower-case digits.
    static std::string IntToHex(int value, int prefix);
    static std::string ByteToHex(std::uint8_t value);
    // "1,234,567"; a negative number keeps its sign in front ("-1,234").
    static std::string FormatThousands(int value);
    // Empty: no. All zeros: yes. Otherwise yes when the decimal value that
    // starts the rest (after the leading zeros) is not 0.
    static bool IsNumeric(const std::string& text);

    // ---- Bits and BCD of the settings files ----
    static std::string ByteToBinaryString(std::uint8_t value);
    // At most 8 characters "0"/"1" read right-aligned; -1 for any other text.
    static int BinaryStringToByte(const std::string& text);
    // Hexadecimal text to "0"/"1" digits, most significant first, at least 8.
    static std::string HexToBinaryString(const std::string& hex);
    // flags[i] is 1 when bit i is set.
    static void ByteToFlags(std::uint8_t value, std::array<int, 8>& flags);
    static void ByteToFlags(std::uint8_t value, int (&flags)[8]);
    // Packed BCD of 0..99; any other value with its low byte set to 0xFF.
    static int StringToBcd(const std::string& text);
    static std::uint8_t ToBcd(std::uint16_t value);

    // ---- Splitting and joining ----
    // Pieces between separators; the search never matches at a trail byte.
    // Stops after 4096 pieces found through separators (the rest is dropped).
    static void SplitString(const std::string& text, const std::string& sep,
                            std::vector<std::string>& out);
    static void SplitToInts(const std::string& text, const std::string& sep, std::vector<int>& out);
    // Pieces of n bytes from the left, the last holding the rest (may cut a
    // double-byte character).
    static void SplitFixed(const std::string& text, int n, std::vector<std::string>& out);
    static void SplitFixedToInts(const std::string& text, int n, std::vector<int>& out);
    // The separator after every n bytes, except after the last piece.
    static std::string JoinFixed(const std::string& text, const std::string& sep, int n);

    // ---- Width and case ----
    // LCMAP_FULLWIDTH, LCMAP_HALFWIDTH, LCMAP_UPPERCASE of platform/lcmap.h.
    static std::string MapString(const std::string& text, unsigned flags);
    static std::string MapNumber(int value, unsigned flags);
    // Both texts mapped to half width; longer: the first n bytes, even when
    // that cuts a double-byte character; shorter: the fill repeated
    // (n - length) times before (padLeft) or after the text.
    static std::string FitString(const std::string& text, int padLeft, const std::string& fill, int n);
    // FitString for results that are written to a file or shown: a cut that
    // would split a double-byte character ends before it and a blank takes the
    // half's place, so the text stays n bytes and valid CP932.
    static std::string FitStringSafe(const std::string& text, int padLeft, const std::string& fill,
                                     int n);
    // Counted in two-byte positions: longer than 2n bytes gives the first 2n.
    static std::string FitStringWide(const std::string& text, int padLeft, const std::string& fill,
                                     int n);
    // Full-width digits in two-byte positions: too long gives the last 2n bytes
    // when padLeft is set, the first 2n when not.
    static std::string FitNumberWide(int value, int padLeft, const std::string& fill, int n);
    // Full-width digits first, first+1, ... each modulo 10.
    static std::string MakeDigitRun(int first, int count);

    // ---- Double-byte characters ----
    // "%04X" of a two-byte text, first byte high; empty for any other length.
    static std::string CharToHexCode(const std::string& ch);
    // The two bytes four hexadecimal digits spell; empty for anything else.
    static std::string HexCodeToChar(const std::string& code);
    // A one-byte text of the value two decimal digits spell; empty otherwise.
    static std::string CodeToChar(const std::string& code);
    // A double-byte character of JIS X 0208 stays, any other becomes "　";
    // a text that is not two bytes gives an empty text.
    static std::string ValidateJisChar(const std::string& ch);
    // Exactly count default cells, cell i holding bytes 2i and 2i+1 of the text.
    static void StringToMenuChars(const std::string& text, int count,
                                  std::vector<TYPE_MENU_CHAR>& cells);

    // ---- Dates, window and program ----
    // The last day of the month: its date, weekday and the month's day count.
    static MonthInfo GetMonthInfo(int year, int month);
    static void SetImeOpen(void* window, int open);
    static bool IsImeOpen(void* window);
    // Dispatches what is waiting in the window queue; never waits.
    static void PumpMessages();
    // "15.00" from the file version "15, 0, 0, 1"; "1.00" when unreadable.
    static std::string GetVersionString();
    static std::string GetCurrentDir();

    // ---- Messages, file names and filters ----
    // The INI object whose machine model (`TermType`) the file names and
    // filters follow; without one, model 0. Returns the one set before.
    static const CIniFileConfig* SetIniConfig(const CIniFileConfig* ini);
    static const CIniFileConfig* GetIniConfig();

    // A modal box of `text`, or of string resource `id` when the text is
    // empty; `type` and `icon` are MB_ flags. Returns IDOK, IDCANCEL, IDYES or IDNO.
    static int ShowMessage(unsigned id, unsigned type, unsigned icon, const std::string& text);
    // Extension without point: "KXD" in negative-list mode, else by model
    // ("*", "KXP", "KXQ", "KXR", "COM").
    static std::string GetFileExtension(int negaList);
    // Second-generation extension by model ("*", "KX2P", "KX2Q", "KX2R", "COM").
    static std::string GetModelTag2();
    // "SETTEI" or "NEGA", the local date "YYMMDD", "." and the extension.
    static std::string GetDefaultFileName(int negaList);
    static std::string GetDefaultFileName2();
    // File-dialog filters: description|pattern| pairs and a closing "|".
    static std::string GetFileFilter(int negaList);
    static std::string GetFileFilter2();
    static std::string GetFileFilterBoth();
    // The error box of a failed file operation: `lead` and the cause in
    // words in parentheses, or the cause alone when `lead` is empty.
    static void ShowFileError(int cause, const std::string& lead);
};
