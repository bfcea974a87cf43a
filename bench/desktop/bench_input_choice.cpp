// A choice in the measures grid of the input pane, as the user makes it: stored, the package
// calculated, the detail pane filled again with the effects of every option of both packages
// (the what-if tables), the cost panes filled again, both packages calculated for the result
// grid. "AndPaint" also draws the window as the screen would show it. Targets: 16 ms for the
// terraced house (type 0), 50 ms for the gallery flat (type 4). Wall-clock time: the effects are
// computed on both cores.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/main_window.h"
#include "app/startup.h"
#include "files/project_list.h"
#include "model/project.h"
#include "project/input_choices.h"
#include "views/input_panes.h"

namespace ravelo {
namespace {

TRavelo_MainForm* window = nullptr;

template <TMeasure Measure, int Options, bool Paint>
void ChoiceToResults(benchmark::State& state) {
    auto& detail = *static_cast<TfrmM_Ravelo*>(window->MasterForm(0))->Detail();
    window->Edit("Type referentiewoning", [&state](TOpenComparison& document) {
        return document.SetDwellingType(static_cast<int>(state.range(0)));
    });
    window->OpenCategory(0);
    const TMeasureRow& row = MeasureRowOf(Measure);
    int option = 0;
    for (auto _ : state) {
        option = (option + 1) % Options;
        detail.DataGridComboChange(2, GridRow(row), option);
        if (Paint) window->repaint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ChoiceToResults<TMeasure::RcGevel, 4, false>)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChoiceToResults<TMeasure::Verwarming, 4, false>)->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChoiceToResults<TMeasure::RcGevel, 4, true>)->Name("ChoiceToResultsAndPaint<RcGevel>")->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChoiceToResults<TMeasure::Verwarming, 4, true>)->Name("ChoiceToResultsAndPaint<Verwarming>")->Arg(0)->Arg(4)->ArgName("type")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ravelo

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ravelo::InitializeProgram();
    auto window = std::make_unique<ravelo::TRavelo_MainForm>();
    window->CreatePanes();
    window->show();
    QApplication::processEvents();
    ravelo::window = window.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
