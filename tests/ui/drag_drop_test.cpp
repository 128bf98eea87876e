// Drag and drop inside the tool: a list entry dragged onto a menu button
// becomes its caption; the list keeps its entries; a list takes nothing back
// from itself; drags of other programs are refused; the button's keys.
// The platform's drag loop does not run offscreen, so the drags here run
// through the list's own drag start with a runner that delivers the drag's
// events to a target, as the loop would.
#include "support/core/scripted_message_box.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"

#include "platform/cp932.h"
#include "ui/controls/dd_button_color_ctrl.h"
#include "ui/controls/dd_drag.h"
#include "ui/controls/dd_list_box_ctrl.h"
#include "ui/controls/dd_wnd.h"
#include "ui/controls/ole_list_box_drop_target.h"

#include <QApplication>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The tests look controls up by these ids, and kButton is the id they expect in the button's
// logged messages.
constexpr int kList = 1181;
constexpr int kButton = 10005;
constexpr int kOtherButton = 10006;

// Each row gives a control id, its kind, an empty caption and a rectangle: the list on the left
// and two colour buttons stacked to its right.
constexpr DlgItem kItems[] = {
    {kList, Kind::DDListBoxCtrl, "", 10, 10, 120, 150},
    {kButton, Kind::DDColorButton, "", 150, 10, 70, 30},
    {kOtherButton, Kind::DDColorButton, "", 150, 50, 70, 30},
};
constexpr DlgTemplate kTemplate{.number = 992, .caption = "drag", .cx = 260, .cy = 200, .items = kItems};


// Stands in for the platform's drag loop: delivers enter, move and drop to
// `target` at `point` and answers what the drop came to.
class CScriptedDrag : public IDragRunner {
public:
    // Records what the list's drag start handed over: the run count, the offered actions, the
    // carried text and the source rectangle registered for the source's parent window. The tests
    // check these even when the drop itself is refused.
    Qt::DropAction Run(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions actions) override {
        ++runs;
        offered = actions;
        std::string sj;
        GetDragText(data.get(), sj);
        carried = sj;
        sourceRect = GetDragSourceRect(GetParentWnd(source));
        // With no target set, no event is sent and the drag ends as if it were released over
        // nothing.
        if (!target) return Qt::IgnoreAction;
        return Deliver(*target, point, data.get(), actions, modifiers);
    }
    // Stops at the first refusal, as the platform loop would: the move is sent only after an
    // accepted enter, and the drop only after an accepted move. It answers the drop's own action
    // only when the drop was accepted. Being static, it lets tests deliver data that no drag start
    // built.
    static Qt::DropAction Deliver(QWidget* target, QPoint point, const QMimeData* data, Qt::DropActions actions,
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QDragEnterEvent enter(point, actions, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return Qt::IgnoreAction;
        QDragMoveEvent move(point, actions, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted()) return Qt::IgnoreAction;
        QDropEvent drop(point, actions, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }

    std::optional<QWidget*> target;
    // In the target's own coordinates; (10, 10) lands inside the button.
    QPoint point{10, 10};
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int runs = 0;
    Qt::DropActions offered;
    std::string carried;
    QRect sourceRect;
};

class DragDrop : public ::testing::Test {
protected:
    // The runner is installed before the dialog is created, and the previous runner is kept for
    // TearDown to restore. Name width 12 cuts the second entry's name. The third entry has a
    // number but an empty name. The log is cleared last, so each test sees only the messages its
    // own actions caused.
    void SetUp() override {
        previous = SetDragRunner(&runner);
        host.Create(nullptr);
        ASSERT_TRUE(ShowActive(&host));
        list = host.Ctrl<CDDListBoxCtrl>(kList);
        button = host.Ctrl<CDDButtonColorCtrl>(kButton);
        ASSERT_TRUE(list->RegisterDropTarget());
        ASSERT_TRUE(button->RegisterDropTarget());
        button->SetNameWidth(12);
        list->AddString("001  ハンバーグ定食"_sj);
        list->AddString("007  カレーライス大盛り"_sj);
        list->AddString("300  "_sj);
        host.log.clear();
    }
    void TearDown() override { SetDragRunner(previous); }

    // Returns viewport coordinates, which is what PressList needs, because the press goes to the
    // list's viewport rather than to the list.
    QPoint EntryPoint(int row) { return list->visualItemRect(list->item(row)).center(); }
    void PressList(QPoint at) { QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at); }
    // The button keeps CP932 text, so it is converted to UTF-8 to compare with the literals.
    std::string Caption() { return cp932::ToUtf8Lossy(button->GetItemText()); }

    CScriptedDrag runner;
    IDragRunner* previous = nullptr;
    CScriptedMessageBoxScope boxes;
    CRecordingDialog host{kTemplate};
    CDDListBoxCtrl* list = nullptr;
    CDDButtonColorCtrl* button = nullptr;
};

// Worked case: with width 12, "007  カレーライス大盛り" keeps "007" as the number. In CP932 each of カレーライス
// is 2 bytes, so 12 bytes hold exactly those six, and 大盛り is dropped.
TEST_F(DragDrop, AMenuEntryDroppedOnAButtonBecomesNumberAndNameCutToNBytes) {
    runner.target = button;
    PressList(EntryPoint(1));
    ASSERT_EQ(runner.runs, 1);
    EXPECT_EQ(runner.offered, Qt::DropActions(Qt::CopyAction)) << "copying only";
    EXPECT_EQ(cp932::ToUtf8Lossy(runner.carried), "007  カレーライス大盛り");
    EXPECT_EQ(runner.sourceRect, QRect(list->mapToGlobal(QPoint(0, 0)), list->size()));
    EXPECT_EQ(Caption(), "007\nカレーライス");
    // A drop posts exactly one WM_USER_FOCUS_FIELD naming the button.
    EXPECT_EQ(host.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_FOCUS_FIELD, kButton, 0}}));
    EXPECT_EQ(list->GetCount(), 3) << "the list keeps the dragged entry";
    EXPECT_EQ(list->GetText(1), "007  カレーライス大盛り"_sj);
    EXPECT_EQ(list->GetCurSel(), 1);
}

