// The option screen: its pages, the options each model lacks, the correction
// of the upper-terminal options on opening, the registration rules and the
// extended accounts of ＫＸ－Ｒ.
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/check_box_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/user_messages.h"
#include "ui/screens/c02_option.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

class OptionScreen : public ShellFixture {
protected:
    void Model(int model, int cardUnit = 0) {
        app->m_ini.m_termType = model;
        app->m_ini.m_cardUnit = cardUnit;
        app->m_dataInit.InitAll(model, 0, cardUnit);
    }
    void Store(int n, int value) { app->m_data.SetIntAt(key::Option, n, value, 0); }
    int Stored(int n) const { return app->m_data.GetIntAt(key::Option, n); }

    // Runs screen 2; returns whether it closed by itself.
    bool Run(const std::function<void(C02_Option&)>& script) {
        C02_Option screen;
        screen.SetScreenNumber(2);
        bool closed = true;
        DriveModal(screen, [&] {
            script(screen);
            closed = !screen.isVisible();
            if (!closed) screen.EndDialog(0);
        });
        return closed;
    }
    static QAbstractButton* Box(C02_Option& s, int n) { return dynamic_cast<QAbstractButton*>(s.OptionBox(n)); }
    static void Set(C02_Option& s, std::initializer_list<int> options) {
        for (int n : options) Box(s, n)->setChecked(true);
    }
    static void Press(C02_Option& s, int id) { QTest::mouseClick(s.GetDlgItem(id), Qt::LeftButton); }
    bool Flag() const { return app->m_data.IsScreenChanged(2) != 0; }
};

TEST_F(OptionScreen, EachModelDisablesTheOptionsItLacks) {
    const std::pair<int, std::set<int>> cases[] = {
        {1, {37, 39}},
        {2, {9, 13, 15, 19, 20, 22, 25, 28, 29, 30, 37, 38, 39}},
        {3, {9, 10, 11, 13, 15, 16, 19, 20, 22, 25, 26, 27, 28, 29, 30, 33, 34, 37, 38, 39}},
        {4, {}},
    };
    for (const auto& [model, missing] : cases) {
        Model(model);
        Run([&](C02_Option& s) {
            for (int n = 1; n <= 50; ++n)
                EXPECT_EQ(s.OptionBox(n)->isEnabled(), missing.count(n) == 0) << "model " << model << " option " << n;
        });
    }
}

