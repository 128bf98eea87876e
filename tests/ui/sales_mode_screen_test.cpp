// The sales-mode screen: the tax rate in whole percent over hundredths in the
// store, the card payments each model offers, the IC card ruling out 即精算,
// and the INI copies of the 2-action setting and the card payment.
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c03_sales_mode.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

using S = C03_SalesMode;

class SalesModeScreen : public ShellFixture {
protected:
    void Model(int model, int cardUnit = 0) {
        app->m_ini.m_termType = model;
        app->m_ini.m_cardUnit = cardUnit;
        app->m_dataInit.InitAll(model, 0, cardUnit);
    }
    bool Run(const std::function<void(S&)>& script) {
        S screen;
        screen.SetScreenNumber(3);
        bool closed = true;
        DriveModal(screen, [&] {
            script(screen);
            closed = !screen.isVisible();
            if (!closed) screen.EndDialog(0);
        });
        return closed;
    }
    static CEditNumericCtrl* Numeric(S& s, int id) { return dynamic_cast<CEditNumericCtrl*>(s.GetDlgItem(id)); }
    static QAbstractButton* Button(S& s, int id) { return dynamic_cast<QAbstractButton*>(s.GetDlgItem(id)); }
    static void Press(S& s, int id) { QTest::mouseClick(s.GetDlgItem(id), Qt::LeftButton); }
    static void Type(S& s, int id, const char* text) {
        CEditNumericCtrl* edit = Numeric(s, id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    std::string Tax() const { return app->m_data.GetString(key::TAX); }
    bool Flag() const { return app->m_data.IsScreenChanged(3) != 0; }
};

TEST_F(SalesModeScreen, LoadsTheStoredValuesAndHints) {
    Model(1);
    app->m_data.SetInt(key::SalePatern, 2, 0);
    app->m_data.SetInt(key::_2Action, 1, 0);
    Run([&](S& s) {
        EXPECT_TRUE(Button(s, 10403)->isChecked());
        EXPECT_TRUE(Button(s, 10405)->isChecked());
        EXPECT_TRUE(Button(s, S::kCardNoneId)->isChecked());
        EXPECT_EQ(Numeric(s, S::kAccountWaitId)->text().toStdString(), "30");
        EXPECT_EQ(Numeric(s, S::kChangeWaitId)->text().toStdString(), "10");
        EXPECT_EQ(Numeric(s, S::kReducedTaxId)->text().toStdString(), "8");
        EXPECT_EQ(cp932::ToUtf8Lossy(s.GetDlgItemText(10101)), "秒（1～99）");
        EXPECT_EQ(cp932::ToUtf8Lossy(s.GetDlgItemText(10102)), "秒（1～99）");
        EXPECT_EQ(Button(s, S::kMultiTaxId)->text().toStdString(), "マルチ発券\n（消費税）");
        EXPECT_EQ(s.windowTitle().toStdString(), "販売モード");
        EXPECT_FALSE(s.IsChanged());
    });
}

TEST_F(SalesModeScreen, TaxIsShownInWholePercentAndStoredInHundredths) {
    Model(1);
    EXPECT_EQ(Tax(), "1000");
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_EQ(Numeric(s, S::kTaxId)->text().toStdString(), "10");
        Type(s, S::kTaxId, "8");
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Tax(), "800");
    EXPECT_TRUE(Flag());
}

TEST_F(SalesModeScreen, AFractionalStoredTaxSurvivesRegisteringOtherFields) {
    Model(1);
    app->m_data.SetString(key::TAX, "1050", 0);
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_EQ(Numeric(s, S::kTaxId)->text().toStdString(), "10");
        Press(s, IDC_BACK);
    }));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(Run([&](S& s) {
        Type(s, S::kReducedTaxId, "5");
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Tax(), "1050");
    EXPECT_EQ(app->m_data.GetInt(key::ReducedTax), 5);
}

TEST_F(SalesModeScreen, ATaxAbove100IsRefused) {
    Model(1);
    EXPECT_FALSE(Run([&](S& s) {
        Type(s, S::kTaxId, "101");
        Press(s, IDC_REGISTER);
        EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(S::kTaxId));
    }));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(Tax(), "1000");
    EXPECT_FALSE(Flag());
}

