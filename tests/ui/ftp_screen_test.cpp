// The FTP screen (37) and its credentials dialog: ports, the login with the
// storage password, masked passwords, the scheduled times.
#include "support/ui/artifact.h"
#include "support/ui/modal_driver.h"
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/screens/c37_ftp.h"
#include "ui/screens/ftp_password.h"
#include "ui/shell/screen_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
// Expected text for malformed fields and bad times; the refusal tables and the credentials check
// compare Messages() against this same constant.
const std::string kInputError = "入力項目に誤りがあります。";
// Expected when ログイン is pressed with an empty or non-matching storage-password entry; each test
// that triggers it expects exactly one copy in Messages().
const std::string kLoginRefused =
    "入力されたパスワードでログインできませんでした。再入力してください。";

class FtpScreen : public ScreenFixture {
  protected:
    // Runs for each TEST_F before its body, so every Data() write in a test lands on model 1
    // unless the test switches models.
    FtpScreen() { UseModel(1); }

    // Presses ログイン; `script` runs while the credentials dialog is open.
    // Returns whether the dialog opened.
    bool LogIn(const std::function<void(CFtpPassword&)>& script) {
        // Set only when a CFtpPassword window appears. A refused login shows only a message box,
        // which the handler skips, so LogIn then returns false.
        bool opened = false;
        // The first lambda presses ログイン; the second receives the windows that appear while that
        // press runs.
        DriveModalWindows([&] { Press(C37_Ftp::kLoginId); },
                          [&](QWidget* window) {
                              auto* dialog = dynamic_cast<CFtpPassword*>(window);
                              if (!dialog)
                                  return;
                              opened = true;
                              script(*dialog);
                              // If the script left the dialog open, for example after an input
                              // error, it is ended with IDCANCEL so that control returns to the
                              // screen's script.
                              if (dialog->isVisible())
                                  dialog->EndDialog(IDCANCEL);
                          });
        return opened;
    }
    // The dynamic_cast yields nullptr for a control that is not a QLineEdit; TypeIn and TextIn
    // dereference the result, so only edit-box ids may be passed.
    static QLineEdit* Edit(CFtpPassword& d, int id) {
        return dynamic_cast<QLineEdit*>(d.GetDlgItem(id));
    }
    static void TypeIn(CFtpPassword& d, int id, const char* text) {
        QLineEdit* edit = Edit(d, id);
        // Select-all and Delete run before typing so the new text replaces what the dialog
        // prefilled (for example the stored ID) instead of being appended to it.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static void PressIn(CFtpPassword& d, int id) {
        // A real mouse click, so the button's own click handling decides whether the dialog
        // closes.
        QTest::mouseClick(d.GetDlgItem(id), Qt::LeftButton);
    }
    static std::string TextIn(CFtpPassword& d, int id) { return Edit(d, id)->text().toStdString(); }

    // Picks hh:mm in a pair of boxes (-1: the empty entry).
    void ChooseTime(int hourId, int minuteId, int hour, int minute) {
        // Combo index is value + 1 because index 0 is the empty entry: -1 picks index 0, hour 8
        // picks index 9, minute 59 picks index 60. This matches the counts of 25 and 61 checked in
        // the factory test.
        Choose(hourId, hour + 1);
        Choose(minuteId, minute + 1);
    }
    // What the user does, and the message and focus 登録 answers with.
    struct Refusal {
        // Label passed to SCOPED_TRACE so a failing case can be told apart.
        const char* what;
        // Runs inside the open screen before 登録 is pressed.
        std::function<void()> set;
        // The single message 登録 is expected to show.
        std::string message;
        // Control id expected to hold focus after the refusal.
        int focus;
    };
    // Expects the screen to stay open, focus on r.focus, exactly r.message and nothing registered.
    // Cases run one after another in a single test.
    void ExpectRefused(const Refusal& r) {
        SCOPED_TRACE(r.what);
        // Cleared so that messages from an earlier case in the same test are not compared.
        boxes.Clear();
        EXPECT_FALSE(Open<C37_Ftp>(37, [&](C37_Ftp&) {
            r.set();
            Register();
            EXPECT_EQ(Focused(), r.focus);
        }));
        EXPECT_EQ(Messages(), Strings{r.message});
        EXPECT_FALSE(Registered());
    }
    std::string StoredTime(int index) {
        // Reads the FtpSetTime slot at index (tests use 1..12) and converts it from CP932 to
        // UTF-8. An unused slot reads back as "".
        return cp932::ToUtf8Lossy(Data().GetStringAt(key::FtpSetTime, index));
    }
    // Writes the three login strings straight into the data before the screen opens, as if a login
    // had been registered earlier.
    void StoreLogin(const char* id, const char* password, const char* savePassword) {
        Data().SetString(key::FtpPcID, id, 0);
        Data().SetString(key::FtpPcPassWord, password, 0);
        Data().SetString(key::FtpPcSavePassWord, savePassword, 0);
    }
};

