#include "advice/grouped_search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <random>

#include "calc/energy_performance.h"
#include "calc/ground_source.h"
#include "core/format_settings.h"
#include "model/project.h"
#include "project/comparison.h"
#include "project/cost_choices.h"
#include "project/ravelo_project.h"

namespace ravelo::optimiser {

namespace {

constexpr const char* kBeyondUse = "eigen productie boven eigen gebruik";
constexpr const char* kFactorPerLeaf = "bronfactor hangt van het blad af";

constexpr size_t kMaxGroups = 4;
constexpr size_t kMaxGroupOptions = 8;
constexpr size_t kMaxFree = 6;

// Primary energy is known to rounding; the bound on how far a sum of parts may stray from the
// chain's own figure is kept far above that.
constexpr double kRelativeSlack = 1e-8;

// The EPC in whole cents that a primary energy can give at most and at least, given the
// chain's rounding up to the cent (through text, so a hair either way).
int CentsLow(double rawEPC) {
    const double q = rawEPC * 100.0;
    return int(std::ceil(q - std::fabs(q) * 1e-12 - 1e-9));
}
int CentsHigh(double rawEPC) {
    const double q = rawEPC * 100.0;
    return int(std::ceil(q + std::fabs(q) * 1e-12 + 1e-9));
}
int EPCCents(double epc) { return int(std::llround(epc * 100.0)); }

// Packages no other surely beats: points (cents, highest EPC it may have) with rising cost and
// strictly falling EPC. A package whose lowest possible EPC is not below some cheaper point's
// highest, or above an equally cheap one's, cannot be on the front.
class TStaircase {
public:
    bool Dominated(int64_t cents, int lo) const {
        auto at = std::upper_bound(FPoints.begin(), FPoints.end(), cents, ByCents);
        if (at == FPoints.begin()) return false;
        --at;
        if (at->second < lo) return true;
        if (at->first < cents) return at->second <= lo;
        return at != FPoints.begin() && std::prev(at)->second <= lo;
    }
    void Insert(int64_t cents, int hi) {
        auto at = std::upper_bound(FPoints.begin(), FPoints.end(), cents, ByCents);
        if (at != FPoints.begin() && std::prev(at)->second <= hi) return;
        auto from = std::lower_bound(FPoints.begin(), FPoints.end(), std::pair<int64_t, int>{cents, INT32_MIN});
        auto to = from;
        while (to != FPoints.end() && to->second >= hi) ++to;
        FPoints.insert(FPoints.erase(from, to), {cents, hi});
    }
    void Merge(const TStaircase& other) {
        for (const auto& [cents, hi] : other.FPoints) Insert(cents, hi);
    }

private:
    static bool ByCents(int64_t cents, const std::pair<int64_t, int>& point) { return cents < point.first; }
    std::vector<std::pair<int64_t, int>> FPoints;
};

struct TCandidate {
    int64_t Cents;
    int Lo, Hi;  // the EPC it may have, in cents
    TCombination Combination;
};

// Where the chain bends, a part is calculated in forced modes, between which the package's primary
// energy lies: the ground-source factor at its lowest and highest; own use of own production as all
// the small producers' production and as all the electricity used (it is the smaller of the two,
// so the primary energy is the larger of the two sums). Modes by factor, then by own use.
struct TMode {
    double Bodem = 0;  // 0: as calculated
    TVastEigenGebruik Gebruik = TVastEigenGebruik::Berekend;
};
constexpr size_t kMaxModes = 4;
using TEnergies = std::array<double, kMaxModes>;

// One combination of the free rows, against their first: per mode the change of primary energy and
// the change of cost.
struct TFreeEntry {
    TEnergies Energy{};
    int64_t Cents = 0;
    double Production = 0;  // own electricity counted towards own use
    std::array<int8_t, kMaxFree> Options{};
};

struct TContext {
    std::vector<TFreeEntry> Entries;
    std::vector<uint32_t> Kept;  // entries no other entry of the context beats at every leaf
};

// An entry goes when another of the same context is surely better at every leaf and costs less,
// or the same with lower options (a tie would go to it). With forced modes the leaf decides which
// mode holds, so all stay.
void Keep(TContext& context, bool modes, double slack) {
    context.Kept.clear();
    const std::vector<TFreeEntry>& e = context.Entries;
    for (uint32_t i = 0; i < e.size(); ++i) {
        bool beaten = false;
        for (uint32_t j = 0; j < e.size() && !modes && !beaten; ++j) {
            if (j == i || e[j].Cents > e[i].Cents) continue;
            if (!(e[j].Energy[0] < e[i].Energy[0] - 2.0 * slack)) continue;
            beaten = e[j].Cents < e[i].Cents || j < i;  // entries come in grid order
        }
        if (!beaten) context.Kept.push_back(i);
    }
}

// One option of the heat generation (or the package's own when it does not vary).
struct TOuter {
    int Option = kLocked;
    // The ground-source factor forced low and high only when regeneration decides it in a run of
    // the table; own use forced both ways when production may reach use.
    std::vector<TMode> Modes{TMode{}};
    size_t UseModes = 1;
    bool Regenerated() const { return Modes[0].Bodem > 0; }
    // The lowest and highest primary energy a package may have, from its sums per mode.
    std::pair<double, double> Range(const TEnergies& e) const {
        const auto atFactor = [&](size_t b) { return *std::max_element(e.begin() + b, e.begin() + b + UseModes); };
        double low = atFactor(0), high = low;
        for (size_t b = UseModes; b < Modes.size(); b += UseModes) {
            low = std::min(low, atFactor(b));
            high = std::max(high, atFactor(b));
        }
        return {low, high};
    }
    std::array<int, kMaxGroups> GroupCounts{};  // 0: the state locks the row
    std::array<int, kMaxFree> FreeCounts{};
    std::vector<TContext> Contexts;  // by group options, the first group varying slowest
    int ContextCount() const {
        int n = 1;
        for (int count : GroupCounts) n *= std::max(1, count);
        return n;
    }
};

// What a leaf's runs found: its primary energy per mode and cost with every group at its first
// option, and per group and option the change of both.
struct TLeafParts {
    TEnergies Base{};
    int64_t BaseCents = 0;
    std::array<std::array<TEnergies, kMaxGroupOptions>, kMaxGroups> Energy{};
    std::array<std::array<int64_t, kMaxGroupOptions>, kMaxGroups> Cents{};
};

struct TShared {
    std::atomic<bool> Stop{false};
    std::atomic<int64_t> NextUnit{0};
    std::mutex Lock;
    std::string Why;
    void Fail(std::string why) {
        std::lock_guard<std::mutex> guard(Lock);
        if (Why.empty()) Why = std::move(why);
        Stop = true;
    }
    bool Failed() {
        std::lock_guard<std::mutex> guard(Lock);
        return !Why.empty();
    }
};

struct TLayout {
    std::span<const TMeasureRow* const> Rows;
    int Idx = 0;
    std::optional<size_t> Outer;
    std::vector<size_t> Leaf, Group, Free;  // indexes into Rows, grid order
    size_t UnitDepth = 0;                   // of the leaf rows
};

class TWorker {
public:
    TWorker(const TRaveloProject& source, const TCostManager& costs, const TLayout& layout, TShared& shared,
            bool useModes)
        : FScratch(source), FCents(costs, AreaRatios(source, layout.Idx)), FLayout(layout), FShared(shared),
          FUseModes(useModes) {}

