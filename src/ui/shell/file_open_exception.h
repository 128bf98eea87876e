#pragma once
// A settings file that cannot be opened: the message names the file and the
// cause in Japanese. The callers show it as it is.
#include <stdexcept>
#include <string>

class CFileOpenException : public std::runtime_error {
public:
    // `path` is a file-system path (UTF-8), `error` the errno of the failure.
    CFileOpenException(const std::string& path, int error);
    // The text shown to the user (CP932).
    std::string GetErrorMessage() const { return what(); }
    int Error() const { return m_error; }

private:
    int m_error;
};
