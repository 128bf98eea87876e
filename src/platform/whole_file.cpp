/*
 * Reads whole files into a string or byte vector and replaces files whole. A write goes to a new
 * temporary file in the target's folder, is flushed, then renamed over the target. Readers
 * therefore see the old or the new content, never a mix. Each function returns 0 or an errno
 * value.
 */
#include "platform/whole_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <class Buffer> int ReadInto(const std::string& path, Buffer& out) {
    out.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    struct stat st {};
    // Opening a folder read-only can succeed, so fstat reports it as EISDIR; the size only
    // reserves room.
    if (fstat(fd, &st) != 0) err = errno;
    else if (S_ISDIR(st.st_mode)) err = EISDIR;
    else if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (err == 0) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // An interrupted read is retried; other errors end the loop and empty `out`, so no
            // partial file is returned.
            if (errno != EINTR) err = errno;
            continue;
        }
        out.insert(out.end(), buf, buf + n);
    }
    close(fd);
    if (err != 0) out.clear();
    return err;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Opens a new temporary file next to `path`; fd -1 and errno on failure.
int CreateTemporary(const std::string& folder, const std::string& base, std::string& tmp) {
    static std::atomic<unsigned> counter{0};
    // Room for the suffix within the usual 255-byte name limit.
    const std::string stem = base.substr(0, 200);
    // O_EXCL fails on a taken name; the counter then gives the next one, up to 100 tries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = folder + "." + stem + "." + std::to_string(getpid()) + "." +
              std::to_string(counter++) + ".tmp";
        const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd); // best effort: the rename is already visible
    close(fd);
}

} // namespace

int ReadWholeFile(const std::string& path, std::string& out) { return ReadInto(path, out); }

int ReadWholeFile(const std::string& path, std::vector<unsigned char>& out) {
    return ReadInto(path, out);
}

int WriteWholeFile(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in '/' names no file.
    if (base.empty()) return path.empty() ? ENOENT : EISDIR;

    struct stat st {};
    const bool exists = stat(path.c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        // rename needs only the folder's permission, so a read-only target is refused here.
        if (access(path.c_str(), W_OK) != 0) return errno;
    }

    std::string tmp;
    const int fd = CreateTemporary(folder, base, tmp);
    if (fd < 0) return errno;
    int err = WriteAll(fd, bytes);
    if (err == 0 && exists) fchmod(fd, st.st_mode & 07777); // keep the target's permissions
    // Flushed before the rename, so the name never points at data not yet on disk.
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    // On failure the temporary is removed and the target stays as it was.
    if (err != 0) {
        unlink(tmp.c_str());
        return err;
    }
    SyncFolder(folder);
    return 0;
}
