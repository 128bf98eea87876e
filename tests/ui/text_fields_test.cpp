// The text fields: CP932 byte limits and kept bytes of every edit, the
// alphanumeric check, the full-width field and the numeric combo box.
#include "support/ui/modal_driver.h"
#include "support/ui/recording_dialog.h"
#include "platform/cp932.h"
#include "ui/controls/address_ctrl.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/edit_english_nmeric_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/framework/qt_ime_control.h"
#include "ui/framework/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One control of each kind, each at its own id. The fixture and the tests look the controls up by
// these ids.
constexpr DlgItem kItems[] = {
    {10204, Kind::Edit, "", 5, 5, 80, 13},
    {10211, Kind::EditEnglish, "", 5, 20, 80, 13},
    {10212, Kind::EditBox, "", 5, 35, 80, 13},
    {10301, Kind::ComboNumeric, "", 5, 50, 40, 80},
    {10201, Kind::EditNumeric, "", 5, 65, 40, 13},
    {1009, Kind::AddressCtrl, "", 5, 80, 100, 13},
    {1181, Kind::ListBoxCtrl, "", 110, 5, 60, 40},
};
constexpr DlgTemplate kTemplate{.number = 995, .cx = 180, .cy = 100, .items = kItems};

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

class TextFields : public ::testing::Test {
protected:
    // ShowActive must succeed so that setFocus and GotoDlgCtrl move the real focus. The four
    // control pointers are fetched once for every test.
    void SetUp() override {
        dialog.Create(nullptr);
        ASSERT_TRUE(ShowActive(&dialog));
        plain = dialog.Ctrl<CEditField>(10204);
        english = dialog.Ctrl<CEditEnglishNmericCtrl>(10211);
        name = dialog.Ctrl<CEditBox>(10212);
        combo = dialog.Ctrl<CComboBoxNumericCtrl>(10301);
    }
    // Types `text` one character at a time, as keys carrying that text
    // (QTest only types ASCII).
    static void Type(QWidget* w, const QString& text) {
        // Each UCS-4 code point is sent as a single key-press event with key code 0 and no
        // release. A character outside the basic plane therefore arrives whole rather than as two
        // halves.
        for (const char32_t c : text.toUcs4()) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
            QApplication::sendEvent(w, &press);
        }
    }
    // Sends an input-method event that carries only a commit string and no preedit text.
    static void Commit(QWidget* w, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(w, &event);
    }
    CRecordingDialog dialog{kTemplate};
    CEditField* plain = nullptr;
    CEditEnglishNmericCtrl* english = nullptr;
    CEditBox* name = nullptr;
    CComboBoxNumericCtrl* combo = nullptr;
};

} // namespace

TEST_F(TextFields, TheLimitCountsCp932Bytes) {
    // The limit of 4 is counted in CP932 bytes, not characters.
    plain->SetLimitText(4);
    plain->setFocus();
    Type(plain, Q("abｱ")); // three bytes: ｱ is a single byte
    Type(plain, Q("あ"));               // two more would make five
    EXPECT_EQ(Q("abｱ"), plain->text());
    QTest::keyClicks(plain, Q("z"));
    // GetText returns CP932 bytes: the 3 earlier bytes plus 'z' reach the limit of exactly 4.
    EXPECT_EQ("ab\xB1z", plain->GetText());
    plain->selectAll();
    // "あいう" would need 6 bytes over the selected text. Only "あい" (4 bytes) fits, so the paste is
    // cut at a whole character.
    plain->insert(Q("あいう")); // a paste keeps the whole characters that fit
    EXPECT_EQ(Q("あい"), plain->text());
}

TEST_F(TextFields, CharactersWithoutACp932FormNeverGetIn) {
    plain->setFocus();
    // The emoji and the euro sign have no CP932 form, so only 'a' and 'b' are kept.
    plain->insert(QString::fromUtf8("a\xF0\x9F\x98\x80" "b\xE2\x82\xAC"));
    EXPECT_EQ(Q("ab"), plain->text());
}

