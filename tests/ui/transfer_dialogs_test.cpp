// The download, upload and communication dialogs against the loopback machine:
// what travels, what is refused, what the store and the INI file hold afterwards.
#include "support/ui/artifacts.h"
#include "ui/dialogs/com.h"
#include "ui/dialogs/down_load.h"
#include "ui/dialogs/up_load.h"

#include "model/keys.h"
#include "platform/cp932.h"
#include "support/core/test_machine.h"
#include "support/ui/modal_driver.h"
#include "support/ui/shell_fixture.h"
#include "ui/controls/address_ctrl.h"
#include "ui/controls/check_box_ctrl.h"
#include "ui/controls/check_menu_list.h"
#include "ui/controls/edit_numeric_ctrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// These texts are compared in UTF-8 against the boxes the dialogs showed.
const std::string kUploadFailed = "アップロードが異常終了しました。";
const std::string kUploadDone = "アップロードが正常終了しました。";
const std::string kDownloadDone = "ダウンロードが正常終了しました。";
const std::string kTextNotice = "メニュー（券面入力）の文字数が（ 10000文字 ）超えています。";

// The numbers 1 to n, used as the menu list (300) and account list that WriteFile takes.
std::vector<int> Numbers(int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(i);
    return out;
}

// A plain byte search of `text` inside a received packet, with no change of encoding.
bool Contains(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// The click goes through the button itself, so the dialog's handler runs as it would for a user's
// click.
void Click(const CDialogBase& dlg, int id) {
    dlg.Ctrl<QAbstractButton>(id)->click();
}

// Every data part of the catalogue's tree (headings left out), header first.
std::vector<TYPE_SETTING_MENU> AllParts(const CListItemConfig& lists, bool withNegaList) {
    // The leading {0, 0} entry is the header. Tree lines with no part, with part 1000 or more, or
    // with part 49 unless `withNegaList` is set are skipped. Each entry keeps its tree line index
    // next to its part.
    std::vector<TYPE_SETTING_MENU> parts{{0, 0}};
    for (int i = 0; i < CListItemConfig::kTreeLines; ++i) {
        const int part = lists.m_settingMenuTree[static_cast<std::size_t>(i)].partId;
        if (part <= 0 || part >= 1000 || (part == 49 && !withNegaList))
            continue;
        parts.push_back({static_cast<std::uint8_t>(i), part});
    }
    return parts;
}

// A message box that runs a probe when it is shown, answering OK.
class ProbeBox : public IMessageBox {
  public:
    std::function<void()> probe;
    int Show(const std::string&, const std::string&, unsigned) override {
        if (probe)
            probe();
        return IDOK;
    }
};

// Each test talks to its own loopback machine, through an INI file that points at it.
class TransferDialogsTest : public ShellFixture {
  protected:
    // The INI file names the loopback machine; the store holds `model`'s defaults.
    void Start(int model, int twoAction = 0, int cardUnit = 0) {
        // The file is written first, so the app's INI read by Open holds the model, options,
        // address and port. The store then takes that model's defaults.
        PointIniAtMachine(model, twoAction, cardUnit);
        app->m_ini.Open();
        app->m_dataInit.InitAll(model, twoAction, cardUnit);
    }

    void PointIniAtMachine(int model, int twoAction = 0, int cardUnit = 0) {
        CIniFileConfig ini;
        ini.Open();
        ini.m_termType = model;
        ini.m_2Action = twoAction;
        ini.m_cardUnit = cardUnit;
        ini.SetIpAddress(127, 0, 0, 1);
        ini.SetPort(machine.Port());
        ini.Save();
    }

    // Runs the download dialog; `script` acts while it is open.
    int RunDownload(int negaMode, int tab, const std::function<void(CDownLoad&)>& script) {
        // The nega mode and caller tab are set before DriveModal runs the dialog. `script` acts
        // while the dialog is open, and the dialog's end code is returned.
        CDownLoad dlg;
        dlg.SetNegaMode(negaMode);
        dlg.SetCallerTab(tab);
        return DriveModal(dlg, [&] { script(dlg); });
    }

    // Presses Upload once. IsUploaded is read after the dialog has closed and is written to
    // `uploaded` only when a pointer is given.
    int RunUpload(int negaMode, int* uploaded = nullptr) {
        CUpLoad dlg;
        dlg.SetNegaMode(negaMode);
        const int result = DriveModal(dlg, [&] { Click(dlg, CUpLoad::IDC_UPLOAD); });
        if (uploaded)
            *uploaded = dlg.IsUploaded();
        return result;
    }

    // The image WriteFile gives for `parts` of the current store, as a download sends it.
    std::vector<std::uint8_t> ExpectedImage(const std::vector<TYPE_SETTING_MENU>& parts) {
        // Writes the app's current store, with all 300 menus and every account of the current
        // model, the way a download sends it. The write must return 0.
        CArchiveWriter ar;
        EXPECT_EQ(
            app->m_fileIO.WriteFile(ar, parts, Numbers(300),
                                    Numbers(app->m_lists.GetAccountCount(app->m_ini.m_termType))),
            0);
        return ar.Data();
    }

    // An image of `model`'s defaults with the given options, as a machine serves it.
    static std::vector<std::uint8_t>
    MachineImage(int model, int twoAction, int cardUnit,
                 const std::function<void(CModelGraph&)>& edit = {}) {
        // A separate CModelGraph builds the image, so making it never touches the app's store.
        // `edit` changes that graph before it is written with every part except the negative list.
        CModelGraph graph;
        graph.InitAll(model, twoAction, cardUnit);
        if (edit)
            edit(graph);
        CFileIO io(graph.data, graph.ini, graph.lists, graph.init);
        CArchiveWriter ar;
        EXPECT_EQ(io.WriteFile(ar, AllParts(graph.lists, false), Numbers(300),
                               Numbers(graph.lists.GetAccountCount(model))),
                  0);
        return ar.Data();
    }

    CTestMachine machine;
};

// ---------------------------------------------------------------- download

TEST_F(TransferDialogsTest, DownloadSendsExactlyTheImageOfTheTickedParts) {
    // After Clear All, parts 1, 3 and 8 are ticked. With the header, the list must report four
    // checked entries. The machine's image must equal the one written for exactly those entries,
    // and the first packet must carry "Quillant.KXP".
    Start(1);
    std::vector<TYPE_SETTING_MENU> ticked{{0, 0}};
    const int result = RunDownload(0, 0, [&](CDownLoad& dlg) {
        CCheckMenuList& list = dlg.CheckList();
        Click(dlg, CDownLoad::IDC_CLEAR_ALL);
        // Three parts by hand: terminal, options and the ticket texts.
        for (int i = 0; i < CCheckMenuList::kEntries; ++i) {
            const int part = list.GetEntry(i).id;
            if (part == 1 || part == 3 || part == 8)
                list.SetCheck(i, 1);
        }
        // The expectation is built from what the list reports as checked, with −1 meaning
        // unchecked, not from the ticks made above.
        for (int i = 0; i < CCheckMenuList::kEntries; ++i)
            if (list.GetCheckedId(i) != -1)
                ticked.push_back({static_cast<std::uint8_t>(i), list.GetCheckedId(i)});
        ASSERT_EQ(ticked.size(), 4u);
        Click(dlg, CDownLoad::IDC_DOWNLOAD);
    });
    EXPECT_EQ(result, 0);
    // One connection must end within 5000 ms before the received image is compared.
    ASSERT_TRUE(machine.WaitForConnectionsEnded(1, 5000));
    EXPECT_TRUE(machine.ImageComplete());
    EXPECT_EQ(machine.ReceivedImage(), ExpectedImage(ticked));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{kDownloadDone});
    EXPECT_TRUE(Contains(machine.Packets().at(0), "Quillant.KXP"));
}

