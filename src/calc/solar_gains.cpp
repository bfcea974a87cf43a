/*
 * Computes the monthly solar heat flows and gains of every partition part, sunspace and
 * calculation zone in three passes: unheated spaces, then each sunspace, then the zones. Each
 * opaque or glazed part gets its obstruction factors, collecting areas ASolH/ASolC, sky radiation
 * loss and sky factor, and from these monthly heat flows. PartitieWarmte turns those flows into
 * monthly gains per partition. The sunspace pass fills the zone windows behind a sunspace, the
 * zone partitions' fi_SolW and their utilisation factors nHGnSs. PartitieSolar then leaves these
 * alone in the zone pass, so the sunspaces must run first.
 */
#include "calc/solar_gains.h"

#include <algorithm>
#include <cmath>

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/solar_irradiation.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Heat flow radiated to the sky, W: A × Rse × U × (hr = 5 × emissivity 0.9) × 11 K.
void Hemelstraling(TConstructieDeel& deel) { deel.fi_r = deel.A * 0.04 * deel.U * (5.0 * 0.9) * 11.0; }

// Form factor to the sky; a part behind a sunspace does not see the sky.
void Hemelfactor(TConstructieDeel& deel, TBegrenzing begrenzing) {
    // Tilt 0 faces up: e.g. a roof at 30° gets 0.75 and a wall at 90° gets 0.5. Any surface tilted
    // past 90° (facing down) gets 0, as does every part bounding a sunspace whatever its tilt.
    const int helling = deel.Hellingshoek;
    if (IsAOSBegrenzing(begrenzing)) deel.Fr = 0.0;
    else if (helling <= 5) deel.Fr = 1.0;
    else if (helling <= 75) deel.Fr = 0.75;
    else if (helling <= 90) deel.Fr = 0.5;
    else deel.Fr = 0.0;
}

void Belemmering(TConstructieDeel& deel) {
    // Obstruction data with own input keeps its entered factors; otherwise BepaalBelemmering
    // writes from the tables the factors this owner uses.
    if (deel.BelemmeringsData->InvoerType == itEigenWaarden_2) return;
    BepaalBelemmering(*deel.BelemmeringsData, deel.Hellingshoek, deel.Orientatie);
}

// Only automatic and manual shading count; any other value means no shading.
bool HeeftZonwering(TZonwering zonwering) { return zonwering == zwAutomatisch_1 || zonwering == zwHandmatig_2; }

// Shading factor of glazing in the cooling season: while the shading is down (share e) 30 % of
// the solar transmittance remains.
double ZonweringsFactorC(double gGl, double e) {
    // Guards the division; for gGl above zero the result reduces to 1 − 0.7·e, so e = 0.5 gives
    // 0.65 whatever gGl is.
    if (IsNul(gGl)) return 0.0;
    return (gGl * (1.0 - e) + e * (gGl * 0.3)) / gGl;
}

double ZonweringsFactorC(const TConstructieDeel& deel, TZonwering zonwering, double gGl) {
    // The last argument selects the automatic column of Zonweringsfractie's table.
    const double e = Zonweringsfractie(deel.Hellingshoek, deel.Orientatie, zonwering == zwAutomatisch_1);
    return ZonweringsFactorC(gGl, e);
}

void Glasfactoren(TTransparantDeel& raam) {
    raam.FShGlH = 1.0;
    // The stepped value is written back to the part, so every later read of gGl sees it.
    raam.gGl = AfkappenStap(raam.gGl, 0.05);
    // Below 0.005 the cooling factor is forced to 0 rather than computed; without shading it is 1.
    if (HeeftZonwering(raam.Zonwering))
        raam.FShGlC = raam.gGl < 0.005 ? 0.0 : ZonweringsFactorC(raam, raam.Zonwering, raam.gGl);
    else
        raam.FShGlC = 1.0;
    // E.g. A 2, gGl 0.6 and FF 0.3 give 2 × 0.6 × 0.7 = 0.84 for heating; the cooling area differs
    // only by FShGlC.
    raam.ASolH = raam.FShGlH * raam.gGl * (1.0 - raam.FF) * raam.A;
    raam.ASolC = raam.A * raam.gGl * raam.FShGlC * (1.0 - raam.FF);
}

