/*
 * Tests CVariableCatalogue, which builds the list of 29 print variables as list 14 and the format
 * and offset choice lists 15 to 27, then answers questions about each variable's parameters: kind,
 * choice count, label, items and help text. The fixture fills a CDataConfig so that every stored
 * offset names a position outside its list. Build then runs BuildVariableList, followed by
 * BuildVariableFormatLists, using that store and three number lists. Stored offsets are positions
 * in the hour, minute and count lists, so the texts of lists 24 to 27 are fixed at build time and
 * tests that change the store rebuild before reading. Out-of-range variable indexes, list numbers
 * and items throw std::invalid_argument.
 */
#include "model/variable_catalogue.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "model/string_table.h"
#include "platform/cp932.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Catalogue texts are CP932; converting them to UTF-8 lets the expectations be written as readable
// literals.
std::string U8(const std::string& sj) {
    return cp932::ToUtf8Lossy(sj);
}

// Lists 28 to 30 as the choice lists give them: an empty first item, then
// hours 00..23, minutes 00..59 and counts 0..240.
SettingList NumberList(int last, const char* format) {
    // The empty item at position 0 shifts every number one place, so position p holds p - 1: in
    // the count list, position 2 holds 1 and position 241 holds 240.
    SettingList list{{-1, ""}};
    for (int v = 0; v <= last; ++v) {
        // Eight bytes hold the longest text, "240", plus its terminator with room to spare.
        char text[8];
        std::snprintf(text, sizeof text, format, v);
        list.push_back({v, text});
    }
    return list;
}

class VariableCatalogue : public ::testing::Test {
  protected:
    VariableCatalogue() {
        // Offsets 1 to 30 of all four settings get values whose positions (999 for dates, 99 for
        // times) lie outside the lists, so every offset item starts as not set.
        for (int d = 1; d <= 30; ++d) {
            store.SetStringAt(key::ValiableParamDate, d, "999999", 1);
            store.SetStringAt(key::ValiableParamTime, d, "9999", 1);
            store.SetStringAt(key::ValiableParamStartTime, d, "9999", 1);
            store.SetStringAt(key::ValiableParamEndTime, d, "9999", 1);
        }
        // The constructor body runs after all members are initialized, so Build already sees the
        // filled number lists.
        Build();
    }
    // Rebuilds both parts from the current store. A test that changes the store must call this
    // before reading, since the texts are made at build time.
    void Build() {
        catalogue.BuildVariableList();
        catalogue.BuildVariableFormatLists(store, hours, minutes, counts);
    }
    std::string ItemText(int list, int position) const {
        // at() throws on a position past the end, so a list that comes out short fails the test
        // instead of reading out of range.
        return U8(catalogue.List(list).at(static_cast<std::size_t>(position)).text);
    }

    CDataConfig store;
    SettingList hours = NumberList(23, "%02d");
    SettingList minutes = NumberList(59, "%02d");
    SettingList counts = NumberList(240, "%d");
    CVariableCatalogue catalogue;
};

