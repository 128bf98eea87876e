/*
 * Writes the menu settings out as CSV files and reads such files back into the shared CDataConfig.
 * BuildAll makes seven files: S0 menus, S1 menu groups, four S2 account files and S3 sales time
 * zones, and RunOutput saves them to a folder the user picks. RunRead loads one file and ReadBytes
 * sends it to a reader chosen by the third field of its first line. Each reader checks every line
 * and keeps the results aside, then stores them only when the whole file has passed, so a fault
 * leaves the settings unchanged.
 */
#include "files/menu_master_csv.h"

#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "platform/file_prompt.h"
#include "platform/lcmap.h"
#include "platform/message_box.h"
#include "platform/whole_file.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <set>

namespace {

// Menus are numbered 1..300: this is both the count of S0 lines written and the upper bound
// accepted on input.
constexpr int kMenus = 300;
constexpr int kMenuGroups = 12;
constexpr int kZones = 10;
// 54 bytes give 27 double-byte cells, which is the count passed to StringToMenuChars when a name
// is stored.
constexpr std::size_t kNameBytes = 54;
constexpr std::size_t kGroupNameBytes = 20;

// Passes UTF-8 text through the _sj literal operator, so column names and messages have the same
// byte form as the files and names they are compared with.
std::string Sj(std::string_view utf8) { return operator""_sj(utf8.data(), utf8.size()); }

const std::string& S0Columns() {
    static const std::string s = Sj(
        "1,メニュー番号,メニュー名称,メニューグループ番号,標準価格,価格Ａ,価格Ｂ,価格Ｃ,客数カウントフラグ,"
        "綴り枚数,セット券メニュー１,セット券メニュー２,セット券メニュー３,セット券メニュー４,"
        "セット券メニュー５,予約,消費税,色情報,税率設定");
    return s;
}
const std::string& S1Columns() {
    static const std::string s = Sj("1,メニューグループ番号,メニューグループ名称");
    return s;
}
const std::string& S2Columns() {
    // The tabs and the trailing comma are part of the written line.
    static const std::string s = Sj(
        "1,口座番号,時間区分１販売時間帯,時間区分２販売時間帯,時間区分３販売時間帯,終日－標準,"
        "終日－アクション１,終日－アクション２,終日－アクション３, \t\t\t\t\t時間区分１－標準,"
        "時間区分１－アクション１,時間区分１－アクション２,時間区分１－アクション３,\t\t\t\t\t"
        "時間区分２－標準,時間区分２－アクション１,時間区分２－アクション２,時間区分２－アクション３,"
        "\t\t\t\t\t時間区分３－標準,時間区分３－アクション１,時間区分３－アクション２,"
        "時間区分３－アクション３,");
    return s;
}
const std::string& S3Columns() {
    static const std::string s = Sj("1,販売時間帯,開始時刻,終了時刻");
    return s;
}

std::string Num(int v) { return std::to_string(v); }
// Zero-pads to three digits, for example 7 becomes "007"; used for menu and set-menu numbers.
std::string Num3(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%03d", v);
    return b;
}

// A menu name mapped to full width, with every byte that is still a character
// of its own (a control character such as a tab, or one without a full-width
// form) made a full-width blank: the name is paired into double-byte cells.
std::string WideMenuName(const std::string& name) {
    const std::string wide = CCommon::MapString(name, LCMAP_FULLWIDTH);
    std::string out;
    for (std::size_t i = 0; i < wide.size();) {
        const std::size_t len = cp932::CharLength(wide, i);
        // A single byte becomes the two-byte blank, so every character in the result takes exactly
        // two bytes.
        out += len == 2 ? wide.substr(i, 2) : std::string("\x81\x40");
        i += len;
    }
    return out;
}

// A comma inside a name would split the field: it is written full width.
std::string CsvText(const std::string& text) {
    static const std::string wideComma = Sj("，");
    std::string out;
    for (char c : text) {
        if (c == ',') out += wideComma;
        else out += c;
    }
    return out;
}

// Each line ends in CRLF, and the last line is "9," followed by the count of data lines, so the S0
// file ends with "9,300".
std::string FileOf(const std::string& columns, const std::string& header,
                   const std::vector<std::string>& data) {
    std::string out = header + "\r\n" + columns + "\r\n";
    for (const std::string& line : data) out += line + "\r\n";
    out += "9," + Num(static_cast<int>(data.size())) + "\r\n";
    return out;
}

// The file-error box's cause for an errno.
// A write that finds no such file lacks its folder.
int FileCause(int err, bool writing) {
    switch (err) {
    case ENOENT: return writing ? 3 : 2;
    case ENOTDIR: return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EROFS: return 5;
    case ENOSPC: return 13;
    case EIO: return 10;
    default: return 1;
    }
}

// The usual decimal rule: blanks, an optional sign and the leading digits;
// no digits reads 0. Clamped instead of overflowing.
int ReadNumber(const std::string& s) {
    // For example " -12x" reads -12 and "abc" reads 0.
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        // Capping v at INT_MAX keeps the long long from overflowing and lets the negation fit an
        // int, so "-99999999999" reads -2147483647.
        if (v > INT_MAX) v = INT_MAX;
    }
    return static_cast<int>(neg ? -v : v);
}

