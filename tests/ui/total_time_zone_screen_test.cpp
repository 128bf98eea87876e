// Screen 12, the totalling time zones: end times and division spans follow
// the edits; zones and divisions are checked before they are stored.
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/combo_box_ctrl.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c12_total_time_zone.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>

namespace {

using S = C12_TotalTimeZone;

class TotalTimeZoneScreen : public ShellFixture {
protected:
    TotalTimeZoneScreen() { app->m_dataInit.InitAll(1, 0, 0); }

    bool Run(const std::function<void(S&)>& script) {
        S screen;
        screen.SetScreenNumber(12);
        bool closed = true;
        DriveModal(screen, [&] {
            script(screen);
            closed = !screen.isVisible();
            if (!closed) screen.EndDialog(0);
        });
        return closed;
    }
    static void Type(S& s, int id, const char* text) {
        auto* combo = dynamic_cast<CComboBoxNumericCtrl*>(s.GetDlgItem(id));
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(text));
    }
    // Zones 1.. from "HH:MM" texts; "" empties a zone.
    static void TypeZones(S& s, const std::vector<std::string>& times) {
        for (std::size_t i = 0; i < times.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            const std::string& t = times[i];
            Type(s, S::HourId(k), t.empty() ? "" : t.substr(0, 2).c_str());
            Type(s, S::MinuteId(k), t.empty() ? "" : t.substr(3, 2).c_str());
        }
        s.GetDlgItem(IDC_BACK)->setFocus(); // the last combo settles
    }
    // The user picks entry `index` of a division's end combo.
    static void ChooseEnd(S& s, int n, int index) {
        auto* combo = dynamic_cast<CComboBoxCtrl*>(s.GetDlgItem(S::DivisionEndId(n)));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static std::string Text(S& s, int id) { return cp932::ToUtf8Lossy(s.GetDlgItemText(id)); }
    static int Selected(S& s, int n) {
        return dynamic_cast<QComboBox*>(s.GetDlgItem(S::DivisionEndId(n)))->currentIndex();
    }
    static void Press(S& s, int id) { QTest::mouseClick(s.GetDlgItem(id), Qt::LeftButton); }
    std::string Zone(int k) const { return app->m_data.GetStringAt(key::TotalTimeZone, k); }
    int Division(int n) const { return app->m_data.GetIntAt(key::TotalTimeZoneDivision, n); }
};

TEST_F(TotalTimeZoneScreen, ZoneSequencesAreCheckedBeforeStoring) {
    struct Case {
        std::vector<std::string> times;
        int focus; // 0: stored
    };
    const Case cases[] = {
        {{"22:00", "02:00", "06:00"}, 0},
        {{"06:00", "05:00"}, 0},
        {{"06:00", "07:00", "06:30"}, S::HourId(3)},
        {{"06:00", "06:00"}, S::HourId(2)},
        {{"06:30", "06:00"}, S::HourId(2)},
        {{"06:00", "", "08:00"}, S::HourId(2)},
        {{""}, S::HourId(1)},
    };
    for (const Case& c : cases) {
        app->m_dataInit.InitScreen(1, 0, 0, 12);
        boxes.Clear();
        const std::string what = testing::PrintToString(c.times);
        const bool closed = Run([&](S& s) {
            TypeZones(s, c.times);
            Press(s, IDC_REGISTER);
            if (c.focus) {
                EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(c.focus)) << what;
            }
        });
        EXPECT_EQ(closed, c.focus == 0) << what;
        if (c.focus == 0) {
            EXPECT_TRUE(boxes.Boxes().empty()) << what;
            for (std::size_t i = 0; i < c.times.size(); ++i)
                EXPECT_EQ(Zone(static_cast<int>(i) + 1), c.times[i].substr(0, 2) + c.times[i].substr(3)) << what;
        } else {
            EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"入力項目に誤りがあります。"}) << what;
            EXPECT_EQ(Zone(1), "0000") << what;
        }
    }
}

TEST_F(TotalTimeZoneScreen, HalfATimeFocusesItsEmptyHalf) {
    Run([&](S& s) {
        Type(s, S::HourId(2), "07");
        Press(s, IDC_REGISTER);
        EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(S::MinuteId(2)));
    });
    EXPECT_EQ(Zone(2), "");
}

TEST_F(TotalTimeZoneScreen, EndTimesFollowTheNextZone) {
    Run([&](S& s) {
        TypeZones(s, {"06:00", "11:00", "17:00"});
        EXPECT_EQ(Text(s, S::EndTimeId(1)), "（11:00）");
        EXPECT_EQ(Text(s, S::EndTimeId(2)), "（17:00）");
        EXPECT_EQ(Text(s, S::EndTimeId(3)), "（06:00）");
        EXPECT_EQ(Text(s, S::EndTimeId(4)), "（--:--）");
    });
}

