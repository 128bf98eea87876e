#include "model/char_record_view.h"

#include "model/common.h"

#include <algorithm>
#include <cassert>

namespace {

// A list never yields more items than the common splitter would.
constexpr std::size_t kMaxItems = 4096;

const char* NextComma(const char* p, const char* last) {
    return std::find(p, last, ',');
}

} // namespace

CCharRecordView::CCharRecordView(const std::array<std::string_view, kFields>& lists) {
    for (std::size_t f = 0; f < kFields; ++f) {
        const std::string_view list = lists[f];
        if (list.empty()) continue; // no items at all
        Cursor& c = m_cursors[f];
        c.begin = list.data();
        c.last = list.data() + list.size();
        c.end = NextComma(c.begin, c.last);
        c.exhausted = false;
    }
    m_types = lists[kCharType];
}

std::size_t CCharRecordView::Size() {
    if (!m_counted && !m_types.empty()) {
        const auto commas =
            static_cast<std::size_t>(std::count(m_types.begin(), m_types.end(), ','));
        m_size = std::min(commas + 1, kMaxItems);
    }
    m_counted = true;
    return m_size;
}

bool CCharRecordView::HasCell(std::size_t i) {
    if (i >= kMaxItems) return false;
    Item(kCharType, i);
    return !m_cursors[kCharType].exhausted;
}

// Items are split at every comma byte: a cell's text never holds a comma, but
// a kept foreign code may end in a byte that CP932 reads as a lead byte; a
// splitter that honours double-byte characters would swallow the next comma.
std::string_view CCharRecordView::Item(Field f, std::size_t i) {
    Cursor& c = m_cursors[f];
    assert(i >= c.index || c.exhausted);
    while (!c.exhausted && c.index < i) {
        if (c.end == c.last) {
            c.exhausted = true;
            break;
        }
        c.begin = c.end + 1;
        c.end = NextComma(c.begin, c.last);
        ++c.index;
    }
    if (c.exhausted) return {};
    return std::string_view(c.begin, static_cast<std::size_t>(c.end - c.begin));
}

int CCharRecordView::Number(std::string_view item) {
    // A short cut for the plain digits the lists hold.
    if (!item.empty() && item.size() <= 9) {
        int v = 0;
        for (char ch : item) {
            if (ch < '0' || ch > '9') return CCommon::StringToInt(item);
            v = v * 10 + (ch - '0');
        }
        return v;
    }
    return CCommon::StringToInt(item);
}

void CCharRecordView::GetCells(std::vector<TYPE_MENU_CHAR>& cells) {
    // Every field of every cell is set below, so cells already there are
    // reused as they are: their texts keep their capacity.
    const std::size_t n = Size();
    cells.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        TYPE_MENU_CHAR& c = cells[i];
        c.CharType = CharType(i);
        c.Char.assign(Char(i));
        c.Font = Font(i);
        c.YTimes = YTimes(i);
        c.XTimes = XTimes(i);
        c.Reverse = Reverse(i);
        c.Parameter.assign(Parameter(i));
        c.ParameterIndex = ParameterIndex(i);
        c.BitmapID = BitmapId(i);
        c.ReturnPitch = ReturnPitch(i);
    }
}
