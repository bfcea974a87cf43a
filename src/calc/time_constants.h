#pragma once
// Internal heat capacity, time constants and intermittency reduction.

#include "model/gebrfunc_enum.h"

namespace ravelo {

class TProjectData;

void RekenTijdconstanten(TProjectData& project);
void RekenReductiefactoren(TProjectData& project);

// Functions people sleep in (dwellings, cells, care with beds, caravans): their setback is
// carried by the whole heat loss, that of the others by transmission alone.
constexpr bool IsWoonAchtig(TGebrFuncEnum gf) {
    return gf == gfWoning_0 || gf == gfWoongebouw_1 || gf == gfCel_5 || gf == gfZorgMetBed_6 ||
           gf == gfWoonwagen_16;
}

// Factor on the heat loss for a setback of `uren` hours in a period of `periode` hours, with
// `x` the setback relative to the time constant. Past the minimum of the parabola at x = 3.33
// the reduction stays at its deepest.
double Verlagingsfactor(double uren, double periode, double x);

}  // namespace ravelo
