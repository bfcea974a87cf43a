// The optimiser on both cores: time, reachable combinations and combinations calculated, for the
// whole measures grid (about 2·10^8 combinations per dwelling type) and, to compare the grouped
// search with calculating every combination, for a part of it.

#include <benchmark/benchmark.h>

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

void Report(benchmark::State& state, const TOptimiseResult& result) {
    state.counters["combinaties"] = double(result.Combinaties);
    state.counters["doorgerekend"] = double(result.Doorgerekend);
    state.counters["front"] = double(result.Front.size());
    if (!result.FullWalkReason.empty()) state.SetLabel("alle combinaties: " + result.FullWalkReason);
}

// The template of the dwelling type in range 0, optimised on both cores.
void Run(benchmark::State& state, TOptimiseRequest request) {
    TRaveloProject project;
    project.Initialize();
    project.ApplyDwellingType(int(state.range(0)));
    request.TargetEPC = 0.4;
    request.Threads = 2;
    TOptimiseResult result;
    for (auto _ : state) result = Optimise(project, test::ShippedCosts(), request);
    Report(state, result);
}

// Ranges: the dwelling type; 1 to calculate every combination instead of the grouped search.
void OptimisePartOfTheGrid(benchmark::State& state) {
    TOptimiseRequest request;
    request.Vary = kPartOfTheGrid;
    request.TryEveryCombination = state.range(1) != 0;
    Run(state, request);
}
BENCHMARK(OptimisePartOfTheGrid)
    ->Args({0, 0})->Args({0, 1})->Args({4, 0})->Args({4, 1})
    ->ArgNames({"type", "every"})->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Range: the dwelling type.
void OptimiseWholeGrid(benchmark::State& state) { Run(state, {}); }
BENCHMARK(OptimiseWholeGrid)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ravelo
