/*
 * Builds and answers questions about the choice lists 14 to 27 for character variables. Constant
 * tables give each variable its code, name, help-text resource and up to three parameter kinds,
 * and each kind names a list number and how many of that list's first items are offered. `Texts`
 * converts every fixed string to CP932 once, on the first call to `GetTexts`. `BuildVariableList`
 * fills list 14. `BuildVariableFormatLists` copies the prebuilt lists 15 to 23 and rebuilds lists
 * 24 to 27 from the stored offsets, using the hour, minute and count lists passed in. The query
 * methods go from a variable position and a request through `ParamList` to a list and a cap.
 */
#include "model/variable_catalogue.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/string_table.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

// Marks a parameter slot the variable does not take; `ParamList` and `GetVariableParamLabel` treat
// every kind outside 1..18 this way.
constexpr int kNone = -1;
// Used as a cap, this makes `GetVariableParamCount` offer the whole list, because that method
// takes the smaller of the list size and the cap.
constexpr int kWholeList = std::numeric_limits<int>::max();

// `helpText` is returned as a string resource number by `GetVariableParamKind` with request 0.
// `kinds[r - 1]` is the kind of request r.
struct Variable {
    int code;
    std::string_view name;
    unsigned helpText; // string resource
    int kinds[3];      // parameter kinds 1..18, kNone when not taken
};

// In code order; a variable's position here is its position in list 14.
constexpr Variable kVariables[] = {
    {0xF141, "年月日", 104, {1, kNone, kNone}},
    {0xF142, "加算年月日", 105, {1, 14, kNone}},
    {0xF143, "月日", 106, {2, kNone, kNone}},
    {0xF144, "加算月日", 107, {2, 14, kNone}},
    {0xF145, "時刻", 108, {3, kNone, kNone}},
    {0xF146, "加算時刻", 109, {3, 15, kNone}},
    {0xF147, "開始有加算時刻", 110, {3, 15, 16}},
    {0xF148, "終了有加算時刻", 111, {3, 15, 17}},
    {0xF149, "曜日", 112, {kNone, kNone, kNone}},
    {0xF14A, "価格", 113, {4, kNone, kNone}},
    {0xF14B, "消費税（内税）", 114, {5, kNone, kNone}},
    {0xF14C, "メニュー番号", 115, {kNone, kNone, kNone}},
    {0xF14D, "メニュー名称", 116, {9, kNone, kNone}},
    {0xF14E, "発券（綴り）枚数", 117, {kNone, kNone, kNone}},
    {0xF14F, "発券（綴り）枚数連番", 118, {kNone, kNone, kNone}},
    {0xF150, "印字価格", 119, {6, kNone, kNone}},
    {0xF151, "アクション名称", 120, {7, kNone, kNone}},
    {0xF152, "価格名称", 121, {7, kNone, kNone}},
    {0xF153, "連番", 122, {10, kNone, kNone}},
    {0xF154, "メニュー連番", 123, {10, kNone, kNone}},
    {0xF155, "取引通番", 135, {10, kNone, kNone}},
    {0xF156, "号機番号", 134, {18, kNone, kNone}},
    {0xF157, "個人コード", 126, {13, 12, kNone}},
    {0xF158, "店舗名称", 127, {11, kNone, kNone}},
    {0xF159, "住所", 128, {11, kNone, kNone}},
    {0xF15A, "店舗情報１", 129, {11, kNone, kNone}},
    {0xF15B, "店舗情報２", 130, {11, kNone, kNone}},
    {0xF15C, "口座番号", 131, {kNone, kNone, kNone}},
    {0xF15D, "セット券名称", 132, {7, kNone, kNone}},
};
// Keeps the table, the `m_lists` layout and the range of `CheckIndex` on the same count of 29.
static_assert(std::size(kVariables) == CVariableCatalogue::kVariableCount);

// `FindVariableIndex` computes a position as code minus `kFirstCode`, which is only correct while
// codes rise by one per entry; for example, 0xF14A minus 0xF141 gives 9, the entry "価格".
constexpr bool CodesAreConsecutive() {
    for (std::size_t i = 0; i < std::size(kVariables); ++i)
        if (kVariables[i].code != CVariableCatalogue::kFirstCode + static_cast<int>(i))
            return false;
    return true;
}
static_assert(CodesAreConsecutive(), "a variable's position follows from its code");

