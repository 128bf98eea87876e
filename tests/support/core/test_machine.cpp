/*
 * Connections are accepted one at a time on the worker thread that the constructor starts. For
 * each one, Serve copies the behaviour the test set, reads length-prefixed packets and records
 * them, then builds each reply from the packet's kind and any action set for that step. State
 * shared with the test thread (behaviour, results, the stop flag) sits behind m_mutex. Every
 * blocking step polls in 20 ms slices, so a stop request is seen quickly. Packets are big-endian,
 * and the 16-byte header is a 4-byte length of what follows, a sequence number, two fixed bytes,
 * the packet id and a result.
 */
#include "support/core/test_machine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// Run returns after this long even if no stop is requested.
constexpr auto kLifetime = std::chrono::seconds(60);
// Longest silence the machine waits through before it gives a connection up.
constexpr auto kSilence = std::chrono::seconds(10);
constexpr int kPollMs = 20;
constexpr std::size_t kFiller = 64 * 1024;
// Used only with StreamEndlessly: an upload connection is closed once this many image bytes have
// been served.
constexpr std::size_t kEndlessCap = 64u * 1024u * 1024u;
constexpr auto kSplitPause = std::chrono::milliseconds(15);

constexpr std::int32_t kUploadRequest = 30014;
constexpr std::int32_t kUploadData = 30015;
constexpr std::int32_t kDownloadRequest = 30016;
constexpr std::int32_t kDownloadData = 30017;

// Big-endian read; the caller must make sure four bytes exist at `at`.
std::uint32_t Get32(const std::vector<std::uint8_t>& p, std::size_t at) {
    return static_cast<std::uint32_t>(p[at]) << 24 | static_cast<std::uint32_t>(p[at + 1]) << 16 |
           static_cast<std::uint32_t>(p[at + 2]) << 8 | p[at + 3];
}

void Put32(std::vector<std::uint8_t>& p, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) p.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The header of a reply; the length field is filled in by Finish.
std::vector<std::uint8_t> Header(std::uint16_t seqNo, std::int32_t packetId, std::int32_t result) {
    // Bytes 0-3 hold the length placeholder, 4-5 the sequence number, 6-7 two fixed bytes, 8-11
    // the packet id and 12-15 the result.
    std::vector<std::uint8_t> p;
    Put32(p, 0);
    p.push_back(static_cast<std::uint8_t>(seqNo >> 8));
    p.push_back(static_cast<std::uint8_t>(seqNo));
    p.push_back(3);
    p.push_back(0);
    Put32(p, static_cast<std::uint32_t>(packetId));
    Put32(p, static_cast<std::uint32_t>(result));
    return p;
}

void Finish(std::vector<std::uint8_t>& p) {
    // The length counts everything after its own 4-byte field: a bare 16-byte header gets 12, and
    // a 21-byte data reply gets 17.
    const auto length = static_cast<std::uint32_t>(p.size() - 4);
    for (int i = 0; i < 4; ++i)
        p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
}

void Append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

} // namespace

CTestMachine::CTestMachine() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) throw std::runtime_error("test machine: no socket");
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, and getsockname reads back the one it chose.
    at.sin_port = 0;
    socklen_t length = sizeof at;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        ::listen(m_listen, 4) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&at), &length) != 0) {
        ::close(m_listen);
        // A throwing constructor gets no destructor run, so the socket is closed by hand first; no
        // thread exists yet.
        throw std::runtime_error("test machine: cannot listen on 127.0.0.1");
    }
    m_port = ntohs(at.sin_port);
    // The thread is started last, once m_listen and m_port are final, because Run reads them
    // without the lock.
    m_thread = std::thread([this] { Run(); });
}

CTestMachine::~CTestMachine() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    // The listening socket is closed only after join, since Run polls it until it returns.
    m_thread.join();
    ::close(m_listen);
}

void CTestMachine::SetImage(std::vector<std::uint8_t> image, int chunk) {
    std::lock_guard lock(m_mutex);
    m_behaviour.image = std::move(image);
    // A chunk of 0 makes an upload's first data reply already the empty end piece.
    m_behaviour.chunk = std::clamp(chunk, 0, 2048);
}

