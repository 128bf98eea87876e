// Screen 11, the totals journal: print form, copies and optional totals on
// the print page; per print form the item states on the detail page.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/screens/c11_total_journal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

using S = C11_TotalJournal;
using Detail = CTotalJournalDetail;
using Print = CTotalJournalPrint;

// Forms of the detail page's combo box.
constexpr int kMenu = 2, kBestCount = 3, kBestAmount = 4, kAccount = 6, kTotals = 1, kCommon = 0;

// Every test starts on model 1, unless it calls UseModel again.
class TotalJournalScreen : public ScreenFixture {
protected:
    TotalJournalScreen() { UseModel(1); }

    // The radio button for state `state` of detail row `row`. The same ids are reused for every
    // form the combo box shows.
    static QAbstractButton* Radio(S& s, int row, int state) {
        return s.DetailPage().Ctrl<QAbstractButton>(Detail::RadioId(row, state));
    }
    // Moves to the detail page and then picks the form. `s` is unused.
    void ShowForm(S& s, int form) {
        SelectPage(1);
        Choose(Detail::kComboId, form);
        (void)s;
    }
    // The stored comma-separated states of one form. They are read at index form + 1, so kCommon
    // (0) is entry 1.
    std::string Items(int form) const {
        return app->m_data.GetStringAt(key::TotalJournalDetailItem, form + 1);
    }
};

// A stored type of 3 is expected to focus the fourth form button, kFirstFormId + 3. The copies
// field shows 1, option 6 is ticked and option 1 is not, and the detail combo starts at its first
// form.
TEST_F(TotalJournalScreen, OpensOnTheChosenFormWithItsCopiesHintAndOptions) {
    Data().SetInt(key::TotalJournalType, 3, 0);
    Open<S>(11, [&](S& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "集計ジャーナル");
        EXPECT_EQ(CurrentPage(), 0);
        EXPECT_EQ(Focused(), Print::kFirstFormId + 3);
        EXPECT_EQ(Text(Print::kCopiesHintId), "枚（1～3）");
        EXPECT_EQ(Text(Print::kCopiesId), "1");
        EXPECT_TRUE(Ticked(Print::OptionId(6)));
        EXPECT_FALSE(Ticked(Print::OptionId(1)));
        EXPECT_EQ(Selected(Detail::kComboId), 0);
    });
}

// Row 3 set to state 1 on the best-amount form also shows on the menu and best-count forms, but
// not on the account form. On Register the three shared forms store the same six states. The
// account form keeps its own seven states.
TEST_F(TotalJournalScreen, ARowOfTheBestSellersIsSharedWithTheMenuForms) {
    EXPECT_TRUE(Open<S>(11, [&](S& s) {
        ShowForm(s, kBestAmount);
        QTest::mouseClick(Radio(s, 3, 1), Qt::LeftButton, {}, QPoint(6, 5)); // row 3: 印字しない
        ShowForm(s, kMenu);
        EXPECT_TRUE(Radio(s, 3, 1)->isChecked());
        ShowForm(s, kBestCount);
        EXPECT_TRUE(Radio(s, 3, 1)->isChecked());
        ShowForm(s, kAccount);
        EXPECT_FALSE(Radio(s, 3, 1)->isChecked());
        Register();
    }));
    for (int form : {kMenu, kBestCount, kBestAmount}) EXPECT_EQ(Items(form), "2,2,1,2,2,2") << form;
    EXPECT_EQ(Items(kAccount), "2,2,2,2,2,2,0");
    EXPECT_TRUE(Registered());
}

// Model 2 is chosen after the fixture's model 1. Row 2 of the common form offers two states. Row
// 3, past the form's items, is hidden and has an empty label. On the totals form, row 13 shows its
// states disabled while row 16 keeps them enabled.
TEST_F(TotalJournalScreen, RowsShowTheStatesTheirItemsOffer) {
    UseModel(2); // the card rows of 総計情報 offer no state on ＫＸ－Ｑ
    Open<S>(11, [&](S& s) {
        ShowForm(s, kCommon);
        Detail& page = s.DetailPage();
        EXPECT_EQ(cp932::ToUtf8Lossy(page.GetDlgItemText(Detail::LabelId(1))), "消費税");
        EXPECT_TRUE(Radio(s, 1, 2)->isVisible());
        EXPECT_EQ(cp932::ToUtf8Lossy(page.GetDlgItemText(Detail::LabelId(2))), "単価情報（客単価）");
        EXPECT_TRUE(Radio(s, 2, 1)->isVisible());
        EXPECT_FALSE(Radio(s, 2, 2)->isVisible()); // two states only
        EXPECT_FALSE(Radio(s, 3, 0)->isVisible()); // past the items
        EXPECT_EQ(page.GetDlgItemText(Detail::LabelId(3)), "");
        ShowForm(s, kTotals);
        for (int state = 0; state < 3; ++state) {
            EXPECT_TRUE(Radio(s, 13, state)->isVisible());
            EXPECT_FALSE(Radio(s, 13, state)->isEnabled());
            EXPECT_TRUE(Radio(s, 16, state)->isEnabled());
        }
        Snapshot("screen11_total_journal_detail");
    });
}

