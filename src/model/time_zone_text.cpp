/*
 * Splits, joins, checks and formats the fixed-position two-digit parts of time-zone texts, and
 * supplies the hour and minute choice lists for the combo boxes. Each function is static, and the
 * lists are built once, on their first call.
 */
#include "model/time_zone_text.h"

#include "platform/cp932.h"

#include <cstdio>

namespace {

std::string Part(const std::string& text, std::size_t pos) {
    // substr clamps at the end: Part("123", 2) is "3" and a position past the end gives the empty
    // text.
    return pos < text.size() ? text.substr(pos, 2) : std::string();
}

bool IsTwoDigits(const std::string& text, std::size_t pos, int max) {
    if (pos + 2 > text.size()) return false;
    const char a = text[pos], b = text[pos + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    // "2360" passes at position 0 with max 23 (23), but fails at position 2 with max 59 (60).
    return (a - '0') * 10 + (b - '0') <= max;
}

std::vector<std::string> Numbers(int count) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        char buf[8];
        // %02d pads with a zero: 5 becomes "05".
        std::snprintf(buf, sizeof buf, "%02d", i);
        texts.emplace_back(buf);
    }
    return texts;
}

} // namespace

CTimeZoneText::SalesParts CTimeZoneText::SplitSales(const std::string& text) {
    return {Part(text, 0), Part(text, 2), Part(text, 5), Part(text, 7)};
}

std::string CTimeZoneText::JoinSales(const SalesParts& parts) {
    // All four parts empty give the empty text instead of a lone ",".
    if (parts[0].empty() && parts[1].empty() && parts[2].empty() && parts[3].empty()) return {};
    // Parts {"09","30","17",""} join to "0930,17".
    return parts[0] + parts[1] + "," + parts[2] + parts[3];
}

bool CTimeZoneText::IsSalesZone(const std::string& text) {
    // Length and comma are tested first, so each IsTwoDigits test reads inside the text.
    return text.size() == 9 && text[4] == ',' && IsTwoDigits(text, 0, 23) &&
           IsTwoDigits(text, 2, 59) && IsTwoDigits(text, 5, 23) && IsTwoDigits(text, 7, 59);
}

std::string CTimeZoneText::FormatSales(const std::string& text) {
    if (!IsSalesZone(text)) return {};
    static const std::string between = " ～ "_sj;
    return text.substr(0, 2) + ":" + text.substr(2, 2) + between + text.substr(5, 2) + ":" +
           text.substr(7, 2);
}

void CTimeZoneText::SplitStart(const std::string& text, std::string& hour, std::string& minute) {
    hour = Part(text, 0);
    minute = Part(text, 2);
}

const std::vector<std::string>& CTimeZoneText::HourTexts() {
    static const std::vector<std::string> hours = Numbers(24);
    return hours;
}

const std::vector<std::string>& CTimeZoneText::MinuteTexts() {
    static const std::vector<std::string> minutes = Numbers(60);
    return minutes;
}