void CTestMachine::SetStep(int step, Action action, std::int32_t value) {
    std::lock_guard lock(m_mutex);
    // A second action for the same step replaces the first.
    m_behaviour.steps[step] = {action, value};
}

void CTestMachine::AnswerResultAt(int step, std::int32_t result) {
    SetStep(step, Action::Result, result);
}
void CTestMachine::AnswerKindAt(int step, std::int32_t packetId) {
    SetStep(step, Action::Kind, packetId);
}
void CTestMachine::AnswerShortAt(int step) { SetStep(step, Action::Short, 0); }
void CTestMachine::AnnounceLengthAt(int step, std::int32_t packetLength) {
    SetStep(step, Action::Announce, packetLength);
}
void CTestMachine::StallAt(int step) { SetStep(step, Action::Stall, 0); }
void CTestMachine::CloseAt(int step) { SetStep(step, Action::Close, 0); }

void CTestMachine::SplitReplies() {
    std::lock_guard lock(m_mutex);
    m_behaviour.split = true;
}

void CTestMachine::CoalesceReplies() {
    std::lock_guard lock(m_mutex);
    m_behaviour.coalesce = true;
}

void CTestMachine::StreamEndlessly() {
    std::lock_guard lock(m_mutex);
    m_behaviour.endless = true;
}

bool CTestMachine::WaitForConnectionsEnded(int count, int ms) {
    std::unique_lock lock(m_mutex);
    // m_ended counts every connection since construction, so `count` is a running total, not a
    // count since the call.
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                              [&] { return m_ended >= count; });
}

std::vector<std::uint8_t> CTestMachine::ReceivedImage() const {
    std::lock_guard lock(m_mutex);
    return m_image;
}

bool CTestMachine::ImageComplete() const {
    std::lock_guard lock(m_mutex);
    return m_complete;
}

std::vector<std::vector<std::uint8_t>> CTestMachine::Packets() const {
    std::lock_guard lock(m_mutex);
    return m_packets;
}

std::size_t CTestMachine::BytesServed() const {
    std::lock_guard lock(m_mutex);
    return m_served;
}

void CTestMachine::Run() {
    // Other clients wait in the listen backlog of 4 until Serve returns.
    const auto end = Clock::now() + kLifetime;
    while (Clock::now() < end) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop) return;
        }
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, kPollMs) <= 0) continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Serve(fd);
        ::close(fd);
        // The count goes up only after Serve and close, so when WaitForConnectionsEnded returns,
        // that connection's results are final.
        std::lock_guard lock(m_mutex);
        ++m_ended;
        m_changed.notify_all();
    }
}

bool CTestMachine::ReadExact(int fd, std::uint8_t* p, std::size_t n) {
    // The silence deadline restarts with every chunk received, so a slow but steady sender is
    // never cut off; only 10 s without any byte fails.
    auto quiet = Clock::now() + kSilence;
    while (n > 0) {
        const ssize_t got = ::recv(fd, p, n, MSG_DONTWAIT);
        if (got > 0) {
            p += got;
            n -= static_cast<std::size_t>(got);
            quiet = Clock::now() + kSilence;
            continue;
        }
        // recv returns 0 when the peer has closed; any error other than would-block or an
        // interrupt also ends the read.
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return false;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop) return false;
        }
        if (Clock::now() > quiet) return false;
        pollfd w{fd, POLLIN, 0};
        ::poll(&w, 1, kPollMs);
    }
    return true;
}

bool CTestMachine::ReadPacket(int fd, std::vector<std::uint8_t>& packet) {
    packet.assign(4, 0);
    if (!ReadExact(fd, packet.data(), 4)) return false;
    const std::uint32_t length = Get32(packet, 0);
    // The client never sends more than 2069 bytes; anything else ends the talk.
    if (length < 12 || length > 4096) return false;
    // The packet is kept whole, length field included, so the offsets match the header layout: 4-5
    // sequence number, 8-11 kind, 16-20 the download fields.
    packet.resize(4 + length);
    return ReadExact(fd, packet.data() + 4, length);
}

