// Loading, copying, comparing with the saved state and calculating projects of growing size: the cost should grow linearly with
// the number of model objects. The sizes are the terraced house (about 150 objects) and the same
// house with more calculation zones (about 2 000 and 25 000 objects).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "calc/driver.h"
#include "files/project_list.h"
#include "model/project.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

// The terraced house, its calculation zone copied until the project holds about `objects` model
// objects; one project of a list.
std::unique_ptr<TEPGProjectenLijst> ProjectOfSize(int objects) {
    auto list = std::make_unique<TEPGProjectenLijst>();
    TProjectData& project = *list->Add();
    VulTussenwoning(project, true);
    TRekenzoneLijst& zones = *project.KlimZoneLijst->Item(0)->RekenzoneLijst;
    const int house = project.IDCount();
    auto* copy = static_cast<TRekenzone*>(zones.Item(0)->Clone());
    const int perZone = project.IDCount() - house;
    zones.Remove(copy);
    for (int copies = (objects - house + perZone / 2) / perZone; copies > 0; --copies) zones.Item(0)->Clone();
    return list;
}

void SetCounters(benchmark::State& state, const TProjectData& project) {
    const double objects = project.IDCount();
    state.counters["objects"] = objects;
    state.counters["per_object"] = benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

void LoadProject(benchmark::State& state) {
    const auto list = ProjectOfSize(static_cast<int>(state.range(0)));
    const std::string document = list->SaveToString();
    for (auto _ : state) {
        auto loaded = TEPGProjectenLijst::CreateFromString(document);
        benchmark::DoNotOptimize(loaded.get());
    }
    SetCounters(state, *list->Item(0));
}
BENCHMARK(LoadProject)->Arg(150)->Arg(2000)->Arg(25000)->Unit(benchmark::kMillisecond);

void CopyProject(benchmark::State& state) {
    const auto list = ProjectOfSize(static_cast<int>(state.range(0)));
    TProjectData& source = *list->Item(0);
    TProjectData copy(nullptr);
    for (auto _ : state) {
        copy.Assign(source);
        benchmark::ClobberMemory();
    }
    SetCounters(state, source);
}
BENCHMARK(CopyProject)->Arg(150)->Arg(2000)->Arg(25000)->Unit(benchmark::kMillisecond);

// What the desktop program asks on every refresh: is the project still as it was saved?
void ModifiedProject(benchmark::State& state) {
    const auto list = ProjectOfSize(static_cast<int>(state.range(0)));
    TProjectData& project = *list->Item(0);
    project.SetModified(false);
    for (auto _ : state) benchmark::DoNotOptimize(project.Modified());
    SetCounters(state, project);
}
BENCHMARK(ModifiedProject)->Arg(150)->Arg(2000)->Arg(25000)->Unit(benchmark::kMillisecond);

void CalculateProject(benchmark::State& state) {
    const auto list = ProjectOfSize(static_cast<int>(state.range(0)));
    TProjectData& project = *list->Item(0);
    for (auto _ : state) {
        RekenProject(project);
        benchmark::ClobberMemory();
    }
    SetCounters(state, project);
}
BENCHMARK(CalculateProject)->Arg(150)->Arg(2000)->Arg(25000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ravelo
