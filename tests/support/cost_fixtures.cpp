/*
 * Reads the shipped cost table once, on first call, and gives every caller the same constant
 * table.
 */
#include "support/cost_fixtures.h"

#include <iostream>

namespace ravelo::test {

const TCostManager& ShippedCosts() {
    static const TCostManager costs = [] {
        TCostManager table;
        TStreamMessages messages(std::cerr);
        table.LoadFromFile(FindCostTable(), messages);
        return table;
    }();
    return costs;
}

}  // namespace ravelo::test
