/*
 * Lays a packet's fields out in a 2100-byte buffer and reads them back. Encode writes the 16-byte
 * header and the body chosen by PacketID through a moving cursor, with every multi-byte field
 * big-endian. Decode copies received bytes into the same buffer and reads the header and, for data
 * replies, TotalSize, DataID and the data count. Data points at offset 21 of that buffer, so data
 * bytes are placed there before Encode and read from there after Decode without a copy.
 * GetResultText turns a nonzero Result into a user text from a per-direction table converted once.
 */
#include "transfer/packet.h"

#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr int kFirstCode = 201;
constexpr int kLastCode = 209;

// Meaning of the machine's result codes 201..209 and of any other code, as
// shown for an upload (30014, 30015) and for a download (30016, 30017).
struct ResultRow {
    std::string_view upload;
    std::string_view download;
};
// Row i holds code 201 + i, and the last row serves every code outside 201..209; the size is 209 -
// 201 + 2 = 10.
constexpr std::array<ResultRow, kLastCode - kFirstCode + 2> kResultRowsUtf8 = {{
    {"：未送信データが存在しません。", "：その他エラー"},             // 201
    {"：指定されたファイルが存在しません。", "：その他エラー"},       // 202
    {"：ファイルの種類が違います。", "：ファイルの種類が違います。"}, // 203
    {"：券売機がビジー状態です。", "：券売機がビジー状態です。"},     // 204
    {"：電文パラメータ異常", "：電文パラメータ異常"},                 // 205
    {"：実行不可", "：実行不可"},                                     // 206
    {"：その他エラー", "：売上データが存在する為、実行不可。"},       // 207
    {"：その他エラー", "：その他エラー"},                             // 208
    {"：その他エラー", "：券売機の本体扉が開いています。"},           // 209
    {"：その他エラー", "：その他エラー"},                             // any other
}};

struct ResultTexts {
    std::array<std::string, kResultRowsUtf8.size()> upload, download;
};

const ResultTexts& Texts() {
    // Both columns are converted on the first call only and kept for the rest of the program.
    static const ResultTexts texts = [] {
        ResultTexts t;
        for (std::size_t i = 0; i < kResultRowsUtf8.size(); ++i) {
            const ResultRow& row = kResultRowsUtf8[i];
            t.upload[i] = operator""_sj(row.upload.data(), row.upload.size());
            t.download[i] = operator""_sj(row.download.data(), row.download.size());
        }
        return t;
    }();
    return texts;
}

} // namespace

// The buffer is value-initialised by new[](), so an unused packet reads as zeros; Data and
// m_cursor both point into it.
CPacket::CPacket()
    : m_buffer(new std::uint8_t[kBufferSize]()), Data(m_buffer.get() + kDataOffset),
      m_cursor(m_buffer.get()) {}

// Delegates to the empty packet first, so fields the caller does not pass stay 0.
CPacket::CPacket(std::int32_t packetLength, std::int16_t seqNo, std::uint8_t packetDiv,
                 std::uint8_t retryCount, std::int32_t packetId, std::int32_t result,
                 std::int32_t totalSize, std::uint8_t dataId)
    : CPacket() {
    PacketLength = packetLength;
    SeqNo = seqNo;
    PacketDiv = packetDiv;
    RetryCount = retryCount;
    PacketID = packetId;
    Result = result;
    TotalSize = totalSize;
    DataID = dataId;
}

// Runs the data constructor with TotalSize and DataID 0, then adds the request fields.
CPacket::CPacket(std::int32_t packetLength, std::int16_t seqNo, std::uint8_t packetDiv,
                 std::uint8_t retryCount, std::int32_t packetId, std::int32_t result,
                 std::int32_t locationNo, std::int16_t unitNo, std::string fileName)
    : CPacket(packetLength, seqNo, packetDiv, retryCount, packetId, result, 0, 0) {
    LocationNo = locationNo;
    UnitNo = unitNo;
    FileName = std::move(fileName);
}

CPacket::~CPacket() = default;

void CPacket::PutWord(std::uint16_t v) {
    PutByte(static_cast<std::uint8_t>(v >> 8));
    PutByte(static_cast<std::uint8_t>(v));
}

void CPacket::PutDword(std::uint32_t v) {
    PutWord(static_cast<std::uint16_t>(v >> 16));
    PutWord(static_cast<std::uint16_t>(v));
}

std::uint16_t CPacket::GetWord() {
    const std::uint16_t high = GetByte();
    // The high byte is read in a statement of its own, because the language does not fix the order
    // of two GetByte calls within one expression.
    return static_cast<std::uint16_t>(high << 8 | GetByte());
}

std::uint32_t CPacket::GetDword() {
    const std::uint32_t high = GetWord();
    // Same reason as GetWord: the high word must be taken first.
    return high << 16 | GetWord();
}

std::size_t CPacket::WireSize() const {
    // Computed in 64 bits and clamped to 0..2100, so a negative or huge PacketLength cannot ask
    // for bytes outside the buffer.
    const std::int64_t size = static_cast<std::int64_t>(PacketLength) + 4;
    return static_cast<std::size_t>(std::clamp<std::int64_t>(size, 0, kBufferSize));
}

