// The entry points of the factory defaults: the whole configuration, one
// screen at a time, and the model's choice lists.
#include "support/core/model_fixture.h"

#include "model/keys.h"
#include "model/variable_catalogue.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Calls the `_sj` literal operator as a plain function, because the argument is a runtime string
// and a literal suffix applies only to literals.
std::string Sj(const std::string& utf8) {
    return operator""_sj(utf8.data(), utf8.size());
}
// Every choice list of the catalogue, in list-number order.
std::vector<SettingList> AllLists(const CListItemConfig& l) {
    // Copies every list into one vector in a fixed order, so snapshots taken before and after a
    // rebuild compare element by element with a single equality.
    std::vector<SettingList> out = {l.AccountItems,    l.AccountFunctionItems, l.MenuItems,
                                    l.MenuGroupItems,  l.PaymentMethodItems,   l.ColorItems,
                                    l.FontSizeItems,   l.YTimesItems,          l.XTimesItems,
                                    l.ReverseItems,    l.ReturnPitchItems,     l.BitMapItems,
                                    l.TicketSizeItems, l.KitchenPrinterItems};
    // Both bounds are inclusive, so list kLastList is taken too.
    for (int n = CVariableCatalogue::kFirstList; n <= CVariableCatalogue::kLastList; ++n)
        out.push_back(l.Variables().List(n));
    for (const SettingList* s : {&l.HourItems, &l.MinuteItems, &l.CountItems, &l.JournalFormItems})
        out.push_back(*s);
    // JournalDetailItems holds several lists, and each is appended as its own entry.
    for (const SettingList& s : l.JournalDetailItems)
        out.push_back(s);
    for (const SettingList* s :
         {&l.DigitItems, &l.DivisionItems, &l.SalesTimeZoneItems, &l.ConfirmItems, &l.IcReaderItems,
          &l.BaudRateItems, &l.DataBitItems, &l.AccountButtonItems, &l.StopBitItems, &l.ParityItems,
          &l.TransTypeItems, &l.TransSpeedItems})
        out.push_back(*s);
    return out;
}

class DataInitTest : public ModelFixture {};

} // namespace

TEST_F(DataInitTest, InitAllDiscardsEveryEarlierValue) {
    // Model 1 writes layout keys up to AccountLayOut73, and a stray key is added by hand.
    // Reinitialising as model 2 must start from an empty store rather than merge, so none of them
    // survive and the account range follows model 2, whose maximum is 64.
    m.InitAll(1);
    m.data.SetString("StrayKey", "1", 1);
    m.InitAll(2);
    EXPECT_FALSE(m.Has("StrayKey"));
    EXPECT_FALSE(m.Has("AccountLayOut65")); // written for ＫＸ－Ｐ only
    EXPECT_FALSE(m.Has("AccountLayOut73"));
    EXPECT_EQ(m.data.GetRangeMax(key::AccountNo), 64);
}

TEST_F(DataInitTest, InitAllTakesTwoActionAndCardPaymentFromTheIniSettings) {
    m.SetIni(1, 1, 2);
    // The explicit 2 and 3 differ from the INI's 1 and 2, so the checks show that both keys are
    // taken from the INI and not from these arguments.
    m.init.InitAll(1, 2, 3);
    EXPECT_EQ(m.Int(key::_2Action), 1);
    EXPECT_EQ(m.Int(key::CardUnit), 2);

    // Screen 3 alone must pick up the new INI values, without a full reinitialisation.
    m.SetIni(1, 2, 0);
    m.init.InitScreen(1, 0, 3, 3);
    EXPECT_EQ(m.Int(key::_2Action), 2);
    EXPECT_EQ(m.Int(key::CardUnit), 0);
}

