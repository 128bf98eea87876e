/*
 * Checks how CVariableConfig turns a variable code, an eight-digit parameter text, an optional
 * text and a number into the sample cells shown for that variable. It works on a graph initialised
 * with the factory defaults of model 1 and a fixed clock. Samples come out in CP932 and are
 * compared as UTF-8 through Sj and Utf8. The table test restores the factory values before every
 * case, applies that case's settings and sets the clock before formatting. The remaining tests
 * cover cells copied from stored texts, the shape of generated cells, the rounding of inner tax,
 * and the encoding of menu choices into a code and a parameter.
 */
#include "model/variable_config.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "support/core/model_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A text that cannot be converted is recorded as a test failure naming it, and whatever was
// converted is still returned, so the case goes on.
std::string Sj(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(cp932::FromUtf8(utf8, out)) << utf8;
    return out;
}

// Invalid CP932 bytes become U+FFFD, so a broken sample shows up as a mismatch and does not stop
// the test.
std::string Utf8(const std::string& sj) { return cp932::ToUtf8Lossy(sj); }

// 2026-05-09 (a Saturday) at 08:05:30.
constexpr LocalTime kMay9{2026, 5, 9, 8, 5, 30, 6};

// Seconds and the last field are zero; the day and time are what these cases vary.
LocalTime At(int y, int mo, int d, int h, int mi) { return LocalTime{y, mo, d, h, mi, 0, 0}; }

class VariableSampleTest : public ModelFixture {
  protected:
    // Initialising first gives every case the model 1 defaults. The fixed clock is then installed
    // so that date and time variables read the case's time.
    void SetUp() override {
        m.InitAll(1);
        SetClock(&clock);
    }
    // The clock is a member of the fixture and dies with it, so the global pointer is cleared here
    // and never points at a destroyed clock.
    void TearDown() override { SetClock(nullptr); }

    // The text goes in as CP932 and the sample comes back as UTF-8; number stays -1 when a case
    // passes none.
    std::string Sample(int code, const std::string& parameter, const std::string& text = {},
                       int number = -1) {
        return Utf8(variables.FormatVariableString(code, parameter, Sj(text), number));
    }

    CFixedClock clock{kMay9};
    // m lives in the base class, so it is built before this member and the references passed here
    // are valid.
    CVariableConfig variables{m.data, m.lists};
};

// One row of the sample table: a label, the clock time, the settings applied on top of the factory
// values, and the inputs with the expected UTF-8 sample.
struct SampleCase {
    const char* what;
    LocalTime now;
    std::function<void(CDataConfig&)> settings;
    int code;
    const char* parameter;
    const char* text;
    int number;
    const char* expected; // UTF-8
};

// Leaves the restored factory values as they are.
const std::function<void(CDataConfig&)> kFactory = [](CDataConfig&) {};

std::function<void(CDataConfig&)> Set(const char* k, int index, const char* value) {
    // A failing ASSERT leaves only this lambda, so the test is marked failed and the case still
    // formats.
    return [=](CDataConfig& d) { ASSERT_EQ(d.SetStringAt(k, index, value, 0), 0) << k << index; };
}

// Record `index` of `k` holding `utf8` in its 10 cells.
std::function<void(CDataConfig&)> Name(const char* k, int index, const char* utf8) {
    // Converts the text to 10 menu cells and stores them as record index of k; shorter texts leave
    // the rest of the 10 cells as StringToMenuChars fills them.
    return [=](CDataConfig& d) {
        std::vector<TYPE_MENU_CHAR> cells;
        CCommon::StringToMenuChars(Sj(utf8), 10, cells);
        ASSERT_EQ(d.SetCharRecordAt(k, index, cells, 0), 0) << k << index;
    };
}

std::function<void(CDataConfig&)> Both(std::function<void(CDataConfig&)> a,
                                       std::function<void(CDataConfig&)> b) {
    // a runs before b, so b wins on a shared key; calls can be nested to combine three settings.
    return [=](CDataConfig& d) { a(d); b(d); };
}

} // namespace