TEST_F(FtpScreen, ShowsTheFactoryValuesWithThePasswordsMasked) {
    Open<C37_Ftp>(37, [&](C37_Ftp& s) {
        EXPECT_EQ(s.windowTitle().toStdString(), "FTP");
        EXPECT_EQ(Text(10201), "21");
        EXPECT_EQ(Text(10202), "20");
        EXPECT_EQ(Text(10203), "21");
        EXPECT_EQ(Text(10210), "3");
        EXPECT_EQ(Text(10211), "10");
        EXPECT_EQ(Selected(10401), 0);
        EXPECT_EQ(Selected(1279), 0);
        EXPECT_EQ(Selected(1280), 0);
        // 25 = 24 hours plus the empty entry; 61 = 60 minutes plus the empty entry.
        EXPECT_EQ(Control<QComboBox>(C37_Ftp::kSendHourId)->count(), 25);
        EXPECT_EQ(Control<QComboBox>(C37_Ftp::kSendMinuteId)->count(), 61);
        // All twelve scheduled-time pairs start on the empty entry.
        for (int i = 1; i <= 12; ++i) {
            EXPECT_EQ(Selected(C37_Ftp::HourId(i)), 0);
            EXPECT_EQ(Selected(C37_Ftp::MinuteId(i)), 0);
        }
        EXPECT_EQ(Control<QComboBox>(C37_Ftp::HourId(1))->itemText(24).toStdString(), "23");
        EXPECT_EQ(Control<QComboBox>(C37_Ftp::MinuteId(12))->itemText(60).toStdString(), "59");
        EXPECT_EQ(Text(10513), "販売時間帯設定");
        // Both the password field 10205 and the storage-password entry mask their text.
        for (int id : {10205, C37_Ftp::kEntryId})
            EXPECT_EQ(Control<QLineEdit>(id)->echoMode(), QLineEdit::Password) << id;
        // Values are filled in before Snapshot so the picture shows masked text and chosen times.
        Type(10205, "secret");
        Type(C37_Ftp::kEntryId, "key");
        ChooseTime(C37_Ftp::HourId(1), C37_Ftp::MinuteId(1), 8, 30);
        ChooseTime(C37_Ftp::kSendHourId, C37_Ftp::kSendMinuteId, 23, 59);
        Snapshot("c37_ftp");
    });
}

TEST_F(FtpScreen, AnEmptyEntryNeverLogsIn) {
    EXPECT_FALSE(Open<C37_Ftp>(37, [&](C37_Ftp&) {
        // Pressed without LogIn because no dialog is expected; the refusal puts focus back on the
        // entry and the screen stays open.
        Press(C37_Ftp::kLoginId); // refused: no dialog opens
        EXPECT_EQ(Focused(), C37_Ftp::kEntryId);
    }));
    EXPECT_EQ(Messages(), Strings{kLoginRefused});
}

