// The network peer screens (28 network, 29 kitchen printers, 30 sold-out
// device, 31 child machines): their ports and addresses, and the address
// rule that spans them.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/address_ctrl.h"
#include "ui/screens/c28_network.h"
#include "ui/screens/c29_kitchen_printer.h"
#include "ui/screens/c30_sold_out_terminal.h"
#include "ui/screens/c31_parent_child.h"
#include "ui/shell/screen_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
// Messages for a value outside its range and for two peers at one address; tests compare
// Messages() against them as whole lists.
const std::string kInputError = "入力項目に誤りがあります。";
const std::string kDuplicate = "設定値が重複しています。";

class PeerScreens : public ScreenFixture {
  protected:
    PeerScreens() { UseModel(1); }

    // Option index 31 turns on what the tests call the FTP function, which conflicts with a
    // connected upper terminal.
    void SetOption31(int on) { Data().SetIntAt(key::Option, 31, on, 0); }
    // Index 0 writes the plain key and any positive index the indexed one, so element 0 of an
    // indexed key cannot be reached.
    void StoreAddress(const char* k, int index, std::array<std::uint8_t, 4> b) {
        if (index > 0)
            Data().SetIpAddressAt(k, index, b[0], b[1], b[2], b[3], 0);
        else
            Data().SetIpAddress(k, b[0], b[1], b[2], b[3], 0);
    }
    // Reads back what StoreAddress or a screen wrote, under the same index rule, converted from
    // CP932 to UTF-8.
    std::string StoredAddress(const char* k, int index = 0) {
        return cp932::ToUtf8Lossy(index > 0 ? Data().GetStringAt(k, index) : Data().GetString(k));
    }
    // Joins the control's four octets as dotted decimal, so values compare as strings such as
    // 192.168.1.1.
    std::string Shown(int id) {
        std::uint8_t a, b, c, d;
        Control<CAddressCtrl>(id)->GetAddress(a, b, c, d);
        return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." +
               std::to_string(d);
    }
};

// ---- Screen 28: network ----

TEST_F(PeerScreens, NetworkShowsTheFactoryValues) {
    Open<C28_Network>(28, [&](C28_Network& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "ネットワーク");
        // 1009 to 1011 hold the machine address, mask and gateway and 10201 to 10203 the listening
        // ports; the upper-terminal group shows its second button, 接続しない, yet its address 1012 and
        // port 10204 stay usable.
        EXPECT_EQ(Shown(1009), "192.168.1.1");
        EXPECT_EQ(Shown(1010), "255.255.255.0");
        EXPECT_EQ(Shown(1011), "0.0.0.0");
        EXPECT_EQ(Text(10201), "60000");
        EXPECT_EQ(Text(10202), "60001");
        EXPECT_EQ(Text(10203), "60002");
        EXPECT_EQ(Selected(10401), 1);
        EXPECT_EQ(Shown(1012), "192.168.1.100");
        EXPECT_EQ(Text(10204), "51000");
        EXPECT_TRUE(Usable(1012));
        EXPECT_TRUE(Usable(10204));
        Snapshot("c28_network");
    });
}