TEST_F(TotalTimeZoneScreen, ChoosingDivisionEndsCascades) {
    Run([&](S& s) {
        TypeZones(s, {"06:00", "07:00", "08:00", "09:00", "10:00", "11:00", "12:00", "13:00", "14:00"});
        EXPECT_EQ(Text(s, S::DivisionStartId(1)), "時間帯１");
        EXPECT_EQ(Selected(s, 1), 24);
        ChooseEnd(s, 1, 8);
        EXPECT_EQ(Text(s, S::DivisionStartId(2)), "時間帯９");
        EXPECT_EQ(Selected(s, 2), 24);
        EXPECT_EQ(Text(s, S::DivisionSpanId(1)), "（06:00 ～ 14:00）");
        EXPECT_EQ(Text(s, S::DivisionSpanId(2)), "（14:00 ～ --:--）");
        ChooseEnd(s, 2, 9);
        ChooseEnd(s, 3, 10);
        EXPECT_EQ(Text(s, S::DivisionStartId(4)), "時間帯１１");
        EXPECT_EQ(Text(s, S::kFourthEndId), "時間帯２４");
        ChooseEnd(s, 2, 0);
        EXPECT_EQ(Selected(s, 1), 24);
        EXPECT_EQ(Selected(s, 3), 0);
        EXPECT_EQ(Text(s, S::DivisionStartId(2)), "－－－－－");
        EXPECT_EQ(Text(s, S::DivisionStartId(3)), "－－－－－");
        EXPECT_EQ(Text(s, S::kFourthEndId), "－－－－－");
        EXPECT_EQ(Text(s, S::DivisionSpanId(2)), "（--:-- ～ --:--）");
        EXPECT_EQ(Text(s, S::DivisionSpanId(1)), "（06:00 ～ --:--）");
    });
}

TEST_F(TotalTimeZoneScreen, DivisionEndsAreCheckedAndDivisionFourIsDerived) {
    struct Case {
        std::array<int, 3> ends;
        int focus;
        int fourth;
    };
    for (const Case& c : {Case{{8, 24, 0}, 0, 0}, Case{{8, 16, 20}, 0, 24}, Case{{8, 0, 20}, 10350, 0},
                          Case{{8, 16, 12}, 10351, 0}}) {
        app->m_dataInit.InitScreen(1, 0, 0, 12);
        boxes.Clear();
        const std::string what = testing::PrintToString(c.ends);
        const bool closed = Run([&](S& s) {
            for (int n = 1; n <= 3; ++n)
                dynamic_cast<QComboBox*>(s.GetDlgItem(S::DivisionEndId(n)))->setCurrentIndex(c.ends[n - 1]);
            Press(s, IDC_REGISTER);
            if (c.focus) {
                EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(c.focus)) << what;
            }
        });
        EXPECT_EQ(closed, c.focus == 0) << what;
        if (c.focus == 0) {
            for (int n = 1; n <= 3; ++n) EXPECT_EQ(Division(n), c.ends[n - 1]) << what;
            EXPECT_EQ(Division(4), c.fourth) << what;
        } else {
            EXPECT_EQ(Division(1), 24) << what;
        }
    }
}

TEST_F(TotalTimeZoneScreen, StoredDivisionsShowTheirStartsAndSpans) {
    app->m_data.SetStringAt(key::TotalTimeZone, 1, "0600", 0);
    app->m_data.SetStringAt(key::TotalTimeZone, 2, "1200", 0);
    app->m_data.SetStringAt(key::TotalTimeZone, 3, "1800", 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 1, 1, 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 2, 2, 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 3, 3, 0);
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_EQ(Text(s, S::DivisionStartId(3)), "時間帯３");
        EXPECT_EQ(Text(s, S::DivisionStartId(4)), "時間帯４");
        EXPECT_EQ(Text(s, S::DivisionSpanId(1)), "（06:00 ～ 12:00）");
        EXPECT_EQ(Text(s, S::DivisionSpanId(3)), "（18:00 ～ 06:00）");
        EXPECT_EQ(Text(s, S::DivisionSpanId(4)), "（--:-- ～ --:--）"); // zones 4 to 24 unused
        EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(S::HourId(1)));
        EXPECT_FALSE(s.IsChanged());
        Press(s, IDC_BACK);
    }));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TotalTimeZoneScreen, AStoredTimeTheCombosCannotShowIsKeptUntilEdited) {
    app->m_data.SetStringAt(key::TotalTimeZone, 5, "2599", 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 2, 30, 0);
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_EQ(s.GetDlgItemText(S::HourId(5)), "");
        EXPECT_EQ(Selected(s, 2), -1);
        EXPECT_FALSE(s.IsChanged());
        Press(s, IDC_BACK);
    }));
    EXPECT_EQ(Zone(5), "2599");
    EXPECT_EQ(Division(2), 30);
}

TEST_F(TotalTimeZoneScreen, WritesAPictureOfTheScreen) {
    app->m_data.SetStringAt(key::TotalTimeZone, 1, "0600", 0);
    app->m_data.SetStringAt(key::TotalTimeZone, 2, "1100", 0);
    app->m_data.SetStringAt(key::TotalTimeZone, 3, "1700", 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 1, 2, 0);
    app->m_data.SetIntAt(key::TotalTimeZoneDivision, 2, 24, 0);
    Run([&](S& s) {
        QTest::qWait(30);
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/artifacts";
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(s.grab().save(dir + "/screen12_total_time_zone.png", "PNG"));
    });
}

} // namespace