// Splits at every comma without any quoting. The result always has at least one element: "" gives
// one empty field, "a,,b" gives three, and a trailing comma adds an empty last field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            out.push_back(line.substr(start));
            return out;
        }
        out.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// Splits at LF and drops one CR from each line end. A final newline adds no empty line, and empty
// input gives no lines at all.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = next;
    }
    return lines;
}

enum class Fault { Missing, Range };

// The message is the lead text, then the line number with its suffix, then the column number with
// its suffix, shown with a stop icon and an OK button.
void ShowFault(const std::string& lead, int line, int column) {
    static const std::string row = Sj("行目"), col = Sj("項目目");
    CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP, lead + Num(line) + row + Num(column) + col);
}

void ShowFault(Fault f, int line, int column) {
    static const std::string missing = Sj("設定データが異常です。");
    static const std::string range = Sj("設定データの入力範囲が異常です。");
    ShowFault(f == Fault::Missing ? missing : range, line, column);
}

// One S0 row that has passed its checks, held until the whole file is valid. The group is
// zero-based, and a set menu of 0 means none.
struct StagedMenu {
    int menu = 0;
    std::string name;
    int group = 0;
    std::array<int, 4> prices{};
    int customer = 0;
    int pad = 0;
    std::array<int, 5> setMenus{};
    int colour = 0;
    int taxKind = 0;
};

// Pads on the left with zeros, for example "9" becomes "09". Strings of two or more characters are
// left as they are.
std::string Pad2(const std::string& s) { return s.size() >= 2 ? s : std::string(2 - s.size(), '0') + s; }

} // namespace

CMenuMasterCsv::CMenuMasterCsv(CDataConfig& data, CListItemConfig& lists)
    : m_data(data), m_lists(lists) {}

// ---------------------------------------------------------------- output

std::string CMenuMasterCsv::FileName(const LocalTime& t, int shop, int term, const std::string& suffix) {
    char b[64];
    // For example, shop 12 on terminal 3 gives "_000012_003" after the two-digit year, month and
    // day.
    std::snprintf(b, sizeof b, "0_%02d%02d%02d_%06d_%03d", t.year % 100, t.month, t.day, shop, term);
    return b + suffix;
}

std::string CMenuMasterCsv::HeaderLine(const std::string& kind, const LocalTime& t, int shop, int term) {
    char date[32], time[32], ids[48];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", t.year, t.month, t.day);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    std::snprintf(ids, sizeof ids, "%06d,%03d", shop, term);
    const std::string stamp = std::string(date) + "," + time;
    // The kind is the third field, which ReadBytes uses for dispatch. The date and time pair
    // appears twice, followed by the shop and terminal numbers.
    return "0,S," + kind + ",0," + stamp + "," + stamp + "," + ids + ",0,,,,";
}

