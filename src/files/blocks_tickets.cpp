// Settings blocks 15 to 24: result report, change reserve, receipt, coupon
// ticket, multi ticket, account bulk purchase, name texts, menu-group names,
// issue numbers and prize ticket. The readers store what they read without
// checking ranges; a key the model's defaults did not create is skipped.
#include "files/block_codec.h"
#include "files/block_fields.h"
#include "files/file_io.h"
#include "model/data_config.h"
#include "model/keys.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Block ids. BlockOut writes the id first, and each block ends through Close() of its writer or
// reader.
constexpr int kResultReportBlock = 15;
constexpr int kChangeReserveBlock = 16;
constexpr int kReceiptBlock = 17;
constexpr int kCouponBlock = 18;
constexpr int kMultiBlock = 19;
constexpr int kAccountBulkBlock = 20;
constexpr int kNameTextBlock = 21;
constexpr int kMenuGroupNameBlock = 22;
constexpr int kIssueNoBlock = 23;
constexpr int kPrizeBlock = 24;

constexpr int kRecordSlots = 140; // receipt and multi-ticket texts
constexpr int kCouponSlots = 1456;
constexpr int kNameSlots = 10;
constexpr int kMenuGroupSlots = 10;

// Two reserve sets of eight shorts each, 32 bytes in all, set 1 first.
constexpr int kReserveSets = 2;
// Denominations of a reserve set in file order.
constexpr std::array<const char*, 8> kChangeKeys = {
    key::Change10000_, key::Change5000_, key::Change2000_, key::Change1000_,
    key::Change500_,   key::Change100_,  key::Change50_,   key::Change10_};
// Zero bytes written after the change-select byte and skipped on reading.
constexpr int kChangeReserved = 3;

// Each ticket text carries two bitmaps, indexed 1 and 2.
constexpr int kBitmaps = 2;
constexpr int kBulkAccounts = 72; // every model carries the largest model's accounts
// NamePrice and NameAction each carry four texts.
constexpr int kNameIndexes = 4;
constexpr int kMenuGroups = 12;

// Odds denominators of the prize ticket by stored position 0..5.
constexpr std::array<int, 6> kPrizeOdds = {10, 20, 30, 50, 100, 200};
// Sent for any odds position outside 0..5, including a missing value.
constexpr int kPrizeOddsNone = 0xFFFF;

// Switches whose bit 0 travels flipped; -1 goes out as 0xFE and comes back.
constexpr int Invert(int v) {
    return v ^ 1;
}
// The cover-print switch swaps 0 and 1 and leaves every other value alone.
constexpr int SwapCoverPrint(int v) {
    return v == 0 ? 1 : v == 1 ? 0 : v;
}
// Position 3 gives 50, and -1 or 6 gives 0xFFFF.
constexpr int PrizeOddsCode(int position) {
    return position >= 0 && position < static_cast<int>(kPrizeOdds.size())
               ? kPrizeOdds[static_cast<std::size_t>(position)]
               : kPrizeOddsNone;
}
// Code 100 gives position 4. A code not in the table gives -1, and 0xFFFF read signed is -1, which
// matches no entry and also gives -1.
constexpr int PrizeOddsPosition(int code) {
    for (std::size_t i = 0; i < kPrizeOdds.size(); ++i)
        if (kPrizeOdds[i] == code)
            return static_cast<int>(i);
    return -1;
}

// Writes one block field by field, id first; after the first failed write
// nothing more is written and Close() fails.
class BlockOut : public block_fields::FieldWriter {
  public:
    // The id is written at once, so a failed id write already makes every later field a no-op.
    BlockOut(CFileIO& io, CArchiveWriter& ar, int id) : FieldWriter(io, ar) { Long(id); }
    void Record(const char* k, int slots, bool withAttributes) {
        if (!m_ok)
            return;
        // m_ok turns false at the first nonzero result, which stops all later fields of this
        // block.
        m_ok = m_io.WriteText(m_ar, m_io.Data().GetCharRecordView(k), slots, withAttributes) == 0;
    }
    void RecordAt(const char* k, int index, int slots) {
        if (!m_ok)
            return;
        m_ok = m_io.WriteText(m_ar, m_io.Data().GetCharRecordViewAt(k, index), slots, false) == 0;
    }
    // The && skips the write entirely once an earlier field has failed.
    void PlainText(const char* k, int index, int slots) {
        m_ok = m_ok && m_io.WritePlainText(m_ar, m_io.Data().GetStringAt(k, index), slots) == 0;
    }
    // The stored value (-1 when missing), plain or indexed.
    int Value(const char* k) const { return m_io.Data().GetInt(k); }
    int Value(const char* k, int index) const { return m_io.Data().GetIntAt(k, index); }

};

