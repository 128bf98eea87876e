// Text fields of settings files: character records and plain texts as fixed
// arrays of 16-bit codes.
#include "files/file_io.h"

#include "model/char_cell.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/list_item_config.h"
#include "platform/cp932.h"
#include "platform/lcmap.h"

#include <cstdio>

namespace {

constexpr int kFiller = 0xFFFF;
constexpr int kFirstParameter = 0xFEA0;
constexpr int kNoParameter = 0xFEFE;
constexpr int kLastRunVariable = 0xF17A; // the reader opens runs up to here
constexpr int kTerminalNumber = 0xF156;
constexpr int kPitchShift = 12;
constexpr int kNoPitch = 255;
constexpr std::uint16_t kPlainAttribute = 2; // 24-dot font, 1.0 x 1.0, no reverse
constexpr int kFullWidthBlank = 0x8140;

int ListValue(const SettingList& list, int position) {
    int value = 0;
    std::string text;
    CListItemConfig::GetListItem(list, position, value, text);
    return value;
}

// The code of a cell of a variable's run after its head (ParameterIndex k >= 1).
int ParameterCode(const TYPE_MENU_CHAR& cell, int previous) {
    const int k = cell.ParameterIndex;
    // The three-digit terminal number is the first generation's form and
    // travels without a value.
    if (k == 1 && previous == kTerminalNumber && cell.Parameter.size() >= 4 &&
        cell.Parameter[3] == '3')
        return kNoParameter;
    if (k < 1 || k > 3)
        return kNoParameter;
    std::vector<int> fields; // field 0 is the width
    CCommon::SplitFixedToInts(cell.Parameter, 2, fields);
    const int v = static_cast<std::size_t>(k) < fields.size() ? fields[static_cast<std::size_t>(k)] : 0;
    if (v == 0)
        return kNoParameter;
    return (kFirstParameter + v) & 0xFFFF;
}

} // namespace

int CFileIO::WriteText(CArchiveWriter& ar, const std::vector<TYPE_MENU_CHAR>& record, int count,
                       bool withAttributes) {
    const CListItemConfig& l = m_lists;
    int previous = 0;
    bool ended = false;
    const TYPE_MENU_CHAR empty{};
    for (int i = 0; i < count; ++i) {
        int attribute = kFiller;
        int code = kFiller;
        if (!ended) {
            // A record shorter than the field without its empty cell ends where it ends.
            const TYPE_MENU_CHAR& cell =
                static_cast<std::size_t>(i) < record.size() ? record[static_cast<std::size_t>(i)] : empty;
            code = (cell.CharType != 2 || cell.ParameterIndex == 0) ? CDataConfig::GetCellCode(cell)
                                                                     : ParameterCode(cell, previous);
            if (code == cell_code::kEmpty) {
                attribute = 0;
            } else if (code == cell_code::kLineBreak) {
                attribute = (ListValue(l.ReturnPitchItems, cell.ReturnPitch) << kPitchShift) & 0xFFFF;
            } else {
                attribute = (ListValue(l.ReverseItems, cell.Reverse) & 1) |
                            (ListValue(l.FontSizeItems, cell.Font) & 1) << 1 |
                            (ListValue(l.XTimesItems, cell.XTimes) & 7) << 2 |
                            (ListValue(l.YTimesItems, cell.YTimes) & 7) << 5;
            }
        }
        if (withAttributes && WriteShort(ar, attribute) != 0)
            return -1;
        if (WriteShort(ar, code) != 0)
            return -1;
        if (!ended) {
            ended = code == cell_code::kEmpty;
            previous = code;
        }
    }
    return 0;
}

