// Clearing settings (設定クリア, F6) and favourites (お気に入り登録, F7): which
// screens they offer, what clearing writes and forgets, what registering
// favourites writes to the INI file, and how the main window follows.
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/check_box_ctrl.h"
#include "ui/controls/check_menu.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/favorite.h"
#include "ui/shell/select_option.h"
#include "ui/shell/setting_clear.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdlib>
#include <set>

namespace {

// Term types handed to Start and SetIniModel; the tests use Q where a screen the model disables
// matters and P where any model serves.
constexpr int kModelP = 1;
constexpr int kModelQ = 2;

// Helpers shared by the clearing and favourites dialogs, which both show the staff screens as a
// page of 40 check boxes, one per staff-tab slot; Tick and Ticked convert between screen numbers
// and those slots through the catalogue's m_screenButtons, so tests name screens rather than
// positions.
class ScreenChoiceTest : public ShellFixture {
protected:
    // The application as the main window leaves it for `model`: INI values in
    // memory, the store and the catalogue at the model's factory values.
    void Start(int model, int twoAction = 0, int cardUnit = 0) {
        // Open reads the INI file first, so the model, two-action and card-unit values assigned
        // after it are the ones in force.
        app->m_ini.Open();
        app->m_ini.m_termType = model;
        app->m_ini.m_2Action = twoAction;
        app->m_ini.m_cardUnit = cardUnit;
        // InitAll gets the same three values as the INI object, so store and catalogue agree with
        // it; tests that snapshot Values() right after Start take this as the factory baseline.
        app->m_dataInit.InitAll(model, twoAction, cardUnit);
    }

    // The staff-tab slot of `screen`.
    int SlotOf(int screen) const {
        // Only the first 40 catalogue entries are scanned, the staff tab; entries 40 onward hold
        // the お気に入り tab, as the registering test reads them. The first slot showing the screen
        // wins.
        for (int slot = 0; slot < 40; ++slot)
            if (app->m_lists.m_screenButtons[static_cast<std::size_t>(slot)].screenId == screen) return slot;
        // On a miss the failure is recorded and slot 0 is returned, so the caller still indexes a
        // real box while the test is already marked failed.
        ADD_FAILURE() << "screen " << screen << " is not on the staff tab";
        return 0;
    }

    void Tick(const CScreenChoiceDialog& dlg, std::initializer_list<int> screens) const {
        // SetCheck(slot, 1) ticks without clicking; the order of `screens` is irrelevant, since
        // the dialogs read the boxes in slot order.
        for (int screen : screens) dlg.Page()->SetCheck(SlotOf(screen), 1);
    }

    // Screen numbers whose boxes are ticked.
    std::set<int> Ticked(const CScreenChoiceDialog& dlg) const {
        std::set<int> out;
        // CheckedSlots gives slot indices; GetEntry(slot).id turns each into its screen number,
        // and the set makes comparisons independent of order.
        for (int slot : dlg.CheckedSlots()) out.insert(dlg.Page()->GetEntry(slot).id);
        return out;
    }

    // click() runs the button's handler as a user press would, so any message box it raises is
    // answered from what boxes had queued beforehand.
    static void Click(const CDialogBase& dlg, int id) { dlg.Ctrl<QAbstractButton>(id)->click(); }

