// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"

#include <benchmark/benchmark.h>

namespace {

// Times the lookup of a liquid range for two different names and for one with a trailing blank,
// and one complete calculation. Each loop passes its result to DoNotOptimize, which keeps the
// compiler from dropping a call whose value is otherwise unused.
void FindLiquidRange_FirstRow(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lgc::FindLiquidRange("氮"));
    }
}
BENCHMARK(FindLiquidRange_FirstRow);

void FindLiquidRange_LastRow(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lgc::FindLiquidRange("氙"));
    }
}
BENCHMARK(FindLiquidRange_LastRow);

// The trailing blank makes this a different string from the one in the first benchmark.
void FindLiquidRange_Miss(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lgc::FindLiquidRange("氮 "));
    }
}
BENCHMARK(FindLiquidRange_Miss);

void CalculateResults_Typical(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lgc::CalculateResults("丙烷", "20", "-187.69"));
    }
}
BENCHMARK(CalculateResults_Typical);

} // namespace

BENCHMARK_MAIN();