TEST_F(PeerScreens, TheUpperTerminalWithTheFtpFunctionIsRefusedEvenUnchanged) {
    // A stored 0 means connected, so with option 31 on the store already breaks the rule: Register
    // refuses without any edit, focuses the connect button 10401, and Open returns false because
    // the screen stays open.
    SetOption31(1);
    Data().SetInt(key::NetworkPcUsed, 0, 0);
    EXPECT_FALSE(Open<C28_Network>(28, [&](C28_Network&) {
        Register();
        EXPECT_EQ(Focused(), 10401);
    }));
    EXPECT_EQ(Messages(), Strings{"複数の上位機能が重複して設定されています。"});
    EXPECT_FALSE(Registered());

    // "接続しない" with the FTP function registers normally.
    boxes.Clear();
    EXPECT_TRUE(Open<C28_Network>(28, [&](C28_Network&) {
        Click(10402);
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Stored(key::NetworkPcUsed), 1);
    EXPECT_TRUE(Registered());
}

TEST_F(PeerScreens, BackWithYesChecksTheUpperFunctionFirst) {
    SetOption31(1);
    EXPECT_FALSE(Open<C28_Network>(28, [&](C28_Network&) {
        Click(10401);
        Type(10201, "0"); // an input error as well: the upper function is named first
        // The yes answer is queued before Back so the confirm box goes on to register; the
        // upper-function check runs before the range checks, so port 0 gets no message and nothing
        // is stored.
        Answer(IDYES);
        Back();
    }));
    EXPECT_EQ(Messages(), (Strings{"設定データが変更されています、設定データを登録しますか？",
                                   "複数の上位機能が重複して設定されています。"}));
    EXPECT_EQ(Stored(key::NetworkPcUsed), 1);
}

TEST_F(PeerScreens, RepeatedListeningPortsFocusTheLaterFieldOfThePair) {
    struct Case {
        const char *p1, *p2, *p3;
        int focus;
    };
    // The later field of the first repeated pair gets the focus, with 1-2 checked before 2-3 and
    // 1-3, so three equal ports focus 10202.
    for (const Case& c :
         {Case{"60000", "60000", "60001", 10202}, Case{"60000", "60001", "60001", 10203},
          Case{"60000", "60001", "60000", 10203}, Case{"5", "5", "5", 10202}}) {
        SCOPED_TRACE(std::string(c.p1) + "," + c.p2 + "," + c.p3);
        // Empties the recorded messages so each case compares only its own.
        boxes.Clear();
        EXPECT_FALSE(Open<C28_Network>(28, [&](C28_Network&) {
            Type(10201, c.p1);
            Type(10202, c.p2);
            Type(10203, c.p3);
            Register();
            EXPECT_EQ(Focused(), c.focus);
        }));
        EXPECT_EQ(Messages(), Strings{"待受ポート設定が重複しています。"});
    }
    EXPECT_FALSE(Registered());
}

TEST_F(PeerScreens, EmptiedPortsHoldOneAndRepeatWhileZeroIsAnInputError) {
    EXPECT_FALSE(Open<C28_Network>(28, [&](C28_Network&) {
        // Leaving an emptied port fills it with 1, so two emptied ports repeat each other; a typed
        // 0 stays 0 and fails the range instead.
        Type(10201, "");
        Type(10202, "");
        Focus(10203);
        EXPECT_EQ(Text(10201), "1");
        Register();
        EXPECT_EQ(Focused(), 10202);
    }));
    EXPECT_EQ(Messages(), Strings{"待受ポート設定が重複しています。"});

    boxes.Clear();
    EXPECT_FALSE(Open<C28_Network>(28, [&](C28_Network&) {
        Type(10203, "0");
        Register();
        EXPECT_EQ(Focused(), 10203);
    }));
    EXPECT_EQ(Messages(), Strings{kInputError});
}

TEST_F(PeerScreens, AnUpperTerminalNotConnectedMayRepeatAddressesButNeedsAValidPort) {
    Data().SetIntAt(key::KitchenPrtUsed, 1, 0, 0);
    StoreAddress(key::KitchenPrtIP, 1, {10, 0, 0, 9});
    EXPECT_FALSE(Open<C28_Network>(28, [&](C28_Network&) {
        SetAddress(1012, 192, 168, 1, 1);
        Type(10204, "0");
        Register();
        EXPECT_EQ(Focused(), 10204);
    }));
    EXPECT_EQ(Messages(), Strings{kInputError});

    // Neither the machine's address nor a connected printer's collides with an upper terminal that
    // is not connected; the last address registered is the one stored.
    for (std::array<std::uint8_t, 4> upper :
         {std::array<std::uint8_t, 4>{192, 168, 1, 1}, {10, 0, 0, 9}}) {
        boxes.Clear();
        EXPECT_TRUE(Open<C28_Network>(28, [&](C28_Network&) {
            SetAddress(1012, upper[0], upper[1], upper[2], upper[3]);
            Register();
        }));
        EXPECT_TRUE(Messages().empty());
    }
    EXPECT_EQ(StoredAddress(key::NetworkPcAddress), "10.0.0.9");
}

TEST_F(PeerScreens, AConnectedUpperTerminalAtTheMachinesAddressFocusesTheMachineAddress) {
    EXPECT_FALSE(Open<C28_Network>(28, [&](C28_Network&) {
        Click(10401);
        SetAddress(1012, 192, 168, 1, 1);
        Register();
        EXPECT_EQ(Focused(), 1009);
    }));
    EXPECT_EQ(Messages(), Strings{kDuplicate});
}

TEST_F(PeerScreens, AConnectedUpperTerminalUsedByAnotherScreenFocusesItsAddress) {
    Data().SetInt(key::SoldOutUsed, 0, 0);
    StoreAddress(key::SoldOutIP, 0, {10, 1, 1, 1});
    EXPECT_FALSE(Open<C28_Network>(28, [&](C28_Network&) {
        Click(10401);
        SetAddress(1012, 10, 1, 1, 1);
        Register();
        EXPECT_EQ(Focused(), 1012);
    }));
    EXPECT_EQ(Messages(), Strings{kDuplicate});
}

TEST_F(PeerScreens, NetworkStoresEveryField) {
    // Stores by index: 1009 to 1011 go to NetworkKmAddress 1 to 3, 10201 to 10203 to NetworkKmPort
    // 1 to 3, and the connect button 10401 stores NetworkPcUsed 0.
    EXPECT_TRUE(Open<C28_Network>(28, [&](C28_Network&) {
        SetAddress(1009, 10, 0, 0, 1);
        SetAddress(1010, 255, 0, 0, 0);
        SetAddress(1011, 10, 0, 0, 254);
        Type(10201, "1000");
        Type(10202, "1001");
        Type(10203, "1002");
        Click(10401);
        SetAddress(1012, 10, 0, 0, 2);
        Type(10204, "65535");
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredAddress(key::NetworkKmAddress, 1), "10.0.0.1");
    EXPECT_EQ(StoredAddress(key::NetworkKmAddress, 2), "255.0.0.0");
    EXPECT_EQ(StoredAddress(key::NetworkKmAddress, 3), "10.0.0.254");
    EXPECT_EQ(StoredAt(key::NetworkKmPort, 1), 1000);
    EXPECT_EQ(StoredAt(key::NetworkKmPort, 2), 1001);
    EXPECT_EQ(StoredAt(key::NetworkKmPort, 3), 1002);
    EXPECT_EQ(Stored(key::NetworkPcUsed), 0);
    EXPECT_EQ(StoredAddress(key::NetworkPcAddress), "10.0.0.2");
    EXPECT_EQ(Stored(key::NetworkPcPort), 65535);
    EXPECT_TRUE(Registered());
}

TEST_F(PeerScreens, AMissingUpperTerminalFlagShowsNoChoiceAndCountsAsUnchanged) {
    // With the flag erased no upper-terminal button is chosen, and Back raises no confirm box, so
    // the empty choice matches the missing value.
    Data().Values().erase(key::NetworkPcUsed);
    EXPECT_TRUE(Open<C28_Network>(28, [&](C28_Network&) {
        EXPECT_EQ(Selected(10401), -1);
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PeerScreens, AnAddressTypedWithDotsIsStoredAsTyped) {
    EXPECT_TRUE(Open<C28_Network>(28, [&](C28_Network&) {
        auto* address = Control<CAddressCtrl>(1012);
        // Each key goes to whichever widget holds the focus at that moment, so typed dots must
        // move the focus from octet to octet for the digits to land as shown.
        address->Field(0)->setFocus();
        for (int i = 0; i < 4; ++i)
            address->Field(i)->clear();
        for (const char c : std::string("172.168.100.5"))
            QTest::keyClick(QApplication::focusWidget(), c);
        EXPECT_EQ(Shown(1012), "172.168.100.5");
        Register();
    }));
    EXPECT_EQ(StoredAddress(key::NetworkPcAddress), "172.168.100.5");
}

TEST_F(PeerScreens, AnEmptyAddressReadsAsZeros) {
    EXPECT_TRUE(Open<C28_Network>(28, [&](C28_Network&) {
        Control<CAddressCtrl>(1011)->SetAddress(1, 2, 3, 4);
        Control<CAddressCtrl>(1011)->ClearAddress();
        Back(); // the stored gateway is 0.0.0.0: nothing changed
    }));
    EXPECT_TRUE(Messages().empty());
}

// ---- Screen 29: kitchen printers ----

TEST_F(PeerScreens, KitchenPrintersShowTheFactoryValuesAndTheReprintHint) {
    Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "キッチンプリンタ");
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(Selected(10401 + 2 * (i - 1)), 1);
            EXPECT_EQ(Shown(1008 + i), "192.168.1.20" + std::to_string(i));
            EXPECT_EQ(Text(10200 + i), "9100");
        }
        EXPECT_EQ(Selected(10409), 0);
        EXPECT_EQ(Selected(10411), 0);
        EXPECT_EQ(Selected(10413), 0);
        EXPECT_EQ(Selected(10415), 0);
        EXPECT_EQ(Selected(10417), 1);
        EXPECT_EQ(Selected(10301), 0);
        EXPECT_EQ(Text(10205), "100");
        EXPECT_EQ(Text(10101), "（1～100、999）");
        Snapshot("c29_kitchen_printer");
    });
}

TEST_F(PeerScreens, TheSequenceDigitsComboOffersFourLengthsAndKeepsAStrangeValue) {
    // 7 matches none of the four entries, so the combo shows no text; Back sees no change and the
    // 7 is kept.
    Data().SetInt(key::KitchenPrtSeqNoLen, 7, 0);
    EXPECT_TRUE(Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter&) {
        auto* combo = Control<QComboBox>(10301);
        ASSERT_EQ(combo->count(), 4);
        EXPECT_EQ(Text(10301), "");
        EXPECT_EQ(combo->itemText(0).toStdString(), "２桁");
        EXPECT_EQ(combo->itemText(3).toStdString(), "５桁");
        Back();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Stored(key::KitchenPrtSeqNoLen), 7);
}

TEST_F(PeerScreens, TheReprintKeepShowsAndStores999As255) {
    // A stored 255 shows as 999; registering without an edit closes the screen without
    // registering.
    Data().SetInt(key::KitchenPrtRePrintCount, 255, 0);
    EXPECT_TRUE(Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter&) {
        EXPECT_EQ(Text(10205), "999");
        Register();
    }));
    EXPECT_FALSE(Registered());

    Data().SetInt(key::KitchenPrtRePrintCount, 100, 0);
    EXPECT_TRUE(Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter&) {
        Type(10205, "999");
        Register();
    }));
    EXPECT_EQ(Stored(key::KitchenPrtRePrintCount), 255);
    EXPECT_TRUE(Registered());
}

