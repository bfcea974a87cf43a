/*
 * Computes the annual electricity yield of each photovoltaic panel. For each panel it sets a
 * performance factor and a peak power per m² from its build-in and panel types. It also sets a
 * reduction for covered PVT panels from the coupled collector's area over storage volume, and an
 * obstruction correction. It then multiplies these with the incident energy, which is monthly
 * irradiation times month length, summed and scaled by obstruction factor and area.
 */
#include "calc/photovoltaic.h"

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/solar_irradiation.h"
#include "model/project.h"

namespace ravelo {

namespace {

double Prestatiefactor(const TPVdata& pv) {
    switch (pv.BouwintegratieType) {
        case biNietGeventileerd_0: return 0.7;
        case biMatigGeventileerd_1: return 0.75;
        case biSterkGeventileerd_2: return 0.8;
        // A declared-quality panel keeps its own factor, passed through AfrondenDecimalen with 1.
        case biKwalVerkl_3: return AfrondenDecimalen(pv.RFpv, 1);
    }
    return 0.0;
}

// Declared-quality panels take their own Spv, rounded down to a multiple of 5: 137 gives 135.
int32_t Piekvermogen(const TPVdata& pv) {
    switch (pv.PaneelType) {
        case ptMonokristalijn_0: return 135;
        case ptMultikristalijn_1: return 125;
        case ptAmorfEnkelvJunctie_2: return 55;
        case ptAmorfMultiJunctie_3: return 65;
        case ptKoperGallium_4: return 100;
        case ptCadmium_5: return 90;
        case ptKwalVerkl_6: return AfrondenVijftal(pv.Spv);
    }
    return 0;
}

// Covered PVT panels run warmer, the more so the larger the collector is for its storage.
double PVTReductie(const TProjectData& project, const TPVdata& pv) {
    if (!pv.PVTsysteem || !pv.PVTafgedekt) return 1.0;
    const TZonnecollectorData* collector = nullptr;
    // If several PVT entries point to this panel, the last one's collector is used.
    for (const TPVTdata& pvt : Items(project.PVTLijst))
        if (pvt.PV() == &pv) collector = pvt.Zonnecoll();
    // Flagged as part of a PVT system without belonging to one: as a plain panel.
    if (!collector || IsNul(collector->Vsto)) return 1.0;
    // Example: Acol 4 with Vsto 200 gives r = 0.02, which falls in the middle band and gives 0.84.
    const double r = collector->Acol / collector->Vsto;
    if (r < 0.015) return 0.88;
    if (r <= 0.03) return 0.84;
    return 0.8;
}

}  // namespace

// Steps down from the annual obstruction factor: exactly 1 keeps 1, 0.97 gives 0.95, 0.92 gives
// 0.89, and anything below 0.85 gives 0.75.
double BelemmeringsCorrectiePV(double fShObAn) {
    if (fShObAn == 1.0) return 1.0;
    if (fShObAn >= 0.95) return 0.95;
    if (fShObAn >= 0.9) return 0.89;
    if (fShObAn >= 0.85) return 0.82;
    return 0.75;
}

void RekenPV(TProjectData& project) {
    for (TPVdata& pv : Items(project.PVLijst)) {
        // These are written back into the panel. Rounding the stored declared values again on a
        // later run leaves them unchanged.
        pv.RFpv = Prestatiefactor(pv);
        pv.Spv = Piekvermogen(pv);
        pv.fPVTpv = PVTReductie(project, pv);
        TBelemmeringsData& belemmering = *pv.BelemmeringsData;
        // Entered values are kept; otherwise the obstruction is determined from tilt and
        // orientation.
        if (belemmering.InvoerType != itEigenWaarden_2) BepaalBelemmering(belemmering, pv.Hellingshoek, pv.Orientatie);
        pv.csPV = BelemmeringsCorrectiePV(belemmering.FShObAn);
        double instraling = 0.0;  // MJ/m² a year
        for (int m = 1; m <= 12; ++m) {
            pv.Isol[m] = BepaalIsol(m, pv.Hellingshoek, pv.Orientatie);
            instraling += pv.Isol[m] * tMaand[m];
        }
        pv.Isol.CalcTotaal();
        // Annual irradiation in MJ/m² times the obstruction factor times the panel area.
        pv.QpvOpv = instraling * belemmering.FShObAn * pv.Apv;
        // Peak power per m² over the reference irradiance of 1000 W/m².
        pv.EprElPV = pv.csPV * (pv.fPVTpv * pv.RFpv * pv.Spv) * pv.QpvOpv / 1000.0;
    }
}

}  // namespace ravelo