    static void SavePicture(QWidget& widget, const char* name) {
        // The short wait lets pending paint events run so the grab shows the finished dialog.
        QTest::qWait(30);
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        // KX_ARTIFACT_DIR chooses the folder; unset or empty falls back to artifacts under the
        // working directory.
        const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/artifacts";
        // mkpath creates missing parents and also succeeds when the folder exists; a failed ASSERT
        // here only leaves this helper, not the test.
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/" + name;
        ASSERT_TRUE(widget.grab().save(path, "PNG")) << path.toStdString();
        std::printf("screenshot: %s\n", path.toStdString().c_str());
    }
};

// ---------------------------------------------------------------- 設定クリア

class SettingClearTest : public ScreenChoiceTest {};

// Model Q disables some staff screens, yet every used slot is expected visible and enabled here,
// and the next test clears such a screen.
TEST_F(SettingClearTest, OffersEveryStaffScreenUntickedWhateverTheModel) {
    Start(kModelQ);
    CSettingClear dlg;
    // DriveModal runs the lambda while the dialog's modal loop is active; the dialog has to be
    // closed inside it, here by Back.
    DriveModal(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("設定クリア"));
        EXPECT_EQ(dlg.Page()->GetDlgItemText(CCheckMenu::IDC_GROUP), "【設定メニュー一覧】"_sj);
        int used = 0;
        for (int i = 0; i < 40; ++i) {
            const CCheckMenu::Entry& entry = dlg.Page()->GetEntry(i);
            const ScreenButtonEntry& slot = app->m_lists.m_screenButtons[static_cast<std::size_t>(i)];
            EXPECT_EQ(entry.id, slot.screenId) << "slot " << i;
            // A screenId of -1 marks an empty slot: its entry is unused and its box hidden, while
            // every other slot's box shows.
            EXPECT_EQ(entry.used, slot.screenId == -1 ? 0 : 1) << "slot " << i;
            EXPECT_EQ(entry.caption, slot.name) << "slot " << i;
            EXPECT_EQ(dlg.Page()->Box(i)->isVisibleTo(dlg.Page()), entry.used != 0) << "slot " << i;
            EXPECT_TRUE(dlg.Page()->Box(i)->isEnabled()) << "slot " << i;
            used += entry.used;
        }
        EXPECT_EQ(used, 36);
        EXPECT_TRUE(Ticked(dlg).empty());
        Click(dlg, CSettingClear::IDC_SELECT_ALL);
        // Select All ticks only the 36 used boxes, never the hidden ones, and Clear All removes
        // every tick.
        EXPECT_EQ(Ticked(dlg).size(), 36u);
        Click(dlg, CSettingClear::IDC_CLEAR_ALL);
        EXPECT_TRUE(Ticked(dlg).empty());
        Tick(dlg, {1, 5, 6, 33});
        SavePicture(dlg, "setting_clear_dialog.png");
        Click(dlg, IDC_BACK);
    });
    // Leaving by Back with ticks set raises no message box; only Clear asks for confirmation.
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SettingClearTest, ClearsTickedScreensEvenThoseTheModelLacksAndForgetsTheFile) {
    Start(kModelQ); // the soft keys (5) are disabled on ＫＸ－Ｑ
    // Changed before the snapshot, so `expected` holds the factory values plus this change, which
    // leaving screen 2 unticked has to keep.
    ASSERT_EQ(app->m_data.SetIntAt(key::Option, 2, 1, 0), 0); // screen 2, not cleared
    const StringMap expected = app->m_data.Values();
    ASSERT_EQ(app->m_data.SetInt(key::TermNo, 9, 0), 0);                                  // screen 1
    ASSERT_EQ(app->m_data.SetIntAt(key::SoftKey, 1, 7, 0), 0);                            // screen 5
    std::vector<TYPE_MENU_CHAR> name;
    // The menu name is turned into menu cells, the form SetCharRecord takes for the first
    // menu-name key.
    CCommon::StringToMenuChars("カレー"_sj, 27, name);
    ASSERT_EQ(app->m_data.SetCharRecord(key::MenuKey(key::MenuName, 1), name, 0), 0); // screen 6
    // Lists emptied here show whether the clear rebuilt them.
    app->m_lists.MenuItems.clear();
    app->m_lists.ColorItems.clear();
    // Flagging all four screens shows that clearing resets the flag only for the ticked ones.
    for (int screen : {1, 2, 5, 6}) app->m_data.SetScreenChanged(screen, 1);
    app->m_fileIO.SetFileName("A.KXQ");

    CSettingClear dlg;
    const int result = DriveModal(dlg, [&] {
        Tick(dlg, {1, 5, 6});
        // The Yes answer is queued before the click, since the confirmation box opens inside the
        // click handler.
        boxes.Answer(IDYES);
        Click(dlg, CSettingClear::IDC_CLEAR);
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.TextsUtf8()[0], "設定データをクリアします。よろしいですか？");
    EXPECT_EQ(boxes.Boxes()[0].type, MB_YESNO | MB_ICONINFORMATION);

    // Screens 1, 5 and 6 are back at the factory values; screen 2 keeps its change.
    EXPECT_EQ(app->m_data.Values(), expected);
    for (int screen : {1, 5, 6}) EXPECT_EQ(app->m_data.IsScreenChanged(screen), 0) << screen;
    EXPECT_EQ(app->m_data.IsScreenChanged(2), 1);
    // Clearing forgets the open file: its name becomes empty.
    EXPECT_EQ(app->m_fileIO.GetFileName(), "");
    // The choice lists were rebuilt.
    EXPECT_EQ(app->m_lists.MenuItems.size(), 301u);
    EXPECT_FALSE(app->m_lists.ColorItems.empty());
}

// With no box ticked, Clear shows a stop box, leaves the dialog open and changes nothing in the
// store.
TEST_F(SettingClearTest, NothingTickedIsRefusedAndTheDialogStays) {
    Start(kModelP);
    const StringMap before = app->m_data.Values();
    CSettingClear dlg;
    DriveModal(dlg, [&] {
        Click(dlg, CSettingClear::IDC_CLEAR);
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.TextsUtf8()[0], "設定メニューが選択されていません。");
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
        Click(dlg, IDC_BACK);
    });
    EXPECT_EQ(app->m_data.Values(), before);
}