TEST_F(PeerScreens, ATyped255IsAChangeTheCheckRefuses) {
    // A typed 255 differs from the shown 999, so it counts as a change, and it lies outside 1～100
    // and 999.
    Data().SetInt(key::KitchenPrtRePrintCount, 255, 0);
    EXPECT_FALSE(Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter&) {
        Type(10205, "255");
        Register();
        EXPECT_EQ(Focused(), 10205);
    }));
    EXPECT_EQ(Messages(), Strings{kInputError});
    EXPECT_EQ(Stored(key::KitchenPrtRePrintCount), 255);
}

TEST_F(PeerScreens, APortOfAPrinterNotConnectedStillBlocksRegistering) {
    // Printer 3 is not connected by factory, yet its port 0 is refused.
    EXPECT_FALSE(Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter&) {
        Type(10203, "0");
        Register();
        EXPECT_EQ(Focused(), 10203);
    }));
    EXPECT_EQ(Messages(), Strings{kInputError});
}

TEST_F(PeerScreens, ConnectedPrintersSharingAnAddressFocusTheEarlierOne) {
    EXPECT_FALSE(Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter&) {
        // With printers 1 and 3 connected at one address the focus goes to printer 1's 1009;
        // printer 4 at the same address is not counted.
        Click(10401);
        Click(10405);
        SetAddress(1011, 192, 168, 1, 201);
        SetAddress(1012, 192, 168, 1, 201); // printer 4, not connected
        Register();
        EXPECT_EQ(Focused(), 1009);
    }));
    EXPECT_EQ(Messages(), Strings{kDuplicate});

    boxes.Clear();
    // With only printer 1 connected the shared address registers; printer 1 stores 0 and printer
    // 3's address is stored as well.
    EXPECT_TRUE(Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter&) {
        Click(10401);
        SetAddress(1011, 192, 168, 1, 201); // printer 3 not connected
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredAt(key::KitchenPrtUsed, 1), 0);
    EXPECT_EQ(StoredAddress(key::KitchenPrtIP, 3), "192.168.1.201");
}