TEST_F(TextFields, TextTheUserDidNotTouchKeepsItsBytes) {
    // 0xFA54 comes back from Unicode as 0x81CA: untouched text must not change.
    const std::string stored = "\xFA\x54" "A";
    // SetText and SetDlgItemText must both return the stored bytes unchanged.
    plain->SetText(stored);
    EXPECT_EQ(stored, plain->GetText());
    dialog.SetDlgItemText(10204, stored);
    EXPECT_EQ(stored, dialog.GetDlgItemText(10204));
    plain->setFocus();
    plain->end(false);
    // Typing 'B' counts as an edit, so the whole text is converted again from its Unicode form.
    // The expected bytes are therefore built from "￢AB".
    QTest::keyClicks(plain, Q("B"));
    std::string edited;
    ASSERT_TRUE(cp932::FromUtf8("￢AB", edited));
    EXPECT_EQ(edited, plain->GetText()) << "an edited text is converted back";
}

TEST_F(TextFields, CheckTextAcceptsAsciiLettersDigitsAndTheAsterisk) {
    const std::tuple<const char*, bool, bool> cases[] = {
        // text, valid with "*", valid without
        {"AB*9", true, false},
        {"AB-9", false, false},
        {"Ab09", true, true},
        {"", true, true},
        {"ＡＢ", false, false},
        {"A B", false, false},
    };
    // The same text is checked twice, once with the asterisk allowed and once without. Only "*"
    // separates the two answers: the empty text passes both times, while '-', a space or
    // full-width letters fail both times.
    for (const auto& [text, withStar, withoutStar] : cases) {
        english->SetText(ToSj(Q(text)));
        english->SetAllowAsterisk(true);
        EXPECT_EQ(withStar, english->CheckText()) << text;
        english->SetAllowAsterisk(false);
        EXPECT_EQ(withoutStar, english->CheckText()) << text;
    }
}

TEST_F(TextFields, TheFullWidthFieldTurnsTypedCharactersFullWidth) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "ａ"}, {"Z", "Ｚ"}, {"5", "５"}, {" ", "　"}, {"ｶ", "カ"}, {"ｰ", "ー"},
        {"あ", "あ"}, {"①", "　"},           // outside JIS: a full-width space
        {"\xF0\x9F\x98\x80", "　"},           // no CP932 form at all
    };
    name->setFocus();
    // The field is emptied before each case, so each typed character is compared on its own.
    for (const auto& [typed, shown] : cases) {
        name->SetText("");
        Type(name, Q(typed));
        EXPECT_EQ(Q(shown), name->text()) << typed;
    }
}

TEST_F(TextFields, TheFullWidthFieldKeepsWholeCharactersThatFitItsBytes) {
    // A limit of 6 bytes holds three full-width characters of 2 bytes each.
    name->SetLimitText(6);
    name->setFocus();
    name->SetText("");
    Commit(name, Q("abcd")); // the input method's result, mapped like typing
    EXPECT_EQ(Q("ａｂｃ"), name->text());
    name->setSelection(1, 1);
    // The selected 'ｂ' frees 2 bytes, so only 'か' of "かな" fits. The cursor then stands after it,
    // at position 2.
    Commit(name, Q("かな"));
    EXPECT_EQ(Q("ａかｃ"), name->text()) << "the selection makes room for one";
    EXPECT_EQ(2, name->cursorPosition());
}