// The variable table: name, help text, and the number of choices offered for
// parameters 1 to 3 (from the kinds' lists and caps).
struct VariableRow {
    int code;
    const char* name;
    // The string-table id of the help text, which parameter 0 reports as its kind.
    int help;
    // Choice counts for parameters 1 to 3; 0 marks an unused parameter.
    int offered[3];
};
// Rows follow code order, so row i is catalogue index i and its code is 0xF141 + i. Help ids
// mostly rise with the index, but 取引通番 and 号機番号 take 135 and 134.
const VariableRow kVariableRows[] = {
    {0xF141, "年月日", 104, {2, 0, 0}},
    {0xF142, "加算年月日", 105, {2, 30, 0}},
    {0xF143, "月日", 106, {2, 0, 0}},
    {0xF144, "加算月日", 107, {2, 30, 0}},
    {0xF145, "時刻", 108, {2, 0, 0}},
    {0xF146, "加算時刻", 109, {2, 30, 0}},
    {0xF147, "開始有加算時刻", 110, {2, 30, 30}},
    {0xF148, "終了有加算時刻", 111, {2, 30, 30}},
    {0xF149, "曜日", 112, {0, 0, 0}},
    {0xF14A, "価格", 113, {3, 0, 0}},
    {0xF14B, "消費税（内税）", 114, {2, 0, 0}},
    {0xF14C, "メニュー番号", 115, {0, 0, 0}},
    {0xF14D, "メニュー名称", 116, {26, 0, 0}},
    {0xF14E, "発券（綴り）枚数", 117, {0, 0, 0}},
    {0xF14F, "発券（綴り）枚数連番", 118, {0, 0, 0}},
    {0xF150, "印字価格", 119, {3, 0, 0}},
    {0xF151, "アクション名称", 120, {9, 0, 0}},
    {0xF152, "価格名称", 121, {9, 0, 0}},
    {0xF153, "連番", 122, {4, 0, 0}},
    {0xF154, "メニュー連番", 123, {4, 0, 0}},
    {0xF155, "取引通番", 135, {4, 0, 0}},
    {0xF156, "号機番号", 134, {3, 0, 0}},
    {0xF157, "個人コード", 126, {32, 22, 0}},
    {0xF158, "店舗名称", 127, {23, 0, 0}},
    {0xF159, "住所", 128, {23, 0, 0}},
    {0xF15A, "店舗情報１", 129, {23, 0, 0}},
    {0xF15B, "店舗情報２", 130, {23, 0, 0}},
    {0xF15C, "口座番号", 131, {0, 0, 0}},
    {0xF15D, "セット券名称", 132, {9, 0, 0}},
};

} // namespace

TEST_F(VariableCatalogue, VariableListHoldsTheTwentyNineVariablesInCodeOrder) {
    const SettingList& items = catalogue.VariableItems();
    ASSERT_EQ(items.size(), 29u);
    // Compares addresses: list 14 is the very object that VariableItems returns.
    EXPECT_EQ(&items, &catalogue.List(14));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].value, kVariableRows[i].code) << i;
        EXPECT_EQ(U8(items[i].text), kVariableRows[i].name) << i;
        // FindVariableIndex is static and maps each code back to its row.
        EXPECT_EQ(CVariableCatalogue::FindVariableIndex(kVariableRows[i].code),
                  static_cast<int>(i));
    }
    // A second BuildVariableList must clear before refilling; appending would give 58 items.
    catalogue.BuildVariableList();
    EXPECT_EQ(catalogue.VariableItems().size(), 29u) << "a rebuild empties the list first";
}

TEST_F(VariableCatalogue, OfferedCountsAndHelpTextsPerVariableAndParameter) {
    for (int i = 0; i < 29; ++i) {
        const VariableRow& row = kVariableRows[i];
        // Parameter 0 is the help slot: its kind is the help id, with no choices and an empty
        // label.
        EXPECT_EQ(catalogue.GetVariableParamKind(i, 0), row.help) << row.name;
        EXPECT_EQ(catalogue.GetVariableParamCount(i, 0), 0) << row.name;
        EXPECT_EQ(catalogue.GetVariableParamLabel(i, 0), "") << row.name;
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(catalogue.GetVariableParamCount(i, p), row.offered[p - 1])
                << row.name << " parameter " << p;
            // Unused parameters report kind -1 and the label 未使用; used ones are checked in the
            // next test.
            if (row.offered[p - 1] == 0) {
                EXPECT_EQ(catalogue.GetVariableParamKind(i, p), -1) << row.name << " " << p;
                EXPECT_EQ(U8(catalogue.GetVariableParamLabel(i, p)), "未使用")
                    << row.name << " " << p;
            }
        }
    }
}

