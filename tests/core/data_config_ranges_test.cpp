#include "model/data_config.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace {

std::string Hint(const CDataConfig& data, const char* key) {
    return cp932::ToUtf8Lossy(data.GetRangeHint(key));
}

// Every reader falls back as for a key without a row.
void ExpectNoRule(const CDataConfig& data, const char* key) {
    EXPECT_EQ(data.GetRangeKind(key), 0);
    EXPECT_EQ(data.GetRangeMin(key), 0);
    EXPECT_EQ(data.GetRangeMax(key), 0);
    EXPECT_EQ(data.GetRangeStep(key), 0);
    EXPECT_EQ(data.GetTextMaxBytes(key), 0);
    EXPECT_EQ(data.GetRangeHint(key), "");
}

} // namespace

TEST(RangeTable, AKeyWithoutARowHasNoRule) { ExpectNoRule(CDataConfig(), "TermNo"); }

TEST(RangeTable, RowsAreStoredAsTextsAndReadBackFieldByField) {
    CDataConfig data;
    data.SetRange("TermNo", 1, 1, 999, 1, "号機"_sj);
    data.SetRange("MoneyMAX", 0, 10, 100000, 2, "");
    data.SetTextRange("ShopName", 2, 48, "");
    EXPECT_EQ(data.Ranges().at("TermNo"), "1,1,999,1,号機"_sj);
    EXPECT_EQ(data.Ranges().at("ShopName"), "2,48,");
    EXPECT_EQ(data.GetRangeKind("TermNo"), 1);
    EXPECT_EQ(data.GetRangeMin("TermNo"), 1);
    EXPECT_EQ(data.GetRangeMax("TermNo"), 999);
    EXPECT_EQ(data.GetRangeStep("MoneyMAX"), 2);
    EXPECT_EQ(data.GetRangeKind("MoneyMAX"), 0);
    // A text row has no numbers, a numeric row no byte limit.
    EXPECT_EQ(data.GetTextMaxBytes("ShopName"), 48);
    EXPECT_EQ(data.GetRangeMin("ShopName"), 0);
    EXPECT_EQ(data.GetRangeMax("ShopName"), 0);
    EXPECT_EQ(data.GetRangeStep("ShopName"), 0);
    EXPECT_EQ(data.GetRangeKind("ShopName"), 0);
    EXPECT_EQ(data.GetTextMaxBytes("TermNo"), 0);
    // A row written again replaces the old one at once.
    data.SetRange("TermNo", 0, 5, 50, 1, "");
    EXPECT_EQ(data.GetRangeKind("TermNo"), 0);
    EXPECT_EQ(data.GetRangeMax("TermNo"), 50);
}

TEST(RangeTable, HintsShowLabelAndRangeOrTheFullWidthCharacterCount) {
    CDataConfig data;
    data.SetRange("TermNo", 1, 1, 999, 1, "号機"_sj);
    data.SetRange("AccountWiteTime", 0, 1, 99, 1, "秒"_sj);
    data.SetTextRange("ShopName", 2, 48, "");
    data.SetTextRange("Odd", 2, 49, "");
    data.SetRange("Code", 1, 0, 9999, 1, "");
    data.SetRange("Short", 1, 1, 9, 1, "");
    data.SetRange("BulkCount", 0, 1, 20, 1, "※まとめ買い枚数"_sj);
    data.SetRange("Negative", 0, -5, 5, 1, "");
    data.SetRange("OtherKind", 3, 1, 9, 1, "x");
    data.SetTextRange("Empty", 2, 1, "");
    const struct {
        const char* key;
        const char* hint;
    } cases[] = {
        {"TermNo", "号機（001～999）"},
        {"AccountWiteTime", "秒（1～99）"},
        {"ShopName", "（全角２４文字まで）"},
        {"Odd", "（全角２４文字まで）"},
        {"Code", "（0000～9999）"},
        {"Short", "（1～9）"},
        {"BulkCount", "※まとめ買い枚数（1～20）"},
        {"Negative", "（-5～5）"},
        {"OtherKind", ""},
        {"Empty", "（全角０文字まで）"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hint(data, c.key), c.hint) << c.key;
}

TEST(RangeTable, AMalformedRowCountsAsNoRule) {
    const char* rows[] = {
        "0,1,99,1,a,b", // a label holding "," splits into six fields
        "0,1,99,1",     // four fields
        "2,1,99,1,",    // text kind with five fields
        "1,48,",        // numeric kind with three fields
        "2,48",         // two fields
        "",
        ",,,,,,,,",
    };
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        CDataConfig data;
        data.Ranges()["K"] = row;
        ExpectNoRule(data, "K");
    }
    // SetRange with such a label writes a row that reads as no rule.
    CDataConfig data;
    data.SetRange("K", 1, 1, 999, 1, "a,b");
    ExpectNoRule(data, "K");
}
