/*
 * Runs the tool's main window: a dialog built from a fixed template holding a tab control, a grid
 * of screen buttons, three function-key buttons, a toolbar and a four-part status line. At start
 * it reads the INI file, sets the model's defaults for the machine type, card unit and two-action
 * option, and tries to open the settings file; RefreshMainWindow then copies those three values
 * from the INI and rebuilds the toolbar's commands, the tabs, the buttons and the status line from
 * them. Each screen button takes its caption and screen number from the list catalogue for the
 * current tab; a click arrives as WM_USER_ACTIVATE_FIELD, opens that screen modally and relabels
 * the buttons. Function keys reach the window through an application-wide event filter.
 */
#include "ui/shell/quillant_dlg.h"

#include "model/common.h"
#include "model/keys.h"
#include "model/string_table.h"
#include "platform/cp932.h"
#include "ui/controls/button_color_ctrl.h"
#include "ui/controls/tab_ctrl_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/resources/shell_pictures.h"
#include "ui/shell/about_dlg.h"
#include "ui/shell/quillant_app.h"
#include "ui/shell/screen_registry.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace {

// Face of every screen button; a caption turns red when the model reports that screen's data as
// changed.
constexpr COLORREF kButtonFace = RGB(100, 149, 237);
constexpr COLORREF kChangedCaption = RGB(238, 0, 0);
constexpr COLORREF kCaption = RGB(0, 0, 0);
constexpr int kToolButtonSize = 78;
constexpr int kTabItemHeight = 40;

// Template 102: the screen buttons' places are set at run time.
constexpr auto kMainItems = [] {
    // Room for the tab, the screen buttons, the three function-key buttons and the four status
    // fields.
    std::array<DlgItem, 1 + CQuillantDlg::kScreenButtons + 4 + 3> items{};
    std::size_t n = 0;
    items[n++] = {IDC_TAB, Kind::TabCtrl, "", 7, 62, 552, 318};
    // Places in five columns, 107 units apart; LayoutScreenButtons moves every button again when
    // the window is shown and on each tab change.
    for (int i = 0; i < CQuillantDlg::kScreenButtons; ++i)
        items[n++] = {CQuillantDlg::IDC_SCREEN_FIRST + i, Kind::ColorButton, "",
                      12 + (i % 5) * 107, 90 + (i / 5) * 30, 102, 26};
    items[n++] = {CQuillantDlg::IDC_F12, Kind::PushButton, "F12 ﾒﾆｭｰﾏｽﾀｰ出力", 292, 66, 83, 23};
    items[n++] = {CQuillantDlg::IDC_F11, Kind::PushButton, "F11 口座設定読込", 381, 66, 85, 24};
    items[n++] = {CQuillantDlg::IDC_F10, Kind::PushButton, "F10  ﾒﾆｭｰﾏｽﾀｰ読込", 471, 65, 87, 25};
    items[n++] = {CQuillantDlg::IDC_STATUS_MODEL, Kind::Static, "", 8, 385, 135, 15,
                  style::Border | style::VCenter};
    items[n++] = {CQuillantDlg::IDC_STATUS_CARD, Kind::Static, "", 144, 385, 125, 15,
                  style::Border | style::VCenter};
    items[n++] = {CQuillantDlg::IDC_STATUS_2ACTION, Kind::Static, "", 270, 385, 125, 15,
                  style::Border | style::VCenter};
    items[n++] = {CQuillantDlg::IDC_STATUS_FILE, Kind::Static, "", 396, 385, 162, 15,
                  style::Border | style::VCenter};
    return items;
}();

constexpr DlgTemplate kMainTemplate{
    .number = 102, .caption = "券売機（KX）設定ツール", .cx = 566, .cy = 403, .items = kMainItems};

// Texts of the status line by value; a value outside a table shows its first text.
const std::string& TableText(int first, int count, int value) {
    // A value outside 0 to count-1 shows the first text: with a count of 5, a value of 7 gives
    // text `first`.
    return key::Text(first + (value >= 0 && value < count ? value : 0));
}

} // namespace

