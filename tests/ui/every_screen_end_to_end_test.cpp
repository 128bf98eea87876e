// Per model: one value changed on every screen through its controls and
// registered, a settings file saved, the store cleared, the file opened and
// every change found back on its screen; then the file's image sent to the
// loopback machine and fetched back into a cleared store, with the same result.
// One row per screen: adding a screen is adding its row.
#include "support/core/test_machine.h"
#include "support/ui/modal_driver.h"
#include "support/ui/screen_fixture.h"
#include "support/ui/working_keys.h"

#include "model/keys.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "support/core/round_trip.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/limit_list.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/controls/special_char_btn_ctrl.h"
#include "ui/dialogs/down_load.h"
#include "ui/dialogs/file_save.h"
#include "ui/dialogs/up_load.h"
#include "ui/framework/user_messages.h"
#include "ui/framework/window_text.h"
#include "ui/controls/edit_ticket_ctrl.h"
#include "ui/screens/c17_multi_ticket.h"
#include "ui/screens/c25_limit_count.h"
#include "ui/screens/c34_id_card.h"
#include "ui/screens/id_card_expand.h"
#include "ui/screens/id_card_nega.h"
#include "ui/screens/setting_screen.h"
#include "ui/shell/screen_registry.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum class Action {
    Type,         // types `input` into field `id`; the field shows `shows`
    Choose,       // picks entry `input` (a number) of combo `id`
    Click,        // clicks radio button or check box `id`; it shows ticked
    InvertDots,   // inverts the dots of special character `id` in its editor
    LimitName,    // types `input` as the name of limit group row `id`
    TicketText,   // inserts `input` (full width) at the start of message page `id`
    Pick,         // clicks entry `input` (a number from 0) of list box `id`; it shows selected
    Copy,         // presses button `id` and answers question `shows` with はい; the screen stays open
    Press,        // presses button `id` (a step button to another menu or account)
    Within,       // presses button `id`, takes the `inner` steps in the dialog it opens and leaves it
                  // with 戻る, answering はい to question `shows`
    NegaList,     // the `inner` steps in the negative list opened by button `id`, which is then saved to
                  // its own file and downloaded; found back from that file or uploaded
};

struct Step {
    Action action;
    int id;
    const char* input;
    const char* shows = nullptr;  // Type, LimitName: the text shown afterwards; Copy, Within: the question
    std::vector<Step> inner = {}; // Within, NegaList: the steps in the dialog
};

