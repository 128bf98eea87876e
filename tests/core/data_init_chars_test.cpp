// Factory values of the special characters, weekdays and calendar, sales
// limits, promotion, accepted money, roll paper and variable parameters.
#include "support/core/model_fixture.h"
#include "support/core/stored_values.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Adds nothing to ModelFixture; each test calls InitAll with a model number on the member m before
// reading stored values through m.data.
class CharsDefaults : public ModelFixture {};

// Texts the screens start from; the neighbours of each index range are
// checked absent.
const StoredText kTextDefaults[] = {
    {"Week_ChangeTime", "0000"},
    {"LimitGroupName1", "制限枚数グループ０１"},
    {"LimitGroupName7", "制限枚数グループ０７"},
    {"LimitGroupName10", "制限枚数グループ１０"},
    {"LimitGroupName72", "制限枚数グループ７２"},
    {"LimitGroupName73", nullptr},
    {"LimitGroupMenu301", nullptr},
    {"ValiableParamDate1", "999999"},
    {"ValiableParamTime1", "9999"},
    {"ValiableParamStartTime1", "9999"},
    {"ValiableParamEndTime1", "9999"},
    {"ValiableParamDate30", "999999"},
    {"ValiableParamTime30", "9999"},
    {"ValiableParamStartTime30", "9999"},
    {"ValiableParamEndTime30", "9999"},
    {"ValiableParamDate31", nullptr},
    {"ValiableParamEndTime31", nullptr},
    {"SpecialChar1621", nullptr},
    {"SpecialChar2421", nullptr},
};

TEST_F(CharsDefaults, ScreenTextsAreTheFactoryTexts) {
    m.InitAll(1);
    // ExpectStored walks every row, and a nullptr row stands for a key that must not exist, so
    // indices 73, 301, 31 and 21 fix the upper end of each range.
    ExpectStored(m, kTextDefaults);
}

TEST_F(CharsDefaults, LimitGroupNamesUseFullWidthDigitsByteForByte) {
    m.InitAll(2);
    // 制限枚数グループ then ０ (82 4F) and ７ (82 56).
    const std::string name = m.data.GetString("LimitGroupName7");
    // Twenty bytes is two bytes per character: the eight-character prefix fills bytes 0 to 15 and
    // the two digits fill bytes 16 to 19, which UTF-8 could not do because these characters take
    // three bytes there.
    ASSERT_EQ(name.size(), 20u);
    EXPECT_EQ(name.substr(16), "\x82\x4F\x82\x56");
}

TEST_F(CharsDefaults, EveryMenuStartsOutsideAllSeventyTwoLimitGroups) {
    m.InitAll(3);
    // One '0' per limit group; menus 1, 150 and 300 cover both ends and the middle of the menu
    // range, and LimitGroupMenu301 is absent in the text table.
    const std::string none(72, '0');
    for (int menu : {1, 150, 300}) EXPECT_EQ(m.data.GetStringAt("LimitGroupMenu", menu), none);
}

TEST_F(CharsDefaults, SpecialCharactersAreTwentyBlankPatternsOfEachSize) {
    m.InitAll(1);
    // Only the first and last index are checked; SpecialChar1621 and SpecialChar2421 are absent,
    // so each size has exactly twenty patterns.
    for (int i : {1, 20}) {
        SCOPED_TRACE(i);
        // The lengths are 16 squared and 24 squared, one character per cell of the square pattern.
        EXPECT_EQ(m.data.GetStringAt("SpecialChar16", i), std::string(256, '0'));
        EXPECT_EQ(m.data.GetStringAt("SpecialChar24", i), std::string(576, '0'));
    }
}

// A -1 row is a key past the end of its range, as m.Int also gives -1 for the missing MoneyMAX
// below; so there are 72 limit counts, three promotion pictures and two rolls.
const StoredInt kIntDefaults[] = {
    {"WeekMon", 0},           {"WeekTue", 0},
    {"WeekWed", 0},           {"WeekThu", 0},
    {"WeekFri", 0},           {"WeekSat", 0},
    {"WeekSun", 0},           {"WeekHol", 0},
    {"WeekSpe", 0},           {"WeekChange", 0},
    {"LimitCount1", 99999},   {"LimitCount72", 99999},
    {"LimitCount73", -1},     {"SalesPromotionPitture1", 0},
    {"SalesPromotionPitture3", 0}, {"SalesPromotionPitture4", -1},
    {"RollType1", 0},         {"RollYTimesPerforations1", 0},
    {"RollPaperType1", 0},    {"RollPreType1", 0},
    {"RollPreStartPosition1", 0}, {"RollPreCatch1", 0},
    {"RollType2", 0},         {"RollPreCatch2", 0},
    {"RollType3", -1},        {"RollPreCatch3", -1},
};