TEST_F(VariableCatalogue, ParameterKindsAndLabelsFollowTheKindTable) {
    const struct {
        int index;
        int request;
        int kind;
        const char* label;
    } cases[] = {
        {0, 1, 1, "印字形式"},
        {2, 1, 2, "印字形式"},
        {4, 1, 3, "印字形式"},
        {9, 1, 4, "印字形式"},
        {10, 1, 5, "印字形式"},
        {15, 1, 6, "印字形式"},
        {16, 1, 7, "印字文字数"},
        {12, 1, 9, "印字文字数"},
        {18, 1, 10, "印字桁数"},
        {23, 1, 11, "印字桁数"},
        {22, 2, 12, "印字桁数"},
        {22, 1, 13, "個人コード開始位置"},
        {1, 2, 14, "月日パラメータ"},
        {5, 2, 15, "時間パラメータ"},
        {6, 3, 16, "開始時刻パラメータ"},
        {7, 3, 17, "終了時刻パラメータ"},
        {21, 1, 18, "印字桁数"},
    };
    for (const auto& c : cases) {
        // The label depends on the kind alone: kinds 1 to 6 share one label, 7 and 9 a second, 10
        // to 12 and 18 a third, while 13 to 17 each have their own.
        EXPECT_EQ(catalogue.GetVariableParamKind(c.index, c.request), c.kind) << c.label;
        EXPECT_EQ(U8(catalogue.GetVariableParamLabel(c.index, c.request)), c.label) << c.kind;
    }
    // Above 3, the request number itself comes back as the kind, unlike the count, label and item,
    // which offer nothing there.
    EXPECT_EQ(catalogue.GetVariableParamKind(0, 4), 4) << "a request above 3 comes back";
    EXPECT_EQ(catalogue.GetVariableParamKind(0, 7), 7);
}

TEST_F(VariableCatalogue, ParameterItemsAreTheFirstItemsOfTheKindsList) {
    const struct {
        int index;
        int request;
        int item;
        int value;
        const char* text;
    } cases[] = {
        {9, 1, 2, 3, "□９９９９９円（マーク付き右詰め）"}, // 価格: all three formats
        {10, 1, 1, 2, "□□９９９（右詰め、左スペース）"},   // 消費税（内税）: first two
        {16, 1, 8, 10, "１０文字"},                        // アクション名称: up to 10
        {12, 1, 25, 27, "２７文字"},                       // メニュー名称: up to 27
        {21, 1, 0, 1, "１桁"},                             // 号機番号: 1 to 3 digits
        {21, 1, 2, 3, "３桁"},
        {18, 1, 3, 5, "５桁"},       // 連番: 2 to 5 digits
        {26, 1, 22, 24, "２４桁"},   // 店舗情報２: 2 to 24 digits
        {22, 1, 31, 32, "３２桁目"}, // 個人コード: start 1 to 32
        {22, 2, 0, 3, "３桁"},       //   and 3 to 24 digits
        {22, 2, 21, 24, "２４桁"},
        {6, 3, 29, 30, "（３０）－－－－－"}, // 開始有加算時刻: start time
        {7, 3, 0, 1, "（１）－－－－－"},     // 終了有加算時刻: end time
    };
    for (const auto& c : cases) {
        int value = 0;
        // Preset so the test sees GetVariableParamItem overwrite or clear the text.
        std::string text = "stale";
        // The item number indexes the list its kind uses from that list's start. List 19 begins at
        // 2 characters, so item 8 holds 10 and item 25 holds 27; list 22 begins at 3 digits, so
        // item 21 holds 24.
        catalogue.GetVariableParamItem(c.index, c.request, c.item, value, text);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(U8(text), c.text);
    }
    int value = 0;
    std::string text = "stale";
    catalogue.GetVariableParamItem(8, 1, 0, value, text); // 曜日 has no parameter
    // With no parameter, the outputs are reset to -1 and empty rather than left stale.
    EXPECT_EQ(value, -1);
    EXPECT_EQ(text, "");
    text = "stale";
    catalogue.GetVariableParamItem(0, 0, 0, value, text); // the help text is no parameter
    EXPECT_EQ(value, -1);
    EXPECT_EQ(text, "");
}

