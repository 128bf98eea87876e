/*
 * Builds the prepaid card settings screen from a dialog template and binds its controls to stored
 * keys. Items() lays out sixteen card-type radio groups column by column, then the account amount
 * edits, the balance limit and the card-addition radios. The constructor registers one radio field
 * per card type, a purchase/issue pair for each deposit and sales account, the balance limit and
 * card addition. Each account pair adds two numeric fields and a field that holds only a check
 * comparing the two amounts the user entered.
 */
#include "ui/screens/c33_pcard.h"

#include "model/keys.h"

#include <array>
#include <vector>

namespace {

constexpr int kColumnX = 74;
constexpr int kColumnStep = 26;

// Left edge of card type t's column is 74 + 26·t. Type 0 starts at 74 and type 15 (［Ｆ］) at 464,
// and each radio sits 8 units further right.
constexpr int ColumnX(int t) { return kColumnX + kColumnStep * t; }

constexpr std::array<const char*, C33_PCard::kCardTypes> kTypeHeads = {
    "［０］", "［１］", "［２］", "［３］", "［４］", "［５］", "［６］", "［７］",
    "［８］", "［９］", "［Ａ］", "［Ｂ］", "［Ｃ］", "［Ｄ］", "［Ｅ］", "［Ｆ］"};

// The template: the card type grid (16 radio groups of four, type by type),
// then the amount fields in their focus order, card addition and buttons.
const std::vector<DlgItem>& Items() {
    // Built once, on the first call. The function-local static keeps the vector alive for
    // kTemplate, which is initialised from it at namespace scope.
    static const std::vector<DlgItem> items = [] {
        std::vector<DlgItem> v = {
            {10901, Kind::GroupBox, "【カード種】", 7, 5, 500, 82},
            {10902, Kind::Static, "ｶｰﾄﾞ種　：", 15, 18, 56, 10},
            {10903, Kind::Static, "未使用　：", 15, 32, 56, 10},
            {10904, Kind::Static, "価格Ａ　：", 15, 46, 56, 10},
            {10905, Kind::Static, "価格Ｂ　：", 15, 60, 56, 10},
            {10906, Kind::Static, "価格Ｃ　：", 15, 74, 56, 10},
        };
        // Headings get ids 10910 to 10925, one per type, ahead of the radios.
        for (int t = 0; t < C33_PCard::kCardTypes; ++t)
            v.push_back({10910 + t, Kind::Static, kTypeHeads[static_cast<std::size_t>(t)], ColumnX(t), 18,
                         kColumnStep, 10});
        // Radio ids run 10401 + 4t + r, so type 2's group is 10405..10408. Row r lines up with the
        // label at y 32 + 14r (未使用, 価格Ａ..Ｃ). Only r == 0 carries style::Group, which starts a new
        // group for each type.
        for (int t = 0; t < C33_PCard::kCardTypes; ++t)
            for (int r = 0; r < 4; ++r)
                v.push_back({C33_PCard::kFirstTypeRadio + 4 * t + r, Kind::RadioCtrl, "", ColumnX(t) + 8,
                             31 + 14 * r, 12, 12, r == 0 ? unsigned{style::Group} : 0u});
        // The edits are listed row by row, purchase then issue, so focus moves across each account
        // before going down. The ids themselves are grouped by column: purchase 10201-10203, issue
        // 10204-10206.
        const std::vector<DlgItem> rest = {
            {10930, Kind::GroupBox, "【カード入金口座】", 7, 92, 500, 76},
            {10931, Kind::Static, "［購入額］", 90, 105, 50, 10},
            {10932, Kind::Static, "[発行額］", 150, 105, 50, 10},
            {10933, Kind::Static, "入金口座１　：", 15, 120, 70, 10},
            {10934, Kind::Static, "入金口座２　：", 15, 136, 70, 10},
            {10935, Kind::Static, "入金口座３　：", 15, 152, 70, 10},
            {10101, Kind::Static, "", 205, 120, 140, 10},
            {10201, Kind::EditNumeric, "", 90, 118, 44, 13, style::Right | style::Number},
            {10204, Kind::EditNumeric, "", 150, 118, 44, 13, style::Right | style::Number},
            {10202, Kind::EditNumeric, "", 90, 134, 44, 13, style::Right | style::Number},
            {10205, Kind::EditNumeric, "", 150, 134, 44, 13, style::Right | style::Number},
            {10203, Kind::EditNumeric, "", 90, 150, 44, 13, style::Right | style::Number},
            {10206, Kind::EditNumeric, "", 150, 150, 44, 13, style::Right | style::Number},
            {10940, Kind::GroupBox, "【カード販売口座】", 7, 173, 500, 60},
            {10941, Kind::Static, "［購入額］", 90, 186, 50, 10},
            {10942, Kind::Static, "[発行額］", 150, 186, 50, 10},
            {10943, Kind::Static, "販売口座１　：", 15, 201, 70, 10},
            {10944, Kind::Static, "販売口座２　：", 15, 217, 70, 10},
            {10102, Kind::Static, "", 205, 201, 140, 10},
            {10207, Kind::EditNumeric, "", 90, 199, 44, 13, style::Right | style::Number},
            {10209, Kind::EditNumeric, "", 150, 199, 44, 13, style::Right | style::Number},
            {10208, Kind::EditNumeric, "", 90, 215, 44, 13, style::Right | style::Number},
            {10210, Kind::EditNumeric, "", 150, 215, 44, 13, style::Right | style::Number},
            {10950, Kind::Static, "残高上限額　：", 15, 243, 70, 10},
            {10103, Kind::Static, "", 140, 243, 140, 10},
            {10211, Kind::EditNumeric, "", 90, 241, 44, 13, style::Right | style::Number},
            {10951, Kind::Static, "カード追加　：", 15, 261, 70, 10},
            {10465, Kind::RadioCtrl, "する", 90, 260, 40, 12, style::Group},
            {10466, Kind::RadioCtrl, "しない", 135, 260, 40, 12},
            {IDC_REGISTER, Kind::ButtonCtrl, "登録", 397, 282, 50, 16},
            {IDC_BACK, Kind::ButtonCtrl, "戻る", 457, 282, 50, 16},
        };
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    }();
    return items;
}

const DlgTemplate kTemplate{.number = 142, .caption = "Ｐカード", .cx = 514, .cy = 306, .items = Items()};

} // namespace

