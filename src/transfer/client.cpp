/*
 * Drives one transfer over a TCP socket. Connect starts a non-blocking connect and polls while
 * pumping the window's messages. Request sends a download or upload request and checks the reply;
 * then SendData streams the archive in numbered data packets, or ReceiveData asks for pieces until
 * the machine marks the end. Every packet is a send followed by one receive that waits up to
 * m_timeOut milliseconds. Each step returns false after storing one error text in m_errorText, so
 * callers chain steps with && and stop at the first failure.
 */
#include "transfer/client.h"

#include "model/common.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "platform/archive.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/pump.h"
#include "transfer/packet.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace {

// With kPollMs, the connect wait lasts at least 50 × 100 ms, about five seconds, before the
// time-out text is set.
constexpr int kConnectPolls = 50;
constexpr unsigned kPollMs = 100;
constexpr std::uint8_t kPacketDiv = 3;
// Request body: 16 header bytes, 4 of LocationNo, 2 of UnitNo and 32 of file name make 54; less
// the 4-byte length field, that gives 50.
constexpr std::int32_t kRequestLength = 50;
// An upload data request is the header alone: 16 bytes less the length field. Encode still writes
// a data body, but WireSize limits what goes out to PacketLength + 4 = 16 bytes.
constexpr std::int32_t kDataRequestLength = 12;
// Header and data body without data, less the length field.
constexpr std::int32_t kDataLengthBase = 17;
// A machine that keeps answering "more" with next to nothing would hold the
// tool for ever; no configuration needs this many pieces.
constexpr int kMaxUploadReplies = 65536;

// The texts the user reads when a transfer fails.
enum class Text { Socket, ConnectFailed, ConnectTimeout, Send, ReceiveTimeout, BadReply };
// Indexed by the Text enum, so the entries must stay in its order; TextOf converts each once
// through the _sj operator of cp932.h.
constexpr std::string_view kTextsUtf8[] = {
    "ソケットエラー",
    "ネットワークに接続出来ませんでした。",
    "ネットワークに接続出来ませんでした。(タイムアウト)",
    "送信エラー",
    "通信エラー（タイムアウト）",
    // The machine sent something that is no packet of this exchange.
    "通信エラー（受信データ異常）",
};

const std::string& TextOf(Text which) {
    // A function-local static, so the conversion runs on the first call only, and the language
    // guarantees it is initialised once even if two threads call at the same time.
    static const auto texts = [] {
        std::array<std::string, std::size(kTextsUtf8)> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = operator""_sj(kTextsUtf8[i].data(), kTextsUtf8[i].size());
        return out;
    }();
    return texts[static_cast<std::size_t>(which)];
}

// Reads four bytes as a big-endian signed 32-bit number; for example 00 00 08 11 gives 2065, the
// length field of a full 2048-byte data packet.
std::int32_t BigEndian32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 24 |
                                     static_cast<std::uint32_t>(p[1]) << 16 |
                                     static_cast<std::uint32_t>(p[2]) << 8 | p[3]);
}

} // namespace

CClient::CClient(int negaList) {
    if (const CIniFileConfig* ini = CCommon::GetIniConfig()) {
        m_address = ini->GetIpAddressText();
        m_port = ini->GetPort();
        // The INI time-out is multiplied by 1000 to give the milliseconds m_timeOut holds.
        m_timeOut = ini->GetTimeOut() * 1000;
    } else {
        m_address = "0.0.0.0";
    }
    m_fileName = key::Text(key::P_ProgramName) + "." + CCommon::GetFileExtension(negaList);
}

CClient::~CClient() = default;

void CClient::SetError(const std::string& text, int code) {
    if (code == -1) {
        m_errorText = text;
        return;
    }
    // The buffer easily holds the longest possible suffix, " (-2147483648)".
    char number[24];
    std::snprintf(number, sizeof number, " (%d)", code);
    m_errorText = text + number;
}

// Only a connect completed without error counts; a failed completion leaves m_connected 0, so
// Connect's polling loop runs out and reports a time-out.
void CClient::OnConnect(int error) {
    if (error == 0) m_connected = 1;
}