// The group is stored zero-based and written plus one. A set menu of zero or less leaves its field
// empty, and the field after the set menus is left empty.
std::string CMenuMasterCsv::MenuLine(int n) const {
    auto menuInt = [&](const char* k) { return m_data.GetInt(key::MenuKey(k, n)); };
    auto menuIntAt = [&](const char* k, int i) { return m_data.GetIntAt(key::MenuKey(k, n), i); };
    std::string line = "2," + Num3(n) + "," + CsvText(m_data.GetMenuNameText(n));
    line += "," + Num(menuInt(key::MenuGroup) + 1);
    for (int k = 1; k <= 4; ++k) line += "," + Num(menuIntAt(key::MenuSalesPrice, k));
    line += menuInt(key::MenuCustmCount) == 1 ? ",1" : ",0";
    line += "," + Num(menuInt(key::MenuPadCount));
    for (int k = 1; k <= 5; ++k) {
        const int set = menuIntAt(key::MenuSetMenu, k);
        line += "," + (set > 0 ? Num3(set) : std::string());
    }
    line += ","; // reserved
    const int taxKind = menuInt(key::MenuTaxKind);
    // When the tax kind is 1 the reduced rate is written as stored; otherwise TAX is divided by
    // 100, so a stored 1000 is written as 10.
    line += "," + Num(taxKind == 1 ? m_data.GetInt(key::ReducedTax) : m_data.GetInt(key::TAX) / 100);
    int value = 0;
    std::string colour;
    // The colour is written as the text of its list item, which ReadS0 turns back into a code with
    // FindColorCode.
    CListItemConfig::GetListItem(m_lists.ColorItems, menuInt(key::MenuKdColor), value, colour);
    line += "," + CsvText(colour);
    line += "," + Num(taxKind);
    return line;
}

std::vector<std::pair<std::string, std::string>> CMenuMasterCsv::BuildAll(const LocalTime& t,
                                                                          int model) const {
    const int term = m_data.GetInt(key::TermNo);
    const int shop = m_data.GetInt(key::ShopCode);
    std::vector<std::pair<std::string, std::string>> files;

    std::vector<std::string> data;
    for (int n = 1; n <= kMenus; ++n) data.push_back(MenuLine(n));
    files.emplace_back(FileName(t, shop, term, "_S000001.csv"),
                       FileOf(S0Columns(), HeaderLine("S0", t, shop, term), data));

    data.clear();
    for (int g = 1; g <= kMenuGroups; ++g)
        data.push_back("2," + Num(g) + "," + CsvText(m_data.GetStringAt(key::NameMenuGroup, g)));
    files.emplace_back(FileName(t, shop, term, "_S100001.csv"),
                       FileOf(S1Columns(), HeaderLine("S1", t, shop, term), data));

    // The account count depends on the model. Each of the four files has one line per account:
    // three time-zone values, then sixteen menu values with v as the outer loop and l as the inner
    // one.
    const int accounts = m_lists.GetAccountCount(model);
    for (int d = 1; d <= 4; ++d) {
        data.clear();
        for (int a = 1; a <= accounts; ++a) {
            std::string line = "2," + Num(a);
            for (int z = 1; z <= 3; ++z) line += "," + Num(m_data.GetInt(key::AccountTimeZoneKey(d, a, z)));
            for (int v = 1; v <= 4; ++v)
                for (int l = 1; l <= 4; ++l) line += "," + Num(m_data.GetInt(key::AccountMenuKey(d, a, l, v)));
            data.push_back(line);
        }
        files.emplace_back(FileName(t, shop, term, "_S200001_" + Num(d) + ".csv"),
                           FileOf(S2Columns(), HeaderLine("S2", t, shop, term), data));
    }

    data.clear();
    for (int z = 1; z <= kZones; ++z) {
        // A zone is stored as "HHMM,HHMM", so "0930,1700" is written as 09:30 and 17:00. An empty
        // zone is written as 0:00 to 0:00, and a short string gives empty parts.
        const std::string zone = m_data.GetStringAt(key::SalesTimeZone, z);
        std::string start = "0:00", end = "0:00";
        if (!zone.empty()) {
            auto part = [&](std::size_t at, std::size_t n) { return at < zone.size() ? zone.substr(at, n) : std::string(); };
            start = part(0, 2) + ":" + part(2, 2);
            end = part(5, 2) + ":" + part(7, 2);
        }
        data.push_back("2," + Num(z) + "," + start + "," + end);
    }
    files.emplace_back(FileName(t, shop, term, "_S300001.csv"),
                       FileOf(S3Columns(), HeaderLine("S3", t, shop, term), data));
    return files;
}

