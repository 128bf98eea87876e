// Per model: one value changed on every screen through its controls and
// registered, a settings file saved, the store cleared, the file opened and
// every change found back on its screen; then the file's image sent to the
// loopback machine and fetched back into a cleared store, with the same result.
// One row per screen: adding a screen is adding its row.
#include "support/core/test_machine.h"
#include "support/ui/modal_driver.h"
#include "support/ui/screen_fixture.h"
#include "support/ui/working_keys.h"

#include "platform/archive.h"
#include "platform/cp932.h"
#include "support/core/round_trip.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/limit_list.h"
#include "ui/controls/special_char_btn_ctrl.h"
#include "ui/dialogs/down_load.h"
#include "ui/dialogs/file_save.h"
#include "ui/dialogs/up_load.h"
#include "ui/framework/user_messages.h"
#include "ui/framework/window_text.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/screens/c17_multi_ticket.h"
#include "ui/screens/c25_limit_count.h"
#include "ui/screens/setting_screen.h"
#include "ui/shell/screen_registry.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

enum class Action {
    Type,         // types `input` into field `id`; the field shows `shows`
    Choose,       // picks entry `input` (a number) of combo `id`
    Click,        // clicks radio button or check box `id`; it shows ticked
    InvertDots,   // inverts the dots of special character `id` in its editor
    LimitName,    // types `input` as the name of limit group row `id`
    TicketText,   // inserts `input` (full width) at the start of message page `id`
};

struct Step {
    Action action;
    int id;
    const char* input;
    const char* shows = nullptr; // Type, LimitName: the text shown afterwards
};

struct ScreenRow {
    int number;
    std::vector<Step> steps;
};

// Values that differ from every model's factory defaults and pass each
// screen's own checks.
const ScreenRow kRows[] = {
    {1, {{Action::Type, 10201, "123", "123"}}},                                    // 号機
    {2, {{Action::Click, 10504, nullptr}}},                                       // オプション 4
    {3, {{Action::Type, 10202, "20", "20"}}},                                      // おつり払出し待ち時間
    {4, {{Action::Choose, 10301, "3"}}},                                          // 位置 1 の口座
    {5, {{Action::Choose, 10307, "2"}}},                                          // キー 7: 両替
    {6, {{Action::Type, 10202, "500", "500"}}},                                    // メニュー 1 の標準価格
    {7, {{Action::Choose, 10302, "5"}}},                                          // 口座 1 の時間帯 1
    {10, {{Action::Type, 10301, "07", "07"}, {Action::Type, 10321, "30", "30"},   // 販売時間帯 1
          {Action::Type, 10311, "09", "09"}, {Action::Type, 10331, "00", "00"}}},
    {11, {{Action::Type, 10201, "3", "3"}}},                                       // 印字枚数
    {12, {{Action::Type, 10302, "07", "07"}, {Action::Type, 10326, "30", "30"}}}, // 集計時間帯 2
    {13, {{Action::Click, 10402, nullptr}}},                                       // 印字しない
    {14, {{Action::Type, 10205, "5", "5"}}},                                       // ５００円の枚数
    {15, {{Action::Click, 10402, nullptr}}},                                       // 領収書: 簡易
    {16, {{Action::Click, 10404, nullptr}}},                                       // 表紙印字: あり
    {17, {{Action::TicketText, 0, "ＡＢ", "ＡＢ"}}},                            // メッセージ（上段）
    {18, {{Action::Choose, 10301, "2"}}},                                          // 口座 1
    {19, {{Action::Type, 10201, "abc", "ａｂｃ"}}},                               // メニューグループ１
    {20, {{Action::Type, 10201, "500", "500"}}},                                   // 発券連番
    {21, {{Action::Type, 10201, "77", "77"}}},                                     // 当たり券の連番
    {23, {{Action::InvertDots, 10001, nullptr}}},                                  // 特殊文字 1
    {24, {{Action::Click, 10402, nullptr}}},                                       // 月曜日: 区分 1
    {25, {{Action::LimitName, 0, "x", "ｘ"}}},                                    // グループ 1 の名称
    {26, {{Action::Type, 10201, "15", "15"}}},                                     // 表示秒数
    {27, {{Action::Click, 10416, nullptr}}},                                       // １０円: 入金不可
    {28, {{Action::Type, 10201, "60010", "60010"}}},                               // ポート番号
    {29, {{Action::Type, 10201, "9200", "9200"}}},                                 // キッチンプリンタ 1
    {30, {{Action::Type, 10201, "52001", "52001"}}},                               // 売切装置
    {31, {{Action::Type, 10201, "60005", "60005"}}},                               // 親子
    {32, {{Action::Type, 10203, "20", "20"}}},                                     // ロール A のミシン目
    {35, {{Action::Type, 10201, "5", "5"}}},                                       // ＩＣカード
    {36, {{Action::Type, 10301, "12", "12"}, {Action::Type, 10331, "5", "5"}}},   // 文字変数 1
    {37, {{Action::Type, 10201, "22", "22"}}},                                     // ＦＴＰ
    {101, {{Action::Type, 10209, "5", "5"}}},                                      // 応答遅延回数
};

