#include "bench.h"

#include "platform/archive.h"
#include "support/core/setting_parts.h"

#include <cstdio>
#include <cstring>
#include <vector>

// A whole ＫＸ－Ｐ image in memory: every block there is, 300 menus, all
// accounts of the four day classes; written and read back, beside memcpy of
// the same bytes.
KX_BENCH(files) {
    constexpr int kModel = 1;
    constexpr int kRounds = 20;
    CSettingsFileGraph g(kModel);
    CFileIO& io = g.io;
    const CListItemConfig& lists = g.lists;

    const std::vector<TYPE_SETTING_MENU> parts = SettingPartsWithBlocks(lists);
    std::vector<int> menus, accounts;
    for (int n = 1; n <= 300; ++n) menus.push_back(n);
    for (int a = 1; a <= lists.GetAccountCount(kModel); ++a) accounts.push_back(a);

    std::vector<std::uint8_t> image;
    int failures = 0;
    const double write = Seconds([&] {
        for (int r = 0; r < kRounds; ++r) {
            CArchiveWriter ar;
            failures += io.WriteFile(ar, parts, menus, accounts) != 0;
            image = std::move(ar.Data());
        }
    });
    const double read = Seconds([&] {
        for (int r = 0; r < kRounds; ++r) {
            CArchiveReader ar(image);
            failures += io.ReadFile(ar) != 1;
        }
    });
    std::vector<std::uint8_t> copy(image.size());
    unsigned checksum = 0;
    const double memcpyTime = Seconds([&] {
        for (int r = 0; r < kRounds; ++r) {
            std::memcpy(copy.data(), image.data(), image.size());
            checksum += copy[static_cast<std::size_t>(r) % copy.size()];
        }
    });

    const double mb = static_cast<double>(image.size()) * kRounds / 1e6;
    std::printf("KX-P image: %zu bytes, %zu parts, %d rounds, %d failures\n", image.size(),
                parts.size(), kRounds, failures);
    PrintRatio("WriteFile, full KX-P image", mb / write, mb / memcpyTime, "MB/s");
    PrintRatio("ReadFile, full KX-P image", mb / read, mb / memcpyTime, "MB/s");
    std::printf("(checksum %u)\n", checksum);
}
