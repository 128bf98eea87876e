#include "model/variable_config.h"

#include <array>
#include <cstdint>

namespace {

// Width of a run: `width` for every parameter value, except the listed ones;
// width 0 means "as many cells as the parameter says".
struct WidthException {
    int p;
    int width;
};

struct WidthRule {
    int first;
    int last;
    int width;
    std::array<WidthException, 3> exceptions;
};

constexpr WidthRule kWidths[] = {
    {0xF141, 0xF142, 9, {{{1, 8}}}},                  // date, added date
    {0xF143, 0xF148, 6, {{{1, 5}}}},                  // month/day and times
    {0xF149, 0xF149, 1, {}},                          // day of the week
    {0xF14A, 0xF14A, 5, {{{3, 7}, {4, 6}, {5, 6}}}},  // price
    {0xF14B, 0xF14B, 7, {{{1, 5}, {2, 5}}}},          // consumption tax
    {0xF14C, 0xF14C, 3, {}},                          // menu number
    {0xF14E, 0xF14F, 2, {}},                          // ticket count, its serial
    {0xF150, 0xF150, 7, {{{1, 5}, {2, 5}}}},          // printed price
    {0xF15C, 0xF15C, 2, {}},                          // account number
    {0xF15E, 0xF15E, 1, {}},
};

constexpr int kFirstPictured = 0xF141;
constexpr int kLastPictured = 0xF15D;
constexpr int kFiller = 198;

// Pictures of cells 0.. of each variable 0xF141..0xF15D; 0 ends a list.
constexpr std::array<std::array<std::uint8_t, 5>, kLastPictured - kFirstPictured + 1> kBitmaps = {{
    {196, 184, 163},           // F141
    {173, 189, 196, 184, 163}, // F142
    {184, 163},                // F143
    {173, 189, 184, 163},      // F144
    {168, 183},                // F145
    {173, 189, 168, 183},      // F146
    {174, 190, 173, 168, 183}, // F147
    {194, 188, 173, 168, 183}, // F148
    {197},                     // F149
    {186, 200},                // F14A
    {193, 167, 199},           // F14B
    {181, 182, 185},           // F14C
    {181, 182},                // F14D
    {166, 178},                // F14E
    {166, 176},                // F14F
    {169, 170, 186, 200},      // F150
    {160, 180},                // F151
    {186, 180},                // F152
    {176, 162},                // F153
    {179, 176},                // F154
    {247, 162},                // F155
    {165, 175},                // F156
    {164, 171},                // F157
    {195, 180},                // F158
    {172, 192},                // F159
    {195, 191},                // F15A
    {195, 159},                // F15B
    {177, 201},                // F15C
    {204, 180},                // F15D
}};

} // namespace

int CVariableConfig::GetWidth(int code, int p) {
    for (const WidthRule& rule : kWidths) {
        if (code < rule.first || code > rule.last) continue;
        for (const WidthException& e : rule.exceptions)
            if (e.width != 0 && e.p == p) return e.width;
        return rule.width;
    }
    return p;
}

int CVariableConfig::GetBitmapId(int code, int k) {
    if (code < kFirstPictured || code > kLastPictured) return k;
    const auto& pictures = kBitmaps[static_cast<std::size_t>(code - kFirstPictured)];
    if (k < 0 || k >= static_cast<int>(pictures.size())) return kFiller;
    const int picture = pictures[static_cast<std::size_t>(k)];
    return picture != 0 ? picture : kFiller;
}
