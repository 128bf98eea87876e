#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

struct BenchEntry {
    const char* name;
    void (*fn)();
};
std::vector<BenchEntry>& BenchRegistry();

struct BenchRegistrar {
    BenchRegistrar(const char* name, void (*fn)()) { BenchRegistry().push_back({name, fn}); }
};
#define KX_BENCH(name)                                                                             \
    static void bench_##name();                                                                    \
    static BenchRegistrar registrar_##name(#name, bench_##name);                                   \
    static void bench_##name()

// Seconds taken by fn().
template <class F> double Seconds(F&& fn) {
    auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Prints "what: ours unit, baseline unit, ratio ours/baseline".
void PrintRatio(const char* what, double ours, double baseline, const char* unit);

// Median of `runs` timings of fn().
template <class F> double Median(int runs, F&& fn) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) times.push_back(Seconds(fn));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Prints "what: ours ms, floor ms, ratio ours/floor" for two median times.
void PrintFloorRatio(const char* what, double ours, double floor);
