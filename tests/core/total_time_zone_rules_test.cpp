// Totalling time zones: end times, division spans, the division cascade and
// the checks of zones and divisions.
#include "model/total_time_zone_rules.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rules = CTotalTimeZoneRules;
using Failure = Rules::Failure;

// Zones from "HH:MM" texts (zone 1 first); "" leaves a zone empty, "HH:" or
// ":MM" sets one half only; a leading "*" marks a kept zone ("*" alone shows
// no time at all).
Rules::Zones MakeZones(const std::vector<std::string>& times) {
    Rules::Zones zones;
    for (std::size_t i = 0; i < times.size(); ++i) {
        std::string t = times[i];
        if (!t.empty() && t[0] == '*') {
            zones[i].kept = true;
            t.erase(0, 1);
        }
        const auto colon = t.find(':');
        if (colon == std::string::npos) continue;
        zones[i].hour = t.substr(0, colon);
        zones[i].minute = t.substr(colon + 1);
    }
    return zones;
}

std::string U(const std::string& sj) { return cp932::ToUtf8Lossy(sj); }

TEST(TotalTimeZoneRules, ZonesFollowEachOtherThroughAtMostOneMidnight) {
    struct Case {
        std::vector<std::string> times;
        Failure::Field field;
        int zone;
    };
    const Case cases[] = {
        {{"22:00", "02:00", "06:00"}, Failure::None, 0},  // zones 2 and 3 on the next day
        {{"06:00", "05:00"}, Failure::None, 0},           // next day, before the limit
        {{"06:00", "07:00", "06:30"}, Failure::Hour, 3},  // back before zone 2
        {{"06:00", "06:00"}, Failure::Hour, 2},           // not later
        {{"06:30", "06:00"}, Failure::Hour, 2},           // same hour lies on the same day
        {{"06:00", "12:00", "05:59"}, Failure::None, 0},
        {{"06:00", "12:00", "06:00"}, Failure::Hour, 3},  // zone 1's time again, same day
        {{"00:00"}, Failure::None, 0},
        {{"06:00", "", "08:00"}, Failure::Hour, 2},       // a gap below a set zone
        {{}, Failure::Hour, 1},                           // zone 1 is always needed
        {{"06:00", "07:"}, Failure::Minute, 2},           // half a time
        {{"06:00", ":30"}, Failure::Hour, 2},
        {{"06:00", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
          "", "", "", "05:00"},
         Failure::Hour, 2},
    };
    for (const Case& c : cases) {
        const Failure f = Rules::CheckZones(MakeZones(c.times));
        EXPECT_EQ(f.field, c.field) << testing::PrintToString(c.times);
        if (!f.Ok()) {
            EXPECT_EQ(f.index, c.zone) << testing::PrintToString(c.times);
        }
    }
}

TEST(TotalTimeZoneRules, TwentyFourHourlyZonesPass) {
    Rules::Zones zones;
    for (int k = 0; k < 24; ++k) {
        zones[static_cast<std::size_t>(k)].hour = (k + 6) % 24 < 10 ? "0" + std::to_string((k + 6) % 24)
                                                                   : std::to_string((k + 6) % 24);
        zones[static_cast<std::size_t>(k)].minute = "00";
    }
    EXPECT_TRUE(Rules::CheckZones(zones).Ok());
}

// A zone keeping a stored start the combos cannot show is in use but is
// otherwise left out of the checks; the zones around it are still checked.
TEST(TotalTimeZoneRules, AKeptZoneIsInUseAndLeftOutOfTheOtherChecks) {
    struct Case {
        std::vector<std::string> times;
        Failure::Field field;
        int zone;
    };
    const Case cases[] = {
        {{"06:00", "*", "08:00"}, Failure::None, 0},
        {{"06:00", "*:30"}, Failure::None, 0},          // half shown, still kept
        {{"06:00", "", "*"}, Failure::Hour, 2},         // a gap below a kept zone
        {{"06:00", "*", "06:00"}, Failure::Hour, 3},    // compared with zone 1 across it
        {{"*", "03:00", "02:00"}, Failure::None, 0},    // no zone 1 time to order by
        {{"*", "03:00", "02:"}, Failure::Minute, 3},
    };
    for (const Case& c : cases) {
        const Failure f = Rules::CheckZones(MakeZones(c.times));
        EXPECT_EQ(f.field, c.field) << testing::PrintToString(c.times);
        if (!f.Ok()) {
            EXPECT_EQ(f.index, c.zone) << testing::PrintToString(c.times);
        }
    }
}

TEST(TotalTimeZoneRules, DivisionEndsGrowAndStopAfterZone24) {
    struct Case {
        std::array<int, 3> ends;
        Failure::Field field;
        int division;
    };
    const Case cases[] = {
        {{8, 24, 0}, Failure::None, 0},
        {{24, 0, 0}, Failure::None, 0},
        {{8, 16, 24}, Failure::None, 0},
        {{8, 16, 20}, Failure::None, 0}, // division 4 runs to zone 24
        {{8, 0, 20}, Failure::Division, 2},
        {{8, 0, 0}, Failure::Division, 2},
        {{8, 8, 24}, Failure::Division, 2},
        {{8, 16, 12}, Failure::Division, 3},
        {{8, 24, 24}, Failure::Division, 3},
    };
    for (const Case& c : cases) {
        const Failure f = Rules::CheckDivisions(c.ends);
        EXPECT_EQ(f.field, c.field) << testing::PrintToString(c.ends);
        if (!f.Ok()) {
            EXPECT_EQ(f.index, c.division) << testing::PrintToString(c.ends);
        }
    }
}

