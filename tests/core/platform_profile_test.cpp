/*
 * Tests the INI-style profile reader and writer on files in a temporary folder. On reads, section
 * and key names match regardless of ASCII case and surrounding blanks, and values are trimmed and
 * may be quoted. Comments and other sections are skipped, integers accept a sign and a hex prefix,
 * and the default is returned when no digit is found. Writes create the file on first use, replace
 * a value in place or add a key after the last line of its section, keep every other byte, and
 * refuse names or values that would break the file. A batch must give the same bytes as the same
 * writes done one by one, and must not replace the file when nothing changes.
 */
#include "platform/cp932.h"
#include "platform/profile.h"
#include "support/core/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file as a Windows editor leaves it: CR LF, CP932, blanks around names and
// "=", other case than the program asks with, comments, a quoted value; the
// last section has LF endings and no final line break.
std::string HandWrittenFile() {
    return "; Quillant settings\r\n"
           "[MYINFO]\r\n"
           "IpAddress = 192.168.1.10 \r\n"
           "Port=60000\r\n"
           ";Port=1\r\n"
           "\r\n"
           "[ favorite ]\r\n"
           " 01_MenuId=5\r\n"
           " 01_MenuId_MenuName = \"メニュー　設定\"\r\n"
           "02_MenuId=\t-3\r\n"
           "ア=1\r\n"
           "\r\n"
           "[Option]\n"
           "TermType=0x1F\n"
           "2Action=abc\n"
           "CardUnit=+2"_sj;
}

// Each test gets a fresh temporary folder; path names a file in it that the tests create only when
// they need it.
class ProfileFile : public ::testing::Test {
protected:
    CTempFolder folder;
    std::string path = folder.File("Quillant.ini");
};

} // namespace

TEST_F(ProfileFile, ReadsAWindowsStyleFileWithItsRules) {
    CTempFolder::WriteBytes(path, HandWrittenFile());
    struct TextCase {
        const char* section;
        std::string key;
        std::string expected;
    };
    // The quoted value comes back without its quotes but with its inner full-width space, and the
    // blank after the IP address is dropped. Matching ignores ASCII case in names, but trail bytes
    // are compared as they are.
    const TextCase texts[] = {
        {"MYINFO", "IpAddress", "192.168.1.10"},
        {"myinfo", "IPADDRESS", "192.168.1.10"},
        {"FAVORITE", " 01_MenuId", "5"},
        {"FAVORITE", " 01_MenuId_MenuName", "メニュー　設定"_sj},
        {"MYINFO", ";Port", "?"},   // a comment is no key
        {"MYINFO", "TermType", "?"}, // another section's key
        {"NOSECTION", "Port", "?"},
        {"FAVORITE", "ヂ"_sj, "?"}, // 0x8361 differs from "ア" 0x8341 only in "case"
        {"FAVORITE", "ア"_sj, "1"},
    };
    for (const TextCase& c : texts)
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "?", path), c.expected)
            << c.section << " " << c.key;

    struct IntCase {
        const char* section;
        const char* key;
        int expected;
    };
    // TermType=0x1F reads as 31, and the tab after '=' for 02_MenuId is skipped. CardUnit sits on
    // the last line with no line break and must still be found.
    const IntCase ints[] = {
        {"MYINFO", "Port", 60000}, {"FAVORITE", " 02_MenuId", -3}, {"OPTION", "TermType", 31},
        {"OPTION", "2Action", 77}, // no digits: the default
        {"OPTION", "CardUnit", 2}, // last line without a line break
        {"OPTION", "Missing", 77},
    };
    for (const IntCase& c : ints)
        EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, 77, path), c.expected) << c.key;
}

