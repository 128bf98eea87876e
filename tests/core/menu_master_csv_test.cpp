/*
 * Checks CMenuMasterCsv, which writes the menu master (S0), menu-group (S1), account (S2_1 to
 * S2_4) and sales-time-zone (S3) files in CP932 and reads S0, S1 and S3 back into the store.
 * BuildAll returns the seven file names and contents, and RunOutput asks for a folder through the
 * file prompt, writes the files and reports in a message box. On a bad field ReadBytes shows a
 * stop box naming the line and column, returns 0 and leaves the store as it was. Otherwise it
 * stores the values, shows a completion box and returns 1. The fixture sets up a model-1 store
 * with its colour and group lists and captures every box so tests can read the texts and script
 * answers.
 */
#include "files/menu_master_csv.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "support/core/model_fixture.h"
#include "support/core/scripted_file_prompt.h"
#include "support/core/scripted_message_box.h"
#include "support/core/temp_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// Fixed time for file names and header stamps; FileName writes its date with a two-digit year, and
// HeaderLine writes date and time in full.
const LocalTime kWhen{2024, 5, 9, 13, 7, 45, 4};

std::string Sj(const std::string& utf8) { return operator""_sj(utf8.data(), utf8.size()); }
std::string U8(const std::string& sj) { return cp932::ToUtf8Lossy(sj); }

// Lines of a file as UTF-8, CR LF removed.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // With no CR LF left, find gives npos, so substr takes the rest and start jumps to the
        // end; a final CR LF adds no empty line.
        const std::size_t end = bytes.find("\r\n", start);
        out.push_back(U8(bytes.substr(start, end - start)));
        start = end == std::string::npos ? bytes.size() : end + 2;
    }
    return out;
}

// Column-name line of S0: record kind 1 and then 18 column names, so a data line has 19 fields
// counting its kind 2.
const char kS0Columns[] =
    "1,メニュー番号,メニュー名称,メニューグループ番号,標準価格,価格Ａ,価格Ｂ,価格Ｃ,客数カウントフラグ,綴り枚数,"
    "セット券メニュー１,セット券メニュー２,セット券メニュー３,セット券メニュー４,セット券メニュー５,予約,消費税,色情報,"
    "税率設定";

class MenuMasterCsvTest : public ModelFixture {
protected:
    // Colours are written and read by their list text, so the colour list must be built before any
    // line is made or read.
    void SetUp() override {
        m.InitAll(1);
        m.lists.BuildColorList();
        m.lists.BuildMenuGroupList();
    }
    // A new converter for each call, over the fixture's store and lists.
    CMenuMasterCsv Csv() { return CMenuMasterCsv(m.data, m.lists); }
    // Reads a UTF-8 text as a CP932 file; returns 1 when stored.
    int Read(const std::string& utf8, int cardUnit = 0) { return Csv().ReadBytes(Sj(utf8), cardUnit); }
    std::string Menu(const char* k, int n) { return key::MenuKey(k, n); }
    // Captures every box for the test's lifetime; answers are queued with Answer.
    CScriptedMessageBoxScope boxes;
};

std::string S0File(const std::vector<std::string>& data) {
    std::string out = "0,S,S0,0,2024/05/09,13:07:45,2024/05/09,13:07:45,000123,001,0,,,,\r\n" +
                      std::string(kS0Columns) + "\r\n";
    for (const auto& line : data) out += line + "\r\n";
    return out;
}

// A valid S0 line for menu 1 with all 19 fields present.
const std::string kGood = "2,001,ＡＢ,1,100,100,100,100,0,1,,,,,,,10,,0";

// ---------------------------------------------------------------- output

TEST(MenuMasterCsvNames, FileNameAndHeaderCarryShopAndTerminalPadded) {
    // Shop code and terminal are zero-padded to six and three digits, so 123 becomes 000123 and 1
    // becomes 001.
    EXPECT_EQ(CMenuMasterCsv::FileName(kWhen, 123, 1, "_S000001.csv"), "0_240509_000123_001_S000001.csv");
    EXPECT_EQ(CMenuMasterCsv::HeaderLine("S0", kWhen, 123, 1),
              "0,S,S0,0,2024/05/09,13:07:45,2024/05/09,13:07:45,000123,001,0,,,,");
}