TEST_F(VariableSampleTest, EachVariableShowsWhatTheMachinePrints) {
    // The start-bounded cases compare the start and the current time with this day-change time.
    const auto changeAt3 = [](CDataConfig& d) { d.SetString(key::Week_ChangeTime, "0300", 0); };
    // Worked traces from the rows. Time offset entry 1 turns 08:05 into 10:35, and entry 4 turns
    // 23:50 into 01:10 across midnight. With commas 1234567 becomes 1,234,567, which is longer
    // than 6 cells, so format 5 keeps the last six cells and format 4 the first six. In these rows
    // the first two digits of the parameter match the width GetWidth gives: price format 3 is 07,
    // and GetWidth(0xF14A, 3) is 7.
    const SampleCase cases[] = {
        // Dates and times: full width, months and days below 10 marked.
        {"date format 1", kMay9, kFactory, 0xF141, "08010000", "", -1, "２６．－５．－９"},
        {"date format 2", kMay9, kFactory, 0xF141, "09020000", "", -1, "２６年　５月　９日"},
        {"date, unknown format", kMay9, kFactory, 0xF141, "09030000", "", -1, ""},
        {"two-digit month and day", At(2026, 12, 25, 0, 0), kFactory, 0xF141, "08010000", "", -1,
         "２６．１２．２５"},
        {"month-day format 1", kMay9, kFactory, 0xF143, "05010000", "", -1, "－５．－９"},
        {"month-day format 2", kMay9, kFactory, 0xF143, "06020000", "", -1, "　５月　９日"},
        {"time format 1", kMay9, kFactory, 0xF145, "05010000", "", -1, "０８：０５"},
        {"time format 2", kMay9, kFactory, 0xF145, "06020000", "", -1, "０８時０５分"},
        {"weekday", kMay9, kFactory, 0xF149, "01000000", "", -1, "土"},
        {"weekday of a Sunday", At(2026, 5, 10, 0, 0), kFactory, 0xF149, "01000000", "", -1, "日"},
        // Date offsets: positions in the count list, months first, month ends kept.
        {"one month from January 31", At(2026, 1, 31, 9, 0),
         Set(key::ValiableParamDate, 1, "002001"), 0xF142, "08010100", "", -1, "２６．－２．２８"},
        {"one month from January 31 of a leap year", At(2024, 1, 31, 9, 0),
         Set(key::ValiableParamDate, 1, "002001"), 0xF142, "08010100", "", -1, "２４．－２．２９"},
        {"days across the year end", At(2026, 12, 25, 9, 0),
         Set(key::ValiableParamDate, 2, "001011"), 0xF142, "09020200", "", -1, "２７年　１月　４日"},
        {"empty month choice counts as none", kMay9, Set(key::ValiableParamDate, 3, "999004"),
         0xF144, "05010300", "", -1, "－５．１２"},
        {"date offset not set", kMay9, kFactory, 0xF144, "06020100", "", -1, "　５月　９日"},
        {"months then days", At(2026, 1, 30, 9, 0), Set(key::ValiableParamDate, 1, "002003"),
         0xF144, "05010100", "", -1, "－３．－２"},
        // Time offsets wrap at midnight.
        {"time offset", kMay9, Set(key::ValiableParamTime, 1, "0331"), 0xF146, "05010100", "", -1,
         "１０：３５"},
        {"time offset past midnight", At(2026, 5, 9, 23, 50), Set(key::ValiableParamTime, 4, "0221"),
         0xF146, "06020400", "", -1, "０１時１０分"},
        {"time offset not set", kMay9, kFactory, 0xF146, "05010100", "", -1, "０８：０５"},
        // Start-bounded time: the start when it is still ahead.
        {"start ahead of now", kMay9, Both(changeAt3, Set(key::ValiableParamStartTime, 1, "1101")),
         0xF147, "05010001", "", -1, "１０：００"},
        {"start ahead plus offset", kMay9,
         Both(Both(changeAt3, Set(key::ValiableParamStartTime, 1, "1101")),
              Set(key::ValiableParamTime, 2, "0216")),
         0xF147, "05010201", "", -1, "１１：１５"},
        {"start already past", At(2026, 5, 9, 11, 0),
         Both(changeAt3, Set(key::ValiableParamStartTime, 1, "1101")), 0xF147, "05010001", "", -1,
         "１１：００"},
        {"before the day change, start after it", At(2026, 5, 9, 2, 0),
         Both(changeAt3, Set(key::ValiableParamStartTime, 1, "1101")), 0xF147, "05010001", "", -1,
         "０２：００"},
        {"before the day change, start before it", At(2026, 5, 9, 0, 30),
         Both(changeAt3, Set(key::ValiableParamStartTime, 1, "0201")), 0xF147, "05010001", "", -1,
         "０１：００"},
        {"start not set", kMay9, changeAt3, 0xF147, "05010001", "", -1, "０８：０５"},
        // End-bounded time: the end when the offset passes it.
        {"offset passes the end", At(2026, 5, 9, 9, 0),
         Both(Set(key::ValiableParamEndTime, 1, "1201"), Set(key::ValiableParamTime, 1, "0401")),
         0xF148, "05010101", "", -1, "１１：００"},
        {"offset stops before the end", At(2026, 5, 9, 9, 0),
         Both(Set(key::ValiableParamEndTime, 1, "1201"), Set(key::ValiableParamTime, 1, "0231")),
         0xF148, "05010101", "", -1, "１０：３０"},
        {"already after the end", At(2026, 5, 9, 11, 30),
         Both(Set(key::ValiableParamEndTime, 1, "1201"), Set(key::ValiableParamTime, 1, "0401")),
         0xF148, "05010101", "", -1, "１４：３０"},
        // Prices.
        {"price format 1", kMay9, kFactory, 0xF14A, "05010000", "", 120, "１２０　　"},
        {"price format 2", kMay9, kFactory, 0xF14A, "05020000", "", 120, "　　１２０"},
        {"price format 3", kMay9, kFactory, 0xF14A, "07030000", "", 1500, "　　１５００円"},
        {"price format 4 with comma", kMay9, kFactory, 0xF14A, "06040000", "", 1500, "１，５００　"},
        {"price format 5 with comma", kMay9, kFactory, 0xF14A, "06050000", "", 1500, "　１，５００"},
        {"price format 5, five digits", kMay9, kFactory, 0xF14A, "06050000", "", 12345,
         "１２，３４５"},
        {"price format 5, too long, keeps its end", kMay9, kFactory, 0xF14A, "06050000", "", 1234567,
         "３４，５６７"},
        {"price format 4, too long, keeps its start", kMay9, kFactory, 0xF14A, "06040000", "", 1234567,
         "１，２３４，"},
        {"unknown price format as 1", kMay9, kFactory, 0xF150, "07090000", "", 80, "８０　　　"},
        {"free ticket, format 5", kMay9, kFactory, 0xF14A, "06050000", "", 99999, "■■■■■■"},
        {"free ticket, format 1", kMay9, kFactory, 0xF14B, "05010000", "", 99999, "■■■■■"},
        {"free ticket, format 3", kMay9, kFactory, 0xF150, "07030000", "", 99999, "　■■■■■円"},
        {"inner tax value", kMay9, kFactory, 0xF14B, "05020000", "", 10, "　　　１０"},
        // Numbers and texts fitted to the width.
        {"menu number", kMay9, kFactory, 0xF14C, "03000000", "", 7, "００７"},
        {"menu name, shorter", kMay9, kFactory, 0xF14D, "05050000", "カレー", -1, "カレー　　"},
        {"menu name, longer", kMay9, kFactory, 0xF14D, "02020000", "カレー", -1, "カレ"},
        {"coupon count", kMay9, kFactory, 0xF14E, "02000000", "", 3, "　３"},
        {"coupon serial number", kMay9, kFactory, 0xF14F, "02000000", "", -1, "　１"},
        {"serial number cut to width", kMay9,
         [](CDataConfig& d) { d.SetInt(key::IssueNo, 12345, 0); }, 0xF153, "03030000", "", -1,
         "３４５"},
        {"menu serial number", kMay9, [](CDataConfig& d) { d.SetInt(key::IssueMenuNo, 42, 0); },
         0xF154, "05050000", "", -1, "０００４２"},
        {"transaction number", kMay9, kFactory, 0xF155, "04040000", "", -1, "０００１"},
        {"machine number", kMay9, [](CDataConfig& d) { d.SetInt(key::TermNo, 7, 0); }, 0xF156,
         "03030000", "", -1, "００７"},
        {"personal code", kMay9, kFactory, 0xF157, "04010400", "", -1, "ＸＸＸＸ"},
        {"account number", kMay9, kFactory, 0xF15C, "02000000", "", -1, "０１"},
        // Stored texts: W cells, empty cells as blanks.
        {"action name", kMay9, Name(key::NameAction, 1, "【標準】"), 0xF151, "06060000", "", -1,
         "【標準】　　"},
        {"action name not set", kMay9, kFactory, 0xF151, "03030000", "", -1, "　　　"},
        {"price name, cut", kMay9, Name(key::NamePrice, 1, "【価格Ａ】"), 0xF152, "04040000", "", -1,
         "【価格Ａ"},
        {"price name of entry 2 is not shown", kMay9, kFactory, 0xF152, "02020000", "", -1, "　　"},
        {"set ticket name", kMay9, kFactory, 0xF15D, "06060000", "", -1, "【セット券】"},
        {"empty shop name", kMay9, kFactory, 0xF158, "03030000", "", -1, "　　　"},
        // No sample.
        {"parameter of seven digits", kMay9, kFactory, 0xF141, "0801000", "", -1, ""},
        {"parameter of six digits", kMay9, kFactory, 0xF14A, "050100", "", 120, ""},
        {"not a variable", kMay9, kFactory, 0xF15E, "01000000", "", -1, ""},
    };
    // Taken once, after SetUp. Each case restores the whole map from it, so a setting never leaks
    // into the next case.
    const StringMap factory = m.Snapshot();
    for (const SampleCase& c : cases) {
        m.data.Values() = factory;
        c.settings(m.data);
        // The fixed clock is read through its member, so assigning it moves the time seen by the
        // formatter.
        clock.m_time = c.now;
        EXPECT_EQ(Sample(c.code, c.parameter, c.text, c.number), c.expected) << c.what;
    }
}

