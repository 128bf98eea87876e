// The menu registration list: twelve menus a page, in portrait.
#include "ui/shell/print.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"
#include "ui/framework/print_dc.h"
#include "ui/shell/print_text.h"
#include "ui/shell/quillant_app.h"

#include <array>

using print_text::PadLeft;
using print_text::PadRight;

namespace {

// Each menu's row is 204 high: four text lines of 48 (192) plus 12, so a row's text starts 12
// below its rule (714 against the rule at 702).
constexpr int kRowHeight = 204;
// Spacing of the lines inside one row: the three name lines and the colour, the four prices, and
// the kitchen printers.
constexpr int kLine = 48;
// A name line holds at most 20 bytes, fewer when the 20th byte would start a double-byte
// character.
constexpr int kNameLineBytes = 20;

// The table's vertical lines: each column's x minus 12, and the right edge.
constexpr std::array<int, 17> kColumnLines = {138,  214,  582,  642,  780,  870,  1224, 1378, 1498,
                                              1632, 1744, 1868, 1958, 2048, 2138, 2228, 2318};

// The piece of `text` from `start` of at most `bytes` bytes that does not end
// inside a double-byte character.
std::string Piece(const std::string& text, std::size_t start, std::size_t bytes) {
    // A start at or past the end gives an empty piece, so a name of 20 bytes or less leaves the
    // second line empty.
    if (start >= text.size()) return {};
    const std::string_view rest = std::string_view(text).substr(start);
    // The cut is measured inside `rest`, so the piece's size is exactly how far the caller
    // advances for the next line.
    return std::string(rest.substr(0, cp932::CutPoint(rest, bytes)));
}

} // namespace

// Adds a comma before every group of three digits from the right, keeping a leading minus in
// front: "-1234567" has 7 digits, commas go before positions 1 and 4, giving "-1,234,567"; an
// empty text stays empty.
std::string CPrint::InsertThousandsSeparators(const std::string& text) {
    const std::size_t digits = text.size() - (text.starts_with('-') ? 1 : 0);
    const std::size_t front = text.size() - digits;
    std::string out = text.substr(0, front);
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) out += ',';
        out += text[front + i];
    }
    return out;
}

// Collects menus 1 to 300 in number order and returns how many it found; without an application
// object the list is emptied and 0 returned.
int CPrint::BuildMenuSheet(std::vector<MenuSheetItem>& items) const {
    items.clear();
    if (!m_pApp) return 0;
    const CDataConfig& data = m_pApp->m_data;
    static const std::string cash = "現金"_sj;
    static const std::string mark = "○"_sj;
    std::vector<TYPE_MENU_CHAR> cells;
    std::vector<std::string> row;
    for (int m = 1; m <= 300; ++m) {
        data.GetCharRecord(key::MenuKey(key::MenuName, m), cells);
        // Menus without a name cell, or whose first cell is empty, are left out, so unused numbers
        // print no blank rows.
        if (cells.empty() || cells.front().Char.empty()) continue;
        data.GetMenuRowTexts(m, row);
        // Missing texts become empty strings, so the indexes up to 31 read below always exist.
        row.resize(32);
        MenuSheetItem item;
        item.number = row[0];
        item.name = row[1];
        item.group = row[2];
        item.customerCount = row[3];
        item.ticketCount = row[4];
        // The four prices sit at texts 5, 6, 8 and 10 with the payment methods between them at 7,
        // 9 and 11; the first price's method is always cash, and the print prices come from texts
        // 12 to 15.
        constexpr std::array<int, 4> priceRows = {5, 6, 8, 10};
        constexpr std::array<int, 3> paymentRows = {7, 9, 11};
        for (std::size_t i = 0; i < 4; ++i) {
            item.prices[i] = InsertThousandsSeparators(row[static_cast<std::size_t>(priceRows[i])]);
            item.printPrices[i] = InsertThousandsSeparators(row[12 + i]);
        }
        item.payments[0] = cash;
        for (std::size_t i = 0; i < 3; ++i)
            item.payments[i + 1] = CCommon::MapString(row[static_cast<std::size_t>(paymentRows[i])], LCMAP_HALFWIDTH);
        item.size = row[16];
        item.format = row[17];
        item.rollPaper = row[18];
        item.kitchenPrinter = row[19];
        for (std::size_t j = 0; j < 5; ++j) item.setMenus[j] = row[20 + j];
        // A "○" in printer column n becomes "1P" to "4P" by its place; any other text is kept as
        // it is.
        for (std::size_t n = 0; n < 4; ++n)
            item.kitchenPrinters[n] = row[25 + n] == mark ? std::to_string(n + 1) + "P" : row[25 + n];
        item.color = row[29];
        // The percent sign is appended even when the rate text is empty.
        item.taxRate = row[31] + "%";
        items.push_back(std::move(item));
    }
    return static_cast<int>(items.size());
}

// Returns -1 without printing when StartDoc gives 0 or less, else prints every page and returns 0.
int CPrint::PrintMenuList(IPrintDC& dc, const PrintHeader& header, const std::vector<MenuSheetItem>& items) const {
    static const std::string title = "メニュー登録一覧"_sj;
    if (dc.StartDoc(title) <= 0) return -1;
    const int count = static_cast<int>(items.size());
    // Rounds up to whole pages; an empty list still prints one page with the header, the headings
    // and the table's top rules.
    const int pageCount = count == 0 ? 1 : (count + kMenusPerPage - 1) / kMenusPerPage;
    for (int page = 0; page < pageCount; ++page) {
        dc.StartPage();
        PrintTitle(dc, title, 900, 240, 801, 1599, 330);
        PrintMenuPage(dc, header, items, page, pageCount);
        dc.EndPage();
    }
    dc.EndDoc();
    return 0;
}

