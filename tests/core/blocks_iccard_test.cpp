// Settings blocks 50 to 52 and 101: the two IC-card blocks, FTP with its
// scrambled PC login fields, and the converter board.
#include "support/core/block_fixture.h"

#include "files/block_codec.h"
#include "model/keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// A text field: its bytes, then zeros up to `width`.
Bytes Field(const std::string& text, std::size_t width) {
    return Concat(TextBytes(text), Fill(width - text.size(), 0));
}

class IcCardBlocksTest : public BlockFixture {
protected:
    // Sets each key through SetInt with a last argument of 0 and stops at the first nonzero
    // return, naming the key in the message. An ASSERT here only leaves this helper, so the
    // calling test keeps running.
    void SetInts(const std::vector<std::pair<const char*, int>>& values) {
        for (const auto& [k, v] : values)
            ASSERT_EQ(m.data.SetInt(k, v, 0), 0) << k;
    }

    // The FTP payload for the values FtpFixture() stores, with the time
    // fields, folders and login fields given.
    static Bytes FtpPayload(const Bytes& pcLogin, const Bytes& folders, const Bytes& times) {
        // The pieces add up to 232 bytes in file order. Later tests index into it directly: the
        // login fields start at 42, the folders at 90, the send timing at 186, the times at 187,
        // the file kinds at 215 and the KM mode at 228. Words are high byte first, so 50000 is C3
        // 50.
        Bytes p = Words({21, 0xC350});                          // FtpKmPort 1, 2 (u)
        p = Concat(p, Field("km", 16));                          // FtpKmID
        p = Concat(p, Field("kmpass", 16));                      // FtpKmPassWord
        p = Concat(p, {10, 0, 0, 5});                            // FtpPcAddress
        p = Concat(p, Words({5000}));                            // FtpPcPort
        p = Concat(p, pcLogin);                                  // ID, password, saved password
        p = Concat(p, folders);                                  // FtpFolder 1..3
        p = Concat(p, {1});                                      // FtpSendTiming
        p = Concat(p, times);                                    // FtpSendTime ... FtpSetTime 1..12
        p = Concat(p, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0xFF}); // FtpFileKind 1..13
        p = Concat(p, {1, 0});                                   // FtpKmMode, FtpKmForm
        p = Concat(p, {2, 0xFE});                                // FtpStatusKind 1, 2
        return p;
    }
    // Stores every value FtpPayload encodes. Folder 3 is 40 characters, so the writer must cut it
    // to its 32-byte field. File kind 13 and status kind 2 are negative so that they travel as the
    // single bytes FF and FE.
    void FtpFixture() {
        CDataConfig& d = m.data;
        ASSERT_EQ(d.SetIntAt(key::FtpKmPort, 2, 50000, 0), 0);
        ASSERT_EQ(d.SetString(key::FtpKmID, "km", 0), 0);
        ASSERT_EQ(d.SetString(key::FtpKmPassWord, "kmpass", 0), 0);
        ASSERT_EQ(d.SetIpAddress(key::FtpPcAddress, 10, 0, 0, 5, 0), 0);
        ASSERT_EQ(d.SetInt(key::FtpPcPort, 5000, 0), 0);
        ASSERT_EQ(d.SetString(key::FtpPcID, "A", 0), 0);
        ASSERT_EQ(d.SetString(key::FtpPcPassWord, "pw1234", 0), 0);
        ASSERT_EQ(d.SetString(key::FtpPcSavePassWord, "pw1234", 0), 0);
        ASSERT_EQ(d.SetStringAt(key::FtpFolder, 1, "/in", 0), 0);
        ASSERT_EQ(d.SetStringAt(key::FtpFolder, 3, std::string(40, 'f'), 0), 0);
        ASSERT_EQ(d.SetInt(key::FtpSendTiming, 1, 0), 0);
        ASSERT_EQ(d.SetString(key::FtpSendTime, "0930", 0), 0);
        // A retry count above 127 shows that its byte is read back unsigned.
        ASSERT_EQ(d.SetInt(key::FtpRtryCnt, 200, 0), 0);
        ASSERT_EQ(d.SetInt(key::FtpRtryInterval, 30, 0), 0);
        ASSERT_EQ(d.SetStringAt(key::FtpSetTime, 1, "2359", 0), 0);
        ASSERT_EQ(d.SetStringAt(key::FtpSetTime, 12, "0000", 0), 0);
        for (int i = 1; i <= 13; ++i)
            ASSERT_EQ(d.SetIntAt(key::FtpFileKind, i, i == 13 ? -1 : i, 0), 0);
        ASSERT_EQ(d.SetInt(key::FtpKmMode, 1, 0), 0);
        ASSERT_EQ(d.SetInt(key::FtpKmForm, 0, 0), 0);
        ASSERT_EQ(d.SetIntAt(key::FtpStatusKind, 1, 2, 0), 0);
        ASSERT_EQ(d.SetIntAt(key::FtpStatusKind, 2, -2, 0), 0);
    }
};

