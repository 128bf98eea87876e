/*
 * Keeps every setting as text under a string key in one hash map, with typed getters and setters
 * that all read that map or write through Store. Indexed getters and setters build their key in a
 * reused per-thread buffer. Backups are a stack of levels. While the innermost level is a journal,
 * Store records each change into it, and restoring replays it backwards. ClearValues and writable
 * whole-map access first turn the journals into full copies. Per-screen changed flags and two
 * cross-screen checks sit beside the map and consult the optional catalogue.
 */
#include "model/data_config.h"

#include "model/common.h"
#include "model/keys.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdio>
#include <vector>

namespace {

// Both maps reserve room for 500 entries before any is stored; more still fit, with rehashing.
constexpr std::size_t kBuckets = 500;

std::string Ip(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    char buf[20];
    // Four three-digit parts need 16 bytes with the terminator, so the 20-byte buffer always holds
    // the result.
    std::snprintf(buf, sizeof buf, "%d.%d.%d.%d", a, b, c, d);
    return buf;
}

bool IsPattern(std::string_view value, std::size_t length) {
    // True only for exactly `length` characters, each '0' or '1'.
    if (value.size() != length) return false;
    for (char ch : value)
        if (ch != '0' && ch != '1') return false;
    return true;
}

// `k` followed by `index`, as key::IndexedKey composes it, in a buffer that
// keeps its capacity: indexed keys are read and written by the thousand when
// whole files pass through the store.
std::string_view Indexed(std::string_view k, int index) {
    // With k "K" and index 12 the result is "K12". The returned view points into this buffer, so
    // the next call on the same thread overwrites it; callers pass it straight on and never keep
    // it.
    thread_local std::string buf;
    char number[16];
    // Sixteen characters hold any int, sign included, so the conversion cannot run out of room.
    const auto r = std::to_chars(number, number + sizeof number, index);
    buf.assign(k);
    buf.append(number, r.ptr);
    return buf;
}

} // namespace

CDataConfig::CDataConfig() {
    m_values.reserve(kBuckets);
    m_ranges.reserve(kBuckets);
    // One default entry for each year of the calendar range.
    m_calendar.resize(kCalendarYears);
}

CDataConfig::~CDataConfig() = default;

// Tells a missing key from one that stores "-1", which GetInt alone cannot do.
bool CDataConfig::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void CDataConfig::GetInt(std::string_view key, int& out) const {
    auto it = m_values.find(key);
    out = it == m_values.end() ? -1 : CCommon::StringToInt(it->second);
}

void CDataConfig::GetIntAt(std::string_view key, int index, int& out) const {
    GetInt(Indexed(key, index), out);
}

void CDataConfig::GetString(std::string_view key, std::string& out) const {
    auto it = m_values.find(key);
    if (it == m_values.end())
        out.clear();
    else
        out = it->second;
}

void CDataConfig::GetStringAt(std::string_view key, int index, std::string& out) const {
    GetString(Indexed(key, index), out);
}

int CDataConfig::GetInt(std::string_view key) const {
    int v;
    GetInt(key, v);
    return v;
}

int CDataConfig::GetIntAt(std::string_view key, int index) const {
    int v;
    GetIntAt(key, index, v);
    return v;
}

std::string CDataConfig::GetString(std::string_view key) const {
    std::string s;
    GetString(key, s);
    return s;
}

std::string CDataConfig::GetStringAt(std::string_view key, int index) const {
    std::string s;
    GetStringAt(key, index, s);
    return s;
}