// No storage password is stored, so whatever is typed into the entry is offered as the storage
// password.
TEST_F(FtpScreen, AFirstLoginMakesTheEntryTheStoragePasswordWhenTheScreenRegisters) {
    EXPECT_TRUE(Open<C37_Ftp>(37, [&](C37_Ftp&) {
        Type(C37_Ftp::kEntryId, "abc");
        EXPECT_TRUE(LogIn([&](CFtpPassword& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "ユーザＩＤ・パスワード入力");
            EXPECT_EQ(TextIn(d, CFtpPassword::kIdId), "");
            // The entry "abc" is prefilled into the dialog's storage-password field, while the ID
            // starts empty.
            EXPECT_EQ(TextIn(d, CFtpPassword::kSavePasswordId), "abc");
            EXPECT_EQ(Edit(d, CFtpPassword::kIdId)->echoMode(), QLineEdit::Normal);
            EXPECT_EQ(Edit(d, CFtpPassword::kPasswordId)->echoMode(), QLineEdit::Password);
            EXPECT_EQ(Edit(d, CFtpPassword::kSavePasswordId)->echoMode(), QLineEdit::Password);
            TypeIn(d, CFtpPassword::kIdId, "user1");
            TypeIn(d, CFtpPassword::kPasswordId, "pass1");
            ASSERT_TRUE(SaveArtifactPicture(d, "c37_ftp_password.png"));
            // Accepts the dialog, which closes it. The screen then empties its entry, but the data
            // changes only on Register.
            PressIn(d, 1006);
            EXPECT_FALSE(d.isVisible());
        }));
        EXPECT_EQ(Text(C37_Ftp::kEntryId), "");
        EXPECT_EQ(StoredText(key::FtpPcID), ""); // only 登録 stores
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredText(key::FtpPcID), "user1");
    EXPECT_EQ(StoredText(key::FtpPcPassWord), "pass1");
    EXPECT_EQ(StoredText(key::FtpPcSavePassWord), "abc");
    EXPECT_TRUE(Registered());
}

TEST_F(FtpScreen, OnlyTheStoragePasswordOpensTheCredentials) {
    // The stored storage password key1 is the only entry that opens the dialog.
    StoreLogin("user1", "pass1", "key1");
    Open<C37_Ftp>(37, [&](C37_Ftp&) {
        Type(C37_Ftp::kEntryId, "other");
        // "other" does not match key1: it is refused and the entry emptied, giving the single
        // kLoginRefused checked at the end.
        Press(C37_Ftp::kLoginId); // refused: no dialog opens
        EXPECT_EQ(Text(C37_Ftp::kEntryId), "");
        Type(C37_Ftp::kEntryId, "key1");
        // The dialog opens prefilled with all three stored values.
        EXPECT_TRUE(LogIn([&](CFtpPassword& d) {
            EXPECT_EQ(TextIn(d, CFtpPassword::kIdId), "user1");
            EXPECT_EQ(TextIn(d, CFtpPassword::kPasswordId), "pass1");
            EXPECT_EQ(TextIn(d, CFtpPassword::kSavePasswordId), "key1");
            PressIn(d, 1006); // nothing changed: closes, the entry stays
        }));
        EXPECT_EQ(Text(C37_Ftp::kEntryId), "key1");
    });
    EXPECT_EQ(Messages(), Strings{kLoginRefused});
}

TEST_F(FtpScreen, TheCredentialsTakeLettersAndDigitsOnly) {
    StoreLogin("", "", "key1");
    Open<C37_Ftp>(37, [&](C37_Ftp& s) {
        Type(C37_Ftp::kEntryId, "key1");
        LogIn([&](CFtpPassword& d) {
            // The asterisk makes 1006 answer with kInputError, leaving the dialog open with focus
            // on the password field.
            TypeIn(d, CFtpPassword::kPasswordId, "a*b");
            PressIn(d, 1006);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), d.GetDlgItem(CFtpPassword::kPasswordId));
        });
        // The stored password was "", and the refused input never reached the screen's Login.
        EXPECT_EQ(s.Login().password, "");
    });
    EXPECT_EQ(Messages(), Strings{kInputError});
}

