// The optimiser on both cores: time, reachable combinations and combinations calculated, for a
// space of every envelope measure and the installations that carry follow-ups, and for the whole
// grid. The whole grid takes a long time (about 2·10^8 combinations for the terraced house); it
// runs only with RAVELO_BENCH_FULL_SPACE set.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "advice/optimiser.h"
#include "costs/cost_table.h"
#include "model/project.h"
#include "project/ravelo_project.h"
#include "support/comparison_fixtures.h"

namespace ravelo {
namespace {

const std::vector<TKey> kPartOfTheGrid = {TKey::RcGevelIdx,     TKey::RcVloerIdx,   TKey::RcDakIdx,
                                          TKey::BeglazingIdx,   TKey::ZonweringIdx, TKey::Opwekking,
                                          TKey::TapwaterIdx,    TKey::VentSysteemIdx, TKey::VentTypeIdx,
                                          TKey::KoelingIndex};

// Ranges: the dwelling type; 1 for the whole grid, 0 for the part above.
void Optimise(benchmark::State& state) {
    TRaveloProject project;
    project.Initialize();
    project.ApplyDwellingType(int(state.range(0)));
    TOptimiseRequest request;
    request.TargetEPC = 0.4;
    if (state.range(1) == 0) request.Vary = kPartOfTheGrid;
    request.Threads = 2;
    TOptimiseResult result;
    for (auto _ : state) result = Optimise(project, test::ShippedCosts(), request);
    state.counters["combinaties"] = double(result.Combinaties);
    state.counters["doorgerekend"] = double(result.Doorgerekend);
    state.counters["front"] = double(result.Front.size());
    state.counters["us_per_combinatie"] = benchmark::Counter(
        double(result.Doorgerekend) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(Optimise)->Args({0, 0})->Args({4, 0})->ArgNames({"type", "grid"})->Unit(benchmark::kSecond)->UseRealTime();

const bool kFullSpace = [] {
    if (std::getenv("RAVELO_BENCH_FULL_SPACE"))
        BENCHMARK(Optimise)->Args({0, 1})->Args({4, 1})->ArgNames({"type", "grid"})->Unit(benchmark::kSecond)
            ->UseRealTime()->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace ravelo
