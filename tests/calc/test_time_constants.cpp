// Heat capacity, time constants and the setback factors, on one calculation zone whose heat
// transfer coefficients are set by hand.

#include <gtest/gtest.h>

#include <memory>

#include "calc/time_constants.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr double Exact = 1e-9;
constexpr double Factor = 1e-6;  // hand values carry 6 decimals or more

struct Zone {
    explicit Zone(TGebrFuncEnum soort = gfWoning_0, double ag = 100) : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        TGebrFunc& gf = *Z().GebrFuncLijst->Item(0);
        gf.GebrFunc = soort;
        gf.Ag = ag;
    }
    TRekenzone& Z() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TThermischeCapaciteitData& C() { return *Z().ThermCapaciteitData; }
    TTransmissieData& T() { return *Z().TransmissieData; }
    // Heat transfer coefficients of the two reference months, February and July.
    void Coefficienten(double hTrFeb, double hVeFeb, double hTrJul = 0, double hVeJul = 0) {
        T().HHtrAdj[2] = hTrFeb;
        Z().VentilatieData->HHveAdj[2] = hVeFeb;
        T().HCtrAdj[7] = hTrJul;
        Z().VentilatieData->HCveAdj[7] = hVeJul;
    }
    std::unique_ptr<TProjectData> p;
};

TEST(RekenTijdconstanten, FlatRateCapacityByConstructionPerSquareMetre) {
    struct Case {
        const char* naam;
        TGebrFuncEnum soort;
        TBouwtype bouwtype;
        TMassaVloerconstr massa;
        bool gesloten;
        double cm;  // kJ/K for 100 m²
    };
    const Case cases[] = {
        {"dwelling, heavy", gfWoning_0, btTraditGemengdZwaar_0, mvMeerDan400_2, true, 45000},
        {"dwelling, mixed light", gfWoning_0, btGemengdLicht_1, mvMeerDan400_2, true, 35000},
        {"dwelling, timber frame", gfWoning_0, btHoutskelet_2, mvMeerDan400_2, true, 8000},
        {"office, light floor", gfKantoor_4, btTraditGemengdZwaar_0, mvMinderDan100_0, true, 5500},
        {"office, 100-400, closed ceiling", gfKantoor_4, btHoutskelet_2, mv100tot400_1, true, 11000},
        {"office, 100-400, open ceiling", gfKantoor_4, btHoutskelet_2, mv100tot400_1, false, 18000},
        {"office, heavy, closed ceiling", gfKantoor_4, btHoutskelet_2, mvMeerDan400_2, true, 18000},
        {"office, heavy, open ceiling", gfKantoor_4, btHoutskelet_2, mvMeerDan400_2, false, 36000},
        {"office, concrete core activation", gfKantoor_4, btHoutskelet_2, mvBetonkernActiv_3, false, 54000},
    };
    for (const Case& c : cases) {
        Zone z(c.soort);
        z.C().Bouwtype = c.bouwtype;
        z.C().MassaVloerconstr = c.massa;
        z.C().GeslotenPlafond = c.gesloten;
        RekenTijdconstanten(*z.p);
        EXPECT_NEAR(z.C().Cm, c.cm, Exact) << c.naam;
    }
}

TEST(RekenTijdconstanten, TimeConstantsFromFebruaryAndJuly) {
    // Cm = 450 × 100 = 45000 kJ/K = 12500 Wh/K; tauH = 12500 / 250 = 50 h; tauC = 12500 / 125 = 100 h.
    Zone z;
    z.Coefficienten(200, 50, 100, 25);
    RekenTijdconstanten(*z.p);
    EXPECT_NEAR(z.C().Cm, 45000, Exact);
    EXPECT_NEAR(z.C().tauH, 50, Exact);
    EXPECT_NEAR(z.C().tauC, 100, Exact);

    // An entered capacity stands: 36000 kJ/K = 10000 Wh/K over 250 W/K.
    z.C().CmForfaitair = false;
    z.C().Cm = 36000;
    RekenTijdconstanten(*z.p);
    EXPECT_EQ(z.C().Cm, 36000.0);
    EXPECT_NEAR(z.C().tauH, 40, Exact);

    // No heat transfer in the reference month: no time constant.
    z.Coefficienten(0, 0, 100, -100);
    RekenTijdconstanten(*z.p);
    EXPECT_EQ(z.C().tauH, 0.0);
    EXPECT_EQ(z.C().tauC, 0.0);
}

