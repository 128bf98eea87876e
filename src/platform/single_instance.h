#pragma once
// Keeps a second copy of the program from running: a lock file named after the
// executable in the user's runtime folder, held with flock for as long as the
// copy runs. The kernel drops the lock when a process ends, so a lock left by a
// crashed copy is free again. Two executables of different names do not
// exclude each other.
#include <string>

class CSingleInstance {
public:
    // `name` is the executable's file name without folder and extension;
    // `folder` empty means DefaultFolder().
    explicit CSingleInstance(std::string name, const std::string& folder = {});
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // Tries to take the lock without waiting. False only when another copy
    // holds it; a lock file that cannot be made lets the program run.
    bool Lock();
    void Unlock();
    bool IsLocked() const { return m_fd >= 0; } // this object holds the lock
    const std::string& Path() const { return m_path; }

    // $XDG_RUNTIME_DIR when it names a folder, else the temporary folder (the
    // file name then carries the user id, so users do not exclude each other).
    static std::string DefaultFolder();

private:
    std::string m_path;
    int m_fd = -1;
};
