// Screen 16 (coupon ticket): issue type and cover by model, the one picture
// row shown (the second kept hidden and unchanged), the cover message page,
// the tab passing and picked characters.
#include "support/ui/screen_fixture.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c16_coupon_ticket.h"
#include "ui/shell/screen_registry.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

namespace {

using S = C16_CouponTicket;
using B = CCouponTicketBaseSetting;
// The number the registry and ScreenFixture use to open this screen.
constexpr int kNumber = 16;

class CouponTicketScreen : public ScreenFixture {
  protected:
    bool Open(const std::function<void(S&)>& script) {
        return ScreenFixture::Open<S>(kNumber, script);
    }
    // Reads the stored character cells of the coupon cover record, so a test can tell whether a
    // register changed them.
    std::vector<TYPE_MENU_CHAR> Record() {
        std::vector<TYPE_MENU_CHAR> cells;
        Data().GetCharRecord(key::CouponChar, cells);
        return cells;
    }
};

TEST_F(CouponTicketScreen, ShowsOnePictureRowAndACoverOfFiftyTwoLines) {
    UseModel(1);
    // Issue type 1, cover print 1, and picture 2 at vertical 15 in row 1 are stored before
    // opening, and each reappears in its control.
    Data().SetInt(key::CouponTicketType, 1, 0);
    Data().SetInt(key::CouponCoverPrint, 1, 0);
    Data().SetIntAt(key::CouponBitMap, 1, 2, 0);
    Data().SetIntAt(key::CouponBitMapYTimes, 1, 15, 0);
    Open([&](S& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "回数券");
        EXPECT_EQ(s.GetTabCtrl()->count(), 2);
        EXPECT_EQ(s.GetTabCtrl()->tabText(0).toStdString(), "　　基本設定　　");
        EXPECT_EQ(s.GetTabCtrl()->tabText(1).toStdString(), "メッセージ（表紙）");
        // The focus opens on the checked issue-type button: IDC_TYPE + 1 for stored type 1.
        EXPECT_EQ(Focused(), B::IDC_TYPE + 1);
        EXPECT_EQ(Selected(B::IDC_COVER), 1);
        EXPECT_EQ(Selected(B::PictureId(1)), 2);
        EXPECT_EQ(Text(B::VerticalId(1)), "15");
        EXPECT_EQ(Text(10172), "印字　　　：");
        EXPECT_EQ(Text(B::VerticalHintId(1)), "mm（0～200）");
        // These ids stay unusable on model 1. The issue types, row 1's picture and its horizontal
        // position are usable.
        for (int id : {10173, 10175, 10177, 10179, 10181, 10302, 10202, 10204, 10102, 10104})
            EXPECT_FALSE(Usable(id)) << id;
        for (int id :
             {B::IDC_TYPE, B::IDC_TYPE + 1, B::IDC_TYPE + 2, B::PictureId(1), B::HorizontalId(1)})
            EXPECT_TRUE(Usable(id)) << id;
        const CTicketEditorModel& model = s.CoverPage().Editor()->Model();
        // The cover editor holds 52 lines of 28 characters, 52 × 28 = 1456 characters in all.
        EXPECT_EQ(model.GetTicketLineCount(), 52);
        EXPECT_EQ(model.GetTicketMaxLineChars(), 28);
        EXPECT_EQ(model.GetTicketMaxChars(), 1456);
        Snapshot("screen16_coupon_ticket_base");
        SelectPage(1);
        s.CoverPage().Editor()->InsertText("回数券　１１枚つづり"_sj);
        // The preview is refreshed after the insert, before the cover picture is taken.
        s.CoverPage().RefreshPreview();
        Snapshot("screen16_coupon_ticket_cover");
    });
}

TEST_F(CouponTicketScreen, IssueTypesAndPicturesFollowTheModel) {
    struct Case {
        int model;
        bool bound, split;
    };
    // Model 2 allows the first two issue types and model 3 neither; the third type is usable on
    // both.
    for (const Case& c : {Case{2, true, true}, Case{3, false, false}}) {
        UseModel(c.model);
        Data().SetInt(key::CouponTicketType, 0, 0);
        EXPECT_TRUE(Open([&](S& s) {
            EXPECT_EQ(Usable(B::IDC_TYPE), c.bound);
            EXPECT_EQ(Usable(B::IDC_TYPE + 1), c.split);
            EXPECT_TRUE(Usable(B::IDC_TYPE + 2));
            EXPECT_EQ(Selected(B::IDC_TYPE), 0); // kept though it cannot be chosen
            // Neither model offers the picture row, so its picture, its position fields, 10171 and
            // 10172 are all unusable.
            for (int id : {B::PictureId(1), B::VerticalId(1), B::HorizontalId(1), 10171, 10172})
                EXPECT_FALSE(Usable(id)) << id;
            if (c.model == 3)
                Snapshot("screen16_coupon_ticket_base_kx_r");
            SelectPage(1);
            // A cover character is inserted before Register. The register still raises no message
            // and keeps issue type 0.
            s.CoverPage().Editor()->InsertText("Ａ"_sj);
            Register();
        })) << c.model;
        EXPECT_TRUE(Messages().empty());
        // Type 0 is stored back unchanged even on model 3, where its button is disabled.
        EXPECT_EQ(Stored(key::CouponTicketType), 0);
    }
}

