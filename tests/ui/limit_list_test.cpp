// The limit-group list: 72 groups shown 20 at a time, names and counts kept
// with their groups while scrolling, labels, field limits and the messages to
// its owner.
#include "support/ui/artifact.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "support/ui/shell_fixture.h"

#include "model/common.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/limit_list.h"
#include "ui/controls/scroll_bar_ctrl.h"

#include <QTest>


namespace {

// Drives a limit-group list inside a small recorded owner dialog, checking scrolling, row labels,
// field limits, disabled rows and the user messages sent to the owner. The fixture fills 72 groups
// whose names are full-width numbers plus a suffix and whose counts are ten times the zero-based
// index, and the helpers reach row controls by id offsets from IDC_NAME, IDC_COUNT and IDC_LABEL.
// Rows are screen positions and groups are data indexes: row r shows group first-shown + r, so
// edits must reach their group before rows are refilled.
constexpr DlgItem kOwnerItems[] = {
    {10001, Kind::ButtonCtrl, "other", 250, 10, 40, 16},
};
constexpr DlgTemplate kOwner{.number = 991, .caption = "owner", .cx = 300, .cy = 340, .items = kOwnerItems};

class LimitList : public ShellFixture {
protected:
    LimitList() {
        list.Create(&owner);
        owner.show();
        list.SetGroupLabel(0, "　　制限枚数グループ名称　　"_sj);
        list.SetGroupLabel(1, "制限枚数"_sj);
        list.SetGroupCount(72);
        // The limit counts double-byte characters; the name fields end up with a text limit of
        // twice this, 16, as the limits test expects.
        list.SetNameLimit(8);
        // The third argument controls zero padding of the count fields; 0 leaves them unpadded.
        list.SetCountRange(0, 9999, 0);
        for (int g = 0; g < 72; ++g) list.SetRow(g, Name(g), g * 10);
    }
    static std::string Name(int g) {
        return CCommon::MapNumber(g + 1, LCMAP_FULLWIDTH) + "グループ"_sj;
    }
    CEditBox* NameField(int r) { return list.Ctrl<CEditBox>(CLimitList::IDC_NAME + r); }
    CEditNumericCtrl* CountField(int r) { return list.Ctrl<CEditNumericCtrl>(CLimitList::IDC_COUNT + r); }
    CScrollBarCtrl* Bar() { return list.Ctrl<CScrollBarCtrl>(CLimitList::IDC_SCROLL); }
    std::string Label(int r) { return cp932::ToUtf8Lossy(list.GetDlgItemText(CLimitList::IDC_LABEL + r)); }
    // The scroll code goes in the low word and the thumb position in the high word of wParam, with
    // the scroll bar's id as lParam, so the list handles it as if the bar had sent it.
    void Scroll(int code, int pos = 0) {
        list.SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), CLimitList::IDC_SCROLL);
    }
    // GetRow reads the stored group data, not the row controls, so these helpers see what was
    // saved for a group whatever is on screen.
    std::string NameOf(int g) {
        std::string name;
        int count = 0;
        list.GetRow(g, name, count);
        return name;
    }
    int CountOf(int g) {
        std::string name;
        int count = 0;
        list.GetRow(g, name, count);
        return count;
    }

    CRecordingDialog owner{kOwner};
    CLimitList list;
};

