/*
 * Tests CListItemConfig, which fills SettingList choice lists of value and text pairs. The lists
 * come from the model number and flags, from fixed tables, and from names held in a CDataConfig.
 * Lookups map a value to a position, or a position to its value and text. A miss gives 0, -1, or
 * an empty item, depending on the list. Every builder replaces its list with a fresh snapshot.
 * Texts are compared as CP932, converted from the UTF-8 written in the tests.
 */
#include "model/list_item_config.h"

#include "model/data_config.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Calling the literal operator directly lets UTF-8 strings held in runtime tables convert the same
// way a "..."_sj literal does.
std::string Sj(const char* utf8) { return operator""_sj(utf8, std::strlen(utf8)); }

class ChoiceListTest : public ::testing::Test {
protected:
    CDataConfig data;
    CIniFileConfig ini;
    // cat is declared after data and ini so that both exist before it is constructed from them.
    CListItemConfig cat{data, ini};

    // Value and text of item `pos`; the text given in UTF-8.
    static void ExpectItem(const SettingList& list, std::size_t pos, int value, const char* text) {
        // A fatal assertion inside this helper returns only from the helper, so the calling test
        // goes on.
        ASSERT_LT(pos, list.size());
        EXPECT_EQ(list[pos].value, value) << "position " << pos;
        EXPECT_EQ(list[pos].text, Sj(text)) << "position " << pos;
    }
    static std::vector<int> Values(const SettingList& list) {
        std::vector<int> v;
        for (const auto& item : list) v.push_back(item.value);
        return v;
    }
};

} // namespace

TEST_F(ChoiceListTest, AccountListSizesFollowModelAndExtendedFlag) {
    // The size is 1 unused entry, plus the accounts, plus 19 special entries (values 100 to 124).
    // Model 1: 1 + 72 + 19 = 92. Model 3 extended: 1 + 36 + 19 = 56. The extended flag changes
    // only model 3 here.
    struct Case { int model; bool extended; std::size_t size; std::size_t accounts; } cases[] = {
        {0, false, 20, 0}, {1, false, 92, 72}, {2, false, 84, 64},
        {3, false, 44, 24}, {3, true, 56, 36}, {4, false, 20, 0}, {1, true, 92, 72},
    };
    for (const Case& c : cases) {
        cat.SetAccountExtended(c.extended);
        cat.BuildAccountList(c.model, 1, 2);
        const SettingList& l = cat.AccountItems;
        ASSERT_EQ(l.size(), c.size) << "model " << c.model << " extended " << c.extended;
        ExpectItem(l, 0, 255, "未使用");
        if (c.accounts > 0) {
            ExpectItem(l, 1, 1, "口座01");
            EXPECT_EQ(l[c.accounts].value, static_cast<int>(c.accounts));
        }
        ExpectItem(l, c.accounts + 1, 100, "標準");
        ExpectItem(l, l.size() - 1, 124, "ICカード3");
    }
}

// The special values are not contiguous. Value 107 has no entry, and the lookup for it returns
// position 0, the unused choice.
TEST_F(ChoiceListTest, AccountListOfKxPHoldsTheSpecialAccountsAfterTheSeventyTwo) {
    cat.BuildAccountList(1, 0, 0);
    const SettingList& l = cat.AccountItems;
    ExpectItem(l, 72, 72, "口座72");
    ExpectItem(l, 78, 105, "おつり");
    ExpectItem(l, 80, 110, "ｶｰﾄﾞ入金");
    ExpectItem(l, 86, 116, "ｶｰﾄﾞ販売口座2");
    ExpectItem(l, 89, 122, "ICカード1");
    EXPECT_EQ(l[80].text.size(), 8u); // half-width katakana, one byte each
    EXPECT_EQ(l[89].text.substr(0, 2), "IC"); // half-width letters and digit
    EXPECT_EQ(l[89].text.size(), 9u);
    EXPECT_EQ(cat.FindAccountListIndex(105), 78);
    EXPECT_EQ(cat.FindAccountListIndex(107), 0); // no such account
    int value = -5;
    std::string text = "x";
    cat.GetAccountListItem(78, value, text);
    EXPECT_EQ(value, 105);
    EXPECT_EQ(text, Sj("おつり"));
    // Position 92 is one past the end of model 1's 92 entries. It gives 0 and an empty text, just
    // as a negative position does.
    for (int pos : {-1, 92, 1000}) {
        cat.GetAccountListItem(pos, value, text);
        EXPECT_EQ(value, 0) << pos;
        EXPECT_EQ(text, "") << pos;
    }
}

