#pragma once
// Small pieces every block writer and reader of the ID-card, IC-card, FTP and
// converter blocks uses: the block frame, reserved bytes and fixed-width text.
#include "files/file_io.h"
#include "platform/archive.h"
#include "platform/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace block_fields {

inline int WriteOpen(CFileIO& io, CArchiveWriter& ar, int id) { return io.WriteLong(ar, id); }
inline int WriteClose(CFileIO& io, CArchiveWriter& ar) {
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

// `n` bytes of `value` (reserved bytes, field fill).
inline int WriteRepeated(CFileIO& io, CArchiveWriter& ar, std::size_t n, int value = 0) {
    for (std::size_t i = 0; i < n; ++i)
        if (io.WriteByte(ar, value) != 0) return -1;
    return 0;
}

inline int SkipBytes(CFileIO& io, CArchiveReader& ar, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t skipped = 0;
        if (io.ReadByte(ar, skipped) != 0) return -1;
    }
    return 0;
}

// The bytes of `text` that fit into `width`; a double-byte character that
// would be split stays out whole.
inline std::string FitField(const std::string& text, std::size_t width) {
    return text.substr(0, cp932::CutPoint(text, width));
}

} // namespace block_fields
