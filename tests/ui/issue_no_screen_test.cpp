// Screens 20 and 21, issue serial numbers and prize tickets: serial numbers
// 0 to 99999 (0 keeps the machine's counter) and their clearing.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/screens/c20_issue_no.h"
#include "ui/screens/c21_prize_ticket.h"

namespace {

class IssueNoScreens : public ScreenFixture {
protected:
    // Model 1 is selected before each test body writes data.
    IssueNoScreens() { UseModel(1); }
};

TEST_F(IssueNoScreens, LoadsValuesHintsAndClearings) {
    // The stored IssueNo 123 is shown, and IssueMenuClear 2 decides which option the 10404 group
    // shows selected.
    Data().SetInt(key::IssueNo, 123, 0);
    Data().SetInt(key::IssueMenuClear, 2, 0);
    Open<C20_IssueNo>(20, [&](C20_IssueNo& s) {
        EXPECT_EQ(Text(10201), "123");
        EXPECT_EQ(Text(10101), "（0～99999）");
        EXPECT_EQ(Text(10102), "（0～99999）");
        EXPECT_EQ(Text(10103), "※0=変更しない。");
        EXPECT_EQ(Selected(10401), 1);
        EXPECT_EQ(Selected(10404), 2);
        EXPECT_EQ(s.windowTitle().toStdString(), "発券連番");
    });
}

TEST_F(IssueNoScreens, SerialNumbersAndClearingsAreStoredInOrder) {
    EXPECT_TRUE(Open<C20_IssueNo>(20, [&](C20_IssueNo&) {
        // A typed 0 is stored as 0, the value the hint at 10103 describes.
        Type(10201, "0");
        // Traced from the stored results: clicking 10403 stores IssueClear 2, and clicking 10404
        // stores IssueMenuClear 0.
        Click(10403);
        Type(10202, "99999");
        Click(10404);
        Register();
    }));
    EXPECT_EQ(Stored(key::IssueNo), 0);
    EXPECT_EQ(Stored(key::IssueClear), 2);
    EXPECT_EQ(Stored(key::IssueMenuNo), 99999);
    EXPECT_EQ(Stored(key::IssueMenuClear), 0);
    EXPECT_TRUE(Registered());
}

TEST_F(IssueNoScreens, AFieldEmptyBecauseItsKeyIsMissingFailsTheCheck) {
    // Only the three keys written next exist; IssueMenuNo is missing, so field 10202 loads empty.
    Data().ClearValues(); // every key missing but the ones written again
    for (const char* k : {key::IssueNo, key::IssueClear, key::IssueMenuClear}) Data().SetInt(k, 1, 1);
    EXPECT_FALSE(Open<C20_IssueNo>(20, [&](C20_IssueNo&) {
        EXPECT_EQ(Text(10202), "");
        Click(10403);
        // Register fails on the empty field and focuses it. The click on 10403 is not stored, so
        // IssueClear keeps 1.
        Register();
        EXPECT_EQ(Focused(), 10202);
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(Stored(key::IssueClear), 1);
    EXPECT_FALSE(Registered());
}

TEST_F(IssueNoScreens, AnEmptiedFieldShowsZeroAgainWhenLeft) {
    EXPECT_TRUE(Open<C20_IssueNo>(20, [&](C20_IssueNo&) {
        // Emptying field 10201 and leaving it refills it with 0, and 0 is what gets stored.
        Type(10201, "");
        Focus(10202);
        EXPECT_EQ(Text(10201), "0");
        Register();
    }));
    EXPECT_EQ(Stored(key::IssueNo), 0);
}

TEST_F(IssueNoScreens, PrizeTicketChoicesAndSerialNumberAreStored) {
    EXPECT_TRUE(Open<C21_PrizeTicket>(21, [&](C21_PrizeTicket& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "当たり券");
        EXPECT_EQ(Selected(10401), 1);
        EXPECT_EQ(Selected(10403), 0);
        EXPECT_EQ(Text(10101), "（0～99999）");
        // Traced from the stored results: 10401 stores PrizeUsed 0, 10408 stores PrizeRandom 5,
        // and 10409 stores PrizeIssueClear 0.
        Click(10401);
        Click(10408); // 1/200
        Type(10201, "500");
        Click(10409);
        Register();
    }));
    EXPECT_EQ(Stored(key::PrizeUsed), 0);
    EXPECT_EQ(Stored(key::PrizeRandom), 5);
    EXPECT_EQ(Stored(key::PrizeIssueNo), 500);
    EXPECT_EQ(Stored(key::PrizeIssueClear), 0);
    EXPECT_TRUE(Registered());
}

TEST_F(IssueNoScreens, AStrayClearingShowsNoButtonAndIsKept) {
    // A clearing of 9 matches no button, so the group shows -1, and Register keeps 9 unchanged.
    Data().SetInt(key::PrizeIssueClear, 9, 0);
    EXPECT_TRUE(Open<C21_PrizeTicket>(21, [&](C21_PrizeTicket&) {
        EXPECT_EQ(Selected(10409), -1);
        Type(10201, "77");
        Register();
    }));
    EXPECT_EQ(Stored(key::PrizeIssueNo), 77);
    EXPECT_EQ(Stored(key::PrizeIssueClear), 9);
}

TEST_F(IssueNoScreens, WritesPicturesOfBothScreens) {
    Open<C20_IssueNo>(20, [&](C20_IssueNo&) { Snapshot("screen20_issue_no"); });
    Open<C21_PrizeTicket>(21, [&](C21_PrizeTicket&) { Snapshot("screen21_prize_ticket"); });
}

} // namespace
