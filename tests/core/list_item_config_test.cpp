/*
 * Checks how CListItemConfig fills its fixed catalogues: screen-button tabs of 40 slots each, the
 * 64-line setting-menu tree, the 128-entry option catalogue, price bands, and account counts and
 * items. Tab 0 holds the staff or converter screens and tab 1 the favourites copied from
 * CIniFileConfig. Constructing the catalogue registers it with the CDataConfig store and
 * destroying it unregisters it, so store calls such as IsAnyScreenChanged and ApplyAccountExUse
 * reach it. Each test runs only the Build calls it needs, in its own order, and reads the public
 * arrays through the fixture's index helpers. A later build of a tab or tree overwrites the
 * earlier one.
 */
#include "model/list_item_config.h"

#include "model/data_config.h"
#include "model/data_init.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class CatalogueTest : public ::testing::Test {
protected:
    CDataConfig data;
    CIniFileConfig ini;
    // Declared after data and ini because members are built in declaration order and the catalogue
    // takes both by reference when it is constructed.
    CListItemConfig cat{data, ini};

    // Tabs are stored flat, 40 slots each, so tab 1 slot 4 is element 44; there is no range check,
    // so tab and slot must be valid.
    const ScreenButtonEntry& Slot(int tab, int slot) const {
        return cat.m_screenButtons[static_cast<std::size_t>(tab * 40 + slot)];
    }
    const SettingMenuTreeEntry& Line(int line) const {
        return cat.m_settingMenuTree[static_cast<std::size_t>(line)];
    }
    // Option numbers start at 1, so option 1 is element 0.
    const OptionCatalogueEntry& Option(int no) const {
        return cat.m_optionCatalogue[static_cast<std::size_t>(no - 1)];
    }
};

} // namespace

// A fresh catalogue has no screens, no account or variable items, and the extended-account flag
// off.
TEST_F(CatalogueTest, StartsEmptyAndRegistersWithTheStore) {
    EXPECT_EQ(data.GetCatalogue(), &cat);
    EXPECT_FALSE(cat.IsAccountExtended());
    EXPECT_EQ(Slot(0, 0).screenId, 0);
    EXPECT_EQ(Slot(0, 0).name, "");
    EXPECT_TRUE(cat.AccountItems.empty());
    EXPECT_TRUE(cat.VariableItems.empty());
    {
        // The store outlives the inner catalogue, so the null read shows the catalogue's
        // destructor took itself out of the store.
        CDataConfig other;
        { CListItemConfig temporary(other, ini); }
        EXPECT_EQ(other.GetCatalogue(), nullptr);
    }
}

// Screen ids do not follow slot numbers. Slots 14, 24, 29 and 39 stay empty (id -1, no name),
// screen 22 is never placed, and screen 36 sits in slot 22, so 36 of the 40 slots show a screen.
TEST_F(CatalogueTest, StaffTabPlacesEachScreenInItsSlot) {
    cat.BuildStaffTab();
    struct Case { int slot; int screen; const char* name; } cases[] = {
        {0, 1, "号機／店舗"},      {1, 2, "オプション"},      {7, 8, "コピー（メニュー）"},
        {13, 14, "つり銭準備金"},  {14, -1, ""},              {15, 15, "領収書"},
        {21, 21, "当たり券"},      {22, 36, "文字変数パラメータ"}, {23, 23, "特殊文字"},
        {24, -1, ""},              {25, 24, "曜日／カレンダー"}, {28, 27, "入金金種"},
        {29, -1, ""},              {30, 28, "ネットワーク"},  {35, 33, "Ｐカード"},
        {36, 34, "ＩＤカード"},    {37, 35, "ＩＣカード"},    {38, 37, "ＦＴＰ"},
        {39, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Slot(0, c.slot).screenId, c.screen) << "slot " << c.slot;
        // operator""_sj is called directly because the name is a runtime pointer, not a literal,
        // with its length taken by strlen.
        EXPECT_EQ(Slot(0, c.slot).name, operator""_sj(c.name, std::strlen(c.name))) << "slot " << c.slot;
    }
    int shown = 0;
    for (int slot = 0; slot < 40; ++slot) {
        if (Slot(0, slot).screenId != -1) ++shown;
        EXPECT_NE(Slot(0, slot).screenId, 22) << "slot " << slot;
    }
    EXPECT_EQ(shown, 36);
    // The card captions are the card-payment names of the key table.
    EXPECT_EQ(Slot(0, 35).name, key::Text(key::P_CardName1));
    EXPECT_EQ(Slot(0, 36).name, key::Text(key::P_CardName2));
    EXPECT_EQ(Slot(0, 37).name, key::Text(key::P_CardName3));
    // GetScreenButtonName takes a tab and a slot: slot 22 gives the caption of screen 36, while
    // tab 2 or a slot outside 0 to 39 gives an empty name.
    EXPECT_EQ(cat.GetScreenButtonName(0, 22), "文字変数パラメータ"_sj);
    EXPECT_EQ(cat.GetScreenButtonName(2, 0), "");
    EXPECT_EQ(cat.GetScreenButtonName(0, 40), "");
    EXPECT_EQ(cat.GetScreenButtonName(0, -1), "");
}