struct ModelCase {
    int model;
    const char* name;
    int cardUnit = 0; // 1 Ｐカード, 2 ＩＤカード, 3 ＩＣカード: their screens open only with the unit
};

const ModelCase kModels[] = {{1, "KXP"}, {2, "KXQ"}, {3, "KXR"}, {4, "Converter"},
                             {1, "KXPWithIcCard", 3}};

class EveryScreenEndToEnd : public ScreenFixture, public ::testing::WithParamInterface<ModelCase> {
protected:
    // The INI file names the model and the loopback machine.
    void PointIniAtMachine(int model, int cardUnit) {
        CIniFileConfig ini;
        ini.Open();
        ini.m_termType = model;
        ini.m_2Action = 0;
        ini.m_cardUnit = cardUnit;
        ini.SetIpAddress(127, 0, 0, 1);
        ini.SetPort(machine.Port());
        ini.Save();
    }

    // The staff-tab slot of `number` when its button is enabled and the
    // screen exists; -1 otherwise.
    int UsableSlot(CQuillantDlg& dlg, int number) const {
        if (!CScreenRegistry::Instance().Create(number)) return -1;
        for (int slot = 0; slot < CQuillantDlg::kScreenButtons; ++slot)
            if (app->m_lists.m_screenButtons[static_cast<std::size_t>(slot)].screenId == number)
                return dlg.ScreenButton(slot)->isEnabled() ? slot : -1;
        return -1;
    }

    static void ClickButton(QWidget* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    CEditTicketCtrl* TicketEditor(int page) {
        auto& screen = dynamic_cast<C17_MultiTicket&>(Screen());
        return (page == 0 ? screen.UpperPage() : screen.LowerPage()).Editor();
    }

    // The first `chars` cells of the editor's first line.
    std::string TicketStart(int page, std::size_t chars) {
        const CTicketEditorModel& model = TicketEditor(page)->Model();
        std::string sj;
        for (std::size_t col = 0; col < chars; ++col) sj += model.Cell(static_cast<int>(col), 0).Char;
        return cp932::ToUtf8Lossy(sj);
    }

    CEditBox* LimitNameField(int row) {
        auto& screen = dynamic_cast<C25_LimitCount&>(Screen());
        return screen.GetLimitList().Ctrl<CEditBox>(CLimitList::IDC_NAME + row);
    }

    void Apply(const Step& step) {
        switch (step.action) {
        case Action::Type: Type(step.id, step.input); break;
        case Action::Choose: Choose(step.id, std::stoi(step.input)); break;
        case Action::Click: Click(step.id); break;
        case Action::InvertDots: {
            int editors = 0;
            DriveModalWindows(
                [&] {
                    Press(step.id);
                    QCoreApplication::sendPostedEvents();
                },
                [&](QWidget* window) {
                    auto* editor = dynamic_cast<CDialogBase*>(window);
                    ASSERT_NE(editor, nullptr);
                    ++editors;
                    ClickButton(editor->GetDlgItem(10002)); // 反転
                    ClickButton(editor->GetDlgItem(IDC_REGISTER));
                    if (editor->isVisible()) editor->EndDialog(0);
                });
            EXPECT_EQ(editors, 1);
            break;
        }
        case Action::LimitName: {
            CEditBox* name = LimitNameField(step.id);
            ASSERT_NE(name, nullptr);
            name->setFocus();
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Delete);
            QTest::keyClicks(name, QString::fromUtf8(step.input));
            break;
        }
        case Action::TicketText: {
            std::string sj;
            ASSERT_TRUE(cp932::FromUtf8(step.input, sj));
            TicketEditor(step.id)->setFocus();
            TicketEditor(step.id)->InsertText(sj);
            break;
        }
        }
    }

