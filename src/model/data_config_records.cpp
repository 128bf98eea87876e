// Character records: arrays of cells kept in the store as ten comma lists,
// and the conversions between a cell and the codes of settings files.
#include "model/data_config.h"

#include "model/char_cell.h"
#include "model/char_record_view.h"
#include "model/common.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "model/variable_config.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

using Cells = std::vector<TYPE_MENU_CHAR>;

constexpr std::size_t kFields = key::kRecordSuffixes.size();
using enum CCharRecordView::Field;
static_assert(kReturnPitch + 1 == kFields && kFields == CCharRecordView::kFields);

constexpr int kMenus = 300;
constexpr int kLineCells = 27;
constexpr char kFullWidthBlank[] = "\x81\x40";

// Most fields are bytes; the store holds them as such, whatever was put in.
int Byte(int value) { return static_cast<unsigned char>(value); }

// The ten keys of one record, composed into buffers that keep their capacity
// from record to record: reading and writing whole files touches thousands.
struct RecordKeySet {
    std::array<std::string, kFields> keys;
    void Compose(std::string_view key, const int* index) {
        char number[16];
        std::size_t digits = 0;
        if (index) {
            const auto r = std::to_chars(number, number + sizeof number, *index);
            digits = static_cast<std::size_t>(r.ptr - number);
        }
        for (std::size_t f = 0; f < kFields; ++f) {
            std::string& k = keys[f];
            k.assign(key);
            k.append(key::kRecordSuffixes[f]);
            k.append(number, digits);
        }
    }
};

RecordKeySet& ScratchKeys(std::string_view key, const int* index) {
    thread_local RecordKeySet set;
    set.Compose(key, index);
    return set;
}

// The decimal texts of 0 to 255, the values of most fields.
struct ByteTexts {
    std::array<char, 256 * 4> text{};
    std::array<std::uint8_t, 256> length{};
    ByteTexts() {
        for (int v = 0; v < 256; ++v) {
            char* at = &text[static_cast<std::size_t>(v) * 4];
            length[static_cast<std::size_t>(v)] =
                static_cast<std::uint8_t>(std::to_chars(at, at + 4, v).ptr - at);
        }
    }
};

// Formats cells into the ten lists through one pointer per list, each into a
// buffer at least as long as the longest text the cells can give: no per-item
// appends, and no per-field tests or loops in the cell's path.
class ListWriter {
  public:
    explicit ListWriter(std::array<char*, kFields>& at) : m_at(at), m_bytes(Bytes()) {}
    void Cell(const TYPE_MENU_CHAR& c) {
        PutByte(kCharType, Byte(c.CharType));
        PutText(kChar, c.Char);
        PutByte(kFont, Byte(c.Font));
        PutByte(kYTimes, Byte(c.YTimes));
        PutByte(kXTimes, Byte(c.XTimes));
        PutByte(kReverse, Byte(c.Reverse));
        PutText(kParameter, c.Parameter);
        PutByte(kParameterIndex, Byte(c.ParameterIndex));
        PutNumber(kBitmapId, c.BitmapID);
        PutByte(kReturnPitch, Byte(c.ReturnPitch));
    }
    void Commas() { Commas(std::make_index_sequence<kFields>{}); }
    static constexpr std::size_t kNumberRoom = 12; // "-2147483648,"

  private:
    static const ByteTexts& Bytes() {
        static const ByteTexts bytes;
        return bytes;
    }
    void PutByte(std::size_t f, int value) {
        const auto v = static_cast<std::size_t>(value);
        std::memcpy(m_at[f], &m_bytes.text[v * 4], 4);
        m_at[f] += m_bytes.length[v];
    }
    void PutText(std::size_t f, const std::string& t) {
        std::memcpy(m_at[f], t.data(), t.size());
        m_at[f] += t.size();
    }
    void PutNumber(std::size_t f, int value) {
        if (static_cast<unsigned>(value) < 256)
            PutByte(f, value);
        else
            m_at[f] = std::to_chars(m_at[f], m_at[f] + kNumberRoom, value).ptr;
    }
    template <std::size_t... F> void Commas(std::index_sequence<F...>) { ((*m_at[F]++ = ','), ...); }

