#pragma once
// The cells of a character variable as the ticket editor stores them: `width`
// (the parameter's first two digits) cells sharing code and parameter text.
#include "model/common.h"
#include "model/menu_char.h"

#include <string>
#include <vector>

inline void AddVariableCells(std::vector<TYPE_MENU_CHAR>& cells, int code, const std::string& parameter,
                             int font = 1) {
    const int width = std::stoi(parameter.substr(0, 2));
    for (int k = 0; k < width; ++k) {
        TYPE_MENU_CHAR c;
        c.CharType = 2;
        c.Char = CCommon::IntToHex(code, 1);
        c.Font = font;
        c.Parameter = parameter;
        c.ParameterIndex = k;
        cells.push_back(c);
    }
}