TEST_F(ChoiceListTest, MagnificationsOfKxROfferWholeSizesOnly) {
    cat.BuildMagnificationLists(3);
    for (const SettingList* l : {&cat.YTimesItems, &cat.XTimesItems}) {
        ASSERT_EQ(l->size(), 2u);
        ExpectItem(*l, 0, 0, "１．０倍");
        ExpectItem(*l, 1, 2, "２．０倍");
    }
    EXPECT_EQ(cat.GetYTimesIndex(2), 1);
    EXPECT_EQ(cat.GetXTimesIndex(2), 1);
    // A missed magnification falls back to position 0. Model 3 offers only the values 0 and 2,
    // while model 1 offers 0 to 6.
    EXPECT_EQ(cat.GetYTimesIndex(1), 0); // 1.5 times is not offered: first position
    EXPECT_EQ(cat.GetXTimesIndex(6), 0);

    cat.BuildMagnificationLists(1);
    ASSERT_EQ(cat.YTimesItems.size(), 7u);
    EXPECT_EQ(cat.XTimesItems, cat.YTimesItems);
    ExpectItem(cat.YTimesItems, 1, 1, "１．５倍");
    ExpectItem(cat.YTimesItems, 6, 6, "４．０倍");
    EXPECT_EQ(cat.GetYTimesIndex(2), 2);
    EXPECT_EQ(cat.GetXTimesIndex(7), 0);
}

TEST_F(ChoiceListTest, TicketSizesFollowTheModel) {
    cat.BuildTicketSizeList(1);
    ASSERT_EQ(cat.TicketSizeItems.size(), 17u);
    ExpectItem(cat.TicketSizeItems, 0, 24, "24mm");
    ExpectItem(cat.TicketSizeItems, 1, 30, "30mm");
    ExpectItem(cat.TicketSizeItems, 16, 120, "120mm");

    cat.BuildTicketSizeList(2);
    ASSERT_EQ(cat.TicketSizeItems.size(), 11u);
    ExpectItem(cat.TicketSizeItems, 0, 30, "30mm");
    ExpectItem(cat.TicketSizeItems, 10, 90, "90mm");
    // On model 2 the sizes run 30, 36, 42, 48, 54…, so 54 sits at position 4. A size the model
    // lacks gives position 0.
    EXPECT_EQ(cat.FindTicketSizeIndex(54), 4);
    EXPECT_EQ(cat.FindTicketSizeIndex(38), 0); // not offered on this model

    cat.BuildTicketSizeList(3);
    EXPECT_EQ(Values(cat.TicketSizeItems), (std::vector<int>{38, 42, 48, 54, 60}));
    ExpectItem(cat.TicketSizeItems, 4, 60, "60mm");

    for (int model : {0, 4}) {
        cat.BuildTicketSizeList(model);
        EXPECT_TRUE(cat.TicketSizeItems.empty()) << model;
    }
}