TEST_F(PeerScreens, KitchenPrintersStoreTheCommonSettings) {
    EXPECT_TRUE(Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter&) {
        Click(10410);
        Click(10412);
        Click(10419);
        Click(10416);
        Click(10417);
        // Choose stores the combo index, here 3 for the fourth entry, ５桁.
        Choose(10301, 3);
        Type(10205, "50");
        Register();
    }));
    EXPECT_EQ(Stored(key::KitchenPrtPrintForm), 1);
    EXPECT_EQ(Stored(key::KitchenPrtMenuSize), 1);
    EXPECT_EQ(Stored(key::KitchenPrtSeqNoType), 2);
    EXPECT_EQ(Stored(key::KitchenPrtSeqNoSize), 1);
    EXPECT_EQ(Stored(key::KitchenPrtTermNo), 0);
    EXPECT_EQ(Stored(key::KitchenPrtSeqNoLen), 3);
    EXPECT_EQ(Stored(key::KitchenPrtRePrintCount), 50);
}

TEST_F(PeerScreens, EnterAndEscOnEveryRadioButtonKeepTheScreenOpen) {
    Open<C29_KitchenPrinter>(29, [&](C29_KitchenPrinter& s) {
        // Escape and Return on a radio button neither cancel nor confirm the screen, and nothing
        // registers.
        for (int id : {10413, 10414, 10419}) {
            Focus(id);
            QTest::keyClick(Control(id), Qt::Key_Escape);
            QTest::keyClick(Control(id), Qt::Key_Return);
            EXPECT_TRUE(s.isVisible()) << id;
        }
    });
    EXPECT_FALSE(Registered());
}

