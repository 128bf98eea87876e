/*
 * Exercises CDataConfig as a key-value settings store: creation only under the create flag, key
 * length limits, address parsing, pattern checks on special-character keys, changed-screen flags
 * answered through an IStoreCatalogue, the address-clash check across device screens, the
 * extended-accounts switch, and the backup journal with nested saves. FakeCatalogue records what
 * the store asks of and tells its catalogue, and is attached with SetCatalogue before the calls
 * that need it.
 */
#include "model/data_config.h"
#include "model/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Answers ScreenOfChangedSlot from slots, keeps the last extended flag and counts rebuild
// requests; slots covers indices 0 to 40.
struct FakeCatalogue : IStoreCatalogue {
    std::array<int, 41> slots{};
    bool extended = false;
    int rebuilds = 0;
    int ScreenOfChangedSlot(int index) const override { return slots[static_cast<std::size_t>(index)]; }
    void SetAccountExtended(bool on) override { extended = on; }
    void RebuildAccountList() override { ++rebuilds; }
    const CListItemConfig* Lists() const override { return nullptr; }
};

// Reads the four octets of an address key and writes them back as dotted text for comparison.
std::string Ip(const CDataConfig& c, const std::string& k) {
    std::uint8_t a, b, d, e;
    c.GetIpAddress(k, a, b, d, e);
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(d) + "." + std::to_string(e);
}

} // namespace

TEST(SettingsStore, CreatesKeysOnlyWithTheCreateFlag) {
    CDataConfig c;
    // Without the create flag an absent key is refused with -1 and not created, so the read that
    // follows sees a missing key: -1 as a number, empty as text.
    EXPECT_EQ(c.SetInt("TermNo", 5, 0), -1);
    EXPECT_EQ(c.GetInt("TermNo"), -1);
    EXPECT_EQ(c.GetString("TermNo"), "");
    EXPECT_EQ(c.SetInt("TermNo", 5, 1), 0);
    EXPECT_EQ(c.SetInt("TermNo", 7, 0), 0);
    EXPECT_EQ(c.GetInt("TermNo"), 7);
    // The indexed setter names the key by appending the index to the family name, giving Option7.
    EXPECT_EQ(c.SetIntAt(key::Option, 7, 1, 1), 0);
    EXPECT_TRUE(c.HasKey("Option7"));
    EXPECT_EQ(c.SetString("ShopName", "", 1), 0);
    EXPECT_EQ(c.GetInt("ShopName"), 0);  // an empty text is 0, not "missing"
    // Numbers are read like atoi: leading spaces are skipped and trailing text is ignored.
    EXPECT_EQ(c.SetString("x", " -12abc", 1), 0);
    EXPECT_EQ(c.GetInt("x"), -12);
}

TEST(SettingsStore, RefusesOverlongKeysButStoresLongValuesWhole) {
    CDataConfig c;
    // 49 bytes is the longest key accepted; the value length has no such limit.
    EXPECT_EQ(c.SetString(std::string(50, 'k'), "v", 1), -1);
    EXPECT_EQ(c.SetString(std::string(49, 'k'), "v", 1), 0);
    std::string big(5000, 'x');
    EXPECT_EQ(c.SetString("k", big, 1), 0);
    EXPECT_EQ(c.GetString("k"), big);
}

TEST(SettingsStore, ReadsAddressesByTheirLowEightBits) {
    struct Case { const char* text; const char* read; } cases[] = {
        {"192.168.1.300", "192.168.1.44"}, {"192.168.1", "0.0.0.0"}, {"1.2.3.4.5", "0.0.0.0"},
        {"", "0.0.0.0"}, {"a.b.c.d", "0.0.0.0"}, {"10.0.0.5", "10.0.0.5"}};
    CDataConfig c;
    for (auto& tc : cases) {
        c.SetString("NetworkPcAddress", tc.text, 1);
        EXPECT_EQ(Ip(c, "NetworkPcAddress"), tc.read) << tc.text;
    }
    EXPECT_EQ(Ip(c, "Missing"), "0.0.0.0");
    c.SetIpAddressAt(key::ChildIP, 3, 10, 1, 2, 255, 1);
    EXPECT_EQ(c.GetString("ChildIP3"), "10.1.2.255");
}

