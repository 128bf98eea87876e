// Screen 4, account layout: which combos each model uses and how they are
// labelled, the panel of ＫＸ－Ｐ, the two fill buttons, what counts as a
// change and what is stored.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/screens/c04_account_layout.h"
#include "ui/shell/screen_registry.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using S = C04_AccountLayout;

// Maps a 1-based position to its control id, so Combo(1) is kFirstComboId and Combo(72) is
// kFirstComboId + 71.
constexpr int Combo(int position) { return S::kFirstComboId + position - 1; }
constexpr int Label(int position) { return S::kFirstLabelId + position - 1; }

// Positions of the list on model 1 (72 accounts): 0 未使用, 1..72 accounts,
// then 標準 (73) ... おつり (78).
constexpr int kUnused = 0;
// The change-button combo takes this value after either fill button, and it is stored in layout
// slot 73.
constexpr int kChangeOnP = 78;

// Each test picks a model and runs screen 4; the layout keys are seeded directly in the data.
class AccountLayoutScreen : public ScreenFixture {
protected:
    // Model 3 with extended account use turned on gives 36 accounts instead of 24, as the map
    // table shows.
    void UseKxR36() {
        UseModel(3);
        Data().ApplyAccountExUse(1);
    }
    bool Run(const std::function<void(S&)>& script) { return Open<S>(4, script); }
};

// One expected mapping: for each model, the 1-based combo that shows each logical position.
struct MapCase {
    const char* name;
    int model;
    bool extended;
    int accounts;
    // Combo (1..72) of each logical position 1, 2, ...
    std::vector<int> combos;
};

// Inclusive on both ends: Range(1, 4) is 1, 2, 3, 4.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The grid rows are eight combos wide, so combos 1-4, 9-12 … 41-44 are the left four columns of
// six rows: 24 combos.
const std::vector<int> kLeftFourColumns =
    Join({Range(1, 4), Range(9, 12), Range(17, 20), Range(25, 28), Range(33, 36), Range(41, 44)});

// KxQ skips 5-8 and 13-16 (4 + 4 + 56 = 64); KxR36 adds columns 7 and 8 of each row to the 24 (24
// + 12 = 36); model 0 uses no combos.
const MapCase kMapCases[] = {
    {"KxP", 1, false, 72, Range(1, 72)},
    {"KxQ", 2, false, 64, Join({Range(1, 4), Range(9, 12), Range(17, 72)})},
    {"KxR24", 3, false, 24, kLeftFourColumns},
    {"KxR36", 3, true, 36, Join({kLeftFourColumns, {7, 8, 15, 16, 23, 24, 31, 32, 39, 40, 47, 48}})},
    {"NoModel", 0, false, 0, {}},
};

TEST_F(AccountLayoutScreen, EachModelUsesItsCombosLabelledInLogicalOrder) {
    for (const MapCase& c : kMapCases) {
        SCOPED_TRACE(c.name);
        // Model 0 is made by loading model 1 and then clearing the terminal type.
        if (c.model == 0) {
            UseModel(1);
            app->m_ini.m_termType = 0;
        } else if (c.extended) {
            UseKxR36();
        } else {
            UseModel(c.model);
        }
        std::vector<int> map;
        // PositionMap returns 0-based combo indexes; adding 1 makes them comparable with the
        // 1-based table.
        for (int index : S::PositionMap(c.model, c.accounts)) map.push_back(index + 1);
        EXPECT_EQ(map, c.combos);
        Run([&](S&) {
            std::set<int> used(c.combos.begin(), c.combos.end());
            for (std::size_t k = 0; k < c.combos.size(); ++k) {
                // Each used combo is labelled with its logical position: on KxQ, position 9 sits
                // on combo 17.
                EXPECT_EQ(Text(Label(c.combos[k])), std::to_string(k + 1)) << "position " << k + 1;
                EXPECT_TRUE(Usable(Combo(c.combos[k])));
            }
            // Every combo outside the map is disabled, unlabelled and has no entries.
            for (int p = 1; p <= S::kPositions; ++p) {
                if (used.count(p)) continue;
                EXPECT_FALSE(Usable(Combo(p))) << "combo " << p;
                EXPECT_EQ(Text(Label(p)), "") << "label " << p;
                EXPECT_EQ(Control<QComboBox>(Combo(p))->count(), 0) << "combo " << p;
            }
            // The change-button combo and the panel radios exist only on model 1.
            EXPECT_EQ(Usable(S::kChangeComboId), c.model == 1);
            EXPECT_EQ(Usable(S::kFirstPanelRadioId), c.model == 1);
            EXPECT_EQ(Usable(S::kPanelGroupId), c.model == 1);
        });
    }
}

TEST_F(AccountLayoutScreen, ModelQLeavesTheRightHalvesOfRowsOneAndTwoEmpty) {
    UseModel(2);
    Run([&](S&) {
        for (int p : {5, 6, 7, 8, 13, 14, 15, 16}) {
            EXPECT_FALSE(Usable(Combo(p)));
            EXPECT_EQ(Text(Label(p)), "");
        }
        EXPECT_EQ(Text(Label(17)), "9");
    });
}

