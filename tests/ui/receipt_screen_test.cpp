// Screen 15 (receipt): the base page with issue kind, active time and the
// pictures of ＫＸ－Ｐ, the two message pages, the tab passing, characters
// dropped on the base page, and a message that survives a settings file.
#include "support/ui/screen_fixture.h"

#include "files/file_io.h"
#include "model/common.h"
#include "model/keys.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c15_receipt.h"
#include "ui/shell/screen_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

using S = C15_Receipt;
using B = CReceiptBaseSetting;
// The screen number, used both to open the screen and to look it up in the registry.
constexpr int kNumber = 15;

class ReceiptScreen : public ScreenFixture {
  protected:
    // The result is true in these tests after an accepted Register and false when Register is
    // refused.
    bool Open(const std::function<void(S&)>& script) {
        return ScreenFixture::Open<S>(kNumber, script);
    }
    std::vector<TYPE_MENU_CHAR> Record(const char* key) {
        std::vector<TYPE_MENU_CHAR> cells;
        Data().GetCharRecord(key, cells);
        return cells;
    }
    // The ten stored comma lists of a character record, as bytes.
    std::vector<std::string> RecordBytes(const char* key) {
        std::vector<std::string> lists;
        // The index f follows key::kRecordSuffixes; the settings-file test compares lists 0, 2 to
        // 5 and 9 by these positions.
        for (int f = 0; f < static_cast<int>(key::kRecordSuffixes.size()); ++f)
            lists.push_back(Data().GetString(key::RecordKey(key, f)));
        return lists;
    }
};

TEST_F(ReceiptScreen, LoadsTheBasePageAndShowsEveryPage) {
    UseModel(1);
    // The issue kind selects a radio button by offset: a stored 2 must show as selection 2 with
    // the focus on IDC_ISSUE + 2.
    Data().SetInt(key::ReceiptIssue, 2, 0);
    Data().SetInt(key::ReceiptActiveTime, 30, 0);
    // Picture 2 is set to 3, which the combo box shows as item 3, "画像３". Index 2's vertical value
    // is 120 and index 1's horizontal value is 40.
    Data().SetIntAt(key::ReceiptBitMap, 2, 3, 0);
    Data().SetIntAt(key::ReceiptBitMapYTimes, 2, 120, 0);
    Data().SetIntAt(key::ReceiptBitMapXTimes, 1, 40, 0);
    Open([&](S& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "領収書");
        EXPECT_EQ(s.GetTabCtrl()->count(), 3);
        EXPECT_EQ(s.GetTabCtrl()->tabText(0).toStdString(), "　　基本設定　　");
        EXPECT_EQ(s.GetTabCtrl()->tabText(1).toStdString(), "メッセージ（上段）");
        EXPECT_EQ(s.GetTabCtrl()->tabText(2).toStdString(), "メッセージ（下段）");
        EXPECT_EQ(Selected(B::IDC_ISSUE), 2);
        EXPECT_EQ(Focused(), B::IDC_ISSUE + 2);
        EXPECT_EQ(Text(B::IDC_ACTIVE_TIME), "30");
        // The hint texts give the ranges 1 to 99, 0 to 200 and 0 to 54 that the wrong-field test
        // steps just outside.
        EXPECT_EQ(Text(B::IDC_ACTIVE_HINT), "秒（1～99）");
        EXPECT_EQ(Text(B::VerticalHintId(1)), "mm（0～200）");
        EXPECT_EQ(Text(B::HorizontalHintId(2)), "mm（0～54）");
        auto* picture = Control<QComboBox>(B::PictureId(2));
        ASSERT_EQ(picture->count(), 4);
        EXPECT_EQ(picture->itemText(0).toStdString(), "なし");
        EXPECT_EQ(picture->itemText(3).toStdString(), "画像３");
        EXPECT_EQ(Selected(B::PictureId(2)), 3);
        EXPECT_EQ(Text(B::VerticalId(2)), "120");
        EXPECT_EQ(Text(B::HorizontalId(1)), "40");
        // Both message pages have five lines of at most 140 characters.
        for (CMenuTicketLayout* page : {&s.UpperPage(), &s.LowerPage()}) {
            EXPECT_EQ(page->Editor()->Model().GetTicketLineCount(), 5);
            EXPECT_EQ(page->Editor()->Model().GetTicketMaxChars(), 140);
        }
        Snapshot("screen15_receipt_base");
        SelectPage(1);
        s.UpperPage().Editor()->InsertText("領収書"_sj);
        // The preview is refreshed so that the snapshot shows the inserted text.
        s.UpperPage().RefreshPreview();
        Snapshot("screen15_receipt_upper");
        SelectPage(2);
        Snapshot("screen15_receipt_lower");
    });
}

