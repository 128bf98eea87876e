#include "model/variable_config.h"

#include "model/char_cell.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace {

// Width of a run: `width` for every parameter value, except the listed ones;
// width 0 means "as many cells as the parameter says".
struct WidthException {
    int p;
    int width;
};

struct WidthRule {
    int first;
    int last;
    int width;
    std::array<WidthException, 3> exceptions;
};

constexpr WidthRule kWidths[] = {
    {0xF141, 0xF142, 9, {{{1, 8}}}},                  // date, added date
    {0xF143, 0xF148, 6, {{{1, 5}}}},                  // month/day and times
    {0xF149, 0xF149, 1, {}},                          // day of the week
    {0xF14A, 0xF14A, 5, {{{3, 7}, {4, 6}, {5, 6}}}},  // price
    {0xF14B, 0xF14B, 7, {{{1, 5}, {2, 5}}}},          // consumption tax
    {0xF14C, 0xF14C, 3, {}},                          // menu number
    {0xF14E, 0xF14F, 2, {}},                          // ticket count, its serial
    {0xF150, 0xF150, 7, {{{1, 5}, {2, 5}}}},          // printed price
    {0xF15C, 0xF15C, 2, {}},                          // account number
    {0xF15E, 0xF15E, 1, {}},
};

constexpr int kFirstPictured = 0xF141;
constexpr int kLastPictured = 0xF15D;
constexpr int kFiller = 198;

// Pictures of cells 0.. of each variable 0xF141..0xF15D; 0 ends a list.
constexpr std::array<std::array<std::uint8_t, 5>, kLastPictured - kFirstPictured + 1> kBitmaps = {{
    {196, 184, 163},           // F141
    {173, 189, 196, 184, 163}, // F142
    {184, 163},                // F143
    {173, 189, 184, 163},      // F144
    {168, 183},                // F145
    {173, 189, 168, 183},      // F146
    {174, 190, 173, 168, 183}, // F147
    {194, 188, 173, 168, 183}, // F148
    {197},                     // F149
    {186, 200},                // F14A
    {193, 167, 199},           // F14B
    {181, 182, 185},           // F14C
    {181, 182},                // F14D
    {166, 178},                // F14E
    {166, 176},                // F14F
    {169, 170, 186, 200},      // F150
    {160, 180},                // F151
    {186, 180},                // F152
    {176, 162},                // F153
    {179, 176},                // F154
    {247, 162},                // F155
    {165, 175},                // F156
    {164, 171},                // F157
    {195, 180},                // F158
    {172, 192},                // F159
    {195, 191},                // F15A
    {195, 159},                // F15B
    {177, 201},                // F15C
    {204, 180},                // F15D
}};

} // namespace

int CVariableConfig::GetWidth(int code, int p) {
    for (const WidthRule& rule : kWidths) {
        if (code < rule.first || code > rule.last) continue;
        for (const WidthException& e : rule.exceptions)
            if (e.width != 0 && e.p == p) return e.width;
        return rule.width;
    }
    return p;
}

int CVariableConfig::GetBitmapId(int code, int k) {
    if (code < kFirstPictured || code > kLastPictured) return k;
    const auto& pictures = kBitmaps[static_cast<std::size_t>(code - kFirstPictured)];
    if (k < 0 || k >= static_cast<int>(pictures.size())) return kFiller;
    const int picture = pictures[static_cast<std::size_t>(k)];
    return picture != 0 ? picture : kFiller;
}

// ---- Samples ----

namespace {

constexpr int kFreeTicket = 99999;
constexpr int kMinutesPerDay = 24 * 60;

// Date and month-day formats 1 and 2: the separator after the year, the
// month and the day, and what stands before a month or day below 10.
struct DateFormat {
    std::string_view afterYear, afterMonth, afterDay, belowTen;
};
constexpr DateFormat kDateFormats[] = {
    {"．", "．", "", "－"},
    {"年", "月", "日", " "},
};

// Time formats 1 and 2: the separator after the hour and after the minute.
struct TimeFormat {
    std::string_view afterHour, afterMinute;
};
constexpr TimeFormat kTimeFormats[] = {
    {"：", ""},
    {"時", "分"},
};

constexpr std::string_view kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};