// The cap limits how many items are offered, not how many the list holds; for example, kind 5 uses
// list 18 with cap 2, so only the first two of its three formats are counted.
struct Kind {
    std::string_view label;
    int list; // choice list number
    int cap;  // how many of the list's first items are offered
};

// Kinds 1..18 at [kind - 1].
constexpr Kind kKinds[] = {
    {"印字形式", 15, kWholeList},
    {"印字形式", 16, kWholeList},
    {"印字形式", 17, kWholeList},
    {"印字形式", 18, kWholeList},
    {"印字形式", 18, 2},
    {"印字形式", 18, 3},
    {"印字文字数", 19, 9},
    {"印字文字数", 19, 23},
    {"印字文字数", 19, 26},
    {"印字桁数", 20, 4},
    {"印字桁数", 20, 23},
    {"印字桁数", 22, 22},
    {"個人コード開始位置", 23, kWholeList},
    {"月日パラメータ", 24, kWholeList},
    {"時間パラメータ", 25, kWholeList},
    {"開始時刻パラメータ", 26, kWholeList},
    {"終了時刻パラメータ", 27, kWholeList},
    {"印字桁数", 21, 3},
};
static_assert(std::size(kKinds) == CVariableCatalogue::kParameterKindCount);

// This is the label of a parameter slot the variable does not take.
constexpr std::string_view kUnusedLabel = "未使用";

struct FixedItem {
    int value;
    std::string_view text;
};
// Only the first `count` entries of `items` are used: two for lists 15 to 17, three for list 18.
struct FixedList {
    int list;
    FixedItem items[3];
    int count;
};

// Lists 15 to 18: the print formats, already in full width.
constexpr FixedList kFormatLists[] = {
    {15, {{1, "９９．－９．－９"}, {2, "９９年９９月９９日"}, {}}, 2},
    {16, {{1, "－９．－９"}, {2, "９９月９９日"}, {}}, 2},
    {17, {{1, "９９：９９"}, {2, "９９時９９分"}, {}}, 2},
    {18,
     {{1, "９９９□□（左詰め、右スペース）"},
      {2, "□□９９９（右詰め、左スペース）"},
      {3, "□９９９９９円（マーク付き右詰め）"}},
     3},
};

// Lists 19 to 23: value n and n followed by the unit, in full width.
struct CountedList {
    // Values run from `first` to `last` inclusive; for example, list 19 yields 26 items, 2 to 27,
    // each shown as the full-width number followed by "文字".
    int list;
    int first;
    int last;
    std::string_view unit;
};
constexpr CountedList kCountedLists[] = {
    {19, 2, 27, "文字"}, {20, 2, 27, "桁"},   {21, 1, 3, "桁"},
    {22, 3, 24, "桁"},   {23, 1, 32, "桁目"},
};

// Lists 24 to 27: the 30 offsets. A set offset holds two positions of
// `width` digits each, the first in the list `firstList`, the second in
// `secondList` (lists 28 hours, 29 minutes, 30 counts).
struct OffsetList {
    // The stored entry must be exactly twice `width` long, and the text `notSet` means no offset;
    // each half is read as a position in a list, not as a value.
    int list;
    const char* key;
    std::string_view notSet;
    int width;
    int firstList;
    int secondList;
    std::string_view afterFirst;
    std::string_view afterSecond;
};
constexpr OffsetList kOffsetLists[] = {
    {24, key::ValiableParamDate, "999999", 3, 30, 30, "ヶ月 ", "日"},
    {25, key::ValiableParamTime, "9999", 2, 28, 29, "時間 ", "分"},
    {26, key::ValiableParamStartTime, "9999", 2, 28, 29, "時 ", "分"},
    {27, key::ValiableParamEndTime, "9999", 2, 28, 29, "時 ", "分"},
};

std::string Sj(std::string_view utf8) {
    return operator""_sj(utf8.data(), utf8.size());
}

std::string FullWidth(const std::string& sj) {
    return CCommon::MapString(sj, LCMAP_FULLWIDTH);
}

// The fixed texts in CP932, converted once.
struct Texts {
    // Each array here is indexed like its source table, so `names[i]` belongs to `kVariables[i]`.
    std::array<std::string, std::size(kVariables)> names;
    std::array<std::string, std::size(kKinds)> kindLabels;
    std::string unusedLabel = Sj(kUnusedLabel);
    // Holds the four format lists first, then the five counted lists. `BuildVariableFormatLists`
    // walks both tables in the same order to copy them back.
    std::array<SettingList, std::size(kFormatLists) + std::size(kCountedLists)> fixedLists;
    std::array<std::string, std::size(kOffsetLists)> afterFirst;
    std::array<std::string, std::size(kOffsetLists)> afterSecond;
    std::string open = Sj("（");
    std::string close = Sj("）");
    std::string dashes = Sj("－－－－－");

