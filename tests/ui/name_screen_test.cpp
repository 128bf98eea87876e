// Screen 19 (names): ticket-text names and menu-group names, enabling by card
// payment and 2-action setting, the 16-dot special characters, and the menu
// groups offered at once after registering.
#include "support/ui/modal_driver.h"
#include "support/ui/screen_fixture.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c19_name.h"
#include "ui/screens/c23_00_special_char.h"
#include "ui/shell/screen_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

using S = C19_Name;
constexpr int kNumber = 19;

// Fixture for screen 19, with helpers to reach its ticket-text fields and to read names back as
// UTF-8.
class NameScreen : public ScreenFixture {
  protected:
    bool Open(const std::function<void(S&)>& script) {
        return ScreenFixture::Open<S>(kNumber, script);
    }
    CEditTicketCtrl* Ticket(int id) { return Control<CEditTicketCtrl>(id); }
    // The stored name of an indexed record as text (UTF-8).
    std::string StoredName(const char* key, int index) {
        std::vector<TYPE_MENU_CHAR> cells;
        // An index above 0 reads one entry of an indexed record; 0 or less reads the whole record.
        if (index > 0)
            Data().GetCharRecordAt(key, index, cells);
        else
            Data().GetCharRecord(key, cells);
        return cp932::ToUtf8Lossy(CDataConfig::CharArrayToText(cells));
    }
    std::string Trimmed(std::string text) {
        while (text.size() >= 3 && text.compare(text.size() - 3, 3, "　") == 0)
            text.resize(text.size() - 3);
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    }
};

TEST_F(NameScreen, EverythingIsUsableWithCardPaymentAndTwoActions) {
    UseModel(1, 1, 1);
    // Group names are indexed from 1 and shown from IDC_GROUP_FIRST, so index 3 appears in
    // IDC_GROUP_FIRST + 2.
    Data().SetStringAt(key::NameMenuGroup, 3, "麺類"_sj, 0);
    Open([&](S& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "各種名称");
        EXPECT_EQ(Text(10125), "（全角１０文字まで）");
        EXPECT_EQ(Text(10113), "標準価格　　　　：");
        EXPECT_EQ(Text(10120), "アクション３　　：");
        EXPECT_EQ(Text(S::IDC_GROUP_FIRST + 2), "麺類");
        for (int id = 10101; id <= 10109; ++id) {
            EXPECT_TRUE(Usable(id)) << id;
            // Every ticket-text name takes at most 10 characters.
            EXPECT_EQ(Ticket(id)->Model().GetTicketMaxChars(), 10) << id;
        }
        // The focus starts in the set-ticket name, so the button is usable.
        EXPECT_EQ(Focused(), 10101);
        EXPECT_TRUE(Usable(S::IDC_SPECIAL_CHAR));
        Focus(10104);
        Ticket(10104)->InsertText("特価"_sj);
        Snapshot("screen19_names");
        // Field 10104 is stored as entry 3 of NamePrice.
        Register();
    });
    EXPECT_TRUE(Registered());
    EXPECT_EQ(Trimmed(StoredName(key::NamePrice, 3)), "特価");
}

TEST_F(NameScreen, WithoutCardPaymentOrTwoActionsTheirNamesAreShownDisabledAndKept) {
    UseModel(1, 0, 0);
    std::vector<TYPE_MENU_CHAR> cells;
    // The raw cells of price A are kept to compare with what the disabled field shows.
    Data().GetCharRecordAt(key::NamePrice, 2, cells);
    const std::string priceA = StoredName(key::NamePrice, 2);
    const std::string action1 = StoredName(key::NameAction, 2);
    Open([&](S&) {
        EXPECT_TRUE(Usable(10102));
        for (int id : {10103, 10104, 10105, 10114, 10115, 10116, 10106, 10107, 10108, 10109, 10112,
                       10117, 10120})
            EXPECT_FALSE(Usable(id)) << id;
        std::vector<TYPE_MENU_CHAR> shown;
        Ticket(10103)->GetTicketData(shown);
        // A disabled field still shows its stored name, and registering writes it back unchanged,
        // as the checks after closing show.
        EXPECT_TRUE(CDataConfig::IsMenuCharArrayEqual(shown, cells));
        Snapshot("screen19_names_without_options");
        SetText(S::IDC_GROUP_FIRST, "軽食");
        Register();
    });
    EXPECT_TRUE(Registered());
    EXPECT_EQ(StoredName(key::NamePrice, 2), priceA);
    EXPECT_EQ(StoredName(key::NameAction, 2), action1);
    // Group 1 is written as a string record.
    EXPECT_EQ(cp932::ToUtf8Lossy(Data().GetStringAt(key::NameMenuGroup, 1)), "軽食");
}

