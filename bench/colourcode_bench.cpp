// SPDX-License-Identifier: MIT
// A whole reading for each band count, and the number format against the C
// library's "%.15g" on the same values.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <vector>

#include "colourcode/reading.h"

namespace {

// Values as readings produce them, and a few that exercise the other paths.
const std::array<double, 12> Values{2.7, 82 * 0.1, 999000, 0.01, 1000,    0.25,
                                    20,  6.8,      0.1,    1e20, -2.5e-7, 123456.789};

void BM_ComputeReading(benchmark::State& state)
{
    const int bands = static_cast<int>(state.range(0));
    const std::vector<int> positions = [bands]() -> std::vector<int> {
        switch (bands) {
        case 3:
            return {2, 7, 4};
        case 4:
            return {6, 8, 4, 6};
        case 5:
            return {2, 7, 0, 0, 7};
        default:
            return {1, 0, 0, 3, 2, 0};
        }
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(colourcode::ComputeReading(bands, positions, ","));
}
BENCHMARK(BM_ComputeReading)->DenseRange(3, 6);

void BM_FloatText(benchmark::State& state)
{
    for (auto _ : state)
        for (double value : Values)
            benchmark::DoNotOptimize(colourcode::FloatText(value, ","));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values.size()));
}
BENCHMARK(BM_FloatText);

void BM_Snprintf15g(benchmark::State& state)
{
    std::array<char, 32> buffer;
    for (auto _ : state)
        for (double value : Values) {
            std::snprintf(buffer.data(), buffer.size(), "%.15g", value);
            benchmark::DoNotOptimize(buffer);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values.size()));
}
BENCHMARK(BM_Snprintf15g);

}  // namespace

BENCHMARK_MAIN();
