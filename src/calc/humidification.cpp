/*
 * Computes the monthly humidification demand and energy for each calculation zone served by a
 * humidification system. It adds that energy per carrier into the project totals and then turns
 * those into primary energy. RekenBevochtiging clears every zone first. It then walks systems ×
 * climate zones × calculation zones and calls RekenZone for each zone whose humidification data
 * points to that system. RekenZone also writes the system's nHum, nHgen and carrier, so a system
 * that serves several zones ends with the values from its last zone.
 */
#include "calc/humidification.h"

#include <algorithm>
#include <array>
#include <vector>

#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/characteristics.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Moisture to add per unit of air flow, by month; none from May to October.
constexpr std::array<double, 13> Bevochtigingsfactor = {0.0,  0.2, 0.18, 0.15, 0.13, 0.0, 0.0,
                                                        0.0,  0.0, 0.0,  0.0,  0.15, 0.19};

void WisZone(TBevochtigingsData& b) {
    b.QhumNd.Initialize();
    b.Ehum.Initialize();
    b.qveHum.Initialize(0.0);
}

// Use functions without characteristics count with Xhum 0 but keep their area in the weights.
double ZoneXhum(const TRekenzone& zone) {
    std::vector<double> waarden;
    std::vector<double> gewichten;
    for (const TGebrFunc& gf : Items(zone.GebrFuncLijst)) {
        const TGebrFuncKental* k = gf.Kentallen();
        waarden.push_back(k ? k->Xhum : 0.0);
        gewichten.push_back(gf.Ag);
    }
    return GewogenGemiddelde(waarden, gewichten);
}

void RekenZone(TProjectData& project, TBevochtigingsSysteemData& sys, const TKlimatiseringsZoneData& klim,
               TRekenzone& zone) {
    TBevochtigingsData& b = *zone.BevochtigingsData;
    b.Xhum = ZoneXhum(zone);
    // Moisture recovery cuts the demand by 55%.
    sys.nHum = sys.VochtTerugwinning ? 0.55 : 0.0;
    const double ag = zone.Ag();
    // The humidified area is capped at the zone area, so the share of air flow below never exceeds
    // 1.
    b.AgHum = std::min(b.AgHum, ag);
    TMaandWaarden& vraag = b.QhumNd.GetWaarden(edGas_1);
    const TVerwarmingSysteemData* verw = klim.VerwSys();

    for (int m = 1; m <= 12; ++m) {
        // Worked example: AgHum 200, Ag 500 and qveSysH 1000 give 400. A zone with zero area keeps
        // the 0 set by WisZone.
        if (!IsNul(ag)) b.qveHum[m] = b.AgHum / ag * zone.VentilatieData->qveSysH[m];
        // The demand is always kept under the gas entry of QhumNd, whatever the carrier. January
        // example: 400 × 0.2 × 9.5 × 0.45 × 1 = 342 with moisture recovery.
        vraag[m] = b.qveHum[m] * Bevochtigingsfactor[m] * 9.5 * (1.0 - sys.nHum) * b.Xhum;

        switch (sys.BevType) {
            case bsElektr_0:
            case bsStoomNietElektr_1:
            case bsKwalVerkl_4:
                // The humidifier has its own generator.
                if (sys.BevType == bsElektr_0) {
                    sys.Energiedrager = edElektr_0;
                    sys.nHgen = 1.0;
                } else if (sys.BevType == bsStoomNietElektr_1) {
                    sys.nHgen = 0.65;
                }
                // A declared humidifier keeps its entered nHgen and carrier; an efficiency of 0
                // gives no energy.
                if (!IsNul(sys.nHgen)) b.Ehum.GetWaarden(sys.Energiedrager)[m] = vraag[m] / sys.nHgen;
                break;
            case bsUltra_2:
            case bsWater_3:
                // Heat from the zone's heating system, shared over its generators.
                if (!verw) break;
                for (const TVerwarmingsToestel& g : Items(verw->VerwToestellenLijst))
                    if (!IsNul(g.nHGen[m]))
                        b.Ehum.GetWaarden(g.Energiedrager)[m] += vraag[m] * g.FHGen[m] / g.nHGen[m];
                break;
        }
        for (int c = 0; c < kEnergiedragerCount; ++c) {
            const auto drager = static_cast<TEnergiedrager>(c);
            // The zone's monthly energy goes into the project totals for every carrier.
            project.Ehum.GetWaarden(drager)[m] += b.Ehum.GetWaarden(drager)[m];
        }
    }
    if ((sys.BevType == bsUltra_2 || sys.BevType == bsWater_3) && verw) {
        // The system then shows the heating system's yearly efficiency and the carrier of its
        // first generator.
        sys.nHgen = verw->nHgen[0];
        if (verw->VerwToestellenLijst->Count() > 0) sys.Energiedrager = verw->VerwToestellenLijst->Item(0)->Energiedrager;
    }
    b.qveHum.CalcTotaal();
    vraag.CalcTotaal();
    for (int c = 0; c < kEnergiedragerCount; ++c) b.Ehum.GetWaarden(static_cast<TEnergiedrager>(c)).CalcTotaal();
}

}  // namespace

void RekenBevochtiging(TProjectData& project) {
    // Every zone starts empty once; a zone then takes the results of the system that serves it.
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) WisZone(*zone.BevochtigingsData);

    // A zone that no system serves keeps the cleared values.
    for (TBevochtigingsSysteemData& sys : Items(project.BevSysLijst))
        for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
            for (TRekenzone& zone : Items(k.RekenzoneLijst))
                if (zone.BevochtigingsData->BevSys() == &sys) RekenZone(project, sys, k, zone);

    const bool nvn = project.NVN7125->BerekeningNVN7125;
    for (int c = 0; c < kEnergiedragerCount; ++c) {
        const auto drager = static_cast<TEnergiedrager>(c);
        TMaandWaarden& e = project.Ehum.GetWaarden(drager);
        TMaandWaarden& ep = project.EhumP.GetWaarden(drager);
        const double fp = PrimaireEnergieFactor(c, nvn);
        // Each month is turned into primary energy with the carrier's factor for the chosen
        // method; the yearly totals follow.
        for (int m = 1; m <= 12; ++m) ep[m] = e[m] * fp;
        e.CalcTotaal();
        ep.CalcTotaal();
    }
}

}  // namespace ravelo
