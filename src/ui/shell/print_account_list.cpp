// The account registration list: one landscape page per day class, action and
// sales time, showing the account panel as a grid of 9 rows by 8 positions.
#include "ui/shell/print.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "ui/framework/print_dc.h"
#include "ui/shell/print_text.h"
#include "ui/shell/quillant_app.h"

#include <array>
#include <cctype>

using print_text::PadLeft;
using print_text::PadRight;
using print_text::ZeroPadded;

namespace {

using Page = AccountSheetPage;

// Values from 1 to 72 are account numbers; a larger value is a special key, whose name is printed
// instead.
constexpr int kAccounts = 72;
constexpr int kRowPitch = 180;
constexpr int kColumnPitch = 330;
constexpr int kLine = 42;
// Names are cut at 18 bytes on a CP932 character boundary, then padded to that width.
constexpr int kNameBytes = 18;

// "HHMM,HHMM" as "HH:MM-HH:MM"; any other text is a time zone not set.
std::string SalesTimeText(const std::string& zone) {
    static const std::string unset = "－－－－"_sj;
    // "0930,1400" gives "09:30-14:00"; "930,1400" has only eight characters and gives the unset
    // text.
    if (zone.size() != 9 || zone[4] != ',') return unset;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u})
        if (!std::isdigit(static_cast<unsigned char>(zone[i]))) return unset;
    return zone.substr(0, 2) + ":" + zone.substr(2, 2) + "-" + zone.substr(5, 2) + ":" + zone.substr(7, 2);
}

// The layout index of panel position i (row r, column c) on `model`; 0 for a
// position the model does not have.
int LayoutIndex(int model, int accounts, int i) {
    const int r = i / Page::kColumns;
    const int c = i % Page::kColumns;
    switch (model) {
    // Model 1 uses all 72 positions, so position i maps to i + 1.
    case 1: return i + 1;
    case 2:
        // Model 2 has no columns 5 to 8 in the first two rows; positions 0 to 3 map to 1 to 4, 8
        // to 11 to 5 to 8, 16 to 9, and 71 to 64.
        if ((i >= 4 && i <= 7) || (i >= 12 && i <= 15)) return 0;
        return i <= 3 ? i + 1 : i <= 11 ? i - 3 : i - 7;
    case 3:
        // Model 3 numbers the left four columns of the first six rows 1 to 24 row by row (row 1,
        // column 2 gives 7); with 36 accounts, columns 7 and 8 of those rows give 25 to 36 (row 0,
        // column 6 gives 25; row 5, column 7 gives 36).
        if (r <= 5 && c <= 3) return 4 * r + c + 1;
        if (accounts == 36 && r <= 5 && c >= 6) return c + 2 * r + 19;
        return 0;
    default: return 0;
    }
}

} // namespace

void CPrint::BuildAccountPanel(AccountSheetPage& page, std::array<int, AccountSheetPage::kPositions>& values) const {
    // m_pApp is used without a check; BuildAccountSheet only calls this once it has checked for
    // null.
    const int model = m_pApp->m_ini.m_termType;
    const CDataConfig& data = m_pApp->m_data;
    const CListItemConfig& lists = m_pApp->m_lists;
    const int accounts = lists.GetAccountCount(model);
    // The side panel setting is read only for model 1; other models never cover a position.
    const int panel = model == 1 ? data.GetInt(key::AccountPanel) : 0;
    for (int i = 0; i < Page::kPositions; ++i) {
        Page::Position& position = page.positions[static_cast<std::size_t>(i)];
        const int n = LayoutIndex(model, accounts, i);
        // Every value starts at 0, so a position the model lacks carries no account.
        values[static_cast<std::size_t>(i)] = 0;
        if (n == 0) {
            position.kind = Page::kNotOnModel;
            continue;
        }
        const int c = i % Page::kColumns;
        // The side panel covers only the first two rows: setting 1 covers their left four columns
        // and setting 2 their right four; covered positions still get a place and a value.
        const bool covered = i < 16 && ((panel == 1 && c <= 3) || (panel == 2 && c >= 4));
        position.kind = covered ? Page::kSidePanel : Page::kAccount;
        position.place = std::to_string(i / Page::kColumns + 1) + "-" + std::to_string(c + 1);
        int value = 0;
        std::string text;
        // The layout index selects the AccountLayOut entry, and the list maps it to a value and a
        // text.
        lists.GetAccountListItem(data.GetIntAt(key::AccountLayOut, n), value, text);
        values[static_cast<std::size_t>(i)] = value;
        // Only special keys get their name here; account positions get a menu name for each page
        // in BuildAccountSheet.
        if (value > kAccounts) position.name = text;
    }
}

