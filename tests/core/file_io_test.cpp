// The settings block file: header, framing, dispatch of the parts, generation,
// reading with its rollback, extensions and the negative list.
#include "model/keys.h"
#include "platform/archive.h"
#include "support/core/file_io_fixture.h"
#include "support/core/setting_parts.h"
#include "support/core/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Parts = std::vector<TYPE_SETTING_MENU>;

// Block 1 as the file carries it: id, `TermNo`, close.
Bytes TermBlock(int termNo, int close = -2) { return Longs({1, termNo, close}); }

// Block 3 with option `on` set to 1 and every other option 0.
Bytes OptionBlock(int on) {
    // Option numbers start at 1, so option `on` lands at index on - 1 of the 128 option bytes; -2
    // closes the block.
    Bytes options(128, 0);
    options[static_cast<std::size_t>(on - 1)] = 1;
    return Concat(Concat(Longs({3}), options), Longs({-2}));
}

// Block 4: the six bytes, TAX, close.
Bytes SalesModeBlock(int salePatern, int twoAction, int cardUnit) {
    // The first, second and fifth bytes carry the sales pattern, 2-action and card payment; the
    // 16-bit 800 follows the six bytes as the tax word.
    const Bytes bytes{static_cast<std::uint8_t>(salePatern), static_cast<std::uint8_t>(twoAction), 5, 6,
                      static_cast<std::uint8_t>(cardUnit), 0};
    return Concat(Concat(Concat(Longs({4}), bytes), Words({800})), Longs({-2}));
}

Bytes File(std::initializer_list<Bytes> blocks) {
    Bytes b;
    for (const Bytes& block : blocks)
        b = Concat(b, block);
    return b;
}

// Big-endian signed 32-bit read: bytes 00 00 00 0B give 11, and FF FF FF FE give -2 after the cast
// to int32_t.
std::int32_t LongAt(const Bytes& b, std::size_t at) {
    return static_cast<std::int32_t>(std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
                                     std::uint32_t{b[at + 2]} << 8 | b[at + 3]);
}
// Big-endian unsigned 16-bit read: bytes 00 02 give 2.
int WordAt(const Bytes& b, std::size_t at) { return b[at] << 8 | b[at + 1]; }

// Everything outside the value map that a read may touch.
struct ToolState {
    int twoAction, cardUnit;
    std::vector<int> changed;
    bool extended;
    SettingList accountItems;
    std::vector<int> corrected;
    bool operator==(const ToolState&) const = default;
};

ToolState Capture(const CModelGraph& m, const CFileIO& io) {
    ToolState s{m.ini.m_2Action, m.ini.m_cardUnit, {}, m.lists.IsAccountExtended(),
                m.lists.AccountItems, io.CorrectedScreens()};
    // Only the first kScreenFlags changed flags are captured, one entry per screen index.
    for (int i = 0; i < CDataConfig::kScreenFlags; ++i)
        s.changed.push_back(m.data.IsScreenChanged(i));
    return s;
}

class SettingsFileTest : public FileIoFixture {};

} // namespace

// ---- Writing ----

TEST_F(SettingsFileTest, HeaderOnlyFileIsTwentyFourBytes) {
    // A header-only file is the header block (id 0, generation 1, two zero longs, close -2) and
    // the end mark, which reads as -1. Six longs of four bytes each give 24.
    const Bytes bytes = Write({{0, 0}});
    EXPECT_EQ(bytes, Bytes({0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFE,
                            0xFF, 0xFF, 0xFF, 0xFF}));
    // Reflects the write just made.
    EXPECT_EQ(io.GetGenerationToWrite(), 1);
}

TEST_F(SettingsFileTest, OptionFortyMakesEveryFileSecondGeneration) {
    ASSERT_EQ(m.data.SetIntAt(key::Option, 40, 1, 0), 0);
    // Option 40 alone raises the header's generation to 2, even when no block that carries options
    // is written.
    EXPECT_EQ(Write({{0, 0}}), Concat(Longs({0, 2, 0, 0, -2}), EndMark()));
    EXPECT_EQ(io.GetGenerationToWrite(), 2);
}

