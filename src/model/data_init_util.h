#pragma once
// Write helpers shared by the factory-default initialisers. Every write passes
// the create flag: the defaults are what creates the keys of a configuration.
// Texts are CP932 bytes.
#include "model/menu_char.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CDataConfig;

namespace data_init {

// ---- Values ----
void WriteInt(CDataConfig& data, std::string_view key, int value);
// `key` followed by the unpadded decimal index.
void WriteIntAt(CDataConfig& data, std::string_view key, int index, int value);
void WriteText(CDataConfig& data, std::string_view key, std::string_view text);
void WriteTextAt(CDataConfig& data, std::string_view key, int index, std::string_view text);
// Stored as "%d.%d.%d.%d".
void WriteIp(CDataConfig& data, std::string_view key, std::uint8_t a, std::uint8_t b,
             std::uint8_t c, std::uint8_t d);
void WriteIpAt(CDataConfig& data, std::string_view key, int index, std::uint8_t a, std::uint8_t b,
               std::uint8_t c, std::uint8_t d);

// ---- Character records ----
// `count` default cells (CharType 0, empty Char, Font 1, the rest 0).
std::vector<TYPE_MENU_CHAR> DefaultCells(int count);
// The cell count of a text sized by `rowKey`: half the byte limit of its text
// range row, 0 when the key has none.
int CellCountOf(const CDataConfig& data, std::string_view rowKey);
// `text` in the cells of `rowKey`: that many default cells whose Char holds the
// successive two-byte characters of the text; cells past its end stay empty.
std::vector<TYPE_MENU_CHAR> TextInCells(const CDataConfig& data, std::string_view rowKey,
                                        const std::string& text);

// `cells` as the record of `key`, or of `key` with `index`.
void WriteCells(CDataConfig& data, std::string_view key, const std::vector<TYPE_MENU_CHAR>& cells);
void WriteCellsAt(CDataConfig& data, std::string_view key, int index,
                  const std::vector<TYPE_MENU_CHAR>& cells);
// A record of `count` default cells under `key`.
void WriteDefaultCells(CDataConfig& data, std::string_view key, int count);
// `text` in the cells of `key` itself, as a plain record.
void WriteTextInCells(CDataConfig& data, std::string_view key, const std::string& text);
// `text` in the cells of `key`, as the record of `key` with `index`.
void WriteTextInCellsAt(CDataConfig& data, std::string_view key, int index,
                        const std::string& text);

} // namespace data_init
