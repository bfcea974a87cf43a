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

namespace ravelo {

namespace {

constexpr size_t kMaxRows = 20;
// A combination: the option of each varied row in grid order; -1 where the row is locked.
using TCombination = std::array<int8_t, kMaxRows>;
constexpr int kLocked = -1;

// The net cost is RoundToCents(bruto * 1.19 - subsidy) with bruto a sum of amounts in whole
// cents. Distinct sums differ by at least a cent, so by at least 1.19 cents after VAT: the net cost
// rises strictly with the sum, and the sum in cents orders and ties packages exactly as it does.
class TCentsTable {
public:
    // The ratios of the dwelling's areas to the template's (the geometry stays while optimising).
    TCentsTable(const TCostManager& costs, const TAreaRatios& ratios) : FCosts(costs), FRatios(ratios) {}
    int64_t Cents(const TPackageChoices& choices) {
        const int type = choices.Index(TKey::BuildingType);
        int64_t sum = 0;
        for (const TMeasureRow& row : MeasureRows()) {
            if (!row.Cost) continue;
            const std::optional<TCostBlock> block = row.Cost->Block(choices);
            if (!block) continue;
            sum += Amount(*block, choices.Index(row.Cost->OptionKey), type, FRatios[size_t(row.Cost->Area)]);
        }
        return sum;
    }

private:
    static constexpr int kSlots = 32;
    // A block belongs to one row, so to one area: its slots hold the scaled amounts.
    int64_t Amount(TCostBlock block, int option, int type, double ratio) {
        const auto price = [&] {
            return std::llround(RoundToCents(FCosts.getPrijs(block, option, type) * ratio) * 100.0);
        };
        if (option < 0 || option >= kSlots || block.FirstRow < 0) return price();
        const size_t slot = size_t(block.FirstRow) * kSlots + size_t(option);
        if (slot >= FAmounts.size()) FAmounts.resize(slot + 1, -1);
        if (FAmounts[slot] < 0) FAmounts[slot] = price();
        return FAmounts[slot];
    }
    const TCostManager& FCosts;
    TAreaRatios FRatios;
    std::vector<int64_t> FAmounts;  // -1: not yet looked up (the table holds no negative prices)
};

struct TPoint {
    double EPC;
    TCombination Combination;
};

// Ties of one (EPC, cost) point go to the lower options in grid order.
bool Earlier(const TCombination& a, const TCombination& b) { return a < b; }

// The staircase of points no other beats: by rising cost, strictly falling EPC.
class TFront {
public:
    void Add(int64_t cents, double epc, const TCombination& combination) {
        auto next = FPoints.upper_bound(cents);
        if (next != FPoints.begin()) {
            auto cheaper = std::prev(next);  // the lowest EPC at this cost or below
            if (cheaper->second.EPC < epc) return;
            if (cheaper->second.EPC == epc) {
                if (cheaper->first < cents) return;
                if (Earlier(cheaper->second.Combination, combination)) return;
                cheaper->second.Combination = combination;
                return;
            }
        }
        auto [at, inserted] = FPoints.insert_or_assign(cents, TPoint{epc, combination});
        (void)inserted;
        auto dominated = std::next(at);
        while (dominated != FPoints.end() && dominated->second.EPC >= epc) dominated = FPoints.erase(dominated);
    }
    void Merge(const TFront& other) {
        for (const auto& [cents, point] : other.FPoints) Add(cents, point.EPC, point.Combination);
    }
    const std::map<int64_t, TPoint>& Points() const { return FPoints; }

private:
    std::map<int64_t, TPoint> FPoints;
};

// Walks the space depth first in grid order, one row per level, applying each option on a scratch
// copy of the comparison and leaving the later rows to the levels below. A row with follow-ups
// starts from the source again (reset, then the levels above re-applied): what the later rows
// were left at by an earlier branch must not survive where they are locked.
class TWalker {
public:
    TWalker(const TRaveloProject& source, const TCostManager& costs, int Idx, std::span<const TMeasureRow* const> rows,
            size_t unitDepth, std::atomic<int64_t>& nextUnit, std::atomic<bool>& stop)
        : FScratch(source), FCents(costs, AreaRatios(source, Idx)), FIdx(Idx), FRows(rows), FUnitDepth(unitDepth), FNextUnit(nextUnit),
          FStop(stop) {
        FCombination.fill(kLocked);
    }

