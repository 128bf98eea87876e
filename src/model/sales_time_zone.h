#pragma once
// The text of a sales time zone (`SalesTimeZone` n): "HHMM,HHMM", its start
// and end. Any other text is a zone that is not set.
#include <cctype>
#include <string>

// The four two-digit parts (start hour, start minute, end hour, end minute)
// of a zone text; false, and the parts untouched, for a text of another shape.
inline bool SplitSalesTimeZone(const std::string& zone, std::string (&parts)[4]) {
    if (zone.size() != 9 || zone[4] != ',') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u})
        if (!std::isdigit(static_cast<unsigned char>(zone[i]))) return false;
    parts[0] = zone.substr(0, 2);
    parts[1] = zone.substr(2, 2);
    parts[2] = zone.substr(5, 2);
    parts[3] = zone.substr(7, 2);
    return true;
}
