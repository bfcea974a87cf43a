/*
 * Searches the combinations of the varied measure rows for one package and returns the front of
 * cost against EPC. Optimise checks the request and resolves the rows. It then tries GroupedSearch
 * unless every combination is asked for, and falls back to WalkEvery when the grouped search
 * returns nothing. WalkEvery runs one TWalker per thread; the walkers share a unit counter and a
 * stop flag, each keeps its own front, and the fronts are merged once every thread has finished.
 * Each front point is then rebuilt from the source, and its EPC must equal the one the walk found.
 */
#include "advice/optimiser.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <map>
#include <thread>

#include "calc/driver.h"
#include "core/errors.h"
#include "core/format_settings.h"
#include "costs/cost_comparison.h"
#include "costs/cost_table.h"
#include "project/catalogues.h"
#include "project/cost_choices.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "project/results.h"
#include "advice/grouped_search.h"
#include "advice/optimiser_parts.h"

namespace ravelo {

namespace {

using namespace optimiser;

// Walks the space depth first in grid order, one row per level, applying each option on a scratch
// copy of the comparison and leaving the later rows to the levels below. A row with follow-ups
// starts from the source again (reset, then the levels above re-applied): what the later rows
// were left at by an earlier branch must not survive where they are locked.
class TWalker {
public:
    // Each walker owns its own scratch copy of the source and its own cents table, so threads
    // share only nextUnit and stop. Every combination entry starts locked.
    TWalker(const TRaveloProject& source, const TCostManager& costs, int Idx, std::span<const TMeasureRow* const> rows,
            size_t unitDepth, std::atomic<int64_t>& nextUnit, std::atomic<bool>& stop)
        : FScratch(source), FCents(costs, AreaRatios(source, Idx)), FIdx(Idx), FRows(rows), FUnitDepth(unitDepth), FNextUnit(nextUnit),
          FStop(stop) {
        FCombination.fill(kLocked);
    }

    // Counts the units without calculating: the walk above the unit depth.
    int64_t CountUnits() {
        // With FCounting set, no node at the unit depth counts as this walker's, so the walk only
        // numbers the units and calculates nothing.
        FCounting = true;
        Start();
        Walk(0);
        FCounting = false;
        return FUnit;
    }
    void Run() {
        // Every walker numbers the units in the same walk order, but descends only into the unit
        // it has claimed. Each new claim is larger than the last and so is never behind FUnit,
        // which means every unit is walked exactly once. With two walkers, A claims 0 and B claims
        // 1; whichever finishes first claims 2.
        FUnit = 0;
        FMine = FNextUnit.fetch_add(1);
        Start();
        Walk(0);
    }
    const TFront& Front() const { return FFront; }
    int64_t Leaves() const { return FLeaves; }
    std::atomic<int64_t> UnitsDone{0};

private:
    TRaveloProject& Project() { return FScratch.Project(); }
    void Start() {
        Project();
        FScratch.Reset(FIdx);
    }
    // Re-applies the options chosen at the levels above depth onto a fresh reset, skipping rows
    // left locked.
    void Restart(size_t depth) {
        Start();
        for (size_t k = 0; k < depth; ++k)
            if (FCombination[k] != kLocked) ApplyMeasureChoice(Project(), *FRows[k], FCombination[k], FIdx);
    }

