// Utilisation factors, net heating and cooling demand and the demand shares, on one zone whose
// gains and losses are set by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/heat_balance.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr double Factor = 1e-9;  // closed forms, computed to far below this
constexpr double MJ = 1e-6;

TEST(WinstBenutting, GainUtilisationForHeating) {
    struct Case {
        const char* naam;
        double gamma, a, n;
    };
    const Case cases[] = {
        {"gains equal losses, tauH 30 h", 1, 3, 0.75},
        {"within the tolerance of 1", 1 + 1e-11, 3, 0.75},
        {"no gains", 0, 4, 1},
        {"half, tauH 45 h", 0.5, 4, 0.9375 / 0.96875},     // (1 - 0.5^4) / (1 - 0.5^5) = 0.967742
        {"twice, tauH 45 h", 2, 4, 15.0 / 31},             // (1 - 16) / (1 - 32)
        {"negative losses", -0.4, 4, -2.5},                // 1 / γ: the demand comes out at 0
    };
    for (const Case& c : cases) EXPECT_NEAR(WinstBenutting(c.gamma, c.a), c.n, Factor) << c.naam;

    // A ratio far above 1 (losses all but zero) uses next to none of the gains: about 1 / γ.
    const double n = WinstBenutting(1e300, 4);
    EXPECT_TRUE(std::isfinite(n));
    EXPECT_NEAR(n * 1e300, 1.0, 1e-9);
}

