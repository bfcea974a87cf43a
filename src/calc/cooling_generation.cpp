/*
 * Sets the generator efficiencies, cold powers and shares of each cooling system, and then its
 * auxiliary energy. RekenOpwekkingKoeling runs RekenSysteem for each system that delivers cold.
 * RekenSysteem gives each generator an efficiency, a primary-energy factor and a power. It then
 * splits the cold by power share, with item 0 of the list as the preferred generator, and derives
 * the system's equivalent efficiency. RekenHulpenergieKoeling runs per system, first the pumps and
 * then the generator auxiliaries. The generator step reads the tConMi that the pump step wrote and
 * the QCemSys of the emission step.
 */
#include "calc/cooling_generation.h"

#include <algorithm>
#include <array>

#include "calc/climate.h"
#include "calc/lookup_tables.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Electric compression chiller by subtype, low / high temperature.
double CompressieRendement(TSubTypeKoelToestel subtype, bool ht) {
    // Any other subtype gets 0, which the energy step treats as no efficiency: TelOp skips months
    // whose efficiency is zero.
    switch (subtype) {
        case sskStandaard_0: return ht ? 4.0 : 3.0;
        case sskVerdamping_1: return ht ? 5.0 : 4.0;
        case sskLTKoudebron_2: return ht ? 8.0 : 6.0;
        default: return 0.0;
    }
}

// Power class of the gas engine that drives a compression chiller of c kW cold.
TElektrVermogen GasmotorKlasse(double c) {
    // Each bound is inclusive. c = 20 falls in ev2kWtot20kW_2 and c = 20.5 in ev20kWtot60kW_3.
    if (c <= 2) return evKleinerGelijk2kW_0;
    if (c <= 20) return ev2kWtot20kW_2;
    if (c <= 60) return ev20kWtot60kW_3;
    if (c <= 200) return ev60kWtot200kW_7;
    if (c <= 500) return ev200kWtot500kW_4;
    if (c <= 1000) return ev500kWtot1000kW_5;
    return ev1000kWtot25MW_6;
}

// Besides returning the efficiency, this writes ElektrVermogen and eCchpEl, or eCchpTh, on the
// generator. A gas-driven compressor gets the electric CHP efficiency times the compression
// factor.
double BepaalRendement(TKoelToestel& g, const TNVN7125& nvn, bool woon, bool ht) {
    const TSubTypeKoelToestel subtype = g.SubtypeKoelToestel();
    switch (g.SoortKoelSysteem()) {
        case skCompressie_0:
            if (g.Energiedrager == edElektr_0) return CompressieRendement(subtype, ht);
            if (g.Energiedrager == edGas_1) {
                // k equals the high-temperature factor of CompressieRendement for the same
                // subtype. With an entered PCgen of 100 and the standard subtype, c = 25, which
                // gives ev20kWtot60kW_3.
                const double k = subtype == sskVerdamping_1 ? 5.0 : subtype == sskLTKoudebron_2 ? 8.0 : 4.0;
                // This runs before BepaalVermogen in RekenSysteem's loop, so PCgen here is the
                // value stored before this run sets it.
                const double c = g.BerekenPCgen ? g.PasTotCMK : g.PCgen / k;
                g.ElektrVermogen = GasmotorKlasse(c);
                g.eCchpEl = WkkRendementEl(g.ElektrVermogen, true);
                return g.eCchpEl * CompressieRendement(subtype, ht);
            }
            return 0.0;
        case skAbsorptie_1:
            if (g.Energiedrager == edGas_1 && subtype == sskWKKAbs_4) {
                // This branch does not set ElektrVermogen; it reads the class already stored on
                // the generator.
                g.eCchpTh = WkkRendementTh(g.ElektrVermogen, true, false);
                return g.eCchpTh;
            }
            if (g.Energiedrager == edGas_1 && subtype == sskGasAbs_5) return 0.8;
            if (g.Energiedrager == edExterneWarmte_4) return nvn.BerekeningNVN7125 ? nvn.NopwWarmtenet * 0.7 : 0.7;
            return 0.0;
        case skKoudeopslag_2: return woon ? 10.0 : 12.0;
        case skDauwpunt_3: return 11.0;
        case skKwaliteit_4:
            if (g.Energiedrager == edExterneKoude_5 && nvn.BerekeningNVN7125) return nvn.NopwKoudenet;
            // The stored year value becomes every month's value once the caller's Initialize runs.
            return g.nCGen[0];
    }
    return 0.0;
}

