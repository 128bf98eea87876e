#pragma once
// Tests of single settings blocks: whole blocks built by hand, the blocks of
// one data part as the file writer emits them, and reads block by block.
#include "support/core/file_io_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

// A whole block: id, payload, close.
inline Bytes Block(int id, const Bytes& payload) {
    return Concat(Concat(Longs({id}), payload), Longs({-2}));
}

inline Bytes Fill(std::size_t n, std::uint8_t b) { return Bytes(n, b); }

class BlockFixture : public FileIoFixture {
protected:
    // The blocks of data part `part` alone, without header or end mark.
    Bytes WritePart(int part) {
        CArchiveWriter ar;
        EXPECT_EQ(io.WriteBlock(ar, 0, part, {}, {}), 0);
        return ar.Data();
    }
    // Reads the blocks of `bytes` one after the other, each by its id, up to
    // the first failure; the result of the last read. Nothing may be left over.
    int ReadBlocks(const Bytes& bytes) {
        CArchiveReader ar(bytes);
        int rc = -1;
        while (!ar.AtEnd()) {
            std::int32_t id = 0;
            io.ReadLong(ar, id);
            rc = io.ReadBlock(ar, id);
            if (rc != 0) break;
        }
        EXPECT_TRUE(ar.AtEnd());
        return rc;
    }
};
