/*
 * Tests CCommon's default file names, file dialog filters and message boxes for the model held by
 * a CIniFileConfig made current for each test, with a fixed clock for the dates in the names.
 * Message boxes go to a scripted box scope that records every box and returns the answer it was
 * given. Texts are converted from CP932 to UTF-8 before they are compared. The last test checks
 * which string resources CStringTable holds.
 */
#include "model/common.h"
#include "model/ini_file_config.h"
#include "model/string_table.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "support/core/scripted_message_box.h"

#include <gtest/gtest.h>

namespace {

// An INI object of the given model made current for file names and filters.
class ModelFixture : public ::testing::Test {
protected:
    // The constructor makes this fixture's ini current and keeps the previous one; the destructor
    // puts it back and clears the clock, so no test leaves its model or date behind.
    ModelFixture() { m_previous = CCommon::SetIniConfig(&ini); }
    ~ModelFixture() override {
        CCommon::SetIniConfig(m_previous);
        SetClock(nullptr);
    }
    void SetDate(int year, int month, int day) {
        // The time of day is fixed at noon; the file names use only year, month and day.
        clock.m_time = LocalTime{year, month, day, 12, 0, 0, 0};
        SetClock(&clock);
    }

    CIniFileConfig ini;
    CFixedClock clock{LocalTime{}};

private:
    const CIniFileConfig* m_previous = nullptr;
};

using FileNames = ModelFixture;
using Filters = ModelFixture;
using Messages = ModelFixture;

// Lets the expected texts be written as UTF-8 literals.
std::string Utf8(const std::string& sj) { return cp932::ToUtf8Lossy(sj); }

} // namespace

TEST_F(FileNames, ExtensionsFollowTheModelAndTheNegativeListMode) {
    const struct {
        int model;
        const char* ext;
        const char* tag2;
    } cases[] = {
        {0, "*", "*"}, {1, "KXP", "KX2P"}, {2, "KXQ", "KX2Q"}, {3, "KXR", "KX2R"}, {4, "COM", "COM"},
    };
    for (const auto& c : cases) {
        ini.m_termType = c.model;
        // Models 0 and 4 have one extension for both generations, models 1..3 put a 2 before the
        // last letter for the second generation, and the negative list (1) is KXD for every model.
        EXPECT_EQ(CCommon::GetFileExtension(0), c.ext) << c.model;
        EXPECT_EQ(CCommon::GetModelTag2(), c.tag2) << c.model;
        EXPECT_EQ(CCommon::GetFileExtension(1), "KXD") << c.model;
    }
}

TEST_F(FileNames, DefaultNamesCarryPrefixDateAndExtension) {
    const struct {
        int year, month, day, model;
        const char* first;
        const char* nega;
        const char* second;
    } cases[] = {
        {2024, 3, 5, 0, "SETTEI240305.*", "NEGA240305.KXD", "SETTEI240305.*"},
        {2024, 3, 5, 1, "SETTEI240305.KXP", "NEGA240305.KXD", "SETTEI240305.KX2P"},
        {2024, 3, 5, 2, "SETTEI240305.KXQ", "NEGA240305.KXD", "SETTEI240305.KX2Q"},
        {2024, 3, 5, 3, "SETTEI240305.KXR", "NEGA240305.KXD", "SETTEI240305.KX2R"},
        {2024, 3, 5, 4, "SETTEI240305.COM", "NEGA240305.KXD", "SETTEI240305.COM"},
        {2031, 1, 9, 1, "SETTEI310109.KXP", "NEGA310109.KXD", "SETTEI310109.KX2P"},
        {2007, 12, 31, 3, "SETTEI071231.KXR", "NEGA071231.KXD", "SETTEI071231.KX2R"},
    };
    for (const auto& c : cases) {
        // Names are a prefix, two digits each of year, month and day, a dot and the extension: the
        // case 2031, 1, 9 gives 310109.
        SetDate(c.year, c.month, c.day);
        ini.m_termType = c.model;
        EXPECT_EQ(CCommon::GetDefaultFileName(0), c.first);
        EXPECT_EQ(CCommon::GetDefaultFileName(1), c.nega);
        EXPECT_EQ(CCommon::GetDefaultFileName2(), c.second);
    }
}

