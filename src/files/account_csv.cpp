/*
 * Checks an account CSV whole before anything is stored, then writes its rows into one day class.
 * Parse cuts the bytes into lines, checks the header, and keeps each line whose first field is "2"
 * as a row of an account number, three time-zone values of 0..10 and sixteen menu values of
 * 0..300. At the first fault it clears the rows and returns -1 with a message naming the line and
 * column. Store writes only the rows Parse kept.
 */
#include "files/account_csv.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "platform/cp932.h"

#include <climits>
#include <set>

namespace {

const std::string& MissingText() {
    static const std::string text = "設定データが異常です。"_sj;
    return text;
}

const std::string& RangeText() {
    static const std::string text = "設定データの入力範囲が異常です。"_sj;
    return text;
}

// The message is `lead`, then the line number, then a fixed suffix; FieldText adds the column
// number and its own suffix.
std::string LineText(const std::string& lead, int line) {
    static const std::string row = "行目"_sj;
    return lead + std::to_string(line) + row;
}

std::string FieldText(const std::string& lead, int line, int column) {
    static const std::string col = "項目目"_sj;
    return LineText(lead, line) + std::to_string(column) + col;
}

// An empty line gives one empty field, so fields[0] always exists; "a,,b," gives four fields, the
// second and fourth empty.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// The usual decimal reading: leading blanks, an optional sign, the leading
// digits; anything else ends the number. Saturates instead of overflowing.
long long ReadDecimal(std::string_view text) {
    // Once the value reaches INT_MAX, later digits are ignored, so the result stays below 10 *
    // INT_MAX + 10 and fits a long long; "  -12x" reads -12.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value < INT_MAX) value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// A value field: a value that reads as 0 must be written exactly "0", so "00"
// or a text without digits is out of range.
bool InRange(std::string_view field, int max, int& value) {
    const long long read = ReadDecimal(field);
    // A field that reads as 5 may still carry leading blanks or trailing text: " 5" and "5x" both
    // give 5.
    if (read == 0 && field != "0") return false;
    if (read < 0 || read > max) return false;
    value = static_cast<int>(read);
    return true;
}

constexpr int kMaxTimeZone = 10;
constexpr int kMaxMenu = 300;

} // namespace

int CAccountCsv::AcceptedCount(int model) {
    switch (model) {
    case 1: return 72;
    case 2: return 64;
    case 3: return 36;
    default: return 0;
    }
}

int CAccountCsv::Parse(std::string_view bytes, int acceptedCount, std::string& errorSj) {
    m_rows.clear();
    std::vector<std::string_view> lines;
    // A final line without a newline is still taken, and a trailing newline adds no empty line.
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }

    auto fail = [&](std::string text) {
        m_rows.clear();
        errorSj = std::move(text);
        return -1;
    };

    std::size_t first = 0; // index of the first line that may hold data
    if (!lines.empty() && !lines[0].empty()) {
        const auto header = SplitFields(lines[0]);
        bool complete = header.size() >= 3;
        for (std::size_t i = 0; complete && i < 3; ++i) complete = !header[i].empty();
        if (!complete || header[2] != "S2") return fail(LineText(RangeText(), 1));
        first = 2; // the column-name line is not looked at
    } else if (!lines.empty()) {
        first = 1;
    }

    std::set<int> seen;
    for (std::size_t i = first; i < lines.size(); ++i) {
        // r is the one-based line number used in messages.
        const int r = static_cast<int>(i) + 1;
        const auto fields = SplitFields(lines[i]);
        // After acceptedCount rows, any later line whose first field is not "9" is refused at
        // column 1; with 36 rows kept, a 37th line fails, as does an empty line.
        if (static_cast<int>(m_rows.size()) >= acceptedCount && fields[0] != "9")
            return fail(FieldText(RangeText(), r, 1));
        if (fields[0].empty()) return fail(FieldText(MissingText(), r, 1));
        // Lines whose first field is "9" or any other non-empty value but "2" are skipped.
        if (fields[0] != "2") continue;

        Row row;
        if (fields.size() < 2 || fields[1].empty()) return fail(FieldText(MissingText(), r, 2));
        const long long account = ReadDecimal(fields[1]);
        // Read by ReadDecimal, not InRange, so "07" is taken as account 7.
        if (account < 1 || account > acceptedCount) return fail(FieldText(RangeText(), r, 2));
        row.account = static_cast<int>(account);
        // A repeated account number is refused at column 2.
        if (!seen.insert(row.account).second) return fail(FieldText(MissingText(), r, 2));

        // Columns 3..5 are time zones and 6..21 menus; column c is at index c - 1, and fields past
        // column 21 are ignored.
        for (int c = 3; c <= 21; ++c) {
            const std::size_t at = static_cast<std::size_t>(c - 1);
            if (fields.size() <= at || fields[at].empty())
                return fail(FieldText(MissingText(), r, c));
            const bool zone = c <= 5;
            int value = 0;
            if (!InRange(fields[at], zone ? kMaxTimeZone : kMaxMenu, value))
                return fail(FieldText(RangeText(), r, c));
            if (zone)
                row.timeZones[static_cast<std::size_t>(c - 3)] = value;
            else
                row.menus[static_cast<std::size_t>(c - 6)] = value;
        }
        m_rows.push_back(row);
    }
    return 0;
}

void CAccountCsv::Store(CDataConfig& data, int dayClass, int storedCount) const {
    for (const Row& row : m_rows) {
        if (row.account > storedCount) continue;
        for (int z = 1; z <= kTimeZones; ++z)
            data.SetInt(key::AccountTimeZoneKey(dayClass, row.account, z),
                        row.timeZones[static_cast<std::size_t>(z - 1)], 0);
        // Menus are division-major: division 2, level 3 takes menus[6].
        for (int v = 1; v <= 4; ++v)
            for (int l = 1; l <= 4; ++l)
                data.SetInt(key::AccountMenuKey(dayClass, row.account, l, v),
                            row.menus[static_cast<std::size_t>((v - 1) * 4 + (l - 1))], 0);
    }
}