TEST_F(FtpScreen, BackFromTheCredentialsAsksAndNoLeavesTheScreensTexts) {
    StoreLogin("user1", "pass1", "key1");
    Open<C37_Ftp>(37, [&](C37_Ftp& s) {
        Type(C37_Ftp::kEntryId, "key1");
        // Queued before LogIn because the question is asked while the dialog is open.
        Answer(IDNO);
        LogIn([&](CFtpPassword& d) {
            TypeIn(d, CFtpPassword::kIdId, "user2");
            // With IDNO, the dialog's edits are dropped (the id stays user1) and the screen's
            // entry is emptied.
            PressIn(d, 1007);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(s.Login().id, "user1");
        EXPECT_EQ(Text(C37_Ftp::kEntryId), "");

        Type(C37_Ftp::kEntryId, "key1");
        Answer(IDYES);
        LogIn([&](CFtpPassword& d) {
            TypeIn(d, CFtpPassword::kIdId, "user3");
            PressIn(d, 1007);
        });
        // IDYES keeps user3 in the screen's Login, but only on the screen: the stored ID stays
        // user1 because nothing registers.
        EXPECT_EQ(s.Login().id, "user3");
    });
    EXPECT_EQ(Messages(), (Strings{"設定データが変更されています、設定データを変更しますか？",
                                   "設定データが変更されています、設定データを変更しますか？"}));
    EXPECT_EQ(StoredText(key::FtpPcID), "user1");
}

TEST_F(FtpScreen, EscOnTheDialogsButtonsClosesItWithoutAskingOrEmptyingTheEntry) {
    StoreLogin("user1", "pass1", "key1");
    Open<C37_Ftp>(37, [&](C37_Ftp& s) {
        Type(C37_Ftp::kEntryId, "key1");
        LogIn([&](CFtpPassword& d) {
            TypeIn(d, CFtpPassword::kIdId, "user2");
            d.GetDlgItem(1007)->setFocus();
            // Escape on the focused 1007 button closes the dialog without the question that a
            // click on 1007 asks, and the entry keeps key1.
            QTest::keyClick(d.GetDlgItem(1007), Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(s.Login().id, "user1");
        EXPECT_EQ(Text(C37_Ftp::kEntryId), "key1");
    });
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FtpScreen, ClearingTheStoragePasswordTakesEffectOnlyWhenRegistered) {
    StoreLogin("user1", "pass1", "key1");
    EXPECT_TRUE(Open<C37_Ftp>(37, [&](C37_Ftp&) {
        // Confirms the clear question; the later IDNO answers the register question that Back
        // asks, so the first round stores nothing.
        Answer(IDYES);
        Press(C37_Ftp::kClearId);
        Answer(IDNO);
        Back();
    }));
    EXPECT_EQ(StoredText(key::FtpPcSavePassWord), "key1");
    EXPECT_EQ(StoredText(key::FtpPcID), "user1");

    EXPECT_TRUE(Open<C37_Ftp>(37, [&](C37_Ftp&) {
        Answer(IDYES);
        Press(C37_Ftp::kClearId);
        Register();
    }));
    EXPECT_EQ(StoredText(key::FtpPcID), "");
    EXPECT_EQ(StoredText(key::FtpPcPassWord), "");
    EXPECT_EQ(StoredText(key::FtpPcSavePassWord), "");
    // Order: clear question, the register question on Back in the first round, then the clear
    // question in the second round, which registers with no further question.
    EXPECT_EQ(Messages(),
              (Strings{"接続先ＰＣのユーザＩＤ、パスワードもクリアされます。クリアしますか？",
                       "設定データが変更されています、設定データを登録しますか？",
                       "接続先ＰＣのユーザＩＤ、パスワードもクリアされます。クリアしますか？"}));
}

TEST_F(FtpScreen, ScheduledTimesAreStoredInAscendingOrderWithTheEmptyLast) {
    EXPECT_TRUE(Open<C37_Ftp>(37, [&](C37_Ftp&) {
        // 12:00 goes in slot 1 and 8:30 in slot 3, leaving slot 2 empty. On registering, the times
        // are stored sorted as hhmm, "0830" then "1200", and every remaining slot is "".
        ChooseTime(C37_Ftp::HourId(1), C37_Ftp::MinuteId(1), 12, 0);
        ChooseTime(C37_Ftp::HourId(3), C37_Ftp::MinuteId(3), 8, 30);
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredTime(1), "0830");
    EXPECT_EQ(StoredTime(2), "1200");
    for (int i = 3; i <= 12; ++i)
        EXPECT_EQ(StoredTime(i), "") << i;
}

TEST_F(FtpScreen, TimeRulesFocusTheBoxAtFault) {
    // Equal times focus the first of the pair (slot 2); a send hour without a minute focuses the
    // minute box; a scheduled minute without an hour focuses the hour box.
    const Refusal cases[] = {
        {"two equal scheduled times",
         [this] {
             ChooseTime(C37_Ftp::HourId(2), C37_Ftp::MinuteId(2), 8, 30);
             ChooseTime(C37_Ftp::HourId(5), C37_Ftp::MinuteId(5), 8, 30);
         },
         kInputError, C37_Ftp::HourId(2)},
        {"send time without minute",
         [this] { ChooseTime(C37_Ftp::kSendHourId, C37_Ftp::kSendMinuteId, 10, -1); }, kInputError,
         C37_Ftp::kSendMinuteId},
        {"scheduled time without hour",
         [this] { ChooseTime(C37_Ftp::HourId(4), C37_Ftp::MinuteId(4), -1, 15); }, kInputError,
         C37_Ftp::HourId(4)},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
}

TEST_F(FtpScreen, ATypedHourSelectsItsTwoDigitEntry) {
    EXPECT_TRUE(Open<C37_Ftp>(37, [&](C37_Ftp&) {
        // A typed "7" and "5" become "07" and "05" once focus moves to 10210, and are stored
        // together as "0705".
        Type(C37_Ftp::kSendHourId, "7");
        Type(C37_Ftp::kSendMinuteId, "5");
        Focus(10210);
        EXPECT_EQ(Text(C37_Ftp::kSendHourId), "07");
        EXPECT_EQ(Text(C37_Ftp::kSendMinuteId), "05");
        Register();
    }));
    EXPECT_EQ(StoredText(key::FtpSendTime), "0705");
}

// A stored part no entry matches shows no choice (and is kept as it was).
TEST_F(FtpScreen, AStoredTimeNoEntryMatchesShowsNoChoice) {
    // Neither hour 25 nor minute 99 has an entry, so both boxes show no selection (-1) and empty
    // text; the valid "1230" is shown normally.
    Data().SetStringAt(key::FtpSetTime, 1, "2599", 0);
    Data().SetString(key::FtpSendTime, "1230", 0);
    Open<C37_Ftp>(37, [&](C37_Ftp&) {
        EXPECT_EQ(Selected(C37_Ftp::HourId(1)), -1);
        EXPECT_EQ(Selected(C37_Ftp::MinuteId(1)), -1);
        EXPECT_EQ(Text(C37_Ftp::HourId(1)), "");
        EXPECT_EQ(Text(C37_Ftp::kSendHourId), "12");
        EXPECT_EQ(Text(C37_Ftp::kSendMinuteId), "30");
    });
}

TEST_F(FtpScreen, FieldChecksRunInTheScreensOrder) {
    // Expected when 10202 matches another port; with the factory values, 10201 and 10203 are both
    // 21.
    const std::string portsRepeat = "券売機ポート設定が重複しています。";
    // Pairs of faults show which check runs first: a bad password (10205) wins over equal ports,
    // while equal ports win over upper PC port 0 (10203).
    const Refusal cases[] = {
        {"equal machine ports", [this] { Type(10202, "21"); }, portsRepeat, 10202},
        {"an asterisk in the ID", [this] { Type(10204, "ab*"); }, kInputError, 10204},
        {"a sign in the password before equal ports",
         [this] {
             Type(10202, "21");
             Type(10205, "p-w");
         },
         kInputError, 10205},
        {"upper PC port 0 after equal ports",
         [this] {
             Type(10202, "21");
             Type(10203, "0");
         },
         portsRepeat, 10202},
        {"machine port 0", [this] { Type(10201, "0"); }, kInputError, 10201},
        {"storage password entry with a blank",
         [this] {
             Type(10210, "5"); // the entry itself is no change
             // A blank inside the entry is refused with focus on the entry itself.
             Type(C37_Ftp::kEntryId, "a b");
         },
         kInputError, C37_Ftp::kEntryId},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
}

TEST_F(FtpScreen, TheUpperPcAddressIsComparedOnlyWhileTheFtpFunctionIsOn) {
    // Option 31 is set to 1, then to 0. Only with 1 is address 1009 compared and refused with
    // focus on it; with 0 the screen registers and closes.
    for (int option : {1, 0}) {
        SCOPED_TRACE(option);
        // Cleared on each pass so that option 0 can be expected to show no message.
        boxes.Clear();
        Data().SetIntAt(key::Option, 31, option, 0);
        const bool closed = Open<C37_Ftp>(37, [&](C37_Ftp&) {
            SetAddress(1009, 192, 168, 1, 1); // the machine's own address
            Register();
            if (option) {
                EXPECT_EQ(Focused(), 1009);
            }
        });
        EXPECT_EQ(closed, option == 0);
        EXPECT_EQ(Messages(), option ? Strings{"設定値が重複しています。"} : Strings{});
    }
}

TEST_F(FtpScreen, RegisterStoresTheMachineAndSendingSettings) {
    EXPECT_TRUE(Open<C37_Ftp>(37, [&](C37_Ftp&) {
        // Each field is set away from its factory value, and Register is expected to store each
        // one under its key with no message.
        Type(10201, "2121");
        Type(10204, "kx01");
        Type(10205, "pw01");
        Click(10412);
        Click(1281);
        SetAddress(1009, 10, 0, 0, 200);
        Type(10207, "total");
        Click(10402);
        ChooseTime(C37_Ftp::kSendHourId, C37_Ftp::kSendMinuteId, 23, 59);
        Type(10210, "9");
        Type(10211, "0");
        // The three ticks leave FtpFileKind 1 and 13 and FtpStatusKind 2 at 1, while FtpFileKind 2
        // and FtpStatusKind 1 stay 0.
        Tick(10501, true);
        Tick(10513, true);
        Tick(10515, true);
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(StoredAt(key::FtpKmPort, 1), 2121);
    EXPECT_EQ(StoredText(key::FtpKmID), "kx01");
    EXPECT_EQ(StoredText(key::FtpKmPassWord), "pw01");
    EXPECT_EQ(Stored(key::FtpKmMode), 1);
    EXPECT_EQ(Stored(key::FtpKmForm), 1);
    EXPECT_EQ(StoredText(key::FtpPcAddress), "10.0.0.200");
    EXPECT_EQ(cp932::ToUtf8Lossy(Data().GetStringAt(key::FtpFolder, 1)), "total");
    EXPECT_EQ(Stored(key::FtpSendTiming), 1);
    EXPECT_EQ(StoredText(key::FtpSendTime), "2359");
    EXPECT_EQ(Stored(key::FtpRtryCnt), 9);
    EXPECT_EQ(Stored(key::FtpRtryInterval), 0);
    EXPECT_EQ(StoredAt(key::FtpFileKind, 1), 1);
    EXPECT_EQ(StoredAt(key::FtpFileKind, 2), 0);
    EXPECT_EQ(StoredAt(key::FtpFileKind, 13), 1);
    EXPECT_EQ(StoredAt(key::FtpStatusKind, 1), 0);
    EXPECT_EQ(StoredAt(key::FtpStatusKind, 2), 1);
    EXPECT_TRUE(Registered());
}

TEST_F(FtpScreen, TheMainWindowOpensTheFtpScreen) {
    // The registry builds screen 37 as a C37_Ftp; the unique_ptr owns it and frees it at the end
    // of the test.
    std::unique_ptr<CDialogBase> screen = CScreenRegistry::Instance().Create(37);
    EXPECT_NE(dynamic_cast<C37_Ftp*>(screen.get()), nullptr);
}

} // namespace
