#pragma once
// Byte strings for tests of what goes on the wire.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The bytes of a text, without a terminator.
inline Bytes TextBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// `size` bytes that look random but are the same in every run for one seed.
inline Bytes DeterministicBytes(std::size_t size, unsigned seed = 1) {
    Bytes bytes(size);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(x >> 16);
    }
    return bytes;
}
