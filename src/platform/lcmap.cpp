#include "platform/lcmap.h"

#include "platform/cp932.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

// Parallel texts: the n-th character of `from` maps to the n-th of `to`.
struct Pairing {
    const char* from;
    const char* to;
};

// ASCII 0x20..0x7E and their full-width forms as the Japanese locale gives them.
constexpr Pairing kAscii = {
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
    "　！＂＃＄％＆＇（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［＼］＾＿｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～"};

// Half-width katakana 0xA1..0xDF and their full-width forms.
constexpr Pairing kKana = {
    "｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ",
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜"};

// Half-width katakana followed by the voiced (ﾞ) or semi-voiced (ﾟ) mark that
// combine into one full-width character of the code page.
constexpr Pairing kVoiced = {"ｳｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ",
                             "ヴガギグゲゴザジズゼゾダヂヅデドバビブベボ"};
constexpr Pairing kSemiVoiced = {"ﾊﾋﾌﾍﾎ", "パピプペポ"};

// Lower case to upper case beyond ASCII (full-width Latin, Greek, Cyrillic).
constexpr Pairing kUpper = {
    "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚαβγδεζηθικλμνξοπρστυφχψω"
    "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
    "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"};

constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;

// The characters of a UTF-8 text, each converted to CP932.
std::vector<std::string> SplitToCp932(std::string_view utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::string sj;
        if (!cp932::FromUtf8(utf8.substr(i, len), sj))
            throw std::logic_error("width table holds a character outside CP932");
        out.push_back(std::move(sj));
        i += len;
    }
    return out;
}

std::uint16_t Code(std::string_view twoBytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(twoBytes[0]) << 8 |
                                      static_cast<unsigned char>(twoBytes[1]));
}

using CodeMap = std::unordered_map<std::uint16_t, std::string>;

struct Tables {
    std::array<std::string, 256> fullOfByte;      // one-byte character -> double-byte form
    std::array<std::string, 256> voicedOf;        // half-width kana -> with ﾞ combined
    std::array<std::string, 256> semiVoicedOf;    // half-width kana -> with ﾟ combined
    CodeMap halfOfCode;  // double-byte -> one or two bytes
    CodeMap upperOfCode; // lower case beyond ASCII -> upper case

    Tables() {
        for (const Pairing* single : {&kAscii, &kKana})
            Pair(*single, [this](const std::string& half, const std::string& full) {
                fullOfByte[Byte(half)] = full;
                halfOfCode[Code(full)] = half;
            });
        Pair(kVoiced, [this](const std::string& half, const std::string& full) {
            voicedOf[Byte(half)] = full;
            halfOfCode[Code(full)] = half + static_cast<char>(kVoicedMark);
        });
        Pair(kSemiVoiced, [this](const std::string& half, const std::string& full) {
            semiVoicedOf[Byte(half)] = full;
            halfOfCode[Code(full)] = half + static_cast<char>(kSemiVoicedMark);
        });
        Pair(kUpper, [this](const std::string& lower, const std::string& upper) {
            upperOfCode[Code(lower)] = upper;
        });
    }

    static unsigned char Byte(const std::string& s) { return static_cast<unsigned char>(s[0]); }

    template <class F> static void Pair(const Pairing& p, F add) {
        const auto from = SplitToCp932(p.from);
        const auto to = SplitToCp932(p.to);
        if (from.size() != to.size()) throw std::logic_error("width table rows differ in length");
        for (std::size_t i = 0; i < from.size(); ++i) add(from[i], to[i]);
    }
};

const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

std::string ToFullWidth(std::string_view s, const Tables& t) {
    std::string out;
    out.reserve(s.size() * 2);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = cp932::CharLength(s, i);
        const auto c = static_cast<unsigned char>(s[i]);
        if (len == 1 && !t.fullOfByte[c].empty()) {
            if (i + 1 < s.size()) {
                const auto next = static_cast<unsigned char>(s[i + 1]);
                const std::string* combined = next == kVoicedMark       ? &t.voicedOf[c]
                                              : next == kSemiVoicedMark ? &t.semiVoicedOf[c]
                                                                        : nullptr;
                if (combined && !combined->empty()) {
                    out += *combined;
                    i += 2;
                    continue;
                }
            }
            out += t.fullOfByte[c];
        } else {
            out.append(s.substr(i, len));
        }
        i += len;
    }
    return out;
}

// Replaces every double-byte character found in `codes`; ASCII letters are
// raised as well when `upperAscii` is set. Everything else is kept.
std::string MapEachChar(std::string_view s, const CodeMap& codes, bool upperAscii) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = cp932::CharLength(s, i);
        const std::string_view ch = s.substr(i, len);
        if (len == 1) {
            out += upperAscii && ch[0] >= 'a' && ch[0] <= 'z' ? static_cast<char>(ch[0] - 'a' + 'A')
                                                               : ch[0];
        } else {
            auto it = codes.find(Code(ch));
            out.append(it != codes.end() ? std::string_view(it->second) : ch);
        }
        i += len;
    }
    return out;
}

} // namespace

std::string LCMapString(std::string_view sj, unsigned flags) {
    const Tables& t = GetTables();
    std::string out(sj);
    // The two widths exclude each other; the locale refuses the pair, we keep the text.
    const bool full = flags & LCMAP_FULLWIDTH, half = flags & LCMAP_HALFWIDTH;
    if (full && !half) out = ToFullWidth(out, t);
    if (half && !full) out = MapEachChar(out, t.halfOfCode, false);
    if (flags & LCMAP_UPPERCASE) out = MapEachChar(out, t.upperOfCode, true);
    return out;
}
