// Screen 7, accounts: one (day class, account) pair at a time, its three
// sales time zones and 16 menu buttons; moving between pairs, the question
// before leaving a changed pair, apply, menus by drag and drop and by Up and
// Down, and the accounts a model has.
#include "support/ui/modal_driver.h"
#include "support/ui/screen_fixture.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/account_list.h"
#include "ui/controls/dd_button_color_ctrl.h"
#include "ui/controls/dd_drag.h"
#include "ui/controls/dd_list_box_ctrl.h"
#include "ui/controls/static_ctrl.h"
#include "ui/screens/c07_account.h"
#include "ui/shell/screen_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = C07_Account;

// The question asked before a changed pair is left or the screen is closed.
constexpr const char* kQuestion = "設定データが変更されています、設定データを登録しますか？";

// The four step buttons, in order |<, <, >, >|.
constexpr int Step(int i) { return S::kFirstStepId + i; } // 0 |<  1 <  2 >  3 >|
constexpr int Zone(int z) { return S::kFirstZoneComboId + z - 1; }
constexpr int ZoneHeading(int z) { return S::kFirstZoneHeadingId + z - 1; }
// Button of level l (1 標準 .. 4 アクション３) and column c (1 終日, 2..4 divisions).
constexpr int Button(int l, int c) { return S::kFirstMenuButtonId + 4 * (l - 1) + (c - 1); }

// Delivers a drag of the tool's own text to `target` as the platform's drag
// loop would.
class DropOn : public IDragRunner {
public:
    // Installs itself as the drag runner and restores the previous one on destruction, so a DropOn
    // must live on the stack across the drag it is meant to catch.
    explicit DropOn(QWidget* target) : m_target(target) { m_previous = SetDragRunner(this); }
    ~DropOn() override { SetDragRunner(m_previous); }
    // Plays enter, move and drop at the target's centre, in the order a real drag would, and stops
    // at the first event the target refuses; the source widget is not used.
    Qt::DropAction Run(QWidget*, std::unique_ptr<QMimeData> data, Qt::DropActions actions) override {
        const QPoint at = m_target->rect().center();
        QDragEnterEvent enter(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_target, &enter);
        if (!enter.isAccepted()) return Qt::IgnoreAction;
        QDragMoveEvent move(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_target, &move);
        if (!move.isAccepted()) return Qt::IgnoreAction;
        QDropEvent drop(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_target, &drop);
        // Reports the action only if the drop itself was accepted.
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }

private:
    QWidget* m_target;
    IDragRunner* m_previous;
};

// Model 1 with the second setting on, which the two-actions test shows enables menu levels 2 to 4.
class AccountScreen : public ScreenFixture {
protected:
    AccountScreen() { UseModel(1, 1); }

    bool Run(const std::function<void(S&)>& script) { return Open<S>(7, script); }

    // Stores a menu name converted to the menu character record; the ASSERT stops the test if the
    // data refuses the record.
    void SetMenuName(int menu, const std::string& utf8) {
        std::vector<TYPE_MENU_CHAR> record;
        CCommon::StringToMenuChars(operator""_sj(utf8.data(), utf8.size()), 27, record);
        ASSERT_EQ(Data().SetCharRecord(key::MenuKey(key::MenuName, menu), record, 1), 0);
    }
    int StoredZone(int d, int a, int z) const { return Stored(key::AccountTimeZoneKey(d, a, z)); }
    int StoredMenu(int d, int a, int l, int c) const { return Stored(key::AccountMenuKey(d, a, l, c)); }
    void SetZone(int d, int a, int z, int v) { Data().SetInt(key::AccountTimeZoneKey(d, a, z), v, 0); }
    void SetMenu(int d, int a, int l, int c, int v) { Data().SetInt(key::AccountMenuKey(d, a, l, c), v, 0); }

    std::string Caption(int id) const {
        return cp932::ToUtf8Lossy(Control<CDDButtonColorCtrl>(id)->GetItemText());
    }
    std::string HeadingText(int id) const { return cp932::ToUtf8Lossy(Control<CStaticCtrl>(id)->GetText()); }
    // Leaves the account field the way Tab would.
    void EnterAccount(const char* text) {
        Type(S::kAccountId, text);
        Focus(Zone(1));
    }
    // Focuses first so the key reaches the button that handles it.
    void Key(int id, Qt::Key key) {
        Focus(id);
        QTest::keyClick(Control(id), key);
    }
    std::vector<bool> StepsUsable() const {
        return {Usable(Step(0)), Usable(Step(1)), Usable(Step(2)), Usable(Step(3))};
    }
};

