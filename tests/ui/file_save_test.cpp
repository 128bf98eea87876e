// The save dialog: what a save writes, which saves clear the changed flags,
// a failed write, the converter board's file and the names of each generation.
#include "support/ui/artifacts.h"
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "ui/controls/check_menu_list.h"
#include "ui/dialogs/file_save.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Fixture for the save dialog; each test first picks a model with UseModel and then steers the
// dialog only through its buttons and the scripted file prompt.
class FileSaveTest : public ShellFixture {
protected:
    // Stores the model in the settings and rebuilds the whole data store for it, so every test
    // starts from that model's initial values and not from whatever an earlier test left behind.
    void UseModel(int model) {
        app->m_ini.m_termType = model;
        app->m_dataInit.InitAll(model, 0, 0);
    }
    // ASSERT_NE fails the test when the ID is not a button, but it only returns from Click, so the
    // caller's script carries on.
    static void Click(CDialogBase& dlg, int id) {
        auto* button = dynamic_cast<QAbstractButton*>(dlg.GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    // Ticks every part, then saves (the scripted prompt answers).
    int SaveAll(CFileSave& dlg, const std::function<void()>& beforeSave = {}) {
        // If the dialog is still shown after 保存, which happens when a save is refused or the
        // prompt is cancelled, 閉じる is pressed so the modal run ends and the test cannot hang.
        return DriveModal(dlg, [&] {
            Click(dlg, CFileSave::IDC_SELECT_ALL);
            if (beforeSave) beforeSave();
            Click(dlg, CFileSave::IDC_SAVE);
            if (dlg.isVisible()) Click(dlg, CFileSave::IDC_CLOSE);
        });
    }
    // The part list a save of the ticked boxes hands to the writer.
    static std::vector<TYPE_SETTING_MENU> TickedParts(const CFileSave& dlg) {
        // Builds the same part list the dialog hands to the writer, so a test can produce the
        // expected bytes itself; the list opens with a {0, 0} entry ahead of one entry per ticked
        // box. In negative-list mode only box 49 is ticked, giving {{0, 0}, {49, id}}.
        std::vector<TYPE_SETTING_MENU> parts{{0, 0}};
        for (int i = 0; i < CCheckMenuList::kEntries; ++i)
            if (dlg.CheckList()->GetCheckedId(i) != -1)
                parts.push_back({static_cast<std::uint8_t>(i), dlg.CheckList()->GetEntry(i).id});
        return parts;
    }
    // Sets the changed flag for the screen behind each of the 41 slots, skipping slots whose
    // screen lies outside 0..199, so a test can tell whether a save cleared the flags.
    void MarkChanged() {
        for (int slot = 0; slot < 41; ++slot) {
            const int screen = app->m_lists.ScreenOfChangedSlot(slot);
            if (screen >= 0 && screen < 200) app->m_data.SetScreenChanged(screen, 1);
        }
    }
    // Used as the failure message when an outcome check fails, so the test output shows which
    // boxes the dialog raised.
    std::string BoxTexts() const {
        std::string all;
        for (const auto& t : boxes.TextsUtf8()) all += t + "\n";
        return all;
    }
};

// The expected bytes come from calling the writer directly with the dialog's own parts and
// selections, so the test checks that the dialog writes exactly what the writer produces.
TEST_F(FileSaveTest, FullSaveWritesTheWritersBytesReadsBackAndClearsTheFlags) {
    UseModel(1);
    MarkChanged();
    const std::string path = folder.File("FULL.KXP");
    prompts.Choose(path);
    CFileSave dlg;
    SaveAll(dlg);
    ASSERT_EQ(dlg.LastOutcome(), CFileSave::Outcome::Saved) << BoxTexts();
    // With every part ticked, the selections hold 300 menus and 72 accounts.
    EXPECT_EQ(dlg.m_menuSelection.size(), 300u);
    EXPECT_EQ(dlg.m_accountSelection.size(), 72u);

    CArchiveWriter expected;
    ASSERT_EQ(app->m_fileIO.WriteFile(expected, TickedParts(dlg), dlg.m_menuSelection,
                                      dlg.m_accountSelection), 0);
    std::vector<std::uint8_t> written;
    ASSERT_EQ(CArchiveReader::LoadFile(path, written), 0);
    EXPECT_EQ(written, expected.Data());
    EXPECT_EQ(app->m_data.IsAnyScreenChanged(), 0);

    CArchiveReader reader(written);
    // The reader returns 1 when it accepts the data just written.
    EXPECT_EQ(app->m_fileIO.ReadFile(reader), 1);
}

TEST_F(FileSaveTest, FiveMenuSelectionCountsOnlyThoseMenusAndClearsNothing) {
    UseModel(1);
    MarkChanged();
    // 6000 characters in each of the five picked menus: 30000 goes under the
    // 32000 limit, while the other menus (holding far more) are not counted.
    for (int menu = 1; menu <= 300; ++menu)
        app->m_data.SetString(key::MenuKey(key::MenuCharCount, menu), menu <= 5 ? "6000" : "9000", 1);
    const std::string path = folder.File("FIVE.KX2P");
    prompts.Choose(path);
    CFileSave dlg;
    // The hook runs after 全選択 and before 保存, so the narrower selection is the one that gets saved.
    SaveAll(dlg, [&] { dlg.m_menuSelection = {1, 2, 3, 4, 5}; });
    ASSERT_EQ(dlg.LastOutcome(), CFileSave::Outcome::Saved) << BoxTexts();
    EXPECT_EQ(dlg.m_menuSelection, (std::vector<int>{1, 2, 3, 4, 5}));
    // 30000 > 10000: the notice and the second generation's names.
    ASSERT_EQ(boxes.TextsUtf8().size(), 1u);
    EXPECT_EQ(boxes.TextsUtf8()[0], "メニュー（券面入力）の文字数が（ 10000文字 ）超えています。");
    EXPECT_EQ(prompts.Prompts().back().defExt, "KX2P");
    // Saving only some menus leaves the changed flags set.
    EXPECT_NE(app->m_data.IsAnyScreenChanged(), 0);
}

// At 32001 characters the limit of 32000 is passed, so the save stops before any file prompt: the
// outcome stays None and no prompt is recorded.
TEST_F(FileSaveTest, TicketTextAbove32000RefusesWithoutAskingForAFile) {
    UseModel(1);
    for (int menu = 1; menu <= 300; ++menu)
        app->m_data.SetString(key::MenuKey(key::MenuCharCount, menu), menu == 1 ? "32001" : "0", 1);
    CFileSave dlg;
    SaveAll(dlg);
    EXPECT_EQ(dlg.LastOutcome(), CFileSave::Outcome::None);
    ASSERT_EQ(boxes.TextsUtf8().size(), 1u);
    EXPECT_EQ(boxes.TextsUtf8()[0],
              "メニュー（券面入力）の設定可能な文字数が（ 32001/32000文字 ）超えています。");
    EXPECT_TRUE(prompts.Prompts().empty());
}

TEST_F(FileSaveTest, FailedWriteReportsTheCauseKeepsTheOldFileAndClearsNothing) {
    UseModel(1);
    MarkChanged();
    // A "folder" that is a regular file: the write fails even for root.
    const std::string blocker = folder.File("blocker");
    CTempFolder::WriteBytes(blocker, "old");
    prompts.Choose(blocker + "/SETTEI.KXP");
    CFileSave dlg;
    SaveAll(dlg);
    EXPECT_EQ(dlg.LastOutcome(), CFileSave::Outcome::Failed);
    ASSERT_EQ(boxes.TextsUtf8().size(), 1u);
    EXPECT_EQ(boxes.TextsUtf8()[0], "ファイル保存処理に失敗しました。(ファイルパスが存在しません。)");
    // The blocking file keeps its old contents after the failed write.
    EXPECT_EQ(CTempFolder::ReadBytes(blocker), "old");
    EXPECT_NE(app->m_data.IsAnyScreenChanged(), 0);
}

// On the converter model (4), the menu and account choices are disabled and the prompt asks for a
// folder; the file name inside that folder is always SETTEICOM.COM.
TEST_F(FileSaveTest, ConverterBoardWritesSetteicomInTheChosenFolder) {
    UseModel(4);
    prompts.Choose(folder.Path());
    CFileSave dlg;
    SaveAll(dlg, [&] {
        EXPECT_FALSE(dlg.GetDlgItem(CFileSave::IDC_MENU_SELECT)->isEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(CFileSave::IDC_ACCOUNT_SELECT)->isEnabled());
    });
    ASSERT_EQ(dlg.LastOutcome(), CFileSave::Outcome::Saved) << BoxTexts();
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].kind, ShownFilePrompt::Kind::Folder);
    EXPECT_EQ(cp932::ToUtf8Lossy(prompts.Prompts()[0].initialName), "保存先フォルダの選択");
    EXPECT_EQ(dlg.SavedPath(), folder.File("SETTEICOM.COM"));
    EXPECT_EQ(CFileIO::FileExists(folder.File("SETTEICOM.COM")), 1);
}

