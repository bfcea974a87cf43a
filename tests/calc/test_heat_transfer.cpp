// Monthly heat transfer from coefficients, setpoints and setback factors set by hand.

#include <gtest/gtest.h>

#include <memory>

#include "calc/heat_transfer.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr double MJ = 1e-6;  // products of decimals, exact to far below this

struct Zone {
    explicit Zone(TGebrFuncEnum soort = gfWoning_0) : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        Z().GebrFuncLijst->Item(0)->GebrFunc = soort;
        Z().GebrFuncLijst->Item(0)->Ag = 100;
        T().TIntSetH = 20;
        T().TIntSetC = 24;
        Factoren(1, 1, 1);
        for (TMaandWaarden* w : {&T().HHtrAdj, &T().HCtrAdj, &V().HHveAdj, &V().HCveAdj}) w->Initialize(100);
    }
    void Factoren(double fIntSetHAdj, double nacht, double weekend) {
        T().fIntSetHAdj = fIntSetHAdj;
        T().AHredNight.Initialize(nacht);
        T().AHredWknd.Initialize(weekend);
        T().ACred.Initialize(0.5);  // applied later, by the demand
    }
    TRekenzone& Z() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TTransmissieData& T() { return *Z().TransmissieData; }
    TVentilatieData& V() { return *Z().VentilatieData; }
    std::unique_ptr<TProjectData> p;
};

TEST(RekenWarmteoverdrachtTransmissie, CoefficientTimesTemperatureDifferenceAndMonth) {
    Zone z;
    RekenWarmteoverdrachtTransmissie(*z.p);
    EXPECT_NEAR(z.T().QHtr[1], 4660.416, MJ);   // 100 × 17.4 × 2.6784
    EXPECT_NEAR(z.T().QCtr[7], 1767.744, MJ);   // 100 × 6.6 × 2.6784, no cooling setback here
    EXPECT_NEAR(z.T().QHtr[0], 30181.248, MJ);  // Σ 100 (20 - Te) tMaand

    // Setpoint correction and both setbacks: 100 × 0.9 × 0.8 × 0.5 × 17.4 × 2.6784
    z.Factoren(0.9, 0.8, 0.5);
    RekenWarmteoverdrachtTransmissie(*z.p);
    EXPECT_NEAR(z.T().QHtr[1], 1677.74976, MJ);
    EXPECT_NEAR(z.T().QCtr[7], 1767.744, MJ);
}

TEST(RekenWarmteoverdrachtTransmissie, MonthsWarmerThanTheSetpointCountNegative) {
    // Setpoint 13 °C: May to September lie above it. 100 (13 - Te) tMaand:
    //   Jan 2785.536 ... May -80.352, Jun -777.6, Jul -1178.496, Aug -1178.496, Sep -414.72 ...
    //   year 8106.048
    Zone z;
    z.T().TIntSetH = 13;
    RekenWarmteoverdrachtTransmissie(*z.p);
    EXPECT_NEAR(z.T().QHtr[5], -80.352, MJ);
    EXPECT_NEAR(z.T().QHtr[7], -1178.496, MJ);
    EXPECT_NEAR(z.T().QHtr[0], 8106.048, MJ);
}

TEST(RekenWarmteoverdrachtVentilatie, SetbackLowersTheVentilationLossOnlyWherePeopleSleep) {
    // HHveAdj 100, fIntSetHAdj 0.9, night 0.8, weekend 0.5, January:
    //   reduced     100 × 0.9 × 0.8 × 0.5 × 17.4 × 2.6784 = 1677.74976
    //   not reduced 100 × 0.9 × 17.4 × 2.6784             = 4194.3744
    //   year: the factor times Σ 100 (20 - Te) tMaand = 30181.248
    struct Case {
        TGebrFuncEnum soort;
        double qHveJan, qHveJaar;
    };
    const Case cases[] = {
        {gfWoning_0, 1677.74976, 10865.24928},       {gfWoongebouw_1, 1677.74976, 10865.24928},
        {gfCel_5, 1677.74976, 10865.24928},          {gfZorgMetBed_6, 1677.74976, 10865.24928},
        {gfWoonwagen_16, 1677.74976, 10865.24928},   {gfKantoor_4, 4194.3744, 27163.1232},
        {gfZorgZonderBed_7, 4194.3744, 27163.1232},  {gfLogiesNietInGebouw_15, 4194.3744, 27163.1232},
    };
    for (const Case& c : cases) {
        Zone z(c.soort);
        z.Factoren(0.9, 0.8, 0.5);
        RekenWarmteoverdrachtVentilatie(*z.p);
        EXPECT_NEAR(z.V().QHve[1], c.qHveJan, MJ) << EnumName(c.soort);
        EXPECT_NEAR(z.V().QHve[0], c.qHveJaar, MJ) << EnumName(c.soort);
        // Cooling setback is not applied here.
        EXPECT_NEAR(z.V().QCve[7], 1767.744, MJ) << EnumName(c.soort);
    }
}

TEST(RekenWarmteoverdrachtVentilatie, ZoneWithoutUseFunctionsKeepsItsHeatingMonths) {
    Zone z;
    z.Z().DeleteAllGebrFunc();
    z.V().QHve.Initialize(5);
    RekenWarmteoverdrachtVentilatie(*z.p);
    RekenWarmteoverdrachtTransmissie(*z.p);
    EXPECT_EQ(z.V().QHve[1], 5.0);
    EXPECT_EQ(z.V().QHve[0], 60.0);  // the year follows the kept months
    EXPECT_NEAR(z.V().QCve[7], 1767.744, MJ);
    EXPECT_NEAR(z.T().QHtr[1], 4660.416, MJ);
}

}  // namespace
}  // namespace ravelo
