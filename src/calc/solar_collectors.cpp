/*
 * Computes, per solar collector, the monthly solar heat for tap water and heating, its renewable
 * part, the loss of the backup vessel and the auxiliary electricity. RekenCollector clears the
 * monthly series, sets the vessel loss, irradiation and obstruction, and then picks a method. The
 * monthly method is used above 10 m², or above 6 m² with MethodeBbijlageI; otherwise the table
 * method is used. The monthly method derives a coverage fraction per month from the coupled
 * systems' demand; the table method looks up an annual yield by collector and demand class and
 * spreads it by irradiation. Both read the coupled systems' distributed heat, which must be
 * computed first.
 */
#include "calc/solar_collectors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/climate.h"
#include "calc/lookup_tables.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/solar_irradiation.h"
#include "model/project.h"

namespace ravelo {

namespace {

using Jaaropbrengst = std::array<std::array<double, 12>, 10>;

// Yearly solar yield [MJ] by collector class (rows) and demand class (columns).
constexpr Jaaropbrengst OpbrengstZonderKeur = {{
    {1950, 2136, 2263, 2356, 2428, 2486, 2533, 2573, 2608, 2639, 2667, 2692},
    {2355, 2637, 2832, 2976, 3088, 3177, 3250, 3312, 3365, 3411, 3451, 3488},
    {2912, 3398, 3749, 4012, 4218, 4383, 4520, 4635, 4733, 4819, 4894, 4960},
    {3256, 3915, 4424, 4819, 5132, 5387, 5599, 5777, 5931, 6064, 6181, 6284},
    {3520, 4270, 4917, 5442, 5868, 6219, 6513, 6762, 6978, 7165, 7330, 7476},
    {3866, 4539, 5281, 5920, 6455, 6904, 7284, 7610, 7891, 8138, 8355, 8549},
    {4436, 4795, 5563, 6290, 6923, 7466, 7932, 8335, 8687, 8995, 9269, 9513},
    {5060, 5152, 5812, 6585, 7297, 7926, 8475, 8955, 9376, 9749, 10081, 10378},
    {5717, 5695, 6079, 6838, 7603, 8304, 8929, 9482, 9973, 10411, 10802, 11153},
    {6000, 6308, 6439, 7081, 7866, 8619, 9310, 9931, 10489, 10989, 11440, 11846},
}};

// Same layout as the table above, for collectors with a solar quality mark.
constexpr Jaaropbrengst OpbrengstMetKeur = {{
    {2145, 2349, 2489, 2592, 2671, 2734, 2786, 2830, 2868, 2902, 2933, 2961},
    {2590, 2901, 3116, 3274, 3396, 3495, 3575, 3643, 3701, 3752, 3796, 3837},
    {3204, 3738, 4123, 4413, 4640, 4822, 4972, 5098, 5207, 5301, 5383, 5456},
    {3582, 4306, 4866, 5301, 5646, 5926, 6159, 6355, 6524, 6670, 6799, 6913},
    {3872, 4697, 5409, 5986, 6455, 6841, 7164, 7439, 7675, 7881, 8063, 8224},
    {4252, 4993, 5809, 6512, 7101, 7594, 8012, 8370, 8680, 8952, 9191, 9404},
    {4880, 5274, 6120, 6919, 7615, 8212, 8725, 9169, 9555, 9895, 10196, 10464},
    {5566, 5667, 6393, 7243, 8027, 8718, 9322, 9850, 10314, 10724, 11089, 11416},
    {6000, 6264, 6687, 7522, 8364, 9134, 9821, 10431, 10971, 11452, 11882, 12269},
    {6000, 6939, 7083, 7789, 8652, 9481, 10241, 10925, 11538, 12088, 12583, 13031},
}};

struct Collectorparameters {
    double n0, a1, a2, iam;
};

// Flat-rate parameters by collector type (without and with a solar quality mark).
Collectorparameters Parameters(const TZonnecollectorData& z) {
    // Indexed by the Collectortype ordinal. Type ctKwaliteit_4 returns the collector's entered
    // values before either table is read.
    static constexpr std::array<Collectorparameters, 4> ZonderKeur = {
        {{0.75, 12.0, 0, 0.95}, {0.65, 8.0, 0, 0.85}, {0.7, 4.5, 0, 0.85}, {0.4, 2.0, 0, 0.9}}};
    static constexpr std::array<Collectorparameters, 4> MetKeur = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0.72, 4.0, 0, 0.85}, {0.41, 1.5, 0, 0.9}}};
    if (z.Collectortype == ctKwaliteit_4) return {z.n0, z.a1, z.a2, z.IAM};
    const auto& tabel = z.Zonnekeur ? MetKeur : ZonderKeur;
    return tabel[static_cast<size_t>(z.Collectortype)];
}