// m_dayClass starts at 2, yet the screen opens on 区分１ and sets it to 0; WeekSat = 1 puts Saturday
// in day class 2, so day class 1 shows ・ in its place.
TEST_F(AccountScreen, OpensOnDayClassOneAccountOneWithTheStoredRegistration) {
    SetMenuName(7, "カレーライス大盛り");
    SetMenu(1, 1, 1, 1, 7);
    SetMenu(1, 1, 4, 4, 300);
    SetZone(1, 1, 2, 3);
    Data().SetStringAt(key::SalesTimeZone, 3, "0930,1130", 0);
    Data().SetInt(key::WeekSat, 1, 0);
    Data().m_dayClass = 2;
    Run([&](S& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "　口座登録");
        EXPECT_EQ(Control<QComboBox>(S::kDayClassId)->count(), 4);
        EXPECT_EQ(Text(S::kDayClassId), "区分１");
        EXPECT_EQ(Text(S::kWeekdaysId), "月 火 水 木 金 ・ 日 休 特 ");
        EXPECT_EQ(Text(S::kAccountId), "01");
        // 11 entries: an unset entry at index 0 and then zones 1 to 10.
        EXPECT_EQ(Control<QComboBox>(Zone(1))->count(), 11);
        EXPECT_EQ(Control<QComboBox>(Zone(1))->itemText(10).toStdString(), "販売時間帯１０");
        EXPECT_EQ(Selected(Zone(2)), 3);
        EXPECT_EQ(HeadingText(S::kAllDayHeadingId), "終日");
        EXPECT_EQ(Control<CStaticCtrl>(S::kAllDayHeadingId)->GetBkColor(), RGB(255, 0, 255));
        EXPECT_EQ(Control<CStaticCtrl>(ZoneHeading(1))->GetBkColor(), RGB(0, 255, 255));
        EXPECT_EQ(HeadingText(ZoneHeading(1)), "－－－－");
        // Zone 2 holds 3, and stored text "0930,1130" is shown as 09:30 ～ 11:30; zone 1 holds 0,
        // which shows －－－－.
        EXPECT_EQ(HeadingText(ZoneHeading(2)), "09:30 ～ 11:30");
        // The caption is a three-digit number and the name cut to カレーライス; a menu with no name
        // shows just its number, and menu 0 shows nothing.
        EXPECT_EQ(Caption(Button(1, 1)), "007\nカレーライス");
        EXPECT_EQ(Caption(Button(4, 4)), "300\n");
        EXPECT_EQ(Caption(Button(1, 2)), "");
        auto* list = Control<CDDListBoxCtrl>(S::kMenuListId);
        ASSERT_EQ(list->GetCount(), 300);
        EXPECT_EQ(cp932::ToUtf8Lossy(list->GetText(6)), "007  カレーライス大盛り");
        EXPECT_EQ(cp932::ToUtf8Lossy(list->GetText(0)), "001  ");
        EXPECT_EQ(list->GetCurSel(), 0);
        QWidget* area = Control(S::kDropAreaId);
        // The drop area is 64 by 64 at x 10, seven pixels below the menu list.
        EXPECT_EQ(area->geometry(), QRect(10, list->geometry().bottom() + 7, 64, 64));
        EXPECT_EQ(StepsUsable(), (std::vector<bool>{false, false, true, true}));
        EXPECT_EQ(Data().m_dayClass, 0);
    });
}

// Only four digits, a comma and four digits are read as hours; any other shape, empty text
// included, shows －－－－.
TEST_F(AccountScreen, TimeZoneTextsThatAreNotHoursShowAsUnset) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    for (const Case& c : {Case{"0000,2359", "00:00 ～ 23:59"}, Case{"", "－－－－"}, Case{"0930-1130", "－－－－"},
                          Case{"093,11300", "－－－－"}, Case{"09:30,1130", "－－－－"}, Case{"ab30,1130", "－－－－"}}) {
        Data().SetStringAt(key::SalesTimeZone, 4, c.stored, 0);
        Run([&](S& s) {
            EXPECT_EQ(cp932::ToUtf8Lossy(s.ZoneText(4)), c.shown) << c.stored;
            Choose(Zone(3), 4);
            EXPECT_EQ(HeadingText(ZoneHeading(3)), c.shown) << c.stored;
            Choose(Zone(3), 0);
            EXPECT_EQ(HeadingText(ZoneHeading(3)), "－－－－");
        });
    }
}

