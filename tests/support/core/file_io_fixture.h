#pragma once
// A settings-file codec over a model graph, and the byte strings its tests compare.
#include "files/file_io.h"
#include "support/core/model_fixture.h"
#include "support/core/wire_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Big-endian 16-bit words.
inline Bytes Words(std::initializer_list<int> words) {
    Bytes b;
    for (int w : words) {
        b.push_back(static_cast<std::uint8_t>(w >> 8));
        b.push_back(static_cast<std::uint8_t>(w));
    }
    return b;
}

// `n` copies of the 16-bit word `w`.
inline Bytes RepeatWord(int w, int n) {
    Bytes b;
    for (int i = 0; i < n; ++i)
        b = Concat(b, Words({w}));
    return b;
}

// Big-endian 32-bit words.
inline Bytes Longs(std::initializer_list<std::int64_t> longs) {
    Bytes b;
    for (std::int64_t v : longs)
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<std::uint8_t>(v >> shift));
    return b;
}

// The 20-byte header block of generation `g`.
inline Bytes HeaderBlock(int g = 1) { return Longs({0, g, 0, 0, -2}); }
inline Bytes EndMark() { return Longs({-1}); }

// A codec over a graph with the factory defaults of machine model 1.
class FileIoFixture : public ModelFixture {
  protected:
    void SetUp() override { m.InitAll(1); }

    Bytes Write(const std::vector<TYPE_SETTING_MENU>& parts, const std::vector<int>& menus = {},
                const std::vector<int>& accounts = {}) {
        CArchiveWriter ar;
        EXPECT_EQ(io.WriteFile(ar, parts, menus, accounts), 0);
        return ar.Data();
    }
    int Read(const Bytes& bytes) {
        CArchiveReader ar(bytes);
        return io.ReadFile(ar);
    }

    CFileIO io{m.data, m.ini, m.lists, m.init};
};
