/*
 * Kitchen-printer screen: four printer boxes generated by CPeerScreen plus a block of common print
 * settings, laid out at compile time into one template. The constructor adds fields in this order:
 * each printer's connection, address and port rows, then the common rows, then a reprint field
 * built by hand from lambdas. The reprint field translates between a shown 999 and a stored 255.
 * CheckOwnRules adds the peer-address rule after the fields' own checks.
 */
#include "ui/screens/c29_kitchen_printer.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/controls/edit_numeric_ctrl.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

constexpr int kPrinters = C29_KitchenPrinter::kPrinters;
constexpr const char* kGroups[kPrinters] = {"【１号機】", "【２号機】", "【３号機】", "【４号機】"};
constexpr int kBoxWidth = CPeerScreen::kBoxWidth, kBoxHeight = CPeerScreen::kBoxHeight;
// The common block starts below two rows of printer boxes. That is a 6-unit top margin, then for
// each row a box height plus a 6-unit gap.
constexpr int kCommonTop = 6 + 2 * (kBoxHeight + 6);
constexpr int kLabelX = 17, kControlX = 122, kRow = 15;

constexpr int RowY(int row) {
    // Row 0 sits 14 units inside the common group box, and each later row is 15 units lower, so
    // row 2 is at kCommonTop + 44.
    return kCommonTop + 14 + row * kRow;
}

constexpr DlgItem kCommonItems[] = {
    {10950, Kind::GroupBox, "【詳細設定】", 7, kCommonTop, 2 * kBoxWidth + 8, 150},
    {10951, Kind::Static, "印字形式　　　　　　　：", kLabelX, RowY(0) + 1, 102, 10},
    {10409, Kind::RadioCtrl, "バラ印字", kControlX, RowY(0), 56, 11, style::Group},
    {10410, Kind::RadioCtrl, "一括印字", kControlX + 70, RowY(0), 56, 11},
    {10952, Kind::Static, "メニュー名文字サイズ　：", kLabelX, RowY(1) + 1, 102, 10},
    {10411, Kind::RadioCtrl, "標準", kControlX, RowY(1), 36, 11, style::Group},
    {10412, Kind::RadioCtrl, "大", kControlX + 70, RowY(1), 26, 11},
    {10953, Kind::Static, "連番の種類　　　　　　：", kLabelX, RowY(2) + 1, 102, 10},
    {10413, Kind::RadioCtrl, "発券連番", kControlX, RowY(2), 56, 11, style::Group},
    {10414, Kind::RadioCtrl, "メニュー別連番", kControlX + 70, RowY(2), 76, 11},
    {10419, Kind::RadioCtrl, "取引通番", kControlX + 160, RowY(2), 56, 11},
    {10954, Kind::Static, "連番文字サイズ　　　　：", kLabelX, RowY(3) + 1, 102, 10},
    {10415, Kind::RadioCtrl, "標準", kControlX, RowY(3), 36, 11, style::Group},
    {10416, Kind::RadioCtrl, "大", kControlX + 70, RowY(3), 26, 11},
    {10955, Kind::Static, "連番号機付加　　　　　：", kLabelX, RowY(4) + 1, 102, 10},
    {10417, Kind::RadioCtrl, "付加する", kControlX, RowY(4), 56, 11, style::Group},
    {10418, Kind::RadioCtrl, "付加しない", kControlX + 70, RowY(4), 60, 11},
    {10956, Kind::Static, "連番印字桁数　　　　　：", kLabelX, RowY(5) + 1, 102, 10},
    {10301, Kind::ComboBoxCtrl, "", kControlX, RowY(5) - 1, 50, 80},
    {10957, Kind::Static, "再印字保持件数　　　　：", kLabelX, RowY(6) + 3, 102, 10},
    {C29_KitchenPrinter::kRePrintId, Kind::EditNumeric, "", kControlX, RowY(6) + 1, 30, 13,
     style::Right},
    {C29_KitchenPrinter::kRePrintHintId, Kind::Static, "", kControlX + 34, RowY(6) + 3, 100, 10},
    {10958, Kind::Static, "キッチンディスプレー接続時は、キッチンディスプレーの", kLabelX,
     RowY(7) + 8, 370, 10},
    {10959, Kind::Static, "取扱説明書「券売機側の設定」のとおり設定してください", kLabelX,
     RowY(8) + 4, 370, 10},
    {IDC_REGISTER, Kind::ButtonCtrl, "登録", 283, kCommonTop + 158, 50, 16},
    {IDC_BACK, Kind::ButtonCtrl, "戻る", 343, kCommonTop + 158, 50, 16},
};

// Exactly sized: kBoxRows items for each printer plus the common items, so MakeItems fills every
// slot.
constexpr std::size_t kItemCount = kPrinters * CPeerScreen::kBoxRows + std::size(kCommonItems);

