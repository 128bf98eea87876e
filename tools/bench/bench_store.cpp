#include "bench.h"

#include "model/data_config.h"
#include "platform/archive.h"
#include "support/core/setting_parts.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>


// The backup a file read takes: a full ＫＸ－Ｐ store, a file holding one menu
// read under a backup and rolled back; beside one bare copy of the same map.
KX_BENCH(store) {
    constexpr int kModel = 1;
    constexpr int kRuns = 15;
    CSettingsFileGraph g(kModel);
    std::vector<std::uint8_t> image;
    int failures0 = 0;
    {
        CArchiveWriter ar;
        failures0 = g.io.WriteFile(ar, {{0, 0}, {1, 7}, {2, 8}, {3, 9}, {4, 10}}, {1}, {});
        image = std::move(ar.Data());
    }
    int failures = failures0 != 0;
    auto read = [&] {
        CArchiveReader ar(image);
        failures += g.io.ReadFile(ar) != 1;
    };
    // The read alone (its own rollback journal included), the store put back
    // untimed between runs.
    std::vector<double> readTimes;
    for (int r = 0; r < kRuns; ++r) {
        g.data.SaveBackup();
        readTimes.push_back(Seconds(read));
        g.data.RestoreBackup();
        g.data.ClearBackup();
    }
    std::sort(readTimes.begin(), readTimes.end());
    const double withBackup = Median(kRuns, [&] {
        g.data.SaveBackup();
        read();
        g.data.RestoreBackup();
        g.data.ClearBackup();
    });
    const double backup = std::max(0.0, withBackup - readTimes[readTimes.size() / 2]);
    StringMap copy;
    const double mapCopy = Median(kRuns, [&] { copy = g.data.Values(); });
    std::printf("KX-P store: %zu keys, one-menu file of %zu bytes, %d failures\n",
                g.data.Values().size(), image.size(), failures);
    PrintRatio("SaveBackup+RestoreBackup around a one-menu read", backup * 1e3, mapCopy * 1e3, "ms");

    constexpr int kKeys = 35000;
    CDataConfig store;
    std::unordered_map<std::string, std::string> bare;
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("MenuSalesPrice" + std::to_string(i));
        store.SetInt(keys.back(), i, 1);
        bare[keys.back()] = std::to_string(i);
    }
    constexpr int kReads = 1000000;
    long long sum = 0;
    const double ours = Median(5, [&] {
        for (int i = 0; i < kReads; ++i) sum += store.GetInt(keys[static_cast<std::size_t>(i % kKeys)]);
    });
    const double base = Median(5, [&] {
        for (int i = 0; i < kReads; ++i) sum += std::atoi(bare.find(keys[static_cast<std::size_t>(i % kKeys)])->second.c_str());
    });
    PrintRatio("1000000 GetInt on existing keys", ours * 1e3, base * 1e3, "ms");
    std::printf("(checksum %lld)\n", sum);
}