void CMenuMasterCsv::RunOutput(int model) {
    std::string folder;
    // If the dialog is cancelled, nothing is written.
    if (!GetFilePrompt()->BrowseFolder(Sj("保存先フォルダの選択"), folder)) return;
    const LocalTime now = GetClock().Now();
    // Files are written in order, and the first failure stops the loop; files written before it
    // stay on disk.
    for (const auto& [name, bytes] : BuildAll(now, model)) {
        std::string path = folder;
        if (!path.empty() && path.back() != '/') path += '/';
        path += name;
        if (const int err = WriteWholeFile(path, bytes); err != 0) {
            CCommon::ShowFileError(FileCause(err, true), Sj("ファイル保存処理に失敗しました。"));
            return;
        }
    }
    CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION,
                         Sj("設定ファイルのCSV出力が正常終了しました。\n （S0/S1/S2_1,2,3,4/S3）"));
}

// ---------------------------------------------------------------- read

void CMenuMasterCsv::RunRead(int cardUnit) {
    std::string path;
    // If the dialog is cancelled, nothing is read.
    if (!GetFilePrompt()->OpenFile(Sj("ＣＳＶファイル(*.csv)|*.csv||"), "", "", path)) return;
    std::string bytes;
    if (const int err = ReadWholeFile(path, bytes); err != 0) {
        CCommon::ShowFileError(FileCause(err, false), Sj("ファイル読込処理に失敗しました。"));
        return;
    }
    ReadBytes(bytes, cardUnit);
}

int CMenuMasterCsv::ReadBytes(const std::string& bytes, int cardUnit) {
    const Lines lines = SplitLines(bytes);
    std::string kind;
    if (!lines.empty() && !lines[0].empty()) {
        const std::vector<std::string> f = Fields(lines[0]);
        // A kind is taken only when the first three fields are all non-empty. A file that starts
        // with a data line such as "2,001,name" gets the name as its kind and falls through to the
        // headerless S0 reader.
        for (std::size_t i = 0; i < 3 && i < f.size() && !f[i].empty(); ++i)
            if (i == 2) kind = f[i];
    }
    if (kind == "S0") return ReadS0(lines, true, cardUnit);
    if (kind == "S1") return ReadMenuGroups(lines);
    if (kind == "S3") return ReadSalesTimeZones(lines);
    if (kind == "S2") {
        // Account files belong to the account import.
        ShowFault(Fault::Missing, 1, 3);
        return 0;
    }
    return ReadS0(lines, false, cardUnit);
}