// Walks the limits one by one: a total of 10000 keeps KXP, 10001 switches to KX2P and shows the
// notice, and 32000 still saves as KX2P because only totals above 32000 are refused.
TEST_F(FileSaveTest, NamesFollowTheGenerationRule) {
    struct Case {
        int total;
        const char* ext;
        bool notice;
    };
    for (const Case c : {Case{10000, "KXP", false}, Case{10001, "KX2P", true}, Case{32000, "KX2P", true}}) {
        // Resetting the model and clearing the boxes on each pass keeps one case's counts and
        // messages out of the next; the prompt is cancelled because only its extension, filter and
        // name are checked.
        UseModel(1);
        boxes.Clear();
        for (int menu = 1; menu <= 300; ++menu)
            app->m_data.SetString(key::MenuKey(key::MenuCharCount, menu), menu == 1 ? std::to_string(c.total) : "0", 1);
        prompts.Cancel();
        CFileSave dlg;
        SaveAll(dlg);
        SCOPED_TRACE(c.total);
        EXPECT_EQ(dlg.LastOutcome(), CFileSave::Outcome::None);
        ASSERT_FALSE(prompts.Prompts().empty());
        const ShownFilePrompt& shown = prompts.Prompts().back();
        EXPECT_EQ(shown.defExt, c.ext);
        EXPECT_EQ(shown.filter, c.notice ? CCommon::GetFileFilter2() : CCommon::GetFileFilter(0));
        EXPECT_EQ(shown.initialName, c.notice ? CCommon::GetDefaultFileName2() : CCommon::GetDefaultFileName(0));
        EXPECT_EQ(boxes.Boxes().size(), c.notice ? 1u : 0u);
    }
}

