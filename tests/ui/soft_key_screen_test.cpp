// The soft-key screen: the function of each key, the まとめ買い count that is
// editable only while the key buys in bulk, and the checks of the counts.
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/combo_box_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c05_soft_key.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

using S = C05_SoftKey;

// Positions in the soft-key function list.
constexpr int kNone = 0;
constexpr int kBulk = 1;
constexpr int kExchange = 2;
constexpr int kChange = 4;

class SoftKeyScreen : public ShellFixture {
protected:
    SoftKeyScreen() {
        app->m_ini.m_termType = 1;
        app->m_dataInit.InitAll(1, 0, 0);
    }
    bool Run(const std::function<void(S&)>& script) {
        S screen;
        screen.SetScreenNumber(5);
        bool closed = true;
        DriveModal(screen, [&] {
            script(screen);
            closed = !screen.isVisible();
            if (!closed) screen.EndDialog(0);
        });
        return closed;
    }
    static CComboBoxCtrl* Combo(S& s, int n) {
        return dynamic_cast<CComboBoxCtrl*>(s.GetDlgItem(S::kFirstComboId + n - 1));
    }
    static CEditNumericCtrl* Count(S& s, int n) {
        return dynamic_cast<CEditNumericCtrl*>(s.GetDlgItem(S::kFirstCountId + n - 1));
    }
    // Chooses a function as the user would: the combo reports CBN_SELCHANGE.
    static void Choose(S& s, int n, int index) {
        Combo(s, n)->setCurrentIndex(index);
        Combo(s, n)->activated(index);
    }
    static void Type(S& s, int n, const char* text) {
        CEditNumericCtrl* edit = Count(s, n);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    static void Press(S& s, int id) { QTest::mouseClick(s.GetDlgItem(id), Qt::LeftButton); }
    int Function(int n) const { return app->m_data.GetIntAt(key::SoftKey, n); }
    int Stored(int n) const { return app->m_data.GetIntAt(key::BulkCount, n); }
    bool Flag() const { return app->m_data.IsScreenChanged(5) != 0; }
};

TEST_F(SoftKeyScreen, LoadsTheFactoryKeys) {
    Run([&](S& s) {
        const int functions[] = {kBulk, kBulk, kBulk, kBulk, kNone, kNone, kNone, kChange};
        const char* counts[] = {"1", "2", "3", "4", "1", "1", "1", "1"};
        for (int n = 1; n <= S::kKeys; ++n) {
            EXPECT_EQ(Combo(s, n)->currentIndex(), functions[n - 1]) << n;
            EXPECT_EQ(Combo(s, n)->count(), 14) << n;
            EXPECT_EQ(Count(s, n)->text().toStdString(), counts[n - 1]) << n;
            EXPECT_EQ(Count(s, n)->isEnabled(), n <= 4) << n;
        }
        EXPECT_EQ(Combo(s, 1)->itemText(13).toStdString(), "ＩＣカード３");
        EXPECT_EQ(cp932::ToUtf8Lossy(s.GetDlgItemText(S::kHintId)), "※まとめ買い枚数（1～20）");
        EXPECT_EQ(s.windowTitle().toStdString(), "ソフトキー");
        EXPECT_FALSE(s.IsChanged());
    });
}

TEST_F(SoftKeyScreen, ChoosingBulkPurchaseEnablesTheCountAndAnotherFunctionDisablesIt) {
    EXPECT_TRUE(Run([&](S& s) {
        Choose(s, 5, kBulk);
        EXPECT_TRUE(Count(s, 5)->isEnabled());
        Type(s, 5, "7");
        Choose(s, 2, kExchange);
        EXPECT_FALSE(Count(s, 2)->isEnabled());
        EXPECT_EQ(Count(s, 2)->text().toStdString(), "2");
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Function(5), kBulk);
    EXPECT_EQ(Stored(5), 7);
    // A key set to another function keeps its count.
    EXPECT_EQ(Function(2), kExchange);
    EXPECT_EQ(Stored(2), 2);
    EXPECT_TRUE(Flag());
}

TEST_F(SoftKeyScreen, AWrongCountKeepsTheKeyOnBulkPurchase) {
    for (const char* count : {"", "25"}) {
        boxes.Clear();
        EXPECT_FALSE(Run([&](S& s) {
            Type(s, 3, count);
            Choose(s, 3, kExchange);
            EXPECT_EQ(Combo(s, 3)->currentIndex(), kBulk) << count;
            EXPECT_TRUE(Count(s, 3)->isEnabled()) << count;
            EXPECT_EQ(QApplication::focusWidget(), Count(s, 3)) << count;
        })) << count;
        EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"入力項目に誤りがあります。"}) << count;
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    }
    EXPECT_EQ(Function(3), kBulk);
    EXPECT_EQ(Stored(3), 3);
}

TEST_F(SoftKeyScreen, ACountOf21BlocksRegistering) {
    EXPECT_FALSE(Run([&](S& s) {
        Type(s, 2, "21");
        Press(s, IDC_REGISTER);
        EXPECT_EQ(QApplication::focusWidget(), Count(s, 2));
    }));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(Stored(2), 2);
    EXPECT_FALSE(Flag());
}

TEST_F(SoftKeyScreen, ACountLeftBehindByAnotherFunctionIsNotAChange) {
    EXPECT_TRUE(Run([&](S& s) {
        Choose(s, 5, kBulk);
        Type(s, 5, "7");
        Choose(s, 5, kNone);
        EXPECT_FALSE(Count(s, 5)->isEnabled());
        EXPECT_FALSE(s.IsChanged());
        Press(s, IDC_BACK);
    }));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Stored(5), 1);
    EXPECT_FALSE(Flag());
}

