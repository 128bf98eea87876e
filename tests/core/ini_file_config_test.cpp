/*
 * Tests CIniFileConfig against a real ini file in a temporary folder. The cases cover five things:
 * creating a file of defaults when none exists, reading an existing file without rewriting it,
 * replacing out-of-range values with fixed results, writing favorites and settings back, and
 * keeping each writer to its own section. The IniFile fixture gives every test a fresh folder and
 * the file path inside it. OpenWith builds a defaults file, changes or deletes one key, and opens
 * a second object to read the result. The profile functions read the file apart from the class, so
 * each expectation checks the bytes on disk.
 */
#include "model/ini_file_config.h"
#include "platform/cp932.h"
#include "platform/profile.h"
#include "support/core/temp_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

class IniFile : public ::testing::Test {
protected:
    CTempFolder folder;
    // The path is built from folder. Members are initialized in declaration order, so folder must
    // stay declared above this line.
    std::string path = folder.File("Quillant.ini");

    // A file holding the defaults with one key changed, or removed (value nullptr).
    CIniFileConfig OpenWith(const char* section, const char* key, const char* value) {
        // Opening the first object writes the defaults file, so the edit below has a complete file
        // to change.
        CIniFileConfig writer;
        writer.OpenIn(folder.Path());
        if (value) {
            WritePrivateProfileString(section, key, value, path);
        } else {
            // Drop the key's line from the file.
            std::string text = CTempFolder::ReadBytes(path);
            // The search matches the first "key=" anywhere in the text. If the key's line is the
            // last one and has no newline, find returns npos. npos + 1 wraps to 0, the erase count
            // becomes huge, and erase clamps it to the end of the text.
            const std::string line = std::string(key) + "=";
            const std::size_t at = text.find(line);
            if (at != std::string::npos) text.erase(at, text.find('\n', at) + 1 - at);
            CTempFolder::WriteBytes(path, text);
        }
        // A second object is needed so that the values come from the edited file and not from the
        // writer's memory.
        CIniFileConfig ini;
        ini.OpenIn(folder.Path());
        return ini;
    }
};

// Each char is cast to unsigned char because passing a negative char to std::tolower is undefined.
// The lower-cased copy lets a search for "idcardexpand" match any spelling of the key.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

// A favorite key is a blank, the slot number padded to two digits, and a fixed suffix. Slot 1
// gives " 01_MenuId"; the name key adds "_MenuName".
TEST(IniFavoriteKeys, AreABlankTwoDigitsAndTheSuffixes) {
    EXPECT_EQ(CIniFileConfig::FavoriteIdKey(1), " 01_MenuId");
    EXPECT_EQ(CIniFileConfig::FavoriteIdKey(40), " 40_MenuId");
    EXPECT_EQ(CIniFileConfig::FavoriteNameKey(1), " 01_MenuId_MenuName");
    EXPECT_EQ(CIniFileConfig::FavoriteNameKey(12), " 12_MenuId_MenuName");
}