TEST_F(ProfileFile, ReadsIntegersAsThePlatformDoes) {
    // "4294967295" wraps to -1 in an int, and "- 1" has a blank after the sign, so it has no
    // digits and gives the default. A quoted number is read inside its quotes.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},  {"-1", -1},     {"+7", 7},    {"42abc", 42}, {"0x10", 16},
        {"-0x10", -16}, {"0", 0},    {"x1", 99},   {"", 99},      {"- 1", 99},
        {"\"8\"", 8}, {"4294967295", -1},
    };
    for (const auto& [text, expected] : cases) {
        // Each case overwrites the same key, so the file holds one entry at a time.
        ASSERT_TRUE(WritePrivateProfileString("S", "K", text, path));
        EXPECT_EQ(GetPrivateProfileInt("S", "K", 99, path), expected) << text;
    }
}

TEST_F(ProfileFile, MissingFileReadsTheDefaultsAndIsNotCreated) {
    EXPECT_EQ(GetPrivateProfileInt("MYINFO", "Port", 0, path), 0);
    // The default is trimmed too: "def  " comes back as "def".
    EXPECT_EQ(GetPrivateProfileString("MYINFO", "IpAddress", "def  ", path), "def");
    // Reading a missing file must not create it.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(ProfileFile, FirstWriteCreatesFileAndSectionsWithCrLf) {
    ASSERT_TRUE(WritePrivateProfileString("MYINFO", "IpAddress", "192.168.1.1", path));
    ASSERT_TRUE(WritePrivateProfileString("FAVORITE", " 01_MenuId", "-1", path));
    ASSERT_TRUE(WritePrivateProfileString("MYINFO", "Port", "60000", path));
    ASSERT_TRUE(WritePrivateProfileString("FAVORITE", " 01_MenuId_MenuName", "", path));
    // New sections go at the end with CR LF endings. A later key for an existing section goes
    // right after that section's last key, the key's leading blank is not written, and an empty
    // value leaves just "key=".
    EXPECT_EQ(CTempFolder::ReadBytes(path), "[MYINFO]\r\n"
                                            "IpAddress=192.168.1.1\r\n"
                                            "Port=60000\r\n"
                                            "[FAVORITE]\r\n"
                                            "01_MenuId=-1\r\n"
                                            "01_MenuId_MenuName=\r\n");
    EXPECT_EQ(GetPrivateProfileInt("FAVORITE", " 01_MenuId", 0, path), -1);
    EXPECT_EQ(GetPrivateProfileString("FAVORITE", " 01_MenuId_MenuName", "x", path), "");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Quillant.ini"});
}

TEST_F(ProfileFile, WritesIntoAnExistingFileKeepingEveryOtherByte) {
    const std::string original = HandWrittenFile();
    CTempFolder::WriteBytes(path, original);
    const std::string name = "カード"_sj;

    // The section and key are given in a different case than in the file; the file's own spelling
    // is kept and only the value changes.
    ASSERT_TRUE(WritePrivateProfileString("myinfo", "PORT", "60001", path));
    ASSERT_TRUE(WritePrivateProfileString("FAVORITE", " 03_MenuId", "12", path));
    ASSERT_TRUE(WritePrivateProfileString("OPTION", "Name", name, path));

    std::string expected = original;
    // Ten bytes are replaced by ten bytes, turning 60000 into 60001 without touching the ";Port=1"
    // comment below.
    expected.replace(expected.find("Port=60000"), 10, "Port=60001");
    // A new key goes behind the last line of its own section, not after the blank line.
    expected.insert(expected.find("ア=1\r\n"_sj) + 6, "03_MenuId=12\r\n");
    // OPTION is the last section and has no final line break, so one is added before the new line.
    // The new lines end in CR LF even though that section uses LF.
    expected += "\r\nName=" + name + "\r\n";
    EXPECT_EQ(CTempFolder::ReadBytes(path), expected);
    EXPECT_EQ(GetPrivateProfileString("OPTION", "name", "", path), name);
    // The old last line still reads correctly after a line break was added behind it.
    EXPECT_EQ(GetPrivateProfileInt("OPTION", "CardUnit", 0, path), 2);
}

