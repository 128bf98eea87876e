/*
 * Shows and edits the sales setup of one (day class, account) pair at a time: the sales time zone
 * of each of the three time divisions and the menu each of the 16 grid buttons sells. LoadSettings
 * builds the controls once and ends with LoadAccount, which reads the pair from the day-class
 * combo and the account field into m_dayClass and m_account and fills the grid from the store.
 * Each way of switching pair first changes the combo or the field, then calls ConfirmSwitch, and
 * only then LoadAccount. ConfirmSwitch compares the grid, which still shows the old pair, against
 * the store under the old m_dayClass and m_account. IsChanged and SaveAccount walk
 * key::AccountRegistrationKeys with the zones first and the menu buttons after them.
 */
#include "ui/screens/c07_account.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/sales_time_zone.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/account_list.h"
#include "ui/controls/button_ctrl.h"
#include "ui/controls/dd_button_color_ctrl.h"
#include "ui/controls/dd_list_box_ctrl.h"
#include "ui/controls/dd_wnd.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/controls/static_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/quillant_app.h"

#include <QComboBox>

#include <cstdio>
#include <cstdlib>

namespace {

using S = C07_Account;

// Columns of the grid, in dialog units: the row labels, then 終日 and the
// three time divisions.
constexpr int kLabelX = 135, kGridX = 193, kPitchX = 78, kCellWidth = 74;
constexpr int kButtonY = 84, kPitchY = 32, kButtonHeight = 26;

// Column 0 is 終日 at x 193; columns 1..3 sit at 271, 349 and 427. Each cell is 74 wide, so
// neighbouring cells are 4 apart.
constexpr int Column(int c) { return kGridX + c * kPitchX; }
// Menu rows 0..3 sit at y 84, 116, 148 and 180, so there are 6 units between the 26-unit buttons.
constexpr int Row(int r) { return kButtonY + r * kPitchY; }

// Menu button ids are kFirstMenuButtonId + 4 × row + column, so row 1, column 2 is 10005 + 4 + 2 =
// 10011; MenuButton and the enabling in LoadSettings rely on this order. Row labels sit at Row(r)
// + 9, which centres their 8-unit height on a 26-unit button: (26 − 8) / 2 = 9.
constexpr DlgItem kItems[] = {
    {10901, Kind::GroupBox, "【メニュー一覧】", 5, 4, 122, 232},
    {S::kMenuListId, Kind::DDListBoxCtrl, "", 10, 15, 112, 160},
    {10902, Kind::Static, "曜日区分　　：", kLabelX, 10, 56, 8},
    {S::kDayClassId, Kind::ComboBoxCtrl, "", kGridX, 8, 50, 80},
    {S::kWeekdaysId, Kind::Static, "月 火 水 木 金 土 日 休 特", 250, 10, 120, 8},
    {10903, Kind::Static, "口座番号　　：", kLabelX, 30, 56, 8},
    {S::kAccountId, Kind::EditNumeric, "", kGridX, 27, 22, 13, style::Right | style::Number},
    {10904, Kind::Static, "（論理口座）", 219, 30, 50, 8},
    {S::kFirstStepId, Kind::ButtonCtrl, "|<", 272, 26, 20, 14},
    {S::kFirstStepId + 1, Kind::ButtonCtrl, "<", 294, 26, 20, 14},
    {S::kFirstStepId + 2, Kind::ButtonCtrl, ">", 316, 26, 20, 14},
    {S::kFirstStepId + 3, Kind::ButtonCtrl, ">|", 338, 26, 20, 14},
    {S::kAllDayHeadingId, Kind::StaticCtrl, "終日", Column(0), 48, kCellWidth, 12, style::Center},
    {S::kFirstZoneHeadingId, Kind::StaticCtrl, "99:99 ～ 99:99", Column(1), 48, kCellWidth, 12, style::Center},
    {S::kFirstZoneHeadingId + 1, Kind::StaticCtrl, "99:99 ～ 99:99", Column(2), 48, kCellWidth, 12, style::Center},
    {S::kFirstZoneHeadingId + 2, Kind::StaticCtrl, "99:99 ～ 99:99", Column(3), 48, kCellWidth, 12, style::Center},
    {10905, Kind::Static, "販売時間帯　：", kLabelX, 68, 56, 8},
    {S::kFirstZoneComboId, Kind::ComboBoxCtrl, "", Column(1), 65, kCellWidth, 120},
    {S::kFirstZoneComboId + 1, Kind::ComboBoxCtrl, "", Column(2), 65, kCellWidth, 120},
    {S::kFirstZoneComboId + 2, Kind::ComboBoxCtrl, "", Column(3), 65, kCellWidth, 120},
    {10906, Kind::Static, "標準　　　　：", kLabelX, Row(0) + 9, 56, 8},
    {10907, Kind::Static, "アクション１：", kLabelX, Row(1) + 9, 56, 8},
    {10908, Kind::Static, "アクション２：", kLabelX, Row(2) + 9, 56, 8},
    {10909, Kind::Static, "アクション３：", kLabelX, Row(3) + 9, 56, 8},
#define KX_MENU_ROW(r)                                                                              \
    {S::kFirstMenuButtonId + 4 * (r), Kind::DDColorButton, "", Column(0), Row(r), kCellWidth, kButtonHeight}, \
    {S::kFirstMenuButtonId + 4 * (r) + 1, Kind::DDColorButton, "", Column(1), Row(r), kCellWidth, kButtonHeight}, \
    {S::kFirstMenuButtonId + 4 * (r) + 2, Kind::DDColorButton, "", Column(2), Row(r), kCellWidth, kButtonHeight}, \
    {S::kFirstMenuButtonId + 4 * (r) + 3, Kind::DDColorButton, "", Column(3), Row(r), kCellWidth, kButtonHeight}
    KX_MENU_ROW(0),
    KX_MENU_ROW(1),
    KX_MENU_ROW(2),
    KX_MENU_ROW(3),
#undef KX_MENU_ROW
    {S::kAccountListId, Kind::ButtonCtrl, "口座登録一覧", kLabelX, 220, 70, 16},
    {S::kApplyId, Kind::ButtonCtrl, "適用", 361, 220, 44, 16},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 409, 220, 44, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 457, 220, 44, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 141, .caption = "　口座登録", .cx = 509, .cy = 242, .items = kItems};

constexpr COLORREF kAllDayColor = RGB(255, 0, 255);
constexpr COLORREF kZoneColor = RGB(0, 255, 255);
constexpr int kDropAreaSize = 64; // pixels
// Sales time zones are numbered 1..kZones; ZoneText shows any other number as unset, and
// LoadAccount selects nothing for numbers outside 0..kZones.
constexpr int kZones = 10;

// The weekday keys in the order of the weekday text.
constexpr const char* kWeekKeys[] = {key::WeekMon, key::WeekTue, key::WeekWed, key::WeekThu, key::WeekFri,
                                     key::WeekSat, key::WeekSun, key::WeekHol, key::WeekSpe};

} // namespace

