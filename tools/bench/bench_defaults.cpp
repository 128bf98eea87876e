/*
 * Runs InitAll for models 0 to 4 and compares it with copying the value map it leaves behind,
 * keeping the fastest of five runs on each side. Each copy's size feeds a checksum that is printed
 * at the end.
 */
#include "bench.h"

#include "model/data_config.h"
#include "model/data_init.h"
#include "model/ini_file_config.h"
#include "model/list_item_config.h"

#include <algorithm>
#include <cstdio>

// InitAll for each model against copying the value map it leaves once: the
// same bytes moved with no logic.
KX_BENCH(defaults) {
    constexpr int kRuns = 5;
    std::size_t keys = 0;
    for (int model = 0; model <= 4; ++model) {
        CIniFileConfig ini;
        ini.m_termType = model;
        CDataConfig data;
        CListItemConfig lists(data, ini);
        CDataInit init(data, lists, ini);

        // Both start at a billion seconds so the first run replaces them; std::min then keeps the
        // fastest of kRuns.
        double ours = 1e9;
        double base = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            ours = std::min(ours, Seconds([&] { init.InitAll(model, 0, 0); }));
            StringMap copy;
            base = std::min(base, Seconds([&] { copy = data.Values(); }));
            keys += copy.size();
        }
        char what[64];
        std::snprintf(what, sizeof what, "InitAll model %d, %zu keys", model, data.Values().size());
        PrintRatio(what, ours * 1e3, base * 1e3, "ms");
    }
    std::printf("(checksum %zu)\n", keys);
}