// Ties the tab change, the three function-key buttons and the user messages for opening a screen,
// Escape and closing to their handlers.
CQuillantDlg::CQuillantDlg(QWidget* parent) : CDialogBase(kMainTemplate, parent) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    MapNotify(TCN_SELCHANGE, IDC_TAB, &CQuillantDlg::OnTabSelChange);
    MapCommand(IDC_F10, &CQuillantDlg::OnMenuMasterRead);
    MapCommand(IDC_F11, &CQuillantDlg::OnAccountSettingRead);
    MapCommand(IDC_F12, &CQuillantDlg::OnMenuMasterOutput);
    MapMessage(WM_USER_ACTIVATE_FIELD, &CQuillantDlg::OnOpenSettingScreen);
    MapMessage(WM_USER_ESCAPE, &CQuillantDlg::OnEscape);
    MapMessage(WM_CLOSE, &CQuillantDlg::OnCloseMessage);
}

// Takes away the application-wide key filter installed in OnInitDialog, so keys stop reaching a
// destroyed window.
CQuillantDlg::~CQuillantDlg() { qApp->removeEventFilter(this); }

// ---------------------------------------------------------------- start

bool CQuillantDlg::OnInitDialog() {
    CDialogBase::OnInitDialog();
    // The About entry has no system menu to go to here; the context menu
    // offers it (contextMenuEvent).
    setWindowIcon(ApplicationIcon());
    // Runs after the base class has created the template's controls, which the setup below looks
    // up by id.
    InitMainWindow();
    // Function keys reach the window whichever control has the focus.
    qApp->installEventFilter(this);
    return true;
}

void CQuillantDlg::InitMainWindow() {
    // Every later method uses m_pApp without a check, so this must run before any of them.
    m_pApp = AfxGetApp();
    m_fileDialogShown = 0;
    static const std::string version = "（Ver "_sj;
    static const std::string edition = "）"_sj + "　３万文字対応版"_sj;
    setWindowTitle(FromSj(key::Text(key::P_Title) + version + CCommon::GetVersionString() + edition));
    // The INI is opened first because the model values that ApplyModelOption copies come from it.
    m_pApp->m_ini.Open();
    ApplyModelOption();
    CreateToolBar();
    try {
        // The option selection runs only when opening the settings file returns 0.
        if (OpenSettingsFile() == 0) RunSelectOption();
    } catch (const std::exception& e) {
        // After a failure the INI is read again and its defaults applied anew, so the window
        // reflects the stored model before the error text is shown; the refresh below runs in both
        // cases.
        m_pApp->m_ini.Open();
        ApplyModelOption();
        ShowExceptionText(e.what());
    }
    RefreshMainWindow();
}

void CQuillantDlg::CopyModelFromIni() {
    const CIniFileConfig& ini = m_pApp->m_ini;
    m_termType = ini.m_termType;
    m_cardUnit = ini.m_cardUnit;
    m_2Action = ini.m_2Action;
}

void CQuillantDlg::ApplyModelOption() {
    CopyModelFromIni();
    // Passes the machine type, the two-action option and the card unit, in that order.
    m_pApp->m_dataInit.InitAll(m_termType, m_2Action, m_cardUnit);
}

