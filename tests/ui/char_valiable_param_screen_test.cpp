// Screen 36, character-variable parameters: four pages of thirty rows, the
// stored position texts, the both-or-none rule of a row and the page shown on
// a failure.
#include "support/ui/artifacts.h"
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/message_box.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c36_char_valiable_param.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

constexpr int kScreen = 36;
// The keys are listed in the same order as the four tabs: date, time, start time and end time.
constexpr const char* kKeys[] = {key::ValiableParamDate, key::ValiableParamTime, key::ValiableParamStartTime,
                                 key::ValiableParamEndTime};

class CharValiableParamScreen : public ScreenFixture {
protected:
    CharValiableParamScreen() { UseModel(1); }

    // m_s points to the screen only while a script runs, so FieldOf and Pick can be used only
    // inside a script.
    bool Open(const std::function<void(C36_CharValiableParam&)>& script) {
        return ScreenFixture::Open<C36_CharValiableParam>(kScreen, [&](C36_CharValiableParam& s) {
            m_s = &s;
            script(s);
            m_s = nullptr;
        });
    }
    // Rows count from 1 to 30; field 0 is the first of a row and field 1 the second.
    CComboBoxNumericCtrl* FieldOf(int page, int row, int field) const { return m_s->GetPage(page).Field(row, field); }
    // The focus is on a field (or in its edit).
    static bool HasFocus(QWidget* field) {
        QWidget* focus = QApplication::focusWidget();
        // A descendant counts as well, because an editable combo gives the focus to its inner
        // edit.
        return focus && (focus == field || field->isAncestorOf(focus));
    }
    // Picks a list position as the user would, on whatever page.
    void Pick(int page, int row, int field, int position) {
        SelectPage(page);
        CComboBoxNumericCtrl* box = FieldOf(page, row, field);
        box->setFocus();
        box->setCurrentIndex(position);
        emit box->activated(position);
    }
    std::string StoredAt(const char* k, int row) const { return app->m_data.GetStringAt(k, row); }

    C36_CharValiableParam* m_s = nullptr;
};

// The stored texts are list positions: three digits per date field and two per time field.
// "003015" selects position 3, shown as "2", and position 15, shown as "14". "2460" selects "23"
// and "59". The empty markers select position 0, the empty item.
TEST_F(CharValiableParamScreen, OpensOnTheDatePageWithFourTabsAndEmptyFactoryRows) {
    app->m_data.SetStringAt(key::ValiableParamDate, 2, "003015", 0);
    app->m_data.SetStringAt(key::ValiableParamEndTime, 30, "2460", 0);
    Open([&](C36_CharValiableParam& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "文字変数パラメータ");
        auto* tab = Control<CTabCtrlCtrl>(IDC_TAB);
        ASSERT_EQ(tab->count(), 4);
        EXPECT_EQ(tab->tabText(0).toStdString(), " 　月　日 　");
        EXPECT_EQ(tab->tabText(1).toStdString(), " 　時　間 　");
        EXPECT_EQ(tab->tabText(2).toStdString(), "　開始時刻　");
        EXPECT_EQ(tab->tabText(3).toStdString(), "　終了時刻　");
        EXPECT_EQ(CurrentPage(), 0);
        EXPECT_TRUE(HasFocus(FieldOf(0, 1, 0)));
        // The date page has kind 1 and the time page kind 2, while both time-of-day pages have
        // kind 3.
        for (int p = 0; p < 4; ++p) EXPECT_EQ(s.GetPage(p).GetPageKind(), p == 0 ? 1 : p == 1 ? 2 : 3);
        // "999999" and "9999": both fields of the row empty.
        EXPECT_EQ(s.GetPage(0).GetCurSel(1, 0), 0);
        EXPECT_EQ(s.GetPage(0).GetCurSel(1, 1), 0);
        EXPECT_EQ(FieldOf(0, 1, 0)->currentText(), "");
        EXPECT_EQ(s.GetPage(1).GetCurSel(30, 1), 0);
        EXPECT_EQ(s.GetPage(0).GetCurSel(2, 0), 3);
        EXPECT_EQ(FieldOf(0, 2, 0)->currentText(), "2");
        EXPECT_EQ(FieldOf(0, 2, 1)->currentText(), "14");
        EXPECT_EQ(FieldOf(3, 30, 0)->currentText(), "23");
        EXPECT_EQ(FieldOf(3, 30, 1)->currentText(), "59");
        SaveArtifact(s, "char_valiable_param_screen.png");
        SelectPage(3);
        SaveArtifact(s, "char_valiable_param_screen_end_times.png");
        // Only switching tabs changes nothing.
        Back();
    });
    // Switching tabs is not a change, so going back asks nothing and stores nothing.
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Registered());
}