// RunOutput prompts once for a folder and names all seven files from the clock, shop code and
// terminal. Each file closes with a 9 line holding its data count: 300 menus, 12 groups, 72
// model-1 accounts and 10 zones.
TEST_F(MenuMasterCsvTest, OutputWritesSevenFilesIntoChosenFolderWithTheirLines) {
    m.data.SetInt(key::ShopCode, 123, 0);
    m.data.SetInt(key::TermNo, 1, 0);
    CFixedClock clock(kWhen);
    // RunOutput takes its time from the installed clock, which is removed again before the local
    // clock goes out of scope.
    SetClock(&clock);
    CTempFolder folder;
    CScriptedFilePromptScope prompt;
    prompt.Choose(folder.Path());
    Csv().RunOutput(1);
    SetClock(nullptr);

    ASSERT_EQ(prompt.Prompts().size(), 1u);
    EXPECT_EQ(U8(prompt.Prompts()[0].initialName), "保存先フォルダの選択");
    const std::vector<std::string> expected = {
        "0_240509_000123_001_S000001.csv",   "0_240509_000123_001_S100001.csv",
        "0_240509_000123_001_S200001_1.csv", "0_240509_000123_001_S200001_2.csv",
        "0_240509_000123_001_S200001_3.csv", "0_240509_000123_001_S200001_4.csv",
        "0_240509_000123_001_S300001.csv"};
    EXPECT_EQ(folder.Entries(), expected);
    const auto s0 = LinesOf(CTempFolder::ReadBytes(folder.File(expected[0])));
    // 303 lines: header, column names, 300 menus and the count line.
    ASSERT_EQ(s0.size(), 303u);
    EXPECT_EQ(s0[0], "0,S,S0,0,2024/05/09,13:07:45,2024/05/09,13:07:45,000123,001,0,,,,");
    EXPECT_EQ(s0[1], kS0Columns);
    EXPECT_EQ(s0[302], "9,300");
    const auto s1 = LinesOf(CTempFolder::ReadBytes(folder.File(expected[1])));
    EXPECT_EQ(s1[1], "1,メニューグループ番号,メニューグループ名称");
    EXPECT_EQ(s1.back(), "9,12");
    const std::string s2 = CTempFolder::ReadBytes(folder.File(expected[2]));
    EXPECT_EQ(LinesOf(s2).back(), "9,72");
    // Account 1 starts a line of its own in S2_1.
    EXPECT_NE(s2.find("\r\n2,1,"), std::string::npos);
    const auto s3 = LinesOf(CTempFolder::ReadBytes(folder.File(expected[6])));
    EXPECT_EQ(s3[1], "1,販売時間帯,開始時刻,終了時刻");
    EXPECT_EQ(s3.back(), "9,10");
    EXPECT_EQ(boxes.TextsUtf8(),
              std::vector<std::string>{"設定ファイルのCSV出力が正常終了しました。\n （S0/S1/S2_1,2,3,4/S3）"});
}

