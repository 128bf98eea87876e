// Wire format of the transfer packets. Expected bytes are written out from the
// packet layouts (big-endian header, request and data bodies), never produced
// by the encoder under test.
#include "platform/cp932.h"
#include "support/core/wire_bytes.h"
#include "transfer/packet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Encode writes into the packet's own buffer and returns a byte count; copying just that many
// bytes lets a test compare exactly what would go on the wire, not the whole buffer.
Bytes Encoded(CPacket& p) {
    const std::size_t n = p.Encode();
    return Bytes(p.Buffer(), p.Buffer() + n);
}

// GetResultText yields CP932 bytes; converting them to UTF-8 lets the expected texts below be
// written as readable literals.
std::string Utf8(const std::string& sj) { return cp932::ToUtf8Lossy(sj); }

} // namespace

// PacketLength counts the bytes after its own four-byte field, so 50 gives 54 on the wire: 16
// header bytes, then four and two zero bytes for LocationNo and UnitNo, then the 32-byte file name
// field.
TEST(PacketEncoding, DownloadRequestOfKxpIsTheFiftyFourBytesOfTheLayout) {
    CPacket request(50, 1, 3, 0, 30016, 0, 0, 0, "Quillant.KXP");
    // The twelve name bytes are followed by 20 zero bytes that fill out the 32-byte name field.
    const Bytes expected = Concat(Concat(Bytes{0x00, 0x00, 0x00, 0x32, // PacketLength 50
                                               0x00, 0x01,             // SeqNo 1
                                               0x03,                   // PacketDiv
                                               0x00,                   // RetryCount
                                               0x00, 0x00, 0x75, 0x40, // 30016
                                               0x00, 0x00, 0x00, 0x00, // Result
                                               0x00, 0x00, 0x00, 0x00, // LocationNo
                                               0x00, 0x00},            // UnitNo
                                         TextBytes("Quillant.KXP")),
                                  Bytes(20, 0x00));
    // Guards the hand-written layout itself; if the expected bytes were miscounted, the comparison
    // below would prove nothing.
    ASSERT_EQ(expected.size(), 54u);
    EXPECT_EQ(Encoded(request), expected);
}

TEST(PacketEncoding, UploadRequestCarriesItsKindAndTheSameBody) {
    // Same constructor as the download request but with kind 30014, so only the kind bytes and the
    // name differ.
    CPacket request(50, 1, 3, 0, 30014, 0, 0, 0, "Quillant.KXD");
    const Bytes body = Encoded(request);
    ASSERT_EQ(body.size(), 54u);
    // Offsets 8 to 11 hold the kind, and 30014 is 0x753E. The name starts at 22, after 16 header
    // bytes, four LocationNo bytes and two UnitNo bytes.
    EXPECT_EQ(Bytes(body.begin() + 8, body.begin() + 12), (Bytes{0x00, 0x00, 0x75, 0x3E}));
    EXPECT_EQ(Bytes(body.begin() + 22, body.begin() + 34), TextBytes("Quillant.KXD"));
}

TEST(PacketEncoding, UploadDataRequestIsTheSixteenByteHeaderAlone) {
    // PacketLength 12 plus its own four bytes is exactly the 16-byte header, so no request body
    // follows.
    CPacket request(12, 2, 3, 0, 30015, 0, 0, 0);
    EXPECT_EQ(Encoded(request), (Bytes{0x00, 0x00, 0x00, 0x0C, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00,
                                       0x75, 0x3F, 0x00, 0x00, 0x00, 0x00}));
}

TEST(PacketEncoding, DataPacketPutsTotalSizeDataIdAndTheDataBehindTheHeader) {
    // 17 covers the 12 header bytes after the length field plus four TotalSize bytes and one
    // DataID byte. Adding the 3 data bytes gives 20 (0x14), and 24 bytes in all. TotalSize 5000 is
    // 0x1388.
    CPacket data(17 + 3, 4, 3, 0, 30017, 0, 5000, 0);
    data.Data[0] = 0xAA;
    data.Data[1] = 0xBB;
    data.Data[2] = 0xCC;
    // DataCount is set apart from PacketLength; here both agree on three data bytes.
    data.DataCount = 3;
    EXPECT_EQ(Encoded(data),
              (Bytes{0x00, 0x00, 0x00, 0x14, 0x00, 0x04, 0x03, 0x00, 0x00, 0x00, 0x75, 0x41,
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x13, 0x88, 0x00, 0xAA, 0xBB, 0xCC}));
}