TEST_F(FileNames, AModelOutsideItsRangeCountsAsNoModel) {
    // A model number above 4 or below 0 gives the same "*" as model 0.
    ini.m_termType = 9;
    EXPECT_EQ(CCommon::GetFileExtension(0), "*");
    EXPECT_EQ(CCommon::GetModelTag2(), "*");
    ini.m_termType = -1;
    EXPECT_EQ(CCommon::GetFileExtension(0), "*");
}

TEST_F(Filters, EachModelAndGenerationHasItsExactFilter) {
    const char* converter = "コンバータ 設定ファイル(*.COM)|*.COM||";
    const struct {
        int model;
        const char* first;
        const char* second;
        const char* both;
    } cases[] = {
        {0,
         "ＫＸ－Ｐ 設定ファイル(*.KXP)|*.KXP|ＫＸ－Ｑ 設定ファイル(*.KXQ)|*.KXQ|ＫＸ－Ｒ "
         "設定ファイル(*.KXR)|*.KXR||",
         "ＫＸ－Ｐ 設定ファイル(*.KX2P)|*.KX2P|ＫＸ－Ｑ 設定ファイル(*.KX2Q)|*.KX2Q|ＫＸ－Ｒ "
         "設定ファイル(*.KX2R)|*.KX2R||",
         "ＫＸ－Ｐ 設定ファイル(*.KXP)|*.KXP|ＫＸ－Ｐ 設定ファイル(*.KX2P)|*.KX2P|ＫＸ－Ｑ "
         "設定ファイル(*.KXQ)|*.KXQ|ＫＸ－Ｑ 設定ファイル(*.KX2Q)|*.KX2Q|ＫＸ－Ｒ "
         "設定ファイル(*.KXR)|*.KXR|ＫＸ－Ｒ 設定ファイル(*.KX2R)|*.KX2R||"},
        {1, "ＫＸ－Ｐ 設定ファイル(*.KXP)|*.KXP||", "ＫＸ－Ｐ 設定ファイル(*.KX2P)|*.KX2P||",
         "ＫＸ－Ｐ 設定ファイル(*.KXP)|*.KXP|ＫＸ－Ｐ 設定ファイル(*.KX2P)|*.KX2P||"},
        {2, "ＫＸ－Ｑ 設定ファイル(*.KXQ)|*.KXQ||", "ＫＸ－Ｑ 設定ファイル(*.KX2Q)|*.KX2Q||",
         "ＫＸ－Ｑ 設定ファイル(*.KXQ)|*.KXQ|ＫＸ－Ｑ 設定ファイル(*.KX2Q)|*.KX2Q||"},
        {3, "ＫＸ－Ｒ 設定ファイル(*.KXR)|*.KXR||", "ＫＸ－Ｒ 設定ファイル(*.KX2R)|*.KX2R||",
         "ＫＸ－Ｒ 設定ファイル(*.KXR)|*.KXR|ＫＸ－Ｒ 設定ファイル(*.KX2R)|*.KX2R||"},
        {4, converter, converter, converter},
    };
    for (const auto& c : cases) {
        // Model 0 lists the filters of all three models and model 4 only the converter's; the
        // combined filter pairs the first and second generation of each model.
        ini.m_termType = c.model;
        EXPECT_EQ(Utf8(CCommon::GetFileFilter(0)), c.first) << c.model;
        EXPECT_EQ(Utf8(CCommon::GetFileFilter2()), c.second) << c.model;
        EXPECT_EQ(Utf8(CCommon::GetFileFilterBoth()), c.both) << c.model;
        // The negative list has one filter whatever the model.
        EXPECT_EQ(Utf8(CCommon::GetFileFilter(1)), "ＫＸ ＩＤネガファイル(*.KXD)|*.KXD||");
    }
}

TEST_F(Messages, ALiteralTextIsShownWithTheTypeAndIconAndTheAnswerReturned) {
    CScriptedMessageBoxScope box;
    box.Answer(IDCANCEL);
    const int answer = CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION,
                                            "設定データが変更されています、設定データを登録しますか？"_sj);
    EXPECT_EQ(answer, IDCANCEL);
    ASSERT_EQ(box.Boxes().size(), 1u);
    EXPECT_EQ(box.TextsUtf8()[0], "設定データが変更されています、設定データを登録しますか？");
    // 0x33 is MB_YESNOCANCEL (0x03) combined with MB_ICONEXCLAMATION (0x30).
    EXPECT_EQ(box.Boxes()[0].type, 0x33u);
    EXPECT_EQ(box.Boxes()[0].caption, "Quillant");
}