TEST_F(SettingsFileTest, GenerationFollowsTheListedParts) {
    struct Case {
        const char* what;
        int model;
        int part;
        int expected;
    };
    // Option 16 on ＫＸ－Ｑ needs generation 2 only where the options travel.
    const Case cases[] = {
        {"options on KX-Q", 2, 3, 2},
        {"options not listed", 2, 4, 1},
        {"options on KX-P", 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is set directly on the INI. Option 16 raises the generation only on model 2,
        // and only when part 3, the options block, is listed.
        m.ini.m_termType = c.model;
        m.data.SetIntAt(key::Option, 16, 1, 0);
        EXPECT_EQ(io.GetGeneration({{0, 0}, {0, c.part}}, {}), c.expected);
    }

    m.ini.m_termType = 1;
    // A reprint count of 255 needs generation 2 when part 35 is listed; with part 34 instead, the
    // generation stays at 1.
    m.data.SetInt(key::KitchenPrtRePrintCount, 255, 0);
    EXPECT_EQ(io.GetGeneration({{0, 0}, {0, 35}}, {}), 2);
    EXPECT_EQ(io.GetGeneration({{0, 0}, {0, 34}}, {}), 1);
}

TEST_F(SettingsFileTest, FourDigitTerminalNumberInATicketTextNeedsGenerationTwo) {
    // Two cells of one terminal-number variable with a four-digit Parameter, then the default cell
    // that ends the record.
    std::vector<TYPE_MENU_CHAR> record(3);
    record[0].CharType = record[1].CharType = 2;
    record[0].Char = record[1].Char = "0xf156";
    record[0].Parameter = record[1].Parameter = "02040000";
    record[1].ParameterIndex = 1;
    const struct {
        const char* key;
        int part;
    } records[] = {{key::ReceiptUpChar, 17}, {key::ReceiptLowChar, 17}, {key::CouponChar, 18},
                   {key::MultiUpChar, 19},   {key::MultiLowChar, 19}};
    for (const auto& r : records) {
        SCOPED_TRACE(r.key);
        // Reinitialising each round clears the record written for the previous key, so only the
        // current key holds the four-digit form.
        m.InitAll(1);
        ASSERT_EQ(m.data.SetCharRecord(r.key, record, 0), 0);
        EXPECT_EQ(io.GetGeneration({{0, 0}, {0, r.part}}, {}), 2);
        // Part 21 carries none of these records, so it stays at generation 1.
        EXPECT_EQ(io.GetGeneration({{0, 0}, {0, 21}}, {}), 1);
    }

    // The last cell of a record is its end and does not count; a Parameter too
    // short to hold the digit counts as needing more than the first generation.
    std::vector<TYPE_MENU_CHAR> last(1);
    last[0] = record[0];
    EXPECT_EQ(CFileIO::NeedsSecondGeneration(last), 0);
    // Two characters stop before the digit-count pair at positions three and four, which
    // "02040000" sets to 04.
    record[0].Parameter = "02";
    EXPECT_EQ(CFileIO::NeedsSecondGeneration(record), 1);
    record[0].Parameter = "02130000"; // 13 digits: second digit 3 is the first-generation form
    EXPECT_EQ(CFileIO::NeedsSecondGeneration(record), 0);
}

TEST_F(SettingsFileTest, PartsWithoutBlocksWriteNothing) {
    // Part 51 travels only with 50; ids 53..100 and above 101 have no block.
    for (int part : {51, 53, 100, 102, 1011, -1}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(Write({{0, 0}, {0, static_cast<int>(part)}}), Concat(HeaderBlock(), EndMark()));
    }
}

TEST_F(SettingsFileTest, MenuBlocksAreWrittenOncePerMenuInListOrder) {
    const std::vector<int> menus{5, 1, 300};
    const Bytes bytes = Write({{0, 0}, {0, 7}, {0, 10}}, menus);
    // Block 7 takes 112 bytes and block 10 takes 24. After the 20-byte header come all the block
    // 7s in menu-list order, then all the block 10s, then the 4-byte end mark.
    constexpr std::size_t kBlock7 = 112, kBlock10 = 24;
    ASSERT_EQ(bytes.size(), 20 + 3 * kBlock7 + 3 * kBlock10 + 4);
    for (std::size_t i = 0; i < 3; ++i) {
        // Each block starts with its id and then the menu number; the third block 7, for example,
        // starts at 20 + 2 × 112 = 244.
        EXPECT_EQ(LongAt(bytes, 20 + i * kBlock7), 7);
        EXPECT_EQ(LongAt(bytes, 24 + i * kBlock7), menus[i]);
        EXPECT_EQ(LongAt(bytes, 20 + 3 * kBlock7 + i * kBlock10), 10);
        EXPECT_EQ(LongAt(bytes, 24 + 3 * kBlock7 + i * kBlock10), menus[i]);
    }
    // Part 8 with an empty menu list writes no block.
    EXPECT_EQ(Write({{0, 0}, {0, 8}}, {}), Concat(HeaderBlock(), EndMark()));
}

TEST_F(SettingsFileTest, AccountBlocksTakeTheDayClassFromTheCheckListRow) {
    // The second day-class line under the heading "口座登録".
    const int row = SettingPartRow(m.lists, 1011) + 2;
    // The third argument lists accounts 1 and 24. Each gets its own 52-byte block 11, which holds
    // the day class as a word at offset 24 and the account at offset 26.
    const Bytes bytes = Write({{0, 0}, {static_cast<std::uint8_t>(row), 11}}, {}, {1, 24});
    constexpr std::size_t kBlock11 = 52;
    ASSERT_EQ(bytes.size(), 20 + 2 * kBlock11 + 4);
    EXPECT_EQ(LongAt(bytes, 20), 11);
    EXPECT_EQ(WordAt(bytes, 24), 2);
    EXPECT_EQ(WordAt(bytes, 26), 1);
    EXPECT_EQ(LongAt(bytes, 20 + kBlock11), 11);
    EXPECT_EQ(WordAt(bytes, 24 + kBlock11), 2);
    EXPECT_EQ(WordAt(bytes, 26 + kBlock11), 24);

    // Without accounts, part 11 writes nothing.
    EXPECT_EQ(Write({{0, 0}, {static_cast<std::uint8_t>(row), 11}}, {}, {}),
              Concat(HeaderBlock(), EndMark()));
    // A row that is no day class would give a block no reader takes.
    CArchiveWriter ar;
    // The heading row itself is not a day class, so WriteFile refuses it with -1.
    EXPECT_EQ(io.WriteFile(ar, {{0, 0}, {static_cast<std::uint8_t>(row - 2), 11}}, {}, {1}), -1);
}

TEST_F(SettingsFileTest, SaveFileWritesTheWholeFileOrNothing) {
    CTempFolder folder;
    const std::string path = folder.File("shop.KXP");
    // Starts at -1 so the check below shows that SaveFile writes 0 on success; on failure it
    // stores the errno value, ENOENT for a missing folder.
    int error = -1;
    ASSERT_EQ(io.SaveFile(path, {{0, 0}, {0, 1}}, {}, {}, &error), 0);
    EXPECT_EQ(error, 0);
    const std::string saved = CTempFolder::ReadBytes(path);
    EXPECT_EQ(Bytes(saved.begin(), saved.end()), Write({{0, 0}, {0, 1}}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"shop.KXP"}); // no temporary left
    EXPECT_EQ(CFileIO::FileExists(path), 1);

    const std::string missing = folder.File("no-such-folder/shop.KXP");
    EXPECT_EQ(io.SaveFile(missing, {{0, 0}}, {}, {}, &error), -1);
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(CFileIO::FileExists(missing), 0);
    EXPECT_EQ(CFileIO::FileExists(""), 0);
}

// ---- Reading ----

TEST_F(SettingsFileTest, HeaderAndEndMarkReadAsAnUnchangedStore) {
    const StringMap before = m.Snapshot();
    // A file with only a header and the end mark reads as success (1), records generation 2, and
    // leaves the store unchanged and no backup behind.
    EXPECT_EQ(Read(Concat(HeaderBlock(2), EndMark())), 1);
    EXPECT_EQ(io.GetGenerationRead(), 2);
    EXPECT_EQ(m.Snapshot(), before);
    EXPECT_TRUE(m.data.Backup().empty());
}

TEST_F(SettingsFileTest, BadStreamsAreRefusedWithTheStoreUnchanged) {
    m.data.SetInt(key::TermNo, 7, 0);
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"only the end mark", EndMark()},
        {"no header first", File({TermBlock(5), EndMark()})},
        {"header generation 3", File({Longs({0, 3, 0, 0, -2}), EndMark()})},
        {"header generation 0", File({Longs({0, 0, 0, 0, -2}), EndMark()})},
        {"header with a bad close", File({Longs({0, 1, 0, 0, -3}), EndMark()})},
        {"second block with a bad close", File({HeaderBlock(), TermBlock(5), TermBlock(6, -3), EndMark()})},
        {"unknown id 53", File({HeaderBlock(), TermBlock(5), Longs({53, -2}), EndMark()})},
        {"unknown id 100", File({HeaderBlock(), TermBlock(5), Longs({100, -2}), EndMark()})},
        {"unknown id 102", File({HeaderBlock(), TermBlock(5), Longs({102, -2}), EndMark()})},
        {"negative id", File({HeaderBlock(), TermBlock(5), Longs({-5, -2}), EndMark()})},
        {"second header", File({HeaderBlock(), TermBlock(5), Longs({0, 7, 0, 0, -2}), EndMark()})},
    };
    // Each stream is malformed in one way. Every read must return 0, keep TermNo at 7 even where
    // an earlier block would set 5, and release its backup.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StringMap before = m.Snapshot();
        EXPECT_EQ(Read(c.bytes), 0);
        EXPECT_EQ(m.Snapshot(), before);
        EXPECT_EQ(m.Int(key::TermNo), 7);
        EXPECT_TRUE(m.data.Backup().empty());
    }
}