TEST(VerliesBenutting, LossUtilisationForCooling) {
    struct Case {
        const char* naam;
        double gamma, a, n;
    };
    const Case cases[] = {
        {"twice, tauC 15 h", 2, 2, 0.75 / 0.875},  // (1 - 2^-2) / (1 - 2^-3) = 0.857143
        {"exactly 1", 1, 2, 2.0 / 3},
        {"half", 0.5, 2, 3.0 / 7},                 // (1 - 4) / (1 - 8)
        {"no gains", 0, 2, 1},
        {"negative ratio", -3, 2, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(VerliesBenutting(c.gamma, c.a), c.n, Factor) << c.naam;

    // A ratio all but zero: about γ itself, and finite.
    const double n = VerliesBenutting(1e-300, 2);
    EXPECT_TRUE(std::isfinite(n));
    EXPECT_NEAR(n / 1e-300, 1.0, 1e-9);
}

TEST(Benutting, NegativeTimeConstantCountsAsNone) {
    // a below 1 comes only from a negative time constant (an entered Cm below 0); it counts as
    // tau 0, a = 1: heating (1 - γ) / (1 - γ²) = 1 / (1 + γ), cooling (1 - 1/γ) / (1 - 1/γ²) =
    // γ / (γ + 1). a = -1 would divide by 1 - γ^0 = 0; a = -2 with γ = 1e-300 overflows γ^a.
    struct Case {
        double gamma, a, winst, verlies;
    };
    const Case cases[] = {
        {0.5, -1, 2.0 / 3, 1.0 / 3},
        {1, -1, 0.5, 0.5},
        {2, -1, 1.0 / 3, 2.0 / 3},
        {2, 0, 1.0 / 3, 2.0 / 3},
        {1e-300, -2, 1, 1e-300},
        {1e300, -3, 1e-300, 1},
    };
    for (const Case& c : cases) {
        const double winst = WinstBenutting(c.gamma, c.a);
        const double verlies = VerliesBenutting(c.gamma, c.a);
        EXPECT_TRUE(std::isfinite(winst) && std::isfinite(verlies)) << c.gamma << " " << c.a;
        EXPECT_NEAR(winst, c.winst, Factor) << c.gamma << " " << c.a;
        EXPECT_NEAR(verlies, c.verlies, Factor) << c.gamma << " " << c.a;
    }
}

struct Zone {
    Zone() : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        Z().GebrFuncLijst->Item(0)->Ag = 100;
        T().ACred.Initialize(1);
    }
    TRekenzone& Z() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TTransmissieData& T() { return *Z().TransmissieData; }
    TVentilatieData& V() { return *Z().VentilatieData; }
    TThermischeCapaciteitData& C() { return *Z().ThermCapaciteitData; }
    TVerwarmingData& H() { return *Z().VerwarmingData; }
    TKoelingData& K() { return *Z().KoelingData; }
    TMaandWaarden& Qint() { return Z().InterneWarmteData->Qint; }
    // Heat by water and cold by air from a cooling system: both air-handling units get a
    // supply temperature.
    void MetLuchtkoeling() {
        TKlimatiseringsZoneData& k = *p->KlimZoneLijst->Item(0);
        k.SetKoelSys(p->KoelSysLijst->Add());
        k.KeuzeWarmtetransport = wktWater_0;
        k.KeuzeKoudetransport = wktLucht_2;
    }
    void Reken() {
        RekenBenuttingsfactoren(*p);
        RekenWarmtebehoefte(*p);
        RekenKoudebehoefte(*p);
        RekenBehoefteAandelen(*p);
    }
    std::unique_ptr<TProjectData> p;
};

TEST(RekenWarmtebehoefte, OneMonthWithItsUtilisationFactor) {
    // January: losses QHtr 2000 + QHve 1000 = 3000 MJ; gains Qint 1200 + QHsol 300 = 1500 MJ;
    // tauH 45 h: aH = 45 / 15 + 1 = 4; γ = 0.5;
    // nHgn = (1 - 0.5^4) / (1 - 0.5^5) = 0.9375 / 0.96875 = 0.9677419;
    // QHnd = 3000 - 0.9677419 × 1500 = 3000 - 1451.6129 = 1548.387 -> 1548 MJ.
    Zone z;
    z.T().QHtr[1] = 2000;
    z.V().QHve[1] = 1000;
    z.Qint()[1] = 1200;
    z.T().QHsol[1] = 300;
    z.Qint()[0] = 14400;
    z.T().QHsol[0] = 3600;
    z.C().tauH = 45;
    z.Reken();
    EXPECT_NEAR(z.H().QHht[1], 3000, MJ);
    EXPECT_NEAR(z.H().QHgn[1], 1500, MJ);
    EXPECT_NEAR(z.C().GammaH[1], 0.5, Factor);
    EXPECT_NEAR(z.C().nHgn[1], 0.9677419, 1e-7);
    EXPECT_EQ(z.H().QHnd[1], 1548.0);
    // The gains and losses carry their year too; the ratios and factors do not.
    EXPECT_NEAR(z.H().QHgn[0], 18000, MJ);
    EXPECT_EQ(z.C().GammaH[0], 0.0);
    EXPECT_EQ(z.C().nHgn[0], 0.0);
    // The other months have neither gains nor losses: no demand, full utilisation.
    EXPECT_EQ(z.C().nHgn[2], 1.0);
    EXPECT_EQ(z.H().QHnd[0], 1548.0);
}

TEST(RekenWarmtebehoefte, WholeMegajoulesNeverBelowZero) {
    // tauH 0: aH = 1. Month by month: losses, gains, demand.
    struct Case {
        int maand;
        double qHtr, qint, qHnd;
    };
    const Case cases[] = {
        {1, 1548.5, 0, 1548},  // γ = 0: the losses themselves; half to even
        {2, 1549.5, 0, 1550},
        {3, 0, 700, 0},        // gains without losses: γ = 0, nHgn = 1, -700 becomes 0
        {4, -500, 200, 0},     // negative losses: γ = -0.4, nHgn = -2.5, -500 + 500 = 0
        {5, 1000, 1000, 500},  // γ = 1: aH / (aH + 1) = 0.5
    };
    Zone z;
    for (const Case& c : cases) {
        z.T().QHtr[c.maand] = c.qHtr;
        z.Qint()[c.maand] = c.qint;
    }
    z.Reken();
    for (const Case& c : cases) EXPECT_EQ(z.H().QHnd[c.maand], c.qHnd) << c.maand;
    EXPECT_EQ(z.H().QHnd[0], 1548.0 + 1550 + 500);
}

TEST(RekenKoudebehoefte, CoolingDemandWithSetbackAndDehumidification) {
    // July: gains 2000, losses 1000, tauC 15 h: aC = 2, γ = 2,
    // nCls = (1 - 2^-2) / (1 - 2^-3) = 0.857143; (2000 - 857.143) × ACred 0.8 = 914.29 -> 914.
    // Cooled zone, water for heat and cold, low-temperature cooling: fCdHum 0.2: 182.8.
    Zone z;
    z.p->KlimZoneLijst->Item(0)->SetKoelSys(z.p->KoelSysLijst->Add());
    z.p->KlimZoneLijst->Item(0)->KeuzeKoudetransport = wktWater_0;
    z.K().SetGekoeld(true);
    z.Qint()[7] = 2000;
    z.T().QCtr[7] = 1000;
    z.T().ACred.Initialize(0.8);
    z.C().tauC = 15;
    z.Reken();
    EXPECT_NEAR(z.C().GammaC[7], 2, Factor);
    EXPECT_NEAR(z.C().nCls[7], 0.857143, 1e-6);
    EXPECT_EQ(z.C().GammaC[0], 0.0);
    EXPECT_EQ(z.K().QCnd[7], 914.0);
    EXPECT_EQ(z.K().QCnd[0], 914.0);
    EXPECT_EQ(z.K().LBK->fCdHum, 0.2);
    EXPECT_NEAR(z.K().QCDhumNd[7], 182.8, MJ);
    EXPECT_NEAR(z.K().QCDhumNd[0], 182.8, MJ);

    // Not cooled: the dehumidification months stay as they were.
    z.K().SetGekoeld(false);
    z.K().QCDhumNd[7] = 5;
    z.Reken();
    EXPECT_EQ(z.K().QCnd[7], 914.0);
    EXPECT_EQ(z.K().QCDhumNd[7], 5.0);
    EXPECT_EQ(z.K().QCDhumNd[0], 5.0);
}

TEST(RekenKoudebehoefte, DehumidificationShareByHowHeatAndColdAreCarried) {
    constexpr double Blijft = 0.77;  // the share a combination leaves alone
    struct Case {
        TWarmteKoudeTransport warmte, koude;
        double lt, ht;  // low-temperature cooling (or none) / high-temperature
    };
    const Case cases[] = {
        {wktLokaal_3, wktWater_0, 0.2, 0},        {wktLokaal_3, wktLucht_2, 0.2, 0},
        {wktWater_0, wktWater_0, 0.2, 0},         {wktWaterEnLucht_1, wktWaterEnLucht_1, 0.2, 0},
        {wktWater_0, wktLucht_2, 0.3, 0.1},       {wktWaterEnLucht_1, wktLokaal_3, 0, 0},
        {wktWater_0, wktMengenLucht_4, Blijft, Blijft},
        {wktLucht_2, wktWaterEnLucht_1, 0.2, 0},  {wktMengenLucht_4, wktLucht_2, 0.3, 0.1},
        {wktLucht_2, wktMengenLucht_4, 0.3, 0.1}, {wktMengenLucht_4, wktLokaal_3, 0, 0},
    };
    for (const Case& c : cases) {
        for (TTemperatuurNiveau niveau : {tnLT_0, tnHT_1}) {
            Zone z;
            TKlimatiseringsZoneData& k = *z.p->KlimZoneLijst->Item(0);
            k.KeuzeWarmtetransport = c.warmte;
            k.KeuzeKoudetransport = c.koude;
            TKoelSysteemData* koel = z.p->KoelSysLijst->Add();
            koel->TemperatuurNiveau = niveau;
            k.SetKoelSys(koel);
            z.K().LBK->fCdHum = Blijft;
            z.Reken();
            EXPECT_EQ(z.K().LBK->fCdHum, niveau == tnLT_0 ? c.lt : c.ht)
                << EnumName(c.warmte) << " " << EnumName(c.koude) << " " << EnumName(niveau);
        }
    }
    // Without a cooling system the low-temperature share applies.
    Zone z;
    z.p->KlimZoneLijst->Item(0)->KeuzeWarmtetransport = wktWater_0;
    z.p->KlimZoneLijst->Item(0)->KeuzeKoudetransport = wktLucht_2;
    z.Reken();
    EXPECT_EQ(z.K().LBK->fCdHum, 0.3);
}

TEST(RekenWarmtebehoefte, AirHandlingUnitsOnlyWhileInUse) {
    // Heating, January: 100 dm³/s × 1.21464 × (18 - 1 - 10) K × 2.6784 Ms = 2277.3042432 MJ.
    // Cooling, July: 100 × 1.21464 × (20 - (16 - 1.5)) × 2.6784 = 1789.3104768 MJ.
    Zone z;
    z.MetLuchtkoeling();
    TLBKData& verw = *z.H().LBK;
    TLBK_KoelData& koel = *z.K().LBK;
    verw.qHAHUVeMn[1] = 100;
    verw.THAHUSup[1] = 18;
    verw.DeltaTHAHUfans[1] = 1;
    verw.THAHUMix[1] = 10;
    koel.qCAHUVeMn[7] = 100;
    koel.TCAHUMix[7] = 20;
    koel.TCAHUSup[7] = 16;
    koel.DeltaTCAHUfans[7] = 1.5;
    verw.QHnd.Initialize(9);
    koel.QCSensAhuNd.Initialize(9);
    z.Reken();
    EXPECT_EQ(verw.QHnd[0], 0.0);
    EXPECT_EQ(koel.QCSensAhuNd[0], 0.0);

    verw.InGebruik = true;
    koel.InGebruik = true;
    z.Reken();
    EXPECT_NEAR(verw.QHnd[1], 2277.3042432, MJ);
    EXPECT_NEAR(verw.QHnd[0], 2277.3042432, MJ);
    EXPECT_NEAR(koel.QCSensAhuNd[7], 1789.3104768, MJ);
    EXPECT_NEAR(koel.QCSensAhuNd[0], 1789.3104768, MJ);
}

TEST(RekenWarmtebehoefte, AirHandlingDemandOnlyWhereTheSupplyTemperatureIsDefined) {
    // Units in use; where the transport choice defines a supply temperature the ventilation step
    // sets it (here 18 °C heating in January, 16 °C cooling in July, demands as above:
    // 2277.3042432 / 1789.3104768 MJ); elsewhere it leaves 0, which would give a heating demand
    // of 100 × 1.21464 × (0 - 1 - 10) × 2.6784 = -3578.6 MJ and a cooling demand of
    // 100 × 1.21464 × (20 - (0 - 1.5)) × 2.6784 = 6994.6 MJ for air nothing heats or cools.
    struct Case {
        const char* naam;
        TWarmteKoudeTransport warmte, koude;
        bool koelsysteem, ventilatiesysteem;
        double qHnd, qCSens;
    };
    constexpr double H = 2277.3042432;
    constexpr double C = 1789.3104768;
    const Case cases[] = {
        {"water, cold by air", wktWater_0, wktLucht_2, true, true, H, C},
        {"water and air both", wktWaterEnLucht_1, wktWaterEnLucht_1, true, true, H, C},
        {"heat by air, cold by water", wktLucht_2, wktWater_0, true, true, 0, C},
        {"local heat and cold", wktLokaal_3, wktLokaal_3, true, true, 0, 0},
        {"mixed air", wktMengenLucht_4, wktMengenLucht_4, true, true, 0, 0},
        {"no cooling system", wktWater_0, wktWater_0, false, true, H, 0},
        {"no ventilation system", wktWater_0, wktLucht_2, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        Zone z;
        TKlimatiseringsZoneData& k = *z.p->KlimZoneLijst->Item(0);
        k.KeuzeWarmtetransport = c.warmte;
        k.KeuzeKoudetransport = c.koude;
        if (c.koelsysteem) k.SetKoelSys(z.p->KoelSysLijst->Add());
        if (!c.ventilatiesysteem) k.SetVentSys(nullptr);
        TLBKData& verw = *z.H().LBK;
        TLBK_KoelData& koel = *z.K().LBK;
        verw.InGebruik = true;
        koel.InGebruik = true;
        verw.qHAHUVeMn[1] = 100;
        verw.THAHUSup[1] = c.qHnd != 0 ? 18 : 0;
        verw.DeltaTHAHUfans[1] = 1;
        verw.THAHUMix[1] = 10;
        koel.qCAHUVeMn[7] = 100;
        koel.TCAHUMix[7] = 20;
        koel.TCAHUSup[7] = c.qCSens != 0 ? 16 : 0;
        koel.DeltaTCAHUfans[7] = 1.5;
        z.Reken();
        EXPECT_NEAR(verw.QHnd[1], c.qHnd, MJ) << c.naam;
        EXPECT_NEAR(verw.QHnd[0], c.qHnd, MJ) << c.naam;
        EXPECT_NEAR(koel.QCSensAhuNd[7], c.qCSens, MJ) << c.naam;
        EXPECT_NEAR(koel.QCSensAhuNd[0], c.qCSens, MJ) << c.naam;
    }
}

TEST(RekenBehoefteAandelen, SharesOfHeatingAndCoolingInTheDemand) {
    // Month 1: zone 300 + unit 100 heating, 50 + 50 cooling: 0.8 / 0.2. Month 2: only cooling.
    // Other months: no demand at all, both shares 0. Year: 400 heating, 250 + 50 cooling.
    Zone z;
    z.Z().DeleteAllGebrFunc();  // no balance: the demands below stand as set
    z.H().QHht[1] = 300;
    z.K().QCgn[1] = 50;
    z.K().QCgn[2] = 200;
    z.T().ACred.Initialize(1);
    TLBKData& verw = *z.H().LBK;
    verw.InGebruik = true;
    verw.qHAHUVeMn[1] = 100 / (1.21464 * 2.6784);  // 100 MJ with a 1 K rise
    verw.THAHUSup[1] = 1;
    z.MetLuchtkoeling();
    TLBK_KoelData& koel = *z.K().LBK;
    koel.InGebruik = true;
    koel.qCAHUVeMn[1] = 50 / (1.21464 * 2.6784);
    koel.TCAHUMix[1] = 1;
    RekenWarmtebehoefte(*z.p);
    RekenKoudebehoefte(*z.p);
    RekenBehoefteAandelen(*z.p);
    EXPECT_NEAR(z.H().fHnd[1], 0.8, Factor);
    EXPECT_NEAR(z.K().fCnd[1], 0.2, Factor);
    EXPECT_EQ(z.H().fHnd[2], 0.0);
    EXPECT_NEAR(z.K().fCnd[2], 1.0, Factor);
    EXPECT_EQ(z.H().fHnd[3], 0.0);
    EXPECT_EQ(z.K().fCnd[3], 0.0);
    EXPECT_NEAR(z.H().fHnd[0], 400.0 / 700, Factor);
    EXPECT_NEAR(z.K().fCnd[0], 300.0 / 700, Factor);
}

TEST(RekenBehoefteAandelen, UnitsThatOnlyPassOnTheFansHeatHaveNoDemand) {
    // Heat and cold by water: the ventilation step sets the supply to the mixed air plus the fans'
    // heat, so the units demand nothing. In floating point 15.824 + 1 - 1 - 15.824 and
    // 2.6 - (2.6 + 1.5 - 1.5) are ±2e-15 K, which must not make a July without any other demand
    // all heating or all cooling. A real rise of a thousandth of a kelvin still counts:
    // January 100 dm³/s × 1.21464 × 0.001 K × 2.6784 Ms = 0.32533 MJ.
    Zone z;
    TKlimatiseringsZoneData& k = *z.p->KlimZoneLijst->Item(0);
    k.SetKoelSys(z.p->KoelSysLijst->Add());
    k.KeuzeWarmtetransport = wktWater_0;
    k.KeuzeKoudetransport = wktWater_0;
    TLBKData& verw = *z.H().LBK;
    TLBK_KoelData& koel = *z.K().LBK;
    verw.InGebruik = true;
    koel.InGebruik = true;
    verw.qHAHUVeMn.Initialize(100);
    verw.DeltaTHAHUfans.Initialize(1);
    verw.THAHUMix.Initialize(0.76 * 20 + 0.24 * 2.6);  // recovery 0.76: 15.824 °C
    koel.qCAHUVeMn.Initialize(100);
    koel.DeltaTCAHUfans.Initialize(1.5);
    koel.TCAHUMix.Initialize(2.6);
    for (int m = 1; m <= 12; ++m) {
        verw.THAHUSup[m] = verw.THAHUMix[m] + verw.DeltaTHAHUfans[m];
        koel.TCAHUSup[m] = koel.TCAHUMix[m] + koel.DeltaTCAHUfans[m];
    }
    verw.THAHUSup[1] += 0.001;
    z.Reken();
    EXPECT_EQ(verw.QHnd[7], 0.0);
    EXPECT_EQ(koel.QCSensAhuNd[7], 0.0);
    EXPECT_EQ(z.H().fHnd[7], 0.0);
    EXPECT_EQ(z.K().fCnd[7], 0.0);
    EXPECT_EQ(koel.QCSensAhuNd[0], 0.0);
    EXPECT_NEAR(verw.QHnd[1], 0.32533, 1e-5);
    EXPECT_NEAR(verw.QHnd[0], 0.32533, 1e-5);
    EXPECT_NEAR(z.H().fHnd[1], 1.0, Factor);
}

TEST(RekenBenuttingsfactoren, ZoneWithoutUseFunctionsKeepsItsBalance) {
    Zone z;
    z.Z().DeleteAllGebrFunc();
    z.H().QHgn.Initialize(4);
    z.C().nHgn.Initialize(0.5);
    z.T().QHtr.Initialize(100);
    z.Reken();
    EXPECT_EQ(z.H().QHgn[1], 4.0);
    EXPECT_EQ(z.C().nHgn[1], 0.5);
    EXPECT_EQ(z.H().QHht[1], 0.0);  // not rebuilt from the transfer
    EXPECT_EQ(z.H().QHnd[1], 0.0);  // 0 - 0.5 × 4 after clamping
}

}  // namespace
}  // namespace ravelo
