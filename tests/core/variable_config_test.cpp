/*
 * Checks the fixed tables of CVariableConfig, which need no model graph: the number of cells a
 * variable code prints for a given deciding parameter, and the bitmap shown at each position of a
 * variable's run. Each test walks a table and prints the code in hex, with the parameter or
 * position in decimal, so a failing row can be found at once.
 */
#include "model/variable_config.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CharacterVariableWidth, FollowsTheDecidingParameter) {
    // Each row is the width GetWidth must give for code and p. The date code 0xF141 gives 8 cells
    // for p 1 and 9 for p 2. Codes that print a chosen count give p back, 0 included, as do codes
    // outside the variables such as 0xF140, 0xF15F and 0. 0xF149 and 0xF15E stay at 1 whatever p
    // is.
    struct Case { int code; int p; int width; } cases[] = {
        {0xF141, 1, 8}, {0xF141, 2, 9}, {0xF142, 1, 8}, {0xF142, 0, 9},
        {0xF143, 1, 5}, {0xF143, 2, 6}, {0xF145, 1, 5}, {0xF148, 1, 5}, {0xF148, 3, 6},
        {0xF149, 0, 1}, {0xF149, 9, 1}, {0xF15E, 30, 1},
        {0xF14A, 0, 5}, {0xF14A, 1, 5}, {0xF14A, 2, 5}, {0xF14A, 3, 7}, {0xF14A, 4, 6},
        {0xF14A, 5, 6}, {0xF14A, 6, 5},
        {0xF14B, 1, 5}, {0xF14B, 2, 5}, {0xF14B, 3, 7}, {0xF14B, 0, 7},
        {0xF150, 1, 5}, {0xF150, 2, 5}, {0xF150, 4, 7},
        {0xF14C, 0, 3}, {0xF14C, 27, 3},
        {0xF14E, 5, 2}, {0xF14F, 1, 2}, {0xF15C, 9, 2},
        // Variables printing a chosen number of characters or digits.
        {0xF14D, 27, 27}, {0xF151, 4, 4}, {0xF153, 6, 6}, {0xF157, 8, 8}, {0xF15B, 20, 20},
        {0xF15D, 10, 10}, {0xF14D, 0, 0},
        // Codes outside the variables.
        {0xF140, 7, 7}, {0xF15F, 3, 3}, {0, 12, 12},
    };
    // std::dec is restored after the hex code so that p prints in decimal.
    for (const Case& c : cases)
        EXPECT_EQ(CVariableConfig::GetWidth(c.code, c.p), c.width)
            << std::hex << c.code << std::dec << " p " << c.p;
}

TEST(CharacterVariableBitmaps, EachPositionOfARunHasItsPictureThenTheFiller) {
    // Each row lists the pictures of a variable's first positions in order. Every later position,
    // up to the twelve checked, must give the filler 198.
    const struct Row { int code; std::vector<int> pictures; } rows[] = {
        {0xF141, {196, 184, 163}},           {0xF142, {173, 189, 196, 184, 163}},
        {0xF143, {184, 163}},                {0xF144, {173, 189, 184, 163}},
        {0xF145, {168, 183}},                {0xF146, {173, 189, 168, 183}},
        {0xF147, {174, 190, 173, 168, 183}}, {0xF148, {194, 188, 173, 168, 183}},
        {0xF149, {197}},                     {0xF14A, {186, 200}},
        {0xF14B, {193, 167, 199}},           {0xF14C, {181, 182, 185}},
        {0xF14D, {181, 182}},                {0xF14E, {166, 178}},
        {0xF14F, {166, 176}},                {0xF150, {169, 170, 186, 200}},
        {0xF151, {160, 180}},                {0xF152, {186, 180}},
        {0xF153, {176, 162}},                {0xF154, {179, 176}},
        {0xF155, {247, 162}},                {0xF156, {165, 175}},
        {0xF157, {164, 171}},                {0xF158, {195, 180}},
        {0xF159, {172, 192}},                {0xF15A, {195, 191}},
        {0xF15B, {195, 159}},                {0xF15C, {177, 201}},
        {0xF15D, {204, 180}},
    };
    for (const Row& row : rows) {
        for (int k = 0; k < 12; ++k) {
            const std::size_t at = static_cast<std::size_t>(k);
            // Past the listed pictures the filler is expected; for 0xF141, k 3 gives 198.
            const int expected = at < row.pictures.size() ? row.pictures[at] : 198;
            EXPECT_EQ(CVariableConfig::GetBitmapId(row.code, k), expected)
                << std::hex << row.code << std::dec << " k " << k;
        }
    }
}

TEST(CharacterVariableBitmaps, MenuNameOfWidthTenShowsTwoPicturesAndEightFillers) {
    std::vector<int> shown;
    // 0xF14D has two pictures, so a run of ten gives them at k 0 and 1 and the filler at the eight
    // positions after them.
    for (int k = 0; k < 10; ++k) shown.push_back(CVariableConfig::GetBitmapId(0xF14D, k));
    EXPECT_EQ(shown, (std::vector<int>{181, 182, 198, 198, 198, 198, 198, 198, 198, 198}));
}

// Codes with no picture list give the position itself; 0xF15E at k 4 gives 4.
TEST(CharacterVariableBitmaps, CodesWithoutPicturesGiveThePosition) {
    EXPECT_EQ(CVariableConfig::GetBitmapId(0xF15E, 0), 0);
    EXPECT_EQ(CVariableConfig::GetBitmapId(0xF15E, 4), 4);
    EXPECT_EQ(CVariableConfig::GetBitmapId(0xF140, 2), 2);
    EXPECT_EQ(CVariableConfig::GetBitmapId(0xF020, 1), 1);
    // A negative position of a pictured variable is past its pictures too.
    EXPECT_EQ(CVariableConfig::GetBitmapId(0xF141, -1), 198);
}