TEST_F(CharsDefaults, ScreenValuesAreTheFactoryNumbersOnEveryModel) {
    // Unlike accepted money and account layout, these numbers are the same for all four models, so
    // each model is initialised in turn against one table.
    for (int model = 0; model <= 3; ++model) {
        m.InitAll(model);
        SCOPED_TRACE("model " + std::to_string(model));
        ExpectStored(m, kIntDefaults);
    }
}

// ---- Accepted money ------------------------------------------------------------

struct MoneyCase {
    int model;
    int moneyMax;  // -1: no accepted-money keys
    int switches;  // each Money10000 .. Money10
};

// Uses TestWithParam for its base instead of ModelFixture, so the parameterised suite declares its
// own CModelGraph.
class AcceptedMoney : public ::testing::TestWithParam<MoneyCase> {
protected:
    CModelGraph m;
};

// ＫＸ－Ｐ takes up to 10990 (not 11000); the others 10000; model 0 has none.
INSTANTIATE_TEST_SUITE_P(PerModel, AcceptedMoney,
                         ::testing::Values(MoneyCase{0, -1, -1}, MoneyCase{1, 10990, 0},
                                           MoneyCase{2, 10000, 0}, MoneyCase{3, 10000, 0}),
                         [](const auto& info) { return "Model" + std::to_string(info.param.model); });

TEST_P(AcceptedMoney, FactoryMaximumAndSwitchesFollowTheModel) {
    const MoneyCase c = GetParam();
    m.InitAll(c.model);
    // On model 0 Has is false and Int gives -1, which is why -1 serves as the "none" value of
    // moneyMax.
    EXPECT_EQ(m.Has("MoneyMAX"), c.moneyMax != -1);
    EXPECT_EQ(m.Int("MoneyMAX"), c.moneyMax);
    for (const char* k : {"Money10000", "Money5000", "Money2000", "Money1000", "Money500",
                          "Money100", "Money50", "Money10"}) {
        SCOPED_TRACE(k);
        // On model 0 every denomination switch is -1 as well, so those keys are missing too; on
        // the other models all eight start at 0.
        EXPECT_EQ(m.Int(k), c.switches);
    }
}

TEST_F(CharsDefaults, AcceptedMoneyScreenOnModelWithoutMoneyWritesNothing) {
    m.InitAll(0);
    const StringMap before = m.Snapshot();
    // Resetting the accepted-money screen and calling InitMoneyType on model 0 must leave the key
    // map identical to the snapshot, so neither call adds keys.
    m.init.InitScreen(0, 0, 0, 27);
    m.init.InitMoneyType(4);
    EXPECT_EQ(m.Snapshot(), before);
}

// ---- Calendar ------------------------------------------------------------------

TEST_F(CharsDefaults, CalendarScreenRestoresWeekdaysStoredMonthsAndWorkingArray) {
    m.InitAll(1);
    const StringMap factory = m.Snapshot();
    const CalendarArray factoryCalendar = m.data.m_calendar;
    // 1 January, 7 and 8 January (Sunday, Coming of Age Day) and the Sundays.
    EXPECT_EQ(m.data.GetString("Calender200701"), "1000001100000100000010000001000");
    // The stored months end at key Calender203012.
    EXPECT_TRUE(m.Has("Calender203012"));
    EXPECT_FALSE(m.Has("Calender203101"));

    // Five different kinds of state are disturbed: a weekday flag, the change time, a whole month,
    // a removed month and the working array m_calendar.
    m.data.SetInt("WeekSun", 1, 0);
    m.data.SetString("Week_ChangeTime", "1230", 0);
    m.data.SetString("Calender201505", std::string(31, '2'), 0);
    m.data.Values().erase("Calender202002");
    m.data.m_calendar[3].Month[6] = "2";

    // Resetting screen 24 alone must undo all five changes.
    m.init.InitScreen(1, 0, 0, 24);
    EXPECT_EQ(m.Snapshot(), factory);
    // m_calendar is a member of its own, not part of the key map that Snapshot returns, so it is
    // compared separately.
    EXPECT_EQ(m.data.m_calendar, factoryCalendar);
}

TEST_F(CharsDefaults, ScreenResetRecreatesRemovedKeysAndRestoresChangedOnes) {
    m.InitAll(2);
    const StringMap factory = m.Snapshot();
    // One key from each screen's group is removed, and two more values are changed below.
    for (const char* k : {"SpecialChar2420", "LimitGroupMenu300", "MoneyMAX", "RollPreCatch2",
                          "ValiableParamEndTime30", "SalesPromotionPitture2"})
        m.data.Values().erase(k);
    m.data.SetStringAt("LimitGroupName", 7, "x", 0);
    m.data.SetIntAt("LimitCount", 1, 5, 0);

    // After each screen is reset for model 2 the map equals the factory one again, so every
    // removed key is recreated and both changed values restored.
    for (int screen : {23, 24, 25, 26, 27, 32, 36}) m.init.InitScreen(2, 0, 0, screen);
    EXPECT_EQ(m.Snapshot(), factory);
}

} // namespace
