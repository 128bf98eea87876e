// Screen 25, sales limits: the groups of each menu, assigning and removing
// menus, the full-menu message, the stored 72-character texts and the focus
// passing into and out of the limit-group list.
#include "support/ui/artifacts.h"
#include "support/ui/screen_fixture.h"
#include "support/ui/thumb_drag.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/controls/scroll_bar_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c25_limit_count.h"

#include <QApplication>
#include <QTest>

#include <initializer_list>
#include <string>

namespace {

// Screen number 25 is used for every Open below.
constexpr int kScreen = 25;

// The stored text of a menu belonging to `groups` (1-based).
std::string GroupText(std::initializer_list<int> groups) {
    // The text holds one character per group, with group g at index 72-g. GroupText({1}) sets the
    // last character and GroupText({72}) the first; a group outside 1–72 would index out of range.
    std::string text(72, '0');
    for (int g : groups) text[static_cast<std::size_t>(72 - g)] = '1';
    return text;
}

class LimitCountScreen : public ScreenFixture {
protected:
    LimitCountScreen() { UseModel(1); }

    bool Open(const std::function<void(C25_LimitCount&)>& script) {
        // m_s points at the open screen only while the script runs, so FocusListField and
        // ListFieldFocused work only inside a script.
        return ScreenFixture::Open<C25_LimitCount>(kScreen, [&](C25_LimitCount& s) {
            m_s = &s;
            script(s);
            m_s = nullptr;
        });
    }
    CListBoxCtrl* List(int id) const { return Control<CListBoxCtrl>(id); }
    std::vector<std::string> Entries(int id) const {
        std::vector<std::string> texts;
        for (int i = 0; i < List(id)->count(); ++i) texts.push_back(List(id)->item(i)->text().toStdString());
        return texts;
    }
    // Selects rows of a list as clicks would (each reports the change).
    void Select(int id, std::initializer_list<int> rows) {
        // Rows are 0-based, and each call adds to the existing selection without clearing it.
        for (int r : rows) List(id)->item(r)->setSelected(true);
    }
    int SelectedCount(int id) const { return static_cast<int>(List(id)->selectedItems().size()); }
    // Focuses a field of the list page: name (row r) or count (20 + r).
    void FocusListField(int id) {
        m_s->GetLimitList().GetDlgItem(id)->setFocus();
        // processEvents lets the focus change be handled before the next assertion reads its
        // effects.
        QApplication::processEvents();
    }
    bool ListFieldFocused(int id) const {
        return QApplication::focusWidget() == m_s->GetLimitList().GetDlgItem(id);
    }
    std::string MenuText(int m) const { return app->m_data.GetStringAt(key::LimitGroupMenu, m); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }

