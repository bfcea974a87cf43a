/*
 * Copies the figures of one calculated package into a flat result: totals per use, delivered and
 * used energy per carrier with CO2, and a breakdown per use and per carrier. Element [0] of each
 * series is read as the figure. Auxiliary energy is added to the heating, hot water and cooling
 * totals and to their electricity columns.
 */
#include "project/results.h"

#include "model/project.h"

namespace ravelo {

TPackageResult PackageResult(const TProjectData& p) {
    TPackageResult r;
    r.EPC = p.EPC;
    r.Verwarming = p.EHP.GetTotaal()[0] + p.WHauxP[0];
    r.WarmTapwater = p.EWP.GetTotaal()[0] + p.WWauxP[0];
    r.Koeling = p.ECP.GetTotaal()[0] + p.WCauxP[0];
    r.Zomercomfort = p.ESCP[0];
    r.Ventilatoren = p.EVP[0];
    r.Verlichting = p.ELP[0];
    // The sign is flipped, so a model value of -1200 is reported as 1200; the same holds for
    // Productie.
    r.PV = -p.EPprEPusEl;
    r.Totaal = p.EPEPus.GetTotaal();
    r.Afgenomen = p.EPEPdel.GetTotaal();
    r.EPtot = p.EPTot;
    r.EPadmTot = p.EPadmTot;
    for (int e = 0; e < kEnergiedragerCount; ++e) {
        const auto carrier = static_cast<TEnergiedrager>(e);
        const size_t at = size_t(e);
        r.Geleverd[at] = p.EEPdel.GetWaarde(carrier);
        r.Gebruikt[at] = p.EEPus.GetWaarde(carrier);
        // CO2 sums each carrier's delivered energy times its factor; for example, 1000 MJ at a
        // factor of 0.05 adds 50.
        r.CO2 += r.Geleverd[at] * kCO2PerMJ[at];
        r.PerDrager[epVerwarming][at] = p.EH.GetWaarden(carrier)[0];
        r.PerDrager[epWarmTapwater][at] = p.EW.GetWaarden(carrier)[0];
        r.PerDrager[epKoeling][at] = p.EC.GetWaarden(carrier)[0];
    }
    constexpr size_t el = size_t(edElektr_0);
    // Auxiliary energy is added only to the electricity column, after the loop has set every
    // carrier's value.
    r.PerDrager[epVerwarming][el] += p.WHaux[0];
    r.PerDrager[epWarmTapwater][el] += p.WWaux[0];
    r.PerDrager[epKoeling][el] += p.WCaux[0];
    // Summer comfort, fans and lighting are given only an electricity value, and it is assigned
    // rather than added.
    r.PerDrager[epZomercomfort][el] = p.ESC[0];
    r.PerDrager[epVentilatoren][el] = p.EV[0];
    r.PerDrager[epVerlichting][el] = p.EL[0];
    r.Productie = -p.EprEPusEl;
    return r;
}

}  // namespace ravelo
