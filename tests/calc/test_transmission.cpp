/*
 * Checks the transmission step of the calculation: the rounded U-value of an opaque part for each
 * boundary type, the ground correction factors, and how RekenTransmissie turns a zone's partitions
 * into LD, the monthly ground, adjacent-space and heat transfer coefficients and the loss areas.
 * Each RekenTransmissie test builds a default dwelling project through the Project helper, adds
 * partitions with opaque or glazed parts, runs the step and compares the zone's and the
 * partitions' fields with values worked by hand. Index 0 of a monthly array is checked as the sum
 * of months 1 to 12.
 */
#include <gtest/gtest.h>

#include <memory>

#include "calc/climate.h"
#include "calc/transmission.h"
#include "model/project.h"

namespace ravelo {
namespace {

TEST(UDichtDeel, SurfaceResistancesByBoundary) {
    struct Case {
        const char* naam;
        TBegrenzing begrenzing;
        double rc, hkr;
        bool forfaitair;
        double u;
    };
    const Case cases[] = {
        {"facade Rc 3.5: 1/3.67", bgZuid_4, 3.5, 0, true, 0.27},
        {"ground Rc 3.5: U0 0.27, R' 8.5737", bgGrond_11, 3.5, 0, true, 0.12},
        {"crawl space, Hkr 0.5", bgKruipruimte_10, 3.5, 0.5, false, 0.12},
        {"crawl space, poor floor", bgKruipruimte_10, 0.2, 0.5, true, 0.19},  // U0 1.85, R' 5.28721
        {"roof 1/3.64", bgBoven_8, 3.5, 0, true, 0.27},
        {"floor above outside 1/1.21", bgOnder_9, 1.0, 0, true, 0.83},
        {"unheated space beside, forfaitary 1/1.17", bgAORgevel_16, 1.0, 0, true, 0.85},
        {"unheated space beside, detailed 1/1.26", bgAORgevel_16, 1.0, 0, false, 0.79},
        {"sunspace below, detailed 1/1.34", bgAOSOnder_26, 1.0, 0, false, 0.75},
        {"water 1/1.26", bgWater_12, 1.0, 0, true, 0.79},
        {"strongly ventilated 1/1.17", bgSterkGeventileerd_13, 1.0, 0, true, 0.85},
        {"half to even: 1/0.8 = 1.25", bgNoord_0, 0.63, 0, true, 1.25},
        {"no resistance at all", static_cast<TBegrenzing>(27), 0.0, 0, true, 0.0},
        {"unknown boundary: Rc alone", static_cast<TBegrenzing>(30), 2.0, 0, true, 0.5},
    };
    // The last two cases show the edge cases: a total resistance of 0 gives U 0 rather than a
    // division by zero, and a boundary value with no surface resistances uses Rc alone, 1 / 2.0 =
    // 0.5.
    for (const Case& c : cases) EXPECT_NEAR(UDichtDeel(c.begrenzing, c.rc, c.hkr, c.forfaitair), c.u, 1e-12) << c.naam;
}

TEST(GrondCorrectie, SetpointFactorIsGuardedWhenTheSetpointEqualsTe) {
    // A setpoint equal to the month's outdoor temperature would divide by zero, so the factor
    // comes out 0. January takes the first argument and July the second.
    EXPECT_EQ(GrondCorrectieSetpoint(Te[1], 24, 1), 0.0);
    EXPECT_EQ(GrondCorrectieSetpoint(20, Te[7], 7), 0.0);
    EXPECT_DOUBLE_EQ(GrondCorrectieSetpoint(20, 24, 1), 10.0 / 17.4);
    EXPECT_DOUBLE_EQ(GrondCorrectieSetpoint(20, 24, 7), 14.0 / 6.6);
    EXPECT_DOUBLE_EQ(GrondCorrectieVast(2), 5.0 / 15.0);
    EXPECT_DOUBLE_EQ(GrondCorrectieVast(6), 7.0 / 8.0);
}

// One project with one calculation zone whose envelope the test builds.
struct Project {
    // Ag is set to 100 because a zone without floor area keeps its old results. The default
    // partitions are cleared so that only the envelope a test adds is counted.
    explicit Project(bool forfaitair) : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        p->KoudebruggenForfaitair = forfaitair;
        Zone().GebrFuncLijst->Item(0)->Ag = 100;
        T().SchConstrLijst->Clear();
        T().TIntSetH = 20;
        T().TIntSetC = 24;
    }
    TRekenzone& Zone() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TTransmissieData& T() { return *Zone().TransmissieData; }
    // Appends a partition to the given transmission data and sets its boundary through
    // SetBegrenzing, so a test can build either the zone or an adjacent space.
    static TScheidingsConstructieData& Scheiding(TTransmissieData& t, TBegrenzing b) {
        TScheidingsConstructieData& s = *t.SchConstrLijst->Add();
        s.SetBegrenzing(b);
        return s;
    }
    static void Dicht(TScheidingsConstructieData& s, double a, double rc) {
        TDichtDeel& d = *s.DichteDelen->Add();
        d.A = a;
        d.Rc = rc;
    }
    static void Raam(TScheidingsConstructieData& s, double a, double u) {
        TTransparantDeel& r = *s.TransparanteDelen->Add();
        r.A = a;
        r.U = u;
    }
    std::unique_ptr<TProjectData> p;
};

// Rc 3.16 plus 0.17 gives R 3.33 and U 0.30. The flat-rate method adds 0.1 W/m²K to U, while the
// detailed method adds Psi × length for each entered junction.
TEST(RekenTransmissie, FacadeWithoutGroundGivesLDInEveryMonth) {
    // Rc 3.16: R = 3.33, U = 0.30. Forfaitary (0.3 + 0.1) × 10 = 4; detailed 0.3 × 10 + 2 × 0.25.
    for (bool forfaitair : {true, false}) {
        Project pr(forfaitair);
        TScheidingsConstructieData& gevel = Project::Scheiding(pr.T(), bgZuid_4);
        Project::Dicht(gevel, 10, 3.16);
        TKoudebrugLD& brug = *gevel.KoudebruggenLD->Add();
        brug.Lengte = 2;
        brug.Psi = 0.25;
        RekenTransmissie(*pr.p);
        const double ld = forfaitair ? 4.0 : 3.5;
        EXPECT_NEAR(gevel.DichteDelen->Item(0)->U, 0.30, 1e-12);
        EXPECT_NEAR(pr.T().LD, ld, 1e-12);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_NEAR(pr.T().HHtrAdj[m], ld, 1e-12) << m;
            EXPECT_NEAR(pr.T().HCtrAdj[m], ld, 1e-12) << m;
        }
        // The annual entry is twelve equal months, 12 × 4 = 48 in the flat-rate case.
        EXPECT_NEAR(pr.T().HHtrAdj[0], 12 * ld, 1e-9);
    }
}

