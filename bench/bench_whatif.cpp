// The what-if table: every option the screen offers in a package, tried on scratch copies and
// calculated, on one core and on two; for one package and for both (what the input pane
// recomputes after each choice). Wall-clock time, since the threads run side by side.

#include <benchmark/benchmark.h>

#include <iostream>

#include "project/whatif.h"
#include "costs/cost_table.h"
#include "support/comparison_fixtures.h"

namespace ravelo {
namespace {

void Options(benchmark::State& state, size_t options) {
    state.counters["options"] = double(options);
    state.counters["per option"] =
        benchmark::Counter(double(options) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Ranges: the dwelling type, the threads (and whether the package's own options are tried).
void WhatIfOnePackage(benchmark::State& state) {
    const TRaveloProject& project = test::TemplateComparison(int(state.range(0)));
    size_t options = 0;
    for (auto _ : state) {
        const TWhatIf table = WhatIf(project, kChoicePackage, test::ShippedCosts(), {.Threads = unsigned(state.range(1))});
        options = 0;
        for (const TMeasureEffects& effects : table.Measures) options += effects.Options.size();
    }
    Options(state, options);
}
BENCHMARK(WhatIfOnePackage)->ArgsProduct({{0, 4}, {1, 2}})->ArgNames({"type", "threads"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void WhatIfBothPackages(benchmark::State& state) {
    const TRaveloProject& project = test::TemplateComparison(int(state.range(0)));
    size_t options = 0;
    for (auto _ : state) {
        const auto tables = WhatIfBoth(project, test::ShippedCosts(), {.Threads = unsigned(state.range(1))});
        options = 0;
        for (const TWhatIf& table : tables)
            for (const TMeasureEffects& effects : table.Measures) options += effects.Options.size();
    }
    Options(state, options);
}
BENCHMARK(WhatIfBothPackages)->ArgsProduct({{0, 4}, {1, 2}})->ArgNames({"type", "threads"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ravelo