// Always starts from the buffer's start; IDs other than the four data and request kinds get the
// header only.
std::size_t CPacket::Encode() {
    m_cursor = m_buffer.get();
    PutDword(static_cast<std::uint32_t>(PacketLength));
    PutWord(static_cast<std::uint16_t>(SeqNo));
    PutByte(PacketDiv);
    PutByte(RetryCount);
    PutDword(static_cast<std::uint32_t>(PacketID));
    PutDword(static_cast<std::uint32_t>(Result));
    switch (PacketID) {
    // TotalSize and DataID end at offset 21, exactly where Data points.
    case kUploadData:
    case kDownloadData: {
        PutDword(static_cast<std::uint32_t>(TotalSize));
        PutByte(DataID);
        // The data already sit at their place in the buffer; only the count
        // is checked so the buffer is never overrun.
        const int count = std::clamp<int>(DataCount, 0, kBufferSize - kDataOffset);
        // The count is clamped to 0..2079, the room after offset 21.
        m_cursor += count;
        break;
    }
    // 16 header bytes, 4 of LocationNo, 2 of UnitNo and 32 of name give 54: the request length of
    // 50 plus the length field.
    case kUploadRequest:
    case kDownloadRequest:
        PutDword(static_cast<std::uint32_t>(LocationNo));
        PutWord(static_cast<std::uint16_t>(UnitNo));
        PutFileName(FileName, kFileNameWords);
        break;
    default:
        break;
    }
    return WireSize();
}

// Both the room asked for and the space left in the buffer bound the bytes written; a negative
// `words` writes nothing.
void CPacket::PutFileName(const std::string& name, int words) {
    const std::size_t room = static_cast<std::size_t>(std::max(words, 0)) * 2;
    const std::size_t left = static_cast<std::size_t>(m_buffer.get() + kBufferSize - m_cursor);
    const std::size_t bytes = std::min(room, left);
    std::memset(m_cursor, 0, bytes);
    // A 40-byte name keeps its first 32 bytes; a 5-byte name is followed by 27 zeros.
    std::memcpy(m_cursor, name.data(), std::min(name.size(), bytes));
    m_cursor += bytes;
}

bool CPacket::Decode(const std::uint8_t* bytes, std::size_t count) {
    // Nothing of an earlier packet shows through a reused one.
    PacketLength = 0;
    SeqNo = 0;
    PacketDiv = 0;
    RetryCount = 0;
    PacketID = 0;
    Result = 0;
    LocationNo = 0;
    UnitNo = 0;
    FileName.clear();
    TotalSize = 0;
    DataID = 0;
    DataCount = 0;

    // Only the first 2100 bytes are kept; `whole` below reports the loss.
    const std::size_t kept = std::min<std::size_t>(count, kBufferSize);
    if (kept != 0) std::memcpy(m_buffer.get(), bytes, kept);
    // A short packet reads its missing fields as 0, not as bytes of the last one.
    if (kept < static_cast<std::size_t>(kDataOffset))
        std::memset(m_buffer.get() + kept, 0, kDataOffset - kept);
    m_cursor = m_buffer.get();

    PacketLength = static_cast<std::int32_t>(GetDword());
    SeqNo = static_cast<std::int16_t>(GetWord());
    PacketDiv = GetByte();
    RetryCount = GetByte();
    PacketID = static_cast<std::int32_t>(GetDword());
    Result = static_cast<std::int32_t>(GetDword());
    // Example: 10 received bytes decode with zeros in the header's tail and give false; 2200 bytes
    // keep 2100 and also give false.
    bool whole = count <= static_cast<std::size_t>(kBufferSize) &&
                 kept >= static_cast<std::size_t>(kHeaderSize);
    // A refusal sets only the header fields; its body is not read.
    if (Result != 0) return whole;

    if (PacketID == kUploadData) {
        TotalSize = static_cast<std::int32_t>(GetDword());
        DataID = GetByte();
        // No complete data body: nothing to hand on.
        if (kept < static_cast<std::size_t>(kDataOffset)) return false;
        // Only a piece that is not the end carries data, and its count is whatever followed offset
        // 21: 2069 kept bytes give 2048.
        if (DataID == 0) DataCount = static_cast<std::int32_t>(kept) - kDataOffset;
    } else if (PacketID == kDownloadData) {
        TotalSize = static_cast<std::int32_t>(GetDword());
    }
    return whole;
}

// Example: Result 205 on an upload picks row 4 of the upload column. A PacketID of neither
// direction leaves the meaning empty, so the text holds only the number in brackets.
std::string CPacket::GetResultText() const {
    std::string suffix;
    const std::size_t row = Result >= kFirstCode && Result <= kLastCode
                                ? static_cast<std::size_t>(Result - kFirstCode)
                                : kResultRowsUtf8.size() - 1;
    if (PacketID == kUploadRequest || PacketID == kUploadData)
        suffix = Texts().upload[row];
    else if (PacketID == kDownloadRequest || PacketID == kDownloadData)
        suffix = Texts().download[row];
    static const std::string open = "通信エラー（"_sj;
    static const std::string close = "）"_sj;
    return open + std::to_string(Result) + suffix + close;
}