// Reads the fields of one block, whose id has been read, and stores each at
// once into an existing key. A failed read stops the block: nothing more is
// read or stored and Close() fails.
class BlockIn : public block_fields::FieldReader {
  public:
    BlockIn(CFileIO& io, CArchiveReader& ar) : FieldReader(io, ar) {}
    // A value is stored only while every read so far has succeeded, so a failed read never reaches
    // the store.
    void Store(const char* k, int v) {
        if (m_ok)
            m_io.Data().SetInt(k, v, 0);
    }
    void Store(const char* k, int index, int v) {
        if (m_ok)
            m_io.Data().SetIntAt(k, index, v, 0);
    }
    // A ticket text: lines longer than the editors allow are broken up.
    void Record(const char* k, int slots) {
        // The line split runs even after a failure, on the empty buffer; the store is still
        // skipped.
        std::vector<TYPE_MENU_CHAR>& record = Text(slots, true);
        CDataConfig::SplitCharRecordLines(record);
        if (m_ok)
            m_io.Data().SetCharRecord(k, record, 0);
    }
    // Name texts are stored as read.
    void NameRecord(const char* k) {
        // Unlike Record, no line split is applied, and the text is read without attributes.
        const std::vector<TYPE_MENU_CHAR>& record = Text(kNameSlots, false);
        if (m_ok)
            m_io.Data().SetCharRecord(k, record, 0);
    }
    void NameRecordAt(const char* k, int index) {
        const std::vector<TYPE_MENU_CHAR>& record = Text(kNameSlots, false);
        if (m_ok)
            m_io.Data().SetCharRecordAt(k, index, record, 0);
    }
    void PlainText(const char* k, int index, int slots) {
        std::string text;
        // The write-then-test keeps the read from running once the block has failed.
        m_ok = m_ok && m_io.ReadPlainText(m_ar, text, slots) == 0;
        if (m_ok)
            m_io.Data().SetStringAt(k, index, text, 0);
    }

  private:
    // The text, in a buffer that every block reuses; empty after a failure.
    std::vector<TYPE_MENU_CHAR>& Text(int slots, bool withAttributes) {
        // One buffer per thread, shared by every block. A returned reference holds its text only
        // until the next Text call on that thread.
        thread_local std::vector<TYPE_MENU_CHAR> record;
        m_ok = m_ok && m_io.ReadText(m_ar, record, slots, withAttributes) == 0;
        // Cleared so no caller can see a previous text after a failure.
        if (!m_ok)
            record.clear();
        return record;
    }
};

// The two bitmaps of a ticket text with their magnifications (blocks 17, 18):
// the bitmap numbers read signed, the magnifications unsigned.
struct BitmapKeys {
    const char* bitmap;
    const char* yTimes;
    const char* xTimes;
};
constexpr BitmapKeys kReceiptBitmaps = {key::ReceiptBitMap, key::ReceiptBitMapYTimes,
                                        key::ReceiptBitMapXTimes};
constexpr BitmapKeys kCouponBitmaps = {key::CouponBitMap, key::CouponBitMapYTimes,
                                       key::CouponBitMapXTimes};

// Key-major order gives 6 bytes: bitmap 1, bitmap 2, Y times 1, Y times 2, X times 1, X times 2.
void WriteBitmaps(BlockOut& out, const BitmapKeys& keys) {
    for (const char* k : {keys.bitmap, keys.yTimes, keys.xTimes})
        for (int b = 1; b <= kBitmaps; ++b)
            out.Byte(out.Value(k, b));
}

// Reads the same 6 bytes in the same order as WriteBitmaps.
void ReadBitmaps(BlockIn& in, const BitmapKeys& keys) {
    for (int b = 1; b <= kBitmaps; ++b)
        in.Store(keys.bitmap, b, in.SignedByte());
    for (const char* k : {keys.yTimes, keys.xTimes})
        for (int b = 1; b <= kBitmaps; ++b)
            in.Store(k, b, in.UnsignedByte());
}

// ---- Block 15, result report ----

constexpr std::array<const char*, 3> kResultReportKeys = {key::CollectCoin, key::AddChange,
                                                          key::PullChange};

int WriteResultReport(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    BlockOut out(io, ar, kResultReportBlock);
    // Three flipped switch bytes, then one reserved byte.
    for (const char* k : kResultReportKeys)
        out.Byte(Invert(out.Value(k)));
    out.Byte(0);
    return out.Close();
}

