#pragma once
// A non-blocking TCP client socket on POSIX: what the transfer client needs of
// the platform's asynchronous socket. Error numbers are the platform's errno.
// The outcome of a connection attempt arrives as the OnConnect notification,
// delivered by DeliverNotifications, which a waiting caller runs in its poll.
#include <cstddef>
#include <cstdint>
#include <string>

class CTcpSocket {
public:
    CTcpSocket() = default;
    // Closes the socket when it is still open.
    virtual ~CTcpSocket();
    CTcpSocket(const CTcpSocket&) = delete;
    CTcpSocket& operator=(const CTcpSocket&) = delete;

    // A non-blocking IPv4 stream socket. False with LastError() on failure.
    bool Create();
    // Starts connecting to a dotted IPv4 address. Returns 0 when connected at
    // once, EINPROGRESS while the attempt goes on, else the error number.
    int Connect(const std::string& address, int port);
    // Looks, without waiting, whether the attempt under way has ended, and if
    // so calls OnConnect once with 0 (connected) or the error number.
    void DeliverNotifications();
    bool SetNoDelay();

    // Bytes waiting to be read; 0 when they cannot be counted.
    int Available();
    // Copies up to n waiting bytes without taking them. -1 on failure.
    int Peek(void* buffer, int n);
    // Takes up to n waiting bytes. -1 on failure, 0 when the peer has closed.
    int Receive(void* buffer, int n);
    // Waits until bytes arrive, at most `ms`. A connection the peer has closed
    // or that failed has nothing to wait for: the wait then takes the whole `ms`,
    // so callers that poll never spin.
    void WaitReadable(unsigned ms);
    // Sends every byte, waiting for room in the send queue until the monotonic
    // tick `deadlineMs` (GetClock().TickMs()). Returns 0, ETIMEDOUT or the
    // error number of the failed send. A closed peer never raises a signal.
    int SendAll(const void* data, std::size_t n, std::uint64_t deadlineMs);

    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    // errno of the last failed call.
    int LastError() const { return m_lastError; }

protected:
    // The connection attempt has ended: `error` is 0 or the error number.
    virtual void OnConnect(int error) { (void)error; }

private:
    int Fail();

    bool m_connecting = false;
    int m_fd = -1;
    int m_lastError = 0;
};