TEST(SettingsStore, ChecksSpecialCharacterPatterns) {
    CDataConfig c;
    // A 16 pattern is 256 characters and a 24 pattern 576, each character 0 or 1.
    std::string p16(256, '0'), p24(576, '1');
    p16[7] = '1';
    EXPECT_EQ(c.SetStringAt(key::SpecialChar16, 3, p16, 1), 0);
    EXPECT_EQ(c.GetString("SpecialChar163"), p16);
    // A wrong length or any other character gives -1 and leaves the stored pattern untouched.
    EXPECT_EQ(c.SetStringAt(key::SpecialChar16, 3, std::string(255, '0'), 1), -1);
    std::string bad = p16;
    bad[0] = '2';
    EXPECT_EQ(c.SetStringAt(key::SpecialChar16, 3, bad, 1), -1);
    EXPECT_EQ(c.GetString("SpecialChar163"), p16);
    EXPECT_EQ(c.SetStringAt(key::SpecialChar24, 1, p24, 1), 0);
    EXPECT_EQ(c.SetStringAt(key::SpecialChar24, 1, p16, 1), -1);
    // The check applies to the indexed setter only.
    EXPECT_EQ(c.SetString("SpecialChar161", "2", 1), 0);
}

TEST(SettingsStore, BackupRestoresExactlyTheSavedEntries) {
    CDataConfig c;
    c.SetInt("A", 1, 1);
    c.SetInt("B", 2, 1);
    c.SaveBackup();
    c.SetInt("A", 9, 0);
    c.SetInt("New", 3, 1);
    c.Values().erase("B");
    c.RestoreBackup();
    EXPECT_EQ(c.Values().size(), 2u);
    EXPECT_EQ(c.GetInt("A"), 1);
    EXPECT_EQ(c.GetInt("B"), 2);
    EXPECT_FALSE(c.HasKey("New"));
    c.ClearBackup();
    EXPECT_TRUE(c.Backup().empty());
}

TEST(SettingsStore, ChangedFlags) {
    CDataConfig c;
    FakeCatalogue cat;
    // Only slot 0 (screen 1) and slot 40 (screen 101) report a screen; the rest report -1.
    cat.slots.fill(-1);
    cat.slots[0] = 1;
    cat.slots[40] = 101;
    c.SetCatalogue(&cat);
    c.SetScreenChanged(250, 1);
    c.SetScreenChanged(-5, 1);
    EXPECT_EQ(c.IsScreenChanged(-1), 0);
    EXPECT_EQ(c.IsAnyScreenChanged(), 0);
    c.SetScreenChanged(22, 1);  // no slot shows screen 22
    EXPECT_EQ(c.IsAnyScreenChanged(), 0);
    // The any-check counts only screens some slot reports, so 101 through slot 40 makes it 1.
    c.SetScreenChanged(101, 1);
    EXPECT_EQ(c.IsAnyScreenChanged(), 1);
    EXPECT_EQ(c.IsScreenChanged(101), 1);
}

