#include "bench.h"

#include "model/data_config.h"
#include "platform/archive.h"
#include "support/core/setting_parts.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// A whole ＫＸ－Ｐ image in memory: every block there is, 300 menus, all
// accounts of the four day classes; written and read back. The floor is what
// any codec of that image must do: look every key of the store up once and
// copy the image's bytes.
KX_BENCH(files) {
    constexpr int kModel = 1;
    constexpr int kRuns = 9;
    CSettingsFileGraph g(kModel);
    CFileIO& io = g.io;
    const CListItemConfig& lists = g.lists;
    const CDataConfig& data = g.data;

    const std::vector<TYPE_SETTING_MENU> parts = SettingPartsWithBlocks(lists);
    std::vector<int> menus, accounts;
    for (int n = 1; n <= 300; ++n) menus.push_back(n);
    for (int a = 1; a <= lists.GetAccountCount(kModel); ++a) accounts.push_back(a);

    std::vector<std::uint8_t> image;
    int failures = 0;
    const double write = Median(kRuns, [&] {
        CArchiveWriter ar;
        failures += io.WriteFile(ar, parts, menus, accounts) != 0;
        image = std::move(ar.Data());
    });
    const double read = Median(kRuns, [&] {
        CArchiveReader ar(image);
        failures += io.ReadFile(ar) != 1;
    });

    std::vector<std::string> keys;
    for (const auto& [k, v] : data.Values()) keys.push_back(k);
    std::vector<std::uint8_t> copy(image.size());
    std::size_t checksum = 0;
    const double floor = Median(kRuns, [&] {
        for (const std::string& k : keys) {
            const auto it = data.Values().find(k);
            checksum += it == data.Values().end() ? 0 : it->second.size();
        }
        std::memcpy(copy.data(), image.data(), image.size());
        checksum += copy[checksum % copy.size()];
    });

    std::printf("KX-P image: %zu bytes, %zu keys, %zu parts, median of %d runs, %d failures\n",
                image.size(), keys.size(), parts.size(), kRuns, failures);
    PrintFloorRatio("WriteFile, full KX-P image", write, floor);
    PrintFloorRatio("ReadFile, full KX-P image", read, floor);
    std::printf("(checksum %zu)\n", checksum);
}
