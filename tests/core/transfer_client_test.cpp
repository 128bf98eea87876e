// The transfer client against the loopback test machine: what goes on the
// wire, what comes back, and how each failure ends the transfer.
#include "model/common.h"
#include "model/ini_file_config.h"
#include "model/keys.h"
#include "platform/archive.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/profile.h"
#include "platform/pump.h"
#include "support/core/temp_folder.h"
#include "support/core/test_machine.h"
#include "support/core/wire_bytes.h"
#include "transfer/client.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

// These texts are compared with GetErrorText after conversion to UTF-8. The first is expected for
// malformed replies and the upload cap, the second for silence, hang-ups and unsatisfiable
// lengths.
const std::string kCommError = "通信エラー（受信データ異常）";
const std::string kTimeOut = "通信エラー（タイムアウト）";

// The same size and seed always give the same bytes, and different seeds give different images, so
// a mix-up between transfers shows as a mismatch.
Bytes Image(std::size_t size, unsigned seed = 1) { return DeterministicBytes(size, seed); }

std::string Utf8(const std::string& sj) { return cp932::ToUtf8Lossy(sj); }

// Uses the steady clock, so changes to the wall clock cannot upset the timing checks.
long long MsSince(SteadyClock::time_point t0) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t0).count();
}

// Puts the application's INI object in place for the life of the fixture.
class IniFixture : public ::testing::Test {
protected:
    // Installs this fixture's INI object and restores whatever was installed before once the
    // fixture is destroyed.
    IniFixture() { m_previous = CCommon::SetIniConfig(&ini); }
    ~IniFixture() override { CCommon::SetIniConfig(m_previous); }

    CIniFileConfig ini;

private:
    const CIniFileConfig* m_previous = nullptr;
};

class Transfer : public IniFixture {
protected:
    // The INI settings name 127.0.0.1, `port` and a time-out of `timeOut` seconds.
    void Point(int port, int timeOut = 1) {
        // The settings are written to a file in the temporary folder and only take effect once
        // ReadAll loads them into the INI object, so ReadAll must come last. Term type 1 selects
        // the model 1 request name.
        ini.OpenIn(folder.Path());
        const std::string& path = ini.GetPath();
        WritePrivateProfileString(key::IniSecMyInfo, key::IniIpAddress, "127.0.0.1", path);
        WritePrivateProfileString(key::IniSecMyInfo, key::IniPort, std::to_string(port), path);
        WritePrivateProfileString(key::IniSecMyInfo, key::IniTimeOut, std::to_string(timeOut),
                                  path);
        WritePrivateProfileString(key::IniSecOption, key::IniTermType, "1", path);
        ini.ReadAll();
    }
    void PointAtMachine(int timeOut = 1) { Point(machine.Port(), timeOut); }

    // Mode 0 is the normal request mode. The error text is captured even on success, so a test can
    // check that it is empty.
    bool Download(const Bytes& image) {
        CArchiveReader ar(image);
        CClient client(0);
        const bool done = client.DownLoad(ar, image.size());
        error = Utf8(client.GetErrorText());
        return done;
    }
    // The writer's data is copied out even when the upload fails; the failure tests expect it to
    // be empty then.
    bool Upload(Bytes& received) {
        CArchiveWriter ar;
        CClient client(0);
        const bool done = client.UpLoad(ar);
        error = Utf8(client.GetErrorText());
        received = ar.Data();
        return done;
    }
    // Every packet the machine received, once the client has hung up.
    std::vector<Bytes> Packets() {
        // Waits up to 3000 ms for one connection to end. Packets read before that could miss the
        // last one.
        EXPECT_TRUE(machine.WaitForConnectionsEnded(1, 3000))
            << "the client left the connection open";
        return machine.Packets();
    }
    static std::vector<std::size_t> Sizes(const std::vector<Bytes>& packets) {
        std::vector<std::size_t> sizes;
        for (const Bytes& p : packets) sizes.push_back(p.size());
        return sizes;
    }

    CTempFolder folder;
    CTestMachine machine;
    std::string error;
};

// These subclasses only group the tests; each shares the Transfer setup.
class TransferDownload : public Transfer {};
class TransferUpload : public Transfer {};
class TransferFailures : public Transfer {};
class ClientRequest : public IniFixture {};

