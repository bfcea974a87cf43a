#pragma once
// Temperature correction factors of the supply air (sunspace, air-handling unit, heat recovery),
// the factors per air path, and the ventilation heat transfer coefficients HHveAdj, HCveAdj.

#include <array>

namespace ravelo {

class TProjectData;
class TKlimatiseringsZoneData;

void RekenTemperatuurFactoren(TProjectData& project);
void RekenVentilatieFactoren(TProjectData& project);
void RekenVentilatieWarmteoverdracht(TProjectData& project);

// Whether the air-handling units of a climate zone get a supply temperature: for heating when
// heat is carried by water, for cooling when a cooling system carries cold by water or air; in
// both cases only with a ventilation system that moves the air.
bool LbkVerwarmingToevoer(const TKlimatiseringsZoneData& k);
bool LbkKoelingToevoer(const TKlimatiseringsZoneData& k);

// Heat capacity of air, W·s/(dm³·K).
inline constexpr double CLucht = 1.21464;

// Minimum supply temperature of a heating and maximum of a cooling air-handling unit, °C.
inline constexpr std::array<double, 13> TSupVerwMin = {0, 20, 20, 20, 20, 18, 16, 16, 16, 18, 20, 20, 20};
inline constexpr std::array<double, 13> TSupKoelMax = {0, 20, 20, 20, 20, 18, 16, 16, 16, 18, 20, 20, 20};
// Share of the month in which the bypass of a heat exchanger is open.
inline constexpr std::array<double, 13> fBypass = {0.0,  0.01, 0.11, 0.08, 0.3,  0.73, 0.88,
                                                   1.0,  0.93, 0.89, 0.56, 0.17, 0.03};

// Efficiency of heat recovery by type; `wtwType` is the ordinal of TWarmteTerugWinning and
// `ingevoerd` the efficiency entered for a declared unit.
double WtwRendement(int wtwType, double ingevoerd);

}  // namespace ravelo