// A passive solar system in front of an opaque part.
void PassiefElement(TDichtDeel& deel) {
    // A part without a passive element is left untouched here.
    TPassiefZonneEnergieDeel* p = deel.PassiefZonneEnergieDeel.get();
    if (!p) return;
    p->FShGlH = 1.0;
    p->FShGlC = HeeftZonwering(p->Zonwering) ? ZonweringsFactorC(deel, p->Zonwering, p->gGl) : 1.0;
    // The absorbed share scales with Re, the part's U and the glazing's gGl times 0.8; the
    // glazing's FF then reduces it as for a window.
    const double f = p->Re * deel.U * p->gGl * 0.8;
    deel.ASolH = p->FShGlH * f * (1.0 - p->FF) * deel.A;
    deel.ASolC = deel.A * f * p->FShGlC * (1.0 - p->FF);
}

void MaandWaarden(TConstructieDeel& deel) {
    // Needs the obstruction factors, ASolH/ASolC, fi_r and Fr to be set first, which is why
    // DichtSolar and PartitieSolar call it last.
    const TBelemmeringsData& b = *deel.BelemmeringsData;
    for (int m = 1; m <= 12; ++m) {
        deel.Isol[m] = BepaalIsol(m, deel.Hellingshoek, deel.Orientatie);
        // The sky loss is subtracted in full each month, so a flow can go negative: with Fr 1 and
        // fi_r 39.6 W, any month whose obstructed solar term is below 39.6 W.
        deel.fi_HSol[m] = b.FShObH * deel.ASolH * deel.Isol[m] - deel.Fr * deel.fi_r;
        deel.fi_CSol[m] = b.FShObC * deel.ASolC * deel.Isol[m] - deel.Fr * deel.fi_r;
    }
    deel.Isol.CalcTotaal();
    deel.fi_HSol.CalcTotaal();
    deel.fi_CSol.CalcTotaal();
}

void DichtSolar(TDichtDeel& deel, TBegrenzing begrenzing) {
    Belemmering(deel);
    if (deel.PassiefZonSysteem()) {
        PassiefElement(deel);
    } else {
        // Absorbed sun on an opaque surface: absorption 0.8 × Rse 0.04 × U.
        deel.ASolH = 0.8 * 0.04 * deel.U * deel.A;
        // Opaque parts use the same area in both seasons, e.g. U 0.4 and A 10 give 0.8 × 0.04 ×
        // 0.4 × 10 = 0.128.
        deel.ASolC = deel.ASolH;
    }
    Hemelstraling(deel);
    Hemelfactor(deel, begrenzing);
    MaandWaarden(deel);
}

void Nullen(TConstructieDeel& deel) {
    // Parts that take no sun get zero factors and flows, so sums over the partition read zeros for
    // them.
    deel.BelemmeringsData->FShObH = 0.0;
    deel.BelemmeringsData->FShObC = 0.0;
    deel.fi_HSol.Initialize(0.0);
    deel.fi_CSol.Initialize(0.0);
    deel.Isol.Initialize(0.0);
}

