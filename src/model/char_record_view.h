#pragma once
// A stored character record read cell by cell straight from its ten comma
// lists, without building its cells. Writing a settings file walks hundreds of
// records of 500 cells that mostly end at their first cell; the writer needs a
// few fields of those cells only.
#include "model/menu_char.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

class CCharRecordView {
public:
    static constexpr std::size_t kFields = 10;
    // Positions of the lists, in the order of key::kRecordSuffixes.
    enum Field : std::size_t {
        kCharType, kChar, kFont, kYTimes, kXTimes, kReverse, kParameter, kParameterIndex,
        kBitmapId, kReturnPitch
    };

    // A record without cells.
    CCharRecordView() = default;
    // The lists are looked at, not copied: the view is valid while they live
    // unchanged (the store's values until the store changes).
    explicit CCharRecordView(const std::array<std::string_view, kFields>& lists);

    // Cells of the record: the items of the type list. Lists shorter than it
    // (a damaged store) give empty text or 0 for their missing items.
    std::size_t Size();
    // Whether cell `i` exists, without counting every cell: a writer stops at
    // the end of the text. Reads the type list forward, like CharType(i).
    bool HasCell(std::size_t i);

    // The fields of cell `i` < Size(), as GetCharRecord gives them. Each field
    // reads forward only: ask a field for its cells in rising order (the same
    // cell again is fine); fields are independent of one another.
    int CharType(std::size_t i) { return ByteNumber(kCharType, i); }
    std::string_view Char(std::size_t i) { return Item(kChar, i); }
    int Font(std::size_t i) { return ByteNumber(kFont, i); }
    int YTimes(std::size_t i) { return ByteNumber(kYTimes, i); }
    int XTimes(std::size_t i) { return ByteNumber(kXTimes, i); }
    int Reverse(std::size_t i) { return ByteNumber(kReverse, i); }
    std::string_view Parameter(std::size_t i) { return Item(kParameter, i); }
    int ParameterIndex(std::size_t i) { return ByteNumber(kParameterIndex, i); }
    int BitmapId(std::size_t i) { return Number(Item(kBitmapId, i)); }
    int ReturnPitch(std::size_t i) { return ByteNumber(kReturnPitch, i); }

    // Every cell, built whole.
    void GetCells(std::vector<TYPE_MENU_CHAR>& cells);

    // The number of a list item as the store reads it (CCommon::StringToInt).
    static int Number(std::string_view item);

private:
    // One list and its current item [begin, end); `index` counts items.
    struct Cursor {
        const char* begin = nullptr;
        const char* end = nullptr;
        const char* last = nullptr; // end of the list
        std::size_t index = 0;
        bool exhausted = true;
    };

    std::string_view Item(Field f, std::size_t i);
    // Most fields are bytes; the store holds them as such, whatever was put in.
    int ByteNumber(Field f, std::size_t i) {
        return static_cast<unsigned char>(Number(Item(f, i)));
    }

    std::array<Cursor, kFields> m_cursors{};
    std::string_view m_types; // the type list, counted when Size() is first asked
    std::size_t m_size = 0;
    bool m_counted = false;
};