int CMenuMasterCsv::ReadS0(const Lines& lines, bool withHeader, int cardUnit) {
    bool skipA = false, skipB = false, hasColour = false, hasTaxKind = false;
    std::size_t first = 0;
    // The column line (the file's second line) decides the layout. Our own S0 column line contains
    // both tax names, so skipA and skipB are both set, which puts colour in column 18 and tax kind
    // in column 19, as MenuLine writes them.
    if (withHeader) {
        static const std::string code = Sj("商品コード"), reserveTax = Sj("予約,消費税"),
                                 tax = Sj("消費税"), colour = Sj("色情報"),
                                 taxColour = Sj("消費税,予約"), taxKind = Sj("税率設定");
        const std::string names = lines.size() > 1 ? lines[1] : std::string();
        skipA = names.find(code) != std::string::npos || names.find(reserveTax) != std::string::npos;
        skipB = names.find(tax) != std::string::npos;
        const std::size_t at = names.find(colour);
        hasColour = (at != std::string::npos && at > 0) || names.find(taxColour) != std::string::npos;
        hasTaxKind = names.find(taxKind) != std::string::npos;
        first = 2;
    }

    std::vector<StagedMenu> staged;
    std::set<int> seen;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        // Only header and data lines are split; every other kind is skipped.
        const std::string_view kind = std::string_view(lines[i]).substr(0, lines[i].find(','));
        if (!kind.empty() && kind != "0" && kind != "2") continue;
        const std::vector<std::string> f = Fields(lines[i]);
        // Columns are 1-based, and a column past the end of the line gives nullptr.
        auto field = [&](std::size_t col) -> const std::string* {
            return col <= f.size() ? &f[col - 1] : nullptr;
        };
        if (f[0].empty()) {
            ShowFault(Fault::Missing, lineNo, 1);
            return 0;
        }
        // A header line met among the data must still name S0 to S3 in its third column.
        if (f[0] == "0") {
            const std::string* k = field(3);
            if (!k || (*k != "S0" && *k != "S1" && *k != "S2" && *k != "S3")) {
                ShowFault(Fault::Missing, lineNo, 3);
                return 0;
            }
            continue;
        }
        if (f[0] != "2") continue;

        // A required number: present, non-empty and within lo..hi.
        int fault = 0, faultCol = 0;
        // The first fault wins: later calls return 0 without reading. A missing or empty field
        // sets fault 1, and a value out of range sets fault 2 but is still returned.
        auto number = [&](std::size_t col, int lo, int hi) {
            const std::string* s = field(col);
            if (fault) return 0;
            if (!s || s->empty()) {
                fault = 1, faultCol = static_cast<int>(col);
                return 0;
            }
            const int v = ReadNumber(*s);
            if (v < lo || v > hi) fault = 2, faultCol = static_cast<int>(col);
            return v;
        };
        StagedMenu row;
        row.menu = number(2, 1, kMenus);
        // A repeated menu number is reported as a missing-data fault in column 2.
        if (!fault && !seen.insert(row.menu).second) fault = 1, faultCol = 2;
        if (!fault) {
            const std::string* name = field(3);
            const std::string wide = name ? WideMenuName(*name) : std::string();
            // The name is made full width, then cut where cp932::CutPoint places it for 54 bytes.
            row.name = wide.substr(0, cp932::CutPoint(wide, kNameBytes));
        }
        row.group = number(4, 1, kMenuGroups) - 1;
        row.prices[0] = number(5, 0, 99999);
        // The standard price must be a multiple of 10 or exactly 99999. For example, 150 passes
        // and 155 faults at column 5. Prices A to C are checked after all lines are read.
        if (!fault && row.prices[0] % 10 != 0 && row.prices[0] != 99999) fault = 2, faultCol = 5;
        for (std::size_t k = 1; k < 4; ++k) row.prices[k] = number(5 + k, 0, 99999);
        row.customer = number(9, 0, 1);
        row.pad = number(10, 1, 99);
        for (std::size_t k = 0; k < 5 && !fault; ++k) {
            const std::string* s = field(11 + k);
            // An empty field, "ffff" or "FFFF" leaves the set menu at 0; otherwise 0..300 is
            // accepted.
            if (!s || s->empty() || *s == "ffff" || *s == "FFFF") continue;
            row.setMenus[k] = ReadNumber(*s);
            if (row.setMenus[k] < 0 || row.setMenus[k] > kMenus) fault = 2, faultCol = static_cast<int>(11 + k);
        }
        std::size_t col = 16 + (skipA ? 1 : 0) + (skipB ? 1 : 0);
        if (!fault && hasColour) {
            const std::string* s = field(col++);
            // Colour text that is not found is stored as code 0.
            const int code = s ? m_lists.FindColorCode(*s) : -1;
            row.colour = code < 0 ? 0 : code;
        }
        if (!fault && hasTaxKind) {
            const std::string* s = field(col);
            row.taxKind = s ? ReadNumber(*s) : 0;
            // A bad tax kind is reported at column 19 whichever column it was actually read from.
            if (row.taxKind != 0 && row.taxKind != 1) fault = 2, faultCol = 19;
        }
        if (fault) {
            ShowFault(fault == 1 ? Fault::Missing : Fault::Range, lineNo, faultCol);
            return 0;
        }
        staged.push_back(std::move(row));
    }

    // Only the first row with a price A to C that is not a multiple of 10, and with none of them
    // at 99999, is acted on. For example, {100,105,100,100} triggers the check, while
    // {100,105,99999,100} is skipped. A card unit below 3 refuses the file; otherwise the user is
    // asked once, and answering yes keeps every row.
    for (const StagedMenu& row : staged) {
        const auto& p = row.prices;
        const bool oneYen = p[1] % 10 != 0 || p[2] % 10 != 0 || p[3] % 10 != 0;
        const bool open = p[1] == 99999 || p[2] == 99999 || p[3] == 99999;
        if (!oneYen || open) continue;
        if (cardUnit < 3) {
            CCommon::ShowMessage(0, MB_OK, MB_ICONSTOP,
                                 Sj("決済方法がＩＣカードでないのに、価格Ａ、価格Ｂ、価格Ｃの何れかに１円単位の入力があります。"));
            return 0;
        }
        if (CCommon::ShowMessage(0, MB_YESNO, MB_ICONEXCLAMATION,
                                 Sj("価格Ａ、価格Ｂ、価格Ｃの何れかに１円単位の入力値があります。読込み処理を継続しますか？")) != IDYES)
            return 0;
        break;
    }

    // Only menus named in the file are changed, and the host menu number of each of them is reset
    // to 0.
    for (const StagedMenu& row : staged) {
        const int n = row.menu;
        std::vector<TYPE_MENU_CHAR> cells;
        CCommon::StringToMenuChars(row.name, static_cast<int>(kNameBytes / 2), cells);
        m_data.SetCharRecord(key::MenuKey(key::MenuName, n), cells, 1);
        m_data.SetInt(key::MenuKey(key::MenuGroup, n), row.group, 1);
        for (int k = 0; k < 4; ++k)
            m_data.SetIntAt(key::MenuKey(key::MenuSalesPrice, n), k + 1, row.prices[static_cast<std::size_t>(k)], 1);
        m_data.SetInt(key::MenuKey(key::MenuCustmCount, n), row.customer, 1);
        m_data.SetInt(key::MenuKey(key::MenuPadCount, n), row.pad, 1);
        for (int k = 0; k < 5; ++k)
            m_data.SetIntAt(key::MenuKey(key::MenuSetMenu, n), k + 1, row.setMenus[static_cast<std::size_t>(k)], 1);
        m_data.SetInt(key::MenuKey(key::MenuKdColor, n), row.colour, 0);
        m_data.SetInt(key::MenuKey(key::MenuHostMenuNo, n), 0, 0);
        m_data.SetInt(key::MenuKey(key::MenuTaxKind, n), row.taxKind, 0);
    }
    CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, Sj("メニューマスター読込が正常終了しました。"));
    return 1;
}

