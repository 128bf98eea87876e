/*
 * Times the client sending a full ＫＸ－Ｐ image to a loopback test machine and fetching it back. Each
 * direction is set beside a floor that replays the machine's recorded packets over a plain
 * blocking socket. The client finds the machine through an INI file written in a fresh temporary
 * folder and installed as the shared configuration until the end. Each wait on the machine is
 * passed a running total of connections kept across all four measurements, so their order matters.
 */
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
#include <pthread.h>
#include <sched.h>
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
constexpr int kRuns = 7;

bool SendAll(int fd, const std::uint8_t* p, std::size_t n) {
    while (n > 0) {
        // MSG_NOSIGNAL makes a peer that has closed give a failed send rather than a SIGPIPE;
        // after a short send the pointer moves on and the rest is sent.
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
        // A return of 0 means the peer closed before n bytes came, and counts as a failure.
        if (got <= 0) return false;
        p += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

// The processors this process may use, last first: the client and the
// machine each get one of their own.
std::vector<int> AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    // If the mask cannot be read the list is empty, and the benchmark runs unpinned.
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
    // Counting down from CPU_SETSIZE - 1 puts the highest allowed processor first: with processors
    // 0 to 3 allowed, this gives 3, 2, 1, 0.
    for (int c = CPU_SETSIZE - 1; c >= 0; --c)
        if (CPU_ISSET(c, &set)) cpus.push_back(c);
    return cpus;
}

// The calling thread runs on `cpu` alone (threads it starts inherit that).
void PinTo(int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    ::pthread_setaffinity_np(::pthread_self(), sizeof set, &set);
}

// The floor: the packets the client sent, sent again by a blocking socket to
// the same machine, each reply read whole (its length word says how long).
bool Replay(int port, const std::vector<std::vector<std::uint8_t>>& packets) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    std::vector<std::uint8_t> reply(CPacket::kBufferSize);
    for (const auto& p : packets) {
        if (!ok) break;
        std::uint8_t length[4];
        ok = SendAll(fd, p.data(), p.size()) && ReceiveAll(fd, length, 4);
        const std::size_t n = static_cast<std::size_t>(length[0]) << 24 |
                              static_cast<std::size_t>(length[1]) << 16 |
                              static_cast<std::size_t>(length[2]) << 8 | length[3];
        // The length word is big-endian, so bytes 00 00 01 00 give 256. A reply longer than the
        // buffer ends the replay as a failure instead of overrunning it. n is used only when the
        // send and the length read both succeeded.
        ok = ok && n <= reply.size() && ReceiveAll(fd, reply.data(), n);
    }
    ::close(fd);
    return ok;
}

} // namespace

// A download and an upload of a full ＫＸ－Ｐ image through the client, to the
// loopback test machine, against a blocking replay of the same packets to the
// same machine. Client and machine run pinned to their own processors.
KX_BENCH(transfer) {
    // mkdtemp replaces the XXXXXX inside the string itself, so afterwards folder names the created
    // folder.
    std::string folder = (std::filesystem::temp_directory_path() / "kxbench.XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::printf("transfer: no temporary folder\n");
        return;
    }
    const std::vector<int> cpus = AllowedCpus();
    const bool pinned = cpus.size() >= 2;
    // The machine is built while this thread is on cpus[1], so any thread its construction starts
    // inherits that processor; this thread then moves to cpus[0] for the client.
    if (pinned) PinTo(cpus[1]);
    CTestMachine machine;
    if (pinned) PinTo(cpus[0]);
    CIniFileConfig ini;
    ini.OpenIn(folder);
    WritePrivateProfileString(key::IniSecMyInfo, key::IniIpAddress, "127.0.0.1", ini.GetPath());
    WritePrivateProfileString(key::IniSecMyInfo, key::IniPort, std::to_string(machine.Port()),
                              ini.GetPath());
    WritePrivateProfileString(key::IniSecMyInfo, key::IniTimeOut, "10", ini.GetPath());
    ini.ReadAll();
    const CIniFileConfig* previous = CCommon::SetIniConfig(&ini);

    const Bytes image = FullKxpImage();
    machine.SetImage(image);
    int connections = 0;
    bool allDone = true;
    std::vector<std::vector<std::uint8_t>> downPackets, upPackets;

    const double down = Median(kRuns, [&] {
        CArchiveReader ar(image);
        CClient client(0);
        // The call comes before allDone in the &&, so it still runs after an earlier failure.
        allDone = client.DownLoad(ar, image.size()) && allDone;
    });
    // Each client run opened one connection; the wait then also checks that the machine received
    // exactly the image that was sent.
    for (int r = 0; r < kRuns; ++r) ++connections;
    allDone = allDone && machine.WaitForConnectionsEnded(connections, 5000) &&
              machine.ReceivedImage() == image;
    downPackets = machine.Packets();
    const double downFloor = Median(kRuns, [&] {
        allDone = Replay(machine.Port(), downPackets) && allDone;
        // One replay is one connection, so the total rises by one each run.
        allDone = machine.WaitForConnectionsEnded(++connections, 5000) && allDone;
    });

    const double up = Median(kRuns, [&] {
        CArchiveWriter ar;
        CClient client(0);
        // The upload passes only when the bytes fetched equal the image the machine was given.
        allDone = client.UpLoad(ar) && ar.Data() == image && allDone;
    });
    for (int r = 0; r < kRuns; ++r) ++connections;
    allDone = allDone && machine.WaitForConnectionsEnded(connections, 5000);
    upPackets = machine.Packets();
    const double upFloor = Median(kRuns, [&] {
        allDone = Replay(machine.Port(), upPackets) && allDone;
        allDone = machine.WaitForConnectionsEnded(++connections, 5000) && allDone;
    });

    CCommon::SetIniConfig(previous);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    std::printf("transfer: %zu KiB image, %zu / %zu packets, median of %d runs, %s%s\n",
                image.size() / 1024, downPackets.size(), upPackets.size(), kRuns,
                pinned ? "pinned" : "not pinned", allDone ? "" : " (FAILED)");
    PrintFloorRatio("download, full KX-P image", down, downFloor);
    PrintFloorRatio("upload, full KX-P image", up, upFloor);
}