TEST_F(TransferDialogsTest, SelectAllDownloadsEveryPartButTheNegativeList) {
    // With card unit 2, Select All is expected to leave out part 49, the negative list.
    Start(1, 0, 2);
    RunDownload(0, 0, [&](CDownLoad& dlg) {
        Click(dlg, CDownLoad::IDC_SELECT_ALL);
        Click(dlg, CDownLoad::IDC_DOWNLOAD);
    });
    ASSERT_TRUE(machine.WaitForConnectionsEnded(1, 5000));
    EXPECT_EQ(machine.ReceivedImage(), ExpectedImage(AllParts(app->m_lists, false)));
}

// The refusal keeps the dialog open, so the script has to end it. The end code 7 shows the refusal
// did not close it, and no connection is made within 200 ms.
TEST_F(TransferDialogsTest, NothingTickedIsRefusedAndTheDialogStaysOpen) {
    Start(1);
    const int result = RunDownload(0, 0, [&](CDownLoad& dlg) {
        Click(dlg, CDownLoad::IDC_CLEAR_ALL);
        Click(dlg, CDownLoad::IDC_DOWNLOAD);
        dlg.EndDialog(7);
    });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"設定メニューが選択されていません。"});
    EXPECT_FALSE(machine.WaitForConnectionsEnded(1, 200));
}