    int64_t Runs() const { return FRuns; }
    double Largest() const { return FLargest; }
    double LargestProduction() const { return FLargestProduction; }
    double LargestFreeProduction() const { return FLargestFreeProduction; }
    double Appliances() const { return FAppliances; }
    int64_t Combinations() const { return FCombinations; }
    std::atomic<int64_t> UnitsDone{0};
    const TStaircase& Stairs() const { return FStairs; }
    std::vector<TCandidate>& Candidates() { return FCandidates; }

    // The table of the free rows for one heat generation, at its first leaf, and its modes. The
    // same table at the last leaf must give the same changes, and the groups must add up at both.
    void Tabulate(TOuter& outer) {
        Prepare(outer);
        ApplyLeaf(false);
        for (size_t g = 0; g < FLayout.Group.size(); ++g) outer.GroupCounts[g] = Count(FLayout.Group[g]);
        for (size_t f = 0; f < FLayout.Free.size(); ++f) outer.FreeCounts[f] = Count(FLayout.Free[f]);
        for (size_t g = 0; g < FLayout.Group.size(); ++g)
            if (outer.GroupCounts[g] > int(kMaxGroupOptions)) return FShared.Fail("te veel opties in een groep");
        bool regenerated = false;
        std::vector<TContext> first = TableHere(outer, regenerated);
        Prepare(outer);
        ApplyLeaf(true);
        if (!SameOptions(outer)) return;
        std::vector<TContext> last = TableHere(outer, regenerated);
        if (FShared.Stop) return;

        const double slack = kRelativeSlack * 4.0 * FLargest;
        const auto near = [&](double a, double b) { return std::fabs(a - b) <= 2.0 * slack; };
        for (const std::vector<TContext>* table : {&first, &last}) {
            const std::vector<TContext>& t = *table;
            const double none = t[0].Entries[0].Energy[0];
            for (int c = 0; c < outer.ContextCount(); ++c) {
                const std::array<int, kMaxGroups> options = ContextOptions(outer, c);
                double sum = none;
                for (size_t g = 0; g < FLayout.Group.size(); ++g) {
                    if (options[g] <= 0) continue;
                    std::array<int, kMaxGroups> alone{};
                    alone[g] = options[g];
                    sum += t[size_t(ContextIndex(outer, alone))].Entries[0].Energy[0] - none;
                }
                if (!near(t[size_t(c)].Entries[0].Energy[0], sum)) return FShared.Fail("groepen tellen niet op");
            }
        }
        const std::vector<TMode> modes = TableModes();
        for (size_t c = 0; c < first.size(); ++c) {
            const std::vector<TFreeEntry>& a = first[c].Entries;
            const std::vector<TFreeEntry>& b = last[c].Entries;
            for (size_t e = 0; e < a.size(); ++e)
                for (size_t m = 0; m < modes.size(); ++m)
                    if (!near(a[e].Energy[m] - a[0].Energy[m], b[e].Energy[m] - b[0].Energy[m]) ||
                        a[e].Cents - a[0].Cents != b[e].Cents - b[0].Cents)
                        return FShared.Fail("vrije rijen tellen niet overal even zwaar");
        }
        for (TContext& context : first) {
            const TFreeEntry base = context.Entries.front();
            for (TFreeEntry& e : context.Entries) {
                for (size_t m = 0; m < modes.size(); ++m) e.Energy[m] -= base.Energy[m];
                e.Cents -= base.Cents;
                e.Production -= base.Production;
                FLargestFreeProduction = std::max(FLargestFreeProduction, e.Production);
            }
        }
        outer.Contexts = std::move(first);
        // Without regeneration the forced factor never acted: the first half of the modes, unforced.
        outer.UseModes = FUseModes ? 2 : 1;
        outer.Modes = modes;
        if (!regenerated) {
            outer.Modes.resize(outer.UseModes);
            for (TMode& mode : outer.Modes) mode.Bodem = 0;
        }
    }

