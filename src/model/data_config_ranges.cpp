// The range table of the settings store: the input rule of each key family and
// the hint text a screen shows beside the field.
#include "model/data_config.h"

#include "model/common.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

enum class Shape { None, Numeric, Text };

// A row split into its fields; a row of the wrong shape is no rule at all.
struct ParsedRow {
    Shape shape = Shape::None;
    std::vector<std::string> fields;

    // Does not check the index; callers only ask for fields that the row's shape guarantees, or
    // field 0 after the empty check.
    int Field(std::size_t i) const { return CCommon::StringToInt(fields[i]); }
};

ParsedRow Parse(const StringMap& ranges, std::string_view key) {
    ParsedRow row;
    const auto it = ranges.find(key);
    if (it == ranges.end()) return row;
    CCommon::SplitString(it->second, ",", row.fields);
    if (row.fields.empty()) return row;
    // Kind 2 marks a text row of three fields (kind, max bytes, label). Any other kind needs five
    // fields (kind, min, max, step, label). A label holding a comma adds fields, and the row then
    // gets no shape.
    const bool textKind = row.Field(0) == 2;
    if (row.fields.size() == 5 && !textKind) row.shape = Shape::Numeric;
    if (row.fields.size() == 3 && textKind) row.shape = Shape::Text;
    return row;
}

// Gives 0 for a missing row or for any row that is not numeric.
int NumericField(const StringMap& ranges, std::string_view key, std::size_t i) {
    const ParsedRow row = Parse(ranges, key);
    return row.shape == Shape::Numeric ? row.Field(i) : 0;
}

} // namespace

// Writes "kind,min,max,step,label" and replaces any row already held for the key.
void CDataConfig::SetRange(std::string_view key, int kind, int min, int max, int step,
                           std::string_view label) {
    std::string row = std::to_string(kind) + "," + std::to_string(min) + "," +
                      std::to_string(max) + "," + std::to_string(step) + ",";
    row += label;
    m_ranges.insert_or_assign(std::string(key), std::move(row));
}

void CDataConfig::SetTextRange(std::string_view key, int kind, int maxBytes,
                               std::string_view label) {
    std::string row = std::to_string(kind) + "," + std::to_string(maxBytes) + ",";
    row += label;
    m_ranges.insert_or_assign(std::string(key), std::move(row));
}

// Any kind other than 1, and any missing or text row, reads as 0.
int CDataConfig::GetRangeKind(std::string_view key) const {
    return NumericField(m_ranges, key, 0) == 1 ? 1 : 0;
}

int CDataConfig::GetRangeMin(std::string_view key) const { return NumericField(m_ranges, key, 1); }

int CDataConfig::GetRangeMax(std::string_view key) const { return NumericField(m_ranges, key, 2); }

int CDataConfig::GetRangeStep(std::string_view key) const {
    return NumericField(m_ranges, key, 3);
}

int CDataConfig::GetTextMaxBytes(std::string_view key) const {
    const ParsedRow row = Parse(m_ranges, key);
    return row.shape == Shape::Text ? row.Field(1) : 0;
}

// Gives an empty text for a missing or malformed row.
std::string CDataConfig::GetRangeHint(std::string_view key) const {
    static const std::string open = "（"_sj;
    static const std::string to = "～"_sj;
    static const std::string close = "）"_sj;
    static const std::string wideOpen = "（全角"_sj;
    static const std::string wideClose = "文字まで）"_sj;

    const ParsedRow row = Parse(m_ranges, key);
    if (row.shape == Shape::Text)
        return wideOpen + CCommon::MapNumber(row.Field(1) / 2, LCMAP_FULLWIDTH) + wideClose;
    if (row.shape != Shape::Numeric) return {};

    const int kind = row.Field(0);
    const std::string& label = row.fields[4];
    const std::string maxText = std::to_string(row.Field(2));
    if (kind == 0) return label + open + std::to_string(row.Field(1)) + to + maxText + close;
    // Numeric kinds other than 0 and 1 get no hint.
    if (kind != 1) return {};
    // A code shows its minimum with as many digits as the maximum has.
    char padded[16];
    // With min 1 and max 999, the padded "0000000001" keeps its last three digits, so the hint
    // reads label, then "（001～999）".
    std::snprintf(padded, sizeof padded, "%010d", row.Field(1));
    const std::string minPadded = padded;
    const std::size_t n = std::min(maxText.size(), minPadded.size());
    return label + open + minPadded.substr(minPadded.size() - n) + to + maxText + close;
}
