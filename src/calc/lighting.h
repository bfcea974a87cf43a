#pragma once
// Energy for lighting.

namespace ravelo {

class TProjectData;

void RekenVerlichting(TProjectData& project);

// Lighting and parasitic energy of a non-residential zone in a year.
struct Verlichtingsenergie {
    double WP = 0;      // parasitic, kWh
    double WL = 0;      // lighting, kWh
    double WLspec = 0;  // lighting per m², kWh/m²
    double EL = 0;      // both, MJ
};
// From the floor area (m²), the parasitic energy per m² (kWh/m²), the burning hours by day and by
// night with their occupancy factors, the daylight/control factor and the installed power (W).
Verlichtingsenergie BerekenVerlichtingsenergie(double ag, double ep, double tD, double foD, double fdTot, double tN,
                                               double foN, double pn);

}  // namespace ravelo