// Layout slot 1 holds list position 5, slot 2 おつり (78) and slot 73, the change button, 標準 (73).
TEST_F(AccountLayoutScreen, CombosShowTheStoredListPositions) {
    UseModel(1);
    Data().SetIntAt(key::AccountLayOut, 1, 5, 0);
    Data().SetIntAt(key::AccountLayOut, 2, kChangeOnP, 0);
    Data().SetIntAt(key::AccountLayOut, 73, 73, 0);
    Run([&](S&) {
        EXPECT_EQ(Selected(Combo(1)), 5);
        EXPECT_EQ(Text(Combo(1)), "口座05");
        EXPECT_EQ(Text(Combo(2)), "おつり");
        EXPECT_EQ(Text(S::kChangeComboId), "標準");
        // 92 entries: 未使用, 72 accounts, then 19 more items starting at 標準.
        EXPECT_EQ(Control<QComboBox>(Combo(1))->count(), 1 + 72 + 19);
        EXPECT_EQ(Screen().windowTitle().toStdString(), "口座レイアウト");
    });
}

// The left panel covers combos 1-4 and 9-12 and the right panel 5-8 and 13-16; choosing a panel
// disables its combos and sets them to 未使用.
TEST_F(AccountLayoutScreen, LeftPanelEmptiesAndLocksTheUpperLeftBlock) {
    UseModel(1);
    for (int p = 1; p <= 16; ++p) Data().SetIntAt(key::AccountLayOut, p, p, 0);
    Run([&](S&) {
        EXPECT_EQ(Selected(S::kFirstPanelRadioId), 0);
        Click(S::kFirstPanelRadioId + 1); // 左側パネル使用
        for (int p : {1, 2, 3, 4, 9, 10, 11, 12}) {
            EXPECT_FALSE(Usable(Combo(p))) << p;
            EXPECT_EQ(Selected(Combo(p)), kUnused) << p;
        }
        for (int p : {5, 6, 7, 8, 13, 14, 15, 16}) EXPECT_EQ(Selected(Combo(p)), p) << p;
        Click(S::kFirstPanelRadioId); // 使用しない
        for (int p : {1, 2, 3, 4, 9, 10, 11, 12}) {
            EXPECT_TRUE(Usable(Combo(p))) << p;
            // Leaving the panel re-enables its combos but does not bring back their earlier
            // values.
            EXPECT_EQ(Selected(Combo(p)), kUnused) << "enabling restores nothing";
        }
        Click(S::kFirstPanelRadioId + 2); // 右側パネル使用
        EXPECT_TRUE(Usable(Combo(1)));
        for (int p : {5, 6, 7, 8, 13, 14, 15, 16}) EXPECT_EQ(Selected(Combo(p)), kUnused) << p;
        Register();
    });
    EXPECT_TRUE(Registered());
    EXPECT_EQ(Stored(key::AccountPanel), 2);
    // 1 and 9 were emptied by the left panel and never restored, and 5 and 16 by the right, so all
    // four are stored as 0.
    for (int p : {1, 5, 9, 16}) EXPECT_EQ(StoredAt(key::AccountLayOut, p), kUnused) << p;
}

