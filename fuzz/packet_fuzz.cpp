// Decodes whatever a machine might send, then encodes the packet again: neither
// may read or write outside the packet's buffer, and the data view must stay in it.
#include "transfer/packet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CPacket packet;
    packet.Decode(data, size);
    if (packet.DataCount < 0 || packet.DataCount > CPacket::kBufferSize - CPacket::kDataOffset)
        std::abort();
    if (packet.Result != 0 && packet.GetResultText().empty()) std::abort();
    if (packet.Encode() > static_cast<std::size_t>(CPacket::kBufferSize)) std::abort();
    // A second decode into the same packet, as the client reuses its reply packet.
    packet.Decode(data, size / 2);
    if (packet.DataCount < 0 || packet.DataCount > CPacket::kBufferSize - CPacket::kDataOffset)
        std::abort();
    return 0;
}
