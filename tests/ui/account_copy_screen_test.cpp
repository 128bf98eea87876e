// Screen 9, account copy: sources and targets, the two refusals, the copy in
// order from the first target, every key of an account's registration, the
// account screen's flag; and the main window opening the account screens.
#include "support/ui/modal_driver.h"
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c04_account_layout.h"
#include "ui/screens/c07_account.h"
#include "ui/screens/c09_account_copy.h"
#include "ui/shell/quillant_dlg.h"
#include "ui/shell/screen_registry.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = C09_AccountCopy;

// The question the copy screen asks before it copies; tests compare Messages() with it to show
// that a copy got as far as asking.
constexpr const char* kConfirm = "口座コピーを行ないます。よろしいですか？";
// Screen number of the account screen: a finished copy sets this screen's changed flag, and a
// refused or declined copy leaves it clear.
constexpr int kAccountScreen = 7;

// Runs screen 9 on model 1 unless a test picks another model before Run; the helpers seed and read
// account registrations straight from the data.
class AccountCopyScreen : public ScreenFixture {
protected:
    AccountCopyScreen() { UseModel(1); }

    // The bool is what tests check after Back: the Back test expects true once the screen has
    // closed.
    bool Run(const std::function<void(S&)>& script) { return Open<S>(9, script); }

    // Gives account `a` of day class `d` a registration of its own: every
    // value is `seed` plus its place (zones 0..2, menus 3..18).
    void Seed(int d, int a, int seed) {
        // i runs on across both loops, so seed 10 gives zones 10, 11, 12, menu (1,1) 13 and menu
        // (4,4) 28.
        int i = 0;
        for (int z = 1; z <= 3; ++z) Data().SetInt(key::AccountTimeZoneKey(d, a, z), seed + i++, 0);
        for (int l = 1; l <= 4; ++l)
            for (int c = 1; c <= 4; ++c) Data().SetInt(key::AccountMenuKey(d, a, l, c), seed + i++, 0);
    }
    // The registration of account `a` of day class `d`, as Seed writes it.
    std::vector<int> Registration(int d, int a) const {
        // Reads in the same order as Seed, so a copied registration equals Seeded(seed) element by
        // element.
        std::vector<int> v;
        for (int z = 1; z <= 3; ++z) v.push_back(Stored(key::AccountTimeZoneKey(d, a, z)));
        for (int l = 1; l <= 4; ++l)
            for (int c = 1; c <= 4; ++c) v.push_back(Stored(key::AccountMenuKey(d, a, l, c)));
        return v;
    }
    // 19 values are 3 zones plus 16 menus, the same count Registration returns.
    static std::vector<int> Seeded(int seed) {
        std::vector<int> v;
        for (int i = 0; i < 19; ++i) v.push_back(seed + i);
        return v;
    }
    // Nineteen zeros: what an account that was never seeded or copied to reads as here.
    static std::vector<int> Factory() { return std::vector<int>(19, 0); }

    // Clicks account `a` in the source list (each click toggles it).
    void ToggleSource(int a) {
        auto* list = Control<CListBoxCtrl>(S::kSourceListId);
        // Scrolling first keeps the item inside the viewport, so the click point below lands on it
        // even for late accounts such as 72.
        list->scrollToItem(list->item(a - 1));
        // Accounts are 1-based and rows 0-based, so account a is row a - 1.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(a - 1)).center());
    }
    // Combo rows are 0-based, so Targets(5, 3) picks rows 4 and 2; the refusal test checks row 4.
    void Targets(int first, int last) {
        Choose(S::kFirstTargetId, first - 1);
        Choose(S::kLastTargetId, last - 1);
    }
    // Counts the highlighted rows; used to show selections survive a refusal and are cleared after
    // a copy.
    int SelectedSources() const {
        auto* list = Control<CListBoxCtrl>(S::kSourceListId);
        int n = 0;
        for (int row = 0; row < list->GetCount(); ++row) n += list->GetSel(row) ? 1 : 0;
        return n;
    }
};

