// Tab, Shift+Tab, Enter and Esc on each wrapped control: what each reports to
// its dialog, and that none of them lets Esc or Enter close the dialog.
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "ui/controls/address_ctrl.h"
#include "ui/controls/check_box_ctrl.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/radio_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// One control of each wrapped kind. Each entry gives id, kind, text, x, y, width, height and an
// optional style. 1006 is the Register button and 10001 the colour button.
constexpr DlgItem kItems[] = {
    {1009, Kind::AddressCtrl, "", 5, 5, 100, 13},
    {1006, Kind::ButtonCtrl, "登録", 5, 20, 50, 14},
    {10501, Kind::CheckBoxCtrl, "使用する", 5, 36, 80, 12},
    {10302, Kind::ComboBoxCtrl, "", 5, 50, 60, 60},
    {1181, Kind::ListBoxCtrl, "", 110, 5, 60, 40},
    {10401, Kind::RadioCtrl, "する", 5, 66, 40, 12, style::Group},
    {10402, Kind::RadioCtrl, "しない", 50, 66, 40, 12},
    {1222, Kind::ScrollBarCtrl, "", 180, 5, 10, 60, style::Vertical | style::TabStop},
    {IDC_TAB, Kind::TabCtrl, "", 110, 50, 80, 30},
    {10001, Kind::ColorButton, "画面", 5, 82, 60, 20},
    {10212, Kind::EditBox, "", 110, 85, 60, 13},
    {10201, Kind::EditNumeric, "", 110, 100, 30, 13},
    {10211, Kind::EditEnglish, "", 150, 100, 40, 13},
    {10301, Kind::ComboNumeric, "", 5, 105, 40, 60},
};
constexpr DlgTemplate kTemplate{.number = 990, .caption = "キー", .cx = 200, .cy = 125, .items = kItems};

// ShiftTab and Backtab are kept apart: one sends Tab with Shift, the other sends the Backtab key.
// Both must report a move back.
enum class Press { Tab, ShiftTab, Backtab, Enter, KeypadEnter, Esc };

struct KeyCase {
    int id;
    Press press;
    // Holds the single message the dialog should log. It is empty when the key must leave the log
    // empty.
    std::optional<LoggedMessage> expected; // nothing when the key is just swallowed
};

// The control's own id goes in the first parameter and 0 in the second.
constexpr LoggedMessage Next(int id) { return {WM_USER_NEXT_FIELD, id, 0}; }
constexpr LoggedMessage Prev(int id) { return {WM_USER_PREV_FIELD, id, 0}; }

std::vector<KeyCase> Cases() {
    std::vector<KeyCase> cases;
    // Every wrapper: Tab and Shift+Tab report the move with the control's own id.
    for (const int id : {1009, 1006, 10501, 10302, 1181, 10401, 1222, IDC_TAB, 10001, 10212, 10201,
                         10211, 10301}) {
        cases.push_back({id, Press::Tab, Next(id)});
        cases.push_back({id, Press::ShiftTab, Prev(id)});
        cases.push_back({id, Press::Backtab, Prev(id)});
    }
    // Enter moves on ...
    for (const int id : {1009, 10501, 10302, 1181, 10401, 1222, IDC_TAB, 10212, 10201, 10211, 10301}) {
        cases.push_back({id, Press::Enter, Next(id)});
        cases.push_back({id, Press::KeypadEnter, Next(id)});
    }
    // ... except on a push button, which it presses, and a colour button, which it activates.
    cases.push_back({1006, Press::Enter, Command(1006, BN_CLICKED)});
    cases.push_back({10001, Press::Enter, LoggedMessage{WM_USER_ACTIVATE_FIELD, 10001, 0}});
    // Esc is swallowed, but the colour button and the tab control report it.
    for (const int id : {1009, 1006, 10501, 10302, 1181, 10401, 1222, 10212, 10201, 10211, 10301})
        cases.push_back({id, Press::Esc, std::nullopt});
    cases.push_back({10001, Press::Esc, LoggedMessage{WM_USER_ESCAPE, 10001, 27}});
    cases.push_back({IDC_TAB, Press::Esc, LoggedMessage{WM_USER_ESCAPE, IDC_TAB, 27}});
    return cases;
}

// Only used to label failures in the trace.
const char* Name(Press p) {
    switch (p) {
    case Press::Tab: return "Tab";
    case Press::ShiftTab: return "Shift+Tab";
    case Press::Backtab: return "Backtab";
    case Press::Enter: return "Enter";
    case Press::KeypadEnter: return "keypad Enter";
    case Press::Esc: return "Esc";
    }
    return "?";
}

void Send(QWidget* target, Press p) {
    switch (p) {
    case Press::Tab: QTest::keyClick(target, Qt::Key_Tab); break;
    case Press::ShiftTab: QTest::keyClick(target, Qt::Key_Tab, Qt::ShiftModifier); break;
    // Qt delivers Backtab with Shift held, so the key is sent that way.
    case Press::Backtab: QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case Press::Enter: QTest::keyClick(target, Qt::Key_Return); break;
    case Press::KeypadEnter: QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier); break;
    case Press::Esc: QTest::keyClick(target, Qt::Key_Escape); break;
    }
}