// Heat loss of the backup vessel per month.
void BepaalVoorraadverlies(TZonnecollectorData& z) {
    double temperatuurterm = 0.0;  // the factor of 0.0096 × Vbu × tMaand
    switch (z.TypeVerwarming) {
        case zvVoor_0: break;
        case zvNaGas_1: temperatuurterm = 60.0 - 20.0; break;
        case zvNaElektr_2: {
            // Vessel temperature from the hot water it must hold.
            double t = 0.0;
            // Example: QWdis[0] of 7665 MJ and Vbu 100 give 7665e6 / 7.665e7 = 100, times 50 / 100
            // = 50, plus 10, which is 60.
            if (!IsNul(z.Vbu) && z.GekoppeldTapwSys) t = z.GekoppeldTapwSys->QWdis[0] * 1e6 / 7.665e7 * 50.0 / z.Vbu + 10.0;
            // Above 95 the gas term of 40 applies; below 60 the value is raised to 60. The term
            // therefore runs from 10 (at 60) to 27.5 (at 95).
            if (IsDuidelijkGroter(t, 95.0)) {
                temperatuurterm = 60.0 - 20.0;
            } else {
                if (IsDuidelijkGroter(60.0, t)) t = 60.0;
                temperatuurterm = 0.5 * t - 20.0;
            }
            break;
        }
    }
    // Index 0 uses tMaand[0], so the annual loss comes from the same formula as the months.
    for (int m = 0; m <= 12; ++m) z.QWbuLsSto[m] = 0.0096 * z.Vbu * temperatuurterm * tMaand[m];
}

double Tabelopbrengst(const TZonnecollectorData& z, double vraag) {
    // Example: Acol 3.5 gives class 2, and a demand of 9000 gives class 1. The result interpolates
    // between 3398 at 8000 and 3749 at 10000, which is 3573.5 without a mark.
    const int c = CollectorKlasse(z.Acol);
    const int k = BehoefteKlasse(vraag);
    const auto& tabel = z.Zonnekeur ? OpbrengstMetKeur : OpbrengstZonderKeur;
    const double y1 = tabel[static_cast<size_t>(c)][static_cast<size_t>(k)];
    // Class 11 has no right-hand column. At exactly 28000 the interpolation returns y1, so the 0
    // carries no weight.
    const double y2 = k < 11 ? tabel[static_cast<size_t>(c)][static_cast<size_t>(k + 1)] : 0.0;
    if (vraag < 6000.0) return vraag * y1 / 6000.0;
    if (vraag <= 28000.0) return Interpoleer(6000.0 + 2000.0 * k, y1, 8000.0 + 2000.0 * k, y2, vraag);
    return y1;
}

void Tabelmethode(TZonnecollectorData& z) {
    double q = 0.0;
    // A collector under 1.5 m², or one without a tap-water system, yields nothing here; between
    // 1.5 and 2 m² it uses row 0.
    if (z.GekoppeldTapwSys && z.Acol >= 1.5) {
        const TTapwaterSysteemData& tapw = *z.GekoppeldTapwSys;
        const double vraag = tapw.QWdis[0];
        if (z.QWsol45zuidAnForf) {
            q = Tabelopbrengst(z, vraag);
        } else if (!IsNul(z.Acol)) {
            const TKwalVerklaringsdata& kv = *z.KwalVerklaring();
            // verklaard is a reference, so Rendement's result is stored back into QL or QauxNet.
            // With after-heating, q is the vessel loss plus the demand that the auxiliary does not
            // cover.
            double& verklaard = z.TypeVerwarming == zvVoor_0 ? z.QL : z.QauxNet;
            if (kv.TypeKV == tkvZonneboiler) verklaard = kv.Zonneboiler.Rendement(verklaard, tapw.QWNd[0]);
            q = z.TypeVerwarming == zvVoor_0 ? z.QL : z.QWbuLsSto[0] + (vraag - z.QauxNet);
        }
    }
    // The yearly yield spread by the irradiation on the collector, relative to 45° south.
    const double jaar = AfrondenReeks(false, q);
    const double fsh = z.BelemmeringsData->FShObAn;
    for (int m = 1; m <= 12; ++m) z.QWsol[m] = jaar * fsh / (tMaand[0] * 135.9) * z.Isol[m] * tMaand[m];
    z.QWsol.CalcTotaal();
}

// Share of the demand that the collector covers, from the dimensionless gain X and loss Y.
double Dekkingsgraad(double x, double y) {
    // Example: x = 1 and y = 5 give 1.029 − 0.325 − 0.245 + 0.045 + 0.0215 = 0.5255.
    x = std::clamp(x, 0.0, 3.0);
    y = std::clamp(y, 0.0, 18.0);
    return 1.029 * x - 0.065 * y - 0.245 * x * x + 0.0018 * y * y + 0.0215 * x * x * x;
}