int CPrint::BuildAccountSheet(std::vector<AccountSheetPage>& pages, int dayClassSel, int actionSel,
                              int timeSel) const {
    // The vector is emptied first, so a missing application object or a model outside 1 to 3
    // returns no pages.
    pages.clear();
    if (!m_pApp) return 0;
    const int model = m_pApp->m_ini.m_termType;
    if (model < 1 || model > 3) return 0;
    const CDataConfig& data = m_pApp->m_data;

    // The panel is the same on every page; the account positions' texts are
    // rewritten for each page.
    AccountSheetPage page;
    // The panel is built once; its kinds, places and special-key names are shared by all pages.
    std::array<int, Page::kPositions> values{};
    BuildAccountPanel(page, values);

    static const std::array<const char*, 9> weekKeys = {key::WeekMon, key::WeekTue, key::WeekWed,
                                                        key::WeekThu, key::WeekFri, key::WeekSat,
                                                        key::WeekSun, key::WeekHol, key::WeekSpe};
    static const std::array<std::string, 9> dayMarks = {"月"_sj, "火"_sj, "水"_sj, "木"_sj, "金"_sj,
                                                        "土"_sj, "日"_sj, "休"_sj, "特"_sj};
    static const std::string noMark = "・"_sj;
    static const std::array<std::string, 4> dayClasses = {"区分１"_sj, "区分２"_sj, "区分３"_sj, "区分４"_sj};
    static const std::array<std::string, 4> actions = {"標準"_sj, "アクション１"_sj, "アクション２"_sj,
                                                       "アクション３"_sj};
    static const std::array<std::string, 4> times = {"終日"_sj, "販売時間帯①"_sj, "販売時間帯②"_sj,
                                                     "販売時間帯③"_sj};
    static const std::string allDay = "終　日"_sj;
    static const std::string yen = "円"_sj;

    for (int d = 0; d < 4; ++d) {
        // A selection of 0 takes every value; day class 0, action 2 and time 0 give 4 × 1 × 4 = 16
        // pages, day class outermost.
        if (dayClassSel != 0 && dayClassSel != d + 1) continue;
        for (int a = 0; a < 4; ++a) {
            if (actionSel != 0 && actionSel != a + 1) continue;
            for (int t = 0; t < 4; ++t) {
                if (timeSel != 0 && timeSel != t + 1) continue;
                page.dayClassText = dayClasses[static_cast<std::size_t>(d)] + "　"_sj;
                for (std::size_t k = 0; k < weekKeys.size(); ++k)
                    page.dayClassText += data.GetInt(weekKeys[k]) == d ? dayMarks[k] : noMark;
                page.actionText = actions[static_cast<std::size_t>(a)];
                page.timeText = times[static_cast<std::size_t>(t)];
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const int v = values[i];
                    // Only account positions are rewritten; special keys and absent positions keep
                    // their panel texts.
                    if (v < 1 || v > kAccounts) continue;
                    Page::Position& position = page.positions[i];
                    position.accountNo = ZeroPadded(v, 2);
                    // Time 0 is all day; the others look up the zone set for this day class,
                    // account and time.
                    if (t == 0) {
                        position.salesTime = allDay;
                    } else {
                        const int zone = data.GetInt(key::AccountTimeZoneKey(d + 1, v, t));
                        position.salesTime = SalesTimeText(data.GetStringAt(key::SalesTimeZone, zone));
                    }
                    // A menu number outside 1 to 300 sells nothing.
                    const int m = data.GetInt(key::AccountMenuKey(d + 1, v, a + 1, t + 1));
                    // Clearing is needed because one page object is reused, and values from the
                    // previous page would otherwise remain.
                    if (m < 1 || m > 300) {
                        position.menuNo.clear();
                        position.name.clear();
                        position.price.clear();
                    } else {
                        position.menuNo = ZeroPadded(m, 3);
                        position.name = data.GetMenuNameText(m);
                        position.price =
                            CCommon::FormatThousands(data.GetIntAt(key::MenuKey(key::MenuSalesPrice, m), 1)) + yen;
                    }
                }
                // The page is copied into the vector, so the next iteration may rewrite it.
                pages.push_back(page);
            }
        }
    }
    return static_cast<int>(pages.size());
}

