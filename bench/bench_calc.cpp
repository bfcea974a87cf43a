// Cost of one whole calculation of the terraced house, and of the chain up to a given step.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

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

// The chain up to and including the named step, to see where the time goes.
void RekenProjectTotStap(benchmark::State& state, const char* stap) {
    auto project = MaakTussenwoning(true);
    RekenOpties opties;
    opties.TotEnMet(stap);
    for (auto _ : state) {
        RekenProject(*project, opties);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenNwoon, "RekenNwoon");
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenSetpointTemperaturen, "RekenSetpointTemperaturen");
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenTransmissie, "RekenTransmissie");
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenVentilatie, "RekenVentilatie");
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenReductiefactoren, "RekenReductiefactoren");
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenWarmteoverdrachtVentilatie, "RekenWarmteoverdrachtVentilatie");
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenVentilatoren, "RekenVentilatoren");
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenInterneWarmte, "RekenInterneWarmte");
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenBehoefteAandelen, "RekenBehoefteAandelen");
BENCHMARK_CAPTURE(RekenProjectTotStap, RekenEnergiePrestatie, "RekenEnergiePrestatie");

// The whole chain with the time of every step as a counter named after the step (ns per run).
void RekenProjectPerStap(benchmark::State& state) {
    auto project = MaakTussenwoning(true);
    std::map<std::string, double> duur;
    RekenOpties opties;
    opties.naStap = [&](int, std::string_view naam, std::chrono::nanoseconds d) {
        duur[std::string(naam)] += static_cast<double>(d.count());
    };
    for (auto _ : state) {
        RekenProject(*project, opties);
        benchmark::ClobberMemory();
    }
    for (const auto& [naam, ns] : duur) state.counters[naam] = benchmark::Counter(ns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RekenProjectPerStap);

}  // namespace
}  // namespace ravelo