// The converter tab replaces tab 0 with a single button for screen 101 and clears the other 39
// slots, while tab 1, built earlier from the INI favourites, keeps favourite 5 in slot 0.
TEST_F(CatalogueTest, ConverterTabOffersOneButtonAndLeavesTheFavouritesAlone) {
    ini.m_favoriteIds[0] = 5;
    ini.m_favoriteNames[0] = "ｿﾌﾄ"_sj;
    cat.BuildStaffTab();
    cat.BuildFavoritesTab();
    cat.BuildConverterTab();
    EXPECT_EQ(Slot(0, 0).screenId, 101);
    EXPECT_EQ(Slot(0, 0).name, "コンバータ設定"_sj);
    for (int slot = 1; slot < 40; ++slot) {
        EXPECT_EQ(Slot(0, slot).screenId, -1) << slot;
        EXPECT_EQ(Slot(0, slot).name, "") << slot;
    }
    EXPECT_EQ(Slot(1, 0).screenId, 5);
}

// Favourites are copied slot for slot with no gap closed: an id above 0 shows with its name, id 0
// clears both id and name, and id -1 hides the slot but keeps its name.
TEST_F(CatalogueTest, FavouritesKeepTheirSlots) {
    // Start from all -1 so only the slots set below carry ids.
    ini.m_favoriteIds.fill(-1);
    ini.m_favoriteIds[4] = 6;
    ini.m_favoriteNames[4] = "メニュー"_sj;
    ini.m_favoriteIds[5] = 0;
    ini.m_favoriteNames[5] = "消える"_sj;
    ini.m_favoriteIds[6] = 7;
    ini.m_favoriteNames[6] = "口座登録"_sj;
    ini.m_favoriteNames[7] = "隠し"_sj; // id -1
    ini.m_favoriteIds[39] = 37;
    cat.BuildFavoritesTab();
    EXPECT_EQ(Slot(1, 4).screenId, 6);
    EXPECT_EQ(Slot(1, 4).name, "メニュー"_sj);
    EXPECT_EQ(Slot(1, 5).screenId, -1); // id 0: an empty slot, no gap closed
    EXPECT_EQ(Slot(1, 5).name, "");
    EXPECT_EQ(Slot(1, 6).screenId, 7);
    EXPECT_EQ(Slot(1, 6).name, "口座登録"_sj);
    EXPECT_EQ(Slot(1, 7).screenId, -1); // hidden, but carries its name
    EXPECT_EQ(Slot(1, 7).name, "隠し"_sj);
    EXPECT_EQ(Slot(1, 39).screenId, 37);

    // A rebuild starts from an empty tab.
    ini.m_favoriteIds[4] = 0;
    // With slot 4 now 0, the rebuild leaves it empty, showing the earlier screen 6 is not kept.
    cat.BuildFavoritesTab();
    EXPECT_EQ(Slot(1, 4).screenId, -1);
    EXPECT_EQ(Slot(1, 4).name, "");
}

// IsAnyScreenChanged looks only at screens reachable from the staff tab or favourite slot 0:
// screen 36 counts through staff slot 22, and screen 22 counts only while favourite slot 0 names
// it. Ids 9999 and -7 in favourite slots raise nothing.
TEST_F(CatalogueTest, ChangedScreensCountOnlyInTheStaffTabAndTheFirstFavourite) {
    ini.m_favoriteIds.fill(-1);
    ini.m_favoriteIds[0] = 22;
    ini.m_favoriteIds[1] = 9999; // nonsense from an edited INI file: harmless
    ini.m_favoriteIds[2] = -7;
    cat.BuildStaffTab();
    cat.BuildFavoritesTab();
    EXPECT_EQ(data.IsAnyScreenChanged(), 0);
    data.SetScreenChanged(36, 1);
    EXPECT_EQ(data.IsAnyScreenChanged(), 1);
    data.SetScreenChanged(36, 0);
    data.SetScreenChanged(22, 1); // only reached through favourite slot 0
    EXPECT_EQ(data.IsAnyScreenChanged(), 1);
    // After slot 0 moves to 9999 and the tab is rebuilt, the still-set flag of screen 22 no longer
    // counts.
    ini.m_favoriteIds[0] = 9999;
    cat.BuildFavoritesTab();
    EXPECT_EQ(data.IsAnyScreenChanged(), 0);
    // A slot outside the range gives -1 rather than failing.
    EXPECT_EQ(cat.ScreenOfChangedSlot(41), -1);
    EXPECT_EQ(cat.ScreenOfChangedSlot(-1), -1);
}

