// Cost of one whole calculation of the terraced house, and of the chain up to a given step.

#include <benchmark/benchmark.h>

#include <memory>

#include "calc/driver.h"
#include "model/project.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

void RekenProjectTussenwoning(benchmark::State& state) {
    auto project = MaakTussenwoning(state.range(0) != 0);
    for (auto _ : state) {
        RekenProject(*project);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RekenProjectTussenwoning)->Arg(1)->Arg(0)->ArgName("forfaitair");

// The chain up to and including step N, to see where the time goes.
void RekenProjectTotStap(benchmark::State& state) {
    auto project = MaakTussenwoning(true);
    RekenOpties opties;
    opties.totEnMetStap = static_cast<int>(state.range(0));
    for (auto _ : state) {
        RekenProject(*project, opties);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RekenProjectTotStap)->Arg(0)->Arg(5)->Arg(6)->Arg(7)->Arg(10)->Arg(12)->Arg(13)->Arg(14)->Arg(18)->Arg(36);

}  // namespace
}  // namespace ravelo