TEST_F(ChoiceListTest, TimeAndCountListsStartWithAnEmptyChoice) {
    cat.BuildTimeNumberLists();
    // Hours are an empty choice (value -1) plus 00 to 23, which makes 25 entries. Minutes likewise
    // make 61. Counts are 0 to 240 plus the empty choice, 242 in all, and their text is not
    // zero-padded.
    ASSERT_EQ(cat.HourItems.size(), 25u);
    ExpectItem(cat.HourItems, 0, -1, "");
    ExpectItem(cat.HourItems, 1, 0, "00");
    ExpectItem(cat.HourItems, 24, 23, "23");
    ASSERT_EQ(cat.MinuteItems.size(), 61u);
    ExpectItem(cat.MinuteItems, 10, 9, "09");
    ExpectItem(cat.MinuteItems, 60, 59, "59");
    ASSERT_EQ(cat.CountItems.size(), 242u);
    ExpectItem(cat.CountItems, 0, -1, "");
    ExpectItem(cat.CountItems, 1, 0, "0");
    ExpectItem(cat.CountItems, 10, 9, "9");
    ExpectItem(cat.CountItems, 241, 240, "240");
}

TEST_F(ChoiceListTest, ColourCodeIsFoundByExactName) {
    // Before the list is built there is nothing to match, and the lookup gives -1.
    EXPECT_EQ(cat.FindColorCode(Sj("赤")), -1); // not built yet
    cat.BuildColorList();
    ASSERT_EQ(cat.ColorItems.size(), 7u);
    struct Case { const char* text; int code; } cases[] = {
        {"赤", 1}, {"指定なし", 0}, {"紫", 6}, {"橙", 5}, {"黒", -1}, {"", -1},
        {" 赤", -1}, {"赤 ", -1}, {"赤　", -1}, {"指定", -1},
    };
    // The match is on exact bytes. An ASCII blank, a full-width blank or a prefix all give -1.
    for (const Case& c : cases) EXPECT_EQ(cat.FindColorCode(Sj(c.text)), c.code) << c.text;
    EXPECT_EQ(cat.FindColorCode("赤"), -1); // UTF-8 bytes are not the CP932 name
}

TEST_F(ChoiceListTest, PaymentMethodsSkipValueFive) {
    int value = 9;
    std::string text = "x";
    // An empty list gives value 0 and an empty text.
    cat.GetPaymentMethodItem(0, value, text); // empty list
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "");

    cat.BuildPaymentMethodList(1, 2, 3);
    EXPECT_EQ(Values(cat.PaymentMethodItems), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8}));
    ExpectItem(cat.PaymentMethodItems, 0, 0, "未設定");
    ExpectItem(cat.PaymentMethodItems, 2, 2, "Ｐカード＋現金");
    ExpectItem(cat.PaymentMethodItems, 7, 8, "ＩＣカード３");
    EXPECT_EQ(cat.FindPaymentMethodIndex(5), -1);
    // Value 5 is skipped, so value 6 sits at position 5 and the list holds 8 entries.
    EXPECT_EQ(cat.FindPaymentMethodIndex(6), 5);
    cat.GetPaymentMethodItem(4, value, text);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(text, Sj("ＩＤ後決済"));
    cat.GetPaymentMethodItem(8, value, text); // outside the list
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "");
    cat.GetPaymentMethodItem(-1, value, text);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "");
}

