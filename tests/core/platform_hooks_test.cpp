/*
 * Tests the replaceable platform hooks (message box, file prompt, clock), plus the file filter
 * splitter and the version texts. With nothing installed, a message box answers with the first
 * button of its type, and every file prompt returns false without touching the path. The scripted
 * scopes install themselves as the current hook and answer from a queue in the order given. They
 * record every call and put the previous hook back when they leave scope. SetClock swaps in a
 * fixed clock, and passing nullptr returns to the system clock.
 */
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/file_prompt.h"
#include "platform/message_box.h"
#include "platform/version.h"
#include "support/core/scripted_file_prompt.h"
#include "support/core/scripted_message_box.h"

#include <gtest/gtest.h>

TEST(MessageBox, WithoutABoxTheFirstButtonAnswers) {
    EXPECT_EQ(GetMessageBox()->Show("a", "b", MB_OK | MB_ICONSTOP), IDOK);
    EXPECT_EQ(GetMessageBox()->Show("a", "b", MB_OKCANCEL), IDOK);
    // The first button of a Yes/No box is Yes, so the default answer is IDYES rather than IDOK.
    EXPECT_EQ(GetMessageBox()->Show("a", "b", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(GetMessageBox()->Show("a", "b", MB_YESNOCANCEL), IDYES);
}

TEST(MessageBox, ScriptRecordsEveryBoxAndAnswersInOrder) {
    IMessageBox* before = GetMessageBox();
    {
        CScriptedMessageBoxScope script;
        script.Answer(IDNO);
        script.Answer(IDCANCEL);
        const std::string text = "入力項目に誤りがあります。"_sj;
        EXPECT_EQ(GetMessageBox()->Show(text, "Quillant", MB_YESNO | MB_ICONQUESTION), IDNO);
        EXPECT_EQ(GetMessageBox()->Show("x", "", MB_YESNOCANCEL), IDCANCEL);
        // Once both queued answers are used, the scripted box falls back to the first-button
        // answer, as it would without a script.
        EXPECT_EQ(GetMessageBox()->Show("y", "", MB_YESNO), IDYES); // script used up
        EXPECT_EQ(GetMessageBox()->Show("z", "", MB_OK), IDOK);
        // All four boxes are recorded, including the ones answered by default.
        ASSERT_EQ(script.Boxes().size(), 4u);
        EXPECT_EQ(script.Boxes()[0].text, text);
        EXPECT_EQ(script.Boxes()[0].caption, "Quillant");
        EXPECT_EQ(script.Boxes()[0].type, MB_YESNO | MB_ICONQUESTION);
        // TextsUtf8 converts the recorded CP932 text, so the check can use a plain UTF-8 literal.
        EXPECT_EQ(script.TextsUtf8()[0], "入力項目に誤りがあります。");
    }
    // Leaving the scope restores the box that was installed before it.
    EXPECT_EQ(GetMessageBox(), before);
}

TEST(FilePrompt, WithoutAPromptEveryPromptIsCancelled) {
    std::string path = "unchanged";
    EXPECT_FALSE(GetFilePrompt()->OpenFile("a|*.a||", "a", "", path));
    EXPECT_FALSE(GetFilePrompt()->SaveFile("a|*.a||", "a", "x.a", path));
    EXPECT_FALSE(GetFilePrompt()->BrowseFolder("t", path));
    // A cancelled prompt must not write to the output path.
    EXPECT_EQ(path, "unchanged");
}

TEST(FilePrompt, ScriptRecordsPromptsAndAnswersInOrder) {
    CScriptedFilePromptScope script;
    // Choose queues a path and Cancel queues a refusal; each prompt, whatever its kind, takes the
    // next answer.
    script.Choose("/tmp/SETTEI.KXP");
    script.Cancel();
    std::string path;
    const std::string title = "保存先フォルダの選択"_sj;
    EXPECT_TRUE(GetFilePrompt()->SaveFile("f||", "KXP", "SETTEI", path));
    EXPECT_EQ(path, "/tmp/SETTEI.KXP");
    EXPECT_FALSE(GetFilePrompt()->BrowseFolder(title, path));
    // The third prompt finds the queue empty and is cancelled, yet it is still recorded.
    EXPECT_FALSE(GetFilePrompt()->OpenFile("f||", "", "", path));
    ASSERT_EQ(script.Prompts().size(), 3u);
    EXPECT_EQ(script.Prompts()[0].kind, ShownFilePrompt::Kind::Save);
    EXPECT_EQ(script.Prompts()[0].defExt, "KXP");
    EXPECT_EQ(script.Prompts()[1].kind, ShownFilePrompt::Kind::Folder);
    // For a folder prompt, the title is recorded in the initialName field.
    EXPECT_EQ(script.Prompts()[1].initialName, title);
}

TEST(FilePrompt, SplitsAFilterAtBarsButNotAtTrailBytes) {
    // "－" is 0x81 0x7C: its second byte is the code of "|".
    const auto pairs = SplitFileFilter("ＫＸ－Ｐ(*.KXP;*.KX2P)|*.KXP;*.KX2P|ＣＳＶ|*.csv||"_sj);
    // Splitting at every 0x7C byte would cut the first description inside the full-width dash and
    // give more than two pairs. The double bar at the end closes the list without adding an empty
    // pair.
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, "ＫＸ－Ｐ(*.KXP;*.KX2P)"_sj);
    EXPECT_EQ(pairs[0].second, "*.KXP;*.KX2P");
    EXPECT_EQ(pairs[1].first, "ＣＳＶ"_sj);
    EXPECT_EQ(pairs[1].second, "*.csv");
}

TEST(Clock, AFixedClockSetsTheDateAndTheSystemClockComesBack) {
    LocalTime t;
    t.year = 2007;
    t.month = 1;
    t.day = 31;
    CFixedClock fixed(t);
    SetClock(&fixed);
    EXPECT_EQ(GetClock().Now().year, 2007);
    EXPECT_EQ(GetClock().Now().day, 31);
    // The clock is process-wide state, so passing nullptr here restores the system clock for the
    // checks below and for later tests.
    SetClock(nullptr);
    const LocalTime now = GetClock().Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.dayOfWeek >= 0 && now.dayOfWeek <= 6);
    const std::uint64_t start = GetClock().TickMs();
    GetClock().SleepMs(30);
    // SleepMs must wait at least the time asked for, as measured by TickMs; only a lower bound is
    // checked because scheduling can make the wait longer.
    EXPECT_GE(GetClock().TickMs() - start, 30u);
}

TEST(Version, GivesTheBuildsVersionTexts) {
    // The description is compared as CP932 bytes through the _sj literal.
    EXPECT_EQ(GetFileVersionText(), "15, 0, 0, 1");
    EXPECT_EQ(GetFileDescription(), "券売機（KX）設定ツール"_sj);
    EXPECT_EQ(GetLegalCopyright(), "Copyright (C) 2026 Quillant developers");
}
