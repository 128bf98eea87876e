// Screen 13, the attendant result slips: three print / do-not-print choices.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/screens/c13_result_report.h"

namespace {

using S = C13_ResultReport;

// Fixture that selects model 1 in its constructor, so every test here opens screen 13 against that
// model's data.
class ResultReportScreen : public ScreenFixture {
protected:
    ResultReportScreen() { UseModel(1); }
};

TEST_F(ResultReportScreen, ChoosingOneRowStoresOnlyThatKey) {
    // Only CollectCoin is set, to 1; the checks show that group on its second button while the
    // 10403 group stays on its first, so one stored value moves one group only.
    Data().SetInt(key::CollectCoin, 1, 0);
    EXPECT_TRUE(Open<S>(13, [&](S&) {
        EXPECT_EQ(Selected(10401), 1);
        EXPECT_EQ(Selected(10403), 0);
        Click(10404); // つり銭補充: 印字しない
        Register();
    }));
    // The click changed AddChange alone to 1; the unclicked keys keep their loaded values, 1 and
    // 0, and no message box is shown on registering.
    EXPECT_EQ(Stored(key::AddChange), 1);
    EXPECT_EQ(Stored(key::CollectCoin), 1);
    EXPECT_EQ(Stored(key::PullChange), 0);
    EXPECT_TRUE(Registered());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ResultReportScreen, AMissingOrStrayValueChecksNoButtonAndStaysUnchanged) {
    // 7 matches no button of the group, so none is checked and Selected reports -1; backing out
    // untouched must neither ask nor overwrite the 7.
    Data().SetInt(key::PullChange, 7, 0);
    EXPECT_TRUE(Open<S>(13, [&](S&) {
        EXPECT_EQ(Selected(10405), -1);
        EXPECT_FALSE(Ticked(10405));
        EXPECT_FALSE(Ticked(10406));
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Stored(key::PullChange), 7);
    EXPECT_FALSE(Registered());
}

TEST_F(ResultReportScreen, BackWithAChangeAsksAndNoKeepsTheStore) {
    // Queues the answer for the unsaved-changes question that Back raises after the click.
    Answer(IDNO);
    EXPECT_TRUE(Open<S>(13, [&](S&) {
        Click(10402);
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    // Answering no leaves CollectCoin at the 0 it held before the click.
    EXPECT_EQ(Stored(key::CollectCoin), 0);
    EXPECT_FALSE(Registered());
}

TEST_F(ResultReportScreen, WritesAPictureOfTheScreen) {
    // Only writes an image named screen13_result_report; nothing is asserted.
    Open<S>(13, [&](S&) { Snapshot("screen13_result_report"); });
}

} // namespace
