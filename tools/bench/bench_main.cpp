// Measures the core against plain standard-library work done in the same run.
// Usage: bench [name...]; without names every benchmark runs.
#include "bench.h"

#include <cstdio>
#include <cstring>
#include <vector>

std::vector<BenchEntry>& BenchRegistry() {
    static std::vector<BenchEntry> entries;
    return entries;
}

void PrintRatio(const char* what, double ours, double baseline, const char* unit) {
    std::printf("%-48s %12.3f %s   baseline %12.3f %s   ratio %10.4f\n", what, ours, unit, baseline,
                unit, baseline > 0 ? ours / baseline : 0.0);
}

void PrintFloorRatio(const char* what, double ours, double floor) {
    std::printf("%-48s %10.3f ms   floor %10.3f ms   ratio %8.3f\n", what, ours * 1e3, floor * 1e3,
                floor > 0 ? ours / floor : 0.0);
}

int main(int argc, char** argv) {
    for (auto& e : BenchRegistry()) {
        bool run = argc < 2;
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], e.name) == 0) run = true;
        if (run) e.fn();
    }
    return 0;
}
