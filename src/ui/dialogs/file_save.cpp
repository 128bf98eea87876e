/*
 * Lets the user tick setting-menu parts, narrow the menus and accounts through two picker dialogs,
 * and save the result to a file chosen through the platform prompt. The picker dialogs edit
 * m_menuSelection and m_accountSelection by reference. OnMenuCheckChanged keeps the picker buttons
 * in line with the ticked groups, and the buttons are off in negative-list mode and for the
 * converter model. OnSave collects the parts and fills empty selections. It checks the ticket-text
 * count, which also picks the file naming, and writes through the file I/O object. It records the
 * outcome and path, and after a full save it calls ClearChangedFlagsIfComplete.
 */
#include "ui/dialogs/file_save.h"

#include "files/file_io.h"
#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/file_prompt.h"
#include "platform/message_box.h"
#include "ui/controls/check_box_ctrl.h"
#include "ui/controls/check_menu_list.h"
#include "ui/dialogs/account_select.h"
#include "ui/dialogs/menu_select.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/quillant_app.h"
#include "ui/shell/quillant_dlg.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

using S = CFileSave;

constexpr DlgItem kItems[] = {
    {S::IDC_SELECT_ALL, Kind::ButtonCtrl, "全て選択", 7, 373, 70, 20},
    {S::IDC_CLEAR_ALL, Kind::ButtonCtrl, "全て解除", 79, 373, 70, 20},
    {S::IDC_MENU_SELECT, Kind::ButtonCtrl, "メニュー選択", 164, 373, 80, 20},
    {S::IDC_ACCOUNT_SELECT, Kind::ButtonCtrl, "口座選択", 249, 373, 80, 20},
    {S::IDC_SAVE, Kind::ButtonCtrl, "ファイル保存", 489, 373, 65, 20},
    {S::IDC_CLOSE, Kind::ButtonCtrl, "戻る", 557, 373, 65, 20},
    {-1, Kind::Static, "", 7, 7, 27, 14},
};
constexpr DlgTemplate kTemplate{
    .number = 209, .caption = "ファイル保存", .cx = 630, .cy = 400, .items = kItems};

constexpr int kMenus = 300;
constexpr int kTicketTextPart = 8;
constexpr int kTicketTextLimit = 32000;
constexpr int kFirstGenerationLimit = 10000;
constexpr int kChangedSlots = 41;
constexpr int kModelConverter = 4;

// The cause of a failed write in the terms of the file-error box.
int FileErrorCause(int error) {
    // An unlisted errno gives 1. For example, ENOSPC gives 13 and EROFS gives 5.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return 3; // path not found
    case EMFILE:
    case ENFILE: return 4;       // too many open files
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;       // access denied
    case EIO: return 10;         // hardware error
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return 13;               // disk full
    default: return 1;           // generic
    }
}

} // namespace

CFileSave::CFileSave() : CDialogBase(kTemplate), m_checkList(new CCheckMenuList) {
    MapCommand(IDC_SELECT_ALL, &CFileSave::OnSelectAll);
    MapCommand(IDC_CLEAR_ALL, &CFileSave::OnClearAll);
    MapCommand(IDC_MENU_SELECT, &CFileSave::OnMenuSelect);
    MapCommand(IDC_ACCOUNT_SELECT, &CFileSave::OnAccountSelect);
    MapCommand(IDC_SAVE, &CFileSave::OnSave);
    MapCommand(IDC_CLOSE, &CFileSave::OnClose);
    MapMessage(WM_USER_MENU_CHECK_CHANGED, &CFileSave::OnMenuCheckChanged);
}

// The page becomes a child widget once created; deleting it here is safe
// either way because Qt unlinks a deleted child from its parent.
CFileSave::~CFileSave() { delete m_checkList; }

bool CFileSave::OnInitDialog() {
    CDialogBase::OnInitDialog();
    // Every later use of m_pApp in this class checks it for null, so the dialog can run without an
    // application.
    m_pApp = AfxGetApp();
    const int model = m_pApp ? m_pApp->m_ini.m_termType : 0;

    // At the main window's left edge, 25 pixels above its top.
    if (m_pApp && m_pApp->m_pMainWnd) {
        const QRect main = m_pApp->m_pMainWnd->frameGeometry();
        move(main.left(), main.top() - 25);
    }

    FillMenuList();
    m_checkList->Create(this);
    m_checkList->move(10, 5);
    m_checkList->show();
    static const std::string title = "【設定メニュー（詳細）一覧】"_sj;
    m_checkList->SetTitle(title);
    // The check list is one tab stop in the dialog.
    AddTabStop(m_checkList, -1);

    // In negative-list mode the list is exclusive, and EnablePickerButtons below keeps both
    // pickers off.
    m_checkList->EnableExclusive(m_negaList != 0);
    m_checkList->CheckByGroupName(1, m_callerTab);

    // Only the menu selection is reset when the dialog opens. An account selection set by the
    // caller is kept.
    m_menuSelection.clear();
    EnablePickerButtons();

    std::string note;
    // Model 1 is told 20 characters and other models 13. The converter model gets an empty note.
    if (model != kModelConverter) {
        char text[80];
        std::snprintf(text, sizeof text, "%d", model == 1 ? 20 : 13);
        note = "※ファイル名は、半角英数（"_sj + text + "文字以内）"_sj;
    }
    m_checkList->SetLabelText(note);

    m_checkList->GotoDlgCtrl(m_checkList->GetFirstEnabledId());
    return false;
}