// The summed ticket text count, whether the download is expected to go, and the box texts expected
// in order.
struct TicketTextCase {
    int total;
    bool sent;
    std::vector<std::string> texts;
};

class TicketTextLimit : public TransferDialogsTest,
                        public ::testing::WithParamInterface<TicketTextCase> {};

TEST_P(TicketTextLimit, TotalDecidesWhetherTheDownloadGoes) {
    const TicketTextCase& c = GetParam();
    // All 300 counts are zeroed first. Then the total is split as total − 1 in menu 1 and 1 in
    // menu 300, for example 32000 + 1 for 32001. The limit is reached only if both menus are
    // summed.
    Start(1);
    // The total spread over two menus, the way the count is summed.
    for (int m = 1; m <= 300; ++m)
        ASSERT_EQ(app->m_data.SetInt(key::MenuKey(key::MenuCharCount, m), 0, 0), 0);
    ASSERT_EQ(app->m_data.SetInt(key::MenuKey(key::MenuCharCount, 1), c.total - 1, 0), 0);
    ASSERT_EQ(app->m_data.SetInt(key::MenuKey(key::MenuCharCount, 300), 1, 0), 0);
    const int result = RunDownload(0, 0, [&](CDownLoad& dlg) {
        Click(dlg, CDownLoad::IDC_SELECT_ALL);
        Click(dlg, CDownLoad::IDC_DOWNLOAD);
        // A refused download leaves the dialog open, so it is ended with 7 here.
        if (!c.sent)
            dlg.EndDialog(7);
    });
    EXPECT_EQ(result, c.sent ? 0 : 7);
    // A shorter wait when no connection is expected.
    EXPECT_EQ(machine.WaitForConnectionsEnded(1, c.sent ? 5000 : 200), c.sent);
    EXPECT_EQ(boxes.TextsUtf8(), c.texts);
    if (!c.sent) {
        // A refusal shows exactly one box, with the stop icon in its icon bits.
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, static_cast<unsigned>(MB_ICONSTOP));
    }
}

// 32001 is refused. 32000 and 10001 go after a notice. 10000 goes with no notice at all.
INSTANTIATE_TEST_SUITE_P(
    TransferDialogs, TicketTextLimit,
    ::testing::Values(
        TicketTextCase{
            32001,
            false,
            {"メニュー（券面入力）の設定可能な文字数が（ 32001/32000文字 ）超えています。"}},
        TicketTextCase{32000, true, {kTextNotice, kDownloadDone}},
        TicketTextCase{10001, true, {kTextNotice, kDownloadDone}},
        TicketTextCase{10000, true, {kDownloadDone}}),
    [](const auto& info) { return "Total" + std::to_string(info.param.total); });