    std::array<char*, kFields>& m_at;
    const ByteTexts& m_bytes;
};

// Each list's item of an empty cell (TYPE_MENU_CHAR{}) with its comma in
// front, repeated: records end in long runs of empty cells, copied as such.
struct EmptyRuns {
    static constexpr std::size_t kCells = 512;
    std::array<std::string, kFields> runs;
    EmptyRuns() {
        std::array<std::string, kFields> items;
        std::array<char*, kFields> at{};
        for (std::size_t f = 0; f < kFields; ++f) {
            items[f].resize(ListWriter::kNumberRoom);
            at[f] = items[f].data();
        }
        ListWriter(at).Cell(TYPE_MENU_CHAR{});
        for (std::size_t f = 0; f < kFields; ++f) {
            items[f].resize(static_cast<std::size_t>(at[f] - items[f].data()));
            for (std::size_t i = 0; i < kCells; ++i) runs[f].append(",").append(items[f]);
        }
    }
};

// The ten lists of `cells` into `buffers` (which only grow, so they are not
// filled again for every record); `lists` gets the texts.
void BuildLists(const Cells& cells, std::array<std::string, kFields>& buffers,
                std::array<std::string_view, kFields>& lists) {
    static const EmptyRuns empty;
    static const TYPE_MENU_CHAR kEmptyCell{};
    constexpr std::size_t kByteRoom = 4; // "255,"
    const std::size_t n = cells.size();
    std::size_t filled = n;
    while (filled > 1 && cells[filled - 1] == kEmptyCell) --filled;
    std::size_t charRoom = n, parameterRoom = n;
    for (std::size_t i = 0; i < filled; ++i) {
        charRoom += cells[i].Char.size();
        parameterRoom += cells[i].Parameter.size();
    }
    std::array<char*, kFields> at{};
    for (std::size_t f = 0; f < kFields; ++f) {
        const std::size_t room = f == kChar        ? charRoom
                                 : f == kParameter ? parameterRoom
                                 : f == kBitmapId  ? n * ListWriter::kNumberRoom
                                                   : n * kByteRoom;
        if (buffers[f].size() < room) buffers[f].resize(room);
        at[f] = buffers[f].data();
    }
    ListWriter out(at);
    for (std::size_t i = 0; i < filled; ++i) {
        if (i > 0) out.Commas();
        out.Cell(cells[i]);
    }
    for (std::size_t f = 0; f < kFields; ++f) {
        const std::string& run = empty.runs[f];
        const std::size_t item = run.size() / EmptyRuns::kCells;
        for (std::size_t left = n - filled; left > 0;) {
            const std::size_t k = std::min(left, EmptyRuns::kCells);
            std::memcpy(at[f], run.data(), k * item);
            at[f] += k * item;
            left -= k;
        }
        lists[f] = std::string_view(buffers[f].data(), static_cast<std::size_t>(at[f] - buffers[f].data()));
    }
}

// The existence test looks at the last list; a record is written whole or not at all.
int WriteRecord(CDataConfig& data, const std::array<std::string, kFields>& keys,
                const Cells& cells, int create) {
    for (const auto& k : keys)
        if (k.size() > CDataConfig::kMaxKeyBytes) return -1;
    if (create == 0 && !data.HasKey(keys[kReturnPitch])) return -1;
    thread_local std::array<std::string, kFields> buffers;
    std::array<std::string_view, kFields> lists;
    BuildLists(cells, buffers, lists);
    for (std::size_t f = 0; f < kFields; ++f) data.SetString(keys[f], lists[f], 1);
    return 0;
}

// The view of a record's lists; a record with a missing list has no cells.
CCharRecordView FindRecord(const StringMap& values, const std::array<std::string, kFields>& keys) {
    std::array<std::string_view, kFields> lists;
    for (std::size_t f = 0; f < kFields; ++f) {
        auto it = values.find(keys[f]);
        if (it == values.end()) return CCharRecordView();
        lists[f] = it->second;
    }
    return CCharRecordView(lists);
}