// MenuLine writes fields in the column-table order. Traced: menu 5 is padded to 005, and the name
// keeps its full-width comma inside one field. Group 2 is written as 3, then prices 510 to 540,
// customer flag 1 and pad count 3. Set menu 0 is written as empty and 7 as 007, followed by an
// empty reserved field. Tax kind 1 writes ReducedTax 8, then come the colour's list text and the
// tax kind.
TEST_F(MenuMasterCsvTest, MenuDataLineFollowsTheColumnTable) {
    std::vector<TYPE_MENU_CHAR> cells;
    CCommon::StringToMenuChars(Sj("カツ，丼"), 27, cells);
    ASSERT_EQ(m.data.SetCharRecord(Menu(key::MenuName, 5), cells, 1), 0);
    m.data.SetInt(Menu(key::MenuGroup, 5), 2, 1);
    for (int k = 1; k <= 4; ++k) m.data.SetIntAt(Menu(key::MenuSalesPrice, 5), k, 500 + k * 10, 1);
    m.data.SetInt(Menu(key::MenuCustmCount, 5), 1, 1);
    m.data.SetInt(Menu(key::MenuPadCount, 5), 3, 1);
    for (int k = 1; k <= 5; ++k) m.data.SetIntAt(Menu(key::MenuSetMenu, 5), k, k == 2 ? 7 : 0, 1);
    m.data.SetInt(Menu(key::MenuTaxKind, 5), 1, 0);
    m.data.SetInt(key::ReducedTax, 8, 0);
    m.data.SetInt(Menu(key::MenuKdColor, 5), 1, 0);
    const std::string colour = U8(m.lists.ColorItems.at(1).text);
    EXPECT_EQ(U8(Csv().MenuLine(5)), "2,005,カツ，丼,3,510,520,530,540,1,3,,007,,,,,8," + colour + ",1");

    // Tax kind 0 takes TAX in hundredths; a colour outside the list writes an empty field.
    m.data.SetInt(Menu(key::MenuTaxKind, 5), 0, 0);
    m.data.SetInt(key::TAX, 1000, 0);
    m.data.SetInt(Menu(key::MenuKdColor, 5), 999, 0);
    EXPECT_EQ(U8(Csv().MenuLine(5)), "2,005,カツ，丼,3,510,520,530,540,1,3,,007,,,,,10,,0");
}

// Stored HHMM pairs are written as hours and minutes, so 0930,1745 gives 09:30,17:45; an empty
// zone gives 0:00,0:00 with an unpadded hour.
TEST_F(MenuMasterCsvTest, SalesTimeZonesWrittenAsHoursAndMinutes) {
    m.data.SetStringAt(key::SalesTimeZone, 1, "0930,1745", 0);
    m.data.SetStringAt(key::SalesTimeZone, 2, "", 0);
    const auto files = Csv().BuildAll(kWhen, 1);
    const auto s3 = LinesOf(files.back().second);
    EXPECT_EQ(s3[2], "2,1,09:30,17:45");
    EXPECT_EQ(s3[3], "2,2,0:00,0:00");
}

// Model 3 account files end with 9,36 while the flag is on and 9,24 otherwise. In each of the
// four, the column line ends with a comma and data lines start at account 1.
TEST_F(MenuMasterCsvTest, AccountFilesOfExtendedModelThreeHold36Lines) {
    m.InitAll(3);
    for (const bool extended : {true, false}) {
        m.lists.SetAccountExtended(extended);
        // Files 2 to 5 of BuildAll are S2_1 to S2_4.
        const auto files = Csv().BuildAll(kWhen, 3);
        for (int d = 0; d < 4; ++d) {
            const auto lines = LinesOf(files[static_cast<std::size_t>(2 + d)].second);
            EXPECT_EQ(lines.back(), extended ? "9,36" : "9,24");
            EXPECT_EQ(lines[0].substr(0, 8), "0,S,S2,0");
            EXPECT_EQ(lines[1].back(), ',');   // column names end with a comma
            EXPECT_NE(lines[2].back(), ',');   // data lines do not
            EXPECT_EQ(lines[2].substr(0, 4), "2,1,");
        }
    }
}

// A folder that does not exist ends in the file-error box instead of the completion box.
TEST_F(MenuMasterCsvTest, OutputIntoMissingFolderReportsFileError) {
    CScriptedFilePromptScope prompt;
    prompt.Choose("/nonexistent-kx-folder/x");
    Csv().RunOutput(1);
    EXPECT_EQ(boxes.TextsUtf8(),
              std::vector<std::string>{"ファイル保存処理に失敗しました。(ファイルパスが存在しません。)"});
}

// ---------------------------------------------------------------- read errors

struct ReadCase {
    // Describes the case and, reduced to letters, digits and underscores, names the generated
    // test.
    const char* what;
    std::vector<std::string> data; // data lines from line 3
    // The only box text expected.
    const char* message;
};

