/*
 * Wraps a non-blocking IPv4 stream socket. Create opens it, and Connect starts an attempt and
 * marks it as under way. DeliverNotifications, polled by the caller, reports the attempt's end
 * once through OnConnect. The read and send calls then work on the connected descriptor, and each
 * failing call keeps its errno through Fail.
 */
#include "platform/tcp_socket.h"

#include "platform/clock.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Each wait for send room lasts at most this long before the deadline is checked again.
constexpr unsigned kSendPollMs = 100;

} // namespace

CTcpSocket::~CTcpSocket() { Close(); }

int CTcpSocket::Fail() {
    m_lastError = errno;
    return m_lastError;
}

bool CTcpSocket::Create() {
    // Closing first drops any earlier descriptor and pending attempt, so Create can be repeated.
    Close();
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        Fail();
        return false;
    }
    return true;
}

int CTcpSocket::Connect(const std::string& address, int port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) {
        m_lastError = EINVAL;
        return m_lastError;
    }
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) return 0;
    // Only EINPROGRESS marks an attempt for DeliverNotifications; other failures just return their
    // errno.
    m_connecting = errno == EINPROGRESS;
    return Fail();
}

void CTcpSocket::DeliverNotifications() {
    if (!m_connecting || m_fd < 0) return;
    pollfd p{m_fd, POLLOUT, 0};
    // Writable means the attempt has ended either way; SO_ERROR tells which.
    if (::poll(&p, 1, 0) <= 0) return;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) m_lastError = error;
    // Cleared before OnConnect, so the outcome is delivered only once.
    m_connecting = false;
    OnConnect(error);
}

bool CTcpSocket::SetNoDelay() {
    const int on = 1;
    if (::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0) return true;
    Fail();
    return false;
}

int CTcpSocket::Available() {
    int count = 0;
    if (::ioctl(m_fd, FIONREAD, &count) != 0) {
        Fail();
        return 0;
    }
    return count;
}

int CTcpSocket::Peek(void* buffer, int n) {
    const ssize_t got = ::recv(m_fd, buffer, static_cast<std::size_t>(std::max(n, 0)), MSG_PEEK);
    if (got < 0) Fail();
    return static_cast<int>(got);
}

int CTcpSocket::Receive(void* buffer, int n) {
    const ssize_t got = ::recv(m_fd, buffer, static_cast<std::size_t>(std::max(n, 0)), 0);
    if (got < 0) Fail();
    return static_cast<int>(got);
}

void CTcpSocket::WaitReadable(unsigned ms) {
    pollfd p{m_fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(ms));
    // Ready with nothing to read: end of stream or an error, which stay ready.
    if (ready > 0 && Available() == 0) GetClock().SleepMs(ms);
}

int CTcpSocket::SendAll(const void* data, std::size_t n, std::uint64_t deadlineMs) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t sent = 0;
    while (sent < n) {
        // Partial sends just advance `sent`; MSG_NOSIGNAL turns a closed peer into an EPIPE error
        // instead of SIGPIPE.
        const ssize_t done = ::send(m_fd, bytes + sent, n - sent, MSG_NOSIGNAL);
        if (done >= 0) {
            sent += static_cast<std::size_t>(done);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return Fail();
        // The deadline is checked only when the queue is full, so a send that never blocks
        // finishes past it.
        if (GetClock().TickMs() > deadlineMs) {
            m_lastError = ETIMEDOUT;
            return m_lastError;
        }
        pollfd p{m_fd, POLLOUT, 0};
        ::poll(&p, 1, static_cast<int>(kSendPollMs));
    }
    return 0;
}

void CTcpSocket::Close() {
    // Clearing m_connecting stops a closed socket's attempt from being reported.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_connecting = false;
}