    Texts() {
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = Sj(kVariables[i].name);
        for (std::size_t i = 0; i < kindLabels.size(); ++i)
            kindLabels[i] = Sj(kKinds[i].label);
        // A single counter runs through both loops, so the counted lists land after the four
        // format lists.
        std::size_t n = 0;
        for (const FixedList& f : kFormatLists) {
            SettingList& list = fixedLists[n++];
            for (int i = 0; i < f.count; ++i)
                list.push_back({f.items[i].value, Sj(f.items[i].text)});
        }
        for (const CountedList& c : kCountedLists) {
            SettingList& list = fixedLists[n++];
            const std::string unit = Sj(c.unit);
            for (int v = c.first; v <= c.last; ++v)
                list.push_back({v, FullWidth(CCommon::IntToString(v) + unit)});
        }
        for (std::size_t i = 0; i < std::size(kOffsetLists); ++i) {
            afterFirst[i] = Sj(kOffsetLists[i].afterFirst);
            afterSecond[i] = Sj(kOffsetLists[i].afterSecond);
        }
    }
};

// The function-local static is built once, on first use, and that first construction is
// thread-safe under C++ rules.
const Texts& GetTexts() {
    static const Texts texts;
    return texts;
}

// The item at the position spelled by `digits` (decimal digits only), or
// nullptr when the text is no number or the position lies outside the list.
const TYPE_SETTEING_LIST* ItemAt(const SettingList& list, std::string_view digits) {
    // Leading zeros are allowed: "03" gives position 3, which is `list[3]` whatever that item's
    // value is.
    std::size_t position = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return nullptr;
        position = position * 10 + static_cast<std::size_t>(c - '0');
    }
    return position < list.size() ? &list[position] : nullptr;
}

} // namespace

void CVariableCatalogue::BuildVariableList() {
    const Texts& texts = GetTexts();
    // List 14 sits at index 0 because every list is stored at its number minus `kFirstList`.
    SettingList& list = m_lists[0];
    list.clear();
    for (std::size_t i = 0; i < std::size(kVariables); ++i)
        list.push_back({kVariables[i].code, texts.names[i]});
}

void CVariableCatalogue::BuildVariableFormatLists(const CDataConfig& store,
                                                  const SettingList& hourItems,
                                                  const SettingList& minuteItems,
                                                  const SettingList& countItems) {
    const Texts& texts = GetTexts();
    std::size_t n = 0;
    // Copying the prebuilt lists means each call resets lists 15 to 23 to their fixed contents.
    for (const FixedList& f : kFormatLists)
        m_lists[f.list - kFirstList] = texts.fixedLists[n++];
    for (const CountedList& c : kCountedLists)
        m_lists[c.list - kFirstList] = texts.fixedLists[n++];

    // List 28 maps to the hour items and 29 to the minute items; any other number, here only 30,
    // maps to the count items.
    const auto positionList = [&](int number) -> const SettingList& {
        return number == 28 ? hourItems : number == 29 ? minuteItems : countItems;
    };
    for (std::size_t k = 0; k < std::size(kOffsetLists); ++k) {
        const OffsetList& o = kOffsetLists[k];
        SettingList& list = m_lists[o.list - kFirstList];
        list.clear();
        const auto width = static_cast<std::size_t>(o.width);
        // Entry number d is both the index read from the store and the value of the item it
        // becomes.
        for (int d = 1; d <= kOffsetCount; ++d) {
            const std::string stored = store.GetStringAt(o.key, d);
            // The number d is written in ASCII digits here; `FullWidth` on the finished label
            // converts it.
            const std::string lead = texts.open + CCommon::IntToString(d) + texts.close;
            // A text that is not set, is not two positions of digits, or points
            // outside its list (only a damaged file holds such) shows as not set.
            const TYPE_SETTEING_LIST* first = nullptr;
            const TYPE_SETTEING_LIST* second = nullptr;
            // For example, list 25 has width 2, so a stored "0305" is read as position 3 in the
            // hour list and position 5 in the minute list, giving the hour value, "時間 ", the
            // minute value and "分".
            if (stored != o.notSet && stored.size() == 2 * width) {
                const std::string_view s = stored;
                first = ItemAt(positionList(o.firstList), s.substr(0, width));
                second = ItemAt(positionList(o.secondList), s.substr(width, width));
            }
            std::string label = lead;
            if (first && second)
                label += CCommon::IntToString(first->value) + texts.afterFirst[k] +
                         CCommon::IntToString(second->value) + texts.afterSecond[k];
            else
                label += texts.dashes;
            // The whole label is mapped to full width at once, so the item values become
            // full-width digits.
            list.push_back({d, FullWidth(label)});
        }
    }
}