TEST(SettingsStore, FindsAddressesUsedByOtherScreens) {
    CDataConfig c;
    // Every value is written with the create flag, so each key exists whatever it held before.
    auto set = [&](std::string k, std::string v) { c.SetString(k, v, 1); };
    set("NetworkKmAddress1", "192.168.0.10");
    set("NetworkPcUsed", "1");
    set("NetworkPcAddress", "192.168.0.20");
    for (int i = 1; i <= 4; ++i) {
        set("KitchenPrtUsed" + std::to_string(i), i == 2 ? "0" : "1");
        set("KitchenPrtIP" + std::to_string(i), "192.168.0.3" + std::to_string(i));
    }
    set("SoldOutUsed", "0");
    set("SoldOutIP", "192.168.0.40");
    for (int i = 1; i <= 7; ++i) {
        set("ChildUsed" + std::to_string(i), "1");
        set("ChildIP" + std::to_string(i), "192.168.0.5" + std::to_string(i));
    }
    set("Option31", "0");
    set("FtpPcAddress", "192.168.0.60");
    // As these cases show, a Used value of 0 marks a device as connected and 1 as not: printer 2
    // at .32 clashes, printer 1 at .31 does not, and the children at .5x with Used 1 do not.
    struct Case { int screen; int a, b, cc, d; int used; const char* why; } cases[] = {
        {29, 192, 168, 0, 32, 0, "own group skipped"},
        {37, 192, 168, 0, 32, 1, "connected kitchen printer"},
        {37, 192, 168, 0, 31, 0, "disconnected kitchen printer"},
        {37, 192, 168, 0, 51, 0, "disconnected child"},
        {28, 192, 168, 0, 10, 0, "own machine address skipped for 28"},
        {31, 192, 168, 0, 10, 1, "machine address"},
        {31, 192, 168, 0, 20, 0, "PC not used"},
        {29, 192, 168, 0, 40, 1, "sold-out terminal"},
        {30, 192, 168, 0, 40, 0, "sold-out skipped for 30"},
        {29, 192, 168, 0, 60, 0, "FTP off"},
    };
    for (auto& tc : cases)
        EXPECT_EQ(c.IsIpAddressUsed(tc.screen, tc.a, tc.b, tc.cc, tc.d), tc.used) << tc.why;
    set("Option31", "1");
    // Once Option31 is 1 the FTP address clashes on screen 29 but still not on 37.
    EXPECT_EQ(c.IsIpAddressUsed(29, 192, 168, 0, 60), 1);
    EXPECT_EQ(c.IsIpAddressUsed(37, 192, 168, 0, 60), 0);
    // A connected child whose address is no address reads as 0.0.0.0.
    set("ChildUsed3", "0");
    set("ChildIP3", "garbage");
    EXPECT_EQ(c.IsIpAddressUsed(29, 0, 0, 0, 0), 1);
}

TEST(SettingsStore, SwitchesExtendedAccountsBothWays) {
    CDataConfig c;
    FakeCatalogue cat;
    c.SetCatalogue(&cat);
    // Positions 1 to 36 are created first because the later writes pass create 0 and would be
    // refused on absent keys.
    for (int p = 1; p <= 36; ++p) c.SetIntAt(key::AccountLayOut, p, 0, 1);
    c.SetInt(key::AccountExUse, 0, 1);
    c.SetIntAt(key::AccountLayOut, 1, 30, 0);
    c.SetIntAt(key::AccountLayOut, 2, 24, 0);
    c.SetIntAt(key::AccountLayOut, 3, -1, 0);
    c.SetIntAt(key::AccountLayOut, 25, 5, 0);
    // Switching on tells the catalogue and rebuilds its list once; traced: position 1's 30 becomes
    // 42, 24 and -1 stay, and position 25's 5 becomes 0.
    c.ApplyAccountExUse(1);
    EXPECT_TRUE(cat.extended);
    EXPECT_EQ(cat.rebuilds, 1);
    EXPECT_EQ(c.GetIntAt(key::AccountLayOut, 1), 42);
    EXPECT_EQ(c.GetIntAt(key::AccountLayOut, 2), 24);
    EXPECT_EQ(c.GetIntAt(key::AccountLayOut, 3), -1);
    EXPECT_EQ(c.GetIntAt(key::AccountLayOut, 25), 0);
    EXPECT_EQ(c.GetInt(key::AccountExUse), 1);
    c.SetIntAt(key::AccountLayOut, 2, 30, 0);
    // Switching off maps 42 back to 30 and clears the 30 written at position 2, then stores the
    // flag as 0.
    c.ApplyAccountExUse(0);
    EXPECT_FALSE(cat.extended);
    EXPECT_EQ(c.GetIntAt(key::AccountLayOut, 1), 30);
    EXPECT_EQ(c.GetIntAt(key::AccountLayOut, 2), 0);
    EXPECT_EQ(c.GetInt(key::AccountExUse), 0);
    // Positions whose key does not exist stay absent.
    c.Values().erase("AccountLayOut36");
    // Switching again must not recreate the erased position.
    c.ApplyAccountExUse(1);
    EXPECT_FALSE(c.HasKey("AccountLayOut36"));
}

