// Settings blocks 50 to 52 and 101: the two IC-card blocks, the FTP settings
// with their scrambled PC login fields, and the converter board's block.
#include "files/block_codec.h"
#include "files/block_fields.h"
#include "files/file_io.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace block_fields;

// Block numbers as they head each block in the file and as they index the table in
// RegisterIcCardBlocks.
constexpr int kIcCardBlock = 50;
constexpr int kIcCard2Block = 51;
constexpr int kFtpBlock = 52;
constexpr int kConverterBlock = 101;

// Block 51 carries sixteen mask entries, packed eight to a byte into two bytes.
constexpr int kIcMaskBits = 16;
// Bytes after the mask in block 51 that the writer fills with WriteRepeated and the reader steps
// over with SkipBytes; both must use this same count for ReadClose to find the close marker.
constexpr std::size_t kIcCard2Reserved = 114;
// Only the two low bits of the read pattern byte are stored, so a byte 0x06 comes back as 2; the
// writer sends the stored value whole.
constexpr int kPatternBits = 0x03;
// The reader byte of block 51 carries the reader type in its low nibble and the multi-info flag at
// bit kMultiInfoShift.
constexpr int kReaderTypeBits = 0x0F;
constexpr int kMultiInfoShift = 4;

// Fixed byte widths of the FTP text fields; each field takes its full width in the file whatever
// the length of its text.
constexpr std::size_t kFtpLoginWidth = 16;
constexpr std::size_t kFtpFolderWidth = 32;
constexpr int kFtpFolders = 3;
constexpr int kFtpSetTimes = 12;
constexpr int kFtpFileKinds = 13;
constexpr int kFtpStatusKinds = 2;

// The converter board always gets the transfer type "none".
constexpr int kConverterTransType = 0xFF;

// Integer fields: width in bytes and whether the reader takes them signed.
enum class Field { S8, U8, S16, U16, S32 };

// Signed and unsigned fields of one width are written the same way; the sign matters only when
// ReadField widens the value. An enum value outside the switch gives -1.
int WriteField(CFileIO& io, CArchiveWriter& ar, Field f, int value) {
    switch (f) {
    case Field::S8:
    case Field::U8: return io.WriteByte(ar, value);
    case Field::S16:
    case Field::U16: return io.WriteShort(ar, value);
    case Field::S32: return io.WriteLong(ar, value);
    }
    return -1;
}

// Each case reads into a type of the field's width and sign before widening, so the byte 0xFF
// gives -1 for S8 and 255 for U8. On a failed read `value` is left as it was.
int ReadField(CFileIO& io, CArchiveReader& ar, Field f, int& value) {
    switch (f) {
    case Field::S8: {
        std::int8_t v = 0;
        if (io.ReadByte(ar, v) != 0) return -1;
        value = v;
        return 0;
    }
    case Field::U8: {
        std::uint8_t v = 0;
        if (io.ReadByte(ar, v) != 0) return -1;
        value = v;
        return 0;
    }
    case Field::S16: {
        std::int16_t v = 0;
        if (io.ReadShort(ar, v) != 0) return -1;
        value = v;
        return 0;
    }
    case Field::U16: {
        std::uint16_t v = 0;
        if (io.ReadShort(ar, v) != 0) return -1;
        value = v;
        return 0;
    }
    case Field::S32: {
        std::int32_t v = 0;
        if (io.ReadLong(ar, v) != 0) return -1;
        value = v;
        return 0;
    }
    }
    return -1;
}

// WriteKey and ReadKey move one integer key in the given width; WriteKeyAt and ReadKeyAt do the
// same for entry `i` of an indexed key.
int WriteKey(CFileIO& io, CArchiveWriter& ar, Field f, std::string_view k) {
    return WriteField(io, ar, f, io.Data().GetInt(k));
}

// The key is set only after a successful read, so a short file leaves it unchanged.
int ReadKey(CFileIO& io, CArchiveReader& ar, Field f, std::string_view k) {
    int v = 0;
    if (ReadField(io, ar, f, v) != 0) return -1;
    io.Data().SetInt(k, v, 0);
    return 0;
}

int WriteKeyAt(CFileIO& io, CArchiveWriter& ar, Field f, std::string_view k, int i) {
    return WriteField(io, ar, f, io.Data().GetIntAt(k, i));
}

