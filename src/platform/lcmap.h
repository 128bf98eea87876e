#pragma once
// Width and case mapping of CP932 text, standing in for the locale's LCMapString.
#include <string>
#include <string_view>

inline constexpr unsigned LCMAP_UPPERCASE = 0x00000200;
inline constexpr unsigned LCMAP_HALFWIDTH = 0x00400000;
inline constexpr unsigned LCMAP_FULLWIDTH = 0x00800000;

// Maps `sj` (CP932) by `flags`: full width (ASCII and half-width katakana with
// their voiced marks to double-byte forms, blank to U+3000), half width (the
// reverse), upper case (ASCII, full-width Latin, Greek and Cyrillic letters),
// the width first. Characters without a mapping are kept byte for byte, invalid
// bytes too. Both widths at once are no mapping: the text is kept.
std::string LCMapString(std::string_view sj, unsigned flags);
