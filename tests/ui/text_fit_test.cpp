// Every text of every window shows whole with the fonts the tool runs with:
// the main window, every setting screen with each of its pages and the
// windows it opens, and the dialogs of the main window's commands, on every
// model, with the longest names a user can enter.
#include "support/ui/modal_driver.h"
#include "support/ui/screen_fixture.h"
#include "support/ui/text_fit.h"
#include "support/ui/artifacts.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/profile.h"
#include "model/ini_file_config.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/dialogs/csv_s2_read.h"
#include "ui/dialogs/file_save.h"
#include "ui/framework/dialog_base.h"
#include "ui/screens/c34_id_card.h"
#include "ui/screens/c37_ftp.h"
#include "ui/shell/screen_registry.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ModelCase {
    int model;
    int twoAction;
    int cardUnit;
    const char* name;
};

const ModelCase kModels[] = {{1, 0, 0, "KXP"},       {2, 0, 0, "KXQ"},       {3, 0, 0, "KXR"},
                             {4, 0, 0, "Converter"}, {1, 1, 0, "KXPTwoAction"}, {1, 0, 1, "KXPPCard"},
                             {1, 0, 2, "KXPIdCard"}, {1, 0, 3, "KXPIcCard"}, {3, 2, 3, "KXRIcCardA1"}};

// Windows a screen opens from one of its buttons (on the page that holds it),
// each checked as it opens.
struct Opener {
    int screen;
    int page; // -1: on the screen itself
    int button;
    int field = 0;              // focused before the press (the editor a picker inserts into)
    const char* type = nullptr; // typed into `field` before the press
};

const Opener kOpeners[] = {
    {6, -1, 10006},            // メニュー登録一覧
    {6, 1, 10001, 10103},      // 特殊文字 on the ticket layout page
    {6, 1, 10002, 10103},      // 文字変数
    {7, -1, 1282},             // 口座登録一覧
    {19, -1, 10001},           // 特殊文字
    {23, -1, 10001},           // the dot editor of the first character
    {34, -1, C34_IdCard::kExpandId},
    {34, -1, C34_IdCard::kNegaId},
    {37, -1, C37_Ftp::kLoginId, C37_Ftp::kEntryId, "a"}, // the FTP passwords
};

// The widest characters a name can hold, `bytes` bytes of them.
std::string FullWidthName(int bytes) {
    std::string name;
    for (int i = 0; i < bytes / 2; ++i) name += "Ｗ";
    return operator""_sj(name.data(), name.size());
}

class TextsShowWhole : public ScreenFixture, public ::testing::WithParamInterface<ModelCase> {
protected:
    // Names at their limits wherever a window shows them as a label.
    void LongestNames() {
        for (int menu = 1; menu <= 300; ++menu) {
            std::vector<TYPE_MENU_CHAR> record;
            CCommon::StringToMenuChars(FullWidthName(54), 27, record);
            Data().SetCharRecord(key::MenuKey(key::MenuName, menu), record, 0);
        }
        // Keys past the last group do not exist and are not created.
        for (int group = 1; group <= 100; ++group) {
            Data().SetStringAt(key::LimitGroupName, group, FullWidthName(32), 0);
            Data().SetStringAt(key::NameMenuGroup, group, FullWidthName(20), 0);
        }
    }

    // The extended functions open only over a valid card layout: start and
    // length of the company, section, private code, reissue count, rank and
    // expiry.
    void TypeValidCardLayout() {
        static const std::pair<int, const char*> kLayout[] = {
            {10201, "1"},  {10207, "10"}, {10202, "11"}, {10208, "10"}, {10203, "21"}, {10209, "12"},
            {10204, "33"}, {10210, "2"},  {10205, "35"}, {10211, "14"}, {10206, "49"}, {10212, "6"}};
        for (const auto& [id, text] : kLayout) Type(id, text);
    }

    void Check(QWidget& window, const std::string& where) {
        for (const std::string& cut : CutTexts(window, m_what)) m_cut.push_back(where + ": " + cut);
        // Pictures of what was measured, for a person to look at: one model.
        if (m_what == Measured::Captions && GetParam().model == 1 && GetParam().cardUnit == 0 &&
            GetParam().twoAction == 0) {
            std::string name = "text_fit_" + where + ".png";
            std::replace(name.begin(), name.end(), ' ', '_');
            SaveArtifact(window, QString::fromStdString(name));
        }
    }

