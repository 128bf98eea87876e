// Screen 12, the totalling time zones: end times and division spans follow
// the edits; zones and divisions are checked before they are stored.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/screens/c12_total_time_zone.h"

#include <QComboBox>

namespace {

using S = C12_TotalTimeZone;

// Every test starts on model 1.
class TotalTimeZoneScreen : public ScreenFixture {
protected:
    TotalTimeZoneScreen() { UseModel(1); }

    // Zones 1.. from "HH:MM" texts; "" empties a zone.
    void TypeZones(const std::vector<std::string>& times) {
        // Zone k = i + 1 takes characters 0–1 as the hour and 3–4 as the minute, so "06:30" types
        // "06" and "30". An empty text clears both halves.
        for (std::size_t i = 0; i < times.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            const std::string& t = times[i];
            Type(S::HourId(k), t.empty() ? "" : t.substr(0, 2));
            Type(S::MinuteId(k), t.empty() ? "" : t.substr(3, 2));
        }
        // Moving the focus away makes the last typed combo settle, so Register sees its value.
        Focus(IDC_BACK); // the last combo settles
    }
    // Zones are stored as "HHMM" text, and divisions as the number of their end zone.
    std::string Zone(int k) const { return app->m_data.GetStringAt(key::TotalTimeZone, k); }
    int Division(int n) const { return app->m_data.GetIntAt(key::TotalTimeZoneDivision, n); }
};

// Sequences that are accepted here: 22:00, 02:00, 06:00 passes midnight, and 06:00 then 05:00
// passes too. A zone that falls back before the one ahead of it, repeats it, leaves a gap, or
// leaves zone 1 empty is refused. The focus goes to the hour of the zone that is wrong.
TEST_F(TotalTimeZoneScreen, ZoneSequencesAreCheckedBeforeStoring) {
    struct Case {
        std::vector<std::string> times;
        int focus; // 0: stored
    };
    const Case cases[] = {
        {{"22:00", "02:00", "06:00"}, 0},
        {{"06:00", "05:00"}, 0},
        {{"06:00", "07:00", "06:30"}, S::HourId(3)},
        {{"06:00", "06:00"}, S::HourId(2)},
        {{"06:30", "06:00"}, S::HourId(2)},
        {{"06:00", "", "08:00"}, S::HourId(2)},
        {{""}, S::HourId(1)},
    };
    for (const Case& c : cases) {
        // Screen 12's data goes back to model 1's defaults, and the message boxes are cleared, so
        // each case starts from the same store.
        app->m_dataInit.InitScreen(1, 0, 0, 12);
        boxes.Clear();
        const std::string what = testing::PrintToString(c.times);
        // Open returns whether the screen closed, which happens only when Register stored the
        // zones.
        const bool closed = Open<S>(12, [&](S&) {
            TypeZones(c.times);
            Register();
            if (c.focus) {
                EXPECT_EQ(Focused(), c.focus) << what;
            }
        });
        EXPECT_EQ(closed, c.focus == 0) << what;
        if (c.focus == 0) {
            EXPECT_TRUE(Messages().empty()) << what;
            for (std::size_t i = 0; i < c.times.size(); ++i)
                EXPECT_EQ(Zone(static_cast<int>(i) + 1), c.times[i].substr(0, 2) + c.times[i].substr(3)) << what;
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"}) << what;
            // On refusal, zone 1 is expected to keep what InitScreen left.
            EXPECT_EQ(Zone(1), "0000") << what;
        }
    }
}

// With only the hour of zone 2 typed, Register focuses that zone's minute and stores nothing for
// zone 2.
TEST_F(TotalTimeZoneScreen, HalfATimeFocusesItsEmptyHalf) {
    Open<S>(12, [&](S&) {
        Type(S::HourId(2), "07");
        Register();
        EXPECT_EQ(Focused(), S::MinuteId(2));
    });
    EXPECT_EQ(Zone(2), "");
}

// Each zone ends where the next one starts. The last zone in use, zone 3, ends at zone 1's start.
// An unused zone shows dashes.
TEST_F(TotalTimeZoneScreen, EndTimesFollowTheNextZone) {
    Open<S>(12, [&](S&) {
        TypeZones({"06:00", "11:00", "17:00"});
        EXPECT_EQ(Text(S::EndTimeId(1)), "（11:00）");
        EXPECT_EQ(Text(S::EndTimeId(2)), "（17:00）");
        EXPECT_EQ(Text(S::EndTimeId(3)), "（06:00）");
        EXPECT_EQ(Text(S::EndTimeId(4)), "（--:--）");
    });
}

// Choice n of a division's end means "ends at zone n", so ending division 1 at 8 starts division 2
// at zone 9. Its span runs to zone 9's start, 14:00. Choosing 0 for division 2 shows division 1's
// end at 24 and division 3's at 0, and every later start shows dashes.
TEST_F(TotalTimeZoneScreen, ChoosingDivisionEndsCascades) {
    Open<S>(12, [&](S&) {
        TypeZones({"06:00", "07:00", "08:00", "09:00", "10:00", "11:00", "12:00", "13:00", "14:00"});
        EXPECT_EQ(Text(S::DivisionStartId(1)), "時間帯１");
        EXPECT_EQ(Selected(S::DivisionEndId(1)), 24);
        Choose(S::DivisionEndId(1), 8);
        EXPECT_EQ(Text(S::DivisionStartId(2)), "時間帯９");
        EXPECT_EQ(Selected(S::DivisionEndId(2)), 24);
        EXPECT_EQ(Text(S::DivisionSpanId(1)), "（06:00 ～ 14:00）");
        EXPECT_EQ(Text(S::DivisionSpanId(2)), "（14:00 ～ --:--）");
        Choose(S::DivisionEndId(2), 9);
        Choose(S::DivisionEndId(3), 10);
        EXPECT_EQ(Text(S::DivisionStartId(4)), "時間帯１１");
        EXPECT_EQ(Text(S::kFourthEndId), "時間帯２４");
        Choose(S::DivisionEndId(2), 0);
        EXPECT_EQ(Selected(S::DivisionEndId(1)), 24);
        EXPECT_EQ(Selected(S::DivisionEndId(3)), 0);
        EXPECT_EQ(Text(S::DivisionStartId(2)), "－－－－－");
        EXPECT_EQ(Text(S::DivisionStartId(3)), "－－－－－");
        EXPECT_EQ(Text(S::kFourthEndId), "－－－－－");
        EXPECT_EQ(Text(S::DivisionSpanId(2)), "（--:-- ～ --:--）");
        EXPECT_EQ(Text(S::DivisionSpanId(1)), "（06:00 ～ --:--）");
    });
}

// The ends {8, 24, 0} and {8, 16, 20} are stored. The fourth division is derived as 0 when it is
// not reached, and as 24 after an end of 20. A 0 before a later end, or an end below the one
// before it, is refused. The focus goes to the control id each case expects, and division 1 keeps
// InitScreen's 24.
TEST_F(TotalTimeZoneScreen, DivisionEndsAreCheckedAndDivisionFourIsDerived) {
    struct Case {
        std::array<int, 3> ends;
        int focus;
        int fourth;
    };
    for (const Case& c : {Case{{8, 24, 0}, 0, 0}, Case{{8, 16, 20}, 0, 24}, Case{{8, 0, 20}, 10350, 0},
                          Case{{8, 16, 12}, 10351, 0}}) {
        // Each case starts from the defaults with no boxes left over, so the focus and messages
        // belong to that case alone.
        app->m_dataInit.InitScreen(1, 0, 0, 12);
        boxes.Clear();
        const std::string what = testing::PrintToString(c.ends);
        const bool closed = Open<S>(12, [&](S&) {
            for (int n = 1; n <= 3; ++n)
                Control<QComboBox>(S::DivisionEndId(n))->setCurrentIndex(c.ends[n - 1]); // no cascade
            Register();
            if (c.focus) {
                EXPECT_EQ(Focused(), c.focus) << what;
            }
        });
        EXPECT_EQ(closed, c.focus == 0) << what;
        if (c.focus == 0) {
            for (int n = 1; n <= 3; ++n) EXPECT_EQ(Division(n), c.ends[n - 1]) << what;
            EXPECT_EQ(Division(4), c.fourth) << what;
        } else {
            EXPECT_EQ(Division(1), 24) << what;
        }
    }
}

// Division 3 covers zone 3 only, so its span wraps from 18:00 back to zone 1's 06:00. Division 4
// then starts at zone 4. Only showing stored values must not mark the screen changed, so Back
// closes with no message.
TEST_F(TotalTimeZoneScreen, StoredDivisionsShowTheirStartsAndSpans) {
    app->m_data.SetStringAt(key::TotalTimeZone, 1, "0600", 0);
    app->m_data.SetStringAt(key::TotalTimeZone, 2, "1200", 0);
    app->m_data.SetStringAt(key::TotalTimeZone, 3, "1800", 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 1, 1, 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 2, 2, 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 3, 3, 0);
    EXPECT_TRUE(Open<S>(12, [&](S&) {
        EXPECT_EQ(Text(S::DivisionStartId(3)), "時間帯３");
        EXPECT_EQ(Text(S::DivisionStartId(4)), "時間帯４");
        EXPECT_EQ(Text(S::DivisionSpanId(1)), "（06:00 ～ 12:00）");
        EXPECT_EQ(Text(S::DivisionSpanId(3)), "（18:00 ～ 06:00）");
        EXPECT_EQ(Text(S::DivisionSpanId(4)), "（--:-- ～ --:--）"); // zones 4 to 24 unused
        EXPECT_EQ(Focused(), S::HourId(1));
        EXPECT_FALSE(Screen().IsChanged());
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
}

// Hour 25 and division end 30 have no choice in the combos, so they show empty and unselected
// (−1). Since nothing is edited, Back keeps them stored as they were.
TEST_F(TotalTimeZoneScreen, AStoredTimeTheCombosCannotShowIsKeptUntilEdited) {
    app->m_data.SetStringAt(key::TotalTimeZone, 5, "2599", 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 2, 30, 0);
    EXPECT_TRUE(Open<S>(12, [&](S&) {
        EXPECT_EQ(Text(S::HourId(5)), "");
        EXPECT_EQ(Selected(S::DivisionEndId(2)), -1);
        EXPECT_FALSE(Screen().IsChanged());
        Back();
    }));
    EXPECT_EQ(Zone(5), "2599");
    EXPECT_EQ(Division(2), 30);
}

// Zones 1 to 3 in two divisions: division 1 ends at zone 2 and division 2 at zone 24.
TEST_F(TotalTimeZoneScreen, WritesAPictureOfTheScreen) {
    app->m_data.SetStringAt(key::TotalTimeZone, 1, "0600", 0);
    app->m_data.SetStringAt(key::TotalTimeZone, 2, "1100", 0);
    app->m_data.SetStringAt(key::TotalTimeZone, 3, "1700", 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 1, 2, 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 2, 24, 0);
    Open<S>(12, [&](S&) { Snapshot("screen12_total_time_zone"); });
}

} // namespace