bool CTestMachine::WriteAll(int fd, const std::vector<std::uint8_t>& bytes, bool split) {
    std::vector<std::size_t> cuts;
    if (split && bytes.size() > 4) {
        // For a 21-byte reply the cuts 1, 4, 12, 21 give pieces of 1, 3, 8 and 9 bytes; the first
        // two split the length field itself.
        const std::size_t half = 4 + (bytes.size() - 4) / 2;
        cuts = {1, 4, half, bytes.size()};
    } else {
        cuts = {bytes.size()};
    }
    std::size_t sent = 0;
    // Unlike ReadExact, one 10 s deadline covers the whole reply and progress doesn't restart it.
    const auto end = Clock::now() + kSilence;
    for (const std::size_t cut : cuts) {
        if (sent != 0) std::this_thread::sleep_for(kSplitPause);
        while (sent < cut) {
            {
                std::lock_guard lock(m_mutex);
                if (m_stop) return false;
            }
            if (Clock::now() > end) return false;
            pollfd w{fd, POLLOUT, 0};
            if (::poll(&w, 1, kPollMs) <= 0) continue;
            const ssize_t done =
                ::send(fd, bytes.data() + sent, cut - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (done < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (done <= 0) return false;
            sent += static_cast<std::size_t>(done);
        }
    }
    return true;
}

// Reads and drops whatever comes until the client closes (bounded).
void CTestMachine::Drain(int fd) {
    std::uint8_t sink[4096];
    // Stall and Announce use this to keep the connection open and unanswered until the client
    // closes it, for at most 10 s.
    const auto end = Clock::now() + kSilence;
    while (Clock::now() < end) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop) return;
        }
        pollfd w{fd, POLLIN, 0};
        if (::poll(&w, 1, kPollMs) <= 0) continue;
        const ssize_t got = ::recv(fd, sink, sizeof sink, 0);
        if (got == 0 || (got < 0 && errno != EINTR)) return;
    }
}

