/*
 * Turns each factory-default write into one CDataConfig setter call that carries the create
 * argument. The character-record helpers build cells first and store them second. DefaultCells
 * makes a blank record of a given length. TextInCells sizes a record from the byte limit of a key
 * and fills it from a text. WriteCells or WriteCellsAt then stores the vector under the key,
 * either plain or with an index.
 */
#include "model/data_init_util.h"

#include "model/common.h"
#include "model/data_config.h"

namespace data_init {

namespace {
// Passed as the last argument of every setter below, the same 1 that data_init_sales.cpp passes
// directly to SetCharRecord.
constexpr int kCreate = 1;
} // namespace

void WriteInt(CDataConfig& data, std::string_view key, int value) {
    data.SetInt(key, value, kCreate);
}

void WriteIntAt(CDataConfig& data, std::string_view key, int index, int value) {
    data.SetIntAt(key, index, value, kCreate);
}

void WriteText(CDataConfig& data, std::string_view key, std::string_view text) {
    data.SetString(key, text, kCreate);
}

void WriteTextAt(CDataConfig& data, std::string_view key, int index, std::string_view text) {
    data.SetStringAt(key, index, text, kCreate);
}

void WriteIp(CDataConfig& data, std::string_view key, std::uint8_t a, std::uint8_t b,
             std::uint8_t c, std::uint8_t d) {
    data.SetIpAddress(key, a, b, c, d, kCreate);
}

void WriteIpAt(CDataConfig& data, std::string_view key, int index, std::uint8_t a, std::uint8_t b,
               std::uint8_t c, std::uint8_t d) {
    data.SetIpAddressAt(key, index, a, b, c, d, kCreate);
}

std::vector<TYPE_MENU_CHAR> DefaultCells(int count) {
    std::vector<TYPE_MENU_CHAR> cells;
    CDataConfig::InitCharArray(count, cells);
    return cells;
}

// Two bytes go to each cell because a cell holds one double-byte CP932 character; integer division
// drops an odd byte, so a limit of 41 bytes gives 20 cells.
int CellCountOf(const CDataConfig& data, std::string_view rowKey) {
    return data.GetTextMaxBytes(rowKey) / 2;
}

std::vector<TYPE_MENU_CHAR> TextInCells(const CDataConfig& data, std::string_view rowKey,
                                        const std::string& text) {
    std::vector<TYPE_MENU_CHAR> cells;
    CCommon::StringToMenuChars(text, CellCountOf(data, rowKey), cells);
    return cells;
}

void WriteCells(CDataConfig& data, std::string_view key, const std::vector<TYPE_MENU_CHAR>& cells) {
    data.SetCharRecord(key, cells, kCreate);
}

void WriteCellsAt(CDataConfig& data, std::string_view key, int index,
                  const std::vector<TYPE_MENU_CHAR>& cells) {
    data.SetCharRecordAt(key, index, cells, kCreate);
}

void WriteDefaultCells(CDataConfig& data, std::string_view key, int count) {
    WriteCells(data, key, DefaultCells(count));
}

// The same key both sizes the cells and receives the record, so the record length follows the byte
// limit of that key.
void WriteTextInCells(CDataConfig& data, std::string_view key, const std::string& text) {
    WriteCells(data, key, TextInCells(data, key, text));
}

void WriteTextInCellsAt(CDataConfig& data, std::string_view key, int index,
                        const std::string& text) {
    WriteCellsAt(data, key, index, TextInCells(data, key, text));
}

} // namespace data_init