// 72 groups on 20 rows give a range of 72 - 20 = 52. From 40 a page down would reach 60 and is
// clamped to 52, where row 0 shows group 53 and row 19 group 72, with count 71 * 10 = 710.
TEST_F(LimitList, SeventyTwoGroupsScrollFromZeroToFiftyTwo) {
    EXPECT_EQ(Bar()->minimum(), 0);
    EXPECT_EQ(Bar()->maximum(), 52);
    Scroll(SB_THUMBPOSITION, 40);
    EXPECT_EQ(list.GetFirstShownGroup(), 40);
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(list.GetFirstShownGroup(), 52);
    EXPECT_EQ(Bar()->GetScrollPos(), 52);
    EXPECT_EQ(Label(0), "５３  ：");
    EXPECT_EQ(Label(19), "７２  ：");
    EXPECT_EQ(NameField(19)->GetText(), Name(71));
    EXPECT_EQ(CountField(19)->text(), "710");

    Scroll(SB_LINEDOWN);
    EXPECT_EQ(list.GetFirstShownGroup(), 52) << "never past the last group";
    Scroll(SB_LINEUP);
    EXPECT_EQ(list.GetFirstShownGroup(), 51);
    // From 51 the page ups step to 31, 11 and then 0 after clamping; a thumb position of 500 is
    // clamped to 52 the same way.
    Scroll(SB_PAGEUP);
    Scroll(SB_PAGEUP);
    Scroll(SB_PAGEUP);
    EXPECT_EQ(list.GetFirstShownGroup(), 0);
    Scroll(SB_THUMBPOSITION, 500);
    EXPECT_EQ(list.GetFirstShownGroup(), 52);
    Scroll(SB_BOTTOM);
    Scroll(SB_THUMBTRACK, 3);
    EXPECT_EQ(list.GetFirstShownGroup(), 52) << "other codes leave the list";
}

// Each label is the 1-based group number in full-width digits of two bytes each, padded with
// spaces to six bytes: one digit leaves four spaces, two digits leave two.
TEST_F(LimitList, RowLabelsAreFullWidthNumbersLeftAlignedInSixBytes) {
    EXPECT_EQ(Label(0), "１    ：");
    EXPECT_EQ(Label(9), "１０  ：");
    Scroll(SB_THUMBPOSITION, 52);
    EXPECT_EQ(Label(19), "７２  ：");
    EXPECT_EQ(cp932::ToUtf8Lossy(list.GetDlgItemText(CLimitList::IDC_HEADING)), "[　　制限枚数グループ名称　　]");
    EXPECT_EQ(cp932::ToUtf8Lossy(list.GetDlgItemText(CLimitList::IDC_HEADING + 1)), "[制限枚数]");
}

// Typed half-width letters are shown full-width. The row text must reach group 2 when the view
// moves, although the field keeps the focus; otherwise the row would be refilled with group 32 and
// the typing lost.
TEST_F(LimitList, ATypedNameStaysWithItsGroupWhileScrolling) {
    ASSERT_TRUE(ShowActive(&owner));
    NameField(2)->setFocus();
    NameField(2)->selectAll();
    QTest::keyClick(NameField(2), Qt::Key_Delete);
    QTest::keyClicks(NameField(2), "abc");
    EXPECT_EQ(cp932::ToUtf8Lossy(NameField(2)->GetText()), "ａｂｃ");

    // The thumb is dragged while the field still has the focus.
    Scroll(SB_THUMBPOSITION, 30);
    EXPECT_EQ(NameField(2)->GetText(), Name(32));
    EXPECT_EQ(cp932::ToUtf8Lossy(NameOf(2)), "ａｂｃ");
    Scroll(SB_THUMBPOSITION, 0);
    EXPECT_EQ(cp932::ToUtf8Lossy(NameField(2)->GetText()), "ａｂｃ");
    EXPECT_EQ(NameOf(32), Name(32));
}

// At position 10 row 3 is group 13. Moving the focus commits the emptied count, stored as -1
// rather than 0 so it shows empty again after the rows are refilled.
TEST_F(LimitList, AClearedCountIsStoredAsMinusOneAndShowsEmptyAgain) {
    ASSERT_TRUE(ShowActive(&owner));
    Scroll(SB_THUMBPOSITION, 10);
    CountField(3)->setFocus();
    CountField(3)->selectAll();
    QTest::keyClick(CountField(3), Qt::Key_Delete);
    NameField(4)->setFocus();
    EXPECT_EQ(CountOf(13), -1);
    EXPECT_EQ(CountField(3)->text(), "");
    Scroll(SB_THUMBPOSITION, 40);
    Scroll(SB_THUMBPOSITION, 10);
    EXPECT_EQ(CountField(3)->text(), "");
    EXPECT_EQ(CountOf(13), -1);
    EXPECT_EQ(CountOf(14), 140);
}

