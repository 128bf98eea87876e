/*
 * Converts between UTF-8 and CP932 through iconv, opening a fresh descriptor for each call, and
 * finds cut points that keep double-byte characters whole. The _sj literal operator uses the
 * strict UTF-8 to CP932 conversion and throws when it fails.
 */
#include "platform/cp932.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

// One conversion; false on an invalid or unconvertible sequence.
bool Convert(const char* to, const char* from, std::string_view in, std::string& out,
             bool lossy) {
    out.clear();
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: CP932 is not available");
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buf[1024];
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, dst - buf);
        if (r == static_cast<std::size_t>(-1)) {
            // E2BIG only means the 1024-byte buffer filled; its bytes were already appended, so
            // iconv is called again for the rest.
            if (errno == E2BIG) continue;
            ok = false;
            // Strict mode stops at the first bad sequence, leaving out holding what was converted
            // before it.
            if (!lossy) break;
            // Replace the offending byte and go on (display only).
            out.append("\xEF\xBF\xBD");
            ++src;
            --srcLeft;
            // Resets the conversion state after the skipped byte.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return ok;
}

} // namespace

namespace cp932 {

bool FromUtf8(std::string_view utf8, std::string& out) { return Convert("CP932", "UTF-8", utf8, out, false); }

bool ToUtf8(std::string_view sj, std::string& out) { return Convert("UTF-8", "CP932", sj, out, false); }

std::string ToUtf8Lossy(std::string_view sj) {
    std::string out;
    Convert("UTF-8", "CP932", sj, out, true);
    return out;
}

std::size_t CutPoint(std::string_view s, std::size_t n) {
    if (n >= s.size()) return s.size();
    std::size_t pos = 0;
    while (pos < n) {
        std::size_t len = CharLength(s, pos);
        // A double-byte character that would straddle n is left out: for "A" followed by one
        // double-byte character and n = 2, the cut is at 1.
        if (pos + len > n) break;
        pos += len;
    }
    return pos;
}

} // namespace cp932

std::string operator""_sj(const char* s, std::size_t n) {
    std::string out;
    if (!cp932::FromUtf8(std::string_view(s, n), out))
        throw std::logic_error(std::string("literal has no CP932 form: ") + std::string(s, n));
    return out;
}
