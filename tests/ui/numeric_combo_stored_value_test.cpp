// A numeric combo box holding a stored value its list cannot show: the focus
// passing through (Tab, Shift+Tab, a click elsewhere) leaves it as it was,
// only typing or choosing normalises it; on every screen with such combos the
// value survives 登録 of another change, and 戻る asks nothing while nothing
// was changed.
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c24_week_calender.h"
#include "ui/screens/setting_screen.h"
#include "ui/shell/screen_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- The control ----------------------------------------------------------

constexpr DlgItem kItems[] = {
    {10301, Kind::ComboNumeric, "", 5, 5, 40, 80},
    {10201, Kind::EditNumeric, "", 5, 25, 40, 13},
};
constexpr DlgTemplate kTemplate{.number = 996, .cx = 100, .cy = 50, .items = kItems};

class NumericComboLeaving : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.Create(nullptr);
        ASSERT_TRUE(ShowActive(&dialog));
        combo = dialog.Ctrl<CComboBoxNumericCtrl>(10301);
        other = dialog.GetDlgItem(10201);
        // An hour list as the time screens fill it: an empty entry, "00" to "23".
        combo->addItem(QString());
        for (int h = 0; h < 24; ++h) combo->addItem(QString::asprintf("%02d", h));
        combo->SetWidth(2);
        combo->SetZeroPad(true);
    }
    // The ways the focus leaves the combo without a choice.
    enum class Leave { Tab, BackTab, Click };
    void LeaveBy(Leave how) {
        dialog.log.clear();
        switch (how) {
        case Leave::Tab: QTest::keyClick(combo, Qt::Key_Tab); break;
        case Leave::BackTab: QTest::keyClick(combo, Qt::Key_Backtab); break;
        case Leave::Click: QTest::mouseClick(other, Qt::LeftButton); break;
        }
        ASSERT_FALSE(combo->hasFocus());
    }
    CRecordingDialog dialog{kTemplate, true}; // Tab moves the focus
    CComboBoxNumericCtrl* combo = nullptr;
    QWidget* other = nullptr;
};

// Passing through (Tab, Shift+Tab, a click elsewhere) is no choice: a value
// the list cannot show stays as it was. Typing or choosing normalises it.
TEST_F(NumericComboLeaving, LeavingNormalisesOnlyWhatTheUserTypedOrChose) {
    // The three ways screens show such a value: kept by the combo, left as
    // the edit text, no entry selected.
    const std::function<void()> shows[] = {
        [&] { combo->ShowStoredText("25"); },
        [&] {
            combo->setCurrentIndex(0);
            combo->setEditText(QStringLiteral("25"));
        },
        [&] { combo->setCurrentIndex(-1); },
    };
    for (const Leave how : {Leave::Tab, Leave::BackTab, Leave::Click}) {
        for (std::size_t s = 0; s < std::size(shows); ++s) {
            SCOPED_TRACE(testing::Message() << "leave " << static_cast<int>(how) << ", shown " << s);
            shows[s]();
            const int index = combo->currentIndex();
            const QString text = combo->currentText();
            const bool kept = combo->IsKept();
            combo->setFocus();
            LeaveBy(how);
            EXPECT_EQ(index, combo->currentIndex());
            EXPECT_EQ(text, combo->currentText());
            EXPECT_EQ(kept, combo->IsKept());
            // After the key's own field move, if any.
            const std::vector<LoggedMessage> sent = dialog.UserMessages();
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ((LoggedMessage{WM_USER_COMBO_KILLFOCUS, 10301, 0}), sent.back());
        }
    }
    combo->ShowStoredText("25");
    EXPECT_TRUE(combo->IsKept());
    EXPECT_EQ("25", combo->GetValueText());
    EXPECT_EQ("", combo->GetSelText());

    struct Case {
        const char* name;
        std::function<void()> act; // with the focus in the combo
        const char* selected;
    };
    const Case cases[] = {
        {"typed number", [&] { QTest::keyClicks(combo, QStringLiteral("7")); }, "07"},
        {"typed text", [&] { QTest::keyClicks(combo, QStringLiteral("x")); }, ""},
        {"arrow key", [&] { QTest::keyClick(combo, Qt::Key_Down); }, ""},
        {"chosen entry",
         [&] {
             combo->setCurrentIndex(5);
             emit combo->activated(5);
         },
         "04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo->ShowStoredText("25");
        combo->setFocus();
        c.act();
        LeaveBy(Leave::Tab);
        EXPECT_FALSE(combo->IsKept());
        EXPECT_EQ(c.selected, combo->GetValueText());
        EXPECT_EQ(QString::fromStdString(c.selected), combo->currentText());
    }
    // A number typed over an edit text the list cannot show is read as typed.
    combo->setCurrentIndex(0);
    combo->setEditText(QStringLiteral("25"));
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, QStringLiteral("9"));
    LeaveBy(Leave::Click);
    EXPECT_EQ("09", combo->GetSelText());
}