TEST_F(OptionScreen, PagesShowNumberedNamedBoxesUpToFiftyAndEmptyOnesUpTo128) {
    Model(1);
    Run([&](C02_Option& s) {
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
    Model(1);
    Store(5, 1);
    Store(50, 1);
    Store(100, 1);
    Run([&](C02_Option& s) {
        EXPECT_TRUE(Box(s, 5)->isChecked());
        EXPECT_TRUE(Box(s, 50)->isChecked());
        EXPECT_TRUE(Box(s, 100)->isChecked());
        EXPECT_FALSE(Box(s, 6)->isChecked());
        EXPECT_FALSE(s.IsChanged());
    });
}

TEST_F(OptionScreen, UpperTerminalOptionsAreSwitchedOffOnOpeningOutsideKxP) {
    for (int model : {1, 2}) {
        Model(model);
        for (int n : {19, 20, 22}) Store(n, 1);
        boxes.Clear();
        EXPECT_TRUE(Run([&](C02_Option& s) {
            for (int n : {19, 20, 22}) EXPECT_EQ(Box(s, n)->isChecked(), model == 1) << model << " " << n;
            Press(s, IDC_BACK);
        }));
        for (int n : {19, 20, 22}) EXPECT_EQ(Stored(n), model == 1 ? 1 : 0) << model << " " << n;
        EXPECT_TRUE(boxes.Boxes().empty()) << model;
        EXPECT_FALSE(Flag());
    }
}

TEST_F(OptionScreen, RegisteringUnchangedClosesWithoutMarking) {
    Model(1);
    EXPECT_TRUE(Run([&](C02_Option& s) { Press(s, IDC_REGISTER); }));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(Flag());
}

TEST_F(OptionScreen, RegisteringStoresEveryBoxAndMarksTheScreen) {
    Model(1);
    Store(12, 1);
    EXPECT_TRUE(Run([&](C02_Option& s) {
        Set(s, {3, 49});
        Box(s, 12)->setChecked(false);
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Stored(3), 1);
    EXPECT_EQ(Stored(49), 1);
    EXPECT_EQ(Stored(12), 0);
    EXPECT_TRUE(Flag());
}

TEST_F(OptionScreen, RulesRefuseCombinationsWithTheirMessages) {
    struct Case {
        std::initializer_list<int> options;
        int cardUnit;
        int readerType;
        int multiInfo;
        const char* message;
    };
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
        Model(1, c.cardUnit);
        app->m_data.SetInt(key::Ic2_ReaderType, c.readerType, 0);
        app->m_data.SetInt(key::Ic2_MultiInfo, c.multiInfo, 0);
        boxes.Clear();
        EXPECT_FALSE(Run([&](C02_Option& s) {
            Set(s, c.options);
            Press(s, IDC_REGISTER);
            EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(IDC_REGISTER)) << c.message;
        })) << c.message;
        ASSERT_EQ(boxes.TextsUtf8(), std::vector<std::string>{c.message});
        EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);
        for (int n : c.options) EXPECT_EQ(Stored(n), 0) << c.message;
        EXPECT_FALSE(Flag());
    }
}

TEST_F(OptionScreen, FtpWithBothDailyFilesIsAcceptedUnlessItsAddressIsTaken) {
    Model(1);
    std::uint8_t a, b, c, d;
    app->m_data.GetIpAddress(key::FtpPcAddress, a, b, c, d);
    EXPECT_TRUE(Run([&](C02_Option& s) {
        Set(s, {31, 6, 7});
        Press(s, IDC_REGISTER);
    }));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Stored(31), 1);

    // The sold-out device, connected, at the FTP upper PC's address.
    Model(1);
    app->m_data.SetInt(key::SoldOutUsed, 0, 0);
    app->m_data.SetIpAddress(key::SoldOutIP, a, b, c, d, 0);
    EXPECT_FALSE(Run([&](C02_Option& s) {
        Set(s, {31, 6, 7});
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"ＩＰアドレス設定が重複しています。"});
    EXPECT_EQ(Stored(31), 0);
}

TEST_F(OptionScreen, StoredUpperFunctionConflictBlocksRegisteringUnchanged) {
    Model(1);
    Store(31, 1);
    Store(23, 1);
    EXPECT_FALSE(Run([&](C02_Option& s) {
        EXPECT_FALSE(s.IsChanged());
        Press(s, IDC_REGISTER);
        EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(IDC_REGISTER));
    }));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"複数の上位機能が重複して設定されています。"});
    EXPECT_EQ(boxes.Boxes()[0].type, MB_OK | MB_ICONSTOP);

    // A connected upper terminal conflicts with the FTP function too.
    Model(1);
    app->m_data.SetInt(key::NetworkPcUsed, 0, 0);
    boxes.Clear();
    EXPECT_FALSE(Run([&](C02_Option& s) {
        Set(s, {31, 6, 7});
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"複数の上位機能が重複して設定されています。"});
    EXPECT_EQ(Stored(31), 0);
}

TEST_F(OptionScreen, YesToTheQuestionWithARefusedRuleFocusesBack) {
    Model(1);
    boxes.Answer(IDYES);
    EXPECT_FALSE(Run([&](C02_Option& s) {
        Set(s, {32});
        Press(s, IDC_BACK);
        EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(IDC_BACK));
    }));
    EXPECT_EQ(boxes.TextsUtf8(), (std::vector<std::string>{"設定データが変更されています、設定データを登録しますか？",
                                                           "「ＦＴＰ機能」を設定してください。"}));
    EXPECT_EQ(Stored(32), 0);
}