TEST_F(DataInitTest, InitAllBuildsTheCatalogueOfTheModel) {
    m.InitAll(1);
    EXPECT_NE(m.lists.GetScreenButtonName(0, 0), "");
    EXPECT_EQ(m.lists.m_optionCatalogue[0].optionNo, 1);
    // Up to index 72 the list position equals the account number; index 78 breaks that pattern and
    // holds 105, so the list cannot be indexed by value.
    EXPECT_EQ(m.lists.AccountItems[72].value, 72);
    EXPECT_EQ(m.lists.AccountItems[78].value, 105); // "おつり"
    EXPECT_FALSE(m.lists.TicketSizeItems.empty());
    EXPECT_TRUE(m.lists.BaudRateItems.empty()); // the converter board's lists are not built

    // Model 4 does build the converter board's lists, including the baud rates that model 1 leaves
    // empty.
    m.InitAll(4);
    EXPECT_FALSE(m.lists.BaudRateItems.empty());
    EXPECT_FALSE(m.lists.TransSpeedItems.empty());
}

// One sample key per screen, with its factory value on ＫＸ－Ｐ (UTF-8).
struct ScreenSample {
    int screen;
    const char* key;
    std::string value;
};

TEST_F(DataInitTest, InitScreenRestoresItsOwnKeysAndNoOtherScreens) {
    // One key for each screen that has initialisers; screens 8, 9 and 22 are absent because the
    // next test expects them to change nothing.
    const std::vector<ScreenSample> samples = {
        {1, "TermNo", "1"},
        {2, "Option1", "1"},
        {3, "SalePatern", "1"},
        {4, "AccountLayOut73", "78"},
        {5, "SoftKey8", "4"},
        {6, "MenuCustmCount300", "1"},
        {7, "AccountMenu47244", "0"},
        {10, "SalesTimeZone10", ""},
        {11, "TotalJournalCount", "1"},
        {12, "TotalTimeZone1", "0000"},
        {13, "CollectCoin", "0"}, // each screen resets the keys it shows
        {14, "ChangeSelect", "0"},
        {15, "ReceiptActiveTime", "10"},
        {16, "CouponTicketType", "2"},
        {17, "MultiLowCharFont", CommaList("1", 140)},
        {18, "AccountBulk72", "1"},
        {19, "NameMenuGroup12", "Ｇ１２集計"},
        {20, "IssueMenuClear", "1"},
        {21, "PrizeIssueNo", "1"},
        {23, "SpecialChar1620", std::string(256, '0')},
        {24, "Week_ChangeTime", "0000"},
        {25, "LimitCount72", "99999"},
        {26, "SalesPromotionPitture3", "0"},
        {27, "MoneyMAX", "10990"},
        {28, "NetworkPcPort", "51000"},
        {29, "KitchenPrtRePrintCount", "100"},
        {30, "SoldOutPort", "52000"},
        {31, "ChildIP7", "192.168.1.8"},
        {32, "RollPreCatch2", "0"},
        {33, "PCardLimitPrice", "30000"},
        {34, "IdCodeShuffle69", "69"},
        {35, "Ic2_LimitPrice", "20000"},
        {36, "ValiableParamDate30", "999999"},
        {37, "FtpRtryCnt", "3"},
        {101, "IFB_CommID", "123"},
    };
    m.InitAll(1);
    const StringMap factory = m.Snapshot();
    for (const ScreenSample& s : samples) {
        SCOPED_TRACE(s.screen);
        // Each round starts from the factory snapshot, since the previous round left its own key
        // restored and every other sample key at "x".
        m.data.Values() = factory;
        // Marking all sample keys with "x" lets a restored key be told apart from one the screen
        // left alone.
        for (const ScreenSample& other : samples)
            m.data.Values()[other.key] = "x";
        m.init.InitScreen(1, 0, 0, s.screen);
        for (const ScreenSample& other : samples) {
            if (other.screen == s.screen)
                EXPECT_EQ(m.Utf8(other.key), other.value) << other.key;
            else
                EXPECT_EQ(m.Utf8(other.key), "x") << other.key;
        }
    }
}