TEST_F(IniFile, AMissingFileIsCreatedWithTheDefaultsWithoutIdCardExpand) {
    CIniFileConfig ini;
    // OpenIn returns 1 when it had to create the file, and it also returns 1 in the last test of
    // this file, where the file cannot be created.
    EXPECT_EQ(ini.OpenIn(folder.Path()), 1);
    EXPECT_EQ(ini.GetPath(), path);
    ASSERT_TRUE(std::filesystem::exists(path));

    EXPECT_EQ(ini.GetIpAddressText(), "192.168.1.1");
    EXPECT_EQ(ini.GetPort(), 60000);
    EXPECT_EQ(ini.GetTimeOut(), 10);
    EXPECT_EQ(ini.m_startUpMenu, 0);
    EXPECT_EQ(ini.m_idCardExpand, 0);
    EXPECT_EQ(ini.m_termType, 0);
    EXPECT_EQ(ini.m_2Action, 0);
    EXPECT_EQ(ini.m_cardUnit, 0);
    // Every one of the kFavorites slots starts with id -1 and an empty name.
    for (int i = 0; i < CIniFileConfig::kFavorites; ++i) {
        EXPECT_EQ(ini.m_favoriteIds[i], -1) << i;
        EXPECT_EQ(ini.m_favoriteNames[i], "") << i;
    }

    const std::string text = CTempFolder::ReadBytes(path);
    EXPECT_EQ(Lower(text).find("idcardexpand"), std::string::npos);
    const struct {
        const char* section;
        std::string key;
        const char* value;
    } written[] = {
        {"MYINFO", "IpAddress", "192.168.1.1"}, {"MYINFO", "Port", "60000"},
        {"MYINFO", "TimeOut", "10"},            {"MYINFO", "StartUpMenu", "0"},
        {"OPTION", "TermType", "0"},            {"OPTION", "2Action", "0"},
        {"OPTION", "CardUnit", "0"},            {"FAVORITE", " 01_MenuId", "-1"},
        {"FAVORITE", " 40_MenuId", "-1"},       {"FAVORITE", " 40_MenuId_MenuName", ""},
    };
    // The "<missing>" default makes an absent key show up as a failure instead of as an empty
    // value.
    for (const auto& w : written)
        EXPECT_EQ(GetPrivateProfileString(w.section, w.key, "<missing>", path), w.value) << w.key;
    // Every line ends with CR LF.
    std::size_t crlf = 0;
    // The search steps past each CR LF pair. The count is then compared with the count of all LF
    // bytes, and equal counts mean there is no bare LF.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++crlf;
    EXPECT_EQ(crlf, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    // The count is 3 section headers, 4 MYINFO keys, 3 OPTION keys, and 80 FAVORITE lines (an id
    // and a name for each of 40 slots).
    EXPECT_EQ(crlf, 3u + 4u + 3u + 80u);
    // The sections in the order of their first key, each key where it was added.
    EXPECT_EQ(text.substr(0, text.find("01_MenuId_MenuName")),
              "[MYINFO]\r\nIpAddress=192.168.1.1\r\nPort=60000\r\nTimeOut=10\r\nStartUpMenu=0\r\n"
              "[OPTION]\r\nTermType=0\r\n2Action=0\r\nCardUnit=0\r\n[FAVORITE]\r\n01_MenuId=-1\r\n");
    // The keys are written without their leading blank, yet the lookups above that use "
    // 01_MenuId" still find them. The last 35 bytes are the 14 of "40_MenuId=-1\r\n" plus the 21
    // of the name line.
    EXPECT_EQ(text.substr(text.size() - 35), "40_MenuId=-1\r\n40_MenuId_MenuName=\r\n");
}

// Keys absent from an existing file read as 0 and not as the creation defaults. So the time-out is
// 0 rather than 10, and favorite ids are 0 rather than -1.
TEST_F(IniFile, AnExistingFileIsReadAndNotRewritten) {
    CTempFolder::WriteBytes(path, "[OPTION]\r\nTermType=2\r\n");
    CIniFileConfig ini;
    ini.OpenIn(folder.Path());
    EXPECT_EQ(ini.m_termType, 2);
    // Everything the file lacks reads as 0 (a missing time-out included).
    EXPECT_EQ(ini.GetIpAddressText(), "0.0.0.0");
    EXPECT_EQ(ini.GetPort(), 0);
    EXPECT_EQ(ini.GetTimeOut(), 0);
    EXPECT_EQ(ini.m_favoriteIds[0], 0);
    // The file's bytes stay exactly as written, so opening fills nothing in.
    EXPECT_EQ(CTempFolder::ReadBytes(path), "[OPTION]\r\nTermType=2\r\n");
}

TEST_F(IniFile, OpenUsesTheCurrentDirectory) {
    const auto before = std::filesystem::current_path();
    // Open takes no folder and is expected to use the current directory, so the test switches into
    // the temporary folder first.
    std::filesystem::current_path(folder.Path());
    CIniFileConfig ini;
    EXPECT_EQ(ini.Open(), 1);
    // The directory is restored right after Open, before any check, so the rest of the run works
    // from the original directory.
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::exists(path));
    // The two paths are compared as std::filesystem::path, which compares element by element
    // instead of as raw strings.
    EXPECT_EQ(std::filesystem::path(ini.GetPath()), std::filesystem::path(path));
    EXPECT_EQ(ini.GetPort(), 60000);
}

