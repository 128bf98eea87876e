// The soft-key screen: the function of each key, the まとめ買い count that is
// editable only while the key buys in bulk, and the checks of the counts.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c05_soft_key.h"

#include <QComboBox>

namespace {

using S = C05_SoftKey;

// Positions in the soft-key function list.
constexpr int kNone = 0;
// List position of まとめ買い; only a key on this position has an editable count.
constexpr int kBulk = 1;
constexpr int kExchange = 2;
constexpr int kChange = 4;

// Control ids from a 1-based key number: key 1 uses kFirstComboId, key 8 uses kFirstComboId + 7.
int ComboOf(int n) { return S::kFirstComboId + n - 1; }
int CountOf(int n) { return S::kFirstCountId + n - 1; }

class SoftKeyScreen : public ScreenFixture {
protected:
    SoftKeyScreen() { UseModel(1); }
    // Opens screen 5 on the model-1 store set up by the constructor.
    bool Open(const std::function<void(S&)>& script) { return ScreenFixture::Open<S>(5, script); }
    // Function position stored for key n.
    int Function(int n) const { return StoredAt(key::SoftKey, n); }
    // まとめ買い count stored for key n.
    int Count(int n) const { return StoredAt(key::BulkCount, n); }
};

TEST_F(SoftKeyScreen, LoadsTheFactoryKeys) {
    Open([&](S& s) {
        // Factory setup: keys 1–4 buy in bulk with counts 1–4, keys 5–7 have no function, and key
        // 8 is on change. Only the first four counts are editable.
        const int functions[] = {kBulk, kBulk, kBulk, kBulk, kNone, kNone, kNone, kChange};
        const char* counts[] = {"1", "2", "3", "4", "1", "1", "1", "1"};
        for (int n = 1; n <= S::kKeys; ++n) {
            EXPECT_EQ(Selected(ComboOf(n)), functions[n - 1]) << n;
            EXPECT_EQ(Text(CountOf(n)), counts[n - 1]) << n;
            EXPECT_EQ(Usable(CountOf(n)), n <= 4) << n;
        }
        // Position 13 of the list reads ＩＣカード３.
        Choose(ComboOf(8), 13);
        EXPECT_EQ(Text(ComboOf(8)), "ＩＣカード３");
        EXPECT_EQ(Text(S::kHintId), "※まとめ買い枚数（1～20）");
        EXPECT_EQ(s.windowTitle().toStdString(), "ソフトキー");
    });
}

TEST_F(SoftKeyScreen, ChoosingBulkPurchaseEnablesTheCountAndAnotherFunctionDisablesIt) {
    EXPECT_TRUE(Open([&](S&) {
        Choose(ComboOf(5), kBulk);
        EXPECT_TRUE(Usable(CountOf(5)));
        Type(CountOf(5), "7");
        Choose(ComboOf(2), kExchange);
        EXPECT_FALSE(Usable(CountOf(2)));
        // Leaving bulk purchase disables the count but keeps its text.
        EXPECT_EQ(Text(CountOf(2)), "2");
        Register();
    }));
    EXPECT_EQ(Function(5), kBulk);
    EXPECT_EQ(Count(5), 7);
    // A key set to another function keeps its count.
    EXPECT_EQ(Function(2), kExchange);
    EXPECT_EQ(Count(2), 2);
    EXPECT_TRUE(Registered());
}

TEST_F(SoftKeyScreen, AWrongCountKeepsTheKeyOnBulkPurchase) {
    for (const char* count : {"", "0", "25"}) {
        boxes.Clear();
        EXPECT_FALSE(Open([&](S&) {
            // The count as it stands, before leaving it could refill it.
            SetText(CountOf(3), count);
            auto* combo = Control<QComboBox>(ComboOf(3));
            combo->setCurrentIndex(kExchange);
            // Emitting activated copies what a user pick sends. The screen then rejects the
            // change, puts the key back on bulk purchase and focuses the count.
            emit combo->activated(kExchange);
            EXPECT_EQ(Selected(ComboOf(3)), kBulk) << count;
            EXPECT_TRUE(Usable(CountOf(3))) << count;
            EXPECT_EQ(Focused(), CountOf(3)) << count;
        })) << count;
        // Empty, 0 and 25 each raise the same stop box, and Open reports false.
        EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"}) << count;
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    }
    EXPECT_EQ(Function(3), kBulk);
    // Key 3 keeps its factory function and count 3 in the store.
    EXPECT_EQ(Count(3), 3);
}

TEST_F(SoftKeyScreen, ACountOf21BlocksRegistering) {
    EXPECT_FALSE(Open([&](S&) {
        // 21 is one above the hint's upper limit of 20.
        Type(CountOf(2), "21");
        Register();
        EXPECT_EQ(Focused(), CountOf(2));
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(Count(2), 2);
    EXPECT_FALSE(Registered());
}

TEST_F(SoftKeyScreen, ACountLeftBehindByAnotherFunctionIsNotAChange) {
    EXPECT_TRUE(Open([&](S& s) {
        Choose(ComboOf(5), kBulk);
        Type(CountOf(5), "7");
        // Going back to no function makes the typed 7 no longer count as a change.
        Choose(ComboOf(5), kNone);
        EXPECT_FALSE(Usable(CountOf(5)));
        EXPECT_FALSE(s.IsChanged());
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
    // The store keeps the factory count of 1.
    EXPECT_EQ(Count(5), 1);
    EXPECT_FALSE(Registered());
}

TEST_F(SoftKeyScreen, AnInvalidCountOfAKeyWithoutBulkPurchaseIsKeptAsStored) {
    // A count read from a file that the user cannot edit is neither checked
    // nor compared, and goes back to the store as it came.
    Data().SetIntAt(key::BulkCount, 6, 0, 0);
    EXPECT_TRUE(Open([&](S& s) {
        EXPECT_FALSE(Usable(CountOf(6)));
        EXPECT_FALSE(s.IsChanged());
        Choose(ComboOf(7), kExchange);
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Count(6), 0);
    EXPECT_EQ(Function(7), kExchange);
    EXPECT_TRUE(Registered());
}

TEST_F(SoftKeyScreen, AStoredFunctionOutsideTheListShowsNoneAndIsKept) {
    // Position 40 is outside the function list.
    Data().SetIntAt(key::SoftKey, 6, 40, 0);
    EXPECT_TRUE(Open([&](S& s) {
        // The combo shows no selection (-1) for it.
        EXPECT_EQ(Selected(ComboOf(6)), -1);
        EXPECT_FALSE(Usable(CountOf(6)));
        EXPECT_FALSE(s.IsChanged());
        Choose(ComboOf(1), kChange);
        Register();
    }));
    // The out-of-list value goes back to the store unchanged.
    EXPECT_EQ(Function(6), 40);
    EXPECT_EQ(Function(1), kChange);
}

TEST_F(SoftKeyScreen, MainWindowOpensTheScreenAndRegisteringUnchangedSetsNoFlag) {
    // Opens screen 5 through the main window on model 1.
    EXPECT_TRUE(OpenFromMainWindow(1, 5, [&](CSettingScreen& s) {
        EXPECT_NE(dynamic_cast<S*>(&s), nullptr);
        Register();
    }));
    // Registering without a change sets no changed flag.
    EXPECT_FALSE(Registered());
}

TEST_F(SoftKeyScreen, WritesAPictureOfTheScreen) {
    Open([&](S&) { Snapshot("screen05_soft_key"); });
}

} // namespace
