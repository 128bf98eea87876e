// Screen 33, the P card: card types in price bands, the purchase / issue
// pair rule of the deposit and sales accounts, steps and ranges.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/screens/c33_pcard.h"

namespace {

// The whole message list expected when a range check refuses the screen; Messages() is compared as
// a list, so any extra box would fail too.
const std::vector<std::string> kInputError{"入力項目に誤りがあります。"};

class PCardScreen : public ScreenFixture {
protected:
    // Every test starts from model 1's factory store, so the factory values and hints checked
    // below are that model's.
    PCardScreen() { UseModel(1); }

    // Registers the screen after `edit`; returns the focused field when the
    // check failed, 0 when it registered.
    int RegisterWith(const std::function<void()>& edit) {
        // Stays 0 unless the screen is still visible after Register(): a screen that registered
        // has closed, so visibility is what tells a refusal from success.
        int focus = 0;
        Open<C33_PCard>(33, [&](C33_PCard&) {
            edit();
            Register();
            if (Screen().isVisible()) focus = Focused();
        });
        return focus;
    }
};

TEST_F(PCardScreen, FactoryValuesAndHintsLoad) {
    Open<C33_PCard>(33, [&](C33_PCard&) {
        // Type t's buttons start at 10401 + 4 * t; Selected gives the offset of the chosen one,
        // where a later test shows offset 1 is price A and 3 price C.
        for (int t = 0; t < C33_PCard::kCardTypes; ++t) EXPECT_EQ(Selected(10401 + 4 * t), 0) << t;
        EXPECT_EQ(Text(10201), "0");
        EXPECT_EQ(Text(10211), "30000");
        EXPECT_EQ(Text(10101), "（0～30000）");
        EXPECT_EQ(Text(10103), "円（10～99990）");
        EXPECT_EQ(Selected(10465), 1);
        Snapshot("screen33_pcard");
    });
}

TEST_F(PCardScreen, PurchaseAndIssueGoInPairs) {
    struct Case {
        const char *purchase, *issue;
        int focus; // 0: registers
    };
    // A purchase without an issue focuses the issue field and the reverse focuses the purchase
    // field; both zero or both set register, and the last case's values are the ones stored.
    for (const Case& c : {Case{"1000", "0", 10205}, Case{"0", "1000", 10202}, Case{"0", "0", 0},
                          Case{"1000", "1200", 0}}) {
        EXPECT_EQ(RegisterWith([&] {
                      Type(10202, c.purchase);
                      Type(10205, c.issue);
                      Click(10406); // card type 1 to price A, so the screen is changed
                  }),
                  c.focus)
            << c.purchase << " / " << c.issue;
    }
    EXPECT_EQ(StoredAt(key::PCardDepositPurchase, 2), 1000);
    EXPECT_EQ(StoredAt(key::PCardDepositIssue, 2), 1200);
    EXPECT_EQ(Stored(key::PCardType1), 1);
}

TEST_F(PCardScreen, AmountsFollowTheStepAndTheRange) {
    struct Case {
        int id;
        const char* text;
        bool passes;
    };
    // For 10207, 1005 fails where 1000 passes and 30005 lies past 30000; for 10211, 15 fails where
    // 10 and 99990 pass.
    for (const Case& c : {Case{10207, "1005", false}, Case{10207, "1000", true}, Case{10207, "30000", true},
                          Case{10207, "30005", false}, Case{10211, "10", true}, Case{10211, "99990", true},
                          Case{10211, "15", false}}) {
        boxes.Clear();
        const int focus = RegisterWith([&] {
            // Both pair fields are zeroed so the pair rule stays quiet; a value in 10207 gets 1000
            // in its partner 10209, since a lone amount would trip the pair rule instead of the
            // range check under test.
            Type(10207, "0");
            Type(10209, "0");
            Type(c.id, c.text);
            if (c.id == 10207) Type(10209, "1000");
        });
        EXPECT_EQ(focus == 0, c.passes) << c.id << " " << c.text;
        if (!c.passes) {
            EXPECT_EQ(focus, c.id);
        }
    }
}

TEST_F(PCardScreen, AnEmptyAmountFailsItsRangeCheck) {
    // An emptied amount is not taken as zero: the range check refuses it and keeps the focus on
    // the field.
    EXPECT_EQ(RegisterWith([&] { SetText(10203, ""); }), 10203);
    EXPECT_EQ(Messages(), kInputError);
}

TEST_F(PCardScreen, CardTypesAndCardAdditionAreStored) {
    EXPECT_EQ(RegisterWith([&] {
                  Click(10401 + 4 * 15 + 3); // type F: price C
                  Click(10401 + 4 * 10 + 1); // type A: price A
                  Click(10465);              // する
              }),
              0);
    // Each type stores the offset of its chosen button, an untouched type keeps 0, and the 10465
    // button stores 0.
    EXPECT_EQ(Stored(key::PCardTypeF), 3);
    EXPECT_EQ(Stored(key::PCardTypeA), 1);
    EXPECT_EQ(Stored(key::PCardType0), 0);
    EXPECT_EQ(Stored(key::PCardAdd), 0);
    EXPECT_TRUE(Registered());
}

TEST_F(PCardScreen, AStoredTypeOutsideTheBandsShowsNoneAndIsKept) {
    // 7 is past the button offsets 0 to 3, so no button shows it; the price edit gives the screen
    // a change to register, and the 7 survives it.
    Data().SetInt(key::PCardType3, 7, 0);
    EXPECT_EQ(RegisterWith([&] {
                  EXPECT_EQ(Selected(10401 + 4 * 3), -1);
                  Type(10211, "20000");
              }),
              0);
    EXPECT_EQ(Stored(key::PCardType3), 7);
    EXPECT_EQ(Stored(key::PCardLimitPrice), 20000);
}

} // namespace