int CMenuMasterCsv::ReadMenuGroups(const Lines& lines) {
    static const std::string lead = Sj("メニューグループ設定設定データが異常です。");
    if (lines.size() < 2) {
        ShowFault(lead, 2, 1);
        return 0;
    }
    std::array<std::string, kMenuGroups> names;
    for (int k = 1; k <= kMenuGroups; ++k) {
        const std::size_t i = static_cast<std::size_t>(k) + 1;
        const int lineNo = k + 2;
        if (i >= lines.size()) {
            ShowFault(lead, lineNo, 1);
            return 0;
        }
        const std::vector<std::string> f = Fields(lines[i]);
        if (f.size() < 2 || ReadNumber(f[1]) != k) {
            ShowFault(lead, lineNo, 2);
            return 0;
        }
        if (f.size() < 3) {
            ShowFault(lead, lineNo, 3);
            return 0;
        }
        const std::string wide = CCommon::MapString(f[2], LCMAP_FULLWIDTH);
        names[static_cast<std::size_t>(k - 1)] = wide.substr(0, cp932::CutPoint(wide, kGroupNameBytes));
    }
    for (int k = 1; k <= kMenuGroups; ++k)
        m_data.SetStringAt(key::NameMenuGroup, k, names[static_cast<std::size_t>(k - 1)], 0);
    m_lists.BuildMenuGroupList();
    CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, Sj("メニューグループ設定読込が正常終了しました。"));
    return 1;
}