bool CClient::Connect() {
    // Cleared first so a flag left by an earlier connection cannot end the wait below early.
    m_connected = 0;
    if (!Create()) {
        SetError(TextOf(Text::Socket), LastError());
        return false;
    }
    // 0 means connected at once and EINPROGRESS means still under way; any other value is the
    // failure's error number, appended to the error text.
    const int started = CTcpSocket::Connect(m_address, m_port);
    if (started == 0) {
        m_connected = 1;
    } else if (started != EINPROGRESS) {
        SetError(TextOf(Text::ConnectFailed), started);
        Close();
        return false;
    } else {
        // The window stays responsive while the connection is made.
        for (int poll = 0; poll < kConnectPolls; ++poll) {
            PumpMessages();
            DeliverNotifications();
            if (m_connected) break;
            GetClock().SleepMs(kPollMs);
        }
        if (!m_connected) {
            SetError(TextOf(Text::ConnectTimeout), -1);
            Close();
            return false;
        }
    }
    // A failure to set no-delay on the socket counts as a connect failure and closes it.
    if (!SetNoDelay()) {
        SetError(TextOf(Text::ConnectFailed), LastError());
        Close();
        return false;
    }
    return true;
}

bool CClient::SendPacket(CPacket& packet) {
    const std::size_t size = packet.Encode();
    // Encode returns PacketLength + 4 kept within the buffer, and the whole send shares one
    // deadline m_timeOut milliseconds ahead.
    const int error =
        SendAll(packet.Buffer(), size, GetClock().TickMs() + static_cast<std::uint64_t>(m_timeOut));
    if (error != 0) {
        SetError(TextOf(Text::Send), error);
        return false;
    }
    return true;
}

// Reads exactly one packet: it peeks the 4-byte length, then takes only length + 4 bytes in
// however many pieces they arrive, and decodes them into `packet`. It fails on a length outside
// the buffer or shorter than the header, on a packet Decode rejects, or when the deadline passes.
bool CClient::ReceivePacket(CPacket& packet) {
    IClock& clock = GetClock();
    const std::uint64_t deadline = clock.TickMs() + static_cast<std::uint64_t>(m_timeOut);
    std::uint8_t buffer[CPacket::kBufferSize];
    std::int64_t expected = 0;
    int received = 0;
    for (;;) {
        bool took = false;
        // Nothing is taken before the length is known, so only this packet's
        // bytes leave the socket.
        if (expected == 0 && Available() > 4) {
            std::uint8_t length[4];
            if (Peek(length, 4) == 4) {
                // The length field excludes itself, so 4 is added; 64-bit arithmetic keeps a
                // length near the int32 limit from overflowing.
                expected = static_cast<std::int64_t>(BigEndian32(length)) + 4;
                received = 0;
                // Example: a length field of 2065 gives 2069, which fits the 2100-byte buffer. A
                // field of 3000, or of 5 (9 bytes, under the 16-byte header), is rejected at once.
                if (expected > CPacket::kBufferSize ||
                    (expected > 0 && expected < CPacket::kHeaderSize)) {
                    SetError(TextOf(Text::BadReply), -1);
                    return false;
                }
            }
        }
        if (expected > 0) {
            const int waiting = Available();
            if (waiting > 0) {
                // Never takes more than the rest of this packet, so the next packet's bytes stay
                // in the socket.
                const int want = std::min<int>(waiting, static_cast<int>(expected) - received);
                const int got = Receive(buffer + received, want);
                if (got > 0) {
                    received += got;
                    took = true;
                }
                if (received == expected) {
                    if (!packet.Decode(buffer, static_cast<std::size_t>(received))) {
                        SetError(TextOf(Text::BadReply), -1);
                        return false;
                    }
                    return true;
                }
            }
        }
        // Checked after every pass, including one that just took bytes, so a steady trickle still
        // cannot outlast the deadline.
        if (clock.TickMs() > deadline) {
            SetError(TextOf(Text::ReceiveTimeout), -1);
            return false;
        }
        // While bytes keep arriving, the loop goes round again without waiting.
        if (took) continue;
        // Bytes that cannot be taken yet (part of a length field) would end a
        // wait for input at once; only time passes for them.
        if (expected <= 0 && Available() > 0)
            clock.SleepMs(kPollMs);
        else
            WaitReadable(kPollMs);
    }
}