void CDataConfig::GetIpAddress(std::string_view key, std::uint8_t& a, std::uint8_t& b,
                               std::uint8_t& c, std::uint8_t& d) const {
    // Zeroed first, so a missing key, or a value without exactly four dot-separated parts, reads
    // as 0.0.0.0.
    a = b = c = d = 0;
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    std::vector<std::string> parts;
    CCommon::SplitString(it->second, ".", parts);
    if (parts.size() != 4) return;
    // Each part keeps only its low byte, so a part of 300 reads as 44.
    a = static_cast<std::uint8_t>(CCommon::StringToInt(parts[0]) & 0xFF);
    b = static_cast<std::uint8_t>(CCommon::StringToInt(parts[1]) & 0xFF);
    c = static_cast<std::uint8_t>(CCommon::StringToInt(parts[2]) & 0xFF);
    d = static_cast<std::uint8_t>(CCommon::StringToInt(parts[3]) & 0xFF);
}

void CDataConfig::GetIpAddressAt(std::string_view key, int index, std::uint8_t& a,
                                 std::uint8_t& b, std::uint8_t& c, std::uint8_t& d) const {
    GetIpAddress(Indexed(key, index), a, b, c, d);
}

int CDataConfig::Store(std::string_view key, std::string_view value, int create) {
    // A 49-byte key is accepted; one of 50 bytes or more is refused before any lookup, whatever
    // `create` says.
    if (key.size() > kMaxKeyBytes) return -1;
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        // Storing the value a key holds changes nothing, so nothing is journalled.
        if (it->second == value) return 0;
        // Journal() is non-null only when the innermost backup level is a journal rather than a
        // copy. With no backup held, changes go unrecorded.
        if (BackupLevel* level = Journal()) {
            // The old text moves into the journal rather than being copied.
            level->journal.push_back({&*it, std::move(it->second), true});
        }
        it->second.assign(value);
        return 0;
    }
    // Only create == 1 adds a key; 0 or any other value refuses a missing one.
    if (create != 1) return -1;
    const auto added = m_values.emplace(std::string(key), std::string(value)).first;
    // A new key is journalled with existed false, so undoing it erases the key instead of
    // restoring text.
    if (BackupLevel* level = Journal()) level->journal.push_back({&*added, std::string(), false});
    return 0;
}

int CDataConfig::SetInt(std::string_view key, int value, int create) {
    // Store compares text. Setting 5 on a key that holds "05" therefore counts as a change and is
    // journalled.
    return Store(key, std::to_string(value), create);
}

int CDataConfig::SetIntAt(std::string_view key, int index, int value, int create) {
    return Store(Indexed(key, index), std::to_string(value), create);
}

int CDataConfig::SetString(std::string_view key, std::string_view value, int create) {
    return Store(key, value, create);
}

int CDataConfig::SetStringAt(std::string_view key, int index, std::string_view value, int create) {
    // The pattern rule checks the base key before the index is appended, so it applies at every
    // index.
    if (key == key::SpecialChar16 && !IsPattern(value, 256)) return -1;
    if (key == key::SpecialChar24 && !IsPattern(value, 576)) return -1;
    return Store(Indexed(key, index), value, create);
}

int CDataConfig::SetIpAddress(std::string_view key, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                              std::uint8_t d, int create) {
    return Store(key, Ip(a, b, c, d), create);
}

int CDataConfig::SetIpAddressAt(std::string_view key, int index, std::uint8_t a, std::uint8_t b,
                                std::uint8_t c, std::uint8_t d, int create) {
    return Store(Indexed(key, index), Ip(a, b, c, d), create);
}

void CDataConfig::ClearValues() {
    // Journals point at nodes of m_values, so they must become copies before clear frees those
    // nodes.
    JournalsToCopies();
    m_values.clear();
}

void CDataConfig::BackupLevel::UndoLive(StringMap& values) {
    // Undoing runs newest first. If a key went from "1" to "2" to "3", its entries hold "1" and
    // "2"; undoing "2" and then "1" leaves "1".
    restored.reserve(restored.size() + journal.size());
    for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
        // The key name is copied out before an erase, because erasing frees the node this entry
        // points to.
        restored.push_back(it->node->first);
        if (it->existed)
            it->node->second = std::move(it->old);
        else
            values.erase(values.find(it->node->first));
    }
    // The level stays as an empty journal, so later changes are recorded against the restored
    // state.
    journal.clear();
}

