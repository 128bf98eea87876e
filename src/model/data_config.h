#pragma once
// The settings store: every setting of one machine as CP932 text under a key,
// the input rules of the keys, a backup copy for file reads, the working
// calendar, the current day class and one changed flag per screen.
#include "model/calendar_types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// What the store needs of the catalogue (screen-button slots, the
// extended-accounts flag and the account choice list).
class IStoreCatalogue {
public:
    virtual ~IStoreCatalogue() = default;
    // Screen number of slot `index` (0..40: the 40 slots of the first tab and
    // the first of the second), or -1 for an empty slot.
    virtual int ScreenOfChangedSlot(int index) const = 0;
    virtual void SetAccountExtended(bool on) = 0;
    // Rebuilds the account choice list for the INI object's model, 2-action
    // setting and card payment.
    virtual void RebuildAccountList() = 0;
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using StringMap = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

class CDataConfig {
public:
    static constexpr int kScreenFlags = 200;
    static constexpr std::size_t kMaxKeyBytes = 49;

    CDataConfig();
    virtual ~CDataConfig();

    // Reading: a missing key gives -1, an empty text or 0.0.0.0.
    void GetInt(std::string_view key, int& out) const;
    void GetIntAt(std::string_view key, int index, int& out) const;
    void GetString(std::string_view key, std::string& out) const;
    void GetStringAt(std::string_view key, int index, std::string& out) const;
    void GetIpAddress(std::string_view key, std::uint8_t& a, std::uint8_t& b, std::uint8_t& c,
                      std::uint8_t& d) const;
    void GetIpAddressAt(std::string_view key, int index, std::uint8_t& a, std::uint8_t& b,
                        std::uint8_t& c, std::uint8_t& d) const;
    // Convenience forms of the getters.
    int GetInt(std::string_view key) const;
    int GetIntAt(std::string_view key, int index) const;
    std::string GetString(std::string_view key) const;
    std::string GetStringAt(std::string_view key, int index) const;
    bool HasKey(std::string_view key) const;

    // Writing: 0 when stored, -1 when refused (missing key without the create
    // flag, or a key of 50 bytes or more). Values of any length are stored whole.
    int SetInt(std::string_view key, int value, int create);
    int SetIntAt(std::string_view key, int index, int value, int create);
    int SetString(std::string_view key, std::string_view value, int create);
    // `SpecialChar16` / `SpecialChar24` patterns must be exactly 256 / 576
    // characters of "0" and "1".
    int SetStringAt(std::string_view key, int index, std::string_view value, int create);
    int SetIpAddress(std::string_view key, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                     std::uint8_t d, int create);
    int SetIpAddressAt(std::string_view key, int index, std::uint8_t a, std::uint8_t b,
                       std::uint8_t c, std::uint8_t d, int create);

    // Whole-store operations.
    void ClearValues() { m_values.clear(); }
    void ClearRanges() { m_ranges.clear(); }
    int SaveBackup();
    int RestoreBackup();
    int ClearBackup();

    // Input rules (one row per key family). A numeric row is
    // "kind,min,max,step,label" with a kind other than 2, a text row
    // "2,maxBytes,label"; a row of any other shape counts as no rule.
    void SetRange(std::string_view key, int kind, int min, int max, int step,
                  std::string_view label);
    void SetTextRange(std::string_view key, int kind, int maxBytes, std::string_view label);
    // 1 for a numeric row of kind 1 (a zero-padded code), else 0.
    int GetRangeKind(std::string_view key) const;
    // Fields of a numeric row; 0 without one.
    int GetRangeMin(std::string_view key) const;
    int GetRangeMax(std::string_view key) const;
    int GetRangeStep(std::string_view key) const;
    // The byte limit of a text row; 0 without one.
    int GetTextMaxBytes(std::string_view key) const;
    // "号機（001～999）", "秒（1～99）", "（全角２４文字まで）"; empty without a rule.
    std::string GetRangeHint(std::string_view key) const;

    // Changed flags of screens 0..199.
    void SetScreenChanged(int screen, int value);
    int IsScreenChanged(int screen) const;
    int IsAnyScreenChanged() const;

    // Checks spanning several screens.
    int IsIpAddressUsed(int screen, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                        std::uint8_t d) const;
    void ApplyAccountExUse(int on);

    void SetCatalogue(IStoreCatalogue* catalogue) { m_catalogue = catalogue; }
    IStoreCatalogue* GetCatalogue() const { return m_catalogue; }

    // Direct access for the whole-map users (defaults, codec, tests).
    const StringMap& Values() const { return m_values; }
    StringMap& Values() { return m_values; }
    const StringMap& Ranges() const { return m_ranges; }
    StringMap& Ranges() { return m_ranges; }
    const StringMap& Backup() const { return m_backup; }

    // The working calendar and the account screens' current day class (0..3).
    CalendarArray m_calendar;
    int m_dayClass = 0;

private:
    int Store(std::string_view key, std::string_view value, int create);

    StringMap m_values;
    StringMap m_ranges;
    StringMap m_backup;
    std::array<int, kScreenFlags> m_changed{};
    IStoreCatalogue* m_catalogue = nullptr;
};