TEST_F(ProfileFile, RefusesTextThatWouldBreakTheFile) {
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "1", path));
    const std::string before = CTempFolder::ReadBytes(path);
    // Refused cases: a value with a line break, a key containing '=', a section containing ']' and
    // a key of blanks only. None of them changes the file.
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "a\r\nb=c", path));
    EXPECT_FALSE(WritePrivateProfileString("S", "K=1", "2", path));
    EXPECT_FALSE(WritePrivateProfileString("S]", "K", "2", path));
    EXPECT_FALSE(WritePrivateProfileString("S", "  ", "2", path));
    EXPECT_EQ(CTempFolder::ReadBytes(path), before);
}

TEST_F(ProfileFile, WriteIntoAMissingFolderReturnsFalseAndLeavesNothing) {
    // Neither a file nor a folder is created when the parent folder is missing.
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "1", folder.File("missing/Quillant.ini")));
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(ProfileFile, WriteIntoAReadOnlyFolderReturnsFalseAndLeavesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string sub = folder.File("ro");
    ASSERT_EQ(mkdir(sub.c_str(), 0555), 0);
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "1", sub + "/Quillant.ini"));
    // Nothing is left in the read-only folder after the refused write.
    EXPECT_TRUE(std::filesystem::is_empty(sub));
}

TEST_F(ProfileFile, ABatchWritesTheBytesOfItsWritesOneByOneInOneReplacement) {
    // The batch covers every outcome of a single write: in-place replacement, an unchanged value,
    // an addition inside a section, a new section and a refused entry.
    const std::vector<ProfileEntry> entries = {
        {"myinfo", "PORT", "60001"},      // replaced in place, the file's spelling kept
        {"MYINFO", "IpAddress", "192.168.1.10"}, // unchanged
        {"FAVORITE", " 03_MenuId", "12"}, // behind its section's last line
        {"NEW", "Key", " spaced "},       // a new section at the end
        {"NEW", "Second", "2"},           // behind the key written just before
        {"S", "K=1", "2"},                // refused, the others still written
        {"OPTION", "Name", "カード"_sj},
    };
    const std::string oneByOne = folder.File("one-by-one.ini");
    CTempFolder::WriteBytes(oneByOne, HandWrittenFile());
    // The reference file gets the same entries through single writes, whose results are ignored.
    for (const ProfileEntry& e : entries) WritePrivateProfileString(e.section, e.key, e.value, oneByOne);

    CTempFolder::WriteBytes(path, HandWrittenFile());
    // One refused entry makes the whole call return false, but the other entries are still
    // written.
    EXPECT_FALSE(WritePrivateProfileStrings(entries, path)); // one entry was refused
    EXPECT_EQ(CTempFolder::ReadBytes(path), CTempFolder::ReadBytes(oneByOne));
    EXPECT_EQ(GetPrivateProfileString("NEW", "Second", "", path), "2");

    // A batch that changes nothing leaves the file as it is, not even replaced.
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    // Port already reads 60001, and the NEW section's Key reads "spaced" once its blanks are
    // trimmed, so the batch finds nothing to change.
    const std::vector<ProfileEntry> same = {{"MYINFO", "Port", "60001"}, {"new", "KEY", "spaced"}};
    EXPECT_TRUE(WritePrivateProfileStrings(same, path));
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // A replaced file would have a new inode, so an unchanged inode shows the file was left in
    // place.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(ProfileFile, ABatchIntoAMissingFolderReturnsFalseAndLeavesNothing) {
    const std::vector<ProfileEntry> entries = {{"S", "K", "1"}, {"S", "L", "2"}};
    // A batch into a missing folder fails like a single write and creates nothing.
    EXPECT_FALSE(WritePrivateProfileStrings(entries, folder.File("missing/Quillant.ini")));
    EXPECT_TRUE(folder.Entries().empty());
}
