#pragma once
// Small pieces the block writers and readers share: field-by-field writing and
// reading, the block frame, reserved bytes and fixed-width text.
#include "files/file_io.h"
#include "model/setting_list.h"
#include "platform/archive.h"
#include "platform/cp932.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace block_fields {

// Writes a block field by field; after the first failed write nothing more
// is written and Close() (which writes the block close) fails.
class FieldWriter {
  public:
    FieldWriter(CFileIO& io, CArchiveWriter& ar) : m_io(io), m_ar(ar) {}
    void Byte(int v) { m_ok = m_ok && m_io.WriteByte(m_ar, v) == 0; }
    void Short(int v) { m_ok = m_ok && m_io.WriteShort(m_ar, v) == 0; }
    void Long(std::int64_t v) { m_ok = m_ok && m_io.WriteLong(m_ar, v) == 0; }
    int Close() {
        Long(CFileIO::kBlockClose);
        return m_ok ? 0 : -1;
    }

  protected:
    CFileIO& m_io;
    CArchiveWriter& m_ar;
    bool m_ok = true;
};

// Reads the fields of a block whose id has been read, signed or unsigned; a
// failed read stops the block: later reads give 0 and Close() fails.
class FieldReader {
  public:
    FieldReader(CFileIO& io, CArchiveReader& ar) : m_io(io), m_ar(ar) {}
    bool Ok() const { return m_ok; }
    int SignedByte() { return Read<std::int8_t>(); }
    int UnsignedByte() { return Read<std::uint8_t>(); }
    int SignedShort() { return Read<std::int16_t>(); }
    int SignedLong() { return Read<std::int32_t>(); }
    // Reads the block close: 0 when every read succeeded and the close is -2.
    int Close() { return m_ok && m_io.ReadClose(m_ar) == 0 ? 0 : -1; }

  protected:
    template <typename T> int Read() {
        T v = 0;
        if (!m_ok) return 0;
        int rc = 0;
        if constexpr (sizeof(T) == 1)
            rc = m_io.ReadByte(m_ar, v);
        else if constexpr (sizeof(T) == 2)
            rc = m_io.ReadShort(m_ar, v);
        else
            rc = m_io.ReadLong(m_ar, v);
        m_ok = rc == 0;
        return m_ok ? v : 0;
    }

    CFileIO& m_io;
    CArchiveReader& m_ar;
    bool m_ok = true;
};

// A key composed piece by piece in a buffer that keeps its capacity: a
// whole file looks up tens of thousands of keys, and formatting each into a
// new string would cost more than the look-up itself.
class KeyText {
  public:
    KeyText& Start(std::string_view k) {
        m_text.assign(k);
        return *this;
    }
    // `v` in decimal, zero-padded to `width` characters as "%0*d" pads it.
    KeyText& Append(int v, int width = 1) {
        char digits[16];
        const char* const end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        const char* first = digits;
        if (v < 0) m_text.push_back(*first++);
        const auto length = static_cast<int>(end - digits);
        if (length < width) m_text.append(static_cast<std::size_t>(width - length), '0');
        m_text.append(first, end);
        return *this;
    }
    KeyText& Append(std::string_view text) {
        m_text.append(text);
        return *this;
    }
    operator std::string_view() const { return m_text; }

  private:
    std::string m_text;
};

inline int WriteOpen(CFileIO& io, CArchiveWriter& ar, int id) { return io.WriteLong(ar, id); }
inline int WriteClose(CFileIO& io, CArchiveWriter& ar) {
    return io.WriteLong(ar, CFileIO::kBlockClose);
}

// `n` bytes of `value` (reserved bytes, field fill).
inline int WriteRepeated(CFileIO& io, CArchiveWriter& ar, std::size_t n, int value = 0) {
    return io.WriteRepeated(ar, value, n);
}

inline int SkipBytes(CFileIO& io, CArchiveReader& ar, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t skipped = 0;
        if (io.ReadByte(ar, skipped) != 0) return -1;
    }
    return 0;
}

// Value of the entry at `position` of a choice list; 0 for a position outside it.
inline int ListValue(const SettingList& list, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < list.size()
               ? list[static_cast<std::size_t>(position)].value
               : 0;
}

// The bytes of `text` that fit into `width`; a double-byte character that
// would be split stays out whole.
inline std::string FitField(const std::string& text, std::size_t width) {
    return text.substr(0, cp932::CutPoint(text, width));
}

} // namespace block_fields
