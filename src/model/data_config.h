#pragma once
// The settings store: every setting of one machine as CP932 text under a key,
// the input rules of the keys, a backup copy for file reads, the working
// calendar, the current day class and one changed flag per screen.
#include "model/calendar_types.h"
#include "model/char_record_view.h"
#include "model/menu_char.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What the store needs of the catalogue (screen-button slots, the
// extended-accounts flag and the account choice list).
class CListItemConfig;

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
    // The choice lists, for the record and list-text operations.
    virtual const CListItemConfig* Lists() const = 0;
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
    // The backup journal points into the store's own map.
    CDataConfig(const CDataConfig&) = delete;
    CDataConfig& operator=(const CDataConfig&) = delete;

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
    void ClearValues();
    void ClearRanges() { m_ranges.clear(); }
    // A backup is an undo journal: taking one costs nothing up front, each
    // change while it is held records the key's old state (storing the value a
    // key already holds is no change), and restoring replays the journal
    // backwards. Backups nest: clearing the inner one hands its records to the
    // outer one. Writable whole-map access (and ClearValues) turns the held
    // journals into full copies first.
    int SaveBackup();
    int RestoreBackup();
    int ClearBackup();
    std::size_t BackupDepth() const { return m_levels.size(); }
    // Keys changed since the innermost backup was taken (none once it is a copy).
    std::vector<std::string_view> JournalKeys() const;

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
    // All flags at once, for saving and restoring them around a file read.
    const std::array<int, kScreenFlags>& ChangedFlags() const { return m_changed; }
    void SetChangedFlags(const std::array<int, kScreenFlags>& flags) { m_changed = flags; }

    // Checks spanning several screens.
    int IsIpAddressUsed(int screen, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                        std::uint8_t d) const;
    void ApplyAccountExUse(int on);

    // ---- Holiday calendar, menu and account list texts ----
    // A calendar array holds 24 years from 2007; month m of year y is stored
    // under the key followed by "%04d%02d" of y and m.
    static void ResetCalendar(CalendarArray& calendar);
    void GetCalendar(std::string_view key, CalendarArray& calendar) const;
    int SetCalendar(std::string_view key, const CalendarArray& calendar, int create);
    static int IsCalendarEqual(const CalendarArray& a, const CalendarArray& b);
    // The factory calendar into m_calendar: national holidays and Sundays are "1".
    void BuildDefaultCalendar();

    // Display texts of records, menus and accounts. Choice-list texts come from
    // the registered catalogue; a position outside its list shows empty.
    static std::string CharArrayToText(const std::vector<TYPE_MENU_CHAR>& cells);
    std::string GetMenuNameText(int menu) const;
    // "%03d  %s" of the menu and its name cut to `limit` bytes.
    std::string GetMenuListEntry(int menu, int limit) const;
    // 20 columns of account `account` in the current day class; 0 the header.
    void GetAccountRowTexts(int account, std::vector<std::string>& row) const;
    // 32 columns of menu `menu`; 0 the header.
    void GetMenuRowTexts(int menu, std::vector<std::string>& row) const;
    // ---- end of holiday calendar, menu and account list texts ----

    // ---- Character records: ten comma lists under the record key ----
    // 0 when stored; -1 (nothing written) when create is 0 and the record does
    // not exist, or when a list key would be too long.
    int SetCharRecord(std::string_view key, const std::vector<TYPE_MENU_CHAR>& cells, int create);
    int SetCharRecordAt(std::string_view key, int index, const std::vector<TYPE_MENU_CHAR>& cells,
                        int create);
    // The stored record; no cells when any list is missing. Short lists read
    // their missing items as empty text or 0.
    void GetCharRecord(std::string_view key, std::vector<TYPE_MENU_CHAR>& cells) const;
    void GetCharRecordAt(std::string_view key, int index, std::vector<TYPE_MENU_CHAR>& cells) const;
    // The same record read in place, cell by cell; valid until the store changes.
    CCharRecordView GetCharRecordView(std::string_view key) const;
    CCharRecordView GetCharRecordViewAt(std::string_view key, int index) const;
    // `count` default cells.
    static void InitCharArray(int count, std::vector<TYPE_MENU_CHAR>& cells);
    // 1 when both have the same cells, BitmapID not compared; else 0.
    static int IsMenuCharArrayEqual(const std::vector<TYPE_MENU_CHAR>& a,
                                    const std::vector<TYPE_MENU_CHAR>& b);
    // A cell from a settings file's 32-bit cell code (attribute byte in bits
    // 23..16). Magnifications become positions in the catalogue's lists (0
    // without a catalogue); Parameter is emptied; ParameterIndex, BitmapID and
    // ReturnPitch are left alone.
    void DecodeCharCell(std::uint32_t code, TYPE_MENU_CHAR& cell) const;
    // The cell's 16-bit code (0xF0A1 for an empty cell).
    static int GetCellCode(const TYPE_MENU_CHAR& cell);
    static int GetCellCode(int charType, std::string_view ch);
    // Bitmap of a cell of `type` with code text `code` at position k of its run.
    static int GetCellBitmapId(int type, const std::string& code, int k);
    // The same for the cell's 16-bit code.
    static int GetCellBitmapId(int type, int code, int k);
    // Cuts every line of a text read from a file to 27 cells; the array keeps its size.
    static void SplitCharRecordLines(std::vector<TYPE_MENU_CHAR>& cells);
    // `MenuCharCount` of a menu: 1 plus the cells before the first empty one.
    void UpdateMenuCharCount(int menu);
    // The same for a record just stored as `stored`, counted from its cells
    // rather than read back from the store.
    void UpdateMenuCharCount(int menu, const std::vector<TYPE_MENU_CHAR>& stored);
    // Sum of `MenuCharCount` of menus 1..300 (a missing key adds -1).
    int GetTotalMenuCharCount() const;
    // ---- end of character records ----

    void SetCatalogue(IStoreCatalogue* catalogue) { m_catalogue = catalogue; }
    IStoreCatalogue* GetCatalogue() const { return m_catalogue; }

    // Direct access for the whole-map users (defaults, codec, tests).
    const StringMap& Values() const { return m_values; }
    StringMap& Values() {
        JournalsToCopies();
        return m_values;
    }
    const StringMap& Ranges() const { return m_ranges; }
    StringMap& Ranges() { return m_ranges; }
    // The innermost backup when it is a full copy; else empty.
    const StringMap& Backup() const;

    // The working calendar and the account screens' current day class (0..3).
    CalendarArray m_calendar;
    int m_dayClass = 0;

private:
    int Store(std::string_view key, std::string_view value, int create);

    // One change: the map entry it changed (entries are never erased while a
    // journal names them, and nodes do not move) and its state before. A key
    // changed twice has two entries; undoing backwards leaves the oldest state.
    struct JournalEntry {
        StringMap::value_type* node;
        std::string old;
        bool existed;
    };
    struct BackupLevel {
        std::vector<JournalEntry> journal;
        // Keys of entries already undone by a restore, kept for JournalKeys.
        std::vector<std::string> restored;
        bool isCopy = false;
        StringMap copy;
        // Undoes the journal on the live map and keeps only the key names.
        void UndoLive(StringMap& values);
        // Undoes the journal on a copy of the map it was recorded on.
        void UndoOn(StringMap& copy) const;
    };
    BackupLevel* Journal() {
        return m_levels.empty() || m_levels.back().isCopy ? nullptr : &m_levels.back();
    }
    void JournalsToCopies();

    StringMap m_values;
    StringMap m_ranges;
    std::vector<BackupLevel> m_levels;
    std::array<int, kScreenFlags> m_changed{};
    IStoreCatalogue* m_catalogue = nullptr;
};
