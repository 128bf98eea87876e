// The focus order of a dialog (its template, skipping what cannot take the
// focus, entering radio groups at the checked button) and the passing of the
// focus between a screen, its tab control and the pages inside it.
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "ui/controls/radio_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/edit_field.h"
#include "support/ui/demo_dialog.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Climbs from the focused widget through its parents, so an unnamed inner widget of a wrapped
// control resolves to the nearest ancestor that has an ID. The climb stops at the owner and
// returns 0 when nothing up to it has one.
int FocusedId(const CDialogBase& owner) {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (const int id = GetDlgCtrlID(w); id != 0) return id;
        if (w == &owner) break;
    }
    return 0;
}

// Keys go to whatever has the focus, so each press moves on from the current position the way a
// user's keystroke would.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// ---------------------------------------------------------------- a plain dialog

constexpr DlgItem kPlainItems[] = {
    {10201, Kind::EditNumeric, "", 5, 5, 40, 13},
    {10202, Kind::EditNumeric, "", 5, 20, 40, 13, style::Disabled},
    {10203, Kind::EditNumeric, "", 5, 35, 40, 13, style::Hidden},
    {10101, Kind::Static, "ラベル", 50, 5, 40, 10},
    {10401, Kind::RadioCtrl, "Ａ", 5, 50, 30, 12, style::Group},
    {10402, Kind::RadioCtrl, "Ｂ", 40, 50, 30, 12},
    {10403, Kind::RadioCtrl, "Ｃ", 75, 50, 30, 12},
    {10501, Kind::CheckBoxCtrl, "Ｄ", 5, 65, 60, 12},
    {10204, Kind::Edit, "", 5, 80, 40, 13},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 5, 100, 40, 14},
    {IDC_BACK, Kind::PushButton, "戻る", 50, 100, 40, 14},
};
// The order mixes every case the focus rules skip: 10202 is disabled, 10203 is hidden and 10101 is
// a static, while 10401..10403 form one radio group that begins at the Group style.
constexpr DlgTemplate kPlain{.number = 991, .caption = "順序", .cx = 120, .cy = 120, .items = kPlainItems};

// Each test starts with the dialog shown active, Ｂ (10402) checked and the focus on 10201; without
// the active window no key would reach a control.
class PlainOrder : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.Create(nullptr);
        ASSERT_TRUE(ShowActive(&dialog));
        dialog.Ctrl<CRadioCtrl>(10402)->setChecked(true);
        dialog.GotoDlgCtrl(10201);
    }
    CDialogBase dialog{kPlain};
};

} // namespace

// After 戻る the order wraps back to 10201, and Shift+Tab walks the same stops in reverse.
TEST_F(PlainOrder, TabFollowsTheTemplateSkippingDisabledHiddenAndStatics) {
    // Wrapped and plain controls alike; the radio group is entered at its checked button.
    const int forward[] = {10402, 10501, 10204, IDC_REGISTER, IDC_BACK, 10201};
    for (const int id : forward) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(id, FocusedId(dialog));
    }
    const int backward[] = {IDC_BACK, IDC_REGISTER, 10204, 10501, 10402, 10201};
    for (const int id : backward) {
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(id, FocusedId(dialog));
    }
}

// 10401 is disabled and writing -1 through the exchange leaves no button checked, so the group is
// entered at 10402, its first usable button.
TEST_F(PlainOrder, ARadioGroupWithoutChoiceIsEnteredAtItsFirstUsableButton) {
    dialog.Ctrl<CRadioCtrl>(10401)->setEnabled(false);
    int none = -1;
    CDataExchange(dialog, false).Radio(10401, none);
    Press(Qt::Key_Tab);
    EXPECT_EQ(10402, FocusedId(dialog));
    Press(Qt::Key_Tab);
    EXPECT_EQ(10501, FocusedId(dialog)) << "the whole group is one stop";
}

// The model may disable the checked button: the group is still entered, at
// the nearest button the user can use in the direction of travel.
TEST_F(PlainOrder, ARadioGroupWhoseCheckedButtonIsDisabledIsEnteredAtTheNearestUsableOne) {
    // Going forward, the nearest usable button after the disabled, checked 10402 is 10403.
    dialog.Ctrl<CRadioCtrl>(10402)->setEnabled(false);
    Press(Qt::Key_Tab);
    EXPECT_EQ(10403, FocusedId(dialog));
    EXPECT_TRUE(dialog.Ctrl<CRadioCtrl>(10402)->isChecked()) << "entering chooses nothing";
    // Going backward from 10501, the nearest usable button before 10402 is 10401; once that is
    // disabled as well, the search turns round and finds 10403.
    dialog.GotoDlgCtrl(10501);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(10401, FocusedId(dialog));
    dialog.Ctrl<CRadioCtrl>(10401)->setEnabled(false);
    dialog.GotoDlgCtrl(10501);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(10403, FocusedId(dialog)) << "none before it: the nearest after it";
}