void CQuillantDlg::CreateToolBar() {
    // The toolbar is made once; later calls keep the existing one.
    if (m_toolBar) return;
    m_toolBar = new QToolBar(this);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(kToolbarPictureSize, kToolbarPictureSize));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Groups: F1 | F2 F3 | F4 F5 | F6 | F7 | F8 | F9 | Esc.
    constexpr int kGroupStarts[] = {1, 3, 5, 6, 7, 8, 9};
    static const std::array<const char*, kCommands> kTips = {
        "通信設定 (F1)",     "ファイルを開く (F2)", "ファイル保存 (F3)", "ダウンロード (F4)",
        "アップロード (F5)", "設定クリア (F6)",     "お気に入り (F7)",   "機種／オプション選択 (F8)",
        "印刷 (F9)",         "終了 (Esc)"};
    // A separator goes in front of commands 1, 3, 5, 6, 7, 8 and 9, which gives the groups listed
    // above.
    for (int command = 0; command < kCommands; ++command) {
        if (std::find(std::begin(kGroupStarts), std::end(kGroupStarts), command) !=
            std::end(kGroupStarts))
            m_toolBar->addSeparator();
        QAction* action = m_toolBar->addAction(QIcon(ToolbarPicture(command)), QString());
        action->setToolTip(QString::fromUtf8(kTips[static_cast<std::size_t>(command)]));
        // Each action carries its command id; a click calls OnCommandId with the same id the index
        // gives.
        action->setData(ID_COMMAND_FIRST + command);
        connect(action, &QAction::triggered, this,
                [this, command] { OnCommandId(ID_COMMAND_FIRST + command); });
        if (QWidget* button = m_toolBar->widgetForAction(action)) {
            button->setFixedSize(kToolButtonSize, kToolButtonSize);
            // No focus on click, so the tab control keeps the keyboard focus.
            button->setFocusPolicy(Qt::NoFocus);
        }
        m_actions[static_cast<std::size_t>(command)] = action;
    }
    m_toolBar->show();
}

// ---------------------------------------------------------------- refresh

void CQuillantDlg::RefreshMainWindow() {
    // Copied first, since every step after it reads the machine type, card unit or two-action
    // value; tabs come before the buttons because the buttons follow the current tab.
    CopyModelFromIni();
    SizeToolbar();
    EnableCommandsForModel();
    SetupTabs();
    LayoutScreenButtons();
    UpdateStatusLine();
    update();
}

void CQuillantDlg::SizeToolbar() {
    if (!m_toolBar) return;
    m_toolBar->setGeometry(0, 0, width(), m_toolBar->sizeHint().height());
}

void CQuillantDlg::SetupTabs() {
    CTabCtrlCtrl* tab = Tab();
    tab->DeleteAllItems();
    static const std::string converter = "　　コンバータ設定　　"_sj;
    static const std::string staff = "　　　 係員設定 　　　"_sj;
    static const std::string favorites = "　　　お気に入り　　　"_sj;
    // Machine type 4 has only the converter tab; every other type has the staff and favourites
    // tabs.
    if (m_termType == 4) {
        tab->InsertItem(0, converter);
    } else {
        tab->InsertItem(0, staff);
        tab->InsertItem(1, favorites);
    }
    // Items are 40 pixels high and as wide as their texts: the width of the
    // original's item size applies to fixed-width tabs only.
    const QFontMetrics metrics(tab->font());
    int itemWidth = 0;
    for (int i = 0; i < tab->count(); ++i)
        itemWidth = std::max(itemWidth, metrics.horizontalAdvance(tab->tabText(i)) + 24);
    tab->SetItemSize(QSize(itemWidth, kTabItemHeight));
    // The outer rectangle less 25 and 170, taken as the client rectangle with
    // the frame of a dialog (3-pixel borders, 22-pixel caption): the window's
    // own frame is not known before it is shown and differs between desktops.
    tab->setGeometry(10, 100, width() + 6 - 25, height() + 28 - 170);
    PlaceFunctionButtons();
    tab->SetCurSel(0);
    const int startUp = m_pApp->m_ini.m_startUpMenu;
    // The start-up tab from the INI applies only when it exists; otherwise the first tab stays
    // selected.
    if (startUp >= 0 && startUp < tab->count()) tab->SetCurSel(startUp);
    tab->setFocus();
    HighlightCurrentTab();
}

void CQuillantDlg::PlaceFunctionButtons() {
    // One top and one height for the three, just inside the row of the tab
    // items; the template's widths, the rightmost button inside the panel.
    const QRect panel = Tab()->geometry();
    const int top = panel.top() + 2;
    const int height = kTabItemHeight - 4;
    // Buttons are placed right to left, F10 rightmost, then F11, then F12, each 5 dialog units (in
    // pixels) left of the one before.
    int right = panel.right() - 2;
    for (const int id : {IDC_F10, IDC_F11, IDC_F12}) {
        QWidget* button = GetDlgItem(id);
        button->setGeometry(right - button->width() + 1, top, button->width(), height);
        right = button->x() - MapDialogRect(QRect(0, 0, 5, 0)).width() - 1;
    }
}