    // Counts the units of the leaf walk without calculating.
    int64_t CountUnits(const std::vector<TOuter>& outers) {
        FCounting = true;
        FUnit = 0;
        for (const TOuter& outer : outers) {
            Prepare(outer);
            WalkLeaves(outer, 0);
        }
        FCounting = false;
        return FUnit;
    }

    void Run(const std::vector<TOuter>& outers, double slack, double factor, int64_t sampleEvery) {
        FSlack = slack;
        FFactor = factor;
        FSampleEvery = sampleEvery;
        FUnit = 0;
        FMine = FShared.NextUnit.fetch_add(1);
        for (const TOuter& outer : outers) {
            if (FShared.Stop) return;
            Prepare(outer);
            WalkLeaves(outer, 0);
        }
    }

    // The package of a combination made afresh from the source, in grid order, as the screen makes it.
    void Exact(const TCandidate& candidate, TFront& front) {
        ResetPackage();
        for (size_t k = 0; k < FLayout.Rows.size(); ++k)
            if (candidate.Combination[k] != kLocked)
                ApplyMeasureChoice(Project(), *FLayout.Rows[k], candidate.Combination[k], FLayout.Idx);
        Project().Calculate(FLayout.Idx);
        ++FRuns;
        const int64_t cents = FCents.Cents(Project().Choices(FLayout.Idx));
        const int epc = EPCCents(Package().EPC);
        if (cents != candidate.Cents || epc < candidate.Lo || epc > candidate.Hi)
            return FShared.Fail(Format("pakket buiten de voorspelde EPC (%d, verwacht %d-%d) of kosten", epc,
                                       candidate.Lo, candidate.Hi));
        front.Add(cents, Package().EPC, candidate.Combination);
    }