    // The window shown now, each page of its tab controls in turn.
    void CheckWithPages(QWidget& window, const std::string& where) {
        Check(window, where);
        for (CTabCtrlCtrl* tab : window.findChildren<CTabCtrlCtrl*>()) {
            if (!tab->isVisibleTo(&window)) continue;
            for (int page = 0; page < tab->count(); ++page) {
                QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(page).center());
                Check(window, where + " page " + std::to_string(page));
            }
            QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(0).center());
        }
    }

    // Every window `trigger` opens, checked and closed unchanged.
    void CheckOpened(const std::function<void()>& trigger, const std::string& where,
                     const std::function<void(QWidget&)>& inside = {}) {
        int opened = 0;
        DriveModalWindows(trigger, [&](QWidget* window) {
            if (++opened > 1 && !dynamic_cast<CDialogBase*>(window)) {
                // A message box of the window: not what is checked here.
                QMetaObject::invokeMethod(window, "reject");
                return;
            }
            CheckWithPages(*window, where);
            if (inside) inside(*window);
            if (auto* dialog = dynamic_cast<CDialogBase*>(window)) {
                if (dialog->isVisible()) dialog->EndDialog(IDCANCEL);
            } else if (auto* plain = qobject_cast<QDialog*>(window)) {
                plain->reject();
            }
        });
        EXPECT_GE(opened, 1) << where << " opened no window";
    }

    void CheckScreens(CQuillantDlg& dlg) {
        for (int slot = 0; slot < CQuillantDlg::kScreenButtons; ++slot) {
            const int number = Lists().m_screenButtons[static_cast<std::size_t>(slot)].screenId;
            if (number <= 0 || !dlg.ScreenButton(slot)->isEnabled()) continue;
            if (!CScreenRegistry::Instance().Has(number)) continue;
            const std::string where = "screen " + std::to_string(number);
            EXPECT_EQ(OpenFromButton(dlg, slot,
                                     [&] {
                                         QWidget* screen = QApplication::activeModalWidget();
                                         ASSERT_NE(screen, nullptr);
                                         CheckWithPages(*screen, where);
                                         for (const Opener& o : kOpeners) {
                                             if (o.screen != number) continue;
                                             if (o.page >= 0) {
                                                 SelectPage(o.page);
                                                 OnPage(o.page); // the screen repeats the page's ids
                                             }
                                             if (o.type) Type(o.field, o.type);
                                             else if (o.field) Focus(o.field);
                                             if (number == 34 && o.button == C34_IdCard::kExpandId)
                                                 TypeValidCardLayout();
                                             CheckOpened([&] { Press(o.button); },
                                                         where + " button " + std::to_string(o.button));
                                             OnPage(-1);
                                         }
                                         Back();
                                     }),
                      number);
        }
    }

    void CheckCommands(CQuillantDlg& dlg) {
        const int model = GetParam().model;
        // 通信設定, 保存 (with its menu and account pickers), ダウンロード,
        // アップロード, クリア, お気に入り, 機種／オプション, 印刷.
        for (int command : {0, 2, 3, 4, 5, 6, 7, 8}) {
            if (model == 4 && command == 6) continue; // no favourites on the converter board
            const std::string where = "command " + std::to_string(command);
            CheckOpened([&] { dlg.OnToolbarCommand(command); }, where, [&](QWidget& window) {
                if (command != 2 || model == 4) return;
                auto& save = dynamic_cast<CDialogBase&>(window);
                for (int picker : {CFileSave::IDC_MENU_SELECT, CFileSave::IDC_ACCOUNT_SELECT})
                    CheckOpened([&] { QTest::mouseClick(save.GetDlgItem(picker), Qt::LeftButton); },
                                where + " picker " + std::to_string(picker));
            });
        }
        CheckOpened([&] { dlg.OnSysCommand(16); }, "About");
        if (model != 4) {
            CheckOpened(
                [&] {
                    CCsvS2Read read(Data(), Lists(), model, &dlg);
                    read.DoModal();
                },
                "account CSV read");
        }
    }

    // The main window, every screen it enables and every dialog, checked.
    void CheckEverything(Measured what) {
        m_what = what;
        const ModelCase& c = GetParam();
        SetIniModel(c.model, c.twoAction, c.cardUnit);
        // The ID card's extended rows are offered only with the switch set by hand.
        CIniFileConfig ini;
        ini.Open();
        WritePrivateProfileString(key::IniSecMyInfo, key::IniIdCardExpand, "1", ini.GetPath());
        RunMain([&](CQuillantDlg& dlg) {
            if (what == Measured::Captions) LongestNames();
            CheckWithPages(dlg, "main window");
            CheckScreens(dlg);
            CheckCommands(dlg);
        });
        std::string report;
        for (const std::string& cut : m_cut) report += "\n  " + cut;
        EXPECT_TRUE(m_cut.empty()) << m_cut.size() << " texts do not fit:" << report;
    }

    Measured m_what = Measured::Captions;
    std::vector<std::string> m_cut;
};

// Labels show the names a user entered, up to their limits.
TEST_P(TextsShowWhole, CaptionsWithTheLongestNames) { CheckEverything(Measured::Captions); }

// Combo boxes are sized for their fixed choices; a long name scrolls in the
// dropped list, so the factory names are used.
TEST_P(TextsShowWhole, CaptionsAndComboChoices) { CheckEverything(Measured::WithComboEntries); }

INSTANTIATE_TEST_SUITE_P(Models, TextsShowWhole, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

} // namespace