TEST_F(VariableCatalogue, SizesAndFirstAndLastItemsOfEveryList) {
    const struct {
        int list;
        std::size_t size;
        int firstValue;
        const char* first;
        int lastValue;
        const char* last;
    } cases[] = {
        {14, 29, 0xF141, "年月日", 0xF15D, "セット券名称"},
        {15, 2, 1, "９９．－９．－９", 2, "９９年９９月９９日"},
        {16, 2, 1, "－９．－９", 2, "９９月９９日"},
        {17, 2, 1, "９９：９９", 2, "９９時９９分"},
        {18, 3, 1, "９９９□□（左詰め、右スペース）", 3, "□９９９９９円（マーク付き右詰め）"},
        {19, 26, 2, "２文字", 27, "２７文字"},
        {20, 26, 2, "２桁", 27, "２７桁"},
        {21, 3, 1, "１桁", 3, "３桁"},
        {22, 22, 3, "３桁", 24, "２４桁"},
        {23, 32, 1, "１桁目", 32, "３２桁目"},
        {24, 30, 1, "（１）－－－－－", 30, "（３０）－－－－－"},
        {25, 30, 1, "（１）－－－－－", 30, "（３０）－－－－－"},
        {26, 30, 1, "（１）－－－－－", 30, "（３０）－－－－－"},
        {27, 30, 1, "（１）－－－－－", 30, "（３０）－－－－－"},
    };
    // Lists 24 to 27 each hold 30 items, one per offset, whose values are the offset numbers 1 to
    // 30.
    for (const auto& c : cases) {
        const SettingList& list = catalogue.List(c.list);
        ASSERT_EQ(list.size(), c.size) << "list " << c.list;
        EXPECT_EQ(list.front().value, c.firstValue) << "list " << c.list;
        EXPECT_EQ(U8(list.front().text), c.first) << "list " << c.list;
        EXPECT_EQ(list.back().value, c.lastValue) << "list " << c.list;
        EXPECT_EQ(U8(list.back().text), c.last) << "list " << c.list;
    }
    EXPECT_EQ(ItemText(18, 1), "□□９９９（右詰め、左スペース）");
    EXPECT_EQ(ItemText(19, 8), "１０文字");
    // List numbers just outside 14 to 27 are refused.
    EXPECT_THROW(catalogue.List(13), std::invalid_argument);
    EXPECT_THROW(catalogue.List(28), std::invalid_argument);
}

TEST_F(VariableCatalogue, NotSetDateOffsetReadsTheNumberAndFiveLongDashes) {
    const SettingList& dates = catalogue.List(24);
    ASSERT_EQ(dates.size(), 30u);
    // Offset 5 sits at position 4, and its value is the offset number, not a stored amount.
    EXPECT_EQ(dates[4].value, 5);
    EXPECT_EQ(U8(dates[4].text), "（５）－－－－－");
    EXPECT_EQ(dates[4].text, "\x81\x69\x82\x54\x81\x6A\x81\x7C\x81\x7C\x81\x7C\x81\x7C\x81\x7C")
        << "all in full width";
}