TEST_F(IniFile, ValuesOutsideTheirRangesReadAsTheStatedDefaults) {
    using Get = std::function<std::string(const CIniFileConfig&)>;
    const Get ip = [](const CIniFileConfig& i) { return i.GetIpAddressText(); };
    const Get port = [](const CIniFileConfig& i) { return std::to_string(i.GetPort()); };
    const Get timeOut = [](const CIniFileConfig& i) { return std::to_string(i.GetTimeOut()); };
    const Get startUp = [](const CIniFileConfig& i) { return std::to_string(i.m_startUpMenu); };
    const Get expand = [](const CIniFileConfig& i) { return std::to_string(i.m_idCardExpand); };
    const Get model = [](const CIniFileConfig& i) { return std::to_string(i.m_termType); };
    const Get action = [](const CIniFileConfig& i) { return std::to_string(i.m_2Action); };
    const Get card = [](const CIniFileConfig& i) { return std::to_string(i.m_cardUnit); };
    const struct {
        const char* section;
        const char* key;
        const char* value; // nullptr: the key is missing
        // This is a reference to one of the named std::function objects above, which outlive the
        // table.
        const Get& get;
        const char* expected;
    } cases[] = {
        {"MYINFO", "IpAddress", "10.0.0.5", ip, "10.0.0.5"},
        {"MYINFO", "IpAddress", "255.255.255.255", ip, "255.255.255.255"},
        {"MYINFO", "IpAddress", "192.168.1.256", ip, "0.0.0.0"},
        {"MYINFO", "IpAddress", "192.168.1", ip, "0.0.0.0"},
        {"MYINFO", "IpAddress", "1.2.3.4.5", ip, "0.0.0.0"},
        {"MYINFO", "IpAddress", "192..1.1", ip, "0.0.0.0"},
        {"MYINFO", "IpAddress", "192.168.1.", ip, "0.0.0.0"},
        {"MYINFO", "IpAddress", "-1.2.3.4", ip, "0.0.0.0"},
        {"MYINFO", "IpAddress", "a.b.c.d", ip, "0.0.0.0"},
        {"MYINFO", "IpAddress", "", ip, "0.0.0.0"},
        {"MYINFO", "IpAddress", nullptr, ip, "0.0.0.0"},
        {"MYINFO", "Port", "65535", port, "65535"},
        {"MYINFO", "Port", "65536", port, "0"},
        {"MYINFO", "Port", "-1", port, "0"},
        {"MYINFO", "TimeOut", "61", timeOut, "10"},
        {"MYINFO", "TimeOut", "60", timeOut, "60"},
        {"MYINFO", "TimeOut", "0", timeOut, "0"},
        {"MYINFO", "TimeOut", "-1", timeOut, "10"},
        {"MYINFO", "TimeOut", nullptr, timeOut, "0"},
        {"MYINFO", "StartUpMenu", "1", startUp, "1"},
        {"MYINFO", "StartUpMenu", "2", startUp, "0"},
        {"MYINFO", "IdCardExpand", "1", expand, "1"},
        {"MYINFO", "IdCardExpand", "2", expand, "0"},
        {"OPTION", "TermType", "4", model, "4"},
        {"OPTION", "TermType", "5", model, "0"},
        {"OPTION", "TermType", "-1", model, "0"},
        {"OPTION", "2Action", "2", action, "2"},
        {"OPTION", "2Action", "3", action, "0"},
        {"OPTION", "CardUnit", "3", card, "3"},
        {"OPTION", "CardUnit", "4", card, "0"},
    };
    for (const auto& c : cases) {
        const CIniFileConfig ini = OpenWith(c.section, c.key, c.value);
        EXPECT_EQ(c.get(ini), c.expected) << c.key << "=" << (c.value ? c.value : "<missing>");
    }
}

TEST_F(IniFile, FavoritesWrittenAreReadBackThroughTheFile) {
    const struct {
        int slot;
        int id;
        std::string name;
    } cases[] = {
        {1, 5, "号機／店舗"_sj},
        {2, 0, ""},
        {3, -1, ""},
        {12, 199, "ＦＴＰ設定"_sj},
        {20, 250, "name=with equals"}, // ids outside the screens are kept as they are
        {39, -7, "ソ"_sj},              // a trail byte 0x5C
        {40, 2147483647, "last"},
    };
    // The writer opens first so the file holds the defaults. The slots that are not set therefore
    // keep -1 through the round trip.
    CIniFileConfig writer;
    writer.OpenIn(folder.Path());
    for (const auto& c : cases) {
        // Slots are numbered from 1 here and the arrays from 0, so slot 1 is index 0.
        writer.m_favoriteIds[c.slot - 1] = c.id;
        writer.m_favoriteNames[c.slot - 1] = c.name;
    }
    // WriteFavorite writes only the FAVORITE section. The checks below include a value containing
    // '=', a CP932 character whose second byte is a backslash, a negative id, and INT_MAX.
    writer.WriteFavorite();

    CIniFileConfig reader;
    reader.OpenIn(folder.Path());
    for (const auto& c : cases) {
        EXPECT_EQ(reader.m_favoriteIds[c.slot - 1], c.id) << c.slot;
        EXPECT_EQ(reader.m_favoriteNames[c.slot - 1], c.name) << c.slot;
        // The default of 99 proves each id key exists in the file rather than falling back.
        EXPECT_EQ(GetPrivateProfileInt("FAVORITE", CIniFileConfig::FavoriteIdKey(c.slot), 99, path),
                  c.id)
            << c.slot;
    }
    // The slots not touched keep their defaults.
    EXPECT_EQ(reader.m_favoriteIds[3], -1);
}

