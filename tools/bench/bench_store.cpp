#include "bench.h"

#include "model/data_config.h"

#include <cstdio>
#include <string>
#include <unordered_map>

KX_BENCH(store) {
    constexpr int kKeys = 35000;
    CDataConfig store;
    std::unordered_map<std::string, std::string> bare;
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("MenuSalesPrice" + std::to_string(i));
        store.SetInt(keys.back(), i, 1);
        bare[keys.back()] = std::to_string(i);
    }
    std::unordered_map<std::string, std::string> bareBackup;
    double ours = Seconds([&] {
        store.SaveBackup();
        store.RestoreBackup();
    });
    double base = Seconds([&] {
        bareBackup = bare;
        bare = bareBackup;
    });
    PrintRatio("SaveBackup+RestoreBackup, 35000 keys", ours * 1e3, base * 1e3, "ms");

    constexpr int kReads = 1000000;
    long long sum = 0;
    ours = Seconds([&] {
        for (int i = 0; i < kReads; ++i) sum += store.GetInt(keys[static_cast<std::size_t>(i % kKeys)]);
    });
    base = Seconds([&] {
        for (int i = 0; i < kReads; ++i) sum += std::atoi(bare.find(keys[static_cast<std::size_t>(i % kKeys)])->second.c_str());
    });
    PrintRatio("1000000 GetInt on existing keys", ours * 1e3, base * 1e3, "ms");
    std::printf("(checksum %lld)\n", sum);
}