TEST_F(AccountCopyScreen, ListsTheModelsAccountsInFullWidth) {
    for (int model : {1, 3}) {
        UseModel(model);
        Run([&](S& s) {
            // Model 1 has 72 accounts and model 3 has 24, and the list, the last-target combo and
            // the captions all follow that count.
            const int count = model == 1 ? 72 : 24;
            EXPECT_EQ(s.windowTitle().toStdString(), "コピー（口座）");
            auto* list = Control<CListBoxCtrl>(S::kSourceListId);
            ASSERT_EQ(list->GetCount(), count);
            EXPECT_EQ(list->item(0)->text().toStdString(), "口座０１");
            EXPECT_EQ(list->item(count - 1)->text().toStdString(), count == 72 ? "口座７２" : "口座２４");
            EXPECT_EQ(Control<QComboBox>(S::kLastTargetId)->count(), count);
            EXPECT_EQ(Text(S::kFirstTargetId), "口座０１");
            EXPECT_EQ(Text(S::kSourceDayClassId), "区分１");
            // Four day classes in the target combo.
            EXPECT_EQ(Control<QComboBox>(S::kTargetDayClassId)->count(), 4);
            EXPECT_EQ(SelectedSources(), 0);
        });
    }
}

// Two refusals in turn: no source selected puts the focus on the source list, and a first target
// after the last (5 after 3) puts it on the last target.
TEST_F(AccountCopyScreen, ACopyWithoutSourceOrWithTargetsBackwardsIsRefused) {
    Seed(1, 1, 10);
    Run([&](S&) {
        Targets(5, 3);
        Register();
        EXPECT_EQ(Focused(), S::kSourceListId);
        ToggleSource(1);
        Register();
        EXPECT_EQ(Focused(), S::kLastTargetId);
        EXPECT_EQ(SelectedSources(), 1) << "the selections stay";
        // Row 4 is account 5: a refusal keeps the chosen first target as well as the sources.
        EXPECT_EQ(Selected(S::kFirstTargetId), 4);
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"コピー元の口座番号を選択してください。",
                                                    "コピー先の口座番号が正しくありません。"}));
    // Account 3 lay in the refused range and still reads as factory zeros.
    EXPECT_EQ(Registration(1, 3), Factory());
    EXPECT_FALSE(Data().IsScreenChanged(kAccountScreen));
}

