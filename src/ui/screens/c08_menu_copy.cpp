/*
 * Copies the ticked parts of menus straight into the data config. kCopied maps each item box to
 * the keys it copies. ReadMenu and WriteMenu walk kCopied in the same order with the same Ticked
 * tests, so the flat ints and records vectors line up between reading and writing. RunCopy
 * validates the choices, asks for confirmation, checks the ticket-text character limit when 券面入力
 * is ticked, then reads every source before it writes any target. OnRegister then resets the
 * screen and marks the menu screen as changed.
 */
#include "ui/screens/c08_menu_copy.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/combo_box_numeric_ctrl.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/quillant_app.h"

#include <QAbstractButton>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Menus are numbered 1..kMenus; each target combo holds one entry per menu.
constexpr int kMenus = 300;

constexpr DlgItem kItems[] = {
    {10901, Kind::GroupBox, "【コピー元】", 7, 6, 190, 262},
    {1181, Kind::ListBoxCtrl, "", 14, 18, 176, 244, style::MultiSel},
    {10902, Kind::GroupBox, "【コピー先】", 204, 6, 170, 34},
    {10301, Kind::ComboNumeric, "", 212, 19, 44, 150, style::Editable},
    {10903, Kind::Static, "～", 262, 21, 12, 10},
    {10302, Kind::ComboNumeric, "", 278, 19, 44, 150, style::Editable},
    {10904, Kind::GroupBox, "【コピー項目】", 204, 46, 250, 222},
    {10501, Kind::CheckBoxCtrl, "名称／価格", 212, 60, 56, 10},
    {10502, Kind::CheckBoxCtrl, "メニュー名称", 222, 74, 64, 10},
    {10503, Kind::CheckBoxCtrl, "集計用メニューグループ", 222, 88, 104, 10},
    {10504, Kind::CheckBoxCtrl, "販売価格", 222, 102, 48, 10},
    {10505, Kind::CheckBoxCtrl, "回数券", 222, 130, 40, 10},
    {10506, Kind::CheckBoxCtrl, "客数カウント", 222, 144, 64, 10},
    {10517, Kind::CheckBoxCtrl, "適用税率", 222, 116, 48, 10},
    {10507, Kind::CheckBoxCtrl, "券面入力", 212, 166, 48, 10},
    {10508, Kind::CheckBoxCtrl, "券面様式", 334, 60, 48, 10},
    {10509, Kind::CheckBoxCtrl, "券サイズ", 344, 74, 48, 10},
    {10510, Kind::CheckBoxCtrl, "券フォーマット", 344, 88, 72, 10},
    {10511, Kind::CheckBoxCtrl, "ロール紙", 344, 102, 48, 10},
    {10512, Kind::CheckBoxCtrl, "画像印字", 344, 116, 48, 10},
    {10513, Kind::CheckBoxCtrl, "横ミシン目", 344, 130, 56, 10},
    {10514, Kind::CheckBoxCtrl, "オプション", 334, 166, 56, 10},
    {10515, Kind::CheckBoxCtrl, "キッチンプリンタ", 344, 180, 80, 10},
    {10516, Kind::CheckBoxCtrl, "セット券メニュー", 344, 194, 80, 10},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 344, 276, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 404, 276, 50, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 232, .caption = "コピー（メニュー）", .cx = 462, .cy = 298, .items = kItems};

// The groups: a head and its members.
struct Group {
    int head;
    std::vector<int> members;
};
// The heads 10501, 10508 and 10514 have no entry in kCopied, so they copy nothing themselves; they
// only tick or clear their members. 10507 belongs to no group.
const Group kGroups[] = {
    {10501, {10502, 10503, 10504, 10517, 10505, 10506}},
    {10508, {10509, 10510, 10511, 10512, 10513}},
    {10514, {10515, 10516}},
};
constexpr int kAllBoxes[] = {10501, 10502, 10503, 10504, 10505, 10506, 10507, 10508, 10509,
                             10510, 10511, 10512, 10513, 10514, 10515, 10516, 10517};

// What a ticked box copies: plain keys, indexed keys first..last, or a
// character record.
struct Copied {
    int box;
    const char* key;
    // {10504, MenuSalesPrice, 1, 4} reads indexes 1..4, which adds four ints.
    int first = 0, last = 0; // indexes; 0, 0: a plain key
    // Record entries go through the character-record calls into MenuValues::records; every other
    // entry goes into ints.
    bool record = false;
};
// In the order the copy runs.
const Copied kCopied[] = {
    {10502, key::MenuName, 0, 0, true},
    {10503, key::MenuGroup},
    {10504, key::MenuSalesType, 1, 3},
    {10504, key::MenuSalesPrice, 1, 4},
    {10505, key::MenuPrintPrice, 1, 4},
    {10505, key::MenuPadCount},
    {10506, key::MenuCustmCount},
    {10502, key::MenuHostMenuNo},
    {10517, key::MenuTaxKind},
    {10507, key::MenuChar, 0, 0, true},
    {10509, key::MenuTicketSize},
    {10510, key::MenuTicketFormat},
    {10511, key::MenuRollPaper},
    {10513, key::MenuPerforations, 1, 5},
    {10512, key::MenuBitMap, 1, 2},
    {10512, key::MenuBitMapYTimes, 1, 2},
    {10512, key::MenuBitMapXTimes, 1, 2},
    {10515, key::MenuKitchenPrinter},
    {10515, key::MenuKitchenPrinterLst},
    {10516, key::MenuSetMenu, 1, 5},
};