TEST(TotalTimeZoneRules, EndTimesShowTheNextZoneAndWrapToZoneOne) {
    const auto ends = Rules::EndTimes(MakeZones({"06:00", "11:00", "17:00"}));
    EXPECT_EQ(U(ends[0]), "（11:00）");
    EXPECT_EQ(U(ends[1]), "（17:00）");
    EXPECT_EQ(U(ends[2]), "（06:00）");
    EXPECT_EQ(U(ends[3]), "（--:--）");
    // A gap: zone 1 ends where the empty zone 2 would start.
    const auto gap = Rules::EndTimes(MakeZones({"06:00", "", "17:00"}));
    EXPECT_EQ(U(gap[0]), "（--:--）");
    EXPECT_EQ(U(gap[1]), "（--:--）");
    EXPECT_EQ(U(gap[2]), "（06:00）");
}

TEST(TotalTimeZoneRules, ChoosingAnEndHandsTheRestToTheNextDivision) {
    Rules::Divisions d = Rules::LoadDivisions({24, 0, 0});
    d.end[0] = 8;
    Rules::ChangeDivision(d, 1, 8);
    EXPECT_EQ(d.end, (std::array<int, 3>{8, 24, 0}));
    EXPECT_EQ(d.start, (std::array<int, 4>{1, 9, 0, 0}));
    EXPECT_EQ(U(Rules::ZoneName(d.start[1])), "時間帯９");

    d.end[1] = 16;
    Rules::ChangeDivision(d, 2, 16);
    d.end[2] = 20;
    Rules::ChangeDivision(d, 3, 20);
    EXPECT_EQ(d.end, (std::array<int, 3>{8, 16, 20}));
    EXPECT_TRUE(d.fourth);
    EXPECT_EQ(d.start, (std::array<int, 4>{1, 9, 17, 21}));
    EXPECT_EQ(Rules::FourthDivision(d.end[2]), 24);

    // Ending division 2 at zone 24 drops divisions 3 and 4.
    d.end[1] = 24;
    Rules::ChangeDivision(d, 2, 24);
    EXPECT_EQ(d.end, (std::array<int, 3>{8, 24, 0}));
    EXPECT_FALSE(d.fourth);
    EXPECT_EQ(d.start, (std::array<int, 4>{1, 9, 0, 0}));

    // No end for division 2: division 1 runs to zone 24 again.
    d.end[1] = 0;
    Rules::ChangeDivision(d, 2, 0);
    EXPECT_EQ(d.end, (std::array<int, 3>{24, 0, 0}));
    EXPECT_EQ(d.start, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(U(Rules::ZoneName(0)), "－－－－－");

    // No end for division 1 is division 1 to zone 24.
    d.end[0] = 0;
    Rules::ChangeDivision(d, 1, 0);
    EXPECT_EQ(d.end[0], 24);
}

TEST(TotalTimeZoneRules, LoadingAppliesTheStoredEndsUpToZone24) {
    const Rules::Divisions three = Rules::LoadDivisions({8, 16, 20});
    EXPECT_EQ(three.end, (std::array<int, 3>{8, 16, 20}));
    EXPECT_EQ(three.start, (std::array<int, 4>{1, 9, 17, 21}));
    EXPECT_TRUE(three.fourth);

    const Rules::Divisions two = Rules::LoadDivisions({8, 24, 0});
    EXPECT_EQ(two.end, (std::array<int, 3>{8, 24, 0}));
    EXPECT_EQ(two.start, (std::array<int, 4>{1, 9, 0, 0}));
    EXPECT_FALSE(two.fourth);

    // A value that is no choice shows none.
    EXPECT_EQ(Rules::LoadDivisions({30, 0, 0}).end[0], -1);
}

TEST(TotalTimeZoneRules, SpansRunFromTheFirstZoneToTheLastZonesEnd) {
    const Rules::Zones zones = MakeZones({"06:00", "11:00", "17:00"});
    const auto ends = Rules::EndTimes(zones);
    const auto spans = Rules::Spans(Rules::LoadDivisions({1, 24, 0}), zones, ends);
    EXPECT_EQ(U(spans[0]), "（06:00 ～ 11:00）");
    EXPECT_EQ(U(spans[1]), "（11:00 ～ --:--）"); // zone 24 is not set
    EXPECT_EQ(U(spans[2]), "（--:-- ～ --:--）");
    EXPECT_EQ(U(spans[3]), "（--:-- ～ --:--）");

    const auto all = Rules::Spans(Rules::LoadDivisions({3, 0, 0}), zones, ends);
    EXPECT_EQ(U(all[0]), "（06:00 ～ 06:00）");
}

} // namespace
