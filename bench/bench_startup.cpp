// What a command of the command line costs as a whole process, from exec to exit (the program
// started beside this benchmark in the build tree, its output read and dropped), and the parts of
// `ravelo compare` in-process: the new comparison from the template, the cost table, the command.
//
//   build/bench/ravelo_bench --benchmark_filter=Startup

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/child_program.h"
#include "cli/cmd_compare.h"
#include "core/user_messages.h"
#include "costs/cost_table.h"
#include "project/ravelo_project.h"

namespace ravelo {
namespace {

// The whole process: exec, the dynamic loader, static initialisers, the command, exit.
void StartupWholeCommand(benchmark::State& state, std::vector<std::string> arguments) {
    const std::filesystem::path program = std::filesystem::path(RAVELO_BINARY_DIR) / "src" / "ravelo";
    for (auto _ : state) {
        std::ostringstream out, err;
        if (RunChildProgram(program, arguments, out, err).Status != 0) {
            state.SkipWithError(("ravelo failed: " + err.str()).c_str());
            break;
        }
    }
}
BENCHMARK_CAPTURE(StartupWholeCommand, options, std::vector<std::string>{"options"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StartupWholeCommand, compare, std::vector<std::string>{"compare"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StartupWholeCommand, compare_json, std::vector<std::string>{"compare", "--json"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void StartupNewComparison(benchmark::State& state) {
    for (auto _ : state) {
        TRaveloProject project;
        project.Initialize();
        benchmark::DoNotOptimize(&project);
    }
}
BENCHMARK(StartupNewComparison)->Unit(benchmark::kMicrosecond);

void StartupCostTable(benchmark::State& state) {
    const std::filesystem::path table = FindCostTable();
    for (auto _ : state) {
        TCostManager costs;
        std::ostringstream err;
        TStreamMessages warnings(err);
        costs.LoadFromFile(table, warnings);
        benchmark::DoNotOptimize(&costs);
    }
}
BENCHMARK(StartupCostTable)->Unit(benchmark::kMicrosecond);

void StartupCompareInProcess(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunCompare({}, out, err));
    }
}
BENCHMARK(StartupCompareInProcess)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ravelo