class S0ReadErrors : public MenuMasterCsvTest, public ::testing::WithParamInterface<ReadCase> {};

// Every rule breach returns 0, shows exactly one box with the stop icon and leaves the snapshot
// unchanged.
TEST_P(S0ReadErrors, ReportLineAndColumnAndStoreNothing) {
    const ReadCase& c = GetParam();
    const auto before = m.Snapshot();
    EXPECT_EQ(Csv().ReadBytes(Sj(S0File(c.data)), 0), 0) << c.what;
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{c.message}) << c.what;
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_TRUE(m.Snapshot() == before) << c.what;
}

const std::string kGood2 = "2,002,ＣＤ,1,100,100,100,100,0,1,,,,,,,10,,0";

INSTANTIATE_TEST_SUITE_P(
    Rules, S0ReadErrors,
    ::testing::Values(
        ReadCase{"empty first field", {kGood, ",001"}, "設定データが異常です。4行目1項目目"},
        ReadCase{"header kind unknown", {"0,S,S9"}, "設定データが異常です。3行目3項目目"},
        ReadCase{"menu number empty", {"2,,Ａ,1,100,0,0,0,0,1"}, "設定データが異常です。3行目2項目目"},
        ReadCase{"menu number 301", {"2,301,Ａ,1,100,0,0,0,0,1"}, "設定データの入力範囲が異常です。3行目2項目目"},
        ReadCase{"menu twice", {kGood, kGood}, "設定データが異常です。4行目2項目目"},
        ReadCase{"group missing", {"2,001"}, "設定データが異常です。3行目4項目目"},
        ReadCase{"group 13", {kGood, kGood2, "2,003,Ａ,13,100,0,0,0,0,1"}, "設定データの入力範囲が異常です。5行目4項目目"},
        ReadCase{"standard price 1005", {"2,001,Ａ,1,1005,0,0,0,0,1"}, "設定データの入力範囲が異常です。3行目5項目目"},
        ReadCase{"standard price empty", {"2,001,Ａ,1,,0,0,0,0,1"}, "設定データが異常です。3行目5項目目"},
        ReadCase{"price B 100000", {"2,001,Ａ,1,100,0,100000,0,0,1"}, "設定データの入力範囲が異常です。3行目7項目目"},
        ReadCase{"price C negative", {"2,001,Ａ,1,100,0,0,-10,0,1"}, "設定データの入力範囲が異常です。3行目8項目目"},
        ReadCase{"customer flag 2", {"2,001,Ａ,1,100,0,0,0,2,1"}, "設定データの入力範囲が異常です。3行目9項目目"},
        ReadCase{"pad count 0", {"2,001,Ａ,1,100,0,0,0,0,0"}, "設定データの入力範囲が異常です。3行目10項目目"},
        ReadCase{"pad count missing", {"2,001,Ａ,1,100,0,0,0,0"}, "設定データが異常です。3行目10項目目"},
        ReadCase{"set menu 301", {"2,001,Ａ,1,100,0,0,0,0,1,,,301"}, "設定データの入力範囲が異常です。3行目13項目目"},
        ReadCase{"tax kind 2", {"2,001,Ａ,1,100,0,0,0,0,1,,,,,,,10,,2"}, "設定データの入力範囲が異常です。3行目19項目目"},
        ReadCase{"one-yen price without IC card", {"2,001,Ａ,1,100,1005,0,0,0,1"},
                 "決済方法がＩＣカードでないのに、価格Ａ、価格Ｂ、価格Ｃの何れかに１円単位の入力があります。"}),
    [](const auto& info) {
        // googletest names allow only letters, digits and underscores, so every other character
        // becomes an underscore.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// With cardUnit 3 the same one-yen price asks a question with an exclamation icon. No returns 0
// and stores nothing; Yes stores the line, putting 1005 in sales price 2, price A.
TEST_F(MenuMasterCsvTest, OneYenPriceOnIcCardAsksAndNoStoresNothing) {
    const auto before = m.Snapshot();
    boxes.Answer(IDNO);
    EXPECT_EQ(Read(S0File({"2,001,Ａ,1,100,1005,0,0,0,1"}), 3), 0);
    ASSERT_EQ(boxes.TextsUtf8(),
              std::vector<std::string>{"価格Ａ、価格Ｂ、価格Ｃの何れかに１円単位の入力値があります。読込み処理を継続しますか？"});
    EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_TRUE(m.Snapshot() == before);

    boxes.Clear();
    boxes.Answer(IDYES);
    EXPECT_EQ(Read(S0File({"2,001,Ａ,1,100,1005,0,0,0,1"}), 3), 1);
    EXPECT_EQ(m.data.GetIntAt(Menu(key::MenuSalesPrice, 1), 2), 1005);
}

// With 99999 as standard price and price A, the one-yen 1005 in price B raises neither a question
// nor an error, and the read succeeds.
TEST_F(MenuMasterCsvTest, OpenPriceBesideOneYenPriceAsksNothing) {
    EXPECT_EQ(Read(S0File({"2,001,Ａ,1,99999,99999,1005,0,0,1"}), 0), 1);
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"メニューマスター読込が正常終了しました。"});
}

