// The setting-screen pattern on a tabbed screen with one field of each kind:
// load, changed test, checks across pages, store, values outside the choices,
// fields the user cannot use, and the special-character routing on a page.
#include "support/ui/demo_setting_screen.h"
#include "support/ui/screen_fixture.h"

#include "model/common.h"
#include "model/menu_char.h"
#include "platform/cp932.h"
#include "ui/controls/address_ctrl.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/framework/user_messages.h"

#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

namespace {

using S = CDemoSettingScreen;
// The screen number every test opens under, and the one whose changed flag is reset between runs.
constexpr int kNumber = 9;

// Each test starts with model 1 and the demo keys written to the store, so every field has a known
// stored value to load, such as count 5 and port 51000.
class SettingScreenPattern : public ScreenFixture {
protected:
    SettingScreenPattern() {
        UseModel(1);
        demo::WriteKeys(Data());
    }
    // Runs `script` with the demo screen open as screen kNumber and passes on the fixture's
    // result.
    bool Open(const std::function<void(S&)>& script) { return ScreenFixture::Open<S>(kNumber, script); }
    CEditTicketCtrl* Ticket() { return Control<CEditTicketCtrl>(S::kTicketId); }
    std::string TicketText() {
        std::vector<TYPE_MENU_CHAR> cells;
        Ticket()->GetTicketData(cells);
        // The cells become CP932 text, then UTF-8 with lossy conversion, so they compare with the
        // UTF-8 literals in the tests.
        return cp932::ToUtf8Lossy(CDataConfig::CharArrayToText(cells));
    }
    std::string Address(int id) {
        std::uint8_t a, b, c, d;
        Control<CAddressCtrl>(id)->GetAddress(a, b, c, d);
        // The four octets are joined as a dotted string, e.g. 192.168.1.10.
        return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
    }
};

// The first run stores a ticket through the screen and the name is then set in the store, so the
// second run loads every kind from stored values.
TEST_F(SettingScreenPattern, LoadsEveryKindOnItsPage) {
    Open([&](S&) {
        Focus(S::kTicketId);
        Ticket()->InsertText("ＡＢ"_sj);
        Register();
    });
    Data().SetString(demo::Name, "ＸＹ"_sj, 0);
    Open([&](S& s) {
        EXPECT_EQ(CurrentPage(), 0);
        // The numeric field shows the stored 5 padded to two digits.
        EXPECT_EQ(Text(S::kCountId), "05");
        EXPECT_EQ(Text(10101), "回数（01～99）");
        EXPECT_EQ(Selected(S::kHourId), 7);
        EXPECT_EQ(Text(S::kHourId), "07");
        EXPECT_EQ(Selected(S::kColorId), 2);
        EXPECT_EQ(Text(S::kColorId), "青");
        EXPECT_EQ(Selected(S::kModeId), 1); // value 0 is the second button
        EXPECT_FALSE(Ticked(S::kFlagId));   // 0x03 lacks bit 0x04
        EXPECT_EQ(TicketText(), "ＡＢ");
        EXPECT_EQ(Text(S::kNameId), "ＸＹ");
        EXPECT_EQ(Address(S::kAddressId), "192.168.1.10");
        EXPECT_EQ(Text(S::kPortId), "51000");
        // Loading marks no change, remembers no ticket field (-1), and the special-character
        // button stays unusable until a ticket field has focus.
        EXPECT_FALSE(s.IsChanged());
        EXPECT_EQ(s.GetRememberedTicket(), -1);
        EXPECT_FALSE(Usable(S::kSpecialCharId));
    });
}

// One change per kind: each counts as a change, and undoing it does not.
TEST_F(SettingScreenPattern, EveryKindTakesPartInTheChangedTest) {
    struct Case {
        const char* name;
        std::function<void()> change, undo;
    };
    const std::vector<Case> cases = {
        {"count", [this] { Type(S::kCountId, "6"); },
         [this] { Type(S::kCountId, "05"); }},
        {"hour", [this] { Choose(S::kHourId, 8); },
         [this] { Choose(S::kHourId, 7); }},
        {"colour", [this] { Choose(S::kColorId, 3); },
         [this] { Choose(S::kColorId, 2); }},
        {"mode", [this] { Click(10403); }, [this] { Click(10402); }},
        {"flag", [this] { Tick(S::kFlagId, true); },
         [this] { Tick(S::kFlagId, false); }},
        {"name", [this] { Type(S::kNameId, "a"); },
         [this] { Type(S::kNameId, ""); }},
        {"address", [this] { SetAddress(S::kAddressId, 10, 0, 0, 1); },
         [this] { SetAddress(S::kAddressId, 192, 168, 1, 10); }},
        {"port", [this] { Type(S::kPortId, "8080"); },
         [this] { Type(S::kPortId, "51000"); }},
    };
    // Each case opens a fresh screen so no change carries into the next; undoing restores the
    // loaded value, e.g. count back to "05", and the changed test then has to be false.
    for (const Case& c : cases) {
        Open([&](S& s) {
            c.change();
            EXPECT_TRUE(s.IsChanged()) << c.name;
            c.undo();
            EXPECT_FALSE(s.IsChanged()) << c.name;
        });
    }
    // The ticket has no undo case; inserting one character is enough to count as a change.
    Open([&](S& s) {
        Focus(S::kTicketId);
        Ticket()->InsertText("Ａ"_sj);
        EXPECT_TRUE(s.IsChanged()) << "ticket";
    });
}

// Port 0 and count 0 are both refused; each failed Register brings the wrong field's page forward
// and focuses it, so Open reports false and nothing is stored.
TEST_F(SettingScreenPattern, AWrongFieldBringsItsPageToTheFrontAndTakesTheFocus) {
    EXPECT_FALSE(Open([&](S&) {
        SetText(S::kPortId, "0"); // page 2, while page 1 is shown
        Register();
        EXPECT_EQ(CurrentPage(), 1);
        EXPECT_EQ(Focused(), S::kPortId);

        SetText(S::kPortId, "51000");
        SetText(S::kCountId, "0"); // page 1, while page 2 is shown
        Register();
        EXPECT_EQ(CurrentPage(), 0);
        EXPECT_EQ(Focused(), S::kCountId);
    }));
    // One error box per failed Register, and the port keeps its stored 51000.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"入力項目に誤りがあります。", "入力項目に誤りがあります。"}));
    EXPECT_EQ(StoredAt(demo::Port, 2), 51000);
    EXPECT_FALSE(Registered());
}

TEST_F(SettingScreenPattern, RegisterStoresEveryKind) {
    EXPECT_TRUE(Open([&](S&) {
        Type(S::kCountId, "42");
        Choose(S::kHourId, 23);
        Choose(S::kColorId, 6);
        Click(10401);
        Tick(S::kFlagId, true);
        Focus(S::kTicketId);
        Ticket()->InsertText("券"_sj);
        Type(S::kNameId, "ab");
        SetAddress(S::kAddressId, 10, 1, 2, 3);
        Type(S::kPortId, "8080");
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Registered());
    EXPECT_EQ(Stored(demo::Count), 42);
    EXPECT_EQ(Stored(demo::Hour), 23);
    EXPECT_EQ(Stored(demo::Color), 6);
    // Clicking 10401 stores 2, where loading showed value 0 on button 10402.
    EXPECT_EQ(Stored(demo::Mode), 2);
    // The loaded 0x03 with bit 0x04 ticked gives 0x07.
    EXPECT_EQ(Stored(demo::Flags), 0x07); // the other bits kept
    std::vector<TYPE_MENU_CHAR> cells;
    Data().GetCharRecord(demo::Ticket, cells);
    EXPECT_EQ(cp932::ToUtf8Lossy(CDataConfig::CharArrayToText(cells)), "券");
    // The typed "ab" is stored as full-width text.
    EXPECT_EQ(StoredText(demo::Name), "ａｂ");
    EXPECT_EQ(StoredText(demo::Address), "10.1.2.3");
    // The port key holds several values: the field owns index 2 only, and index 1 stays 60000.
    EXPECT_EQ(StoredAt(demo::Port, 2), 8080);
    EXPECT_EQ(StoredAt(demo::Port, 1), 60000);
}

TEST_F(SettingScreenPattern, ClearingABitOfAMaskKeepsTheOthers) {
    // 0x0D is bits 0x08, 0x04 and 0x01; unticking 0x04 leaves 0x09.
    Data().SetInt(demo::Flags, 0x0D, 0);
    EXPECT_TRUE(Open([&](S&) {
        EXPECT_TRUE(Ticked(S::kFlagId));
        Tick(S::kFlagId, false);
        Register();
    }));
    EXPECT_EQ(Stored(demo::Flags), 0x09);
}

// Values no choice matches show as no selection (-1), count as no change and are written back
// unchanged on Register; only choosing an entry replaces them.
TEST_F(SettingScreenPattern, AStoredValueOutsideTheChoicesIsKeptUntilAChoiceIsMade) {
    Data().SetInt(demo::Hour, 77, 0);
    Data().SetInt(demo::Color, 9999, 0);
    Data().SetInt(demo::Mode, 5, 0);
    EXPECT_TRUE(Open([&](S& s) {
        EXPECT_EQ(Selected(S::kColorId), -1);
        EXPECT_EQ(Selected(S::kModeId), -1);
        EXPECT_EQ(Selected(S::kHourId), -1);
        EXPECT_FALSE(s.IsChanged());
        Type(S::kCountId, "9");
        Register();
    }));
    EXPECT_EQ(Stored(demo::Count), 9);
    EXPECT_EQ(Stored(demo::Hour), 77);
    EXPECT_EQ(Stored(demo::Color), 9999);
    EXPECT_EQ(Stored(demo::Mode), 5);

    Data().SetScreenChanged(kNumber, 0);
    EXPECT_TRUE(Open([&](S& s) {
        Choose(S::kColorId, 0);
        Click(10402);
        EXPECT_TRUE(s.IsChanged());
        Register();
    }));
    // Choosing colour entry 0 and button 10402 stores 0 for both, while the untouched hour keeps
    // 77.
    EXPECT_EQ(Stored(demo::Color), 0);
    EXPECT_EQ(Stored(demo::Mode), 0);
    EXPECT_EQ(Stored(demo::Hour), 77);
}

// A disabled field is skipped: its invalid 0 raises no box, and the store keeps its count of 5.
TEST_F(SettingScreenPattern, AFieldTheUserCannotUseIsNeitherCheckedNorStored) {
    EXPECT_TRUE(Open([&](S&) {
        SetText(S::kCountId, "0");
        Control(S::kCountId)->setEnabled(false);
        Type(S::kPortId, "8080");
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Stored(demo::Count), 5);
    EXPECT_EQ(StoredAt(demo::Port, 2), 8080);
}

// Back without a change closes quietly; after a change on page 2 it asks, and the queued No leaves
// the port unstored.
TEST_F(SettingScreenPattern, BackAsksOnlyAfterAChangeOnAnyPage) {
    EXPECT_TRUE(Open([&](S&) { Back(); }));
    EXPECT_TRUE(Messages().empty());
    Answer(IDNO);
    EXPECT_TRUE(Open([&](S&) {
        SelectPage(1);
        Type(S::kPortId, "8080");
        Back();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？"});
    EXPECT_EQ(StoredAt(demo::Port, 2), 51000);
    EXPECT_FALSE(Registered());
}

// Focusing the ticket remembers it as 0 and enables the special-character button, and
// WM_USER_INSERT_CHAR inserts the wParam code 0xF021; once focus moves to the name field nothing
// is remembered and the message changes nothing.
TEST_F(SettingScreenPattern, ATicketFieldOnAPageReceivesPickedCharacters) {
    Open([&](S& s) {
        SelectPage(1);
        Focus(S::kTicketId);
        EXPECT_EQ(s.GetRememberedTicket(), 0);
        EXPECT_TRUE(Usable(S::kSpecialCharId));
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF021, 16000000);
        std::vector<TYPE_MENU_CHAR> cells;
        Ticket()->GetTicketData(cells);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(CCommon::HexToInt(cells[0].Char), 0xF021);

        Focus(S::kNameId);
        EXPECT_EQ(s.GetRememberedTicket(), -1);
        EXPECT_FALSE(Usable(S::kSpecialCharId));
        const std::string before = TicketText();
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF022, 16000000);
        EXPECT_EQ(TicketText(), before);
    });
}

// The variable button is usable only while a ticket field is remembered; pressing it runs the
// picker once, inserts S::kPickedVariable and gives focus back to the ticket.
TEST_F(SettingScreenPattern, TheCharacterVariableButtonServesTheRememberedField) {
    Open([&](S& s) {
        EXPECT_FALSE(Usable(S::kVariableId));
        Focus(S::kTicketId);
        EXPECT_TRUE(Usable(S::kVariableId));
        Press(S::kVariableId);
        EXPECT_EQ(s.VariablePickerRuns(), 1);
        EXPECT_EQ(Focused(), S::kTicketId);
        std::vector<TYPE_MENU_CHAR> cells;
        Ticket()->GetTicketData(cells);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(CCommon::HexToInt(cells[0].Char), static_cast<int>(S::kPickedVariable));
        Focus(S::kPortId);
        EXPECT_FALSE(Usable(S::kVariableId));
    });
}

// Saves a picture of each page, the second with a ticket filled in.
TEST_F(SettingScreenPattern, WritesPicturesOfBothPages) {
    Data().SetString(demo::Name, "ヤマダ"_sj, 0);
    Open([&](S&) {
        Snapshot("demo_setting_screen_page1");
        SelectPage(1);
        Focus(S::kTicketId);
        Ticket()->InsertText("見本の券面"_sj);
        Snapshot("demo_setting_screen_page2");
    });
}

// A screen without tabs that declares its fields when it opens.
constexpr DlgItem kLateItems[] = {
    {10201, Kind::EditNumeric, "", 8, 8, 30, 13},
    {10104, Kind::EditTicket, "", 8, 28, 200, 16},
    {10301, Kind::ComboBoxCtrl, "", 8, 48, 60, 60},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 100, 60, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 160, 60, 50, 16},
};
// A template with no pages, whose fields are declared in OnInitDialog instead.
constexpr DlgTemplate kLate{.number = 913, .caption = "見本", .cx = 220, .cy = 80, .items = kLateItems};

class CLateScreen : public CSettingScreen {
public:
    CLateScreen() : CSettingScreen(kLate) {}

protected:
    // Fields are added before the base OnInitDialog runs; the test below sees count loaded as
    // "05", so the base call loads whatever is declared by then.
    bool OnInitDialog() override {
        AddField({10201, FieldKind::Numeric, demo::Count});
        AddField({10104, FieldKind::Ticket, demo::Ticket});
        // Fixed entries of its own: the store holds the position.
        auto* combo = Ctrl<QComboBox>(10301);
        combo->addItem(QStringLiteral("する"));
        combo->addItem(QStringLiteral("しない"));
        AddField({10301, FieldKind::ChoiceCombo, demo::Mode});
        return CSettingScreen::OnInitDialog();
    }
};

TEST_F(SettingScreenPattern, FieldsDeclaredWhenTheScreenOpensWorkLikeOthers) {
    EXPECT_TRUE(ScreenFixture::Open<CLateScreen>(kNumber, [&](CLateScreen&) {
        EXPECT_EQ(Text(10201), "05");
        Focus(10104);
        Control<CEditTicketCtrl>(10104)->InsertText("Ｚ"_sj);
        Register();
    }));
    std::vector<TYPE_MENU_CHAR> cells;
    Data().GetCharRecord(demo::Ticket, cells);
    EXPECT_EQ(cp932::ToUtf8Lossy(CDataConfig::CharArrayToText(cells)), "Ｚ");
    EXPECT_TRUE(Registered());
}

// A stored 5 matches neither of the two entries: it shows as no selection, is no change and is
// kept on Register; choosing entry 1 then stores 1.
TEST_F(SettingScreenPattern, AComboWithEntriesOfItsOwnStoresThePosition) {
    Data().SetInt(demo::Mode, 5, 0);
    EXPECT_TRUE(ScreenFixture::Open<CLateScreen>(kNumber, [&](CLateScreen& s) {
        EXPECT_EQ(Selected(10301), -1);
        EXPECT_FALSE(s.IsChanged());
        Register();
    }));
    EXPECT_EQ(Stored(demo::Mode), 5);
    EXPECT_TRUE(ScreenFixture::Open<CLateScreen>(kNumber, [&](CLateScreen&) {
        Choose(10301, 1);
        Register();
    }));
    EXPECT_EQ(Stored(demo::Mode), 1);
}

} // namespace
