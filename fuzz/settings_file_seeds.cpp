// Writes the seed corpus of settings_file_fuzz: files the tool itself writes,
// for each machine model, from a lone header to every block there is, each
// also cut short.
#include "platform/archive.h"
#include "support/core/setting_parts.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_file_seeds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    int written = 0;
    for (int model = 1; model <= 3; ++model) {
        CSettingsFileGraph g(model);
        CFileIO& io = g.io;

        // Every data part of the model's check list that has a block.
        const std::vector<TYPE_SETTING_MENU> all = SettingPartsWithBlocks(g.lists);
        const std::vector<int> fewMenus{1, 2, 300};
        const std::vector<int> fewAccounts{1, 24};

        struct Seed {
            const char* name;
            std::vector<TYPE_SETTING_MENU> parts;
        };
        std::vector<Seed> seeds{{"header", {{0, 0}}}, {"all", all}};
        for (std::size_t i = 1; i < all.size(); ++i)
            seeds.push_back({"part", {{0, 0}, all[i]}});

        int n = 0;
        for (const Seed& s : seeds) {
            CArchiveWriter ar;
            // Parts whose blocks are not there yet are left out.
            if (io.WriteFile(ar, s.parts, fewMenus, fewAccounts) != 0)
                continue;
            // Each file once whole and once cut inside its last block, as an
            // interrupted transfer leaves it, so both ways out of a read are near.
            for (const char* form : {"whole", "cut"}) {
                char name[64];
                std::snprintf(name, sizeof name, "/m%d-%02d-%s-%s", model, n, s.name, form);
                if (ar.SaveToFile(folder + name) != 0) {
                    std::fprintf(stderr, "settings_file_seeds: cannot write %s%s\n", folder.c_str(), name);
                    return 1;
                }
                ++written;
                ar.Data().resize(ar.Size() - 6); // the end mark and half the block close
            }
            ++n;
        }
    }
    std::printf("settings_file_seeds: %d files\n", written);
    return 0;
}
