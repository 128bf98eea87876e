// Writes the seed corpus of csv_fuzz: the seven menu-master files the tool
// writes itself for each machine model, behind the byte that picks the reader
// (the account files for the account reader), and an S0 without its header.
#include "files/menu_master_csv.h"
#include "support/core/setting_parts.h"

#include <cstdio>
#include <string>

namespace {

int Write(const std::string& path, char reader, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    const std::string all = reader + bytes;
    const bool ok = std::fwrite(all.data(), 1, all.size(), f) == all.size();
    return std::fclose(f) == 0 && ok ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: csv_seeds <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/seed-";
    int written = 0;
    const LocalTime t{2026, 12, 12, 10, 30, 0, 6};
    for (int model = 1; model <= 3; ++model) {
        CSettingsFileGraph g(model);
        CMenuMasterCsv csv(g.data, g.lists);
        int n = 0;
        for (const auto& [name, bytes] : csv.BuildAll(t, model)) {
            const bool account = name.find("_S2") != std::string::npos;
            const std::string base = folder + std::to_string(model) + "-" + std::to_string(n++);
            written += Write(base, account ? '\x01' : '\x00', bytes);
            if (name.find("_S0") != std::string::npos) {
                // Without the header and column-name lines.
                std::size_t cut = bytes.find("\r\n");
                if (cut != std::string::npos) cut = bytes.find("\r\n", cut + 2);
                if (cut != std::string::npos)
                    written += Write(base + "-bare", '\x00', bytes.substr(cut + 2));
            }
        }
    }
    std::printf("%d seeds\n", written);
    return written > 0 ? 0 : 1;
}
