/*
 * Builds the soft-key settings screen and ties each key's bulk count to the function chosen for
 * that key. The dialog template is laid out at compile time, one group per key. The constructor
 * binds each key's function combo and count field to the stored settings. It then routes selection
 * changes of the eight combos to OnFunctionChange. LoadSettings loads the fields through the base
 * screen, then sets each count's enabled state from its key's function. OnFunctionChange checks a
 * count before the key may leave まとめ買い.
 */
#include "ui/screens/c05_soft_key.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "ui/controls/combo_box_ctrl.h"
#include "ui/controls/edit_numeric_ctrl.h"
#include "ui/shell/quillant_app.h"

namespace {

// Keys 1 to 4 in the upper row, 5 to 8 in the lower row; each in its own
// group: the function, and the count framed by "［" and "枚］".
constexpr int kGroupX[] = {7, 98, 189, 280};
constexpr int kGroupY[] = {8, 60};
constexpr int kGroupWidth = 86;
constexpr int kGroupHeight = 46;

constexpr const char* kGroupTexts[] = {"【ソフトキー１】", "【ソフトキー２】", "【ソフトキー３】",
                                       "【ソフトキー４】", "【ソフトキー５】", "【ソフトキー６】",
                                       "【ソフトキー７】", "【ソフトキー８】"};

constexpr int kRowsPerKey = 5;

// Five controls per key plus the hint, 登録 and 戻る give 8 × 5 + 3 = 43 items. Key index k sits in
// column k % 4 and row k / 4. For example, index 5 lands at x = 98, y = 60, with its combo at
// (106, 73) and its count at (116, 88).
constexpr auto kItems = [] {
    std::array<DlgItem, C05_SoftKey::kKeys * kRowsPerKey + 3> items{};
    std::size_t at = 0;
    for (int k = 0; k < C05_SoftKey::kKeys; ++k) {
        const int x = kGroupX[k % 4];
        const int y = kGroupY[k / 4];
        items[at++] = {10901 + k, Kind::GroupBox, kGroupTexts[k], x, y, kGroupWidth, kGroupHeight};
        // kFirstComboId + k here is the same id as kFirstComboId + n - 1 in the constructor, with
        // n = k + 1.
        items[at++] = {C05_SoftKey::kFirstComboId + k, Kind::ComboBoxCtrl, "", x + 8, y + 13, 70, 150};
        items[at++] = {10911 + k, Kind::Static, "［", x + 8, y + 30, 8, 10};
        items[at++] = {C05_SoftKey::kFirstCountId + k, Kind::EditNumeric, "", x + 18, y + 28, 20, 13,
                       style::Right | style::Number};
        items[at++] = {10921 + k, Kind::Static, "枚］", x + 40, y + 30, 16, 10};
    }
    items[at++] = {C05_SoftKey::kHintId, Kind::Static, "※まとめ買い枚数（1～20枚）", 7, 114, 160, 10};
    items[at++] = {IDC_REGISTER, Kind::ButtonCtrl, "登録", 256, 130, 50, 16};
    items[at++] = {IDC_BACK, Kind::ButtonCtrl, "戻る", 316, 130, 50, 16};
    return items;
}();

constexpr DlgTemplate kTemplate{
    .number = 114, .caption = "ソフトキー", .cx = 373, .cy = 154, .items = kItems};

} // namespace

C05_SoftKey::C05_SoftKey(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    for (int n = 1; n <= kKeys; ++n) {
        // Key n's combo holds the SoftKey setting with index n, chosen from the account-function
        // list. Its count holds BulkCount with index n and uses the shared hint label.
        AddField({kFirstComboId + n - 1, FieldKind::ChoiceCombo, key::SoftKey,
                  {.index = n, .list = &CListItemConfig::AccountFunctionItems, .store = ChoiceStore::Position}});
        AddField({kFirstCountId + n - 1, FieldKind::Numeric, key::BulkCount, {.index = n, .hintId = kHintId}});
    }
    // The id range covers the eight combos; id 10303, for example, becomes key 3.
    MapNotify(CBN_SELCHANGE, kFirstComboId, kFirstComboId + kKeys - 1,
              [this](int id) { OnFunctionChange(id - kFirstComboId + 1); });
}

void C05_SoftKey::LoadSettings() {
    CSettingScreen::LoadSettings();
    for (int n = 1; n <= kKeys; ++n) ApplyCountRule(n);
}

void C05_SoftKey::ApplyCountRule(int n) {
    int value = 0;
    std::string text;
    // Finds the value of the list entry at the combo's current position, then compares it with
    // kBulkPurchase (110).
    CListItemConfig::GetListItem(Lists().AccountFunctionItems,
                                 Ctrl<CComboBoxCtrl>(kFirstComboId + n - 1)->currentIndex(), value, text);
    GetDlgItem(kFirstCountId + n - 1)->setEnabled(value == kBulkPurchase);
}

void C05_SoftKey::OnFunctionChange(int n) {
    // Numbers outside 1..8 are ignored.
    if (n < 1 || n > kKeys) return;
    auto* count = Ctrl<CEditNumericCtrl>(kFirstCountId + n - 1);
    // A key keeps buying in bulk until its count is right; a count the user
    // cannot edit is not his to correct here.
    if (count->isEnabled() && !count->CheckValue()) {
        // Putting the combo back on まとめ買い means the ApplyCountRule call below keeps the count
        // editable, so the user can correct it.
        Ctrl<CComboBoxCtrl>(kFirstComboId + n - 1)
            ->setCurrentIndex(Lists().FindAccountFunctionIndex(kBulkPurchase));
        ReportInputError(count);
    }
    ApplyCountRule(n);
}
