// Account CSV import: which files are taken, where their accounts go, and the
// exact message of every refused file with the store left as it was.
#include "files/account_csv.h"

#include "model/keys.h"
#include "support/core/model_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The column-name line as the menu-master output writes it: a comma after
// every name, a blank and tabs inside.
const std::string& ColumnNameLineSj() {
    static const std::string line =
        "1,口座番号,時間区分１販売時間帯,時間区分２販売時間帯,時間区分３販売時間帯,"
        "終日－標準,終日－アクション１,終日－アクション２,終日－アクション３, \t\t\t\t\t"
        "時間区分１－標準,時間区分１－アクション１,時間区分１－アクション２,時間区分１－アクション３,"
        "\t\t\t\t\t時間区分２－標準,時間区分２－アクション１,時間区分２－アクション２,"
        "時間区分２－アクション３,\t\t\t\t\t時間区分３－標準,時間区分３－アクション１,"
        "時間区分３－アクション２,時間区分３－アクション３,"_sj;
    return line;
}

const std::string kHeader = "0,S,S2,0,2024/05/09,13:07:45,2024/05/09,13:07:45,000123,001,0,,,,";

// A data line with recognisable values: zones 1..3 of account a are
// (a + z) % 11, the menu of division v and level l is a * 4 + v * 4 + l,
// kept within 300. No comma after the last field.
int Zone(int a, int z) { return (a + z) % 11; }
// Example: account 1, division 1, level 1 gives 4; account 36, division 4, level 4 gives 159. The
// modulo keeps menus in 0..300 and Zone's values in 0..10, the ranges the parser accepts.
int Menu(int a, int v, int l) { return (a * 4 + (v - 1) * 4 + (l - 1)) % 301; }

std::string DataLine(int a) {
    // Fields: record type 2, the account, three zones, then 16 menus division by division, 21 in
    // all, so field 21 is level 4 of division 4.
    std::string line = "2," + std::to_string(a);
    for (int z = 1; z <= 3; ++z) line += "," + std::to_string(Zone(a, z));
    for (int v = 1; v <= 4; ++v)
        for (int l = 1; l <= 4; ++l) line += "," + std::to_string(Menu(a, v, l));
    return line;
}

// Lines joined with CR LF, each ended by one.
std::string Join(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
    std::string out;
    // The trailer gets a line end too; one case below drops it on purpose.
    for (const auto& line : lines) out += line + eol;
    return out;
}

// An S2 file as the output writes it, for accounts 1..n.
std::vector<std::string> S2Lines(int n) {
    std::vector<std::string> lines{kHeader, ColumnNameLineSj()};
    for (int a = 1; a <= n; ++a) lines.push_back(DataLine(a));
    lines.push_back("9," + std::to_string(n));
    return lines;
}

class AccountCsvTest : public ModelFixture {
  protected:
    // ＫＸ－Ｒ, with or without the extended accounts.
    void InitR(bool extended) {
        // Model 3 accepts 36 data lines; with the extension off it stores only 24.
        m.InitAll(3);
        m.lists.SetAccountExtended(extended);
    }
    // Parses and, when the file was taken, stores into `dayClass`, as the dialog does.
    int Import(const std::string& bytes, int dayClass, int model = 3) {
        CAccountCsv csv;
        error.clear();
        // Parse limits the lines to the model's accepted count, while Store writes only the
        // accounts the lists hold; 0 means taken and -1 refused.
        const int rc = csv.Parse(bytes, CAccountCsv::AcceptedCount(model), error);
        if (rc == 0) csv.Store(m.data, dayClass, m.lists.GetAccountCount(model));
        return rc;
    }
    bool AccountHolds(int d, int a) const {
        // Menu keys take the level before the division, the reverse of Menu's argument order.
        for (int z = 1; z <= 3; ++z)
            if (m.Int(key::AccountTimeZoneKey(d, a, z)) != Zone(a, z)) return false;
        for (int v = 1; v <= 4; ++v)
            for (int l = 1; l <= 4; ++l)
                if (m.Int(key::AccountMenuKey(d, a, l, v)) != Menu(a, v, l)) return false;
        return true;
    }
    bool AccountIsZero(int d, int a) const {
        for (int z = 1; z <= 3; ++z)
            if (m.Int(key::AccountTimeZoneKey(d, a, z)) != 0) return false;
        for (int v = 1; v <= 4; ++v)
            for (int l = 1; l <= 4; ++l)
                if (m.Int(key::AccountMenuKey(d, a, l, v)) != 0) return false;
        return true;
    }
    std::string ErrorUtf8() const { return cp932::ToUtf8Lossy(error); }