// ---- Screen 30: sold-out device ----

TEST_F(PeerScreens, SoldOutDeviceShowsTheFactoryValues) {
    Open<C30_SoldOutTerminal>(30, [&](C30_SoldOutTerminal& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "売切装置");
        EXPECT_EQ(Selected(10401), 1);
        EXPECT_EQ(Shown(1009), "192.168.1.205");
        EXPECT_EQ(Text(10201), "52000");
        Snapshot("c30_sold_out_terminal");
    });
}

TEST_F(PeerScreens, ASoldOutDeviceNotConnectedTakesAnyAddressButNotPortZero) {
    EXPECT_TRUE(Open<C30_SoldOutTerminal>(30, [&](C30_SoldOutTerminal&) {
        // Not connected, the device may sit at the machine's address; port 0 is still refused
        // below.
        SetAddress(1009, 192, 168, 1, 1);
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredAddress(key::SoldOutIP), "192.168.1.1");

    EXPECT_FALSE(Open<C30_SoldOutTerminal>(30, [&](C30_SoldOutTerminal&) {
        Type(10201, "0");
        Register();
        EXPECT_EQ(Focused(), 10201);
    }));
    EXPECT_EQ(Messages(), Strings{kInputError});
}

// ---- Screen 31: child machines ----

TEST_F(PeerScreens, ChildMachinesShowTheFactoryValuesWhichDoNotCollide) {
    EXPECT_TRUE(Open<C31_Parent_Child>(31, [&](C31_Parent_Child& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "親子");
        // Child i has buttons at 10401 + 2 * (i - 1) and address 192.168.1.(i + 1) in 1008 + i;
        // all seven share port 60002 and still register once connected, so child ports are not
        // compared.
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(Selected(10401 + 2 * (i - 1)), 1);
            EXPECT_EQ(Shown(1008 + i), "192.168.1." + std::to_string(i + 1));
            EXPECT_EQ(Text(10200 + i), "60002");
        }
        Snapshot("c31_parent_child");
        for (int i = 1; i <= 7; ++i)
            Click(10401 + 2 * (i - 1));
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(StoredAt(key::ChildUsed, i), 0);
}

TEST_F(PeerScreens, ConnectedChildrenSharingAnAddressFocusTheEarlierOne) {
    EXPECT_FALSE(Open<C31_Parent_Child>(31, [&](C31_Parent_Child&) {
        Click(10403);
        Click(10409);
        SetAddress(1013, 192, 168, 1, 3);
        Register();
        EXPECT_EQ(Focused(), 1010);
    }));
    EXPECT_EQ(Messages(), Strings{kDuplicate});

    boxes.Clear();
    // Child 5, not connected, may share child 2's address.
    EXPECT_TRUE(Open<C31_Parent_Child>(31, [&](C31_Parent_Child&) {
        Click(10403);
        SetAddress(1013, 192, 168, 1, 3); // child 5 not connected
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PeerScreens, AChildPortOfZeroBlocksRegisteringConnectedOrNot) {
    EXPECT_FALSE(Open<C31_Parent_Child>(31, [&](C31_Parent_Child&) {
        // 10207 is child 7's port, not connected by factory.
        Type(10207, "0");
        Register();
        EXPECT_EQ(Focused(), 10207);
    }));
    EXPECT_EQ(Messages(), Strings{kInputError});
}

// ---- The address rule across the peer screens ----

// One configuration: every peer at an address of its own. Each screen in turn
// puts one of its connected peers (screen 28: the machine) at the address of
// another peer; that is refused exactly while the other peer is connected.
TEST_F(PeerScreens, APeerAddressCollidesOnlyWithConnectedPeersOfEveryScreen) {
    // Each peer a screen may collide with, its address and the screen that holds it; screen 37's
    // peer is counted through option 31 and FtpPcAddress.
    struct Other {
        const char* name;
        std::array<std::uint8_t, 4> address;
        int screen; // the screen that stores it
    };
    const Other others[] = {
        {"machine", {192, 168, 1, 1}, 28},        {"upper terminal", {10, 0, 0, 1}, 28},
        {"kitchen printer 1", {10, 0, 0, 2}, 29}, {"sold-out device", {10, 0, 0, 3}, 30},
        {"child 1", {10, 0, 0, 4}, 31},           {"FTP upper PC", {10, 0, 0, 5}, 37},
    };
    struct Own {
        int screen;
        int addressId; // the field set to the other peer's address
    };
    // Each screen with the field of one of its own connected peers, which is moved onto the other
    // peer's address.
    const Own screens[] = {{28, 1009}, {29, 1010}, {30, 1009}, {31, 1010}};

    for (const Own& own : screens) {
        for (const Other& other : others) {
            const bool isMachine = std::string(other.name) == "machine";
            if (own.screen == 28 && isMachine)
                continue; // its own field
            if (own.screen == 30 && other.screen == 30)
                continue; // the device itself
            for (bool connected : {true, false}) {
                if (isMachine && !connected)
                    continue; // the machine always counts
                SCOPED_TRACE(std::to_string(own.screen) + " against " + other.name +
                             (connected ? " connected" : " not connected"));
                // The store is rebuilt each round so flags set in the previous round cannot carry
                // over.
                UseModel(1);
                boxes.Clear();
                // 0 is connected and 1 not; every peer but the one under test stays not connected,
                // so only it can collide.
                const int on = connected ? 0 : 1;
                // Against a peer held elsewhere, screen 28's upper terminal stays not connected,
                // which also keeps option 31 from raising its own conflict.
                Data().SetInt(key::NetworkPcUsed, other.screen == 28 && !isMachine ? on : 1, 0);
                StoreAddress(key::NetworkPcAddress, 0, others[1].address);
                Data().SetIntAt(key::KitchenPrtUsed, 1, other.screen == 29 ? on : 1, 0);
                StoreAddress(key::KitchenPrtIP, 1, others[2].address);
                // On screen 30 the device being moved must be connected, so the shared rule is
                // overridden right after.
                Data().SetInt(key::SoldOutUsed, other.screen == 30 || own.screen == 30 ? on : 1, 0);
                if (own.screen == 30)
                    Data().SetInt(key::SoldOutUsed, 0, 0);
                StoreAddress(key::SoldOutIP, 0, others[3].address);
                Data().SetIntAt(key::ChildUsed, 1, other.screen == 31 ? on : 1, 0);
                StoreAddress(key::ChildIP, 1, others[4].address);
                // The FTP PC's address counts only while option 31 is on, so its connected case
                // sets the option.
                SetOption31(other.screen == 37 && connected ? 1 : 0);
                StoreAddress(key::FtpPcAddress, 0, others[5].address);
                // The screen's own peer is connected.
                if (own.screen == 29)
                    Data().SetIntAt(key::KitchenPrtUsed, 2, 0, 0);
                if (own.screen == 31)
                    Data().SetIntAt(key::ChildUsed, 2, 0, 0);

                std::unique_ptr<CDialogBase> made = CScreenRegistry::Instance().Create(own.screen);
                auto* screen = dynamic_cast<CSettingScreen*>(made.get());
                ASSERT_NE(screen, nullptr);
                // Run returns whether the screen closed, that is, registered without a refusal.
                const bool closed = Run(*screen, own.screen, [&] {
                    const auto& b = other.address;
                    SetAddress(own.addressId, b[0], b[1], b[2], b[3]);
                    Register();
                });
                EXPECT_EQ(closed, !connected);
                EXPECT_EQ(Messages(), connected ? Strings{kDuplicate} : Strings{});
            }
        }
    }
}

TEST_F(PeerScreens, TheMainWindowOpensThePeerScreens) {
    for (int number : {28, 29, 30, 31}) {
        // Each number builds a CPeerScreen through the registry, which reports the same screen
        // number.
        std::unique_ptr<CDialogBase> screen = CScreenRegistry::Instance().Create(number);
        ASSERT_NE(dynamic_cast<CPeerScreen*>(screen.get()), nullptr) << number;
        EXPECT_EQ(dynamic_cast<CSettingScreen*>(screen.get())->GetScreenNumber(), number);
    }
}

} // namespace
