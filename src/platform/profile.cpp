/*
 * Reads and edits INI-style profile files held as CP932 text. Each call loads the whole file,
 * splits it with SplitLines, classifies lines with ParseLine and finds the section and key with
 * Locate. Readers turn the found value into a string or a number. Writers rebuild the text around
 * the found line in EditProfileText and hand it back whole to WriteWholeFile. Nothing is cached
 * between calls.
 */
#include "platform/profile.h"

#include "platform/cp932.h"
#include "platform/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

// Only 'a' to 'z' fold; bytes 0x80 and above pass through unchanged.
char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Names compare without case for ASCII letters only; the trail byte of a
// double-byte character may look like a letter and must compare exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t len = cp932::CharLength(a, i);
        if (len == 2) {
            if (a.substr(i, 2) != b.substr(i, 2)) return false;
        } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
        i += len;
    }
    return true;
}

// Position of the first `c` that is a character of its own (not a trail byte).
std::size_t FindChar(std::string_view s, char c) {
    // Stepping by CharLength skips trail bytes, so a byte equal to `c` that is the second byte of
    // a double-byte character is not matched.
    for (std::size_t i = 0; i < s.size(); i += cp932::CharLength(s, i))
        if (s[i] == c) return i;
    return std::string_view::npos;
}

struct Line {
    std::size_t begin = 0; // first byte of the line
    std::size_t end = 0;   // end of its content (before CR LF or LF)
    std::size_t next = 0;  // first byte of the following line
};

// A final line without LF still counts, and text ending in LF gives no empty last line. Example:
// "a\r\nb" gives {0,1,3} and {3,4,4}.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        Line line;
        line.begin = pos;
        const std::size_t lf = text.find('\n', pos);
        line.next = lf == std::string_view::npos ? text.size() : lf + 1;
        line.end = lf == std::string_view::npos ? text.size() : lf;
        if (line.end > line.begin && text[line.end - 1] == '\r') --line.end;
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

enum class Kind { Blank, Comment, Section, Key, Other };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;  // section or key, trimmed
    std::string_view value; // key value, trimmed
};

// The first non-blank character decides the kind, and '[' is tested before '=', so "[a=b" is a
// section. A line holding no '=' is Other.
Parsed ParseLine(std::string_view content) {
    Parsed p;
    const std::string_view t = TrimLeft(content);
    if (t.empty()) {
        p.kind = Kind::Blank;
    } else if (t.front() == ';') {
        p.kind = Kind::Comment;
    } else if (t.front() == '[') {
        p.kind = Kind::Section;
        const std::string_view inner = t.substr(1);
        // A missing ']' makes the rest of the line the name, so "[Main" names section Main.
        p.name = Trim(inner.substr(0, FindChar(inner, ']')));
    } else if (const std::size_t eq = FindChar(t, '='); eq != std::string_view::npos) {
        p.kind = Kind::Key;
        p.name = TrimRight(t.substr(0, eq));
        p.value = Trim(t.substr(eq + 1));
    }
    return p;
}

// Where a key sits in the file: its line and its section's last non-blank line.
struct Location {
    std::vector<Line> lines;
    std::optional<std::size_t> sectionLast; // set when the section exists
    std::optional<std::size_t> keyLine;
    std::string_view fileKey, fileValue;
};

// Only the first section of the name counts, as on the original platform.
Location Locate(std::string_view text, std::string_view section, std::string_view key) {
    Location loc;
    loc.lines = SplitLines(text);
    bool inSection = false;
    for (std::size_t i = 0; i < loc.lines.size(); ++i) {
        const Line& line = loc.lines[i];
        const Parsed p = ParseLine(text.substr(line.begin, line.end - line.begin));
        if (p.kind == Kind::Section) {
            // The next header ends the search, so a second section of the same name further down
            // is never read or written.
            if (inSection) break;
            inSection = SameName(p.name, section);
            if (inSection) loc.sectionLast = i;
            continue;
        }
        if (!inSection) continue;
        // Comments and Other lines move sectionLast too, so a new key goes below them but above
        // trailing blank lines.
        if (p.kind != Kind::Blank) loc.sectionLast = i;
        // Only the first matching key counts; duplicates below it are neither read nor replaced.
        if (p.kind == Kind::Key && !loc.keyLine && SameName(p.name, key)) {
            loc.keyLine = i;
            loc.fileKey = p.name;
            loc.fileValue = p.value;
        }
    }
    return loc;
}