// Cold power from the entered powers. A chiller's cold follows from its own compressor power and
// its own efficiency; another generator's efficiency would misstate it and so every share.
void BepaalVermogen(TKoelToestel& g) {
    const TSoortKoelSysteem soort = g.SoortKoelSysteem();
    const bool afronden = soort == skCompressie_0 || soort == skAbsorptie_1;
    // An entered, non-zero power is kept, rounded up only for compression and absorption. A zero
    // power falls through and is derived as if BerekenPCgen were set.
    if (!g.BerekenPCgen && !IsNul(g.PCgen)) {
        if (afronden) g.PCgen = AfrondenCentBoven(g.PCgen);
        return;
    }
    switch (soort) {
        case skCompressie_0:
            // This reads nCGen[0], which the caller set just before in the same iteration.
            // Clearing the other entry fields leaves only the one that matches the type.
            g.PCgen = AfrondenCentBoven(g.nCGen[0] * AfrondenReeks(true, g.PasTotCMK));
            g.PcgenTotAMK = 0.0;
            g.PhiStoTotSTO = 0.0;
            break;
        case skAbsorptie_1:
            g.PCgen = AfrondenCentBoven(g.PcgenTotAMK);
            g.PasTotCMK = 0.0;
            g.PhiStoTotSTO = 0.0;
            break;
        case skKoudeopslag_2:
            g.PCgen = AfrondenReeks(false, g.PhiStoTotSTO) * 41800.0;
            g.PasTotCMK = 0.0;
            g.PcgenTotAMK = 0.0;
            break;
        case skDauwpunt_3:
        case skKwaliteit_4: break;
    }
}

// Share of the preferred generator in the cold by its share in the power.
double AandeelPreferent(double beta) {
    // For example, beta 0.4 lies between the points (0.3, 0.5) and (0.5, 0.8). Interpolation there
    // gives 0.65.
    static constexpr std::array<double, 6> X = {0.0, 0.1, 0.2, 0.3, 0.5, 1.0};
    static constexpr std::array<double, 6> Y = {0.0, 0.1, 0.2, 0.5, 0.8, 1.0};
    if (beta >= X.back()) return 1.0;
    if (beta <= X.front()) return 0.0;
    std::size_t i = 0;
    while (beta > X[i + 1]) ++i;
    return Interpoleer(X[i], Y[i], X[i + 1], Y[i + 1], beta);
}

// Item 0 of the list is the preferred generator, and its power sets the split.
void RekenSysteem(TKoelSysteemData& s, const TNVN7125& nvn) {
    TKoelToestellenLijst& lijst = *s.KoelToestellenLijst;
    const int n = lijst.Count();
    if (n == 0) {
        s.nCgen.Initialize(1.0);
        return;
    }
    const bool woon = s.KoelLevering == vlWoon_0 || s.KoelLevering == vlBeide_3;
    const bool ht = s.TemperatuurNiveau == tnHT_1;
    TKoelToestel& p = *lijst.Item(0);
    double som = 0.0;
    for (TKoelToestel& g : Items(lijst)) {
        g.nCGen.Initialize(BepaalRendement(g, nvn, woon, ht));
        g.fPdel = PrimaireEnergieFactor(g.Energiedrager, nvn.BerekeningNVN7125);
        BepaalVermogen(g);
        som += g.PCgen;
    }

    if (n == 1) {
        p.FCGen.Initialize(1.0);
    } else {
        // Without any power no share follows from the powers: the preferred generator delivers
        // all, rather than the cold resting on shares of an earlier run or none at all.
        s.BetaCgen = IsNul(som) ? 1.0 : p.PCgen / som;
        p.FCGen.Initialize(AandeelPreferent(s.BetaCgen));
        const double rest = som - p.PCgen;
        // Others without power share nothing: the preferred one already delivers all.
        for (int j = 1; j < n; ++j) {
            TKoelToestel& g = *lijst.Item(j);
            g.FCGen.Initialize(IsNul(rest) ? 0.0 : (1.0 - p.FCGen[0]) * g.PCgen / rest);
        }
    }

    // Equivalent efficiency in primary energy over the generators.
    s.nCgen.Initialize(1.0);
    if (n == 1 || IsNul(som)) return;
    // The equivalent efficiency is the inverse of the sum of share·fPdel/efficiency over all
    // generators. Generators with zero efficiency add nothing. With shares 0.84 and 0.16, factors
    // 2.56, and efficiencies 4 and 3, the sum is about 0.674 and nCgen is about 1.48.
    double t = 0.0;
    for (int j = 1; j < n; ++j) {
        const TKoelToestel& g = *lijst.Item(j);
        if (!IsNul(g.nCGen[0])) t += g.FCGen[0] * g.fPdel / g.nCGen[0];
    }
    const double pp = IsNul(p.nCGen[0]) ? 0.0 : p.FCGen[0] * p.fPdel / p.nCGen[0];
    if (!IsNul(t + pp)) s.nCgen.Initialize(1.0 / (t + pp));
}