TEST_F(ChoiceListTest, TotalJournalFormsAndTheirDetailRows) {
    cat.BuildTotalJournalLists(1);
    ASSERT_EQ(cat.JournalFormItems.size(), 13u);
    ExpectItem(cat.JournalFormItems, 0, 1, "共通設定");
    ExpectItem(cat.JournalFormItems, 7, 8, "オプション・簡易メニューグループ別集計");
    ExpectItem(cat.JournalFormItems, 12, 13, "オプション・Ｐカード集計");

    const int counts[] = {2, 16, 6, 6, 6, 6, 7, 1, 3, 1, 1, 1, 1};
    // Forms are numbered 1 to 13. Form 2, for example, has 16 detail rows, and a form outside that
    // range has none.
    for (int form = 1; form <= 13; ++form)
        EXPECT_EQ(cat.GetTotalJournalListCount(form), counts[form - 1]) << form;
    for (int form : {0, 14, -1}) EXPECT_EQ(cat.GetTotalJournalListCount(form), 0) << form;

    int value = -1;
    std::string text;
    // The form is numbered from 1 and the row from 0, so this call reads the second row of form 1.
    cat.GetTotalJournalListItem(1, 1, value, text);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(text, Sj("単価情報（客単価）"));
    cat.GetTotalJournalListItem(7, 6, value, text);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(text, Sj("割付メニュー売上情報"));
    cat.GetTotalJournalListItem(6, 5, value, text);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(text, Sj("払戻し・内訳（価格ＡＢＣ）"));
    cat.GetTotalJournalListItem(12, 0, value, text);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(text, Sj("硬貨入出金印字"));
    cat.GetTotalJournalListItem(9, 1, value, text);
    EXPECT_EQ(text, Sj("時間帯区分・内訳（価格ＡＢＣ）"));
    // Form 2's rows are 0 to 15, so row 16 is past the end.
    cat.GetTotalJournalListItem(2, 16, value, text); // past the last row
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "");
    cat.GetTotalJournalListItem(14, 0, value, text);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "");
}

TEST_F(ChoiceListTest, GrandTotalRowsOfferChoicesByModel) {
    // Rows 1..16 of form 2, per model: 3 all three choices, 0 none.
    struct Case { int model; std::vector<int> values; } cases[] = {
        {1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {2, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 3, 3}},
        {3, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 3, 3}},
        {0, {3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 0, 0, 3, 3}},
        {4, {3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 0, 0, 3, 3}},
    };
    for (const Case& c : cases) {
        cat.BuildTotalJournalLists(c.model);
        // JournalDetailItems is indexed from 0, so index 1 holds form 2. Models 0 and 4 give the
        // same rows, and so do models 2 and 3. Row 13 is the one whose value changes with the
        // model.
        EXPECT_EQ(Values(cat.JournalDetailItems[1]), c.values) << "model " << c.model;
        ExpectItem(cat.JournalDetailItems[1], 0, 3, "総売上・合計");
        ExpectItem(cat.JournalDetailItems[1], 13, c.values[13], "総カード発行・内訳");
        ExpectItem(cat.JournalDetailItems[1], 15, 3, "日計クリア履歴");
    }
}

TEST_F(ChoiceListTest, MenuAndGroupListsCopyTheStore) {
    data.SetString(key::MenuKey(key::MenuName, 1), Sj("カレー"), 1);
    data.SetString(key::MenuKey(key::MenuName, 300), Sj("うどん"), 1);
    data.SetStringAt(key::NameMenuGroup, 1, Sj("麺類"), 1);
    data.SetStringAt(key::NameMenuGroup, 12, Sj("飲物"), 1);
    cat.BuildMenuList();
    cat.BuildMenuGroupList();

    // The menu list is an empty choice plus menus 1 to 300. A menu with no stored name still gets
    // an entry, with empty text.
    ASSERT_EQ(cat.MenuItems.size(), 301u);
    ExpectItem(cat.MenuItems, 0, -1, "");
    ExpectItem(cat.MenuItems, 1, 1, "カレー");
    ExpectItem(cat.MenuItems, 2, 2, ""); // no name stored
    ExpectItem(cat.MenuItems, 300, 300, "うどん");

    // Groups run 1 to 12 and have no empty choice. A value outside that range gives -1, not 0.
    ASSERT_EQ(cat.MenuGroupItems.size(), 12u); // no empty first choice
    ExpectItem(cat.MenuGroupItems, 0, 1, "麺類");
    ExpectItem(cat.MenuGroupItems, 5, 6, "");
    ExpectItem(cat.MenuGroupItems, 11, 12, "飲物");
    EXPECT_EQ(cat.FindMenuGroupIndex(12), 11);
    EXPECT_EQ(cat.FindMenuGroupIndex(0), -1);
    EXPECT_EQ(cat.FindMenuGroupIndex(13), -1);

    // Snapshots: a change shows only after the next build.
    data.SetString(key::MenuKey(key::MenuName, 1), Sj("ラーメン"), 0);
    data.SetStringAt(key::NameMenuGroup, 1, Sj("丼"), 0);
    // Changing the store does not touch lists already built.
    EXPECT_EQ(cat.MenuItems[1].text, Sj("カレー"));
    EXPECT_EQ(cat.MenuGroupItems[0].text, Sj("麺類"));
    cat.BuildMenuList();
    cat.BuildMenuGroupList();
    EXPECT_EQ(cat.MenuItems.size(), 301u);
    EXPECT_EQ(cat.MenuItems[1].text, Sj("ラーメン"));
    EXPECT_EQ(cat.MenuGroupItems[0].text, Sj("丼"));
}

