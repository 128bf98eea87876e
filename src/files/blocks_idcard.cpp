// Settings blocks 43 to 49: the ID-card field layout, positive data, rank
// codes with their price ranks, the code shuffle table and the negative list
// with its header.
#include "files/block_codec.h"
#include "files/block_fields.h"
#include "files/file_io.h"
#include "model/common.h"
#include "model/data_config.h"
#include "model/keys.h"
#include "model/list_item_config.h"
#include "platform/clock.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace block_fields;

// Each block id keys this file's writer and reader pair in RegisterIdCardBlocks; only the writers
// name the id, through WriteOpen, and the readers begin at the block's first field.
constexpr int kFormatBlock = 43;
constexpr int kPositiveBlock = 44;
constexpr int kRankCodeBlock = 45;
constexpr int kPriceRankBlock = 46;
constexpr int kShuffleBlock = 47;
constexpr int kNegaHeaderBlock = 48;
constexpr int kNegaEntryBlock = 49;

// Reserved byte counts are written with WriteRepeated's default fill and skipped on read, so each
// block keeps its fixed size.
constexpr std::size_t kFormatReserved = 3;
// Blocks 44, 45 and 46 each carry rows 1 to 16 of their table, in row order.
constexpr int kIdTableRows = 16;
// Block 44 carries 16 rows of 32 bytes, so 512 bytes of texts.
constexpr std::size_t kPositiveWidth = 32;
// Block 45 carries 16 rows of 14 bytes, so 224 bytes of texts.
constexpr std::size_t kRankCodeWidth = 14;
// Block 47 carries 69 shuffle bytes and then 3 reserved bytes, 72 bytes in all.
constexpr int kShufflePositions = 69;
constexpr std::size_t kShuffleReserved = 3;
constexpr std::size_t kNegaCodeWidth = 32;
constexpr std::size_t kNegaEntryReserved = 3;
// The BCD stamp has seven bytes: the first two year digits, the next two, then month, day, hour,
// minute and second.
constexpr std::size_t kNegaTimeBytes = 7;

// The wildcard of positive data and rank codes travels as 0xFF.
constexpr char kWildcard = '*';
// The writers turn each '*' into 0xFF, and the readers turn each 0xFF back into '*'.
constexpr std::uint8_t kWildcardByte = 0xFF;
// The unused tail of a negative-list code.
constexpr std::uint8_t kNegaFill = 0xFF;

// The twelve layout keys, position and length of each field, then the collation flag.
std::string_view FormatKey(int i) {
    // Indexes from 0 up to the span between the two position keys map to consecutive key::Text
    // keys; the one index past that span maps to IdCollation.
    if (i < key::P_IdLimitLen - key::P_IdCompanyPos + 1) return key::Text(key::P_IdCompanyPos + i);
    return key::IdCollation;
}
// The count is one more than the key span, so the last loop index lands on IdCollation.
constexpr int kFormatFields = key::P_IdLimitLen - key::P_IdCompanyPos + 2;

// ---- Block 43 ----

int WriteIdFormat(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Block 43 carries one byte per layout field, in FormatKey order, then 3 reserved bytes.
    if (WriteOpen(io, ar, kFormatBlock) != 0) return -1;
    for (int i = 0; i < kFormatFields; ++i)
        if (io.WriteByte(ar, io.Data().GetInt(FormatKey(i))) != 0) return -1;
    if (WriteRepeated(io, ar, kFormatReserved) != 0) return -1;
    return WriteClose(io, ar);
}

// Each field is read as a signed byte, so a stored value above 127 reads back negative; for
// example, 200 comes back as -56.
int ReadIdFormat(CFileIO& io, CArchiveReader& ar) {
    for (int i = 0; i < kFormatFields; ++i) {
        std::int8_t v = 0;
        if (io.ReadByte(ar, v) != 0) return -1;
        io.Data().SetInt(FormatKey(i), v, 0);
    }
    // Skipping the reserved tail leaves ReadClose at the block's end.
    if (SkipBytes(io, ar, kFormatReserved) != 0) return -1;
    return io.ReadClose(ar);
}

// ---- Blocks 44 and 45: texts with the wildcard as 0xFF, filled with 0x00 ----

int WriteWildcardTexts(CFileIO& io, CArchiveWriter& ar, const char* key, std::size_t width) {
    for (int i = 1; i <= kIdTableRows; ++i) {
        // The padding count on the next write is width minus this length, so FitField's result
        // must be no longer than width.
        const std::string text = FitField(io.Data().GetStringAt(key, i), width);
        for (char c : text)
            if (io.WriteByte(ar, c == kWildcard ? kWildcardByte : static_cast<std::uint8_t>(c)) != 0)
                return -1;
        // Short rows are padded with zeros; for example, "12*" at width 14 goes out as '1', '2',
        // 0xFF and then 11 zero bytes.
        if (WriteRepeated(io, ar, width - text.size()) != 0) return -1;
    }
    return 0;
}