struct ScreenRow {
    int number;
    std::vector<Step> steps;
    // A copy screen writes into the values of screen `seenOn` and stays open:
    // the row leaves with 戻る, the copy sets `seenOn`'s changed flag, and the
    // copy is found on screen `seenOn` after its `seek` steps. There Press
    // steps are pressed and the others show what `seenOn`'s own row changed
    // its control to: the copy carries that change to another menu or account.
    int seenOn = 0;
    std::vector<Step> seek{};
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
    {8, {{Action::Pick, 1181, "0"}, {Action::Choose, 10301, "1"},                  // メニュー 1 → 2:
         {Action::Choose, 10302, "1"}, {Action::Click, 10504, nullptr},            // 販売価格
         {Action::Copy, 1006, nullptr, "メニューコピーを行ないます。よろしいですか？"}},
     6, {{Action::Press, 10003, nullptr}, {Action::Type, 10202, nullptr}}},        // メニュー 2 の標準価格
    {9, {{Action::Pick, 1181, "0"}, {Action::Choose, 10303, "1"},                  // 口座 1 → 2
         {Action::Choose, 10304, "1"},
         {Action::Copy, 1006, nullptr, "口座コピーを行ないます。よろしいですか？"}},
     7, {{Action::Press, 10003, nullptr}, {Action::Choose, 10302, nullptr}}},      // 口座 2 の時間帯 1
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
    {33, {{Action::Type, 10211, "20000", "20000"}}},                               // 残高上限額
    // ＩＤカード: the widest card layout (an ID code of 32 digits, rank codes
    // of 14, reissue count 2, expiry 6), so codes fill their file fields
    // whole; the collation, the usable company and the rank codes of price A
    // to C. The lengths go first, as they decide what the codes may hold.
    // Then the extended functions: two rank rows with their bands (one code
    // with wildcards), two swapped pairs of positions and positive data of
    // the whole ID code, whose company part the screen shows as its usable
    // company. Then three negative-list entries, typed in the order the list
    // sorts them into.
    {34, {{Action::Type, 10201, "1", "1"},   {Action::Type, 10207, "10", "10"},
          {Action::Type, 10202, "11", "11"}, {Action::Type, 10208, "10", "10"},
          {Action::Type, 10203, "21", "21"}, {Action::Type, 10209, "12", "12"},
          {Action::Type, 10204, "33", "33"}, {Action::Type, 10210, "2", "2"},
          {Action::Type, 10205, "35", "35"}, {Action::Type, 10211, "14", "14"},
          {Action::Type, 10206, "49", "49"}, {Action::Type, 10212, "6", "6"},
          {Action::Click, 10402, nullptr},                                         // 未満
          {Action::Type, 10213, "KX00000001", "KX00000001"},
          {Action::Type, 10214, "RANKA000000001", "RANKA000000001"},
          {Action::Type, 10215, "RANKB000000002", "RANKB000000002"},
          {Action::Type, 10216, "rankC000000003", "rankC000000003"},
          {Action::Within, 10001, nullptr, "設定データが変更されています、設定データを反映しますか？",
           {{Action::Type, 10204, "RANKD000000004", "RANKD000000004"},           // ランク 3: 価格Ｂ
            {Action::Choose, 10304, "2"},
            {Action::Type, 10211, "*********00010", "*********00010"},           // ランク A: 価格Ｃ
            {Action::Choose, 10311, "3"},
            {Action::Type, 10217, "2", "2"},   {Action::Type, 10218, "1", "1"},    // 入替 1 ⇔ 2
            {Action::Type, 10284, "69", "69"}, {Action::Type, 10285, "68", "68"},  // 入替 68 ⇔ 69
            {Action::Type, 10286, "KX00000001SECTION001PRIVATE00001", "KX00000001SECTION001PRIVATE00001"},
            {Action::Type, 10287, "KX00000001**********************", "KX00000001**********************"},
            {Action::Type, 10293, "KX00000002SECTION002private00002", "KX00000002SECTION002private00002"}}},
          {Action::NegaList, 10002, nullptr, nullptr,
           {{Action::Type, 10241, "6", "6"},                                       // ＩＤコード桁数
            {Action::Type, 10201, "A1B2C3", "A1B2C3"}, {Action::Type, 10221, "0", "0"},
            {Action::Type, 10202, "K9z8Y7", "K9z8Y7"}, {Action::Type, 10222, "12", "12"},
            {Action::Type, 10203, "ZZ0001", "ZZ0001"}, {Action::Type, 10223, "99", "99"}}}}},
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

// Only the ＫＸ－Ｐ takes the P card and the ID card.
const ModelCase kModels[] = {{1, "KXP"},           {2, "KXQ"},
                             {3, "KXR"},           {4, "Converter"},
                             {1, "KXPWithPCard", 1}, {1, "KXPWithIdCard", 2},
                             {1, "KXPWithIcCard", 3}};

constexpr int kPCard = 1;
constexpr int kPCardScreen = 33;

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
        // The ID card's rank rows and positive data are edited only with the
        // switch the user sets in the INI file by hand.
        WritePrivateProfileString(key::IniSecMyInfo, key::IniIdCardExpand, "1", ini.GetPath());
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

    CListBoxCtrl* List(int id) { return Control<CListBoxCtrl>(id); }

