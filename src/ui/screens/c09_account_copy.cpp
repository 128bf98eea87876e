/*
 * Copies the registration values of chosen source accounts in one day class onto target accounts,
 * possibly in another day class. LoadSettings fills both day-class combos from the division list,
 * and fills the source list and both target combos with one entry per account. OnSourceSelChange
 * disables the last-target combo once two or more sources are selected. OnCopy validates and asks
 * for confirmation. It then reads every source's values before writing any target, clears the
 * selections and sets the account screen's changed flag.
 */
#include "ui/screens/c09_account_copy.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "platform/message_box.h"
#include "ui/controls/list_box_ctrl.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/user_messages.h"
#include "ui/shell/quillant_app.h"

#include <QComboBox>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using S = C09_AccountCopy;

// The ids named by the class constants tie these controls to the code. The source list is
// multi-select so that several sources can be copied in one run.
constexpr DlgItem kItems[] = {
    {10901, Kind::GroupBox, "【コピー元】", 7, 5, 124, 200},
    {10902, Kind::Static, "曜日区分：", 14, 19, 42, 8},
    {S::kSourceDayClassId, Kind::ComboBoxCtrl, "", 58, 17, 64, 80},
    {S::kSourceListId, Kind::ListBoxCtrl, "", 14, 36, 108, 162, style::MultiSel},
    {10903, Kind::GroupBox, "【コピー先】", 138, 5, 160, 60},
    {10904, Kind::Static, "曜日区分：", 145, 19, 42, 8},
    {S::kTargetDayClassId, Kind::ComboBoxCtrl, "", 189, 17, 64, 80},
    {S::kFirstTargetId, Kind::ComboBoxCtrl, "", 145, 40, 64, 150},
    {10905, Kind::Static, "～", 212, 42, 10, 8},
    {S::kLastTargetId, Kind::ComboBoxCtrl, "", 226, 40, 64, 150},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 186, 189, 52, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 246, 189, 52, 16},
};

constexpr DlgTemplate kTemplate{
    .number = 233, .caption = "コピー（口座）", .cx = 305, .cy = 212, .items = kItems};

// Slot of the account screen's button on tab 0, whose changed flag a copy sets.
constexpr int kAccountScreenSlot = 6;

} // namespace

// The selection-change notification keeps the enabled state of the last-target combo in step with
// how many sources are selected.
C09_AccountCopy::C09_AccountCopy(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    MapNotify(LBN_SELCHANGE, kSourceListId, &C09_AccountCopy::OnSourceSelChange);
}

QComboBox* C09_AccountCopy::Combo(int id) const { return Ctrl<QComboBox>(id); }
CListBoxCtrl* C09_AccountCopy::Sources() const { return Ctrl<CListBoxCtrl>(kSourceListId); }

// The account count depends on the terminal type in the app's ini. Both day-class combos get the
// same items, so index i means day class i+1 in OnCopy. List row r and target combo index r both
// stand for account r+1. Each control is cleared first so that reloading does not duplicate
// entries.
void C09_AccountCopy::LoadSettings() {
    m_accounts = Lists().GetAccountCount(App().m_ini.m_termType);
    for (int id : {kSourceDayClassId, kTargetDayClassId}) {
        QComboBox* combo = Combo(id);
        combo->clear();
        for (const TYPE_SETTEING_LIST& item : Lists().DivisionItems) combo->addItem(FromSj(item.text));
    }
    CListBoxCtrl* sources = Sources();
    sources->ResetContent();
    Combo(kFirstTargetId)->clear();
    Combo(kLastTargetId)->clear();
    for (int a = 1; a <= m_accounts; ++a) {
        char text[16];
        // The account number is zero-padded to two digits before it is mapped to full width, so
        // account 3 becomes "口座03".
        std::snprintf(text, sizeof text, "%02d", a);
        const std::string name = CCommon::MapString("口座"_sj + text, LCMAP_FULLWIDTH);
        sources->AddString(name);
        Combo(kFirstTargetId)->addItem(FromSj(name));
        Combo(kLastTargetId)->addItem(FromSj(name));
    }
    // Selections are reset before the base load, so every load starts with no sources selected and
    // the first entries chosen.
    ResetSelections();
    CSettingScreen::LoadSettings();
}