TEST_F(SettingsFileTest, GenerationReadIsKeptEvenWhenALaterBlockFails) {
    // The header is taken before block 1 fails on its close of 0, so the generation stays 2; a
    // stream with no header resets it to -1.
    EXPECT_EQ(Read(File({HeaderBlock(2), TermBlock(5, 0), EndMark()})), 0);
    EXPECT_EQ(io.GetGenerationRead(), 2);
    EXPECT_EQ(Read(EndMark()), 0);
    EXPECT_EQ(io.GetGenerationRead(), -1);
}

TEST_F(SettingsFileTest, BytesAfterTheEndMarkAreNeverRead) {
    // Reading stops at the end mark and returns 1, whatever follows it.
    EXPECT_EQ(Read(File({HeaderBlock(), TermBlock(5), EndMark(), Bytes{1, 2, 3}})), 1);
    EXPECT_EQ(m.Int(key::TermNo), 5);
}

TEST_F(SettingsFileTest, ReadingTwoBlocksLeavesEveryOtherValueUntouched) {
    // ShopCode and option 7 differ from the writer's store; option 7 must survive because block 3
    // is not written.
    m.data.SetInt(key::ShopCode, 4321, 0);
    m.data.SetIntAt(key::Option, 7, 1, 0);
    StringMap expected = m.Snapshot();

    // Blocks 1 and 2 written by a store with other values.
    CModelGraph other;
    other.InitAll(1);
    other.data.SetInt(key::TermNo, 42, 0);
    other.data.SetInt(key::ShopCode, 99, 0);
    CFileIO writer(other.data, other.ini, other.lists, other.init);
    CArchiveWriter ar;
    ASSERT_EQ(writer.WriteFile(ar, {{0, 0}, {0, 1}, {0, 2}}, {}, {}), 0);

    ASSERT_EQ(Read(ar.Data()), 1);
    // The expected result is the reader's own store with the writer's TermNo, ShopCode and every
    // key starting with "Shop" laid over it, so blocks 1 and 2 may change nothing else.
    for (const auto& [k, v] : other.data.Values())
        if (k == key::TermNo || k == key::ShopCode || k.starts_with("Shop"))
            expected[k] = v;
    EXPECT_EQ(m.Snapshot(), expected);
}

