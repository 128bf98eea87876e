#include "bench.h"

#include "files/menu_master_csv.h"
#include "model/data_config.h"
#include "model/data_init.h"
#include "model/ini_file_config.h"
#include "model/list_item_config.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

// A 100,000-line menu-master file read and stored, against reading the same
// file's bytes with no parsing.
KX_BENCH(csv) {
    constexpr int kRuns = 5;
    constexpr int kLines = 100000;
    CIniFileConfig ini;
    ini.m_termType = 1;
    CDataConfig data;
    CListItemConfig lists(data, ini);
    CDataInit init(data, lists, ini);
    init.InitAll(1, 0, 0);

    std::string file = "0,S,S0,0,2024/05/09,13:07:45,2024/05/09,13:07:45,000123,001,0,,,,\r\n1,names\r\n";
    for (int n = 1; n <= 300; ++n)
        file += "2," + std::to_string(n) + ",MENU" + std::to_string(n) + ",1,100,0,0,0,0,1,,,,,\r\n";
    for (int i = 302; i < kLines; ++i) file += "1,column,names,repeated,here\r\n";
    const std::string path =
        (std::filesystem::temp_directory_path() / "kx_bench_menu_master.csv").string();
    if (WriteWholeFile(path, file) != 0) {
        std::printf("csv: cannot write %s\n", path.c_str());
        return;
    }

    double ours = 1e9;
    double base = 1e9;
    std::size_t bytes = 0;
    int stored = 0;
    for (int run = 0; run < kRuns; ++run) {
        ours = std::min(ours, Seconds([&] {
                            std::string in;
                            ReadWholeFile(path, in);
                            stored += CMenuMasterCsv(data, lists).ReadBytes(in, 0);
                        }));
        base = std::min(base, Seconds([&] {
                            std::string in;
                            ReadWholeFile(path, in);
                            bytes += in.size();
                        }));
    }
    std::filesystem::remove(path);
    PrintRatio("menu-master read, 100000 lines", ours * 1e3, base * 1e3, "ms");
    std::printf("(checksum %zu %d)\n", bytes, stored);
}