TEST(RekenTijdconstanten, ZoneWithoutUseFunctionsKeepsItsValues) {
    Zone z;
    z.Z().DeleteAllGebrFunc();
    z.C().Cm = 7;
    z.C().tauH = 8;
    z.Coefficienten(200, 50, 100, 25);
    RekenTijdconstanten(*z.p);
    EXPECT_EQ(z.C().Cm, 7.0);
    EXPECT_EQ(z.C().tauH, 8.0);
}

TEST(Verlagingsfactor, ParabolaUpToItsMinimumThenFlat) {
    struct Case {
        double uren, periode, x, a;
    };
    const Case cases[] = {
        {8, 24, 0.2, 0.9676667},     // (16 + 8 (1 - 0.1 + 0.003)) / 24
        {12, 24, 6, 0.5833333},      // (12 + 12 × 0.16667) / 24, past the minimum
        {10, 24, 10.0 / 3, 0.6527778},  // at the minimum both branches meet: (14 + 10/6) / 24
        {0, 7, 0, 1},                // no setback
        {2, 7, 1.6, 0.8262857},      // (5 + 2 (1 - 0.8 + 0.192)) / 7
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Verlagingsfactor(c.uren, c.periode, c.x), c.a, 1e-7) << c.uren << " h, x = " << c.x;
}

TEST(RekenReductiefactoren, SetbackByUseFunctionAndTimeConstant) {
    // Characteristic values: woning tHhrLow 10, tHdayLow 0, tCdayLow 0; kantoor 14, 2, 2;
    // winkel 13, 1, 1. HHtrAdj[Feb] = 100, HHveAdj[Feb] = 50, tauH = 20 h.
    // Dwellings use tauH; others (HHtr + HHve) / HHtr × tauH = 30 h.
    struct Case {
        const char* naam;
        TGebrFuncEnum eerste;
        double agEerste;
        TGebrFuncEnum tweede;
        double agTweede;
        double hTrFeb;
        double nacht, weekend, koeling;
    };
    const Case cases[] = {
        // x = 10/20: (14 + 10 × 0.76875) / 24; no weekend or cooling setback
        {"dwelling", gfWoning_0, 100, gfWoning_0, 0, 100, 0.9036458, 1, 1},
        // x = 14/30: (10 + 14 × 0.783) / 24; y = 48/30: (5 + 2 × 0.392) / 7; (7 - 2 + 0.6) / 7
        {"office", gfKantoor_4, 100, gfKantoor_4, 0, 100, 0.8734167, 0.8262857, 0.8},
        // e = 13.25, f = g = 1.25 by area; main function winkel, tau 30 h
        {"office and shop", gfKantoor_4, 100, gfWinkel_12, 300, 100, 0.8861587, 0.9241071, 0.875},
        // no transmission in February: tau stays tauH = 20 h; x = 0.7: (10 + 14 × 0.68675) / 24;
        // y = 2.4: (5 + 2 × 0.232) / 7
        {"office, no transmission", gfKantoor_4, 100, gfKantoor_4, 0, 0, 0.8172708, 0.7805714, 0.8},
        // no area: e = f = g = 0
        {"office without area", gfKantoor_4, 0, gfKantoor_4, 0, 100, 1, 1, 1},
    };
    for (const Case& c : cases) {
        Zone z(c.eerste, c.agEerste);
        z.Z().AddGebrFunc(c.tweede)->Ag = c.agTweede;
        z.Coefficienten(c.hTrFeb, 50);
        z.C().tauH = 20;
        RekenReductiefactoren(*z.p);
        for (int i = 0; i <= 12; ++i) {
            EXPECT_NEAR(z.T().AHredNight[i], c.nacht, Factor) << c.naam << " " << i;
            EXPECT_NEAR(z.T().AHredWknd[i], c.weekend, Factor) << c.naam << " " << i;
            EXPECT_NEAR(z.T().ACred[i], c.koeling, Factor) << c.naam << " " << i;
        }
    }
}

TEST(RekenReductiefactoren, WithoutTimeConstantHeatingSetbackIsZero) {
    Zone z(gfKantoor_4);
    z.Coefficienten(100, 50);
    z.C().tauH = 0;
    RekenReductiefactoren(*z.p);
    EXPECT_EQ(z.T().AHredNight[1], 0.0);
    EXPECT_EQ(z.T().AHredWknd[0], 0.0);
    EXPECT_NEAR(z.T().ACred[1], 0.8, Factor);

    // A zone without use functions keeps its factors.
    z.Z().DeleteAllGebrFunc();
    z.T().ACred.Initialize(0.25);
    RekenReductiefactoren(*z.p);
    EXPECT_EQ(z.T().ACred[3], 0.25);
}

}  // namespace
}  // namespace ravelo