TEST_F(DataInitTest, InitScreenWithoutInitialisersChangesNothing) {
    m.InitAll(3);
    // Moving TermNo away from its factory value makes any hidden reset show up in the values
    // comparison.
    m.data.SetString(key::TermNo, "7", 0);
    const StringMap values = m.Snapshot();
    const StringMap ranges = m.data.Ranges();
    // Negative numbers, 0, the gaps 8, 9 and 22, and 38 and above except 101 are all expected to
    // leave both the values and the range table untouched.
    for (int screen : {0, -5, 8, 9, 22, 38, 50, 100, 102, 1000}) {
        SCOPED_TRACE(screen);
        m.init.InitScreen(3, 0, 0, screen);
        EXPECT_TRUE(m.data.Values() == values);
        EXPECT_TRUE(m.data.Ranges() == ranges);
    }
}

TEST_F(DataInitTest, InitScreenRecreatesARemovedKey) {
    m.InitAll(1);
    // Erasing the keys outright checks that a screen creates its keys rather than only overwriting
    // ones already present.
    m.data.Values().erase("TermNo");
    m.data.Values().erase("MenuName300CharType");
    m.init.InitScreen(1, 0, 0, 1);
    m.init.InitScreen(1, 0, 0, 6);
    EXPECT_EQ(m.Int("TermNo"), 1);
    EXPECT_EQ(m.data.GetString("MenuName300CharType"), CommaList("0", 27));
}

TEST_F(DataInitTest, CalendarScreenRewritesWeekdaysAndTheWholeCalendar) {
    m.InitAll(1);
    // The first and last months of the calendar are recorded first, so the rewrite can be compared
    // with what InitAll produced.
    const std::string january = m.data.GetString(key::CalendarKey(2007, 1));
    const std::string december = m.data.GetString(key::CalendarKey(2030, 12));
    m.data.SetInt(key::WeekMon, 1, 0);
    m.data.SetString(key::CalendarKey(2007, 1), "x", 0);
    m.data.SetString(key::CalendarKey(2030, 12), "x", 0);
    m.init.InitScreen(1, 0, 0, 24);
    EXPECT_EQ(m.Int(key::WeekMon), 0);
    EXPECT_EQ(m.data.GetString(key::CalendarKey(2007, 1)), january);
    EXPECT_EQ(m.data.GetString(key::CalendarKey(2030, 12)), december);
}

TEST_F(DataInitTest, IdCardScreenEmptiesTheNegativeList) {
    m.InitAll(2);
    // On model 2, screen 34 must clear the number in row 5000 to empty, set its count to -1 and
    // put the length back to 32.
    m.data.SetStringAt(key::IdNega, 5000, "12345", 0);
    m.data.SetIntAt(key::IdCount, 5000, 3, 0);
    m.data.SetInt(key::IdNegaLen, 16, 0);
    m.init.InitScreen(2, 0, 0, 34);
    EXPECT_EQ(m.data.GetStringAt(key::IdNega, 5000), "");
    EXPECT_EQ(m.data.GetIntAt(key::IdCount, 5000), -1);
    EXPECT_EQ(m.Int(key::IdNegaLen), 32);
}

TEST_F(DataInitTest, InitListItemsTwiceGivesTheListsOfOnce) {
    // Covers models 0 to 3 only; a second rebuild from the same store must replace every list
    // rather than append to it.
    for (int model = 0; model <= 3; ++model) {
        SCOPED_TRACE(model);
        m.InitAll(model, 1, 2);
        const std::vector<SettingList> once = AllLists(m.lists);
        m.init.InitListItems(model, 1, 2);
        EXPECT_EQ(AllLists(m.lists), once);
    }
}