// Returns 0 for valid times, 2 when all four parts are "FF" (an unset zone), or 1 with column set
// to 3 for a start fault or 4 for an end fault. Hours take one or two characters and minutes
// exactly two.
int CMenuMasterCsv::CheckTimeZonePair(const std::string& sh, const std::string& sm,
                                      const std::string& eh, const std::string& em, int& column) {
    const std::array<const std::string*, 4> parts = {&sh, &sm, &eh, &em};
    if (sh.empty() || sm.empty() || eh.empty() || em.empty()) {
        column = !sh.empty() && !sm.empty() ? 4 : 3;
        return 1;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t len = parts[i]->size();
        const bool minute = i % 2 == 1;
        if (minute ? len != 2 : (len < 1 || len > 2)) {
            column = i < 2 ? 3 : 4;
            return 1;
        }
    }
    auto badZero = [](const std::string& s) {
        // A part that reads as 0 must be literally "0", "00" or "FF", so "0x" is rejected. "FF"
        // reads as 0 and therefore passes the range check.
        return ReadNumber(s) == 0 && s != "0" && s != "00" && s != "FF";
    };
    for (int side = 0; side < 2; ++side) {
        const std::string& h = *parts[static_cast<std::size_t>(side * 2)];
        const std::string& m = *parts[static_cast<std::size_t>(side * 2 + 1)];
        const int hv = ReadNumber(h), mv = ReadNumber(m);
        if (badZero(h) || badZero(m) || hv < 0 || hv > 23 || mv < 0 || mv > 59) {
            column = side == 0 ? 3 : 4;
            return 1;
        }
    }
    int ff = 0, lastOther = -1;
    for (int i = 0; i < 4; ++i) {
        if (*parts[static_cast<std::size_t>(i)] == "FF") ++ff;
        else lastOther = i;
    }
    if (ff == 4) return 2;
    if (ff == 0) return 0;
    // A mix of "FF" and numbers faults at the column of the last numeric part. For example, FF:FF
    // to 17:00 faults at column 4.
    column = lastOther >= 2 ? 4 : 3;
    return 1;
}

int CMenuMasterCsv::ReadSalesTimeZones(const Lines& lines) {
    static const std::string lead = Sj("販売時間帯設定設定データが異常です。");
    if (lines.size() < 2) {
        ShowFault(lead, 2, 1);
        return 0;
    }
    // "FFFF" gives "FF" for both parts, and "9:30" gives "9" and "30". "930" leaves the minutes
    // empty, which then faults, and a third part such as ":00" is dropped.
    auto split = [](const std::string& t, std::string& h, std::string& m) {
        if (t == "FFFF") {
            h = m = "FF";
            return;
        }
        const std::size_t c1 = t.find(':');
        h = t.substr(0, c1);
        m.clear();
        if (c1 == std::string::npos) return;
        const std::size_t c2 = t.find(':', c1 + 1);
        m = t.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
    };
    std::array<std::string, kZones> zones;
    for (int z = 1; z <= kZones; ++z) {
        const std::size_t i = static_cast<std::size_t>(z) + 1;
        const int lineNo = z + 2;
        if (i >= lines.size()) {
            ShowFault(lead, lineNo, 1);
            return 0;
        }
        const std::vector<std::string> f = Fields(lines[i]);
        if (f.size() < 2 || ReadNumber(f[1]) != z) {
            ShowFault(lead, lineNo, 2);
            return 0;
        }
        std::string sh, sm, eh, em;
        split(f.size() > 2 ? f[2] : std::string(), sh, sm);
        split(f.size() > 3 ? f[3] : std::string(), eh, em);
        int column = 0;
        const int result = CheckTimeZonePair(sh, sm, eh, em, column);
        if (result == 1) {
            ShowFault(lead, lineNo, column);
            return 0;
        }
        zones[static_cast<std::size_t>(z - 1)] =
            result == 2 ? std::string() : Pad2(sh) + Pad2(sm) + "," + Pad2(eh) + Pad2(em);
    }
    for (int z = 1; z <= kZones; ++z)
        m_data.SetStringAt(key::SalesTimeZone, z, zones[static_cast<std::size_t>(z - 1)], 0);
    CCommon::ShowMessage(0, MB_OK, MB_ICONINFORMATION, Sj("販売時間帯設定読込が正常終了しました。"));
    return 1;
}