// Price formats 1..5: places, right-aligned, commas, what stands before and after.
struct PriceFormat {
    int places;
    bool right;
    bool commas;
    std::string_view before, after;
};
constexpr PriceFormat kPriceFormats[] = {
    {5, false, false, "", ""},
    {5, true, false, "", ""},
    {5, true, false, "　", "円"},
    {6, false, true, "", ""},
    {6, true, true, "", ""},
};

// Where the sample of each variable comes from.
enum class Sample {
    Date,          // today, date format P1
    AddedDate,     // today plus date offset P2
    MonthDay,      // today, month-day format P1
    AddedMonthDay, // today plus date offset P2
    Time,          // now, time format P1 (the four time variables)
    Weekday,       // today's weekday
    Price,         // the number value, price format P1
    NumberZeros,   // the number value, right-aligned, filled with "０"
    TextLeft,      // the text value, left-aligned, filled with "　"
    NumberBlanks,  // the number value, right-aligned, filled with "　"
    OneBlanks,     // 1, right-aligned, filled with "　"
    StoredText,    // the stored text `key` (entry `index` when not 0)
    SettingZeros,  // the setting `key`, right-aligned, filled with "０"
    OneZeros,      // 1, right-aligned, filled with "０"
    Xs,            // W times "Ｘ"
    AccountNo,     // "０１"
};

struct SampleRule {
    Sample sample;
    const char* key;
    int index;
};

// Variables 0xF141..0xF15D in code order.
constexpr SampleRule kSamples[] = {
    {Sample::Date, nullptr, 0},                 // F141 date
    {Sample::AddedDate, nullptr, 0},            // F142 added date
    {Sample::MonthDay, nullptr, 0},             // F143 month and day
    {Sample::AddedMonthDay, nullptr, 0},        // F144 added month and day
    {Sample::Time, nullptr, 0},                 // F145 time
    {Sample::Time, nullptr, 0},                 // F146 added time
    {Sample::Time, nullptr, 0},                 // F147 added time with start
    {Sample::Time, nullptr, 0},                 // F148 added time with end
    {Sample::Weekday, nullptr, 0},              // F149 weekday
    {Sample::Price, nullptr, 0},                // F14A price
    {Sample::Price, nullptr, 0},                // F14B inner tax
    {Sample::NumberZeros, nullptr, 0},          // F14C menu number
    {Sample::TextLeft, nullptr, 0},             // F14D menu name
    {Sample::NumberBlanks, nullptr, 0},         // F14E coupon count
    {Sample::OneBlanks, nullptr, 0},            // F14F coupon serial number
    {Sample::Price, nullptr, 0},                // F150 print price
    {Sample::StoredText, key::NameAction, 1},   // F151 action name
    {Sample::StoredText, key::NamePrice, 1},    // F152 price name
    {Sample::SettingZeros, key::IssueNo, 0},    // F153 serial number
    {Sample::SettingZeros, key::IssueMenuNo, 0},// F154 menu serial number
    {Sample::OneZeros, nullptr, 0},             // F155 transaction number
    {Sample::SettingZeros, key::TermNo, 0},     // F156 machine number
    {Sample::Xs, nullptr, 0},                   // F157 personal code
    {Sample::StoredText, key::ShopName, 0},     // F158 shop name
    {Sample::StoredText, key::ShopAddress, 0},  // F159 address
    {Sample::StoredText, key::ShopData1, 0},    // F15A shop information 1
    {Sample::StoredText, key::ShopData2, 0},    // F15B shop information 2
    {Sample::AccountNo, nullptr, 0},            // F15C account number
    {Sample::StoredText, key::NameSetTicket, 0},// F15D set ticket name
};
static_assert(std::size(kSamples) == kLastPictured - kFirstPictured + 1);

std::string Sj(std::string_view utf8) { return operator""_sj(utf8.data(), utf8.size()); }

std::string FullWidth(const std::string& sj) { return CCommon::MapString(sj, LCMAP_FULLWIDTH); }

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A month or day as the date formats write it: below 10 behind `belowTen`.
std::string SmallNumber(int v, std::string_view belowTen) {
    return v < 10 ? Sj(belowTen) + CCommon::IntToString(v) : CCommon::IntToString(v);
}

std::string TwoDigits(int v) {
    const std::string s = CCommon::IntToString(v);
    return v >= 0 && v < 10 ? "0" + s : s;
}