int ReadResultReport(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    for (const char* k : kResultReportKeys)
        in.Store(k, Invert(in.SignedByte()));
    in.UnsignedByte(); // reserved
    return in.Close();
}

// ---- Block 16, change reserve ----

int WriteChangeReserve(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Layout: 32 bytes of reserves, change-select byte, 3 reserved bytes.
    BlockOut out(io, ar, kChangeReserveBlock);
    for (int set = 1; set <= kReserveSets; ++set)
        for (const char* k : kChangeKeys)
            out.Short(out.Value(k, set));
    // The selection travels one higher: stored 0 goes out as 1, and a missing -1 as 0. The reader
    // subtracts 1 again.
    out.Byte(out.Value(key::ChangeSelect) + 1);
    for (int i = 0; i < kChangeReserved; ++i)
        out.Byte(0);
    return out.Close();
}

int ReadChangeReserve(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    for (int set = 1; set <= kReserveSets; ++set)
        for (const char* k : kChangeKeys)
            in.Store(k, set, in.SignedShort());
    in.Store(key::ChangeSelect, in.SignedByte() - 1);
    for (int i = 0; i < kChangeReserved; ++i)
        in.UnsignedByte();
    return in.Close();
}

// ---- Block 17, receipt ----

int WriteReceipt(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Layout: upper and lower texts with attributes, 6 bitmap bytes, issue byte, active-time byte.
    BlockOut out(io, ar, kReceiptBlock);
    out.Record(key::ReceiptUpChar, kRecordSlots, true);
    out.Record(key::ReceiptLowChar, kRecordSlots, true);
    WriteBitmaps(out, kReceiptBitmaps);
    out.Byte(out.Value(key::ReceiptIssue));
    out.Byte(out.Value(key::ReceiptActiveTime));
    return out.Close();
}

int ReadReceipt(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    // The writer sends these texts with attributes, so Record reads them with attributes as well.
    in.Record(key::ReceiptUpChar, kRecordSlots);
    in.Record(key::ReceiptLowChar, kRecordSlots);
    ReadBitmaps(in, kReceiptBitmaps);
    in.Store(key::ReceiptIssue, in.SignedByte());
    in.Store(key::ReceiptActiveTime, in.SignedByte());
    return in.Close();
}

// ---- Block 18, coupon ticket ----

int WriteCouponTicket(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Layout: text with attributes, 6 bitmap bytes, reserved short, ticket type, cover-print byte,
    // reserved short.
    BlockOut out(io, ar, kCouponBlock);
    out.Record(key::CouponChar, kCouponSlots, true);
    WriteBitmaps(out, kCouponBitmaps);
    out.Short(0);
    out.Byte(out.Value(key::CouponTicketType));
    // Swapping 0 and 1 on both sides leaves every other value as it was stored.
    out.Byte(SwapCoverPrint(out.Value(key::CouponCoverPrint)));
    out.Short(0);
    return out.Close();
}

int ReadCouponTicket(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    in.Record(key::CouponChar, kCouponSlots);
    ReadBitmaps(in, kCouponBitmaps);
    in.SignedShort(); // reserved
    in.Store(key::CouponTicketType, in.SignedByte());
    in.Store(key::CouponCoverPrint, SwapCoverPrint(in.SignedByte()));
    in.SignedShort(); // reserved
    return in.Close();
}

// ---- Block 19, multi ticket ----

int WriteMultiTicket(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Just the two texts, each kRecordSlots wide with attributes.
    BlockOut out(io, ar, kMultiBlock);
    out.Record(key::MultiUpChar, kRecordSlots, true);
    out.Record(key::MultiLowChar, kRecordSlots, true);
    return out.Close();
}

int ReadMultiTicket(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    in.Record(key::MultiUpChar, kRecordSlots);
    in.Record(key::MultiLowChar, kRecordSlots);
    return in.Close();
}

// ---- Block 20, account bulk purchase ----

int WriteAccountBulk(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    BlockOut out(io, ar, kAccountBulkBlock);
    // 72 bytes, one per account, account 1 first.
    for (int a = 1; a <= kBulkAccounts; ++a)
        out.Byte(out.Value(key::AccountBulk, a));
    return out.Close();
}

int ReadAccountBulk(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    for (int a = 1; a <= kBulkAccounts; ++a)
        in.Store(key::AccountBulk, a, in.SignedByte());
    return in.Close();
}

