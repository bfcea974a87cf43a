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
    r.PV = -p.EPprEPusEl;
    r.Totaal = p.EPEPus.GetTotaal();
    r.Afgenomen = p.EPEPdel.GetTotaal();
    r.EPtot = p.EPTot;
    r.EPadmTot = p.EPadmTot;
    for (int e = 0; e < kEnergiedragerCount; ++e) {
        r.Geleverd[size_t(e)] = p.EEPdel.GetWaarde(static_cast<TEnergiedrager>(e));
        r.CO2 += r.Geleverd[size_t(e)] * kCO2PerMJ[size_t(e)];
    }
    return r;
}

}  // namespace ravelo