// The number that position `position` of an offset list stands for: the
// item's value, or none (0) for the empty item and a position outside the list.
int PositionValue(const SettingList* list, int position, int count) {
    int value = -1;
    if (list && !list->empty()) {
        if (position >= 0 && static_cast<std::size_t>(position) < list->size())
            value = (*list)[static_cast<std::size_t>(position)].value;
    } else if (position >= 1 && position <= count) {
        value = position - 1; // the lists' fixed layout: the empty item, then 0..
    }
    return std::max(value, 0);
}

// `text` read as decimal digits only; -1 when it holds anything else.
int Digits(std::string_view text) {
    if (text.empty()) return -1;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

struct Date {
    int year, month, day;
};

Date AddOffset(Date d, int months, int days) {
    using namespace std::chrono;
    const year_month ym = year_month{year{d.year}, month{static_cast<unsigned>(d.month)}} +
                          std::chrono::months{months};
    const unsigned last = static_cast<unsigned>((ym / std::chrono::last).day());
    const unsigned day = std::min(static_cast<unsigned>(std::max(d.day, 1)), last);
    const year_month_day moved{sys_days{ym / std::chrono::day{day}} + std::chrono::days{days}};
    return {static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
            static_cast<int>(static_cast<unsigned>(moved.day()))};
}

// 0 Sunday .. 6 Saturday of a valid date; -1 otherwise.
int WeekdayOf(const LocalTime& t) {
    using namespace std::chrono;
    const year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)},
                             day{static_cast<unsigned>(t.day)}};
    if (!ymd.ok()) return -1;
    return static_cast<int>(weekday{sys_days{ymd}}.c_encoding());
}

TYPE_MENU_CHAR CharCell(const std::string& ch) {
    TYPE_MENU_CHAR cell;
    cell.Char = ch;
    return cell;
}

// One cell per character; a one-byte character is printed in its full width.
void AppendCharacters(const std::string& text, std::vector<TYPE_MENU_CHAR>& out) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n = cp932::CharLength(text, pos);
        std::string ch = text.substr(pos, n);
        if (n == 1) ch = FullWidth(ch);
        out.push_back(CharCell(ch));
        pos += n;
    }
}

} // namespace

int CVariableConfig::SettingInt(const char* key) const { return m_data ? m_data->GetInt(key) : -1; }

std::string CVariableConfig::SettingString(const char* key, int index) const {
    return m_data ? m_data->GetStringAt(key, index) : std::string();
}

void CVariableConfig::EncodeVariableText(int index, int choice1, int choice2, int choice3,
                                         int& code, std::string& parameter) const {
    code = 0;
    parameter.clear();
    if (!m_lists) return;
    int value = 0;
    std::string label;
    const SettingList& variables = m_lists->VariableItems;
    if (index < 0 || static_cast<std::size_t>(index) >= variables.size())
        throw std::invalid_argument("character variable position out of range");
    code = variables[static_cast<std::size_t>(index)].value;

    const int choices[3] = {choice1, choice2, choice3};
    int values[3] = {-1, -1, -1};
    for (int p = 0; p < 3; ++p) {
        if (choices[p] < 0) continue;
        m_lists->GetVariableParamItem(index, p + 1, choices[p], value, label);
        values[p] = value;
    }
    const int deciding = code == cell_code::kPersonalCode ? values[1] : values[0];
    parameter = TwoDigits(GetWidth(code, deciding));
    for (int v : values) parameter += v < 0 ? std::string("00") : TwoDigits(v);
}

void CVariableConfig::EncodeVariable(int index, int choice1, int choice2, int choice3, int& code,
                                     int& parameter) const {
    std::string text;
    EncodeVariableText(index, choice1, choice2, choice3, code, text);
    parameter = CCommon::StringToInt(text);
}

std::string CVariableConfig::FormatPriceText(int value, int format) {
    const PriceFormat& f =
        kPriceFormats[format >= 1 && format <= static_cast<int>(std::size(kPriceFormats)) ? format - 1
                                                                                           : 0];
    const std::string before = Sj(f.before);
    const std::string after = Sj(f.after);
    // A free ticket fills the number's places; the mark and "円" stay.
    if (value == kFreeTicket) return before + Repeat(Sj("■"), f.places) + after;
    const std::string blank = Sj("　");
    std::string number;
    if (f.commas) {
        // Too long for its places, a right-aligned text keeps its end, as a number does.
        std::string text = FullWidth(CCommon::FormatThousands(value));
        const std::size_t bytes = static_cast<std::size_t>(f.places) * 2;
        if (f.right && text.size() > bytes) text = text.substr(text.size() - bytes);
        number = CCommon::FitStringWide(text, f.right ? 1 : 0, blank, f.places);
    } else {
        number = CCommon::FitNumberWide(value, f.right ? 1 : 0, blank, f.places);
    }
    return before + number + after;
}