void Maandmethode(TZonnecollectorData& z) {
    const TTapwaterSysteemData* tapw = z.GekoppeldTapwSys;
    const TVerwarmingSysteemData* verw = z.GekoppeldVerwSys;
    const TZonnecollector type = z.TypeZonnecol;
    for (int m = 0; m <= 12; ++m) {
        const double qw = tapw ? tapw->QWdis[m] : 0.0;
        const double qh = verw ? verw->QHdis[m] : 0.0;
        double fw = 0.0;
        double fh = 0.0;
        switch (type) {
            case zcTapw_0: fw = 1.0; break;
            case zcVerw_1: fh = 1.0; break;
            case zcCombi_2:
                // A month without any demand shares nothing.
                if (!IsNul(qw + qh)) {
                    fw = qw / (qw + qh);
                    fh = qh / (qw + qh);
                }
                break;
            case zcGeen_3: break;
        }
        z.fW[m] = fw;
        z.fH[m] = fh;
    }
    // Without any coupled system, or with a non-individual tap-water system, only fW and fH are
    // set. QWsol and QHsol stay at the zeros RekenCollector gave them.
    if (!tapw && !verw) return;
    if (tapw && !tapw->IsIndividueel()) return;

    // Storage left for solar after the backup part, of which 70 % counts with night-current
    // after-heating. Example: Acol 4 and vs 300 give b = (300 / 300)^0.25 = 1; a vs of 0 or less
    // gives 100.
    const double vs = z.Vsto - z.Vbu * (z.NaverwOpNachtstroom ? 0.7 : 1.0);
    const double b = IsGroter(vs, 0.0, NulTolerantie) ? std::pow(z.Acol * 75.0 / vs, 0.25) : 100.0;
    const Collectorparameters par = Parameters(z);
    const double ul = (0.5 * z.Acol + 5.0) * (z.LeidTusWarmteopslagEnCollGeisoleerd ? 0.2 : 1.0);
    const double u = par.a2 * 40.0 + par.a1 + (IsNul(z.Acol) ? 0.0 : ul / z.Acol);
    const double g = IsNul(z.UstoHx) ? 0.85 : 1.0 - par.n0 * z.Acol * par.a1 / z.UstoHx;
    double k = 0.0;
    if (z.HStoForfaitair) {
        // The 0.05 factors cancel, so k = 1.2 · a. Example: Vsto 1000 gives 1000^(2/3) = 100, a =
        // 5.6 and k = 6.72.
        const double a = z.Vsto > 0.0 ? 5.6 * std::pow(z.Vsto, 2.0 / 3.0) / 100.0 : 0.0;
        k = 1.2 * 0.05 * a / 0.05;
    } else {
        // A zero insulation thickness is replaced by 0.05 in the collector's own data.
        if (IsNul(z.dIso)) z.dIso = 0.05;
        k = 1.2 * z.LambdaIso * z.Asto / z.dIso;
    }
    // Hot water counts the obstruction over the year, heating that of the heating season.
    const TBelemmeringsData& belemmering = *z.BelemmeringsData;
    const bool water = type == zcTapw_0 || type == zcCombi_2;
    const bool verwarming = type == zcVerw_1 || type == zcCombi_2;

    // Solar heat of one use in month m: aandeel is fW or fH, vraag QW or QH, referentie the
    // reference temperature term of the loss.
    auto zonnewarmte = [&](int m, double fsh, double aandeel, double vraag, double referentie) {
        const double t = tMaand[m];
        double omgeving = 20.0;
        if (z.WarmteOpslag == woOnverwarmd_1) omgeving = (20.0 + Te[m]) / 2.0;
        else if (z.WarmteOpslag == woBuiten_2) omgeving = Te[m];
        const double verlies = (60.0 - omgeving) * k * aandeel * 0.25 * t;
        double x = 0.0;
        double y = 0.0;
        if (!IsNul(vraag)) {
            x = fsh * g * par.n0 * aandeel * z.Acol * par.iam * z.Isol[m] * t / vraag;
            y = t * b * referentie * g * aandeel * z.Acol * u / vraag;
        }
        // The result lies between 0 and the demand. A zero demand gives x = y = 0, so the loss
        // alone is clamped to 0, and a negative demand gives 0.
        return std::clamp(Dekkingsgraad(x, y) * vraag - verlies, 0.0, std::max(vraag, 0.0));
    };
    for (int m = 1; m <= 12; ++m) {
        if (water) {
            const double qw = tapw ? tapw->QWdis[m] : 0.0;
            z.QWsol[m] = zonnewarmte(m, belemmering.FShObAn, z.fW[m], qw, 97.4 - 1.32 * Te[m] - Te[m]);
        }
        if (verwarming) {
            const double qh = verw ? verw->QHdis[m] : 0.0;
            z.QHsol[m] = zonnewarmte(m, belemmering.FShObH, z.fH[m], qh, 100.0 - Te[m]);
        }
    }
    z.QWsol.CalcTotaal();
    z.QHsol.CalcTotaal();
}

