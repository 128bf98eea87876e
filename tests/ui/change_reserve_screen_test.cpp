// Screen 14, the change reserve: amounts and totals follow the counts, both
// pages are checked and stored, the radio buttons choose the applied one.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/screens/c14_change_reserve.h"
#include "ui/screens/reserve_setting.h"

namespace {

using S = C14_ChangeReserve;
using Page = CReserveSetting;

// Model 1 is the default here; from the cases below, it disables no rows.
class ChangeReserveScreen : public ScreenFixture {
protected:
    ChangeReserveScreen() { UseModel(1); }

    // The pages repeat their ids: page 2's controls are reached through it.
    CEditNumericCtrl* Count(int page, int row) {
        // Both pages use the same ids, so a control is found through its page. Screen() returns
        // the base type and is cast to reach GetPage.
        return static_cast<S&>(Screen()).GetPage(page)->Ctrl<CEditNumericCtrl>(Page::CountId(row));
    }
    std::string Shown(int page, int id) {
        return cp932::ToUtf8Lossy(static_cast<S&>(Screen()).GetPage(page)->GetDlgItemText(id));
    }
    // Types a count on page 1 and leaves the field.
    void TypeCount(int row, const char* text) {
        // Moving the focus to the back button makes the field give up focus, which is what makes
        // the screen take its value.
        Type(Page::CountId(row), text);
        Focus(IDC_BACK);
    }
    // The value is read from the stored data for the row's key at the page's index.
    int StoredCount(int row, int page) const { return app->m_data.GetIntAt(Page::RowKey(row), page); }
};

// Row 1 counts at 10,000 each and row 5 at 500 each, so 10 and 3 give 100,000 + 1,500 = 101,500.
// Emptying row 1 refills it with 0, which leaves 1,500. A count of 9999 in row 1 gives 99,990,000.
TEST_F(ChangeReserveScreen, AmountsAndTotalFollowTheCounts) {
    Open<S>(14, [&](S&) {
        EXPECT_EQ(Shown(1, Page::kTotalId), "0");
        TypeCount(1, "10");
        TypeCount(5, "3");
        EXPECT_EQ(Shown(1, Page::AmountId(1)), "100,000");
        EXPECT_EQ(Shown(1, Page::AmountId(5)), "1,500");
        EXPECT_EQ(Shown(1, Page::kTotalId), "101,500");
        EXPECT_EQ(Shown(2, Page::kTotalId), "0");
        TypeCount(1, "");
        EXPECT_EQ(Text(Page::CountId(1)), "0"); // refilled with the minimum
        EXPECT_EQ(Shown(1, Page::kTotalId), "1,500");
        TypeCount(1, "9999");
        EXPECT_EQ(Shown(1, Page::AmountId(1)), "99,990,000");
    });
}

// Models 2 and 3 disable their first 2 and 3 rows on both pages. A disabled row still shows its
// stored count and adds to the total: 5 at 2,000 each in row 3 gives 10,000.
TEST_F(ChangeReserveScreen, RowsTheModelLacksAreDisabledButStillCount) {
    struct Case {
        int model;
        int disabledRows;
    };
    for (const Case c : {Case{1, 0}, Case{2, 2}, Case{3, 3}}) {
        UseModel(c.model);
        Data().SetIntAt(key::Change2000_, 2, 5, 0);
        Open<S>(14, [&](S& s) {
            for (int p = 1; p <= 2; ++p)
                for (int r = 1; r <= Page::kRows; ++r) {
                    EXPECT_EQ(Count(p, r)->isEnabled(), r > c.disabledRows) << c.model << " row " << r;
                    EXPECT_EQ(s.GetPage(p)->GetDlgItem(Page::AmountId(r))->isEnabled(), r > c.disabledRows);
                }
            EXPECT_EQ(Count(2, 3)->text().toStdString(), "5");
            EXPECT_EQ(Shown(2, Page::kTotalId), "10,000") << c.model;
            // The first focus skips the disabled rows; for model 3 it is row 4.
            EXPECT_EQ(s.GetPage(1)->GetFirstFocusId(), Page::CountId(c.disabledRows + 1));
        });
    }
}

// Open returns false because the screen stays open. The empty field on page index 1 is brought to
// the front and focused, and nothing is stored.
TEST_F(ChangeReserveScreen, AWrongCountOnPageTwoBringsThatPageToTheFront) {
    EXPECT_FALSE(Open<S>(14, [&](S&) {
        Count(2, 4)->setText(""); // empty when the check reads it: below the minimum
        Register();
        EXPECT_EQ(CurrentPage(), 1);
        EXPECT_TRUE(Count(2, 4)->hasFocus());
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(StoredCount(4, 2), 0);
    EXPECT_FALSE(Registered());
}

// Radio 10402 makes ChangeSelect 1, counting the first radio as 0. The row-6 counts of both pages
// still hold the values set before opening.
TEST_F(ChangeReserveScreen, ChoosingTheSecondSettingStoresOnlyTheChoice) {
    Data().SetIntAt(key::Change100_, 1, 40, 0);
    Data().SetIntAt(key::Change100_, 2, 60, 0);
    EXPECT_TRUE(Open<S>(14, [&](S&) {
        EXPECT_EQ(Selected(10401), 0);
        Click(10402);
        Register();
    }));
    EXPECT_EQ(Stored(key::ChangeSelect), 1);
    EXPECT_EQ(StoredCount(6, 1), 40);
    EXPECT_EQ(StoredCount(6, 2), 60);
    EXPECT_TRUE(Registered());
}

// SelectPage(1) shows the second page, so its field can take the focus and the text before
// registering.
TEST_F(ChangeReserveScreen, BothPagesAreStored) {
    EXPECT_TRUE(Open<S>(14, [&](S&) {
        TypeCount(8, "12");
        SelectPage(1);
        Count(2, 7)->setFocus();
        Count(2, 7)->setText("34");
        Register();
    }));
    EXPECT_EQ(StoredCount(8, 1), 12);
    EXPECT_EQ(StoredCount(7, 2), 34);
}

// Model 3 disables rows 1 to 3, so the pictures show them greyed alongside the counts set here.
TEST_F(ChangeReserveScreen, WritesAPictureOfEachPage) {
    UseModel(3);
    Data().SetIntAt(key::Change1000_, 1, 20, 0);
    Data().SetIntAt(key::Change100_, 1, 50, 0);
    Data().SetIntAt(key::Change10_, 2, 1234, 0);
    Open<S>(14, [&](S&) {
        Snapshot("screen14_change_reserve_page1");
        SelectPage(1);
        Snapshot("screen14_change_reserve_page2");
    });
}

} // namespace