// nullopt covers every failure alike: blank names, an unreadable file, or a missing section or
// key.
std::optional<std::string> ReadValue(std::string_view section, std::string_view key,
                                     const std::string& path) {
    section = Trim(section);
    key = Trim(key);
    if (section.empty() || key.empty()) return std::nullopt;
    std::string text;
    if (ReadWholeFile(path, text) != 0) return std::nullopt;
    const Location loc = Locate(text, section, key);
    if (!loc.keyLine) return std::nullopt;
    std::string_view v = loc.fileValue;
    // One pair of the same quote is removed: 'abc' reads as abc, while "abc' and a lone " are
    // kept.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Ends the last line of `out` when the file ended without a line break.
void EndLastLine(std::string& out) {
    if (out.empty() || out.back() == '\n') return;
    // A file ending in a lone CR gets only the missing LF, so no empty line appears.
    out.append(out.back() == '\r' ? "\n" : "\r\n");
}


enum class Edit { Changed, Unchanged, Refused };

// Puts key=value into the section of the file's text `text` as one write of
// the platform does it.
Edit EditProfileText(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    value = Trim(value);
    // Names that would read back as something else are refused, not written.
    if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) ||
        HasLineBreak(value) || FindChar(section, ']') != std::string_view::npos ||
        FindChar(key, '=') != std::string_view::npos || key.front() == '[' || key.front() == ';')
        return Edit::Refused;

    const Location loc = Locate(text, section, key);
    std::string out;
    if (loc.keyLine) {
        // fileValue is the trimmed value as stored, quotes included, so "k = 1" against value "1"
        // is Unchanged and the file is not touched.
        if (loc.fileValue == value) return Edit::Unchanged;
        const Line& line = loc.lines[*loc.keyLine];
        out.append(text, 0, line.begin);
        // The key keeps its spelling from the file, and the new line always ends in CR LF.
        out.append(loc.fileKey).append("=").append(value).append("\r\n");
        out.append(text, line.next);
    } else if (loc.sectionLast) {
        const Line& last = loc.lines[*loc.sectionLast];
        // EndLastLine adds the break when the section's last line ended the file. Example:
        // "[A]\r\nk=1" plus j=2 gives "[A]\r\nk=1\r\nj=2\r\n".
        out.append(text, 0, last.next);
        EndLastLine(out);
        out.append(key).append("=").append(value).append("\r\n");
        out.append(text, last.next);
    } else {
        // With no such section, the section and key are appended, to empty text when the file did
        // not exist.
        out = text;
        EndLastLine(out);
        out.append("[").append(section).append("]\r\n");
        out.append(key).append("=").append(value).append("\r\n");
    }
    text = std::move(out);
    return Edit::Changed;
}
} // namespace

// Examples: "-5" is read as 5, then negated to -5; "12ab" gives 12; "0x1F" gives 31; "abc" gives
// `def`.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int def,
                         const std::string& path) {
    const std::optional<std::string> value = ReadValue(section, key, path);
    if (!value) return def;
    std::string_view s = *value;
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Wraps around like the platform's conversion instead of overflowing.
    std::uint32_t n = 0;
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        for (std::size_t i = 2; i < s.size(); ++i) {
            const char c = s[i];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) break;
            n = n * 16u + static_cast<std::uint32_t>(d);
        }
    } else {
        std::size_t i = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            n = n * 10u + static_cast<std::uint32_t>(s[i] - '0');
        // No decimal digit after the optional sign: "+" alone or "-x" gives `def`.
        if (i == 0) return def;
    }
    // Unsigned negation wraps: "-2147483648" gives 0x80000000, which negates to itself and
    // converts to INT_MIN.
    if (negative) n = 0u - n;
    return static_cast<int>(n);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view def, const std::string& path) {
    // ReadValue already trimmed the stored value; only the default needs trimming.
    const std::optional<std::string> value = ReadValue(section, key, path);
    // The platform drops trailing blanks of the default as well.
    return value ? *value : std::string(TrimRight(def));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path) {
    std::string text;
    // A missing file reads as empty text, so the first write creates it.
    if (const int err = ReadWholeFile(path, text); err != 0 && err != ENOENT) return false;
    switch (EditProfileText(text, section, key, value)) {
    case Edit::Refused: return false;
    case Edit::Unchanged: return true;
    case Edit::Changed: break;
    }
    return WriteWholeFile(path, text) == 0;
}

bool WritePrivateProfileStrings(std::span<const ProfileEntry> entries, const std::string& path) {
    std::string text;
    if (const int err = ReadWholeFile(path, text); err != 0 && err != ENOENT) return false;
    bool allTaken = true;
    bool changed = false;
    // Each entry edits the text left by the ones before, so two keys of one new section create it
    // once.
    for (const ProfileEntry& e : entries) {
        switch (EditProfileText(text, e.section, e.key, e.value)) {
        case Edit::Refused: allTaken = false; break;
        case Edit::Unchanged: break;
        case Edit::Changed: changed = true; break;
        }
    }
    // A refused entry does not stop the others; a failed write returns false either way.
    if (changed && WriteWholeFile(path, text) != 0) return false;
    return allTaken;
}
