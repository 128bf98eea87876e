#include "bench.h"

#include "files/account_csv.h"
#include "files/menu_master_csv.h"
#include "platform/whole_file.h"
#include "support/core/scripted_message_box.h"
#include "support/core/setting_parts.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

// What any reader of the file must do: read its bytes and split its lines.
std::size_t ReadAndSplit(const std::string& path) {
    std::string in;
    ReadWholeFile(path, in);
    std::vector<std::string_view> lines;
    std::string_view rest = in;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines.size();
}

} // namespace

// The menu-master files of a full ＫＸ－Ｐ store: the seven written (built and
// saved), a full S0 (300 menus) read and stored through the menu-master
// reader and a full S2 (every account) through the account import; each
// against reading the file's bytes and splitting its lines.
KX_BENCH(csv) {
    constexpr int kModel = 1;
    constexpr int kRuns = 9;
    CScriptedMessageBoxScope boxes;
    CSettingsFileGraph g(kModel);
    CMenuMasterCsv csv(g.data, g.lists);
    const LocalTime t{2026, 12, 12, 10, 30, 0, 6};

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kx_bench_csv_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    std::string s0, s2;
    int failures = 0;
    const double write = Median(kRuns, [&] {
        paths.clear();
        for (const auto& [name, bytes] : csv.BuildAll(t, kModel)) {
            paths.push_back((folder / name).string());
            failures += WriteWholeFile(paths.back(), bytes) != 0;
        }
    });
    for (const std::string& p : paths) {
        if (s0.empty() && p.find("_S0") != std::string::npos) s0 = p;
        if (s2.empty() && p.find("_S2") != std::string::npos) s2 = p;
    }
    std::size_t lines = 0;
    const double writeFloor = Median(kRuns, [&] {
        for (const std::string& p : paths) lines += ReadAndSplit(p);
    });

    const double readS0 = Median(kRuns, [&] {
        std::string in;
        ReadWholeFile(s0, in);
        failures += csv.ReadBytes(in, 0) != 1;
    });
    const double floorS0 = Median(kRuns, [&] { lines += ReadAndSplit(s0); });
    const double readS2 = Median(kRuns, [&] {
        std::string in;
        ReadWholeFile(s2, in);
        CAccountCsv accounts;
        std::string error;
        const bool ok = accounts.Parse(in, CAccountCsv::AcceptedCount(kModel), error) == 0;
        failures += !ok;
        if (ok) accounts.Store(g.data, 1, g.lists.GetAccountCount(kModel));
    });
    const double floorS2 = Median(kRuns, [&] { lines += ReadAndSplit(s2); });
    std::filesystem::remove_all(folder);

    std::printf("menu-master CSV: %zu files, median of %d runs, %d failures, %zu boxes\n",
                paths.size(), kRuns, failures, boxes.Boxes().size());
    PrintFloorRatio("CSV write, seven files", write, writeFloor);
    PrintFloorRatio("CSV read, full S0", readS0, floorS0);
    PrintFloorRatio("CSV read, full S2", readS2, floorS2);
    std::printf("(checksum %zu)\n", lines);
}
