/*
 * Builds the display texts of the account and menu list screens, one row of CP932 cells per
 * account or menu, plus their header rows. The header literals and the fixed column words are
 * converted from UTF-8 once, on first use, and kept in function-local statics. Both row builders
 * begin with StartRow: number 0 gives a copy of the header, any other number gives an empty row as
 * wide as the header, which is then filled from values read through GetInt and GetIntAt. Menu
 * names come from character records through CharArrayToText. Choice texts come from the
 * catalogue's lists and stay empty when there is no catalogue.
 */
#include "model/data_config.h"

#include "model/common.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

// Twenty columns: the number, the three time zone values, then sixteen cells in the order
// GetAccountRowTexts fills them, with the all-day group and time zones 1 to 3 each split into
// standard, A1, A2 and A3.
constexpr std::array<std::string_view, 20> kAccountHeader = {
    "No",
    "時間区分1", "時間区分2", "時間区分3",
    "終日－標準", "終日－A1", "終日－A2", "終日－A3",
    "時間区分1－標準", "時間区分1－A1", "時間区分1－A2", "時間区分1－A3",
    "時間区分2－標準", "時間区分2－A1", "時間区分2－A2", "時間区分2－A3",
    "時間区分3－標準", "時間区分3－A1", "時間区分3－A2", "時間区分3－A3",
};

// Thirty-two columns, indexed 0 to 31 by position in GetMenuRowTexts, so adding or moving a name
// here means moving the matching row index there.
constexpr std::array<std::string_view, 32> kMenuHeader = {
    "No", "メニュー名称", "G", "客数", "枚数", "販価格", "価格A", "支払方法(価格A)",
    "価格B", "支払方法(価格B)", "価格C", "支払方法(価格C)", "印価格", "価格A", "価格B", "価格C",
    "ｻｲｽﾞ", "ﾌｫｰﾏｯﾄ", "ﾛｰﾙ紙", "ｷｯﾁﾝP", "ｾｯﾄ1", "ｾｯﾄ2", "ｾｯﾄ3", "ｾｯﾄ4",
    "ｾｯﾄ5", "KP1", "KP2", "KP3", "KP4", "色", "税率設定", "税率",
};

// Words of the menu columns, in CP932.
struct Words {
    std::string wideSpace = "　"_sj;
    std::string countOn = "する"_sj;
    std::string countOff = "しない"_sj;
    std::string fixedFormat = "固定"_sj;
    std::string freeFormat = "ﾌﾘｰ"_sj;
    std::string mark = "○"_sj;
};

// Built once, on the first call, so every row reuses the same converted words.
const Words& MenuWords() {
    static const Words words;
    return words;
}

template <std::size_t N>
std::vector<std::string> Converted(const std::array<std::string_view, N>& utf8) {
    std::vector<std::string> out;
    out.reserve(N);
    // The literal operator is called by name because the suffix form only applies to literals, not
    // to a runtime string_view.
    for (std::string_view s : utf8) out.push_back(operator""_sj(s.data(), s.size()));
    return out;
}

const std::vector<std::string>& AccountHeader() {
    static const std::vector<std::string> header = Converted(kAccountHeader);
    return header;
}

const std::vector<std::string>& MenuHeader() {
    static const std::vector<std::string> header = Converted(kMenuHeader);
    return header;
}

// Sizes the row to the columns of `header`, all empty; number 0 asks for the
// header itself, which leaves nothing more to fill.
bool StartRow(const std::vector<std::string>& header, int number, std::vector<std::string>& row) {
    // Returning false tells the caller the row already holds its final texts and must not be
    // filled.
    if (number == 0) {
        row = header;
        return false;
    }
    row.assign(header.size(), std::string());
    return true;
}

// Pads to at least three digits: 7 gives "007", 1234 stays "1234". Sixteen bytes hold any int.
std::string Number3(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

// The catalogue's choice lists; none before the catalogue registers itself.
const CListItemConfig* Lists(const IStoreCatalogue* catalogue) {
    return catalogue ? catalogue->Lists() : nullptr;
}

// The member pointer picks which choice list to read. The list's value is discarded, and the text
// stays empty when there are no lists.
std::string ItemText(const CListItemConfig* lists, SettingList CListItemConfig::*list, int pos) {
    std::string text;
    if (lists) {
        int value = 0;
        CListItemConfig::GetListItem(lists->*list, pos, value, text);
    }
    return text;
}

} // namespace

std::string CDataConfig::CharArrayToText(const std::vector<TYPE_MENU_CHAR>& cells) {
    std::string text;
    for (const TYPE_MENU_CHAR& cell : cells) {
        if (cell.Char.empty()) break;
        // Special characters and variables have no text of their own.
        text += cell.CharType == 0 ? cell.Char : MenuWords().wideSpace;
    }
    return text;
}

std::string CDataConfig::GetMenuNameText(int menu) const {
    std::vector<TYPE_MENU_CHAR> cells;
    GetCharRecord(key::MenuKey(key::MenuName, menu), cells);
    return CharArrayToText(cells);
}

