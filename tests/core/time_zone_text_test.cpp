// Time texts of the sales and totalling time zones.
#include "model/time_zone_text.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace {

using Parts = CTimeZoneText::SalesParts;

// SplitSales cuts the text at fixed positions: start hour, start minute, then, after the comma,
// end hour and end minute. Each part stops where the text ends.
TEST(TimeZoneText, SalesZoneSplitsIntoItsFourParts) {
    EXPECT_EQ(CTimeZoneText::SplitSales("2200,0200"), (Parts{"22", "00", "02", "00"}));
    EXPECT_EQ(CTimeZoneText::SplitSales(""), (Parts{"", "", "", ""}));
    // A short text gives what its positions hold.
    EXPECT_EQ(CTimeZoneText::SplitSales("22"), (Parts{"22", "", "", ""}));
    EXPECT_EQ(CTimeZoneText::SplitSales("2200,0"), (Parts{"22", "00", "0", ""}));
    EXPECT_EQ(CTimeZoneText::SplitSales("220"), (Parts{"22", "0", "", ""}));
}

TEST(TimeZoneText, SalesZoneJoinsAsTypedAndEmptyWhenUnused) {
    // JoinSales puts the comma after the first four characters. Empty trailing parts simply
    // shorten the text.
    EXPECT_EQ(CTimeZoneText::JoinSales({"22", "00", "02", "00"}), "2200,0200");
    EXPECT_EQ(CTimeZoneText::JoinSales({"", "", "", ""}), "");
    EXPECT_EQ(CTimeZoneText::JoinSales({"22", "00", "02", ""}), "2200,02");
}

TEST(TimeZoneText, OnlyWellFormedZonesAreShownAsTimes) {
    EXPECT_EQ(cp932::ToUtf8Lossy(CTimeZoneText::FormatSales("0930,1500")), "09:30 ～ 15:00");
    // Only nine-character texts of digits, with a comma at position 4, hours below 24 and minutes
    // below 60, are formatted. Every other text gives an empty result.
    for (const char* bad : {"", "0930,150", "0930;1500", "2400,1500", "0960,1500", "09a0,1500",
                            "0930,15000"})
        EXPECT_EQ(CTimeZoneText::FormatSales(bad), "") << bad;
}

TEST(TimeZoneText, ComboChoicesAreTwoDigitHoursAndMinutes) {
    ASSERT_EQ(CTimeZoneText::HourTexts().size(), 24u);
    EXPECT_EQ(CTimeZoneText::HourTexts().front(), "00");
    EXPECT_EQ(CTimeZoneText::HourTexts().back(), "23");
    ASSERT_EQ(CTimeZoneText::MinuteTexts().size(), 60u);
    EXPECT_EQ(CTimeZoneText::MinuteTexts().back(), "59");
    std::string hour, minute;
    // SplitStart takes the first two characters as the hour and the next two as the minute.
    CTimeZoneText::SplitStart("0630", hour, minute);
    EXPECT_EQ(hour + "|" + minute, "06|30");
}

} // namespace