TEST_F(NameScreen, TheSpecialCharacterButtonWaitsForATicketField) {
    UseModel(1, 1, 1);
    Open([&](S&) {
        // The button follows the focus: a group field disables it, a ticket-text field enables it,
        // and moving from a ticket field to Back disables it again.
        Focus(S::IDC_GROUP_FIRST);
        EXPECT_FALSE(Usable(S::IDC_SPECIAL_CHAR));
        Focus(10106);
        EXPECT_TRUE(Usable(S::IDC_SPECIAL_CHAR));
        Focus(S::IDC_GROUP_FIRST + 4);
        EXPECT_FALSE(Usable(S::IDC_SPECIAL_CHAR));
        Focus(10101);
        Focus(IDC_BACK);
        EXPECT_FALSE(Usable(S::IDC_SPECIAL_CHAR));
    });
}

TEST_F(NameScreen, ThePickerOffersOnlySixteenDotCharactersAndInsertsIntoTheRememberedField) {
    UseModel(1, 1, 1);
    // Empties NameAction entry 2, the record behind field 10107, so the 10-character limit leaves
    // room for the picked character.
    Data().SetCharRecordAt(key::NameAction, 2, {}, 0); // room for the character
    Open([&](S& s) {
        Focus(10107);
        // Processes pending events so the focus move is handled before the picker opens.
        QApplication::processEvents();
        int pickers = 0;
        // The first function clicks the button; the second handles each modal window that opens,
        // here the picker.
        DriveModalWindows(
            [&] { QTest::mouseClick(s.GetDlgItem(S::IDC_SPECIAL_CHAR), Qt::LeftButton); },
            [&](QWidget* window) {
                auto* picker = dynamic_cast<C23_00SpecialChar*>(window);
                ASSERT_NE(picker, nullptr);
                ++pickers;
                // Only the 16-dot characters are enabled, and every 24-dot button is disabled.
                for (int n = 0; n < C23_00SpecialChar::kCharCount; ++n) {
                    EXPECT_TRUE(picker->GetDlgItem(C23_00SpecialChar::kFirst16Id + n)->isEnabled());
                    EXPECT_FALSE(
                        picker->GetDlgItem(C23_00SpecialChar::kFirst24Id + n)->isEnabled());
                }
                // The third 16-dot button's character goes into the field that had the focus
                // before the picker opened, and the store gets it on register.
                dynamic_cast<QAbstractButton*>(
                    picker->GetDlgItem(C23_00SpecialChar::kFirst16Id + 2))
                    ->click();
            });
        EXPECT_EQ(pickers, 1);
        std::vector<TYPE_MENU_CHAR> cells;
        Ticket(10107)->GetTicketData(cells);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells[0].CharType, 1);
        EXPECT_EQ(CCommon::HexToInt(cells[0].Char), 0xF022);
        // The field has the focus again once the screen is active.
        EXPECT_EQ(s.focusWidget(), Ticket(10107));
        Register();
    });
    std::vector<TYPE_MENU_CHAR> stored;
    Data().GetCharRecordAt(key::NameAction, 2, stored);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(CCommon::HexToInt(stored[0].Char), 0xF022);
}

TEST_F(NameScreen, ARenamedMenuGroupIsOfferedAtOnce) {
    UseModel(1);
    Open([&](S&) {
        // Group 12 is renamed; after registering, the list has twelve items and item 11 carries
        // the new name with value 12.
        SetText(S::IDC_GROUP_FIRST + 11, "デザート");
        Register();
    });
    ASSERT_EQ(Lists().MenuGroupItems.size(), 12u);
    EXPECT_EQ(cp932::ToUtf8Lossy(Lists().MenuGroupItems[11].text), "デザート");
    EXPECT_EQ(Lists().MenuGroupItems[11].value, 12);
}

TEST_F(NameScreen, AGroupNameTakesTenFullWidthCharacters) {
    UseModel(1);
    Open([&](S&) {
        Type(S::IDC_GROUP_FIRST + 1, "abcdefghijkl");
        // Twelve ASCII letters are converted to full width and cut to ten.
        EXPECT_EQ(Text(S::IDC_GROUP_FIRST + 1), "ａｂｃｄｅｆｇｈｉｊ");
        Register();
    });
    EXPECT_EQ(cp932::ToUtf8Lossy(Data().GetStringAt(key::NameMenuGroup, 2)),
              "ａｂｃｄｅｆｇｈｉｊ");
}

TEST_F(NameScreen, BackWithoutChangesAsksNothing) {
    UseModel(1, 2, 3);
    // An unchanged screen closes on Back with no question and no register, so Open returns true.
    EXPECT_TRUE(Open([&](S&) { Back(); }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Registered());
}

TEST_F(NameScreen, TheMainWindowOpensIt) {
    const auto screen = CScreenRegistry::Instance().Create(kNumber);
    ASSERT_NE(dynamic_cast<S*>(screen.get()), nullptr);
}

} // namespace