// Printers 1 and 2 side by side, 3 and 4 below them, the common settings last.
constexpr std::array<DlgItem, kItemCount> MakeItems() {
    std::array<DlgItem, kItemCount> items{};
    std::size_t n = 0;
    for (int i = 1; i <= kPrinters; ++i) {
        // Printer i goes to column (i-1)%2 and row (i-1)/2. For example, printer 3 gets x 7 and y
        // 6 + kBoxHeight + 6.
        const int x = 7 + ((i - 1) % 2) * (kBoxWidth + 8);
        const int y = 6 + ((i - 1) / 2) * (kBoxHeight + 6);
        for (const DlgItem& item :
             CPeerScreen::ListPeerBox(i, kGroups[i - 1], "プリンタ接続　：", x, y))
            items[n++] = item;
    }
    for (const DlgItem& item : kCommonItems)
        items[n++] = item;
    return items;
}

constexpr auto kItems = MakeItems();

constexpr DlgTemplate kTemplate{.number = 121,
                                .caption = "キッチンプリンタ",
                                .cx = 2 * kBoxWidth + 22,
                                .cy = kCommonTop + 180,
                                .items = kItems};

constexpr auto kPeers = CPeerScreen::ListPeers<kPrinters>();

// The common settings in the screen's order (the reprint keep follows them).
const FieldRow kCommonFields[] = {
    {10409, FieldKind::Radio, key::KitchenPrtPrintForm},
    {10411, FieldKind::Radio, key::KitchenPrtMenuSize},
    {10417, FieldKind::Radio, key::KitchenPrtTermNo},
    {10413, FieldKind::Radio, key::KitchenPrtSeqNoType},
    {10415, FieldKind::Radio, key::KitchenPrtSeqNoSize},
    {10301,
     FieldKind::ChoiceCombo,
     key::KitchenPrtSeqNoLen,
     {.list = &CListItemConfig::DigitItems, .store = ChoiceStore::Position}},
};

constexpr int kScreen = 29;
// The machine keeps "999 orders" as 255.
constexpr int kShownAll = 999;
constexpr int kStoredAll = 255;

} // namespace

C29_KitchenPrinter::C29_KitchenPrinter(QWidget* parent) : CPeerScreen(kTemplate, kScreen, parent) {
    AddPeerFields(kPeers, key::KitchenPrtUsed, key::KitchenPrtIP, key::KitchenPrtPort);
    AddFields(kCommonFields);
    AddField(RePrintField());
}

CSettingScreen::Field C29_KitchenPrinter::RePrintField() {
    // Each lambda looks the control up at the moment it is called, so nothing depends on the
    // controls existing when the field is built.
    auto edit = [this] { return Ctrl<CEditNumericCtrl>(kRePrintId); };
    auto stored = [this] { return Data().GetInt(key::KitchenPrtRePrintCount); };
    // What a typed value is compared and stored as.
    auto storedForm = [edit] {
        const int typed = edit()->GetValue();
        // Only 999 is translated. Every other typed number, including 255, is compared and stored
        // as typed.
        return typed == kShownAll ? kStoredAll : typed;
    };
    Field field;
    field.load = [this, edit, stored] {
        const CDataConfig& data = Data();
        const char* k = key::KitchenPrtRePrintCount;
        CEditNumericCtrl* e = edit();
        e->SetEditMin(data.GetRangeMin(k));
        e->SetEditMax(data.GetRangeMax(k));
        // The edit's limits and zero padding come from the model's range row for the key, where
        // range kind 1 turns padding on.
        e->SetEditZeroPad(data.GetRangeKind(k) == 1);
        // The hint names 999 beside the range: "（1～100）" reads "（1～100、999）".
        std::string hint = data.GetRangeHint(k);
        static const std::string close = "）"_sj;
        static const std::string all = "、999"_sj;
        // The 999 is inserted before the final closing bracket only when the hint ends with one.
        // Any other hint is shown unchanged.
        if (hint.size() >= close.size() &&
            hint.compare(hint.size() - close.size(), close.size(), close) == 0)
            hint.insert(hint.size() - close.size(), all);
        SetDlgItemText(kRePrintHintId, hint);
        const int value = stored();
        // A stored 255 shows as 999, and every other stored value shows as it is.
        e->SetValue(value == kStoredAll ? kShownAll : value);
    };
    // A typed 255 is not the stored 255 (which shows as 999); the check refuses it.
    field.changed = [edit, stored, storedForm] {
        // For example, stored 255 with typed 999 gives storedForm 255, so there is no change.
        // Typed 255 counts as a change even against a stored 255.
        return edit()->GetValue() == kStoredAll || storedForm() != stored();
    };
    field.check = [edit]() -> QWidget* {
        CEditNumericCtrl* e = edit();
        // A null result means the value passes. Any value that the edit's own range check accepts
        // passes, and 999 passes even outside that range.
        return e->CheckValue() || e->GetValue() == kShownAll ? nullptr : e;
    };
    field.save = [this, changed = field.changed, storedForm] {
        // Save reuses the change test, so an unchanged value is never written.
        if (changed())
            Data().SetInt(key::KitchenPrtRePrintCount, storedForm(), 0);
    };
    return field;
}

// After the port and reprint checks of the fields.
bool C29_KitchenPrinter::CheckOwnRules() {
    // The peer-address rule is applied across the four printers' ids in one call.
    return CheckPeerAddresses(kPeers);
}