// Negative-list mode uses model 3 with card unit 2 and is switched on before the dialog runs; it
// ticks one part (49) and offers KXD with the second filter.
TEST_F(FileSaveTest, NegativeListModeSavesAKxdFileAndClearsNothing) {
    UseModel(3);
    app->m_ini.m_cardUnit = 2;
    app->m_dataInit.InitAll(3, 0, 2);
    MarkChanged();
    const std::string path = folder.File("NEGA.KXD");
    prompts.Choose(path);
    CFileSave dlg;
    dlg.m_negaList = 1;
    SaveAll(dlg, [&] {
        EXPECT_FALSE(dlg.GetDlgItem(CFileSave::IDC_MENU_SELECT)->isEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(CFileSave::IDC_ACCOUNT_SELECT)->isEnabled());
    });
    ASSERT_EQ(dlg.LastOutcome(), CFileSave::Outcome::Saved) << BoxTexts();
    const std::vector<TYPE_SETTING_MENU> parts = TickedParts(dlg);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].part, 49);
    EXPECT_EQ(prompts.Prompts().back().defExt, "KXD");
    EXPECT_EQ(prompts.Prompts().back().filter, CCommon::GetFileFilter(1));
    EXPECT_NE(app->m_data.IsAnyScreenChanged(), 0);
}

// Waits 30 ms so the dialog is painted before the picture is taken, then ends the modal run.
TEST_F(FileSaveTest, WritesAPictureOfTheSaveDialog) {
    UseModel(1);
    CFileSave dlg;
    DriveModal(dlg, [&] {
        QTest::qWait(30);
        SaveArtifact(dlg, QStringLiteral("file_save_dialog.png"));
        dlg.EndDialog(0);
    });
}

} // namespace