C33_PCard::C33_PCard(QWidget* parent) : CSettingScreen(kTemplate, parent) {
    // Radio index = price band (0 unused, 1 price A, 2 price B, 3 price C).
    for (int t = 0; t < kCardTypes; ++t)
        AddField({kFirstTypeRadio + 4 * t, FieldKind::Radio, key::Text(key::P_PCardType0 + t).c_str()});
    // Deposit account i uses purchase id 10200 + i and issue id 10203 + i at store index i. For
    // example, i = 2 gives 10202/10205 at index 2. All three accounts share hint label 10101.
    for (int i = 1; i <= 3; ++i)
        AddAccountPair(10201 + i - 1, 10204 + i - 1, key::PCardDepositPurchase, key::PCardDepositIssue, i, 10101);
    // Sales accounts: i = 1 gives 10207/10209 and i = 2 gives 10208/10210, both hinted in 10102.
    for (int i = 1; i <= 2; ++i)
        AddAccountPair(10207 + i - 1, 10209 + i - 1, key::PCardSalesPurchase, key::PCardSalesIssue, i, 10102);
    AddField({10211, FieldKind::Numeric, key::PCardLimitPrice, {.hintId = 10103}});
    AddField({10465, FieldKind::Radio, key::PCardAdd}); // する 0, しない 1
}

void C33_PCard::AddAccountPair(int purchaseId, int issueId, const char* purchaseKey, const char* issueKey,
                               int index, int hintId) {
    // Both amounts are stored at the same index under separate keys. Only the issue field names
    // the hint label.
    AddField({purchaseId, FieldKind::Numeric, purchaseKey, {.index = index}});
    AddField({issueId, FieldKind::Numeric, issueKey, {.index = index, .hintId = hintId}});
    // Only the check callback is set on this field.
    Field pair;
    // Returns the control on the zero side when exactly one side is nonzero. For example, purchase
    // 1000 with issue 0 yields the issue edit. Both zero or both nonzero give nullptr.
    pair.check = [this, purchaseId, issueId]() -> QWidget* {
        const bool purchase = Value(purchaseId) != 0;
        const bool issue = Value(issueId) != 0;
        if (purchase && !issue) return Control(issueId);
        if (!purchase && issue) return Control(purchaseId);
        return nullptr;
    };
    AddField(std::move(pair));
}
