// Decodes whatever a machine might send, then encodes the packet again: neither
// may read or write outside the packet's buffer, the data view must stay in it,
// Decode must say whether the packet was whole, and what it took from an
// accepted packet must encode back to the same bytes.
#include "transfer/packet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void CheckDataView(const CPacket& packet) {
    if (packet.DataCount < 0 || packet.DataCount > CPacket::kBufferSize - CPacket::kDataOffset)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CPacket packet;
    const bool accepted = packet.Decode(data, size);
    CheckDataView(packet);
    // Too long or shorter than the header is never whole.
    const bool whole = size >= static_cast<std::size_t>(CPacket::kHeaderSize) &&
                       size <= static_cast<std::size_t>(CPacket::kBufferSize);
    if (accepted && !whole) std::abort();
    const bool dataReply = packet.Result == 0 && packet.PacketID == CPacket::kUploadData;
    if (whole && !dataReply && !accepted) std::abort();
    if (packet.Result != 0 && packet.GetResultText().empty()) std::abort();

    // The header always, and the body of an accepted data packet, encode back
    // to the bytes they were read from.
    std::size_t decoded = CPacket::kHeaderSize;
    if (packet.Result == 0 && packet.PacketID == CPacket::kUploadData)
        decoded = static_cast<std::size_t>(CPacket::kDataOffset + packet.DataCount);
    else if (packet.Result == 0 && packet.PacketID == CPacket::kDownloadData)
        decoded = CPacket::kDataOffset - 1; // TotalSize; DataID is not read
    const std::vector<std::uint8_t> input(data, data + std::min(size, decoded));
    if (packet.Encode() > static_cast<std::size_t>(CPacket::kBufferSize)) std::abort();
    if (accepted && std::memcmp(packet.Buffer(), input.data(), input.size()) != 0) std::abort();

    // A second decode into the same packet, as the client reuses its reply packet.
    packet.Decode(data, size / 2);
    CheckDataView(packet);
    return 0;
}