int CPrint::PrintAccountList(IPrintDC& dc, const PrintHeader& header, const std::vector<AccountSheetPage>& pages) const {
    static const std::string title = "口座登録一覧"_sj;
    // When the document cannot start, -1 returns before any page is drawn.
    if (dc.StartDoc(title) <= 0) return -1;
    const int pageCount = static_cast<int>(pages.size());
    for (int p = 0; p < pageCount; ++p) {
        dc.StartPage();
        PrintTitle(dc, title, 1500, 150, 1390, 2070, 240);
        PrintAccountPage(dc, header, pages[static_cast<std::size_t>(p)], p + 1, pageCount);
        dc.EndPage();
    }
    dc.EndDoc();
    return 0;
}

void CPrint::PrintAccountPage(IPrintDC& dc, const PrintHeader& header, const AccountSheetPage& page, int pageNo,
                              int pageCount) const {
    Text(dc, 246, 300, "店舗名　　："_sj + header.shopName);
    Text(dc, 246, 342, "号機　　　："_sj + header.machineNo);
    Text(dc, 246, 384, "曜日区分　："_sj + page.dayClassText);
    Text(dc, 246, 426, "　　　　　　"_sj + page.actionText + "－"_sj + page.timeText);
    Text(dc, 246, 468, "ファイル名："_sj + header.fileName);
    Text(dc, 2930, 300,
         "　　　頁：　　 "_sj + print_text::Number(pageNo, 2) + "/" + print_text::Number(pageCount, 2));
    Text(dc, 2930, 342, "印刷日時："_sj + header.date);
    Text(dc, 2930, 384, "　　　　　　"_sj + header.time);

    static const std::array<std::string, 4> labels = {"位置　　　口座ＮＯ"_sj, "ﾒﾆｭｰNO　　販売時間"_sj,
                                                      "ﾒﾆｭｰ名称　　　　　"_sj, "　　　　　標準価格"_sj};
    static const std::string gap6 = "　　　　　　 "_sj;
    static const std::string gap2 = "　　"_sj;
    static const std::string gap5 = "　　　　　"_sj;
    for (int r = 0; r < Page::kRows; ++r) {
        // Row r starts at y = 540 + 180r; row 8 starts at 1980.
        const int y = 540 + kRowPitch * r;
        for (int line = 0; line < 4; ++line) Text(dc, 240, y + kLine * line, labels[static_cast<std::size_t>(line)]);
        for (int c = 0; c < Page::kColumns; ++c) {
            const Page::Position& position = page.positions[static_cast<std::size_t>(Page::kColumns * r + c)];
            // Column c starts at x = 570 + 330c, right of the label column at x 240.
            const int x = 570 + kColumnPitch * c;
            const std::string_view name(position.name);
            Text(dc, x, y, PadLeft(position.place, 3) + gap6 + PadLeft(position.accountNo, 2));
            Text(dc, x, y + kLine, PadLeft(position.menuNo, 3) + gap2 + PadLeft(position.salesTime, 11));
            Text(dc, x, y + 2 * kLine, PadRight(std::string(name.substr(0, cp932::CutPoint(name, kNameBytes))), kNameBytes));
            Text(dc, x, y + 3 * kLine, gap5 + PadLeft(position.price, 8));
        }
    }

    // Grid lines are drawn 4 units wide, and the previous pen is restored at the end.
    const int previous = dc.SelectPen(ScaleX(4));
    // Ten vertical lines at x 228 to 3198 (228 + 330 × 9) bound the label column and the eight
    // position columns, from y 528 down to 2148, the bottom line of row 8.
    for (int k = 0; k <= Page::kColumns + 1; ++k) Line(dc, 228 + kColumnPitch * k, 528, 228 + kColumnPitch * k, 2148);
    Line(dc, 228, 528, 3198, 528);
    for (int r = 0; r < Page::kRows; ++r) {
        // Each row gets one line under its place and account line and one under its price line.
        Line(dc, 228, 576 + kRowPitch * r, 3198, 576 + kRowPitch * r);
        Line(dc, 228, 708 + kRowPitch * r, 3198, 708 + kRowPitch * r);
    }
    for (int i = 0; i < Page::kPositions; ++i) {
        if (page.positions[static_cast<std::size_t>(i)].kind == Page::kAccount) continue;
        const int r = i / Page::kColumns;
        const int c = i % Page::kColumns;
        // A position that is not an account gets a diagonal through its cell from the line under
        // its first text line to its bottom line, cell edges matching the vertical lines (558 +
        // 330c is 228 + 330(c + 1)).
        Line(dc, 558 + kColumnPitch * c, 576 + kRowPitch * r, 888 + kColumnPitch * c, 708 + kRowPitch * r);
    }
    dc.SelectPen(previous);
}