// Slot 1's key is absent and reads 0. Slot 2's key is found even though its line begins with a
// blank.
TEST_F(IniFile, AFavoriteWhoseIdKeyIsMissingReadsZero) {
    CTempFolder::WriteBytes(path, "[FAVORITE]\r\n 02_MenuId=7\r\n");
    CIniFileConfig ini;
    ini.OpenIn(folder.Path());
    EXPECT_EQ(ini.m_favoriteIds[0], 0);
    EXPECT_EQ(ini.m_favoriteIds[1], 7);
}

TEST_F(IniFile, SaveWritesEverySectionAndNeverIdCardExpand) {
    CIniFileConfig ini;
    ini.OpenIn(folder.Path());
    ini.SetIpAddress(300, -1, 2, 3); // each part modulo 256
    ini.SetPort(8080);
    ini.m_startUpMenu = 1;
    ini.m_idCardExpand = 1;
    ini.m_termType = 3;
    ini.m_2Action = 2;
    ini.m_cardUnit = 1;
    ini.m_favoriteIds[0] = 28;
    ini.m_favoriteNames[0] = "ネットワーク"_sj;
    // Each part wraps modulo 256: 300 becomes 44, and -1 becomes 255.
    EXPECT_EQ(ini.GetIpAddressText(), "44.255.2.3");
    std::uint8_t a, b, c, d;
    ini.GetIpAddress(a, b, c, d);
    // The bytes are widened into int vectors so a failure prints numbers instead of raw
    // characters.
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{44, 255, 2, 3}));
    EXPECT_EQ(ini.Save(), 1);

    CIniFileConfig back;
    back.OpenIn(folder.Path());
    EXPECT_EQ(back.GetIpAddressText(), "44.255.2.3");
    EXPECT_EQ(back.GetPort(), 8080);
    // The time-out was never changed, so it round-trips as the in-memory default of 10.
    EXPECT_EQ(back.GetTimeOut(), 10);
    EXPECT_EQ(back.m_startUpMenu, 1);
    EXPECT_EQ(back.m_termType, 3);
    EXPECT_EQ(back.m_2Action, 2);
    EXPECT_EQ(back.m_cardUnit, 1);
    EXPECT_EQ(back.m_favoriteIds[0], 28);
    EXPECT_EQ(back.m_favoriteNames[0], "ネットワーク"_sj);
    // IdCardExpand was set to 1 before Save, yet it reads back 0. Save leaves the key out, and a
    // missing key reads 0.
    EXPECT_EQ(back.m_idCardExpand, 0);
    EXPECT_EQ(Lower(CTempFolder::ReadBytes(path)).find("idcardexpand"), std::string::npos);
}

TEST_F(IniFile, EachWriterTouchesOnlyItsSection) {
    CIniFileConfig ini;
    ini.OpenIn(folder.Path());
    ini.m_termType = 2;
    ini.SetPort(1);
    ini.m_favoriteIds[5] = 9;
    // WriteOption writes only OPTION. The port changed in memory and favorite slot 6 (index 5)
    // keep their on-disk values of 60000 and -1.
    ini.WriteOption();
    EXPECT_EQ(GetPrivateProfileInt("OPTION", "TermType", 0, path), 2);
    EXPECT_EQ(GetPrivateProfileInt("MYINFO", "Port", 0, path), 60000);
    EXPECT_EQ(GetPrivateProfileInt("FAVORITE", " 06_MenuId", 0, path), -1);
    // WriteMyInfo then writes the new port but still leaves the FAVORITE section alone.
    ini.WriteMyInfo();
    EXPECT_EQ(GetPrivateProfileInt("MYINFO", "Port", 0, path), 1);
    EXPECT_EQ(GetPrivateProfileInt("FAVORITE", " 06_MenuId", 0, path), -1);
}

