/*
 * Looks up the flat-rate efficiency of a heat generator in constant tables, chosen by system kind,
 * subtype, position, temperature level, heat-pump source and supply-temperature class. Indices
 * outside a table give 0, through Rij or through the bounds check in Warmtepomp. The heat-pump
 * table depends on whether the system serves dwellings and, for electric ones, on VoldoetAanT1414.
 * Residential rows marked as ground-coupled are multiplied by csource and then truncated to the
 * table's step. The combined heat and power case writes both its efficiencies to the generator
 * before returning the thermal one.
 */
#include "calc/generator_efficiency.h"

#include <array>
#include <span>

#include "calc/lookup_tables.h"
#include "calc/numeric.h"
#include "model/heating.h"
#include "model/project.h"

namespace ravelo {

namespace {

// A value at high temperature and one at low temperature; most cells hold one value for both.
struct HtLt {
    double ht, lt;
    constexpr HtLt(double beide) : ht(beide), lt(beide) {}
    constexpr HtLt(double hoog, double laag) : ht(hoog), lt(laag) {}
    // Bij(true) returns the low-temperature value.
    constexpr double Bij(bool laag) const { return laag ? lt : ht; }
};

// Individual boilers by subtype; columns: preferred inside, preferred outside, other inside,
// other outside the heated zone.
constexpr std::array<std::array<HtLt, 4>, 5> IndividueleKetels = {{
    {{0.75, 0.7, 0.75, 0.7}},                                           // conventional
    {{0.8, 0.75, 0.8, 0.75}},                                           // VR
    {{HtLt(0.9, 0.925), HtLt(0.85, 0.875), 0.9, 0.85}},                 // HR100
    {{HtLt(0.925, 0.95), HtLt(0.875, 0.9), HtLt(0.9, 0.925), HtLt(0.85, 0.875)}},  // HR104
    {{HtLt(0.95, 0.975), HtLt(0.9, 0.925), HtLt(0.9, 0.95), HtLt(0.85, 0.9)}},     // HR107
}};

constexpr std::array<HtLt, 5> CollectieveKetels = {
    {0.7, 0.75, HtLt(0.85, 0.875), HtLt(0.875, 0.9), HtLt(0.9, 0.925)}};

// Direct air heaters have one value per subtype and no split by temperature.
constexpr std::array<double, 5> DirecteLuchtverwarmers = {0.75, 0.8, 0.9, 0.925, 0.95};

// Seasonal performance by supply temperature class (up to 30, 30-35, ..., 50-55 °C).
struct WarmtepompRij {
    std::array<double, 6> waarden;
    bool maalCSource;  // ground-coupled sources follow the ground-source factor
};

struct WarmtepompTabel {
    std::span<const WarmtepompRij> rijen;  // by the ordinal of the source
    double stap;                           // truncation step; 0 leaves the value as it is
};

// Residential electric heat pumps; the tables have no 50-55 °C class (0 there).
constexpr std::array<WarmtepompRij, 3> ElektrischWoon = {{
    {{4.0, 3.8, 3.6, 3.4, 3.2, 0.0}, true},  // soil
    {{4.7, 4.5, 4.3, 4.1, 3.9, 0.0}, true},  // groundwater
    {{3.9, 3.7, 3.5, 3.3, 3.1, 0.0}, false},  // outdoor air
}};
constexpr std::array<WarmtepompRij, 3> ElektrischWoonT1414 = {{
    {{4.55, 4.4, 4.25, 4.1, 3.9, 0.0}, true},
    {{5.2, 5.0, 4.8, 4.6, 4.4, 0.0}, true},
    {{3.95, 3.8, 3.65, 3.5, 3.3, 0.0}, false},
}};
constexpr std::array<WarmtepompRij, 5> ElektrischUtiliteit = {{
    {{3.55, 3.4, 3.25, 3.1, 2.95, 2.8}, false},  // soil
    {{3.55, 3.4, 3.25, 3.1, 2.95, 2.8}, false},  // outdoor air
    {{6.6, 6.1, 5.6, 5.1, 4.7, 4.4}, false},     // return air
    {{5.0, 4.7, 4.45, 4.2, 3.9, 3.6}, false},    // groundwater, aquifer
    {{4.3, 4.1, 3.9, 3.7, 3.5, 3.3}, false},     // surface water
}};
constexpr std::array<WarmtepompRij, 3> GasWoon = {{
    {{1.35, 1.3, 1.25, 1.2, 1.15, 1.1}, true},
    {{1.35, 1.3, 1.25, 1.2, 1.15, 1.1}, true},
    {{1.25, 1.2, 1.15, 1.1, 1.05, 1.0}, false},
}};
constexpr std::array<WarmtepompRij, 5> GasUtiliteit = {{
    {{1.65, 1.6, 1.55, 1.5, 1.45, 1.4}, false},
    {{1.65, 1.6, 1.55, 1.5, 1.45, 1.4}, false},
    {{2.7, 2.6, 2.4, 2.2, 2.1, 2.0}, false},
    {{2.2, 2.1, 2.0, 1.9, 1.85, 1.8}, false},
    {{1.95, 1.9, 1.85, 1.8, 1.75, 1.7}, false},
}};

template <class T, std::size_t N>
const T* Rij(const std::array<T, N>& tabel, int index) {
    return index >= 0 && index < static_cast<int>(N) ? &tabel[static_cast<std::size_t>(index)] : nullptr;
}

// Example: residential electric, soil, class 1 and csource 1.02 give 3.8 × 1.02 = 3.876, which
// truncates to 3.85 at step 0.05. No row in the utility tables is marked, so csource does not
// change them.
double Warmtepomp(const WarmtepompTabel& tabel, int bron, int klasse, double csource) {
    if (bron < 0 || bron >= static_cast<int>(tabel.rijen.size()) || klasse < 0 || klasse >= 6) return 0.0;
    const WarmtepompRij& rij = tabel.rijen[static_cast<std::size_t>(bron)];
    double waarde = rij.waarden[static_cast<std::size_t>(klasse)];
    if (rij.maalCSource) waarde *= csource;
    return tabel.stap > 0.0 ? AfkappenStap(waarde, tabel.stap) : waarde;
}

WarmtepompTabel ElektrischeWarmtepomp(bool woon, bool t1414) {
    // Utility tables ignore t1414. Among the residential tables, the electric non-T1414 one
    // truncates at 0.05 and the gas one at 0.025.
    if (!woon) return {ElektrischUtiliteit, 0.0};
    if (t1414) return {ElektrischWoonT1414, 0.0};
    return {ElektrischWoon, 0.05};
}

WarmtepompTabel GasWarmtepomp(bool woon) {
    if (!woon) return {GasUtiliteit, 0.0};
    return {GasWoon, 0.025};
}

}  // namespace

double OpwekkingsrendementForfaitair(TVerwarmingsToestel& g, const TNVN7125& nvn, bool woon, double csource,
                                     bool eerste, bool lt) {
    const int subtype = g.SubtypeVerwToestel;
    // The source ordinal comes from the residential or the utility enum, and the two tables order
    // their rows differently.
    const int bron = woon ? static_cast<int>(g.BronWarmtePompWoon) : static_cast<int>(g.BronWarmtePompUbouw);
    switch (g.SoortVerwSysteem()) {
        case svIndivCVsysteem_0: {
            const auto* rij = Rij(IndividueleKetels, subtype);
            // Preferred generators use columns 0 and 1, others columns 2 and 3; outside the heated
            // zone adds 1. Example: a non-preferred HR107 outside at low temperature gives column
            // 3, so 0.9.
            const int kolom = (eerste ? 0 : 2) + (g.Binnen ? 0 : 1);
            return rij ? (*rij)[static_cast<std::size_t>(kolom)].Bij(lt) : 0.0;
        }
        case svCollectiefCVsysteem_1: {
            const HtLt* cel = Rij(CollectieveKetels, subtype);
            return cel ? cel->Bij(lt) : 0.0;
        }
        case svLokaalGasMetAfvoer_2: return 0.65;
        case svLokaalGasZonderAfvoer_3: return 0.1;
        case svDirecteLuchtverw_4: {
            const double* cel = Rij(DirecteLuchtverwarmers, subtype);
            return cel ? *cel : 0.0;
        }
        case svLokaalCentraalElektr_5: return 1.0;
        case svElektrWarmtepomp_6:
            return Warmtepomp(ElektrischeWarmtepomp(woon, g.VoldoetAanT1414), bron, g.AanvoertempWarmtePomp,
                              csource);
        case svGasWarmtepomp_7: return Warmtepomp(GasWarmtepomp(woon), bron, g.AanvoertempWarmtePomp, csource);
        // Micro CHP returns the stored thermal efficiency as it stands.
        case svMicroWKK_8: return g.eHchpTh;
        case svWKK_9:
            // Both efficiencies are written to the generator, so the call changes g before it
            // returns the thermal one.
            g.eHchpEl = WkkRendementEl(g.ElektrVermogenWKK, g.bouwjaarWKKNa2006);
            g.eHchpTh = WkkRendementTh(g.ElektrVermogenWKK, g.bouwjaarWKKNa2006, g.WKK_LT);
            return g.eHchpTh;
        // NopwWarmtenet is used only when the NVN7125 calculation is on; otherwise the value is 1.
        case svExterneWarmte_10: return nvn.BerekeningNVN7125 ? nvn.NopwWarmtenet : 1.0;
        default: return 0.0;
    }
}

}  // namespace ravelo