    // Counts the units without calculating: the walk above the unit depth.
    int64_t CountUnits() {
        FCounting = true;
        Start();
        Walk(0);
        FCounting = false;
        return FUnit;
    }
    void Run() {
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
    void Restart(size_t depth) {
        Start();
        for (size_t k = 0; k < depth; ++k)
            if (FCombination[k] != kLocked) ApplyMeasureChoice(Project(), *FRows[k], FCombination[k], FIdx);
    }

    void Walk(size_t depth) {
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
        const TPackageChoices choices = Project().Choices(FIdx);
        if (row.Editable && !row.Editable(choices)) {
            FCombination[depth] = kLocked;
            return Walk(depth + 1);
        }
        int options = int(row.Offered(choices).size());
        if (row.OwnValue) options = std::min(options, kOwnValueOption);
        for (int i = 0; i < options && !FStop.load(std::memory_order_relaxed); ++i) {
            if (row.FollowUps) Restart(depth);
            ApplyMeasureChoice(Project(), row, i, FIdx);
            FCombination[depth] = int8_t(i);
            Walk(depth + 1);
        }
        FCombination[depth] = kLocked;
    }

    void Leaf() {
        TRaveloProject& project = Project();
        project.Calculate(FIdx);
        ++FLeaves;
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

}  // namespace

std::vector<TKey> DefaultVariedKeys() {
    std::vector<TKey> keys;
    for (const TMeasureRow& row : MeasureRows())
        if (row.Row > 0 && row.Measure != TMeasure::Orientatie) keys.push_back(row.Key);
    return keys;
}

std::vector<const TMeasureRow*> VariedRows(const std::vector<TKey>& keys) {
    for (TKey key : keys) {
        const TMeasureRow* row = FindMeasureRow(KeyName(key));
        if (!row || row->Row == 0 || row->Measure == TMeasure::Orientatie)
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
    if (request.Package != kReferencePackage && request.Package != kChoicePackage)
        throw EChoiceError(Format("Pakket %d bestaat niet (0 of 1).", request.Package));
    // Without heated area the chain stops and every EPC reads 0: nothing to weigh.
    if (!HeeftVerwarmdeOppervlakte(source.Package(request.Package)))
        throw EEpgError("Het pakket heeft geen verwarmde gebruiksoppervlakte; er valt niets te optimaliseren.");
    const std::vector<const TMeasureRow*> rows = VariedRows(request.Vary.empty() ? DefaultVariedKeys() : request.Vary);
    const int threads =
        request.Threads > 0 ? request.Threads : std::max(1, int(std::thread::hardware_concurrency()));
    const size_t unitDepth = UnitDepth(source, request.Package, rows, threads);

    std::atomic<int64_t> nextUnit{0};
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<TWalker>> walkers;
    for (int t = 0; t < threads; ++t)
        walkers.push_back(std::make_unique<TWalker>(source, costs, request.Package, rows, unitDepth, nextUnit, stop));
    const int64_t units = walkers[0]->CountUnits();

    if (progress && !progress(0.0)) stop = true;
    std::vector<std::future<void>> running;
    for (auto& walker : walkers) running.push_back(std::async(std::launch::async, [&walker] { walker->Run(); }));
    TOptimiseResult result;
    const auto unitsDone = [&] {
        int64_t done = 0;
        for (const auto& walker : walkers) done += walker->UnitsDone.load(std::memory_order_relaxed);
        return done;
    };
    for (auto& run : running) {
        while (run.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (progress && !stop && !progress(units ? double(unitsDone()) / double(units) : 0.0)) stop = true;
    }
    std::exception_ptr failure;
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
    result.Combinaties = result.Doorgerekend;  // every reachable combination is calculated

    // The packages reported are made again from the source, as the screen would make them; their
    // EPC must be what the walk found, or the walk's shortcut in applying choices was not safe.
    TScratchComparison scratch(source);
    for (const auto& [cents, point] : front.Points()) {
        TOptimisedPackage package{KeuzesOf(point.Combination, rows), {}};
        scratch.Reset(request.Package);
        ApplyKeuzes(scratch.Project(), package.Keuzes, request.Package);
        package.Figures = PackageFigures(scratch.Project(), request.Package, costs);
        if (package.Figures.EPC != point.EPC)
            throw EAssertionFailed("Optimalisatie: de EPC van een pakket hangt af van de volgorde van de keuzes.");
        result.Front.push_back(std::move(package));
    }
    for (const TOptimisedPackage& package : result.Front)
        if (package.Figures.EPC <= request.TargetEPC) {
            result.Beste = package;
            break;
        }
    if (progress && !result.Cancelled) progress(1.0);
    return result;
}

}  // namespace ravelo
