// Cost of one choice on the input screen: the choice applied to the choice package and both
// packages calculated again, as the screen does before it shows the results.

#include <benchmark/benchmark.h>

#include "project/input_choices.h"
#include "project/ravelo_project.h"

namespace ravelo {
namespace {

// Range: the dwelling type. The facade insulation touches only the envelope; the heat generation
// brings its tap water and cooling along.
template <TMeasure Measure, int Options>
void ChoiceAndBothPackages(benchmark::State& state) {
    TRaveloProject project;
    project.Initialize();
    project.ApplyDwellingType(static_cast<int>(state.range(0)));
    const TMeasureRow& row = MeasureRowOf(Measure);
    int option = 0;
    for (auto _ : state) {
        option = (option + 1) % Options;
        ApplyMeasureChoice(project, row, option, kChoicePackage);
        project.CalculateBoth();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ChoiceAndBothPackages<TMeasure::RcGevel, 4>)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMicrosecond);
BENCHMARK(ChoiceAndBothPackages<TMeasure::Verwarming, 4>)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ravelo