int ReadKeyAt(CFileIO& io, CArchiveReader& ar, Field f, std::string_view k, int i) {
    int v = 0;
    if (ReadField(io, ar, f, v) != 0) return -1;
    io.Data().SetIntAt(k, i, v, 0);
    return 0;
}

// An IPv4 text as its four numbers, first number first.
int WriteIp(CFileIO& io, CArchiveWriter& ar, std::string_view k) {
    std::array<std::uint8_t, 4> n{};
    io.Data().GetIpAddress(k, n[0], n[1], n[2], n[3]);
    for (std::uint8_t b : n)
        if (io.WriteByte(ar, b) != 0) return -1;
    return 0;
}

// All four bytes are read before the key is set, so a failed read stores no partial address.
int ReadIp(CFileIO& io, CArchiveReader& ar, std::string_view k) {
    std::array<std::uint8_t, 4> n{};
    for (std::uint8_t& b : n)
        if (io.ReadByte(ar, b) != 0) return -1;
    io.Data().SetIpAddress(k, n[0], n[1], n[2], n[3], 0);
    return 0;
}

// ---- Blocks 50 and 51 ----

// The fields both IC-card blocks begin with, in file order.
struct IcKeys {
    const char* retryTime;
    const char* timeOut;
    const char* remainTimeOut;
    const char* remainShowTime;
    const char* price;
    const char* pattern;
};
// kIc1 serves block 50 and kIc2 block 51; both blocks share the layout of WriteIcCommon, which
// ReadIcCommon must mirror field for field.
constexpr IcKeys kIc1 = {key::IcRetryTime, key::IcTimeOut, key::IcRemainTimeOut,
                         key::IcRemainShowTime, key::IcPrice, key::IcPattern};
constexpr IcKeys kIc2 = {key::Ic2_RetryTime, key::Ic2_TimeOut, key::Ic2_RemainTimeOut,
                         key::Ic2_RemainShowTime, key::Ic2_Price, key::Ic2_Pattern};

// Retry time goes as a signed 16-bit field, the three following as unsigned bytes, price as a
// signed byte and pattern as an unsigned byte; ReadIcCommon takes them in the same order and
// widths.
int WriteIcCommon(CFileIO& io, CArchiveWriter& ar, const IcKeys& k) {
    if (WriteKey(io, ar, Field::S16, k.retryTime) != 0) return -1;
    for (const char* u8 : {k.timeOut, k.remainTimeOut, k.remainShowTime})
        if (WriteKey(io, ar, Field::U8, u8) != 0) return -1;
    if (WriteKey(io, ar, Field::S8, k.price) != 0) return -1;
    return WriteKey(io, ar, Field::U8, k.pattern);
}

int ReadIcCommon(CFileIO& io, CArchiveReader& ar, const IcKeys& k) {
    if (ReadKey(io, ar, Field::S16, k.retryTime) != 0) return -1;
    for (const char* u8 : {k.timeOut, k.remainTimeOut, k.remainShowTime})
        if (ReadKey(io, ar, Field::U8, u8) != 0) return -1;
    if (ReadKey(io, ar, Field::S8, k.price) != 0) return -1;
    int pattern = 0;
    // The pattern is read apart from ReadKey so that it can be cut to two bits before it is
    // stored.
    if (ReadField(io, ar, Field::U8, pattern) != 0) return -1;
    io.Data().SetInt(k.pattern, pattern & kPatternBits, 0);
    return 0;
}