TEST_F(MenuMasterCsvTest, HeaderlessS0IsReadFromLineOneWithColourAndTaxKindZero) {
    m.data.SetInt(Menu(key::MenuKdColor, 7), 3, 0);
    m.data.SetInt(Menu(key::MenuTaxKind, 7), 1, 0);
    m.data.SetInt(Menu(key::MenuHostMenuNo, 7), 55, 0);
    EXPECT_EQ(Read("2,7,ｶﾚｰ,12,990,0,0,0,1,2,ffff,FFFF,,3\r\n"), 1);
    EXPECT_EQ(m.data.GetMenuNameText(7), Sj("カレー"));
    EXPECT_EQ(m.data.GetInt(Menu(key::MenuGroup, 7)), 11);
    EXPECT_EQ(m.data.GetIntAt(Menu(key::MenuSetMenu, 7), 4), 3);
    EXPECT_EQ(m.data.GetIntAt(Menu(key::MenuSetMenu, 7), 1), 0);
    EXPECT_EQ(m.data.GetInt(Menu(key::MenuKdColor, 7)), 0);
    EXPECT_EQ(m.data.GetInt(Menu(key::MenuTaxKind, 7)), 0);
    EXPECT_EQ(m.data.GetInt(Menu(key::MenuHostMenuNo, 7)), 0);
}

TEST_F(MenuMasterCsvTest, LongNameIsCutTo54BytesWithoutSplittingACharacter) {
    // "Ａ" then 27 "ｶ": 2 + 54 bytes full width; the cut keeps 27 whole characters.
    std::string kana;
    for (int i = 0; i < 27; ++i) kana += "ｶ";
    EXPECT_EQ(Read(S0File({"2,001,Ａ" + kana + ",1,100,0,0,0,0,1"})), 1);
    const std::string name = m.data.GetMenuNameText(1);
    EXPECT_EQ(name.size(), 54u);
    // CutPoint at 54 returns 54, so the last byte closes a whole character.
    EXPECT_EQ(cp932::CutPoint(name, 54), 54u);
}

// A tab and the control bytes 01 and 1F each become a full-width blank, ASCII letters become full
// width, and the cell after the name is empty, which ends it.
TEST_F(MenuMasterCsvTest, AControlCharacterInANameBecomesAFullWidthBlankBeforePairing) {
    EXPECT_EQ(Read(S0File({"2,001,A\tB,1,100,0,0,0,0,1", "2,002,\x01x\x1f,1,100,0,0,0,0,1"})), 1);
    std::vector<TYPE_MENU_CHAR> cells;
    m.data.GetCharRecord(Menu(key::MenuName, 1), cells);
    ASSERT_GE(cells.size(), 4u);
    EXPECT_EQ(U8(cells[0].Char), "Ａ");
    EXPECT_EQ(U8(cells[1].Char), "　");
    EXPECT_EQ(U8(cells[2].Char), "Ｂ");
    EXPECT_EQ(cells[3].Char, "");
    EXPECT_EQ(U8(m.data.GetMenuNameText(2)), "　ｘ　");
}

