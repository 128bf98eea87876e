/*
 * Keeps the tool's preferences in memory and moves them to and from an INI file through the
 * platform's profile functions. OpenIn fixes the path, writes the defaults when the file is absent
 * and then reads every section, clamping out-of-range numbers to a fallback. Writing goes the
 * other way: AddMyInfo, AddOption and AddFavorite collect entries from the members, and each
 * public write hands one list to WritePrivateProfileStrings. Only OpenIn sets m_path, so Open or
 * OpenIn has to run before any read or write.
 */
#include "model/ini_file_config.h"

#include "model/common.h"
#include "model/keys.h"
#include "platform/cp932.h"
#include "platform/profile.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// The platform's profile-string read fills a buffer of this many bytes.
constexpr std::size_t kTextBuffer = 9999;

// The 0 passed here is the value for a missing key, and 0 lies inside every range that Within
// checks below.
int ReadInt(const char* section, std::string_view name, const std::string& path) {
    return GetPrivateProfileInt(section, name, 0, path);
}

std::string ReadText(const char* section, std::string_view name, const std::string& path) {
    // A missing key reads as an empty text.
    std::string text = GetPrivateProfileString(section, name, "", path);
    // Room for the terminating zero; a double-byte character is never split.
    if (text.size() >= kTextBuffer) text.resize(cp932::CutPoint(text, kTextBuffer - 1));
    return text;
}

void AddInt(std::vector<ProfileEntry>& entries, const char* section, std::string name, int value) {
    entries.push_back({section, std::move(name), std::to_string(value)});
}

// Both ends are included. For example, a time-out of 75 against 0..60 becomes 10, while 60 stays
// 60.
int Within(int value, int low, int high, int otherwise) {
    return value >= low && value <= high ? value : otherwise;
}

} // namespace

int CIniFileConfig::Open() { return OpenIn(CCommon::GetCurrentDir()); }

int CIniFileConfig::OpenIn(const std::string& folder) {
    // An empty folder (no readable current directory) leaves the bare name,
    // which still means the current directory.
    m_path = (std::filesystem::path(folder) / key::IniFile).string();
    std::error_code ec;
    // With the error-code overload the check cannot throw; when the check fails, exists returns
    // false, so the defaults are written then too.
    if (!std::filesystem::exists(m_path, ec)) WriteDefaults();
    // The read also follows a fresh write of the defaults, so the members always come from the
    // file.
    ReadAll();
    return 1;
}

void CIniFileConfig::ReadAll() {
    ReadMyInfo();
    ReadOption();
    ReadFavorite();
}

void CIniFileConfig::ReadMyInfo() {
    const char* section = key::IniSecMyInfo;
    std::vector<std::string> parts;
    CCommon::SplitString(ReadText(section, key::IniIpAddress, m_path), ".", parts);
    // Zeroed first, so any text that is not four valid parts leaves 0.0.0.0.
    m_address = {};
    if (parts.size() == 4) {
        std::array<std::uint8_t, 4> address{};
        bool valid = true;
        for (std::size_t i = 0; i < 4 && valid; ++i) {
            const int v = CCommon::StringToInt(parts[i]);
            // A part such as "256" or "1a" fails and ends the loop; the half-filled local array is
            // then dropped, so m_address stays zero.
            valid = CCommon::IsNumeric(parts[i]) && v >= 0 && v <= 255;
            address[i] = static_cast<std::uint8_t>(v);
        }
        if (valid) m_address = address;
    }
    m_port = Within(ReadInt(section, key::IniPort, m_path), 0, 65535, 0);
    // A time-out above 60 falls back to 10, the value WriteDefaults stores; a missing key reads 0,
    // which is in range and stays 0.
    m_timeOut = Within(ReadInt(section, key::IniTimeOut, m_path), 0, 60, 10);
    m_startUpMenu = Within(ReadInt(section, key::IniStartUpMenu, m_path), 0, 1, 0);
    m_idCardExpand = Within(ReadInt(section, key::IniIdCardExpand, m_path), 0, 1, 0);
}

void CIniFileConfig::ReadOption() {
    const char* section = key::IniSecOption;
    m_termType = Within(ReadInt(section, key::IniTermType, m_path), 0, 4, 0);
    m_2Action = Within(ReadInt(section, key::Ini2Action, m_path), 0, 2, 0);
    m_cardUnit = Within(ReadInt(section, key::IniCardUnit, m_path), 0, 3, 0);
}