    std::string error;
};

TEST(AccountCsvCount, FilesMayHoldTheModelsAccountsOnly) {
    // Models 0 and 4 accept no data line at all.
    EXPECT_EQ(CAccountCsv::AcceptedCount(0), 0);
    EXPECT_EQ(CAccountCsv::AcceptedCount(1), 72);
    EXPECT_EQ(CAccountCsv::AcceptedCount(2), 64);
    EXPECT_EQ(CAccountCsv::AcceptedCount(3), 36);
    EXPECT_EQ(CAccountCsv::AcceptedCount(4), 0);
}

TEST_F(AccountCsvTest, OutputFileWithTrailer9_36GoesIntoTheChosenDayClass) {
    InitR(true);
    const std::string file = Join(S2Lines(36));
    // Proves the file ends with the trailer 9,36 and its line end.
    ASSERT_NE(file.find("\r\n9,36\r\n"), std::string::npos);
    const StringMap before = m.Snapshot();
    ASSERT_EQ(Import(file, 3), 0) << ErrorUtf8();
    for (int a = 1; a <= 36; ++a) EXPECT_TRUE(AccountHolds(3, a)) << a;
    // Only day class 3 changed.
    for (const auto& [k, v] : before) {
        // Keys of day class 3 are skipped by prefix; every other key must be unchanged.
        if (k.find("AccountTimeZone3") == 0 || k.find("AccountMenu3") == 0) continue;
        EXPECT_EQ(m.data.Values().at(k), v) << k;
    }
    // An import flags no screen as changed.
    EXPECT_FALSE(m.data.IsAnyScreenChanged());
}

TEST_F(AccountCsvTest, DataLineKeysFollowLevelBeforeDivision) {
    InitR(true);
    // Account 7: zones 1,2,3; menus 11..26 in column order (division-major).
    std::string line = "2,7,1,2,3";
    for (int i = 0; i < 16; ++i) line += "," + std::to_string(11 + i);
    // Column i (counted from 0) lands in division i / 4 + 1 and level i % 4 + 1, so column 15
    // holds 26 and is stored under level 4, division 4.
    ASSERT_EQ(Import(Join({kHeader, ColumnNameLineSj(), line, "9,1"}), 2), 0) << ErrorUtf8();
    EXPECT_EQ(m.data.GetInt("AccountTimeZone2071"), 1);
    EXPECT_EQ(m.data.GetInt("AccountTimeZone2073"), 3);
    EXPECT_EQ(m.data.GetInt("AccountMenu20711"), 11); // 標準, 終日
    EXPECT_EQ(m.data.GetInt("AccountMenu20721"), 12); // アクション１, 終日
    EXPECT_EQ(m.data.GetInt("AccountMenu20712"), 15); // 標準, 時間区分１
    EXPECT_EQ(m.data.GetInt("AccountMenu20744"), 26); // アクション３, 時間区分３
}

TEST_F(AccountCsvTest, WithoutExtendedAccounts36LinesAreTakenButOnly24Stored) {
    InitR(false);
    // AcceptedCount(3) lets all 36 lines through Parse; Store then stops at account 24.
    ASSERT_EQ(Import(Join(S2Lines(36)), 1), 0) << ErrorUtf8();
    for (int a = 1; a <= 24; ++a) EXPECT_TRUE(AccountHolds(1, a)) << a;
    for (int a = 25; a <= 36; ++a) EXPECT_TRUE(AccountIsZero(1, a)) << a;
}

