// The sales-mode screen: the tax rate in whole percent over hundredths in the
// store, the card payments each model offers, the IC card ruling out 即精算,
// and the INI copies of the 2-action setting and the card payment.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c03_sales_mode.h"

namespace {

using S = C03_SalesMode;

// Fixture on model 1 that opens screen 3; Tax reads the TAX key as text because the store keeps
// the rate in hundredths.
class SalesModeScreen : public ScreenFixture {
protected:
    SalesModeScreen() { UseModel(1); }
    bool Open(const std::function<void(S&)>& script) { return ScreenFixture::Open<S>(3, script); }
    std::string Tax() const { return StoredText(key::TAX); }
};

TEST_F(SalesModeScreen, LoadsTheStoredValuesAndHints) {
    // SalePatern 2 and _2Action 1 appear as button indexes 2 and 1; the wait and reduced-tax
    // fields show model 1's loaded values.
    Data().SetInt(key::SalePatern, 2, 0);
    Data().SetInt(key::_2Action, 1, 0);
    Open([&](S& s) {
        EXPECT_EQ(Selected(S::kImmediateId), 2);
        EXPECT_EQ(Selected(S::kTwoActionId), 1);
        EXPECT_EQ(Selected(S::kCardNoneId), 0);
        EXPECT_EQ(Text(S::kAccountWaitId), "30");
        EXPECT_EQ(Text(S::kChangeWaitId), "10");
        EXPECT_EQ(Text(S::kReducedTaxId), "8");
        EXPECT_EQ(Text(10101), "秒（1～99）");
        EXPECT_EQ(Text(10102), "秒（1～99）");
        EXPECT_EQ(Text(S::kMultiTaxId), "マルチ発券\n（消費税）");
        EXPECT_EQ(s.windowTitle().toStdString(), "販売モード");
        // Loading the stored values must not mark the screen changed.
        EXPECT_FALSE(s.IsChanged());
    });
}

TEST_F(SalesModeScreen, TaxIsShownInWholePercentAndStoredInHundredths) {
    // The stored 1000 shows as 10, and typing 8 stores 800: shown percent times 100.
    EXPECT_EQ(Tax(), "1000");
    EXPECT_TRUE(Open([&](S&) {
        EXPECT_EQ(Text(S::kTaxId), "10");
        Type(S::kTaxId, "8");
        Register();
    }));
    EXPECT_EQ(Tax(), "800");
    EXPECT_TRUE(Registered());
}

TEST_F(SalesModeScreen, AFractionalStoredTaxSurvivesRegisteringOtherFields) {
    // 1050 shows as 10 and backing out asks nothing; because the tax field is not edited,
    // registering another field keeps 1050 rather than writing 1000.
    Data().SetString(key::TAX, "1050", 0);
    EXPECT_TRUE(Open([&](S&) {
        EXPECT_EQ(Text(S::kTaxId), "10");
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Open([&](S&) {
        Type(S::kReducedTaxId, "5");
        Register();
    }));
    EXPECT_EQ(Tax(), "1050");
    EXPECT_EQ(Stored(key::ReducedTax), 5);
}

TEST_F(SalesModeScreen, ATaxAbove100IsRefused) {
    EXPECT_FALSE(Open([&](S&) {
        // 101 is above the 100 allowed; the error box focuses the tax field and the stored 1000
        // stays.
        Type(S::kTaxId, "101");
        Register();
        EXPECT_EQ(Focused(), S::kTaxId);
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(Tax(), "1000");
    EXPECT_FALSE(Registered());
}

TEST_F(SalesModeScreen, IcCardRulesOutImmediatePayment) {
    Data().SetInt(key::SalePatern, 0, 0);
    EXPECT_TRUE(Open([&](S&) {
        EXPECT_EQ(Selected(S::kImmediateId), 0);
        // The IC card forces immediate payment to index 1 and disables the group; choosing no card
        // re-enables it but keeps index 1.
        Click(S::kIcCardId);
        EXPECT_EQ(Selected(S::kImmediateId), 1);
        EXPECT_FALSE(Usable(S::kImmediateId));
        Click(S::kCardNoneId);
        EXPECT_TRUE(Usable(S::kImmediateId));
        EXPECT_EQ(Selected(S::kImmediateId), 1);
        Click(S::kIcCardId);
        Register();
    }));
    EXPECT_EQ(Stored(key::SalePatern), 1);
    EXPECT_EQ(Stored(key::CardUnit), 3);
    // Registering copies CardUnit 3 into the INI object as well as into the store.
    EXPECT_EQ(app->m_ini.m_cardUnit, 3);
}

TEST_F(SalesModeScreen, CardPaymentsFollowTheModel) {
    struct Case {
        int model;
        bool pCard, idCard, icCard;
    };
    // Each row gives, for models 1 to 4, whether the P, ID and IC card buttons are enabled.
    for (const Case& c : {Case{1, false, true, true}, Case{2, false, false, true}, Case{3, false, false, true},
                          Case{4, true, true, true}}) {
        UseModel(c.model);
        Open([&](S&) {
            EXPECT_EQ(Usable(S::kPCardId), c.pCard) << c.model;
            EXPECT_EQ(Usable(S::kIdCardId), c.idCard) << c.model;
            EXPECT_EQ(Usable(S::kIcCardId), c.icCard) << c.model;
        });
    }
}

TEST_F(SalesModeScreen, AnIdCardStoredOnKxQShowsAsNoneAndRegistersAsNone) {
    UseModel(2, 0, 2);
    // An ID card (2) on model 2, where that button is disabled, shows as none and is saved as 0 in
    // both the store and the INI object.
    Data().SetInt(key::CardUnit, 2, 0);
    EXPECT_TRUE(Open([&](S&) {
        EXPECT_EQ(Selected(S::kCardNoneId), 0);
        Register();
    }));
    EXPECT_EQ(Stored(key::CardUnit), 0);
    EXPECT_EQ(app->m_ini.m_cardUnit, 0);
    EXPECT_TRUE(Registered());
}

TEST_F(SalesModeScreen, TwoActionGoesIntoTheIniObjectOnRegistering) {
    EXPECT_TRUE(Open([&](S&) {
        Click(10406);
        // The click changes the screen only; the INI object keeps 0 until Register copies the 2
        // across.
        EXPECT_EQ(app->m_ini.m_2Action, 0);
        Register();
    }));
    EXPECT_EQ(Stored(key::_2Action), 2);
    EXPECT_EQ(app->m_ini.m_2Action, 2);
}

TEST_F(SalesModeScreen, MainWindowOpensTheScreenAndRegisteringUnchangedSetsNoFlag) {
    // Opened through the main window with no edits, Register leaves the registered flag unset.
    EXPECT_TRUE(OpenFromMainWindow(1, 3, [&](CSettingScreen& s) {
        EXPECT_NE(dynamic_cast<S*>(&s), nullptr);
        Register();
    }));
    EXPECT_FALSE(Registered());
}

TEST_F(SalesModeScreen, WritesAPictureOfTheScreen) {
    Open([&](S&) { Snapshot("screen03_sales_mode"); });
}

} // namespace