// All width bytes of every row are read, so the next row stays aligned. The text ends at the first
// zero, and any later bytes of that row are dropped even when they are not zero; for example, 'A',
// 0xFF, 0, 'B' reads as "A*".
int ReadWildcardTexts(CFileIO& io, CArchiveReader& ar, const char* key, std::size_t width) {
    for (int i = 1; i <= kIdTableRows; ++i) {
        std::string text;
        bool ended = false;
        for (std::size_t b = 0; b < width; ++b) {
            std::uint8_t byte = 0;
            if (io.ReadByte(ar, byte) != 0) return -1;
            if (byte == 0) ended = true;
            if (!ended) text += byte == kWildcardByte ? kWildcard : static_cast<char>(byte);
        }
        io.Data().SetStringAt(key, i, text, 0);
    }
    return 0;
}

// Block 44 holds the 16 positive-data rows, each 32 bytes wide.
int WriteIdPositiveData(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (WriteOpen(io, ar, kPositiveBlock) != 0) return -1;
    if (WriteWildcardTexts(io, ar, key::IdPosi, kPositiveWidth) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadIdPositiveData(CFileIO& io, CArchiveReader& ar) {
    if (ReadWildcardTexts(io, ar, key::IdPosi, kPositiveWidth) != 0) return -1;
    return io.ReadClose(ar);
}

// Block 45 holds the 16 rank-code rows, each 14 bytes wide.
int WriteIdRankCodes(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    if (WriteOpen(io, ar, kRankCodeBlock) != 0) return -1;
    if (WriteWildcardTexts(io, ar, key::IdRankCode, kRankCodeWidth) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadIdRankCodes(CFileIO& io, CArchiveReader& ar) {
    if (ReadWildcardTexts(io, ar, key::IdRankCode, kRankCodeWidth) != 0) return -1;
    return io.ReadClose(ar);
}

// ---- Block 46 ----

int WriteIdPriceRanks(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Block 46 carries one byte per row: the value of the price band at the stored list position.
    if (WriteOpen(io, ar, kPriceRankBlock) != 0) return -1;
    for (int i = 1; i <= kIdTableRows; ++i) {
        // A position outside the price bands has no band and travels as 0, "未使用".
        const int band = io.Lists().GetPriceBandValue(io.Data().GetIntAt(key::IdPriceRank, i));
        if (io.WriteByte(ar, band) != 0) return -1;
    }
    return WriteClose(io, ar);
}

int ReadIdPriceRanks(CFileIO& io, CArchiveReader& ar) {
    for (int i = 1; i <= kIdTableRows; ++i) {
        std::int8_t band = 0;
        if (io.ReadByte(ar, band) != 0) return -1;
        // The file carries band values while the store keeps list positions, so each byte is
        // mapped back through FindPriceBandIndex.
        io.Data().SetIntAt(key::IdPriceRank, i, io.Lists().FindPriceBandIndex(band), 0);
    }
    return io.ReadClose(ar);
}

// ---- Block 47 ----

int WriteIdCodeShuffle(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // The 69 shuffle values go out as single bytes in position order.
    if (WriteOpen(io, ar, kShuffleBlock) != 0) return -1;
    for (int i = 1; i <= kShufflePositions; ++i)
        if (io.WriteByte(ar, io.Data().GetIntAt(key::IdCodeShuffle, i)) != 0) return -1;
    if (WriteRepeated(io, ar, kShuffleReserved) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadIdCodeShuffle(CFileIO& io, CArchiveReader& ar) {
    for (int i = 1; i <= kShufflePositions; ++i) {
        std::int8_t v = 0;
        if (io.ReadByte(ar, v) != 0) return -1;
        // Values are read as signed bytes, so anything above 127 comes back negative.
        io.Data().SetIntAt(key::IdCodeShuffle, i, v, 0);
    }
    if (SkipBytes(io, ar, kShuffleReserved) != 0) return -1;
    return io.ReadClose(ar);
}

// ---- Block 48 ----

int WriteNegaHeader(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Block 48 carries 7 stamp bytes, a zero, the ID length, another zero and a 2-byte entry
    // count, 12 bytes in all.
    if (WriteOpen(io, ar, kNegaHeaderBlock) != 0) return -1;
    // The stamp is the time of writing, not stored data, and ReadNegaHeader skips it.
    const LocalTime now = GetClock().Now();
    // The year's decimal text is split into its first two digits and its next two digits. A year
    // text of two characters or fewer gives the second byte from an empty string.
    const std::string year = CCommon::IntToString(now.year);
    const int stamp[kNegaTimeBytes] = {
        CCommon::StringToBcd(year.substr(0, 2)),
        CCommon::StringToBcd(year.size() > 2 ? year.substr(2, 2) : std::string()),
        CCommon::ToBcd(static_cast<std::uint16_t>(now.month)),
        CCommon::ToBcd(static_cast<std::uint16_t>(now.day)),
        CCommon::ToBcd(static_cast<std::uint16_t>(now.hour)),
        CCommon::ToBcd(static_cast<std::uint16_t>(now.minute)),
        CCommon::ToBcd(static_cast<std::uint16_t>(now.second)),
    };
    for (int b : stamp)
        if (io.WriteByte(ar, b) != 0) return -1;
    if (io.WriteByte(ar, 0) != 0) return -1;
    if (io.WriteByte(ar, io.Data().GetInt(key::IdNegaLen)) != 0) return -1;
    if (io.WriteByte(ar, 0) != 0) return -1;
    // The count is the size of the negative list at the time of writing.
    if (io.WriteShort(ar, static_cast<int>(io.NegaList().size())) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadNegaHeader(CFileIO& io, CArchiveReader& ar) {
    // Date, time and the reserved byte are not kept.
    if (SkipBytes(io, ar, kNegaTimeBytes + 1) != 0) return -1;
    std::int8_t length = 0;
    if (io.ReadByte(ar, length) != 0) return -1;
    io.Data().SetInt(key::IdNegaLen, length, 0);
    // ReadNegaEntry compares each code's length with this value, so this header must be read
    // before the entries it is meant to filter.
    io.SetNegaIdLength(length);
    if (SkipBytes(io, ar, 1) != 0) return -1;
    std::int16_t count = 0;
    if (io.ReadShort(ar, count) != 0) return -1;
    io.SetNegaCount(count);
    return io.ReadClose(ar);
}

// ---- Block 49: one entry of the negative list ----

int WriteNegaEntry(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs& args) {
    const auto& list = io.NegaList();
    // An index outside the list is refused before WriteOpen, so nothing of the block is written.
    if (args.item < 0 || static_cast<std::size_t>(args.item) >= list.size()) return -1;
    const TYPE_NEGA& entry = list[static_cast<std::size_t>(args.item)];
    if (WriteOpen(io, ar, kNegaEntryBlock) != 0) return -1;
    // An entry carries 32 code bytes, a count byte and 3 reserved bytes, 36 bytes in all.
    const std::string code = FitField(entry.code, kNegaCodeWidth);
    for (char c : code)
        if (io.WriteByte(ar, static_cast<std::uint8_t>(c)) != 0) return -1;
    // The code is padded with 0xFF, unlike the zero padding of blocks 44 and 45.
    if (WriteRepeated(io, ar, kNegaCodeWidth - code.size(), kNegaFill) != 0) return -1;
    if (io.WriteByte(ar, entry.count) != 0) return -1;
    if (WriteRepeated(io, ar, kNegaEntryReserved) != 0) return -1;
    return WriteClose(io, ar);
}

int ReadNegaEntry(CFileIO& io, CArchiveReader& ar) {
    TYPE_NEGA entry;
    // Every 0xFF byte is dropped, not only those in the tail; for example, "AB" followed by 30
    // bytes of 0xFF reads as "AB".
    for (std::size_t i = 0; i < kNegaCodeWidth; ++i) {
        std::uint8_t byte = 0;
        if (io.ReadByte(ar, byte) != 0) return -1;
        if (byte != kNegaFill) entry.code += static_cast<char>(byte);
    }
    std::int8_t count = 0;
    if (io.ReadByte(ar, count) != 0) return -1;
    entry.count = count;
    if (SkipBytes(io, ar, kNegaEntryReserved) != 0) return -1;
    // An entry of another length than the header's is left out; the store has
    // no row beyond the 5000th, so later entries are not kept either.
    auto& list = io.NegaList();
    if (static_cast<int>(entry.code.size()) == io.GetNegaIdLength() &&
        list.size() < static_cast<std::size_t>(CFileIO::kNegaRows))
        list.push_back(std::move(entry));
    // All of the block's bytes have been read, so the block closes normally even when the entry
    // was left out.
    return io.ReadClose(ar);
}

} // namespace

// Each slot gets its writer first and its reader second, for blocks 43 to 49.
void RegisterIdCardBlocks(BlockTable& t) {
    t[kFormatBlock] = {WriteIdFormat, ReadIdFormat};
    t[kPositiveBlock] = {WriteIdPositiveData, ReadIdPositiveData};
    t[kRankCodeBlock] = {WriteIdRankCodes, ReadIdRankCodes};
    t[kPriceRankBlock] = {WriteIdPriceRanks, ReadIdPriceRanks};
    t[kShuffleBlock] = {WriteIdCodeShuffle, ReadIdCodeShuffle};
    t[kNegaHeaderBlock] = {WriteNegaHeader, ReadNegaHeader};
    t[kNegaEntryBlock] = {WriteNegaEntry, ReadNegaEntry};
}
