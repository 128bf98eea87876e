// Writes the seed corpus of packet_fuzz: the packets a transfer exchanges,
// requests and data of both directions, accepted and refused.
#include "transfer/packet.h"

#include <cstdio>
#include <string>

namespace {

// Writes the first `size` bytes of the packet's buffer, the length Encode returned, and gives 1
// only when every byte was written and the file closed, so `written` counts whole seeds.
int Write(const std::string& path, const CPacket& packet, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    const bool ok = std::fwrite(packet.Buffer(), 1, size, f) == size;
    return std::fclose(f) == 0 && ok ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: packet_seeds <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/seed-";
    int written = 0;
    // Requests: two ids, each with results 0, 1, 5 and 99, give eight seeds named by id and
    // result.
    for (std::int32_t id : {CPacket::kUploadRequest, CPacket::kDownloadRequest}) {
        for (std::int32_t result : {0, 1, 5, 99}) {
            CPacket p(50, 1, 0, 0, id, result, 12, 3, "SETTING.KX2P");
            const std::size_t n = p.Encode();
            written += Write(folder + std::to_string(id) + "-" + std::to_string(result), p, n);
        }
    }
    // Data packets: both ids, with 0, 1, 100 and kMaxData data bytes, each with result 0 and 3,
    // give sixteen seeds.
    for (std::int32_t id : {CPacket::kUploadData, CPacket::kDownloadData}) {
        for (int count : {0, 1, 100, CPacket::kMaxData}) {
            for (std::int32_t result : {0, 3}) {
                CPacket p(CPacket::kDataOffset - 4 + count, 2, 1, 0, id, result, 705044, 0);
                // The body is i * 7 kept to a byte, so it is not all zeros; byte 40 holds 280 mod
                // 256 = 24.
                for (int i = 0; i < count; ++i) p.Data[i] = static_cast<std::uint8_t>(i * 7);
                p.DataCount = count;
                const std::size_t n = p.Encode();
                written += Write(folder + std::to_string(id) + "-" + std::to_string(count) +
                                     "-" + std::to_string(result),
                                 p, n);
            }
        }
    }
    std::printf("%d seeds\n", written);
    // Exit status 1 when not one seed could be written.
    return written > 0 ? 0 : 1;
}