TEST_F(SettingsFileTest, EndOfDataMidFileRestoresEverythingAndRethrows) {
    // Block 4 changes the INI's 2-action and card payment and corrects card 1
    // (screen 3); then the data ends inside block 1.
    m.data.SetScreenChanged(5, 1);
    // Changed flag 5 and corrected screen 9 exist before the read, so the rollback must restore
    // them, not just clear them.
    io.CorrectedScreens() = {9};
    const StringMap before = m.Snapshot();
    const ToolState state = Capture(m, io);
    // After block 4, a block 1 id is followed by only two bytes. The reader runs out of data
    // inside the block, and the exception is expected to reach the caller after the rollback.
    const Bytes bytes = File({HeaderBlock(), SalesModeBlock(0, 1, 1), Longs({1}), Bytes{0, 0}});
    CArchiveReader ar(bytes);
    EXPECT_THROW(io.ReadFile(ar), CArchiveException);
    EXPECT_EQ(m.Snapshot(), before);
    EXPECT_EQ(Capture(m, io), state);
    EXPECT_TRUE(m.data.Backup().empty());

    // The same blocks ending properly do change all of it.
    ASSERT_EQ(Read(File({HeaderBlock(), SalesModeBlock(0, 1, 1), EndMark()})), 1);
    EXPECT_EQ(m.ini.m_2Action, 1);
    EXPECT_EQ(m.data.IsScreenChanged(3), 1);
    // A successful read appends its correction, screen 3, after the 9 already listed.
    EXPECT_EQ(io.CorrectedScreens(), (std::vector<int>{9, 3}));
}

