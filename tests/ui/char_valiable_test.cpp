// The character-variable picker: presets from the caret, disabled parameter
// boxes, the machine number's last choice, and the choice sent to the owner.
#include "model/keys.h"
#include "platform/cp932.h"
#include "support/ui/artifact.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "support/ui/shell_fixture.h"
#include "ui/controls/combo_box_ctrl.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/dialogs/char_valiable.h"
#include "ui/framework/qt_text.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr DlgItem kHostItems[] = {{1, Kind::Static, "", 0, 0, 10, 10}};
constexpr DlgTemplate kHost{.number = 1, .caption = "host", .cx = 200, .cy = 100, .items = kHostItems};

// Each test builds its own picker inside Run, so the owner's recorded messages come from that one
// picker. The constructor sets up the terminal type and the default data that the picker builds
// its lists from.
class CharValiablePicker : public ShellFixture {
protected:
    CharValiablePicker() {
        app->m_ini.m_termType = 1;
        app->m_dataInit.InitAll(1, 0, 0);
    }

    // Runs the picker preset with `code` and `values`; `script` runs while it is open.
    void Run(const std::string& code, int p1, int p2, int p3,
             const std::function<void(CCharValiable&)>& script) {
        // The picker lives only for the modal run. It reports its choice to owner, which records
        // the user messages the tests compare afterwards.
        CCharValiable picker(&owner);
        picker.SetInitialVariable(code, p1, p2, p3);
        DriveModal(picker, [&] { script(picker); });
    }

    // Parameter boxes are numbered from 1, so n = 1 is IDC_FIRST_PARAM itself and n = 3 is two ids
    // after it.
    static CComboBoxCtrl* Param(CCharValiable& p, int n) {
        return p.Ctrl<CComboBoxCtrl>(CCharValiable::IDC_FIRST_PARAM + n - 1);
    }
    // Dialog texts are CP932 bytes; converting them lets the tests compare them with UTF-8
    // literals.
    static std::string Text(CCharValiable& p, int id) { return cp932::ToUtf8Lossy(p.GetDlgItemText(id)); }

    CRecordingDialog owner{kHost};
};

TEST_F(CharValiablePicker, WithoutPresetTheFirstVariableAndFirstChoices) {
    Run("", 0, 0, 0, [](CCharValiable& p) {
        // The variable list holds 29 entries, and with an empty preset code the first row is
        // selected.
        EXPECT_EQ(p.Ctrl<CListBoxCtrl>(CCharValiable::IDC_VARIABLES)->GetCount(), 29);
        EXPECT_EQ(p.Ctrl<CListBoxCtrl>(CCharValiable::IDC_VARIABLES)->GetCurSel(), 0);
        EXPECT_EQ(Text(p, CCharValiable::IDC_HELP), "＜年月日変数＞\n　発券日付を印字。");
        EXPECT_EQ(Text(p, CCharValiable::IDC_FIRST_LABEL), "印字形式");
        EXPECT_EQ(Text(p, CCharValiable::IDC_FIRST_LABEL + 1), "未使用");
        EXPECT_TRUE(Param(p, 1)->isEnabled());
        EXPECT_EQ(Param(p, 1)->count(), 2);
        EXPECT_EQ(Param(p, 1)->currentIndex(), 0);
        EXPECT_FALSE(Param(p, 2)->isEnabled());
        EXPECT_FALSE(Param(p, 3)->isEnabled());
        p.OnDecide();
    });
    // The date of format 1: 8 cells, no second or third parameter.
    EXPECT_EQ(owner.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_INSERT_CHAR, 0xF141, 8010000}}));
}

TEST_F(CharValiablePicker, CaretOnADatePresetsItsFormat) {
    Run("0xf141", 2, 0, 0, [](CCharValiable& p) {
        EXPECT_EQ(p.Ctrl<CListBoxCtrl>(CCharValiable::IDC_VARIABLES)->GetCurSel(), 0);
        // The preset value 2 selects index 1: preset values count choices from 1, while box
        // indexes count from 0.
        EXPECT_EQ(Param(p, 1)->currentIndex(), 1);
        p.OnDecide();
    });
    EXPECT_EQ(owner.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_INSERT_CHAR, 0xF141, 9020000}}));
}