TEST_F(VariableCatalogue, SetOffsetsShowTheValuesAtTheirPositionsInFullWidth) {
    store.SetStringAt(key::ValiableParamDate, 3, "002013", 0);     // 1 month, 12 days
    store.SetStringAt(key::ValiableParamDate, 4, "241001", 0);     // 240 months, 0 days
    store.SetStringAt(key::ValiableParamTime, 1, "0531", 0);       // 4 hours, 30 minutes
    store.SetStringAt(key::ValiableParamStartTime, 10, "2460", 0); // 23:59
    store.SetStringAt(key::ValiableParamEndTime, 30, "0101", 0);   // 0:00
    // Positions, not values: in "002013" the digits 002 pick position 2 of the count list, which
    // holds 1 because position 0 is the empty item, and 013 gives 12 days.
    Build();
    EXPECT_EQ(ItemText(24, 2), "（３）１ヶ月　１２日");
    EXPECT_EQ(ItemText(24, 3), "（４）２４０ヶ月　０日");
    // "0531" splits into hour position 05, which holds 4, and minute position 31, which holds 30.
    EXPECT_EQ(ItemText(25, 0), "（１）４時間　３０分");
    EXPECT_EQ(ItemText(26, 9), "（１０）２３時　５９分");
    EXPECT_EQ(ItemText(27, 29), "（３０）０時　０分");
    EXPECT_EQ(ItemText(24, 0), "（１）－－－－－") << "the other offsets stay not set";

    // Writing the not-set value back and rebuilding turns the text back into dashes.
    store.SetStringAt(key::ValiableParamDate, 3, "999999", 0);
    Build();
    EXPECT_EQ(ItemText(24, 2), "（３）－－－－－") << "a rebuild follows the store";
    // The list keeps 30 items, so a rebuild replaces its items rather than appending to them.
    EXPECT_EQ(catalogue.List(24).size(), 30u);
}

TEST_F(VariableCatalogue, OffsetsThatCannotBeReadOrLieOutsideTheirListShowAsNotSet) {
    // Besides positions outside a list, the cases cover texts that are too short, too long, empty,
    // or contain a letter, a sign or a space.
    const struct {
        const char* key;
        const char* stored;
    } cases[] = {
        {key::ValiableParamDate, "001999"}, // days outside CountItems
        {key::ValiableParamDate, "242000"}, // months outside CountItems (242 items)
        {key::ValiableParamDate, "12"},
        {key::ValiableParamDate, ""},
        {key::ValiableParamDate, "0a1002"},
        {key::ValiableParamDate, "-01002"},
        {key::ValiableParamDate, "0010020"},
        {key::ValiableParamTime, "2501"}, // hour position 25 outside HourItems
        {key::ValiableParamTime, "0161"}, // minute position 61 outside MinuteItems
        {key::ValiableParamStartTime, "999"},
        {key::ValiableParamEndTime, " 101"},
    };
    // Maps each setting to its list: date 24, time 25, start 26, end 27.
    const auto listOf = [](const std::string& k) {
        return k == key::ValiableParamDate        ? 24
               : k == key::ValiableParamTime      ? 25
               : k == key::ValiableParamStartTime ? 26
                                                  : 27;
    };
    for (const auto& c : cases) {
        // Only offset 7 changes, and it sits at position 6 of its list.
        store.SetStringAt(c.key, 7, c.stored, 0);
        Build();
        EXPECT_EQ(ItemText(listOf(c.key), 6), "（７）－－－－－")
            << c.key << " \"" << c.stored << "\"";
        // Restores the not-set value so the next case starts with offset 7 unset again.
        store.SetStringAt(c.key, 7, "999999", 0);
    }
}

TEST_F(VariableCatalogue, MissingOffsetSettingsAndUnbuiltPositionListsShowAsNotSet) {
    CDataConfig empty;
    // With the settings missing altogether, offset 1 reads as not set.
    catalogue.BuildVariableFormatLists(empty, hours, minutes, counts);
    EXPECT_EQ(ItemText(25, 0), "（１）－－－－－");

    store.SetStringAt(key::ValiableParamTime, 2, "0101", 0);
    // Empty number lists leave no position to look up, so even the readable "0101" at offset 2
    // shows as not set.
    catalogue.BuildVariableFormatLists(store, {}, {}, {});
    EXPECT_EQ(ItemText(25, 1), "（２）－－－－－");
}