TEST(RekenTransmissie, GroundFactorWithSetpointAtTheOutdoorTemperature) {
    // A setpoint equal to January's Te: the correction factor is 0, so only 1.2 × P remains.
    Project pr(true);
    TScheidingsConstructieData& vloer = Project::Scheiding(pr.T(), bgGrond_11);
    Project::Dicht(vloer, 50, 3.5);
    vloer.KoudebruggenLS->Add()->Lengte = 20;
    // Putting the heating setpoint on January's outdoor temperature triggers the guarded
    // correction factor of 0.
    pr.T().TIntSetH = Te[1];
    RekenTransmissie(*pr.p);
    EXPECT_NEAR(pr.T().LSverw[1], 1.2 * 20, 1e-12);
    // February: 1.2 × 20 + (50 × 0.12 - 2) × (2.6 - 10) / (2.6 - 5).
    EXPECT_NEAR(pr.T().LSverw[2], 24 + 4 * (-7.4 / -2.4), 1e-9);
}

TEST(RekenTransmissie, ZoneWithoutUseFunctionsKeepsItsGroundValues) {
    Project pr(true);
    TScheidingsConstructieData& vloer = Project::Scheiding(pr.T(), bgGrond_11);
    Project::Dicht(vloer, 50, 3.5);
    // With no use function the step still forms the zone totals from the stored ground values, but
    // neither the zone's nor the partition's LSverw is recomputed.
    pr.Zone().DeleteAllGebrFunc();
    pr.T().LSverw[3] = 33;
    vloer.LSverw[3] = 44;
    RekenTransmissie(*pr.p);
    EXPECT_EQ(pr.T().LSverw[3], 33.0);
    EXPECT_EQ(vloer.LSverw[3], 44.0);
    EXPECT_EQ(pr.T().HHtrAdj[3], 33.0);  // the totals are still formed
}

TEST(RekenTransmissie, LossAreaOfNewNonResidentialBuildingsIsCapped) {
    for (bool nieuw : {true, false}) {
        Project pr(true);
        pr.Zone().GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
        pr.p->Projectgegevens->NieuwBouw = nieuw;
        Project::Dicht(Project::Scheiding(pr.T(), bgNoord_0), 2000, 2.5);
        // Ground area counts for 0.7 in ALs, so 2000 + 0.7 × 1000 = 2700; Alse takes the full
        // 3000.
        Project::Dicht(Project::Scheiding(pr.T(), bgGrond_11), 1000, 2.5);  // counts 0.7
        RekenTransmissie(*pr.p);
        EXPECT_NEAR(pr.T().ALs, 2700, 1e-9);
        // For a new office ALsUbouw is 2000, not the 2700 of ALs; ALsWoon stays 0 because the zone
        // is not a dwelling.
        EXPECT_NEAR(pr.p->ALsUbouw, nieuw ? 2000 : 2700, 1e-9);
        EXPECT_EQ(pr.p->ALsWoon, 0.0);
        EXPECT_NEAR(pr.p->Alse, 3000, 1e-9);  // ground with its full area
    }
}