TEST_F(Messages, AnEmptyTextShowsTheStringResourceOrAnEmptyBox) {
    CScriptedMessageBoxScope box;
    // With an empty text the id selects a string resource; id 9999 has none, so its box has an
    // empty text, and without a set answer the boxes return IDOK and IDYES.
    EXPECT_EQ(CCommon::ShowMessage(103, MB_OK, 0, ""), IDOK);
    EXPECT_EQ(CCommon::ShowMessage(9999, MB_YESNO, MB_ICONINFORMATION, ""), IDYES);
    ASSERT_EQ(box.Boxes().size(), 2u);
    EXPECT_EQ(box.TextsUtf8()[0], "Windows ｿｹｯﾄの初期化に失敗しました。");
    EXPECT_EQ(box.Boxes()[1].text, "");
    // 0x44 is MB_YESNO (0x04) combined with MB_ICONINFORMATION (0x40).
    EXPECT_EQ(box.Boxes()[1].type, 0x44u);
}

TEST_F(Messages, AFileErrorNamesItsCauseBehindTheLeadingText) {
    const char* causes[] = {
        "エラーなし",
        "未定義エラー",
        "ファイル未定義",
        "ファイルパスが存在しません。",
        "これ以上、ファイルを開けません。",
        "ファイルへのアクセスが拒否されました。",
        "不正ファイルのハンドルを使用しました。",
        "カレント ディレクトリの削除に失敗しました。",
        "空き容量が足りません。",
        "ファイル ポインタ設定エラー",
        "ハードウェア エラー",
        "SHARE.EXE 未ロードまたは共有領域ロック済み",
        "ロック済み領域のロック要求",
        "ディスクの空き容量が足りません。",
        "ファイルの終わりに到達",
    };
    const std::string lead = "ファイル保存処理に失敗しました。";
    const std::string leadSj = "ファイル保存処理に失敗しました。"_sj;
    CScriptedMessageBoxScope box;
    for (int cause = 0; cause < 15; ++cause) {
        box.Clear();
        // Causes 0..14 each have a text; after a lead text it goes in parentheses, and with no
        // lead it stands alone.
        CCommon::ShowFileError(cause, leadSj);
        CCommon::ShowFileError(cause, "");
        ASSERT_EQ(box.Boxes().size(), 2u);
        EXPECT_EQ(box.TextsUtf8()[0], lead + "(" + causes[cause] + ")") << cause;
        EXPECT_EQ(box.TextsUtf8()[1], causes[cause]) << cause;
        EXPECT_EQ(box.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    }
    box.Clear();
    // A cause outside 0..14 has an empty text, giving empty parentheses after the lead or an empty
    // box.
    CCommon::ShowFileError(15, leadSj);
    CCommon::ShowFileError(-1, "");
    EXPECT_EQ(box.TextsUtf8(), (std::vector<std::string>{lead + "()", ""}));
}

TEST(StringTable, HoldsTheProgramsResourcesAndNothingElse) {
    EXPECT_EQ(cp932::ToUtf8Lossy(CStringTable::Text(101)), "Quillant のﾊﾞｰｼﾞｮﾝ情報(&A)...");
    EXPECT_EQ(cp932::ToUtf8Lossy(CStringTable::Text(113)),
              "＜価格変数＞\n　価格を印字。（5桁未満の場合は左詰め）\n　無料券は\"■■■■■\"");
    EXPECT_EQ(cp932::ToUtf8Lossy(CStringTable::Text(134)),
              "＜号機番号変数＞\n　号機番号を最下位桁から指定された桁数だけ印字。");
    EXPECT_EQ(cp932::ToUtf8Lossy(CStringTable::Text(135)),
              "＜取引通番変数＞\n　取引通番を最下位桁から指定された桁数だけ印字。");
    std::string text = "stale";
    for (unsigned id : {0u, 100u, 102u, 124u, 125u, 133u, 136u}) {
        // Load empties the output even when the id has no resource, so the stale text must become
        // empty.
        EXPECT_FALSE(CStringTable::Load(id, text)) << id;
        EXPECT_EQ(text, "") << id;
    }
    int helpTexts = 0;
    // Of the 32 ids from 104 to 135, all but 124, 125 and 133 load, which gives 29.
    for (unsigned id = 104; id <= 135; ++id) helpTexts += CStringTable::Load(id, text) ? 1 : 0;
    EXPECT_EQ(helpTexts, 29);
}