// The four step buttons share OnAccountStep and the three zone combos share OnZoneChange, and each
// handler tells its controls apart by id. WM_USER_ACTIVATE_FIELD is answered with 0 and nothing
// else happens. The Up and Down messages carry the id of the menu button they step.
C07_Account::C07_Account(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    MapCommand(kApplyId, &C07_Account::OnApply);
    MapCommand(kAccountListId, &C07_Account::OnAccountList);
    MapNotify(CBN_SELCHANGE, kDayClassId, &C07_Account::OnDayClassChange);
    MapNotify(EN_KILLFOCUS, kAccountId, &C07_Account::OnAccountKillFocus);
    MapCommandRange(kFirstStepId, kFirstStepId + 3, &C07_Account::OnAccountStep);
    MapNotifyRange(CBN_SELCHANGE, kFirstZoneComboId, kFirstZoneComboId + kDivisions - 1,
                   &C07_Account::OnZoneChange);
    MapMessage(WM_USER_ACTIVATE_FIELD, [](WPARAM, LPARAM) -> LRESULT { return 0; });
    MapMessage(WM_USER_MOVE_UP, [this](WPARAM id, LPARAM) { return OnMoveMenu(id, -1); });
    MapMessage(WM_USER_MOVE_DOWN, [this](WPARAM id, LPARAM) { return OnMoveMenu(id, +1); });
}

