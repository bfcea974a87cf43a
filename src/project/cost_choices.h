#pragma once
// The comparison project priced by the cost table: the stored choices of a package that have a
// price, and the cost comparison of both packages that also gives the project its extra cost.

#include <array>

#include "costs/cost_comparison.h"
#include "project/stored_values.h"

namespace ravelo {

class TRaveloProject;
enum class TCostArea;

// Per priced area (TCostArea), the dwelling's area over the template dwelling's of its type: the
// factor an envelope price is scaled by. 1 where the template has no such area.
using TAreaRatios = std::array<double, 6>;
TAreaRatios AreaRatios(const TRaveloProject& project, int Idx);
inline constexpr TAreaRatios kTemplateAreas = {1, 1, 1, 1, 1, 1};

// The priced choices of a package: one for every measure row with a price, in the row's block,
// scaled to the dwelling's areas.
TPakketKeuzes PackageCostChoices(const TRaveloProject& project, int Idx);
TPakketKeuzes PackageCostChoices(const TPackageChoices& choices, const TAreaRatios& ratios);

// Sets the project's extra cost to the comparison's, as the cost screen does on every showing
// of the results.
TKostenVergelijking CompareCosts(const TCostManager& costs, TRaveloProject& project);

}  // namespace ravelo
