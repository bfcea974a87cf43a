#pragma once
// The cost table the program ships, read once for the tests that price packages.

#include "costs/cost_table.h"

namespace ravelo::test {

const TCostManager& ShippedCosts();

}  // namespace ravelo::test