// ---- Controls ----

CDDButtonColorCtrl* C07_Account::MenuButton(int i) const {
    // i runs 0..15, row by row, in the id order of the dialog template.
    return Ctrl<CDDButtonColorCtrl>(kFirstMenuButtonId + i);
}
// z is 1-based: division 1 is the combo with id kFirstZoneComboId.
QComboBox* C07_Account::ZoneCombo(int z) const { return Ctrl<QComboBox>(kFirstZoneComboId + z - 1); }
CEditNumericCtrl* C07_Account::AccountEdit() const { return Ctrl<CEditNumericCtrl>(kAccountId); }
QComboBox* C07_Account::DayClassCombo() const { return Ctrl<QComboBox>(kDayClassId); }

// ---- Texts ----

std::string C07_Account::MenuEntryText(int menu) const {
    // Menu 7 gives "007  " followed by its name; MenuOf reads the number back from the first three
    // characters.
    if (menu < 1 || menu > kMenus) return {};
    char number[16];
    std::snprintf(number, sizeof number, "%03d", menu);
    return number + "  "_sj + Data().GetMenuNameText(menu);
}

std::string C07_Account::ZoneText(int zone) const {
    static const std::string unset = "－－－－"_sj;
    static const std::string to = " ～ "_sj;
    // Zone 0 shows the unset text, and so does a stored zone string that SplitSalesTimeZone
    // rejects.
    if (zone < 1 || zone > kZones) return unset;
    std::string p[4];
    if (!SplitSalesTimeZone(Data().GetStringAt(key::SalesTimeZone, zone), p)) return unset;
    // The four parts are joined as hour:minute, separator, hour:minute, so the parts 08, 30, 11
    // and 00 give "08:30 ～ 11:00".
    return p[0] + ":" + p[1] + to + p[2] + ":" + p[3];
}

std::string C07_Account::WeekdayText(int dayClass) const {
    static const std::string names[] = {"月 "_sj, "火 "_sj, "水 "_sj, "木 "_sj, "金 "_sj,
                                        "土 "_sj, "日 "_sj, "休 "_sj, "特 "_sj};
    static const std::string other = "・ "_sj;
    std::string text;
    // Each of the nine weekdays shows its own name when its stored day class equals dayClass, and
    // the dot otherwise. With only Saturday and Sunday stored as 1, WeekdayText(1) is five dots,
    // then 土 and 日, then two dots.
    for (std::size_t i = 0; i < std::size(kWeekKeys); ++i)
        text += Data().GetInt(kWeekKeys[i]) == dayClass ? names[i] : other;
    return text;
}

void C07_Account::SetMenu(CDDButtonColorCtrl* button, int menu) { button->SetItemText(MenuEntryText(menu)); }

int C07_Account::MenuOf(const CDDButtonColorCtrl* button) const {
    // An empty button gives atoi("") = 0, so 0 means no menu; "012  name" gives 12.
    return std::atoi(button->GetItemText().substr(0, 3).c_str());
}

// ---- Loading ----

