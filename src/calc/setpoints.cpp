/*
 * Sets setpoints per calculation zone in two passes. The first gives every zone with use functions
 * a cooling setpoint of 24 °C and a correction factor of 1. Dwellings get 20 °C for heating; other
 * zones get the area-weighted heating setpoint of their use functions. The second pass, for
 * dwellings only, replaces that factor and adds an equivalent setpoint shift from February's
 * specific heat loss, so it must follow the first.
 */
#include "calc/setpoints.h"

#include <vector>

#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/characteristics.h"
#include "model/project.h"

namespace ravelo {

void RekenSetpointTemperaturen(TProjectData& project) {
    std::vector<double> setpoints;
    std::vector<double> gewichten;
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            // Zones without use functions keep whatever setpoints they already had.
            if (zone.GebrFuncLijst->Count() == 0) continue;
            TTransmissieData& t = *zone.TransmissieData;
            t.TIntSetC = 24.0;
            t.fIntSetHAdj = 1.0;
            if (zone.Woningbouw()) {
                t.TIntSetH = 20.0;
                continue;
            }
            setpoints.clear();
            gewichten.clear();
            for (const TGebrFunc& gf : Items(zone.GebrFuncLijst)) {
                const TGebrFuncKental* kental = GetGebrFuncKental(gf.GebrFunc);
                // A use function without key figures contributes a setpoint of 0 with its full
                // weight.
                setpoints.push_back(kental ? kental->TintSetH : 0.0);
                // Care with beds weighs three times.
                gewichten.push_back(gf.GebrFunc == gfZorgMetBed_6 ? 3.0 * gf.Ag : gf.Ag);
            }
            // Example: 100 m² at 20 °C plus 50 m² of care with beds at 22 °C gives weights 100 and
            // 150, and (2000 + 3300) / 250 = 21.2 °C. A zero total area gives 0.
            t.TIntSetH = GewogenGemiddelde(setpoints, gewichten);
        }
    }
}

void RekenSetpointTemperaturenB(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            if (zone.GebrFuncLijst->Count() == 0 || !zone.Woningbouw()) continue;
            TTransmissieData& t = *zone.TransmissieData;
            const double ag = zone.Ag();
            // Specific heat loss in February, W/(m²·K).
            const double h = IsNul(ag) ? 0.0 : (t.HHtrAdj[2] + zone.VentilatieData->HHveAdj[2]) / ag;
            // Example: h = 2 gives c = 1, a factor of 2.6 / 3 ≈ 0.867 and a shift of 0.4 · 1 · 15
            // / 3 = 2. With h = 0 the factor is 1 and the shift is 0.
            const double c = 0.5 * h;
            const double noemer = c + 2.0;
            t.fIntSetHAdj = IsNul(noemer) ? 0.0 : (0.6 * c + 2.0) / noemer;
            t.deltaTIntSetHEquiv = IsNul(noemer) ? 0.0 : 0.4 * c * 15.0 / noemer;
        }
    }
}

}  // namespace ravelo