// `serreGevuld`: the partition lies towards an existing sunspace, whose pass has already set its
// glazing and its share of the sunspace's gain; those stay.
void PartitieSolar(TScheidingsConstructieData& s, bool serreGevuld) {
    // Without a preceding sunspace pass, the window flow towards the sunspace and the utilisation
    // factors start from zero.
    if (!serreGevuld) {
        s.fi_SolW.Initialize(0.0);
        s.nHGnSs.Initialize(0.0);
    }
    s.QCSol.Initialize(0.0);
    const TBegrenzing begrenzing = s.Begrenzing();
    // Boundaries ordered before bgKruipruimte_10 get the full calculation of every part; from
    // bgKruipruimte_10 on, at most the opaque parts are calculated.
    if (begrenzing < bgKruipruimte_10) {
        for (TDichtDeel& d : Items(s.DichteDelen)) DichtSolar(d, begrenzing);
        for (TTransparantDeel& t : Items(s.TransparanteDelen)) {
            Glasfactoren(t);
            Belemmering(t);
            Hemelstraling(t);
            Hemelfactor(t, begrenzing);
            MaandWaarden(t);
        }
        return;
    }
    // Opaque parts towards a sunspace are calculated, with sky factor 0 from Hemelfactor; towards
    // every other such boundary each part is zeroed.
    const bool serre = IsAOSBegrenzing(begrenzing);
    for (TDichtDeel& d : Items(s.DichteDelen)) {
        d.ASolH = d.ASolC = 0.0;
        if (serre) DichtSolar(d, begrenzing);
        else Nullen(d);
    }
    for (TTransparantDeel& t : Items(s.TransparanteDelen)) {
        t.ASolH = t.ASolC = 0.0;
        // Windows towards an existing sunspace keep the monthly flows PassSerre gave them; only
        // their areas are cleared.
        if (!serreGevuld) Nullen(t);
    }
}

// Solar heat of a partition in MJ from the heat flows of its parts.
void PartitieWarmte(TScheidingsConstructieData& s) {
    for (int m = 1; m <= 12; ++m) {
        s.QHSol[m] = s.Getfi_SolH(m) * tMaand[m];
        s.QCSol[m] = s.Getfi_SolC(m) * tMaand[m];
    }
    s.QHSol.CalcTotaal();
    s.QCSol.CalcTotaal();
}

bool NaarSerre(const TScheidingsConstructieData& s, const TAOSerreData& serre) {
    // A partition counts only if it bounds a sunspace and its AOSerreID equals this sunspace's ID.
    return IsAOSBegrenzing(s.Begrenzing()) && s.AOSerreID == serre.ID();
}

template <class F>
void VoorRekenzones(TProjectData& project, F&& f) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) f(zone);
}

void TelOppervlakken(const TScheidingsConstructieData& s, double& transparant, double& dicht) {
    // Adds to the running totals, which the caller starts at 0.
    for (const TTransparantDeel& t : Items(s.TransparanteDelen)) transparant += t.A;
    for (const TDichtDeel& d : Items(s.DichteDelen)) dicht += d.A;
}

// Glazing factor of a sunspace as seen from zone Z: how much of the rest of its envelope is glass.
double BerekenFSsGl(TProjectData& project, TAOSerreData& serre, const TRekenzone& z) {
    double transparant = 0.0;
    double dicht = 0.0;
    for (const TScheidingsConstructieData& s : Items(serre.TransmissieData->SchConstrLijst))
        if (s.Begrenzing() < bgKruipruimte_10) TelOppervlakken(s, transparant, dicht);
    // Partitions of other rooms count only where they face this sunspace.
    auto naarSerre = [&](const TTransmissieData& t) {
        for (const TScheidingsConstructieData& s : Items(t.SchConstrLijst))
            if (NaarSerre(s, serre)) TelOppervlakken(s, transparant, dicht);
    };
    VoorRekenzones(project, [&](const TRekenzone& zone) {
        // Zone z is left out, so each zone sees the glass of the sunspace's envelope other than
        // its own partitions.
        if (&zone != &z) naarSerre(*zone.TransmissieData);
    });
    for (const TAORuimteData& aor : Items(project.AORuimteLijst)) naarSerre(*aor.TransmissieData);
    for (const TAOSerreData& aos : Items(project.AOSerreLijst)) naarSerre(*aos.TransmissieData);
    // E.g. 30 glass and 10 opaque give 0.75 − 0.25 = 0.5 before AfkappenStap; a glass share at or
    // below 0.25 gives 0.
    double fssgl = 0.0;
    // A sunspace of (nearly) no glass passes no sun, rather than a negative share.
    if (!IsNul(transparant + dicht))
        fssgl = std::max(0.0, AfkappenStap(transparant / (dicht + transparant) - 0.25, 0.2));
    // Each call overwrites FSsGl, so after PassSerre it holds the value for the last zone visited.
    serre.TransmissieData->FSsGl = fssgl;
    return fssgl;
}