TEST_F(VariableSampleTest, StoredTextsGiveTheirOwnCells) {
    std::vector<TYPE_MENU_CHAR> cells;
    m.data.GetCharRecord(key::ShopName, cells);
    // Two cells are needed for the indexing below to stay in range.
    ASSERT_GE(cells.size(), 2u);
    cells[0].Char = Sj("店");
    cells[1].CharType = 1;
    // A cell of CharType 1 is copied as it is, which shows that stored cells are not reformatted.
    cells[1].Char = "0xf020";
    ASSERT_EQ(m.data.SetCharRecord(key::ShopName, cells, 0), 0);

    std::vector<TYPE_MENU_CHAR> sample;
    // Parameter 03030000 asks for 3 cells, and the empty third cell comes back as a full-width
    // blank.
    variables.FormatVariableText(0xF158, "03030000", {}, -1, sample);
    ASSERT_EQ(sample.size(), 3u);
    EXPECT_EQ(sample[0].Char, Sj("店"));
    EXPECT_EQ(sample[1].CharType, 1);
    EXPECT_EQ(sample[1].Char, "0xf020");
    EXPECT_EQ(sample[2].Char, Sj("　"));
}

TEST_F(VariableSampleTest, SampleCellsAreOrdinaryFullWidthCharacters) {
    std::vector<TYPE_MENU_CHAR> sample;
    // The date sample is 8 cells wide. Each generated cell must be an ordinary two-byte character
    // in font 1 with no parameter.
    variables.FormatVariableText(0xF141, "08010000", {}, -1, sample);
    ASSERT_EQ(sample.size(), 8u);
    for (const TYPE_MENU_CHAR& cell : sample) {
        EXPECT_EQ(cell.CharType, 0);
        EXPECT_EQ(cell.Char.size(), 2u);
        EXPECT_EQ(cell.Font, 1);
        EXPECT_EQ(cell.Parameter, "");
    }
}