TEST_F(CharValiablePicker, PresetsApplyToAllThreeParameters) {
    Run("F147", 2, 5, 30, [](CCharValiable& p) {
        // "F147" is accepted without the 0x prefix and selects row 6, six rows after the row 0 of
        // 0xF141.
        EXPECT_EQ(p.Ctrl<CListBoxCtrl>(CCharValiable::IDC_VARIABLES)->GetCurSel(), 6);
        EXPECT_EQ(Param(p, 1)->currentIndex(), 1);
        EXPECT_EQ(Param(p, 2)->currentIndex(), 4);
        EXPECT_EQ(Param(p, 3)->currentIndex(), 29);
        EXPECT_EQ(Param(p, 3)->count(), 30);
        EXPECT_EQ(Text(p, CCharValiable::IDC_FIRST_LABEL + 2), "開始時刻パラメータ");
        p.OnDecide();
    });
    // The lParam reads as cells × 1000000 + first × 10000 + second × 100 + third. Here 6 cells
    // with 2, 5 and 30 gives 6020530, each box index going back up by one.
    EXPECT_EQ(owner.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_INSERT_CHAR, 0xF147, 6020530}}));
}

TEST_F(CharValiablePicker, MachineNumberOffersItsLastChoiceFirst) {
    Run("", 0, 0, 0, [](CCharValiable& p) {
        auto* list = p.Ctrl<CListBoxCtrl>(CCharValiable::IDC_VARIABLES);
        list->setCurrentRow(21); // as the user clicks: a reported selection change
        // Choosing the row rebuilds the first box with three choices and makes the last one, index
        // 2, current. It goes out as value 3 in 3030000.
        EXPECT_EQ(Param(p, 1)->count(), 3);
        EXPECT_EQ(Param(p, 1)->currentIndex(), 2);
        p.OnDecide();
    });
    EXPECT_EQ(owner.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_INSERT_CHAR, 0xF156, 3030000}}));
}

TEST_F(CharValiablePicker, AVariableWithoutParametersDisablesEveryBox) {
    Run("0xF14C", 0, 0, 0, [](CCharValiable& p) {
        for (int n = 1; n <= 3; ++n) {
            // The streamed n names the failing box.
            EXPECT_FALSE(Param(p, n)->isEnabled()) << n;
            EXPECT_EQ(Param(p, n)->count(), 0) << n;
        }
        // With every box empty, the decide button sends 3 cells and zero for all three parameters.
        p.Ctrl<QAbstractButton>(CCharValiable::IDC_DECIDE)->click();
    });
    EXPECT_EQ(owner.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_INSERT_CHAR, 0xF14C, 3000000}}));
}

TEST_F(CharValiablePicker, BackClosesWithoutAChoice) {
    Run("0xF14A", 3, 0, 0, [](CCharValiable& p) {
        // The preset value 3 shows as index 2 even though Back then discards it.
        EXPECT_EQ(Param(p, 1)->currentIndex(), 2);
        p.Ctrl<QAbstractButton>(IDC_BACK)->click();
    });
    // Back sends nothing to the owner, so its log stays empty.
    EXPECT_TRUE(owner.UserMessages().empty());
}

TEST_F(CharValiablePicker, OffsetChoicesShowTheCurrentSettings) {
    // The setting is written before the picker opens. The offset list it builds then shows the
    // stored value in the text of its second entry.
    app->m_data.SetStringAt(key::ValiableParamDate, 2, "002004", 0);
    Run("0xF142", 1, 2, 0, [](CCharValiable& p) {
        EXPECT_EQ(Param(p, 2)->currentIndex(), 1);
        EXPECT_EQ(Param(p, 2)->currentText(), QString::fromUtf8("（２）１ヶ月　３日"));

        // The picture is taken while the picker is still open with its preset shown.
        SaveArtifact(p, "char_valiable_picker.png");
        // Back ends the modal run so Run returns; no message is checked here.
        p.OnBack();
    });
}

} // namespace