void PassOnverwarmdeRuimten(TProjectData& project) {
    for (TAORuimteData& aor : Items(project.AORuimteLijst)) {
        aor.TransmissieData->InitTransmissie();
        for (TScheidingsConstructieData& s : Items(aor.TransmissieData->SchConstrLijst)) {
            // Unheated spaces have no sunspace pass, so nothing is kept from one.
            PartitieSolar(s, false);
            PartitieWarmte(s);
        }
    }
}

void PassSerre(TProjectData& project, TAOSerreData& serre) {
    TTransmissieData& ts = *serre.TransmissieData;
    ts.InitTransmissie();
    // The sunspace collects with 0.75 of ASsP, obstructed by the minimal-obstruction heating
    // factor for its tilt class and orientation.
    ts.ASolSs = 0.75 * ts.ASsP;
    ts.FShObSsH = ObsMinimaalH(ts.OrientatieASsP, HellingKlasse(ts.HellingshoekASsP));
    for (int m = 1; m <= 12; ++m) {
        ts.ISolSs[m] = BepaalIsol(m, ts.HellingshoekASsP, ts.OrientatieASsP);
        // Monthly solar flow into the sunspace, before any of it passes on to the zones.
        ts.fi_SolSsIn[m] = ts.FShObSsH * ts.ASolSs * ts.ISolSs[m];
    }
    ts.ISolSs.CalcTotaal();
    ts.fi_SolSsIn.CalcTotaal();

    // The sun that passes the sunspace and the glazing behind it into the zones.
    VoorRekenzones(project, [&](TRekenzone& zone) {
        // All partitions facing this sunspace are cleared first, because the next loop only adds
        // to fi_SolW.
        for (TScheidingsConstructieData& s : Items(zone.TransmissieData->SchConstrLijst))
            if (NaarSerre(s, serre)) s.fi_SolW.Initialize(0.0);
    });
    VoorRekenzones(project, [&](TRekenzone& zone) {
        // The glazing factor differs per zone, as each zone's own partitions are left out of it.
        const double u = BerekenFSsGl(project, serre, zone);
        for (TScheidingsConstructieData& s : Items(zone.TransmissieData->SchConstrLijst)) {
            if (!NaarSerre(s, serre)) continue;
            for (TTransparantDeel& raam : Items(s.TransparanteDelen)) {
                raam.FShGlH = 1.0;
                raam.gGl = AfkappenStap(raam.gGl, 0.05);
                // E.g. gGl 0.6, u 0.5 and A 2 give 0.6 × 0.5 × 2 = 0.6.
                const double inval = raam.FShGlH * raam.gGl * u * raam.A;
                const TBelemmeringsData& b = *raam.BelemmeringsData;
                for (int m = 1; m <= 12; ++m) {
                    raam.Isol[m] = BepaalIsol(m, raam.Hellingshoek, raam.Orientatie);
                    raam.fi_HSol[m] = b.FShObH * inval * raam.Isol[m];
                    // The heating-season flow feeds both the partition's fi_SolW and the sunspace
                    // total; the cooling flow stays on the window only.
                    s.fi_SolW[m] += raam.fi_HSol[m];
                    ts.fi_SolW[m] += raam.fi_HSol[m];
                    raam.fi_CSol[m] = raam.Isol[m] * inval * b.FShObC;
                }
                raam.Isol.CalcTotaal();
                raam.fi_HSol.CalcTotaal();
                raam.fi_CSol.CalcTotaal();
            }
            s.fi_SolW.CalcTotaal();
        }
    });
    ts.fi_SolW.CalcTotaal();

    // What stays in the sunspace: the entering flow minus what the windows pass on, times the
    // month length.
    for (int m = 1; m <= 12; ++m) ts.QSolSs[m] = (ts.fi_SolSsIn[m] - ts.fi_SolW[m]) * tMaand[m];
    ts.QSolSs.CalcTotaal();

    VoorRekenzones(project, [&](TRekenzone& zone) {
        const double tIntSetH = zone.TransmissieData->TIntSetH;
        for (TScheidingsConstructieData& s : Items(zone.TransmissieData->SchConstrLijst)) {
            if (!NaarSerre(s, serre)) continue;
            for (int m = 1; m <= 12; ++m) {
                // Heat the zone would lose through the sunspace in the month.
                const double verlies = tMaand[m] * ts.HueVerw[m] * (tIntSetH - Te[m]);
                // A zero loss gives gamma 0 and so a utilisation factor of 1.
                const double gamma = IsNul(verlies) ? 0.0 : ts.QSolSs[m] / verlies;
                s.nHGnSs[m] = SerreBenuttingsfactor(gamma);
            }
            s.nHGnSs.CalcTotaal();
        }
    });
}

