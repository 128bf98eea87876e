#pragma once
// One page of the account registration list (CP932): a day class, an action
// and a sales time, and the 72 positions of the account panel row by row,
// eight to a row.
#include <array>
#include <string>

struct AccountSheetPage {
    static constexpr int kRows = 9;
    static constexpr int kColumns = 8;
    static constexpr int kPositions = kRows * kColumns;

    enum Kind {
        kAccount = 0,     // an account position
        kSidePanel = 1,   // covered by the side panel
        kNotOnModel = 2,  // a position the machine model does not have
    };

    struct Position {
        int kind = kAccount;
        std::string place;     // "row-column", each from 1
        std::string accountNo; // "%02d"
        std::string menuNo;    // "%03d"
        std::string salesTime; // "終　日", "HH:MM-HH:MM" or "－－－－"
        std::string name;      // the menu's or the special key's name
        std::string price;     // "1,000円"
        bool operator==(const Position&) const = default;
    };

    std::string dayClassText; // "区分１　月火・・・・・・・"
    std::string actionText;
    std::string timeText;
    std::array<Position, kPositions> positions;
};