TEST_F(AccountCsvTest, EachLineIsStoredUnderItsOwnAccountNumber) {
    InitR(true);
    // Lines out of order and with gaps are taken; the account field alone chooses the keys.
    ASSERT_EQ(Import(Join({kHeader, ColumnNameLineSj(), DataLine(5), DataLine(2), "9,2"}), 4), 0)
        << ErrorUtf8();
    EXPECT_TRUE(AccountHolds(4, 5));
    EXPECT_TRUE(AccountHolds(4, 2));
    EXPECT_TRUE(AccountIsZero(4, 1)); // the accounts the file leaves out keep their values
    EXPECT_TRUE(AccountIsZero(4, 3));
}

TEST_F(AccountCsvTest, LineFormsThatAreTaken) {
    InitR(true);
    struct Case {
        const char* name;
        std::string bytes;
        int accounts; // accounts 1..n expected
    };
    const std::string utf8Columns = cp932::ToUtf8Lossy(ColumnNameLineSj());
    const std::vector<Case> cases{
        {"LF only", Join(S2Lines(3), "\n"), 3},
        {"no line end after the trailer", Join(S2Lines(2)) + "9,2", 2},
        {"UTF-8 with byte-order mark",
         "\xEF\xBB\xBF" + Join({kHeader, utf8Columns, DataLine(1), "9,1"}), 1},
        {"no header: line 1 empty", Join({"", DataLine(1), DataLine(2)}), 2},
        {"trailer and names before the data are skipped",
         Join({kHeader, "1,x", "9,0", "1,y", DataLine(1)}), 1},
        {"further fields ignored", Join({kHeader, "", DataLine(1) + ",x,,y"}), 1},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh model so that an earlier case's accounts cannot satisfy
        // its checks.
        m.InitAll(3);
        m.lists.SetAccountExtended(true);
        ASSERT_EQ(Import(c.bytes, 1), 0) << c.name << ": " << ErrorUtf8();
        for (int a = 1; a <= c.accounts; ++a) EXPECT_TRUE(AccountHolds(1, a)) << c.name << " " << a;
        // Account n + 1 stays zero, so nothing past the file's lines was written.
        EXPECT_TRUE(AccountIsZero(1, c.accounts + 1)) << c.name;
    }
}

TEST_F(AccountCsvTest, FilesWithoutDataLinesAreTakenAndChangeNothing) {
    InitR(true);
    const StringMap before = m.Snapshot();
    // An empty file, a bare line end, a header alone, and a header with names and trailer 9,0.
    for (const std::string& bytes : {std::string(), std::string("\r\n"), kHeader,
                                    Join({kHeader, ColumnNameLineSj(), "9,0"})}) {
        EXPECT_EQ(Import(bytes, 1), 0) << ErrorUtf8();
        EXPECT_EQ(m.Snapshot(), before);
    }
}

TEST_F(AccountCsvTest, ZeroMustBeWrittenAsZeroAndBoundsAreInclusive) {
    InitR(true);
    std::string line = "2,36,0,10,+5";
    for (int i = 0; i < 15; ++i) line += ",0";
    line += ",300";
    ASSERT_EQ(Import(Join({kHeader, "", line}), 1), 0) << ErrorUtf8();
    EXPECT_EQ(m.data.GetInt(key::AccountTimeZoneKey(1, 36, 2)), 10);
    EXPECT_EQ(m.data.GetInt(key::AccountTimeZoneKey(1, 36, 3)), 5);
    EXPECT_EQ(m.data.GetInt(key::AccountMenuKey(1, 36, 4, 4)), 300);
}

// Replaces field `column` (1-based) of a data line.
std::string WithField(const std::string& line, int column, const std::string& value) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        // Empty fields are kept, so the column numbers stay those of the parser's messages.
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    fields[static_cast<std::size_t>(column - 1)] = value;
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    return out;
}

// The first `n` fields of a data line.
std::string Truncated(const std::string& line, int n) {
    std::size_t pos = 0;
    // Each pass moves past the next comma, and substr then drops the n-th comma itself. Example: n
    // = 10 keeps fields 1 to 10, so the parser misses field 11.
    for (int i = 0; i < n; ++i) pos = line.find(',', pos) + 1;
    return line.substr(0, pos - 1);
}