// "%04x" of the code's low 16 bits into `text`; files are read cell by cell.
void SetCodeText(std::string& text, int code) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto v = static_cast<unsigned>(code & 0xFFFF);
    const char digits[4] = {kHex[v >> 12], kHex[(v >> 8) & 15], kHex[(v >> 4) & 15], kHex[v & 15]};
    text.assign(digits, 4);
}

} // namespace

int CDataConfig::SetCharRecord(std::string_view key, const Cells& cells, int create) {
    return WriteRecord(*this, ScratchKeys(key, nullptr).keys, cells, create);
}

int CDataConfig::SetCharRecordAt(std::string_view key, int index, const Cells& cells, int create) {
    return WriteRecord(*this, ScratchKeys(key, &index).keys, cells, create);
}

void CDataConfig::GetCharRecord(std::string_view key, Cells& cells) const {
    GetCharRecordView(key).GetCells(cells);
}

void CDataConfig::GetCharRecordAt(std::string_view key, int index, Cells& cells) const {
    GetCharRecordViewAt(key, index).GetCells(cells);
}

CCharRecordView CDataConfig::GetCharRecordView(std::string_view key) const {
    return FindRecord(m_values, ScratchKeys(key, nullptr).keys);
}

CCharRecordView CDataConfig::GetCharRecordViewAt(std::string_view key, int index) const {
    return FindRecord(m_values, ScratchKeys(key, &index).keys);
}

void CDataConfig::InitCharArray(int count, Cells& cells) {
    cells.assign(count > 0 ? static_cast<std::size_t>(count) : 0, TYPE_MENU_CHAR{});
}

int CDataConfig::IsMenuCharArrayEqual(const Cells& a, const Cells& b) {
    if (a.size() != b.size()) return 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        TYPE_MENU_CHAR x = a[i];
        x.BitmapID = b[i].BitmapID;
        if (!(x == b[i])) return 0;
    }
    return 1;
}