// A colour name not in the list stores 0, replacing the stored 2.
TEST_F(MenuMasterCsvTest, UnknownColourIsStoredAsZero) {
    m.data.SetInt(Menu(key::MenuKdColor, 1), 2, 0);
    EXPECT_EQ(Read(S0File({"2,001,Ａ,1,100,0,0,0,0,1,,,,,,,10,紫外線,0"})), 1);
    EXPECT_EQ(m.data.GetInt(Menu(key::MenuKdColor, 1)), 0);
}

TEST_F(MenuMasterCsvTest, AccountFileThroughMenuMasterReadIsRefused) {
    const auto before = m.Snapshot();
    EXPECT_EQ(Read("0,S,S2,0\r\n1,x\r\n2,1,0\r\n"), 0);
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"設定データが異常です。1行目3項目目"});
    EXPECT_TRUE(m.Snapshot() == before);
}

// S1 file with a header, a column line and groups 1 to lines.
std::string GroupFile(int lines) {
    std::string out = "0,S,S1,0\r\n1,x\r\n";
    for (int k = 1; k <= lines; ++k) out += "2," + std::to_string(k) + ",Ｇ" + std::to_string(k) + "\r\n";
    return out;
}

// S3 file with zone 1 as given and zones 2 to 10 marked FFFF.
std::string ZoneFile(const std::string& zone1) {
    std::string out = "0,S,S3,0\r\n1,x\r\n2,1," + zone1 + "\r\n";
    for (int z = 2; z <= 10; ++z) out += "2," + std::to_string(z) + ",FFFF,FFFF\r\n";
    return out;
}

TEST_F(MenuMasterCsvTest, GroupAndZoneErrorsUseTheirOwnTexts) {
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {"0,S,S1,0\r\n", "メニューグループ設定設定データが異常です。2行目1項目目"},
        {GroupFile(11), "メニューグループ設定設定データが異常です。14行目1項目目"},
        {"0,S,S1,0\r\n1,x\r\n2,1,Ａ\r\n2,3,Ｂ\r\n", "メニューグループ設定設定データが異常です。4行目2項目目"},
        {"0,S,S3,0\r\n", "販売時間帯設定設定データが異常です。2行目1項目目"},
        {ZoneFile("FFFF,17:00"), "販売時間帯設定設定データが異常です。3行目4項目目"},
        {ZoneFile("24:00,17:00"), "販売時間帯設定設定データが異常です。3行目3項目目"},
        {ZoneFile("9:3,17:00"), "販売時間帯設定設定データが異常です。3行目3項目目"},
        {ZoneFile("9:30,17:60"), "販売時間帯設定設定データが異常です。3行目4項目目"},
        {ZoneFile("a:30,17:00"), "販売時間帯設定設定データが異常です。3行目3項目目"},
        {ZoneFile("9:30"), "販売時間帯設定設定データが異常です。3行目4項目目"},
        {ZoneFile("9:30,FF:00"), "販売時間帯設定設定データが異常です。3行目4項目目"},
        {"0,S,S3,0\r\n1,x\r\n2,2,FFFF,FFFF\r\n", "販売時間帯設定設定データが異常です。3行目2項目目"},
    };
    const auto before = m.Snapshot();
    for (const auto& c : cases) {
        boxes.Clear();
        EXPECT_EQ(Read(c.file), 0) << c.message;
        EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{c.message});
        EXPECT_TRUE(m.Snapshot() == before) << c.message;
    }
}

