/*
 * Builds the what-if tables. AddTrials lists, per package, each measure row the screen shows and
 * allows editing, with an entry per offered option, and queues one trial for the package as it is
 * plus one per option it does not already hold. RunTrials works the queue on several threads, each
 * with its own TScratchComparison, and writes each result through the pointer its trial carries.
 * FillDifferences then copies the current figures into the options already chosen and derives the
 * EPC and cost differences. TWhatIfTables keeps each package's table with the package state and
 * costs it was made from, and remakes only those that no longer match.
 */
#include "project/whatif.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "core/numbers.h"
#include "project/catalogues.h"
#include "project/presentation.h"
#include "model/project.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

// Half a cent: a cost difference below this counts as no extra cost, including every negative one.
constexpr double kSamePrice = 0.005;

// One calculation to make: an option of a row, or (without a row) the package as it is.
struct TTrial {
    int Package = 0;
    // Null: the trial only takes the package's own figures.
    const TMeasureRow* Row = nullptr;
    int Option = 0;
    std::optional<double> OwnValue;
    // Points into table.Current or an option's Figures, so the vectors holding those must not grow
    // or move once the trial exists.
    TPackageFigures* Result = nullptr;
};

// The rows and options the screen offers the adviser for the package, with room for their figures.
void AddTrials(const TRaveloProject& project, int Idx, TWhatIf& table, std::vector<TTrial>& trials) {
    table.Package = Idx;
    for (const TMeasureRow& row : MeasureRows()) {
        if (!OnScreen(row) || !CanEditMeasure(project, row, Idx)) continue;
        TMeasureEffects effects{&row, {}};
        const std::optional<double> ownValue = StoredOwnValue(project, row, Idx);
        const std::vector<std::string> texts = OfferedOptions(project, row, Idx);
        const std::vector<std::string> shown = OfferedOptionTexts(project, row, Idx);
        // The option the package shows now; it is marked Current and gets no trial of its own.
        const int current = ShownOption(project, row, Idx);
        for (int i = 0; i < int(texts.size()); ++i) {
            // "Eigen waarde" means something only with a value to take.
            if (row.OwnValue && i == kOwnValueOption && !ownValue) continue;
            // Figures stay empty and the deltas 0 until RunTrials and FillDifferences fill them.
            effects.Options.push_back({i, texts[size_t(i)], shown[size_t(i)], {}, 0, 0, i == current});
        }
        table.Measures.push_back(std::move(effects));
    }
    // Filled in only now: the vectors no longer move.
    trials.push_back({Idx, nullptr, 0, std::nullopt, &table.Current});
    // Index is the drop-down number, so a skipped own-value option leaves a gap and an option's
    // position in Options can differ from its Index.
    for (TMeasureEffects& effects : table.Measures)
        for (TOptionEffect& option : effects.Options) {
            // Choosing it again changes nothing: it gets the package's figures.
            if (option.Current) continue;
            // Only the own-value option carries a value into its trial; every other option is
            // tried by its index alone.
            const std::optional<double> ownValue =
                option.Index == kOwnValueOption ? StoredOwnValue(project, *effects.Row, Idx) : std::nullopt;
            trials.push_back({Idx, effects.Row, option.Index, ownValue, &option.Figures});
        }
}

// Each thread takes the next trial on a scratch copy of its own.
void RunTrials(const TRaveloProject& project, const TCostManager& costs, std::vector<TTrial>& trials, unsigned threads) {
    // A copy per thread costs about five trials; a table has dozens of them.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // Never more threads than trials, for example 8 cores and 5 trials give 5; each table queues
    // its Current trial, so at least one thread remains.
    threads = std::min<unsigned>(threads, unsigned(trials.size()));
    // Shared cursor: each increment hands one trial index to exactly one thread.
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        try {
            TScratchComparison scratch(project);
            // Each thread keeps taking indices until it draws one past the end.
            for (size_t t = next++; t < trials.size(); t = next++) {
                TTrial& trial = trials[t];
                if (trial.Row) {
                    *trial.Result = scratch.Try(*trial.Row, trial.Option, trial.Package, costs, trial.OwnValue);
                } else {
                    scratch.Reset(trial.Package);
                    *trial.Result = PackageFigures(scratch.Project(), trial.Package, costs);
                }
            }
        } catch (...) {
            // Only the first failure is kept; moving next to the end makes every thread stop after
            // the trial it is working on.
            const std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
            next = trials.size();
        }
    };
    std::vector<std::thread> helpers;
    // The calling thread works as well, so only threads - 1 helpers are started.
    for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
    // Rethrown only after every helper has joined, so no thread still writes into the tables.
    if (failure) std::rethrow_exception(failure);
}

void FillDifferences(TWhatIf& table) {
    for (TMeasureEffects& effects : table.Measures)
        for (TOptionEffect& option : effects.Options) {
            // A current option takes the package's own figures, so its deltas come out 0.
            if (option.Current) option.Figures = table.Current;
            // Rounded to two decimals: 1.234 against 1.2 gives 0.03.
            option.DeltaEPC = AfrondenDecimalen(option.Figures.EPC - table.Current.EPC, 2);
            // The cost difference is not rounded; kSamePrice absorbs tiny differences where
            // options are ranked.
            option.DeltaKosten = option.Figures.KostenNetto - table.Current.KostenNetto;
        }
}

}  // namespace