void CDataConfig::DecodeCharCell(std::uint32_t code, TYPE_MENU_CHAR& cell) const {
    const int attribute = static_cast<int>((code >> 16) & 0xFF);
    const int v = static_cast<int>(code & 0xFFFF);
    if (v >= cell_code::kFirstSpecial && v <= cell_code::kLastSpecial) {
        cell.CharType = 1;
        SetCodeText(cell.Char, v);
    } else if (v >= cell_code::kFirstVariable && v <= cell_code::kLastVariable) {
        cell.CharType = 2;
        SetCodeText(cell.Char, v);
    } else {
        cell.CharType = 0;
        if (v == cell_code::kLineBreak) {
            cell.Char = key::LineBreak;
        } else {
            cell.Char = {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
            // A comma would split the stored lists and a NUL cut the text;
            // every other code is kept as it came, valid CP932 or not.
            if (cell.Char.find_first_of(std::string_view(",\0", 2)) != std::string::npos)
                cell.Char = kFullWidthBlank;
        }
    }
    // Attribute byte: bits 7..5 vertical, 4..2 horizontal magnification code,
    // bit 1 font, bit 0 reverse. The cell keeps list positions, not codes.
    const auto* lists = m_catalogue ? m_catalogue->Lists() : nullptr;
    cell.YTimes = lists ? lists->GetYTimesIndex((attribute >> 5) & 7) : 0;
    cell.XTimes = lists ? lists->GetXTimesIndex((attribute >> 2) & 7) : 0;
    cell.Font = (attribute >> 1) & 1;
    cell.Reverse = attribute & 1;
    cell.Parameter.clear();
}

int CDataConfig::GetCellCode(const TYPE_MENU_CHAR& cell) {
    return GetCellCode(cell.CharType, cell.Char);
}

int CDataConfig::GetCellCode(int charType, std::string_view ch) {
    if (ch.empty()) return cell_code::kEmpty;
    if (charType == 1 || charType == 2) return CCommon::HexToInt(ch) & 0xFFFF;
    // Every source gives a character cell exactly two bytes; anything else
    // keeps its place as a full-width blank rather than ending the text.
    if (ch.size() != 2) return 0x8140;
    return static_cast<unsigned char>(ch[0]) << 8 | static_cast<unsigned char>(ch[1]);
}

int CDataConfig::GetCellBitmapId(int type, const std::string& code, int k) {
    return GetCellBitmapId(type, CCommon::HexToInt(code), k);
}

int CDataConfig::GetCellBitmapId(int type, int code, int k) {
    const int v = code & 0xFFFF;
    if (type == 1) return v - cell_code::kSpecialBitmapBase;
    if (type == 2) return CVariableConfig::GetBitmapId(v, k);
    return -1;
}

void CDataConfig::SplitCharRecordLines(Cells& cells) {
    // In place: the output position i never passes the input position p, so
    // a cell is taken before its place is written over.
    const std::size_t n = cells.size();
    std::size_t p = 0, i = 0;
    std::size_t column = 1;
    auto take = [&](std::size_t count) {
        if (i != p)
            std::move(cells.begin() + static_cast<std::ptrdiff_t>(p),
                      cells.begin() + static_cast<std::ptrdiff_t>(p + count),
                      cells.begin() + static_cast<std::ptrdiff_t>(i));
        i += count;
        p += count;
    };
    while (p + 1 < n) { // the last cell is never taken
        const TYPE_MENU_CHAR& cell = cells[p];
        if (cell.Char.empty()) break;
        if (cell.Char == key::LineBreak) {
            take(1);
            column = 1;
        } else if (column > kLineCells) {
            ++p; // past the end of the line: dropped
            column = 1;
        } else if (cell.CharType != 2) {
            take(1);
            ++column;
        } else if (cell.ParameterIndex != 0) {
            ++p; // a run cell without its head
            ++column;
        } else {
            const int code = GetCellCode(cell);
            const std::size_t digit = code == cell_code::kPersonalCode ? 4 : 2;
            const int v = cell.Parameter.size() > digit
                              ? CCommon::StringToInt(cell.Parameter.substr(digit, 2))
                              : 0;
            // Stored data may give a width below 1 or a run past the end of
            // the array: the run then takes at least its head and at most
            // the cells there are, so the loop always moves on.
            const std::size_t w = std::min<std::size_t>(
                static_cast<std::size_t>(std::max(1, CVariableConfig::GetWidth(code, v))), n - p);
            if (column + w > kLineCells + 1) {
                p += w; // the run does not fit the line: dropped whole
                column = 1;
            } else {
                take(w);
                column += w;
            }
        }
    }
    // What was not taken gives way to empty cells.
    for (; i < n; ++i) ClearMenuChar(cells[i]);
}

void CDataConfig::UpdateMenuCharCount(int menu) {
    Cells cells;
    GetCharRecord(key::MenuKey(key::MenuChar, menu), cells);
    const auto end = std::find_if(cells.begin(), cells.end(),
                                  [](const TYPE_MENU_CHAR& c) { return c.Char.empty(); });
    SetInt(key::MenuKey(key::MenuCharCount, menu), 1 + static_cast<int>(end - cells.begin()), 0);
}

void CDataConfig::UpdateMenuCharCount(int menu, const Cells& stored) {
    const auto end = std::find_if(stored.begin(), stored.end(), [](const TYPE_MENU_CHAR& c) {
        return c.Char.empty() || c.Char.find(',') != std::string::npos;
    });
    // A text with a comma would split into other cells when read back: count those.
    if (end != stored.end() && !end->Char.empty()) return UpdateMenuCharCount(menu);
    SetInt(key::MenuKey(key::MenuCharCount, menu), 1 + static_cast<int>(end - stored.begin()), 0);
}

int CDataConfig::GetTotalMenuCharCount() const {
    long long total = 0; // stored counts are text and may be anything
    for (int m = 1; m <= kMenus; ++m) total += GetInt(key::MenuKey(key::MenuCharCount, m));
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}
