#include "bench.h"

#include "model/data_config.h"
#include "model/keys.h"
#include "platform/archive.h"
#include "support/core/setting_parts.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>


// The backup a file read takes: a full ＫＸ－Ｐ store, a file holding one menu
// read under a backup and rolled back; beside one bare copy of the same map.
// The file's menu differs from the store's: the journal records real changes.
KX_BENCH(store) {
    constexpr int kModel = 1;
    constexpr int kRuns = 15;
    CSettingsFileGraph g(kModel);
    std::vector<std::uint8_t> image;
    int failures0 = 0;
    {
        // The file's menu 1 differs from the store's (price, name, ticket
        // text), so every read changes keys and the backup has work to do.
        g.data.SaveBackup();
        g.data.SetInt(key::MenuKey(key::MenuSalesPrice, 1), 480, 0);
        g.data.SetString(key::MenuKey(key::MenuName, 1), "\x82\x60\x82\x61", 0);
        std::vector<TYPE_MENU_CHAR> text;
        g.data.GetCharRecord(key::MenuKey(key::MenuChar, 1), text);
        for (std::size_t i = 0; i + 1 < text.size() && i < 20; ++i) {
            text[i].CharType = 0;
            text[i].Char = "\x82\x60";
        }
        g.data.SetCharRecord(key::MenuKey(key::MenuChar, 1), text, 0);
        CArchiveWriter ar;
        failures0 = g.io.WriteFile(ar, {{0, 0}, {1, 7}, {2, 8}, {3, 9}, {4, 10}}, {1}, {});
        image = std::move(ar.Data());
        g.data.RestoreBackup();
        g.data.ClearBackup();
    }
    int failures = failures0 != 0;
    auto read = [&] {
        CArchiveReader ar(image);
        failures += g.io.ReadFile(ar) != 1;
    };
    g.data.SaveBackup();
    read();
    const std::size_t journalled = g.data.JournalKeys().size();
    g.data.RestoreBackup();
    g.data.ClearBackup();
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
    std::printf("KX-P store: %zu keys, one-menu file of %zu bytes changing %zu of them, %d failures\n",
                g.data.Values().size(), image.size(), journalled, failures);
    PrintRatio("SaveBackup+RestoreBackup around a one-menu read", backup * 1e6, mapCopy * 1e6, "us");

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
