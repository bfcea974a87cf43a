#include "calc/heat_balance.h"

#include <cmath>
#include <optional>

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/ventilation_heat_transfer.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Net demand in whole MJ: nothing below zero.
double HeleMJ(double q) { return q > 0.0 ? AfrondenDecimalen(q, 0) : 0.0; }

// Dehumidification share of the cooling demand by how heat and cold are carried; `lt` for a
// low-temperature cooling system (or none). None where the share stays as it was.
std::optional<double> Ontvochtiging(TWarmteKoudeTransport warmte, TWarmteKoudeTransport koude, bool lt) {
    const double water = lt ? 0.2 : 0.0;
    const double lucht = lt ? 0.3 : 0.1;
    const bool koudeWater = koude == wktWater_0 || koude == wktWaterEnLucht_1;
    switch (warmte) {
        case wktLokaal_3: return water;
        case wktWater_0:
        case wktWaterEnLucht_1:
            if (koudeWater) return water;
            if (koude == wktLucht_2) return lucht;
            if (koude == wktLokaal_3) return 0.0;
            return std::nullopt;
        case wktLucht_2:
        case wktMengenLucht_4:
            if (koudeWater) return water;
            if (koude == wktLucht_2 || koude == wktMengenLucht_4) return lucht;
            if (koude == wktLokaal_3) return 0.0;
            return std::nullopt;
    }
    return std::nullopt;
}

// Temperature change of the air in a unit. Where the supply is the mixed air plus the fans' heat,
// the change is zero up to rounding; a residue of 1e-15 K would give the unit a demand of its own.
double Temperatuurverschil(double verschil) { return IsNul(verschil) ? 0.0 : verschil; }

// a = tau / 15 + 1 is at least 1 for any real time constant. A negative one (a heat capacity
// entered below 0) counts as none: below 1 the formulas can divide 0 by 0 or overflow.
double GeldigeA(double a) { return a < 1.0 ? 1.0 : a; }

}  // namespace

double WinstBenutting(double gamma, double a) {
    a = GeldigeA(a);
    // A negative ratio (losses or gains below zero) makes the demand come out at zero.
    if (gamma < 0.0) return 1.0 / gamma;
    if (IsGelijk(gamma, 1.0, NulTolerantie)) return a / (a + 1.0);
    if (IsNul(gamma)) return 1.0;
    // (1 - γ^a) / (1 - γ^(a+1)); above 1 divided through by γ^(a+1), so that a large ratio
    // cannot overflow.
    if (gamma > 1.0) {
        const double g = std::pow(gamma, -(a + 1.0));
        return (g - 1.0 / gamma) / (g - 1.0);
    }
    return (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
}

double VerliesBenutting(double gamma, double a) {
    a = GeldigeA(a);
    if (gamma <= 0.0) return 1.0;
    if (gamma == 1.0) return a / (a + 1.0);
    // (1 - γ^-a) / (1 - γ^-(a+1)); below 1 multiplied through by γ^(a+1), so that a small
    // ratio cannot overflow.
    if (gamma < 1.0) {
        const double g = std::pow(gamma, a + 1.0);
        return (g - gamma) / (g - 1.0);
    }
    return (1.0 - std::pow(gamma, -a)) / (1.0 - std::pow(gamma, -(a + 1.0)));
}

void RekenBenuttingsfactoren(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            if (zone.GebrFuncLijst->Count() == 0) continue;
            TVerwarmingData& h = *zone.VerwarmingData;
            TKoelingData& c = *zone.KoelingData;
            const TTransmissieData& t = *zone.TransmissieData;
            const TVentilatieData& v = *zone.VentilatieData;
            const TMaandWaarden& qint = zone.InterneWarmteData->Qint;
            for (int i = 0; i <= 12; ++i) {
                h.QHgn[i] = qint[i] + t.QHsol[i];
                c.QCgn[i] = qint[i] + t.QCsol[i];
                h.QHht[i] = v.QHve[i] + t.QHtr[i];
                c.QCht[i] = v.QCve[i] + t.QCtr[i];
            }
            TThermischeCapaciteitData& cap = *zone.ThermCapaciteitData;
            const double aH = cap.tauH / 15.0 + 1.0;
            const double aC = cap.tauC / 15.0 + 1.0;
            // The ratios and factors have no year value.
            for (TMaandWaarden* w : {&cap.GammaH, &cap.GammaC, &cap.nHgn, &cap.nCls}) w->Initialize(0.0);
            for (int m = 1; m <= 12; ++m) {
                cap.GammaH[m] = h.QHht[m] != 0.0 ? h.QHgn[m] / h.QHht[m] : 0.0;
                cap.nHgn[m] = WinstBenutting(cap.GammaH[m], aH);
                cap.GammaC[m] = c.QCht[m] != 0.0 ? c.QCgn[m] / c.QCht[m] : 0.0;
                cap.nCls[m] = VerliesBenutting(cap.GammaC[m], aC);
            }
        }
    }
}