TEST_F(SalesModeScreen, IcCardRulesOutImmediatePayment) {
    Model(1);
    app->m_data.SetInt(key::SalePatern, 0, 0);
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_TRUE(Button(s, S::kImmediateId)->isChecked());
        Press(s, S::kIcCardId);
        EXPECT_TRUE(Button(s, 10402)->isChecked());
        EXPECT_FALSE(Button(s, S::kImmediateId)->isEnabled());
        Press(s, S::kCardNoneId);
        EXPECT_TRUE(Button(s, S::kImmediateId)->isEnabled());
        EXPECT_TRUE(Button(s, 10402)->isChecked());
        Press(s, S::kIcCardId);
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(app->m_data.GetInt(key::SalePatern), 1);
    EXPECT_EQ(app->m_data.GetInt(key::CardUnit), 3);
    EXPECT_EQ(app->m_ini.m_cardUnit, 3);
}

TEST_F(SalesModeScreen, CardPaymentsFollowTheModel) {
    struct Case {
        int model;
        bool pCard, idCard, icCard;
    };
    for (const Case& c : {Case{1, false, true, true}, Case{2, false, false, true}, Case{3, false, false, true},
                          Case{4, true, true, true}}) {
        Model(c.model);
        Run([&](S& s) {
            EXPECT_EQ(Button(s, S::kPCardId)->isEnabled(), c.pCard) << c.model;
            EXPECT_EQ(Button(s, S::kIdCardId)->isEnabled(), c.idCard) << c.model;
            EXPECT_EQ(Button(s, S::kIcCardId)->isEnabled(), c.icCard) << c.model;
        });
    }
}

TEST_F(SalesModeScreen, AnIdCardStoredOnKxQShowsAsNoneAndRegistersAsNone) {
    Model(2);
    app->m_data.SetInt(key::CardUnit, 2, 0);
    app->m_ini.m_cardUnit = 2;
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_TRUE(Button(s, S::kCardNoneId)->isChecked());
        EXPECT_FALSE(Button(s, S::kIdCardId)->isChecked());
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(app->m_data.GetInt(key::CardUnit), 0);
    EXPECT_EQ(app->m_ini.m_cardUnit, 0);
    EXPECT_TRUE(Flag());
}

TEST_F(SalesModeScreen, TwoActionGoesIntoTheIniObjectOnRegistering) {
    Model(1);
    EXPECT_TRUE(Run([&](S& s) {
        Press(s, 10406);
        EXPECT_EQ(app->m_ini.m_2Action, 0);
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(app->m_data.GetInt(key::_2Action), 2);
    EXPECT_EQ(app->m_ini.m_2Action, 2);
}

TEST_F(SalesModeScreen, MainWindowOpensTheScreenAndRegisteringUnchangedSetsNoFlag) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        bool opened = false;
        DriveModalWindows(
            [&] { dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST + 2, 0); },
            [&](QWidget* w) {
                auto* screen = dynamic_cast<S*>(w);
                if (!screen) return;
                opened = true;
                Press(*screen, IDC_REGISTER);
            });
        EXPECT_TRUE(opened);
        EXPECT_FALSE(app->m_data.IsScreenChanged(3));
    });
}

TEST_F(SalesModeScreen, WritesAPictureOfTheScreen) {
    Model(1);
    Run([&](S& s) {
        QTest::qWait(30);
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        const QString dir =
            env && *env ? QString::fromLocal8Bit(env) : QCoreApplication::applicationDirPath() + "/artifacts";
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/screen03_sales_mode.png";
        ASSERT_TRUE(s.grab().save(path, "PNG")) << path.toStdString();
        std::printf("screenshot: %s\n", path.toStdString().c_str());
    });
}

} // namespace
