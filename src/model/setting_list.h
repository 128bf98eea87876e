#pragma once
// One choice of a combo box: the code it stands for and its wording.
#include <string>
#include <vector>

struct TYPE_SETTEING_LIST {
    int value = 0;
    std::string text; // CP932

    bool operator==(const TYPE_SETTEING_LIST&) const = default;
};

// A choice list in display order; a setting keeps either a position in it or
// a value of it, never both.
using SettingList = std::vector<TYPE_SETTEING_LIST>;