    // What the screen shows for the step's control.
    std::string Shown(const Step& step) {
        switch (step.action) {
        case Action::Type: return Text(step.id);
        case Action::Choose: return std::to_string(Selected(step.id));
        case Action::Click: return Ticked(step.id) ? "ticked" : "clear";
        case Action::InvertDots: return Screen().Ctrl<CSpecialCharBtnCtrl>(step.id)->GetPattern();
        case Action::LimitName: return cp932::ToUtf8Lossy(GetWindowText(LimitNameField(step.id)));
        case Action::TicketText: return TicketStart(step.id, QString::fromUtf8(step.shows).size());
        }
        return {};
    }

    std::string Expected(const Step& step, const std::string& before) const {
        switch (step.action) {
        case Action::Type:
        case Action::LimitName:
        case Action::TicketText: return step.shows;
        case Action::Choose: return step.input;
        case Action::Click: return "ticked";
        case Action::InvertDots: {
            std::string inverted = before;
            for (char& c : inverted) c = c == '0' ? '1' : '0';
            return inverted;
        }
        }
        return {};
    }

    // Every row whose screen the model offers: one value changed and registered.
    void ChangeEveryScreen(CQuillantDlg& dlg) {
        for (const ScreenRow& row : kRows) {
            const int slot = UsableSlot(dlg, row.number);
            if (slot < 0) continue;
            SCOPED_TRACE("screen " + std::to_string(row.number));
            ++m_screensChanged;
            bool closed = false;
            const std::size_t shown = Messages().size();
            EXPECT_EQ(OpenFromButton(dlg, slot,
                                     [&] {
                                         for (const Step& step : row.steps) {
                                             const std::string before = Shown(step);
                                             Apply(step);
                                             m_expected[{row.number, step.id}] = Expected(step, before);
                                             EXPECT_EQ(Shown(step), Expected(step, before))
                                                 << "control " << step.id << " took no change";
                                         }
                                         if (row.number != 23) Register();
                                         else Back();
                                         closed = !StillOpen();
                                     }),
                      row.number);
            EXPECT_TRUE(closed) << "the screen stayed open";
            EXPECT_TRUE(Registered()) << "no changed flag";
            EXPECT_EQ(Messages().size(), shown) << Messages().back();
        }
    }

    // Every changed value shown again on its screen.
    void FindEveryChange(CQuillantDlg& dlg, const char* stage) {
        SCOPED_TRACE(stage);
        for (const ScreenRow& row : kRows) {
            const int slot = UsableSlot(dlg, row.number);
            if (slot < 0) continue;
            SCOPED_TRACE("screen " + std::to_string(row.number));
            EXPECT_EQ(OpenFromButton(dlg, slot,
                                     [&] {
                                         for (const Step& step : row.steps)
                                             EXPECT_EQ(Shown(step), (m_expected[{row.number, step.id}]))
                                                 << "control " << step.id;
                                         Back();
                                     }),
                      row.number);
        }
    }

    // Runs toolbar command `command`; `script` acts on the dialog it opens.
    void RunCommand(CQuillantDlg& dlg, int command, const std::function<void(CDialogBase&)>& script) {
        int runs = 0;
        DriveModalWindows([&] { dlg.OnToolbarCommand(command); },
                          [&](QWidget* window) {
                              auto* dialog = dynamic_cast<CDialogBase*>(window);
                              ASSERT_NE(dialog, nullptr);
                              if (runs++ == 0) script(*dialog);
                              if (dialog->isVisible()) dialog->EndDialog(0);
                          });
        EXPECT_EQ(runs, 1) << "command " << command;
    }

    void ClearEverything(int model) {
        app->m_dataInit.InitAll(model, 0, GetParam().cardUnit);
        for (int screen = 0; screen < 200; ++screen) app->m_data.SetScreenChanged(screen, 0);
    }

    // Every key the screens changed from the defaults holds its changed value.
    void ExpectChangesKept(const StringMap& defaults, const StringMap& changed, const StringMap& got) {
        int keys = 0;
        for (const auto& [k, v] : changed) {
            const auto before = defaults.find(k);
            if (IsWorkingKey(k) || (before != defaults.end() && before->second == v)) continue;
            ++keys;
            const auto it = got.find(k);
            EXPECT_EQ(it == got.end() ? std::string("<missing>") : it->second, v) << k;
        }
        if (m_screensChanged > 0) {
            EXPECT_GT(keys, 0) << "no screen changed the store";
        }
    }

