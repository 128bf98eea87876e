/*
 * A unique folder is made under the system temporary directory when the object is built, and
 * deleted with all its contents when the object goes away. The static helpers read and write whole
 * files as raw bytes.
 */
#include "support/core/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

CTempFolder::CTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kxtest.XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs the string's writable buffer; on failure
    // the constructor throws.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

CTempFolder::~CTempFolder() {
    // Every call below uses the error_code overloads, so failures are ignored instead of throwing
    // out of the destructor.
    std::error_code ec;
    // A test may have taken away write permission; give it back before removing.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    // Only directories get owner rights back, because remove_all needs write and search permission
    // on a folder to delete what is inside it.
    for (const auto& entry : fs::recursive_directory_iterator(m_path, ec))
        if (entry.is_directory(ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

std::vector<std::string> CTempFolder::Entries() const {
    std::vector<std::string> names;
    // Only top-level names are listed, and unlike the destructor this throws if the folder can't
    // be read.
    for (const auto& entry : fs::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void CTempFolder::WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The state is checked once after writing, which also catches a file that failed to open.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string CTempFolder::ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