TEST_F(TextFields, TheFullWidthFieldRefusesToPasteAndLeavesTheClipboardAlone) {
    QApplication::clipboard()->setText(Q("abc"));
    name->setFocus();
    name->SetText("");
    // Neither Ctrl+V nor Shift+Insert may insert the clipboard text.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(QString(), name->text());

    // A keyboard context-menu event opens the field's own menu. Its entry labels are compared as
    // an ordered list, so an added, removed or reordered entry fails the test. The clipboard must
    // still hold "abc" afterwards.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), name->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(name, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(nullptr, menu);
    QStringList labels;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) labels << action->text();
    menu->close();
    EXPECT_EQ((QStringList{Q("元に戻す(&U)"), Q("切り取り(&T)"), Q("コピー(&C)"), Q("削除(&D)"),
                           Q("すべて選択(&A)")}),
              labels);
    EXPECT_EQ(Q("abc"), QApplication::clipboard()->text());
}

TEST_F(TextFields, FieldsOpenOrCloseTheInputMethodWhenFocused) {
    // With CQtImeControl installed, only the full-width field may enable the input method. Each
    // other control focused through GotoDlgCtrl must have it turned off. The control is removed at
    // the end so that later tests run without it.
    CQtImeControl ime;
    SetImeControl(&ime);
    name->setFocus();
    EXPECT_TRUE(name->testAttribute(Qt::WA_InputMethodEnabled));
    for (const int id : {10211, 10301, 10201, 1181}) {
        dialog.GotoDlgCtrl(id);
        EXPECT_FALSE(dialog.GetDlgItem(id)->testAttribute(Qt::WA_InputMethodEnabled)) << id;
    }
    SetImeControl(nullptr);
}

TEST_F(TextFields, TheNumericComboSelectsTheEntryOfATypedNumberOnLeaving) {
    // Entries "00" to "23", shown two digits wide with leading zeros.
    for (int h = 0; h < 24; ++h) combo->addItem(QString::asprintf("%02d", h));
    combo->SetWidth(2);
    combo->SetZeroPad(true);
    const std::pair<const char*, const char*> cases[] = {
        {"5", "05"}, {"17", "17"}, {"x", "00"}, {"", "00"}, {"123", "23"}, {"0", "00"}};
    for (const auto& [typed, selected] : cases) {
        combo->setFocus();
        combo->lineEdit()->selectAll();
        // An empty case presses Delete over the selection rather than typing nothing.
        if (*typed) QTest::keyClicks(combo, Q(typed)); else QTest::keyClick(combo, Qt::Key_Delete);
        // The log is cleared just before focus leaves, so the only message expected is the single
        // WM_USER_COMBO_KILLFOCUS from 10301.
        dialog.log.clear();
        dialog.GotoDlgCtrl(10201);
        EXPECT_EQ(selected, combo->GetSelText()) << typed;
        EXPECT_EQ(Q(selected), combo->currentText());
        EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_COMBO_KILLFOCUS, 10301, 0}}), dialog.UserMessages()) << typed;
    }
}

TEST_F(TextFields, SetSelTextFindsTheFirstEntryBeginningWithTheTextIgnoringCase) {
    // Matching is by a case-insensitive prefix in list order. "AP" therefore selects "Apple" ahead
    // of "apricot", a text with no match selects entry 0, and an empty combo gives "".
    combo->addItems({Q("Apple"), Q("apricot"), Q("Banana")});
    combo->SetSelText("AP");
    EXPECT_EQ("Apple", combo->GetSelText());
    combo->SetSelText("apr");
    EXPECT_EQ("apricot", combo->GetSelText());
    combo->SetSelText("cherry");
    EXPECT_EQ("Apple", combo->GetSelText()) << "no match selects entry 0";
    combo->clear();
    EXPECT_EQ("", combo->GetSelText());
    // The empty text selects the first entry, an entry without text too.
    combo->addItems({QString(), Q("00"), Q("01")});
    combo->setCurrentIndex(2);
    combo->SetSelText("");
    EXPECT_EQ(0, combo->currentIndex());
}