TEST_F(SoftKeyScreen, AnInvalidCountOfAKeyWithoutBulkPurchaseIsKeptAsStored) {
    // A count read from a file that the user cannot edit is neither checked
    // nor compared, and goes back to the store as it came.
    app->m_data.SetIntAt(key::BulkCount, 6, 0, 0);
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_FALSE(Count(s, 6)->isEnabled());
        EXPECT_FALSE(s.IsChanged());
        Choose(s, 7, kExchange);
        Press(s, IDC_REGISTER);
    }));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Stored(6), 0);
    EXPECT_EQ(Function(7), kExchange);
    EXPECT_TRUE(Flag());
}

TEST_F(SoftKeyScreen, AStoredFunctionOutsideTheListShowsNoneAndIsKept) {
    app->m_data.SetIntAt(key::SoftKey, 6, 40, 0);
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_EQ(Combo(s, 6)->currentIndex(), -1);
        EXPECT_FALSE(Count(s, 6)->isEnabled());
        EXPECT_FALSE(s.IsChanged());
        Choose(s, 1, kChange);
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Function(6), 40);
    EXPECT_EQ(Function(1), kChange);
}

TEST_F(SoftKeyScreen, MainWindowOpensTheScreenAndRegisteringUnchangedSetsNoFlag) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        bool opened = false;
        DriveModalWindows(
            [&] { dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST + 4, 0); },
            [&](QWidget* w) {
                auto* screen = dynamic_cast<S*>(w);
                if (!screen) return;
                opened = true;
                Press(*screen, IDC_REGISTER);
            });
        EXPECT_TRUE(opened);
        EXPECT_FALSE(app->m_data.IsScreenChanged(5));
    });
}

TEST_F(SoftKeyScreen, WritesAPictureOfTheScreen) {
    Run([&](S& s) {
        QTest::qWait(30);
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        const QString dir =
            env && *env ? QString::fromLocal8Bit(env) : QCoreApplication::applicationDirPath() + "/artifacts";
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + "/screen05_soft_key.png";
        ASSERT_TRUE(s.grab().save(path, "PNG")) << path.toStdString();
        std::printf("screenshot: %s\n", path.toStdString().c_str());
    });
}

} // namespace