// Each tree line carries a level (0 for headings and single parts, 1 for parts under a heading), a
// part id and a name. In the shown lines a heading id is 1000 plus the part under it: 1001 over
// part 1, 1007 over part 7, 1011 over part 11. Part 11 fills four lines with names numbered 1 to
// 4, and empty lines are level 0, id -1, no name.
TEST_F(CatalogueTest, DataPartTreeFollowsTheBlockOrder) {
    cat.BuildSettingMenuTree();
    struct Case { int line; int level; int part; const char* name; } cases[] = {
        {0, 0, 1001, "号機／店舗"},   {1, 1, 1, "号機"},           {3, 0, 3, "オプション"},
        {7, 0, 1007, "メニュー"},     {8, 1, 7, "名称／価格"},      {11, 1, 10, "オプション"},
        {12, 0, -1, ""},              {15, 0, -1, ""},             {16, 0, 1011, "口座登録"},
        {17, 1, 11, "口座－曜日区分１"}, {20, 1, 11, "口座－曜日区分４"}, {21, 0, 12, "販売時間帯"},
        {30, 0, 21, "各種名称"},      {31, 0, 22, "集計用ﾒﾆｭｰｸﾞﾙｰﾌﾟ名称"},
        {34, 0, 25, "文字変数パラメータ"}, {40, 1, 29, "制限枚数グループ名称"}, {41, 1, 31, "制限枚数"},
        {49, 0, 1039, "Ｐカード"},    {57, 1, 45, "ランクコード"}, {58, 1, 47, "ＩＤコード入替設定"},
        {59, 0, 49, "ＩＤ－ネガデータ"}, {60, 0, 50, "ＩＣカード"}, {61, 0, 52, "ＦＴＰ"},
        {62, 0, -1, ""},              {63, 0, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Line(c.line).level, c.level) << "line " << c.line;
        EXPECT_EQ(Line(c.line).partId, c.part) << "line " << c.line;
        EXPECT_EQ(Line(c.line).name, operator""_sj(c.name, std::strlen(c.name))) << "line " << c.line;
    }
    // Half-width katakana: one byte each.
    EXPECT_EQ(Line(31).name.size(), 20u);

    // Counts over every line prove that parts 30, 46, 48 and 51 are left out, part 11 repeats four
    // times, six lines are empty and each heading appears once.
    std::vector<int> parts;
    for (const auto& l : cat.m_settingMenuTree) parts.push_back(l.partId);
    for (int absent : {30, 46, 48, 51})
        EXPECT_EQ(std::count(parts.begin(), parts.end(), absent), 0) << absent;
    EXPECT_EQ(std::count(parts.begin(), parts.end(), 11), 4);
    EXPECT_EQ(std::count(parts.begin(), parts.end(), -1), 6);
    for (int heading : {1001, 1007, 1011, 1027, 1029, 1039, 1043})
        EXPECT_EQ(std::count(parts.begin(), parts.end(), heading), 1) << heading;
}

// Building the converter tree after the full tree shows that it clears every other line, even
// setting level-1 lines back to level 0.
TEST_F(CatalogueTest, ConverterTreeHasOneLine) {
    cat.BuildSettingMenuTree();
    cat.BuildConverterSettingMenuTree();
    EXPECT_EQ(Line(0).partId, 101);
    EXPECT_EQ(Line(0).level, 0);
    EXPECT_EQ(Line(0).name, "コンバータ設定"_sj);
    for (int line = 1; line < 64; ++line) {
        EXPECT_EQ(Line(line).partId, -1) << line;
        EXPECT_EQ(Line(line).level, 0) << line; // a sub-part line cleared to the top level
        EXPECT_EQ(Line(line).name, "") << line;
    }
}