TEST_F(ReceiptScreen, OtherModelsShowThePicturesDisabledAndKeepThem) {
    for (int model : {2, 3}) {
        UseModel(model);
        Data().SetIntAt(key::ReceiptBitMapYTimes, 1, 999, 0); // outside the range: not checked
        Data().SetIntAt(key::ReceiptBitMap, 1, 2, 0);
        EXPECT_TRUE(Open([&](S&) {
            // Every listed control must be disabled on these models, the two given as plain
            // numbers included.
            for (int id : {B::PictureId(1), B::PictureId(2), B::VerticalId(1), B::HorizontalId(2),
                           10171, 10172, B::VerticalHintId(1)})
                EXPECT_FALSE(Usable(id)) << id;
            EXPECT_TRUE(Usable(B::IDC_ISSUE + 3));
            EXPECT_TRUE(Usable(B::IDC_ACTIVE_TIME));
            EXPECT_EQ(Selected(B::PictureId(1)), 2);
            if (model == 2)
                Snapshot("screen15_receipt_base_kx_q");
            // Choosing the first issue kind must be stored as 1.
            Click(B::IDC_ISSUE + 1);
            Register();
        })) << model;
        // The out-of-range 999 raises no message because disabled fields are not checked, and both
        // picture values are kept as they were.
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Stored(key::ReceiptIssue), 1);
        EXPECT_EQ(StoredAt(key::ReceiptBitMapYTimes, 1), 999);
        EXPECT_EQ(StoredAt(key::ReceiptBitMap, 1), 2);
    }
}

TEST_F(ReceiptScreen, TabEntersThePageAndShiftTabFromRegisterReachesItsLastField) {
    for (int model : {1, 2}) {
        UseModel(model);
        Data().SetInt(key::ReceiptIssue, 3, 0);
        Open([&](S& s) {
            Focus(IDC_TAB);
            QTest::keyClick(s.GetTabCtrl(), Qt::Key_Tab);
            EXPECT_EQ(Focused(), B::IDC_ISSUE + 3);
            Focus(IDC_REGISTER);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            // On model 1 the last field is the second horizontal box. With the pictures disabled
            // on model 2, Shift+Tab falls back to the active time.
            EXPECT_EQ(Focused(), model == 1 ? B::HorizontalId(2) : B::IDC_ACTIVE_TIME) << model;
            SelectPage(1);
            QTest::keyClick(s.GetTabCtrl(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), s.UpperPage().Editor());
        });
    }
}

TEST_F(ReceiptScreen, AWrongFieldIsReportedOnTheBasePage) {
    struct Case {
        int id;
        const char* text;
    };
    // Each case puts one value just outside its range: 0 below 1, 201 above 200, 55 above 54, and
    // 300 and 99 above their limits.
    for (const Case& c : {Case{B::IDC_ACTIVE_TIME, "0"}, Case{B::VerticalId(1), "201"},
                          Case{B::HorizontalId(1), "55"}, Case{B::VerticalId(2), "300"},
                          Case{B::HorizontalId(2), "99"}}) {
        UseModel(1);
        // Clearing the boxes leaves only this case's message in Messages.
        boxes.Clear();
        EXPECT_FALSE(Open([&](S&) {
            SetText(c.id, c.text);
            // Moving to another page before Register shows that a refused Register brings back
            // page 0 with the focus on the wrong field.
            SelectPage(2);
            Register();
            EXPECT_EQ(CurrentPage(), 0);
            EXPECT_EQ(Focused(), c.id);
        })) << c.id;
        EXPECT_EQ(Messages(), std::vector<std::string>{"入力項目に誤りがあります。"}) << c.id;
        EXPECT_FALSE(Registered());
    }
}