// A stored state that an item does not offer reads as 0. Pieces beyond the form's items are
// dropped. A short text leaves the remaining items at what they held. The screen counts as changed
// exactly when the text it would store differs from what was stored; for example, "1" becomes
// "1,0" and marks the screen changed.
TEST_F(TotalJournalScreen, StoredStatesAreReadWithinWhatEachItemOffers) {
    struct Case {
        std::string stored;
        std::string shown; // as it would be stored again
    };
    const Case cases[] = {
        {"0,2", "0,0"},     // 2 is not a state of the two-state item
        {"2,1", "2,1"},
        {"1,0,2,2", "1,0"}, // pieces beyond the items are ignored
        {"1", "1,0"},       // a short text leaves the rest as they were
    };
    // Each case stores its text first and then opens a new screen, so no case sees another's
    // edits.
    for (const Case& c : cases) {
        Data().SetStringAt(key::TotalJournalDetailItem, kCommon + 1, c.stored, 0);
        Open<S>(11, [&](S& s) {
            EXPECT_EQ(s.DetailPage().GetItemValues(kCommon), c.shown) << c.stored;
            EXPECT_EQ(s.IsChanged(), c.shown != c.stored) << c.stored;
        });
    }
}

// Four copies is outside the 1 to 3 in the hint. Register is pressed while the detail page is in
// front; it is refused, and the print page comes back with the copies field focused. Open returns
// false because the screen stays open, and the stored count keeps 1.
TEST_F(TotalJournalScreen, TooManyCopiesBringThePrintPageToTheFront) {
    EXPECT_FALSE(Open<S>(11, [&](S& s) {
        Type(Print::kCopiesId, "4");
        ShowForm(s, kAccount);
        Register();
        EXPECT_EQ(CurrentPage(), 0);
        EXPECT_EQ(Focused(), Print::kCopiesId);
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(Stored(key::TotalJournalCount), 1);
    EXPECT_FALSE(Registered());
}

// The options a model cannot print are expected disabled, and the rest usable. Models 2 and 3 list
// theirs by number.
TEST_F(TotalJournalScreen, OptionsAModelDoesNotPrintAreDisabledAndKept) {
    struct Case {
        int model;
        std::vector<int> disabled;
    };
    for (const Case& c : {Case{1, {}}, Case{2, {4, 5, 10}}, Case{3, {5, 9, 10}}}) {
        UseModel(c.model);
        // The disabled options are set to 1 before opening. Afterwards they can still be seen as
        // 1, that is, kept rather than cleared by Register.
        for (int i : c.disabled) Data().SetIntAt(key::TotalJournalOption, i, 1, 0);
        EXPECT_TRUE(Open<S>(11, [&](S&) {
            for (int i = 1; i <= Print::kOptions; ++i) {
                const bool off = std::find(c.disabled.begin(), c.disabled.end(), i) != c.disabled.end();
                EXPECT_EQ(Usable(Print::OptionId(i)), !off) << c.model << " option " << i;
            }
            Tick(Print::OptionId(1), true);
            // The sixth form button, kFirstFormId + 5, is expected to store type 5.
            Click(Print::kFirstFormId + 5);
            Register();
        }));
        EXPECT_EQ(Stored(key::TotalJournalType), 5);
        EXPECT_EQ(StoredAt(key::TotalJournalOption, 1), 1);
        for (int i : c.disabled) EXPECT_EQ(StoredAt(key::TotalJournalOption, i), 1) << c.model << " " << i;
    }
}

TEST_F(TotalJournalScreen, WritesAPictureOfThePrintPage) {
    // The picture is taken on model 3, so its disabled options show.
    UseModel(3);
    Open<S>(11, [&](S&) { Snapshot("screen11_total_journal_print"); });
}

} // namespace
