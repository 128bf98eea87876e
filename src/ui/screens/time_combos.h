#pragma once
// The hour and minute combo boxes of the time-zone screens: an empty first
// item (the time is not set), then the two-digit choices; the edit part takes
// two characters, and a typed number is read as two digits ("5" is "05").
#include <string>
#include <vector>

class CComboBoxNumericCtrl;

class CTimeCombos {
public:
    static void FillHours(CComboBoxNumericCtrl* combo);
    static void FillMinutes(CComboBoxNumericCtrl* combo);

private:
    static void Fill(CComboBoxNumericCtrl* combo, const std::vector<std::string>& texts);
};