// The backup as an undo journal: every way a store changes is undone, and
// an inner backup hands its records to the outer one when it is cleared.
TEST(SettingsStore, BackupJournalUndoesEveryKindOfChange) {
    struct Case {
        const char* name;
        std::function<void(CDataConfig&)> change;
    };
    // Each case changes the store in a different way, including direct edits of Values() and
    // ClearValues, which the journal must also undo.
    const std::vector<Case> cases = {
        {"overwrite twice", [](CDataConfig& c) { c.SetInt("A", 5, 0); c.SetInt("A", 6, 0); }},
        {"create", [](CDataConfig& c) { c.SetInt("New", 3, 1); }},
        {"create then map erase", [](CDataConfig& c) { c.SetInt("New", 3, 1); c.Values().erase("New"); c.Values().erase("A"); }},
        {"clear values", [](CDataConfig& c) { c.SetInt("A", 7, 0); c.ClearValues(); c.SetInt("Z", 1, 1); }},
        {"map write after journal", [](CDataConfig& c) { c.SetInt("B", 8, 0); c.Values()["A"] = "x"; c.SetInt("A", 4, 0); }},
    };
    for (const Case& k : cases) {
        CDataConfig c;
        c.SetInt("A", 1, 1);
        c.SetInt("B", 2, 1);
        // A copy taken before SaveBackup is the state every restore must reproduce exactly.
        const StringMap before = c.Values();
        c.SaveBackup();
        k.change(c);
        c.RestoreBackup();
        EXPECT_TRUE(c.Values() == before) << k.name;
        // A second restore after more changes goes back to the same state.
        c.SetInt("B", 99, 0);
        c.RestoreBackup();
        EXPECT_TRUE(c.Values() == before) << k.name;
        c.ClearBackup();
        // ClearBackup removes the only saved level.
        EXPECT_EQ(c.BackupDepth(), 0u) << k.name;
    }
}

TEST(SettingsStore, InnerBackupClearedHandsItsOldValuesToTheOuter) {
    CDataConfig c;
    c.SetInt("A", 1, 1);
    c.SetInt("B", 2, 1);
    const StringMap before = c.Values();
    c.SaveBackup();
    c.SetInt("A", 3, 0);
    c.SaveBackup();
    c.SetInt("A", 4, 0);
    c.SetInt("B", 5, 0);
    c.SetInt("C", 6, 1);
    // The inner restore undoes only changes made since the second save, so C disappears and B
    // returns to 2 while A keeps 3.
    c.RestoreBackup(); // inner: back to A=3
    EXPECT_EQ(c.GetInt("A"), 3);
    EXPECT_EQ(c.GetInt("B"), 2);
    c.SetInt("B", 7, 0);
    // Clearing the inner level passes its records to the outer one, so C appears in the journal
    // even though the inner restore already removed it.
    c.ClearBackup();
    const std::vector<std::string_view> journal = c.JournalKeys();
    // The views are copied into strings and sorted because the journal's key order is not fixed.
    std::vector<std::string> keys(journal.begin(), journal.end());
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "B", "C"}));
    // The outer restore then returns A, B and the absent C to their state before the first save.
    c.RestoreBackup();
    EXPECT_TRUE(c.Values() == before);
}
