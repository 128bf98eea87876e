#pragma once
// One character cell of a ticket, receipt, coupon or name text. A text is an
// array of cells in print order; it ends at the first cell whose Char is empty.
#include <string>

struct TYPE_MENU_CHAR {
    // 0 character or line break, 1 special character, 2 character variable.
    int CharType = 0;
    // Type 0: one double-byte character or the line-break bytes F0 A0.
    // Types 1 and 2: the code in lower-case hexadecimal, bare or behind "0x".
    std::string Char;
    // Positions in the font, magnification and reverse choice lists.
    int Font = 1;
    int YTimes = 0;
    int XTimes = 0;
    int Reverse = 0;
    // A variable's parameters as 8 digits: run width, then three two-digit fields.
    std::string Parameter;
    // Position of the cell within its variable's run.
    int ParameterIndex = 0;
    // Bitmap that shows the cell in editors and previews (-1 ordinary character).
    int BitmapID = 0;
    // On a line break: position in the line-pitch list.
    int ReturnPitch = 0;

    bool operator==(const TYPE_MENU_CHAR&) const = default;
};

// Makes `cell` an empty cell, equal to TYPE_MENU_CHAR{}, keeping the buffers
// of its strings: readers empty the rest of long texts cell by cell.
inline void ClearMenuChar(TYPE_MENU_CHAR& cell) {
    cell.CharType = 0;
    cell.Char.clear();
    cell.Font = 1;
    cell.YTimes = 0;
    cell.XTimes = 0;
    cell.Reverse = 0;
    cell.Parameter.clear();
    cell.ParameterIndex = 0;
    cell.BitmapID = 0;
    cell.ReturnPitch = 0;
}
