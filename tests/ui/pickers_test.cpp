// The menu and account pickers: the data-part check list and its heading
// rules, the screen check page, the menu and account selections, the account
// table and the menu table.
#include "model/keys.h"
#include "platform/cp932.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "support/ui/shell_fixture.h"
#include "ui/controls/account_list.h"
#include "ui/controls/check_box_ctrl.h"
#include "ui/controls/check_menu.h"
#include "ui/controls/check_menu_list.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/controls/list_ctrl.h"
#include "ui/dialogs/account_select.h"
#include "ui/dialogs/menu_select.h"
#include "ui/framework/qt_text.h"
#include "ui/screens/menu_list.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A one-control host dialog, 640 by 400, that pages are created into and that records the messages
// they send.
constexpr DlgItem kHostItems[] = {{1, Kind::Static, "", 0, 0, 10, 10}};
constexpr DlgTemplate kHost{.number = 1, .caption = "host", .cx = 640, .cy = 400, .items = kHostItems};

// Converts CP932 text to UTF-8 for comparing against literals; Sj goes the other way for values
// the store and lists take.
std::string Utf8(const std::string& sj) { return cp932::ToUtf8Lossy(sj); }

std::string Sj(const char* utf8) {
    std::string out;
    cp932::FromUtf8(utf8, out);
    return out;
}

class PickersTest : public ShellFixture {
protected:
    // The store and catalogue of `model` as the tool has them after choosing it.
    void UseModel(int model, int cardUnit = 0) {
        // Sets the ini values and rebuilds the store for them; CheckByGroupName reads the card
        // unit from the ini, as its test changes only that.
        app->m_ini.m_termType = model;
        app->m_ini.m_cardUnit = cardUnit;
        app->m_dataInit.InitAll(model, 0, cardUnit);
    }

    // A check list filled from the catalogue's data-part tree, as the hosts fill it.
    CCheckMenuList* TreePage() {
        auto* page = new CCheckMenuList;
        page->InitEntries();
        for (int i = 0; i < CCheckMenuList::kEntries; ++i) {
            // A line whose partId is -1 is an empty slot: both SetEntry flags are 0 for it and 1
            // for a real part, so every real part starts ticked.
            const auto& line = app->m_lists.m_settingMenuTree[static_cast<std::size_t>(i)];
            const int used = line.partId == -1 ? 0 : 1;
            page->SetEntry(i, line.level, used, used, line.partId, line.name);
        }
        page->Create(&host);
        return page;
    }

    // Linear search for the first line with that part id; -1 when none has it.
    static int IndexOf(const CCheckMenuList& page, int part) {
        for (int i = 0; i < CCheckMenuList::kEntries; ++i)
            if (page.GetEntry(i).id == part) return i;
        return -1;
    }

    CRecordingDialog host{kHost};
};

// ---------------------------------------------------------------- CCheckMenuList

TEST_F(PickersTest, HeadingTicksAndUnticksItsSubPartsAndTheLastSubPartTicksTheHeading) {
    UseModel(1);
    CCheckMenuList* page = TreePage();
    // Everything starts unticked so each tick below comes from the clicks.
    page->SetCheckAll(0);
    const int menu = IndexOf(*page, 1007); // the menu heading and its four sub-parts
    ASSERT_NE(menu, -1);
    page->Box(menu + 2)->setEnabled(false); // a disabled sub-part follows its heading too

    page->Box(menu)->click();
    for (int i = menu; i <= menu + 4; ++i) EXPECT_EQ(page->GetCheck(i), 1) << i;
    EXPECT_EQ(page->GetCheck(menu + 5), 0) << "the group ends at the next level-0 line";
    EXPECT_TRUE(page->IsMenuGroupChecked());

    page->Box(menu + 1)->click(); // unticking a sub-part unticks the heading
    EXPECT_EQ(page->GetCheck(menu), 0);
    EXPECT_EQ(page->GetCheck(menu + 3), 1);
    page->Box(menu + 1)->click(); // ticking the last unticked one ticks it again
    EXPECT_EQ(page->GetCheck(menu), 1);

    page->Box(menu)->click();
    for (int i = menu; i <= menu + 4; ++i) EXPECT_EQ(page->GetCheck(i), 0) << i;
    EXPECT_FALSE(page->IsMenuGroupChecked());
}

