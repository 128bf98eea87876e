#pragma once
// Big-endian byte archive over a file or a memory buffer.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Reading past the end of the data.
class CArchiveException : public std::runtime_error {
public:
    CArchiveException();
    // The text shown to the user (CP932).
    std::string GetErrorMessage() const;
};

class CArchiveWriter {
public:
    // Inline: a settings file is written a byte or a word at a time.
    void PutByte(std::uint8_t v) { m_data.push_back(v); }
    void PutWord(std::uint16_t v) { // big-endian
        const std::uint8_t b[2] = {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
        m_data.insert(m_data.end(), b, b + 2);
    }
    void PutDword(std::uint32_t v) { // big-endian
        const std::uint8_t b[4] = {
            static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
        m_data.insert(m_data.end(), b, b + 4);
    }
    void PutBytes(const void* p, std::size_t n);
    // `n` copies of the byte `v`.
    void PutRepeated(std::uint8_t v, std::size_t n) { m_data.insert(m_data.end(), n, v); }
    const std::vector<std::uint8_t>& Data() const { return m_data; }
    std::vector<std::uint8_t>& Data() { return m_data; }
    std::size_t Size() const { return m_data.size(); }
    // Writes the buffer to `path` through a temporary file in the same folder
    // renamed over it when complete. Returns 0, or the errno of the failure.
    int SaveToFile(const std::string& path) const;

private:
    std::vector<std::uint8_t> m_data;
};

class CArchiveReader {
public:
    explicit CArchiveReader(std::vector<std::uint8_t> data) : m_data(std::move(data)) {}
    // Reads a whole file. Returns 0, or the errno of the failure.
    static int LoadFile(const std::string& path, std::vector<std::uint8_t>& out);

    std::uint8_t GetByte();
    std::uint16_t GetWord();
    std::uint32_t GetDword();
    void GetBytes(void* p, std::size_t n);
    bool AtEnd() const { return m_pos >= m_data.size(); }
    std::size_t Position() const { return m_pos; }
    std::size_t Remaining() const { return m_data.size() - m_pos; }

private:
    void Need(std::size_t n) const;
    std::vector<std::uint8_t> m_data;
    std::size_t m_pos = 0;
};
