#pragma once
// Private-profile (INI) functions with the Windows rules: section and key names
// compared without case, blanks around names and values trimmed, CR LF, CP932
// bytes, the file created on the first write.
#include <span>
#include <string>
#include <string_view>

// The integer at the start of the value (optional sign, decimal digits; "0x"
// hexadecimal as the platform reads it); `def` when the key is missing or has no digits.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int def,
                         const std::string& path);
// The value, or `def` (less its trailing blanks) when the key is missing. A pair
// of surrounding double or single quotes is removed.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view def, const std::string& path);
// Writes key=value into the section (both created when missing): an existing
// key's line is replaced, a new key goes behind the last line of its section,
// the rest of the file is kept byte for byte. Returns false when the file cannot
// be written, or when the text would not read back (a line break anywhere, "="
// in the key, "]" in the section); the file is replaced whole, never half written.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path);

// One key=value of a batch write.
struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
};
// The entries written one after another as WritePrivateProfileString does,
// the file read once and replaced once (not at all when nothing changes).
// Returns false when the file cannot be read or written (then nothing is
// written) or when an entry was refused (the others are written).
bool WritePrivateProfileStrings(std::span<const ProfileEntry> entries, const std::string& path);