void CTestMachine::Serve(int fd) {
    Behaviour b;
    {
        std::lock_guard lock(m_mutex);
        // Behaviour is copied once per connection, so setters called mid-connection only take
        // effect on the next one; the previous connection's results are cleared here.
        b = m_behaviour;
        m_image.clear();
        m_complete = false;
        m_packets.clear();
        m_served = 0;
    }
    std::size_t served = 0;
    // Counts client packets whose replies already went out in a coalesced write and must be
    // skipped.
    int answeredAhead = 0;
    std::vector<std::uint8_t> packet;
    for (int step = 0; ReadPacket(fd, packet); ++step) {
        const auto seqNo = static_cast<std::uint16_t>(packet[4] << 8 | packet[5]);
        const auto kind = static_cast<std::int32_t>(Get32(packet, 8));
        {
            std::lock_guard lock(m_mutex);
            m_packets.push_back(packet);
            // In download data, byte 20 is 0 for a piece whose bytes follow and nonzero for the
            // end packet, which only marks the image complete.
            if (kind == kDownloadData && packet.size() >= 21) {
                if (packet[20] == 0)
                    m_image.insert(m_image.end(), packet.begin() + 21, packet.end());
                else
                    m_complete = true;
            }
        }
        const auto it = b.steps.find(step);
        const StepAction* act = it == b.steps.end() ? nullptr : &it->second;
        // Close and Stall are checked before the skip below, so they also apply to a step that was
        // answered ahead.
        if (act && act->action == Action::Close) return;
        if (act && act->action == Action::Stall) {
            Drain(fd);
            return;
        }
        // A packet answered ahead is still recorded, but gets no reply, and a Result, Kind, Short
        // or Announce action on its step is ignored.
        if (answeredAhead > 0) {
            --answeredAhead;
            continue;
        }

        // The next piece an upload serves.
        auto dataReply = [&](std::uint16_t seq) {
            std::vector<std::uint8_t> r = Header(seq, kUploadData, 0);
            const std::size_t left = b.endless ? static_cast<std::size_t>(b.chunk)
                                               : b.image.size() - std::min(served, b.image.size());
            const std::size_t n = std::min(left, static_cast<std::size_t>(b.chunk));
            // An image ends with an extra empty piece. For 5000 bytes in chunks of 2048, the
            // replies carry 2048, 2048 and 904 bytes with flag 0 and totals 2048, 4096 and 5000,
            // then a reply with no bytes, flag 1 and total 5000.
            const bool more = b.endless || n > 0;
            Put32(r, static_cast<std::uint32_t>(served + n));
            r.push_back(more ? 0 : 1);
            // Endless data is the low byte of offset times 7, a pattern that depends only on the
            // offset.
            for (std::size_t i = 0; i < n; ++i)
                r.push_back(b.endless ? static_cast<std::uint8_t>((served + i) * 7)
                                      : b.image[served + i]);
            served += n;
            Finish(r);
            return r;
        };

        // The default reply is the bare header, echoing the packet's sequence number and kind with
        // Result 0.
        std::vector<std::uint8_t> reply = Header(seqNo, kind, 0);
        if (act && act->action == Action::Result) {
            reply = Header(seqNo, kind, act->value);
        } else if (act && act->action == Action::Short) {
            // the header alone
        } else if (act && act->action == Action::Announce) {
            // A real header is finished, its length field overwritten with the announced value,
            // and the header sent unsplit with the filler. The connection is then held open but
            // silent.
            Finish(reply);
            const auto length = static_cast<std::uint32_t>(act->value);
            for (int i = 0; i < 4; ++i)
                reply[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(length >> (24 - 8 * i));
            reply.resize(reply.size() + kFiller, 0x5A);
            WriteAll(fd, reply, false);
            Drain(fd);
            return;
        } else if (kind == kDownloadData) {
            // Download data replies echo the packet's bytes 16-19 and its flag byte, 21 bytes in
            // all.
            Put32(reply, Get32(packet, 16));
            reply.push_back(packet.size() > 20 ? packet[20] : 0);
        } else if (kind == kUploadData) {
            if (b.endless && served >= kEndlessCap) return;
            reply = dataReply(seqNo);
        }
        // The kind is overwritten after the body is built, so the body still follows the real
        // kind.
        if (act && act->action == Action::Kind) {
            const auto id = static_cast<std::uint32_t>(act->value);
            for (int i = 0; i < 4; ++i)
                reply[static_cast<std::size_t>(8 + i)] =
                    static_cast<std::uint8_t>(id >> (24 - 8 * i));
        }
        Finish(reply);

        // Only a Result action with a nonzero result turns coalescing off for that reply.
        const bool accepted = !act || act->action != Action::Result || act->value == 0;
        // Every data reply of the image is built now and appended after the request reply. Each
        // one raises answeredAhead, so the client's matching data requests are skipped. The loop
        // stops at the empty end piece; endless mode has none, which is why it is excluded.
        if (b.coalesce && accepted && kind == kUploadRequest && !b.endless) {
            for (std::uint16_t seq = 2;; ++seq) {
                const std::vector<std::uint8_t> next = dataReply(seq);
                Append(reply, next);
                ++answeredAhead;
                if (next[20] != 0) break;
            }
        } else if (b.coalesce && accepted && kind == kDownloadRequest) {
            // The download request is answered together with an empty data reply, which keeps the
            // machine one reply ahead for the rest of the download.
            std::vector<std::uint8_t> next = Header(2, kDownloadData, 0);
            Put32(next, 0);
            next.push_back(0);
            Finish(next);
            Append(reply, next);
        } else if (b.coalesce && kind == kDownloadData && packet.size() > 20 && packet[20] != 0) {
            // The reply to the end packet went out one packet earlier.
            continue;
        }
        {
            std::lock_guard lock(m_mutex);
            // Published before the write, so BytesServed includes this reply even if the write
            // then fails.
            m_served = served;
        }
        // A failed or timed-out write ends the connection.
        if (!WriteAll(fd, reply, b.split)) return;
    }
}