// With the second setting 0 only level 1 (標準) takes menus; with 1 all sixteen buttons do.
TEST_F(AccountScreen, WithoutTwoActionsOnlyTheStandardRowTakesMenus) {
    for (int twoAction : {0, 1}) {
        UseModel(1, twoAction);
        Run([&](S&) {
            for (int l = 1; l <= 4; ++l)
                for (int c = 1; c <= 4; ++c)
                    EXPECT_EQ(Usable(Button(l, c)), l == 1 || twoAction != 0) << twoAction << " " << l << c;
        });
    }
}

// Typed numbers are kept within 1..72 and padded: 0 and empty become 01, 99 becomes 72; no message
// is raised.
TEST_F(AccountScreen, TheAccountFieldKeepsToTheModelsAccounts) {
    struct Case {
        const char* typed;
        const char* shown;
        int account;
    };
    Run([&](S& s) {
        for (const Case& c : {Case{"0", "01", 1}, Case{"", "01", 1}, Case{"99", "72", 72}, Case{"5", "05", 5},
                              Case{"05", "05", 5}}) {
            EnterAccount(c.typed);
            EXPECT_EQ(Text(S::kAccountId), c.shown) << c.typed;
            EXPECT_EQ(s.ShownAccount(), c.account) << c.typed;
        }
    });
    EXPECT_TRUE(Messages().empty());
}

// Account 72's menu 9 shows once >| is pressed; each step puts the focus back on the account
// field.
TEST_F(AccountScreen, StepButtonsStopAtTheFirstAndLastAccount) {
    SetMenu(1, 72, 1, 1, 9);
    Run([&](S& s) {
        EXPECT_EQ(StepsUsable(), (std::vector<bool>{false, false, true, true}));
        Press(Step(3)); // >|
        EXPECT_EQ(s.ShownAccount(), 72);
        EXPECT_EQ(Text(S::kAccountId), "72");
        EXPECT_EQ(Caption(Button(1, 1)), "009\n");
        EXPECT_EQ(StepsUsable(), (std::vector<bool>{true, true, false, false}));
        EXPECT_EQ(Focused(), S::kAccountId);
        Press(Step(1)); // <
        EXPECT_EQ(s.ShownAccount(), 71);
        EXPECT_EQ(StepsUsable(), (std::vector<bool>{true, true, true, true}));
        Press(Step(2)); // >
        EXPECT_EQ(s.ShownAccount(), 72);
        Press(Step(0)); // |<
        EXPECT_EQ(s.ShownAccount(), 1);
        EXPECT_EQ(StepsUsable(), (std::vector<bool>{false, false, true, true}));
        EXPECT_EQ(Focused(), S::kAccountId);
    });
}

// With 24 accounts, 25 is cut to 24, >| stops at 24 and the disabled > does nothing.
TEST_F(AccountScreen, AccountTwentyFiveCannotBeReachedOnKxRWithTwentyFourAccounts) {
    UseModel(3, 1);
    Run([&](S& s) {
        EXPECT_EQ(s.AccountCount(), 24);
        EnterAccount("25");
        EXPECT_EQ(s.ShownAccount(), 24);
        EXPECT_EQ(Text(S::kAccountId), "24");
        Press(Step(0));
        Press(Step(3));
        EXPECT_EQ(s.ShownAccount(), 24);
        Press(Step(2)); // disabled: nothing happens
        EXPECT_EQ(s.ShownAccount(), 24);
    });
}

// Each Cancel keeps the pair and its edits; the weekday line follows the chosen day class 2, where
// Monday (WeekMon = 1) belongs, so day class 1 shows ・ on Monday.
TEST_F(AccountScreen, LeavingAChangedPairAsks) {
    SetZone(1, 1, 1, 2);
    // Cancel keeps the pair, its edits and the day class; the weekdays follow.
    Data().SetInt(key::WeekMon, 1, 0);
    Answer(IDCANCEL);
    Run([&](S& s) {
        Choose(Zone(1), 5);
        Choose(S::kDayClassId, 1);
        EXPECT_EQ(Selected(S::kDayClassId), 0);
        EXPECT_EQ(Text(S::kWeekdaysId), "・ 火 水 木 金 土 日 休 特 ");
        EXPECT_EQ(Selected(Zone(1)), 5);
        EXPECT_EQ(s.ShownDayClass(), 0);
        // The account field and the step buttons ask as well.
        Answer(IDCANCEL);
        EnterAccount("3");
        EXPECT_EQ(Text(S::kAccountId), "01");
        EXPECT_EQ(s.ShownAccount(), 1);
        Answer(IDCANCEL);
        Press(Step(2));
        EXPECT_EQ(Text(S::kAccountId), "01");
        EXPECT_EQ(Selected(Zone(1)), 5);
        EXPECT_EQ(StepsUsable(), (std::vector<bool>{false, false, true, true}));
    });
    EXPECT_EQ(Messages(), std::vector<std::string>(3, kQuestion));
    EXPECT_EQ(StoredZone(1, 1, 1), 2);
    EXPECT_FALSE(Registered());
}