void C07_Account::LoadSettings() {
    const CQuillantApp& app = App();
    m_model = app.m_ini.m_termType;
    m_twoAction = app.m_ini.m_2Action;
    // The account count depends on the terminal model from the ini; OnAccountKillFocus and the
    // step buttons clamp the account to 1..m_accounts.
    m_accounts = Lists().GetAccountCount(m_model);
    m_dayClass = 0;
    m_account = 1;

    QComboBox* dayClass = DayClassCombo();
    dayClass->clear();
    // Combo index i is day class i, the same 0-based value that m_dayClass holds and that
    // AccountRegistrationKeys gets plus one.
    for (const TYPE_SETTEING_LIST& item : Lists().DivisionItems) dayClass->addItem(FromSj(item.text));
    dayClass->setCurrentIndex(0);
    SetDlgItemText(kWeekdaysId, WeekdayText(0));

    CEditNumericCtrl* edit = AccountEdit();
    const CDataConfig& data = Data();
    edit->SetEditMin(data.GetRangeMin(key::AccountNo));
    edit->SetEditMax(data.GetRangeMax(key::AccountNo));
    // The field takes the stored range of key::AccountNo and is zero-padded only when that range's
    // kind is 1.
    edit->SetEditZeroPad(data.GetRangeKind(key::AccountNo) == 1);
    edit->SetValue(1);
    // Account 1 disables |< and <, so true moves the focus to the field first.
    UpdateStepButtons(true);

    for (int z = 1; z <= kDivisions; ++z) {
        QComboBox* combo = ZoneCombo(z);
        combo->clear();
        // Every zone combo lists the same items, and the combo index is used directly as the zone
        // number in LoadAccount and OnZoneChange.
        for (const TYPE_SETTEING_LIST& item : Lists().SalesTimeZoneItems) combo->addItem(FromSj(item.text));
        combo->setCurrentIndex(0);
    }

    // h = 0 is the 終日 heading and 1..3 are the division headings; their ids follow one another
    // from kAllDayHeadingId.
    for (int h = 0; h <= kDivisions; ++h) {
        auto* heading = Ctrl<CStaticCtrl>(kAllDayHeadingId + h);
        heading->SetFormat(DT_CENTER);
        heading->SetBkColor(h == 0 ? kAllDayColor : kZoneColor);
    }
    Ctrl<CStaticCtrl>(kAllDayHeadingId)->SetText("終日"_sj);

    for (int i = 0; i < kMenuButtons; ++i) {
        CDDButtonColorCtrl* button = MenuButton(i);
        button->RegisterDropTarget();
        button->SetNameWidth(kNameBytes);
        button->SetItemText(std::string());
        // Without the 2-action setting only the 標準 row sells.
        button->SetEnabled(i < kLevels || m_twoAction != 0);
    }

    auto* list = Ctrl<CDDListBoxCtrl>(kMenuListId);
    list->RegisterDropTarget();
    list->ResetContent();
    // List rows use the same MenuEntryText as the buttons, so row k holds menu k + 1 with its
    // number in the first three characters.
    for (int menu = 1; menu <= kMenus; ++menu) list->AddString(MenuEntryText(menu));
    list->SetCurSel(0);

    // LoadAccount reads the pair back from the controls set above, which is day class 0 and
    // account 1.
    LoadAccount();

    // What is dropped here is thrown away: the way to take a menu off a
    // button is dragging it out of the list onto nothing.
    auto* area = new CDDWnd;
    const QRect listRect = list->geometry();
    // The area is placed at x 10, 6 pixels below the bottom edge of the menu list, so it must be
    // created after the list has its geometry.
    area->Create(this, QRect(10, listRect.y() + listRect.height() + 6, kDropAreaSize, kDropAreaSize), kDropAreaId);
    area->setAutoFillBackground(true);
    area->setBackgroundRole(QPalette::Mid);

    // The base class runs last, after every control holds its loaded value.
    CSettingScreen::LoadSettings();
}

void C07_Account::LoadAccount() {
    // The pair is taken from the controls, not from the members, so callers set the combo or the
    // field first; this is the only place that moves m_dayClass and m_account to a new pair.
    m_dayClass = DayClassCombo()->currentIndex();
    m_account = AccountEdit()->GetValue();
    CDataConfig& data = Data();
    const auto keys = key::AccountRegistrationKeys(m_dayClass + 1, m_account);
    for (int z = 1; z <= kDivisions; ++z) {
        // keys[z − 1] holds the zone of division z; the menus follow at key::kAccountZones.
        const int zone = data.GetInt(keys[static_cast<std::size_t>(z - 1)]);
        // A zone outside the list selects nothing.
        ZoneCombo(z)->setCurrentIndex(zone >= 0 && zone <= kZones ? zone : -1);
        // The heading follows the stored zone, so a zone outside 1..10 shows the unset text while
        // its combo shows nothing.
        Ctrl<CStaticCtrl>(kFirstZoneHeadingId + z - 1)->SetText(ZoneText(zone));
    }
    for (int i = 0; i < kMenuButtons; ++i)
        SetMenu(MenuButton(i), data.GetInt(keys[static_cast<std::size_t>(key::kAccountZones + i)]));
    // The data config keeps its own copy of the shown day class.
    data.m_dayClass = m_dayClass;
}