// The UTF-8 text is converted to CP932 before it is shown; the caller gets the id of the button
// that was pressed.
int Ask(const char* utf8, unsigned type, unsigned icon) {
    std::string text;
    cp932::FromUtf8(utf8, text);
    return CCommon::ShowMessage(0, type, icon, text);
}

} // namespace

C08_MenuCopy::C08_MenuCopy(QWidget* parent) : CDialogBase(kTemplate, parent) {
    MapCommand(IDC_REGISTER, &C08_MenuCopy::OnRegister);
    MapCommand(IDC_BACK, &C08_MenuCopy::OnBack);
    MapCommand(IDC_TICKET_TEXT, [](int) {});
    // Every item box, 10507 included, reaches OnGroupBox, which ignores boxes outside the groups.
    MapCommandRange(10501, 10517, &C08_MenuCopy::OnGroupBox);
    MapNotify(LBN_SELCHANGE, IDC_SOURCES, &C08_MenuCopy::OnSourceSelChange);
}

bool C08_MenuCopy::OnInitDialog() {
    // m_sources is bound here and used by FillSourceList, SelectedSources and ResetScreen.
    Bind(IDC_SOURCES, m_sources);
    CDialogBase::OnInitDialog();
    for (int id : {IDC_FIRST_TARGET, IDC_LAST_TARGET}) {
        auto* combo = Ctrl<CComboBoxNumericCtrl>(id);
        combo->SetWidth(3);
        combo->SetZeroPad(true);
        combo->clear();
        for (int menu = 1; menu <= kMenus; ++menu) {
            char text[8];
            std::snprintf(text, sizeof text, "%03d", menu);
            // Combo index i is menu i + 1, so index 0 reads "001"; RunCopy adds one to
            // currentIndex.
            combo->addItem(QString::fromLatin1(text));
        }
    }
    ResetScreen();
    return true;
}

void C08_MenuCopy::FillSourceList() {
    const CQuillantApp& app = *AfxGetApp();
    m_sources->ResetContent();
    // There is one menu fewer than MenuItems holds; list row r is menu r + 1.
    const int menus = static_cast<int>(app.m_lists.MenuItems.size()) - 1;
    for (int menu = 1; menu <= menus; ++menu) m_sources->AddString(app.m_data.GetMenuListEntry(menu, 36));
}

void C08_MenuCopy::ResetScreen() {
    FillSourceList();
    for (int row = 0; row < m_sources->GetCount(); ++row) m_sources->SetSel(row, false);
    Ctrl<CComboBoxNumericCtrl>(IDC_FIRST_TARGET)->setCurrentIndex(0);
    Ctrl<CComboBoxNumericCtrl>(IDC_LAST_TARGET)->setCurrentIndex(0);
    // With no sources selected, the last target applies again, so it is re-enabled.
    GetDlgItem(IDC_LAST_TARGET)->setEnabled(true);
    for (int id : kAllBoxes) Ctrl<QAbstractButton>(id)->setChecked(false);
}

bool C08_MenuCopy::Ticked(int id) const { return Ctrl<QAbstractButton>(id)->isChecked(); }

void C08_MenuCopy::OnGroupBox(int id) {
    for (const Group& group : kGroups) {
        if (id == group.head) {
            // The head gives its whole group its new state.
            for (int member : group.members) Ctrl<QAbstractButton>(member)->setChecked(Ticked(id));
            return;
        }
        if (std::find(group.members.begin(), group.members.end(), id) != group.members.end()) {
            // Clearing a member clears its head, but ticking a member does not tick the head.
            if (!Ticked(id)) Ctrl<QAbstractButton>(group.head)->setChecked(false);
            return;
        }
    }
}

std::vector<int> C08_MenuCopy::SelectedSources() const {
    std::vector<int> menus;
    for (int row = 0; row < m_sources->GetCount(); ++row)
        if (m_sources->GetSel(row)) menus.push_back(row + 1);
    return menus;
}

void C08_MenuCopy::OnSourceSelChange() {
    // With two or more sources, RunCopy works out the last target itself, so the combo is
    // disabled.
    GetDlgItem(IDC_LAST_TARGET)->setEnabled(SelectedSources().size() < 2);
}

bool C08_MenuCopy::CheckCharLimit(const std::vector<int>& sources, int first, int last) const {
    const CDataConfig& data = AfxGetApp()->m_data;
    auto count = [&data](int menu) { return static_cast<long long>(data.GetInt(key::MenuKey(key::MenuCharCount, menu))); };
    long long added = 0;
    if (sources.size() == 1)
        added = count(sources.front()) * (last - first + 1);
    else
        for (int menu : sources) added += count(menu);
    long long kept = 0;
    for (int menu = 1; menu <= kMenus; ++menu)
        if (menu < first || menu > last) kept += count(menu);
    return kept + added <= kCharLimit;
}

