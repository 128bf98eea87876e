// Screen 10, the sales time zones: whole zones or none, stored as HHMM,HHMM.
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c10_sales_time_zone.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>

namespace {

using S = C10_SalesTimeZone;

class SalesTimeZoneScreen : public ShellFixture {
protected:
    SalesTimeZoneScreen() { app->m_dataInit.InitAll(1, 0, 0); }

    // Runs the screen; returns whether it closed by itself.
    bool Run(const std::function<void(S&)>& script) {
        S screen;
        screen.SetScreenNumber(10);
        bool closed = true;
        DriveModal(screen, [&] {
            script(screen);
            closed = !screen.isVisible();
            if (!closed) screen.EndDialog(0);
        });
        return closed;
    }
    static CComboBoxNumericCtrl* Combo(S& s, int id) {
        return dynamic_cast<CComboBoxNumericCtrl*>(s.GetDlgItem(id));
    }
    // Types into a combo box as the user would; the text is settled on leaving.
    static void Type(S& s, int id, const char* text) {
        CComboBoxNumericCtrl* combo = Combo(s, id);
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(text));
    }
    static void TypeZone(S& s, int n, const char* sh, const char* sm, const char* eh, const char* em) {
        Type(s, S::StartHourId(n), sh);
        Type(s, S::StartMinuteId(n), sm);
        Type(s, S::EndHourId(n), eh);
        Type(s, S::EndMinuteId(n), em);
    }
    static void Press(S& s, int id) { QTest::mouseClick(s.GetDlgItem(id), Qt::LeftButton); }
    std::string Zone(int n) const { return app->m_data.GetStringAt(key::SalesTimeZone, n); }
    bool Flag() const { return app->m_data.IsScreenChanged(10) != 0; }
};

TEST_F(SalesTimeZoneScreen, AZoneAcrossMidnightIsStoredAsTyped) {
    EXPECT_TRUE(Run([&](S& s) {
        TypeZone(s, 3, "22", "00", "02", "00");
        Press(s, IDC_REGISTER);
    }));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Zone(3), "2200,0200");
    EXPECT_EQ(Zone(1), "");
    EXPECT_TRUE(Flag());
}

TEST_F(SalesTimeZoneScreen, StoredZonesFillTheCombosByPosition) {
    app->m_data.SetStringAt(key::SalesTimeZone, 1, "0930,1500", 0);
    app->m_data.SetStringAt(key::SalesTimeZone, 2, "22", 0);
    Run([&](S& s) {
        const auto texts = [&](int n) {
            std::string t;
            for (int id : {S::StartHourId(n), S::StartMinuteId(n), S::EndHourId(n), S::EndMinuteId(n)})
                t += "[" + s.GetDlgItemText(id) + "]";
            return t;
        };
        EXPECT_EQ(texts(1), "[09][30][15][00]");
        EXPECT_EQ(texts(2), "[22][][][]");
        EXPECT_EQ(texts(10), "[][][][]");
        EXPECT_EQ(Combo(s, S::StartHourId(1))->count(), 25);
        EXPECT_EQ(Combo(s, S::StartMinuteId(1))->count(), 61);
        EXPECT_EQ(Combo(s, S::EndMinuteId(1))->itemText(60).toStdString(), "59");
        EXPECT_EQ(Combo(s, S::EndHourId(1))->lineEdit()->maxLength(), 2);
        EXPECT_EQ(s.windowTitle().toStdString(), "販売時間帯");
    });
}

TEST_F(SalesTimeZoneScreen, APartlyEmptyZoneIsRefusedWithTheFocusOnItsFirstEmptyCombo) {
    app->m_data.SetStringAt(key::SalesTimeZone, 4, "0930,1500", 0);
    struct Case {
        int cleared; // which combo of zone 4 is emptied (0-3)
        int focus;
    };
    for (const Case c : {Case{3, S::EndMinuteId(4)}, Case{0, S::StartHourId(4)}, Case{2, S::EndHourId(4)}}) {
        boxes.Clear();
        const int ids[] = {S::StartHourId(4), S::StartMinuteId(4), S::EndHourId(4), S::EndMinuteId(4)};
        EXPECT_FALSE(Run([&](S& s) {
            Type(s, ids[c.cleared], "");
            Press(s, IDC_REGISTER);
            EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(c.focus)) << c.cleared;
        })) << c.cleared;
        EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"入力項目に誤りがあります。"});
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
        EXPECT_EQ(Zone(4), "0930,1500");
        EXPECT_FALSE(Flag());
    }
}

TEST_F(SalesTimeZoneScreen, ClearingAWholeZoneStoresTheEmptyText) {
    app->m_data.SetStringAt(key::SalesTimeZone, 10, "0930,1500", 0);
    EXPECT_TRUE(Run([&](S& s) {
        TypeZone(s, 10, "", "", "", "");
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Zone(10), "");
    EXPECT_TRUE(Flag());
}

TEST_F(SalesTimeZoneScreen, BackAsksOnlyWhenAZoneChanged) {
    EXPECT_TRUE(Run([&](S& s) { Press(s, IDC_BACK); }));
    EXPECT_TRUE(boxes.Boxes().empty());
    boxes.Answer(IDNO);
    EXPECT_TRUE(Run([&](S& s) {
        TypeZone(s, 2, "10", "00", "11", "00");
        Press(s, IDC_BACK);
    }));
    EXPECT_EQ(boxes.TextsUtf8(),
              std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(Zone(2), "");
    EXPECT_FALSE(Flag());
}

TEST_F(SalesTimeZoneScreen, WritesAPictureOfTheScreen) {
    app->m_data.SetStringAt(key::SalesTimeZone, 1, "1000,1400", 0);
    app->m_data.SetStringAt(key::SalesTimeZone, 2, "2200,0200", 0);
    Run([&](S& s) {
        QTest::qWait(30);
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/artifacts";
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(s.grab().save(dir + "/screen10_sales_time_zone.png", "PNG"));
    });
}

} // namespace
