// The main window's commands: toolbar, function keys, opening a settings file,
// the model guard, the host-function check and closing.
#include "ui/shell/quillant_dlg.h"

#include "files/menu_master_csv.h"
#include "model/common.h"
#include "model/keys.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "platform/file_prompt.h"
#include "platform/message_box.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/dialogs/com.h"
#include "ui/dialogs/down_load.h"
#include "ui/dialogs/file_save.h"
#include "ui/dialogs/up_load.h"
#include "ui/dialogs/csv_s2_read.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/favorite.h"
#include "ui/shell/file_open_exception.h"
#include "ui/shell/print.h"
#include "ui/shell/quillant_app.h"
#include "ui/shell/select_option.h"
#include "ui/shell/setting_clear.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

#include <filesystem>

namespace {

// Each message is built once, on first use, as a function-local static; this one asks the user to
// set a model on the model and option selection screen, and only RefusedForModel shows it.
const std::string& ModelUnsetText() {
    static const std::string text =
        "機種が未設定です、「機種／ｵﾌﾟｼｮﾝ選択」画面で、機種を設定してください。"_sj;
    return text;
}

// OpenSettingsFile shows this in two cases: when the extension names no model, and when ReadFile
// returns 0.
const std::string& ReadFailedText() {
    static const std::string text = "ファイル読込処理に失敗しました。"_sj;
    return text;
}

// The filter of the first file dialog: every kind of settings file.
const std::string& FirstFileFilter() {
    // Used only for the very first open dialog; every later open uses CCommon::GetFileFilterBoth,
    // as chosen in OpenSettingsFile.
    static const std::string text =
        "ＫＸ－Ｐ 設定ファイル(*.KXP)|*.KXP|ＫＸ－Ｐ 設定ファイル(*.KX2P)|*.KX2P|"
        "ＫＸ－Ｑ 設定ファイル(*.KXQ)|*.KXQ|ＫＸ－Ｑ 設定ファイル(*.KX2Q)|*.KX2Q|"
        "ＫＸ－Ｒ 設定ファイル(*.KXR)|*.KXR|ＫＸ－Ｒ 設定ファイル(*.KX2R)|*.KX2R|"
        "コンバータ 設定ファイル(*.COM)|*.COM||"_sj;
    return text;
}

// Everything an open may change, so a failed open leaves the tool as it was:
// the store, the range table, the model with its catalogue and lists, the flags.
// The store is held as its undo journal, which costs nothing until a key
// changes; Restore or Keep ends it.
struct OpenSnapshot {
    // The INI model triple is kept so that a failed read can put back both the model and the
    // catalogue built for it.
    int termType = 0;
    int twoAction = 0;
    int cardUnit = 0;
    StringMap ranges;
    std::array<int, CDataConfig::kScreenFlags> changed{};
    CalendarArray calendar;
    int dayClass = 0;
    bool accountExtended = false;

    // The values are copied before SaveBackup starts the journal, so the snapshot has to exist
    // before the open changes anything. Each path of OpenSettingsFile then calls Restore or Keep
    // once, and either call ends the journal.
    explicit OpenSnapshot(CQuillantApp& app)
        : termType(app.m_ini.m_termType), twoAction(app.m_ini.m_2Action),
          cardUnit(app.m_ini.m_cardUnit), ranges(app.m_data.Ranges()),
          calendar(app.m_data.m_calendar), dayClass(app.m_data.m_dayClass),
          accountExtended(app.m_lists.IsAccountExtended()) {
        for (int s = 0; s < CDataConfig::kScreenFlags; ++s)
            changed[static_cast<std::size_t>(s)] = app.m_data.IsScreenChanged(s);
        app.m_data.SaveBackup();
    }