// Menu 1 holds 40000, above the refusal limit, yet only part 1 is ticked. The download still goes
// with only its done message.
TEST_F(TransferDialogsTest, TicketTextsAreNotCountedWhenTheirPartIsNotTicked) {
    Start(1);
    ASSERT_EQ(app->m_data.SetInt(key::MenuKey(key::MenuCharCount, 1), 40000, 0), 0);
    RunDownload(0, 0, [&](CDownLoad& dlg) {
        CCheckMenuList& list = dlg.CheckList();
        Click(dlg, CDownLoad::IDC_CLEAR_ALL);
        for (int i = 0; i < CCheckMenuList::kEntries; ++i)
            if (list.GetEntry(i).id == 1)
                list.SetCheck(i, 1);
        Click(dlg, CDownLoad::IDC_DOWNLOAD);
    });
    EXPECT_TRUE(machine.WaitForConnectionsEnded(1, 5000));
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{kDownloadDone});
}

// In nega mode 1 on card unit 2, exactly one used entry is enabled: part 49, already ticked. The
// image holds the header and that part, and the first packet carries "Quillant.KXD".
TEST_F(TransferDialogsTest, NegativeListModeEnablesOneTickedBoxAndNamesTheKxdFile) {
    Start(1, 0, 2);
    std::vector<TYPE_SETTING_MENU> ticked{{0, 0}};
    RunDownload(1, 0, [&](CDownLoad& dlg) {
        CCheckMenuList& list = dlg.CheckList();
        int enabled = 0;
        for (int i = 0; i < CCheckMenuList::kEntries; ++i) {
            // Unused entries and disabled boxes are left out of the count.
            if (!list.GetEntry(i).used || !list.Box(i)->isEnabled())
                continue;
            ++enabled;
            EXPECT_EQ(list.GetEntry(i).id, 49);
            EXPECT_EQ(list.GetCheck(i), 1);
            ticked.push_back({static_cast<std::uint8_t>(i), 49});
        }
        EXPECT_EQ(enabled, 1);
        Click(dlg, CDownLoad::IDC_DOWNLOAD);
    });
    ASSERT_TRUE(machine.WaitForConnectionsEnded(1, 5000));
    ASSERT_EQ(ticked.size(), 2u);
    EXPECT_EQ(machine.ReceivedImage(), ExpectedImage(ticked));
    EXPECT_TRUE(Contains(machine.Packets().at(0), "Quillant.KXD"));
}

TEST_F(TransferDialogsTest, TransferAndBackButtonsAreDisabledWhileADownloadRuns) {
    Start(1);
    ProbeBox probe;
    CMessageBoxInstaller install(&probe);
    bool probed = false;
    RunDownload(0, 0, [&](CDownLoad& dlg) {
        probe.probe = [&] {
            probed = true;
            EXPECT_FALSE(dlg.GetDlgItem(CDownLoad::IDC_DOWNLOAD)->isEnabled());
            EXPECT_FALSE(dlg.GetDlgItem(IDC_BACK)->isEnabled());
        };
        EXPECT_TRUE(dlg.GetDlgItem(CDownLoad::IDC_DOWNLOAD)->isEnabled());
        Click(dlg, CDownLoad::IDC_SELECT_ALL);
        Click(dlg, CDownLoad::IDC_DOWNLOAD);
    });
    EXPECT_TRUE(probed);
}

// Both texts start with a space. The short wait lets the dialog paint before its picture is saved.
TEST_F(TransferDialogsTest, DownloadDialogShowsTheMachineAddressAndPort) {
    Start(1);
    RunDownload(0, 0, [&](CDownLoad& dlg) {
        EXPECT_EQ(dlg.GetDlgItemText(CDownLoad::IDC_ADDRESS_TEXT), " 127.0.0.1");
        EXPECT_EQ(dlg.GetDlgItemText(CDownLoad::IDC_PORT_TEXT),
                  " " + std::to_string(machine.Port()));
        QTest::qWait(30);
        SaveArtifact(dlg, QStringLiteral("download_dialog.png"));
        dlg.EndDialog(0);
    });
}

