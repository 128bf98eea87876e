#pragma once
// Menu-master CSV files: the seven files written by F12 (menus, menu groups,
// the accounts of the four day classes, sales time zones) and the read of a
// menu, menu-group or sales-time-zone file by F10. Text is CP932, lines end
// with CR LF, fields are never quoted.
#include "platform/clock.h"

#include <string>
#include <utility>
#include <vector>

class CDataConfig;
class CListItemConfig;

class CMenuMasterCsv {
public:
    CMenuMasterCsv(CDataConfig& data, CListItemConfig& lists);

    // ---- Output ----
    // "0_YYMMDD_SSSSSS_TTT" followed by `suffix`.
    static std::string FileName(const LocalTime& t, int shop, int term, const std::string& suffix);
    // The header line (no line end) of file kind `kind` ("S0".."S3").
    static std::string HeaderLine(const std::string& kind, const LocalTime& t, int shop, int term);
    // Data line of menu `menu` (no line end).
    std::string MenuLine(int menu) const;
    // The seven file names and contents (CR LF included) in writing order.
    std::vector<std::pair<std::string, std::string>> BuildAll(const LocalTime& t, int model) const;
    // Asks for the folder and writes the seven files, with their messages.
    void RunOutput(int model);

    // ---- Read ----
    // Reads `bytes` as one CSV file and stores it when it is free of errors;
    // shows every message. Returns 1 when stored, 0 when not.
    int ReadBytes(const std::string& bytes, int cardUnit);
    // Asks for the file and reads it.
    void RunRead(int cardUnit);

    // 0 valid, 2 not in use, 1 error with `column` set (3 start, 4 end).
    static int CheckTimeZonePair(const std::string& sh, const std::string& sm, const std::string& eh,
                                 const std::string& em, int& column);

private:
    using Lines = std::vector<std::string>;
    int ReadS0(const Lines& lines, bool withHeader, int cardUnit);
    int ReadMenuGroups(const Lines& lines);
    int ReadSalesTimeZones(const Lines& lines);

    CDataConfig& m_data;
    CListItemConfig& m_lists;
};
