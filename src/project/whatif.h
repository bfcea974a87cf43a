#pragma once
// What each single choice would do to a package: for every measure the screen lets the adviser
// edit in the package's state, and every option it offers there, the package's EPC, CO2 and net
// cost if only that choice were made (with the follow-ups the screen applies), and the
// differences to the package as it is. The project is never changed: the choices are tried on
// scratch copies, spread over the cores.

#include <array>
#include <string>
#include <vector>

#include "core/object_state.h"
#include "costs/cost_table.h"
#include "project/comparison.h"
#include "project/input_choices.h"

namespace ravelo {

struct TOptionEffect {
    int Index = 0;     // the option as the row's drop-down (and ravelo compare --set) numbers it
    std::string Text;   // as stored (JSON)
    std::string Shown;  // as a reader sees it: the drop-down, the report
    TPackageFigures Figures;
    double DeltaEPC = 0;     // Figures minus the package as it is; whole hundredths, as the EPC
    double DeltaKosten = 0;  // net cost, VAT and subsidy included
    bool Current = false;    // the option the package has
};

struct TMeasureEffects {
    const TMeasureRow* Row = nullptr;
    std::vector<TOptionEffect> Options;
};

struct TWhatIf {
    int Package = kChoicePackage;
    bool PrijzenVolledig = true;  // the cost table had every row: the costs are prices
    TPackageFigures Current;
    std::vector<TMeasureEffects> Measures;  // in the order of the measures grid

    // The row's effects; null for a row that was not tried (locked, or not on the screen).
    const TMeasureEffects* Find(TMeasure measure) const;
};

struct TWhatIfSettings {
    unsigned Threads = 0;  // 0: one per core
};

TWhatIf WhatIf(const TRaveloProject& project, int Idx, const TCostManager& costs, TWhatIfSettings settings = {});
std::array<TWhatIf, kPackageCount> WhatIfBoth(const TRaveloProject& project, const TCostManager& costs,
                                              TWhatIfSettings settings = {});

// A lower EPC without extra net cost (amounts within half a cent count as the same price).
bool LowersEpcAtNoExtraCost(const TOptionEffect& option);

// The tables of both packages, kept while a package stays as it was: a choice changes one
// package, and the other's table still holds.
class TWhatIfTables {
public:
    explicit TWhatIfTables(TWhatIfSettings settings = {}) : FSettings(settings) {}
    // Makes the table of package `only` (or of both: -1) again when the package or the prices
    // changed since it was made. The project is not changed.
    void Update(const TRaveloProject& project, const TCostManager& costs, int only = -1);
    void Clear();
    // Null for a table not made, or cleared.
    const TWhatIf* Table(int Idx) const;

private:
    struct TMade {
        bool Made = false;
        TWhatIf Table;
        TObjectState State;  // of the package the table was made of
        TCostManager Costs;
    };
    TWhatIfSettings FSettings;
    std::array<TMade, kPackageCount> FTables;
};

// A single change worth a look.
struct TBestChange {
    const TMeasureRow* Row = nullptr;
    TOptionEffect Option;
    double GainPerEuro = 0;  // EPC lowered per euro of extra net cost; 0 when it costs nothing extra
};
struct TBestChanges {
    // Lower EPC for more money, the largest gain per euro first.
    std::vector<TBestChange> PerEuro;
    // Lower EPC without extra cost, the largest gain first.
    std::vector<TBestChange> Cheaper;
};
// At most `count` of each.
TBestChanges BestChanges(const TWhatIf& table, size_t count);

}  // namespace ravelo