TEST_F(AccountCsvTest, RefusedFilesNameTheFirstFaultAndStoreNothing) {
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    const std::string good = DataLine(1);
    std::vector<std::string> tooMany = S2Lines(36);
    tooMany.insert(tooMany.end() - 1, DataLine(1)); // a 37th data line on line 39
    std::vector<std::string> emptyAfterN = S2Lines(36);
    emptyAfterN.insert(emptyAfterN.end() - 1, "");
    const std::vector<Case> cases{
        {{"0,S,S1,0", good}, "設定データの入力範囲が異常です。1行目"},
        {{"0,,S2,0", good}, "設定データの入力範囲が異常です。1行目"},
        {{"0,S", good}, "設定データの入力範囲が異常です。1行目"},
        {{"S2", good}, "設定データの入力範囲が異常です。1行目"},
        {{kHeader, "", good, ",1"}, "設定データが異常です。4行目1項目目"},
        {{kHeader, "", good, ""}, "設定データが異常です。4行目1項目目"},
        {{kHeader, "", "2"}, "設定データが異常です。3行目2項目目"},
        {{kHeader, "", WithField(good, 2, "")}, "設定データが異常です。3行目2項目目"},
        {{kHeader, "", WithField(good, 2, "0")}, "設定データの入力範囲が異常です。3行目2項目目"},
        {{kHeader, "", WithField(good, 2, "37")}, "設定データの入力範囲が異常です。3行目2項目目"},
        {{kHeader, "", WithField(good, 2, "x")}, "設定データの入力範囲が異常です。3行目2項目目"},
        {{kHeader, "", good, DataLine(2), good}, "設定データが異常です。5行目2項目目"},
        {{kHeader, "", WithField(good, 3, "")}, "設定データが異常です。3行目3項目目"},
        {{kHeader, "", WithField(good, 3, "00")}, "設定データの入力範囲が異常です。3行目3項目目"},
        {{kHeader, "", WithField(good, 4, "11")}, "設定データの入力範囲が異常です。3行目4項目目"},
        {{kHeader, "", WithField(good, 5, "-1")}, "設定データの入力範囲が異常です。3行目5項目目"},
        {{kHeader, "", WithField(good, 6, "abc")}, "設定データの入力範囲が異常です。3行目6項目目"},
        {{kHeader, "", WithField(good, 13, "301")}, "設定データの入力範囲が異常です。3行目13項目目"},
        {{kHeader, "", WithField(good, 21, "")}, "設定データが異常です。3行目21項目目"},
        {{kHeader, "", WithField(good, 21, "99999999999999999999")},
         "設定データの入力範囲が異常です。3行目21項目目"},
        {{kHeader, "", Truncated(good, 10)}, "設定データが異常です。3行目11項目目"},
        {tooMany, "設定データの入力範囲が異常です。39行目1項目目"},
        {emptyAfterN, "設定データの入力範囲が異常です。39行目1項目目"},
    };
    InitR(true);
    const StringMap before = m.Snapshot();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // Good lines before the fault are not stored either.
        EXPECT_EQ(Import(Join(c.lines), 1), -1) << i;
        EXPECT_EQ(ErrorUtf8(), c.message) << i;
        EXPECT_EQ(m.Snapshot(), before) << i;
    }
}

TEST_F(AccountCsvTest, ConvertersAndUnsetModelsTakeNoDataLine) {
    m.InitAll(1);
    // The store holds model 1, but Parse is given model 0's count of 0, so the first data line is
    // refused at its first field.
    EXPECT_EQ(Import(Join({kHeader, "", DataLine(1)}), 1, 0), -1);
    EXPECT_EQ(ErrorUtf8(), "設定データの入力範囲が異常です。3行目1項目目");
}

TEST_F(AccountCsvTest, ModelsAcceptTheirOwnAccountRange) {
    m.InitAll(1);
    // Model 1 takes all 72 accounts; model 2's limit of 64 refuses account 65 at its account
    // field.
    ASSERT_EQ(Import(Join(S2Lines(72)), 2, 1), 0) << ErrorUtf8();
    EXPECT_TRUE(AccountHolds(2, 72));
    m.InitAll(2);
    EXPECT_EQ(Import(Join({kHeader, "", DataLine(65)}), 2, 2), -1);
    EXPECT_EQ(ErrorUtf8(), "設定データの入力範囲が異常です。3行目2項目目");
}

} // namespace