// Two sources land in list order on accounts 10 and 11; with more than one source the last-target
// combo is disabled and its value ignored.
TEST_F(AccountCopyScreen, SeveralSourcesLandOnConsecutiveAccountsFromTheFirstTarget) {
    Seed(1, 3, 100);
    Seed(1, 5, 200);
    Run([&](S&) {
        ToggleSource(3);
        // The last target can be used only while exactly one source is selected.
        EXPECT_TRUE(Usable(S::kLastTargetId));
        ToggleSource(5);
        EXPECT_FALSE(Usable(S::kLastTargetId));
        Targets(10, 2); // the last target plays no part
        Register();
        // The screen stays open with its selections reset.
        EXPECT_EQ(SelectedSources(), 0);
        EXPECT_EQ(Selected(S::kFirstTargetId), 0);
        // Picking a new source enables it again.
        EXPECT_FALSE(Usable(S::kLastTargetId)) << "until the user changes the sources";
        ToggleSource(1);
        EXPECT_TRUE(Usable(S::kLastTargetId));
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{kConfirm});
    EXPECT_EQ(Registration(1, 10), Seeded(100));
    EXPECT_EQ(Registration(1, 11), Seeded(200));
    // Only as many accounts as there are sources are written: 12 and 9 stay untouched.
    EXPECT_EQ(Registration(1, 12), Factory());
    EXPECT_EQ(Registration(1, 9), Factory());
}

// A single source fills the whole range 1..72, its own account 40 included; other day classes are
// untouched.
TEST_F(AccountCopyScreen, OneSourceGoesToEveryTargetItselfIncluded) {
    Seed(1, 40, 50);
    Run([&](S&) {
        ToggleSource(40);
        Targets(1, 72);
        Register();
    });
    for (int a : {1, 39, 40, 41, 72}) EXPECT_EQ(Registration(1, a), Seeded(50)) << a;
    EXPECT_EQ(Registration(2, 1), Factory());
}

TEST_F(AccountCopyScreen, CopiesBetweenDayClassesAndOntoItself) {
    Seed(2, 4, 30);
    Seed(1, 6, 70);
    Run([&](S&) {
        // Rows are 0-based: row 1 is 区分２ (day class 2) and row 3 is 区分４ (day class 4).
        Choose(S::kSourceDayClassId, 1);
        Choose(S::kTargetDayClassId, 3);
        ToggleSource(4);
        Targets(4, 5);
        Register();
        ToggleSource(6);
        Targets(6, 6);
        Register();
    });
    EXPECT_EQ(Registration(4, 4), Seeded(30));
    EXPECT_EQ(Registration(4, 5), Seeded(30));
    // Day class 2 account 5 was not a target, so only day class 4 received the copy.
    EXPECT_EQ(Registration(2, 5), Factory());
    EXPECT_EQ(Registration(1, 6), Seeded(70));
}

// Sources 1, 2, 3 go to 2, 3, 4, and account 3 gets account 2's old 200, not the 100 just written
// to 2: each target takes its source's value from before the copy.
TEST_F(AccountCopyScreen, TargetsOverlappingSourcesTakeTheSourcesOldValues) {
    Seed(1, 1, 100);
    Seed(1, 2, 200);
    Seed(1, 3, 300);
    Run([&](S&) {
        ToggleSource(1);
        ToggleSource(2);
        ToggleSource(3);
        Targets(2, 2);
        Register();
    });
    EXPECT_EQ(Registration(1, 1), Seeded(100));
    EXPECT_EQ(Registration(1, 2), Seeded(100));
    EXPECT_EQ(Registration(1, 3), Seeded(200));
    EXPECT_EQ(Registration(1, 4), Seeded(300));
}

// Model 3 has 24 accounts: source 23 goes to 24, and source 24 would go to 25, which is dropped
// without any message beyond the confirmation.
TEST_F(AccountCopyScreen, TargetsPastTheLastAccountAreLeftOutSilently) {
    UseModel(3);
    Seed(1, 23, 10);
    Seed(1, 24, 20);
    Run([&](S&) {
        ToggleSource(23);
        ToggleSource(24);
        Targets(24, 24);
        Register();
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{kConfirm});
    EXPECT_EQ(Registration(1, 24), Seeded(10));
    EXPECT_EQ(Registration(1, 25), Factory()) << "account 25 is not one of the 24";
}

// Answer queues the reply to the confirmation; with No the selections stay, nothing is written and
// the account screen is not flagged.
TEST_F(AccountCopyScreen, NoToTheQuestionCopiesNothing) {
    Seed(1, 1, 10);
    Answer(IDNO);
    Run([&](S&) {
        ToggleSource(1);
        Targets(2, 3);
        Register();
        EXPECT_EQ(SelectedSources(), 1);
    });
    EXPECT_EQ(Registration(1, 2), Factory());
    EXPECT_FALSE(Data().IsScreenChanged(kAccountScreen));
}

// The copy writes at once, so Back has no change to ask about; the flag goes to the account
// screen, not to screen 9.
TEST_F(AccountCopyScreen, BackAfterACopyAsksNothingAndTheAccountScreenShowsIt) {
    Seed(1, 1, 10);
    EXPECT_TRUE(Run([&](S&) {
        ToggleSource(1);
        Targets(2, 2);
        Register();
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{kConfirm});
    EXPECT_TRUE(Data().IsScreenChanged(kAccountScreen));
    EXPECT_FALSE(Registered()) << "the copy screen has no flag of its own";
}

TEST_F(AccountCopyScreen, WritesAPictureOfTheScreen) {
    Run([&](S&) {
        ToggleSource(3);
        ToggleSource(5);
        Targets(10, 10);
        Snapshot("screen09_account_copy");
    });
}

// The main window's buttons of screens 4, 7 and 9 (slots 3, 6 and 8 of the
// staff tab) open the account screens.
TEST_F(AccountCopyScreen, TheMainWindowOpensTheAccountScreens) {
    // The main window reads its model from the ini setting rather than from UseModel.
    SetIniModel(1);
    std::vector<int> opened;
    RunMain([&](CQuillantDlg& dlg) {
        // Slots 3, 6 and 8 after IDC_SCREEN_FIRST are the buttons of screens 4, 7 and 9.
        for (int slot : {3, 6, 8}) {
            // The first lambda presses the slot's button; the second receives the windows that
            // open, records the three account screens and closes every setting screen with Back so
            // the next slot can be pressed.
            DriveModalWindows(
                [&] { dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST + slot, 0); },
                [&](QWidget* w) {
                    auto* screen = dynamic_cast<CSettingScreen*>(w);
                    // Windows that are not setting screens are left alone.
                    if (!screen) return;
                    if (dynamic_cast<C04_AccountLayout*>(w) || dynamic_cast<C07_Account*>(w) ||
                        dynamic_cast<S*>(w))
                        opened.push_back(screen->GetScreenNumber());
                    QTest::mouseClick(screen->GetDlgItem(IDC_BACK), Qt::LeftButton);
                });
        }
    });
    // One entry per slot in order shows each button opened its own screen exactly once.
    EXPECT_EQ(opened, (std::vector<int>{4, 7, 9}));
    // None of the three screens was changed, so Back asked nothing.
    EXPECT_TRUE(Messages().empty());
}

} // namespace