// The number is the first three bytes, and the name starts at byte five, after the two separator
// bytes. For "012345678" at width 2 that gives "012" and "56". "abcd" has no name bytes, so it
// gives "abc\n". Text of three bytes or fewer stays whole with no line break. At width 5 only two
// 2-byte characters fit, so カレ is kept rather than half of ー.
TEST_F(DragDrop, CaptionsOfShortTextsAndCutsNeverSplitACharacter) {
    struct Case {
        const char* entry;
        int width;
        const char* caption;
    };
    for (const Case& c : {Case{"abc", 12, "abc"}, Case{"", 12, ""}, Case{"abcd", 12, "abc\n"},
                          Case{"007  カレー", 12, "007\nカレー"}, Case{"007  カレー", 5, "007\nカレ"},
                          Case{"012345678", 2, "012\n56"}, Case{"007  ABCDEFGHIJKLMNOP", 12, "007\nABCDEFGHIJKL"}}) {
        button->SetNameWidth(c.width);
        std::string sj;
        cp932::FromUtf8(c.entry, sj);
        button->SetItemText(sj);
        EXPECT_EQ(Caption(), c.caption) << c.entry << " / " << c.width;
    }
}

// Five pixels above the viewport's bottom edge lies below the three entries, so the press hits no
// row.
TEST_F(DragDrop, APressOutsideAnyEntryStartsNoDrag) {
    runner.target = button;
    PressList(QPoint(20, list->viewport()->height() - 5));
    EXPECT_EQ(runner.runs, 0);
    EXPECT_EQ(Caption(), "");
}

// The drop point is a different row of the same list. Nothing is added, nothing is moved, and no
// message is posted.
TEST_F(DragDrop, AnEntryDroppedOnItsOwnListChangesNothing) {
    runner.target = list;
    runner.point = EntryPoint(2);
    PressList(EntryPoint(0));
    ASSERT_EQ(runner.runs, 1);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetText(0), "001  ハンバーグ定食"_sj);
    EXPECT_TRUE(host.UserMessages().empty());
}