void CVariableCatalogue::CheckIndex(int index) {
    if (index < 0 || index >= kVariableCount)
        throw std::invalid_argument("character variable position out of range");
}

int CVariableCatalogue::GetVariableParamKind(int index, int request) const {
    CheckIndex(index);
    // Request 0 returns the help-text resource number, not a kind.
    if (request == 0)
        return static_cast<int>(kVariables[index].helpText);
    // Any request other than 0 to 3 is returned unchanged and reads no table entry.
    if (request < 1 || request > 3)
        return request;
    return kVariables[index].kinds[request - 1];
}

const SettingList* CVariableCatalogue::ParamList(int index, int request, int& cap) const {
    CheckIndex(index);
    // `cap` is set to 0 up front so that callers see 0 whenever nullptr comes back.
    cap = 0;
    // Only requests 1..3 name a parameter; any other request has none.
    if (request < 1 || request > 3)
        return nullptr;
    const int kind = kVariables[index].kinds[request - 1];
    // This also filters out `kNone`, so a slot the variable does not take has no list.
    if (kind < 1 || kind > kParameterKindCount)
        return nullptr;
    cap = kKinds[kind - 1].cap;
    return &m_lists[kKinds[kind - 1].list - kFirstList];
}

int CVariableCatalogue::GetVariableParamCount(int index, int request) const {
    int cap = 0;
    const SettingList* list = ParamList(index, request, cap);
    if (!list)
        return 0;
    // For example, kind 7 points at list 19 with 26 items and a cap of 9, so the count is 9.
    return static_cast<int>(std::min<std::size_t>(list->size(), static_cast<std::size_t>(cap)));
}

std::string CVariableCatalogue::GetVariableParamLabel(int index, int request) const {
    CheckIndex(index);
    if (request < 1 || request > 3)
        return {};
    const int kind = kVariables[index].kinds[request - 1];
    // A slot with no kind gets the "未使用" label rather than an empty text, which is kept for
    // requests outside 1 to 3.
    if (kind < 1 || kind > kParameterKindCount)
        return GetTexts().unusedLabel;
    return GetTexts().kindLabels[static_cast<std::size_t>(kind - 1)];
}

void CVariableCatalogue::GetVariableParamItem(int index, int request, int item, int& value,
                                              std::string& text) const {
    value = -1;
    text.clear();
    int cap = 0;
    const SettingList* list = ParamList(index, request, cap);
    if (!list)
        return;
    // The item is checked against the full list size, not the cap, so a position beyond the
    // offered count still returns an item.
    if (item < 0 || static_cast<std::size_t>(item) >= list->size())
        throw std::invalid_argument("choice position out of range");
    const TYPE_SETTEING_LIST& chosen = (*list)[static_cast<std::size_t>(item)];
    value = chosen.value;
    text = chosen.text;
}

std::string CVariableCatalogue::GetVariableHelpText(int index) const {
    // This goes through request 0 of `GetVariableParamKind`, which also runs `CheckIndex` first.
    return CStringTable::Text(static_cast<unsigned>(GetVariableParamKind(index, 0)));
}

int CVariableCatalogue::FindVariableIndex(int code) {
    // For example, 0xF15E gives 29, which equals `kVariableCount`, so the result is -1.
    const int index = code - kFirstCode;
    return index >= 0 && index < kVariableCount ? index : -1;
}

const SettingList& CVariableCatalogue::List(int number) const {
    // Only 14 to 27 are accepted; any other number throws instead of reading outside `m_lists`.
    if (number < kFirstList || number > kLastList)
        throw std::invalid_argument("not a character-variable list");
    return m_lists[static_cast<std::size_t>(number - kFirstList)];
}