void CFileSave::FillMenuList() {
    m_checkList->InitEntries();
    if (!m_pApp) return;
    const auto& tree = m_pApp->m_lists.m_settingMenuTree;
    for (int i = 0; i < CCheckMenuList::kEntries; ++i) {
        const SettingMenuTreeEntry& e = tree[static_cast<std::size_t>(i)];
        m_checkList->SetEntry(i, e.level, 0, e.partId == -1 ? 0 : 1, e.partId, e.name);
    }
}

void CFileSave::EnableButton(int id, bool enable) {
    if (QWidget* button = GetDlgItem(id)) button->setEnabled(enable);
}

void CFileSave::EnablePickerButtons() {
    // The buttons are on only in normal mode and for a terminal type other than the converter.
    // With no application, only the mode counts.
    const bool on = m_negaList == 0 &&
                    !(m_pApp && m_pApp->m_ini.m_termType == kModelConverter);
    EnableButton(IDC_MENU_SELECT, on);
    EnableButton(IDC_ACCOUNT_SELECT, on);
}

int CFileSave::ModelAccountCount() const {
    return m_pApp ? m_pApp->m_lists.GetAccountCount(m_pApp->m_ini.m_termType) : 0;
}

void CFileSave::OnSelectAll() {
    m_checkList->SetCheckAll(1);
    m_menuSelection.clear();
    // Both selections are emptied, which means all menus and accounts again.
    m_accountSelection.clear();
    EnablePickerButtons();
}

void CFileSave::OnClearAll() {
    m_checkList->SetCheckAll(0);
    m_menuSelection.clear();
    m_accountSelection.clear();
    EnableButton(IDC_MENU_SELECT, false);
    EnableButton(IDC_ACCOUNT_SELECT, false);
}

void CFileSave::OnMenuSelect() {
    CMenuSelect picker(m_menuSelection, this);
    picker.DoModal();
}

void CFileSave::OnAccountSelect() {
    CAccountSelect picker(m_accountSelection, this);
    picker.DoModal();
}

void CFileSave::OnClose() { EndDialog(0); }

void CFileSave::OnCancel() { OnClose(); }

LRESULT CFileSave::OnMenuCheckChanged(WPARAM, LPARAM) {
    if (m_pApp && m_pApp->m_ini.m_termType == kModelConverter) {
        EnableButton(IDC_MENU_SELECT, false);
        EnableButton(IDC_ACCOUNT_SELECT, false);
        return 0;
    }
    // Outside the converter model, each picker is on exactly while its group has a tick.
    EnableButton(IDC_MENU_SELECT, m_checkList->IsMenuGroupChecked());
    EnableButton(IDC_ACCOUNT_SELECT, m_checkList->IsAccountGroupChecked());
    return 0;
}

LRESULT CFileSave::OnNextField(WPARAM wParam, LPARAM lParam) {
    // Tab from 戻る goes to the list's first enabled box. Tab from a list box goes to 全て選択, and on
    // to the next control when that button is disabled.
    if (static_cast<int>(wParam) == IDC_CLOSE) {
        m_checkList->GotoDlgCtrl(m_checkList->GetFirstEnabledId());
        return 0;
    }
    if (m_checkList->GetDlgItem(static_cast<int>(wParam))) {
        GotoDlgCtrl(IDC_SELECT_ALL);
        if (!GetDlgItem(IDC_SELECT_ALL)->isEnabled()) NextDlgCtrl();
        return 0;
    }
    return CDialogBase::OnNextField(wParam, lParam);
}

LRESULT CFileSave::OnPrevField(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam) == IDC_SELECT_ALL) {
        m_checkList->GotoDlgCtrl(m_checkList->GetLastEnabledId());
        return 0;
    }
    if (m_checkList->GetDlgItem(static_cast<int>(wParam))) {
        GotoDlgCtrl(IDC_CLOSE);
        return 0;
    }
    return CDialogBase::OnPrevField(wParam, lParam);
}