void C09_AccountCopy::ResetSelections() {
    for (int id : {kSourceDayClassId, kTargetDayClassId, kFirstTargetId, kLastTargetId}) Combo(id)->setCurrentIndex(0);
    // Silent: the last target keeps its state until the user changes the sources.
    CListBoxCtrl* sources = Sources();
    for (int row = 0; row < sources->GetCount(); ++row) sources->SetSel(row, false);
}

// With zero or one source, the user picks a target range, so the last target stays enabled. With
// two or more, each source gets exactly one target and the last target is not used.
void C09_AccountCopy::OnSourceSelChange() {
    int selected = 0;
    for (int row = 0; row < Sources()->GetCount(); ++row) selected += Sources()->GetSel(row) ? 1 : 0;
    GetDlgItem(kLastTargetId)->setEnabled(selected < 2);
}

void C09_AccountCopy::OnCopy() {
    // The control state is pulled in before the selections are read.
    UpdateData(true);
    CListBoxCtrl* list = Sources();
    std::vector<int> sources; // account numbers, ascending
    for (int row = 0; row < list->GetCount(); ++row)
        if (list->GetSel(row)) sources.push_back(row + 1);
    const int first = Combo(kFirstTargetId)->currentIndex();
    const int last = Combo(kLastTargetId)->currentIndex();

    if (sources.empty()) {
        CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, "コピー元の口座番号を選択してください。"_sj);
        GotoDlgCtrl(list);
        return;
    }
    // The order check applies only to a single source, because with several sources the last
    // target is ignored. For example, first index 4 and last index 2 is rejected.
    if (sources.size() == 1 && first > last) {
        CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, "コピー先の口座番号が正しくありません。"_sj);
        GotoDlgCtrl(kLastTargetId);
        return;
    }
    if (CCommon::ShowMessage(0, MB_YESNO, MB_ICONINFORMATION, "口座コピーを行ないます。よろしいですか？"_sj) != IDYES)
        return;

    CDataConfig& data = Data();
    // The combo index plus one gives the 1-based day class that the registration keys take.
    const int ds = Combo(kSourceDayClassId)->currentIndex() + 1;
    const int dt = Combo(kTargetDayClassId)->currentIndex() + 1;

    // Every source is read before anything is written, so targets that are
    // sources too pass on their old registration.
    struct Copy {
        std::vector<int> values;
        int firstTarget, lastTarget;
    };
    std::vector<Copy> copies;
    for (std::size_t j = 0; j < sources.size(); ++j) {
        const int s = sources[j];
        // A skipped source still uses up its position j, so the sources after it keep their
        // offsets from the first target.
        if (s > m_accounts) continue;
        Copy copy;
        for (const std::string& k : key::AccountRegistrationKeys(ds, s)) copy.values.push_back(data.GetInt(k));
        // Several sources go one apiece to consecutive accounts. For example, sources {2,5,7} with
        // first index 3 go to accounts 4, 5 and 6. A single source {2} with first 0 and last 4
        // fills accounts 1 to 5.
        copy.firstTarget = first + 1 + static_cast<int>(j);
        copy.lastTarget = sources.size() == 1 ? last + 1 : copy.firstTarget;
        copies.push_back(std::move(copy));
    }
    for (const Copy& copy : copies) {
        // Targets past the last account are dropped. For example, three sources starting at the
        // second-to-last account leave the third source unwritten.
        for (int t = copy.firstTarget; t <= copy.lastTarget && t <= m_accounts; ++t) {
            const auto keys = key::AccountRegistrationKeys(dt, t);
            // This pairs keys[i] with values[i]. It relies on AccountRegistrationKeys giving the
            // same number and order of keys for any day class and account.
            for (std::size_t i = 0; i < keys.size(); ++i) data.SetInt(keys[i], copy.values[i], 0);
        }
    }

    // After a copy the screen stays open with cleared selections, and the account screen is
    // flagged as changed.
    ResetSelections();
    data.SetScreenChanged(Lists().m_screenButtons[kAccountScreenSlot].screenId, 1);
}