    void Walk(size_t depth) {
        // Once stop is set, the walk unwinds and the fronts keep only what was found so far.
        if (FStop.load(std::memory_order_relaxed)) return;
        if (depth == FUnitDepth) {
            const bool mine = !FCounting && FUnit == FMine;
            ++FUnit;
            if (!mine) return;
            FMine = FNextUnit.fetch_add(1);
            WalkUnit(depth);
            UnitsDone.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        WalkUnit(depth);
    }

    void WalkUnit(size_t depth) {
        if (depth == FRows.size()) return Leaf();
        const TMeasureRow& row = *FRows[depth];
        // The count is taken from the scratch project as it now stands, so options chosen higher
        // up can shrink it. With zero options the row stays locked and is left out of the package.
        const int options = OptionCount(row, Project().Choices(FIdx));
        if (options == 0) {
            FCombination[depth] = kLocked;
            return Walk(depth + 1);
        }
        for (int i = 0; i < options && !FStop.load(std::memory_order_relaxed); ++i) {
            // A row with follow-ups restarts before each option, so settings from the previous
            // option's subtree do not carry over.
            if (row.FollowUps) Restart(depth);
            ApplyMeasureChoice(Project(), row, i, FIdx);
            FCombination[depth] = int8_t(i);
            Walk(depth + 1);
        }
        // Set back to locked on the way up, so a later leaf never records a stale option for this
        // level.
        FCombination[depth] = kLocked;
    }

    void Leaf() {
        TRaveloProject& project = Project();
        project.Calculate(FIdx);
        ++FLeaves;
        // The cost comes from the package's choices and the EPC from a full calculation; the
        // combination is stored so the package can be rebuilt later.
        FFront.Add(FCents.Cents(project.Choices(FIdx)), PackageResult(project.Package(FIdx)).EPC, FCombination);
    }

    TScratchComparison FScratch;
    TCentsTable FCents;
    int FIdx;
    std::span<const TMeasureRow* const> FRows;
    size_t FUnitDepth;
    std::atomic<int64_t>& FNextUnit;
    std::atomic<bool>& FStop;
    bool FCounting = false;
    int64_t FUnit = 0, FMine = 0, FLeaves = 0;
    TCombination FCombination{};
    TFront FFront;
};

// Yields (key, option) pairs in row order and leaves out locked rows, which is the same order the
// walk applied them in.
std::vector<std::pair<TKey, int>> KeuzesOf(const TCombination& combination, std::span<const TMeasureRow* const> rows) {
    std::vector<std::pair<TKey, int>> keuzes;
    for (size_t k = 0; k < rows.size(); ++k)
        if (combination[k] != kLocked) keuzes.emplace_back(rows[k]->Key, combination[k]);
    return keuzes;
}

// The units of work: the nodes of the first levels, enough of them that both cores stay busy to
// the end and progress moves smoothly.
size_t UnitDepth(const TRaveloProject& source, int Idx, std::span<const TMeasureRow* const> rows, int threads) {
    const TPackageChoices choices = source.Choices(Idx);
    double nodes = 1;
    size_t depth = 0;
    while (depth < rows.size() && nodes < 64.0 * threads) nodes *= double(rows[depth++]->All(choices).size());
    return depth;
}

// Every reachable combination calculated: the answer when the grouped search's premise fails.
TFront WalkEvery(const TRaveloProject& source, const TCostManager& costs, int Idx,
                 std::span<const TMeasureRow* const> rows, int threads, const TOptimiseProgress& progress,
                 TOptimiseResult& result) {
    const size_t unitDepth = UnitDepth(source, Idx, rows, threads);
    std::atomic<int64_t> nextUnit{0};
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<TWalker>> walkers;
    for (int t = 0; t < threads; ++t)
        walkers.push_back(std::make_unique<TWalker>(source, costs, Idx, rows, unitDepth, nextUnit, stop));
    // Counted on the first walker before any thread starts; Run resets that walker's scratch and
    // its unit number.
    const int64_t units = walkers[0]->CountUnits();

    // A progress callback that returns false cancels the search, even before it has started.
    if (progress && !progress(0.0)) stop = true;
    std::vector<std::future<void>> running;
    for (auto& walker : walkers) running.push_back(std::async(std::launch::async, [&walker] { walker->Run(); }));
    const auto unitsDone = [&] {
        int64_t done = 0;
        for (const auto& walker : walkers) done += walker->UnitsDone.load(std::memory_order_relaxed);
        return done;
    };
    for (auto& run : running) {
        // Polls every 50 ms and reports units done over units counted; a count of zero reports 0.
        while (run.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (progress && !stop && !progress(units ? double(unitsDone()) / double(units) : 0.0)) stop = true;
    }
    std::exception_ptr failure;
    // Every future is waited on before any error is rethrown, so no thread still uses the walkers
    // when they are destroyed; the first error wins.
    for (auto& run : running) {
        try {
            run.get();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    result.Cancelled = stop;

    TFront front;
    for (const auto& walker : walkers) {
        front.Merge(walker->Front());
        result.Doorgerekend += walker->Leaves();
    }
    // After a cancellation, this is the number calculated before the stop.
    result.Combinaties = result.Doorgerekend;  // every reachable combination is calculated
    return front;
}

}  // namespace

std::vector<TKey> DefaultVariedKeys() {
    std::vector<TKey> keys;
    for (const TMeasureRow& row : MeasureRows())
        if (row.Optimiser != TOptimiserRole::NotVaried) keys.push_back(row.Key);
    return keys;
}

std::vector<const TMeasureRow*> VariedRows(const std::vector<TKey>& keys) {
    for (TKey key : keys) {
        const TMeasureRow* row = FindMeasureRow(KeyName(key));
        // All keys are checked before any row is collected. The rows come back in MeasureRows
        // order, not request order, and a duplicated key yields its row only once.
        if (!row || row->Optimiser == TOptimiserRole::NotVaried)
            throw EChoiceError(Format("%s is geen maatregel die de optimalisatie kan variëren.",
                                      std::string(KeyName(key)).c_str()));
    }
    std::vector<const TMeasureRow*> rows;
    for (const TMeasureRow& row : MeasureRows())
        if (std::find(keys.begin(), keys.end(), row.Key) != keys.end()) rows.push_back(&row);
    return rows;
}

void ApplyKeuzes(TRaveloProject& project, const std::vector<std::pair<TKey, int>>& keuzes, int Idx) {
    for (const auto& [key, option] : keuzes) {
        const TMeasureRow* row = FindMeasureRow(KeyName(key));
        if (!row) throw EChoiceError(Format("%s is geen maatregel.", std::string(KeyName(key)).c_str()));
        ApplyMeasureChoice(project, *row, option, Idx);
    }
}

TOptimiseResult Optimise(const TRaveloProject& source, const TCostManager& costs, const TOptimiseRequest& request,
                         const TOptimiseProgress& progress) {
    // Only the reference package and the choice package can be optimised.
    if (request.Package != kReferencePackage && request.Package != kChoicePackage)
        throw EChoiceError(Format("Pakket %d bestaat niet (0 of 1).", request.Package));
    // Without heated area the chain stops and every EPC reads 0: nothing to weigh.
    if (!HeeftVerwarmdeOppervlakte(source.Package(request.Package)))
        throw EEpgError("Het pakket heeft geen verwarmde gebruiksoppervlakte; er valt niets te optimaliseren.");
    const std::vector<const TMeasureRow*> rows = VariedRows(request.Vary.empty() ? DefaultVariedKeys() : request.Vary);
    const int threads =
        request.Threads > 0 ? request.Threads : std::max(1, int(std::thread::hardware_concurrency()));

    TOptimiseResult result;
    TFront front;
    std::optional<TGroupedOutcome> grouped;
    if (!request.TryEveryCombination)
        grouped = GroupedSearch(source, costs, request.Package, rows, threads, progress, result.FullWalkReason);
    else
        result.FullWalkReason = "gevraagd";
    if (grouped) {
        front = std::move(grouped->Front);
        result.Combinaties = grouped->Combinaties;
        result.Doorgerekend = grouped->Doorgerekend;
        result.Cancelled = grouped->Cancelled;
    } else {
        front = WalkEvery(source, costs, request.Package, rows, threads, progress, result);
    }

    // The packages reported are made again from the source, as the screen would make them; their
    // EPC must be what the walk found, or the walk's shortcut in applying choices was not safe.
    TScratchComparison scratch(source);
    for (const auto& [cents, point] : front.Points()) {
        TOptimisedPackage package{KeuzesOf(point.Combination, rows), {}};
        // Each package starts from a fresh reset, so no choice from the previous point carries
        // over.
        scratch.Reset(request.Package);
        ApplyKeuzes(scratch.Project(), package.Keuzes, request.Package);
        package.Figures = PackageFigures(scratch.Project(), request.Package, costs);
        // Compared for exact equality. The walk applied the choices incrementally on shared state,
        // while this rebuild applies them in one pass from the source.
        if (package.Figures.EPC != point.EPC)
            throw EAssertionFailed("Optimalisatie: de EPC van een pakket hangt af van de volgorde van de keuzes.");
        result.Front.push_back(std::move(package));
    }
    for (const TOptimisedPackage& package : result.Front)
        if (package.Figures.EPC <= request.TargetEPC) {
            result.Beste = package;
            break;
        }
    // Completion is reported only when the search was not cancelled.
    if (progress && !result.Cancelled) progress(1.0);
    return result;
}

}  // namespace ravelo