    // Example: a model 2 file opened while model 1 was set. InitAll has already rebuilt for model
    // 2, so modelChanged is true, and the model 1 catalogue is rebuilt before the journal rolls
    // the keys back.
    void Restore(CQuillantApp& app, bool modelChanged) const {
        app.m_ini.m_termType = termType;
        app.m_ini.m_2Action = twoAction;
        app.m_ini.m_cardUnit = cardUnit;
        if (modelChanged) {
            // Rebuild the old model's catalogue, then put its data back and
            // the lists that are made from the data.
            app.m_dataInit.InitAll(termType, twoAction, cardUnit);
            RestoreValues(app);
            app.m_lists.SetAccountExtended(accountExtended);
            // Model 4 gets no list items here, just as command 4 gives model 4 only gateway
            // ranges.
            if (termType != 4) app.m_dataInit.InitListItems(termType, twoAction, cardUnit);
        } else {
            RestoreValues(app);
            app.m_lists.SetAccountExtended(accountExtended);
        }
        // In both branches the ranges, calendar, day class and screen flags are assigned after the
        // values. Whatever InitAll set for them is therefore replaced by the snapshot.
        app.m_data.Ranges() = ranges;
        app.m_data.m_calendar = calendar;
        app.m_data.m_dayClass = dayClass;
        for (int s = 0; s < CDataConfig::kScreenFlags; ++s)
            app.m_data.SetScreenChanged(s, changed[static_cast<std::size_t>(s)]);
    }

    // The open went through: its changes stay.
    static void Keep(CQuillantApp& app) { app.m_data.ClearBackup(); }

private:
    // Rolls the store back through the journal and ends it. Restore calls this exactly once,
    // whichever branch it takes.
    static void RestoreValues(CQuillantApp& app) {
        app.m_data.RestoreBackup();
        app.m_data.ClearBackup();
    }
};

} // namespace

// ---------------------------------------------------------------- commands

void CQuillantDlg::OnCommandId(int id) {
    // Example: id 32778 gives command 7, the option selection. 32781, or anything below 32771,
    // does nothing.
    if (id >= ID_COMMAND_FIRST && id < ID_COMMAND_FIRST + kCommands) OnToolbarCommand(id - ID_COMMAND_FIRST);
}

// Refuses only when no model is set and a file dialog has already been shown. Before the first
// open, model 0 passes, so the first attempt to open a file is not blocked.
bool CQuillantDlg::RefusedForModel() {
    if (m_termType != 0 || m_fileDialogShown != 1) return false;
    CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, ModelUnsetText());
    return true;
}

int CQuillantDlg::OnToolbarCommand(int command) {
    // Option selection and exit are never refused, so the user can always set a model or leave.
    // Any other refused command shows the message and does nothing.
    if (command == kCommandSelectOption || command == kCommandExit || !RefusedForModel()) {
        switch (command) {
        case 0: RunCommunicationSettings(); break;
        case 1:
            // Exceptions derived from std::exception end here in a stop box. For a failed read,
            // OpenSettingsFile has already put the old state back before rethrowing.
            try {
                OpenSettingsFile();
            } catch (const std::exception& e) {
                ShowExceptionText(e.what());
            }
            break;
        case 2:
            // Save and download run only when the host options don't conflict. After a save, the
            // screen buttons are laid out again.
            if (CheckHostFunctionConflict()) {
                RunFileSave();
                LayoutScreenButtons();
            }
            break;
        case 3:
            if (CheckHostFunctionConflict()) RunDownload();
            break;
        case 4: {
            RunUpload();
            // Whatever the upload did, the ranges and lists follow the INI model.
            CIniFileConfig& ini = m_pApp->m_ini;
            ini.WriteOption();
            // Model 4 gets gateway ranges and no list items. Every other model rebuilds both
            // ranges and lists from the INI triple.
            if (ini.m_termType != 4) {
                m_pApp->m_dataInit.InitRanges(ini.m_termType, ini.m_2Action, ini.m_cardUnit);
                m_pApp->m_dataInit.InitListItems(ini.m_termType, ini.m_2Action, ini.m_cardUnit);
            } else {
                m_pApp->m_dataInit.InitGatewayRanges();
            }
            LayoutScreenButtons();
            break;
        }
        case 5:
            RunSettingClear();
            LayoutScreenButtons();
            break;
        case 6:
            RunFavorites();
            LayoutScreenButtons();
            update();
            break;
        case 7:
            // The main window is refreshed after the option dialog closes, whatever it did.
            RunSelectOption();
            RefreshMainWindow();
            break;
        case 8: RunPrint(); break;
        // Exit sends WM_CLOSE instead of ending the dialog, so it takes the same route as closing
        // the window and meets the same save question.
        case 9: SendMessage(WM_CLOSE, 0, 0); break;
        default: break;
        }
    }
    // Runs after every command, refused or not, so the status line is refreshed and focus goes
    // back to the tab control each time. The result is always 1.
    UpdateStatusLine();
    Tab()->setFocus();
    return 1;
}

