#pragma once
// The tool's own preferences in "Quillant.ini": the machine's address, port and
// receive time-out, the start tab, the machine model with its card payment and
// 2-action setting, and 40 favourite screens. Loaded once; the values in memory
// are the current ones and only the write operations touch the file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ProfileEntry;

class CIniFileConfig {
public:
    static constexpr int kFavorites = 40;

    // Uses "Quillant.ini" in the current directory: written with the defaults
    // when missing, then read. Returns 1.
    int Open();
    // The same with the file in `folder`.
    int OpenIn(const std::string& folder);

    void ReadAll();
    void ReadMyInfo();
    void ReadOption();
    void ReadFavorite();

    // Every section; returns 1.
    int Save() { return WriteAll(); }
    int WriteAll();
    // The defaults of every key but `IdCardExpand`; returns 1.
    int WriteDefaults();
    void WriteMyInfo();
    void WriteOption();
    void WriteFavorite();

    // The favourite keys of slot 1..40: " 01_MenuId" and " 01_MenuId_MenuName".
    static std::string FavoriteIdKey(int slot);
    static std::string FavoriteNameKey(int slot);

    int GetPort() const { return m_port; }
    void SetPort(int port) { m_port = port; }
    int GetTimeOut() const { return m_timeOut; }
    void GetIpAddress(std::uint8_t& a, std::uint8_t& b, std::uint8_t& c, std::uint8_t& d) const;
    // Each part is taken modulo 256.
    void SetIpAddress(int a, int b, int c, int d);
    std::string GetIpAddressText() const;
    const std::string& GetPath() const { return m_path; }

    // Read and written directly by their users; the callers write the file.
    int m_idCardExpand = 0; // 0 or 1; never written
    int m_termType = 0;     // machine model 0..4
    int m_cardUnit = 0;     // 0..3
    int m_2Action = 0;      // 0..2
    int m_startUpMenu = 0;  // 0 standard screens, 1 favourites
    std::array<int, kFavorites> m_favoriteIds{};           // screen numbers; -1 empty
    std::array<std::string, kFavorites> m_favoriteNames{}; // captions (CP932)

private:
    // The keys of each section as the write operations store them.
    void AddMyInfo(std::vector<ProfileEntry>& entries) const;
    void AddOption(std::vector<ProfileEntry>& entries) const;
    void AddFavorite(std::vector<ProfileEntry>& entries) const;

    std::string m_path;
    std::array<std::uint8_t, 4> m_address{};
    int m_port = 0;
    int m_timeOut = 0;
};