// Answering No keeps the ticks, keeps both buttons usable and leaves store, changed flag and file
// name as they were.
TEST_F(SettingClearTest, NoKeepsTheTicksTheDialogAndTheSettings) {
    Start(kModelP);
    app->m_data.SetInt(key::TermNo, 9, 0);
    app->m_data.SetScreenChanged(1, 1);
    app->m_fileIO.SetFileName("A.KXP");
    const StringMap before = app->m_data.Values();
    CSettingClear dlg;
    DriveModal(dlg, [&] {
        Tick(dlg, {1, 37});
        boxes.Answer(IDNO);
        Click(dlg, CSettingClear::IDC_CLEAR);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Ticked(dlg), (std::set<int>{1, 37}));
        EXPECT_TRUE(dlg.GetDlgItem(CSettingClear::IDC_CLEAR)->isEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_BACK)->isEnabled());
        Click(dlg, IDC_BACK);
    });
    // Only the confirmation was shown; Back after a No asks nothing more.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(app->m_data.Values(), before);
    EXPECT_EQ(app->m_data.IsScreenChanged(1), 1);
    EXPECT_EQ(app->m_fileIO.GetFileName(), "A.KXP");
}

// The check-box page sits in the focus chain between Back and Select All: Tab from Back enters the
// first box, Backtab from Select All enters the last visible one, skipping the unused slot 39.
TEST_F(SettingClearTest, TabRunsFromTheButtonsIntoThePageAndBack) {
    Start(kModelP);
    CSettingClear dlg;
    DriveModal(dlg, [&] {
        CCheckMenu* page = dlg.Page();
        dlg.GotoDlgCtrl(IDC_BACK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), page->Box(0)); // 号機／店舗
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(IDC_BACK));
        dlg.GotoDlgCtrl(CSettingClear::IDC_SELECT_ALL);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), page->Box(38)); // ＦＴＰ, the last used slot
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(CSettingClear::IDC_SELECT_ALL));
        Click(dlg, IDC_BACK);
    });
}

// ---------------------------------------------------------------- お気に入り登録

class FavoriteTest : public ScreenChoiceTest {};

// Favourites load from m_favoriteIds, where -1 marks an empty place; a favourite found after empty
// places is still ticked, and m_startUpMenu 1 ticks the start-up box.
TEST_F(FavoriteTest, TicksTheStoredFavouritesAndTheStartUpChoice) {
    Start(kModelP);
    app->m_ini.m_favoriteIds.fill(-1);
    app->m_ini.m_favoriteIds[0] = 15;
    app->m_ini.m_favoriteIds[7] = 33; // a hole left by hand-editing still counts
    app->m_ini.m_startUpMenu = 1;
    CFavorite dlg;
    DriveModal(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("お気に入り登録"));
        EXPECT_EQ(Ticked(dlg), (std::set<int>{15, 33}));
        EXPECT_TRUE(dlg.Ctrl<QAbstractButton>(CFavorite::IDC_START_ON_FAVORITES)->isChecked());
        EXPECT_EQ(dlg.GetDlgItemText(CFavorite::IDC_START_ON_FAVORITES),
                  "起動時、「お気に入り」メニューを選択状態にする。"_sj);
        SavePicture(dlg, "favorite_dialog.png");
        Click(dlg, IDC_BACK);
    });
}