bool CQuillantDlg::HandleFunctionKey(int qtKey) {
    // F1 and F4 to F9 follow the enabled state of their toolbar actions, and F10 to F12 that of
    // their push buttons. A key therefore cannot run what the model has turned off.
    auto enabled = [this](int command) { return CommandAction(command)->isEnabled(); };
    auto pushEnabled = [this](int id) { return GetDlgItem(id)->isEnabled(); };
    switch (qtKey) {
    // Esc, F2 and F3 skip the enabled check. EnableCommandsForModel never disables commands 1, 2
    // or 9.
    case Qt::Key_Escape: OnToolbarCommand(kCommandExit); return true;
    case Qt::Key_F1:
        if (enabled(0)) OnToolbarCommand(0);
        return true;
    case Qt::Key_F2: OnToolbarCommand(1); return true;
    case Qt::Key_F3: OnToolbarCommand(2); return true;
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9: {
        // F4 to F9 are consecutive Qt key codes, so F4 gives command 3 and F9 gives 8. Example: F6
        // gives 3 + 2 = 5, the setting clear.
        const int command = 3 + (qtKey - Qt::Key_F4);
        if (enabled(command)) OnToolbarCommand(command);
        return true;
    }
    case Qt::Key_F10:
        if (pushEnabled(IDC_F10)) OnMenuMasterRead();
        return true;
    case Qt::Key_F11:
        if (pushEnabled(IDC_F11)) OnAccountSettingRead();
        return true;
    case Qt::Key_F12:
        if (pushEnabled(IDC_F12)) OnMenuMasterOutput();
        return true;
    // Any other key is left to the caller.
    default: return false;
    }
}

void CQuillantDlg::EnableCommandsForModel() {
    // Model 4 turns off every command except open, save and exit, together with the three push
    // buttons. Any other model turns them all on again.
    const bool on = m_termType != 4;
    for (int command : {0, 3, 4, 5, 6, 7, 8})
        if (QAction* action = CommandAction(command)) action->setEnabled(on);
    for (int id : {IDC_F10, IDC_F12, IDC_F11}) GetDlgItem(id)->setEnabled(on);
}

int CQuillantDlg::CheckHostFunctionConflict() {
    const CDataConfig& data = m_pApp->m_data;
    const int option23 = data.GetIntAt(key::Option, 23);
    const int option31 = data.GetIntAt(key::Option, 31);
    const int pcUsed = data.GetInt(key::NetworkPcUsed);
    // Example: option 31 = 1 with network PC value 0 is refused. Option 31 = 1 with PC value 1 and
    // option 23 = 0 passes. Option 31 = 0 always passes.
    if (option31 == 1 && (pcUsed == 0 || option23 == 1)) {
        static const std::string text = "複数の上位機能が重複して設定されています。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
        return 0;
    }
    return 1;
}

void CQuillantDlg::RunSelectOption() {
    CSelectOption dlg(m_pApp->m_ini, m_pApp->m_data, m_pApp->m_dataInit, m_pApp->m_fileIO);
    dlg.DoModal();
}