// Times are stored as zero-padded HHMM pairs, 9:30 becoming 0930, and a zone of FFFF stores an
// empty string.
TEST_F(MenuMasterCsvTest, ZonesStoredZeroPaddedAndFfffAsEmpty) {
    EXPECT_EQ(Read(ZoneFile("9:30,17:45")), 1);
    EXPECT_EQ(m.data.GetStringAt(key::SalesTimeZone, 1), "0930,1745");
    EXPECT_EQ(m.data.GetStringAt(key::SalesTimeZone, 2), "");
    EXPECT_EQ(boxes.TextsUtf8().back(), "販売時間帯設定読込が正常終了しました。");
}

// Group names are stored full width and cut at 20 bytes, so eleven letters give ten full-width
// characters; groups 2 to 12 fill out the twelve lines S1 needs.
TEST_F(MenuMasterCsvTest, GroupNamesStoredFullWidthAndCutAt20Bytes) {
    std::string file = "0,S,S1,0\r\n1,x\r\n2,1,abcdefghijk\r\n";
    for (int k = 2; k <= 12; ++k) file += "2," + std::to_string(k) + ",G\r\n";
    EXPECT_EQ(Read(file), 1);
    EXPECT_EQ(U8(m.data.GetStringAt(key::NameMenuGroup, 1)), "ａｂｃｄｅｆｇｈｉｊ");
    EXPECT_EQ(U8(m.data.GetStringAt(key::NameMenuGroup, 2)), "Ｇ");
    EXPECT_EQ(boxes.TextsUtf8().back(), "メニューグループ設定読込が正常終了しました。");
}

// CheckTimeZonePair returns 0 for a valid pair, 2 when all four parts are FF, and 1 otherwise,
// setting col to 3 when the start is at fault and 4 for the end. FF in the start with a real end
// blames the end, while a real start hour followed by FF blames the start.
TEST(MenuMasterCsvZones, CheckTimeZonePairJudgesParts) {
    int col = 0;
    EXPECT_EQ(CMenuMasterCsv::CheckTimeZonePair("09", "30", "17", "45", col), 0);
    EXPECT_EQ(CMenuMasterCsv::CheckTimeZonePair("FF", "FF", "FF", "FF", col), 2);
    EXPECT_EQ(CMenuMasterCsv::CheckTimeZonePair("9", "30", "", "45", col), 1);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(CMenuMasterCsv::CheckTimeZonePair("", "30", "17", "45", col), 1);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(CMenuMasterCsv::CheckTimeZonePair("FF", "FF", "17", "00", col), 1);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(CMenuMasterCsv::CheckTimeZonePair("09", "FF", "FF", "FF", col), 1);
    EXPECT_EQ(col, 3);
}

// ---------------------------------------------------------------- round trip