// ---- Changed test and store (always the shown pair) ----

bool C07_Account::IsChanged() {
    UpdateData(true);
    const CDataConfig& data = Data();
    // The keys use m_dayClass and m_account, the pair the grid was loaded for, even when the combo
    // or the field already shows another pair.
    const auto keys = key::AccountRegistrationKeys(m_dayClass + 1, m_account);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A zone or menu the screen cannot show is unchanged until the user picks one.
        const int shown = Shown(i);
        // A stored menu of 450 shows as 0 through ShowableValue, so an empty button is not counted
        // as a change.
        if (shown >= 0 && shown != ShowableValue(i, data.GetInt(keys[i]))) return true;
    }
    return false;
}

void C07_Account::SaveAccount() {
    UpdateData(true);
    CDataConfig& data = Data();
    const auto keys = key::AccountRegistrationKeys(m_dayClass + 1, m_account);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int shown = Shown(i);
        // Only differing values are written, so a stored menu of 450 under a button that is still
        // empty stays 450.
        if (shown >= 0 && shown != ShowableValue(i, data.GetInt(keys[i]))) data.SetInt(keys[i], shown, 0);
    }
}

int C07_Account::Shown(std::size_t i) const {
    // Index i below key::kAccountZones is zone combo i + 1; every later index is menu button i −
    // kAccountZones.
    if (i < key::kAccountZones) return ZoneCombo(static_cast<int>(i) + 1)->currentIndex();
    return MenuOf(MenuButton(static_cast<int>(i - key::kAccountZones)));
}

int C07_Account::ShowableValue(std::size_t i, int stored) {
    if (i < key::kAccountZones) return stored;
    // A stored 0, 301 or −5 all show as 0, the value MenuOf reads from an empty button.
    return stored >= 1 && stored <= kMenus ? stored : 0;
}

// ---- Switching the shown pair ----

bool C07_Account::ConfirmSwitch() {
    UpdateData(true);
    // If the controls still show the loaded pair, there is nothing to switch and nothing to ask.
    if (DayClassCombo()->currentIndex() == m_dayClass && AccountEdit()->GetValue() == m_account) return true;
    if (!IsChanged()) return true;
    static const std::string question = "設定データが変更されています、設定データを登録しますか？"_sj;
    // m_switching stays set while the message box is open, so OnAccountKillFocus ignores the focus
    // that the box takes.
    m_switching = true;
    const int answer = CCommon::ShowMessage(0, MB_YESNOCANCEL, MB_ICONEXCLAMATION, question);
    m_switching = false;
    // On Cancel the caller puts the old value back into the control. Yes saves under the old pair
    // before LoadAccount replaces it. No returns true, and the edits are lost on reload.
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) {
        SaveAccount();
        Data().SetScreenChanged(GetScreenNumber(), 1);
    }
    return true;
}

void C07_Account::OnDayClassChange() {
    UpdateData(true);
    // ConfirmSwitch has to come first, because LoadAccount overwrites both the members and the
    // grid that IsChanged compares.
    if (ConfirmSwitch())
        LoadAccount();
    else
        DayClassCombo()->setCurrentIndex(m_dayClass);
    // The weekday text follows whatever the combo shows now, whether that is the new class or the
    // restored one.
    SetDlgItemText(kWeekdaysId, WeekdayText(DayClassCombo()->currentIndex()));
    UpdateData(false);
}

void C07_Account::OnAccountKillFocus() {
    // The question's own window takes the focus from the field: that is no
    // new account.
    if (m_switching) return;
    UpdateData(true);
    CEditNumericCtrl* edit = AccountEdit();
    int n = edit->GetValue();
    // The typed value is clamped and written back: 0 becomes 1, and 120 with 50 accounts becomes
    // 50.
    if (n < 1) {
        n = 1;
        edit->SetValue(n);
    } else if (n > m_accounts) {
        n = m_accounts;
        edit->SetValue(n);
    }
    // The same account as shown needs no question and no reload.
    if (n == m_account) return;
    if (ConfirmSwitch())
        LoadAccount();
    else
        edit->SetValue(m_account);
    UpdateStepButtons(false);
    UpdateData(false);
}