void PassRekenzones(TProjectData& project) {
    VoorRekenzones(project, [](TRekenzone& zone) {
        TTransmissieData& t = *zone.TransmissieData;
        t.InitTransmissie();
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            // A partition towards an existing sunspace keeps its PassSerre results; any other is
            // computed from zero.
            PartitieSolar(s, IsAOSBegrenzing(s.Begrenzing()) && s.AOSerre());
            PartitieWarmte(s);
            // The zone totals add each partition's monthly gains, so the partitions must be
            // finished first.
            t.QHsol.Add(s.QHSol);
            t.QCsol.Add(s.QCSol);
        }
    });
}

}  // namespace

double Zonweringsfractie(int helling, int orientatie, bool automatisch) {
    // Share at 45° and at 90°, automatic / manual shading.
    struct Rij {
        double w45Auto, w45Hand, w90Auto, w90Hand;
    };
    static constexpr Rij Tabel[8] = {
        {0.53, 0.35, 0.0, 0.0},   // N
        {0.83, 0.55, 0.45, 0.3},  // NE
        {0.9, 0.7, 0.75, 0.5},    // E
        {0.9, 0.75, 0.9, 0.6},    // SE
        {0.9, 0.75, 0.9, 0.6},    // S
        {0.9, 0.75, 0.9, 0.6},    // SW
        {0.9, 0.7, 0.75, 0.5},    // W
        {0.83, 0.55, 0.45, 0.3},  // NW
    };
    double w45 = 0.0;
    double w90 = 0.0;
    if (orientatie >= 0 && orientatie < 8) {
        const Rij& r = Tabel[orientatie];
        w45 = automatisch ? r.w45Auto : r.w45Hand;
        w90 = automatisch ? r.w90Auto : r.w90Hand;
    }
    if (helling < 0 || helling >= 180) return 0.0;
    // The value 0.76 at tilt 0 does not depend on orientation.
    if (helling == 0) return 0.76;
    // Linear between 0°, 45°, 90° and 180°; e.g. south at 30° with automatic shading gives 0.76 +
    // (0.9 − 0.76) × 30/45 ≈ 0.853.
    if (helling <= 45) return Interpoleer(0, 0.76, 45, w45, helling);
    if (helling <= 90) return Interpoleer(45, w45, 90, w90, helling);
    // E.g. south, automatic, at 135° gives 0.9 × 45/90 = 0.45.
    return Interpoleer(90, w90, 180, 0.0, helling);
}

double SerreBenuttingsfactor(double gamma) {
    // Exponent of a sunspace's utilisation factor: a0 1 plus a time constant of 8 h over 15 h.
    constexpr double a = 1.0 + 8.0 / 15.0;
    // As in the heat balance: a negative ratio gives its reciprocal, not a power of a negative number.
    if (gamma < 0.0) return 1.0 / gamma;
    // At gamma 1 the general formula is 0/0; this is its limit, 1.533/2.533 ≈ 0.605.
    if (gamma == 1.0) return a / (a + 1.0);
    // E.g. gamma 2 gives (1 − 2.894)/(1 − 5.789) ≈ 0.395, and gamma 0 gives 1.
    return (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
}

void RekenZonnewinsten(TProjectData& project) {
    // Order matters: the sunspace pass writes the zone windows and partitions behind each
    // sunspace, and the zone pass then keeps them.
    PassOnverwarmdeRuimten(project);
    for (TAOSerreData& serre : Items(project.AOSerreLijst)) PassSerre(project, serre);
    PassRekenzones(project);
}

}  // namespace ravelo
