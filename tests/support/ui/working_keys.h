#pragma once
// Working keys a screen writes while it is open, not settings: the menu
// screen mirrors each menu's tax kind for its ticket preview. No settings
// file carries them, and whole-store comparisons leave them out.
#include "model/data_config.h"

#include <string_view>

inline bool IsWorkingKey(std::string_view key) {
    static constexpr std::string_view kPrefixes[] = {"MenuTaxKindVerStr"};
    for (std::string_view prefix : kPrefixes)
        if (key.substr(0, prefix.size()) == prefix) return true;
    return false;
}

// The store without its working keys.
inline StringMap SettingsOnly(const StringMap& values) {
    StringMap out;
    for (const auto& [k, v] : values)
        if (!IsWorkingKey(k)) out.emplace(k, v);
    return out;
}
