/*
 * Sums the area of each use-function kind in a zone, keeping the kinds in order of first
 * appearance, and returns the kind with the largest sum. It returns none when the zone has no use
 * functions.
 */
#include "calc/use_functions.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "calc/model_walk.h"
#include "model/zones.h"

namespace ravelo {

std::optional<TGebrFuncEnum> HoofdGebruiksfunctie(const TRekenzone& zone) {
    std::vector<std::pair<TGebrFuncEnum, double>> sommen;  // in order of first appearance
    for (const TGebrFunc& f : Items(zone.GebrFuncLijst)) {
        auto it = std::find_if(sommen.begin(), sommen.end(), [&](const auto& s) { return s.first == f.GebrFunc; });
        if (it == sommen.end()) sommen.emplace_back(f.GebrFunc, f.Ag);
        else it->second += f.Ag;
    }
    if (sommen.empty()) return std::nullopt;
    // The sort is stable and ascending, so tied kinds keep their appearance order and back() is
    // the tied kind met later.
    std::stable_sort(sommen.begin(), sommen.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return sommen.back().first;
}

}  // namespace ravelo