    // Keeps the candidates no point of the staircase beats.
    static void Filter(std::vector<TCandidate>& candidates, const TStaircase& stairs) {
        std::erase_if(candidates, [&](const TCandidate& c) { return stairs.Dominated(c.Cents, c.Lo); });
    }

private:
    TRaveloProject& Project() { return FScratch.Project(); }
    TProjectData& Package() { return FScratch.Project().Package(FLayout.Idx); }
    int Count(size_t row) { return OptionCount(*FLayout.Rows[row], Project().Choices(FLayout.Idx)); }
    void Apply(size_t row, int option) {
        ApplyMeasureChoice(Project(), *FLayout.Rows[row], option, FLayout.Idx);
        FCombination[row] = int8_t(option);
    }

    double Run(const TMode& mode) {
        TProjectData& package = Package();
        package.VasteBodemFactor = mode.Bodem;
        package.VastEigenGebruik = mode.Gebruik;
        Project().Calculate(FLayout.Idx);
        ++FRuns;
        FLargest = std::max(FLargest, std::fabs(package.EPTot));
        // Own production counts in full only below own use; beyond it the credit bends and the
        // parts no longer add up.
        const double use = package.EEPus.GetWaarde(edElektr_0) + package.EnEPusEl;
        if (!FUseModes && package.EprusEl > 0 && package.EprusEl >= use) FShared.Fail(kBeyondUse);
        if (package.EprusEl >= kMaxEigenGebruik) FShared.Fail("eigen gebruik op zijn grens");
        FLargestProduction = std::max(FLargestProduction, package.EprusEl);
        FAppliances = package.EnEPusEl;
        if (FReferenceAdm == 0) FReferenceAdm = package.EPadmTot;
        if (package.EPadmTot != FReferenceAdm) FShared.Fail("toelaatbaar primair energiegebruik verschilt");
        return package.EPTot;
    }

    // The leaf's primary energy per mode and cost with these group options.
    std::pair<TEnergies, int64_t> Sum(const TOuter& outer, const TLeafParts& parts,
                                      const std::array<int, kMaxGroups>& options) const {
        TEnergies sum = parts.Base;
        int64_t cents = parts.BaseCents;
        for (size_t g = 0; g < FLayout.Group.size(); ++g) {
            if (options[g] <= 0) continue;
            for (size_t m = 0; m < outer.Modes.size(); ++m) sum[m] += parts.Energy[g][size_t(options[g])][m];
            cents += parts.Cents[g][size_t(options[g])];
        }
        return {sum, cents};
    }

    // Whether this leaf offers the group and free options the table was made with.
    bool SameOptions(const TOuter& outer) {
        for (size_t g = 0; g < FLayout.Group.size(); ++g)
            if (Count(FLayout.Group[g]) != outer.GroupCounts[g]) {
                FShared.Fail("groepsopties verschillen per blad");
                return false;
            }
        for (size_t f = 0; f < FLayout.Free.size(); ++f)
            if (Count(FLayout.Free[f]) != outer.FreeCounts[f]) {
                FShared.Fail("vrije opties verschillen per blad");
                return false;
            }
        return true;
    }

    int ContextIndex(const TOuter& outer, const std::array<int, kMaxGroups>& options) const {
        int index = 0;
        for (size_t g = 0; g < FLayout.Group.size(); ++g) index = index * std::max(1, outer.GroupCounts[g]) + std::max(0, options[g]);
        return index;
    }
    std::array<int, kMaxGroups> ContextOptions(const TOuter& outer, int context) const {
        std::array<int, kMaxGroups> options{};
        for (size_t g = FLayout.Group.size(); g-- > 0;) {
            const int radix = std::max(1, outer.GroupCounts[g]);
            options[g] = context % radix;
            context /= radix;
        }
        return options;
    }

    // The modes of the tables: the factor low and high, each with own use as calculated or forced
    // both ways.
    std::vector<TMode> TableModes() const {
        std::vector<TMode> modes;
        for (double bodem : {kBodemFactorLaag, kBodemFactorHoog}) {
            if (FUseModes) {
                modes.push_back({bodem, TVastEigenGebruik::Productie});
                modes.push_back({bodem, TVastEigenGebruik::Gebruik});
            } else {
                modes.push_back({bodem, TVastEigenGebruik::Berekend});
            }
        }
        return modes;
    }

    // Every leaf row at its first or last option, in walking order.
    void ApplyLeaf(bool last) {
        for (size_t row : FLayout.Leaf) {
            const int options = Count(row);
            if (options > 0) Apply(row, last ? options - 1 : 0);
        }
    }