// ---------------------------------------------------------------- upload

TEST_F(TransferDialogsTest, UploadAnswered202ShowsItsTextAndLeavesTheStore) {
    // TermNo 123 makes the store differ from the defaults, so an upload that wrote anything would
    // be seen. The 202 answer gives its own text, the store is unchanged, and IsUploaded reports
    // 0.
    Start(1);
    ASSERT_EQ(app->m_data.SetInt(key::TermNo, 123, 0), 0);
    const StringMap before = app->m_data.Values();
    machine.AnswerResultAt(0, 202);
    int uploaded = -1;
    EXPECT_EQ(RunUpload(0, &uploaded), 0);
    EXPECT_EQ(boxes.TextsUtf8(),
              std::vector<std::string>{"通信エラー（202：指定されたファイルが存在しません。）"});
    EXPECT_TRUE(app->m_data.Values() == before);
    EXPECT_EQ(uploaded, 0);
}

// For both nega modes, a fresh start reads an image cut to half its bytes. TermNo 7 inside the
// image never reaches the store: TermNo 123 and the negative list entry come back as they were,
// with the failure message.
TEST_F(TransferDialogsTest, UploadOfATruncatedImageRestoresTheStore) {
    for (int nega : {0, 1}) {
        SCOPED_TRACE(nega);
        boxes.Clear();
        Start(1, 0, 2);
        ASSERT_EQ(app->m_data.SetInt(key::TermNo, 123, 0), 0);
        ASSERT_EQ(app->m_data.SetStringAt(key::IdNega, 1, "12345678", 0), 0);
        const StringMap before = app->m_data.Values();
        std::vector<std::uint8_t> image =
            MachineImage(1, 0, 2, [](CModelGraph& g) { g.data.SetInt(key::TermNo, 7, 0); });
        image.resize(image.size() / 2);
        machine.SetImage(image);
        int uploaded = -1;
        EXPECT_EQ(RunUpload(nega, &uploaded), 0);
        EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{kUploadFailed});
        EXPECT_TRUE(app->m_data.Values() == before);
        EXPECT_EQ(uploaded, 0);
    }
}

// Before the upload, the store holds a menu count above 10000. After it, the only box is the done
// message, TermNo is 77 from the image, and IsUploaded reports 1.
TEST_F(TransferDialogsTest, UploadReadsTheImageIntoTheStore) {
    Start(1);
    ASSERT_EQ(app->m_data.SetInt(key::MenuKey(key::MenuCharCount, 5), 10001, 0), 0);
    machine.SetImage(MachineImage(1, 0, 0, [](CModelGraph& g) {
        g.data.SetInt(key::TermNo, 77, 0);
        g.data.SetInt(key::MenuKey(key::MenuCharCount, 5), 0, 0);
    }));
    int uploaded = -1;
    EXPECT_EQ(RunUpload(0, &uploaded), 0);
    EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{kUploadDone});
    EXPECT_EQ(app->m_data.GetInt(key::TermNo), 77);
    EXPECT_EQ(uploaded, 1);
    EXPECT_TRUE(Contains(machine.Packets().at(0), "Quillant.KXP"));
}

