/*
 * Checks the key::Text table at fixed positions, the named key constants against their entries,
 * and the functions that build indexed key names. It also checks cp932 conversion: UTF-8 round
 * trips, failure reports, lossy decoding, and cut points that never split a two-byte character.
 */
#include "model/keys.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

TEST(KeyTable, GroupsSitAtTheirPositions) {
    EXPECT_EQ(key::Text(key::P_Title), "券売機（ＫＸ）設定ツール "_sj);
    // The title is 12 full-width characters at 2 bytes each plus one trailing blank, which gives
    // 25 bytes.
    EXPECT_EQ(key::Text(key::P_Title).size(), 25u);
    EXPECT_EQ(key::Text(1), "Quillant");
    EXPECT_EQ(key::Text(22), "TermNo");
    EXPECT_EQ(key::Text(269), "IFB_KX_RetryInter");
    EXPECT_EQ(key::Text(270), "Quillant.ini");
    EXPECT_EQ(key::Text(284), std::string("\xF0\xA0"));
    EXPECT_EQ(key::Text(285), "CRLF");
    // Positions 15 and 19 hold the same text.
    EXPECT_EQ(key::Text(15), key::Text(19));
    EXPECT_EQ(key::Text(8), "コンバータ"_sj);
    EXPECT_EQ(key::Text(14), "KXD");
}

TEST(KeyTable, ConstantsMatchTheirTableEntries) {
    for (int i = key::kFirstSettingsKey; i < key::kFirstSettingsKey + key::kSettingsKeyCount; ++i)
        EXPECT_LT(key::Text(i).size(), 50u) << i;
    // Each constant must hold the same text as the table entry it names.
    EXPECT_EQ(std::string(key::_2Action), key::Text(key::P__2Action));
    EXPECT_EQ(std::string(key::Week_ChangeTime), "Week_ChangeTime");
    EXPECT_EQ(std::string(key::LineBreak), key::Text(284));
}

// MenuKey pads to three digits and IndexedKey adds no padding. AccountTimeZoneKey(1, 5, 2) pads
// its middle number to two digits, giving "1" "05" "2". CalendarKey pads the month, so (2007, 1)
// gives "200701". RecordKey picks a suffix by its index: 0 gives "CharType" and 9 gives
// "ReturnPitch".
TEST(KeyComposition, FollowsThePrintedForms) {
    EXPECT_EQ(key::MenuKey(key::MenuName, 7), "MenuName007");
    EXPECT_EQ(key::IndexedKey(key::Option, 7), "Option7");
    EXPECT_EQ(key::AccountTimeZoneKey(1, 5, 2), "AccountTimeZone1052");
    EXPECT_EQ(key::AccountMenuKey(1, 5, 2, 3), "AccountMenu10523");
    EXPECT_EQ(key::CalendarKey(2007, 1), "Calender200701");
    EXPECT_EQ(key::RecordKey(key::ShopName, 0), "ShopNameCharType");
    EXPECT_EQ(key::RecordKey(key::ShopName, 9), "ShopNameReturnPitch");
}

TEST(KeyComposition, AnAccountsRegistrationIsItsZonesThenItsMenusLevelByLevel) {
    // The 19 keys are 3 time zones plus 4 levels of 4 menus each. Index 7 is level 2, menu 1,
    // because 3 zones plus 4 level-1 menus come before it.
    const auto keys = key::AccountRegistrationKeys(4, 72);
    ASSERT_EQ(keys.size(), 19u);
    EXPECT_EQ(keys[0], "AccountTimeZone4721");
    EXPECT_EQ(keys[2], "AccountTimeZone4723");
    EXPECT_EQ(keys[3], "AccountMenu47211");
    EXPECT_EQ(keys[4], "AccountMenu47212");
    EXPECT_EQ(keys[7], "AccountMenu47221");
    EXPECT_EQ(keys[18], "AccountMenu47244");
}

TEST(Cp932, RoundTripsTheCharactersThatDifferFromShiftJis) {
    for (const char* s : {"～", "①", "ⅰ", "￢", "∥", "－", "ｶﾞ", "漢字かなカナ"}) {
        std::string sj, back;
        // The ASSERT stops the test at the first string that fails to convert, so a later
        // comparison never runs on stale output.
        ASSERT_TRUE(cp932::FromUtf8(s, sj)) << s;
        ASSERT_TRUE(cp932::ToUtf8(sj, back)) << s;
        EXPECT_EQ(back, s);
    }
    // A half-width katakana takes 1 byte and a full-width one takes 2.
    EXPECT_EQ("ｱ"_sj.size(), 1u);
    EXPECT_EQ("ア"_sj.size(), 2u);
    EXPECT_EQ("～"_sj, std::string("\x81\x60"));
}

TEST(Cp932, ReportsWhatItCannotConvert) {
    std::string out;
    // A character CP932 lacks, or a lone first byte of a two-byte pair, makes conversion return
    // false.
    EXPECT_FALSE(cp932::FromUtf8("a😀b", out));
    EXPECT_FALSE(cp932::ToUtf8(std::string("\x81"), out));
    // The lossy form replaces the bad byte with the UTF-8 replacement character and keeps the
    // bytes around it.
    EXPECT_EQ(cp932::ToUtf8Lossy(std::string("A\xA0" "B")), "A\xEF\xBF\xBD" "B");
    // A cut at byte 3 of three 2-byte characters would split the second one, so it moves back to
    // 2. In "aあ", the 'a' is 1 byte and a cut at 2 would split "あ", so the result is 1.
    EXPECT_EQ(cp932::CutPoint("あいう"_sj, 3), 2u);
    EXPECT_EQ(cp932::CutPoint("aあ"_sj, 2), 1u);
}