// TAX is set as 1000 here, and the 1050 below is 10.5 percent. A menu of tax kind 0 uses TAX,
// while kind 1 uses ReducedTax, which is 8 here.
TEST_F(VariableSampleTest, InnerTaxFollowsTheMenusRate) {
    const std::string kind = key::MenuKey(key::MenuTaxKindVerStr, 1);
    m.data.SetInt(key::TAX, 1000, 0);
    m.data.SetInt(key::ReducedTax, 8, 0);
    m.data.SetInt(kind, 0, 1);
    EXPECT_EQ(variables.InnerTax(110, 1), 10);
    // The tax in 109 at 10 percent is 9.9, and it is cut to 9.
    EXPECT_EQ(variables.InnerTax(109, 1), 9); // cut toward zero
    EXPECT_EQ(variables.InnerTax(0, 1), 0);
    m.data.SetInt(key::TAX, 1050, 0); // 10.5 percent
    // 221 × 10.5 / 110.5 is exactly 21.
    EXPECT_EQ(variables.InnerTax(221, 1), 21);

    m.data.SetInt(kind, 1, 0);
    EXPECT_EQ(variables.InnerTax(108, 1), 8);
    // A menu whose tax kind was never set counts at the reduced rate.
    EXPECT_EQ(variables.InnerTax(108, 2), 8);
}