// With panel 1 stored, combo 1 shows 未使用 while slot 1 holds 5, yet Back asks nothing and 5 is
// kept: combos under the panel are not compared.
TEST_F(AccountLayoutScreen, CombosCoveredByThePanelAreLeftOutOfTheChangedTest) {
    UseModel(1);
    Data().SetInt(key::AccountPanel, 1, 0);
    Data().SetIntAt(key::AccountLayOut, 1, 5, 0); // shown as 未使用 under the panel
    EXPECT_TRUE(Run([&](S&) {
        EXPECT_FALSE(Usable(Combo(1)));
        EXPECT_EQ(Selected(Combo(1)), kUnused);
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredAt(key::AccountLayOut, 1), 5);

    // The panel radios are compared.
    Answer(IDNO);
    EXPECT_TRUE(Run([&](S&) {
        Click(S::kFirstPanelRadioId);
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(Stored(key::AccountPanel), 1);
    EXPECT_FALSE(Registered());
}

// 未使用 clears every position but puts the change combo on おつり (78); the default button numbers
// position p with account p and puts the change combo back on 78 even after it was moved to 3.
TEST_F(AccountLayoutScreen, DefaultAccountsNumberEveryPositionAndTheChangeButton) {
    UseModel(1);
    Run([&](S&) {
        Press(S::kAllUnusedId);
        for (int p : {1, 40, 72}) EXPECT_EQ(Selected(Combo(p)), kUnused);
        EXPECT_EQ(Selected(S::kChangeComboId), kChangeOnP);
        Choose(S::kChangeComboId, 3);
        Press(S::kDefaultAccountsId);
        for (int p = 1; p <= 72; ++p) ASSERT_EQ(Selected(Combo(p)), p) << p;
        EXPECT_EQ(Selected(S::kChangeComboId), kChangeOnP);
        Register();
    });
    for (int p : {1, 9, 72}) EXPECT_EQ(StoredAt(key::AccountLayOut, p), p);
    EXPECT_EQ(StoredAt(key::AccountLayOut, 73), kChangeOnP);
}

// Stored panel 2 covers combo 5, so the fill leaves it at 未使用 while combos 1 and 17 get their
// numbers.
TEST_F(AccountLayoutScreen, FillButtonsLeaveCombosUnderThePanelAlone) {
    UseModel(1);
    Data().SetInt(key::AccountPanel, 2, 0);
    Run([&](S&) {
        Press(S::kDefaultAccountsId);
        EXPECT_EQ(Selected(Combo(1)), 1);
        EXPECT_EQ(Selected(Combo(5)), kUnused);
        EXPECT_EQ(Selected(Combo(17)), 17);
    });
}

// On KxR36 the default button numbers the left four columns 1..24 in logical order and sets the
// extended columns to 未使用; stored slots follow logical positions, so slot 25 is 0.
TEST_F(AccountLayoutScreen, DefaultAccountsOnKxRSetTheExtendedColumnsToUnused) {
    UseKxR36();
    Run([&](S&) {
        Press(S::kAllUnusedId);
        Press(S::kDefaultAccountsId);
        const std::vector<int> left = kLeftFourColumns;
        for (std::size_t k = 0; k < left.size(); ++k)
            EXPECT_EQ(Text(Combo(left[k])), "口座" + std::string(k < 9 ? "0" : "") + std::to_string(k + 1));
        for (int p : {7, 8, 15, 48}) EXPECT_EQ(Text(Combo(p)), "未使用") << p;
        Register();
    });
    EXPECT_EQ(StoredAt(key::AccountLayOut, 24), 24);
    EXPECT_EQ(StoredAt(key::AccountLayOut, 25), kUnused);
    EXPECT_EQ(Stored(key::AccountExUse), 1);
}

// Model 2 has no change combo or panel, so slot 73 keeps its preset 7, the panel keeps 2, and
// extended use is written as 0.
TEST_F(AccountLayoutScreen, OtherModelsNeverWriteTheChangeButton) {
    UseModel(2);
    Data().SetIntAt(key::AccountLayOut, 73, 7, 1); // the factory has none here
    Data().SetInt(key::AccountPanel, 2, 0);
    Run([&](S&) {
        EXPECT_FALSE(Usable(S::kChangeComboId));
        // Combo 17 is position 9 on KxQ; it stays usable even with a panel stored, because model 2
        // has no panel.
        EXPECT_TRUE(Usable(Combo(5 + 12))); // position 9
        Choose(Combo(1), 3);
        Register();
    });
    EXPECT_TRUE(Registered());
    EXPECT_EQ(StoredAt(key::AccountLayOut, 1), 3);
    EXPECT_EQ(StoredAt(key::AccountLayOut, 73), 7);
    EXPECT_EQ(Stored(key::AccountPanel), 2);
    EXPECT_EQ(Stored(key::AccountExUse), 0);
}

// Slot 2 holds 200, outside the list, so combo 2 has no selection (-1); it counts as unchanged and
// is written back as it was, and so is the out-of-range panel value 7.
TEST_F(AccountLayoutScreen, APositionOutsideTheListIsWrittenBackUnchanged) {
    UseModel(3);
    Data().SetIntAt(key::AccountLayOut, 2, 200, 0);
    Data().SetInt(key::AccountPanel, 7, 0);
    EXPECT_TRUE(Run([&](S&) {
        EXPECT_EQ(Selected(Combo(2)), -1);
        Back(); // nothing to ask
    }));
    EXPECT_TRUE(Messages().empty());
    Run([&](S&) {
        Choose(Combo(1), 4);
        Register();
    });
    EXPECT_EQ(StoredAt(key::AccountLayOut, 1), 4);
    EXPECT_EQ(StoredAt(key::AccountLayOut, 2), 200);
    EXPECT_EQ(Stored(key::AccountPanel), 7);
}

// Register with nothing changed closes without setting the flag; a combo changed and set back also
// counts as unchanged, so Back asks nothing.
TEST_F(AccountLayoutScreen, UnchangedBackAndRegisterMarkNothing) {
    UseModel(1);
    EXPECT_TRUE(Run([&](S&) { Register(); }));
    EXPECT_FALSE(Registered());
    EXPECT_TRUE(Run([&](S&) {
        const int stored = Selected(Combo(3));
        Choose(Combo(3), 9);
        Choose(Combo(3), stored);
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AccountLayoutScreen, WritesAPictureOfTheScreen) {
    UseModel(1);
    Data().SetInt(key::AccountPanel, 1, 0);
    Run([&](S&) {
        Press(S::kDefaultAccountsId);
        Snapshot("screen04_account_layout");
    });
}

// The registry builds screen 4 by number, the same route the main window uses.
TEST_F(AccountLayoutScreen, TheRegistryMakesScreenFour) {
    const auto screen = CScreenRegistry::Instance().Create(4);
    auto* layout = dynamic_cast<S*>(screen.get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetScreenNumber(), 4);
}

} // namespace