TEST_F(PickersTest, EveryClickReportsTheLineIndexToTheHost) {
    UseModel(1);
    CCheckMenuList* page = TreePage();
    host.log.clear();
    // Each click posts WM_USER_MENU_CHECK_CHANGED with the line index as its first parameter, 0
    // and 17 here.
    page->Box(0)->click();
    page->Box(17)->click();
    const std::vector<LoggedMessage> expected{{WM_USER_MENU_CHECK_CHANGED, 0, 0},
                                              {WM_USER_MENU_CHECK_CHANGED, 17, 0}};
    EXPECT_EQ(host.UserMessages(), expected);
    EXPECT_EQ(page->GetCheckedId(17), -1) << "line 17 was ticked and is now unticked";
    EXPECT_EQ(page->GetCheckedId(18), 11);
    EXPECT_EQ(page->GetCheckedId(12), -1) << "an empty line";
}

TEST_F(PickersTest, NegativeListModeLeavesOnlyTheNegativeListBoxAndEverythingUnticked) {
    UseModel(1);
    CCheckMenuList* page = TreePage();
    // Part 49 is the negative-list line; exclusive mode disables every other box, unticks all, and
    // makes its box both the first and last enabled id.
    const int negative = IndexOf(*page, 49);
    page->EnableExclusive(true);
    for (int i = 0; i < CCheckMenuList::kEntries; ++i) {
        EXPECT_EQ(page->Box(i)->isEnabled(), i == negative) << i;
        EXPECT_EQ(page->GetCheck(i), 0) << i;
    }
    EXPECT_EQ(page->GetFirstEnabledId(), CCheckMenuList::IDC_FIRST_BOX + negative);
    EXPECT_EQ(page->GetLastEnabledId(), CCheckMenuList::IDC_FIRST_BOX + negative);
    page->SetCheckAll(1);
    EXPECT_EQ(page->GetCheckedId(negative), 49);
    EXPECT_EQ(page->GetCheckedId(0), -1);

    // Leaving the mode reverses the enabling and leaves the negative line unticked.
    page->EnableExclusive(false);
    EXPECT_FALSE(page->Box(negative)->isEnabled());
    EXPECT_TRUE(page->Box(0)->isEnabled());
    EXPECT_EQ(page->GetCheck(negative), 0);
}

TEST_F(PickersTest, CheckByGroupNameTicksTheTabsPartsWithAliasesAndTheIcAndFtpRules) {
    UseModel(1);
    struct Case {
        int cardUnit, option31;
        int ic, ftp;
    };
    // Expected ticks per case: the IC heading only with card unit 3, so card unit 2 with option 31
    // leaves it 0; the FTP heading whenever option 31 is on.
    for (const Case c : {Case{0, 0, 0, 0}, Case{3, 1, 1, 1}, Case{2, 1, 0, 1}}) {
        app->m_ini.m_cardUnit = c.cardUnit;
        app->m_data.SetIntAt(key::Option, 31, c.option31, 1);
        app->m_lists.ClearScreenTab(1);
        const char* names[] = {"各種名称", "ＩＤカード", "ＩＣカード", "ＦＴＰ", "メニュー"};
        // Tab 1 gets five buttons named as below, and CheckByGroupName(1, 1) ticks the lines those
        // names pick.
        for (int slot = 0; slot < 5; ++slot) app->m_lists.SetScreenButton(1, slot, 100 + slot, Sj(names[slot]));
        CCheckMenuList* page = new CCheckMenuList;
        page->InitEntries();
        // IC and FTP each followed by a sub-part, which is ticked whatever the rule says of its heading.
        struct Line {
            int level, id;
            const char* name;
        };
        const Line lines[] = {{0, 22, "集計用ﾒﾆｭｰｸﾞﾙｰﾌﾟ名称"}, {0, 49, "ＩＤ－ネガデータ"}, {0, 50, "ＩＣカード"},
                              {1, 7, "下位１"},                  {0, 52, "ＦＴＰ"},           {1, 8, "下位２"},
                              {0, 1007, "メニュー"},             {1, 9, "名称／価格"},         {0, 3, "オプション"},
                              {1, 10, "下位３"}};
        int i = 0;
        for (const Line& l : lines) page->SetEntry(i++, l.level, 0, 1, l.id, Sj(l.name));
        page->Create(&host);
        page->Box(7)->setEnabled(false); // a disabled sub-part is skipped
        host.log.clear();
        page->CheckByGroupName(1, 1);
        const std::vector<int> expected{1, 1, c.ic, 1, c.ftp, 1, 1, 0, 0, 0};
        std::vector<int> got;
        for (int k = 0; k < 10; ++k) got.push_back(page->GetCheck(k));
        EXPECT_EQ(got, expected) << "card " << c.cardUnit << " option31 " << c.option31;
        // Ticking by name sends nothing to the host, unlike a click.
        EXPECT_TRUE(host.UserMessages().empty());
        delete page;
    }
}

