/*
 * Shows the machine's IP address and port and a check list of setting-menu parts built from the
 * application's menu tree, then downloads the ticked parts to the machine. OnInitDialog fills and
 * places the list, ticks the group that belongs to the caller's tab and focuses the list's first
 * enabled box. OnNextField and OnPrevField join the list into the tab ring between 戻る and 全て選択.
 * OnDownLoad puts the ticked parts behind a header entry, adds all 300 menus and every account of
 * the terminal type, and checks the ticket-text character count. It then builds one image with the
 * file writer and hands that image to the client.
 */
#include "ui/dialogs/down_load.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "transfer/client.h"
#include "ui/controls/check_menu_list.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/quillant_app.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr DlgItem kDownLoadItems[] = {
    {CDownLoad::IDC_SELECT_ALL, Kind::ButtonCtrl, "全て選択", 8, 418, 70, 20},
    {CDownLoad::IDC_CLEAR_ALL, Kind::ButtonCtrl, "全て解除", 80, 418, 70, 20},
    {CDownLoad::IDC_DOWNLOAD, Kind::ButtonCtrl, "ダウンロード", 490, 418, 65, 20},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 558, 418, 65, 20},
    {-1, Kind::GroupBox, "【ダウンロード先（ＰＣ → 券売機）】", 9, 7, 356, 36},
    {-1, Kind::Static, "ＩＰアドレス　：", 20, 25, 64, 10},
    {CDownLoad::IDC_ADDRESS_TEXT, Kind::Static, "", 85, 22, 105, 14, style::VCenter},
    {-1, Kind::Static, "ポート番号　：", 210, 25, 56, 10},
    {CDownLoad::IDC_PORT_TEXT, Kind::Static, "", 267, 22, 48, 14, style::VCenter},
};

constexpr DlgTemplate kDownLoad{
    .number = 213, .caption = "ダウンロード", .cx = 630, .cy = 445, .items = kDownLoadItems};

constexpr int kTicketTextPart = 8;
constexpr int kMenus = 300;

} // namespace

CDownLoad::CDownLoad(QWidget* parent)
    : CDialogBase(kDownLoad, parent), m_checkList(std::make_unique<CCheckMenuList>()) {
    MapCommand(IDC_SELECT_ALL, &CDownLoad::OnSelectAll);
    MapCommand(IDC_CLEAR_ALL, &CDownLoad::OnClearAll);
    MapCommand(IDC_DOWNLOAD, &CDownLoad::OnDownLoad);
    MapCommand(IDC_BACK, &CDownLoad::OnBack);
    // Ticking is reported by the list; the download reads the boxes when it runs.
    MapMessage(WM_USER_MENU_CHECK_CHANGED, [](WPARAM, LPARAM) -> LRESULT { return 0; });
}

// The list is a child window once created; deleting it first takes it out of
// the dialog before the dialog's own children go.
CDownLoad::~CDownLoad() = default;

bool CDownLoad::OnInitDialog() {
    // m_pApp must be set before FillMenuList, which reads the menu tree through it.
    m_pApp = AfxGetApp();
    CDialogBase::OnInitDialog();
    FillMenuList();

    m_checkList->Create(this);
    m_checkList->move(kListX, kListY);
    m_checkList->show();
    static const std::string title = "【設定メニュー（詳細）一覧】"_sj;
    m_checkList->SetTitle(title);

    std::uint8_t a = 0, b = 0, c = 0, d = 0;
    m_pApp->m_ini.GetIpAddress(a, b, c, d);
    char text[48];
    std::snprintf(text, sizeof text, " %d.%d.%d.%d", a, b, c, d);
    SetDlgItemText(IDC_ADDRESS_TEXT, text);
    std::snprintf(text, sizeof text, " %d", m_pApp->m_ini.GetPort());
    SetDlgItemText(IDC_PORT_TEXT, text);

    // In negative-list mode the list is made exclusive.
    m_checkList->EnableExclusive(m_negaMode != 0);
    m_checkList->CheckByGroupName(1, m_callerTab);
    FocusCheckList(m_checkList->GetFirstEnabledId());
    // Focus has already been placed on a list box, so the dialog returns false.
    return false;
}

void CDownLoad::FillMenuList() {
    m_checkList->InitEntries();
    const auto& tree = m_pApp->m_lists.m_settingMenuTree;
    for (int i = 0; i < CCheckMenuList::kEntries; ++i) {
        const SettingMenuTreeEntry& entry = tree[static_cast<std::size_t>(i)];
        // A tree row with partId -1 becomes an unused entry. Any other partId makes the row a part
        // that can be ticked.
        const int used = entry.partId == -1 ? 0 : 1;
        m_checkList->SetEntry(i, entry.level, 0, used, entry.partId, entry.name);
    }
}

void CDownLoad::FocusCheckList(int id) {
    if (QWidget* box = m_checkList->GetDlgItem(id))
        box->setFocus(Qt::TabFocusReason);
}