    CTestMachine machine;
    int m_screensChanged = 0;
    std::map<std::pair<int, int>, std::string> m_expected;
};

TEST_P(EveryScreenEndToEnd, ChangesComeBackFromTheFileAndFromTheMachine) {
    const int model = GetParam().model;
    PointIniAtMachine(model, GetParam().cardUnit);
    static const char* const kExtensions[] = {"", "KXP", "KXQ", "KXR", "COM"};
    const std::string path = folder.File(std::string("SETTEI") + (model == 4 ? "COM." : ".") + kExtensions[model]);
    RunMain([&](CQuillantDlg& dlg) {
        const StringMap defaults = Data().Values();
        ChangeEveryScreen(dlg);
        const StringMap changed = Data().Values();

        prompts.Choose(model == 4 ? folder.Path() : path);
        RunCommand(dlg, 2, [&](CDialogBase& save) {
            ClickButton(save.GetDlgItem(CFileSave::IDC_SELECT_ALL));
            ClickButton(save.GetDlgItem(CFileSave::IDC_SAVE));
        });
        ASSERT_TRUE(CFileIO::FileExists(path)) << path;
        std::vector<std::uint8_t> file;
        ASSERT_EQ(CArchiveReader::LoadFile(path, file), 0);

        ClearEverything(model);
        if (m_screensChanged > 0) {
            ASSERT_FALSE(Data().Values() == changed);
        }
        prompts.Choose(path);
        dlg.OnToolbarCommand(1);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        ExpectChangesKept(defaults, changed, Data().Values());
        const StringMap opened = SettingsOnly(Data().Values());
        FindEveryChange(dlg, "from the file");
        if (model == 4) return; // the converter board is not sent to a machine

        RunCommand(dlg, 3, [&](CDialogBase& download) {
            ClickButton(download.GetDlgItem(CDownLoad::IDC_SELECT_ALL));
            ClickButton(download.GetDlgItem(CDownLoad::IDC_DOWNLOAD));
        });
        ASSERT_TRUE(machine.WaitForConnectionsEnded(1, 5000));
        ASSERT_TRUE(machine.ImageComplete());
        EXPECT_EQ(machine.ReceivedImage(), file) << "the machine received another image than the file's";

        machine.SetImage(machine.ReceivedImage());
        ClearEverything(model);
        RunCommand(dlg, 4, [&](CDialogBase& upload) { ClickButton(upload.GetDlgItem(CUpLoad::IDC_UPLOAD)); });
        ASSERT_TRUE(machine.WaitForConnectionsEnded(2, 5000));
        ExpectSameValues(opened, SettingsOnly(Data().Values()));
        FindEveryChange(dlg, "from the machine");
    });
    std::printf("messages:");
    for (const std::string& text : Messages()) std::printf(" [%s]", text.c_str());
    std::printf("\n");
}

// Screens without a row, and why. Shrink this list as rows are added.
// - 8, 9 (menu copy, account copy): they write on confirming a copy and stay
//   open; a row changes one value and leaves with 登録, which they lack.
// - 33 (Ｐカード): a settings file's P-card payment is read as no card
//   payment, so after opening the file the screen's button is disabled and
//   the image sent to the machine differs from the file's in the card-unit
//   byte, both by design: a P-card run does not fit this test.
// - 34 (ＩＤカード): its checks want a whole consistent card layout (twelve
//   positions and lengths plus codes) before anything registers; a row
//   would have to enter all of it. Not written yet.
const int kScreensWithoutARowYet[] = {8, 9, 33, 34};

TEST(EveryScreenRows, EveryRegisteredScreenHasItsRow) {
    for (int number = 1; number <= 101; ++number) {
        if (!CScreenRegistry::Instance().Create(number)) continue;
        if (std::count(std::begin(kScreensWithoutARowYet), std::end(kScreensWithoutARowYet), number)) {
            std::printf("screen %d has no row yet\n", number);
            continue;
        }
        const bool hasRow = std::any_of(std::begin(kRows), std::end(kRows),
                                        [&](const ScreenRow& row) { return row.number == number; });
        EXPECT_TRUE(hasRow) << "screen " << number << " has no row in the end-to-end table";
    }
    for (int number : kScreensWithoutARowYet) {
        const bool hasRow = std::any_of(std::begin(kRows), std::end(kRows),
                                        [&](const ScreenRow& row) { return row.number == number; });
        EXPECT_FALSE(hasRow) << "screen " << number << " has its row: take it off the list";
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryScreenEndToEnd, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
