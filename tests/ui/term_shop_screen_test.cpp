// The setting-screen pattern on screen 1 (terminal and shop): back and
// register, the changed question, field checks, and the main window's caption.
#include "support/ui/artifacts.h"
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c01_term_shop.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// The text colour that the main window's screen button must take once screen 1 has registered a
// change.
constexpr COLORREF kRed = RGB(238, 0, 0);

class TermShopScreen : public ShellFixture {
protected:
    // A terminal number of 5 and a shop code of 123 are stored, so each test can tell stored
    // values from typed ones.
    TermShopScreen() {
        app->m_dataInit.InitAll(1, 0, 0);
        app->m_data.SetInt(key::TermNo, 5, 0);
        app->m_data.SetInt(key::ShopCode, 123, 0);
    }

    // Runs screen 1; `script` runs while it is open. Returns whether it closed by itself.
    bool Run(const std::function<void(C01_Term_Shop&)>& script) {
        // closedByScript is read right after the script runs. If the screen is still visible,
        // EndDialog(0) closes it so that DriveModal can return, and Run reports false.
        C01_Term_Shop screen;
        screen.SetScreenNumber(1);
        bool closedByScript = true;
        DriveModal(screen, [&] {
            script(screen);
            closedByScript = !screen.isVisible();
            if (!closedByScript) screen.EndDialog(0);
        });
        return closedByScript;
    }

