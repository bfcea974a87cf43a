// What trying options costs: copying a package the old way and the scratch way, resetting a
// scratch package, and one option tried end to end (reset, choice, calculation, figures).

#include <benchmark/benchmark.h>

#include <iostream>

#include "costs/cost_table.h"
#include "support/comparison_fixtures.h"
#include "model/project.h"
#include "project/comparison.h"
#include "project/input_choices.h"

namespace ravelo {
namespace {

// Range: the dwelling type.
void CopyPackageByAssign(benchmark::State& state) {
    TRaveloProject& source = test::TemplateComparison(int(state.range(0)));
    TRaveloProject target;
    for (auto _ : state) target.Package(kChoicePackage).Assign(source.Package(kChoicePackage));
}
BENCHMARK(CopyPackageByAssign)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMicrosecond);

void CopyComparisonToScratch(benchmark::State& state) {
    const TRaveloProject& source = test::TemplateComparison(int(state.range(0)));
    for (auto _ : state) {
        TScratchComparison scratch(source);
        benchmark::DoNotOptimize(&scratch);
    }
}
BENCHMARK(CopyComparisonToScratch)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMicrosecond);

void ResetScratchPackage(benchmark::State& state) {
    TScratchComparison scratch(test::TemplateComparison(int(state.range(0))));
    for (auto _ : state) {
        scratch.Project();  // marks the packages changed, so that the reset does the whole work
        scratch.Reset(kChoicePackage);
    }
}
BENCHMARK(ResetScratchPackage)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMicrosecond);

void CalculatePackage(benchmark::State& state) {
    TScratchComparison scratch(test::TemplateComparison(int(state.range(0))));
    for (auto _ : state) scratch.Project().Calculate(kChoicePackage);
}
BENCHMARK(CalculatePackage)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMicrosecond);

// Alternating facade options, so that every try changes the package.
void OneOptionTried(benchmark::State& state) {
    TScratchComparison scratch(test::TemplateComparison(int(state.range(0))));
    const TMeasureRow& row = MeasureRowOf(TMeasure::RcGevel);
    int option = 0;
    for (auto _ : state) {
        option = (option + 1) % 4;
        benchmark::DoNotOptimize(scratch.Try(row, option, kChoicePackage, test::ShippedCosts()));
    }
}
BENCHMARK(OneOptionTried)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ravelo
