#pragma once
// Time texts of the time-zone settings. A sales time zone is "HHMM,HHMM"
// (start hour, start minute, a comma, end hour, end minute; the empty text
// when the zone is not used); a totalling time zone is "HHMM", its start only.
// The screens edit each two-digit part in its own hour or minute combo box.
#include <array>
#include <string>
#include <vector>

class CTimeZoneText {
public:
    // Start hour, start minute, end hour, end minute.
    using SalesParts = std::array<std::string, 4>;

    // Characters 0-1, 2-3, 5-6 and 7-8 of `text`; a part the text does not
    // reach is empty, one it reaches only in part is what is there.
    static SalesParts SplitSales(const std::string& text);
    // "%s%s,%s%s" of the parts; the empty text when all four are empty.
    static std::string JoinSales(const SalesParts& parts);
    // True for exactly "HHMM,HHMM" with hours 00 to 23 and minutes 00 to 59.
    static bool IsSalesZone(const std::string& text);
    // "%s:%s ～ %s:%s" of a zone that IsSalesZone accepts; empty otherwise.
    static std::string FormatSales(const std::string& text);

    // Hour and minute of a start time: characters 0-1 and 2-3.
    static void SplitStart(const std::string& text, std::string& hour, std::string& minute);

    // The choices of the combo boxes: "00" to "23", and "00" to "59".
    static const std::vector<std::string>& HourTexts();
    static const std::vector<std::string>& MinuteTexts();
};