void CQuillantDlg::ShowExceptionText(const std::string& text) {
    // Keeps only the bytes before the position cp932::CutPoint returns for a 255-byte limit.
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text.substr(0, cp932::CutPoint(text, 255)));
}

// ---------------------------------------------------------------- F10 to F12

void CQuillantDlg::OnMenuMasterRead() {
    // F10 to F12 use the same model guard as the toolbar. Refused or not, each ends by refreshing
    // the status line and focusing the tab control.
    if (!RefusedForModel()) CMenuMasterCsv(m_pApp->m_data, m_pApp->m_lists).RunRead(m_cardUnit);
    UpdateStatusLine();
    Tab()->setFocus();
}

void CQuillantDlg::OnAccountSettingRead() {
    if (!RefusedForModel()) {
        CCsvS2Read dlg(m_pApp->m_data, m_pApp->m_lists, m_termType, this);
        dlg.DoModal();
    }
    UpdateStatusLine();
    Tab()->setFocus();
}

void CQuillantDlg::OnMenuMasterOutput() {
    if (!RefusedForModel()) CMenuMasterCsv(m_pApp->m_data, m_pApp->m_lists).RunOutput(m_termType);
    UpdateStatusLine();
    Tab()->setFocus();
}

// ---------------------------------------------------------------- dialogs to come

void CQuillantDlg::RunCommunicationSettings() {
    CCom dlg;
    dlg.DoModal();
}
void CQuillantDlg::RunFileSave() {
    CFileSave dlg;
    dlg.m_negaList = 0;
    dlg.m_callerTab = Tab()->GetCurSel();
    dlg.DoModal();
}
void CQuillantDlg::RunDownload() {
    CDownLoad dlg;
    dlg.SetNegaMode(0);
    dlg.SetCallerTab(Tab()->GetCurSel());
    dlg.DoModal();
}

void CQuillantDlg::RunUpload() {
    CUpLoad dlg;
    dlg.SetNegaMode(0);
    dlg.DoModal();
}
void CQuillantDlg::RunSettingClear() {
    CSettingClear dlg;
    dlg.DoModal();
}

void CQuillantDlg::RunFavorites() {
    CFavorite dlg;
    dlg.DoModal();
}

void CQuillantDlg::RunPrint() {
    CPrint dlg;
    dlg.DoModal();
}

// ---------------------------------------------------------------- opening a file

