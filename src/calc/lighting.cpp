/*
 * Computes, for each calculation zone, the yearly lighting electricity WL, the parasitic energy WP
 * and their total EL in MJ, then spreads the project total evenly over the months. A dwelling zone
 * gets a flat rate per m². Any other zone goes through Utiliteit: it sets the operating hours and
 * occupancy factors, then takes the flat-rate or the detailed route to find the installed power Pn
 * and the area-weighted control factor FDtot, and passes all of these to
 * BerekenVerlichtingsenergie. A zone without use functions keeps its earlier values but still
 * counts in the project total.
 */
#include "calc/lighting.h"

#include <vector>

#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/characteristics.h"
#include "model/project.h"

namespace ravelo {

namespace {

void Woning(TRekenzone& zone) {
    TVerlichtingsData& v = *zone.VerlichtingsData;
    v.WP = 0.0;
    // Worked example: 100 m² of a dwelling gives WL 500 and EL 1800.
    v.WLspec = zone.HoofdGebrFuncType() == gfLogiesNietInGebouw_15 ? 2.5 : 5.0;
    v.WL = zone.Ag() * v.WLspec;
    v.EL = v.WL * 3.6;
}

// Rooms where people stay at night: child care, other assembly, care with beds.
bool NachtGebruik(TGebrFuncEnum gf) { return gf == gfBijeenKinder_2 || gf == gfBijeenOverig_3 || gf == gfZorgMetBed_6; }

// Control factor of artificial light by the control of a sector, the same in both methods.
bool RegelingArtificieel(TRegVerl regeling, double& fdArt) {
    // Only the three plain controls are known here; any other returns false and leaves fdArt as it
    // was.
    switch (regeling) {
        case rvVeeg_0: fdArt = 0.75; return true;
        case rvVertrek_1: fdArt = 0.9; return true;
        case rvCentraal_2: fdArt = 1.0; return true;
        default: return false;
    }
}

void Forfaitair(TRekenzone& zone) {
    TVerlichtingsData& v = *zone.VerlichtingsData;
    v.Pn = 0.0;
    for (const TGebrFunc& f : Items(zone.GebrFuncLijst)) {
        const TGebrFuncKental* k = f.Kentallen();
        // A use function without characteristics adds no power.
        v.Pn += (k ? k->Pnspec : 0.0) * f.Ag;
    }
    std::vector<double> fd, gewicht;
    for (TVerlichtingsZoneData& sector : Items(v.Sectoren)) {
        double factor = 1.0;
        // A sector with any other control keeps factor 1. This route has no daylight term, so FD
        // equals FDart.
        RegelingArtificieel(sector.RegelingVerlichting, factor);
        sector.FDart = factor;
        sector.FD = factor;
        fd.push_back(sector.FD);
        gewicht.push_back(sector.AVerlZone);
    }
    v.FDtot = GewogenGemiddelde(fd, gewicht);
}

void Gedetailleerd(TRekenzone& zone) {
    TVerlichtingsData& v = *zone.VerlichtingsData;
    std::vector<double> waarden, gewicht;
    for (const TGebrFunc& f : Items(zone.GebrFuncLijst)) {
        const TGebrFuncKental* k = f.Kentallen();
        waarden.push_back(k ? k->fdayl : 0.0);
        gewicht.push_back(f.Ag);
    }
    v.fdayl = GewogenGemiddelde(waarden, gewicht);

    bool zonderDaglichtvlak = true;
    for (TVerlichtingsZoneData& sector : Items(v.Sectoren)) {
        // A sector's daylight share is its daylight area over its area, and 0 when that area is
        // zero.
        sector.fdayl = IsNul(sector.AVerlZone) ? 0.0 : sector.ADayl / sector.AVerlZone;
        if (!IsNul(sector.ADayl)) zonderDaglichtvlak = false;
    }

    double vermogen = 0.0;
    std::vector<double> fd;
    gewicht.clear();
    for (TVerlichtingsZoneData& sector : Items(v.Sectoren)) {
        switch (sector.RegelingVerlichting) {
            case rvVeegDagl_3: sector.FDart = 0.7; sector.FDdayl = 0.55; break;
            case rvDagl_4: sector.FDart = 0.8; sector.FDdayl = 0.6; break;
            case rvVertrGevZone_5: sector.FDart = 0.9; sector.FDdayl = 0.75; break;
            default:
                // Without daylight control daylight changes nothing; a declared control keeps its factors.
                if (RegelingArtificieel(sector.RegelingVerlichting, sector.FDart)) sector.FDdayl = sector.FDart;
        }
        // Without daylight areas entered, the daylight share of the use functions stands for all.
        const double d = zonderDaglichtvlak ? v.fdayl : sector.fdayl;
        // Worked example: d 0.3, FDdayl 0.55 and FDart 0.7 give 0.165 + 0.49 = 0.655.
        sector.FD = d * sector.FDdayl + (1.0 - d) * sector.FDart;
        vermogen += sector.Pnspec * sector.AVerlZone;
        fd.push_back(sector.FD);
        gewicht.push_back(sector.AVerlZone);
    }
    // Here Pn comes from the sectors' specific power and area, not from the use functions.
    v.Pn = AfrondenReeks(true, vermogen);
    v.FDtot = GewogenGemiddelde(fd, gewicht);
}

void Utiliteit(TRekenzone& zone, bool forfaitair) {
    TVerlichtingsData& v = *zone.VerlichtingsData;
    std::vector<double> tD, tN, ag;
    double a3 = 0.0;
    for (const TGebrFunc& f : Items(zone.GebrFuncLijst)) {
        const TGebrFuncKental* k = f.Kentallen();
        tD.push_back(k ? k->tD : 0.0);
        tN.push_back(k ? k->tN : 0.0);
        ag.push_back(f.Ag);
        if (NachtGebruik(f.GebrFunc)) a3 += f.Ag;
    }
    v.tD = GewogenGemiddelde(tD, ag);
    v.tN = GewogenGemiddelde(tN, ag);
    v.ep = 3.0;
    v.FoD = v.AanwezigheidsDetectie ? 0.8 : 1.0;
    const double agZone = zone.Ag();
    // Night-time occupancy is 0.8 when rooms used at night exceed 80% of the zone area, and 0.5
    // otherwise.
    if (forfaitair) v.FoN = IsDuidelijkGroter(a3, 0.8 * agZone) ? 0.8 : 0.5;
    else v.FoN = a3 <= 0.8 * agZone ? 0.5 : 0.8;

    if (forfaitair) Forfaitair(zone);
    else Gedetailleerd(zone);

    const Verlichtingsenergie e =
        BerekenVerlichtingsenergie(agZone, v.ep, v.tD, v.FoD, v.FDtot, v.tN, v.FoN, v.Pn);
    v.WP = e.WP;
    v.WL = e.WL;
    v.WLspec = e.WLspec;
    v.EL = e.EL;
}

}  // namespace

Verlichtingsenergie BerekenVerlichtingsenergie(double ag, double ep, double tD, double foD, double fdTot, double tN,
                                               double foN, double pn) {
    Verlichtingsenergie e;
    e.WP = ag * ep;
    // Worked example: tD 2500, FoD 1, FDtot 0.9, tN 500, FoN 0.5 and Pn 10000 give (2250 + 250) ×
    // 10 = 25000. With ag 1000, WP is 1000 × 3 = 3000.
    e.WL = (tD * foD * fdTot + tN * foN) * pn / 1000.0;
    // A zone of zero area gets specific use 0 instead of a division.
    e.WLspec = IsNul(ag) ? 0.0 : e.WL / ag;
    e.EL = (e.WL + e.WP) * 3.6;  // kWh to MJ
    return e;
}

void RekenVerlichting(TProjectData& project) {
    const bool forfaitair = project.VerlichtingForfaitair;
    double el = 0.0;
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            if (zone.GebrFuncLijst->Count() > 0) {
                if (zone.Woningbouw()) Woning(zone);
                else Utiliteit(zone, forfaitair);
            }
            el += zone.VerlichtingsData->EL;
        }
    }
    project.EL[0] = el;
    project.ELP[0] = PrimaireEnergieFactor(edElektr_0, project.NVN7125->BerekeningNVN7125) * el;
    for (int m = 1; m <= 12; ++m) {
        // Each month gets one twelfth of the year, not a share weighted by month length.
        project.EL[m] = project.EL[0] / 12.0;
        project.ELP[m] = project.ELP[0] / 12.0;
    }
}

}  // namespace ravelo
