/*
 * Computes, for every calculation zone of every climate zone, the monthly heat transfer for
 * heating and for cooling, by transmission and by ventilation. Each month uses the zone's adjusted
 * coefficient, its set-point temperature, the outdoor temperature Te and the month length tMaand.
 * CalcTotaal then fills the yearly entry. The ventilation pass reads fIntSetHAdj and the night and
 * weekend reduction factors from the zone's transmission data, so those must be set before it
 * runs.
 */
#include "calc/heat_transfer.h"

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "calc/time_constants.h"
#include "model/project.h"

namespace ravelo {

void RekenWarmteoverdrachtTransmissie(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TTransmissieData& t = *zone.TransmissieData;
            for (int m = 1; m <= 12; ++m) {
                t.QHtr[m] = t.HHtrAdj[m] * t.fIntSetHAdj * t.AHredNight[m] * t.AHredWknd[m] * (t.TIntSetH - Te[m]) *
                            tMaand[m];
                t.QCtr[m] = t.HCtrAdj[m] * (t.TIntSetC - Te[m]) * tMaand[m];
            }
            t.QHtr.CalcTotaal();
            t.QCtr.CalcTotaal();
        }
    }
}

void RekenWarmteoverdrachtVentilatie(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            const TTransmissieData& t = *zone.TransmissieData;
            TVentilatieData& v = *zone.VentilatieData;
            const auto hoofd = zone.HoofdGebrFuncType();
            for (int m = 1; m <= 12; ++m) {
                // Without a main use function, QHve is not written for that month and keeps its
                // earlier value; cooling is always written.
                if (hoofd) {
                    // Only where people sleep does the setback lower the ventilation loss too.
                    double h = v.HHveAdj[m] * t.fIntSetHAdj;
                    if (IsWoonAchtig(*hoofd)) h *= t.AHredNight[m] * t.AHredWknd[m];
                    v.QHve[m] = tMaand[m] * h * (t.TIntSetH - Te[m]);
                }
                v.QCve[m] = v.HCveAdj[m] * (t.TIntSetC - Te[m]) * tMaand[m];
            }
            v.QHve.CalcTotaal();
            v.QCve.CalcTotaal();
        }
    }
}

}  // namespace ravelo
