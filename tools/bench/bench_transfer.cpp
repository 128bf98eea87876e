// A download to the loopback test machine against the limit of its protocol:
// the same request/reply round trips, of the same sizes, on a bare socket pair.
#include "bench.h"

#include "support/core/setting_parts.h"

#include "model/common.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "platform/archive.h"
#include "platform/profile.h"
#include "support/core/test_machine.h"
#include "support/core/wire_bytes.h"
#include "transfer/client.h"
#include "transfer/packet.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The image of a full ＫＸ－Ｐ configuration: every block, 300 menus, all accounts.
Bytes FullKxpImage() {
    CSettingsFileGraph g(1);
    std::vector<int> menus, accounts;
    for (int n = 1; n <= 300; ++n) menus.push_back(n);
    for (int a = 1; a <= g.lists.GetAccountCount(1); ++a) accounts.push_back(a);
    CArchiveWriter ar;
    g.io.WriteFile(ar, SettingPartsWithBlocks(g.lists), menus, accounts);
    return Bytes(ar.Data().begin(), ar.Data().end());
}
constexpr int kRuns = 5;

// Each round trip of the download: bytes sent, bytes of the reply.
std::vector<std::pair<std::size_t, std::size_t>> RoundTrips(std::size_t size) {
    std::vector<std::pair<std::size_t, std::size_t>> trips;
    trips.emplace_back(54, CTestMachine::kRequestReplySize);
    std::size_t left = size;
    do {
        const std::size_t n = std::min<std::size_t>(left, CPacket::kMaxData);
        trips.emplace_back(CPacket::kDataOffset + n, CTestMachine::kDataReplySize);
        left -= n;
    } while (left > 0);
    trips.emplace_back(CPacket::kDataOffset, CTestMachine::kDataReplySize);
    return trips;
}

bool SendAll(int fd, const std::uint8_t* p, std::size_t n) {
    while (n > 0) {
        const ssize_t done = ::send(fd, p, n, MSG_NOSIGNAL);
        if (done <= 0) return false;
        p += done;
        n -= static_cast<std::size_t>(done);
    }
    return true;
}

bool ReceiveAll(int fd, std::uint8_t* p, std::size_t n) {
    while (n > 0) {
        const ssize_t got = ::recv(fd, p, n, 0);
        if (got <= 0) return false;
        p += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

void NoDelay(int fd) {
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Connect, then the round trips with blocking sockets and nothing else.
double BareStopAndWait(const std::vector<std::pair<std::size_t, std::size_t>>& trips) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    ::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length);

    std::thread peer([&] {
        const int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0) return;
        NoDelay(fd);
        std::vector<std::uint8_t> buffer(CPacket::kBufferSize);
        for (const auto& [out, back] : trips)
            if (!ReceiveAll(fd, buffer.data(), out) || !SendAll(fd, buffer.data(), back)) break;
        ::close(fd);
    });
    std::vector<std::uint8_t> buffer(CPacket::kBufferSize, 0x5A);
    const double seconds = Seconds([&] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
        NoDelay(fd);
        for (const auto& [out, back] : trips)
            if (!SendAll(fd, buffer.data(), out) || !ReceiveAll(fd, buffer.data(), back)) break;
        ::close(fd);
    });
    peer.join();
    ::close(listener);
    return seconds;
}

} // namespace

KX_BENCH(transfer) {
    std::string folder = (std::filesystem::temp_directory_path() / "kxbench.XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::printf("transfer: no temporary folder\n");
        return;
    }
    CTestMachine machine;
    CIniFileConfig ini;
    ini.OpenIn(folder);
    WritePrivateProfileString(key::IniSecMyInfo, key::IniIpAddress, "127.0.0.1", ini.GetPath());
    WritePrivateProfileString(key::IniSecMyInfo, key::IniPort, std::to_string(machine.Port()),
                              ini.GetPath());
    WritePrivateProfileString(key::IniSecMyInfo, key::IniTimeOut, "10", ini.GetPath());
    ini.ReadAll();
    const CIniFileConfig* previous = CCommon::SetIniConfig(&ini);

    const Bytes image = FullKxpImage();
    const auto trips = RoundTrips(image.size());
    double ours = 1e9;
    double bare = 1e9;
    bool allDone = true;
    for (int run = 0; run < kRuns; ++run) {
        CArchiveReader ar(image);
        CClient client(0);
        bool done = false;
        ours = std::min(ours, Seconds([&] { done = client.DownLoad(ar, image.size()); }));
        allDone = allDone && done && machine.WaitForConnectionsEnded(run + 1, 5000) &&
                  machine.ReceivedImage() == image;
        bare = std::min(bare, BareStopAndWait(trips));
    }
    CCommon::SetIniConfig(previous);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    char what[96];
    std::snprintf(what, sizeof what, "download %zu KiB, %zu round trips%s", image.size() / 1024,
                  trips.size(), allDone ? "" : " (FAILED)");
    PrintRatio(what, ours * 1e3, bare * 1e3, "ms");
}