int CFileIO::ReadText(CArchiveReader& ar, std::vector<TYPE_MENU_CHAR>& record, int count,
                      bool withAttributes) {
    // The cells are decoded in place: a record's vector keeps its cells and
    // their strings from text to text.
    record.resize(count > 0 ? static_cast<std::size_t>(count) : 0);

    // The open run of a character variable: its code (0 none), first cell,
    // parameter cells so far and parameter value.
    int runCode = 0;
    int runStart = 0;
    int n = 0;
    int value = 0;
    auto closeRun = [&] {
        if (runCode == 0)
            return;
        char text[32];
        std::snprintf(text, sizeof text, "%02d%06d", n + 1, value);
        for (int c = runStart; c <= runStart + n && c < count; ++c)
            record[static_cast<std::size_t>(c)].Parameter = text;
        runCode = 0;
    };
    // Sets every field of the cell.
    auto store = [&](int slot, std::uint16_t attribute, int code, int index) {
        TYPE_MENU_CHAR& cell = record[static_cast<std::size_t>(slot)];
        m_data.DecodeCharCell(static_cast<std::uint32_t>(attribute) << 16 | static_cast<std::uint32_t>(code),
                              cell);
        cell.Parameter.assign("01000000");
        cell.ParameterIndex = index;
        cell.BitmapID = CDataConfig::GetCellBitmapId(cell.CharType, code, index);
        cell.ReturnPitch = code == cell_code::kLineBreak
                               ? CListItemConfig::FindValueIndex(m_lists.ReturnPitchItems,
                                                                 attribute >> kPitchShift, kNoPitch)
                               : 0;
    };

    // The field's words in one read; reading past the end of the data
    // throws before anything is decoded.
    const std::size_t width = withAttributes ? 4 : 2;
    thread_local std::vector<std::uint8_t> raw;
    raw.resize(record.size() * width);
    ar.GetBytes(raw.data(), raw.size());
    auto word = [&](std::size_t at) {
        return static_cast<std::uint16_t>(raw[at] << 8 | raw[at + 1]);
    };

    // Every slot before the end of the text is stored; the rest are empty cells.
    int stored = count;
    for (int j = 0; j < count; ++j) {
        const std::size_t at = static_cast<std::size_t>(j) * width;
        const std::uint16_t attribute = withAttributes ? word(at) : kPlainAttribute;
        const int code = word(at + width - 2);
        if (code == cell_code::kEmpty) {
            closeRun();
            stored = j;
            break; // the rest of the field is ignored
        }
        if (code >= cell_code::kFirstVariable && code <= kLastRunVariable) {
            closeRun();
            runCode = code;
            runStart = j;
            n = 0;
            value = code == kTerminalNumber ? 10000 : 0; // no parameter: one digit
            store(j, attribute, code, 0);
        } else if (code >= kFirstParameter && code <= kNoParameter) {
            if (runCode == 0) {
                // Never written by this tool: a cell without a variable.
                store(j, attribute, 0, 0);
                continue;
            }
            ++n;
            if (n == 1 && runCode == kTerminalNumber) {
                value = (code == kNoParameter ? 3 : code - kFirstParameter) * 10000;
            } else if (n <= 3 && code != kNoParameter) {
                static constexpr int kWeights[] = {10000, 100, 1};
                value += (code - kFirstParameter) * kWeights[n - 1];
            }
            store(j, attribute, runCode, n);
        } else {
            closeRun();
            store(j, attribute, code, 0);
        }
    }
    if (stored == count)
        closeRun();
    for (int j = stored; j < count; ++j)
        ClearMenuChar(record[static_cast<std::size_t>(j)]);
    return 0;
}

int CFileIO::WritePlainText(CArchiveWriter& ar, const std::string& text, int count) {
    // Full width first, so that every slot holds one whole character.
    const std::string wide = CCommon::MapString(text, LCMAP_FULLWIDTH);
    std::vector<int> codes;
    for (std::size_t p = 0; p < wide.size() && codes.size() < static_cast<std::size_t>(count);) {
        const auto lead = static_cast<unsigned char>(wide[p]);
        if (cp932::IsLeadByte(lead)) {
            if (p + 1 >= wide.size())
                break; // half a character at the end is lost
            codes.push_back(lead << 8 | static_cast<unsigned char>(wide[p + 1]));
            p += 2;
        } else {
            // A byte that has no full-width form keeps its place as a blank.
            codes.push_back(kFullWidthBlank);
            ++p;
        }
    }
    for (int i = 0; i < count; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const int code = s < codes.size() ? codes[s] : s == codes.size() ? cell_code::kEmpty : kFiller;
        if (WriteShort(ar, code) != 0)
            return -1;
    }
    return 0;
}

int CFileIO::ReadPlainText(CArchiveReader& ar, std::string& text, int count) {
    text.clear();
    bool ended = false;
    for (int i = 0; i < count; ++i) {
        std::uint16_t code = 0;
        ReadShort(ar, code);
        if (ended || code == cell_code::kEmpty) {
            ended = true;
            continue;
        }
        text.push_back(static_cast<char>(code >> 8));
        text.push_back(static_cast<char>(code & 0xFF));
    }
    return 0;
}