C08_MenuCopy::MenuValues C08_MenuCopy::ReadMenu(int menu) const {
    const CDataConfig& data = AfxGetApp()->m_data;
    MenuValues values;
    for (const Copied& item : kCopied) {
        // This is the same skip as in WriteMenu, so the values line up one for one.
        if (!Ticked(item.box)) continue;
        const std::string source = key::MenuKey(item.key, menu);
        if (item.record) {
            values.records.emplace_back();
            data.GetCharRecord(source, values.records.back());
        } else if (item.first == 0) {
            values.ints.push_back(data.GetInt(source));
        } else {
            for (int i = item.first; i <= item.last; ++i) values.ints.push_back(data.GetIntAt(source, i));
        }
    }
    return values;
}

void C08_MenuCopy::WriteMenu(const MenuValues& values, int menu) const {
    CDataConfig& data = AfxGetApp()->m_data;
    auto record = values.records.begin();
    auto number = values.ints.begin();
    for (const Copied& item : kCopied) {
        if (!Ticked(item.box)) continue;
        const std::string target = key::MenuKey(item.key, menu);
        if (item.record) {
            // A missing target is not created.
            if (!record->empty()) data.SetCharRecord(target, *record, 0);
            // The cursor advances even when nothing is written, so later records stay aligned.
            ++record;
        } else if (item.first == 0) {
            data.SetInt(target, *number++, 0);
        } else {
            for (int i = item.first; i <= item.last; ++i) data.SetIntAt(target, i, *number++, 0);
        }
    }
    // After the ticket text changes, the menu's character count is recounted.
    if (Ticked(IDC_TICKET_TEXT)) data.UpdateMenuCharCount(menu);
}

bool C08_MenuCopy::RunCopy() {
    const std::vector<int> sources = SelectedSources();
    if (sources.empty()) {
        Ask("コピー元のメニューを選択してください。", MB_OK, MB_ICONINFORMATION);
        GotoDlgCtrl(IDC_SOURCES);
        return false;
    }
    const int first = Ctrl<CComboBoxNumericCtrl>(IDC_FIRST_TARGET)->currentIndex() + 1;
    const int chosenLast = Ctrl<CComboBoxNumericCtrl>(IDC_LAST_TARGET)->currentIndex() + 1;
    // The range check applies only to a single source; with several sources the last target is
    // derived.
    if (sources.size() == 1 && first > chosenLast) {
        Ask("コピー先のメニューが正しくありません。", MB_OK, MB_ICONINFORMATION);
        GotoDlgCtrl(IDC_LAST_TARGET);
        return false;
    }
    if (std::none_of(std::begin(kAllBoxes), std::end(kAllBoxes), [this](int id) { return Ticked(id); })) {
        Ask("コピー項目を選択してください。", MB_OK, MB_ICONINFORMATION);
        GotoDlgCtrl(IDC_NAME_PRICE);
        return false;
    }
    if (Ask("メニューコピーを行ないます。よろしいですか？", MB_YESNO, MB_ICONINFORMATION) != IDYES) return false;

    // Several sources go one each from the first target on, none past 300.
    const int last = sources.size() == 1 ? chosenLast
                                         : std::min(kMenus, first + static_cast<int>(sources.size()) - 1);
    // Five sources with a first target of 298 give last = 300, and copied keeps only the first
    // three sources (300 − 298 + 1).
    std::vector<int> copied = sources;
    if (sources.size() > 1) copied.resize(static_cast<std::size_t>(last - first + 1));
    // The limit is checked against the shortened list, the one that will really be copied.
    if (Ticked(IDC_TICKET_TEXT) && !CheckCharLimit(copied, first, last)) {
        char text[256];
        std::snprintf(text, sizeof text, "券面入力の設定可能な文字数（%d文字）を超えます、コピーできませんでした。", kCharLimit);
        Ask(text, MB_OK, MB_ICONSTOP);
        return false;
    }

    // Every source is read before any target is written: a target may be a
    // later source.
    std::vector<MenuValues> read;
    for (int menu : copied) read.push_back(ReadMenu(menu));
    // One source writes the same values to every target from first to last; otherwise source k
    // goes to first + k.
    if (copied.size() == 1) {
        for (int menu = first; menu <= last; ++menu) WriteMenu(read.front(), menu);
    } else {
        for (std::size_t k = 0; k < read.size(); ++k) WriteMenu(read[k], first + static_cast<int>(k));
    }
    return true;
}

void C08_MenuCopy::OnRegister() {
    if (!RunCopy()) return;
    ResetScreen();
    // The menu screen's id comes from button slot kMenuScreenSlot, and that screen is the one
    // marked changed, not this dialog.
    const int menuScreen = AfxGetApp()->m_lists.m_screenButtons[kMenuScreenSlot].screenId;
    AfxGetApp()->m_data.SetScreenChanged(menuScreen, 1);
}