std::string CDataConfig::GetMenuListEntry(int menu, int limit) const {
    const std::string name = GetMenuNameText(menu);
    // Shown in lists: the cut keeps whole characters.
    const std::size_t cut = cp932::CutPoint(name, limit > 0 ? static_cast<std::size_t>(limit) : 0);
    return Number3(menu) + "  " + name.substr(0, cut);
}

void CDataConfig::GetAccountRowTexts(int account, std::vector<std::string>& row) const {
    if (!StartRow(AccountHeader(), account, row)) return;
    // The key helpers take m_dayClass plus one.
    const int d = m_dayClass + 1;
    row[0] = Number3(account);
    // Columns 1 to 3 hold time zones 1 to 3.
    for (int zone = 1; zone <= 3; ++zone)
        row[static_cast<std::size_t>(zone)] = CCommon::IntToString(GetInt(key::AccountTimeZoneKey(d, account, zone)));
    std::size_t column = 4;
    // Group is the outer loop and action the inner one, so group 2, action 3 lands in column 4 + 4
    // + 2 = 10. The key helper takes the action before the group.
    for (int group = 1; group <= 4; ++group)
        for (int action = 1; action <= 4; ++action)
            row[column++] = CCommon::IntToString(GetInt(key::AccountMenuKey(d, account, action, group)));
}

void CDataConfig::GetMenuRowTexts(int menu, std::vector<std::string>& row) const {
    if (!StartRow(MenuHeader(), menu, row)) return;
    const Words& words = MenuWords();
    const CListItemConfig* lists = Lists(m_catalogue);
    auto value = [&](const char* k) { return GetInt(key::MenuKey(k, menu)); };
    auto valueAt = [&](const char* k, int second) { return GetIntAt(key::MenuKey(k, menu), second); };
    auto number = [](int v) { return CCommon::IntToString(v); };
    // The payment text of price slot `second` comes from the sales type stored at that slot. It
    // stays empty without lists.
    auto payment = [&](int second) {
        std::string text;
        if (lists) {
            int code = 0;
            lists->GetPaymentMethodItem(valueAt(key::MenuSalesType, second), code, text);
        }
        return text;
    };

    row[0] = Number3(menu);
    row[1] = GetMenuNameText(menu);
    // Groups are stored from 0 and shown from 1.
    row[2] = number(value(key::MenuGroup) + 1);
    // Only a stored 1 counts as on; any other value shows as off.
    row[3] = value(key::MenuCustmCount) == 1 ? words.countOn : words.countOff;
    const int pads = value(key::MenuPadCount);
    row[4] = number(pads);
    // Price slot 1 is the sales price, and slots 2 to 4 are prices A to C, whose payment methods
    // sit in slots 1 to 3.
    row[5] = number(valueAt(key::MenuSalesPrice, 1));
    row[6] = number(valueAt(key::MenuSalesPrice, 2));
    row[7] = payment(1);
    row[8] = number(valueAt(key::MenuSalesPrice, 3));
    row[9] = payment(2);
    row[10] = number(valueAt(key::MenuSalesPrice, 4));
    row[11] = payment(3);
    // Print prices only matter on a menu that issues more than one ticket.
    if (pads > 1)
        for (int k = 1; k <= 4; ++k) row[static_cast<std::size_t>(11 + k)] = number(valueAt(key::MenuPrintPrice, k));
    // A ticket size of -1 shows the first list item.
    const int size = value(key::MenuTicketSize);
    row[16] = ItemText(lists, &CListItemConfig::TicketSizeItems, size == -1 ? 0 : size);
    row[17] = value(key::MenuTicketFormat) == 0 ? words.fixedFormat : words.freeFormat;
    // Only 0 shows as roll paper A; every other value shows B.
    row[18] = value(key::MenuRollPaper) == 0 ? "A" : "B";
    row[19] = ItemText(lists, &CListItemConfig::KitchenPrinterItems, value(key::MenuKitchenPrinter));
    // Set menus 1 to 5 fill columns 20 to 24. A zero or negative entry leaves its column empty.
    for (int k = 1; k <= 5; ++k) {
        const int set = valueAt(key::MenuSetMenu, k);
        if (set > 0) row[static_cast<std::size_t>(19 + k)] = Number3(set);
    }
    // A missing list (-1) marks no printer.
    const int printers = value(key::MenuKitchenPrinterLst);
    // Bits 0 to 3 mark columns 25 to 28. For example, printers = 5 marks KP1 and KP3.
    for (int bit = 0; bit < 4; ++bit)
        if (printers >= 0 && (printers >> bit) & 1) row[static_cast<std::size_t>(25 + bit)] = words.mark;
    row[29] = ItemText(lists, &CListItemConfig::ColorItems, value(key::MenuKdColor));
    const int taxKind = value(key::MenuTaxKind);
    row[30] = number(taxKind);
    if (taxKind == 1) {
        // The reduced rate is shown as stored, without the division applied to TAX.
        row[31] = number(GetInt(key::ReducedTax));
    } else {
        // TAX holds hundredths of a percent; a missing one shows the not-set -1.
        const int tax = GetInt(key::TAX);
        row[31] = number(HasKey(key::TAX) ? tax / 100 : tax);
    }
}