// Time passes at once when slept, so waits measured in polls finish quickly.
class CFastClock : public IClock {
public:
    LocalTime Now() override { return {}; }
    // Reports real elapsed milliseconds plus all time slept, so a loop that sleeps and checks
    // TickMs sees its deadline arrive after as many polls as it would in real time.
    std::uint64_t TickMs() override {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              SteadyClock::now().time_since_epoch())
                                              .count()) +
               m_skipped;
    }
    // Adds to the skipped total instead of blocking. The counter is atomic, so concurrent sleep
    // and tick calls do not race.
    void SleepMs(unsigned ms) override { m_skipped += ms; }

private:
    std::atomic<std::uint64_t> m_skipped{0};
};

// A port on 127.0.0.1 that refuses connections: bound, so nobody else takes
// it while the test runs, but not listening.
class CRefusedPort {
public:
    // Binding the zero-initialised address with port 0 lets the system pick a free loopback port,
    // which getsockname then reads back. Because the socket never listens, connecting to it is
    // refused.
    CRefusedPort() : m_fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&at), &length);
        m_port = ntohs(at.sin_port);
    }
    // Closing the socket releases the port when the object goes out of scope.
    ~CRefusedPort() { ::close(m_fd); }
    CRefusedPort(const CRefusedPort&) = delete;
    CRefusedPort& operator=(const CRefusedPort&) = delete;
    int Port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
};

} // namespace

TEST_F(ClientRequest, NamesTheProgramAndTheModelsFirstGenerationExtension) {
    struct Case {
        int model;
        int negaList;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "Quillant.*"},   {1, 0, "Quillant.KXP"}, {2, 0, "Quillant.KXQ"},
        {3, 0, "Quillant.KXR"}, {4, 0, "Quillant.COM"}, {4, 1, "Quillant.KXD"},
        {1, 1, "Quillant.KXD"},
    };
    for (const Case& c : cases) {
        // The model comes from m_termType and the mode from the constructor argument. Mode 1
        // selects the same extension for models 1 and 4, model 0 asks with a wildcard extension,
        // and model 4 in mode 0 gets the name ending in COM.
        ini.m_termType = c.model;
        EXPECT_EQ(CClient(c.negaList).GetRequestFileName(), c.name) << c.model << " " << c.negaList;
    }
}