TEST_F(SettingsFileTest, FailedReadRestoresCardPaymentTwoActionAndChangedFlags) {
    m.ini.m_2Action = 2;
    m.ini.m_cardUnit = 3;
    const StringMap before = m.Snapshot();
    const ToolState state = Capture(m, io);
    // SalesModeBlock changes 2-action and card payment in the INI before TermBlock(5, 0) fails on
    // its close of 0; the INI must be back at 2 and 3.
    EXPECT_EQ(Read(File({HeaderBlock(), SalesModeBlock(0, 0, 1), TermBlock(5, 0), EndMark()})), 0);
    EXPECT_EQ(m.Snapshot(), before);
    EXPECT_EQ(Capture(m, io), state);
}

TEST_F(SettingsFileTest, FailedReadOnKxrSwitchesTheExtendedAccountsBack) {
    m.InitAll(3);
    ASSERT_FALSE(m.lists.IsAccountExtended());
    const StringMap before = m.Snapshot();
    const ToolState state = Capture(m, io);
    // Option 40 switches the extended accounts on while block 3 is read.
    EXPECT_EQ(Read(File({HeaderBlock(), OptionBlock(40), TermBlock(5, 0), EndMark()})), 0);
    EXPECT_EQ(m.Snapshot(), before);
    EXPECT_EQ(Capture(m, io), state);

    ASSERT_EQ(Read(File({HeaderBlock(), OptionBlock(40), EndMark()})), 1);
    EXPECT_TRUE(m.lists.IsAccountExtended());
    EXPECT_EQ(m.Int(key::AccountExUse), 1);
}

TEST_F(SettingsFileTest, CorrectionsOfAFailedReadAreForgotten) {
    // Option 19 is corrected to 0 on ＫＸ－Ｑ: screen 2 is listed and flagged.
    m.InitAll(2);
    const ToolState state = Capture(m, io);
    // The read fails after the options block, so screen 2 must be neither listed as corrected nor
    // flagged.
    EXPECT_EQ(Read(File({HeaderBlock(), OptionBlock(19), TermBlock(5, 0), EndMark()})), 0);
    EXPECT_EQ(Capture(m, io), state);

    ASSERT_EQ(Read(File({HeaderBlock(), OptionBlock(19), EndMark()})), 1);
    EXPECT_EQ(io.CorrectedScreens(), std::vector<int>{2});
    EXPECT_EQ(m.data.IsScreenChanged(2), 1);
}

// ---- Extensions and models ----

