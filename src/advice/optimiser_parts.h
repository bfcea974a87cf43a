#pragma once
// What the optimiser's two searches share: combinations, their cost in cents and the front.

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "costs/cost_table.h"
#include "project/cost_choices.h"
#include "project/input_choices.h"
#include "project/stored_values.h"

namespace ravelo::optimiser {

// A combination: the option of each varied row in grid order; -1 where the row is locked. Room
// for every measure there is.
constexpr size_t kMaxRows = kMeasureCount;
using TCombination = std::array<int8_t, kMaxRows>;
constexpr int kLocked = -1;

// The net cost is RoundToCents(bruto * 1.19 - subsidy) with bruto a sum of amounts in whole
// cents. Distinct sums differ by at least a cent, so by at least 1.19 cents after VAT: the net cost
// rises strictly with the sum, and the sum in cents orders and ties packages exactly as it does.
class TCentsTable {
public:
    // The ratios of the dwelling's areas to the template's (the geometry stays while optimising).
    TCentsTable(const TCostManager& costs, const TAreaRatios& ratios) : FCosts(costs), FRatios(ratios) {}
    int64_t Cents(const TPackageChoices& choices) {
        const int type = choices.Index(TKey::BuildingType);
        int64_t sum = 0;
        for (const TMeasureRow& row : MeasureRows()) {
            if (!row.Cost) continue;
            const std::optional<TCostBlock> block = row.Cost->Block(choices);
            if (!block) continue;
            sum += Amount(*block, choices.Index(row.Cost->OptionKey), type, FRatios[size_t(row.Cost->Area)]);
        }
        return sum;
    }

private:
    static constexpr int kSlots = 32;
    // A block belongs to one row, so to one area: its slots hold the scaled amounts.
    int64_t Amount(TCostBlock block, int option, int type, double ratio) {
        const auto price = [&] {
            return std::llround(RoundToCents(FCosts.getPrijs(block, option, type) * ratio) * 100.0);
        };
        if (option < 0 || option >= kSlots || block.FirstRow < 0) return price();
        const size_t slot = size_t(block.FirstRow) * kSlots + size_t(option);
        if (slot >= FAmounts.size()) FAmounts.resize(slot + 1, -1);
        if (FAmounts[slot] < 0) FAmounts[slot] = price();
        return FAmounts[slot];
    }
    const TCostManager& FCosts;
    TAreaRatios FRatios;
    std::vector<int64_t> FAmounts;  // -1: not yet looked up (the table holds no negative prices)
};

struct TPoint {
    double EPC;
    TCombination Combination;
};

// Ties of one (EPC, cost) point go to the lower options in grid order.
inline bool Earlier(const TCombination& a, const TCombination& b) { return a < b; }

// The staircase of points no other beats: by rising cost, strictly falling EPC.
class TFront {
public:
    void Add(int64_t cents, double epc, const TCombination& combination) {
        auto next = FPoints.upper_bound(cents);
        if (next != FPoints.begin()) {
            auto cheaper = std::prev(next);  // the lowest EPC at this cost or below
            if (cheaper->second.EPC < epc) return;
            if (cheaper->second.EPC == epc) {
                if (cheaper->first < cents) return;
                if (Earlier(cheaper->second.Combination, combination)) return;
                cheaper->second.Combination = combination;
                return;
            }
        }
        auto [at, inserted] = FPoints.insert_or_assign(cents, TPoint{epc, combination});
        (void)inserted;
        auto dominated = std::next(at);
        while (dominated != FPoints.end() && dominated->second.EPC >= epc) dominated = FPoints.erase(dominated);
    }
    void Merge(const TFront& other) {
        for (const auto& [cents, point] : other.FPoints) Add(cents, point.EPC, point.Combination);
    }
    const std::map<int64_t, TPoint>& Points() const { return FPoints; }

private:
    std::map<int64_t, TPoint> FPoints;
};


// The options a row offers in the state of the package: none (-1 in a combination) when the state
// locks it; own values are left out.
inline int OptionCount(const TMeasureRow& row, const TPackageChoices& choices) {
    if (row.Editable && !row.Editable(choices)) return 0;
    int options = int(row.Offered(choices).size());
    if (row.OwnValue) options = std::min(options, kOwnValueOption);
    return options;
}

}  // namespace ravelo::optimiser
