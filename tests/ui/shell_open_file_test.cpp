// Opening settings files from the main window: a good file, a file whose
// block fails, a truncated file, a failing file of another model, a file over
// the character notice, an extension without a model.
#include "support/core/file_io_fixture.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/paint_util.h"

#include <QTest>

namespace {

// What a failed open must leave as it was.
struct ToolState {
    // Model, two-action and card-unit values from the INI.
    int termType, twoAction, cardUnit;
    // The whole store contents and the range table.
    StringMap values, ranges;
    // Every screen's changed flag, in screen order.
    std::vector<int> changed;
    std::size_t accountItems;
    // The screen number held by each of the 40 staff-tab slots.
    std::vector<int> staffTab;
    std::size_t backups; // store backups held

    explicit ToolState(const CQuillantApp& app)
        : termType(app.m_ini.m_termType), twoAction(app.m_ini.m_2Action),
          cardUnit(app.m_ini.m_cardUnit), values(app.m_data.Values()), ranges(app.m_data.Ranges()),
          accountItems(app.m_lists.AccountItems.size()), backups(app.m_data.BackupDepth()) {
        for (int s = 0; s < CDataConfig::kScreenFlags; ++s) changed.push_back(app.m_data.IsScreenChanged(s));
        // Index cast to size_t for the list's subscript.
        for (int i = 0; i < 40; ++i) staffTab.push_back(app.m_lists.m_screenButtons[static_cast<std::size_t>(i)].screenId);
    }
    // Defaulted comparison. ExpectSameState compares field by field instead, so a failure names
    // the part that moved.
    bool operator==(const ToolState&) const = default;
};

void ExpectSameState(const ToolState& before, const ToolState& after) {
    EXPECT_EQ(after.termType, before.termType);
    EXPECT_EQ(after.twoAction, before.twoAction);
    EXPECT_EQ(after.cardUnit, before.cardUnit);
    // Compared with == inside EXPECT_TRUE, and labelled so that a failure says which table
    // differed.
    EXPECT_TRUE(after.values == before.values) << "the store changed";
    EXPECT_TRUE(after.ranges == before.ranges) << "the range table changed";
    EXPECT_EQ(after.changed, before.changed);
    EXPECT_EQ(after.accountItems, before.accountItems);
    EXPECT_EQ(after.staffTab, before.staffTab);
    EXPECT_EQ(after.backups, before.backups) << "a store backup was left held";
}

class ShellOpenFile : public ShellFixture {
protected:
    // Starts on ＫＸ－Ｐ with a store the user has worked on.
    void StartEdited(const std::function<void(CQuillantDlg&)>& script) {
        // Model 1, then a term number of 55, a changed flag on screen 1 and a file name, so that a
        // read must visibly replace or keep them.
        SetIniModel(1);
        RunMain([&](CQuillantDlg& dlg) {
            app->m_data.SetInt(key::TermNo, 55, 0);
            app->m_data.SetScreenChanged(1, 1);
            app->m_fileIO.SetFileName("before.KXP");
            // Cleared so that the script sees only the boxes its own actions raise.
            boxes.Clear();
            script(dlg);
        });
    }
};

} // namespace

TEST_F(ShellOpenFile, GoodFileIsReadFlagsClearedAndCorrectedScreensFlagged) {
    // Block 4 carries P-card payment, which the reader corrects (screen 3).
    const std::string path = WriteSettingsFile("good.KXP", 1, {{0, 0}, {0, 1}, {0, 4}}, [](CModelGraph& g) {
        g.data.SetInt(key::TermNo, 12, 0);
        g.data.SetInt(key::CardUnit, 1, 0);
    });
    StartEdited([&](CQuillantDlg& dlg) {
        prompts.Choose(path);
        QTest::keyClick(&dlg, Qt::Key_F2);
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.TextsUtf8().front();
        EXPECT_EQ(app->m_data.GetInt(key::TermNo), 12);
        // A successful read clears the flag left from before, here screen 1, and flags screen 3
        // for the value the reader corrected.
        EXPECT_EQ(app->m_data.IsScreenChanged(1), 0);
        EXPECT_EQ(app->m_data.IsScreenChanged(3), 1);
        EXPECT_EQ(app->m_fileIO.GetFileName(), "good.KXP");
        // The store backup taken for the read has been released.
        EXPECT_EQ(app->m_data.BackupDepth(), 0u) << "the open left a store backup held";
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_FILE), "ファイル名：good.KXP／1");
        // Slot 2 holds screen 3, which is now flagged, so its caption is red; slot 0 holds screen
        // 1, which was cleared.
        EXPECT_EQ(dlg.ScreenButton(2)->GetTextColor(), RGB(238, 0, 0));
        EXPECT_EQ(dlg.ScreenButton(0)->GetTextColor(), RGB(0, 0, 0));
        // The read leaves the status text of its own end before the caller's update.
        prompts.Choose(path);
        // Called directly, the open returns 1 and leaves its own end text, which the F2 path would
        // replace with the name and ／1.
        EXPECT_EQ(dlg.OpenSettingsFile(), 1);
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_FILE), "ファイル名：ファイル読込終了");
    });
}

