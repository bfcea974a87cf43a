// The comparison of a multi-dwelling building as `ravelo compare --type 4 --geo AantalWoningen=N`
// runs it: the type applied, the number of dwellings set (a solar collector per dwelling, held by
// one object), both packages priced and calculated. The largest building the screens take must
// cost about what one dwelling costs.

#include <benchmark/benchmark.h>

#include "costs/cost_table.h"
#include "model/project.h"
#include "model/zones.h"
#include "project/cost_choices.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "project/results.h"

namespace ravelo {
namespace {

void ComparisonOfDwellings(benchmark::State& state) {
    const TCostManager prices;  // prices play no part in the time
    for (auto _ : state) {
        TRaveloProject project;
        project.Initialize();
        project.ApplyDwellingType(4);
        // A solar water heater in the choice package: one collector per dwelling.
        ApplyMeasureChoice(project, MeasureRowOf(TMeasure::Zonneboiler), 1, kChoicePackage);
        project.SetEditable(true);
        ApplyGeometryEdit(project, TGeometry::AantalWoningen, static_cast<double>(state.range(0)));
        const TKostenVergelijking costs = CompareCosts(prices, project);
        project.CalculateBoth();
        benchmark::DoNotOptimize(costs);
        benchmark::DoNotOptimize(PackageResult(project.Package(kReferencePackage)));
        benchmark::DoNotOptimize(PackageResult(project.Package(kChoicePackage)));
        state.counters["collectorobjecten"] = project.Package(kChoicePackage).ZonnecollLijst->Count();
    }
}
BENCHMARK(ComparisonOfDwellings)
    ->Arg(1)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(kMaxDwellings)
    ->ArgName("woningen")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ravelo
