#pragma once
// Text of the configuration is code page 932 bytes everywhere in the core.
// UTF-8 exists only in source literals ("..."_sj) and at the user-interface edge.
#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

// UTF-8 to CP932. Returns false when a character has no CP932 form or the
// input is not valid UTF-8; `out` then holds the part converted so far.
bool FromUtf8(std::string_view utf8, std::string& out);

// CP932 to UTF-8. Returns false when the bytes are not valid CP932; `out`
// then holds the part converted so far.
bool ToUtf8(std::string_view sj, std::string& out);

// CP932 to UTF-8 for display: every byte that is not valid CP932 becomes
// U+FFFD, never an error.
std::string ToUtf8Lossy(std::string_view sj);

// True when `c` is a lead byte of a double-byte character.
inline bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Length of the character starting at `pos` (1 or 2; 1 for a lead byte at the end).
inline std::size_t CharLength(std::string_view s, std::size_t pos) {
    return (IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size()) ? 2 : 1;
}

// Largest byte count <= n that does not split a double-byte character of `s`.
std::size_t CutPoint(std::string_view s, std::size_t n);

} // namespace cp932

// A UTF-8 source literal converted to CP932 once. Throws std::logic_error for
// a literal CP932 cannot hold (a programming error).
std::string operator""_sj(const char* s, std::size_t n);