const TMeasureEffects* TWhatIf::Find(TMeasure measure) const {
    // The first row with that measure; null when no tried row has it.
    for (const TMeasureEffects& effects : Measures)
        if (effects.Row->Measure == measure) return &effects;
    return nullptr;
}

TWhatIf WhatIf(const TRaveloProject& project, int Idx, const TCostManager& costs, TWhatIfSettings settings) {
    TWhatIf table;
    std::vector<TTrial> trials;
    AddTrials(project, Idx, table, trials);
    RunTrials(project, costs, trials, settings.Threads);
    FillDifferences(table);
    table.PrijzenVolledig = costs.Complete();
    return table;
}

std::array<TWhatIf, kPackageCount> WhatIfBoth(const TRaveloProject& project, const TCostManager& costs,
                                              TWhatIfSettings settings) {
    std::array<TWhatIf, kPackageCount> tables;
    std::vector<TTrial> trials;
    // Both packages' trials share one queue, so the threads are spread over both.
    for (int p = 0; p < kPackageCount; ++p) AddTrials(project, p, tables[size_t(p)], trials);
    RunTrials(project, costs, trials, settings.Threads);
    for (TWhatIf& table : tables) {
        FillDifferences(table);
        table.PrijzenVolledig = costs.Complete();
    }
    return tables;
}

void TWhatIfTables::Update(const TRaveloProject& project, const TCostManager& costs, int only) {
    std::array<bool, kPackageCount> stale{};
    std::array<TObjectState, kPackageCount> states;
    for (int p = 0; p < kPackageCount; ++p) {
        // A package outside only stays not stale, so its table is left as it is.
        if (only >= 0 && p != only) continue;
        TMade& made = FTables[size_t(p)];
        states[size_t(p)] = TObjectState::Of(project.Package(p));
        // Stale when never made, or when the costs or the package's object state differ from those
        // recorded.
        stale[size_t(p)] = !made.Made || !(made.Costs == costs) || !(made.State == states[size_t(p)]);
    }
    // With both stale, a single combined run makes them; otherwise each stale package is made
    // alone.
    if (stale[0] && stale[1]) {
        std::array<TWhatIf, kPackageCount> tables = WhatIfBoth(project, costs, FSettings);
        for (int p = 0; p < kPackageCount; ++p) FTables[size_t(p)].Table = std::move(tables[size_t(p)]);
    } else {
        for (int p = 0; p < kPackageCount; ++p)
            if (stale[size_t(p)]) FTables[size_t(p)].Table = WhatIf(project, p, costs, FSettings);
    }
    // Flags, states and costs are recorded only after the tables were made, so a run that throws
    // leaves every Made flag and recorded state as before.
    for (int p = 0; p < kPackageCount; ++p) {
        if (!stale[size_t(p)]) continue;
        TMade& made = FTables[size_t(p)];
        made.Made = true;
        made.State = std::move(states[size_t(p)]);
        made.Costs = costs;
    }
}

void TWhatIfTables::Clear() {
    // Only the flags drop; the next Update sees both packages as stale and remakes them.
    for (TMade& made : FTables) made.Made = false;
}

const TWhatIf* TWhatIfTables::Table(int Idx) const {
    // An index outside the packages gives null as well.
    return Idx >= 0 && Idx < kPackageCount && FTables[size_t(Idx)].Made ? &FTables[size_t(Idx)].Table : nullptr;
}

bool LowersEpcAtNoExtraCost(const TOptionEffect& option) {
    return option.DeltaEPC < 0 && option.DeltaKosten < kSamePrice;
}

TBestChanges BestChanges(const TWhatIf& table, size_t count) {
    TBestChanges best;
    for (const TMeasureEffects& effects : table.Measures)
        for (const TOptionEffect& option : effects.Options) {
            // Only options that lower the EPC are ranked at all.
            if (option.Current || option.DeltaEPC >= 0) continue;
            // In the other branch DeltaKosten is at least kSamePrice, so no division by zero
            // occurs; for example, -0.10 EPC for 500 euro gives 0.0002 per euro.
            if (LowersEpcAtNoExtraCost(option))
                best.Cheaper.push_back({effects.Row, option, 0});
            else
                best.PerEuro.push_back({effects.Row, option, -option.DeltaEPC / option.DeltaKosten});
        }
    // The stable sort keeps grid order among equal gains.
    std::stable_sort(best.PerEuro.begin(), best.PerEuro.end(),
                     [](const TBestChange& a, const TBestChange& b) { return a.GainPerEuro > b.GainPerEuro; });
    // Largest gain first; of equal gains the one that saves most.
    std::stable_sort(best.Cheaper.begin(), best.Cheaper.end(), [](const TBestChange& a, const TBestChange& b) {
        // DeltaEPC is negative here, so the smaller value is the larger gain.
        if (a.Option.DeltaEPC != b.Option.DeltaEPC) return a.Option.DeltaEPC < b.Option.DeltaEPC;
        return a.Option.DeltaKosten < b.Option.DeltaKosten;
    });
    // Cut after sorting, so the best count remain; a count of 0 empties both lists.
    if (best.PerEuro.size() > count) best.PerEuro.resize(count);
    if (best.Cheaper.size() > count) best.Cheaper.resize(count);
    return best;
}

}  // namespace ravelo
