#pragma once
// The 16-bit codes of character cells as settings files and transfer images
// carry them; any code not named here is a double-byte character, first byte high.

namespace cell_code {
inline constexpr int kFirstSpecial = 0xF020; // 20 special characters
inline constexpr int kLastSpecial = 0xF033;
inline constexpr int kSpecialBitmapBase = 0xEF95; // code minus this gives bitmaps 139..158
inline constexpr int kLineBreak = 0xF0A0;
inline constexpr int kEmpty = 0xF0A1; // the end of a text
inline constexpr int kFirstVariable = 0xF141;
inline constexpr int kLastVariable = 0xF15E;
inline constexpr int kPersonalCode = 0xF157; // its width follows the second parameter
} // namespace cell_code

inline bool IsEmptyCellCode(int code) { return code == cell_code::kEmpty; }