// The INI file says model 1 with no options, while the image carries two-action 1 and card unit 2.
// Through the main window's command 4, both the app's INI and the file on disk are expected to
// hold 1, 1 and 2 afterwards.
TEST_F(TransferDialogsTest, MainWindowUploadTakesModelTwoActionAndCardPaymentOfTheImage) {
    PointIniAtMachine(1, 0, 0);
    machine.SetImage(MachineImage(1, 1, 2));
    RunMain([&](CQuillantDlg& dlg) {
        DriveModalWindows([&] { dlg.OnToolbarCommand(4); },
                          [&](QWidget* w) {
                              // Only the upload dialog gets a click. Other windows are handled by
                              // DriveModalWindows as they come.
                              if (auto* up = dynamic_cast<CUpLoad*>(w))
                                  Click(*up, CUpLoad::IDC_UPLOAD);
                          });
    });
    EXPECT_EQ(boxes.TextsUtf8().back(), kUploadDone);
    EXPECT_EQ(app->m_ini.m_termType, 1);
    EXPECT_EQ(app->m_ini.m_2Action, 1);
    EXPECT_EQ(app->m_ini.m_cardUnit, 2);
    CIniFileConfig file;
    file.Open();
    EXPECT_EQ(file.m_termType, 1);
    EXPECT_EQ(file.m_2Action, 1);
    EXPECT_EQ(file.m_cardUnit, 2);
}

// ---------------------------------------------------------------- communication settings

struct PortCase {
    const char* text;
    bool accepted;
};

class CommunicationPort : public TransferDialogsTest,
                          public ::testing::WithParamInterface<PortCase> {};

// A refused port keeps the focus on the port field and leaves the dialog open, which the script
// ends with 7. The file then still holds the machine's port and 127.0.0.1. An accepted port writes
// both the port and the address with no box shown.
TEST_P(CommunicationPort, RegisterChecksThePortAndWritesTheIniFile) {
    const PortCase& c = GetParam();
    Start(1);
    CCom dlg;
    const int result = DriveModal(dlg, [&] {
        dlg.Ctrl<CAddressCtrl>(CCom::IDC_ADDRESS)->SetAddress(192, 168, 10, 20);
        dlg.Ctrl<CEditNumericCtrl>(CCom::IDC_PORT)->SetText(c.text);
        Click(dlg, IDC_REGISTER);
        if (!c.accepted) {
            EXPECT_TRUE(dlg.Ctrl<CEditNumericCtrl>(CCom::IDC_PORT)->hasFocus());
            dlg.EndDialog(7);
        }
    });
    CIniFileConfig file;
    file.Open();
    if (c.accepted) {
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(file.GetPort(), std::stoi(c.text));
        EXPECT_EQ(file.GetIpAddressText(), "192.168.10.20");
    } else {
        EXPECT_EQ(result, 7);
        EXPECT_EQ(boxes.TextsUtf8(), std::vector<std::string>{"入力項目に誤りがあります。"});
        EXPECT_EQ(file.GetPort(), machine.Port());
        EXPECT_EQ(file.GetIpAddressText(), "127.0.0.1");
    }
}

// 65536 and an empty text are refused; 0 and 65535 are accepted.
INSTANTIATE_TEST_SUITE_P(TransferDialogs, CommunicationPort,
                         ::testing::Values(PortCase{"65536", false}, PortCase{"", false},
                                           PortCase{"0", true}, PortCase{"65535", true}),
                         [](const auto& info) {
                             // The empty text is named "Empty", since a test name cannot be empty.
                             return *info.param.text ? "Port" + std::string(info.param.text) : std::string("Empty");
                         });

// The port field first shows the machine's port from the INI file. Back after typing 100 ends with
// 0 and leaves that port in the file.
TEST_F(TransferDialogsTest, CommunicationBackWritesNothing) {
    Start(1);
    CCom dlg;
    const int result = DriveModal(dlg, [&] {
        EXPECT_EQ(dlg.Ctrl<CEditNumericCtrl>(CCom::IDC_PORT)->GetValue(), machine.Port());
        dlg.Ctrl<CEditNumericCtrl>(CCom::IDC_PORT)->SetText("100");
        Click(dlg, IDC_BACK);
    });
    EXPECT_EQ(result, 0);
    CIniFileConfig file;
    file.Open();
    EXPECT_EQ(file.GetPort(), machine.Port());
}

} // namespace
