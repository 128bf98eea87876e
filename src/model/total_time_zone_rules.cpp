#include "model/total_time_zone_rules.h"

#include "model/common.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"

#include <algorithm>

namespace {

const std::string& NoTime() {
    static const std::string text = "（--:--）"_sj;
    return text;
}

std::string Clock(const CTotalTimeZoneRules::Zone& zone) { return zone.hour + ":" + zone.minute; }

void ClearDivision(CTotalTimeZoneRules::Divisions& d, int m) {
    d.start[static_cast<std::size_t>(m - 1)] = 0;
    if (m <= CTotalTimeZoneRules::kEndCombos)
        d.end[static_cast<std::size_t>(m - 1)] = 0;
    else
        d.fourth = false;
}

// Minutes from midnight of the zone's start.
int Minutes(const CTotalTimeZoneRules::Zone& zone) {
    return CCommon::StringToInt(zone.hour) * 60 + CCommon::StringToInt(zone.minute);
}

} // namespace

CTotalTimeZoneRules::ZoneTexts CTotalTimeZoneRules::EndTimes(const Zones& zones) {
    static const std::string open = "（"_sj, close = "）"_sj;
    ZoneTexts texts;
    bool metLater = false;
    for (int k = kZones; k >= 1; --k) {
        const Zone& zone = zones[static_cast<std::size_t>(k - 1)];
        std::string& text = texts[static_cast<std::size_t>(k - 1)];
        if (!zone.IsSet()) {
            text = NoTime();
            continue;
        }
        // The zone after it; the last set zone hands over to zone 1.
        const Zone& next = zones[static_cast<std::size_t>(metLater ? k : 0)];
        text = next.IsSet() ? open + Clock(next) + close : NoTime();
        metLater = true;
    }
    return texts;
}

void CTotalTimeZoneRules::ChangeDivision(Divisions& d, int j, int a) {
    if (j < 1 || j > kEndCombos) return;
    if (a >= 1 && a < kZones) {
        // The next division takes over from the zone after `a` up to zone 24.
        d.start[static_cast<std::size_t>(j)] = a + 1;
        if (j < kEndCombos)
            d.end[static_cast<std::size_t>(j)] = kZones;
        else
            d.fourth = true;
        for (int m = j + 2; m <= kDivisions; ++m) ClearDivision(d, m);
    } else if (a == kZones) {
        for (int m = j + 1; m <= kDivisions; ++m) ClearDivision(d, m);
    } else if (a == 0) {
        // The division before runs to zone 24 (division 1 itself when j is 1);
        // a later division that lost its end no longer exists, start included.
        d.end[static_cast<std::size_t>(j > 1 ? j - 2 : 0)] = kZones;
        if (j > 1) d.start[static_cast<std::size_t>(j - 1)] = 0;
        for (int m = j + 1; m <= kDivisions; ++m) ClearDivision(d, m);
    }
}

CTotalTimeZoneRules::Divisions CTotalTimeZoneRules::LoadDivisions(
    const std::array<int, kEndCombos>& stored) {
    Divisions d;
    bool reachedEnd = false;
    for (int n = 1; n <= kEndCombos; ++n) {
        const int value = stored[static_cast<std::size_t>(n - 1)];
        // A value that is no choice of the combo box leaves it without one.
        d.end[static_cast<std::size_t>(n - 1)] = value >= 0 && value <= kZones ? value : -1;
        if (reachedEnd || value <= 0 || value > kZones) continue;
        ChangeDivision(d, n, value);
        if (value == kZones) reachedEnd = true;
    }
    return d;
}

std::array<std::string, CTotalTimeZoneRules::kDivisions> CTotalTimeZoneRules::Spans(
    const Divisions& d, const Zones& zones, const ZoneTexts& endTimes) {
    static const std::string open = "（"_sj, between = " ～ "_sj, close = "）"_sj;
    static const std::string none = "（--:-- ～ --:--）"_sj;
    std::array<std::string, kDivisions> spans;
    for (int n = 1; n <= kDivisions; ++n) {
        std::string& span = spans[static_cast<std::size_t>(n - 1)];
        const int last = n <= kEndCombos ? d.end[static_cast<std::size_t>(n - 1)] : kZones;
        const bool exists = n <= kEndCombos ? last > 0 : d.fourth;
        if (!exists) {
            span = none;
            continue;
        }
        const int first = n == 1 ? 1 : std::max(0, d.end[static_cast<std::size_t>(n - 2)]) + 1;
        std::string from = "--:--";
        if (first <= kZones && zones[static_cast<std::size_t>(first - 1)].IsSet())
            from = Clock(zones[static_cast<std::size_t>(first - 1)]);
        // The end time shown beside the last zone, without its parentheses.
        const std::string& shown = endTimes[static_cast<std::size_t>(last - 1)];
        const std::string to = shown.size() > 2 ? shown.substr(2, 5) : std::string("--:--");
        span = open + from + between + to + close;
    }
    return spans;
}

std::string CTotalTimeZoneRules::ZoneName(int zone) {
    static const std::string prefix = "時間帯"_sj, none = "－－－－－"_sj;
    if (zone < 1 || zone > kZones) return none;
    return prefix + CCommon::MapString(std::to_string(zone), LCMAP_FULLWIDTH);
}

CTotalTimeZoneRules::Failure CTotalTimeZoneRules::CheckZones(const Zones& zones) {
    // Both texts or none.
    for (int k = 1; k <= kZones; ++k) {
        const Zone& zone = zones[static_cast<std::size_t>(k - 1)];
        if (!zone.kept && zone.hour.empty() != zone.minute.empty())
            return {zone.hour.empty() ? Failure::Hour : Failure::Minute, k};
    }
    auto inUse = [&zones](int k) {
        const Zone& zone = zones[static_cast<std::size_t>(k - 1)];
        return zone.kept || !zone.hour.empty();
    };
    // No gaps up to the last zone in use; zone 1 is always needed.
    int last = 1;
    for (int k = kZones; k >= 1; --k)
        if (inUse(k)) {
            last = k;
            break;
        }
    for (int k = 1; k <= last; ++k)
        if (!inUse(k)) return {Failure::Hour, k};
    // In time order from zone 1, through at most one midnight: a zone whose
    // hour is before zone 1's lies on the next day, and all lie within the
    // 24 hours after zone 1's start.
    if (zones[0].kept) return {};
    constexpr int kDay = 24 * 60;
    const int firstHour = CCommon::StringToInt(zones[0].hour);
    const int first = Minutes(zones[0]);
    int before = first;
    for (int k = 2; k <= last; ++k) {
        const Zone& zone = zones[static_cast<std::size_t>(k - 1)];
        if (zone.kept) continue;
        const int at = Minutes(zone) + (CCommon::StringToInt(zone.hour) < firstHour ? kDay : 0);
        if (at <= before || at >= first + kDay) return {Failure::Hour, k};
        before = at;
    }
    return {};
}

CTotalTimeZoneRules::Failure CTotalTimeZoneRules::CheckDivisions(
    const std::array<int, kEndCombos>& ends) {
    for (int j = 2; j <= kEndCombos; ++j) {
        const int end = ends[static_cast<std::size_t>(j - 1)];
        const int previous = ends[static_cast<std::size_t>(j - 2)];
        if (end == 0) {
            for (int m = j + 1; m <= kEndCombos; ++m)
                if (ends[static_cast<std::size_t>(m - 1)] != 0) return {Failure::Division, j};
            if (previous != kZones) return {Failure::Division, j};
            return {};
        }
        if (previous >= end) return {Failure::Division, j};
    }
    return {};
}
