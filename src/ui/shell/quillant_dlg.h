#pragma once
// The main window: a toolbar of ten commands, two tabs of forty screen buttons,
// the F10 to F12 push buttons and a status line of four texts. Pressing a
// screen button opens that setting screen; the commands open files, talk to
// the machine and run the shell's dialogs. Closing it ends the program.
#include "ui/framework/dialog_base.h"

#include <array>
#include <string>

class CButtonColorCtrl;
class CQuillantApp;
class CTabCtrlCtrl;
class QAction;
class QToolBar;

class CQuillantDlg : public CDialogBase {
public:
    // Controls of template 102.
    static constexpr int IDC_F10 = 1192;           // "F10  ﾒﾆｭｰﾏｽﾀｰ読込"
    static constexpr int IDC_F12 = 1193;           // "F12 ﾒﾆｭｰﾏｽﾀｰ出力"
    static constexpr int IDC_F11 = 1194;           // "F11 口座設定読込"
    static constexpr int IDC_SCREEN_FIRST = 10001; // screen button 10001 + i shows slot i
    static constexpr int kScreenButtons = 40;
    static constexpr int IDC_STATUS_MODEL = 10101;
    static constexpr int IDC_STATUS_CARD = 10102;
    static constexpr int IDC_STATUS_2ACTION = 10103;
    static constexpr int IDC_STATUS_FILE = 10104;
    // Toolbar commands 0..9 (F1 .. F9, Esc) have the ids 32771..32780.
    static constexpr int ID_COMMAND_FIRST = 32771;
    static constexpr int kCommands = 10;
    static constexpr int kCommandExit = 9;
    static constexpr int kCommandSelectOption = 7;
    // The About entry (string resource 101).
    static constexpr int IDM_ABOUTBOX = 16;

    explicit CQuillantDlg(QWidget* parent = nullptr);
    ~CQuillantDlg() override;

    // ---- Start and refresh ----
    void InitMainWindow();
    void RefreshMainWindow();
    void CopyModelFromIni();
    void ApplyModelOption();
    void SizeToolbar();
    void SetupTabs();
    // F10, F11 and F12 in the row of the tab items, inside the tab panel.
    void PlaceFunctionButtons();
    void HighlightCurrentTab();

    // ---- Screen buttons and status line ----
    void LayoutScreenButtons();
    void LabelScreenButtons();
    void EnableScreenButtonsForModel(int tab);
    void UpdateStatusLine();
    // Opens setting screen `number` modally; nothing for a number without one.
    void OpenSettingScreen(int number);

    // ---- Commands ----
    // Toolbar command 0..9; TRUE.
    int OnToolbarCommand(int command);
    // A command id 32771..32780 runs its toolbar command; others are ignored.
    void OnCommandId(int id);
    // Function keys and Esc; true when the key was one of them (always consumed).
    bool HandleFunctionKey(int qtKey);
    void EnableCommandsForModel();
    // 1 when a settings file was read, 0 when cancelled or the read failed;
    // a file that cannot be opened (and the end of its data) throws.
    int OpenSettingsFile();
    // 1 when saving or sending may go on; 0 after the conflict message.
    int CheckHostFunctionConflict();
    void RunSelectOption();
    // System commands: 16..31 open the About box.
    void OnSysCommand(int id);
    // Push buttons F10 to F12.
    void OnMenuMasterRead();
    void OnAccountSettingRead();
    void OnMenuMasterOutput();
    // WM_CLOSE: asks to save changed settings, then ends the window.
    void OnClose();

    // ---- For callers and tests ----
    CTabCtrlCtrl* Tab() const;
    CButtonColorCtrl* ScreenButton(int slot) const;
    QToolBar* ToolBar() const { return m_toolBar; }
    QAction* CommandAction(int command) const;
    CQuillantApp* App() const { return m_pApp; }

    // Copies of the INI object's values (Part of the main window's state).
    int m_termType = 0;
    int m_cardUnit = 0;
    int m_2Action = 0;
    // 0 until the first file-open dialog was shown, then 1.
    int m_fileDialogShown = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;     // Enter never closes the main window
    void OnCancel() override; // Esc from a plain control, the close box: exit
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateToolBar();
    void OnTabSelChange();
    LRESULT OnOpenSettingScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnEscape(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseMessage(WPARAM wParam, LPARAM lParam);
    // The model guard: true (after its message) when model 0 refuses commands.
    bool RefusedForModel();
    // Shows an exception's text, at most 255 bytes, with the stop icon.
    static void ShowExceptionText(const std::string& text);

    // Commands whose dialogs are not part of the program yet: each is the
    // one place its dialog will be run from.
    void RunCommunicationSettings();
    void RunFileSave();
    void RunDownload();
    void RunUpload();
    void RunSettingClear();
    void RunFavorites();
    void RunPrint();

    CQuillantApp* m_pApp = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::array<QAction*, kCommands> m_actions{};
};
