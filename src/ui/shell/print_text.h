#pragma once
// printf's field widths for the printed lists, counted in CP932 bytes as the
// layout counts them ("%5s" right-aligned, "%-10s" left-aligned; a longer text
// is kept whole), and the page counter both lists share.
#include <cstdio>
#include <string>

namespace print_text {

inline std::string PadLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

inline std::string PadRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// "%*d" and "%0*d".
inline std::string Number(int value, std::size_t width) { return PadLeft(std::to_string(value), width); }
inline std::string ZeroPadded(int value, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

} // namespace print_text