    // The dialog that button `id` of the ID card screen opens.
    CDialogBase& IdCardDialog(int id) {
        auto& screen = dynamic_cast<C34_IdCard&>(Screen());
        if (id == C34_IdCard::kExpandId) return screen.ExpandDialog();
        return screen.NegaDialog();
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
        case Action::Pick: {
            CListBoxCtrl* list = List(step.id);
            ASSERT_NE(list, nullptr);
            QListWidgetItem* item = list->item(std::stoi(step.input));
            ASSERT_NE(item, nullptr);
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            break;
        }
        case Action::Copy:
            Answer(IDYES);
            Press(step.id);
            EXPECT_TRUE(StillOpen()) << "a copy screen stays open";
            break;
        case Action::Press: Press(step.id); break;
        case Action::Within:
        case Action::NegaList: break; // ChangeStep and FindStep open their dialogs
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
        case Action::Pick: return List(step.id)->GetSel(std::stoi(step.input)) ? "selected" : "clear";
        case Action::Copy: return Messages().empty() ? std::string() : Messages().back(); // the question
        case Action::Press:
        case Action::Within:
        case Action::NegaList: return {};
        }
        return {};
    }

    std::string Expected(const Step& step, const std::string& before) const {
        switch (step.action) {
        case Action::Type:
        case Action::LimitName:
        case Action::TicketText:
        case Action::Copy: return step.shows;
        case Action::Choose: return step.input;
        case Action::Click: return "ticked";
        case Action::Pick: return "selected";
        case Action::Press:
        case Action::Within:
        case Action::NegaList: return {};
        case Action::InvertDots: {
            std::string inverted = before;
            for (char& c : inverted) c = c == '0' ? '1' : '0';
            return inverted;
        }
        }
        return {};
    }

    // The message boxes a step shows when all goes well.
    static std::size_t MessagesShownBy(const Step& step) {
        switch (step.action) {
        case Action::Copy: return 1;                        // the question
        case Action::Within: return step.shows ? 1 : 0;     // the question on leaving
        case Action::NegaList: return 1;                    // the download's outcome
        default: return 0;
        }
    }

    // Takes `step` on screen `screen` (in the dialog of button `opener`, 0
    // for the screen itself) and checks that its control took the change.
    void ChangeStep(int screen, int opener, const Step& step) {
        if (step.action == Action::Within || step.action == Action::NegaList) {
            EXPECT_TRUE(Within(IdCardDialog(step.id), [&] { Press(step.id); }, [&] {
                SCOPED_TRACE("the dialog of button " + std::to_string(step.id));
                for (const Step& inner : step.inner) ChangeStep(screen, step.id, inner);
                if (step.action == Action::NegaList) SendNegaList();
                if (step.shows) Answer(IDYES);
                Back();
            })) << "the dialog of button " << step.id << " stayed open";
            return;
        }
        const std::string before = Shown(step);
        Apply(step);
        m_expected[{screen, opener, step.id}] = Expected(step, before);
        EXPECT_EQ(Shown(step), Expected(step, before)) << "control " << step.id << " took no change";
    }

    // Finds the change of `step` shown again; steps that press a button press it.
    void FindStep(int screen, int opener, const Step& step) {
        switch (step.action) {
        case Action::Press: Apply(step); return;
        case Action::Within:
        case Action::NegaList:
            EXPECT_TRUE(Within(IdCardDialog(step.id), [&] { Press(step.id); }, [&] {
                SCOPED_TRACE("the dialog of button " + std::to_string(step.id));
                if (step.action == Action::NegaList) FetchNegaList();
                for (const Step& inner : step.inner) FindStep(screen, step.id, inner);
                Back(); // unchanged: nothing is asked
            })) << "the dialog of button " << step.id << " stayed open";
            return;
        default: break;
        }
        const auto expected = m_expected.find({screen, opener, step.id});
        ASSERT_NE(expected, m_expected.end()) << "control " << step.id;
        EXPECT_EQ(Shown(step), expected->second) << "control " << step.id;
    }

    std::string NegaPath() const { return folder.File("NEGA.KXD"); }

    // In the open negative list: saved to its own file and downloaded, both
    // at one fixed time so the file and the image carry the same stamp.
    void SendNegaList() {
        CFixedClock clock(LocalTime{.year = 2024, .month = 3, .day = 5, .hour = 9});
        SetClock(&clock);
        prompts.Choose(NegaPath());
        RunDialog([&] { Press(CIdCardNega::kSaveFileId); },
                  [&](CDialogBase& save) { ClickButton(save.GetDlgItem(CFileSave::IDC_SAVE)); });
        RunDialog([&] { Press(CIdCardNega::kDownloadId); },
                  [&](CDialogBase& download) { ClickButton(download.GetDlgItem(CDownLoad::IDC_DOWNLOAD)); });
        SetClock(nullptr);
        ASSERT_TRUE(TransferEnded());
        ASSERT_TRUE(machine.ImageComplete());
        m_negaImage = machine.ReceivedImage();
        std::vector<std::uint8_t> file;
        ASSERT_EQ(CArchiveReader::LoadFile(NegaPath(), file), 0) << "the negative list was not saved";
        EXPECT_EQ(m_negaImage, file) << "the machine received another negative list than the file's";
        EXPECT_EQ(Messages().back(), "ダウンロードが正常終了しました。");
    }

    // In the open negative list, before its entries are looked for: neither
    // the settings file nor the settings image carries the list, so it shows
    // none; it comes back from its own file or its own upload.
    void FetchNegaList() {
        EXPECT_EQ(Text(CIdCardNega::kFirstCodeId), "") << "the negative list travelled with the settings";
        if (m_fromMachine) {
            machine.SetImage(m_negaImage);
            RunDialog([&] { Press(CIdCardNega::kUploadId); },
                      [&](CDialogBase& upload) { ClickButton(upload.GetDlgItem(CUpLoad::IDC_UPLOAD)); });
            ASSERT_TRUE(TransferEnded());
            EXPECT_EQ(Messages().back(), "アップロードが正常終了しました。");
        } else {
            prompts.Choose(NegaPath());
            Press(CIdCardNega::kReadFileId);
        }
    }

    // Each transfer is one connection to the machine.
    bool TransferEnded() { return machine.WaitForConnectionsEnded(++m_transfers, 5000); }

    // Every row whose screen the model offers: one value changed and registered.
    void ChangeEveryScreen(CQuillantDlg& dlg) {
        for (const ScreenRow& row : kRows) {
            const int slot = UsableSlot(dlg, row.number);
            if (slot < 0) continue;
            SCOPED_TRACE("screen " + std::to_string(row.number));
            ++m_screensChanged;
            bool closed = false;
            std::size_t shown = Messages().size();
            for (const Step& step : row.steps) shown += MessagesShownBy(step);
            // The screen a copy writes into was registered by its own row:
            // its flag is cleared so the copy's own shows.
            const int flagged = row.seenOn != 0 ? row.seenOn : row.number;
            if (row.seenOn != 0) Data().SetScreenChanged(row.seenOn, 0);
            const StringMap before = row.seenOn != 0 ? Data().Values() : StringMap{};
            EXPECT_EQ(OpenFromButton(dlg, slot,
                                     [&] {
                                         for (const Step& step : row.steps) ChangeStep(row.number, 0, step);
                                         // The special characters register in their
                                         // editor, the copy screens on each copy.
                                         if (row.number == 23 || row.seenOn != 0) Back();
                                         else Register();
                                         closed = !StillOpen();
                                     }),
                      row.number);
            EXPECT_TRUE(closed) << "the screen stayed open";
            EXPECT_TRUE(Data().IsScreenChanged(flagged)) << "no changed flag on screen " << flagged;
            EXPECT_EQ(Messages().size(), shown) << (Messages().empty() ? "" : Messages().back());
            if (row.seenOn != 0) {
                EXPECT_FALSE(Data().Values() == before) << "the copy changed nothing";
            }
        }
    }

    // Every changed value shown again on its screen.
    void FindEveryChange(CQuillantDlg& dlg, bool fromMachine) {
        SCOPED_TRACE(fromMachine ? "from the machine" : "from the file");
        m_fromMachine = fromMachine;
        for (const ScreenRow& row : kRows) {
            if (UsableSlot(dlg, row.number) < 0) continue;
            SCOPED_TRACE("screen " + std::to_string(row.number));
            const int seenOn = row.seenOn != 0 ? row.seenOn : row.number;
            const int slot = UsableSlot(dlg, seenOn);
            ASSERT_GE(slot, 0) << "screen " << seenOn << " does not open";
            const std::vector<Step>& steps = row.seenOn != 0 ? row.seek : row.steps;
            EXPECT_EQ(OpenFromButton(dlg, slot,
                                     [&] {
                                         for (const Step& step : steps) FindStep(seenOn, 0, step);
                                         Back();
                                     }),
                      seenOn);
        }
    }

    // Runs `open`; `script` acts on the dialog it opens.
    static void RunDialog(const std::function<void()>& open, const std::function<void(CDialogBase&)>& script) {
        int runs = 0;
        DriveModalWindows(open, [&](QWidget* window) {
            auto* dialog = dynamic_cast<CDialogBase*>(window);
            ASSERT_NE(dialog, nullptr);
            if (runs++ == 0) script(*dialog);
            if (dialog->isVisible()) dialog->EndDialog(0);
        });
        EXPECT_EQ(runs, 1) << "no dialog or more than one opened";
    }

    // Runs toolbar command `command`; `script` acts on the dialog it opens.
    static void RunCommand(CQuillantDlg& dlg, int command, const std::function<void(CDialogBase&)>& script) {
        SCOPED_TRACE("command " + std::to_string(command));
        RunDialog([&] { dlg.OnToolbarCommand(command); }, script);
    }

    void ClearEverything(int model) {
        app->m_dataInit.InitAll(model, 0, GetParam().cardUnit);
        for (int screen = 0; screen < 200; ++screen) app->m_data.SetScreenChanged(screen, 0);
    }

    // Every key the screens changed from the defaults holds its changed value,
    // but for the negative list, which travels on its own (FetchNegaList).
    void ExpectChangesKept(const StringMap& defaults, const StringMap& changed, const StringMap& got) {
        int keys = 0;
        for (const auto& [k, v] : changed) {
            const auto before = defaults.find(k);
            if (IsWorkingKey(k) || (before != defaults.end() && before->second == v)) continue;
            if (k.starts_with(key::IdNega) || k.starts_with(key::IdCount)) continue;
            ++keys;
            const auto it = got.find(k);
            EXPECT_EQ(it == got.end() ? std::string("<missing>") : it->second, v) << k;
        }
        if (m_screensChanged > 0) {
            EXPECT_GT(keys, 0) << "no screen changed the store";
        }
    }

    // The image sent after opening a P-card file: the file's, but for the
    // card-unit byte, corrected from P card to none.
    static void ExpectCardUnitCorrected(const std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& sent) {
        ASSERT_EQ(sent.size(), file.size());
        std::vector<std::size_t> differing;
        for (std::size_t i = 0; i < file.size(); ++i)
            if (sent[i] != file[i]) differing.push_back(i);
        ASSERT_EQ(differing.size(), 1u) << "the image differs from the file in more than its card unit";
        EXPECT_EQ(file[differing[0]], kPCard);
        EXPECT_EQ(sent[differing[0]], 0);
    }

    CTestMachine machine;
    int m_transfers = 0;
    int m_screensChanged = 0;
    // What each control showed after its change: screen, button of its
    // dialog (0: on the screen), control.
    std::map<std::tuple<int, int, int>, std::string> m_expected;
    bool m_fromMachine = false;
    std::vector<std::uint8_t> m_negaImage;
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
        const std::vector<std::string> asked = Messages(); // the copy screens' questions
        prompts.Choose(path);
        dlg.OnToolbarCommand(1);
        EXPECT_EQ(Messages(), asked) << "opening the file said something";
        if (GetParam().cardUnit == kPCard) {
            // A settings file's P-card payment is read as no card payment:
            // the P-card values stay in the store (checked with every other
            // change below), but its screen's button is disabled from now on,
            // so finding back passes it over.
            EXPECT_EQ(Data().GetInt(key::CardUnit), 0);
            EXPECT_LT(UsableSlot(dlg, kPCardScreen), 0);
        }
        ExpectChangesKept(defaults, changed, Data().Values());
        const StringMap opened = SettingsOnly(Data().Values());
        FindEveryChange(dlg, false);
        if (model == 4) return; // the converter board is not sent to a machine

        RunCommand(dlg, 3, [&](CDialogBase& download) {
            ClickButton(download.GetDlgItem(CDownLoad::IDC_SELECT_ALL));
            ClickButton(download.GetDlgItem(CDownLoad::IDC_DOWNLOAD));
        });
        ASSERT_TRUE(TransferEnded());
        ASSERT_TRUE(machine.ImageComplete());
        if (GetParam().cardUnit == kPCard) ExpectCardUnitCorrected(file, machine.ReceivedImage());
        else EXPECT_EQ(machine.ReceivedImage(), file) << "the machine received another image than the file's";

        machine.SetImage(machine.ReceivedImage());
        ClearEverything(model);
        RunCommand(dlg, 4, [&](CDialogBase& upload) { ClickButton(upload.GetDlgItem(CUpLoad::IDC_UPLOAD)); });
        ASSERT_TRUE(TransferEnded());
        ExpectSameValues(opened, SettingsOnly(Data().Values()));
        FindEveryChange(dlg, true);
    });
    std::printf("messages:");
    for (const std::string& text : Messages()) std::printf(" [%s]", text.c_str());
    std::printf("\n");
}

// Screens without a row, with the reason beside each. Shrink this list as
// rows are added.
const std::vector<int> kScreensWithoutARowYet = {};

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
