// Screen 18, bulk purchase per account: enabled accounts by machine model,
// stored values outside 1 to 20 shown and stored as "1".
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c18_account_bulk.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>

namespace {

using S = C18_AccountBulk;

class AccountBulkScreen : public ShellFixture {
protected:
    AccountBulkScreen() { UseModel(1); }

    void UseModel(int model, bool extended = false) {
        app->m_dataInit.InitAll(model == 4 ? 1 : model, 0, 0);
        app->m_ini.m_termType = model;
        app->m_lists.SetAccountExtended(extended);
    }
    bool Run(const std::function<void(S&)>& script) {
        S screen;
        screen.SetScreenNumber(18);
        bool closed = true;
        DriveModal(screen, [&] {
            script(screen);
            closed = !screen.isVisible();
            if (!closed) screen.EndDialog(0);
        });
        return closed;
    }
    static CComboBoxNumericCtrl* Combo(S& s, int a) {
        return dynamic_cast<CComboBoxNumericCtrl*>(s.GetDlgItem(S::ComboId(a)));
    }
    static void Press(S& s, int id) { QTest::mouseClick(s.GetDlgItem(id), Qt::LeftButton); }
    std::string Stored(int a) const { return app->m_data.GetStringAt(key::AccountBulk, a); }
};

TEST_F(AccountBulkScreen, AccountsOfTheModelAreEnabled) {
    struct Case {
        int model;
        bool extended;
        int enabled;
    };
    for (const Case c : {Case{1, false, 72}, Case{2, false, 64}, Case{3, false, 24}, Case{3, true, 36},
                         Case{4, false, 0}, Case{0, false, 0}}) {
        UseModel(c.model, c.extended);
        Run([&](S& s) {
            EXPECT_EQ(s.GetAccountsInUse(), c.enabled) << c.model;
            for (int a = 1; a <= S::kAccounts; ++a)
                EXPECT_EQ(Combo(s, a)->isEnabled(), a <= c.enabled) << c.model << " account " << a;
        });
    }
}

TEST_F(AccountBulkScreen, StoredValuesOutsideTheListShowAndStoreOne) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {{"", "1"}, {"0", "1"}, {"25", "1"}, {"7", "7"}, {"20", "20"}, {"2", "2"}};
    for (const Case& c : cases) {
        app->m_data.SetStringAt(key::AccountBulk, 30, c.stored, 0);
        app->m_data.SetScreenChanged(18, 0);
        const bool same = std::string(c.stored) == c.shown;
        Run([&](S& s) {
            EXPECT_EQ(Combo(s, 30)->GetSelText(), c.shown) << c.stored;
            EXPECT_EQ(s.IsChanged(), !same) << c.stored;
            Press(s, IDC_REGISTER);
        });
        EXPECT_EQ(Stored(30), c.shown) << c.stored;
        EXPECT_EQ(app->m_data.IsScreenChanged(18) != 0, !same) << c.stored;
    }
}

TEST_F(AccountBulkScreen, DisabledAccountsKeepAndStoreTheirValues) {
    UseModel(3);
    app->m_data.SetStringAt(key::AccountBulk, 50, "5", 0);
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_FALSE(Combo(s, 50)->isEnabled());
        EXPECT_EQ(Combo(s, 50)->GetSelText(), "5");
        Combo(s, 3)->SetSelText("12");
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Stored(3), "12");
    EXPECT_EQ(Stored(50), "5");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(AccountBulkScreen, ATypedNumberSelectsItsEntryOrOne) {
    for (const auto& [typed, selected] : {std::pair{"7", "7"}, std::pair{"99", "1"}, std::pair{"x", "1"}}) {
        Run([&](S& s) {
            CComboBoxNumericCtrl* combo = Combo(s, 1);
            EXPECT_EQ(combo->lineEdit()->maxLength(), 2);
            combo->setFocus();
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(typed));
            Combo(s, 2)->setFocus();
            EXPECT_EQ(combo->GetSelText(), selected) << typed;
        });
    }
}

TEST_F(AccountBulkScreen, WritesAPictureOfTheScreen) {
    UseModel(3);
    app->m_data.SetStringAt(key::AccountBulk, 2, "4", 0);
    Run([&](S& s) {
        QTest::qWait(30);
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/artifacts";
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(s.grab().save(dir + "/screen18_account_bulk.png", "PNG"));
    });
}

} // namespace