void CQuillantDlg::HighlightCurrentTab() {
    CTabCtrlCtrl* tab = Tab();
    for (int i = 0; i < tab->count(); ++i)
        tab->setTabTextColor(i, i == tab->currentIndex() ? QColor(0, 0, 160) : QColor(Qt::black));
}

void CQuillantDlg::OnTabSelChange() {
    Tab()->setFocus();
    LayoutScreenButtons();
    HighlightCurrentTab();
    update();
}

// ---------------------------------------------------------------- screen buttons

void CQuillantDlg::LayoutScreenButtons() {
    const int tab = Tab()->GetCurSel();
    LabelScreenButtons();
    // Wider gaps before rows 1, 3 and 6 on the staff tab group its screens.
    const int wide = tab == 0 ? 3 : 1;
    const int steps[8] = {1, wide, 1, wide, 1, 1, wide, 1};
    int gap = 0;
    for (int row = 0; row < 8; ++row) {
        gap += 5 * steps[row];
        for (int column = 0; column < 5; ++column) {
            CButtonColorCtrl* button = ScreenButton(row * 5 + column);
            const int w = button->width();
            const int h = button->height();
            button->move(20 + column * (w + 5), 150 + row * h + gap);
            // Raised so the buttons stay drawn above the tab control that lies under them.
            button->raise();
        }
    }
}

void CQuillantDlg::LabelScreenButtons() {
    const int tab = Tab()->GetCurSel();
    // Re-read here because a tab change relabels without passing through RefreshMainWindow.
    CopyModelFromIni();
    const CListItemConfig& lists = m_pApp->m_lists;
    const CDataConfig& data = m_pApp->m_data;
    for (int slot = 0; slot < kScreenButtons; ++slot) {
        CButtonColorCtrl* button = ScreenButton(slot);
        // Only tabs 0 and 1 have button lists; on any other tab every button is hidden.
        const bool onTab = tab == 0 || tab == 1;
        const ScreenButtonEntry* entry =
            onTab ? &lists.m_screenButtons[static_cast<std::size_t>(tab * kScreenButtons + slot)]
                  : nullptr;
        button->SetCaption(entry ? entry->name : std::string());
        button->SetFaceColor(kButtonFace);
        // A screen number of -1 marks an empty slot, whose button is hidden.
        if (!entry || entry->screenId == -1) {
            button->hide();
            continue;
        }
        button->SetEnabled(true);
        button->show();
        button->SetTextColor(data.IsScreenChanged(entry->screenId) ? kChangedCaption : kCaption);
    }
    EnableScreenButtonsForModel(tab);
}

void CQuillantDlg::EnableScreenButtonsForModel(int tab) {
    if (tab != 0 && tab != 1) return;
    const CListItemConfig& lists = m_pApp->m_lists;
    // Disables only the first slot on the current tab that holds `screen`; a screen not on the tab
    // changes nothing.
    auto disable = [&](int screen) {
        for (int slot = 0; slot < kScreenButtons; ++slot) {
            if (lists.m_screenButtons[static_cast<std::size_t>(tab * kScreenButtons + slot)].screenId ==
                screen) {
                ScreenButton(slot)->SetEnabled(false);
                return;
            }
        }
    };
    // Type 1 keeps only the card screen that matches the card unit (33, 34 or 35 for units 1, 2,
    // 3); types 2 and 3 disable 33, 34, 26 and 5, and 35 unless the unit is 3, with 16 also off
    // for type 3; type 4 keeps all; any other type disables every button.
    switch (m_termType) {
    case 1:
        if (m_cardUnit != 1) disable(33);
        if (m_cardUnit != 2) disable(34);
        if (m_cardUnit != 3) disable(35);
        break;
    case 2:
    case 3:
        disable(33);
        disable(34);
        if (m_cardUnit != 3) disable(35);
        disable(26);
        disable(5);
        if (m_termType == 3) disable(16);
        break;
    case 4:
        break;
    default:
        for (int slot = 0; slot < kScreenButtons; ++slot) ScreenButton(slot)->SetEnabled(false);
        break;
    }
}