    // Returns null when the id is not a CEditNumericCtrl. The callers use the result without
    // checking it.
    static CEditNumericCtrl* Numeric(C01_Term_Shop& s, int id) {
        return dynamic_cast<CEditNumericCtrl*>(s.GetDlgItem(id));
    }
    static void Press(C01_Term_Shop& s, int id) { QTest::mouseClick(s.GetDlgItem(id), Qt::LeftButton); }
    // Types `text` into a numeric field as the user would.
    static void Type(C01_Term_Shop& s, int id, const char* text) {
        CEditNumericCtrl* edit = Numeric(s, id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    // True when screen 1's changed mark is set in the store.
    bool Flag() const { return app->m_data.IsScreenChanged(1) != 0; }
};

// The stored 5 shows as "005" and 123 as "000123", padded to three and six digits. No ticket field
// has focus yet, so the remembered field is -1.
TEST_F(TermShopScreen, LoadsValuesAndHintsFromTheStore) {
    Run([&](C01_Term_Shop& s) {
        EXPECT_EQ(Numeric(s, 10201)->text().toStdString(), "005");
        EXPECT_EQ(Numeric(s, 10202)->text().toStdString(), "000123");
        EXPECT_EQ(cp932::ToUtf8Lossy(s.GetDlgItemText(10101)), "号機（001～999）");
        EXPECT_EQ(cp932::ToUtf8Lossy(s.GetDlgItemText(10102)), "（全角２４文字まで）");
        EXPECT_EQ(s.windowTitle().toStdString(), "号機／店舗");
        EXPECT_EQ(s.GetRememberedField(), -1);
    });
}

TEST_F(TermShopScreen, BackWithoutChangesClosesWithoutAskingOrMarking) {
    EXPECT_TRUE(Run([&](C01_Term_Shop& s) { Press(s, IDC_BACK); }));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(Flag());
}

// The 9 is typed over again with "005". Back must treat the screen as unchanged because the value
// matches the store, so no question box appears.
TEST_F(TermShopScreen, AValueChangedBackCountsAsUnchanged) {
    EXPECT_TRUE(Run([&](C01_Term_Shop& s) {
        Type(s, 10201, "9");
        Type(s, 10201, "005");
        Press(s, IDC_BACK);
    }));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(Flag());
}

// An emptied terminal-number field is stored as the key's range minimum, which is 1, and the
// screen is marked as changed.
TEST_F(TermShopScreen, AnEmptiedNumericFieldIsStoredAsItsMinimum) {
    EXPECT_TRUE(Run([&](C01_Term_Shop& s) {
        Type(s, 10201, "");
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(app->m_data.GetInt(key::TermNo), app->m_data.GetRangeMin(key::TermNo));
    EXPECT_EQ(app->m_data.GetInt(key::TermNo), 1);
    EXPECT_TRUE(Flag());
}

// Both fields hold 0, yet only one error box with MB_OK | MB_ICONSTOP is expected. Focus moves to
// 10201, the first bad field, and 10202 keeps the text as typed. Nothing is stored and the screen
// stays open.
TEST_F(TermShopScreen, TwoWrongFieldsReportOnceAndFocusTermNo) {
    EXPECT_FALSE(Run([&](C01_Term_Shop& s) {
        Numeric(s, 10201)->setText("0");
        Numeric(s, 10202)->setText("0");
        Press(s, IDC_REGISTER);
        EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(10201));
        EXPECT_EQ(Numeric(s, 10202)->text().toStdString(), "0");
    }));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(app->m_data.GetInt(key::TermNo), 5);
    EXPECT_FALSE(Flag());
}

// The shop code is a plain numeric field: a sign can be typed and is then
// refused by the check; the terminal number takes digits only.
TEST_F(TermShopScreen, AShopCodeWithASignIsTypedAndThenRefused) {
    // The terminal number is right-aligned and drops the typed sign, so "-7" becomes "7". The shop
    // code keeps "-12", and registering refuses it and moves focus to 10202.
    EXPECT_FALSE(Run([&](C01_Term_Shop& s) {
        EXPECT_FALSE(Numeric(s, 10202)->alignment() & Qt::AlignRight);
        EXPECT_TRUE(Numeric(s, 10201)->alignment() & Qt::AlignRight);
        Type(s, 10201, "-7");
        EXPECT_EQ(Numeric(s, 10201)->text().toStdString(), "7");
        Type(s, 10202, "-12");
        EXPECT_EQ(Numeric(s, 10202)->text().toStdString(), "-12");
        Press(s, IDC_REGISTER);
        EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(10202));
    }));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"入力項目に誤りがあります。"});
    EXPECT_EQ(app->m_data.GetInt(key::ShopCode), 123);
    EXPECT_EQ(app->m_data.GetInt(key::TermNo), 5);
}

// Answering Yes runs the same checks as Register. The bad shop code therefore adds the error box
// after the question, the screen stays open and the flag stays clear.
TEST_F(TermShopScreen, YesWithBadInputStaysOpenAndStoresNothing) {
    boxes.Answer(IDYES);
    EXPECT_FALSE(Run([&](C01_Term_Shop& s) {
        Numeric(s, 10202)->setText("0");
        Press(s, IDC_BACK);
    }));
    EXPECT_EQ(boxes.TextsUtf8(), (std::vector<std::string>{
                                     "設定データが変更されています、設定データを登録しますか？",
                                     "入力項目に誤りがあります。"}));
    EXPECT_EQ(boxes.Boxes()[0].type, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(app->m_data.GetInt(key::ShopCode), 123);
    EXPECT_FALSE(Flag());
}

// Before each case the stored value, the flag and the box log are reset, so every case asks
// exactly one question. No closes without storing, Cancel keeps the screen open, and Yes stores
// 42, marks the screen and closes.
TEST_F(TermShopScreen, AnswersToTheQuestion) {
    struct Case {
        int answer;
        bool closes;
        int stored;
        bool flag;
    };
    for (const Case& c : {Case{IDNO, true, 5, false}, Case{IDCANCEL, false, 5, false},
                          Case{IDYES, true, 42, true}}) {
        app->m_data.SetInt(key::TermNo, 5, 0);
        app->m_data.SetScreenChanged(1, 0);
        boxes.Clear();
        boxes.Answer(c.answer);
        EXPECT_EQ(Run([&](C01_Term_Shop& s) {
                      Type(s, 10201, "42");
                      Press(s, IDC_BACK);
                  }),
                  c.closes)
            << c.answer;
        EXPECT_EQ(boxes.Boxes().size(), 1u) << c.answer;
        EXPECT_EQ(app->m_data.GetInt(key::TermNo), c.stored) << c.answer;
        EXPECT_EQ(Flag(), c.flag) << c.answer;
    }
}

// Focusing the shop name (10104) remembers field 0 and enables the special-character button.
// Moving focus to a numeric field forgets the field and disables the button again. Registering
// must store the two typed characters as at least two cells.
TEST_F(TermShopScreen, ATicketTextIsStoredOnRegister) {
    EXPECT_TRUE(Run([&](C01_Term_Shop& s) {
        auto* shopName = dynamic_cast<CEditTicketCtrl*>(s.GetDlgItem(10104));
        ASSERT_NE(shopName, nullptr);
        shopName->setFocus();
        EXPECT_EQ(s.GetRememberedField(), 0);
        EXPECT_TRUE(s.GetDlgItem(C01_Term_Shop::kSpecialCharId)->isEnabled());
        shopName->InsertText("ＡＢ"_sj);
        Numeric(s, 10201)->setFocus();
        EXPECT_EQ(s.GetRememberedField(), -1);
        EXPECT_FALSE(s.GetDlgItem(C01_Term_Shop::kSpecialCharId)->isEnabled());
        Press(s, IDC_REGISTER);
    }));
    std::vector<TYPE_MENU_CHAR> cells;
    app->m_data.GetCharRecord(key::ShopName, cells);
    EXPECT_GE(cells.size(), 2u);
    EXPECT_TRUE(Flag());
}

// Focusing 10106 remembers field 2 each time. Each of the four non-ticket controls must then reset
// the remembered field to -1 and disable the button.
TEST_F(TermShopScreen, SpecialCharButtonFollowsTheFocus) {
    Run([&](C01_Term_Shop& s) {
        QWidget* button = s.GetDlgItem(C01_Term_Shop::kSpecialCharId);
        EXPECT_FALSE(button->isEnabled());
        for (int id : {10201, 10202, IDC_REGISTER, IDC_BACK}) {
            s.GetDlgItem(10106)->setFocus();
            EXPECT_EQ(s.GetRememberedField(), 2) << id;
            EXPECT_TRUE(button->isEnabled()) << id;
            s.GetDlgItem(id)->setFocus();
            EXPECT_EQ(s.GetRememberedField(), -1) << id;
            EXPECT_FALSE(button->isEnabled()) << id;
        }
    });
}

// The message is sent directly, as the picker would send it. The code goes into the address field
// (remembered field 1), and the shop name stays empty. The screen then counts as changed.
TEST_F(TermShopScreen, APickedCharacterGoesIntoTheRememberedField) {
    Run([&](C01_Term_Shop& s) {
        auto* address = dynamic_cast<CEditTicketCtrl*>(s.GetDlgItem(10105));
        address->setFocus();
        ASSERT_EQ(s.GetRememberedField(), 1);
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF033, 24000000);
        std::vector<TYPE_MENU_CHAR> cells;
        address->GetTicketData(cells);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(CCommon::HexToInt(cells[0].Char), 0xF033);
        auto* name = dynamic_cast<CEditTicketCtrl*>(s.GetDlgItem(10104));
        EXPECT_EQ(name->GetCharCount(), 0);
        EXPECT_TRUE(s.IsChanged());
    });
}

// close() ends the screen without the changed question, so the typed 42 is dropped and the store
// keeps 5.
TEST_F(TermShopScreen, CloseBoxClosesWithoutAskingOrStoring) {
    EXPECT_TRUE(Run([&](C01_Term_Shop& s) {
        Type(s, 10201, "42");
        s.close();
    }));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(app->m_data.GetInt(key::TermNo), 5);
}

// WM_USER_ACTIVATE_FIELD with IDC_SCREEN_FIRST + 0 opens screen 1 as a nested modal window. Other
// windows passed to the callback are skipped. After registering 77, screen button 0 must turn
// kRed.
TEST_F(TermShopScreen, MainWindowButtonTurnsRedAfterRegistering) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        EXPECT_NE(dlg.ScreenButton(0)->GetTextColor(), kRed);
        DriveModalWindows(
            [&] { dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST + 0, 0); },
            [&](QWidget* w) {
                auto* screen = dynamic_cast<C01_Term_Shop*>(w);
                if (!screen) return;
                Type(*screen, 10201, "77");
                Press(*screen, IDC_REGISTER);
            });
        EXPECT_EQ(app->m_data.GetInt(key::TermNo), 77);
        EXPECT_EQ(dlg.ScreenButton(0)->GetTextColor(), kRed);
    });
}

TEST_F(TermShopScreen, WritesAPictureOfTheScreen) {
    Run([&](C01_Term_Shop& s) {
        QTest::qWait(30);
        SaveArtifact(s, QStringLiteral("screen01_term_shop.png"));
    });
}

} // namespace