// Yes stores zone 5 for the pair (1,1) and then moves to day class 2, where no weekday belongs, so
// all show ・; No on the next step drops the menu edit.
TEST_F(AccountScreen, YesStoresTheLeftPairAndNoDropsIt) {
    Answer(IDYES);
    Run([&](S& s) {
        Choose(Zone(1), 5);
        Choose(S::kDayClassId, 1);
        EXPECT_EQ(s.ShownDayClass(), 1);
        EXPECT_EQ(Text(S::kWeekdaysId), "・ ・ ・ ・ ・ ・ ・ ・ ・ ");
        EXPECT_EQ(Selected(Zone(1)), 0);
        Key(Button(1, 1), Qt::Key_Down);
        Answer(IDNO);
        Press(Step(2));
        EXPECT_EQ(s.ShownAccount(), 2);
        EXPECT_EQ(Data().m_dayClass, 1);
    });
    EXPECT_EQ(Messages(), std::vector<std::string>(2, kQuestion));
    EXPECT_EQ(StoredZone(1, 1, 1), 5);
    EXPECT_EQ(StoredMenu(2, 1, 1, 1), 0);
    // The flag is set by the earlier Yes that stored the pair.
    EXPECT_TRUE(Registered());
    EXPECT_EQ(Data().m_dayClass, 1) << "the last shown day class stays";
}

// The menu number wraps: Down from empty gives 1, Up from 1 gives 300, Up from empty gives 300,
// and Delete clears the button to 0.
TEST_F(AccountScreen, UpAndDownStepTheMenuRoundOneToThreeHundred) {
    Run([&](S&) {
        Key(Button(1, 1), Qt::Key_Down);
        EXPECT_EQ(Caption(Button(1, 1)), "001\n");
        Key(Button(1, 1), Qt::Key_Up);
        EXPECT_EQ(Caption(Button(1, 1)), "300\n");
        Key(Button(1, 1), Qt::Key_Down);
        EXPECT_EQ(Caption(Button(1, 1)), "001\n");
        Key(Button(2, 3), Qt::Key_Up);
        EXPECT_EQ(Caption(Button(2, 3)), "300\n");
        Key(Button(2, 3), Qt::Key_Up);
        EXPECT_EQ(Caption(Button(2, 3)), "299\n");
        Key(Button(2, 3), Qt::Key_Delete);
        EXPECT_EQ(Caption(Button(2, 3)), "");
        Register();
    });
    EXPECT_EQ(StoredMenu(1, 1, 1, 1), 1);
    EXPECT_EQ(StoredMenu(1, 1, 2, 3), 0);
    EXPECT_TRUE(Registered());
}

// Pressing on list row 11 (menu 12) starts the drag, which DropOn delivers to button (1,3); the
// list keeps all 300 rows.
TEST_F(AccountScreen, AMenuDraggedFromTheListLandsOnTheButton) {
    SetMenuName(12, "うどん");
    Run([&](S&) {
        auto* list = Control<CDDListBoxCtrl>(S::kMenuListId);
        DropOn drop(Control(Button(1, 3)));
        list->scrollToItem(list->item(11));
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(11)).center());
        EXPECT_EQ(Caption(Button(1, 3)), "012\nうどん");
        EXPECT_EQ(Focused(), Button(1, 3));
        EXPECT_EQ(list->GetCount(), 300);
        EXPECT_EQ(StoredMenu(1, 1, 1, 3), 0) << "nothing is stored before the pair is";
        Register();
    });
    EXPECT_EQ(StoredMenu(1, 1, 1, 3), 12);
}

// Apply stores only a changed pair and leaves the screen open, so Run returns false; the next step
// after an apply asks nothing.
TEST_F(AccountScreen, ApplyStoresTheShownPairAndStaysOpen) {
    EXPECT_FALSE(Run([&](S&) {
        Focus(Zone(2));
        Press(S::kApplyId); // unchanged: nothing stored, no flag
        EXPECT_FALSE(Registered());
        EXPECT_EQ(Focused(), S::kAccountId);
    }));
    EXPECT_FALSE(Run([&](S&) {
        EnterAccount("7");
        Choose(Zone(3), 10);
        Key(Button(3, 2), Qt::Key_Down);
        Press(S::kApplyId);
        EXPECT_TRUE(Registered());
        EXPECT_EQ(Focused(), S::kAccountId);
        EXPECT_EQ(StoredZone(1, 7, 3), 10);
        EXPECT_EQ(StoredMenu(1, 7, 3, 2), 1);
        Press(Step(2)); // stored: no question
    }));
    EXPECT_TRUE(Messages().empty());
}