void CIniFileConfig::ReadFavorite() {
    // Slots count from 1 in the keys and from 0 in the arrays.
    for (int slot = 1; slot <= kFavorites; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        // Any id is kept: its users skip 0 and ignore numbers that name no screen.
        m_favoriteIds[i] = ReadInt(key::IniSecFavorite, FavoriteIdKey(slot), m_path);
        m_favoriteNames[i] = ReadText(key::IniSecFavorite, FavoriteNameKey(slot), m_path);
    }
}

// Each write gathers its keys and replaces the file once: the file is
// flushed to disk on every replacement, and a write of every key one by one
// took a second.

int CIniFileConfig::WriteAll() {
    std::vector<ProfileEntry> entries;
    AddMyInfo(entries);
    AddOption(entries);
    AddFavorite(entries);
    WritePrivateProfileStrings(entries, m_path);
    return 1;
}

int CIniFileConfig::WriteDefaults() {
    const char* myInfo = key::IniSecMyInfo;
    const char* option = key::IniSecOption;
    // Favourite ids default to -1 (an empty slot) rather than 0, which BuildFavoritesTab treats as
    // a gap.
    std::vector<ProfileEntry> entries{
        {myInfo, key::IniIpAddress, "192.168.1.1"}, {myInfo, key::IniPort, "60000"},
        {myInfo, key::IniTimeOut, "10"},            {myInfo, key::IniStartUpMenu, "0"},
        {option, key::IniTermType, "0"},            {option, key::Ini2Action, "0"},
        {option, key::IniCardUnit, "0"},
    };
    for (int slot = 1; slot <= kFavorites; ++slot) {
        entries.push_back({key::IniSecFavorite, FavoriteIdKey(slot), "-1"});
        entries.push_back({key::IniSecFavorite, FavoriteNameKey(slot), ""});
    }
    WritePrivateProfileStrings(entries, m_path);
    return 1;
}

void CIniFileConfig::WriteMyInfo() {
    std::vector<ProfileEntry> entries;
    AddMyInfo(entries);
    WritePrivateProfileStrings(entries, m_path);
}

void CIniFileConfig::WriteOption() {
    std::vector<ProfileEntry> entries;
    AddOption(entries);
    WritePrivateProfileStrings(entries, m_path);
}

void CIniFileConfig::WriteFavorite() {
    std::vector<ProfileEntry> entries;
    AddFavorite(entries);
    WritePrivateProfileStrings(entries, m_path);
}

void CIniFileConfig::AddMyInfo(std::vector<ProfileEntry>& entries) const {
    const char* section = key::IniSecMyInfo;
    entries.push_back({section, key::IniIpAddress, GetIpAddressText()});
    AddInt(entries, section, key::IniPort, m_port);
    AddInt(entries, section, key::IniTimeOut, m_timeOut);
    // m_idCardExpand has no entry here, so no save stores it.
    AddInt(entries, section, key::IniStartUpMenu, m_startUpMenu);
}

void CIniFileConfig::AddOption(std::vector<ProfileEntry>& entries) const {
    const char* section = key::IniSecOption;
    AddInt(entries, section, key::IniTermType, m_termType);
    AddInt(entries, section, key::Ini2Action, m_2Action);
    AddInt(entries, section, key::IniCardUnit, m_cardUnit);
}

void CIniFileConfig::AddFavorite(std::vector<ProfileEntry>& entries) const {
    for (int slot = 1; slot <= kFavorites; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        AddInt(entries, key::IniSecFavorite, FavoriteIdKey(slot), m_favoriteIds[i]);
        entries.push_back({key::IniSecFavorite, FavoriteNameKey(slot), m_favoriteNames[i]});
    }
}

std::string CIniFileConfig::FavoriteIdKey(int slot) {
    char buf[24];
    // The space flag gives a positive number a leading blank and the 0 flag pads it to width 3, so
    // slot 7 gives " 07" and slot 40 gives " 40"; key::IniMenuId follows.
    std::snprintf(buf, sizeof buf, "%0 3d", slot);
    return buf + std::string(key::IniMenuId);
}

std::string CIniFileConfig::FavoriteNameKey(int slot) {
    return FavoriteIdKey(slot) + key::IniMenuName;
}

void CIniFileConfig::GetIpAddress(std::uint8_t& a, std::uint8_t& b, std::uint8_t& c,
                                  std::uint8_t& d) const {
    a = m_address[0];
    b = m_address[1];
    c = m_address[2];
    d = m_address[3];
}

void CIniFileConfig::SetIpAddress(int a, int b, int c, int d) {
    m_address = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                 static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)};
}

std::string CIniFileConfig::GetIpAddressText() const {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%d.%d.%d.%d", m_address[0], m_address[1], m_address[2],
                  m_address[3]);
    return buf;
}
