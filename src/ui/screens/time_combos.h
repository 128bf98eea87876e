#pragma once
// The hour and minute combo boxes of the time-zone screens: an empty first
// item (the time is not set), then the two-digit choices; the edit part takes
// two characters.
#include <string>
#include <vector>

class QComboBox;

class CTimeCombos {
public:
    static void FillHours(QComboBox* combo);
    static void FillMinutes(QComboBox* combo);

private:
    static void Fill(QComboBox* combo, const std::vector<std::string>& texts);
};