TEST_F(ChoiceListTest, NumberedListsUseFullWidthDigits) {
    cat.BuildBitMapList();
    cat.BuildKitchenPrinterList();
    cat.BuildDivisionList();
    cat.BuildSalesTimeZoneList();

    ASSERT_EQ(cat.BitMapItems.size(), 4u);
    ExpectItem(cat.BitMapItems, 0, 0, "なし");
    ExpectItem(cat.BitMapItems, 3, 3, "画像３");

    ASSERT_EQ(cat.KitchenPrinterItems.size(), 5u);
    ExpectItem(cat.KitchenPrinterItems, 0, 0, "なし");
    ExpectItem(cat.KitchenPrinterItems, 1, 1, "Ｐ１");
    ExpectItem(cat.KitchenPrinterItems, 4, 4, "Ｐ４");
    EXPECT_EQ(cat.FindKitchenPrinterIndex(4), 4);
    EXPECT_EQ(cat.FindKitchenPrinterIndex(5), -1);

    // Divisions have no empty first choice. GetDivisionName takes a position counted from 0, so 3
    // is the fourth division, and 4 or -1 give an empty text.
    ASSERT_EQ(cat.DivisionItems.size(), 4u); // no empty first choice
    ExpectItem(cat.DivisionItems, 0, 1, "区分１");
    ExpectItem(cat.DivisionItems, 3, 4, "区分４");
    EXPECT_EQ(cat.GetDivisionName(3), Sj("区分４"));
    EXPECT_EQ(cat.GetDivisionName(4), "");
    EXPECT_EQ(cat.GetDivisionName(-1), "");

    ASSERT_EQ(cat.SalesTimeZoneItems.size(), 11u);
    // The first sales time-zone entry has value 0 and no text, unlike the -1 empty choice of the
    // time lists.
    ExpectItem(cat.SalesTimeZoneItems, 0, 0, "");
    ExpectItem(cat.SalesTimeZoneItems, 1, 1, "販売時間帯１");
    ExpectItem(cat.SalesTimeZoneItems, 10, 10, "販売時間帯１０");
}