TEST_F(MenuMasterCsvTest, OutputReadsBackUnchangedExceptHostNumberNamesAndEmptyZones) {
    // Fills one menu, one group name and two zones so the round trip carries values that are not
    // defaults.
    std::vector<TYPE_MENU_CHAR> cells;
    CCommon::StringToMenuChars(Sj("ラーメン"), 27, cells);
    m.data.SetCharRecord(Menu(key::MenuName, 2), cells, 1);
    m.data.SetInt(Menu(key::MenuGroup, 2), 4, 1);
    m.data.SetIntAt(Menu(key::MenuSalesPrice, 2), 1, 750, 1);
    m.data.SetInt(Menu(key::MenuTaxKind, 2), 1, 0);
    m.data.SetInt(Menu(key::MenuKdColor, 2), 2, 0);
    m.data.SetInt(Menu(key::MenuHostMenuNo, 2), 44, 0);
    m.data.SetStringAt(key::NameMenuGroup, 3, Sj("めん類"), 0);
    m.data.SetStringAt(key::SalesTimeZone, 1, "0930,1745", 0);
    m.data.SetStringAt(key::SalesTimeZone, 2, "", 0);
    m.lists.BuildMenuGroupList();
    // The BuildAll output is read back as it is, but only S0, S1 and S3, since S2 is refused.
    const auto files = Csv().BuildAll(kWhen, 1);

    // What the read does not restore: the host menu number (no column), a
    // name's cells beyond its text (fonts and sizes), and an empty zone, which
    // comes back as 00:00 to 00:00 since only FFFF marks a zone not in use.
    auto expected = m.Snapshot();
    std::vector<std::string> names;
    for (int n = 1; n <= 300; ++n) {
        expected[Menu(key::MenuHostMenuNo, n)] = "0";
        names.push_back(m.data.GetMenuNameText(n));
    }
    for (int z = 1; z <= 10; ++z)
        if (m.data.GetStringAt(key::SalesTimeZone, z).empty())
            expected[key::IndexedKey(key::SalesTimeZone, z)] = "0000,0000";

    EXPECT_EQ(Csv().ReadBytes(files[0].second, 0), 1);
    EXPECT_EQ(Csv().ReadBytes(files[1].second, 0), 1);
    EXPECT_EQ(Csv().ReadBytes(files[6].second, 0), 1);
    EXPECT_EQ(boxes.TextsUtf8(), (std::vector<std::string>{"メニューマスター読込が正常終了しました。",
                                                            "メニューグループ設定読込が正常終了しました。",
                                                            "販売時間帯設定読込が正常終了しました。"}));
    auto after = m.Snapshot();
    // Names are compared by text, and the ten record fields of each name key are dropped from both
    // snapshots.
    for (int n = 1; n <= 300; ++n) {
        EXPECT_EQ(m.data.GetMenuNameText(n), names[static_cast<std::size_t>(n - 1)]) << n;
        for (int f = 0; f < 10; ++f) {
            const std::string k = key::RecordKey(Menu(key::MenuName, n), f);
            expected.erase(k);
            after.erase(k);
        }
    }
    // Every expected key must be present with the same value, and equal sizes show the read added
    // no keys.
    for (const auto& [k, v] : expected) {
        auto it = after.find(k);
        ASSERT_NE(it, after.end()) << k;
        EXPECT_EQ(it->second, v) << k;
    }
    EXPECT_EQ(after.size(), expected.size());
}

// ---------------------------------------------------------------- odd files

TEST_F(MenuMasterCsvTest, LfOnlyFileReads) {
    // LF-only line ends are accepted as well as CR LF.
    std::string file = ZoneFile("9:30,17:45");
    std::string lf;
    for (char c : file)
        if (c != '\r') lf += c;
    EXPECT_EQ(Csv().ReadBytes(lf, 0), 1);
    EXPECT_EQ(m.data.GetStringAt(key::SalesTimeZone, 1), "0930,1745");
}

TEST_F(MenuMasterCsvTest, Utf8AndEmptyFilesDoNotCrash) {
    // UTF-8 bytes taken as CP932: read without a crash, valid CP932 stored.
    Csv().ReadBytes(S0File({"2,001,ラーメン,1,100,0,0,0,0,1"}), 0);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    boxes.Clear();
    const auto before = m.Snapshot();
    // An empty file counts as a successful S0 read: it returns 1, shows the completion box and
    // changes nothing.
    EXPECT_EQ(Csv().ReadBytes("", 0), 1);
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"メニューマスター読込が正常終了しました。"});
    EXPECT_TRUE(m.Snapshot() == before);
}

// After 302 lines of header, column names and 300 menus, 99698 more column-name lines bring the
// file to 100000 lines; column lines are accepted wherever they appear.
TEST_F(MenuMasterCsvTest, HundredThousandLinesRead) {
    std::string file = Sj(S0File({}));
    for (int n = 1; n <= 300; ++n) file += "2," + std::to_string(n) + ",A,1,100,0,0,0,0,1\r\n";
    for (int i = 0; i < 100000 - 302; ++i) file += "1,column,names,again\r\n";
    EXPECT_EQ(Csv().ReadBytes(file, 0), 1);
    EXPECT_EQ(m.data.GetMenuNameText(300), Sj("Ａ"));
    std::string dup = file + "2,1,A,1,100,0,0,0,0,1\r\n";
    boxes.Clear();
    EXPECT_EQ(Csv().ReadBytes(dup, 0), 0);
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"設定データが異常です。100001行目2項目目"});
}

} // namespace