TEST(RekenTransmissie, UnheatedSpaceReductionFactor) {
    // The unheated space loses 1.5 × 20 = 30 W/K to outside (its facade of 10 m² with U 2) and
    // receives 10 W/K from the zone (5 m² with U 2): b = 30 / (30 + 10) = 0.75, HU = 7.5.
    Project pr(false);
    TAORuimteData& aor = *pr.p->AddAORuimte();
    aor.TransmissieData->SchConstrLijst->Clear();
    Project::Raam(Project::Scheiding(*aor.TransmissieData, bgNoord_0), 10, 2.0);
    TScheidingsConstructieData& naarAor = Project::Scheiding(pr.T(), bgAORgevel_16);
    naarAor.AORuimteID = aor.ID();
    Project::Raam(naarAor, 5, 2.0);
    Project::Raam(Project::Scheiding(pr.T(), bgZuid_4), 4, 1.0);

    RekenTransmissie(*pr.p);

    EXPECT_NEAR(aor.TransmissieData->LD, 20, 1e-12);
    EXPECT_NEAR(pr.T().LD, 4, 1e-12);  // the partition to the space counts through it
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(aor.TransmissieData->HueVerw[m], 30, 1e-12) << m;
        EXPECT_NEAR(aor.TransmissieData->HiuVerw[m], 10, 1e-12) << m;
        EXPECT_NEAR(naarAor.ReductiefactorBverw[m], 0.75, 1e-12) << m;
        EXPECT_NEAR(naarAor.ReductiefactorBkoel[m], 0.75, 1e-12) << m;
        EXPECT_NEAR(naarAor.HUverw[m], 7.5, 1e-12) << m;
        EXPECT_NEAR(pr.T().HHtrAdj[m], 11.5, 1e-12) << m;
    }
    EXPECT_NEAR(pr.T().HUverw[0], 90, 1e-9);

    // Flat rate: the partition counts directly with (U + 0.1) × A, without reduction.
    pr.p->KoudebruggenForfaitair = true;
    // Switching the same project to the flat rate zeroes the space's and the partition's reduction
    // results instead of leaving the detailed values from the run before.
    RekenTransmissie(*pr.p);
    EXPECT_NEAR(pr.T().LD, 2.1 * 5 + 1.1 * 4, 1e-12);
    EXPECT_EQ(naarAor.ReductiefactorBverw[1], 0.0);
    EXPECT_EQ(naarAor.HUverw[0], 0.0);
    EXPECT_EQ(aor.TransmissieData->LD, 0.0);
    EXPECT_EQ(aor.TransmissieData->HueVerw[1], 0.0);
}

// An AORuimteID with no matching space leaves the partition's reduction factor and HU as they
// were, and the zone total still sums that stored 3.
TEST(RekenTransmissie, PartitionToAMissingSpaceKeepsItsReduction) {
    Project pr(false);
    TScheidingsConstructieData& s = Project::Scheiding(pr.T(), bgAORboven_14);
    Project::Raam(s, 5, 2.0);
    s.AORuimteID = 9999;
    s.ReductiefactorBverw[4] = 0.4;
    s.HUverw[4] = 3;
    RekenTransmissie(*pr.p);
    EXPECT_EQ(s.ReductiefactorBverw[4], 0.4);
    EXPECT_EQ(s.HUverw[4], 3.0);
    EXPECT_EQ(pr.T().HUverw[4], 3.0);
}

// The sunspace's 18 W/K to outside is shared by the partitions' share of the 6 W/K they carry: t =
// 12 and 6, so b = 12 / (4 + 12) = 6 / (2 + 6) = 0.75.
TEST(RekenTransmissie, SunspaceWithoutSolarGainsReducesLikeAnUnheatedSpace) {
    // Sunspace: 1.5 × 12 = 18 W/K to outside; two zone partitions of 4 and 2 W/K.
    // Partition 1: t = 4/6 × 18 = 12, b = 12 / (4 + 12) = 0.75; partition 2: t = 6, b = 0.75.
    Project pr(false);
    TAOSerreData& aos = *pr.p->AddAOSerre();
    aos.TransmissieData->SchConstrLijst->Clear();
    Project::Raam(Project::Scheiding(*aos.TransmissieData, bgZuid_4), 12, 1.0);
    TScheidingsConstructieData& een = Project::Scheiding(pr.T(), bgAOSZuid_21);
    een.AOSerreID = aos.ID();
    Project::Raam(een, 4, 1.0);
    TScheidingsConstructieData& twee = Project::Scheiding(pr.T(), bgAOSBoven_25);
    twee.AOSerreID = aos.ID();
    Project::Raam(twee, 2, 1.0);
    RekenTransmissie(*pr.p);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(een.ReductiefactorBverw[m], 0.75, 1e-12) << m;
        EXPECT_NEAR(twee.ReductiefactorBverw[m], 0.75, 1e-12) << m;
        EXPECT_NEAR(een.ReductiefactorBkoel[m], 18.0 / 24.0, 1e-12) << m;
        // The zone's HU is 0.75 × 4 + 0.75 × 2 = 4.5 W/K.
        EXPECT_NEAR(pr.T().HUverw[m], 4.5, 1e-12) << m;
    }
}

}  // namespace
}  // namespace ravelo