// AddTabStop puts the new field right after 10201, so it takes the stop between 10201 and the
// radio group; the dialog, as its Qt parent, deletes it.
TEST_F(PlainOrder, AControlAddedInCodeTakesItsPlaceInTheOrder) {
    auto* extra = new CEditField(&dialog);
    extra->setGeometry(60, 20, 40, 20);
    extra->show();
    dialog.AddTabStop(extra, 10201);
    Press(Qt::Key_Tab);
    EXPECT_EQ(extra, QApplication::focusWidget());
    Press(Qt::Key_Tab);
    EXPECT_EQ(10402, FocusedId(dialog));
}

// Both ends skip disabled and hidden controls: with 10201 disabled the first stop becomes the
// radio group, and with 戻る hidden the last stop becomes 登録.
TEST_F(PlainOrder, FirstAndLastTabControlSkipWhatCannotTakeTheFocus) {
    EXPECT_EQ(10201, dialog.GetFirstTabControl());
    EXPECT_EQ(IDC_BACK, dialog.GetLastTabControl());
    dialog.GetDlgItem(10201)->setEnabled(false);
    dialog.GetDlgItem(IDC_BACK)->hide();
    EXPECT_EQ(10402, dialog.GetFirstTabControl());
    EXPECT_EQ(IDC_REGISTER, dialog.GetLastTabControl());
}

// ---------------------------------------------------------------- a tabbed screen

namespace {

// The tab pointer is null until Run fetches it inside the modal run; Run ends the dialog after the
// script so DriveModal returns.
class TabbedScreen : public ::testing::Test {
protected:
    // Runs `script` inside a modal run of the demonstration screen.
    void Run(const std::function<void()>& script) {
        DriveModal(demo, [&] {
            tab = demo.Ctrl<CTabCtrlCtrl>(IDC_TAB);
            script();
            demo.EndDialog(0);
        });
    }
    // Focus inside one of the three pages is resolved against that page, so a page's control is
    // reported by its own ID and not by the page's; otherwise it is resolved against the screen.
    int Focused() {
        for (int page = 0; page < 3; ++page)
            if (demo.Page(page).isAncestorOf(QApplication::focusWidget())) return FocusedId(demo.Page(page));
        return FocusedId(demo);
    }
    CDemoDialog demo;
    CTabCtrlCtrl* tab = nullptr;
};

} // namespace

// Tab runs from the tab control through page 0, then the screen's buttons and the color button,
// and wraps back to the tab control.
TEST_F(TabbedScreen, TabGoesThroughTheTabControlThePageAndTheScreenButtons) {
    Run([&] {
        ASSERT_EQ(IDC_TAB, Focused()) << "the first control of the screen";
        const int forward[] = {10201, 10202, 10203, 10211, 10212, 1009, 10301,
                               IDC_REGISTER, IDC_BACK, CDemoDialog::kColorButton, IDC_TAB};
        for (const int id : forward) {
            Press(Qt::Key_Tab);
            EXPECT_EQ(id, Focused());
        }
    });
}

// Shift+Tab from 登録 enters the page at its last control, 10301, and then steps back to 1009.
TEST_F(TabbedScreen, ShiftTabFromRegisterEntersThePageAtItsLastControl) {
    Run([&] {
        demo.GotoDlgCtrl(IDC_REGISTER);
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(10301, Focused());
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(1009, Focused());
    });
}

TEST_F(TabbedScreen, ShiftTabOnThePagesFirstControlFocusesTheTabControl) {
    Run([&] {
        demo.Page(0).GotoDlgCtrl(10201);
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(IDC_TAB, Focused());
    });
}

// On page 2 every control is disabled, so GetFirstTabControl gives -1 and Tab passes straight from
// the tab control to 登録.
TEST_F(TabbedScreen, APageWithEveryControlDisabledIsPassedOver) {
    Run([&] {
        tab->setFocus();
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        ASSERT_EQ(2, tab->GetCurSel());
        ASSERT_EQ(-1, demo.Page(2).GetFirstTabControl());
        Press(Qt::Key_Tab);
        EXPECT_EQ(IDC_REGISTER, Focused());
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(IDC_TAB, Focused());
    });
}