void CDataConfig::BackupLevel::UndoOn(StringMap& target) const {
    // The undo order matches UndoLive, but the changes go to a separate map. Key names come from
    // live nodes, which still exist because the live map is untouched during conversion.
    for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
        if (it->existed)
            target.insert_or_assign(it->node->first, it->old);
        else
            target.erase(it->node->first);
    }
}

void CDataConfig::JournalsToCopies() {
    // Innermost first: each copy is the next inner state with its journal
    // undone. The journals name entries of the live map, which stays as it is
    // until every level is converted.
    const StringMap* state = &m_values;
    for (auto level = m_levels.rbegin(); level != m_levels.rend(); ++level) {
        if (!level->isCopy) {
            level->copy = *state;
            level->UndoOn(level->copy);
            // The next outer level starts from this level's copy, so each copy is built from the
            // state just inside it.
            state = &level->copy;
        } else {
            state = &level->copy;
        }
    }
    // After this loop every level is a copy, and Journal() stays null until SaveBackup pushes a
    // new level.
    for (BackupLevel& level : m_levels) {
        if (level.isCopy) continue;
        level.journal.clear();
        level.restored.clear();
        level.isCopy = true;
    }
}

std::vector<std::string_view> CDataConfig::JournalKeys() const {
    std::vector<std::string_view> keys;
    // With no backup there are no keys. A copy level has empty journal and restored lists, so it
    // gives none either.
    if (m_levels.empty()) return keys;
    const BackupLevel& level = m_levels.back();
    keys.reserve(level.journal.size() + level.restored.size());
    // The views point at live map keys and at this level's restored strings. They stay valid only
    // until the store or the level changes.
    for (const JournalEntry& entry : level.journal) keys.push_back(entry.node->first);
    for (const std::string& k : level.restored) keys.push_back(k);
    // A key changed more than once is named once.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

const StringMap& CDataConfig::Backup() const {
    static const StringMap kNone;
    // A journal level gives the shared empty map, just as having no backup does.
    return m_levels.empty() || !m_levels.back().isCopy ? kNone : m_levels.back().copy;
}

int CDataConfig::SaveBackup() {
    // The new level starts as an empty journal, even above copy levels, so only changes made after
    // this call are recorded.
    m_levels.emplace_back();
    return 0;
}

int CDataConfig::RestoreBackup() {
    if (m_levels.empty()) {
        // Without a backup there is nothing to go back to: an empty store.
        m_values.clear();
        return 0;
    }
    BackupLevel& level = m_levels.back();
    if (level.isCopy)
        m_values = level.copy;
    else
        level.UndoLive(m_values); // the level stays, holding the backup's state again
    return 0;
}

int CDataConfig::ClearBackup() {
    if (m_levels.empty()) return 0;
    // The level is moved out before pop_back, which would otherwise destroy its journal.
    BackupLevel inner = std::move(m_levels.back());
    m_levels.pop_back();
    // When there is no outer level, or the outer level is a copy, the inner records are dropped.
    // An outer copy already holds its own state.
    if (m_levels.empty() || m_levels.back().isCopy || inner.isCopy) {
        // An inner copy means every outer level is a copy already.
        return 0;
    }
    // The outer level undoes the inner changes too: its own older entries
    // come first and so win when the journal is undone backwards.
    BackupLevel& outer = m_levels.back();
    // Suppose the outer level changed A from "1" to "2" and the inner one then changed it to "3".
    // The merged journal holds "1" then "2", and undoing it backwards restores "2" and then "1".
    if (outer.journal.empty()) {
        outer.journal = std::move(inner.journal);
    } else {
        outer.journal.insert(outer.journal.end(), std::make_move_iterator(inner.journal.begin()),
                             std::make_move_iterator(inner.journal.end()));
    }
    // Restored keys carry over, so JournalKeys on the outer level still names keys that an inner
    // restore undid.
    if (outer.restored.empty()) {
        outer.restored = std::move(inner.restored);
    } else {
        outer.restored.insert(outer.restored.end(), std::make_move_iterator(inner.restored.begin()),
                              std::make_move_iterator(inner.restored.end()));
    }
    return 0;
}

void CDataConfig::SetScreenChanged(int screen, int value) {
    // Screens outside 0..199 are ignored.
    if (screen >= 0 && screen < kScreenFlags) m_changed[static_cast<std::size_t>(screen)] = value;
}

int CDataConfig::IsScreenChanged(int screen) const {
    if (screen < 0 || screen >= kScreenFlags) return 0;
    return m_changed[static_cast<std::size_t>(screen)];
}

int CDataConfig::IsAnyScreenChanged() const {
    if (!m_catalogue) return 0;
    // Slots 0..40 are read; a slot that gives -1 is empty. Without a catalogue, no screen counts,
    // whatever the flags say.
    for (int slot = 0; slot < 41; ++slot) {
        int screen = m_catalogue->ScreenOfChangedSlot(slot);
        if (screen == -1) continue;
        if (IsScreenChanged(screen) != 0) return 1;
    }
    return 0;
}

int CDataConfig::IsIpAddressUsed(int screen, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                 std::uint8_t d) const {
    auto same = [&](const std::string& k) {
        std::uint8_t w, x, y, z;
        GetIpAddress(k, w, x, y, z);
        return w == a && x == b && y == c && z == d;
    };
    // Each group is skipped when `screen` equals its number: 28 for the network keys, 29 for
    // kitchen printers, 30 for sold-out, 31 for child units and 37 for FTP.
    if (screen != 28) {
        if (same(key::IndexedKey(key::NetworkKmAddress, 1))) return 1;
        // Except for KM address 1, an address counts only when its Used key reads 0. A missing
        // Used key reads -1, so that address is ignored.
        if (GetInt(key::NetworkPcUsed) == 0 && same(key::NetworkPcAddress)) return 1;
    }
    if (screen != 29)
        for (int i = 1; i <= 4; ++i)
            if (GetIntAt(key::KitchenPrtUsed, i) == 0 && same(key::IndexedKey(key::KitchenPrtIP, i)))
                return 1;
    if (screen != 30 && GetInt(key::SoldOutUsed) == 0 && same(key::SoldOutIP)) return 1;
    if (screen != 31)
        for (int i = 1; i <= 7; ++i)
            if (GetIntAt(key::ChildUsed, i) == 0 && same(key::IndexedKey(key::ChildIP, i))) return 1;
    // The FTP address counts only while option 31 is nonzero.
    if (screen != 37 && GetIntAt(key::Option, 31) != 0 && same(key::FtpPcAddress)) return 1;
    return 0;
}

void CDataConfig::ApplyAccountExUse(int on) {
    // The catalogue is switched and its account list rebuilt before the layout values change.
    if (m_catalogue) {
        m_catalogue->SetAccountExtended(on != 0);
        m_catalogue->RebuildAccountList();
    }
    for (int p = 1; p <= 36; ++p) {
        int v = GetIntAt(key::AccountLayOut, p);
        // For positions 1..24, values above 24 shift by 12. Turning the option on moves 25 to 37.
        // Turning it off clears 25..36 to 0 and moves 37 back to 25.
        if (p <= 24) {
            if (v > 24) {
                if (on)
                    v += 12;
                else
                    v = v <= 36 ? 0 : v - 12;
            }
        } else {
            // Positions 25..36 are always cleared.
            v = 0;
        }
        // Because create is 0, a missing layout key is not added. Its -1 read is at most 24, so it
        // is never shifted.
        SetIntAt(key::AccountLayOut, p, v, 0);
    }
    SetInt(key::AccountExUse, on, 0);
}