TEST_F(IniFile, AHandEditedWindowsFileReadsAsWritten) {
    // The checks below expect several things of a hand-edited file. Section and key names match in
    // any case. Blanks around names, keys and values are ignored. A value is read from its leading
    // number, so "8080x" gives 8080, "abc" and "garbage" give 0, "0x1F" gives 31, and "+2" gives
    // 2. The out-of-range 2Action of 9 gives 0. The _sj suffix applies to the whole concatenated
    // literal, so the favorite name is stored in CP932.
    const std::string text = "; edited by hand\r\n"
                             "[myinfo]\r\n"
                             "  ipaddress = 10.1.2.3 \r\n"
                             "PORT= 8080x\r\n"
                             "TimeOut =abc\r\n"
                             "startupmenu=1\r\n"
                             "IdCardExpand = 1\r\n"
                             "\r\n"
                             "[ Favorite ]\r\n"
                             " 01_menuid = 12\r\n"
                             " 01_MenuId_MenuName = 売上集計\r\n"
                             "02_MENUID=garbage\r\n"
                             "03_MenuId=0x1F\r\n"
                             "[OPTION]\r\n"
                             "termtype = 3\r\n"
                             "2action=9\r\n"
                             "cardunit=+2"_sj;
    CTempFolder::WriteBytes(path, text);
    CIniFileConfig ini;
    ini.OpenIn(folder.Path());
    EXPECT_EQ(ini.GetIpAddressText(), "10.1.2.3");
    EXPECT_EQ(ini.GetPort(), 8080);
    EXPECT_EQ(ini.GetTimeOut(), 0); // no number reads 0, which is accepted
    EXPECT_EQ(ini.m_startUpMenu, 1);
    EXPECT_EQ(ini.m_idCardExpand, 1);
    EXPECT_EQ(ini.m_favoriteIds[0], 12);
    EXPECT_EQ(ini.m_favoriteNames[0], "売上集計"_sj);
    EXPECT_EQ(ini.m_favoriteIds[1], 0);
    EXPECT_EQ(ini.m_favoriteIds[2], 31);
    EXPECT_EQ(ini.m_favoriteIds[3], 0);
    EXPECT_EQ(ini.m_termType, 3);
    EXPECT_EQ(ini.m_2Action, 0);
    EXPECT_EQ(ini.m_cardUnit, 2);
    // Reading leaves the hand-edited bytes untouched.
    EXPECT_EQ(CTempFolder::ReadBytes(path), text);
}

TEST_F(IniFile, GarbageBytesReadAsMissingKeys) {
    std::string garbage;
    // Because 167 is odd, each run of 256 values of i produces every byte value once, so the 4096
    // bytes cover each value 16 times.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 167 + 13) % 256);
    // After the noise come an overflowing time-out, an address that is a single non-ASCII byte,
    // and an unclosed section header.
    garbage += "\r\n[MYINFO]\r\nTimeOut=99999999999999999999\r\nIpAddress=\x81\r\n[FAVORITE\r\n";
    CTempFolder::WriteBytes(path, garbage);
    CIniFileConfig ini;
    ini.OpenIn(folder.Path());
    EXPECT_EQ(ini.GetIpAddressText(), "0.0.0.0");
    EXPECT_EQ(ini.GetPort(), 0);
    EXPECT_EQ(ini.m_termType, 0);
    // The test pins no exact time-out for the overflowing number, only that it lands in the range
    // 0..60.
    EXPECT_GE(ini.GetTimeOut(), 0);
    EXPECT_LE(ini.GetTimeOut(), 60);
}

TEST_F(IniFile, AFileThatCannotBeCreatedLeavesTheReadDefaults) {
    CIniFileConfig ini;
    // The folder does not exist, so the file cannot be created. Every value therefore reads as a
    // missing key (zeros and empty names) rather than as a creation default.
    EXPECT_EQ(ini.OpenIn(folder.File("missing/folder")), 1);
    EXPECT_EQ(ini.GetIpAddressText(), "0.0.0.0");
    EXPECT_EQ(ini.GetPort(), 0);
    EXPECT_EQ(ini.GetTimeOut(), 0);
    EXPECT_EQ(ini.m_favoriteIds[0], 0);
    EXPECT_EQ(ini.m_favoriteNames[0], "");
    // No folder is made along the way.
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}