    C25_LimitCount* m_s = nullptr;
};

TEST_F(LimitCountScreen, OpensOnTheFirstGroupWithEveryMenuListed) {
    app->m_data.SetStringAt(key::LimitGroupMenu, 2, GroupText({1}), 0);
    app->m_data.SetStringAt(key::LimitGroupMenu, 300, GroupText({1, 72}), 0);
    std::vector<TYPE_MENU_CHAR> cells;
    // The name is split into 27 menu character cells and written to menus 1, 2, 3 and 300.
    CCommon::StringToMenuChars("特製カツカレー大盛り温玉トッピング"_sj, 27, cells);
    for (int m : {1, 2, 3, 300}) app->m_data.SetCharRecord(key::MenuKey(key::MenuName, m), cells, 0);
    Open([&](C25_LimitCount& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "制限枚数");
        // On opening, group 1's name field has the focus and the group text shows group 1.
        EXPECT_TRUE(ListFieldFocused(CLimitList::IDC_NAME));
        EXPECT_EQ(Text(C25_LimitCount::IDC_GROUP_TEXT), "（　　１）　制限枚数グループ０１");
        EXPECT_EQ(cp932::ToUtf8Lossy(s.GetLimitList().GetDlgItemText(CLimitList::IDC_HEADING)),
                  "[　　制限枚数グループ名称　　]");
        EXPECT_EQ(cp932::ToUtf8Lossy(s.GetLimitList().GetDlgItemText(CLimitList::IDC_HEADING + 1)), "[制限枚数]");
        EXPECT_EQ(s.GetLimitList().GetGroupCount(), 72);
        const std::vector<std::string> all = Entries(C25_LimitCount::IDC_ALL_MENUS);
        ASSERT_EQ(all.size(), 300u);
        EXPECT_EQ(all[0].substr(0, 5), "001  ");
        EXPECT_EQ(all[299].substr(0, 5), "300  ");
        const std::vector<std::string> group = Entries(C25_LimitCount::IDC_GROUP_MENUS);
        ASSERT_EQ(group.size(), 2u);
        EXPECT_EQ(group[0], all[1]);
        // Only the first 20 bytes of the stored name follow the menu number in a list row.
        EXPECT_EQ(all[1], "002  特製カツカレー大盛り") << "20 bytes of the name";
        EXPECT_EQ(group[1], all[299]);
        // With nothing selected, assign, remove and clear are all disabled.
        for (int id : {C25_LimitCount::IDC_ASSIGN, C25_LimitCount::IDC_REMOVE, C25_LimitCount::IDC_CLEAR})
            EXPECT_FALSE(Usable(id)) << id;
        SaveArtifact(s, "limit_count_screen.png");
        // Leaving without changes asks nothing and registers nothing.
        Back();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Registered());
}

TEST_F(LimitCountScreen, AFocusedRowShowsItsGroupAndItsMenus) {
    app->m_data.SetStringAt(key::LimitGroupMenu, 7, GroupText({3}), 0);
    Open([&](C25_LimitCount& s) {
        // List fields are 0-based, so count field 2 makes group 3 current; menu 7, stored in group
        // 3, is listed.
        FocusListField(CLimitList::IDC_COUNT + 2);
        EXPECT_EQ(s.GetLimitList().GetFocusedGroup(), 2);
        EXPECT_TRUE(ListFieldFocused(CLimitList::IDC_COUNT + 2)) << "the field keeps the focus";
        EXPECT_EQ(Text(C25_LimitCount::IDC_GROUP_TEXT), "（　　３）　制限枚数グループ０３");
        ASSERT_EQ(Entries(C25_LimitCount::IDC_GROUP_MENUS).size(), 1u);
        EXPECT_EQ(Entries(C25_LimitCount::IDC_GROUP_MENUS)[0].substr(0, 3), "007");
        // A name typed into a row is the name shown once the row is focused again.
        auto* name = s.GetLimitList().Ctrl<CEditBox>(CLimitList::IDC_NAME + 3);
        name->setFocus();
        name->selectAll();
        // The typed "ab" becomes group 4's name and shows full-width in the group text once row 3
        // is focused again.
        QTest::keyClicks(name, "ab");
        FocusListField(CLimitList::IDC_COUNT + 3);
        EXPECT_EQ(Text(C25_LimitCount::IDC_GROUP_TEXT), "（　　４）　ａｂ");
        EXPECT_TRUE(Entries(C25_LimitCount::IDC_GROUP_MENUS).empty());
    });
}

TEST_F(LimitCountScreen, AssignedAndRemovedMenusAreStoredWithGroupOneRightmost) {
    app->m_data.SetStringAt(key::LimitGroupMenu, 5, GroupText({2}), 0);
    Open([&](C25_LimitCount&) {
        FocusListField(CLimitList::IDC_NAME + 1); // group 2
        // List rows 2 and 9 are menus 3 and 10. Only the all-menus list has a selection, so assign
        // and clear are enabled and remove is not.
        Select(C25_LimitCount::IDC_ALL_MENUS, {2, 9});
        EXPECT_TRUE(Usable(C25_LimitCount::IDC_ASSIGN));
        EXPECT_FALSE(Usable(C25_LimitCount::IDC_REMOVE));
        EXPECT_TRUE(Usable(C25_LimitCount::IDC_CLEAR));
        Press(C25_LimitCount::IDC_ASSIGN);
        const std::vector<std::string> group = Entries(C25_LimitCount::IDC_GROUP_MENUS);
        // The group list comes out in menu order (3, 5, 10), not in the order the menus were
        // added.
        ASSERT_EQ(group.size(), 3u);
        EXPECT_EQ(group[0].substr(0, 3), "003");
        EXPECT_EQ(group[1].substr(0, 3), "005");
        EXPECT_EQ(group[2].substr(0, 3), "010");

        // Row 1 of the group list is menu 5, which removing takes out of group 2.
        Select(C25_LimitCount::IDC_GROUP_MENUS, {1});
        EXPECT_TRUE(Usable(C25_LimitCount::IDC_REMOVE));
        Press(C25_LimitCount::IDC_REMOVE);
        ASSERT_EQ(Entries(C25_LimitCount::IDC_GROUP_MENUS).size(), 2u);
        EXPECT_EQ(Entries(C25_LimitCount::IDC_GROUP_MENUS)[1].substr(0, 3), "010");
        Register();
    });
    EXPECT_TRUE(Registered());
    EXPECT_EQ(MenuText(3), GroupText({2}));
    EXPECT_EQ(MenuText(5), GroupText({}));
    // The '1' second from the right is group 2, the same text as GroupText({2}).
    EXPECT_EQ(MenuText(10), "000000000000000000000000000000000000000000000000000000000000000000000010");
    EXPECT_EQ(MenuText(1), GroupText({}));
}

TEST_F(LimitCountScreen, AfterEachMiddleButtonNothingIsSelectedAndRegisterHasTheFocus) {
    app->m_data.SetStringAt(key::LimitGroupMenu, 1, GroupText({1}), 0);
    for (int button : {C25_LimitCount::IDC_ASSIGN, C25_LimitCount::IDC_REMOVE, C25_LimitCount::IDC_CLEAR}) {
        // Each button gets a fresh screen with a selection in both lists.
        Open([&](C25_LimitCount&) {
            Select(C25_LimitCount::IDC_ALL_MENUS, {4});
            Select(C25_LimitCount::IDC_GROUP_MENUS, {0});
            Press(button);
            EXPECT_EQ(SelectedCount(C25_LimitCount::IDC_ALL_MENUS), 0) << button;
            EXPECT_EQ(SelectedCount(C25_LimitCount::IDC_GROUP_MENUS), 0) << button;
            for (int id : {C25_LimitCount::IDC_ASSIGN, C25_LimitCount::IDC_REMOVE, C25_LimitCount::IDC_CLEAR})
                EXPECT_FALSE(Usable(id)) << button << " leaves " << id;
            // After every middle button the selections are cleared, the buttons are disabled and
            // Register holds the focus.
            EXPECT_EQ(Focused(), IDC_REGISTER) << button;
        });
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LimitCountScreen, AMenuInEightOtherGroupsIsReportedAndNothingIsAssigned) {
    // Menu 12 is already in eight other groups, so it cannot take group 1.
    app->m_data.SetStringAt(key::LimitGroupMenu, 12, GroupText({2, 5, 9, 17, 33, 40, 64, 72}), 0);
    Open([&](C25_LimitCount&) {
        // Group 1 is focused; menu 3 could take it, menu 12 cannot.
        Select(C25_LimitCount::IDC_ALL_MENUS, {2, 11});
        // The refusal of menu 12 assigns nothing, not even menu 3, and the selections stay.
        Press(C25_LimitCount::IDC_ASSIGN);
        EXPECT_TRUE(Entries(C25_LimitCount::IDC_GROUP_MENUS).empty());
        EXPECT_EQ(SelectedCount(C25_LimitCount::IDC_ALL_MENUS), 2) << "the selections stay";
        Back();
    });
    ASSERT_EQ(Messages(), std::vector<std::string>{
                              "メニュー番号012は、既に制限枚数グループ（2,5,9,17,33,40,64,72）で登録済みです。"});
    // A single stop-icon OK box lists menu 12's groups.
    EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_FALSE(Registered());
}

TEST_F(LimitCountScreen, AMenuAlreadyInTheGroupKeepsItOnce) {
    app->m_data.SetStringAt(key::LimitGroupMenu, 8, GroupText({1, 2, 3, 4, 5, 6, 7, 8}), 0);
    Open([&](C25_LimitCount& s) {
        Select(C25_LimitCount::IDC_ALL_MENUS, {7});
        // Assigning a menu that is already in the current group leaves one entry. Slot index 7 is
        // menu 8, and group index 0 appears once among its slots.
        Press(C25_LimitCount::IDC_ASSIGN);
        EXPECT_EQ(Entries(C25_LimitCount::IDC_GROUP_MENUS).size(), 1u);
        int held = 0;
        for (int g : s.GetSlots(7)) held += g == 0;
        EXPECT_EQ(held, 1);
        Back();
    });
    // Nothing changed, so leaving asks nothing and the stored text is unchanged.
    EXPECT_TRUE(Messages().empty()) << "unchanged: no question";
    EXPECT_EQ(MenuText(8), GroupText({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(LimitCountScreen, StoredTextsBeyondEightGroupsOrShortAreReadAsTheRuleSays) {
    // Menu 4 is stored with ten groups, and menu 6 with a one-character text.
    app->m_data.SetStringAt(key::LimitGroupMenu, 4, GroupText({1, 2, 3, 4, 5, 6, 7, 8, 9, 70}), 0);
    app->m_data.SetStringAt(key::LimitGroupMenu, 6, "1", 0);
    // IDYES is set before Open so that the question on leaving is answered Yes.
    Answer(IDYES);
    Open([&](C25_LimitCount& s) {
        std::vector<int> groups(s.GetSlots(3).begin(), s.GetSlots(3).end());
        // The eight rightmost groups are kept, 1 to 8 as indexes 0 to 7; groups 9 and 70 are
        // dropped.
        EXPECT_EQ(groups, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "the eight rightmost";
        // The short text "1" is read as group 1, index 0.
        EXPECT_EQ(s.GetSlots(5)[0], 0);
        Back();
    });
    // What was read differs from what is stored, so Back asks to register and rewrites both texts
    // in full 72-character form.
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(MenuText(4), GroupText({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(MenuText(6), GroupText({1}));
    EXPECT_TRUE(Registered());
}

TEST_F(LimitCountScreen, EveryMenuAssignedToTheLastGroupIsStoredAndReadBack) {
    Open([&](C25_LimitCount& s) {
        // Thumb position 52 shows groups 53 to 72 in the 20 rows, so row 19 is group 72 (52+19+1).
        s.GetLimitList().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 52), CLimitList::IDC_SCROLL);
        FocusListField(CLimitList::IDC_NAME + 19); // group 72
        EXPECT_EQ(Text(C25_LimitCount::IDC_GROUP_TEXT), "（　７２）　制限枚数グループ７２");
        List(C25_LimitCount::IDC_ALL_MENUS)->selectAll();
        // All 300 menus are assigned to the last group; each stored text then holds only group 72.
        Press(C25_LimitCount::IDC_ASSIGN);
        EXPECT_EQ(Entries(C25_LimitCount::IDC_GROUP_MENUS).size(), 300u);
        Register();
    });
    for (int m = 1; m <= 300; ++m) ASSERT_EQ(MenuText(m), GroupText({72})) << m;
    Open([&](C25_LimitCount& s) {
        s.GetLimitList().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 52), CLimitList::IDC_SCROLL);
        FocusListField(CLimitList::IDC_COUNT + 19);
        EXPECT_EQ(Entries(C25_LimitCount::IDC_GROUP_MENUS), Entries(C25_LimitCount::IDC_ALL_MENUS));
        // Row 18 is group 71, which holds no menus after reopening.
        FocusListField(CLimitList::IDC_COUNT + 18);
        EXPECT_TRUE(Entries(C25_LimitCount::IDC_GROUP_MENUS).empty());
    });
}

TEST_F(LimitCountScreen, NamesAndCountsAreComparedAndStoredPerGroup) {
    Open([&](C25_LimitCount& s) {
        auto* count = s.GetLimitList().Ctrl<CEditNumericCtrl>(CLimitList::IDC_COUNT + 4);
        count->setFocus();
        count->selectAll();
        // Deleting group 5's count stores -1, while the untouched group 4 keeps 99999.
        QTest::keyClick(count, Qt::Key_Delete);
        auto* name = s.GetLimitList().Ctrl<CEditBox>(CLimitList::IDC_NAME + 0);
        name->setFocus();
        name->selectAll();
        // Typing "x" into group 1's name stores it full-width; group 2 keeps its stored default
        // name.
        QTest::keyClicks(name, "x");
        Register();
    });
    EXPECT_TRUE(Registered());
    EXPECT_EQ(app->m_data.GetIntAt(key::LimitCount, 5), -1);
    EXPECT_EQ(cp932::ToUtf8Lossy(app->m_data.GetStringAt(key::LimitGroupName, 1)), "ｘ");
    EXPECT_EQ(app->m_data.GetIntAt(key::LimitCount, 4), 99999);
    EXPECT_EQ(cp932::ToUtf8Lossy(app->m_data.GetStringAt(key::LimitGroupName, 2)), "制限枚数グループ０２");
}

TEST_F(LimitCountScreen, TheFocusPassesIntoAndOutOfTheList) {
    Open([&](C25_LimitCount&) {
        Focus(IDC_BACK);
        // Tab from Back enters group 1's name field, and Backtab returns to Back.
        Key(Qt::Key_Tab);
        EXPECT_TRUE(ListFieldFocused(CLimitList::IDC_NAME));
        Key(Qt::Key_Backtab);
        EXPECT_EQ(Focused(), IDC_BACK);
        Focus(C25_LimitCount::IDC_GROUP_MENUS);
        // Backtab from the group menus list enters the last visible row's count field, row 19, and
        // Tab returns to the list.
        Key(Qt::Key_Backtab);
        EXPECT_TRUE(ListFieldFocused(CLimitList::IDC_COUNT + 19));
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), C25_LimitCount::IDC_GROUP_MENUS);
    });
}

// The list's owner answers each move of the thumb by setting the bar's
// position again; the thumb still follows the mouse, and the rows follow it
// where it is let go.
TEST_F(LimitCountScreen, DraggingTheThumbShowsTheGroupsWhereItIsLetGo) {
    Open([&](C25_LimitCount& s) {
        CLimitList& list = s.GetLimitList();
        auto* bar = list.Ctrl<CScrollBarCtrl>(CLimitList::IDC_SCROLL);
        // The thumb is dragged a third of the bar's height and then released.
        const ThumbDrag drag = DragThumb(*bar, bar->height() / 3);
        // letGo must be past 5, so the drag has clearly moved the rows.
        ASSERT_GT(drag.letGo, 5);
        EXPECT_EQ(drag.duringDrag, drag.letGo) << "the thumb follows the mouse";
        EXPECT_EQ(list.GetFirstShownGroup(), drag.letGo);
        EXPECT_EQ(bar->GetScrollPos(), drag.letGo);
        EXPECT_EQ(bar->sliderPosition(), drag.letGo);
        // letGo is the 0-based first shown group, so the first name field shows group letGo+1's
        // stored name.
        EXPECT_EQ(list.Ctrl<CEditBox>(CLimitList::IDC_NAME)->GetText(),
                  app->m_data.GetStringAt(key::LimitGroupName, drag.letGo + 1));
    });
}

} // namespace
