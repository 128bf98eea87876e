// Screen 14, the change reserve: amounts and totals follow the counts, both
// pages are checked and stored, the radio buttons choose the applied one.
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c14_change_reserve.h"
#include "ui/screens/reserve_setting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdlib>

namespace {

using S = C14_ChangeReserve;
using Page = CReserveSetting;

class ChangeReserveScreen : public ShellFixture {
protected:
    ChangeReserveScreen() { UseModel(1); }
    void UseModel(int model) {
        app->m_dataInit.InitAll(model, 0, 0);
        app->m_ini.m_termType = model;
    }
    bool Run(const std::function<void(S&)>& script) {
        S screen;
        screen.SetScreenNumber(14);
        bool closed = true;
        DriveModal(screen, [&] {
            script(screen);
            closed = !screen.isVisible();
            if (!closed) screen.EndDialog(0);
        });
        return closed;
    }
    static CEditNumericCtrl* Count(S& s, int page, int row) {
        return s.GetPage(page)->Ctrl<CEditNumericCtrl>(Page::CountId(row));
    }
    static void Type(S& s, int page, int row, const char* text) {
        if (s.Ctrl<CTabCtrlCtrl>(IDC_TAB)->GetCurSel() != page - 1)
            s.Ctrl<CTabCtrlCtrl>(IDC_TAB)->setCurrentIndex(page - 1);
        CEditNumericCtrl* edit = Count(s, page, row);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
        s.GetDlgItem(IDC_BACK)->setFocus();
    }
    static std::string Shown(S& s, int page, int id) { return cp932::ToUtf8Lossy(s.GetPage(page)->GetDlgItemText(id)); }
    static void Press(S& s, int id) { QTest::mouseClick(s.GetDlgItem(id), Qt::LeftButton); }
    int Stored(int row, int page) const { return app->m_data.GetIntAt(Page::RowKey(row), page); }
};

TEST_F(ChangeReserveScreen, AmountsAndTotalFollowTheCounts) {
    Run([&](S& s) {
        EXPECT_EQ(Shown(s, 1, Page::kTotalId), "0");
        Type(s, 1, 1, "10");
        Type(s, 1, 5, "3");
        EXPECT_EQ(Shown(s, 1, Page::AmountId(1)), "100,000");
        EXPECT_EQ(Shown(s, 1, Page::AmountId(5)), "1,500");
        EXPECT_EQ(Shown(s, 1, Page::kTotalId), "101,500");
        EXPECT_EQ(Shown(s, 2, Page::kTotalId), "0");
        Type(s, 1, 1, "");
        EXPECT_EQ(Count(s, 1, 1)->text().toStdString(), "0"); // refilled with the minimum
        EXPECT_EQ(Shown(s, 1, Page::kTotalId), "1,500");
    });
}

TEST_F(ChangeReserveScreen, RowsTheModelLacksAreDisabledButStillCount) {
    struct Case {
        int model;
        int disabledRows;
    };
    for (const Case c : {Case{1, 0}, Case{2, 2}, Case{3, 3}}) {
        UseModel(c.model);
        app->m_data.SetIntAt(key::Change2000_, 2, 5, 0);
        Run([&](S& s) {
            for (int p = 1; p <= 2; ++p)
                for (int r = 1; r <= Page::kRows; ++r) {
                    EXPECT_EQ(Count(s, p, r)->isEnabled(), r > c.disabledRows) << c.model << " row " << r;
                    EXPECT_EQ(s.GetPage(p)->GetDlgItem(Page::AmountId(r))->isEnabled(), r > c.disabledRows);
                }
            EXPECT_EQ(Count(s, 2, 3)->text().toStdString(), "5");
            EXPECT_EQ(Shown(s, 2, Page::kTotalId), "10,000") << c.model;
            EXPECT_EQ(s.GetPage(1)->GetFirstFocusId(), Page::CountId(c.disabledRows + 1));
        });
    }
}

TEST_F(ChangeReserveScreen, AWrongCountOnPageTwoBringsThatPageToTheFront) {
    EXPECT_FALSE(Run([&](S& s) {
        Count(s, 2, 4)->setText(""); // empty when the check reads it: below the minimum
        Press(s, IDC_REGISTER);
        EXPECT_EQ(s.Ctrl<CTabCtrlCtrl>(IDC_TAB)->GetCurSel(), 1);
        EXPECT_TRUE(s.GetPage(2)->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Count(s, 2, 4));
    }));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(Stored(4, 2), 0);
    EXPECT_FALSE(app->m_data.IsScreenChanged(14));
}

TEST_F(ChangeReserveScreen, ChoosingTheSecondSettingStoresOnlyTheChoice) {
    app->m_data.SetIntAt(key::Change100_, 1, 40, 0);
    app->m_data.SetIntAt(key::Change100_, 2, 60, 0);
    EXPECT_TRUE(Run([&](S& s) {
        EXPECT_TRUE(s.Ctrl<QAbstractButton>(10401)->isChecked());
        QTest::mouseClick(s.GetDlgItem(10402), Qt::LeftButton);
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(app->m_data.GetInt(key::ChangeSelect), 1);
    EXPECT_EQ(Stored(6, 1), 40);
    EXPECT_EQ(Stored(6, 2), 60);
    EXPECT_TRUE(app->m_data.IsScreenChanged(14));
}

TEST_F(ChangeReserveScreen, BothPagesAreStored) {
    EXPECT_TRUE(Run([&](S& s) {
        Type(s, 1, 8, "12");
        Type(s, 2, 7, "34");
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Stored(8, 1), 12);
    EXPECT_EQ(Stored(7, 2), 34);
}

TEST_F(ChangeReserveScreen, WritesAPictureOfEachPage) {
    UseModel(3);
    app->m_data.SetIntAt(key::Change1000_, 1, 20, 0);
    app->m_data.SetIntAt(key::Change100_, 1, 50, 0);
    app->m_data.SetIntAt(key::Change10_, 2, 1234, 0);
    Run([&](S& s) {
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        const QString dir = env && *env ? QString::fromLocal8Bit(env) : QDir::currentPath() + "/artifacts";
        ASSERT_TRUE(QDir().mkpath(dir));
        for (int p = 1; p <= 2; ++p) {
            s.Ctrl<CTabCtrlCtrl>(IDC_TAB)->setCurrentIndex(p - 1);
            QTest::qWait(30);
            ASSERT_TRUE(s.grab().save(dir + QString("/screen14_change_reserve_page%1.png").arg(p), "PNG"));
        }
    });
}

} // namespace