// ---- Block 21, name texts ----

constexpr std::array<const char*, 2> kIndexedNames = {key::NamePrice, key::NameAction};

int WriteNameTexts(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Nine texts of kNameSlots without attributes: NameSetTicket, then NamePrice 1..4, then
    // NameAction 1..4.
    BlockOut out(io, ar, kNameTextBlock);
    out.Record(key::NameSetTicket, kNameSlots, false);
    for (const char* k : kIndexedNames)
        for (int i = 1; i <= kNameIndexes; ++i)
            out.RecordAt(k, i, kNameSlots);
    return out.Close();
}

int ReadNameTexts(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    in.NameRecord(key::NameSetTicket);
    for (const char* k : kIndexedNames)
        for (int i = 1; i <= kNameIndexes; ++i)
            in.NameRecordAt(k, i);
    return in.Close();
}

// ---- Block 22, menu-group names ----

int WriteMenuGroupNames(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    BlockOut out(io, ar, kMenuGroupNameBlock);
    // Twelve plain texts, groups 1..12, each kMenuGroupSlots wide.
    for (int g = 1; g <= kMenuGroups; ++g)
        out.PlainText(key::NameMenuGroup, g, kMenuGroupSlots);
    return out.Close();
}

int ReadMenuGroupNames(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    for (int g = 1; g <= kMenuGroups; ++g)
        in.PlainText(key::NameMenuGroup, g, kMenuGroupSlots);
    return in.Close();
}

// ---- Block 23, issue numbers ----

int WriteIssueNo(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Layout: issue number and menu issue number as longs, two clear bytes, reserved short.
    BlockOut out(io, ar, kIssueNoBlock);
    out.Long(out.Value(key::IssueNo));
    out.Long(out.Value(key::IssueMenuNo));
    out.Byte(out.Value(key::IssueClear));
    out.Byte(out.Value(key::IssueMenuClear));
    out.Short(0);
    return out.Close();
}

int ReadIssueNo(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    in.Store(key::IssueNo, in.SignedLong());
    in.Store(key::IssueMenuNo, in.SignedLong());
    in.Store(key::IssueClear, in.SignedByte());
    in.Store(key::IssueMenuClear, in.SignedByte());
    in.SignedShort(); // reserved
    return in.Close();
}

// ---- Block 24, prize ticket ----

int WritePrizeTicket(CFileIO& io, CArchiveWriter& ar, const BlockWriteArgs&) {
    // Layout: flipped use byte, clear byte, odds short, issue number long.
    BlockOut out(io, ar, kPrizeBlock);
    out.Byte(Invert(out.Value(key::PrizeUsed)));
    out.Byte(out.Value(key::PrizeIssueClear));
    // The stored position becomes its odds denominator: position 2 goes out as 30, and an unknown
    // position as 0xFFFF.
    out.Short(PrizeOddsCode(out.Value(key::PrizeRandom)));
    out.Long(out.Value(key::PrizeIssueNo));
    return out.Close();
}

int ReadPrizeTicket(CFileIO& io, CArchiveReader& ar) {
    BlockIn in(io, ar);
    in.Store(key::PrizeUsed, Invert(in.SignedByte()));
    in.Store(key::PrizeIssueClear, in.SignedByte());
    // The short is read signed, so 0xFFFF arrives as -1 and is stored as position -1.
    in.Store(key::PrizeRandom, PrizeOddsPosition(in.SignedShort()));
    in.Store(key::PrizeIssueNo, in.SignedLong());
    return in.Close();
}

} // namespace

// Each table slot, indexed by block id, pairs that block's writer with its reader.
void RegisterTicketBlocks(BlockTable& t) {
    t[kResultReportBlock] = {WriteResultReport, ReadResultReport};
    t[kChangeReserveBlock] = {WriteChangeReserve, ReadChangeReserve};
    t[kReceiptBlock] = {WriteReceipt, ReadReceipt};
    t[kCouponBlock] = {WriteCouponTicket, ReadCouponTicket};
    t[kMultiBlock] = {WriteMultiTicket, ReadMultiTicket};
    t[kAccountBulkBlock] = {WriteAccountBulk, ReadAccountBulk};
    t[kNameTextBlock] = {WriteNameTexts, ReadNameTexts};
    t[kMenuGroupNameBlock] = {WriteMenuGroupNames, ReadMenuGroupNames};
    t[kIssueNoBlock] = {WriteIssueNo, ReadIssueNo};
    t[kPrizeBlock] = {WritePrizeTicket, ReadPrizeTicket};
}