// Options 1 to 50 carry their number, name, off caption and on caption, except 37 and 39; every
// other entry up to 128 has number -1 and empty texts.
TEST_F(CatalogueTest, OptionCatalogueNamesFiftySwitchesButTwo) {
    cat.BuildOptionCatalogue();
    struct Case { int no; const char* name; const char* off; const char* on; } cases[] = {
        {1, "払戻し機能", "なし", "あり"},
        {9, "本体扉開－蛍光灯", "消灯", "点灯"},
        {10, "待機中呼出ボタン", "無効", "有効"},
        {23, "親子集計機能", "子機", "親機"},
        {26, "５００円硬貨ホッパー使用", "なし", "あり"},
        {35, "払戻なし時販売情報印字しない", "する", "しない"},
        {36, "時間帯別集計・全体０スキップする", "しない", "する"},
        {38, "販売中止－蛍光灯", "しない", "する"},
        {40, "拡張口座使用有", "なし", "あり"},
        {45, "状態ファイルＰＧＶｅｒ付加", "しない", "する"},
        {50, "領収書消費税０スキップ", "しない", "する"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Option(c.no).optionNo, c.no);
        EXPECT_EQ(Option(c.no).name, operator""_sj(c.name, std::strlen(c.name))) << c.no;
        EXPECT_EQ(Option(c.no).offText, operator""_sj(c.off, std::strlen(c.off))) << c.no;
        EXPECT_EQ(Option(c.no).onText, operator""_sj(c.on, std::strlen(c.on))) << c.no;
    }
    int named = 0;
    for (int no = 1; no <= 128; ++no) {
        const OptionCatalogueEntry& e = Option(no);
        if (no <= 50 && no != 37 && no != 39) {
            ++named;
            EXPECT_EQ(e.optionNo, no);
            EXPECT_FALSE(e.name.empty()) << no;
        } else {
            EXPECT_EQ(e.optionNo, -1) << no;
            EXPECT_EQ(e.name, "") << no;
            EXPECT_EQ(e.offText, "") << no;
            EXPECT_EQ(e.onText, "") << no;
        }
    }
    EXPECT_EQ(named, 48);
}

// Band values equal their positions 0 to 3. Out of range, GetPriceBandValue returns 0, the same as
// band 0's value, while FindPriceBandIndex returns -1.
TEST_F(CatalogueTest, PriceBandsStartWithUnused) {
    cat.InitPriceBandNames();
    const char* names[] = {"未使用", "価格Ａ", "価格Ｂ", "価格Ｃ"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cat.m_priceBandValues[static_cast<std::size_t>(i)], i);
        EXPECT_EQ(cat.m_priceBandNames[static_cast<std::size_t>(i)],
                  operator""_sj(names[i], std::strlen(names[i])));
        EXPECT_EQ(cat.GetPriceBandValue(i), i);
        EXPECT_EQ(cat.FindPriceBandIndex(i), i);
    }
    EXPECT_EQ(cat.GetPriceBandValue(4), 0);
    EXPECT_EQ(cat.GetPriceBandValue(-1), 0);
    EXPECT_EQ(cat.FindPriceBandIndex(4), -1);
    EXPECT_EQ(cat.FindPriceBandIndex(-1), -1);
}

// Models 1 to 3 give 72, 64 and 24 accounts and any other model gives 0; the extended flag raises
// only model 3, to 36.
TEST_F(CatalogueTest, AccountCountFollowsModelAndExtendedFlag) {
    EXPECT_EQ(cat.GetAccountCount(0), 0);
    EXPECT_EQ(cat.GetAccountCount(1), 72);
    EXPECT_EQ(cat.GetAccountCount(2), 64);
    EXPECT_EQ(cat.GetAccountCount(3), 24);
    EXPECT_EQ(cat.GetAccountCount(4), 0);
    EXPECT_EQ(cat.GetAccountCount(-1), 0);
    cat.SetAccountExtended(true);
    EXPECT_EQ(cat.GetAccountCount(3), 36);
    EXPECT_EQ(cat.GetAccountCount(1), 72);
}

// ApplyAccountExUse on the store reaches the registered catalogue. It sets the flag and takes
// AccountItems from 44 to 56 entries, 12 more as the account count goes from 24 to 36; turning it
// off restores 44.
TEST_F(CatalogueTest, StoreSwitchesExtendedAccountsThroughTheCatalogue) {
    ini.m_termType = 3;
    cat.BuildAccountList(3, 0, 0);
    ASSERT_EQ(cat.AccountItems.size(), 44u);
    data.ApplyAccountExUse(1);
    EXPECT_TRUE(cat.IsAccountExtended());
    EXPECT_EQ(cat.AccountItems.size(), 56u);
    EXPECT_EQ(cat.AccountItems[36].text, "口座36"_sj);
    // The range rows follow the same flag.
    CDataInit init(data, &cat);
    init.InitRanges(3, 0, 0);
    EXPECT_EQ(data.GetRangeMax(key::AccountNo), 36);
    data.ApplyAccountExUse(0);
    EXPECT_FALSE(cat.IsAccountExtended());
    EXPECT_EQ(cat.AccountItems.size(), 44u);
}
