#pragma once
// Rules of the totalling time zones. Up to 24 zones, each given by its start
// time only: a zone lasts until the next one starts, the last until zone 1
// starts again the next day. Up to four divisions group consecutive zones:
// division 1 starts at zone 1, each further division at the zone after the
// previous division's end; division 4, when it exists, ends at zone 24.
// Texts are CP932.
#include <array>
#include <string>

class CTotalTimeZoneRules {
public:
    static constexpr int kZones = 24;
    static constexpr int kDivisions = 4;
    static constexpr int kEndCombos = 3; // divisions 1 to 3 choose their end zone

    // A zone's start as its two combo texts ("00"-"23", "00"-"59"); empty = not set.
    // A kept zone holds a stored start the combos cannot show: it shows no
    // time, is in use, and is left out of the checks until the user picks one.
    struct Zone {
        std::string hour;
        std::string minute;
        bool kept = false;
        bool IsSet() const { return !hour.empty() && !minute.empty(); }
    };
    using Zones = std::array<Zone, kZones>;
    using ZoneTexts = std::array<std::string, kZones>;

    // Shown end time of every zone: "（HH:MM）" of the zone after it, or "（--:--）".
    static ZoneTexts EndTimes(const Zones& zones);

    // The divisions as the screen shows them.
    struct Divisions {
        // End zone chosen for divisions 1 to 3: 0 none, 1-24 a zone, -1 no choice.
        std::array<int, kEndCombos> end{};
        // Division 4 exists (it then runs to zone 24).
        bool fourth = false;
        // Zone shown as each division's start; 0 shows "－－－－－".
        std::array<int, kDivisions> start{1, 0, 0, 0};
    };
    // The user chose end zone `a` (0 none) for division `j` (1-3); `end` of
    // division j already holds it. Later divisions follow.
    static void ChangeDivision(Divisions& d, int j, int a);
    // The divisions shown for the stored ends of divisions 1 to 3.
    static Divisions LoadDivisions(const std::array<int, kEndCombos>& stored);
    // The stored value of division 4 for the end of division 3.
    static int FourthDivision(int end3) { return end3 != 0 && end3 != kZones ? kZones : 0; }
    // "（HH:MM ～ HH:MM）" of each division, "--:--" for an unknown time.
    static std::array<std::string, kDivisions> Spans(const Divisions& d, const Zones& zones,
                                                     const ZoneTexts& endTimes);
    // "時間帯" and the full-width zone number; "－－－－－" for 0.
    static std::string ZoneName(int zone);

    // The first wrong field CheckZones or CheckDivisions finds.
    struct Failure {
        enum Field { None, Hour, Minute, Division } field = None;
        int index = 0; // zone 1-24, or division 1-3
        bool Ok() const { return field == None; }
    };
    // Every zone has both texts or none; zones 1 to the last set zone are all
    // set; each starts later than the one before, through at most one
    // midnight and within 24 hours of zone 1. Kept zones count as set and
    // are otherwise skipped (without zone 1 the order is not checked).
    static Failure CheckZones(const Zones& zones);
    // The ends of divisions 1 to 3 grow, and a division without an end
    // follows one ending at zone 24 and is followed by none.
    static Failure CheckDivisions(const std::array<int, kEndCombos>& ends);
};
