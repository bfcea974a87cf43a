#pragma once
// Ventilation air flows per calculation zone and system, and the chain of sub-steps that ends in
// the ventilation heat transfer coefficients.

#include <array>

namespace ravelo {

class TProjectData;

void RekenVentilatie(TProjectData& project);

void RekenVentilatieParameters(TProjectData& project);
void RekenInstallatieDebiet(TProjectData& project);
void RekenWarmtepompDebiet(TProjectData& project);
void RekenSysteemDebiet(TProjectData& project);
// Air flows of the air-handling units; reads the shares of RekenVentilatieFactoren.
void RekenLuchtbehandelingDebiet(TProjectData& project);

// Share of the month in which a system with maximum capacity runs at it (index 1 = January).
inline constexpr std::array<double, 13> fMaxCapaciteit = {0.0,  0.01, 0.11, 0.08, 0.3,  0.73, 0.88,
                                                          1.0,  0.93, 0.89, 0.56, 0.17, 0.03};
// The same for an airing provision with maximum capacity.
inline constexpr std::array<double, 13> fMaxSpuiCapaciteit = {0.0, 0.01, 0.08, 0.05, 0.21, 0.51, 0.61,
                                                              0.7, 0.66, 0.62, 0.4,  0.12, 0.02};

// Infiltration factor for wind exposure from the building dimensions (m).
double BepaalFwind(double lengte, double breedte, double hoogte);
// Factor for the year of construction.
double BepaalFjaar(int bouwjaar);

}  // namespace ravelo
