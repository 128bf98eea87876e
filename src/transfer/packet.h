#pragma once
// One packet of the machine transfer: a 16-byte big-endian header and a body
// whose layout follows the packet kind. The packet owns the buffer it is
// encoded into before sending and into which a received packet is decoded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CPacket {
    // Declared first: Data points into it.
    std::unique_ptr<std::uint8_t[]> m_buffer;

public:
    // The largest packet sent or received; a data packet of 2048 bytes is 2069.
    static constexpr int kBufferSize = 2100;
    static constexpr int kHeaderSize = 16;
    // Header and data body up to the data bytes.
    static constexpr int kDataOffset = 21;
    static constexpr int kMaxData = 2048;
    static constexpr int kFileNameWords = 16;

    static constexpr std::int32_t kUploadRequest = 30014;
    static constexpr std::int32_t kUploadData = 30015;
    static constexpr std::int32_t kDownloadRequest = 30016;
    static constexpr std::int32_t kDownloadData = 30017;

    // A packet to receive into: every field 0, no data.
    CPacket();
    // A data packet (30015, 30017).
    CPacket(std::int32_t packetLength, std::int16_t seqNo, std::uint8_t packetDiv,
            std::uint8_t retryCount, std::int32_t packetId, std::int32_t result,
            std::int32_t totalSize, std::uint8_t dataId);
    // A request packet (30014, 30016).
    CPacket(std::int32_t packetLength, std::int16_t seqNo, std::uint8_t packetDiv,
            std::uint8_t retryCount, std::int32_t packetId, std::int32_t result,
            std::int32_t locationNo, std::int16_t unitNo, std::string fileName);
    virtual ~CPacket();
    CPacket(const CPacket&) = delete;
    CPacket& operator=(const CPacket&) = delete;

    // Writes header and body into the buffer. Returns the number of bytes to
    // transmit: PacketLength + 4, kept within the buffer.
    std::size_t Encode();
    // Copies a received packet into the buffer and reads its fields; every
    // field starts at 0, and bytes the packet lacks read as 0. Returns false when the packet is
    // malformed: more than the buffer holds (only the first kBufferSize bytes are kept), shorter
    // than the header, or an accepted data reply (30015, Result 0) without its TotalSize and
    // DataID.
    bool Decode(const std::uint8_t* bytes, std::size_t count);
    // "通信エラー（%d%s）" with Result and the meaning of the code for the
    // transfer direction of PacketID.
    std::string GetResultText() const;
    // Writes `name` at the cursor as `words` big-endian 16-bit words, two bytes
    // of the name to a word, the rest zero; longer names are cut.
    void PutFileName(const std::string& name, int words);

    const std::uint8_t* Buffer() const { return m_buffer.get(); }
    // Bytes the last Encode produced for the wire.
    std::size_t WireSize() const;

    std::int32_t PacketLength = 0;
    std::int16_t SeqNo = 0;
    std::uint8_t PacketDiv = 0;
    std::uint8_t RetryCount = 0;
    std::int32_t PacketID = 0;
    std::int32_t Result = 0;
    std::int32_t LocationNo = 0;
    std::int16_t UnitNo = 0;
    std::string FileName;
    std::int32_t TotalSize = 0;
    std::uint8_t DataID = 0;
    // The data bytes of a data packet: always the buffer at kDataOffset.
    std::uint8_t* const Data;
    std::int32_t DataCount = 0;

private:
    void PutByte(std::uint8_t v) { *m_cursor++ = v; }
    void PutWord(std::uint16_t v);
    void PutDword(std::uint32_t v);
    std::uint8_t GetByte() { return *m_cursor++; }
    std::uint16_t GetWord();
    std::uint32_t GetDword();

    std::uint8_t* m_cursor;
};