void RekenWarmtebehoefte(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TVerwarmingData& h = *zone.VerwarmingData;
            const TThermischeCapaciteitData& cap = *zone.ThermCapaciteitData;
            for (int m = 1; m <= 12; ++m) h.QHnd[m] = HeleMJ(h.QHht[m] - cap.nHgn[m] * h.QHgn[m]);
            h.QHnd.CalcTotaal();

            TLBKData& lbk = *h.LBK;
            // Without a supply temperature (it stays 0) the formula would give a negative demand.
            const bool inGebruik = lbk.InGebruik && LbkVerwarmingToevoer(k);
            for (int m = 1; m <= 12; ++m) {
                lbk.QHnd[m] = 0.0;
                // Heating the air from the mixed to the supply temperature, less the fans' share.
                if (inGebruik)
                    lbk.QHnd[m] = lbk.qHAHUVeMn[m] * 1.21464 *
                                  Temperatuurverschil(lbk.THAHUSup[m] - lbk.DeltaTHAHUfans[m] - lbk.THAHUMix[m]) * tMaand[m];
            }
            lbk.QHnd.CalcTotaal();
        }
    }
}

void RekenKoudebehoefte(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        const bool lt = !k.KoelSys() || k.KoelSys()->TemperatuurNiveau == tnLT_0;
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TKoelingData& c = *zone.KoelingData;
            TLBK_KoelData& lbk = *c.LBK;
            const TThermischeCapaciteitData& cap = *zone.ThermCapaciteitData;
            const TTransmissieData& t = *zone.TransmissieData;
            if (const auto f = Ontvochtiging(k.KeuzeWarmtetransport, k.KeuzeKoudetransport, lt)) lbk.fCdHum = *f;
            const bool gekoeld = c.Gekoeld();
            // Without a supply temperature (it stays 0) the formula would count cooling of air
            // that nothing cools.
            const bool lbkInGebruik = lbk.InGebruik && LbkKoelingToevoer(k);
            for (int m = 1; m <= 12; ++m) {
                c.QCnd[m] = HeleMJ((c.QCgn[m] - cap.nCls[m] * c.QCht[m]) * t.ACred[m]);
                if (gekoeld) c.QCDhumNd[m] = c.QCnd[m] * lbk.fCdHum;
                lbk.QCSensAhuNd[m] = 0.0;
                // Cooling the air from the mixed to the supply temperature, plus the fans' heat.
                if (lbkInGebruik)
                    lbk.QCSensAhuNd[m] = lbk.qCAHUVeMn[m] * 1214.64 * 0.001 *
                                         Temperatuurverschil(lbk.TCAHUMix[m] - (lbk.TCAHUSup[m] - lbk.DeltaTCAHUfans[m])) * tMaand[m];
            }
            lbk.QCSensAhuNd.CalcTotaal();
            c.QCDhumNd.CalcTotaal();
            c.QCnd.CalcTotaal();
        }
    }
}

void RekenBehoefteAandelen(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TVerwarmingData& h = *zone.VerwarmingData;
            TKoelingData& c = *zone.KoelingData;
            for (int i = 0; i <= 12; ++i) {
                const double warmte = h.QHnd[i] + h.LBK->QHnd[i];
                const double totaal = warmte + c.QCnd[i] + c.LBK->QCSensAhuNd[i];
                h.fHnd[i] = totaal != 0.0 ? warmte / totaal : 0.0;
                c.fCnd[i] = totaal != 0.0 ? (c.QCnd[i] + c.LBK->QCSensAhuNd[i]) / totaal : 0.0;
            }
        }
    }
}

}  // namespace ravelo