TEST(PacketEncoding, EndPacketIsTwentyOneBytesEvenWhileTheLastChunksCountRemains) {
    // The same object first carries a 904-byte chunk and is then reused for the end packet without
    // clearing DataCount.
    CPacket data(17 + 904, 4, 3, 0, 30017, 0, 5000, 0);
    data.DataCount = 904;
    data.Encode();
    // The wire size follows PacketLength: 17 + 4 = 21 bytes, the header plus TotalSize and DataID,
    // even though DataCount still says 904.
    data.PacketLength = 17;
    data.DataID = 1;
    data.SeqNo = 5;
    EXPECT_EQ(Encoded(data),
              (Bytes{0x00, 0x00, 0x00, 0x11, 0x00, 0x05, 0x03, 0x00, 0x00, 0x00, 0x75,
                     0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x13, 0x88, 0x01}));
}

TEST(PacketEncoding, FileNameIsPackedIntoSixteenWordsAndCutAfterThirtyTwoBytes) {
    struct Case {
        std::string name;
        Bytes field;
    };
    // Exactly as long as the 32-byte field, so it leaves no room for a terminating zero; the next
    // case adds four bytes that must be cut off.
    const std::string name32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    const Case cases[] = {
        {"ABC", Concat(TextBytes("ABC"), Bytes(29, 0))}, // odd: the last word's low byte is 0
        {"Quillant.*", Concat(TextBytes("Quillant.*"), Bytes(22, 0))},
        {name32, TextBytes(name32)},
        {name32 + "6789", TextBytes(name32)},
        {"", Bytes(32, 0)},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh request, so no bytes of an earlier name can survive into the
        // field.
        CPacket request(50, 1, 3, 0, 30016, 0, 0, 0, c.name);
        const Bytes wire = Encoded(request);
        // Whatever the name length, from empty to 36 bytes, the request stays 54 bytes long.
        ASSERT_EQ(wire.size(), 54u) << c.name;
        EXPECT_EQ(Bytes(wire.begin() + 22, wire.end()), c.field) << c.name;
    }
}

TEST(PacketEncoding, PacketLengthBeyondTheBufferNeverSendsMoreThanTheBuffer) {
    // PacketLength 5000 + 4 and DataCount 9000 both exceed the buffer; Encode caps its count at
    // kBufferSize, so a caller sending that count never reads past the buffer.
    CPacket data(5000, 2, 3, 0, 30017, 0, 0, 0);
    data.DataCount = 9000;
    EXPECT_EQ(data.Encode(), static_cast<std::size_t>(CPacket::kBufferSize));
}

TEST(PacketDecoding, AFreshPacketHasEveryFieldAtZeroAndNoData) {
    // The decoding tests below start from this all-zero state.
    CPacket p;
    EXPECT_EQ(p.PacketLength, 0);
    EXPECT_EQ(p.SeqNo, 0);
    EXPECT_EQ(p.PacketDiv, 0);
    EXPECT_EQ(p.RetryCount, 0);
    EXPECT_EQ(p.PacketID, 0);
    EXPECT_EQ(p.Result, 0);
    EXPECT_EQ(p.TotalSize, 0);
    EXPECT_EQ(p.DataID, 0);
    EXPECT_EQ(p.DataCount, 0);
}

