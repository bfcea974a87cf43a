/*
 * Computes, for each heating system, the efficiency of each generator, the heat share of each
 * generator, the energy they use and the auxiliary energy of pumps, generators and collectors.
 * RekenOpwekkingVerwarming runs the steps in a fixed order on fields of TVerwarmingSysteemData.
 * Efficiencies come first because the shares and energy divide by them. The system power PHem is
 * set before the shares and pumps, which read it. Generator energy EH is computed before the
 * auxiliary step, which uses it for declared generators.
 */
#include "calc/heat_generation.h"

#include <algorithm>
#include <array>
#include <span>

#include "calc/climate.h"
#include "calc/generator_efficiency.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/solar_systems.h"
#include "model/project.h"

namespace ravelo {

namespace {

// One point of a share curve: the generator's share in the power (beta) and its share in the heat
// (aandeel); points must ascend by beta.
struct Punt {
    double beta, aandeel;
};

// Share of the heat of the preferred generator by its share in the power.
constexpr std::array<Punt, 10> AandeelIndividueleWoning = {{
    {0, 0}, {0.05, 0.15}, {0.1, 0.3}, {0.15, 0.43}, {0.2, 0.55}, {0.3, 0.75}, {0.4, 0.85}, {0.5, 0.95},
    {0.6, 0.98}, {0.7, 1.0},
}};
constexpr std::array<Punt, 13> AandeelOverig = {{
    {0, 0}, {0.05, 0.12}, {0.1, 0.25}, {0.15, 0.35}, {0.2, 0.48}, {0.3, 0.79}, {0.4, 0.91}, {0.5, 0.92},
    {0.6, 0.94}, {0.7, 0.95}, {0.8, 0.97}, {0.9, 0.98}, {1.0, 1.0},
}};

// Piecewise linear; a power share below the first point (a negative power) gets its share.
double Aandeel(std::span<const Punt> punten, double beta) {
    // Beyond the last point the share is 1, so beta 0.8 on the dwelling curve, which ends at 0.7,
    // gives all the heat. Beta 0.25 on AandeelOverig lies between (0.2, 0.48) and (0.3, 0.79) and
    // gives 0.635.
    if (beta <= punten.front().beta) return punten.front().aandeel;
    for (std::size_t i = 1; i < punten.size(); ++i)
        if (beta <= punten[i].beta)
            return Interpoleer(punten[i - 1].beta, punten[i - 1].aandeel, punten[i].beta, punten[i].aandeel, beta);
    return 1.0;
}

bool IndividueleWoning(const TVerwarmingSysteemData& s) { return s.VerwLevering == vlWoon_0 && s.IndivdueelSys; }

// A declared efficiency counts in steps of the method: 0.05 for electricity, 0.025 for fuels.
double Verklaard(TVerwarmingsToestel& g, const TNVN7125& nvn) {
    // The declared value is read from the year slot; RekenRendementen then spreads the result over
    // every month.
    const double waarde = g.nHGen[0];
    switch (g.TypeKwalVerkl) {
        case tkWKK_0:
            // For combined heat and power both efficiencies are rounded in place, and the thermal
            // one counts as the generator's efficiency.
            g.eHchpTh = AfkappenStap(g.eHchpTh, 0.01);
            g.eHchpEl = AfkappenStap(g.eHchpEl, 0.01);
            return g.eHchpTh;
        case tkElektrToestel_1: return AfkappenStap(waarde, 0.05);
        case tkGasOfOlieToestel_2: return AfkappenStap(waarde, 0.025);
        case tkLuchtWaterWarmtepomp_3:
            if (g.Energiedrager == edElektr_0) return AfkappenStap(waarde, 0.05);
            if (g.Energiedrager == edGas_1) return AfkappenStap(waarde, 0.025);
            return waarde;
        case tkOverig_4:
            if (g.Energiedrager == edElektr_0) return AfkappenStap(waarde, 0.05);
            if (g.Energiedrager == edGas_1 || g.Energiedrager == edStookolie_2) return AfkappenStap(waarde, 0.025);
            // External heat under the NVN 7125 calculation takes the network's efficiency instead
            // of the entered one.
            if (g.Energiedrager == edExterneWarmte_4 && nvn.BerekeningNVN7125) return nvn.NopwWarmtenet;
            return waarde;
        default: return waarde;
    }
}

void RekenRendementen(TVerwarmingSysteemData& s, const TNVN7125& nvn) {
    const bool woon = s.VerwLevering == vlWoon_0;
    const bool lt = s.TemperatuurNiveau == tnLT_0;
    // Position 0 marks the preferred generator for the forfaitair efficiency.
    int index = 0;
    for (TVerwarmingsToestel& g : Items(s.VerwToestellenLijst)) {
        // Reset on every run; RekenAandelen overwrites it for the preferred generator when there
        // are several.
        g.BetaHgen = 1.0;
        const double v = g.SoortVerwSysteem() == svKwalVerkl_11
                             ? Verklaard(g, nvn)
                             : OpwekkingsrendementForfaitair(g, nvn, woon, s.CSource, index == 0, lt);
        g.nHGen.Initialize(v);
        ++index;
    }
}

// Shares of the heat per generator and the system efficiency in primary terms.
void RekenAandelen(TVerwarmingSysteemData& s, bool nvn) {
    TVerwarmingsToestelLijst& lijst = *s.VerwToestellenLijst;
    const int n = lijst.Count();
    // A single generator takes all the heat. Its forfaitair power is the same annual-demand / 4000
    // estimate as PHem. The system efficiency is its own, without the primary-energy weighting
    // below.
    if (n == 1) {
        TVerwarmingsToestel& g = *lijst.Item(0);
        if (g.PHgenForf) g.PHgen = s.QHdisNren[0] / 4000.0;
        g.FHGen.Initialize(1.0);
        s.nHgen.Initialize(g.nHGen[0]);
        return;
    }
    if (n > 1) {
        TVerwarmingsToestel& p = *lijst.Item(0);
        // With PHem zero, beta stays 1, which gives a share of 1 on both curves.
        if (!IsNul(s.PHem)) p.BetaHgen = p.PHgen / s.PHem;
        // An air-to-water heat pump keeps the share that was entered.
        if (!p.LuchtWaterWarmtepomp()) {
            const double aandeel = IndividueleWoning(s) ? Aandeel(AandeelIndividueleWoning, p.BetaHgen)
                                                        : Aandeel(AandeelOverig, p.BetaHgen);
            p.FHGen.Initialize(aandeel);
        }
        // What the preferred generator leaves is divided among the others.
        const double rest = 1.0 - p.FHGen[0];
        double vermogenOverig = 0.0;
        for (int j = 1; j < n; ++j) vermogenOverig += lijst.Item(j)->PHgen;
        for (int j = 1; j < n; ++j) {
            TVerwarmingsToestel& g = *lijst.Item(j);
            double aandeel = 0.0;
            // With two generators the other takes the whole rest. With more, the rest is split
            // equally when the flag is set, or else by power, and all get 0 when the other
            // generators' power sums to zero.
            if (n == 2)
                aandeel = rest;
            else if (s.EnergiefrNietprefObvAantToest)
                aandeel = rest / (n - 1);
            else if (!IsNul(vermogenOverig))
                aandeel = rest * g.PHgen / vermogenOverig;
            g.FHGen.Initialize(aandeel);
        }
    }
    // System efficiency as 1 / Σ(share · primary factor / efficiency). Terms 0.8·1/0.9 = 0.889 and
    // 0.2·1/1.0 = 0.2 sum to 1.089 and give 0.918. Generators with zero efficiency are skipped,
    // and an empty list gives 0.
    double som = 0.0;
    for (const TVerwarmingsToestel& g : Items(s.VerwToestellenLijst))
        if (!IsNul(g.nHGen[0])) som += g.FHGen[0] * PrimaireEnergieFactor(g.Energiedrager, nvn) / g.nHGen[0];
    s.nHgen.Initialize(IsNul(som) ? 0.0 : 1.0 / som);
}

bool IsWkk(const TVerwarmingsToestel& g) {
    const TSoortVerwSysteem soort = g.SoortVerwSysteem();
    return soort == svMicroWKK_8 || soort == svWKK_9 || (soort == svKwalVerkl_11 && g.TypeKwalVerkl == tkWKK_0);
}

void RekenEnergie(TVerwarmingSysteemData& s) {
    s.EPrElHchp = 0.0;
    for (TVerwarmingsToestel& g : Items(s.VerwToestellenLijst)) {
        // A generator without efficiency uses nothing.
        for (int m = 0; m <= 12; ++m) g.EH[m] = IsNul(g.nHGen[m]) ? 0.0 : s.QHdisNren[m] * g.FHGen[m] / g.nHGen[m];
        g.EPrElHchp = 0.0;
        // Electricity produced, from the year values only: the generator's heat times the ratio of
        // electric to thermal efficiency.
        if (IsWkk(g) && !IsNul(g.eHchpTh)) g.EPrElHchp = s.QHdisNren[0] * g.FHGen[0] * g.eHchpEl / g.eHchpTh;
        s.EPrElHchp += g.EPrElHchp;
    }
}

// Circulation pumps: served areas, powers, running times and their energy.
void RekenPompen(const TProjectData& project, TVerwarmingSysteemData& s, double n) {
    THulpenergieVerwData& h = *s.HulpenergieData;
    // Recounted on every run, so that a second calculation does not add the areas again.
    h.AgHoofdCircPomp = 0.0;
    h.AgAanvCircPomp = 0.0;
    for (const TKlimatiseringsZoneData& z : Items(project.KlimZoneLijst)) {
        if (z.VerwSys() != &s) continue;
        for (const TRekenzone& zone : Items(z.RekenzoneLijst)) {
            if (zone.VerwarmingData->MaaktGebruikVanHoofdCircPomp) h.AgHoofdCircPomp += zone.Ag();
            if (h.AanvCircPompAanwezig && zone.VerwarmingData->MaaktGebruikVanAanvCircPomp)
                h.AgAanvCircPomp += zone.Ag();
        }
    }
    // The main pump has 0.25 per m² served, raised to 70 per dwelling only when some area is
    // served. The additional pump has 1 per m², at least 50 per dwelling.
    h.PHauxPuHd = 0.25 * h.AgHoofdCircPomp;
    if (h.PHauxPuHd > 0.0 && h.PHauxPuHd < 70.0 * n) h.PHauxPuHd = 70.0 * n;
    h.PHauxPuAd = h.AanvCircPompAanwezig ? std::max(1.0 * h.AgAanvCircPomp, 50.0 * n) : 0.0;

    const bool individueel = IndividueleWoning(s) && !IsNul(s.PHem);
    for (int m = 1; m <= 12; ++m) {
        double hoofd = tMaand[m];
        if (h.PompRegelingHoofdCircPomp) {
            hoofd = 0.5 * tMaand[m];
            // A controlled pump of one dwelling runs as long as its generator.
            if (individueel) hoofd = std::min(hoofd, s.QHdisNren[m] / (s.PHem * 1000.0) * 7.0 * 0.5);
        }
        h.tHauxPuHd[m] = hoofd;
        double aanvullend = 0.0;
        if (h.AanvCircPompAanwezig)
            aanvullend = tMaand[m] * (h.PompRegelingAanvCircPomp && h.AgAanvCircPomp > 0.0 ? 0.3 : 1.0);
        h.tHauxPuAd[m] = aanvullend;
        // Pump energy is power times running hours for each pump.
        s.WHauxNgen[m] = h.PHauxPuHd * hoofd + h.PHauxPuAd * aanvullend;
    }
    h.tHauxPuHd.CalcTotaal();
    h.tHauxPuAd.CalcTotaal();
    s.WHauxNgen.CalcTotaal();
}

// Auxiliary energy of the generators, each with its item of the auxiliary list.
void RekenToestelHulpenergie(TVerwarmingSysteemData& s, double n) {
    TVerwarmingsToestelLijst& toestellen = *s.VerwToestellenLijst;
    THulpenergieVerwToestelDataLijst& hulp = *s.HulpenergieData->HulpenergieToestelLijst;
    double vermenigvuldiger = n;
    bool kwaliteit = false;
    // Generators and auxiliary items are paired by position, stopping at the shorter list.
    for (int i = 0; i < toestellen.Count() && i < hulp.Count(); ++i) {
        const TVerwarmingsToestel& g = *toestellen.Item(i);
        THulpenergieVerwToestelData& h = *hulp.Item(i);
        // mMin is rounded to one decimal and kept at least 0.4, and fHgenCtr is capped at 1.
        h.mMin = std::max(AfrondenDecimalen(h.mMin, 1), 0.4);
        const double pg = AfrondenReeks(true, g.PHgen);
        h.fHgenCtr = std::min(h.mMin, 1.0);
        switch (h.Berekeningswijze) {
            case btKwaliteit_1: {
                kwaliteit = true;
                const double noemer = h.C * h.Bnom;
                const double fp = PrimaireEnergieFactor(g.Energiedrager, false);
                for (int m = 1; m <= 12; ++m)
                    h.WHAuxGen[m] = IsNul(noemer) ? 0.0 : (fp * g.EH[m] * h.B / noemer + h.N * h.A / 12.0) * 3.6;
                h.WHAuxGen.CalcTotaal();
                // The multiplier carries over to later generators with the default calculation.
                vermenigvuldiger = 1.0;
                break;
            }
            case btForfaitair_0:
                h.PHAuxGenE = 10.0;
                for (int m = 1; m <= 12; ++m) {
                    double looptijd = 0.0;
                    if (!IsNul(pg) && !IsNul(h.mMin))
                        looptijd = std::min(s.QHdis[m] * g.FHGen[m] * 1.1 / (pg * 1000.0 * h.mMin), tMaand[m]);
                    h.WHAuxGen[m] = tMaand[m] * 10.0 + h.PHAuxGenSpecTot * pg * looptijd;
                }
                h.WHAuxGen.CalcTotaal();
                vermenigvuldiger = n;
                break;
            default:  // own values, counted like the generator before
                break;
        }
        // Adds into WHauxGen, which RekenHulpenergie zeroed.
        for (int m = 1; m <= 12; ++m) s.WHauxGen[m] += h.WHAuxGen[m] * vermenigvuldiger;
    }
    s.WHauxGen.CalcTotaal();

    // A declared generator of one dwelling includes the main pump in its declared value.
    if (kwaliteit && s.IndivdueelSys) {
        const THulpenergieVerwData& pompen = *s.HulpenergieData;
        for (int m = 1; m <= 12; ++m)
            s.WHauxNgen[m] = AfrondenDecimalen(s.WHauxNgen[m] - pompen.tHauxPuHd[m] * pompen.PHauxPuHd, 2);
        s.WHauxNgen.CalcTotaal();
    }
}

void RekenHulpenergie(const TProjectData& project, TVerwarmingSysteemData& s,
                      const std::vector<TZonnecollectorData*>& collectoren) {
    // Zeroed before the in-use check, so a system that nothing uses keeps no values from an
    // earlier run.
    s.EHaux = 0.0;
    s.WHauxNgen.Initialize(0.0);
    s.WHauxGen.Initialize(0.0);
    s.WHaux.Initialize(0.0);
    if (!project.VerwSysInUse(&s)) return;

    // 2500 for each appliance with a pilot flame.
    s.EHaux = s.HulpenergieData->AantalToestMetWaakvlam * 2500.0;  // pilot flames, gas
    const double n = project.GetNwoonVerwSys(&s);
    RekenPompen(project, s, n);
    RekenToestelHulpenergie(s, n);

    for (int m = 0; m <= 12; ++m) s.WHaux[m] = s.WHauxGen[m] + s.WHauxNgen[m];
    // Pumps of collectors that heat the building only.
    for (const TZonnecollectorData* c : collectoren)
        if (c->GekoppeldVerwSys == &s && !c->GekoppeldTapwSys)
            for (int m = 0; m <= 12; ++m) TelPerCollector(s.WHaux[m], c->WHauxSol[m], c->Aantal);
}

}  // namespace

void RekenOpwekkingVerwarming(TProjectData& project) {
    const TNVN7125& nvn = *project.NVN7125;
    const auto collectoren = Zonnecollectoren(project);
    for (TVerwarmingSysteemData& s : Items(project.VerwSysLijst)) {
        RekenRendementen(s, nvn);
        // The system's power is estimated from the annual non-renewable distribution heat divided
        // by 4000. It is set after the efficiencies and before the shares and pumps, which read
        // it.
        s.PHem = s.QHdisNren[0] / 4000.0;
        RekenAandelen(s, nvn.BerekeningNVN7125);
        RekenEnergie(s);
        RekenHulpenergie(project, s, collectoren);
    }
}

}  // namespace ravelo