// The drag is started from the dialog rather than the list, and the local runner adds Ctrl while
// dropping at (5, 5), the top row. The entry is still appended at index 3, not inserted at the
// drop point.
TEST_F(DragDrop, AListTakesTheToolsTextFromAnotherSourceAtItsEnd) {
    SetDragSourceRect(&host, QRect(-100, -100, 10, 10)); // the drag came from elsewhere
    auto data = MakeDragText("050  うどん"_sj);
    struct Drop : IDragRunner {
        QWidget* list;
        Qt::DropAction result = Qt::IgnoreAction;
        Qt::DropAction Run(QWidget*, std::unique_ptr<QMimeData> d, Qt::DropActions a) override {
            result = CScriptedDrag::Deliver(list, QPoint(5, 5), d.get(), a, Qt::ControlModifier);
            return result;
        }
    } drop;
    drop.list = list;
    SetDragRunner(&drop);
    RunDrag(&host, std::move(data), Qt::CopyAction);
    EXPECT_EQ(drop.result, Qt::CopyAction);
    ASSERT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->GetText(3), "050  うどん"_sj);
}

// The data carries the tool's format name with plain bytes, plus plain text. It was not built by
// MakeDragText, and both the button and the list refuse it, even when copy and move are both
// offered.
TEST_F(DragDrop, TextFromOtherProgramsIsRefused) {
    QMimeData foreign;
    foreign.setData(QString::fromLatin1(kDragTextFormat), QByteArray("007  x"));
    foreign.setText(QStringLiteral("007  x"));
    EXPECT_EQ(CScriptedDrag::Deliver(button, QPoint(5, 5), &foreign, Qt::CopyAction | Qt::MoveAction),
              Qt::IgnoreAction);
    EXPECT_EQ(CScriptedDrag::Deliver(list, QPoint(5, 5), &foreign, Qt::CopyAction), Qt::IgnoreAction);
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_TRUE(host.UserMessages().empty());
}

// The area is created at id 101 inside the dialog. A drag from the list reaches it, but the area
// refuses the copy, so the list and the log stay unchanged.
TEST_F(DragDrop, TheDropAreaTakesNoneOfTheToolsCopyingDrags) {
    CDDWnd area;
    ASSERT_TRUE(area.Create(&host, QRect(200, 100, 64, 64), 101));
    EXPECT_EQ(GetDlgCtrlID(&area), 101);
    EXPECT_TRUE(area.isVisible());
    runner.target = &area;
    runner.point = QPoint(50, 50);
    PressList(EntryPoint(0));
    ASSERT_EQ(runner.runs, 1);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_TRUE(host.UserMessages().empty());
}

// Delete reports to the dialog with the same single message that a drop posts.
TEST_F(DragDrop, DeleteClearsTheCaptionAndTellsTheDialog) {
    button->SetItemText("007  カレー"_sj);
    button->setFocus();
    host.log.clear();
    QTest::keyClick(button, Qt::Key_Delete);
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(host.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_FOCUS_FIELD, kButton, 0}}));
}

// Space and Esc leave the log completely empty, not only free of user messages. Each navigation
// key then posts one message naming the button: Return counts as the next field, and Up and Down
// map to the move messages.
TEST_F(DragDrop, ButtonKeysGoToTheDialogAndSpaceAndEscDoNothing) {
    button->SetItemText("007  カレー"_sj);
    button->setFocus();
    host.log.clear();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Escape);
    QTest::qWait(10); // a click would post its activation
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(Caption(), "007\nカレー");

    QTest::keyClick(button, Qt::Key_Tab);
    QTest::keyClick(button, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Up);
    QTest::keyClick(button, Qt::Key_Down);
    EXPECT_EQ(host.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_NEXT_FIELD, kButton, 0},
                                                               {WM_USER_PREV_FIELD, kButton, 0},
                                                               {WM_USER_NEXT_FIELD, kButton, 0},
                                                               {WM_USER_MOVE_UP, kButton, 0},
                                                               {WM_USER_MOVE_DOWN, kButton, 0}}));
    // The messages only ask the dialog to move on; Qt's own focus chain does not take the focus
    // from the button.
    EXPECT_EQ(QApplication::focusWidget(), button);
}

} // namespace

namespace {

// The same target registers on the list without any box. Registering it on the button fails and
// shows exactly one message box with this text.
TEST_F(DragDrop, ATargetThatCannotTakeAWindowSaysSo) {
    COleListBoxDropTarget target;
    ASSERT_TRUE(target.Register(list));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(target.Register(button));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"Ole Register Drop Target Failed"});
}

} // namespace