// After "01" is selected, the empty text must go back to the empty entry at index 0.
TEST_F(TextFields, SetSelTextOfTheEmptyTextSelectsAnEmptyFirstEntry) {
    combo->addItem(QString());
    combo->addItems({Q("00"), Q("01")});
    combo->SetSelText("01");
    combo->SetSelText("");
    EXPECT_EQ(0, combo->currentIndex());
    EXPECT_EQ("", combo->GetSelText());
}

TEST_F(TextFields, AChoiceInTheNumericComboIsReported) {
    combo->addItems({Q("00"), Q("01")});
    combo->setCurrentIndex(0);
    combo->setFocus();
    dialog.log.clear();
    // The Down key moves to entry 1 and must report exactly one WM_USER_COMBO_SELCHANGE from
    // 10301.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(1, combo->currentIndex());
    EXPECT_EQ((std::vector<LoggedMessage>{{WM_USER_COMBO_SELCHANGE, 10301, 0}}), dialog.UserMessages());
}

TEST_F(TextFields, TheAddressControlReadsFourBytesABlankFieldAsZero) {
    auto* address = dialog.Ctrl<CAddressCtrl>(1009);
    // All four fields are filled, so GetAddress returns 4 and gives the bytes back as set.
    address->SetAddress(192, 168, 0, 254);
    std::uint8_t a, b, c, d;
    EXPECT_EQ(4, address->GetAddress(a, b, c, d));
    EXPECT_EQ((std::array<int, 4>{192, 168, 0, 254}), (std::array<int, 4>{a, b, c, d}));
    address->ClearAddress();
    EXPECT_TRUE(address->IsBlank());
    address->Field(0)->setFocus();
    // Each '.' moves on to the next field, and 300 is read as 255. The fourth field stays blank,
    // so GetAddress counts 3 fields and gives a 0 for it.
    for (const char c : std::string("10.1.300")) QTest::keyClick(QApplication::focusWidget(), c);
    EXPECT_EQ(3, address->GetAddress(a, b, c, d));
    EXPECT_EQ((std::array<int, 4>{10, 1, 255, 0}), (std::array<int, 4>{a, b, c, d}));
}

// Digits and dots typed over a stored address give the typed address, however
// the third digits and the dots fall.
TEST_F(TextFields, TheAddressControlTakesTheTypedAddressOverAnyStoredOne) {
    struct Case {
        std::array<std::uint8_t, 4> stored;
        const char* typed;
        std::array<int, 4> expected;
    };
    const Case cases[] = {
        {{127, 0, 0, 1}, "192.168.100.200", {192, 168, 100, 200}},
        {{192, 168, 1, 1}, "127.0.0.1", {127, 0, 0, 1}},
        {{0, 0, 0, 0}, "10.20.30.40", {10, 20, 30, 40}},
        {{10, 20, 30, 40}, "255.255.255.0", {255, 255, 255, 0}},
        {{1, 2, 3, 4}, "192168100200", {192, 168, 100, 200}},
        {{255, 255, 255, 255}, "1.22.333.4", {1, 22, 255, 4}},
        {{172, 16, 5, 9}, "172.016.005.009", {172, 16, 5, 9}},
        {{8, 8, 8, 8}, "8.8.4.4", {8, 8, 4, 4}},
    };
    auto* address = dialog.Ctrl<CAddressCtrl>(1009);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        address->SetAddress(c.stored[0], c.stored[1], c.stored[2], c.stored[3]);
        dialog.GotoDlgCtrl(1009);
        // The stored address is typed over one key at a time into whichever field has focus. The
        // cases mix dots and a full third digit as ways of moving on. Leading zeros such as "016"
        // read as 16, and 333 reads as 255.
        for (const char* p = c.typed; *p; ++p) QTest::keyClick(QApplication::focusWidget(), *p);
        std::uint8_t a, b, cc, d;
        EXPECT_EQ(4, address->GetAddress(a, b, cc, d));
        EXPECT_EQ(c.expected, (std::array<int, 4>{a, b, cc, d}));
    }
}