TEST_F(ChoiceListTest, FixedListsOfCellsKeysAndScreens) {
    cat.BuildAccountFunctionList(0, 0, 0);
    ASSERT_EQ(cat.AccountFunctionItems.size(), 14u);
    ExpectItem(cat.AccountFunctionItems, 0, 0, "なし");
    ExpectItem(cat.AccountFunctionItems, 6, 115, "パネル選択");
    ExpectItem(cat.AccountFunctionItems, 13, 134, "ＩＣカード３");
    // Function values are not contiguous. A value absent from the list, such as 116, gives
    // position 0.
    EXPECT_EQ(cat.FindAccountFunctionIndex(131), 10);
    EXPECT_EQ(cat.FindAccountFunctionIndex(116), 0);

    cat.BuildFontSizeList();
    cat.BuildReverseList();
    cat.BuildReturnPitchList();
    cat.BuildDigitList();
    cat.BuildConfirmList();
    ExpectItem(cat.FontSizeItems, 1, 1, "２４ドット");
    ExpectItem(cat.ReverseItems, 1, 1, "反転する");
    // Return pitches are the even values 0 to 8, and confirm choices start at 1.
    EXPECT_EQ(Values(cat.ReturnPitchItems), (std::vector<int>{0, 2, 4, 6, 8}));
    ExpectItem(cat.ReturnPitchItems, 1, 2, "２ﾄﾞｯﾄ");
    ExpectItem(cat.ReturnPitchItems, 4, 8, "８ﾄﾞｯﾄ");
    ExpectItem(cat.DigitItems, 3, 3, "５桁");
    EXPECT_EQ(Values(cat.ConfirmItems), (std::vector<int>{1, 2}));
    ExpectItem(cat.ConfirmItems, 1, 2, "確定あり");
}

TEST_F(ChoiceListTest, IcReaderMultiThreeOnlyOnKxP) {
    for (int model = 0; model <= 4; ++model) {
        cat.BuildIcReaderList(model);
        ExpectItem(cat.IcReaderItems, 0, 0, "交通系");
        ExpectItem(cat.IcReaderItems, 2, 2, "マルチ２");
        // Only model 1 gets the fourth reader.
        if (model == 1) {
            ASSERT_EQ(cat.IcReaderItems.size(), 4u);
            ExpectItem(cat.IcReaderItems, 3, 3, "マルチ３");
        } else {
            EXPECT_EQ(cat.IcReaderItems.size(), 3u) << model;
        }
    }
}

TEST_F(ChoiceListTest, ConverterBoardLists) {
    cat.BuildBaudRateList();
    cat.BuildDataBitList();
    cat.BuildAccountButtonList();
    cat.BuildStopBitList();
    cat.BuildParityList();
    cat.BuildTransTypeList();
    cat.BuildTransSpeedList();
    EXPECT_EQ(Values(cat.BaudRateItems), (std::vector<int>{1200, 2400, 4800, 9600, 19200}));
    ExpectItem(cat.BaudRateItems, 4, 19200, "19200");
    EXPECT_EQ(Values(cat.DataBitItems), (std::vector<int>{7, 8}));
    EXPECT_EQ(Values(cat.AccountButtonItems), (std::vector<int>{8, 16, 24, 32, 40, 48, 64}));
    ExpectItem(cat.StopBitItems, 0, 0, "1");
    ExpectItem(cat.StopBitItems, 1, 1, "2");
    ExpectItem(cat.ParityItems, 2, 2, "偶数");
    ASSERT_EQ(cat.TransTypeItems.size(), 3u);
    // Only the transfer type list starts with an empty choice of value -1.
    ExpectItem(cat.TransTypeItems, 0, -1, "");
    ExpectItem(cat.TransTypeItems, 2, 1, "モード２");
    ExpectItem(cat.TransSpeedItems, 1, 100, "100");
}

