// Screen 18, bulk purchase per account: enabled accounts by machine model,
// stored values outside 1 to 20 shown and stored as "1".
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/screens/c18_account_bulk.h"

#include <QLineEdit>

namespace {

using S = C18_AccountBulk;

// Screen 18 over model 1 by default; this UseModel hides the base one so that it also sets the
// terminal type and the extended account list.
class AccountBulkScreen : public ScreenFixture {
protected:
    AccountBulkScreen() { UseModel(1); }

    // The converter model has no account keys: its screen is shown over
    // ＫＸ－Ｐ's store.
    void UseModel(int model, bool extended = false) {
        // Model 4 gets model 1's store while m_termType keeps 4, which the first test expects to
        // leave every account disabled.
        ScreenFixture::UseModel(model == 4 ? 1 : model);
        app->m_ini.m_termType = model;
        app->m_lists.SetAccountExtended(extended);
    }
    CComboBoxNumericCtrl* Combo(int a) { return Control<CComboBoxNumericCtrl>(S::ComboId(a)); }
    std::string StoredCount(int a) const { return app->m_data.GetStringAt(key::AccountBulk, a); }
};

TEST_F(AccountBulkScreen, AccountsOfTheModelAreEnabled) {
    struct Case {
        int model;
        bool extended;
        int enabled;
    };
    // UseModel reloads the store for each case; model 3 enables 24 accounts, or 36 with the
    // extended list, and models 4 and 0 enable none.
    for (const Case c : {Case{1, false, 72}, Case{2, false, 64}, Case{3, false, 24}, Case{3, true, 36},
                         Case{4, false, 0}, Case{0, false, 0}}) {
        UseModel(c.model, c.extended);
        Open<S>(18, [&](S& s) {
            EXPECT_EQ(s.GetAccountsInUse(), c.enabled) << c.model;
            for (int a = 1; a <= S::kAccounts; ++a)
                EXPECT_EQ(Combo(a)->isEnabled(), a <= c.enabled) << c.model << " account " << a;
        });
    }
}

TEST_F(AccountBulkScreen, StoredValuesOutsideTheListShowAndStoreOne) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    // Account 30 gets each stored text in turn; empty, 0 and 25 fall outside 1 to 20, so they show
    // 1 and mark the screen changed as soon as it opens.
    const Case cases[] = {{"", "1"}, {"0", "1"}, {"25", "1"}, {"7", "7"}, {"20", "20"}, {"2", "2"}};
    for (const Case& c : cases) {
        Data().SetStringAt(key::AccountBulk, 30, c.stored, 0);
        // The changed flag is cleared before each open, so Registered reflects only the current
        // case.
        Data().SetScreenChanged(18, 0);
        // same holds only when the stored text is shown as it is; then neither opening the screen
        // nor 登録 marks a change.
        const bool same = std::string(c.stored) == c.shown;
        Open<S>(18, [&](S& s) {
            EXPECT_EQ(Combo(30)->GetSelText(), c.shown) << c.stored;
            EXPECT_EQ(s.IsChanged(), !same) << c.stored;
            Register();
        });
        EXPECT_EQ(StoredCount(30), c.shown) << c.stored;
        EXPECT_EQ(Registered(), !same) << c.stored;
    }
}

TEST_F(AccountBulkScreen, DisabledAccountsKeepAndStoreTheirValues) {
    UseModel(3);
    Data().SetStringAt(key::AccountBulk, 50, "5", 0);
    // On model 3, account 50 lies beyond the 24 enabled ones, so its combo is disabled, yet its 5
    // survives 登録 and no message appears.
    EXPECT_TRUE(Open<S>(18, [&](S&) {
        EXPECT_FALSE(Combo(50)->isEnabled());
        EXPECT_EQ(Combo(50)->GetSelText(), "5");
        Combo(3)->SetSelText("12");
        Register();
    }));
    EXPECT_EQ(StoredCount(3), "12");
    EXPECT_EQ(StoredCount(50), "5");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AccountBulkScreen, ATypedNumberSelectsItsEntryOrOne) {
    // Each case types into account 1, then moves the focus away to commit the text; 99 and x both
    // end on 1, and the field takes at most 2 characters.
    for (const auto& [typed, selected] : {std::pair{"7", "7"}, std::pair{"99", "1"}, std::pair{"x", "1"}}) {
        Open<S>(18, [&](S&) {
            EXPECT_EQ(Combo(1)->lineEdit()->maxLength(), 2);
            Type(S::ComboId(1), typed);
            Focus(S::ComboId(2));
            EXPECT_EQ(Combo(1)->GetSelText(), selected) << typed;
        });
    }
}

TEST_F(AccountBulkScreen, WritesAPictureOfTheScreen) {
    UseModel(3);
    Data().SetStringAt(key::AccountBulk, 2, "4", 0);
    Open<S>(18, [&](S&) { Snapshot("screen18_account_bulk"); });
}

} // namespace