TEST_F(TransferDownload, FiveThousandBytesTravelInFivePackets) {
    PointAtMachine();
    const Bytes image = Image(5000);
    ASSERT_TRUE(Download(image)) << error;
    EXPECT_EQ(error, "");

    const std::vector<Bytes> packets = Packets();
    // The request is 54 bytes: a 22-byte header, the 12-character name and 20 zero bytes. Each
    // data packet is a 21-byte header plus up to 2048 image bytes: 2069, 2069, then 904 + 21 =
    // 925. A 21-byte end packet follows.
    ASSERT_EQ(Sizes(packets), (std::vector<std::size_t>{54, 2069, 2069, 925, 21}));

    const Bytes request =
        Concat(Concat(Bytes{0x00, 0x00, 0x00, 0x32, 0x00, 0x01, 0x03, 0x00, 0x00, 0x00, 0x75,
                            0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                      TextBytes("Quillant.KXP")),
               Bytes(20, 0x00));
    EXPECT_EQ(packets[0], request);

    const Bytes first =
        Concat(Bytes{0x00, 0x00, 0x08, 0x11, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00, 0x75,
                     0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00},
               Bytes(image.begin(), image.begin() + 2048));
    EXPECT_EQ(packets[1], first);

    const Bytes second = Bytes{0x00, 0x00, 0x08, 0x11, 0x00, 0x03, 0x03, 0x00, 0x00, 0x00, 0x75,
                               0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00};
    // Only the header of the second data packet is compared; its body is checked through
    // ReceivedImage.
    EXPECT_EQ(Bytes(packets[2].begin(), packets[2].begin() + 21), second);

    const Bytes third =
        Concat(Bytes{0x00, 0x00, 0x03, 0x99, 0x00, 0x04, 0x03, 0x00, 0x00, 0x00, 0x75,
                     0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x13, 0x88, 0x00},
               Bytes(image.begin() + 4096, image.end()));
    EXPECT_EQ(packets[3], third);

    EXPECT_EQ(packets[4], (Bytes{0x00, 0x00, 0x00, 0x11, 0x00, 0x05, 0x03, 0x00, 0x00, 0x00, 0x75,
                                 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x13, 0x88, 0x01}));

    // The image the machine rebuilt must match byte for byte, and the machine must see it as
    // complete.
    EXPECT_EQ(machine.ReceivedImage(), image);
    EXPECT_TRUE(machine.ImageComplete());
}

TEST_F(TransferDownload, FullChunksAreFollowedByTheEndPacketAlone) {
    struct Case {
        std::size_t size;
        std::vector<std::size_t> packets;
    };
    const Case cases[] = {
        {4096, {54, 2069, 2069, 21}},
        {2048, {54, 2069, 21}},
        {0, {54, 21, 21}}, // an empty image still sends one data packet
        {1, {54, 22, 21}},
    };
    for (const Case& c : cases) {
        // Each case gets its own machine, so the packet counts are not mixed across cases.
        CTestMachine fresh;
        Point(fresh.Port());
        const Bytes image = Image(c.size, 3);
        EXPECT_TRUE(Download(image)) << error;
        ASSERT_TRUE(fresh.WaitForConnectionsEnded(1, 3000));
        EXPECT_EQ(Sizes(fresh.Packets()), c.packets) << c.size;
        EXPECT_EQ(fresh.ReceivedImage(), image) << c.size;
    }
}

TEST_F(TransferDownload, ALargeImageArrivesByteIdentical) {
    PointAtMachine();
    // 150001 is not a multiple of 2048, so the last chunk is partial.
    const Bytes image = Image(150001, 7);
    ASSERT_TRUE(Download(image)) << error;
    ASSERT_TRUE(machine.WaitForConnectionsEnded(1, 3000));
    EXPECT_EQ(machine.ReceivedImage(), image);
    EXPECT_TRUE(machine.ImageComplete());
}

TEST_F(TransferDownload, NegativeListModeRequestsTheKxdFile) {
    PointAtMachine();
    ini.m_termType = 4;
    const Bytes image = Image(100);
    CArchiveReader ar(image);
    CClient client(1);
    ASSERT_TRUE(client.DownLoad(ar, image.size())) << Utf8(client.GetErrorText());
    const std::vector<Bytes> packets = Packets();
    ASSERT_FALSE(packets.empty());
    // The name is compared after the 22-byte header: mode 1 asks for the KXD file even though the
    // term type is 4.
    EXPECT_EQ(Bytes(packets[0].begin() + 22, packets[0].end()),
              Concat(TextBytes("Quillant.KXD"), Bytes(20, 0)));
}

TEST_F(TransferUpload, ReturnsTheServedImage) {
    PointAtMachine();
    const Bytes image = Image(5000, 11);
    machine.SetImage(image);
    Bytes received;
    ASSERT_TRUE(Upload(received)) << error;
    EXPECT_EQ(received, image);

    const std::vector<Bytes> packets = Packets();
    // The upload starts with a 54-byte request, then sends 16-byte data requests. Four of them
    // fetch a 5000-byte image at the machine's default chunk size.
    ASSERT_EQ(Sizes(packets), (std::vector<std::size_t>{54, 16, 16, 16, 16}));
    EXPECT_EQ(Bytes(packets[0].begin(), packets[0].begin() + 12),
              (Bytes{0x00, 0x00, 0x00, 0x32, 0x00, 0x01, 0x03, 0x00, 0x00, 0x00, 0x75, 0x3E}));
    for (std::size_t i = 1; i < packets.size(); ++i) {
        // Byte 5 carries a counter: 1 in the first request and i + 1 in data request i.
        const Bytes request{0x00, 0x00, 0x00, 0x0C, 0x00, static_cast<std::uint8_t>(i + 1),
                            0x03, 0x00, 0x00, 0x00, 0x75, 0x3F,
                            0x00, 0x00, 0x00, 0x00};
        EXPECT_EQ(packets[i], request) << i;
    }
}

TEST_F(TransferUpload, SmallPiecesAndAnEmptyImageAreTakenAsServed) {
    for (const auto& [size, chunk] : {std::pair<std::size_t, int>{3000, 100}, {0, 2048}}) {
        CTestMachine fresh;
        Point(fresh.Port());
        const Bytes image = Image(size, 5);
        // Chunks of 100 bytes make the client gather many small pieces; the empty image must come
        // back empty and still count as success.
        fresh.SetImage(image, chunk);
        Bytes received;
        EXPECT_TRUE(Upload(received)) << error;
        EXPECT_EQ(received, image) << size;
    }
}

TEST_F(TransferFailures, ResultCodesEndTheTransferWithTheirText) {
    struct Case {
        bool download;
        int step;
        int code;
        const char* text;
        std::size_t packetsSent;
    };
    const Case cases[] = {
        // refused on the request: not one data packet follows
        {true, 0, 207, "通信エラー（207：売上データが存在する為、実行不可。）", 1},
        {true, 2, 204, "通信エラー（204：券売機がビジー状態です。）", 3},
        {true, 3, 209, "通信エラー（209：券売機の本体扉が開いています。）", 4}, // the end packet
        {false, 0, 202, "通信エラー（202：指定されたファイルが存在しません。）", 1},
        {false, 1, 204, "通信エラー（204：券売機がビジー状態です。）", 2},
    };
    for (const Case& c : cases) {
        CTestMachine fresh;
        Point(fresh.Port());
        fresh.SetImage(Image(3000));
        // The machine answers with the given code at the given step. packetsSent is the number of
        // packets it received before the client hung up.
        fresh.AnswerResultAt(c.step, c.code);
        Bytes received;
        // For the download, 3000 bytes make a request, two data packets and an end packet. A
        // refusal at step 3 therefore comes after all four have been sent.
        EXPECT_FALSE(c.download ? Download(Image(3000)) : Upload(received));
        EXPECT_EQ(error, c.text);
        // The client closed the socket: the machine's connection has ended.
        ASSERT_TRUE(fresh.WaitForConnectionsEnded(1, 3000)) << c.text;
        EXPECT_EQ(fresh.Packets().size(), c.packetsSent) << c.text;
        EXPECT_TRUE(received.empty());
    }
}

TEST_F(TransferDownload, SplitRepliesAreReadWhole) {
    // The machine sends each reply in pieces, so the client must keep reading until the announced
    // length has arrived.
    machine.SplitReplies();
    PointAtMachine();
    const Bytes image = Image(5000, 2);
    ASSERT_TRUE(Download(image)) << error;
    ASSERT_TRUE(machine.WaitForConnectionsEnded(1, 3000));
    EXPECT_EQ(machine.ReceivedImage(), image);
}

TEST_F(TransferUpload, SplitRepliesAreReadWhole) {
    machine.SplitReplies();
    PointAtMachine();
    const Bytes image = Image(5000, 4);
    machine.SetImage(image);
    Bytes received;
    ASSERT_TRUE(Upload(received)) << error;
    EXPECT_EQ(received, image);
}

TEST_F(TransferUpload, CoalescedRepliesAreTakenOnePacketAtATime) {
    // The machine sends several replies in one write, so the client must take exactly one reply's
    // length at a time. A 7000-byte image in 1000-byte chunks takes eight data requests.
    machine.CoalesceReplies();
    PointAtMachine();
    const Bytes image = Image(7000, 6);
    machine.SetImage(image, 1000);
    Bytes received;
    ASSERT_TRUE(Upload(received)) << error;
    EXPECT_EQ(received, image);
    EXPECT_EQ(Packets().size(), 9u); // the request and eight data requests
}

TEST_F(TransferDownload, RepliesAheadOfTheirPacketsAreTakenOneAtATime) {
    machine.CoalesceReplies();
    PointAtMachine();
    const Bytes image = Image(5000, 8);
    ASSERT_TRUE(Download(image)) << error;
    EXPECT_EQ(Sizes(Packets()), (std::vector<std::size_t>{54, 2069, 2069, 925, 21}));
    EXPECT_EQ(machine.ReceivedImage(), image);
}

TEST_F(TransferFailures, SilentMachineTimesOutAfterTheIniTimeOut) {
    // The machine never answers the request. With a 1-second time-out, the failure must come
    // between 1000 and 1800 ms.
    machine.StallAt(0);
    PointAtMachine(1);
    const auto t0 = SteadyClock::now();
    EXPECT_FALSE(Download(Image(100)));
    const long long ms = MsSince(t0);
    EXPECT_EQ(error, kTimeOut);
    EXPECT_GE(ms, 1000);
    EXPECT_LT(ms, 1800);
    EXPECT_TRUE(machine.WaitForConnectionsEnded(1, 3000));
}

TEST_F(TransferFailures, ZeroTimeOutGivesUpAfterOnePoll) {
    // With a time-out of 0, one poll of the stalled reply is made and the client gives up within
    // 600 ms.
    machine.StallAt(1);
    machine.SetImage(Image(100));
    PointAtMachine(0);
    const auto t0 = SteadyClock::now();
    Bytes received;
    EXPECT_FALSE(Upload(received));
    EXPECT_EQ(error, kTimeOut);
    EXPECT_LT(MsSince(t0), 600);
}

TEST_F(TransferFailures, MachineHangingUpIsWaitedOutWithoutSpinning) {
    // The machine hangs up at step 1. The client still waits out the time-out, and the CPU limit
    // of 0.3 s shows it waits without busy polling the closed socket.
    machine.CloseAt(1);
    PointAtMachine(1);
    const std::clock_t cpu0 = std::clock();
    const auto t0 = SteadyClock::now();
    EXPECT_FALSE(Download(Image(5000)));
    EXPECT_EQ(error, kTimeOut);
    EXPECT_GE(MsSince(t0), 1000);
    EXPECT_LT(static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC, 0.3);
}

TEST_F(TransferFailures, RefusedPortTimesOutAfterFiftyPolls) {
    CFastClock fast;
    // Sleeps return at once, so fifty connect polls end quickly; the pump counter shows one window
    // pump per poll.
    SetClock(&fast);
    int pumps = 0;
    SetMessagePump([&] { ++pumps; });
    const CRefusedPort refused;
    Point(refused.Port());
    const bool done = Download(Image(10));
    // The pump and clock are removed before the checks, so no check can leave them pointing at
    // locals of this test.
    SetMessagePump(nullptr);
    SetClock(nullptr);
    EXPECT_FALSE(done);
    EXPECT_EQ(error, "ネットワークに接続出来ませんでした。(タイムアウト)");
    EXPECT_EQ(pumps, 50);
}

TEST_F(TransferFailures, ConnectingPumpsTheWindowUntilConnected) {
    int pumps = 0;
    SetMessagePump([&] { ++pumps; });
    PointAtMachine();
    const bool done = Download(Image(10));
    SetMessagePump(nullptr);
    EXPECT_TRUE(done) << error;
    // At least one pump must happen while the connection is made.
    EXPECT_GE(pumps, 1);
}

TEST_F(TransferFailures, MalformedRepliesEndWithACommunicationError) {
    struct Case {
        const char* what;
        bool download;
        void (*arrange)(CTestMachine&);
    };
    const Case cases[] = {
        {"length beyond the buffer", true,
         [](CTestMachine& m) { m.AnnounceLengthAt(0, 0x7FFFFFFF); }},
        {"length just beyond the buffer", false,
         [](CTestMachine& m) { m.AnnounceLengthAt(1, 2097); }},
        {"length shorter than a header", true, [](CTestMachine& m) { m.AnnounceLengthAt(0, 0); }},
        {"data reply without its body", false, [](CTestMachine& m) { m.AnswerShortAt(1); }},
        {"data reply of another kind", false, [](CTestMachine& m) { m.AnswerKindAt(2, 30017); }},
    };
    for (const Case& c : cases) {
        CTestMachine fresh;
        fresh.SetImage(Image(5000));
        c.arrange(fresh);
        Point(fresh.Port(), 5);
        const auto t0 = SteadyClock::now();
        Bytes received;
        EXPECT_FALSE(c.download ? Download(Image(5000)) : Upload(received)) << c.what;
        EXPECT_EQ(error, kCommError) << c.what;
        // With a 5-second time-out, failing in under 1000 ms shows that malformed replies end the
        // transfer at once instead of waiting for the time-out.
        EXPECT_LT(MsSince(t0), 1000) << c.what << ": no time-out is awaited";
        EXPECT_TRUE(fresh.WaitForConnectionsEnded(1, 3000)) << c.what;
    }
}

TEST_F(TransferFailures, LengthBelowZeroIsNeverSatisfied) {
    // A negative announced length can never be met, so the client ends with the time-out text
    // rather than the communication-error text.
    machine.AnnounceLengthAt(0, -100);
    PointAtMachine(0);
    EXPECT_FALSE(Download(Image(10)));
    EXPECT_EQ(error, kTimeOut);
}

TEST_F(TransferFailures, EndlessUploadStopsAtSixteenMebibytes) {
    // The machine keeps serving data without end. The client must stop with exactly kMaxUpload
    // bytes, and the machine may have sent at most one 2048-byte chunk beyond that.
    machine.StreamEndlessly();
    PointAtMachine(2);
    Bytes received;
    EXPECT_FALSE(Upload(received));
    EXPECT_EQ(error, kCommError);
    EXPECT_EQ(received.size(), CClient::kMaxUpload);
    EXPECT_LE(machine.BytesServed(), CClient::kMaxUpload + 2048);
}