// ---- Every screen with numeric combos ----------------------------------

struct ScreenCase {
    const char* name;
    int number;
    const char* key;
    int index;          // indexed key; -1 plain
    const char* stored; // a value the screen's combos cannot show
    // Another change, as the user makes it: combo entries picked (id,
    // position), then a check box ticked (-1 none).
    std::vector<std::pair<int, int>> choose;
    int tick = -1;
};

class StoredValueOutsideTheChoices : public ScreenFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    StoredValueOutsideTheChoices() { UseModel(1); }

    std::string StoredValue() {
        const ScreenCase& c = GetParam();
        return c.index >= 0 ? Data().GetStringAt(c.key, c.index) : Data().GetString(c.key);
    }
    void Store() {
        const ScreenCase& c = GetParam();
        if (c.index >= 0)
            Data().SetStringAt(c.key, c.index, c.stored, 0);
        else
            Data().SetString(c.key, c.stored, 0);
        ASSERT_EQ(c.stored, StoredValue());
    }
    // Opens the screen and walks the focus with real key presses through
    // every control of every page, forwards and back, before `script`.
    bool OpenAndTabThrough(const std::function<void()>& script) {
        std::unique_ptr<CDialogBase> made = CScreenRegistry::Instance().Create(GetParam().number);
        auto* screen = dynamic_cast<CSettingScreen*>(made.get());
        EXPECT_NE(screen, nullptr);
        if (!screen) return false;
        return Run(*screen, GetParam().number, [&] {
            if (CTabCtrlCtrl* tab = screen->GetTabCtrl()) {
                for (int p = 0; p < tab->GetPageCount(); ++p) {
                    SelectPage(p);
                    tab->setFocus();
                    Round(Qt::Key_Tab);
                    Round(Qt::Key_Backtab);
                }
            } else {
                Round(Qt::Key_Tab);
                Round(Qt::Key_Backtab);
            }
            script();
        });
    }
    // Presses `key` until the focus is back where it started.
    static void Round(Qt::Key key) {
        QWidget* start = QApplication::focusWidget();
        ASSERT_NE(start, nullptr);
        for (int presses = 0; presses < 1000; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), key);
            if (QApplication::focusWidget() == start) return;
            ASSERT_NE(QApplication::focusWidget(), nullptr);
        }
        FAIL() << "the focus never came back";
    }
};

// 戻る with nothing changed asks nothing; 登録 of another change stores it
// and writes the value back as it was.
TEST_P(StoredValueOutsideTheChoices, SurvivesTheFocusPassingThrough) {
    Store();
    EXPECT_TRUE(OpenAndTabThrough([&] { Back(); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{}) << "戻る";
    EXPECT_FALSE(Registered());
    EXPECT_EQ(GetParam().stored, StoredValue());

    EXPECT_TRUE(OpenAndTabThrough([&] {
        for (const auto& [id, position] : GetParam().choose) Choose(id, position);
        if (GetParam().tick >= 0) Tick(GetParam().tick, true);
        Register();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{}) << "登録";
    EXPECT_TRUE(Registered());
    EXPECT_EQ(GetParam().stored, StoredValue());
}

// The screen-36 date fields and the calendar's change time sit on page 0,
// which the helpers search first.
const ScreenCase kScreens[] = {
    // Zone 2 set to 01:01 to 01:01.
    {"SalesTimeZones", 10, key::SalesTimeZone, 1, "2530,0100", {{10302, 2}, {10322, 2}, {10312, 2}, {10332, 2}}},
    // Zone 3 set to 06:00.
    {"TotalTimeZones", 12, key::TotalTimeZone, 2, "2500", {{10303, 7}, {10327, 1}}},
    {"WeekdayChangeTime", 24, key::Week_ChangeTime, -1, "2530", {}, CWeek::IDC_CHANGE},
    // Row 2: 2 months and 3 days.
    {"CharVariableDates", 36, key::ValiableParamDate, 1, "500016", {{10302, 3}, {10332, 4}}},
    {"FtpScheduledTime", 37, key::FtpSetTime, 3, "2500", {}, 10501},
    {"FtpSendTime", 37, key::FtpSendTime, -1, "0075", {}, 10501},
};

INSTANTIATE_TEST_SUITE_P(Screens, StoredValueOutsideTheChoices, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace
