/*
 * Screen for the account-button layout. A template built at compile time puts 72 numbered
 * positions in an 8-column grid, each a label over a combo box, followed by the change combo,
 * three panel radios and the buttons. PositionMap turns the model and account count into m_map,
 * the grid position of each logical account k. LoadSettings fills and enables only those combos
 * and relabels them k + 1, and IsChanged and SaveSettings walk the same map against AccountLayOut
 * elements k + 1. On model 1 the change combo (element 73) and the panel group are also live, and
 * a panel choice disables a 4 × 2 block of the top two rows, setting it to 未使用. A combo's selected
 * index is the value stored.
 */
#include "ui/screens/c04_account_layout.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "ui/framework/qt_text.h"
#include "ui/shell/quillant_app.h"

#include <QComboBox>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr int kColumns = 8;
// 72 positions in 8 columns gives 9 rows.
constexpr int kRows = C04_AccountLayout::kPositions / kColumns;

// Layout of the position grid, in dialog units.
constexpr int kGridX = 14, kGridY = 17, kPitchX = 74, kPitchY = 28;
// The combo height includes its drop-down list; the grid pitch uses only the label height.
constexpr int kComboWidth = 70, kComboHeight = 150, kLabelHeight = 8;

// Template texts "1" to "72" of the position labels (replaced at load).
constexpr auto kNumbers = [] {
    // Each text holds two characters and a terminator. Zero-filling ends 1 to 9 after one
    // character; for example, 37 becomes '3', '7'.
    std::array<std::array<char, 3>, C04_AccountLayout::kPositions> texts{};
    for (int i = 0; i < C04_AccountLayout::kPositions; ++i) {
        const int n = i + 1;
        auto& t = texts[static_cast<std::size_t>(i)];
        if (n < 10) {
            t[0] = static_cast<char>('0' + n);
        } else {
            t[0] = static_cast<char>('0' + n / 10);
            t[1] = static_cast<char>('0' + n % 10);
        }
    }
    return texts;
}();

constexpr DlgItem kTail[] = {
    {C04_AccountLayout::kChangeLabelId, Kind::Static, "おつり", 14, 289, 28, 8},
    {C04_AccountLayout::kChangeComboId, Kind::ComboBoxCtrl, "", 44, 286, kComboWidth, kComboHeight},
    {C04_AccountLayout::kPanelGroupId, Kind::GroupBox, "【パネル】", 124, 274, 250, 29},
    {10401, Kind::RadioCtrl, "使用しない", 134, 288, 60, 10, style::Group},
    {10402, Kind::RadioCtrl, "左側パネル使用", 200, 288, 80, 10},
    {10403, Kind::RadioCtrl, "右側パネル使用", 286, 288, 80, 10},
    {C04_AccountLayout::kAllUnusedId, Kind::ButtonCtrl, "全て未使用", 7, 312, 60, 16},
    {C04_AccountLayout::kDefaultAccountsId, Kind::ButtonCtrl, "口座ボタン初期値", 72, 312, 80, 16},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 488, 312, 56, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 552, 312, 56, 16},
};

// 1 group + 72 labels + 72 combos + 10 tail items = 155.
constexpr std::size_t kItemCount = 1 + 2 * C04_AccountLayout::kPositions + std::size(kTail);

// The group, the 72 labels, the 72 combos (focus order row by row), the rest.
constexpr auto kItems = [] {
    std::array<DlgItem, kItemCount> items{};
    std::size_t n = 0;
    // The group box encloses the grid: 8 × 74 + 10 = 602 wide and 9 × 28 + 10 = 262 high.
    items[n++] = {10901, Kind::GroupBox, "【口座ボタン（物理口座）】", 7, 5, kColumns * kPitchX + 10,
                  kRows * kPitchY + 10};
    for (int i = 0; i < C04_AccountLayout::kPositions; ++i)
        items[n++] = {C04_AccountLayout::kFirstLabelId + i, Kind::Static, kNumbers[static_cast<std::size_t>(i)].data(),
                      kGridX + (i % kColumns) * kPitchX, kGridY + (i / kColumns) * kPitchY, kComboWidth, kLabelHeight};
    for (int i = 0; i < C04_AccountLayout::kPositions; ++i)
        items[n++] = {C04_AccountLayout::kFirstComboId + i, Kind::ComboBoxCtrl, "",
                      kGridX + (i % kColumns) * kPitchX, kGridY + kLabelHeight + 1 + (i / kColumns) * kPitchY,
                      kComboWidth, kComboHeight};
    for (const DlgItem& item : kTail) items[n++] = item;
    return items;
}();