// The PC login fields of FtpFixture(): the saved password has 6 bytes, so
// every byte is rotated left by 6 and inverted ('A' 41 -> 50 -> AF).
const Bytes kScrambledPw = {0xE3, 0x22, 0xB3, 0x73, 0x33, 0xF2}; // "pw1234"

// Three 16-byte fields: the ID, the password and the saved password. Only the text bytes are
// scrambled; the zero fill stays zero. For example, 'p' (70) rotated left by 6 is 1C, and inverted
// it is E3.
Bytes FixtureLogin() {
    Bytes login = Concat({0xAF}, Fill(15, 0));
    login = Concat(login, Concat(kScrambledPw, Fill(10, 0)));
    return Concat(login, Concat(kScrambledPw, Fill(10, 0)));
}

// Folder 1 is zero-filled, folder 2 was never set and is all zeros, and folder 3 is cut to 32
// bytes of 'f'.
Bytes FixtureFolders() {
    return Concat(Concat(Field("/in", 32), Fill(32, 0)), Fill(32, 'f'));
}

// Each four-digit time goes into two bytes as hex digits, so "0930" becomes 09 30. The retry count
// and interval sit between the send time and set time 1. In all, 2 + 1 + 1 + 2 + 20 + 2 = 28
// bytes.
Bytes FixtureTimes() {
    Bytes t = {0x09, 0x30, 200, 30, 0x23, 0x59}; // send time, retry count, interval, set time 1
    t = Concat(t, Fill(20, 0xFF));             // set times 2..11 empty
    return Concat(t, {0x00, 0x00});            // set time 12
}

} // namespace

// Each block is its payload plus 8 framing bytes: the block number as 4 bytes in front and a
// 4-byte close after it. So 16 bytes means an 8-byte payload and 240 means a 232-byte payload.
TEST_F(IcCardBlocksTest, EveryBlockHasItsFixedLength) {
    for (int model = 1; model <= 4; ++model) {
        m.InitAll(model);
        // Part 50 writes blocks 50 and 51.
        EXPECT_EQ(WritePart(50).size(), 16u + 136u) << model;
        EXPECT_EQ(WritePart(52).size(), 240u) << model;
        EXPECT_EQ(WritePart(101).size(), 68u) << model;
    }
    // Part 51 writes nothing on its own, because part 50 already carries block 51. This runs with
    // the last model of the loop still in place.
    EXPECT_TRUE(WritePart(51).empty());
}

TEST_F(IcCardBlocksTest, IcCardBlockFollowsItsLayout) {
    // IcRetryTime 300 fills two bytes (01 2C) and IcPrice -2 fills one byte (FE). The eighth
    // payload byte is padding.
    SetInts({{key::IcRetryTime, 300}, {key::IcTimeOut, 200}, {key::IcRemainTimeOut, 10},
             {key::IcRemainShowTime, 3}, {key::IcPrice, -2}, {key::IcPattern, 2}});
    const Bytes block50 = Block(50, {0x01, 0x2C, 200, 10, 3, 0xFE, 2, 0});
    const Bytes written = WritePart(50);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 16), block50);
    // The 4 bytes after block 50 open block 51 with its number.
    EXPECT_EQ(Bytes(written.begin() + 16, written.begin() + 20), Longs({51}));

    // Time-outs unsigned, retry time and price signed, the pattern its two low bits.
    ASSERT_EQ(ReadBlocks(Block(50, {0xFF, 0xFF, 0xFF, 0x80, 0, 0xFF, 0xFE, 0x55})), 0);
    // Tracing the bytes: FF FF is a signed -1 retry time, FF a timeout of 255, 80 a remain timeout
    // of 128, FF a price of -1, and FE keeps its low bits 10, so the pattern is 2. The trailing 55
    // is padding and is ignored.
    EXPECT_EQ(m.Int(key::IcRetryTime), -1);
    EXPECT_EQ(m.Int(key::IcTimeOut), 255);
    EXPECT_EQ(m.Int(key::IcRemainTimeOut), 128);
    EXPECT_EQ(m.Int(key::IcRemainShowTime), 0);
    EXPECT_EQ(m.Int(key::IcPrice), -1);
    EXPECT_EQ(m.Int(key::IcPattern), 2);
}

