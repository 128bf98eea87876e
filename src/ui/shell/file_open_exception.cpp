/*
 * Builds the exception's CP932 message once, in the constructor, from the file name without its
 * folders and a cause chosen by errno, and keeps the errno for Error().
 */
#include "ui/shell/file_open_exception.h"

#include "platform/cp932.h"

#include <cerrno>
#include <filesystem>

namespace {

std::string Describe(const std::string& path, int error) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::string nameSj;
    if (!cp932::FromUtf8(name, nameSj)) nameSj = "?"; // a name CP932 cannot show
    std::string cause;
    switch (error) {
    case ENOENT: cause = "ファイルが見つかりません。"_sj; break;
    case EACCES:
    case EPERM: cause = "ファイルへのアクセスが拒否されました。"_sj; break;
    case EISDIR: cause = "フォルダはファイルとして開けません。"_sj; break;
    case EMFILE:
    case ENFILE: cause = "これ以上、ファイルを開けません。"_sj; break;
    // Any errno not listed above shows its number, so an error of 28 reads "ファイルを開けません。（エラー番号
    // 28）".
    default: cause = "ファイルを開けません。（エラー番号 "_sj + std::to_string(error) + "）"_sj; break;
    }
    return "「"_sj + nameSj + "」を開けませんでした。"_sj + cause;
}

} // namespace

CFileOpenException::CFileOpenException(const std::string& path, int error)
    : std::runtime_error(Describe(path, error)), m_error(error) {}