// Each pick is stored as its position, zero-padded: months at 1 and days at 16 give "001016". Rows
// that were never picked keep their empty markers.
TEST_F(CharValiableParamScreen, ChosenItemsAreStoredAsPositions) {
    Open([&](C36_CharValiableParam&) {
        Pick(0, 1, 0, 1);  // months "0"
        Pick(0, 1, 1, 16); // days "15"
        Pick(2, 4, 0, 24); // hour "23"
        Pick(2, 4, 1, 60); // minute "59"
        Pick(1, 30, 0, 1); // "00" hours
        Pick(1, 30, 1, 31); // "30" minutes
        Register();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Registered());
    EXPECT_EQ(StoredAt(key::ValiableParamDate, 1), "001016");
    EXPECT_EQ(StoredAt(key::ValiableParamStartTime, 4), "2460");
    EXPECT_EQ(StoredAt(key::ValiableParamTime, 30), "0131");
    EXPECT_EQ(StoredAt(key::ValiableParamDate, 2), "999999");
    EXPECT_EQ(StoredAt(key::ValiableParamEndTime, 4), "9999");
}

// A typed number selects the item one place after it: "12" gives position 13 and "5" gives
// position 6, so the row stores "013006". Text that is not a number selects the empty item, so row
// 2 stays "999999".
TEST_F(CharValiableParamScreen, TypedNumbersPickTheirItems) {
    Open([&](C36_CharValiableParam&) {
        Type(10301, "12");
        Type(10331, "5");
        Type(10302, "x"); // not a number: the empty item
        Type(10332, "x");
        Register();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredAt(key::ValiableParamDate, 1), "013006");
    EXPECT_EQ(StoredAt(key::ValiableParamDate, 2), "999999");
}

// In row 7, position 4 is three months and position 0 is empty. A row with only one of its two
// fields set fails on the empty field. A row with both empty or both set passes.
TEST_F(CharValiableParamScreen, ARowIsSetInBothFieldsOrInNeither) {
    struct Case {
        int first, second;
        bool passes;
        int failingField;
    };
    const Case cases[] = {
        {4, 0, false, 1}, // 3 months, days empty: the days field
        {0, 4, false, 0}, // months empty, 3 days: the months field
        {0, 0, true, -1},
        {4, 1, true, -1},
    };
    for (const Case& c : cases) {
        // The message log is cleared for each case, so the checks below see only this case's
        // boxes.
        boxes.Clear();
        const bool closed = Open([&](C36_CharValiableParam& s) {
            Pick(0, 7, 0, c.first);
            Pick(0, 7, 1, c.second);
            // Row 1 of the time page is set completely, so the screen counts as changed and even
            // the all-empty case registers.
            Pick(1, 1, 0, 2); // a complete row elsewhere makes the screen changed
            Pick(1, 1, 1, 2);
            Register();
            if (!c.passes) {
                EXPECT_EQ(CurrentPage(), 0);
                EXPECT_TRUE(HasFocus(s.GetPage(0).Field(7, c.failingField)));
            }
        });
        EXPECT_EQ(closed, c.passes) << c.first << "/" << c.second;
        if (c.passes) {
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
            EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
        }
    }
    // The last case stores position 4 and position 1 as "004001".
    EXPECT_EQ(StoredAt(key::ValiableParamDate, 7), "004001") << "the last case registered";
}

// End-time row 5 has minutes only. Date row 9 is complete, but it comes later in row order, so row
// 5 fails first. Page 3 is brought to the front with the empty hour field focused, and no row is
// stored.
TEST_F(CharValiableParamScreen, AFailureOnALaterPageBringsThatPageToTheFront) {
    Open([&](C36_CharValiableParam& s) {
        Pick(3, 5, 1, 10); // end time row 5: minutes only
        Pick(0, 9, 0, 3);  // date row 9 complete, later in row order
        Pick(0, 9, 1, 3);
        SelectPage(0);
        Register();
        EXPECT_EQ(CurrentPage(), 3);
        EXPECT_TRUE(s.GetPage(3).isVisible());
        EXPECT_FALSE(s.GetPage(0).isVisible());
        EXPECT_TRUE(HasFocus(s.GetPage(3).Field(5, 0)));
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_FALSE(Registered());
    EXPECT_EQ(StoredAt(key::ValiableParamDate, 9), "999999");
}

// Rows are checked in row order across the pages: row 2 of the times before
// row 3 of the dates.
TEST_F(CharValiableParamScreen, RowsAreCheckedRowByRowAcrossThePages) {
    // Time row 2 has its second field only, and date row 3 has its first field only. Row 2 is
    // checked first, so the time page comes to the front with its empty first field focused.
    Open([&](C36_CharValiableParam& s) {
        Pick(0, 3, 0, 5);
        Pick(1, 2, 1, 5);
        Register();
        EXPECT_EQ(CurrentPage(), 1);
        EXPECT_TRUE(HasFocus(s.GetPage(1).Field(2, 0)));
    });
}

// Answering IDNO to the prompt closes the screen, so Open returns true, but nothing is written.
TEST_F(CharValiableParamScreen, AChangeAsksOnBackAndNoStoresNothing) {
    Answer(IDNO);
    EXPECT_TRUE(Open([&](C36_CharValiableParam&) {
        Pick(2, 1, 0, 8);
        Pick(2, 1, 1, 1);
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(StoredAt(key::ValiableParamStartTime, 1), "9999");
    EXPECT_FALSE(Registered());
}

// A combo left with no choice writes the empty value; a stored value the list
// cannot show stays as it was until a choice is made.
TEST_F(CharValiableParamScreen, NoChoiceIsEmptyAndAnUnshownStoredValueIsKept) {
    // Hour position 50 is outside the list, so the field shows no choice. Because it is never
    // touched, "5001" is stored back unchanged. Date row 1 is picked and then set back to no
    // choice, so it is written as "999999".
    app->m_data.SetStringAt(key::ValiableParamTime, 3, "5001", 0); // 50 is no hour position
    Open([&](C36_CharValiableParam& s) {
        EXPECT_EQ(s.GetPage(1).GetCurSel(3, 0), -1);
        Pick(0, 1, 0, 2);
        Pick(0, 1, 1, 2);
        s.GetPage(0).SetCurSel(1, 0, -1);
        s.GetPage(0).SetCurSel(1, 1, -1);
        Pick(1, 4, 0, 2);
        Pick(1, 4, 1, 2);
        Register();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredAt(key::ValiableParamDate, 1), "999999");
    EXPECT_EQ(StoredAt(key::ValiableParamTime, 3), "5001");
    EXPECT_EQ(StoredAt(key::ValiableParamTime, 4), "0202");
}

// On page 2, Tab from the tab control enters the first field, and Tab from row 30's second field
// reaches Register. Backtab reverses both moves.
TEST_F(CharValiableParamScreen, TabRunsThroughThePageToRegisterAndBack) {
    Open([&](C36_CharValiableParam& s) {
        SelectPage(2);
        Focus(IDC_TAB);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(HasFocus(s.GetPage(2).Field(1, 0)));
        s.GetPage(2).Field(30, 1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Focused(), IDC_REGISTER);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_TRUE(HasFocus(s.GetPage(2).Field(30, 1)));
        s.GetPage(2).Field(1, 0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(Focused(), IDC_TAB);
    });
}

} // namespace

namespace {

// The main window opens both screens of this pair by their numbers.
class MainWindowScreens : public ScreenFixture {};

// For each number, a timer polling every 10 ms finds the modal screen that opened, records its
// title and number, and ends it, so the next number can be opened.
TEST_F(MainWindowScreens, OpenSalesLimitsAndCharacterVariableParameters) {
    SetIniModel(1);
    std::vector<std::string> opened;
    RunMain([&](CQuillantDlg& dlg) {
        for (int number : {25, 36}) {
            // The timer is local to each pass, so it is destroyed, and stops firing, before the
            // next screen opens.
            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto* screen = dynamic_cast<CSettingScreen*>(QApplication::activeModalWidget());
                // Nothing is recorded while no modal screen is up, or while the main dialog itself
                // is the active modal widget.
                if (!screen || screen == static_cast<QWidget*>(&dlg)) return;
                opened.push_back(screen->windowTitle().toStdString() + "/" +
                                 std::to_string(screen->GetScreenNumber()));
                screen->EndDialog(0);
            });
            watch.start();
            dlg.OpenSettingScreen(number);
        }
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"制限枚数/25", "文字変数パラメータ/36"}));
}

} // namespace