    // Per context of the groups, every combination of the free rows at this leaf, in the modes of
    // the tables; absolute figures.
    std::vector<TContext> TableHere(const TOuter& outer, bool& regenerated) {
        std::vector<TContext> table(size_t(outer.ContextCount()));
        const std::vector<TMode> modes = TableModes();
        for (int c = 0; c < outer.ContextCount(); ++c) {
            const std::array<int, kMaxGroups> options = ContextOptions(outer, c);
            for (size_t g = 0; g < FLayout.Group.size(); ++g)
                if (outer.GroupCounts[g] > 0) Apply(FLayout.Group[g], options[g]);
            TFreeEntry entry;
            WalkFree(outer, 0, entry, [&] {
                for (size_t m = 0; m < modes.size(); ++m) {
                    entry.Energy[m] = Run(modes[m]);
                    regenerated = regenerated || Package().BodemFactorBepaald;
                }
                entry.Cents = FCents.Cents(Project().Choices(FLayout.Idx));
                entry.Production = Package().EprusEl;
                table[size_t(c)].Entries.push_back(entry);
            });
            for (size_t f = 0; f < FLayout.Free.size(); ++f)
                if (outer.FreeCounts[f] > 0) Apply(FLayout.Free[f], 0);
            for (size_t g = 0; g < FLayout.Group.size(); ++g)
                if (outer.GroupCounts[g] > 0) Apply(FLayout.Group[g], 0);
        }
        return table;
    }

    // The package as the source has it, nothing forced.
    void ResetPackage() {
        FScratch.Reset(FLayout.Idx);
        Package().VasteBodemFactor = 0.0;
        Package().VastEigenGebruik = TVastEigenGebruik::Berekend;
    }

    // Reset, the heat generation, then the groups and free rows at their first options.
    void Prepare(const TOuter& outer) {
        ResetPackage();
        FCombination.fill(kLocked);
        if (FLayout.Outer && outer.Option != kLocked) Apply(*FLayout.Outer, outer.Option);
        for (size_t row : FLayout.Group)
            if (Count(row) > 0) Apply(row, 0);
        for (size_t row : FLayout.Free)
            if (Count(row) > 0) Apply(row, 0);
    }

    template <class F>
    void WalkFree(const TOuter& outer, size_t depth, TFreeEntry& entry, F&& visit) {
        if (depth == FLayout.Free.size()) return visit();
        const size_t row = FLayout.Free[depth];
        if (outer.FreeCounts[depth] == 0) {
            entry.Options[depth] = kLocked;
            return WalkFree(outer, depth + 1, entry, visit);
        }
        for (int i = 0; i < outer.FreeCounts[depth]; ++i) {
            Apply(row, i);
            entry.Options[depth] = int8_t(i);
            WalkFree(outer, depth + 1, entry, visit);
        }
    }