int CQuillantDlg::OpenSettingsFile() {
    CQuillantApp& app = *m_pApp;
    // The first dialog offers every settings file type. The flag is set before the dialog opens,
    // so even a cancelled first dialog switches later opens to the other filter and arms the model
    // guard.
    const std::string& filter = m_fileDialogShown == 0 ? FirstFileFilter() : CCommon::GetFileFilterBoth();
    m_fileDialogShown = 1;
    std::string path;
    // A cancelled prompt returns 0, with nothing changed and no message.
    if (!GetFilePrompt()->OpenFile(filter, {}, {}, path)) return 0;

    std::vector<std::uint8_t> bytes;
    // The file is loaded before the status text or the snapshot, so this throw leaves the store
    // and the status line untouched.
    if (const int error = CArchiveReader::LoadFile(path, bytes); error != 0)
        throw CFileOpenException(path, error);

    CCommon::PumpMessages();
    static const std::string reading = "ファイル名：ファイル読込中・・・"_sj;
    static const std::string failed = "ファイル名：ファイル読込異常終了"_sj;
    static const std::string done = "ファイル名：ファイル読込終了"_sj;
    SetDlgItemText(IDC_STATUS_FILE, reading);

    const std::filesystem::path fsPath(path);
    std::string extension = fsPath.extension().string();
    // std::filesystem keeps the dot: "X.KXQ" gives ".KXQ", which is stripped to "KXQ". Both
    // ModelFromExtension and SetModelFromExtension receive it in that form.
    if (!extension.empty() && extension[0] == '.') extension.erase(0, 1);
    const int model = CFileIO::ModelFromExtension(extension);
    if (model == 0) {
        // No model to read it for: refused before anything changes.
        SetDlgItemText(IDC_STATUS_FILE, failed);
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, ReadFailedText());
        return 0;
    }

    // The snapshot is taken after the model check, so a refused extension never starts the
    // journal.
    const OpenSnapshot before(app);
    const bool modelChanged = model != m_termType;
    // The new model's catalogue is built with this window's current two-action and card-unit
    // values.
    if (modelChanged) app.m_dataInit.InitAll(model, m_2Action, m_cardUnit);
    // The block readers correct and translate for the file's model.
    app.m_ini.m_termType = model;
    // Cleared so that, after the read, the list holds only the screens corrected in this file.
    app.m_fileIO.CorrectedScreens().clear();
    int result = 0;
    try {
        CArchiveReader ar(std::move(bytes));
        result = app.m_fileIO.ReadFile(ar);
    } catch (...) {
        // Any exception from reading restores the old model and data and marks the status as
        // failed. It then passes on to OnToolbarCommand.
        before.Restore(app, modelChanged);
        SetDlgItemText(IDC_STATUS_FILE, failed);
        throw;
    }
    // A nonzero result ends the journal and keeps the changes. Zero restores the old state and
    // also clears the file name.
    if (result != 0) OpenSnapshot::Keep(app);
    if (result == 0) {
        before.Restore(app, modelChanged);
        app.m_fileIO.SetFileName({});
        SetDlgItemText(IDC_STATUS_FILE, failed);
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, ReadFailedText());
        return 0;
    }

    // Too many menu characters only produces a notice; the file stays open.
    if (app.m_data.GetTotalMenuCharCount() > 10000) {
        static const std::string text = "メニュー（券面入力）の文字数が（ 10000文字 ）超えています。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, text);
    }
    // A character of the name that CP932 cannot hold is left out of it.
    std::string name;
    ToSj(QString::fromStdString(fsPath.filename().string()), name);
    app.m_fileIO.SetFileName(name);
    app.m_fileIO.SetModelFromExtension(extension);

    // Every tab slot's screen first loses its changed flag, then each screen the readers corrected
    // is flagged. Right after an open, only corrected screens count as changed, so closing asks to
    // save only because of them.
    for (int slot = 0; slot <= CListItemConfig::kTabSlots; ++slot)
        app.m_data.SetScreenChanged(app.m_lists.ScreenOfChangedSlot(slot), 0);
    for (int screen : app.m_fileIO.CorrectedScreens()) app.m_data.SetScreenChanged(screen, 1);

    RefreshMainWindow();
    SetDlgItemText(IDC_STATUS_FILE, done);
    return 1;
}

// ---------------------------------------------------------------- closing

void CQuillantDlg::OnOK() {}

void CQuillantDlg::OnCancel() { OnToolbarCommand(kCommandExit); }

LRESULT CQuillantDlg::OnEscape(WPARAM /*wParam*/, LPARAM lParam) {
    // Only the escape key code runs exit; any other lParam is ignored, and the result is always 0.
    if (lParam == kEscapeKeyCode) OnToolbarCommand(kCommandExit);
    return 0;
}

LRESULT CQuillantDlg::OnCloseMessage(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    OnClose();
    return 0;
}

void CQuillantDlg::OnClose() {
    // With no changed screen, the window ends at once.
    if (m_pApp->m_data.IsAnyScreenChanged()) {
        static const std::string text = "設定データが変更されています。保存しますか？"_sj;
        const int answer = CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, text);
        // Cancel leaves the window open; No ends it without saving.
        if (answer == IDCANCEL) return;
        if (answer == IDYES) {
            // A host-function conflict shows its message and keeps the window open with the
            // changes.
            if (!CheckHostFunctionConflict()) return;
            // The user asked to keep the changes: unless the save dialog wrote
            // them all (and so cleared the flags), the tool stays open with them.
            RunFileSave();
            if (m_pApp->m_data.IsAnyScreenChanged()) return;
        }
    }
    EndDialog(0);
}
