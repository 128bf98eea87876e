#pragma once
// A stand-in for the ticket machine: a TCP server on 127.0.0.1 (an ephemeral
// port) on its own thread that answers the transfer exchange with packets of
// its own making. It keeps the image a download sent and serves an image to
// an upload, and can be told to misbehave at a given step. Every wait it makes
// is bounded, and the thread ends by itself after a minute at the latest.
//
// Steps count the packets received on one connection: 0 is the request, 1 the
// first data packet or data request, and so on.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CTestMachine {
public:
    // Replies to requests are the 16-byte header; replies to download data
    // packets carry TotalSize and DataID as well.
    static constexpr int kRequestReplySize = 16;
    static constexpr int kDataReplySize = 21;

    CTestMachine();
    ~CTestMachine();
    CTestMachine(const CTestMachine&) = delete;
    CTestMachine& operator=(const CTestMachine&) = delete;

    int Port() const { return m_port; }

    // ---- Behaviour; set before the client connects.
    // The image an upload fetches, in pieces of `chunk` bytes (2048 by default).
    void SetImage(std::vector<std::uint8_t> image, int chunk = 2048);
    // The reply to the packet of `step` carries `result` (the header alone).
    void AnswerResultAt(int step, std::int32_t result);
    // The reply to the packet of `step` carries `packetId` instead of the kind it answers.
    void AnswerKindAt(int step, std::int32_t packetId);
    // The reply to the packet of `step` is the 16-byte header alone, Result 0.
    void AnswerShortAt(int step);
    // The reply to the packet of `step` announces `packetLength` and is
    // followed by 64 KiB of filler, then nothing.
    void AnnounceLengthAt(int step, std::int32_t packetLength);
    // The packet of `step` is never answered.
    void StallAt(int step);
    // The connection is closed instead of answering the packet of `step`.
    void CloseAt(int step);
    // Every reply goes out in pieces (1 byte, 3 bytes, then two halves) with pauses.
    void SplitReplies();
    // Replies go out ahead, several in one write: an upload's request is
    // answered together with every data reply, a download runs one reply ahead.
    void CoalesceReplies();
    // Uploads never end: every data request gets another full piece (the
    // machine itself stops after 64 MiB).
    void StreamEndlessly();

    // ---- What happened.
    // Waits until `count` connections have ended; false after `ms`.
    bool WaitForConnectionsEnded(int count, int ms);
    // Of the last connection: the image sent by a download, whether its end
    // packet arrived, every packet received (raw bytes), the bytes of image
    // data served to an upload.
    std::vector<std::uint8_t> ReceivedImage() const;
    bool ImageComplete() const;
    std::vector<std::vector<std::uint8_t>> Packets() const;
    std::size_t BytesServed() const;

private:
    enum class Action { Result, Kind, Short, Announce, Stall, Close };
    struct StepAction {
        Action action;
        std::int32_t value;
    };
    struct Behaviour {
        std::vector<std::uint8_t> image;
        int chunk = 2048;
        std::map<int, StepAction> steps;
        bool split = false;
        bool coalesce = false;
        bool endless = false;
    };

    void Run();
    void Serve(int fd);
    bool ReadPacket(int fd, std::vector<std::uint8_t>& packet);
    bool ReadExact(int fd, std::uint8_t* p, std::size_t n);
    bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes, bool split);
    void Drain(int fd);
    void SetStep(int step, Action action, std::int32_t value);

    int m_listen = -1;
    int m_port = 0;
    bool m_stop = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Behaviour m_behaviour;
    int m_ended = 0;
    std::vector<std::uint8_t> m_image;
    bool m_complete = false;
    std::vector<std::vector<std::uint8_t>> m_packets;
    std::size_t m_served = 0;
    std::thread m_thread;
};