// Choosing day class 3 with no edits asks nothing; the literal key is the one for day class 4,
// account 12, zone 2 chosen above.
TEST_F(AccountScreen, RegisterAndBackFollowTheShownPair) {
    Run([&](S&) {
        Choose(S::kDayClassId, 3); // unchanged pair: nothing to ask
        EnterAccount("12");
        Choose(Zone(2), 7);
        Register();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Stored("AccountTimeZone4122"), 7);
    // Back asks; Cancel stays, No closes without storing.
    Answer(IDCANCEL);
    EXPECT_FALSE(Run([&](S&) {
        Choose(Zone(1), 1);
        Back();
    }));
    Answer(IDNO);
    EXPECT_TRUE(Run([&](S&) {
        Choose(Zone(1), 1);
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>(2, kQuestion));
    EXPECT_EQ(StoredZone(1, 1, 1), 0);
}

// Zone 11 and menus 301 and -5 cannot be shown, so the zone combo has no selection and the
// captions are blank; they are not seen as changes and are kept unless edited, as Down on -5 gives
// 1.
TEST_F(AccountScreen, ValuesTheScreenCannotShowAreKeptUntilReplaced) {
    SetZone(1, 1, 1, 11);
    SetMenu(1, 1, 1, 2, 301);
    SetMenu(1, 1, 1, 3, -5);
    EXPECT_TRUE(Run([&](S&) {
        EXPECT_EQ(Selected(Zone(1)), -1);
        EXPECT_EQ(Caption(Button(1, 2)), "");
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
    Run([&](S&) {
        Choose(Zone(2), 1);
        Key(Button(1, 3), Qt::Key_Down);
        Register();
    });
    EXPECT_EQ(StoredZone(1, 1, 1), 11);
    EXPECT_EQ(StoredMenu(1, 1, 1, 2), 301);
    EXPECT_EQ(StoredMenu(1, 1, 1, 3), 1);
}

// The next-field message from the > button moves the focus to button (1,1), and the previous-field
// message from >| moves it to the day class combo.
TEST_F(AccountScreen, TheStepButtonsPassTheFocusOnToTheGrid) {
    Run([&](S& s) {
        Press(Step(2));
        s.SendMessage(WM_USER_NEXT_FIELD, Step(2), 0);
        EXPECT_EQ(Focused(), Button(1, 1));
        s.SendMessage(WM_USER_PREV_FIELD, Step(3), 0);
        EXPECT_EQ(Focused(), S::kDayClassId);
    });
}

// The account list opens with no parent widget and with m_dayClass already set to the shown day
// class 2.
TEST_F(AccountScreen, TheAccountListOpensAtTheShownDayClass) {
    Run([&](S&) {
        Choose(S::kDayClassId, 2);
        bool opened = false;
        DriveModalWindows([&] { Press(S::kAccountListId); },
                          [&](QWidget* w) {
                              auto* list = dynamic_cast<AccountList*>(w);
                              if (!list) return;
                              opened = true;
                              EXPECT_EQ(list->parentWidget(), nullptr);
                              EXPECT_EQ(Data().m_dayClass, 2);
                              list->EndDialog(0);
                          });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Screen().isVisible());
    });
}

TEST_F(AccountScreen, WritesAPictureOfTheScreen) {
    UseModel(1, 1);
    SetMenuName(1, "ハンバーグ定食");
    SetMenuName(2, "カレーライス");
    SetMenuName(3, "ラーメン");
    SetMenu(1, 1, 1, 1, 1);
    SetMenu(1, 1, 1, 2, 2);
    SetMenu(1, 1, 2, 1, 3);
    SetZone(1, 1, 1, 1);
    Data().SetStringAt(key::SalesTimeZone, 1, "1100,1400", 0);
    Run([&](S&) { Snapshot("screen07_account"); });
}

// The registry builds screen 7 by number, as the main window does.
TEST_F(AccountScreen, TheRegistryMakesScreenSeven) {
    const auto screen = CScreenRegistry::Instance().Create(7);
    auto* account = dynamic_cast<S*>(screen.get());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->GetScreenNumber(), 7);
}

} // namespace