TEST_F(ChoiceListTest, EveryBuilderReplacesItsList) {
    const std::vector<std::pair<std::function<void()>, const SettingList*>> builders = {
        {[&] { cat.BuildAccountList(1, 0, 0); }, &cat.AccountItems},
        {[&] { cat.BuildAccountFunctionList(1, 0, 0); }, &cat.AccountFunctionItems},
        {[&] { cat.BuildMenuList(); }, &cat.MenuItems},
        {[&] { cat.BuildMenuGroupList(); }, &cat.MenuGroupItems},
        {[&] { cat.BuildPaymentMethodList(1, 0, 0); }, &cat.PaymentMethodItems},
        {[&] { cat.BuildColorList(); }, &cat.ColorItems},
        {[&] { cat.BuildFontSizeList(); }, &cat.FontSizeItems},
        {[&] { cat.BuildMagnificationLists(1); }, &cat.YTimesItems},
        {[&] { cat.BuildMagnificationLists(1); }, &cat.XTimesItems},
        {[&] { cat.BuildReverseList(); }, &cat.ReverseItems},
        {[&] { cat.BuildReturnPitchList(); }, &cat.ReturnPitchItems},
        {[&] { cat.BuildBitMapList(); }, &cat.BitMapItems},
        {[&] { cat.BuildTicketSizeList(1); }, &cat.TicketSizeItems},
        {[&] { cat.BuildKitchenPrinterList(); }, &cat.KitchenPrinterItems},
        {[&] { cat.BuildVariableList(); }, &cat.VariableItems},
        {[&] { cat.BuildTimeNumberLists(); }, &cat.HourItems},
        {[&] { cat.BuildTimeNumberLists(); }, &cat.MinuteItems},
        {[&] { cat.BuildTimeNumberLists(); }, &cat.CountItems},
        {[&] { cat.BuildTotalJournalLists(1); }, &cat.JournalFormItems},
        {[&] { cat.BuildTotalJournalLists(1); }, &cat.JournalDetailItems[6]},
        {[&] { cat.BuildDigitList(); }, &cat.DigitItems},
        {[&] { cat.BuildDivisionList(); }, &cat.DivisionItems},
        {[&] { cat.BuildSalesTimeZoneList(); }, &cat.SalesTimeZoneItems},
        {[&] { cat.BuildConfirmList(); }, &cat.ConfirmItems},
        {[&] { cat.BuildIcReaderList(1); }, &cat.IcReaderItems},
        {[&] { cat.BuildBaudRateList(); }, &cat.BaudRateItems},
        {[&] { cat.BuildDataBitList(); }, &cat.DataBitItems},
        {[&] { cat.BuildAccountButtonList(); }, &cat.AccountButtonItems},
        {[&] { cat.BuildStopBitList(); }, &cat.StopBitItems},
        {[&] { cat.BuildParityList(); }, &cat.ParityItems},
        {[&] { cat.BuildTransTypeList(); }, &cat.TransTypeItems},
        {[&] { cat.BuildTransSpeedList(); }, &cat.TransSpeedItems},
    };
    for (std::size_t i = 0; i < builders.size(); ++i) {
        builders[i].first();
        // The list is copied, because a reference would already show the second build's result.
        // Equal lists after two builds show that each builder replaces its list instead of
        // appending to it.
        const SettingList first = *builders[i].second;
        EXPECT_FALSE(first.empty()) << "builder " << i;
        builders[i].first();
        EXPECT_EQ(*builders[i].second, first) << "builder " << i;
    }
}

TEST_F(ChoiceListTest, VariableListsComeFromTheCatalogueAndTheStore) {
    data.SetStringAt(key::ValiableParamDate, 1, "999999", 1);
    cat.BuildTimeNumberLists();
    cat.BuildVariableList();
    cat.BuildVariableFormatLists();
    // The variable list holds 29 entries. The parameter count, label, items and kind are looked up
    // by variable and parameter position.
    ASSERT_EQ(cat.VariableItems.size(), 29u);
    ExpectItem(cat.VariableItems, 9, 0xF14A, "価格");
    EXPECT_EQ(cat.GetVariableParamCount(9, 1), 3);
    EXPECT_EQ(cat.GetVariableParamLabel(1, 2), Sj("月日パラメータ"));
    int value = 0;
    std::string text;
    cat.GetVariableParamItem(1, 2, 0, value, text);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(text, Sj("（１）－－－－－"));
    EXPECT_EQ(cat.GetVariableParamKind(21, 0), 134);
    EXPECT_EQ(cat.GetVariableHelpText(0), Sj("＜年月日変数＞\n　発券日付を印字。"));
    // List(14) hands back the VariableItems object itself, not a copy.
    EXPECT_EQ(&cat.Variables().List(14), &cat.VariableItems);
}
