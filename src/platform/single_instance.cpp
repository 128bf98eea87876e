#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

bool IsFolder(const char* path) {
    struct stat st {};
    return path && *path && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string CSingleInstance::DefaultFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); IsFolder(runtime)) return runtime;
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : temp.string();
}

CSingleInstance::CSingleInstance(std::string name, const std::string& folder) {
    std::string file = std::move(name);
    if (folder.empty()) {
        const std::string runtime = DefaultFolder();
        const char* xdg = std::getenv("XDG_RUNTIME_DIR");
        if (!(xdg && runtime == xdg)) file += "-" + std::to_string(::getuid());
        m_path = (std::filesystem::path(runtime) / (file + ".lock")).string();
    } else {
        m_path = (std::filesystem::path(folder) / (file + ".lock")).string();
    }
}

CSingleInstance::~CSingleInstance() { Unlock(); }

bool CSingleInstance::Lock() {
    if (m_fd >= 0) return true;
    const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder we cannot write to must not keep the tool from starting.
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldByOther = errno == EWOULDBLOCK;
        ::close(fd);
        return !heldByOther;
    }
    m_fd = fd;
    return true;
}

void CSingleInstance::Unlock() {
    if (m_fd < 0) return;
    // The file stays: removing it could let a third copy lock a new file while
    // a second one still waits on the old one.
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}
