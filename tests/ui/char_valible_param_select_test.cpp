// The character-variable parameter page: lists and units per page kind, and
// the focus passing into and out of the page.
#include "support/ui/artifact.h"
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "support/ui/shell_fixture.h"
#include "ui/controls/char_valible_param_select.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/framework/qt_text.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr DlgItem kHostItems[] = {{1, Kind::Static, "", 0, 0, 10, 10}};
constexpr DlgTemplate kHost{.number = 1, .caption = "host", .cx = 340, .cy = 330, .items = kHostItems};

using Page = CCharValibleParamSelect;

// Pages are made with new and created under host, which receives the page's focus messages.
class ParamPage : public ShellFixture {
protected:
    ParamPage() {
        app->m_ini.m_termType = 1;
        app->m_dataInit.InitAll(1, 0, 0);
    }

    // SetPageKind comes before Create, so the page's lists and units are built for that kind.
    Page* Open(int kind) {
        auto* page = new Page;
        page->SetPageKind(kind);
        page->Create(&host);
        return page;
    }

    static QString Unit(Page& page, int id) { return page.Ctrl<QLabel>(id)->text(); }

    CRecordingDialog host{kHost};
};

TEST_F(ParamPage, EachKindOffersItsListsAndUnits) {
    struct Case {
        int kind;
        int firstCount, secondCount;
        const char* firstUnit;
        const char* secondUnit;
        const char* item1; // the text of position 1 of the first list
        int limit;
    } cases[] = {
        {Page::kDate, 242, 242, "ヶ月", "日", "0", 3},
        {Page::kTime, 25, 61, "時間", "分", "00", 2},
        {Page::kTimeOfDay, 25, 61, "時", "分", "00", 2},
    };
    for (const Case& c : cases) {
        Page* page = Open(c.kind);
        // Rows 1 and 30 are the page's ends, and rows 15 and 16 are the two middle rows.
        for (int row : {1, 15, 16, 30}) {
            EXPECT_EQ(page->Field(row, 0)->count(), c.firstCount) << c.kind;
            EXPECT_EQ(page->Field(row, 1)->count(), c.secondCount) << c.kind;
            // Position 0 of the first list is blank, so the values start at position 1.
            EXPECT_EQ(page->Field(row, 0)->itemText(0), "") << c.kind;
            EXPECT_EQ(page->Field(row, 0)->itemText(1), c.item1) << c.kind;
            // The second list's field takes up to limit characters: 3 for a date, 2 for both time
            // kinds.
            EXPECT_EQ(page->Field(row, 1)->lineEdit()->maxLength(), c.limit) << c.kind;
            EXPECT_EQ(Unit(*page, Page::IDC_FIRST_UNIT + row - 1), QString::fromUtf8(c.firstUnit));
            EXPECT_EQ(Unit(*page, Page::IDC_SECOND_UNIT + row - 1), QString::fromUtf8(c.secondUnit));
        }
        // The first list's width equals the same limit. Only the date kind skips zero padding,
        // which is why its item 1 reads "0" and not "00".
        EXPECT_EQ(page->Field(1, 0)->GetWidth(), c.limit);
        EXPECT_EQ(page->Field(1, 0)->GetZeroPad(), c.kind != Page::kDate);
        delete page;
    }
}

TEST_F(ParamPage, SelectionsArePositionsInTheLists) {
    Page* page = Open(Page::kTime);
    // Positions count the blank entry at 0, so position 24 on a time page shows "23", and position
    // 60 is the last of the second list's 61 entries.
    page->SetCurSel(3, 0, 24);
    page->SetCurSel(3, 1, 60);
    EXPECT_EQ(page->GetCurSel(3, 0), 24);
    EXPECT_EQ(page->Field(3, 0)->currentText(), "23");
    EXPECT_EQ(page->GetCurSel(3, 1), 60);
    // -1 clears the selection and reads back as -1.
    page->SetCurSel(3, 1, -1);
    EXPECT_EQ(page->GetCurSel(3, 1), -1);
    // A row past 30 answers -1 instead of failing.
    EXPECT_EQ(page->GetCurSel(31, 0), -1);
}

TEST_F(ParamPage, TabRunsRowByRowAndLeavesThePageAtItsEnds) {
    Page* page = Open(Page::kDate);
    ASSERT_TRUE(ShowActive(&host));
    // Ids are 10300 + row for the first list and 10330 + row for the second, so the page runs from
    // 10301 to 10360.
    EXPECT_EQ(page->GetFirstTabControl(), 10301);
    EXPECT_EQ(page->GetLastTabControl(), 10360);

    page->GotoDlgCtrl(10301);
    // Tab moves across a row, from row 1's first list (10301) to its second (10331), and then to
    // row 2's first list (10302). Shift+Tab goes back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(GetDlgCtrlID(QApplication::focusWidget()), 10331);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(GetDlgCtrlID(QApplication::focusWidget()), 10302);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(GetDlgCtrlID(QApplication::focusWidget()), 10331);
    // Moves inside the page send nothing to the host.
    EXPECT_TRUE(host.UserMessages().empty());

    page->GotoDlgCtrl(10360);
    // Tab from the last control and Shift+Tab from the first leave the page. Each tells the host
    // the id of the control it left, as a next-field and a focus-field message respectively.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    page->GotoDlgCtrl(10301);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(host.UserMessages(), (std::vector<LoggedMessage>{{WM_USER_NEXT_FIELD, 10360, 0},
                                                               {WM_USER_FOCUS_FIELD, 10301, 0}}));
}

TEST_F(ParamPage, WritesAPictureOfATimePage) {
    Page* page = Open(Page::kTime);
    page->SetCurSel(1, 0, 2);
    page->SetCurSel(1, 1, 31);
    // The host is sized to the page so the picture shows the whole page.
    host.resize(page->size());
    ASSERT_TRUE(ShowActive(&host));
    SaveArtifact(*page, "char_valible_param_page.png");
}

} // namespace