// Area of the cooled calculation zones of a climate zone.
double GekoeldOppervlak(const TKlimatiseringsZoneData& k) {
    double a = 0.0;
    for (const TRekenzone& zone : Items(k.RekenzoneLijst))
        if (zone.KoelingData->Gekoeld()) a += zone.Ag();
    return a;
}

void RekenDistributiepompen(const TProjectData& project, TKoelSysteemData& s) {
    s.WCauxNgen.Initialize(0.0);
    if (s.KoelLevering != vlGeen_2) {
        double totaal = 0.0;
        for (const TKoelToestel& g : Items(s.KoelToestellenLijst)) totaal += g.PCgen;
        // Flat-rate power from the cold itself: 0.9 MJ per kW in dwellings, 1.8 otherwise.
        if (s.PCgenForf || IsNul(totaal)) totaal = s.QCdisNren[0] / ((s.KoelLevering == vlWoon_0 ? 0.9 : 1.8) * 1000.0);
        s.PCGenTot = totaal;
    }
    for (int m = 0; m <= 12; ++m)
        s.tConMi[m] = IsNul(s.PCGenTot) ? 0.0 : std::min(tMaand[m], s.QCdisNren[m] / (s.PCGenTot * 1000.0));

    const double toeren = s.ToerenRegCircPompen ? 1.0 : 2.0;
    for (const TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        // Zones with local cold transport have no distribution pumps, so they add no pump energy.
        if (!k.KoelingAanwezig() || k.KoelSys() != &s || k.KeuzeKoudetransport == wktLokaal_3) continue;
        const double a = GekoeldOppervlak(k);
        for (int m = 0; m <= 12; ++m) s.WCauxNgen[m] += s.tConMi[m] * a * 2.0 * toeren;
    }
}

void RekenOpwekkerHulpenergie(const TProjectData& project, TKoelSysteemData& s) {
    s.WCauxGen.Initialize(0.0);
    s.WCaux.Initialize(0.0);
    if (!project.KoelSysInUse(&s)) return;
    const TKoelToestel* eerste = s.KoelToestellenLijst->Count() > 0 ? s.KoelToestellenLijst->Item(0) : nullptr;
    // The specific auxiliary power follows the first generator only. An included fan, or cold
    // storage as the first generator, sets it to 0.
    s.PCAuxGenSpec = 45.0;
    if (eerste && eerste->SubtypeKoelToestel() == sskVerdamping_1) s.PCAuxGenSpec = s.GeslotenCircuit ? 33.0 : 18.0;
    if (s.NopwInclVentilator || (eerste && eerste->SoortKoelSysteem() == skKoudeopslag_2)) s.PCAuxGenSpec = 0.0;

    double bron = 0.0;
    double standby = 0.0;
    for (TKoelToestel& g : Items(s.KoelToestellenLijst)) {
        THulpKoelToestel& h = *g.Hulpenergie;
        h.PCAuxGenE = h.NopwInclStandBy || h.OokVerw ? 0.0 : 10.0;
        h.nCgenExcl = g.nCGen[0];
        const bool gasCompressie = g.SoortKoelSysteem() == skCompressie_0 && g.Energiedrager == edGas_1;
        // For a gas-driven compressor, dividing out the electric CHP efficiency leaves the
        // compression factor alone.
        if (gasCompressie && !IsNul(g.eCchpEl)) h.nCgenExcl = g.nCGen[0] / g.eCchpEl;
        // Heat rejected at the source: the cold plus the driving energy.
        h.PCAuxGenSource = IsNul(h.nCgenExcl) ? 0.0 : (h.nCgenExcl + 1.0) / h.nCgenExcl * g.PCgen;
        bron += h.PCAuxGenSource * s.PCAuxGenSpec;
        standby += h.PCAuxGenE;
    }

    for (int m = 1; m <= 12; ++m) {
        // In months with 100 or less of cold, the generators add nothing, but the pump energy
        // still enters WCaux.
        if (s.QCemSys[m] > 100.0) {
            s.WCauxGen[m] = s.ToerenRegOpwekkers ? bron * s.tConMi[m] + standby * tMaand[m]
                                                 : (bron + standby) * tMaand[m];
        }
        s.WCaux[m] = s.WCauxGen[m] + s.WCauxNgen[m];
    }
    s.WCauxGen.CalcTotaal();
    s.WCaux.CalcTotaal();
}

}  // namespace

void RekenOpwekkingKoeling(TProjectData& project) {
    for (TKoelSysteemData& s : Items(project.KoelSysLijst))
        if (s.KoelLevering != vlGeen_2) RekenSysteem(s, *project.NVN7125);
}

void RekenHulpenergieKoeling(TProjectData& project) {
    for (TKoelSysteemData& s : Items(project.KoelSysLijst)) {
        RekenDistributiepompen(project, s);
        RekenOpwekkerHulpenergie(project, s);
    }
}

}  // namespace ravelo