TEST_F(VariableCatalogue, PositionsOutsideTheCatalogueAreRefused) {
    int value = 0;
    std::string text;
    // 29 is one past the last of the 29 variables.
    for (int index : {-1, 29}) {
        EXPECT_THROW(catalogue.GetVariableParamKind(index, 0), std::invalid_argument);
        EXPECT_THROW(catalogue.GetVariableParamCount(index, 1), std::invalid_argument);
        EXPECT_THROW(catalogue.GetVariableParamLabel(index, 1), std::invalid_argument);
        EXPECT_THROW(catalogue.GetVariableParamItem(index, 1, 0, value, text),
                     std::invalid_argument);
        EXPECT_THROW(catalogue.GetVariableHelpText(index), std::invalid_argument);
    }
    // List 18 has three items, so item 3 is one past its end.
    EXPECT_THROW(catalogue.GetVariableParamItem(9, 1, 3, value, text), std::invalid_argument);
    EXPECT_EQ(value, -1) << "outputs are reset before the check";
    EXPECT_THROW(catalogue.GetVariableParamItem(9, 1, -1, value, text), std::invalid_argument);
    // Kind 5 offers two of list 18's three formats; the third is still in the list.
    catalogue.GetVariableParamItem(10, 1, 2, value, text);
    EXPECT_EQ(value, 3);

    // 0xF15E is decoded from texts but no variable of the catalogue.
    EXPECT_EQ(CVariableCatalogue::FindVariableIndex(0xF15E), -1);
    // Codes on either side of the catalogue's range, and zero, all give -1.
    EXPECT_EQ(CVariableCatalogue::FindVariableIndex(0xF140), -1);
    EXPECT_EQ(CVariableCatalogue::FindVariableIndex(0), -1);
}

TEST_F(VariableCatalogue, RequestsOutsideOneToThreeOfferNoChoices) {
    int value = 0;
    std::string text = "stale";
    for (int request : {-1, 4}) {
        // The price variable uses parameter 1, yet -1 and 4 offer nothing; for 4 this differs from
        // the kind, which returns the request.
        EXPECT_EQ(catalogue.GetVariableParamCount(9, request), 0) << request;
        EXPECT_EQ(catalogue.GetVariableParamLabel(9, request), "") << request;
        catalogue.GetVariableParamItem(9, request, 0, value, text);
        EXPECT_EQ(value, -1);
        EXPECT_EQ(text, "");
    }
}