TEST_F(ReceiptScreen, APickedCharacterIsDroppedOnTheBasePage) {
    UseModel(1);
    const auto upper = Record(key::ReceiptUpChar);
    Open([&](S& s) {
        // Sent while the base page is shown, the special character has no page to go into; leaving
        // with Back must keep the upper record unchanged.
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF020, 16000000);
        Back();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(CDataConfig::IsMenuCharArrayEqual(Record(key::ReceiptUpChar), upper));

    Open([&](S& s) {
        SelectPage(2);
        // On the lower message page the same message inserts the character, so the first stored
        // cell holds 0xF025.
        s.SendMessage(WM_USER_INSERT_CHAR, 0xF025, 16000000);
        Register();
    });
    ASSERT_FALSE(Record(key::ReceiptLowChar).empty());
    EXPECT_EQ(CCommon::HexToInt(Record(key::ReceiptLowChar)[0].Char), 0xF025);
}

// The settings file writes every cell in its own notation (a bare special
// character code, the parameters of a plain character): what it reads back
// shows the same message, and a second save and read changes no byte.
TEST_F(ReceiptScreen, AMessageSurvivesASavedAndReopenedSettingsFile) {
    UseModel(1);
    std::vector<TYPE_MENU_CHAR> typed;
    Open([&](S& s) {
        SelectPage(1);
        CEditTicketCtrl* editor = s.UpperPage().Editor();
        editor->setFocus();
        editor->InsertText("毎度ありがとうございます"_sj);
        // A special character is appended after the plain text so the file must carry both
        // notations.
        editor->InsertSpecialChar(0xF021, 16000000);
        editor->GetTicketData(typed);
        Register();
    });
    ASSERT_TRUE(Registered());
    const std::vector<std::string> registered = RecordBytes(key::ReceiptUpChar);

    const std::string path = folder.File("RECEIPT.KXP");
    // The list tells SaveFile which parts to write; it is built from the settings tree's part ids.
    std::vector<TYPE_SETTING_MENU> parts{{0, 0}};
    for (int i = 0; i < CListItemConfig::kTreeLines; ++i) {
        const int part = Lists().m_settingMenuTree[static_cast<std::size_t>(i)].partId;
        if (part > 0 && part < 1000 && part != 49)
            parts.push_back({static_cast<std::uint8_t>(i), part});
    }
    // Reset by UseModel(1) between saving and reading, so the read alone must restore the record;
    // the check right after the reset proves the old bytes are gone.
    auto saveAndRead = [&] {
        ASSERT_EQ(app->m_fileIO.SaveFile(path, parts, {}, {}), 0);
        UseModel(1);
        ASSERT_NE(RecordBytes(key::ReceiptUpChar), registered);
        std::vector<std::uint8_t> bytes;
        ASSERT_EQ(CArchiveReader::LoadFile(path, bytes), 0);
        CArchiveReader reader(bytes);
        ASSERT_EQ(app->m_fileIO.ReadFile(reader), 1);
    };
    saveAndRead();
    const std::vector<std::string> read = RecordBytes(key::ReceiptUpChar);
    // Lists 1 and 6 to 8 are not compared byte for byte; the reopened screen below checks the
    // message through its text and cell types instead.
    EXPECT_EQ(read[0], registered[0]); // CharType
    for (std::size_t f = 2; f <= 5; ++f)
        EXPECT_EQ(read[f], registered[f]) << f; // Font .. Reverse
    EXPECT_EQ(read[9], registered[9]);          // ReturnPitch

    Open([&](S& s) {
        std::vector<TYPE_MENU_CHAR> shown;
        s.UpperPage().Editor()->GetTicketData(shown);
        ASSERT_EQ(shown.size(), typed.size());
        EXPECT_EQ(CDataConfig::CharArrayToText(shown), CDataConfig::CharArrayToText(typed));
        for (std::size_t i = 0; i < typed.size(); ++i) {
            EXPECT_EQ(shown[i].CharType, typed[i].CharType) << i;
            // The special character must sit at the same positions as when it was typed.
            EXPECT_EQ(CCommon::HexToInt(shown[i].Char) == 0xF021,
                      CCommon::HexToInt(typed[i].Char) == 0xF021)
                << i;
        }
        SelectPage(1);
        Snapshot("screen15_receipt_upper_reopened");
        Back();
    });
    EXPECT_TRUE(Messages().empty()); // shown as stored: nothing changed

    saveAndRead();
    // A second save and read must reproduce the first read's bytes exactly.
    EXPECT_EQ(RecordBytes(key::ReceiptUpChar), read);
}

TEST_F(ReceiptScreen, TheMainWindowOpensIt) {
    // The main window reaches screens through this registry, which must build a C15_Receipt for
    // number 15.
    const auto screen = CScreenRegistry::Instance().Create(kNumber);
    ASSERT_NE(dynamic_cast<S*>(screen.get()), nullptr);
}

} // namespace