TEST_F(CouponTicketScreen, ShiftTabFromRegisterReachesTheLastUsableField) {
    for (int model : {1, 2}) {
        UseModel(model);
        Data().SetInt(key::CouponCoverPrint, 1, 0);
        Open([&](S& s) {
            Focus(IDC_TAB);
            QTest::keyClick(s.GetTabCtrl(), Qt::Key_Tab);
            // Tab from the tab control enters the base page at the button of the stored issue
            // type.
            EXPECT_EQ(Focused(), B::IDC_TYPE + Stored(key::CouponTicketType));
            Focus(IDC_REGISTER);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            // Shift+Tab from Register reaches the last usable field. That is row 1's horizontal
            // position on model 1, and the second cover button on model 2, where the picture row
            // is unusable.
            EXPECT_EQ(Focused(), model == 1 ? B::HorizontalId(1) : B::IDC_COVER + 1) << model;
        });
    }
}

// On ＫＸ－Ｒ the checked issue type may be one the model disables: the page
// is still entered, at the nearest button the user can use, when the screen
// opens and by Tab from the tab control; Shift+Tab from there leaves it again.
TEST_F(CouponTicketScreen, TabEntersTheBasePageWhenItsCheckedTypeIsDisabled) {
    struct Case {
        int model, type;
        int entered; // the control Tab lands on
    };
    for (const Case& c : {Case{3, 0, B::IDC_TYPE + 2}, Case{3, 1, B::IDC_TYPE + 2},
                          Case{3, 2, B::IDC_TYPE + 2}, Case{2, 0, B::IDC_TYPE}}) {
        UseModel(c.model);
        Data().SetInt(key::CouponTicketType, c.type, 0);
        Data().SetInt(key::CouponCoverPrint, 1, 0);
        Open([&](S& s) {
            EXPECT_EQ(Focused(), c.entered) << "at opening, model " << c.model << " type " << c.type;
            Focus(IDC_TAB);
            QTest::keyClick(s.GetTabCtrl(), Qt::Key_Tab);
            EXPECT_EQ(Focused(), c.entered) << "model " << c.model << " type " << c.type;
            EXPECT_EQ(Selected(B::IDC_TYPE), c.type) << "entering chooses nothing";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            EXPECT_EQ(Focused(), IDC_TAB);
            Focus(IDC_REGISTER);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            // Shift+Tab from Register goes back over the base page's disabled buttons to the
            // second cover button, and Tab returns to Register.
            EXPECT_EQ(Focused(), B::IDC_COVER + 1) << "model " << c.model;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(Focused(), IDC_REGISTER) << "model " << c.model;
        });
    }
}

TEST_F(CouponTicketScreen, TheHiddenSecondPictureRowSurvivesARegister) {
    UseModel(1);
    // Row 2 holds picture 3 at 999 and 77. The value 999 lies past the 0～200 range shown for row
    // 1, yet a register neither rejects nor changes it.
    Data().SetIntAt(key::CouponBitMap, 2, 3, 0);
    Data().SetIntAt(key::CouponBitMapYTimes, 2, 999, 0);
    Data().SetIntAt(key::CouponBitMapXTimes, 2, 77, 0);
    EXPECT_TRUE(Open([&](S&) {
        // Only row 1's vertical position is typed, and it is stored as 20.
        Type(B::VerticalId(1), "20");
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Registered());
    EXPECT_EQ(StoredAt(key::CouponBitMapYTimes, 1), 20);
    EXPECT_EQ(StoredAt(key::CouponBitMap, 2), 3);
    EXPECT_EQ(StoredAt(key::CouponBitMapYTimes, 2), 999);
    EXPECT_EQ(StoredAt(key::CouponBitMapXTimes, 2), 77);
}

TEST_F(CouponTicketScreen, AWrongPicturePositionIsReportedOnTheBasePage) {
    UseModel(1);
    EXPECT_FALSE(Open([&](S&) {
        // The value 60 in row 1's horizontal position is refused at register.
        SetText(B::HorizontalId(1), "60");
        SelectPage(1);
        Register();
        // The error brings the screen back from the cover page to the base page and puts the focus
        // on the wrong field.
        EXPECT_EQ(CurrentPage(), 0);
        EXPECT_EQ(Focused(), B::HorizontalId(1));
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_FALSE(Registered());
}

TEST_F(CouponTicketScreen, APickedCharacterReachesTheCoverOnlyFromItsPage) {
    UseModel(1);
    const auto before = Record();
    Open([&](S& s) {
        // A character sent while the base page shows changes nothing.
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF030, 24000000);
        EXPECT_FALSE(s.IsChanged());
        SelectPage(1);
        // The same message on the cover page is inserted, and Register stores it as the record's
        // first cell.
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF030, 24000000);
        Register();
    });
    ASSERT_FALSE(Record().empty());
    // The stored cell holds hex text, so it is turned back into a number to compare with 0xF030.
    EXPECT_EQ(CCommon::HexToInt(Record()[0].Char), 0xF030);
    EXPECT_FALSE(CDataConfig::IsMenuCharArrayEqual(Record(), before));
}

TEST_F(CouponTicketScreen, PictureChoicesComeFromTheCatalogue) {
    UseModel(1);
    Open([&](S& s) {
        const B& base = s.BasePage();
        // The catalogue has four pictures at indexes 0 to 3. Index 3 gives value 3 and its text,
        // while 4 and -1 throw std::invalid_argument.
        ASSERT_EQ(base.GetPictureCount(), 4);
        int value = -1;
        std::string text;
        base.GetPictureItem(3, value, text);
        EXPECT_EQ(value, 3);
        EXPECT_EQ(cp932::ToUtf8Lossy(text), "画像３");
        EXPECT_THROW(base.GetPictureItem(4, value, text), std::invalid_argument);
        EXPECT_THROW(base.GetPictureItem(-1, value, text), std::invalid_argument);
    });
}

TEST_F(CouponTicketScreen, TheMainWindowOpensIt) {
    // The registry builds screen number 16 as a C16_CouponTicket.
    const auto screen = CScreenRegistry::Instance().Create(kNumber);
    ASSERT_NE(dynamic_cast<S*>(screen.get()), nullptr);
}

} // namespace