LRESULT CQuillantDlg::OnOpenSettingScreen(WPARAM wParam, LPARAM /*lParam*/) {
    const int tab = Tab()->GetCurSel();
    // The message carries the clicked button's control id, turned back into its slot.
    const int slot = static_cast<int>(wParam) - IDC_SCREEN_FIRST;
    if ((tab == 0 || tab == 1) && slot >= 0 && slot < kScreenButtons)
        OpenSettingScreen(
            m_pApp->m_lists.m_screenButtons[static_cast<std::size_t>(tab * kScreenButtons + slot)]
                .screenId);
    // Relabels after the screen closes, so captions of screens just changed turn red.
    LayoutScreenButtons();
    return 0;
}

void CQuillantDlg::OpenSettingScreen(int number) {
    // A number with no registered screen gives no dialog and nothing opens.
    if (std::unique_ptr<CDialogBase> screen = CScreenRegistry::Instance().Create(number))
        screen->DoModal();
}

// ---------------------------------------------------------------- status line

void CQuillantDlg::UpdateStatusLine() {
    const CIniFileConfig& ini = m_pApp->m_ini;
    const CFileIO& io = m_pApp->m_fileIO;
    static const std::string model = "機種："_sj;
    static const std::string card = "カード決済："_sj;
    static const std::string action = "２アクション："_sj;
    static const std::string file = "ファイル名："_sj;
    static const std::string slash = "／"_sj;
    SetDlgItemText(IDC_STATUS_MODEL, model + TableText(key::P_ModelName0, 5, ini.m_termType));
    SetDlgItemText(IDC_STATUS_CARD, card + TableText(key::P_CardName0, 4, ini.m_cardUnit));
    SetDlgItemText(IDC_STATUS_2ACTION, action + TableText(key::P_ActionName0, 3, ini.m_2Action));
    std::string name = io.GetFileName();
    // A generation of 1 or more is appended after a slash, as in "name／3", but only when a file
    // name is set.
    if (!name.empty() && io.GetGenerationRead() >= 1)
        name += slash + std::to_string(io.GetGenerationRead());
    SetDlgItemText(IDC_STATUS_FILE, file + name);
}

// ---------------------------------------------------------------- About, keys

void CQuillantDlg::OnSysCommand(int id) {
    // Any id from 16 to 31 opens the About box.
    if (id >= 16 && id <= 31) {
        CAboutDlg about;
        about.DoModal();
    }
}

void CQuillantDlg::contextMenuEvent(QContextMenuEvent* event) {
    std::string text;
    // Without string 101, or when it is empty, no context menu appears.
    if (!CStringTable::Load(101, text) || text.empty()) return;
    QMenu menu(this);
    QAction* about = menu.addAction(FromSj(text));
    if (menu.exec(event->globalPos()) == about) OnSysCommand(IDM_ABOUTBOX);
}

bool CQuillantDlg::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the key go on as usual; HandleFunctionKey's answer decides whether it
    // is consumed.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // Only keys meant for this window, not for a dialog it opened.
    if (static_cast<QWidget*>(watched)->window() != this) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // With Alt held a key is the system's (Alt+F4 closes the window), but F10
    // is the system's key anyway and acts either way.
    if ((key->modifiers() & Qt::AltModifier) && key->key() != Qt::Key_F10) return false;
    return HandleFunctionKey(key->key());
}

// ---------------------------------------------------------------- controls

CTabCtrlCtrl* CQuillantDlg::Tab() const { return Ctrl<CTabCtrlCtrl>(IDC_TAB); }

CButtonColorCtrl* CQuillantDlg::ScreenButton(int slot) const {
    return Ctrl<CButtonColorCtrl>(IDC_SCREEN_FIRST + slot);
}

QAction* CQuillantDlg::CommandAction(int command) const {
    // A command outside the toolbar's range gives nullptr.
    return command >= 0 && command < kCommands ? m_actions[static_cast<std::size_t>(command)] : nullptr;
}