// Page 1's first stop is 10501; its radio group is then entered at the checked 10402.
TEST_F(TabbedScreen, APageIsEnteredAtTheCheckedButtonOfItsRadioGroup) {
    Run([&] {
        tab->setFocus();
        Press(Qt::Key_Right);
        ASSERT_EQ(1, tab->GetCurSel());
        Press(Qt::Key_Tab);
        EXPECT_EQ(10501, Focused());
        Press(Qt::Key_Tab);
        EXPECT_EQ(10402, Focused()) << "the demo page checks the second size";
    });
}

// An arrow key switches the page without taking the focus off the tab control; only the chosen
// page is shown, at the fixed origin and with page 0's size.
TEST_F(TabbedScreen, ChangingThePageShowsOnlyThatPageAndKeepsTheFocusOnTheTabControl) {
    Run([&] {
        tab->setFocus();
        Press(Qt::Key_Right);
        EXPECT_EQ(IDC_TAB, Focused());
        EXPECT_FALSE(demo.Page(0).isVisible());
        EXPECT_TRUE(demo.Page(1).isVisible());
        EXPECT_FALSE(demo.Page(2).isVisible());
        EXPECT_EQ(CTabCtrlCtrl::kPageOrigin, demo.Page(1).pos());
        EXPECT_EQ(demo.Page(0).size(), demo.Page(1).size());
    });
}

// The visibility is read inside the script because the dialog is ended once Run finishes;
// processEvents lets any posted close take effect before the check.
TEST_F(TabbedScreen, EscOnTheTabControlIsReportedAndTheScreenStaysOpen) {
    bool open = false;
    Run([&] {
        tab->setFocus();
        Press(Qt::Key_Escape);
        QCoreApplication::processEvents();
        open = demo.isVisible();
    });
    EXPECT_TRUE(open);
}

// Each case pairs the message sent to the tab control with what the screen logs: PREV_FIELD
// arrives as NEXT_FIELD with the same wParam, and FOCUS_FIELD has its wParam replaced by IDC_TAB.
TEST(TabControl, PassesThePagesMessagesUpToTheScreen) {
    static constexpr DlgItem items[] = {{IDC_TAB, Kind::TabCtrl, "", 5, 5, 100, 60}};
    static constexpr DlgTemplate t{.number = 992, .cx = 120, .cy = 80, .items = items};
    CRecordingDialog screen(t);
    screen.Create(nullptr);
    auto* tab = screen.Ctrl<CTabCtrlCtrl>(IDC_TAB);
    struct Case {
        UINT sent;
        WPARAM wParam;
        LoggedMessage expected;
    };
    const Case cases[] = {
        {WM_USER_NEXT_FIELD, 10205, {WM_USER_NEXT_FIELD, 10205, 0}},
        {WM_USER_PREV_FIELD, 10205, {WM_USER_NEXT_FIELD, 10205, 0}},
        {WM_USER_FOCUS_FIELD, 10201, {WM_USER_FOCUS_FIELD, IDC_TAB, 0}},
        {WM_USER_COPY_NAME, 0, {WM_USER_COPY_NAME, 0, 0}},
    };
    for (const Case& c : cases) {
        screen.log.clear();
        SendMessage(tab, c.sent, c.wParam, 0);
        EXPECT_EQ(std::vector<LoggedMessage>{c.expected}, screen.log);
    }
    screen.log.clear();
    SendMessage(tab, WM_USER_TICKET_CARET, 1, 0);
    EXPECT_TRUE(screen.log.empty()) << "other messages stay with the tab control";
}

// The window is shown active so the Left key reaches the tab control; only that key change logs
// TCN_SELCHANGE, while SetCurSel logs nothing.
TEST(TabControl, ReportsAPageChangedByTheUserOnly) {
    static constexpr DlgItem items[] = {{IDC_TAB, Kind::TabCtrl, "", 5, 5, 100, 60}};
    static constexpr DlgTemplate t{.number = 992, .cx = 120, .cy = 80, .items = items};
    CRecordingDialog screen(t);
    screen.Create(nullptr);
    ASSERT_TRUE(ShowActive(&screen));
    auto* tab = screen.Ctrl<CTabCtrlCtrl>(IDC_TAB);
    tab->InsertItem(0, "A");
    tab->InsertItem(1, "B");
    screen.log.clear();
    tab->SetCurSel(1);
    EXPECT_TRUE(screen.log.empty()) << "the program's own choice is not reported";
    tab->setFocus();
    QTest::keyClick(tab, Qt::Key_Left);
    EXPECT_EQ(0, tab->GetCurSel());
    EXPECT_EQ(std::vector<LoggedMessage>{Command(IDC_TAB, TCN_SELCHANGE)}, screen.log);
}
