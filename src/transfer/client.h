#pragma once
// The PC side of the machine transfer: connects to the machine named by the
// tool's INI settings, requests one settings file and sends the image in
// numbered data packets (download) or fetches it piece by piece (upload).
// Every packet waits for the machine's reply; the first failure ends the
// transfer and leaves one error text for the user. One object per transfer.
#include "platform/tcp_socket.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CArchiveReader;
class CArchiveWriter;
class CPacket;

class CClient : public CTcpSocket {
public:
    // The most an upload may bring: a configuration is far smaller, so a
    // machine sending more is not sending a configuration.
    static constexpr std::size_t kMaxUpload = 16u * 1024u * 1024u;

    // Address, port and time-out from the application's INI object
    // (CCommon::GetIniConfig); the request names "Quillant." and the settings
    // extension of the machine model, or "KXD" when `negaList` is not 0.
    explicit CClient(int negaList);
    ~CClient() override;

    // The whole download of the `size` bytes of `ar` from its current position.
    bool DownLoad(CArchiveReader& ar, std::size_t size);
    // The whole upload; on success `ar` holds the image received.
    bool UpLoad(CArchiveWriter& ar);
    std::string GetErrorText() const { return m_errorText; }
    const std::string& GetRequestFileName() const { return m_fileName; }

    // The steps of the two above.
    bool Connect();
    bool RequestDownload();
    bool RequestUpload();
    bool SendData(CArchiveReader& ar, std::size_t size);
    bool ReceiveData(CArchiveWriter& ar);
    bool SendPacket(CPacket& packet);
    bool ReceivePacket(CPacket& packet);
    bool CheckResult(const CPacket& packet);

protected:
    void OnConnect(int error) override;

private:
    // `text`, or "text (code)" unless code is -1.
    void SetError(const std::string& text, int code);
    bool Request(std::int32_t packetId);

    int m_connected = 0;
    int m_port = 0;
    int m_timeOut = 0; // milliseconds
    std::int32_t m_locationNo = 0;
    std::int16_t m_unitNo = 0;
    std::string m_address;
    std::string m_fileName;
    std::string m_errorText;
};