// Share of the solar heat that counts as renewable; a PVT panel gives part of it as electricity.
double HernieuwbaarAandeel(const TZonnecollectorData& z) {
    // Same ratio bands as PVTReductie in the panel yield, but here the share rises with the ratio.
    // A zero Vsto counts as 1.
    if (!z.PVTsysteem) return 1.0;
    if (!z.PVTafgedekt) return 0.9;
    if (IsNul(z.Vsto)) return 1.0;
    const double a = z.Acol / z.Vsto;
    if (a < 0.015) return 0.76;
    if (a <= 0.03) return 0.83;
    return 0.89;
}

void BepaalHulpenergie(TZonnecollectorData& z) {
    z.WHauxSol.Initialize(0.0);
    z.WWauxSolAn = 0.0;
    // Without collector area both aux results stay at zero.
    if (IsNul(z.Acol)) return;
    double e = 0.0;
    if (z.QWsol45zuidAnForf) {
        double pomp = 0.0;
        double regeling = 0.0;
        switch (z.VermogenCollectorpomp) {
            case vcGeenPomp_0: break;
            case vcForfaitair_1:
                z.Ppump = AfrondenReeks(true, AfrondenBoven(z.Acol) * 2.0 + 25.0);
                z.Pctr = 2.0;
                pomp = z.Ppump;
                regeling = z.Pctr;
                break;
            case vcEigenWaarden_2:
                pomp = z.Ppump;
                regeling = z.Pctr;
                break;
        }
        // Pump 2000 hours, controller all year.
        e = (pomp * 2000.0 + regeling * 8760.0) * 3600.0 * 1e-6;
    } else {
        const TKwalVerklaringsdata& kv = *z.KwalVerklaring();
        // A declared Qpar replaces the collector's own value and is stored there.
        if (kv.TypeKV == tkvZonneboiler && !IsNul(kv.Zonneboiler.Qpar)) z.Qpar = kv.Zonneboiler.Qpar;
        e = z.Qpar;
    }
    z.WWauxSolPumpAn = AfrondenHonderdtal(e);
    // Frost protection 455 hours a year.
    const double vorst = z.VorstbeveilingAanwezig ? AfrondenHonderdtal(z.Pdefrost * 455.0 * 3600.0 * 1e-6) : 0.0;
    const double totaal = AfrondenHonderdtal(z.WWauxSolPumpAn + vorst);
    // Heating-only collectors, and those of type zcGeen_3, spread the total over the months by
    // length. The others book it as one annual tap-water figure.
    if (z.TypeZonnecol == zcVerw_1 || z.TypeZonnecol == zcGeen_3) {
        for (int m = 0; m <= 12; ++m) z.WHauxSol[m] = totaal * tMaand[m] / tMaand[0];
    } else {
        z.WWauxSolAn = totaal;
    }
}

void RekenCollector(TZonnecollectorData& z) {
    for (TMaandWaarden* w : {&z.QWbuLsSto, &z.QWsol, &z.QWren, &z.QHsol, &z.QHren}) w->Initialize(0.0);
    BepaalVoorraadverlies(z);

    for (int m = 1; m <= 12; ++m) z.Isol[m] = BepaalIsol(m, z.Hellingshoek, z.Orientatie);
    z.Isol.CalcTotaal();
    if (z.BelemmeringsData->InvoerType != itEigenWaarden_2)
        BepaalBelemmering(*z.BelemmeringsData, z.Hellingshoek, z.Orientatie);

    const bool maandmethode = z.Acol > 10.0 || (z.Acol > 6.0 && z.MethodeBbijlageI);
    if (maandmethode) Maandmethode(z);
    else Tabelmethode(z);

    // A heating-only collector keeps QWren and QHren at zero even when QHsol is set. QWren goes
    // negative when the vessel loss exceeds the counted solar heat.
    if (z.TypeZonnecol == zcTapw_0 || z.TypeZonnecol == zcCombi_2) {
        const double r = HernieuwbaarAandeel(z);
        for (int m = 0; m <= 12; ++m) {
            z.QWren[m] = r * z.QWsol[m] - z.QWbuLsSto[m];
            z.QHren[m] = r * z.QHsol[m];
        }
    }
    // Runs after the method, because the forfaitair branch reads nothing from it and the declared
    // branch reads the quality statement directly.
    BepaalHulpenergie(z);
}

}  // namespace

void RekenZonnecollectoren(TProjectData& project) {
    // Each collector is computed on its own, in list order.
    for (TZonnecollectorData& z : Items(project.ZonnecollLijst)) RekenCollector(z);
}

}  // namespace ravelo
