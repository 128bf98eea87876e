// Text fields of settings files: character records and plain texts as fixed
// arrays of 16-bit codes.
#include "files/file_io.h"

#include "files/block_fields.h"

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

// The code of a cell of a variable's run after its head (ParameterIndex k >= 1).
int ParameterCode(int k, std::string_view parameter, int previous) {
    // The three-digit terminal number is the first generation's form and
    // travels without a value.
    if (k == 1 && previous == kTerminalNumber && parameter.size() >= 4 && parameter[3] == '3')
        return kNoParameter;
    if (k < 1 || k > 3)
        return kNoParameter;
    // Two digits per field, field 0 the width.
    const auto at = 2 * static_cast<std::size_t>(k);
    const int v = at < parameter.size() ? CCommon::StringToInt(parameter.substr(at, 2)) : 0;
    if (v == 0)
        return kNoParameter;
    return (kFirstParameter + v) & 0xFFFF;
}

// A vector of cells read through the interface of CCharRecordView, so that
// records from the store and records in hand are written by the same code.
class CellVector {
  public:
    explicit CellVector(const std::vector<TYPE_MENU_CHAR>& cells) : m_cells(cells) {}
    std::size_t Size() const { return m_cells.size(); }
    bool HasCell(std::size_t i) const { return i < m_cells.size(); }
    int CharType(std::size_t i) const { return m_cells[i].CharType; }
    std::string_view Char(std::size_t i) const { return m_cells[i].Char; }
    int Font(std::size_t i) const { return m_cells[i].Font; }
    int YTimes(std::size_t i) const { return m_cells[i].YTimes; }
    int XTimes(std::size_t i) const { return m_cells[i].XTimes; }
    int Reverse(std::size_t i) const { return m_cells[i].Reverse; }
    std::string_view Parameter(std::size_t i) const { return m_cells[i].Parameter; }
    int ParameterIndex(std::size_t i) const { return m_cells[i].ParameterIndex; }
    int ReturnPitch(std::size_t i) const { return m_cells[i].ReturnPitch; }

  private:
    const std::vector<TYPE_MENU_CHAR>& m_cells;
};

// The code and attribute word of each cell up to the end of the text, then
// filler. Each field of the record is read in rising cell order.
template <class Record>
int WriteCells(CFileIO& io, CArchiveWriter& ar, const CListItemConfig& l, Record& record, int count,
               bool withAttributes) {
    using block_fields::ListValue;
    int previous = 0;
    int i = 0;
    while (i < count) {
        const auto s = static_cast<std::size_t>(i++);
        // A record shorter than the field without its empty cell ends where it ends.
        int code = cell_code::kEmpty;
        int attribute = 0;
        if (record.HasCell(s)) {
            const int type = record.CharType(s);
            const int index = type == 2 ? record.ParameterIndex(s) : 0;
            code = index == 0 ? CDataConfig::GetCellCode(type, record.Char(s))
                              : ParameterCode(index, record.Parameter(s), previous);
            if (code == cell_code::kLineBreak) {
                attribute =
                    (ListValue(l.ReturnPitchItems, record.ReturnPitch(s)) << kPitchShift) & 0xFFFF;
            } else if (code != cell_code::kEmpty) {
                attribute = (ListValue(l.ReverseItems, record.Reverse(s)) & 1) |
                            (ListValue(l.FontSizeItems, record.Font(s)) & 1) << 1 |
                            (ListValue(l.XTimesItems, record.XTimes(s)) & 7) << 2 |
                            (ListValue(l.YTimesItems, record.YTimes(s)) & 7) << 5;
            }
        }
        if (withAttributes && io.WriteShort(ar, attribute) != 0)
            return -1;
        if (io.WriteShort(ar, code) != 0)
            return -1;
        if (code == cell_code::kEmpty)
            break;
        previous = code;
    }
    // The rest of the field is filler words, attribute and code: all bytes 0xFF.
    static_assert(kFiller == 0xFFFF);
    if (i >= count)
        return 0;
    const auto rest = static_cast<std::size_t>(count - i) * (withAttributes ? 4 : 2);
    return io.WriteRepeated(ar, 0xFF, rest);
}

// 1 when a cell other than the last is a terminal-number variable that the
// first generation cannot carry.
template <class Record> int NeedsTerminalNumberOfFourDigits(Record& record) {
    // The last cell is the record's terminating empty cell.
    for (std::size_t i = 0; i + 1 < record.Size(); ++i) {
        const std::string_view ch = record.Char(i);
        if (ch.empty() || record.CharType(i) == 0 || record.ParameterIndex(i) != 0)
            continue;
        if (CCommon::HexToInt(ch) != kTerminalNumber)
            continue;
        // The first generation knows only the three-digit terminal number; a
        // Parameter too short to say so counts as needing more.
        const std::string_view parameter = record.Parameter(i);
        if (parameter.size() < 4 || parameter[3] != '3')
            return 1;
    }
    return 0;
}

} // namespace

int CFileIO::WriteText(CArchiveWriter& ar, const std::vector<TYPE_MENU_CHAR>& record, int count,
                       bool withAttributes) {
    CellVector cells(record);
    return WriteCells(*this, ar, m_lists, cells, count, withAttributes);
}

int CFileIO::WriteText(CArchiveWriter& ar, CCharRecordView record, int count, bool withAttributes) {
    return WriteCells(*this, ar, m_lists, record, count, withAttributes);
}

int CFileIO::NeedsSecondGeneration(const std::vector<TYPE_MENU_CHAR>& record) {
    CellVector cells(record);
    return NeedsTerminalNumberOfFourDigits(cells);
}

int CFileIO::NeedsSecondGeneration(CCharRecordView record) {
    return NeedsTerminalNumberOfFourDigits(record);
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
