// Screen 101, the converter board: factory values, the shown-only
// communication mode, the checked and unchecked numeric fields and the rule
// that the board and the ticket machine have different addresses.
#include "support/ui/modal_driver.h"
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/message_box.h"
#include "ui/screens/ca01_gateway_board_setting.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/screen_registry.h"

#include <QComboBox>
#include <QTest>

namespace {

using Screen101 = CA01_GatewayBoard_Setting;
// A one-element vector, so it can be compared directly with Messages().
const std::vector<std::string> kInputError{"入力項目に誤りがあります。"};

class GatewayBoardScreen : public ScreenFixture {
protected:
    // Every test in this file starts on model 4.
    GatewayBoardScreen() { UseModel(4); }
};

TEST_F(GatewayBoardScreen, FactoryValuesLoadWithTheirListsAndHints) {
    Open<Screen101>(101, [&](Screen101&) {
        EXPECT_EQ(Text(1276), "100");
        EXPECT_EQ(Text(1271), "9600");
        EXPECT_EQ(Text(1273), "8");
        EXPECT_EQ(Text(1272), "1");
        EXPECT_EQ(Text(1274), "なし");
        EXPECT_EQ(Text(1275), "40");
        EXPECT_EQ(Text(10211), "");
        // 10211 is empty with factory data and cannot be edited; it only shows the stored mode.
        EXPECT_FALSE(Usable(10211));
        EXPECT_EQ(Text(10201), "51000");
        EXPECT_EQ(Text(10204), "0123");
        EXPECT_EQ(Text(10205), "000001");
        EXPECT_EQ(Text(10203), "001");
        EXPECT_EQ(Text(10102), "（000001～999999）");
        EXPECT_EQ(Text(10108), "（1～65535）");
        EXPECT_EQ(Text(10110), "0：ﾘﾄﾗｲ無し");
        auto* accounts = Control<QComboBox>(1275);
        // The account list 1275 has seven entries, the last being "64".
        ASSERT_EQ(accounts->count(), 7);
        EXPECT_EQ(accounts->itemText(6).toStdString(), "64");
        Snapshot("screen101_gateway_board");
        // Back with nothing changed asks no question and registers nothing.
        Back();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Registered());
}

TEST_F(GatewayBoardScreen, StoredModeIsShownAndNeverWritten) {
    // With IFB_TransType 0, 10211 shows its mode text. After the parity is changed and registered,
    // TransType is still 0 while IFB_Parity becomes 2.
    Data().SetInt(key::IFB_TransType, 0, 0);
    EXPECT_TRUE(Open<Screen101>(101, [&](Screen101&) {
        EXPECT_EQ(Text(10211), "モード１");
        Choose(1274, 2);
        Register();
    }));
    EXPECT_TRUE(Registered());
    EXPECT_EQ(Stored(key::IFB_TransType), 0);
    EXPECT_EQ(Stored(key::IFB_Parity), 2);
}

TEST_F(GatewayBoardScreen, ShopNumberTakesSixDigitsButNotZero) {
    EXPECT_FALSE(Open<Screen101>(101, [&](Screen101&) {
        // 0 is refused and focus returns to the field; 999999, the top of the hinted range, is
        // accepted and stored.
        Type(10205, "0");
        Register();
        EXPECT_EQ(Focused(), 10205);
    }));
    EXPECT_EQ(Messages(), kInputError);
    EXPECT_TRUE(Open<Screen101>(101, [&](Screen101&) {
        Type(10205, "999999");
        Register();
    }));
    EXPECT_EQ(Stored(key::IFB_ShopNo), 999999);
}

TEST_F(GatewayBoardScreen, BoardAddressEqualToTheMachinesIsRefused) {
    EXPECT_FALSE(Open<Screen101>(101, [&](Screen101&) {
        SetAddress(1009, 192, 168, 1, 1);
        // Mask and gateway equal to the machine's address are never compared.
        SetAddress(1010, 192, 168, 1, 1);
        SetAddress(1011, 192, 168, 1, 1);
        Register();
        EXPECT_EQ(Focused(), 1013);
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定値が重複しています。"});
    EXPECT_FALSE(Registered());

    // Without 1009 changed, the same values register, and 1011 is stored as IFB_Gate.
    EXPECT_TRUE(Open<Screen101>(101, [&](Screen101&) {
        SetAddress(1010, 192, 168, 1, 1);
        SetAddress(1011, 192, 168, 1, 1);
        Register();
    }));
    EXPECT_EQ(StoredText(key::IFB_Gate), "192.168.1.1");
}

TEST_F(GatewayBoardScreen, UncheckedFieldsStoreWhatTheyHoldButNeverNothing) {
    EXPECT_TRUE(Open<Screen101>(101, [&](Screen101&) {
        // Emptied with Type, 10206 shows "0" once focus moves on and stores 0.
        Type(10206, "");
        Focus(10207);
        EXPECT_EQ(Text(10206), "0");
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Stored(key::IFB_KX_Retry), 0);

    EXPECT_FALSE(Open<Screen101>(101, [&](Screen101&) {
        // Emptied with SetText, 10210 is refused on 登録 with focus on it, and the stored 10
        // remains.
        SetText(10210, "");
        Register();
        EXPECT_EQ(Focused(), 10210);
    }));
    EXPECT_EQ(Messages(), kInputError);
    EXPECT_EQ(Stored(key::IFB_KX_RetryInter), 10);
}

TEST_F(GatewayBoardScreen, EscOnTheButtonsNeverClosesTheScreen) {
    EXPECT_FALSE(Open<Screen101>(101, [&](Screen101& s) {
        // Escape on either button leaves the screen visible, so Open is expected to report false.
        for (int id : {1006, 1007}) {
            Focus(id);
            QTest::keyClick(Control(id), Qt::Key_Escape);
            EXPECT_TRUE(s.isVisible()) << id;
        }
    }));
}

TEST_F(GatewayBoardScreen, BackAsksAndNoKeepsTheStore) {
    EXPECT_TRUE(Open<Screen101>(101, [&](Screen101&) {
        // Changing the speed makes Back ask; IDNO leaves the stored 9600 as it was.
        Choose(1271, 4);
        Answer(IDNO);
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(Stored(key::IFB_Speed), 9600);
}

TEST_F(GatewayBoardScreen, TheConverterModelsMainWindowOpensIt) {
    SetIniModel(4);
    bool opened = false;
    RunMain([&](CQuillantDlg& dlg) {
        // The main window's first screen button on ini model 4 opens screen 101; EndDialog(0)
        // closes it so RunMain can finish.
        DriveModalWindows([&] { dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST, 0); },
                          [&](QWidget* window) {
                              auto* screen = dynamic_cast<CA01_GatewayBoard_Setting*>(window);
                              opened = screen != nullptr;
                              if (screen) screen->EndDialog(0);
                          });
    });
    EXPECT_TRUE(opened);
}

} // namespace