int WriteIcCard2(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    if (WriteOpen(io, ar, kIcCard2Block) != 0) return -1;
    if (WriteIcCommon(io, ar, kIc2) != 0) return -1;
    // Reader type 3 with multi-info 1 gives the byte 0x13, and the reader stores 3 and 1 again. A
    // multi-info above 1 lands beyond bit 4, which the reader does not take back.
    const int reader = (data.GetInt(key::Ic2_ReaderType) & kReaderTypeBits) |
                       (data.GetInt(key::Ic2_MultiInfo) << kMultiInfoShift);
    if (io.WriteByte(ar, reader) != 0) return -1;
    if (WriteKey(io, ar, Field::S32, key::Ic2_LimitPrice) != 0) return -1;
    // The mask digits joined into one text, then its first eight characters and
    // the rest as binary numbers; anything but digits 0 and 1 gives 0xFF.
    std::string digits;
    // Each entry adds its own digits, so an entry of 10 adds two characters and pushes every later
    // entry one place along.
    for (int i = 1; i <= kIcMaskBits; ++i)
        digits += CCommon::IntToString(data.GetIntAt(key::Ic2_Mask, i));
    const std::string high = digits.substr(0, 8);
    const std::string low = digits.size() > 8 ? digits.substr(8) : std::string();
    // The first byte holds entries 1 to 8 and the second the rest, in the order ReadIcCard2 takes
    // them back.
    if (io.WriteByte(ar, CCommon::BinaryStringToByte(high)) != 0) return -1;
    if (io.WriteByte(ar, CCommon::BinaryStringToByte(low)) != 0) return -1;
    if (WriteRepeated(io, ar, kIcCard2Reserved) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadIcCard2(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    if (ReadIcCommon(io, ar, kIc2) != 0) return -1;
    // The reader byte is split again into its low nibble and bit 4.
    int reader = 0;
    if (ReadField(io, ar, Field::U8, reader) != 0) return -1;
    data.SetInt(key::Ic2_ReaderType, reader & kReaderTypeBits, 0);
    data.SetInt(key::Ic2_MultiInfo, (reader >> kMultiInfoShift) & 1, 0);
    if (ReadKey(io, ar, Field::S32, key::Ic2_LimitPrice) != 0) return -1;
    // Index 1 is the most significant bit of the first byte, index 9 of the second.
    for (int half = 0; half < 2; ++half) {
        int mask = 0;
        if (ReadField(io, ar, Field::U8, mask) != 0) return -1;
        // Example: a first byte 0x80 gives entry 1 the value 1 and entries 2 to 8 the value 0.
        for (int bit = 0; bit < 8; ++bit)
            data.SetIntAt(key::Ic2_Mask, half * 8 + bit + 1, (mask >> (7 - bit)) & 1, 0);
    }
    // Steps over the same reserved count the writer filled, leaving the archive at the close
    // marker for ReadClose.
    if (SkipBytes(io, ar, kIcCard2Reserved) != 0) return -1;
    return io.ReadClose(ar);
}

// Block 51 has no data part of its own; the file writer puts it right after this one.
int WriteIcCard(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Block 50 is the shared fields plus one reserved byte, which ReadIcCard skips.
    if (WriteOpen(io, ar, kIcCardBlock) != 0) return -1;
    if (WriteIcCommon(io, ar, kIc1) != 0) return -1;
    if (WriteRepeated(io, ar, 1) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadIcCard(CFileIO& io, CArchiveReader& ar) {
    if (ReadIcCommon(io, ar, kIc1) != 0) return -1;
    if (SkipBytes(io, ar, 1) != 0) return -1;
    return io.ReadClose(ar);
}

// ---- Block 52 ----

int WriteTextField(CFileIO& io, CArchiveWriter& ar, const std::string& bytes, std::size_t width) {
    // `bytes` must be no longer than `width`, as the fill count is width minus its size; the
    // callers fit each text with FitField first.
    for (char c : bytes)
        if (io.WriteByte(ar, static_cast<std::uint8_t>(c)) != 0) return -1;
    return WriteRepeated(io, ar, width - bytes.size());
}

// Reads exactly `width` bytes, zeros included, so the next field starts where the writer put it;
// UpToZero cuts the text afterwards.
int ReadTextField(CFileIO& io, CArchiveReader& ar, std::size_t width, std::string& raw) {
    raw.clear();
    for (std::size_t i = 0; i < width; ++i) {
        std::uint8_t b = 0;
        if (io.ReadByte(ar, b) != 0) return -1;
        raw += static_cast<char>(b);
    }
    return 0;
}

// The stored text of a field read: up to its first zero byte.
std::string UpToZero(const std::string& raw) { return raw.substr(0, raw.find('\0')); }

// The PC login fields are scrambled byte by byte: rotated left by `count`,
// then inverted. The count follows the length of the saved-password field as
// written, which the reader finds again as its number of non-zero bytes.
int ScrambleCount(std::size_t savedPasswordBytes) { return static_cast<int>(savedPasswordBytes % 8); }

// Example with n 3: 0x41 rotates to 0x0A and inverts to 0xF5. With n 0 the shift by (8 - n) % 8
// keeps the byte as it is, so only the inversion applies.
std::uint8_t Scramble(std::uint8_t b, int n) {
    const auto rotated = static_cast<std::uint8_t>((b << n) | (b >> ((8 - n) % 8)));
    return static_cast<std::uint8_t>(~rotated);
}

// Undoes Scramble in reverse order, inverting first and then rotating right by n: 0xF5 with n 3
// inverts to 0x0A and rotates back to 0x41.
std::uint8_t Unscramble(std::uint8_t b, int n) {
    const auto inverted = static_cast<std::uint8_t>(~b);
    return static_cast<std::uint8_t>((inverted >> n) | (inverted << ((8 - n) % 8)));
}

// A time "hhmm" as two packed BCD bytes; no time is FF FF.
int WriteTime(CFileIO& io, CArchiveWriter& ar, const std::string& text) {
    // An empty text writes FF FF, which ReadTime turns back into an empty text.
    const int hh = text.empty() ? 0xFF : CCommon::StringToBcd(text.substr(0, 2));
    const int mm = text.empty() ? 0xFF : CCommon::StringToBcd(text.size() > 2 ? text.substr(2, 2) : std::string());
    if (io.WriteByte(ar, hh) != 0) return -1;
    return io.WriteByte(ar, mm);
}

// Any other pair comes back as the hex digits of its two bytes, so packed BCD 0x09 0x30 reads as
// 0930.
int ReadTime(CFileIO& io, CArchiveReader& ar, std::string& text) {
    std::uint8_t hh = 0;
    std::uint8_t mm = 0;
    if (io.ReadByte(ar, hh) != 0 || io.ReadByte(ar, mm) != 0) return -1;
    text = hh == 0xFF && mm == 0xFF ? std::string() : CCommon::ByteToHex(hh) + CCommon::ByteToHex(mm);
    return 0;
}

// A flag read back as bit 0, where the byte 0xFF (never set) counts as 0.
int ReadFlag(CFileIO& io, CArchiveReader& ar, std::string_view k) {
    std::uint8_t b = 0;
    if (io.ReadByte(ar, b) != 0) return -1;
    // Example: 0x03 stores 1, 0x02 stores 0 and 0xFF stores 0.
    io.Data().SetInt(k, b == 0xFF ? 0 : (b & 1), 0);
    return 0;
}

// The order matches the file and the `login` array in ReadFtp, where index 2 is the saved password
// that sets the scramble count.
constexpr const char* kPcLoginKeys[] = {key::FtpPcID, key::FtpPcPassWord, key::FtpPcSavePassWord};

// The write order below is the file layout; ReadFtp reads the same fields in the same order and
// widths.
int WriteFtp(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    const CDataConfig& data = io.Data();
    if (WriteOpen(io, ar, kFtpBlock) != 0) return -1;
    for (int i = 1; i <= 2; ++i)
        if (WriteKeyAt(io, ar, Field::U16, key::FtpKmPort, i) != 0) return -1;
    for (const char* k : {key::FtpKmID, key::FtpKmPassWord})
        if (WriteTextField(io, ar, FitField(data.GetString(k), kFtpLoginWidth), kFtpLoginWidth) != 0)
            return -1;
    if (WriteIp(io, ar, key::FtpPcAddress) != 0) return -1;
    if (WriteKey(io, ar, Field::U16, key::FtpPcPort) != 0) return -1;
    // The count comes from the saved password as fitted, before scrambling, and all three PC login
    // fields use it; a fitted length of 11 gives count 3.
    const int count = ScrambleCount(FitField(data.GetString(key::FtpPcSavePassWord), kFtpLoginWidth).size());
    for (const char* k : kPcLoginKeys) {
        std::string bytes = FitField(data.GetString(k), kFtpLoginWidth);
        // Only the fitted text is scrambled; the fill bytes that WriteTextField adds go out as
        // they are.
        for (char& c : bytes) c = static_cast<char>(Scramble(static_cast<std::uint8_t>(c), count));
        if (WriteTextField(io, ar, bytes, kFtpLoginWidth) != 0) return -1;
    }
    for (int i = 1; i <= kFtpFolders; ++i)
        if (WriteTextField(io, ar, FitField(data.GetStringAt(key::FtpFolder, i), kFtpFolderWidth),
                           kFtpFolderWidth) != 0)
            return -1;
    // Send timing goes out whole; ReadFtp keeps only its bit 0.
    if (WriteKey(io, ar, Field::U8, key::FtpSendTiming) != 0) return -1;
    if (WriteTime(io, ar, data.GetString(key::FtpSendTime)) != 0) return -1;
    if (WriteKey(io, ar, Field::U8, key::FtpRtryCnt) != 0) return -1;
    if (WriteKey(io, ar, Field::U8, key::FtpRtryInterval) != 0) return -1;
    for (int i = 1; i <= kFtpSetTimes; ++i)
        if (WriteTime(io, ar, data.GetStringAt(key::FtpSetTime, i)) != 0) return -1;
    for (int i = 1; i <= kFtpFileKinds; ++i)
        if (WriteKeyAt(io, ar, Field::S8, key::FtpFileKind, i) != 0) return -1;
    // Mode and form go out whole; ReadFlag stores bit 0 of each, or 0 for a byte 0xFF.
    if (WriteKey(io, ar, Field::U8, key::FtpKmMode) != 0) return -1;
    if (WriteKey(io, ar, Field::U8, key::FtpKmForm) != 0) return -1;
    for (int i = 1; i <= kFtpStatusKinds; ++i)
        if (WriteKeyAt(io, ar, Field::S8, key::FtpStatusKind, i) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadFtp(CFileIO& io, CArchiveReader& ar) {
    CDataConfig& data = io.Data();
    for (int i = 1; i <= 2; ++i)
        if (ReadKeyAt(io, ar, Field::U16, key::FtpKmPort, i) != 0) return -1;
    // `raw` is reused for each plain field; ReadTextField clears it first.
    std::string raw;
    for (const char* k : {key::FtpKmID, key::FtpKmPassWord}) {
        if (ReadTextField(io, ar, kFtpLoginWidth, raw) != 0) return -1;
        data.SetString(k, UpToZero(raw), 0);
    }
    if (ReadIp(io, ar, key::FtpPcAddress) != 0) return -1;
    if (ReadKey(io, ar, Field::U16, key::FtpPcPort) != 0) return -1;
    // All three login fields first: the saved password gives the count.
    std::array<std::string, 3> login;
    for (std::string& field : login)
        if (ReadTextField(io, ar, kFtpLoginWidth, field) != 0) return -1;
    // The non-zero bytes of the scrambled saved-password field are counted as its written length,
    // giving the count the writer took from the fitted text.
    std::size_t savedBytes = 0;
    for (char c : login[2])
        if (c != '\0') ++savedBytes;
    const int count = ScrambleCount(savedBytes);
    for (std::size_t f = 0; f < login.size(); ++f) {
        // The cut at the first zero byte is made on the scrambled bytes, before they are
        // unscrambled.
        std::string text = UpToZero(login[f]);
        for (char& c : text) c = static_cast<char>(Unscramble(static_cast<std::uint8_t>(c), count));
        data.SetString(kPcLoginKeys[f], text, 0);
    }
    for (int i = 1; i <= kFtpFolders; ++i) {
        if (ReadTextField(io, ar, kFtpFolderWidth, raw) != 0) return -1;
        data.SetStringAt(key::FtpFolder, i, UpToZero(raw), 0);
    }
    int timing = 0;
    if (ReadField(io, ar, Field::U8, timing) != 0) return -1;
    // Only bit 0 of the timing byte is stored.
    data.SetInt(key::FtpSendTiming, timing & 1, 0);
    std::string time;
    if (ReadTime(io, ar, time) != 0) return -1;
    data.SetString(key::FtpSendTime, time, 0);
    if (ReadKey(io, ar, Field::U8, key::FtpRtryCnt) != 0) return -1;
    if (ReadKey(io, ar, Field::U8, key::FtpRtryInterval) != 0) return -1;
    // `time` is reused; ReadTime overwrites it on each pass.
    for (int i = 1; i <= kFtpSetTimes; ++i) {
        if (ReadTime(io, ar, time) != 0) return -1;
        data.SetStringAt(key::FtpSetTime, i, time, 0);
    }
    for (int i = 1; i <= kFtpFileKinds; ++i)
        if (ReadKeyAt(io, ar, Field::S8, key::FtpFileKind, i) != 0) return -1;
    if (ReadFlag(io, ar, key::FtpKmMode) != 0) return -1;
    if (ReadFlag(io, ar, key::FtpKmForm) != 0) return -1;
    for (int i = 1; i <= kFtpStatusKinds; ++i)
        if (ReadKeyAt(io, ar, Field::S8, key::FtpStatusKind, i) != 0) return -1;
    return io.ReadClose(ar);
}

// ---- Block 101 ----

// One field of the converter board's block: an IPv4 address, an integer
// field, or reserved bytes (key nullptr).
struct ConverterField {
    // Key of the field, or nullptr for reserved bytes, whose count `reserved` gives.
    const char* key;
    // Width and sign of an integer field; addresses and reserved bytes do not use it.
    Field field;
    bool ip = false;
    std::size_t reserved = 0;
    bool writtenNone = false; // written as kConverterTransType whatever is stored
};

// Ip, Num, None and Reserved build the entries of kConverter, so each entry sets only what its
// kind needs.
constexpr ConverterField Ip(const char* k) { return {k, Field::U8, true, 0, false}; }
constexpr ConverterField Num(const char* k, Field f) { return {k, f, false, 0, false}; }
constexpr ConverterField None(const char* k, Field f) { return {k, f, false, 0, true}; }
constexpr ConverterField Reserved(std::size_t n) { return {nullptr, Field::U8, false, n, false}; }

// One table gives the converter block's layout for both writer and reader, so a field added or
// moved here changes both together.
constexpr ConverterField kConverter[] = {
    Ip(key::IFB_IP),
    Ip(key::IFB_Mask),
    Ip(key::IFB_Gate),
    Num(key::IFB_Port, Field::U16),
    None(key::IFB_TransType, Field::S8),
    Num(key::IFB_TransSpeed, Field::S8),
    Num(key::IFB_ShopNo, Field::S32),
    Num(key::IFB_TermNo, Field::U16),
    Num(key::IFB_AccountNo, Field::U16),
    Ip(key::IFB_KX_IP),
    Num(key::IFB_KX_Port, Field::U16),
    Reserved(2),
    Num(key::IFB_KX_Retry, Field::S8),
    Reserved(3),
    Num(key::IFB_KX_RsvTmout, Field::S32),
    Num(key::IFB_KX_RspTmout, Field::S32),
    Num(key::IFB_KX_RetryInter, Field::S32),
    Num(key::IFB_CommID, Field::U16),
    Num(key::IFB_Speed, Field::U16),
    Num(key::IFB_DataBit, Field::S8),
    Num(key::IFB_StopBit, Field::S8),
    Num(key::IFB_Parity, Field::S8),
    Reserved(1),
    Num(key::IFB_Retry, Field::S8),
    Reserved(3),
};

int WriteConverter(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (WriteOpen(io, ar, kConverterBlock) != 0) return -1;
    for (const ConverterField& f : kConverter) {
        int rc = 0;
        // Reserved entries are checked first, then addresses, then the fixed transfer type, then
        // plain integer keys.
        if (!f.key)
            rc = WriteRepeated(io, ar, f.reserved);
        else if (f.ip)
            rc = WriteIp(io, ar, f.key);
        else if (f.writtenNone)
            rc = WriteField(io, ar, f.field, kConverterTransType);
        else
            rc = WriteKey(io, ar, f.field, f.key);
        if (rc != 0) return -1;
    }
    return WriteClose(io, ar);
}

// The reader has no writtenNone case and stores what the file holds, so the transfer type written
// as the byte 0xFF and read as a signed byte is stored as -1.
int ReadConverter(CFileIO& io, CArchiveReader& ar) {
    for (const ConverterField& f : kConverter) {
        int rc = 0;
        if (!f.key)
            rc = SkipBytes(io, ar, f.reserved);
        else if (f.ip)
            rc = ReadIp(io, ar, f.key);
        else
            rc = ReadKey(io, ar, f.field, f.key);
        if (rc != 0) return -1;
    }
    return io.ReadClose(ar);
}

} // namespace

// Each block number maps to its writer and reader pair, the number indexing the table directly.
void RegisterIcCardBlocks(BlockTable& t) {
    t[kIcCardBlock] = {WriteIcCard, ReadIcCard};
    t[kIcCard2Block] = {WriteIcCard2, ReadIcCard2};
    t[kFtpBlock] = {WriteFtp, ReadFtp};
    t[kConverterBlock] = {WriteConverter, ReadConverter};
}