TEST_F(ShellOpenFile, FailingBlockRestoresEverything) {
    // The header, then a block id no codec knows.
    const std::string path = WriteBytes("bad.KXP", Concat(Concat(HeaderBlock(), Longs({99, -2})), EndMark()));
    StartEdited([&](CQuillantDlg& dlg) {
        const ToolState before(*app);
        prompts.Choose(path);
        // Returns 0 and rolls back every field of ToolState. Unlike the truncated case, the file
        // name becomes empty.
        EXPECT_EQ(dlg.OpenSettingsFile(), 0);
        ExpectSameState(before, ToolState(*app));
        EXPECT_EQ(app->m_fileIO.GetFileName(), "");
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_FILE), "ファイル名：ファイル読込異常終了");
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.TextsUtf8()[0], "ファイル読込処理に失敗しました。");
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    });
}

TEST_F(ShellOpenFile, TruncatedFileShowsTheArchiveMessageAndRestoresEverything) {
    const std::string good = WriteSettingsFile("whole.KXP", 1, {{0, 0}, {0, 1}, {0, 3}});
    std::string bytes = CTempFolder::ReadBytes(good);
    // Dropping the last 30 bytes makes the read run out partway through a block.
    bytes.resize(bytes.size() - 30);
    const std::string path = WriteBytes("cut.KXP", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    StartEdited([&](CQuillantDlg& dlg) {
        const ToolState before(*app);
        prompts.Choose(path);
        QTest::keyClick(&dlg, Qt::Key_F2);
        ExpectSameState(before, ToolState(*app));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        // The box shows the default archive-exception message, and the earlier file name is kept.
        EXPECT_EQ(boxes.Boxes()[0].text, CArchiveException().GetErrorMessage());
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
        EXPECT_EQ(app->m_fileIO.GetFileName(), "before.KXP");
    });
}

TEST_F(ShellOpenFile, FailingFileOfAnotherModelKeepsModelRangesAndLists) {
    // The header, then block id 99 followed by -2, then the end mark, in a file named for model 3.
    const std::string failing = WriteBytes("bad.KXR", Concat(Concat(HeaderBlock(), Longs({99, -2})), EndMark()));
    // Holds only the two longs 0 and 1, in a file named for model 2.
    const std::string cut = WriteBytes("cut.KXQ", Longs({0, 1}));
    StartEdited([&](CQuillantDlg& dlg) {
        const ToolState before(*app);
        for (const std::string& path : {failing, cut}) {
            prompts.Choose(path);
            QTest::keyClick(&dlg, Qt::Key_F2);
            ExpectSameState(before, ToolState(*app));
            EXPECT_EQ(dlg.m_termType, 1);
            EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_MODEL), "機種：ＫＸ－Ｐ");
            // Slot 4 holds screen 5, which models 2 and 3 disable. It staying enabled shows that
            // the model stayed at 1.
            EXPECT_TRUE(dlg.ScreenButton(4)->isEnabled()) << path;
        }
        // Each failed file raises one box.
        EXPECT_EQ(boxes.Boxes().size(), 2u);
    });
}

TEST_F(ShellOpenFile, FileOfAnotherModelMakesThatModelCurrent) {
    const std::string path = WriteSettingsFile("other.KXQ", 2, {{0, 0}, {0, 1}});
    StartEdited([&](CQuillantDlg& dlg) {
        prompts.Choose(path);
        QTest::keyClick(&dlg, Qt::Key_F2);
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.TextsUtf8().front();
        EXPECT_EQ(app->m_ini.m_termType, 2);
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_MODEL), "機種：ＫＸ－Ｑ");
        // Account count and the AccountNo range maximum follow model 2 once its file is read.
        EXPECT_EQ(app->m_lists.GetAccountCount(2), 64);
        EXPECT_EQ(app->m_data.GetRangeMax(key::AccountNo), 64);
        // Screen 5 is disabled because the window now runs model 2.
        EXPECT_FALSE(dlg.ScreenButton(4)->isEnabled()); // ソフトキー
        // The OPTION section follows.
        CIniFileConfig ini;
        ini.Open();
        EXPECT_EQ(ini.m_termType, 2);
    });
}

