/*
 * Tests a big-endian byte archive: a writer that appends bytes, 16-bit words and 32-bit dwords,
 * and a reader that takes them back in the same order. When a read would pass the end, the reader
 * throws an archive exception and leaves its position where it was. File tests save a writer's
 * buffer over an existing file, load it back, and use the temp folder's entry list to check that
 * no extra file is left. Failures are forced with a file-size limit, a directory at the target
 * path, a missing parent folder and a read-only folder; each must return its errno and keep the
 * old contents.
 */
#include "platform/archive.h"
#include "platform/cp932.h"
#include "support/core/temp_folder.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds the nine-byte record used by several tests: one byte, a word, a dword and two raw
// characters, so each put kind appears once.
CArchiveWriter Sample() {
    CArchiveWriter w;
    w.PutByte(0x12);
    w.PutWord(0x3456);
    w.PutDword(0x789ABCDEu);
    w.PutBytes("xy", 2);
    return w;
}

// Makes every write beyond `bytes` fail (EFBIG), as a full disk would.
class CFileSizeLimit {
public:
    // Ignoring SIGXFSZ is needed because with the default action a write past the limit would end
    // the test process instead of failing with EFBIG. Only the soft limit is lowered, so the
    // destructor can put the saved value back.
    explicit CFileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the handler, the reverse of the constructor's order, so no
    // oversized write can raise SIGXFSZ once the old handler is back.
    ~CFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

} // namespace

TEST(Archive, WritesAndReadsBigEndian) {
    const CArchiveWriter w = Sample();
    // Each multi-byte value comes out most significant byte first: 0x3456 becomes 0x34 0x56 and
    // 0x789ABCDE becomes 0x78 0x9A 0xBC 0xDE.
    const std::vector<std::uint8_t> expected{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 'x', 'y'};
    EXPECT_EQ(w.Data(), expected);

    CArchiveReader r(w.Data());
    EXPECT_EQ(r.GetByte(), 0x12);
    EXPECT_EQ(r.GetWord(), 0x3456);
    EXPECT_EQ(r.GetDword(), 0x789ABCDEu);
    char two[2];
    r.GetBytes(two, 2);
    EXPECT_EQ(std::string(two, 2), "xy");
    EXPECT_TRUE(r.AtEnd());
}

TEST(Archive, ReadingPastTheEndThrowsAndConsumesNothing) {
    // Three bytes: the four-byte read fails at position 0 and must stay there, so the word that
    // follows still reads 0x0102. The two-byte read then fails with one byte left, and that byte
    // is still readable.
    CArchiveReader r({0x01, 0x02, 0x03});
    EXPECT_THROW(r.GetDword(), CArchiveException);
    EXPECT_EQ(r.Position(), 0u);
    EXPECT_EQ(r.GetWord(), 0x0102);
    char buf[2];
    EXPECT_THROW(r.GetBytes(buf, 2), CArchiveException);
    EXPECT_EQ(r.GetByte(), 0x03);
    try {
        r.GetByte();
        FAIL() << "no exception at the end of the data";
    } catch (const CArchiveException& e) {
        // The message is compared as CP932 bytes, hence the _sj literal.
        EXPECT_EQ(e.GetErrorMessage(), "ファイルの終わりを越えて読み込もうとしました。"_sj);
    }
}

TEST(Archive, SavesAndLoadsAFile) {
    CTempFolder folder;
    const std::string path = folder.File("SETTEI.KXP");
    // The old contents are longer than the sample, so any trailing old bytes left after the save
    // would make the loaded data differ.
    CTempFolder::WriteBytes(path, "old contents, longer than the new ones");
    ASSERT_EQ(Sample().SaveToFile(path), 0);
    std::vector<std::uint8_t> loaded;
    ASSERT_EQ(CArchiveReader::LoadFile(path, loaded), 0);
    EXPECT_EQ(loaded, Sample().Data());
    // The entry list shows no extra file left next to the target after a successful save.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"SETTEI.KXP"});
    // A missing file returns ENOENT and leaves the output vector empty, even though it held the
    // sample data from the load above.
    EXPECT_EQ(CArchiveReader::LoadFile(folder.File("none.KXP"), loaded), ENOENT);
    EXPECT_TRUE(loaded.empty());
}

TEST(Archive, FailedSaveLeavesTheExistingFileUntouched) {
    CTempFolder folder;
    const std::string path = folder.File("SETTEI.KXP");
    CTempFolder::WriteBytes(path, "old");
    CArchiveWriter big;
    // 100000 bytes against a 4096-byte limit makes the save fail with EFBIG partway through
    // writing.
    big.Data().assign(100000, 0xAB);
    {
        const CFileSizeLimit limit(4096);
        EXPECT_EQ(big.SaveToFile(path), EFBIG);
    }
    EXPECT_EQ(CTempFolder::ReadBytes(path), "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"SETTEI.KXP"});

    // A folder in the way of the target, a folder that does not exist.
    ASSERT_EQ(mkdir(folder.File("dir").c_str(), 0755), 0);
    EXPECT_EQ(Sample().SaveToFile(folder.File("dir")), EISDIR);
    EXPECT_EQ(Sample().SaveToFile(folder.File("none/SETTEI.KXP")), ENOENT);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"SETTEI.KXP", "dir"}));
}

TEST(Archive, SaveIntoAReadOnlyFolderFails) {
    // The superuser ignores folder permissions, so the save would succeed and the check would
    // prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    CTempFolder folder;
    const std::string path = folder.File("SETTEI.KXP");
    CTempFolder::WriteBytes(path, "old");
    // Only the folder is made read-only, not the file, so the expected EACCES comes from the
    // folder.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
    EXPECT_EQ(Sample().SaveToFile(path), EACCES);
    EXPECT_EQ(CTempFolder::ReadBytes(path), "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"SETTEI.KXP"});
}