TEST(SettingsFileModel, ExtensionGivesTheMachineModelInAnyCase) {
    // The extension maps regardless of case, with an optional 2 after KX. COM gives 4, and
    // anything else gives 0, including a trailing space, an empty string or a non-ASCII string.
    const struct {
        const char* ext;
        int model;
    } cases[] = {{"KXP", 1}, {"kx2p", 1}, {"Kxq", 2}, {"KX2Q", 2}, {"kxr", 3}, {"KX2R", 3},
                 {"kX2r", 3}, {"COM", 4},  {"com", 4},  {"KXD", 0},  {"", 0},     {"KX3P", 0},
                 {"KXP ", 0}, {"\x82\x6A\x82\x77\x82\x6F", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ext);
        EXPECT_EQ(CFileIO::ModelFromExtension(c.ext), c.model);
    }
}

TEST_F(SettingsFileTest, SetModelFromExtensionMakesTheModelCurrent) {
    CTempFolder folder;
    m.ini.OpenIn(folder.Path());
    m.ini.m_2Action = 1;
    m.ini.m_cardUnit = 2;

    // SetModelFromExtension sets the model, keeps 2-action and card payment, rebuilds the lists
    // for the new model and saves the INI, as rereading it from the folder shows.
    io.SetModelFromExtension("kx2r");
    EXPECT_EQ(m.ini.m_termType, 3);
    EXPECT_EQ(m.ini.m_2Action, 1);
    EXPECT_EQ(m.ini.m_cardUnit, 2);
    ASSERT_FALSE(m.lists.TicketSizeItems.empty());
    EXPECT_EQ(m.lists.TicketSizeItems[0].value, 38); // the ＫＸ－Ｒ widths
    CIniFileConfig reread;
    reread.OpenIn(folder.Path());
    EXPECT_EQ(reread.m_termType, 3);
    EXPECT_EQ(reread.m_2Action, 1);
    EXPECT_EQ(reread.m_cardUnit, 2);

    // The converter board gets its own range table and keeps the lists.
    const SettingList tickets = m.lists.TicketSizeItems;
    io.SetModelFromExtension("COM");
    EXPECT_EQ(m.ini.m_termType, 4);
    EXPECT_EQ(m.data.Ranges().size(), 10u);
    EXPECT_EQ(m.lists.TicketSizeItems, tickets);
}

// ---- Negative list ----

TEST_F(SettingsFileTest, NegativeListIsCollectedDenseInRowOrder) {
    // Rows are set out of order and with gaps; CollectNegaList lists them densely by ascending
    // row, each with its count.
    m.data.SetStringAt(key::IdNega, 3, "0003", 0);
    m.data.SetIntAt(key::IdCount, 3, 2, 0);
    m.data.SetStringAt(key::IdNega, 1, "0001", 0);
    m.data.SetIntAt(key::IdCount, 1, 0, 0);
    m.data.SetStringAt(key::IdNega, 5000, "5000", 0);
    m.data.SetIntAt(key::IdCount, 5000, 9, 0);
    io.CollectNegaList();
    EXPECT_EQ(io.NegaList(), (std::vector<TYPE_NEGA>{{"0001", 0}, {"0003", 2}, {"5000", 9}}));

    // A read starts from an empty list.
    EXPECT_EQ(Read(Concat(HeaderBlock(), EndMark())), 1);
    // The read clears the collected list but not the rows in the store.
    EXPECT_TRUE(io.NegaList().empty());
    EXPECT_EQ(m.data.GetStringAt(key::IdNega, 3), "0003");
}

// ---- Parts that write several blocks ----

namespace {

struct CompanionCase {
    const char* name;
    int part;
    std::vector<int> ids;  // the block ids in stream order
    std::vector<int> runs; // how many times each id follows in a row
};

// The ids of the blocks of `bytes`, walked with the codec's own readers.
std::vector<int> BlockIds(CFileIO& io, const Bytes& bytes) {
    // Walks the stream with ReadBlock, collecting each id until the end mark. A block that fails
    // to read gives an empty vector, so the comparison fails instead of reading on through bad
    // data.
    CArchiveReader ar(bytes);
    std::vector<int> ids;
    std::int32_t id = 0;
    io.ReadLong(ar, id);
    while (id != CFileIO::kEndMark) {
        ids.push_back(id);
        if (io.ReadBlock(ar, id) != 0)
            return {};
        io.ReadLong(ar, id);
    }
    return ids;
}

class CompanionBlocksTest : public FileIoFixture, public ::testing::WithParamInterface<CompanionCase> {};

} // namespace