    void WalkLeaves(const TOuter& outer, size_t depth) {
        if (FShared.Stop.load(std::memory_order_relaxed)) return;
        if (depth == FLayout.UnitDepth) {
            const bool mine = !FCounting && FUnit == FMine;
            ++FUnit;
            if (!mine) return;
            FMine = FShared.NextUnit.fetch_add(1);
            WalkBelowUnit(outer, depth);
            UnitsDone.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        WalkBelowUnit(outer, depth);
    }
    void WalkBelowUnit(const TOuter& outer, size_t depth) {
        if (depth == FLayout.Leaf.size()) return Leaf(outer);
        const size_t row = FLayout.Leaf[depth];
        const int options = Count(row);
        if (options == 0) {
            FCombination[row] = kLocked;
            return WalkLeaves(outer, depth + 1);
        }
        for (int i = 0; i < options && !FShared.Stop.load(std::memory_order_relaxed); ++i) {
            // What an earlier option's follow-ups left in the rows below must not survive.
            if (FLayout.Rows[row]->FollowUps) Restart(outer, depth);
            Apply(row, i);
            WalkLeaves(outer, depth + 1);
        }
    }
    void Restart(const TOuter& outer, size_t depth) {
        const TCombination above = FCombination;
        Prepare(outer);
        for (size_t k = 0; k < depth; ++k) {
            const size_t row = FLayout.Leaf[k];
            if (above[row] != kLocked) Apply(row, above[row]);
        }
    }

    void Leaf(const TOuter& outer) {
        const TLayout& l = FLayout;
        const size_t modes = outer.Modes.size();
        if (!SameOptions(outer)) return;

        TLeafParts parts;
        parts.BaseCents = FCents.Cents(Project().Choices(l.Idx));
        for (size_t m = 0; m < modes; ++m) {
            parts.Base[m] = Run(outer.Modes[m]);
            if (!outer.Regenerated() && Package().BodemFactorBepaald) return FShared.Fail(kFactorPerLeaf);
        }
        for (size_t g = 0; g < l.Group.size(); ++g) {
            for (int o = 1; o < outer.GroupCounts[g]; ++o) {
                Apply(l.Group[g], o);
                parts.Cents[g][size_t(o)] = FCents.Cents(Project().Choices(l.Idx)) - parts.BaseCents;
                for (size_t m = 0; m < modes; ++m) {
                    parts.Energy[g][size_t(o)][m] = Run(outer.Modes[m]) - parts.Base[m];
                    if (!outer.Regenerated() && Package().BodemFactorBepaald) return FShared.Fail(kFactorPerLeaf);
                }
            }
            if (outer.GroupCounts[g] > 1) Apply(l.Group[g], 0);
        }
        if (FSampleEvery > 0 && FLeaves++ % FSampleEvery == 0) Sample(outer, parts);

        for (int c = 0; c < outer.ContextCount(); ++c) {
            const std::array<int, kMaxGroups> options = ContextOptions(outer, c);
            const auto [sum, contextCents] = Sum(outer, parts, options);
            const TContext& context = outer.Contexts[size_t(c)];
            FCombinations += int64_t(context.Entries.size());
            for (uint32_t k : context.Kept) {
                const TFreeEntry& e = context.Entries[k];
                TEnergies energies{};
                for (size_t m = 0; m < modes; ++m) energies[m] = sum[m] + e.Energy[m];
                const auto [low, high] = outer.Range(energies);
                const int lo = CentsLow((low - FSlack) * FFactor);
                const int hi = CentsHigh((high + FSlack) * FFactor);
                const int64_t total = contextCents + e.Cents;
                if (FStairs.Dominated(total, lo)) continue;
                FStairs.Insert(total, hi);
                TCandidate candidate{total, lo, hi, FCombination};
                for (size_t g = 0; g < l.Group.size(); ++g)
                    candidate.Combination[l.Group[g]] = int8_t(outer.GroupCounts[g] > 0 ? options[g] : kLocked);
                for (size_t f = 0; f < l.Free.size(); ++f) candidate.Combination[l.Free[f]] = e.Options[f];
                FCandidates.push_back(candidate);
                if (FCandidates.size() >= FFilterAt) {
                    Filter(FCandidates, FStairs);
                    FFilterAt = std::max<size_t>(4096, 2 * FCandidates.size());
                }
            }
        }
    }

    // Now and then a whole package at the leaf, the chain deciding the ground-source factor itself:
    // the sum of parts must hold it, or the search's premise fails for this package.
    void Sample(const TOuter& outer, const TLeafParts& parts) {
        const TLayout& l = FLayout;
        const int c = int(FRandom() % uint32_t(outer.ContextCount()));
        const TContext& context = outer.Contexts[size_t(c)];
        const TFreeEntry& e = context.Entries[FRandom() % context.Entries.size()];
        const std::array<int, kMaxGroups> options = ContextOptions(outer, c);
        const auto [sum, contextCents] = Sum(outer, parts, options);
        const int64_t expectedCents = contextCents + e.Cents;
        for (size_t g = 0; g < l.Group.size(); ++g)
            if (options[g] > 0) Apply(l.Group[g], options[g]);
        for (size_t f = 0; f < l.Free.size(); ++f)
            if (e.Options[f] != kLocked) Apply(l.Free[f], e.Options[f]);
        const double exact = Run(TMode{});
        if (!outer.Regenerated() && Package().BodemFactorBepaald) return FShared.Fail(kFactorPerLeaf);
        const int exactEPC = EPCCents(Package().EPC);
        const int64_t exactCents = FCents.Cents(Project().Choices(l.Idx));
        TEnergies total{};
        for (size_t m = 0; m < outer.Modes.size(); ++m) total[m] = sum[m] + e.Energy[m];
        const auto [low, high] = outer.Range(total);
        if (exact < low - FSlack || exact > high + FSlack || exactCents != expectedCents ||
            exactEPC < CentsLow((low - FSlack) * FFactor) || exactEPC > CentsHigh((high + FSlack) * FFactor)) {
            char text[160];
            std::snprintf(text, sizeof text, "steekproef wijkt af: %.9g buiten %.9g-%.9g", exact, low, high);
            return FShared.Fail(text);
        }
        for (size_t f = 0; f < l.Free.size(); ++f)
            if (e.Options[f] != kLocked) Apply(l.Free[f], 0);
        for (size_t g = 0; g < l.Group.size(); ++g)
            if (options[g] > 0) Apply(l.Group[g], 0);
    }

    TScratchComparison FScratch;
    TCentsTable FCents;
    const TLayout& FLayout;
    TShared& FShared;
    const bool FUseModes;
    TCombination FCombination{};
    TStaircase FStairs;
    std::vector<TCandidate> FCandidates;
    size_t FFilterAt = 4096;
    double FSlack = 0, FFactor = 0, FReferenceAdm = 0, FLargest = 0;
    double FLargestProduction = 0, FLargestFreeProduction = 0, FAppliances = 0;
    int64_t FSampleEvery = 0, FLeaves = 0;
    bool FCounting = false;
    int64_t FUnit = 0, FMine = 0, FRuns = 0, FCombinations = 0;
    std::minstd_rand FRandom{12345};
};

std::optional<TGroupedOutcome> Search(const TRaveloProject& source, const TCostManager& costs, int Idx,
                                      std::span<const TMeasureRow* const> rows, int threads,
                                      const TOptimiseProgress& progress, bool useModes, std::string& why) {
    const TProjectData& package = source.Package(Idx);
    if (!package.Projectgegevens->NieuwBouw) {
        why = "geen nieuwbouw";
        return std::nullopt;
    }
    TLayout layout;
    layout.Rows = rows;
    layout.Idx = Idx;
    for (size_t k = 0; k < rows.size(); ++k) {
        switch (rows[k]->Optimiser) {
            case TOptimiserRole::Outer: layout.Outer = k; break;
            case TOptimiserRole::Group: layout.Group.push_back(k); break;
            case TOptimiserRole::Free: layout.Free.push_back(k); break;
            case TOptimiserRole::Leaf: layout.Leaf.push_back(k); break;
            case TOptimiserRole::Unset:
            case TOptimiserRole::NotVaried: throw EAssertionFailed("Optimalisatie: een rij die niet mag variëren");
        }
    }
    // Rows with follow-ups start from the source again for every option: walked first, that is rare.
    std::stable_partition(layout.Leaf.begin(), layout.Leaf.end(), [&](size_t k) { return rows[k]->FollowUps != nullptr; });
    if (layout.Group.size() > kMaxGroups || layout.Free.size() > kMaxFree) {
        why = "te veel rijen";
        return std::nullopt;
    }

    TShared shared;
    std::vector<std::unique_ptr<TWorker>> workers;
    for (int t = 0; t < threads; ++t)
        workers.push_back(std::make_unique<TWorker>(source, costs, layout, shared, useModes));
    TWorker& first = *workers[0];

    // The heat generations, each with its table of free rows.
    std::vector<TOuter> outers;
    {
        const TPackageChoices choices = source.Choices(Idx);
        const int count = layout.Outer ? OptionCount(*rows[*layout.Outer], choices) : 0;
        if (count == 0) outers.emplace_back();
        for (int h = 0; h < count; ++h) outers.emplace_back().Option = h;
    }
    for (TOuter& outer : outers) {
        // The tables take a moment: a stop is heard between them.
        if (progress && !progress(0.0)) {
            TGroupedOutcome stopped;
            stopped.Cancelled = true;
            stopped.Doorgerekend = first.Runs();
            return stopped;
        }
        first.Tabulate(outer);
        if (shared.Failed()) break;
    }
    TScratchComparison probe(source);
    probe.Project().Calculate(Idx);
    const TProjectData& calculated = probe.Project().Package(Idx);
    if (!(calculated.EPadmTot > 0) || !(OnafgerondeEPC(calculated, 1.0) > 0)) shared.Fail("geen toelaatbaar primair energiegebruik");
    if (shared.Failed()) {
        why = shared.Why;
        return std::nullopt;
    }
    // Leaves with a poorer envelope use more energy than the first; a few times the largest seen
    // covers them with room to spare.
    const double slack = kRelativeSlack * 4.0 * std::max({1.0, first.Largest(), std::fabs(calculated.EPTot)});
    const double factor = OnafgerondeEPC(calculated, 1.0);
    for (TOuter& outer : outers)
        for (TContext& context : outer.Contexts) Keep(context, outer.Modes.size() > 1, slack);

    // Units of the leaf walk: enough that both cores stay busy to the end. Whole packages are
    // sampled at about 4000 leaves (all of them in a small space).
    double leaves = double(outers.size());
    {
        const TPackageChoices choices = source.Choices(Idx);
        size_t depth = 0;
        for (size_t row : layout.Leaf) {
            if (leaves < 64.0 * threads) ++depth;
            leaves *= double(std::max<size_t>(1, rows[row]->All(choices).size()));
        }
        layout.UnitDepth = depth;
    }
    const int64_t units = first.CountUnits(outers);
    const int64_t sampleEvery = std::max<int64_t>(1, int64_t(leaves / 4096.0));

    std::vector<std::future<void>> running;
    for (auto& worker : workers)
        running.push_back(std::async(std::launch::async, [&, w = worker.get()] {
            w->Run(outers, slack, factor, sampleEvery);
        }));
    const auto unitsDone = [&] {
        int64_t done = 0;
        for (const auto& worker : workers) done += worker->UnitsDone.load(std::memory_order_relaxed);
        return done;
    };
    bool cancelled = false;
    if (progress && !progress(0.0)) cancelled = shared.Stop = true;
    for (auto& run : running)
        while (run.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (progress && !shared.Stop && !progress(0.95 * double(unitsDone()) / double(std::max<int64_t>(1, units))))
                cancelled = shared.Stop = true;
    for (auto& run : running) run.get();
    TGroupedOutcome outcome;
    for (const auto& worker : workers) outcome.Combinaties += worker->Combinations();
    if (cancelled && !shared.Failed()) {
        outcome.Cancelled = true;
        for (const auto& worker : workers) outcome.Doorgerekend += worker->Runs();
        return outcome;
    }
    // Own production below the appliances' use in every package: then each part adds its
    // production in full, whatever the others use.
    double production = first.LargestFreeProduction();
    for (const auto& worker : workers) production = std::max(production, worker->LargestProduction() + first.LargestFreeProduction());
    if (!useModes && production > 0 && !(production < first.Appliances())) shared.Fail(kBeyondUse);
    if (shared.Failed()) {
        why = shared.Why;
        return std::nullopt;
    }

    // Every package that may be on the front, calculated in full.
    TStaircase stairs;
    for (const auto& worker : workers) stairs.Merge(worker->Stairs());
    std::vector<TCandidate> candidates;
    for (const auto& worker : workers) {
        TWorker::Filter(worker->Candidates(), stairs);
        candidates.insert(candidates.end(), worker->Candidates().begin(), worker->Candidates().end());
        worker->Candidates().clear();
    }
    std::atomic<size_t> next{0};
    std::vector<TFront> fronts(workers.size());
    running.clear();
    for (size_t t = 0; t < workers.size(); ++t)
        running.push_back(std::async(std::launch::async, [&, t] {
            for (size_t i = next++; i < candidates.size() && !shared.Stop; i = next++)
                workers[t]->Exact(candidates[i], fronts[t]);
        }));
    for (auto& run : running)
        while (run.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (progress && !shared.Stop &&
                !progress(0.95 + 0.05 * double(std::min(next.load(), candidates.size())) / double(std::max<size_t>(1, candidates.size()))))
                cancelled = shared.Stop = true;
    for (auto& run : running) run.get();
    if (shared.Failed()) {
        why = shared.Why;
        return std::nullopt;
    }
    for (const TFront& front : fronts) outcome.Front.Merge(front);
    for (const auto& worker : workers) outcome.Doorgerekend += worker->Runs();
    outcome.Cancelled = cancelled;
    return outcome;
}

}  // namespace

std::optional<TGroupedOutcome> GroupedSearch(const TRaveloProject& source, const TCostManager& costs, int Idx,
                                             std::span<const TMeasureRow* const> rows, int threads,
                                             const TOptimiseProgress& progress, std::string& why) {
    // Forcing own use both ways doubles the runs: only when production may reach use.
    std::optional<TGroupedOutcome> outcome = Search(source, costs, Idx, rows, threads, progress, false, why);
    if (outcome || why != kBeyondUse) return outcome;
    why.clear();
    return Search(source, costs, Idx, rows, threads, progress, true, why);
}

}  // namespace ravelo::optimiser