LRESULT CDownLoad::OnNextField(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(wParam);
    // Tab from 戻る wraps back into the list. Tab from any list box leaves the list for 全て選択, so the
    // list counts as one stop in the ring.
    if (id == IDC_BACK) {
        FocusCheckList(m_checkList->GetFirstEnabledId());
        return 0;
    }
    if (id >= CCheckMenuList::IDC_FIRST_BOX &&
        id < CCheckMenuList::IDC_FIRST_BOX + CCheckMenuList::kEntries) {
        GotoDlgCtrl(IDC_SELECT_ALL);
        return 0;
    }
    return CDialogBase::OnNextField(wParam, lParam);
}

LRESULT CDownLoad::OnPrevField(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(wParam);
    // This is the mirror of OnNextField. Shift+Tab from 全て選択 goes to the list's last enabled box,
    // and Shift+Tab from a box goes to 戻る.
    if (id == IDC_SELECT_ALL) {
        FocusCheckList(m_checkList->GetLastEnabledId());
        return 0;
    }
    if (id >= CCheckMenuList::IDC_FIRST_BOX &&
        id < CCheckMenuList::IDC_FIRST_BOX + CCheckMenuList::kEntries) {
        GotoDlgCtrl(IDC_BACK);
        return 0;
    }
    return CDialogBase::OnPrevField(wParam, lParam);
}

void CDownLoad::EnableButtons(int enable) {
    GetDlgItem(IDC_DOWNLOAD)->setEnabled(enable != 0);
    GetDlgItem(IDC_BACK)->setEnabled(enable != 0);
}

void CDownLoad::OnSelectAll() {
    m_checkList->SetCheckAll(1);
}

void CDownLoad::OnClearAll() {
    m_checkList->SetCheckAll(0);
}

void CDownLoad::OnDownLoad() {
    std::vector<TYPE_SETTING_MENU> parts;
    bool ticketTexts = false;
    for (int i = 0; i < CCheckMenuList::kEntries; ++i) {
        // GetCheckedId gives the part id of a ticked entry and -1 for an entry that is unticked or
        // unused. The list index is stored with each part. For example, if entries 3 and 7 are
        // ticked, the vector becomes {3,id3},{7,id7}.
        const int part = m_checkList->GetCheckedId(i);
        if (part == -1)
            continue;
        parts.push_back({static_cast<std::uint8_t>(i), part});
        if (part == kTicketTextPart)
            ticketTexts = true;
    }
    if (parts.empty()) {
        static const std::string text = "設定メニューが選択されていません。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
        return;
    }
    // The header entry goes in front only after the empty check, so a header alone never reaches
    // the writer.
    parts.insert(parts.begin(), TYPE_SETTING_MENU{0, 0});

    // The download always covers menus 1 to 300 and accounts 1 to GetAccountCount for the terminal
    // type. No narrower selection is offered here.
    std::vector<int> menus(kMenus);
    for (int m = 0; m < kMenus; ++m)
        menus[static_cast<std::size_t>(m)] = m + 1;
    const int accountCount = m_pApp->m_lists.GetAccountCount(m_pApp->m_ini.m_termType);
    std::vector<int> accounts;
    for (int n = 1; n <= accountCount; ++n)
        accounts.push_back(n);

    if (ticketTexts) {
        // The count is the store's total over all menus, not only the ticked parts. Above 32000
        // the download stops. Between 10001 and 32000 a notice is shown and the download goes on.
        const int total = m_pApp->m_data.GetTotalMenuCharCount();
        if (total > kTicketTextMax) {
            static const std::string format =
                "メニュー（券面入力）の設定可能な文字数が（ %d/%d文字 ）超えています。"_sj;
            char text[160];
            std::snprintf(text, sizeof text, format.c_str(), total, kTicketTextMax);
            CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
            return;
        }
        if (total > kTicketTextNotice) {
            static const std::string text =
                "メニュー（券面入力）の文字数が（ 10000文字 ）超えています。"_sj;
            CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, text);
        }
    }

    // The buttons are never enabled again, because every path from here ends the dialog.
    EnableButtons(0);
    CArchiveWriter image;
    if (m_pApp->m_fileIO.WriteFile(image, parts, menus, accounts) != 0) {
        // Nothing is sent when the image could not be built.
        static const std::string text = "ダウンロードが異常終了しました。"_sj;
        CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, text);
        EndDialog(0);
        return;
    }
    {
        // The size is read before the writer's data is moved into the reader.
        const std::size_t size = image.Size();
        CArchiveReader ar(std::move(image.Data()));
        // The client is built with the negative-list mode and lives only inside this block.
        CClient client(m_negaMode);
        if (client.DownLoad(ar, size)) {
            static const std::string text = "ダウンロードが正常終了しました。"_sj;
            CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, text);
        } else {
            CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, client.GetErrorText());
        }
    }
    EndDialog(0);
}