TEST_P(CompanionBlocksTest, PartWritesItsBlocksInOrder) {
    const CompanionCase& c = GetParam();
    // Skips while any expected block id has no codec registered.
    for (int id : c.ids)
        if (!FindBlockCodec(id))
            GTEST_SKIP() << "block " << id << " has no codec yet";
    // Two negative-list entries with a gap between them.
    m.data.SetStringAt(key::IdNega, 2, "12345678", 0);
    m.data.SetStringAt(key::IdNega, 9, "87654321", 0);

    // The expected ids start with the header's 0, then repeat each id by its run count.
    std::vector<int> expected{0};
    for (std::size_t i = 0; i < c.ids.size(); ++i)
        expected.insert(expected.end(), static_cast<std::size_t>(c.runs[i]), c.ids[i]);
    // Menus 3 and 1 are passed, which gives the two block 9s of the per-menu case.
    EXPECT_EQ(BlockIds(io, Write({{0, 0}, {0, c.part}}, {3, 1})), expected);
}

// Either part of a pair writes both blocks in the same order: part 30 also writes 31, and part 48
// also writes 49. Part 29 writes 72 blocks, and parts 30 and 31 write 300 block 30s before one
// block 31.
INSTANTIATE_TEST_SUITE_P(
    Parts, CompanionBlocksTest,
    ::testing::Values(CompanionCase{"once", 1, {1}, {1}},
                      CompanionCase{"per_menu", 9, {9}, {2}},
                      CompanionCase{"limit_groups", 29, {29}, {72}},
                      CompanionCase{"limit_menus_then_limits", 31, {30, 31}, {300, 1}},
                      CompanionCase{"limit_menus_alone", 30, {30, 31}, {300, 1}},
                      CompanionCase{"ranks", 45, {45, 46}, {1, 1}},
                      CompanionCase{"rank_prices", 46, {45, 46}, {1, 1}},
                      CompanionCase{"negative_list", 49, {48, 49}, {1, 2}},
                      CompanionCase{"negative_header", 48, {48, 49}, {1, 2}},
                      CompanionCase{"ic_card", 50, {50, 51}, {1, 1}}),
    [](const ::testing::TestParamInfo<CompanionCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, ReadNegativeListFillsTheFirstRowsAndKeepsTheRest) {
    if (!FindBlockCodec(48) || !FindBlockCodec(49))
        GTEST_SKIP() << "blocks 48 and 49 have no codec yet";
    // Written from rows 2, 5 and 9: the file holds three dense entries.
    m.data.SetInt(key::IdNegaLen, 8, 0);
    for (int row : {2, 5, 9}) {
        m.data.SetStringAt(key::IdNega, row, "1000000" + std::to_string(row), 0);
        m.data.SetIntAt(key::IdCount, row, row, 0);
    }
    const Bytes bytes = Write({{0, 0}, {0, 49}});

    CModelGraph other;
    other.InitAll(1);
    other.data.SetStringAt(key::IdNega, 4, "44444444", 0);
    CFileIO reader(other.data, other.ini, other.lists, other.init);
    CArchiveReader ar(bytes);
    ASSERT_EQ(reader.ReadFile(ar), 1);
    // The reader fills rows 1 to 3 in file order and leaves row 4 as it was, since the file holds
    // only three entries.
    EXPECT_EQ(other.data.GetStringAt(key::IdNega, 1), "10000002");
    EXPECT_EQ(other.data.GetStringAt(key::IdNega, 2), "10000005");
    EXPECT_EQ(other.data.GetStringAt(key::IdNega, 3), "10000009");
    EXPECT_EQ(other.data.GetIntAt(key::IdCount, 3), 9);
    EXPECT_EQ(other.data.GetStringAt(key::IdNega, 4), "44444444");
}