// ---------------------------------------------------------------- Tab passing

TEST_F(PickersTest, ScreenPageWithNoUsedEntryPassesTabStraightToItsHost) {
    auto* page = new CCheckMenu;
    page->InitEntries();
    page->Create(&host);
    // With no used entry both ends of the tab order are the first box.
    EXPECT_EQ(page->GetFirstEnabledId(), CCheckMenu::IDC_FIRST_BOX);
    EXPECT_EQ(page->GetLastEnabledId(), CCheckMenu::IDC_FIRST_BOX);
    host.log.clear();
    // The page has no box to move the focus to, so it forwards each message to the host with its
    // id unchanged.
    page->SendMessage(WM_USER_NEXT_FIELD, CCheckMenu::IDC_FIRST_BOX, 0);
    page->SendMessage(WM_USER_PREV_FIELD, CCheckMenu::IDC_FIRST_BOX, 0);
    const std::vector<LoggedMessage> expected{{WM_USER_NEXT_FIELD, CCheckMenu::IDC_FIRST_BOX, 0},
                                              {WM_USER_PREV_FIELD, CCheckMenu::IDC_FIRST_BOX, 0}};
    EXPECT_EQ(host.UserMessages(), expected);
}

TEST_F(PickersTest, ScreenPageShowsUsedEntriesAndSetsAllBoxes) {
    auto* page = new CCheckMenu;
    page->InitEntries();
    // Entry 7 counts as used though its id is -1: its box becomes the last enabled.
    page->SetEntry(3, 1, 1, 103, "号機"_sj);
    page->SetEntry(7, 0, 1, -1, "予備"_sj);
    page->Create(&host);
    page->SetLabelText("【設定メニュー一覧】"_sj);
    EXPECT_EQ(page->GetDlgItemText(CCheckMenu::IDC_GROUP), "【設定メニュー一覧】"_sj);
    EXPECT_EQ(page->GetCheck(3), 1);
    EXPECT_TRUE(page->Box(3)->isVisibleTo(page));
    EXPECT_FALSE(page->Box(0)->isVisibleTo(page));
    // Box 7 sits at x 20 + 180 * 2, y 40 + 30, in a grid of 180 by 30 cells starting at 20, 40.
    EXPECT_EQ(page->Box(7)->geometry(), QRect(20 + 180 * 2, 40 + 30, 180, 30));
    // Box ids are IDC_FIRST_BOX + entry, so entries 3 and 7 give 10504 and 10508.
    EXPECT_EQ(page->GetFirstEnabledId(), 10504);
    EXPECT_EQ(page->GetLastEnabledId(), 10508);
    page->SetCheckAll(1);
    EXPECT_EQ(page->GetCheck(39), 1) << "hidden boxes too";
    host.log.clear();
    // From the last enabled box the next-field message leaves the page through the host.
    page->SendMessage(WM_USER_NEXT_FIELD, 10508, 0);
    EXPECT_EQ(host.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_NEXT_FIELD, 10508, 0}}));
}

// ---------------------------------------------------------------- CMenuSelect, CAccountSelect