TEST_F(VariableCatalogue, HelpTextsMatchTheirVariablesLineForLine) {
    // Lines as written; every line after the title starts with U+3000.
    const struct {
        int index;
        int id;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 104, {"＜年月日変数＞", "発券日付を印字。"}},
        {1, 105, {"＜加算年月日変数＞", "発券日に対して指定月日後の日付を印字。"}},
        {2, 106, {"＜月日変数＞", "発券月日を印字。"}},
        {3, 107, {"＜加算月日変数＞", "発券日に対して指定月日後の月日を印字。"}},
        {4, 108, {"＜時刻変数＞", "発券時刻を印字。"}},
        {5, 109, {"＜加算時刻変数＞", "発券時刻に対して指定時分後の時刻を印字。"}},
        {6,
         110,
         {"＜開始有加算時刻変数＞", "発券時刻に対して指定時分後の時刻を印字。",
          "但し発券時刻が開始時刻前なら、開始時刻から指定時分後の時刻を", "印字。"}},
        {7,
         111,
         {"＜終了有加算時刻変数＞", "発券時刻に対して指定時分後の時刻を印字。",
          "但し指定時分後が終了時刻後なら、終了時刻を印字。"}},
        {8, 112, {"＜曜日変数＞", "発券時の曜日を印字。（「月」～「日」）"}},
        {9, 113, {"＜価格変数＞", "価格を印字。（5桁未満の場合は左詰め）", "無料券は\"■■■■■\""}},
        {10, 114, {"＜消費税（内税）変数＞", "内税額を印字。（5桁未満の場合は左詰め）"}},
        {11, 115, {"＜メニュー番号変数＞", "メニュー番号3桁を印字。"}},
        {12,
         116,
         {"＜メニュー名称変数＞", "メニュー名称（最大27文字）を印字。",
          "（指定文字数に満たない場合は空白を入れる）"}},
        {13, 117, {"＜発券（綴り）枚数変数＞", "回数券の綴り全ての券面に綴り枚数を印字。"}},
        {14, 118, {"＜発券（綴り）枚数連番変数＞", "回数券の綴り発券連番を印字。"}},
        {15, 119, {"＜印字価格変数＞", "価格を印字。（5桁未満の場合は左詰め）"}},
        {16,
         120,
         {"＜アクション名称変数＞", "販売時に指定されたアクションに対応する名称を印字。",
          "（指定文字数に満たない場合は空白を入れる）"}},
        {17,
         121,
         {"＜価格名称変数＞", "販売する価格の名称を印字。",
          "（指定文字数に満たない場合は空白を入れる）"}},
        {18, 122, {"＜連番変数＞", "発券連番を最下位桁から指定された桁数だけ印字。"}},
        {19,
         123,
         {"＜メニュー連番変数＞", "メニュー別発券連番を最下位桁から指定された桁数だけ印字。"}},
        {20, 135, {"＜取引通番変数＞", "取引通番を最下位桁から指定された桁数だけ印字。"}},
        {21, 134, {"＜号機番号変数＞", "号機番号を最下位桁から指定された桁数だけ印字。"}},
        {22,
         126,
         {"＜個人コード変数＞", "指定された文字位置から指定された桁数分の個人コードを印字。"}},
        {23,
         127,
         {"＜店舗名称変数＞", "店舗名を指定された文字数分印字。",
          "（指定文字数に満たない場合は空白を入れる）"}},
        {24,
         128,
         {"＜住所変数＞", "住所を指定された文字数分印字。",
          "（指定文字数に満たない場合は空白を入れる）"}},
        {25,
         129,
         {"＜店舗情報１変数＞", "店舗情報を指定された文字数分印字。",
          "（指定文字数に満たない場合は空白を入れる）"}},
        {26,
         130,
         {"＜店舗情報２変数＞", "店舗情報を指定された文字数分印字。",
          "（指定文字数に満たない場合は空白を入れる）"}},
        {27, 131, {"＜口座番号変数＞", "口座番号を２桁固定で印字。"}},
        {28,
         132,
         {"＜セット券名称変数＞", "セット券（子メニュー）販売時のセット券名称を印字。",
          "（指定文字数に満たない場合は空白を入れる）"}},
    };
    for (const auto& c : cases) {
        // Builds the expected text the way the catalogue joins lines: a newline, then the U+3000
        // indent before each line after the title.
        std::string expected = c.lines[0];
        for (std::size_t i = 1; i < c.lines.size(); ++i)
            expected += "\n　" + c.lines[i];
        const std::string help = catalogue.GetVariableHelpText(c.index);
        EXPECT_EQ(U8(help), expected) << c.id;
        // The raw CP932 text must equal the string-table entry with the same id byte for byte.
        EXPECT_EQ(help, CStringTable::Text(static_cast<unsigned>(c.id)));
        std::string utf8;
        // ToUtf8 returning true is taken as the help text being well-formed CP932.
        EXPECT_TRUE(cp932::ToUtf8(help, utf8)) << c.id << " is valid CP932";
    }
}

TEST_F(VariableCatalogue, PriceHelpTextEndsWithTheFreeTicketLine) {
    const std::string help = catalogue.GetVariableHelpText(9);
    // rfind finds the last newline, so the substring is the third line with its indent; without a
    // newline, npos + 1 wraps to 0 and the whole text would be taken.
    const std::string third = help.substr(help.rfind('\n') + 1);
    EXPECT_EQ(U8(third), "　無料券は\"■■■■■\"");
    // Half-width 5 in the second line, a full-width indent and ASCII quotes in the third.
    EXPECT_NE(help.find("\x81\x69"
                        "5\x8C\x85"),
              std::string::npos);
    EXPECT_EQ(third.substr(0, 2), "\x81\x40");
    // Skipping ten bytes passes the two-byte indent and the four two-byte characters before the
    // quote.
    EXPECT_EQ(third.substr(10), "\"\x81\xA1\x81\xA1\x81\xA1\x81\xA1\x81\xA1\"");
}