void CFileSave::OnSave() {
    if (!m_pApp) return;
    CQuillantApp& app = *m_pApp;
    const int model = app.m_ini.m_termType;

    // 1-3: the ticked parts in list order, behind the header.
    std::vector<TYPE_SETTING_MENU> parts;
    bool ticketTexts = false;
    for (int i = 0; i < CCheckMenuList::kEntries; ++i) {
        const CCheckMenuList::Entry& entry = m_checkList->GetEntry(i);
        // An entry is saved only when it is used, has a part id, is ticked and its box is enabled.
        // A ticked box that is disabled is left out.
        if (!entry.used || entry.id == -1 || !m_checkList->GetCheck(i)) continue;
        if (!m_checkList->Box(i)->isEnabled()) continue;
        parts.push_back({static_cast<std::uint8_t>(i), entry.id});
        if (entry.id == kTicketTextPart) ticketTexts = true;
    }
    if (parts.empty()) {
        static const std::string text = "設定メニューが選択されていません。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
        return;
    }
    // The header goes in front of the parts. For example, with entries 2 and 5 ticked the vector
    // becomes {0,header},{2,id2},{5,id5}.
    parts.insert(parts.begin(), TYPE_SETTING_MENU{0, CFileIO::kHeaderId});

    // 4: empty selections mean all.
    if (m_menuSelection.empty())
        for (int menu = 1; menu <= kMenus; ++menu) m_menuSelection.push_back(menu);
    if (m_accountSelection.empty()) {
        const int count = ModelAccountCount();
        for (int account = 1; account <= count; ++account) m_accountSelection.push_back(account);
    }

    // 5: the amount of ticket text decides the generation's names.
    bool secondGeneration = false;
    if (ticketTexts) {
        int total = 0;
        // Only the selected menus are summed. Above 32000 the save stops with an error. From 10001
        // to 32000 a notice is shown and the second-generation extension, filter and default name
        // are used. For example, a total of 12000 leads to second-generation names.
        for (int menu : m_menuSelection) total += app.m_data.GetInt(key::MenuKey(key::MenuCharCount, menu));
        if (total > kTicketTextLimit) {
            static const std::string format =
                "メニュー（券面入力）の設定可能な文字数が（ %d/%d文字 ）超えています。"_sj;
            char text[200];
            std::snprintf(text, sizeof text, format.c_str(), total, kTicketTextLimit);
            CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
            return;
        }
        if (total > kFirstGenerationLimit) {
            static const std::string text = "メニュー（券面入力）の文字数が（ 10000文字 ）超えています。"_sj;
            CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, text);
            secondGeneration = true;
        }
    }

    // 6-7: the target.
    std::string path;
    // The converter model asks only for a folder and always writes the fixed name SETTEICOM.COM
    // inside it.
    if (model == kModelConverter) {
        static const std::string title = "保存先フォルダの選択"_sj;
        std::string folder;
        if (!GetFilePrompt()->BrowseFolder(title, folder)) return;
        path = folder + "/SETTEICOM.COM";
    } else {
        const std::string ext = secondGeneration ? CCommon::GetModelTag2() : CCommon::GetFileExtension(m_negaList);
        const std::string filter = secondGeneration ? CCommon::GetFileFilter2() : CCommon::GetFileFilter(m_negaList);
        const std::string name =
            secondGeneration ? CCommon::GetDefaultFileName2() : CCommon::GetDefaultFileName(m_negaList);
        // Cancelling the prompt returns with the buttons unchanged and no outcome recorded.
        if (!GetFilePrompt()->SaveFile(filter, ext, name, path)) return;
    }

    // 8-9: write through a temporary file; the target changes only when the
    // whole file is written, and a failure clears no changed flag.
    EnableButton(IDC_SAVE, false);
    EnableButton(IDC_CLOSE, false);
    // Pending events are processed after the buttons are disabled and before the blocking write.
    CCommon::PumpMessages();
    int error = 0;
    const int result = app.m_fileIO.SaveFile(path, parts, m_menuSelection, m_accountSelection, &error);
    if (result != 0) {
        m_outcome = Outcome::Failed;
        static const std::string lead = "ファイル保存処理に失敗しました。"_sj;
        // An error of 0 with a failed result is reported as the generic cause 1. The buttons are
        // enabled again so the user can retry or leave.
        CCommon::ShowFileError(error == 0 ? 1 : FileErrorCause(error), lead);
        EnableButton(IDC_SAVE, true);
        EnableButton(IDC_CLOSE, true);
        GotoDlgCtrl(IDC_CLOSE);
        return;
    }
    m_outcome = Outcome::Saved;
    m_savedPath = path;
    // The negative list alone, or a part of the menus or accounts, leaves
    // the configuration's other data unsaved: the flags stay.
    if (m_negaList == 0 && static_cast<int>(m_accountSelection.size()) == ModelAccountCount())
        ClearChangedFlagsIfComplete(static_cast<int>(m_menuSelection.size()));
    EndDialog(0);
}

void CFileSave::ClearChangedFlagsIfComplete(int menuCount) {
    // Nothing is cleared unless exactly 300 menus were saved. Any visible, enabled box that is not
    // ticked also stops the clearing.
    if (menuCount != kMenus || !m_pApp) return;
    for (int i = 0; i < CCheckMenuList::kEntries; ++i) {
        const CCheckBoxCtrl* box = m_checkList->Box(i);
        if (box && !box->isHidden() && box->isEnabled() && m_checkList->GetCheckedId(i) == -1) return;
    }
    CQuillantApp& app = *m_pApp;
    for (int slot = 0; slot < kChangedSlots; ++slot) {
        const int screen = app.m_lists.ScreenOfChangedSlot(slot);
        // Slots that map to a screen outside 0 to 199 are skipped.
        if (screen < 0 || screen >= 200) continue;
        app.m_data.SetScreenChanged(screen, 0);
    }
}
