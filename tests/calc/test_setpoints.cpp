/*
 * Tests how a zone's heating and cooling setpoints follow from its use functions, and how the
 * heating setpoint correction follows from the February heat loss per area.
 * RekenSetpointTemperaturen sets TIntSetH and TIntSetC. RekenSetpointTemperaturenB then sets
 * fIntSetHAdj and deltaTIntSetHEquiv for dwellings only. The fixture reaches the first calculation
 * zone of the first climate zone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "calc/setpoints.h"
#include "model/project.h"

namespace ravelo {
namespace {

struct Project {
    Project() : p(std::make_unique<TProjectData>(nullptr)) { p->FillDefaultNewProject(ebWoning_0); }
    // Returns references into the project, valid only while p lives.
    TRekenzone& Zone() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TTransmissieData& T() { return *Zone().TransmissieData; }
    std::unique_ptr<TProjectData> p;
};

// In a dwelling project the first use function decides: 20 and 24 °C whatever other functions are
// added, and a stale fIntSetHAdj of 0.5 is reset to 1.0.
TEST(RekenSetpointTemperaturen, DwellingsAlways20And24) {
    Project pr;
    pr.Zone().GebrFuncLijst->Item(0)->Ag = 80;
    pr.Zone().AddGebrFunc(gfZorgMetBed_6)->Ag = 500;  // not the first: the zone stays residential
    pr.T().fIntSetHAdj = 0.5;
    RekenSetpointTemperaturen(*pr.p);
    EXPECT_EQ(pr.T().TIntSetH, 20.0);
    EXPECT_EQ(pr.T().TIntSetC, 24.0);
    EXPECT_EQ(pr.T().fIntSetHAdj, 1.0);
}

// The setpoint is an area-weighted mean in which care with beds counts three times. With equal
// areas of 100 this gives (3 × 22 + 20) / 4 = 21.5. Sport 300 with office 100 gives (3 × 13 + 20)
// / 4 = 14.75. Common spaces alone or zero total area give 0; cooling is 24 in every case.
TEST(RekenSetpointTemperaturen, OtherZonesWeighByAreaAndCareWithBedsThreeTimes) {
    struct Case {
        const char* naam;
        TGebrFuncEnum eerste;
        double agEerste;
        TGebrFuncEnum tweede;
        double agTweede;
        double setpoint;
    };
    const Case cases[] = {
        {"care with beds and office", gfZorgMetBed_6, 100, gfKantoor_4, 100, (3 * 22.0 + 20.0) / 4},
        {"sport and office", gfSportMatig_9, 300, gfKantoor_4, 100, (3 * 13.0 + 20.0) / 4},
        {"common spaces alone", gfGemeenschappelijk_13, 100, gfGemeenschappelijk_13, 0, 0.0},
        {"no area", gfKantoor_4, 0, gfWinkel_12, 0, 0.0},
    };
    for (const Case& c : cases) {
        Project pr;
        TGebrFunc& gf = *pr.Zone().GebrFuncLijst->Item(0);
        gf.GebrFunc = c.eerste;
        gf.Ag = c.agEerste;
        pr.Zone().AddGebrFunc(c.tweede)->Ag = c.agTweede;
        RekenSetpointTemperaturen(*pr.p);
        // DOUBLE_EQ allows for the last bits of the weighted division.
        EXPECT_DOUBLE_EQ(pr.T().TIntSetH, c.setpoint) << c.naam;
        EXPECT_EQ(pr.T().TIntSetC, 24.0) << c.naam;
    }
}

TEST(RekenSetpointTemperaturen, ZoneWithoutUseFunctionsKeepsItsSetpoints) {
    Project pr;
    // With no use functions left, the entered setpoints survive the calculation.
    pr.Zone().DeleteAllGebrFunc();
    pr.T().TIntSetH = 17;
    pr.T().TIntSetC = 26;
    RekenSetpointTemperaturen(*pr.p);
    EXPECT_EQ(pr.T().TIntSetH, 17.0);
    EXPECT_EQ(pr.T().TIntSetC, 26.0);
}

TEST(RekenSetpointTemperaturenB, CorrectionFromTheFebruaryHeatLoss) {
    struct Case {
        double ag, hTrFeb, hVeFeb;
        double fIntSetHAdj, deltaT;
    };
    // h = (HHtrAdj[Feb] + HHveAdj[Feb]) / Ag, c = h / 2, f = (0.6 c + 2) / (c + 2),
    // delta = 0.4 c 15 / (c + 2).
    const Case cases[] = {
        {100, 150, 50, 2.6 / 3, 2.0},     // h = 2, c = 1
        {100, 300, 100, 3.2 / 4, 3.0},    // h = 4, c = 2
        {0, 150, 50, 1.0, 0.0},           // no area: no correction
    };
    for (const Case& c : cases) {
        Project pr;
        pr.Zone().GebrFuncLijst->Item(0)->Ag = c.ag;
        // Index 2 is February; January and March get 1000 below, so summing the wrong month
        // changes the result.
        pr.T().HHtrAdj[2] = c.hTrFeb;
        pr.Zone().VentilatieData->HHveAdj[2] = c.hVeFeb;
        // Other months do not count.
        pr.T().HHtrAdj[1] = 1000;
        pr.Zone().VentilatieData->HHveAdj[3] = 1000;
        RekenSetpointTemperaturenB(*pr.p);
        EXPECT_NEAR(pr.T().fIntSetHAdj, c.fIntSetHAdj, 1e-12) << c.ag << " " << c.hTrFeb;
        EXPECT_NEAR(pr.T().deltaTIntSetHEquiv, c.deltaT, 1e-12) << c.ag << " " << c.hTrFeb;
    }
}

// An office zone keeps fIntSetHAdj 1.0 and its entered deltaTIntSetHEquiv of 5, despite a February
// loss that would correct a dwelling.
TEST(RekenSetpointTemperaturenB, OtherZonesKeepTheirValues) {
    Project pr;
    TGebrFunc& gf = *pr.Zone().GebrFuncLijst->Item(0);
    gf.GebrFunc = gfKantoor_4;
    gf.Ag = 100;
    RekenSetpointTemperaturen(*pr.p);
    pr.T().HHtrAdj[2] = 200;
    pr.T().deltaTIntSetHEquiv = 5;
    RekenSetpointTemperaturenB(*pr.p);
    EXPECT_EQ(pr.T().fIntSetHAdj, 1.0);
    EXPECT_EQ(pr.T().deltaTIntSetHEquiv, 5.0);
}

}  // namespace
}  // namespace ravelo