TEST(PacketDecoding, FullDataReplyYields2048DataBytes) {
    // Length 0x0811 is 2065, so the reply is 2069 bytes: 16 header bytes, TotalSize 0x1000 = 4096,
    // DataID 0, then 2048 data bytes.
    Bytes reply{0x00, 0x00, 0x08, 0x11, 0x00, 0x03, 0x03, 0x00, 0x00, 0x00, 0x75,
                0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00};
    // Cutting i * 13 to a byte gives varying data, so data taken from a wrong offset fails the
    // comparison.
    for (int i = 0; i < 2048; ++i) reply.push_back(static_cast<std::uint8_t>(i * 13));
    ASSERT_EQ(reply.size(), 2069u);
    CPacket p;
    EXPECT_TRUE(p.Decode(reply.data(), reply.size()));
    EXPECT_EQ(p.PacketLength, 2065);
    EXPECT_EQ(p.SeqNo, 3);
    EXPECT_EQ(p.PacketDiv, 3);
    EXPECT_EQ(p.PacketID, 30015);
    EXPECT_EQ(p.Result, 0);
    EXPECT_EQ(p.TotalSize, 4096);
    EXPECT_EQ(p.DataID, 0);
    ASSERT_EQ(p.DataCount, 2048);
    // The data starts at offset 21, right after the DataID byte.
    EXPECT_EQ(Bytes(p.Data, p.Data + 2048), Bytes(reply.begin() + 21, reply.end()));
}

TEST(PacketDecoding, EndReplyYieldsNoDataWhateverFollows) {
    // DataID 1 makes Decode take no data, even though three bytes follow it and PacketLength 20
    // covers them.
    const Bytes reply{0x00, 0x00, 0x00, 0x14, 0x00, 0x04, 0x03, 0x00, 0x00, 0x00, 0x75, 0x3F,
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x13, 0x88, 0x01, 0xDE, 0xAD, 0xBE};
    CPacket p;
    EXPECT_TRUE(p.Decode(reply.data(), reply.size()));
    EXPECT_EQ(p.DataID, 1);
    EXPECT_EQ(p.TotalSize, 5000);
    EXPECT_EQ(p.DataCount, 0);
}

TEST(PacketDecoding, ReplyWithAResultCodeDecodesTheHeaderOnly) {
    // Result 0xCC is 204; with a nonzero result, the 5000 in bytes 16 to 19 is not read as
    // TotalSize.
    const Bytes reply{0x00, 0x00, 0x00, 0x11, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00, 0x75,
                      0x3F, 0x00, 0x00, 0x00, 0xCC, 0x00, 0x00, 0x13, 0x88, 0x00};
    CPacket p;
    EXPECT_TRUE(p.Decode(reply.data(), reply.size()));
    EXPECT_EQ(p.Result, 204);
    EXPECT_EQ(p.TotalSize, 0);
    EXPECT_EQ(p.DataCount, 0);
}

TEST(PacketDecoding, DownloadDataReplyReadsTotalSizeOnly) {
    // For a kind 30017 reply, TotalSize 0x800 = 2048 is read, but the DataID byte 0 brings no data
    // with it.
    const Bytes reply{0x00, 0x00, 0x00, 0x11, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00, 0x75,
                      0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00};
    CPacket p;
    EXPECT_TRUE(p.Decode(reply.data(), reply.size()));
    EXPECT_EQ(p.PacketID, 30017);
    EXPECT_EQ(p.TotalSize, 2048);
    EXPECT_EQ(p.DataCount, 0);
}