class WrapperKeys : public ::testing::Test {
protected:
    // Shows the dialog as the active window so that setFocus and GotoDlgCtrl really move the
    // keyboard focus. The tab gets one page and each combo gets two items, so they have content to
    // hold.
    void SetUp() override {
        dialog.Create(nullptr);
        ASSERT_TRUE(ShowActive(&dialog));
        auto* tab = dialog.Ctrl<CTabCtrlCtrl>(IDC_TAB);
        tab->InsertItem(0, "Ａ");
        dialog.Ctrl<QComboBox>(10302)->addItems({QStringLiteral("1"), QStringLiteral("2")});
        dialog.Ctrl<QComboBox>(10301)->addItems({QStringLiteral("00"), QStringLiteral("01")});
    }
    // Records the messages its controls send, in `log`.
    CRecordingDialog dialog{kTemplate};
};

} // namespace

TEST_F(WrapperKeys, EachWrapperReportsItsKeysAndNeverClosesTheDialog) {
    for (const KeyCase& c : Cases()) {
        SCOPED_TRACE(testing::Message() << "control " << c.id << ", " << Name(c.press));
        dialog.GotoDlgCtrl(c.id);
        QWidget* focus = QApplication::focusWidget();
        // The focus may sit on a child of the control, such as an address field or a combo's
        // editor, so an ancestor also counts.
        ASSERT_TRUE(focus && (focus == dialog.GetDlgItem(c.id) || dialog.GetDlgItem(c.id)->isAncestorOf(focus)));
        // Messages caused by moving the focus are delivered before the log is cleared, so only the
        // key's own message is compared.
        QCoreApplication::processEvents();
        dialog.log.clear();
        Send(focus, c.press);
        // Delivers any messages posted by the key before the log is read.
        QCoreApplication::processEvents();
        std::vector<LoggedMessage> expected;
        if (c.expected) expected.push_back(*c.expected);
        EXPECT_EQ(expected, dialog.log);
        // Esc and Enter must never hide the dialog.
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(WrapperKeys, EnterOnACheckBoxOrRadioButtonMovesOnWithoutChangingIt) {
    auto* box = dialog.Ctrl<CCheckBoxCtrl>(10501);
    auto* radio = dialog.Ctrl<CRadioCtrl>(10402);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(box), static_cast<QAbstractButton*>(radio)}) {
        button->setFocus();
        dialog.log.clear();
        QTest::keyClick(button, Qt::Key_Return);
        // Both buttons start unchecked, so still being unchecked proves Enter did not toggle them.
        EXPECT_FALSE(button->isChecked());
        EXPECT_EQ(std::vector<LoggedMessage>{Next(GetDlgCtrlID(button))}, dialog.log);
    }
}

TEST_F(WrapperKeys, CheckBoxesAndRadioButtonsTakeClicksAnywhereInTheirRectangle) {
    auto* box = dialog.Ctrl<CCheckBoxCtrl>(10501);
    auto* radio = dialog.Ctrl<CRadioCtrl>(10402);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(box), static_cast<QAbstractButton*>(radio)}) {
        // The click at x = 390 falls well past the text, yet it must still check the button.
        button->resize(400, button->height()); // far wider than its text
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(390, button->height() / 2));
        EXPECT_TRUE(button->isChecked()) << GetDlgCtrlID(button);
    }
}

TEST_F(WrapperKeys, KeysOfTheAddressFieldsReportTheAddressControl) {
    auto* address = dialog.Ctrl<CAddressCtrl>(1009);
    // The address control has four fields. Tab and Enter in each one report id 1009, never the
    // field's own widget.
    for (int field = 0; field < 4; ++field) {
        address->Field(field)->setFocus();
        dialog.log.clear();
        QTest::keyClick(address->Field(field), Qt::Key_Tab);
        QTest::keyClick(address->Field(field), Qt::Key_Return);
        EXPECT_EQ((std::vector<LoggedMessage>{Next(1009), Next(1009)}), dialog.log) << "field " << field;
    }
}

TEST_F(WrapperKeys, PushButtonsReportGainingAndLosingTheFocus) {
    // Moves the focus to the check box first, so only the focus entering and leaving 1006 is
    // counted.
    dialog.GotoDlgCtrl(10501);
    dialog.log.clear();
    dialog.GotoDlgCtrl(1006);
    dialog.GotoDlgCtrl(10501);
    EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_BUTTON_FOCUS, 1006, 0}, {WM_USER_BUTTON_KILLFOCUS, 1006, 0}}),
              dialog.UserMessages());
}

TEST(WrapperKeysInAModalRun, EscOnAWrappedFieldLeavesTheScreenOpen) {
    // Runs the dialog modally. The result 7 shows it was closed by EndDialog, not by any Esc
    // press.
    CRecordingDialog dialog(kTemplate, /*passThrough=*/true);
    bool stillOpen = false;
    const int result = DriveModal(dialog, [&] {
        for (const int id : {10201, 10212, 10501, 1006, 10001, IDC_TAB}) {
            dialog.GotoDlgCtrl(id);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
        stillOpen = dialog.isVisible();
        dialog.EndDialog(7);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(7, result);
}