TEST_F(DataInitTest, InitListItemsReadsTheNamesNowInTheStore) {
    m.InitAll(1);
    // Group numbers start at 1 and list positions at 0, so group 10 sits at index 9.
    EXPECT_EQ(m.lists.MenuGroupItems.at(9).text, Sj("Ｇ１０集計"));
    // The rebuild reads the group name from the store; the size check shows that it replaces the
    // entry instead of adding one.
    m.data.SetStringAt(key::NameMenuGroup, 10, Sj("麺類"), 0);
    m.init.InitListItems(1, 0, 0);
    EXPECT_EQ(m.lists.MenuGroupItems.at(9).text, Sj("麺類"));
    EXPECT_EQ(m.lists.MenuGroupItems.size(), 12u);
}

// A configuration of ＫＸ－Ｒ that used the extended accounts.
TEST_F(DataInitTest, InitAllOnKxRSwitchesTheExtendedAccountsOff) {
    // Option 40, the AccountExUse flag and a layout slot holding account 30 build a model 3 store
    // that uses 36 accounts, which InitRanges confirms before the reset.
    m.InitAll(3);
    m.data.SetIntAt(key::Option, 40, 1, 0);
    m.data.ApplyAccountExUse(1);
    m.data.SetIntAt(key::AccountLayOut, 30, 30, 0);
    m.init.InitRanges(3, 0, 0);
    ASSERT_TRUE(m.lists.IsAccountExtended());
    ASSERT_EQ(m.data.GetRangeMax(key::AccountNo), 36);

    // A fresh model 3 initialisation must clear option 40 and the flag together, leaving the
    // account list at 24 entries.
    m.InitAll(3);
    EXPECT_FALSE(m.lists.IsAccountExtended());
    EXPECT_EQ(m.Int(key::AccountExUse), 0);
    EXPECT_EQ(m.data.GetIntAt(key::Option, 40), 0);
    EXPECT_EQ(m.lists.GetAccountCount(3), 24);
    // FindAccountListIndex gives 0 for an account outside the list and its list position
    // otherwise, here equal to the account number.
    EXPECT_EQ(m.lists.FindAccountListIndex(25), 0); // no 口座25 in the list
    EXPECT_EQ(m.lists.FindAccountListIndex(24), 24);
    // Layout slots 25 to 36 still exist but hold 0, meaning no account.
    for (int p = 25; p <= 36; ++p)
        EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, p), 0) << p;
    EXPECT_TRUE(m.Has("AccountTimeZone4363")); // 36 accounts whatever the flag
    // The rows were written while the flag was still on.
    EXPECT_EQ(m.data.GetRangeMax(key::AccountNo), 36);
}

TEST_F(DataInitTest, AccountLayoutScreenOnKxRLeavesFlagListAndSettingInStep) {
    m.InitAll(3);
    m.data.ApplyAccountExUse(1);
    // Confirms that the extension is on before screen 4 runs, so the checks below measure the
    // screen and not the setup.
    ASSERT_EQ(m.lists.FindAccountListIndex(36), 36);

    m.init.InitScreen(3, 0, 0, 4);
    EXPECT_FALSE(m.lists.IsAccountExtended());
    EXPECT_EQ(m.Int(key::AccountExUse), 0);
    EXPECT_EQ(m.lists.FindAccountListIndex(25), 0);
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 24), 24);
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 36), 0);
}

TEST_F(DataInitTest, OptionScreenOnKxRSwitchesTheExtendedAccountsOff) {
    m.InitAll(3);
    m.data.SetIntAt(key::Option, 40, 1, 0);
    m.data.ApplyAccountExUse(1);
    m.data.SetIntAt(key::AccountLayOut, 5, 30, 0); // 口座30 of the extended layout
    // Screen 2 switches the extension off, and layout slot 5 is cleared because it points at an
    // account above 24.
    m.init.InitScreen(3, 0, 0, 2);
    EXPECT_FALSE(m.lists.IsAccountExtended());
    EXPECT_EQ(m.Int(key::AccountExUse), 0);
    EXPECT_EQ(m.data.GetIntAt(key::Option, 40), 0);
    EXPECT_EQ(m.data.GetIntAt(key::AccountLayOut, 5), 0); // 口座30 no longer exists
}
