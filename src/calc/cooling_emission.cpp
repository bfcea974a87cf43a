/*
 * Distributes each cooling system's cold over the climate zones it serves, month by month. The
 * first pass gives every calculation zone its air-handling cold, QCAhu, and the second pass reads
 * it, so the two passes must stay in this order. Each system then sums the zone demand into
 * QCemSys and the distributed cold into QCdis. The loops fill months 1 to 12, and CalcTotaal
 * derives the year entry.
 */
#include "calc/cooling_emission.h"

#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/project.h"

namespace ravelo {

void RekenAfgifteKoeling(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TKoelingData& koel = *zone.KoelingData;
            // Sensible cooling of the air handling unit, with 10 % for its losses.
            for (int m = 1; m <= 12; ++m) koel.QCAhu[m] = koel.LBK->QCSensAhuNd[m] * 1.1 * koel.fCnd[m];
            koel.QCAhu.CalcTotaal();
        }
    }

    for (TKoelSysteemData& s : Items(project.KoelSysLijst)) {
        for (TMaandWaarden* w : {&s.QCAHUSys, &s.QdhumNdSys, &s.QCdis, &s.QCemSys}) w->Initialize(0.0);
        for (TMaandWaarden* w : {&s.nCdis, &s.nCdisExt, &s.nCdisDist, &s.nCem}) w->Initialize(1.0);
        for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
            // Only climate zones that point to this system add to it. A system that no zone points
            // to keeps the zeros set just above.
            if (k.KoelSys() != &s) continue;
            for (int m = 1; m <= 12; ++m) {
                // The lines just above set both factors to 1, so within this function extDist is
                // 1·1 = 1 every month. Dehumidification demand therefore enters undivided.
                const double extDist = s.nCdisExt[m] * s.nCdisDist[m];
                double som = 0.0;
                // When either factor is zero, the month's QCdis stays 0 for this zone and none of
                // its zones add to QCemSys.
                if (!IsNul(k.nCdis[m]) && !IsNul(extDist)) {
                    for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
                        const TKoelingData& koel = *zone.KoelingData;
                        // A zone without use functions has no balance of its own; its demand is
                        // an earlier state's.
                        if (!koel.Gekoeld() || zone.GebrFuncLijst->Count() == 0) continue;
                        s.QCemSys[m] += koel.QCnd[m];
                        // Dehumidification bypasses the zone's distribution.
                        som += (koel.QCAhu[m] + koel.QCnd[m]) / k.nCdis[m] + koel.QCDhumNd[m] / extDist;
                    }
                }
                k.QCdis[m] = som;
                s.QCdis[m] += som;
            }
            k.QCdis.CalcTotaal();
        }
        s.QCdis.CalcTotaal();
        s.QCemSys.CalcTotaal();
    }
}

}  // namespace ravelo
