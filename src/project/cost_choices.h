#pragma once
// The comparison project priced by the cost table: the stored choices of a package that have a
// price, and the cost comparison of both packages that also gives the project its extra cost.

#include "costs/cost_comparison.h"
#include "project/stored_values.h"

namespace ravelo {

class TRaveloProject;

// The priced choices of a package: one for every measure row with a price, in the row's block.
TPakketKeuzes PackageCostChoices(const TRaveloProject& project, int Idx);
TPakketKeuzes PackageCostChoices(const TPackageChoices& choices);

// Sets the project's extra cost to the comparison's, as the cost screen does on every showing
// of the results.
TKostenVergelijking CompareCosts(const TCostManager& costs, TRaveloProject& project);

}  // namespace ravelo
