#include "calc/ground_source.h"

#include <array>

#include "calc/climate.h"
#include "calc/generator_efficiency.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/solar_systems.h"
#include "model/project.h"

namespace ravelo {

namespace {

bool IsWarmtepomp(const TVerwarmingsToestel& g) {
    return g.SoortVerwSysteem() == svElektrWarmtepomp_6 || g.SoortVerwSysteem() == svGasWarmtepomp_7;
}

// The hot-water system with a combined heat pump that takes the heating's factor.
bool IsCombiWarmtepomp(const TTapwaterSysteemData& t) {
    if (!t.IsIndividueel() || t.IsZonneboiler()) return false;
    const TDirectTapwToestelLijst& lijst = *t.IndividueelSysteemData->TapwToestelLijst;
    return lijst.Count() > 0 && lijst.Item(0)->TapwToestelType() == ttCombiWarmtepomp_11;
}

// Utilisation of the summer heat by the ratio of tap-water demand to solar yield.
double Benuttingsfactor(double c) {
    static constexpr std::array<double, 8> X = {0.0, 0.25, 0.6, 0.8, 1.0, 1.6, 2.0, 5.0};
    static constexpr std::array<double, 8> Y = {0.58, 0.56, 0.51, 0.48, 0.46, 0.43, 0.41, 0.35};
    if (c >= X.back()) return Y.back();
    std::size_t i = 0;
    while (c > X[i + 1]) ++i;
    return Interpoleer(X[i], Y[i], X[i + 1], Y[i + 1], c);
}

// Cold stored in summer by the cold-storage system of the heat pump's climate zone.
double Koudeopslag(const TProjectData& project, const TVerwarmingSysteemData& s) {
    const TEpgBaseData* zone = project.VerwSysInUseBy(&s);
    if (!zone) return 0.0;
    for (const TKoelSysteemData& k : Items(project.KoelSysLijst)) {
        if (project.KoelSysInUseBy(&k) != zone) continue;
        for (const TKoelToestel& g : Items(k.KoelToestellenLijst))
            if (g.SoortKoelSysteem() == skKoudeopslag_2) return k.QCemSys[0];
    }
    return 0.0;
}

// Summer heat (May to September) that solar collectors marked for regeneration put into the ground.
double Zomerregeneratie(const TProjectData& project) {
    double instraling = 0.0;
    double opbrengst = 0.0;
    for (const TZonnecollectorData& z : Items(project.ZonnecollLijst)) {
        if (!z.Regeneratie) continue;
        double zomer = 0.0;
        // Irradiance times month length, so the sum is in MJ like the cold and heat it meets.
        for (int m = 5; m <= 9; ++m) zomer += z.Isol[m] * tMaand[m];
        TelPerCollector(instraling, z.BelemmeringsData->FShObAn * z.Acol * zomer, z.Aantal);
        opbrengst = z.QWsol[0];
    }
    double vraag = 0.0;
    for (const TTapwaterSysteemData& t : Items(project.TapwSysLijst)) vraag += t.QWdis[0];
    const double c = IsGroter(opbrengst, 0.0, NulTolerantie) ? vraag / opbrengst : 0.0;
    return Benuttingsfactor(c) * instraling;
}

// Factor of a ground loop by the share of regenerated heat in the heat drawn from the ground.
double BodemFactor(TProjectData& project, TVerwarmingSysteemData& s, TVerwarmingsToestel& wp) {
    const double regeneratie = Koudeopslag(project, s) + Zomerregeneratie(project);
    if (IsNul(regeneratie)) return 0.0;
    project.BodemFactorBepaald = true;
    if (project.VasteBodemFactor > 0.0) return project.VasteBodemFactor;
    const double eta = OpwekkingsrendementForfaitair(wp, *project.NVN7125, true, 1.0, true, s.TemperatuurNiveau == tnLT_0);
    // Heat from the ground: delivered heat less the electricity (in primary terms) that drives it.
    const double qh = IsGroter(eta, 0.0, NulTolerantie) ? s.QHdisNren[0] * (1.0 - 2.56 / eta) : 0.0;
    double qw = 0.0;
    if (project.TapwSysLijst->Count() > 0) {
        const TTapwaterSysteemData& t = *project.TapwSysLijst->Item(0);
        if (IsCombiWarmtepomp(t)) qw = t.QWdisNren[0] * (1.0 - 2.56 / 1.4);
    }
    double r = 0.0;
    if (IsGroter(qh, 0.0, NulTolerantie) || IsGroter(qw, 0.0, NulTolerantie)) r = regeneratie / (qh + qw);
    if (r < 0.5) return kBodemFactorLaag;
    return r < 0.75 ? 1.02 : kBodemFactorHoog;
}

}  // namespace

void RekenBronRegeneratie(TProjectData& project) {
    // Every system starts at 1; the first ground or groundwater heat pump decides the factor.
    for (TVerwarmingSysteemData& s : Items(project.VerwSysLijst)) s.CSource = 1.0;
    for (TTapwaterSysteemData& t : Items(project.TapwSysLijst)) t.CSource = 1.0;

    project.BodemFactorBepaald = false;
    double cw = 1.0;
    for (TVerwarmingSysteemData& s : Items(project.VerwSysLijst)) {
        TVerwarmingsToestel* wp = s.PreferentToestel();
        if (s.VerwLevering == vlGeen_2 || !wp || !IsWarmtepomp(*wp)) continue;
        const bool woon = s.VerwLevering == vlWoon_0;
        const bool bodem = woon ? wp->BronWarmtePompWoon == bwwBodem_0 : wp->BronWarmtePompUbouw == bwuBodem_0;
        const bool grondwater =
            woon ? wp->BronWarmtePompWoon == bwwGrondwater_1 : wp->BronWarmtePompUbouw == bwuGrondwAquifer_3;
        if (!bodem || !s.BodemRegeneratie) {
            if (grondwater && s.DoubletRegeneratie) s.CSource = 1.04;
            cw = s.CSource;
            break;
        }
        const double factor = BodemFactor(project, s, *wp);
        if (IsNul(factor)) continue;  // nothing regenerates this ground loop
        s.CSource = factor;
        cw = factor;
        break;
    }

    for (TTapwaterSysteemData& t : Items(project.TapwSysLijst)) {
        if (!IsCombiWarmtepomp(t)) continue;
        t.CSource = cw;
        break;
    }
}

}  // namespace ravelo