constexpr DlgTemplate kTemplate{
    .number = 107, .caption = "口座レイアウト", .cx = 615, .cy = 334, .items = kItems};

// The blocks of the first two rows an optional panel covers (combo indexes).
constexpr int kLeftBlock[] = {0, 1, 2, 3, 8, 9, 10, 11};
constexpr int kRightBlock[] = {4, 5, 6, 7, 12, 13, 14, 15};

// Values in the account list, not list indexes; UnusedIndex and ChangeIndex look up their
// positions. Element 73 of AccountLayOut holds the change combo.
constexpr int kUnusedValue = 255;
constexpr int kChangeValue = 105;
constexpr int kChangeKeyIndex = 73;

// The first entry from `start` on (wrapping round) whose text begins with
// `prefix`, both compared in their full-width forms; -1 for none.
int FindPrefix(const QComboBox& combo, const std::string& prefixSj, int start) {
    // Both the prefix and each entry go through the full-width mapping, and the comparison ignores
    // case, so half-width and full-width forms match each other.
    const QString prefix = FromSj(CCommon::MapString(prefixSj, LCMAP_FULLWIDTH));
    const int count = combo.count();
    for (int step = 0; step < count; ++step) {
        // Wraps round from start; with 5 entries and start 1 it tries 1, 2, 3, 4, 0. An empty
        // combo returns -1.
        const int i = (start + step) % count;
        const QString text = FromSj(CCommon::MapString(ToSj(combo.itemText(i)), LCMAP_FULLWIDTH));
        if (text.startsWith(prefix, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

} // namespace

C04_AccountLayout::C04_AccountLayout(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    MapCommand(kAllUnusedId, &C04_AccountLayout::OnAllUnused);
    MapCommand(kDefaultAccountsId, &C04_AccountLayout::OnDefaultAccounts);
    // The range spans all kPanelRadios panel buttons.
    MapNotify(BN_CLICKED, kFirstPanelRadioId, kFirstPanelRadioId + kPanelRadios - 1,
              [this](int) { OnPanelChange(); });
}

// Model 1 maps account k straight to position k. Model 2 fills four positions of a row, then skips
// the next four, but only while within its first two rows; for example, 8 accounts give 0-3 and
// 8-11, and account 9 onward continues at 16. Model 3 packs its first 24 accounts into columns 1-4
// of rows 1-6, and any further accounts alternate between columns 7 and 8: p = 24 → 6, 25 → 7, 26
// → 14, up to 35 → 47. Any other model gets an empty map.
std::vector<int> C04_AccountLayout::PositionMap(int model, int accounts) {
    std::vector<int> map;
    switch (model) {
    case 1:
        for (int k = 0; k < accounts; ++k) map.push_back(k);
        break;
    case 2:
    case 3: {
        // Four positions to a row, then the next row (model 2 only within
        // its first two rows).
        const int blocked = model == 2 ? 8 : 24;
        const int blockCount = model == 3 ? std::min(accounts, 24) : accounts;
        int combo = 0;
        for (int k = 0; k < blockCount; ++k) {
            map.push_back(combo++);
            if (k % 4 == 3 && k < blocked) combo += 4;
        }
        // ＫＸ－Ｒ with 36 accounts: columns 7 and 8 of rows 1 to 6.
        for (int p = 24; model == 3 && p < accounts; ++p) {
            const int offset = p - 24;
            map.push_back(offset % 2 == 0 ? 8 * (offset / 2) + 6 : 8 * ((p - 25) / 2) + 7);
        }
        break;
    }
    default:
        break;
    }
    return map;
}

QComboBox* C04_AccountLayout::PositionCombo(int comboIndex) const {
    return Ctrl<QComboBox>(kFirstComboId + comboIndex);
}

QComboBox* C04_AccountLayout::LogicalCombo(int k) const {
    // k must be below m_map.size().
    return PositionCombo(m_map[static_cast<std::size_t>(k)]);
}

bool C04_AccountLayout::IsEnabled(const QComboBox* combo) const { return combo->isEnabled(); }

// The list index of the 未使用 entry, the one with kUnusedValue.
int C04_AccountLayout::UnusedIndex() const {
    return CListItemConfig::FindValueIndex(Lists().AccountItems, kUnusedValue, 0);
}

int C04_AccountLayout::ChangeIndex() const {
    return CListItemConfig::FindValueIndex(Lists().AccountItems, kChangeValue, 0);
}

// Exchanges the panel button group's index with m_panel in both directions.
void C04_AccountLayout::DoDataExchange(CDataExchange& dx) { dx.Radio(kFirstPanelRadioId, m_panel); }

void C04_AccountLayout::LoadSettings() {
    const CQuillantApp& app = App();
    m_model = app.m_ini.m_termType;
    m_cardUnit = app.m_ini.m_cardUnit;
    m_twoAction = app.m_ini.m_2Action;
    m_accounts = Lists().GetAccountCount(m_model);

    // Everything starts blank and disabled, so only positions in the map, and on model 1 the
    // panel, come back to life.
    for (int i = 0; i < kPositions; ++i) {
        SetDlgItemText(kFirstLabelId + i, std::string());
        PositionCombo(i)->setEnabled(false);
    }
    GetDlgItem(kPanelGroupId)->setEnabled(false);
    for (int i = 0; i < kPanelRadios; ++i) GetDlgItem(kFirstPanelRadioId + i)->setEnabled(false);

    m_map = PositionMap(m_model, m_accounts);

    const SettingList& accounts = Lists().AccountItems;
    auto fill = [&](QComboBox* combo, int stored) {
        combo->clear();
        // Entries follow the account list's order, so a combo index equals a list position.
        for (const TYPE_SETTEING_LIST& item : accounts) combo->addItem(FromSj(item.text));
        // A stored position outside the list selects nothing.
        combo->setCurrentIndex(stored >= 0 && stored < combo->count() ? stored : -1);
    };
    for (int k = 0; k < static_cast<int>(m_map.size()); ++k) {
        QComboBox* combo = LogicalCombo(k);
        // Store elements are 1-based: account k reads element k + 1.
        fill(combo, Data().GetIntAt(key::AccountLayOut, k + 1));
        SetDlgItemText(kFirstLabelId + m_map[static_cast<std::size_t>(k)], std::to_string(k + 1));
        combo->setEnabled(true);
    }

    auto* change = Ctrl<QComboBox>(kChangeComboId);
    if (m_model == 1) {
        fill(change, Data().GetIntAt(key::AccountLayOut, kChangeKeyIndex));
    } else {
        // On models other than model 1 the change combo is disabled and not filled here.
        change->setEnabled(false);
    }

    m_panel = Data().GetInt(key::AccountPanel);
    if (m_model == 1) {
        GetDlgItem(kPanelGroupId)->setEnabled(true);
        for (int i = 0; i < kPanelRadios; ++i) GetDlgItem(kFirstPanelRadioId + i)->setEnabled(true);
        // Applied before the range clamp below, so a stored value outside 0..2 leaves both blocks
        // enabled.
        ApplyPanelRule(m_panel);
    }
    // No button stands for a panel value outside 0..2.
    if (m_panel < 0 || m_panel >= kPanelRadios) m_panel = -1;
    CSettingScreen::LoadSettings();
}

void C04_AccountLayout::ApplyPanelRule(int value) {
    // 0 enables both blocks, 1 covers the left block and 2 covers the right block.
    const bool leftOn = value != 1;
    const bool rightOn = value != 2;
    const int unused = UnusedIndex();
    auto apply = [&](const int (&block)[8], bool on) {
        for (int index : block) {
            QComboBox* combo = PositionCombo(index);
            combo->setEnabled(on);
            // A covered combo is switched to 未使用. Enabling it again later keeps that selection.
            if (!on) combo->setCurrentIndex(unused);
        }
    };
    apply(kLeftBlock, leftOn);
    apply(kRightBlock, rightOn);
}

void C04_AccountLayout::OnPanelChange() {
    // The radio is read into m_panel first; without this, the previous panel value would be
    // applied.
    UpdateData(true);
    ApplyPanelRule(m_panel);
}

void C04_AccountLayout::OnAllUnused() {
    const int unused = UnusedIndex();
    // Only enabled combos change, that is, mapped positions not covered by the panel.
    for (int i = 0; i < kPositions; ++i)
        if (QComboBox* combo = PositionCombo(i); IsEnabled(combo)) combo->setCurrentIndex(unused);
    // On model 1 the change combo gets the change entry, not 未使用.
    if (m_model == 1) Ctrl<QComboBox>(kChangeComboId)->setCurrentIndex(ChangeIndex());
}

void C04_AccountLayout::OnDefaultAccounts() {
    static const std::string unused = "未使用"_sj;
    for (int k = 0; k < static_cast<int>(m_map.size()); ++k) {
        QComboBox* combo = LogicalCombo(k);
        if (!IsEnabled(combo)) continue;
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", k + 1);
        // For example, k = 4 looks for "口座05". On model 3, accounts from 25 on look for 未使用
        // instead. When nothing matches, the combo keeps its selection.
        const std::string text = m_model == 3 && k >= 24 ? unused : "口座"_sj + digits;
        // The search starts after item 0, so 未使用 is found last.
        if (const int found = FindPrefix(*combo, text, 1); found >= 0) combo->setCurrentIndex(found);
    }
    if (auto* change = Ctrl<QComboBox>(kChangeComboId); IsEnabled(change))
        change->setCurrentIndex(ChangeIndex());
}

bool C04_AccountLayout::IsChanged() {
    // Reads the radios into m_panel for the panel test at the end.
    UpdateData(true);
    // A combo showing nothing (its stored position lies outside the list) is
    // unchanged until the user picks an entry.
    auto differs = [](const QComboBox* combo, int stored) {
        return combo->currentIndex() >= 0 && combo->currentIndex() != stored;
    };
    for (int k = 0; k < static_cast<int>(m_map.size()); ++k) {
        const QComboBox* combo = LogicalCombo(k);
        // Disabled combos are skipped, so panel-covered positions do not count here; the panel
        // change itself is caught by the m_panel test.
        if (IsEnabled(combo) && differs(combo, Data().GetIntAt(key::AccountLayOut, k + 1))) return true;
    }
    if (const auto* change = Ctrl<QComboBox>(kChangeComboId);
        IsEnabled(change) && differs(change, Data().GetIntAt(key::AccountLayOut, kChangeKeyIndex)))
        return true;
    // The panel counts only on model 1, and only when a button is chosen.
    return m_model == 1 && m_panel >= 0 && m_panel != Data().GetInt(key::AccountPanel);
}

void C04_AccountLayout::SaveSettings() {
    UpdateData(true);
    CDataConfig& data = Data();
    // Positions covered by the panel are written too: they now hold 未使用.
    for (int k = 0; k < static_cast<int>(m_map.size()); ++k)
        if (const int selected = LogicalCombo(k)->currentIndex(); selected >= 0)
            data.SetIntAt(key::AccountLayOut, k + 1, selected, 0);
    if (const auto* change = Ctrl<QComboBox>(kChangeComboId); IsEnabled(change) && change->currentIndex() >= 0)
        data.SetIntAt(key::AccountLayOut, kChangeKeyIndex, change->currentIndex(), 0);
    // The panel is written whenever a button is chosen, on any model.
    if (m_panel >= 0) data.SetInt(key::AccountPanel, m_panel, 0);
    // Written on every save: 1 only for model 3 with 36 accounts, otherwise 0.
    data.SetInt(key::AccountExUse, m_model == 3 && m_accounts == 36 ? 1 : 0, 0);
    // Pushes m_panel back to the radio buttons.
    UpdateData(false);
}