std::string CVariableConfig::DateText(int format, int p2, bool withYear) const {
    if (format < 1 || format > static_cast<int>(std::size(kDateFormats))) return {};
    const LocalTime now = GetClock().Now();
    Date d{now.year, now.month, now.day};
    if (p2 != 0) {
        // Months and days as positions in the count list; the empty choice
        // as written (999) counts as position 1, and "999999" is no offset.
        const std::string entry = SettingString(key::ValiableParamDate, p2);
        if (entry.size() == 6 && entry != "999999") {
            const SettingList* counts = m_lists ? &m_lists->CountItems : nullptr;
            const auto position = [](std::string_view s) {
                const int v = Digits(s);
                return v == 999 ? 1 : v;
            };
            const int months = PositionValue(counts, position(std::string_view(entry).substr(0, 3)), 241);
            const int days = PositionValue(counts, position(std::string_view(entry).substr(3, 3)), 241);
            if (d.month >= 1 && d.month <= 12) d = AddOffset(d, months, days);
        }
    }
    const DateFormat& f = kDateFormats[format - 1];
    std::string text;
    if (withYear) text = TwoDigits(d.year - 2000) + Sj(f.afterYear);
    text += SmallNumber(d.month, f.belowTen) + Sj(f.afterMonth) + SmallNumber(d.day, f.belowTen) +
            Sj(f.afterDay);
    return FullWidth(text);
}

namespace {

// Minutes of a time offset entry of `ValiableParamTime`: hour and minute
// positions; the empty choice (99) counts as position 1, "9999" is none.
int TimeOffset(const std::string& entry, const CListItemConfig* lists) {
    if (entry.size() != 4 || entry == "9999") return 0;
    const auto position = [](std::string_view s) {
        const int v = Digits(s);
        return v == 99 ? 1 : v;
    };
    const std::string_view s = entry;
    const int hours = PositionValue(lists ? &lists->HourItems : nullptr, position(s.substr(0, 2)), 24);
    const int minutes =
        PositionValue(lists ? &lists->MinuteItems : nullptr, position(s.substr(2, 2)), 60);
    return hours * 60 + minutes;
}

// Minute of the day of a start or end time entry (hour + 1, minute + 1);
// -1 when it is not set or cannot be read.
int TimeOfDay(const std::string& entry) {
    if (entry.size() != 4 || entry == "9999") return -1;
    const int hour = Digits(std::string_view(entry).substr(0, 2)) - 1;
    const int minute = Digits(std::string_view(entry).substr(2, 2)) - 1;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return -1;
    return hour * 60 + minute;
}

} // namespace

std::string CVariableConfig::TimeText(int code, int format, int p2, int p3) const {
    if (format < 1 || format > static_cast<int>(std::size(kTimeFormats))) return {};
    const LocalTime t = GetClock().Now();
    const int now = t.hour * 60 + t.minute;
    const int offset =
        code == 0xF145 ? 0 : TimeOffset(SettingString(key::ValiableParamTime, p2), m_lists);
    int shown = now + offset;
    if (code == 0xF147) {
        int start = TimeOfDay(SettingString(key::ValiableParamStartTime, p3));
        if (start < 0) start = now;
        const std::string change = m_data ? m_data->GetString(key::Week_ChangeTime) : std::string();
        const int hh = change.size() == 4 ? Digits(std::string_view(change).substr(0, 2)) : -1;
        const int mm = change.size() == 4 ? Digits(std::string_view(change).substr(2, 2)) : -1;
        const int dayChange = hh >= 0 && mm >= 0 ? hh * 60 + mm : 0;
        // Before the day change the start counts only up to the day change.
        const bool startLater = now >= dayChange ? start > now : start > now && start < dayChange;
        shown = (startLater ? start : now) + offset;
    } else if (code == 0xF148) {
        const int end = TimeOfDay(SettingString(key::ValiableParamEndTime, p3));
        if (end >= 0 && now < end && shown >= end) shown = end;
    }
    shown %= kMinutesPerDay;
    const TimeFormat& f = kTimeFormats[format - 1];
    return FullWidth(TwoDigits(shown / 60) + Sj(f.afterHour) + TwoDigits(shown % 60) +
                     Sj(f.afterMinute));
}

