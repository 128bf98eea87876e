/*
 * Writer appends big-endian values to a growing buffer that is saved in one piece, and reader
 * walks a position over a buffer it owns. Each reader Get calls Need first, which throws
 * CArchiveException when fewer bytes remain than asked, so a failed read consumes nothing and the
 * position never passes the end.
 */
#include "platform/archive.h"

#include "platform/cp932.h"
#include "platform/whole_file.h"

#include <cstring>
#include <string_view>

namespace {

// Built on first use and converted to CP932 once, then shared by every exception.
const std::string& EndOfDataMessage() {
    static const std::string text = "ファイルの終わりを越えて読み込もうとしました。"_sj;
    return text;
}

} // namespace

CArchiveException::CArchiveException() : std::runtime_error(EndOfDataMessage()) {}

std::string CArchiveException::GetErrorMessage() const { return what(); }

void CArchiveWriter::PutBytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    m_data.insert(m_data.end(), b, b + n);
}

int CArchiveWriter::SaveToFile(const std::string& path) const {
    return WriteWholeFile(
        path, std::string_view(reinterpret_cast<const char*>(m_data.data()), m_data.size()));
}

int CArchiveReader::LoadFile(const std::string& path, std::vector<std::uint8_t>& out) {
    return ReadWholeFile(path, out);
}

void CArchiveReader::Need(std::size_t n) const {
    if (Remaining() < n) throw CArchiveException();
}

std::uint8_t CArchiveReader::GetByte() {
    Need(1);
    return m_data[m_pos++];
}

std::uint16_t CArchiveReader::GetWord() {
    Need(2);
    // The first byte is the high one: 0x12 0x34 reads as 0x1234.
    const auto v = static_cast<std::uint16_t>(m_data[m_pos] << 8 | m_data[m_pos + 1]);
    m_pos += 2;
    return v;
}

std::uint32_t CArchiveReader::GetDword() {
    Need(4);
    // The high word is read in its own statement because two GetWord calls in one expression have
    // no fixed order.
    const std::uint32_t high = GetWord();
    return high << 16 | GetWord();
}

void CArchiveReader::GetBytes(void* p, std::size_t n) {
    Need(n);
    if (n != 0) std::memcpy(p, m_data.data() + m_pos, n);
    m_pos += n;
}