// Result 0 is success; any other code becomes the packet's result text, with no number appended.
bool CClient::CheckResult(const CPacket& packet) {
    if (packet.Result == 0) return true;
    SetError(packet.GetResultText(), -1);
    return false;
}

bool CClient::Request(std::int32_t packetId) {
    // Sequence number 1 and result 0; only the reply's Result is looked at afterwards.
    CPacket request(kRequestLength, 1, kPacketDiv, 0, packetId, 0, m_locationNo, m_unitNo,
                    m_fileName);
    CPacket reply;
    return SendPacket(request) && ReceivePacket(reply) && CheckResult(reply);
}

bool CClient::RequestDownload() { return Request(CPacket::kDownloadRequest); }

bool CClient::RequestUpload() { return Request(CPacket::kUploadRequest); }

// Sends the image in data packets of at most 2048 bytes, each answered before the next goes, then
// one closing packet with DataID 1. Example: 5000 bytes go as 2048, 2048 and 904. Their TotalSize
// is 2048, 4096 and 5000, with SeqNo 2, 3 and 4, and the closing packet carries SeqNo 5.
bool CClient::SendData(CArchiveReader& ar, std::size_t size) {
    // Never more than the archive holds: no byte outside the image goes out.
    std::size_t left = std::min(size, ar.Remaining());
    CPacket packet(0, 2, kPacketDiv, 0, CPacket::kDownloadData, 0, 0, 0);
    CPacket reply;
    // A do-while, so even an empty image sends one data packet with no data before the closing
    // one.
    do {
        const auto n = static_cast<std::int32_t>(
            std::min<std::size_t>(left, static_cast<std::size_t>(CPacket::kMaxData)));
        // TotalSize counts all bytes sent so far, including this piece.
        packet.TotalSize += n;
        packet.PacketLength = n + kDataLengthBase;
        ar.GetBytes(packet.Data, static_cast<std::size_t>(n));
        packet.DataCount = n;
        left -= static_cast<std::size_t>(n);
        if (!SendPacket(packet) || !ReceivePacket(reply) || !CheckResult(reply)) return false;
        ++packet.SeqNo;
    } while (left > 0);

    // PacketLength 17 makes the closing packet 21 bytes on the wire: header, TotalSize and DataID,
    // and no data bytes.
    packet.PacketLength = kDataLengthBase;
    packet.DataID = 1;
    return SendPacket(packet) && ReceivePacket(reply) && CheckResult(reply);
}

// The request is sent once, then again with the next SeqNo after each accepted piece. The machine
// answers with data replies until one carries a DataID other than 0, which ends the upload without
// its bytes being written.
bool CClient::ReceiveData(CArchiveWriter& ar) {
    CPacket request(kDataRequestLength, 2, kPacketDiv, 0, CPacket::kUploadData, 0, 0, 0);
    CPacket reply;
    if (!SendPacket(request)) return false;
    std::size_t received = 0;
    for (int replies = 1;; ++replies) {
        if (!ReceivePacket(reply) || !CheckResult(reply)) return false;
        // A reply of another kind has no meaningful Data or DataCount here, so it ends the
        // transfer.
        if (reply.PacketID != CPacket::kUploadData) {
            SetError(TextOf(Text::BadReply), -1);
            return false;
        }
        if (reply.DataID != 0) return true;
        // A negative count is read as 0.
        const auto count = static_cast<std::size_t>(std::max(reply.DataCount, 0));
        // Written as count > kMaxUpload - received so no sum can overflow; received never exceeds
        // kMaxUpload, so the subtraction cannot wrap.
        if (count > kMaxUpload - received || replies >= kMaxUploadReplies) {
            SetError(TextOf(Text::BadReply), -1);
            return false;
        }
        ar.PutBytes(reply.Data, count);
        received += count;
        ++request.SeqNo;
        if (!SendPacket(request)) return false;
    }
}

// Close runs whether the request and data steps succeed or fail.
bool CClient::DownLoad(CArchiveReader& ar, std::size_t size) {
    if (!Connect()) return false;
    const bool done = RequestDownload() && SendData(ar, size);
    Close();
    return done;
}

bool CClient::UpLoad(CArchiveWriter& ar) {
    if (!Connect()) return false;
    const bool done = RequestUpload() && ReceiveData(ar);
    Close();
    return done;
}