void CVariableConfig::StoredText(const char* key, int index, int width,
                                 std::vector<TYPE_MENU_CHAR>& out) const {
    std::vector<TYPE_MENU_CHAR> cells;
    if (m_data) {
        if (index > 0)
            m_data->GetCharRecordAt(key, index, cells);
        else
            m_data->GetCharRecord(key, cells);
    }
    const std::string blank = Sj("　");
    for (int i = 0; i < width; ++i) {
        TYPE_MENU_CHAR cell =
            static_cast<std::size_t>(i) < cells.size() ? cells[static_cast<std::size_t>(i)] : CharCell({});
        if (cell.Char.empty()) cell = CharCell(blank);
        out.push_back(cell);
    }
}

void CVariableConfig::FormatVariableText(int code, const std::string& parameter,
                                         const std::string& text, int number,
                                         std::vector<TYPE_MENU_CHAR>& out) const {
    out.clear();
    if (parameter.size() != 8) return;
    std::vector<int> fields;
    CCommon::SplitFixedToInts(parameter, 2, fields);
    if (fields.size() != 4) return;
    const int w = fields[0], p1 = fields[1], p2 = fields[2], p3 = fields[3];
    if (code < kFirstPictured || code > kLastPictured) return;
    const SampleRule& rule = kSamples[static_cast<std::size_t>(code - kFirstPictured)];

    const std::string zero = Sj("０");
    const std::string blank = Sj("　");
    std::string sample;
    switch (rule.sample) {
    case Sample::Date: sample = DateText(p1, 0, true); break;
    case Sample::AddedDate: sample = DateText(p1, p2, true); break;
    case Sample::MonthDay: sample = DateText(p1, 0, false); break;
    case Sample::AddedMonthDay: sample = DateText(p1, p2, false); break;
    case Sample::Time: sample = TimeText(code, p1, p2, p3); break;
    case Sample::Weekday: {
        const LocalTime t = GetClock().Now();
        int wd = WeekdayOf(t);
        if (wd < 0) wd = t.dayOfWeek;
        if (wd >= 0 && wd < 7) sample = Sj(kWeekdays[wd]);
        break;
    }
    case Sample::Price: sample = FormatPriceText(number, p1); break;
    case Sample::NumberZeros: sample = CCommon::FitNumberWide(number, 1, zero, w); break;
    case Sample::TextLeft: sample = CCommon::FitStringWide(FullWidth(text), 0, blank, w); break;
    case Sample::NumberBlanks: sample = CCommon::FitNumberWide(number, 1, blank, w); break;
    case Sample::OneBlanks: sample = CCommon::FitNumberWide(1, 1, blank, w); break;
    case Sample::StoredText: StoredText(rule.key, rule.index, w, out); return;
    case Sample::SettingZeros: sample = CCommon::FitNumberWide(SettingInt(rule.key), 1, zero, w); break;
    case Sample::OneZeros: sample = CCommon::FitNumberWide(1, 1, zero, w); break;
    case Sample::Xs: sample = Repeat(Sj("Ｘ"), w); break;
    case Sample::AccountNo: sample = CCommon::FitNumberWide(1, 1, zero, 2); break;
    }
    AppendCharacters(sample, out);
}

std::string CVariableConfig::FormatVariableString(int code, const std::string& parameter,
                                                  const std::string& text, int number) const {
    std::vector<TYPE_MENU_CHAR> cells;
    FormatVariableText(code, parameter, text, number, cells);
    std::string out;
    for (const TYPE_MENU_CHAR& cell : cells) out += cell.Char;
    return out;
}

int CVariableConfig::InnerTax(int price, int menu) const {
    // Exact fractions: TAX holds hundredths of a percent, ReducedTax whole percent.
    long long rate = 0, scale = 0;
    const std::string kind = key::MenuKey(key::MenuTaxKindVerStr, menu);
    const bool standard = m_data && m_data->HasKey(kind) && m_data->GetInt(kind) == 0;
    if (standard) {
        rate = SettingInt(key::TAX);
        scale = 10000;
    } else {
        rate = SettingInt(key::ReducedTax);
        scale = 100;
    }
    const long long denominator = rate + scale;
    if (denominator == 0) return 0;
    return static_cast<int>(static_cast<long long>(price) * rate / denominator);
}