TEST_F(PickersTest, MenuPickerPreselectsReturnsTheChosenMenusAndKeepsTheListOnBack) {
    UseModel(1);
    // Menu numbers are 1-based, so 10 and 3 preselect rows 9 and 2.
    std::vector<int> selection{10, 3};
    {
        CMenuSelect dlg(selection);
        DriveModal(dlg, [&] {
            auto* list = dlg.Ctrl<CListBoxCtrl>(CMenuSelect::IDC_LIST);
            ASSERT_EQ(list->GetCount(), 300);
            // Row 2 reads 003 followed by two full-width spaces, nine UTF-8 bytes.
            EXPECT_EQ(Utf8(ToSj(list->item(2)->text())).substr(0, 9), "003　　");
            std::vector<int> selected;
            for (int i = 0; i < list->GetCount(); ++i)
                if (list->GetSel(i)) selected.push_back(i);
            EXPECT_EQ(selected, (std::vector<int>{2, 9}));
            // Back keeps the caller's list even though every row was deselected.
            list->SetSel(-1, false);
            dlg.Ctrl<QAbstractButton>(IDC_BACK)->click();
        });
    }
    EXPECT_EQ(selection, (std::vector<int>{10, 3}));
    {
        CMenuSelect dlg(selection);
        DriveModal(dlg, [&] {
            auto* list = dlg.Ctrl<CListBoxCtrl>(CMenuSelect::IDC_LIST);
            // Register rewrites the list in ascending order: row 299 adds 300, row 0 adds 1, and
            // deselecting row 9 drops 10.
            list->SetSel(299, true);
            list->SetSel(9, false);
            list->SetSel(0, true);
            dlg.Ctrl<QAbstractButton>(IDC_REGISTER)->click();
        });
    }
    EXPECT_EQ(selection, (std::vector<int>{1, 3, 300}));
    {
        CMenuSelect dlg(selection);
        // With no row selected the dialog's result is 0 and the list becomes empty.
        EXPECT_EQ(DriveModal(dlg, [&] {
                      dlg.Ctrl<CListBoxCtrl>(CMenuSelect::IDC_LIST)->SetSel(-1, false);
                      dlg.Ctrl<QAbstractButton>(IDC_REGISTER)->click();
                  }),
                  0);
    }
    EXPECT_TRUE(selection.empty());
}

TEST_F(PickersTest, AccountPickerShowsTheModelsAccountsAndReturnsTheChosenNumbers) {
    struct Case {
        int model;
        bool extended;
        int count;
    };
    // Account counts per model: 72, 64, 24, and 36 for model 3 with the extended accounts; none
    // for models 4 and 0.
    for (const Case c : {Case{1, false, 72}, Case{2, false, 64}, Case{3, false, 24}, Case{3, true, 36},
                         Case{4, false, 0}, Case{0, false, 0}}) {
        app->m_ini.m_termType = c.model;
        app->m_lists.SetAccountExtended(c.extended);
        std::vector<int> selection{2, 24};
        CAccountSelect dlg(selection);
        DriveModal(dlg, [&] {
            auto* list = dlg.Ctrl<CListBoxCtrl>(CAccountSelect::IDC_LIST);
            ASSERT_EQ(list->GetCount(), c.count) << c.model;
            if (c.count > 0) {
                // Rows are labelled with two-digit numbers from 01, and 1-based accounts 2 and 24
                // select rows 1 and 23.
                EXPECT_EQ(list->item(0)->text(), "01");
                EXPECT_EQ(list->item(c.count - 1)->text(), QString::number(c.count));
                EXPECT_TRUE(list->GetSel(1));
                EXPECT_TRUE(list->GetSel(23));
            }
            dlg.Ctrl<QAbstractButton>(IDC_BACK)->click();
        });
        EXPECT_EQ(selection, (std::vector<int>{2, 24})) << "戻る keeps the list";
    }
    app->m_ini.m_termType = 3;
    app->m_lists.SetAccountExtended(false);
    std::vector<int> selection{5};
    CAccountSelect dlg(selection);
    DriveModal(dlg, [&] {
        auto* list = dlg.Ctrl<CListBoxCtrl>(CAccountSelect::IDC_LIST);
        // Rows 23 and 0 join the preselected 5, returned sorted as 1, 5, 24.
        list->SetSel(23, true);
        list->SetSel(0, true);
        dlg.Ctrl<QAbstractButton>(IDC_REGISTER)->click();
    });
    EXPECT_EQ(selection, (std::vector<int>{1, 5, 24}));
}

// ---------------------------------------------------------------- AccountList

