#pragma once
// The optimiser's fast search: the EPC of a package as a sum of parts calculated once per group
// of combinations, only the packages that may lie on the front calculated in full. How and why:
// docs/optimiser.md.

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "advice/optimiser.h"
#include "advice/optimiser_parts.h"

namespace ravelo::optimiser {

struct TGroupedOutcome {
    TFront Front;  // every package on it calculated in full
    int64_t Combinaties = 0;
    int64_t Doorgerekend = 0;
    bool Cancelled = false;
};

// None when a check finds that the chain does not add up as the search assumes for this package
// (why says which); the caller then tries every combination.
std::optional<TGroupedOutcome> GroupedSearch(const TRaveloProject& source, const TCostManager& costs, int Idx,
                                             std::span<const TMeasureRow* const> rows, int threads,
                                             const TOptimiseProgress& progress, std::string& why);

}  // namespace ravelo::optimiser