// At position 20 row 5 is group 25; the message carries the field's control id, not the group, so
// the owner asks the list which group has the focus.
TEST_F(LimitList, AFocusedFieldNamesItsGroupToTheOwner) {
    ASSERT_TRUE(ShowActive(&owner));
    Scroll(SB_THUMBPOSITION, 20);
    owner.log.clear();
    CountField(5)->setFocus();
    EXPECT_EQ(list.GetFocusedGroup(), 25);
    EXPECT_EQ(owner.UserMessages(),
              (std::vector<LoggedMessage>{{WM_USER_TICKET_FOCUS, CLimitList::IDC_COUNT + 5, 0}}));
    int index = 0, count = 0;
    std::string name;
    list.GetFocusedRow(index, name, count);
    EXPECT_EQ(index, 25);
    EXPECT_EQ(name, Name(25));
    EXPECT_EQ(count, 250);

    // The ends of the page hand the focus to the owner.
    owner.log.clear();
    QWidget* last = CountField(19);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    NameField(0)->setFocus();
    QTest::keyClick(NameField(0), Qt::Key_Backtab);
    QTest::keyClick(NameField(0), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), CountField(0));
    // Every focus change also sends a focus notice, so those are dropped to leave the hand-offs:
    // Tab off the last count field reports WM_USER_NEXT_FIELD, and one WM_USER_FOCUS_FIELD naming
    // the first name field is expected.
    std::vector<LoggedMessage> passed;
    for (const LoggedMessage& m : owner.UserMessages())
        if (m.message != WM_USER_TICKET_FOCUS) passed.push_back(m);
    EXPECT_EQ(passed, (std::vector<LoggedMessage>{{WM_USER_NEXT_FIELD, CLimitList::IDC_COUNT + 19, 0},
                                                  {WM_USER_FOCUS_FIELD, CLimitList::IDC_NAME, 0}}));
}

TEST_F(LimitList, FieldsTakeTheLimitsTheOwnerSets) {
    EXPECT_EQ(NameField(0)->GetLimitText(), 16);
    EXPECT_EQ(CountField(0)->GetEditMax(), 9999);
    // 9999 has four digits, hence a text limit of 4; a new range reaches every row, and its third
    // argument 1 turns on zero padding.
    EXPECT_EQ(CountField(0)->GetLimitText(), 4);
    list.SetCountRange(1, 99, 1);
    EXPECT_TRUE(CountField(19)->GetEditZeroPad());
    EXPECT_EQ(CountField(19)->GetEditMin(), 1);
}

// With 5 groups the range is 0 and rows past the fifth are disabled, unlabelled and empty. Groups
// inside the new count read an empty name and 0, reads outside give an empty name and -1, and
// writes outside are dropped.
TEST_F(LimitList, FewerGroupsThanRowsLeaveTheRestBlankAndDisabled) {
    list.SetGroupCount(5);
    EXPECT_EQ(Bar()->maximum(), 0);
    EXPECT_EQ(NameOf(4), "") << "a new count empties the arrays";
    EXPECT_EQ(CountOf(4), 0);
    EXPECT_TRUE(NameField(4)->isEnabled());
    EXPECT_FALSE(NameField(5)->isEnabled());
    EXPECT_FALSE(CountField(19)->isEnabled());
    EXPECT_EQ(Label(5), "");
    EXPECT_EQ(CountField(5)->text(), "");
    EXPECT_EQ(CountOf(5), -1);
    EXPECT_EQ(NameOf(-1), "");
    list.SetRow(7, "x", 3); // outside the groups: ignored
    EXPECT_EQ(CountOf(7), -1);
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(list.GetFirstShownGroup(), 0);

    // The count is capped at 5000, giving a range of 5000 - 20 = 4980.
    list.SetGroupCount(9000);
    EXPECT_EQ(list.GetGroupCount(), 5000);
    EXPECT_EQ(Bar()->maximum(), 4980);
}

TEST_F(LimitList, WritesAPictureOfTheList) {
    // A count of -1 puts an empty count field in the picture; the short wait lets the widgets
    // paint before the capture.
    list.SetRow(1, "ランチセット"_sj, -1);
    QTest::qWait(20);
    EXPECT_TRUE(SaveArtifactPicture(list, "limit_list.png"));
}

} // namespace
