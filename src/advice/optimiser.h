#pragma once
// The optimiser: over every package the measures grid can reach for the rows that may vary, the
// cheapest package that meets a target EPC and the front of packages that no other beats on both
// EPC and net cost. Exact: the answer of trying every combination. How it gets there and what it
// assumes: docs/optimiser.md.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project/comparison.h"
#include "project/stored_values.h"

namespace ravelo {

class TCostManager;
class TRaveloProject;
struct TMeasureRow;

struct TOptimiseRequest {
    int Package = kChoicePackage;
    double TargetEPC = 0;
    // The stored keys of the rows that may vary (as `ravelo options` names them); empty: every
    // row of the measures grid except the orientation.
    std::vector<TKey> Vary;
    // Worker threads; 0: as many as the machine has cores.
    int Threads = 0;
    // Calculates every combination instead of the grouped search (for comparing the two).
    bool TryEveryCombination = false;
};

// A package as the optimiser found it: each varied row the screen lets the user choose in it,
// with its option, in the order of the measures grid; and its figures.
struct TOptimisedPackage {
    std::vector<std::pair<TKey, int>> Keuzes;
    TPackageFigures Figures;
};

struct TOptimiseResult {
    int64_t Combinaties = 0;    // reachable combinations of the space
    int64_t Doorgerekend = 0;   // of which calculated
    std::optional<TOptimisedPackage> Beste;  // none: no package meets the target
    std::vector<TOptimisedPackage> Front;    // by rising net cost (and so falling EPC)
    bool Cancelled = false;                  // then the figures above cover only part of the space
    // Why every combination was calculated; empty when the grouped search gave the answer.
    std::string FullWalkReason;
};

// Called now and then with the share of the space done (0-1), on the calling thread; returns
// false to stop.
using TOptimiseProgress = std::function<bool(double share)>;

// The rows the optimiser varies by default, in grid order.
std::vector<TKey> DefaultVariedKeys();
// Raises EChoiceError for a key that is no row of the measures grid, or the orientation (which
// would turn the dwelling) among them.
std::vector<const TMeasureRow*> VariedRows(const std::vector<TKey>& keys);

// The source is read, never changed. Raises EChoiceError for a wrong request and what the
// calculation raises.
TOptimiseResult Optimise(const TRaveloProject& source, const TCostManager& costs, const TOptimiseRequest& request,
                         const TOptimiseProgress& progress = {});

// Package Idx of the project with the choices applied as the screen applies them, in the order
// given (the grid's): what `ravelo compare --set` does with them one by one.
void ApplyKeuzes(TRaveloProject& project, const std::vector<std::pair<TKey, int>>& keuzes, int Idx);

}  // namespace ravelo
