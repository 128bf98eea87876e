#pragma once
// The 32 printed columns of one menu of the menu registration list (CP932),
// made from the menu's row texts of the store.
#include <array>
#include <string>

struct MenuSheetItem {
    std::string number;
    std::string name;
    std::string group;
    std::string customerCount;
    std::string ticketCount;
    std::array<std::string, 4> prices;      // sales price, prices A to C, with separators
    std::array<std::string, 4> payments;    // "現金", then half-width payment methods of A to C
    std::array<std::string, 4> printPrices; // printed prices, with separators
    std::string size;
    std::string format;
    std::string rollPaper;
    std::string kitchenPrinter;
    std::array<std::string, 5> setMenus;
    std::array<std::string, 4> kitchenPrinters; // "1P" .. "4P" for the marked ones
    std::string color;
    std::string taxRate;

    bool operator==(const MenuSheetItem&) const = default;
};
