/*
 * Works out the energy performance of a new building from the results of the earlier steps.
 * Toelaatbaar derives the allowed primary energy from area-weighted use-function factors.
 * EnergiePerDrager sums the delivered energy per carrier and calls EigenProductie. EigenProductie
 * splits own electricity production into own use and export. The EPC is the total primary energy
 * over the allowed amount, times the requirement of the building type, rounded up. Other projects
 * keep the zeros of ResetResultaten.
 */
#include "calc/energy_performance.h"

#include <algorithm>
#include <vector>

#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/solar_systems.h"
#include "model/project.h"

namespace ravelo {

namespace {

constexpr double FactorElektriciteit = 2.56;
// Exported electricity is valued below the factor of delivered electricity.
constexpr double FactorExport = 2.0;
// Devices below 60 kW electric count towards own use.
constexpr double KleinVermogenKW = 60.0;

constexpr TEnergiedrager Dragers[] = {edElektr_0, edGas_1, edStookolie_2, edHout_3, edExterneWarmte_4,
                                      edExterneKoude_5};

template <class F>
void VoorGebruiksfuncties(const TProjectData& project, F&& f) {
    for (const TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
        for (const TRekenzone& zone : Items(k.RekenzoneLijst))
            for (const TGebrFunc& g : Items(zone.GebrFuncLijst)) f(zone, g);
}

// Residential and other use functions get separate factors, EPCeis·Cepc, averaged by area. A use
// function without key figures counts with factor 0. With agWoon 140 and nWoon 2, each dwelling
// has 70, so the first formula applies.
double Toelaatbaar(const TProjectData& project) {
    std::vector<double> woonFactor, woonAg, utilFactor, utilAg;
    VoorGebruiksfuncties(project, [&](const TRekenzone& zone, const TGebrFunc& g) {
        const TGebrFuncKental* k = g.Kentallen();
        const double factor = k ? k->EPCeis * k->Cepc : 0.0;
        (zone.Woningbouw() ? woonFactor : utilFactor).push_back(factor);
        (zone.Woningbouw() ? woonAg : utilAg).push_back(g.Ag);
    });
    const double cW = GewogenGemiddelde(woonFactor, woonAg);
    const double cU = GewogenGemiddelde(utilFactor, utilAg);

    const double agWoon = project.AgWoon();
    const double nWoon = project.Nwoon();
    double woon = 0.0;
    if (!IsNul(nWoon)) {
        // Small dwellings (below 70 m² each) get a larger allowance per dwelling.
        if (agWoon / nWoon >= 70.0)
            woon = cW * (310.0 * agWoon + 85.0 * project.ALsWoon + 9000.0 * nWoon);
        else
            woon = cW * (160.0 * agWoon + 85.0 * project.ALsWoon + 19500.0 * nWoon);
    }
    // The non-residential area is the heated area minus the residential area.
    const double utiliteit = cU * (310.0 * (project.AgVerw() - agWoon) + 85.0 * project.ALsUbouw);
    return woon + utiliteit;
}

// A producer of electricity: what it produced, whether it counts towards own use, and where its
// export goes.
struct Productie {
    double productie;
    bool klein;
    // Points into the producing object in the model, where EigenProductie writes its export.
    double* uitvoer;
};

std::vector<Productie> Producenten(const TProjectData& project) {
    std::vector<Productie> lijst;
    for (TVerwarmingSysteemData& s : Items(project.VerwSysLijst))
        for (TVerwarmingsToestel& g : Items(s.VerwToestellenLijst))
            lijst.push_back({g.EPrElHchp, g.ElVermKleinerDan60(), &g.EexpEl});
    for (TTapwaterSysteemData& t : Items(project.TapwSysLijst)) {
        if (t.IsIndividueel()) {
            for (TDirectTapwToestel& a : Items(t.IndividueelSysteemData->TapwToestelLijst))
                lijst.push_back({a.EPrElWchp, true, &a.EexpEl});
        } else if (t.CollectiefSysteemData) {
            for (TTapwIndirectCollectiefToestel& a : Items(t.CollectiefSysteemData->InDirectCollectiefToestelLijst))
                lijst.push_back({a.EPrElWchp, a.ElVermKleinerDan60(), &a.EexpEl});
        }
    }
    for (TPVdata* pv : PVSystemen(project))
        lijst.push_back({pv->EprElPV, pv->Spv * pv->Apv * 0.001 < KleinVermogenKW, &pv->EexpEl});
    return lijst;
}

// Own production: the part used in the building, split over EP and other use, and the export.
void EigenProductie(TProjectData& p) {
    p.EPprnEPusEl = 0.0;
    p.EPexpEl = 0.0;
    p.EPexpT = 0.0;

    double apparaten = 0.0;
    VoorGebruiksfuncties(p, [&](const TRekenzone&, const TGebrFunc& g) {
        if (const TGebrFuncKental* k = g.Kentallen()) apparaten += k->enEPeusEl * g.Ag;
    });
    p.EnEPusEl = apparaten * 365.0 * 24.0 * 0.0036;  // W for a year in MJ

    const std::vector<Productie> producenten = Producenten(p);
    double totaal = 0.0;
    double klein = 0.0;
    for (const Productie& pr : producenten) {
        totaal += pr.productie;
        if (pr.klein) klein += pr.productie;
    }

    const double elektriciteit = p.EEPus.GetWaarde(edElektr_0);
    const double gebruik = elektriciteit + p.EnEPusEl;
    // Own use is the lesser of small production and total use, unless a fixed choice overrides it.
    // It is then capped at kMaxEigenGebruik.
    p.EprusEl = std::min(klein, gebruik);
    if (p.VastEigenGebruik == TVastEigenGebruik::Productie) p.EprusEl = klein;
    if (p.VastEigenGebruik == TVastEigenGebruik::Gebruik) p.EprusEl = gebruik;
    if (p.EprusEl >= kMaxEigenGebruik) p.EprusEl = kMaxEigenGebruik;

    p.EprEPusEl = 0.0;
    p.EprnEPusEl = 0.0;
    if (!IsNul(gebruik)) {
        // Own use is split in proportion to use. Electricity 6000, appliances 4000 and own use
        // 5000 give 2000 outside EP and 3000 inside.
        p.EprnEPusEl = p.EnEPusEl / gebruik * p.EprusEl;
        p.EprEPusEl = elektriciteit / gebruik * p.EprusEl;
    }
    p.EPprnEPusEl = FactorElektriciteit * p.EprnEPusEl;
    p.EPprEPusEl = FactorElektriciteit * p.EprEPusEl;

    double uitvoer = 0.0;
    if (!IsNul(totaal)) {
        for (const Productie& pr : producenten) {
            *pr.uitvoer = pr.productie - pr.productie / totaal * p.EprusEl;
            uitvoer += *pr.uitvoer;
        }
    }
    p.EPexpEl = FactorExport * uitvoer;
}

void EnergiePerDrager(TProjectData& p) {
    const bool nvn = p.NVN7125->BerekeningNVN7125;
    for (TEnergiedrager c : Dragers) {
        // Uses += on EEPus, which relies on ResetResultaten having initialised it.
        p.EEPus[c] += p.EH.GetWaarden(c)[0] + p.Ehum.GetWaarden(c)[0] + p.EC.GetWaarden(c)[0] +
                      p.EW.GetWaarden(c)[0];
        p.EEPdel[c] = p.EEPus[c];
        // Electricity comes first in Dragers, so EigenProductie runs once, after electricity use
        // is complete.
        if (c == edElektr_0) {
            p.EEPus[c] += p.EV[0] + p.EL[0] + p.ESC[0] + p.Waux[0];
            EigenProductie(p);
            p.EEPdel[c] = p.EEPus[c] - p.EprEPusEl;
        }
        const double f = PrimaireEnergieFactor(c, nvn);
        p.EPEPus[c] = f * p.EEPus[c];
        p.EPEPdel[c] = f * p.EEPdel[c];
        p.EPTot += p.EPEPdel[c];
    }
    // Exported electricity and own production used outside EP lower the total.
    p.EPTot = p.EPTot - p.EPexpT - p.EPexpEl - p.EPprnEPusEl;
}

// The requirement of the calculation's building type; mixed and non-residential buildings carry
// theirs in the allowed primary energy.
double EisWaarde(TEPBerekeningsType type) {
    TGebrFuncEnum functie;
    switch (type) {
        case ebWoning_0: functie = gfWoning_0; break;
        case ebWoongebouw_1: functie = gfWoongebouw_1; break;
        case ebWoonwagen_4: functie = gfWoonwagen_16; break;
        case ebWoonLogie_5: functie = gfLogiesNietInGebouw_15; break;
        // For these types the requirement is already in the allowed primary energy, so the factor
        // is 1.
        default: return 1.0;
    }
    const TGebrFuncKental* k = GetGebrFuncKental(functie);
    return k ? k->EPCeis : 1.0;
}

}  // namespace

// The caller must make sure EPadmTot is not zero. For example, EPTot 90000, EPadmTot 100000 and
// requirement 0.4 give 0.36.
double OnafgerondeEPC(const TProjectData& project, double EPTot) {
    return EPTot / project.EPadmTot * EisWaarde(project.Berekeningstype());
}

void RekenEnergiePrestatie(TProjectData& project) {
    if (!project.Projectgegevens->NieuwBouw) return;
    project.EPadmTot = Toelaatbaar(project);
    EnergiePerDrager(project);
    if (IsNul(project.EPadmTot)) return;
    project.EPC = AfrondenCentBoven(OnafgerondeEPC(project, project.EPTot));
}

}  // namespace ravelo