TEST_F(ShellOpenFile, TicketTextsOverTenThousandCharactersBringANotice) {
    std::vector<int> menus;
    // Menus 1 to 21.
    for (int m = 1; m <= 21; ++m) menus.push_back(m);
    const std::string path = WriteSettingsFile("long.KXP", 1, {{0, 0}, {7, 8}}, [&](CModelGraph& g) {
        std::vector<TYPE_MENU_CHAR> text;
        // 21 menus of 499 characters make 10479, over the 10000 the notice names.
        for (int i = 0; i < 499; ++i) {
            TYPE_MENU_CHAR cell;
            cell.Char = "あ"_sj;
            text.push_back(cell);
        }
        for (int m : menus) g.data.SetCharRecord(key::MenuKey(key::MenuChar, m), text, 0);
    }, menus);
    StartEdited([&](CQuillantDlg& dlg) {
        prompts.Choose(path);
        QTest::keyClick(&dlg, Qt::Key_F2);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.TextsUtf8()[0], "メニュー（券面入力）の文字数が（ 10000文字 ）超えています。");
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONINFORMATION);
        EXPECT_GT(app->m_data.GetTotalMenuCharCount(), 10000);
        // The notice is informational; the file still counts as read.
        EXPECT_EQ(app->m_fileIO.GetFileName(), "long.KXP"); // the read stands
    });
}

TEST_F(ShellOpenFile, ExtensionWithoutModelIsRefusedBeforeAnythingChanges) {
    // A valid model-1 file whose extension maps to no model.
    const std::string path = WriteSettingsFile("plain.TXT", 1, {{0, 0}, {0, 1}});
    StartEdited([&](CQuillantDlg& dlg) {
        const ToolState before(*app);
        prompts.Choose(path);
        // Refused before reading: no state moves and the previous file name stays, unlike the
        // failing-block case, which empties it.
        EXPECT_EQ(dlg.OpenSettingsFile(), 0);
        ExpectSameState(before, ToolState(*app));
        EXPECT_EQ(app->m_fileIO.GetFileName(), "before.KXP");
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.TextsUtf8()[0], "ファイル読込処理に失敗しました。");
    });
}

TEST_F(ShellOpenFile, MissingFileShowsItsMessageAndReadsNothing) {
    StartEdited([&](CQuillantDlg& dlg) {
        const ToolState before(*app);
        prompts.Choose(folder.File("gone.KXP"));
        QTest::keyClick(&dlg, Qt::Key_F2);
        ExpectSameState(before, ToolState(*app));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        // The message names the missing file.
        EXPECT_NE(boxes.TextsUtf8()[0].find("gone.KXP"), std::string::npos) << boxes.TextsUtf8()[0];
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    });
}

TEST_F(ShellOpenFile, StartUpWithAGoodFileOpensNoModelDialog) {
    SetIniModel(1);
    // A good model-2 file at start-up replaces the INI's model 1, and no model dialog follows.
    prompts.Choose(WriteSettingsFile("start.KXQ", 2, {{0, 0}, {0, 1}}));
    RunMain([&](CQuillantDlg& dlg) {
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_FILE), "ファイル名：start.KXQ／1");
        EXPECT_EQ(dlg.m_termType, 2);
    });
    EXPECT_EQ(ModelDialogsAtStart(), 0);
}

TEST_F(ShellOpenFile, StartUpWithAFileThatCannotBeOpenedStartsOnTheIniModel) {
    SetIniModel(3);
    prompts.Choose(folder.File("gone.KXP"));
    RunMain([&](CQuillantDlg& dlg) {
        EXPECT_EQ(dlg.m_termType, 3);
        // Model 3's AccountNo range maximum is 24, which shows that the INI model's tables were
        // loaded.
        EXPECT_EQ(app->m_data.GetRangeMax(key::AccountNo), 24);
    });
    EXPECT_EQ(ModelDialogsAtStart(), 0);
    // The failed start-up open raises one stop box.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
}
