// The option screen: its pages, the options each model lacks, the correction
// of the upper-terminal options on opening, the registration rules and the
// extended accounts of ＫＸ－Ｒ.
#include "support/ui/screen_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c02_option.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <set>

namespace {

using S = C02_Option;

// Every test starts on model 1; Open creates screen 2 as C02_Option and runs the script while it
// is shown, returning false in these tests when a refusal kept the screen open, and Store and
// Option write and read slot n of key::Option.
class OptionScreen : public ScreenFixture {
protected:
    OptionScreen() { UseModel(1); }
    bool Open(const std::function<void(S&)>& script) { return ScreenFixture::Open<S>(2, script); }
    void Store(int n, int value) { Data().SetIntAt(key::Option, n, value, 0); }
    int Option(int n) const { return StoredAt(key::Option, n); }
    // Option boxes repeat their ids on every page: found through the screen.
    static QAbstractButton* Box(S& s, int n) { return dynamic_cast<QAbstractButton*>(s.OptionBox(n)); }
    // Set only ticks boxes; tests untick a box through Box directly.
    static void Set(S& s, std::initializer_list<int> options) {
        for (int n : options) Box(s, n)->setChecked(true);
    }
};

TEST_F(OptionScreen, EachModelDisablesTheOptionsItLacks) {
    // Each pair is a model and the options it lacks: model 1 lacks 37 and 39, and model 4 none;
    // options 1 to 50 must be enabled exactly when not in the set.
    const std::pair<int, std::set<int>> cases[] = {
        {1, {37, 39}},
        {2, {9, 13, 15, 19, 20, 22, 25, 28, 29, 30, 37, 38, 39}},
        {3, {9, 10, 11, 13, 15, 16, 19, 20, 22, 25, 26, 27, 28, 29, 30, 33, 34, 37, 38, 39}},
        {4, {}},
    };
    for (const auto& [model, missing] : cases) {
        UseModel(model);
        Open([&](S& s) {
            for (int n = 1; n <= 50; ++n)
                EXPECT_EQ(s.OptionBox(n)->isEnabled(), missing.count(n) == 0) << "model " << model << " option " << n;
        });
    }
}

// Page 0 holds options 1 to 48, page 1 49 to 96 and page 2 97 to 128; on page 2 label 10132 is
// option 128, the 32nd place, and places 32 to 47 are hidden.
TEST_F(OptionScreen, PagesShowNumberedNamedBoxesUpToFiftyAndEmptyOnesUpTo128) {
    Open([&](S& s) {
        auto* tab = dynamic_cast<CTabCtrlCtrl*>(s.GetDlgItem(IDC_TAB));
        ASSERT_EQ(tab->count(), 3);
        EXPECT_EQ(tab->tabText(0).toStdString(), "　Ｎｏ．１～４８　");
        EXPECT_EQ(tab->tabText(1).toStdString(), "Ｎｏ．４９～９６　");
        EXPECT_EQ(tab->tabText(2).toStdString(), "Ｎｏ．９７～１２８");
        EXPECT_EQ(s.windowTitle().toStdString(), "オプション");

        COptionDetail& first = s.Page(0);
        EXPECT_EQ(first.GetDlgItemText(10101), "１    ："_sj);
        EXPECT_EQ(cp932::ToUtf8Lossy(first.GetDlgItemText(10501)), "払戻し機能");
        EXPECT_EQ(cp932::ToUtf8Lossy(first.GetDlgItemText(10531)), "ＦＴＰ機能");
        EXPECT_EQ(first.GetDlgItemText(10537), "");
        EXPECT_EQ(first.GetDlgItemText(10539), "");
        COptionDetail& second = s.Page(1);
        EXPECT_EQ(second.GetDlgItemText(10101), "４９  ："_sj);
        EXPECT_EQ(cp932::ToUtf8Lossy(second.GetDlgItemText(10502)), "領収書消費税０スキップ");
        EXPECT_TRUE(second.GetDlgItem(10502)->isEnabled());
        for (int n = 51; n <= 128; ++n) {
            EXPECT_FALSE(s.OptionBox(n)->isEnabled()) << n;
            EXPECT_TRUE(Box(s, n)->text().isEmpty()) << n;
        }
        COptionDetail& third = s.Page(2);
        EXPECT_EQ(third.GetDlgItemText(10132), "１２８："_sj);
        // Places of options 129 to 144.
        for (int i = 32; i < 48; ++i) {
            EXPECT_TRUE(third.GetDlgItem(10101 + i)->isHidden()) << i;
            EXPECT_TRUE(third.GetDlgItem(10501 + i)->isHidden()) << i;
        }
    });
}

TEST_F(OptionScreen, BoxesShowTheStoredOptions) {
    // Options 5, 50 and 100 lie on the three pages, so every page is loaded; showing them is not a
    // change.
    for (int n : {5, 50, 100}) Store(n, 1);
    Open([&](S& s) {
        for (int n : {5, 50, 100}) EXPECT_TRUE(Box(s, n)->isChecked()) << n;
        EXPECT_FALSE(Box(s, 6)->isChecked());
        EXPECT_FALSE(s.IsChanged());
    });
}

// Model 1 keeps options 19, 20 and 22 ticked, while model 2 unticks them and writes 0 to the store
// on opening, although Back then closes without a message or registration.
TEST_F(OptionScreen, UpperTerminalOptionsAreSwitchedOffOnOpeningOutsideKxP) {
    for (int model : {1, 2}) {
        UseModel(model);
        for (int n : {19, 20, 22}) Store(n, 1);
        // boxes records the message boxes shown; it is cleared so each model's check sees only its
        // own.
        boxes.Clear();
        EXPECT_TRUE(Open([&](S& s) {
            for (int n : {19, 20, 22}) EXPECT_EQ(Box(s, n)->isChecked(), model == 1) << model << " " << n;
            Back();
        }));
        for (int n : {19, 20, 22}) EXPECT_EQ(Option(n), model == 1 ? 1 : 0) << model << " " << n;
        EXPECT_TRUE(Messages().empty()) << model;
        EXPECT_FALSE(Registered());
    }
}

// Registering with nothing changed closes the screen with no message and without the registered
// mark.
TEST_F(OptionScreen, RegisteringUnchangedClosesWithoutMarking) {
    EXPECT_TRUE(Open([&](S&) { Register(); }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Registered());
}

// Option 12 starts stored at 1 and is unticked, so the test checks that unticking is stored as 0,
// not only ticking as 1.
TEST_F(OptionScreen, RegisteringStoresEveryBoxAndMarksTheScreen) {
    Store(12, 1);
    EXPECT_TRUE(Open([&](S& s) {
        Set(s, {3, 49});
        Box(s, 12)->setChecked(false);
        Register();
    }));
    EXPECT_EQ(Option(3), 1);
    EXPECT_EQ(Option(49), 1);
    EXPECT_EQ(Option(12), 0);
    EXPECT_TRUE(Registered());
}

TEST_F(OptionScreen, RulesRefuseCombinationsWithTheirMessages) {
    struct Case {
        std::initializer_list<int> options;
        int cardUnit;
        int readerType;
        int multiInfo;
        const char* message;
    };
    // Each refusal keeps the screen open with the focus on 登録, shows one stop message and stores
    // none of the options; 31 alone, or with only 6, asks for both daily files, while 31 with 42
    // is refused even with 6 and 7.
    const Case cases[] = {
        {{31}, 0, 0, 0, "「日計クリア集計ファイル作成」「日計クリアトランファイル作成」を設定してください。"},
        {{31, 6}, 0, 0, 0, "「日計クリア集計ファイル作成」「日計クリアトランファイル作成」を設定してください。"},
        {{31, 42, 6, 7}, 0, 0, 0, "「３１：ＦＴＰ機能」と「４２：日計クリアファイル無限保持」は同時に設定できません。"},
        {{32}, 0, 0, 0, "「ＦＴＰ機能」を設定してください。"},
        {{23}, 3, 1, 0, "オプション設定「２３：親子集計機能」と「リーダー種別：マルチ」\r\nは同時に使用できません。"},
        {{33}, 3, 1, 0, "オプション設定「３３：拡張通信Ｐ１」と「リーダー種別：マルチ」\r\nは同時に使用できません。"},
        {{34}, 3, 1, 0, "オプション設定「３４：拡張通信Ｐ２」と「リーダー種別：マルチ」\r\nは同時に使用できません。"},
        {{33}, 3, 0, 1,
         "オプション設定「３３：拡張通信Ｐ１」と「トランザクションファ\r\nイルマルチ情報付加」は同時に使用できません。"},
        {{34}, 3, 0, 1,
         "オプション設定「３４：拡張通信Ｐ２」と「トランザクションファ\r\nイルマルチ情報付加」は同時に使用できません。"},
        {{44, 33}, 0, 0, 0,
         "オプション設定「３３：拡張通信Ｐ１」と「４４：設定ファイル色\r\n情報付加」は同時に使用できません。"},
        {{44, 34}, 0, 0, 0,
         "オプション設定「３４：拡張通信Ｐ２」と「４４：設定ファイル色\r\n情報付加」は同時に使用できません。"},
    };
    for (const Case& c : cases) {
        // The case's card unit goes in as the third argument, and the reader type and multi info
        // are stored before the screen opens.
        UseModel(1, 0, c.cardUnit);
        Data().SetInt(key::Ic2_ReaderType, c.readerType, 0);
        Data().SetInt(key::Ic2_MultiInfo, c.multiInfo, 0);
        boxes.Clear();
        EXPECT_FALSE(Open([&](S& s) {
            Set(s, c.options);
            Register();
            EXPECT_EQ(Focused(), IDC_REGISTER) << c.message;
        })) << c.message;
        ASSERT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
        for (int n : c.options) EXPECT_EQ(Option(n), 0) << c.message;
        EXPECT_FALSE(Registered());
    }
}

TEST_F(OptionScreen, FtpWithBothDailyFilesIsAcceptedUnlessItsAddressIsTaken) {
    // The FTP upper PC's address is read first so the sold-out device can be given the same one.
    std::uint8_t a, b, c, d;
    Data().GetIpAddress(key::FtpPcAddress, a, b, c, d);
    EXPECT_TRUE(Open([&](S& s) {
        Set(s, {31, 6, 7});
        Register();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Option(31), 1);

    // The sold-out device, connected, at the FTP upper PC's address.
    UseModel(1);
    Data().SetInt(key::SoldOutUsed, 0, 0);
    Data().SetIpAddress(key::SoldOutIP, a, b, c, d, 0);
    EXPECT_FALSE(Open([&](S& s) {
        Set(s, {31, 6, 7});
        Register();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"ＩＰアドレス設定が重複しています。"});
    // Option 31 reads 0 here, though the first half of the test stored it as 1.
    EXPECT_EQ(Option(31), 0);
}

// Options 31 and 23 stored together block even an unchanged registration, with the same stop
// message a connected upper terminal gives against option 31.
TEST_F(OptionScreen, StoredUpperFunctionConflictBlocksRegisteringUnchanged) {
    Store(31, 1);
    Store(23, 1);
    EXPECT_FALSE(Open([&](S& s) {
        EXPECT_FALSE(s.IsChanged());
        Register();
        EXPECT_EQ(Focused(), IDC_REGISTER);
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"複数の上位機能が重複して設定されています。"});
    EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);

    // A connected upper terminal conflicts with the FTP function too.
    UseModel(1);
    Data().SetInt(key::NetworkPcUsed, 0, 0);
    boxes.Clear();
    EXPECT_FALSE(Open([&](S& s) {
        Set(s, {31, 6, 7});
        Register();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"複数の上位機能が重複して設定されています。"});
    EXPECT_EQ(Option(31), 0);
}

TEST_F(OptionScreen, YesToTheQuestionWithARefusedRuleFocusesBack) {
    // The question is answered yes, so Back runs the rules; 32 without 31 is refused, the focus
    // goes to 戻る instead of 登録, and option 32 is not stored.
    Answer(IDYES);
    EXPECT_FALSE(Open([&](S& s) {
        Set(s, {32});
        Back();
        EXPECT_EQ(Focused(), IDC_BACK);
    }));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？",
                                                    "「ＦＴＰ機能」を設定してください。"}));
    EXPECT_EQ(Option(32), 0);
}

// On model 3, ticking 40 asks to switch the extended accounts on: registering stores AccountExUse
// 1 and gives 36 accounts, and unticking it later switches them off, back to 24.
TEST_F(OptionScreen, ExtendedAccountsFollowOption40OnKxR) {
    UseModel(3);
    EXPECT_TRUE(Open([&](S& s) {
        Set(s, {40});
        EXPECT_TRUE(s.IsChanged());
        EXPECT_EQ(s.GetAccountExChange(), S::kSwitchOn);
        Register();
    }));
    EXPECT_EQ(Option(40), 1);
    EXPECT_EQ(Stored(key::AccountExUse), 1);
    EXPECT_EQ(Lists().GetAccountCount(3), 36);

    EXPECT_TRUE(Open([&](S& s) {
        Box(s, 40)->setChecked(false);
        EXPECT_TRUE(s.IsChanged());
        EXPECT_EQ(s.GetAccountExChange(), S::kSwitchOff);
        Register();
    }));
    EXPECT_EQ(Option(40), 0);
    EXPECT_EQ(Stored(key::AccountExUse), 0);
    EXPECT_EQ(Lists().GetAccountCount(3), 24);
}

// On model 1 option 40 is stored, but GetAccountExChange stays kNoChange and AccountExUse stays 0.
TEST_F(OptionScreen, Option40OnOtherModelsLeavesTheAccountsAlone) {
    EXPECT_TRUE(Open([&](S& s) {
        Set(s, {40});
        EXPECT_TRUE(s.IsChanged());
        EXPECT_EQ(s.GetAccountExChange(), S::kNoChange);
        Register();
    }));
    EXPECT_EQ(Option(40), 1);
    EXPECT_EQ(Stored(key::AccountExUse), 0);
}

// A stored 2 shows unticked without counting as a change, and registering a change elsewhere
// writes the 2 back as it was.
TEST_F(OptionScreen, AStoredValueOtherThanOnOrOffIsKeptUntilItsBoxChanges) {
    Store(8, 2);
    EXPECT_TRUE(Open([&](S& s) {
        EXPECT_FALSE(Box(s, 8)->isChecked());
        EXPECT_FALSE(s.IsChanged());
        Set(s, {3});
        Register();
    }));
    EXPECT_EQ(Option(8), 2);
    EXPECT_EQ(Option(3), 1);
}

TEST_F(OptionScreen, FocusEntersAPageAtItsUsableBoxesOnly) {
    UseModel(3);
    Open([&](S& s) {
        auto press = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        // Shift+Tab from 登録 lands on option 48, the last box of page 0.
        s.GotoDlgCtrl(IDC_REGISTER);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), s.OptionBox(48));
        s.Page(0).GotoDlgCtrl(10508); // option 8; 9, 10 and 11 are not on ＫＸ－Ｒ
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.OptionBox(12));
        // Esc on a box leaves the screen open.
        press(Qt::Key_Escape);
        EXPECT_TRUE(s.isVisible());
        // The third page has no usable box: Tab from the tab control goes on to 登録.
        SelectPage(2);
        ASSERT_EQ(CurrentPage(), 2);
        press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), IDC_REGISTER);
    });
}

TEST_F(OptionScreen, MainWindowOpensTheScreenAndRegisteringUnchangedSetsNoFlag) {
    // Screen 2 is opened through the main window this time, and the cast checks that the screen it
    // made is C02_Option.
    EXPECT_TRUE(OpenFromMainWindow(1, 2, [&](CSettingScreen& s) {
        EXPECT_NE(dynamic_cast<S*>(&s), nullptr);
        Register();
    }));
    EXPECT_FALSE(Registered());
}

TEST_F(OptionScreen, WritesAPictureOfEachPage) {
    // Options 1 and 31 are ticked so the pictures show ticked boxes; the picture names count pages
    // from 1.
    Store(1, 1);
    Store(31, 1);
    Open([&](S&) {
        for (int page = 0; page < S::kPages; ++page) {
            SelectPage(page);
            Snapshot("screen02_option_page" + std::to_string(page + 1));
        }
    });
}

} // namespace