void C07_Account::OnAccountStep(int id) {
    const int a = m_account;
    int n = a;
    // The offset picks |<, <, > or >|. < stops at 1 and > stops at the count: with a = 1, < gives
    // 1.
    switch (id - kFirstStepId) {
    case 0: n = 1; break;
    case 1: n = a <= 1 ? 1 : a - 1; break;
    case 2: n = a >= m_accounts ? m_accounts : a + 1; break;
    default: n = m_accounts; break;
    }
    CEditNumericCtrl* edit = AccountEdit();
    // The field is set before ConfirmSwitch, so that the question sees a different pair.
    edit->SetValue(n);
    if (ConfirmSwitch())
        LoadAccount();
    else
        edit->SetValue(a);
    UpdateStepButtons(true);
    UpdateData(false);
}

void C07_Account::UpdateStepButtons(bool moveFocus) {
    const int n = AccountEdit()->GetValue();
    const bool atFirst = n == 1;
    const bool atLast = !atFirst && n == m_accounts;
    // No disabled button may keep the focus.
    if (moveFocus && (atFirst || atLast)) GotoDlgCtrl(AccountEdit());
    // At account 1, |< and < are disabled; at the last account, > and >| are.
    GetDlgItem(kFirstStepId)->setEnabled(!atFirst);
    GetDlgItem(kFirstStepId + 1)->setEnabled(!atFirst);
    GetDlgItem(kFirstStepId + 2)->setEnabled(!atLast);
    GetDlgItem(kFirstStepId + 3)->setEnabled(!atLast);
}

// ---- Buttons and keys ----

void C07_Account::OnApply() {
    // The shown pair is stored without switching, the same as answering Yes in ConfirmSwitch; the
    // screen stays on the same pair.
    if (IsChanged()) {
        SaveAccount();
        Data().SetScreenChanged(GetScreenNumber(), 1);
    }
    GotoDlgCtrl(AccountEdit());
}

void C07_Account::OnAccountList() {
    AccountList list;
    list.DoModal();
}

void C07_Account::OnZoneChange(int id) {
    const int z = id - kFirstZoneComboId + 1;
    // The id gives the division, for example kFirstZoneComboId + 2 → z = 3, and the heading is
    // updated from that combo's index.
    Ctrl<CStaticCtrl>(kFirstZoneHeadingId + z - 1)->SetText(ZoneText(ZoneCombo(z)->currentIndex()));
}

LRESULT C07_Account::OnMoveMenu(WPARAM id, int step) {
    const int i = static_cast<int>(id) - kFirstMenuButtonId;
    // Ids that are not menu buttons are ignored.
    if (i < 0 || i >= kMenuButtons) return 0;
    CDDButtonColorCtrl* button = MenuButton(i);
    int menu = MenuOf(button) + step;
    if (menu < 1) menu = kMenus;
    // Values wrap around: an empty button (0) stepped by −1 gives 300, 300 + 1 gives 1, and an
    // empty button + 1 gives 1.
    if (menu > kMenus) menu = 1;
    SetMenu(button, menu);
    return 0;
}

LRESULT C07_Account::OnNextField(WPARAM wParam, LPARAM lParam) {
    if (const int id = static_cast<int>(wParam); id >= kFirstStepId && id <= kFirstStepId + 3) {
        // From any step button, the next field is the first menu button (標準, 終日) and the previous
        // field is the day-class combo.
        GotoDlgCtrl(kFirstMenuButtonId);
        return 0;
    }
    return CSettingScreen::OnNextField(wParam, lParam);
}

LRESULT C07_Account::OnPrevField(WPARAM wParam, LPARAM lParam) {
    if (const int id = static_cast<int>(wParam); id >= kFirstStepId && id <= kFirstStepId + 3) {
        GotoDlgCtrl(kDayClassId);
        return 0;
    }
    return CSettingScreen::OnPrevField(wParam, lParam);
}