// Registering closes the dialog without a message box and writes the favourites and the start-up
// choice to the INI file.
TEST_F(FavoriteTest, RegisteringPutsTheTickedScreensFirstInStaffTabOrder) {
    Start(kModelP);
    CFavorite dlg;
    DriveModal(dlg, [&] {
        // Ticked in the order 28, 3, 15 but stored as 3, 15, 28, the order of their staff-tab
        // slots.
        Tick(dlg, {28, 3, 15});
        dlg.Ctrl<QAbstractButton>(CFavorite::IDC_START_ON_FAVORITES)->setChecked(true);
        Click(dlg, IDC_REGISTER);
    });
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(boxes.Boxes().empty());

    // Read back from the file by a fresh INI object.
    CIniFileConfig fresh;
    // Opening a new object reads the file, showing the values were written and not only held in
    // memory.
    fresh.Open();
    const std::string names[3] = {"販売モード"_sj, "領収書"_sj, "ネットワーク"_sj};
    const int ids[3] = {3, 15, 28};
    for (int i = 0; i < 40; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Unused places read back as id 0 with an empty name, not the -1 the in-memory array used
        // earlier.
        EXPECT_EQ(fresh.m_favoriteIds[at], i < 3 ? ids[i] : 0) << "favourite " << i;
        EXPECT_EQ(fresh.m_favoriteNames[at], i < 3 ? names[i] : std::string()) << "favourite " << i;
    }
    EXPECT_EQ(fresh.m_startUpMenu, 1);
    // The raw bytes are checked too: each place is written as a two-digit, one-based n_MenuId line
    // followed by its n_MenuId_MenuName line, with CRLF ends, and all 40 places appear, unused
    // ones as 0 and an empty name.
    const std::string text = CTempFolder::ReadBytes(fresh.GetPath());
    EXPECT_NE(text.find("\r\n01_MenuId=3\r\n01_MenuId_MenuName="_sj + names[0] + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n40_MenuId=0\r\n40_MenuId_MenuName=\r\n"), std::string::npos);

    // The お気に入り tab follows at once: favourite i is slot i.
    for (int slot = 0; slot < 40; ++slot) {
        // The favourites tab occupies catalogue entries 40 to 79; a place with no favourite shows
        // screenId -1 there.
        const ScreenButtonEntry& e = app->m_lists.m_screenButtons[static_cast<std::size_t>(40 + slot)];
        EXPECT_EQ(e.screenId, slot < 3 ? ids[slot] : -1) << "slot " << slot;
        if (slot < 3) {
            EXPECT_EQ(e.name, names[slot]);
        }
    }
}

// Back leaves favourites, start-up choice and the file's bytes untouched, even after clearing,
// ticking and checking the box.
TEST_F(FavoriteTest, BackKeepsTheOldFavouritesAndAsksNothing) {
    Start(kModelP);
    app->m_ini.m_favoriteIds.fill(-1);
    app->m_ini.m_favoriteIds[0] = 15;
    app->m_ini.m_favoriteNames[0] = "領収書"_sj;
    // Written first so the file holds a known state whose bytes can be compared afterwards.
    app->m_ini.WriteFavorite();
    const std::string fileBefore = CTempFolder::ReadBytes(app->m_ini.GetPath());
    CFavorite dlg;
    DriveModal(dlg, [&] {
        Click(dlg, CFavorite::IDC_CLEAR_ALL);
        Tick(dlg, {1, 2});
        dlg.Ctrl<QAbstractButton>(CFavorite::IDC_START_ON_FAVORITES)->setChecked(true);
        Click(dlg, IDC_BACK);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(app->m_ini.m_favoriteIds[0], 15);
    EXPECT_EQ(app->m_ini.m_favoriteIds[1], -1);
    // Stays 0 although the box was checked before Back.
    EXPECT_EQ(app->m_ini.m_startUpMenu, 0);
    EXPECT_EQ(CTempFolder::ReadBytes(app->m_ini.GetPath()), fileBefore);
}

// ---------------------------------------------------------------- the main window

class ScreenChoiceMainWindow : public ScreenChoiceTest {};

// DriveModalWindows presses the key with the first lambda and hands each modal window it opens to
// the second.
TEST_F(ScreenChoiceMainWindow, F7FavouritesShowOnTheirTabWithTheStaffTabsEnabling) {
    SetIniModel(kModelQ); // ソフトキー (5) and 販促用表示 (26) are disabled on ＫＸ－Ｑ
    RunMain([&](CQuillantDlg& dlg) {
        DriveModalWindows([&] { QTest::keyClick(&dlg, Qt::Key_F7); },
                          [&](QWidget* w) {
                              auto* favorite = dynamic_cast<CFavorite*>(w);
                              ASSERT_NE(favorite, nullptr);
                              // Ticked as 26, 1, 5, they appear on the tab in staff-tab order as
                              // 1, 5, 26.
                              Tick(*favorite, {26, 1, 5});
                              Click(*favorite, IDC_REGISTER);
                          });
        // Selecting tab 1 and laying out shows the favourites tab in the shared screen buttons.
        dlg.Tab()->SetCurSel(1);
        dlg.LayoutScreenButtons();
        const char* captions[3] = {"号機／店舗", "ソフトキー", "販促用表示"};
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_TRUE(dlg.ScreenButton(slot)->isVisible()) << slot;
            EXPECT_EQ(dlg.ScreenButton(slot)->text(), QString::fromUtf8(captions[slot]));
        }
        EXPECT_TRUE(dlg.ScreenButton(0)->isEnabled());
        // Screens 5 and 26 are placed on the favourites tab but disabled, as model Q disables
        // them.
        EXPECT_FALSE(dlg.ScreenButton(1)->isEnabled());
        EXPECT_FALSE(dlg.ScreenButton(2)->isEnabled());
        EXPECT_FALSE(dlg.ScreenButton(3)->isVisible());

        // Registering with nothing ticked empties the tab.
        DriveModalWindows([&] { QTest::keyClick(&dlg, Qt::Key_F7); },
                          [&](QWidget* w) {
                              auto* favorite = dynamic_cast<CFavorite*>(w);
                              ASSERT_NE(favorite, nullptr);
                              Click(*favorite, CFavorite::IDC_CLEAR_ALL);
                              Click(*favorite, IDC_REGISTER);
                          });
        // Re-registering keeps the favourites tab selected and, with nothing ticked, hides all 40
        // buttons.
        EXPECT_EQ(dlg.Tab()->GetCurSel(), 1);
        for (int slot = 0; slot < 40; ++slot) EXPECT_FALSE(dlg.ScreenButton(slot)->isVisible()) << slot;
    });
}

TEST_F(ScreenChoiceMainWindow, F6ClearTurnsCaptionsBlackAndTheModelCanChangeAgain) {
    SetIniModel(kModelP);
    // A settings file for model P is written and queued as the answer to the start-up prompt, so
    // the main window opens it.
    prompts.Choose(WriteSettingsFile("SETTEI.KXP", kModelP, {{0, 0}, {0, 1}}));
    RunMain([&](CQuillantDlg& dlg) {
        ASSERT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_FILE), "ファイル名：SETTEI.KXP／1");
        app->m_data.SetScreenChanged(3, 1);
        dlg.LayoutScreenButtons();
        // A changed screen's caption is drawn in RGB(238, 0, 0); after clearing it returns to
        // RGB(0, 0, 0).
        ASSERT_EQ(dlg.ScreenButton(SlotOf(3))->GetTextColor(), RGB(238, 0, 0));
        DriveModalWindows([&] { QTest::keyClick(&dlg, Qt::Key_F6); },
                          [&](QWidget* w) {
                              auto* clear = dynamic_cast<CSettingClear*>(w);
                              ASSERT_NE(clear, nullptr);
                              Tick(*clear, {3});
                              Click(*clear, CSettingClear::IDC_CLEAR); // answered Yes
                          });
        EXPECT_EQ(dlg.ScreenButton(SlotOf(3))->GetTextColor(), RGB(0, 0, 0));
        // The status line keeps only the label, since clearing forgets the file.
        EXPECT_EQ(StatusUtf8(dlg, CQuillantDlg::IDC_STATUS_FILE), "ファイル名：");

        // With no file and nothing flagged, the model dialog offers the models again.
        bool modelsEnabled = false;
        // F8 opens the option dialog; whether IDC_MODEL_R is enabled is read before EndDialog(0)
        // closes it.
        DriveModalWindows([&] { QTest::keyClick(&dlg, Qt::Key_F8); },
                          [&](QWidget* w) {
                              auto* option = dynamic_cast<CSelectOption*>(w);
                              ASSERT_NE(option, nullptr);
                              modelsEnabled = option->GetDlgItem(CSelectOption::IDC_MODEL_R)->isEnabled();
                              option->EndDialog(0);
                          });
        EXPECT_TRUE(modelsEnabled);
    });
}

} // namespace