TEST_F(OptionScreen, ExtendedAccountsFollowOption40OnKxR) {
    Model(3);
    EXPECT_TRUE(Run([&](C02_Option& s) {
        Set(s, {40});
        EXPECT_TRUE(s.IsChanged());
        EXPECT_EQ(s.GetAccountExChange(), C02_Option::kSwitchOn);
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Stored(40), 1);
    EXPECT_EQ(app->m_data.GetInt(key::AccountExUse), 1);
    EXPECT_EQ(app->m_lists.GetAccountCount(3), 36);

    EXPECT_TRUE(Run([&](C02_Option& s) {
        Box(s, 40)->setChecked(false);
        EXPECT_TRUE(s.IsChanged());
        EXPECT_EQ(s.GetAccountExChange(), C02_Option::kSwitchOff);
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Stored(40), 0);
    EXPECT_EQ(app->m_data.GetInt(key::AccountExUse), 0);
    EXPECT_EQ(app->m_lists.GetAccountCount(3), 24);
}

TEST_F(OptionScreen, Option40OnOtherModelsLeavesTheAccountsAlone) {
    Model(1);
    EXPECT_TRUE(Run([&](C02_Option& s) {
        Set(s, {40});
        EXPECT_TRUE(s.IsChanged());
        EXPECT_EQ(s.GetAccountExChange(), C02_Option::kNoChange);
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Stored(40), 1);
    EXPECT_EQ(app->m_data.GetInt(key::AccountExUse), 0);
}

TEST_F(OptionScreen, AStoredValueOtherThanOnOrOffIsKeptUntilItsBoxChanges) {
    Model(1);
    Store(8, 2);
    EXPECT_TRUE(Run([&](C02_Option& s) {
        EXPECT_FALSE(Box(s, 8)->isChecked());
        EXPECT_FALSE(s.IsChanged());
        Set(s, {3});
        Press(s, IDC_REGISTER);
    }));
    EXPECT_EQ(Stored(8), 2);
    EXPECT_EQ(Stored(3), 1);
}

TEST_F(OptionScreen, FocusEntersAPageAtItsUsableBoxesOnly) {
    Model(3);
    Run([&](C02_Option& s) {
        auto press = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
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
        auto* tab = dynamic_cast<CTabCtrlCtrl*>(s.GetDlgItem(IDC_TAB));
        tab->setCurrentIndex(2);
        tab->setFocus();
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.GetDlgItem(IDC_REGISTER));
    });
}

TEST_F(OptionScreen, MainWindowOpensTheScreenFromItsButton) {
    SetIniModel(1);
    RunMain([&](CQuillantDlg& dlg) {
        bool opened = false;
        DriveModalWindows(
            [&] { dlg.SendMessage(WM_USER_ACTIVATE_FIELD, CQuillantDlg::IDC_SCREEN_FIRST + 1, 0); },
            [&](QWidget* w) {
                auto* screen = dynamic_cast<C02_Option*>(w);
                if (!screen) return;
                opened = true;
                Press(*screen, IDC_REGISTER);
            });
        EXPECT_TRUE(opened);
        EXPECT_FALSE(app->m_data.IsScreenChanged(2));
    });
}

TEST_F(OptionScreen, WritesAPictureOfEachPage) {
    Model(1);
    Store(1, 1);
    Store(31, 1);
    Run([&](C02_Option& s) {
        const char* env = std::getenv("KX_ARTIFACT_DIR");
        // The fixture works in a temporary folder; pictures go beside the test program.
        const QString dir =
            env && *env ? QString::fromLocal8Bit(env) : QCoreApplication::applicationDirPath() + "/artifacts";
        ASSERT_TRUE(QDir().mkpath(dir));
        auto* tab = dynamic_cast<CTabCtrlCtrl*>(s.GetDlgItem(IDC_TAB));
        for (int page = 0; page < C02_Option::kPages; ++page) {
            tab->setCurrentIndex(page);
            QTest::qWait(30);
            const QString path = dir + QString("/screen02_option_page%1.png").arg(page + 1);
            ASSERT_TRUE(s.grab().save(path, "PNG")) << path.toStdString();
            std::printf("screenshot: %s\n", path.toStdString().c_str());
        }
    });
}

} // namespace