// index picks the variable, from 0 for 0xF141 up to 27 for 0xF15C, and c1 to c3 are the chosen
// values, with -1 for none. The text form and the number form must agree. For index 0, c1 0 gives
// format 01 with width 08 and c1 1 gives format 02 with width 09, as GetWidth gives for 0xF141.
TEST_F(VariableSampleTest, EncodingGivesWidthAndChosenValues) {
    struct Case {
        int index, c1, c2, c3;
        int code;
        const char* parameter;
    } cases[] = {
        {0, 0, -1, -1, 0xF141, "08010000"},   // date, format 1
        {0, 1, -1, -1, 0xF141, "09020000"},   // date, format 2
        {1, 1, 4, -1, 0xF142, "09020500"},    // added date, offset 5
        {6, 0, 2, 29, 0xF147, "05010330"},    // start-bounded time
        {9, 2, -1, -1, 0xF14A, "07030000"},   // price, format 3
        {10, 1, -1, -1, 0xF14B, "05020000"},  // inner tax, format 2
        {11, -1, -1, -1, 0xF14C, "03000000"}, // menu number: no parameters
        {12, 25, -1, -1, 0xF14D, "27270000"}, // menu name of 27 characters
        {21, 2, -1, -1, 0xF156, "03030000"},  // machine number of 3 digits
        {22, 3, 5, -1, 0xF157, "08040800"},   // personal code: width from the digits
        {27, -1, -1, -1, 0xF15C, "02000000"}, // account number
    };
    for (const Case& c : cases) {
        int code = 0;
        std::string text;
        variables.EncodeVariableText(c.index, c.c1, c.c2, c.c3, code, text);
        EXPECT_EQ(code, c.code) << c.index;
        EXPECT_EQ(text, c.parameter) << c.index;
        int number = 0;
        variables.EncodeVariable(c.index, c.c1, c.c2, c.c3, code, number);
        // stoi drops the leading zeros, so 08010000 must come out as 8010000.
        EXPECT_EQ(number, std::stoi(c.parameter)) << c.index;
    }
    int code = 0, number = 0;
    // Index 29 has no variable, and the number form throws rather than return a code.
    EXPECT_THROW(variables.EncodeVariable(29, -1, -1, -1, code, number), std::invalid_argument);
}