TEST_F(IcCardBlocksTest, SecondIcCardBlockPacksReaderTypeAndMask) {
    SetInts({{key::Ic2_RetryTime, 20}, {key::Ic2_TimeOut, 60}, {key::Ic2_RemainTimeOut, 10},
             {key::Ic2_RemainShowTime, 3}, {key::Ic2_Price, 1}, {key::Ic2_Pattern, 1},
             {key::Ic2_ReaderType, 2}, {key::Ic2_MultiInfo, 1}, {key::Ic2_LimitPrice, 20000}});
    const int mask[16] = {1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1};
    for (int i = 1; i <= 16; ++i)
        ASSERT_EQ(m.data.SetIntAt(key::Ic2_Mask, i, mask[i - 1], 0), 0);
    // Byte 7 holds reader type 2 with the multi-information bit 10 set (12). The four bytes 00 00
    // 4E 20 are the limit 20000. The mask 1,0,1,1,0,0,0,1 packs with index 1 in the high bit to
    // B1, and the mask for indices 9 to 16 packs to 0F. The 114 zeros pad the payload to 128
    // bytes.
    Bytes payload = {0, 20, 60, 10, 3, 1, 1, 0x12, 0x00, 0x00, 0x4E, 0x20, 0xB1, 0x0F};
    payload = Concat(payload, Fill(114, 0));
    const Bytes written = WritePart(50);
    EXPECT_EQ(Bytes(written.begin() + 16, written.end()), Block(51, payload));

    // Index 1 is the high bit; bit 4 is the multi information.
    payload[7] = 0x32;
    payload[12] = 0xB1;
    payload[13] = 0x80;
    // FF for the pattern reads back as 3, the two low bits only.
    payload[6] = 0xFF;
    ASSERT_EQ(ReadBlocks(Block(51, payload)), 0);
    EXPECT_EQ(m.Int(key::Ic2_ReaderType), 2);
    EXPECT_EQ(m.Int(key::Ic2_MultiInfo), 1);
    EXPECT_EQ(m.Int(key::Ic2_Pattern), 3);
    // Mask byte 80 sets only index 9, so indices 10 to 16 read 0 even though they were 1 before
    // the read.
    const int read[16] = {1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(m.data.GetIntAt(key::Ic2_Mask, i), read[i - 1]) << i;
    EXPECT_EQ(m.Int(key::Ic2_LimitPrice), 20000);
}

TEST_F(IcCardBlocksTest, MaskHalfWithAValueOtherThanADigitIsFF) {
    // A missing or non-binary value spoils its half of the joined text; a
    // missing value also shifts the second half (its text is two characters).
    struct Case {
        int index;
        int value;
        std::uint8_t high, low;
    };
    // Offset 16 + 4 + 12 skips block 50 and block 51's number to reach mask byte 12 of the
    // payload. Setting index 16 to -1 spoils only the low half, and setting index 3 to 2 spoils
    // only the high half.
    const Case cases[] = {{16, -1, 0xC0, 0xFF}, {3, 2, 0xFF, 0x0F}, {1, -1, 0xFF, 0xFF}};
    for (const Case& c : cases) {
        m.InitAll(1); // factory mask: 1,1,0,...,0,1,1,1,1 (C0 0F)
        ASSERT_EQ(WritePart(50)[16 + 4 + 12], 0xC0);
        m.data.SetIntAt(key::Ic2_Mask, c.index, c.value, 0);
        const Bytes written = WritePart(50);
        EXPECT_EQ(written[16 + 4 + 12], c.high) << c.index;
        EXPECT_EQ(written[16 + 4 + 13], c.low) << c.index;
    }
}

TEST_F(IcCardBlocksTest, FtpBlockFollowsItsLayoutWithScrambledLogin) {
    ASSERT_NO_FATAL_FAILURE(FtpFixture());
    const Bytes golden = Block(52, FtpPayload(FixtureLogin(), FixtureFolders(), FixtureTimes()));
    ASSERT_EQ(golden.size(), 240u);
    EXPECT_EQ(WritePart(52), golden);

    // A separate model reads block 52 alone through ReadBlock. The archive starts after the 4-byte
    // block number, because the number is passed as an argument instead.
    CModelGraph fresh;
    fresh.InitAll(2);
    CFileIO freshIo(fresh.data, fresh.ini, fresh.lists, fresh.init);
    CArchiveReader ar(Bytes(golden.begin() + 4, golden.end()));
    ASSERT_EQ(freshIo.ReadBlock(ar, 52), 0);
    EXPECT_EQ(fresh.data.GetString(key::FtpPcID), "A");
    EXPECT_EQ(fresh.data.GetString(key::FtpPcPassWord), "pw1234");
    EXPECT_EQ(fresh.data.GetString(key::FtpPcSavePassWord), "pw1234");
    // The 40-character folder written above comes back as its 32-byte cut.
    EXPECT_EQ(fresh.data.GetStringAt(key::FtpFolder, 3), std::string(32, 'f'));
    EXPECT_EQ(fresh.data.GetString(key::FtpSendTime), "0930");
    // A set time of FF FF reads back as the empty string.
    EXPECT_EQ(fresh.data.GetStringAt(key::FtpSetTime, 2), "");
    EXPECT_EQ(fresh.data.GetStringAt(key::FtpSetTime, 12), "0000");
    EXPECT_EQ(fresh.data.GetIntAt(key::FtpKmPort, 2), 50000);
    EXPECT_EQ(fresh.data.GetString(key::FtpPcAddress), "10.0.0.5");
    EXPECT_EQ(fresh.data.GetIntAt(key::FtpFileKind, 13), -1);
    EXPECT_EQ(fresh.data.GetIntAt(key::FtpStatusKind, 2), -2);
}

TEST_F(IcCardBlocksTest, ScrambleCountFollowsTheSavedPasswordLength) {
    ASSERT_NO_FATAL_FAILURE(FtpFixture());
    struct Case {
        std::string saved;
        std::uint8_t scrambledA; // of the ID "A" (41)
    };
    // 'A' (41) rotated left by 3 is 0A, inverted F5; by 0 it is only inverted.
    const Case cases[] = {
        {"", 0xBE},
        {"12345678", 0xBE},
        {"123", 0xF5},
        {std::string(20, 'x'), 0xBE}, // cut at 16 bytes: count 0
    };
    for (const Case& c : cases) {
        ASSERT_EQ(m.data.SetString(key::FtpPcSavePassWord, c.saved, 0), 0);
        const Bytes written = WritePart(52);
        // Payload offset 42 is the first byte of the PC ID field.
        EXPECT_EQ(written[4 + 42], c.scrambledA) << c.saved;
        ASSERT_EQ(ReadBlocks(written), 0);
        EXPECT_EQ(m.data.GetString(key::FtpPcID), "A");
        // The saved password reads back cut to 16 characters, and the ID still unscrambles to "A"
        // with the count taken from that length.
        EXPECT_EQ(m.data.GetString(key::FtpPcSavePassWord), c.saved.substr(0, 16));
    }
}

// Both IDs are longer than 16 characters. The written fields are filled to the last byte with no
// terminating zero, and reading stops at the field width rather than at a zero.
TEST_F(IcCardBlocksTest, LoginOfSixteenBytesFillsItsFieldAndReadsWhole) {
    ASSERT_NO_FATAL_FAILURE(FtpFixture());
    m.data.SetString(key::FtpPcID, "abcdefghijklmnopqrstu", 0);
    m.data.SetString(key::FtpKmID, "0123456789ABCDEFGH", 0);
    const Bytes written = WritePart(52);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_NE(written[4 + 42 + i], 0) << i;
    // Payload offset 4, after the two port words, is the KM ID field.
    EXPECT_EQ(Bytes(written.begin() + 8, written.begin() + 24), TextBytes("0123456789ABCDEF"));
    ASSERT_EQ(ReadBlocks(written), 0);
    EXPECT_EQ(m.data.GetString(key::FtpPcID), "abcdefghijklmnop");
    EXPECT_EQ(m.data.GetString(key::FtpKmID), "0123456789ABCDEF");
}

TEST_F(IcCardBlocksTest, FtpTimesAndFlagsReadBackAsThePartSays) {
    ASSERT_NO_FATAL_FAILURE(FtpFixture());
    Bytes times = FixtureTimes();
    times[0] = 0x23; // send time 23 FF: not both FF, so it reads as hex digits
    times[1] = 0xFF;
    Bytes payload = FtpPayload(FixtureLogin(), FixtureFolders(), times);
    // Only bit 0 of the timing byte counts, so FE reads 0.
    payload[186] = 0xFE; // FtpSendTiming: bit 0
    // The KM mode reads FF as 0 but 03 as 1, as checked below.
    payload[228] = 0xFF; // FtpKmMode: FF is 0
    payload[229] = 0x03; // FtpKmForm: bit 0
    ASSERT_EQ(ReadBlocks(Block(52, payload)), 0);
    EXPECT_EQ(m.data.GetString(key::FtpSendTime), "23FF");
    EXPECT_EQ(m.Int(key::FtpSendTiming), 0);
    EXPECT_EQ(m.Int(key::FtpKmMode), 0);
    EXPECT_EQ(m.Int(key::FtpKmForm), 1);
    // 200 reads back as 200 rather than as a negative signed byte.
    EXPECT_EQ(m.Int(key::FtpRtryCnt), 200); // unsigned
    payload[228] = 0x03;
    ASSERT_EQ(ReadBlocks(Block(52, payload)), 0);
    EXPECT_EQ(m.Int(key::FtpKmMode), 1);

    // An empty time is FF FF.
    m.data.SetString(key::FtpSendTime, "", 0);
    const Bytes written = WritePart(52);
    // Payload offsets 187 and 188 are the send time, and an empty text writes FF FF there.
    EXPECT_EQ(written[4 + 187], 0xFF);
    EXPECT_EQ(written[4 + 188], 0xFF);
}

TEST_F(IcCardBlocksTest, ConverterBlockCarriesFFAsTransferType) {
    m.InitAll(4);
    // The transfer type is set to 2, but it is written as FF. The retry interval of -1 travels as
    // a 4-byte value.
    SetInts({{key::IFB_TransType, 2}, {key::IFB_ShopNo, 123456}, {key::IFB_KX_RetryInter, -1}});
    ASSERT_EQ(m.data.SetIpAddress(key::IFB_Gate, 192, 168, 1, 254, 0), 0);
    Bytes p = {192, 168, 1, 100, 255, 255, 255, 0, 192, 168, 1, 254}; // IP, mask, gateway
    p = Concat(p, Words({51000}));                                    // port
    p = Concat(p, {0xFF, 100});                                       // transfer type, speed
    p = Concat(p, Longs({123456}));                                   // shop
    p = Concat(p, Words({1, 40}));                                    // terminal, account
    p = Concat(p, {192, 168, 1, 1});                                  // machine link
    p = Concat(p, Words({60000, 0}));                                 // its port, reserved
    p = Concat(p, {3, 0, 0, 0});                                      // retry, reserved
    p = Concat(p, Longs({10, 10, -1}));                               // time-outs, interval
    p = Concat(p, Words({123, 9600}));                                // comm id, speed
    p = Concat(p, {8, 0, 0, 0, 3, 0, 0, 0});                          // bits, parity, retry
    const Bytes golden = Block(101, p);
    // The payload is 60 bytes: 12 + 2 + 2 + 4 + 4 + 4 + 4 + 4 + 12 + 4 + 8. With the framing that
    // makes 68.
    ASSERT_EQ(golden.size(), 68u);
    EXPECT_EQ(WritePart(101), golden);

    // The byte at offset 14 is read back signed into the transfer type.
    p[14] = 0x02;
    // FF FF in the port word reads back as 65535, so the port is unsigned.
    p[12] = 0xFF; // port unsigned
    p[13] = 0xFF;
    ASSERT_EQ(ReadBlocks(Block(101, p)), 0);
    EXPECT_EQ(m.Int(key::IFB_TransType), 2);
    EXPECT_EQ(m.Int(key::IFB_Port), 65535);
    EXPECT_EQ(m.Int(key::IFB_KX_RetryInter), -1);
    EXPECT_EQ(m.data.GetString(key::IFB_Gate), "192.168.1.254");
    // Even after 2 is read, the next write still puts FF at offset 14.
    EXPECT_EQ(WritePart(101)[4 + 14], 0xFF);
    p[14] = 0xFF;
    ASSERT_EQ(ReadBlocks(Block(101, p)), 0);
    EXPECT_EQ(m.Int(key::IFB_TransType), -1);
}

TEST_F(IcCardBlocksTest, EveryReaderRefusesABlockWhoseCloseIsNotMinusTwo) {
    m.InitAll(1);
    const Bytes both = WritePart(50);
    // Part 50 is split at 16 bytes so that blocks 50 and 51 are each read on their own.
    const Bytes blocks[] = {Bytes(both.begin(), both.begin() + 16), Bytes(both.begin() + 16, both.end()),
                            WritePart(52), WritePart(101)};
    // Each block is taken by value, so overwriting its close byte does not touch the array.
    for (Bytes b : blocks) {
        EXPECT_EQ(ReadBlocks(b), 0);
        b.back() = 0xFF;
        EXPECT_EQ(ReadBlocks(b), -1);
    }
}

TEST_F(IcCardBlocksTest, PartsRoundTripOnEveryModel) {
    for (int model = 1; model <= 4; ++model) {
        SCOPED_TRACE(model);
        CModelGraph a;
        a.InitAll(model);
        CDataConfig& d = a.data;
        // The parts to write always start with the {0, 0} entry; the block parts for each model
        // are added after it.
        std::vector<TYPE_SETTING_MENU> parts{{0, 0}};
        if (model == 4) {
            ASSERT_EQ(d.SetIpAddress(key::IFB_KX_IP, 10, 1, 2, 3, 0), 0);
            ASSERT_EQ(d.SetInt(key::IFB_Speed, 38400, 0), 0);
            ASSERT_EQ(d.SetInt(key::IFB_Parity, 2, 0), 0);
            ASSERT_EQ(d.SetInt(key::IFB_TransType, 1, 0), 0);
            parts.push_back({0, 101});
        } else {
            ASSERT_EQ(d.SetInt(key::IcPrice, 1, 0), 0);
            ASSERT_EQ(d.SetInt(key::Ic2_RetryTime, 45, 0), 0);
            ASSERT_EQ(d.SetInt(key::Ic2_ReaderType, 3, 0), 0);
            ASSERT_EQ(d.SetIntAt(key::Ic2_Mask, 5, 1, 0), 0);
            ASSERT_EQ(d.SetString(key::FtpPcID, "user", 0), 0);
            ASSERT_EQ(d.SetString(key::FtpPcPassWord, "secret", 0), 0);
            ASSERT_EQ(d.SetString(key::FtpPcSavePassWord, "secret7", 0), 0);
            ASSERT_EQ(d.SetStringAt(key::FtpFolder, 2, "/out", 0), 0);
            ASSERT_EQ(d.SetStringAt(key::FtpSetTime, 4, "1200", 0), 0);
            ASSERT_EQ(d.SetInt(key::FtpKmForm, 1, 0), 0);
            parts.push_back({0, 50});
            parts.push_back({0, 52});
        }
        CFileIO writer(a.data, a.ini, a.lists, a.init);
        CArchiveWriter ar;
        ASSERT_EQ(writer.WriteFile(ar, parts, {}, {}), 0);

        CModelGraph b;
        b.InitAll(model);
        CFileIO reader(b.data, b.ini, b.lists, b.init);
        CArchiveReader in(ar.Data());
        // ReadFile reports success as 1, where ReadBlocks returns 0.
        ASSERT_EQ(reader.ReadFile(in), 1);
        EXPECT_TRUE(reader.CorrectedScreens().empty());
        // The converter's transfer type always travels as FF and reads -1.
        if (model == 4)
            d.SetInt(key::IFB_TransType, -1, 0);
        EXPECT_TRUE(b.data.Values() == a.data.Values());
    }
}
