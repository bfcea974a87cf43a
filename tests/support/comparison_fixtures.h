#pragma once
// Comparisons and prices shared by tests and benchmarks: the cost table the program ships, a new
// comparison of each dwelling type, and a comparison's document.

#include <string>

#include "costs/cost_table.h"

namespace ravelo {
class TRaveloProject;
}

namespace ravelo::test {

const TCostManager& ShippedCosts();

// A new comparison from the template with the dwelling type chosen, made once per type and kept;
// callers that change it must put it back.
TRaveloProject& TemplateComparison(int type);

// The project list as its XML document.
std::string DocumentText(const TRaveloProject& project);

}  // namespace ravelo::test