TEST_F(PickersTest, AccountTableRowsFollowTheDayClassComboAndSetTheStoresDayClass) {
    UseModel(3);
    app->m_lists.SetAccountExtended(false);
    app->m_data.m_dayClass = 0;
    // Day class 0 reads account 5 (row 4) from the key built with 1 and day class 2 from the one
    // built with 3, so row 4 shows 2 and then 7.
    app->m_data.SetInt(key::AccountTimeZoneKey(3, 5, 1), 7, 1);
    app->m_data.SetInt(key::AccountTimeZoneKey(1, 5, 1), 2, 1);
    AccountList dlg;
    DriveModal(dlg, [&] {
        auto* list = dlg.Ctrl<CListCtrl>(AccountList::IDC_LIST);
        auto* combo = dlg.Ctrl<QComboBox>(AccountList::IDC_DAY_CLASS);
        ASSERT_EQ(combo->count(), 4);
        EXPECT_EQ(combo->itemText(3), "区分４");
        ASSERT_EQ(list->GetColumnCount(), 20);
        EXPECT_EQ(Utf8(list->GetColumnText(16)), "時3-標");
        EXPECT_EQ(list->GetColumnWidth(0), 30);
        EXPECT_EQ(list->GetColumnWidth(16), 50);
        EXPECT_EQ(list->GetColumnWidth(19), 40);
        ASSERT_EQ(list->GetItemCount(), 24);
        EXPECT_EQ(list->GetItemText(4, 0), "005");
        EXPECT_EQ(list->GetItemText(4, 1), "2");
        EXPECT_EQ(list->GetSelectedRow(), 0);

        // Choosing a class writes m_dayClass at once and refills the same 20 columns and 24 rows.
        combo->setCurrentIndex(2);
        emit combo->activated(2);
        EXPECT_EQ(app->m_data.m_dayClass, 2);
        ASSERT_EQ(list->GetColumnCount(), 20);
        ASSERT_EQ(list->GetItemCount(), 24);
        EXPECT_EQ(list->GetItemText(4, 1), "7");
        EXPECT_EQ(combo->currentIndex(), 2);
        dlg.Ctrl<QAbstractButton>(IDOK)->click();
    });
    EXPECT_EQ(app->m_data.m_dayClass, 2) << "the last chosen day class stays";
}

// ---------------------------------------------------------------- CMenuList

TEST_F(PickersTest, MenuTableHidesTheCardColumnsWithoutCardPayment) {
    // Without a card unit the card columns 7 to 12 and 14 to 16 get width 0, while column 13 keeps
    // 50 either way.
    for (int cardUnit : {0, 3}) {
        UseModel(1, cardUnit);
        CMenuList dlg;
        DriveModal(dlg, [&] {
            CListCtrl* list = dlg.List();
            ASSERT_EQ(list->GetColumnCount(), 30);
            ASSERT_EQ(list->GetItemCount(), 300);
            for (int c : {7, 8, 9, 10, 11, 12, 14, 15, 16})
                EXPECT_EQ(list->GetColumnWidth(c) == 0, cardUnit == 0) << "column " << c;
            EXPECT_EQ(list->GetColumnWidth(1), 220);
            EXPECT_EQ(list->GetColumnWidth(13), 50);
            // Rows show 1-based menu numbers, so row 122 is menu 123, and column 4 ends in a
            // percent sign.
            EXPECT_EQ(list->GetItemText(122, 0), "123");
            EXPECT_EQ(list->GetItemText(0, 4).back(), '%');
            dlg.Ctrl<QAbstractButton>(CMenuList::IDC_CLOSE)->click();
        });
    }
}

TEST_F(PickersTest, DoubleClickSendsTheMenuNumberToTheOwnerAndCloses) {
    UseModel(1);
    CRecordingDialog owner(kHost);
    {
        CMenuList dlg(&owner);
        DriveModal(dlg, [&] {
            // Row 122 is sent as WM_USER_SELECT_MENU with menu number 123, and the list closes.
            dlg.List()->SelectRow(122);
            dlg.OnDblclkList();
        });
        EXPECT_FALSE(dlg.isVisible());
    }
    EXPECT_EQ(owner.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_SELECT_MENU, 123, 0}}));
    owner.log.clear();
    CMenuList dlg(&owner);
    DriveModal(dlg, [&] {
        dlg.List()->SelectRow(-1);
        dlg.OnDblclkList();
    });
    EXPECT_TRUE(owner.UserMessages().empty()) << "no row: the list only closes";
}

TEST_F(PickersTest, MouseDoubleClickOnARowPicksThatMenu) {
    UseModel(1);
    CRecordingDialog owner(kHost);
    CMenuList dlg(&owner);
    DriveModal(dlg, [&] {
        CListCtrl* list = dlg.List();
        // The double-click lands at the centre of row 2, column 1, so menu 3 is sent just as
        // OnDblclkList sends it.
        const QRect cell = list->visualRect(list->model()->index(2, 1));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    });
    EXPECT_EQ(owner.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_SELECT_MENU, 3, 0}}));
}

} // namespace
