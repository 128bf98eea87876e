// Screens 26 and 27, sales-promotion display times and accepted money: range
// checks, the step code of the largest amount and the note rows per model.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/screens/c26_sales_promotion.h"
#include "ui/screens/c27_money_type.h"

namespace {

// Uses model 1; tests that need another model call UseModel before opening.
class MoneyScreens : public ScreenFixture {
protected:
    MoneyScreens() { UseModel(1); }
};

TEST_F(MoneyScreens, PromotionTimesFromZeroToNinetyNineAreStored) {
    // Index 2 holds 15 before opening, so its field shows it and, left untouched, it is stored
    // back unchanged.
    Data().SetIntAt(key::SalesPromotionPitture, 2, 15, 0);
    EXPECT_TRUE(Open<C26_SalesPromotion>(26, [&](C26_SalesPromotion& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "販促用表示");
        EXPECT_EQ(Text(10202), "15");
        // Each of the three fields has the same 0 to 99 hint label.
        for (int id : {10101, 10102, 10103}) EXPECT_EQ(Text(id), "秒（0～99）") << id;
        Type(10201, "0");
        Type(10203, "99");
        // Both ends of the range are accepted, and the screen closes, so Open returns true.
        Register();
    }));
    EXPECT_EQ(StoredAt(key::SalesPromotionPitture, 1), 0);
    EXPECT_EQ(StoredAt(key::SalesPromotionPitture, 2), 15);
    EXPECT_EQ(StoredAt(key::SalesPromotionPitture, 3), 99);
    EXPECT_TRUE(Registered());
}

TEST_F(MoneyScreens, AnEmptyPromotionTimeFailsOnItsField) {
    EXPECT_FALSE(Open<C26_SalesPromotion>(26, [&](C26_SalesPromotion&) {
        // Registering fails on the empty field although 10201 was filled, so Open returns false
        // and nothing is stored, not even the 5.
        SetText(10202, ""); // as a missing key shows it
        Type(10201, "5");
        Register();
        EXPECT_EQ(Focused(), 10202);
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(StoredAt(key::SalesPromotionPitture, 1), 0);
}

TEST_F(MoneyScreens, LargestAmountFollowsTheModelsRangeAndStep) {
    struct Case {
        int model;
        const char* typed;
        bool accepted;
    };
    // The amount must be a multiple of ten from 10 up to the model's ceiling, 100000 on model 1
    // and 10000 on models 2 and 3, as the hints in the next test show; so 9995, 15 and 10010 fail
    // while 10000 passes on every model.
    const Case cases[] = {
        {1, "9990", true},   {2, "9990", true},   {3, "9990", true},
        {1, "9995", false},  {2, "9995", false},  {3, "9995", false},
        {2, "10000", true},  {3, "10000", true},  {1, "10000", true},
        {1, "99999", false}, {1, "100000", true}, {2, "10010", false},
        {1, "5", false},     {2, "10", true},     {1, "15", false},
    };
    for (const Case& c : cases) {
        UseModel(c.model);
        // Clears the recorded message boxes so each case counts only its own message.
        boxes.Clear();
        // A refused amount must leave whatever an earlier case stored.
        const int before = Stored(key::MoneyMAX);
        const bool closed = Open<C27_MoneyType>(27, [&](C27_MoneyType&) {
            SetText(C27_MoneyType::kMaxAmountId, c.typed);
            Register();
            if (!c.accepted) {
                EXPECT_EQ(Focused(), C27_MoneyType::kMaxAmountId) << c.model << " " << c.typed;
            }
        });
        EXPECT_EQ(closed, c.accepted) << c.model << " " << c.typed;
        EXPECT_EQ(Stored(key::MoneyMAX), c.accepted ? std::atoi(c.typed) : before) << c.model << " " << c.typed;
        EXPECT_EQ(Messages().size(), c.accepted ? 0u : 1u) << c.model << " " << c.typed;
    }
}

TEST_F(MoneyScreens, NoteRowsAModelCannotTakeAreDisabledAndKept) {
    struct Case {
        int model;
        int disabledRows;
        const char* hint;
    };
    // Models 2 and 3 disable their first 2 and 3 note rows and show the 10～10000 hint; model 1
    // keeps all eight rows usable.
    for (const Case c : {Case{1, 0, "（10～100000）"}, Case{2, 2, "（10～10000）"}, Case{3, 3, "（10～10000）"}}) {
        UseModel(c.model);
        Data().SetInt(key::Money5000, 1, 0);
        EXPECT_TRUE(Open<C27_MoneyType>(27, [&](C27_MoneyType&) {
            EXPECT_EQ(Text(10109), c.hint) << c.model;
            for (int row = 1; row <= 8; ++row) {
                // Rows count from 1, and each has a label and two choice buttons at 10399+2*row
                // and 10400+2*row.
                const bool usable = row > c.disabledRows;
                EXPECT_EQ(Usable(10100 + row), usable) << c.model << " row " << row;
                EXPECT_EQ(Usable(10399 + 2 * row), usable) << c.model << " row " << row;
                EXPECT_EQ(Usable(10400 + 2 * row), usable) << c.model << " row " << row;
            }
            // Money5000 is row 2, which is disabled on models 2 and 3, yet it still shows its
            // stored 1 and keeps it after registering.
            EXPECT_EQ(Selected(10403), 1); // shown as stored, usable or not
            Click(10416);                  // 10 yen: 入金不可
            Register();
        })) << c.model;
        EXPECT_EQ(Stored(key::Money5000), 1) << c.model;
        EXPECT_EQ(Stored(key::Money10), 1) << c.model;
        EXPECT_EQ(Stored(key::Money1000), 0) << c.model;
    }
}

TEST_F(MoneyScreens, WritesPicturesOfBothScreens) {
    Open<C26_SalesPromotion>(26, [&](C26_SalesPromotion&) { Snapshot("screen26_sales_promotion"); });
    // Screen 27 is pictured on model 3, with three rows disabled.
    UseModel(3);
    Open<C27_MoneyType>(27, [&](C27_MoneyType&) { Snapshot("screen27_money_type"); });
}

} // namespace