// Prints the header block, then the column headings taken from menu row 0, then up to
// kMenusPerPage rows from `page`, then the ruled lines sized to the rows printed.
void CPrint::PrintMenuPage(IPrintDC& dc, const PrintHeader& header, const std::vector<MenuSheetItem>& items,
                           int page, int pageCount) const {
    Text(dc, 162, 400, "店舗名　　："_sj + header.shopName);
    Text(dc, 162, 450, "号機　　　："_sj + header.machineNo);
    Text(dc, 162, 500, "ファイル名："_sj + header.fileName);
    Text(dc, 1974, 400,
         "　　　頁："_sj + "　　 "_sj + print_text::Number(page + 1, 2) + "/" + print_text::Number(pageCount, 2));
    Text(dc, 1974, 450, "印刷日時："_sj + header.date);
    Text(dc, 1974, 500, "　　　　　　"_sj + header.time);

    std::vector<std::string> headings;
    // Without an application object the headings stay empty, but the resize keeps every index
    // valid.
    if (m_pApp) m_pApp->m_data.GetMenuRowTexts(0, headings);
    headings.resize(32);
    struct Heading {
        int x;
        std::string first, second;
    };
    const Heading columnHeads[] = {
        {150, headings[0], {}},
        {226, headings[1], "色情報"_sj},
        {594, headings[2] + " ", {}},
        {654, "客数"_sj, "ｶｳﾝﾄ"_sj},
        {792, headings[4], {}},
        {882, "販売価格"_sj, "　　　 ( 支払方法 )"_sj},
        {1236, "印字"_sj, "価格"_sj},
        {1390, "適用"_sj, "税率"_sj},
        {1510, "券ｻｲｽﾞ"_sj, "ﾌｫｰﾏｯﾄ"_sj},
        {1644, headings[18], {}},
        {1756, headings[19], {}},
    };
    for (const Heading& h : columnHeads) {
        Text(dc, h.x, 600, h.first);
        if (!h.second.empty()) Text(dc, h.x, 648, h.second);
    }
    for (std::size_t j = 0; j < 5; ++j) Text(dc, 1880 + 90 * static_cast<int>(j), 600, headings[20 + j]);

    const int first = page * kMenusPerPage;
    // The last page may hold fewer rows; the bottom rule follows this count.
    const int rows = std::min(kMenusPerPage, static_cast<int>(items.size()) - first);
    for (int k = 0; k < rows; ++k) {
        const MenuSheetItem& item = items[static_cast<std::size_t>(first + k)];
        const int y = 714 + kRowHeight * k;
        Text(dc, 150, y, PadLeft(item.number, 3));
        // The name on up to three lines of 20 bytes; a cut never splits a character.
        const std::string line1 = Piece(item.name, 0, kNameLineBytes);
        const std::string line2 = Piece(item.name, line1.size(), kNameLineBytes);
        if (!line1.empty()) Text(dc, 226, y, line1);
        if (!line2.empty()) Text(dc, 226, y + kLine, line2);
        // The third line takes all the rest of the name, however long it is.
        if (line1.size() + line2.size() < item.name.size())
            Text(dc, 226, y + 2 * kLine, item.name.substr(line1.size() + line2.size()));
        Text(dc, 226, y + 3 * kLine, item.color);
        Text(dc, 594, y, PadLeft(item.group, 2));
        Text(dc, 654, y, item.customerCount);
        Text(dc, 792, y, PadLeft(item.ticketCount, 3));
        for (std::size_t i = 0; i < 4; ++i) {
            const int line = y + kLine * static_cast<int>(i);
            // The method is padded to 10 bytes inside the parentheses so the closing brackets line
            // up.
            Text(dc, 882, line, PadLeft(item.prices[i], 7) + "(" + PadRight(item.payments[i], 10) + ")");
            if (!item.printPrices[i].empty()) Text(dc, 1236, line, PadLeft(item.printPrices[i], 7));
        }
        Text(dc, 1390, y, PadLeft(item.taxRate, 4));
        Text(dc, 1510, y, PadLeft(item.size, 5));
        Text(dc, 1510, y + kLine, item.format);
        Text(dc, 1644, y, item.rollPaper);
        int printerLine = y;
        // Empty printer entries are skipped, so the printers that are set print on consecutive
        // lines from the row's top.
        for (const std::string& printer : item.kitchenPrinters) {
            if (printer.empty()) continue;
            Text(dc, 1756, printerLine, PadLeft(printer, 2));
            printerLine += kLine;
        }
        for (std::size_t j = 0; j < 5; ++j)
            if (!item.setMenus[j].empty()) Text(dc, 1880 + 90 * static_cast<int>(j), y, item.setMenus[j]);
    }

    // Lines are drawn with a pen of 4 scaled to the device; the previous pen is put back once they
    // are done.
    const int previous = dc.SelectPen(ScaleX(4));
    // With no rows the table is only its top rules at 588 and 702, joined by short vertical lines.
    const int bottom = 702 + kRowHeight * rows;
    for (int x : kColumnLines) Line(dc, x, 588, x, bottom);
    Line(dc, 138, 588, 2318, 588);
    for (int i = 0; i <= rows; ++i) Line(dc, 138, 702 + kRowHeight * i, 2318, 702 + kRowHeight * i);
    dc.SelectPen(previous);
}
