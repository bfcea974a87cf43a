/*
 * Copies each system's distributed heat into its non-renewable counterpart and subtracts what
 * coupled solar collectors deliver renewably, for heating and tap water only. The collectors'
 * QHren and QWren are read as they stand, so the collector step has to run before this one.
 */
#include "calc/non_renewable_heat.h"

#include <algorithm>

#include "calc/model_walk.h"
#include "calc/solar_systems.h"
#include "model/project.h"

namespace ravelo {

void RekenNietHernieuwbaarVerwarming(TProjectData& project) {
    const auto collectoren = Zonnecollectoren(project);
    for (TVerwarmingSysteemData& s : Items(project.VerwSysLijst)) {
        // Months 0 to 12 are overwritten per coupled collector, so index 0 comes out of the same
        // subtraction and is not clamped.
        s.QHdisNren.Assign(s.QHdis);
        // Each coupled collector starts again from the distributed heat: the last one counts.
        for (const TZonnecollectorData* c : collectoren) {
            if (c->GekoppeldVerwSys != &s) continue;
            for (int m = 0; m <= 12; ++m) s.QHdisNren[m] = s.QHdis[m] - c->QHren[m];
        }
    }
}

void RekenNietHernieuwbaarTapwater(TProjectData& project) {
    const auto collectoren = Zonnecollectoren(project);
    for (TTapwaterSysteemData& t : Items(project.TapwSysLijst)) {
        // Only months 1 to 12 are copied. The annual value comes from CalcTotaal after the
        // collectors have been subtracted.
        t.QWdisNren.Initialize(0.0);
        for (int m = 1; m <= 12; ++m) t.QWdisNren[m] = t.QWdis[m];
        for (const TZonnecollectorData* c : collectoren) {
            if (c->GekoppeldTapwSys != &t) continue;
            // Unlike heating, every coupled collector is subtracted here, each passed with its
            // count to TelPerCollector.
            for (int m = 1; m <= 12; ++m) TelPerCollector(t.QWdisNren[m], -c->QWren[m], c->Aantal);
        }
        // A collector that yields more than the month's demand leaves zero, not a negative demand.
        for (int m = 1; m <= 12; ++m) t.QWdisNren[m] = std::max(t.QWdisNren[m], 0.0);
        t.QWdisNren.CalcTotaal();
    }
}

void RekenNietHernieuwbaarKoeling(TProjectData& project) {
    for (TKoelSysteemData& k : Items(project.KoelSysLijst)) k.QCdisNren.Assign(k.QCdis);
}

}  // namespace ravelo