TEST(PacketDecoding, MalformedPacketsAreReportedAndReadNothingStale) {
    // A reused packet first holds a full data reply.
    Bytes full{0x00, 0x00, 0x00, 0x13, 0x00, 0x07, 0x03, 0x00, 0x00, 0x00, 0x75, 0x3F,
               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x41, 0x42};
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The second and third cases declare lengths 12 and 15, which match their 16 and 19 bytes, so
    // they fail for the missing or cut data body and not for a length mismatch.
    const Case cases[] = {
        {"shorter than the header", {0x00, 0x00, 0x00, 0x06, 0x00, 0x09, 0x03, 0x00, 0x00, 0x00}},
        {"data reply without its body",
         {0x00, 0x00, 0x00, 0x0C, 0x00, 0x09, 0x03, 0x00, 0x00, 0x00, 0x75, 0x3F, 0x00, 0x00, 0x00,
          0x00}},
        {"data reply cut inside its body",
         {0x00, 0x00, 0x00, 0x0F, 0x00, 0x09, 0x03, 0x00, 0x00, 0x00, 0x75, 0x3F, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        CPacket p;
        // The valid reply (length 0x13 = 19, SeqNo 7, TotalSize 2, two data bytes) fills the
        // fields first, so the checks below show that a failed decode clears them rather than
        // keeping them.
        ASSERT_TRUE(p.Decode(full.data(), full.size()));
        ASSERT_EQ(p.DataCount, 2);
        EXPECT_FALSE(p.Decode(c.bytes.data(), c.bytes.size())) << c.what;
        EXPECT_EQ(p.DataCount, 0) << c.what;
        EXPECT_EQ(p.TotalSize, 0) << c.what;
        EXPECT_EQ(p.Result, 0) << c.what;
        // The malformed headers carry SeqNo 9 where they have one, so this only proves that the
        // earlier 7 does not survive.
        EXPECT_NE(p.SeqNo, 7) << c.what;
    }

    // One byte more than the buffer is refused, although its PacketLength of 12 would be well
    // formed.
    Bytes oversized(CPacket::kBufferSize + 1, 0);
    oversized[3] = 0x0C;
    CPacket p;
    EXPECT_FALSE(p.Decode(oversized.data(), oversized.size()));
}

TEST(PacketResultText, FollowsTheCodeAndTheDirectionOfTheReply) {
    struct Row {
        int code;
        const char* upload;
        const char* download;
    };
    const Row rows[] = {
        {201, "通信エラー（201：未送信データが存在しません。）", "通信エラー（201：その他エラー）"},
        {202, "通信エラー（202：指定されたファイルが存在しません。）",
         "通信エラー（202：その他エラー）"},
        {203, "通信エラー（203：ファイルの種類が違います。）",
         "通信エラー（203：ファイルの種類が違います。）"},
        {204, "通信エラー（204：券売機がビジー状態です。）",
         "通信エラー（204：券売機がビジー状態です。）"},
        {205, "通信エラー（205：電文パラメータ異常）", "通信エラー（205：電文パラメータ異常）"},
        {206, "通信エラー（206：実行不可）", "通信エラー（206：実行不可）"},
        {207, "通信エラー（207：その他エラー）",
         "通信エラー（207：売上データが存在する為、実行不可。）"},
        {208, "通信エラー（208：その他エラー）", "通信エラー（208：その他エラー）"},
        {209, "通信エラー（209：その他エラー）",
         "通信エラー（209：券売機の本体扉が開いています。）"},
        {200, "通信エラー（200：その他エラー）", "通信エラー（200：その他エラー）"},
        {210, "通信エラー（210：その他エラー）", "通信エラー（210：その他エラー）"},
        {-1, "通信エラー（-1：その他エラー）", "通信エラー（-1：その他エラー）"},
    };
    for (const Row& row : rows) {
        // Kinds up to 30015 read the upload column, and 30016 and 30017 the download column. Codes
        // 203 to 206 read the same in both, while 200, 210 and -1 fall back to the generic text.
        for (int kind : {30014, 30015, 30016, 30017}) {
            CPacket reply;
            reply.PacketID = kind;
            reply.Result = row.code;
            EXPECT_EQ(Utf8(reply.GetResultText()), kind <= 30015 ? row.upload : row.download)
                << row.code << " " << kind;
        }
    }
}

TEST(PacketResultText, OtherKindsShowTheCodeAlone) {
    // Kinds outside 30014 to 30017, on either side, get the bare code with no explanation, even
    // for a code the table knows.
    for (int kind : {0, 30013, 30018}) {
        CPacket reply;
        reply.PacketID = kind;
        reply.Result = 204;
        EXPECT_EQ(Utf8(reply.GetResultText()), "通信エラー（204）") << kind;
    }
}
