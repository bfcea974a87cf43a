// Fan energy: the terraced house in both methods through the whole chain, and the rules of the
// step on small systems whose flows are set by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/climate.h"
#include "calc/driver.h"
#include "calc/fans.h"
#include "model/project.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

constexpr double W = 1e-6;   // powers, W
constexpr double MJ = 1e-6;  // energies, MJ
constexpr double Exact = 1e-12;

// The terraced house: balanced ventilation (type D) with qveSysH = 43.614384 dm³/s every month
// (see test_terraced_house.cpp), no recirculation, fT 0.8, fregH 1 (variant 26).
//   qveMechToeH = qveMechAfH = 43.614384, qveMechH = M = 87.228768
//   forfaitary, AC fans: Pnom = 2.0 × 87.228768 / 0.8 = 218.07192 W
//                        Peff = 0.58 × 1 × 218.07192 = 126.4817136 W
//              DC fans:  Pnom = 1.1 × 87.228768 / 0.8 = 119.939556 W, Peff = 69.56494248 W
//   detailed, fans of 42 W (two) and 19.5 W: series up 44 × 2 + 20 = 108 W, Peff = 62.64 W
//   one zone with all the area: PeffZone = Peff; EVel[m] = Peff × tMaand[m] × fT 0.8
//     AC:       Jan 126.4817136 × 2.6784 × 0.8 = 271.014897, year × 31.536 × 0.8 = 3190.981856
//     DC:       Jan 149.058194, year 1755.040021
//     detailed: Jan 134.219981, year 1580.332032
//   EVP = 2.56 × EV
TEST(RekenVentilatoren, TerracedHouseBothMethods) {
    struct Case {
        const char* naam;
        bool forfaitair, gelijkstroom;
        double pnom, peff, evJan, evJaar;
    };
    const Case cases[] = {
        {"flat rate, AC", true, false, 218.07192, 126.4817136, 271.014897, 3190.981856},
        {"flat rate, DC", true, true, 119.939556, 69.56494248, 149.058194, 1755.040021},
        {"detailed", false, false, 108, 62.64, 134.219981, 1580.332032},
    };
    for (const Case& c : cases) {
        auto project = MaakTussenwoning(true);
        project->VentilatorenForfaitair = c.forfaitair;
        TVentilatorSysteemData& f = *project->VentSysLijst->Item(0)->Ventilatoren;
        f.Gelijkstroom = c.gelijkstroom;
        f.VentilatorenLijst->Item(0)->Pnom = 42;
        f.VentilatorenLijst->Item(0)->Aantal = 2;
        f.VentilatorenLijst->Add()->Pnom = 19.5;
        RekenProject(*project);

        const TRekenzone& zone = *project->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
        EXPECT_NEAR(f.qveMechToeH[1], 43.614384, W) << c.naam;
        EXPECT_NEAR(f.qveMechAfH[1], 43.614384, W) << c.naam;
        EXPECT_EQ(f.qveMechCircH[1], 0.0) << c.naam;
        EXPECT_NEAR(f.qveMechH[0], 12 * 87.228768, 12 * W) << c.naam;
        EXPECT_NEAR(f.fTPeff, 0.8, Exact) << c.naam;
        EXPECT_NEAR(f.Pnom, c.pnom, W) << c.naam;
        for (int m = 1; m <= 12; ++m) {
            EXPECT_NEAR(f.f_Peff[m], 0.58, Exact) << c.naam << " " << m;
            EXPECT_NEAR(f.Peff[m], c.peff, W) << c.naam << " " << m;
            EXPECT_NEAR(zone.VentilatorData->PeffZone[m], c.peff, W) << c.naam << " " << m;
            EXPECT_NEAR(zone.VentilatorData->EVel[m], c.peff * tMaand[m] * 0.8, MJ) << c.naam << " " << m;
            EXPECT_NEAR(project->EVP[m], 2.56 * project->EV[m], MJ) << c.naam << " " << m;
        }
        EXPECT_NEAR(zone.VentilatorData->EVel[1], c.evJan, MJ) << c.naam;
        EXPECT_NEAR(zone.VentilatorData->EVel[0], c.evJaar, MJ) << c.naam;
        EXPECT_NEAR(f.EVel[0], c.evJaar, MJ) << c.naam;
        EXPECT_NEAR(project->EV[1], c.evJan, MJ) << c.naam;
        EXPECT_NEAR(project->EV[0], c.evJaar, MJ) << c.naam;
        EXPECT_NEAR(project->EVP[0], 2.56 * c.evJaar, 3 * MJ) << c.naam;
    }
}

// One climate zone with one calculation zone on one ventilation system, whose flows and factors
// the tests set; only the fan step runs.
struct Systeem {
    explicit Systeem(int variant, TLevering levering, TGebrFuncEnum soort = gfWoning_0)
        : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        Z().GebrFuncLijst->Item(0)->GebrFunc = soort;
        Z().GebrFuncLijst->Item(0)->Ag = 100;
        S().VentSysVariantEnum = variant;
        S().VentLevering = levering;
        S().fT = 1;
        S().fTerugRegel = 1;
        S().fregH.Initialize(1);
        Z().VentilatieData->fT = 1;
    }
    TRekenzone& Z() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TVentilatieSysteemData& S() { return *p->VentSysLijst->Item(0); }
    TVentilatorSysteemData& F() { return *S().Ventilatoren; }
    std::unique_ptr<TProjectData> p;
};

TEST(RekenVentilatoren, DwellingPowerFollowsTheMonthlyFlow) {
    // Balanced ventilation, AC fans, flat rate: M = 2 × 25 = 50 in July, fTPeff 1:
    // Pnom = 2.0 × 50 = 100 W; January qveMechH = 2 × 20 = 40: Peff = 0.58 × 40/50 × 100 = 46.4 W.
    Systeem s(26, vlWoon_0);
    s.S().qveSysH.Initialize(20);
    s.S().qveSysH[7] = 25;
    RekenVentilatoren(*s.p);
    EXPECT_NEAR(s.F().fSFP, 2.0, Exact);
    EXPECT_NEAR(s.F().Pnom, 100, W);
    EXPECT_NEAR(s.F().Peff[1], 46.4, W);
    EXPECT_NEAR(s.F().Peff[7], 58, W);
    // January: 46.4 W × 2.6784 Ms × fT 1
    EXPECT_NEAR(s.Z().VentilatorData->EVel[1], 124.27776, MJ);

    // A temperature factor of 0 leaves the flat-rate power undefined: it counts as none.
    s.S().fT = 0;
    RekenVentilatoren(*s.p);
    EXPECT_EQ(s.F().Pnom, 0.0);
    EXPECT_EQ(s.F().Peff[1], 0.0);
    EXPECT_EQ(s.p->EV[0], 0.0);
}

TEST(RekenVentilatoren, NoMechanicalFlowNoFanEnergy) {
    // Natural supply and exhaust: M = 0. Neither the project nor the zone has fan energy, and the
    // system no fan power, also when an earlier calculation gave them some.
    Systeem s(0, vlWoon_0);
    s.S().qveSysH.Initialize(30);
    s.F().Peff.Initialize(9);
    s.F().Pnom = 100;
    s.F().fSFP = 2.0;
    s.F().f_Peff.Initialize(0.58);
    s.Z().VentilatorData->EVel.Initialize(4);
    s.Z().VentilatorData->PeffZone.Initialize(7);
    RekenVentilatoren(*s.p);
    EXPECT_EQ(s.F().qveMechH[0], 0.0);
    EXPECT_EQ(s.F().Peff[1], 0.0);
    EXPECT_EQ(s.F().EVel[0], 0.0);
    EXPECT_EQ(s.p->EV[0], 0.0);
    EXPECT_EQ(s.p->EVP[0], 0.0);
    EXPECT_EQ(s.F().Pnom, 0.0);
    EXPECT_EQ(s.F().fSFP, 0.0);
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(s.Z().VentilatorData->EVel[i], 0.0) << i;
        EXPECT_EQ(s.Z().VentilatorData->PeffZone[i], 0.0) << i;
        EXPECT_EQ(s.F().f_Peff[i], 0.0) << i;
    }
}

TEST(RekenVentilatoren, MechanicalFlowsBySystemType) {
    // qveSysH 40 + qveVerbrH 10, reduced by fTerugRegel 0.8: qH = 40; qveSysC 20: qC = 20.
    // Recirculation 25 of 100 installed: frecirc 0.25. Circulation 10 / 5; supply and exhaust
    // each 30 / 15 where the type moves them mechanically.
    struct Case {
        int variant;
        double toe, af, mechH, mechC;
    };
    const Case cases[] = {
        {0, 0, 0, 10, 5},     // A
        {4, 30, 0, 40, 20},   // B
        {7, 0, 30, 40, 20},   // C
        {17, 30, 30, 70, 35}, // D
        {24, 0, 0, 10, 5},    // X
    };
    for (const Case& c : cases) {
        Systeem s(c.variant, vlUtiliteit_1, gfKantoor_4);
        s.S().fTerugRegel = 0.8;
        s.S().qveSysH.Initialize(40);
        s.S().qveVerbrH.Initialize(10);
        s.S().qveSysC.Initialize(20);
        s.S().qveInst1d = 100;
        s.S().qveInstRecirc = 25;
        RekenVentilatoren(*s.p);
        EXPECT_NEAR(s.S().frecirc, 0.25, Exact) << c.variant;
        EXPECT_NEAR(s.F().qveMechCircH[1], 10, Exact) << c.variant;
        EXPECT_NEAR(s.F().qveMechToeH[1], c.toe, Exact) << c.variant;
        EXPECT_NEAR(s.F().qveMechAfH[1], c.af, Exact) << c.variant;
        EXPECT_NEAR(s.F().qveMechH[1], c.mechH, Exact) << c.variant;
        EXPECT_NEAR(s.F().qveMechC[1], c.mechC, Exact) << c.variant;
        EXPECT_NEAR(s.F().qveMechH[0], 12 * c.mechH, 1e-9) << c.variant;
        EXPECT_NEAR(s.F().qveMechToeC[0], 12 * c.toe / 2, 1e-9) << c.variant;
    }
}

TEST(RekenVentilatoren, NonResidentialFlatRatePowerPerZone) {
    // PeffForf = qvInst × fSEFP; with fT 0.3, EVel[Jan] = PeffForf × 2.6784 × 0.3.
    struct Case {
        const char* naam;
        int variant;
        bool gekoeld, extraCirculatie;
        double fSEFP;
    };
    const Case cases[] = {
        {"A", 0, false, false, 0},       {"A, extra circulation", 0, false, true, 3.0},
        {"B", 4, false, false, 2.0},     {"B, cooled", 4, true, false, 3.0},
        {"C", 7, false, false, 1.2},     {"D", 17, false, false, 2.0},
        {"D, cooled", 17, true, false, 3.0}, {"X", 24, false, false, 3.0},
    };
    for (const Case& c : cases) {
        Systeem s(c.variant, vlUtiliteit_1, gfKantoor_4);
        s.p->VentilatorenForfaitair = true;
        if (c.gekoeld) {
            s.p->KlimZoneLijst->Item(0)->SetKoelSys(s.p->KoelSysLijst->Add());
            s.Z().KoelingData->SetGekoeld(true);
        }
        s.Z().VentilatorData->ExtraCirculatie = c.extraCirculatie;
        s.Z().VentilatieData->qvInst = 100;
        s.Z().VentilatieData->fT = 0.3;
        RekenVentilatoren(*s.p);
        const double peff = 100 * c.fSEFP;
        EXPECT_NEAR(s.Z().VentilatorData->fSEFP, c.fSEFP, Exact) << c.naam;
        EXPECT_NEAR(s.Z().VentilatorData->PeffForf, peff, W) << c.naam;
        EXPECT_NEAR(s.F().PeffForf, peff, W) << c.naam;
        EXPECT_NEAR(s.F().Peff[6], peff, W) << c.naam;
        EXPECT_NEAR(s.Z().VentilatorData->PeffZone[1], peff, W) << c.naam;
        EXPECT_NEAR(s.Z().VentilatorData->EVel[1], peff * 2.6784 * 0.3, MJ) << c.naam;
    }
}

TEST(RekenVentilatoren, NonResidentialPowerSharedByTheZonesFlatRatePower) {
    // Two office zones on a type D system: qvInst 100 and 50, fSEFP 2: 200 W and 100 W of 300.
    Systeem s(17, vlUtiliteit_1, gfKantoor_4);
    TRekenzone& tweede = *s.p->KlimZoneLijst->Item(0)->AddRekenzone();
    tweede.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    tweede.GebrFuncLijst->Item(0)->Ag = 50;
    s.Z().VentilatieData->qvInst = 100;
    tweede.VentilatieData->qvInst = 50;
    tweede.VentilatieData->fT = 1;
    RekenVentilatoren(*s.p);
    EXPECT_NEAR(s.F().Peff[1], 300, W);
    EXPECT_NEAR(s.Z().VentilatorData->PeffZone[1], 200, W);
    EXPECT_NEAR(tweede.VentilatorData->PeffZone[1], 100, W);
    // 300 W × 31.536 Ms × fT 1
    EXPECT_NEAR(s.F().EVel[0], 9460.8, MJ);
    EXPECT_NEAR(s.p->EV[0], 9460.8, MJ);
}

TEST(RekenVentilatoren, NonResidentialDetailedFans) {
    // fTerugRegel 0.6 lies in the 0.4-0.6 row of the control factors.
    //   1: Pas 1500 after 2005, flat-rate efficiency 0.75: Pnom 2000; speed control 0.45:
    //      Peff = 2000 × 0.8 × 0.45 = 720
    //   2: Pas 3000 before 2005 (flat rate 0.75), three-phase, cos φ 0.8, 400 V, 6 A:
    //      e = √3 × 0.8 = 1.385641, 3000 / (400 × 6 × e) = 0.902110 -> 0.9 (steps of 0.025),
    //      the larger: 0.9, Pnom 3333.333; two of them, throttle 0.9: Peff = 2 × 3333.333 × 0.8 × 0.9 = 4800
    //   3: Pnom 500 entered, no control: Peff 400
    //   4: measured but no current: 0, so flat rate 0.7 (800 W after 2005): Pnom 1142.857;
    //      inlet vanes 0.65: Peff = 594.285714
    //   sum Peff 6514.285714 -> series up 7000; Pnom 2000 + 6666.667 + 500 + 1142.857 = 10309.524
    Systeem s(17, vlUtiliteit_1, gfKantoor_4);
    s.p->VentilatorenForfaitair = false;
    s.S().fTerugRegel = 0.6;
    s.Z().VentilatieData->qvInst = 100;
    TVentilatorenLijst& fans = *s.F().VentilatorenLijst;
    TVentilator& een = *fans.Item(0);
    een.RekenType = rtNelmForf_1;
    een.Pas = 1500;
    een.VentilatorRegeling = vrToerenRegeling_3;
    TVentilator& twee = *fans.Add();
    twee.RekenType = rtNelmWerk_2;
    twee.Pas = 3000;
    twee.InstallJaarNa2005 = false;
    twee.VentilatorMotorkeuze = mkDraaistroom_2;
    twee.Arbeidsfactor = 0.8;
    twee.Uelm = 400;
    twee.I = 6;
    twee.Aantal = 2;
    twee.VentilatorRegeling = vrSmoorRegeling_1;
    TVentilator& drie = *fans.Add();
    drie.RekenType = rtPnomBekend_0;
    drie.Pnom = 500;
    drie.VentilatorRegeling = vrGeen_0;
    TVentilator& vier = *fans.Add();
    vier.RekenType = rtNelmWerk_2;
    vier.Pas = 800;
    vier.VentilatorMotorkeuze = mkEenFaseWissel_1;
    vier.Arbeidsfactor = 0.9;
    vier.Uelm = 230;
    vier.I = 0;
    vier.VentilatorRegeling = vrInlaatKlep_4;

    RekenVentilatoren(*s.p);

    EXPECT_NEAR(een.nElforf, 0.75, Exact);
    EXPECT_NEAR(een.Pnom, 2000, W);
    EXPECT_NEAR(een.fRegfan, 0.45, Exact);
    EXPECT_NEAR(een.Peff, 720, W);
    EXPECT_NEAR(twee.e, std::sqrt(3.0) * 0.8, Exact);
    EXPECT_NEAR(twee.nElforf, 0.75, Exact);
    EXPECT_NEAR(twee.nElwerk, 0.9, Exact);
    EXPECT_NEAR(twee.Pnom, 3333.333333, W);
    EXPECT_NEAR(twee.Peff, 4800, W);
    EXPECT_EQ(drie.Pnom, 500.0);
    EXPECT_NEAR(drie.Peff, 400, W);
    EXPECT_EQ(vier.nElwerk, 0.0);
    EXPECT_NEAR(vier.e, 0.9, Exact);
    EXPECT_NEAR(vier.Pnom, 1142.857143, W);
    EXPECT_NEAR(vier.Peff, 594.285714, W);
    EXPECT_NEAR(s.F().Pnom, 10309.523810, W);
    EXPECT_NEAR(s.F().Peff[1], 7000, W);
    // The whole power goes to the one zone (PeffForf 200 of 200).
    EXPECT_NEAR(s.Z().VentilatorData->PeffZone[12], 7000, W);
}

TEST(RekenVentilatoren, SystemServingBothKindsGetsNoPower) {
    Systeem s(17, vlBeide_3, gfKantoor_4);
    s.Z().VentilatieData->qvInst = 100;
    s.S().qveSysH.Initialize(40);
    s.Z().VentilatorData->EVel.Initialize(4);
    RekenVentilatoren(*s.p);
    EXPECT_EQ(s.F().Peff[1], 0.0);
    EXPECT_EQ(s.Z().VentilatorData->PeffZone[1], 0.0);
    EXPECT_EQ(s.Z().VentilatorData->EVel[1], 0.0);
    EXPECT_EQ(s.p->EV[0], 0.0);
}

TEST(MotorRendement, HalfOpenPowerClasses) {
    struct Case {
        double pas, na2005, ervoor;
    };
    const Case cases[] = {
        {0, 0.7, 0.65},         {999.9, 0.7, 0.65},       {1000, 0.75, 0.7},      {1500, 0.75, 0.7},
        {1999, 0.75, 0.7},      {1999.9, 0.75, 0.7},      {2000, 0.8, 0.75},      {3999, 0.8, 0.75},
        {4000, 0.85, 0.8},      {9999, 0.85, 0.8},        {10000, 0.875, 0.85},   {29999, 0.875, 0.85},
        {30000, 0.9, 0.875},    {59999, 0.9, 0.875},      {60000, 0.925, 0.9},    {99999, 0.925, 0.9},
        {100000, 0.95, 0.925},  {1e6, 0.95, 0.925},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MotorRendement(true, c.pas), c.na2005) << c.pas;
        EXPECT_EQ(MotorRendement(false, c.pas), c.ervoor) << c.pas;
    }
}

TEST(FRegFan, ControlFactorByReductionAndControl) {
    struct Case {
        double fTerugRegel;
        double smoor, schoep, toeren, inlaat;
    };
    const Case cases[] = {
        {1.0, 1, 1, 1, 1},
        {0.8 + 1e-9, 1, 1, 1, 1},
        {0.8, 0.95, 0.75, 0.65, 0.75},
        {0.8 + 1e-11, 0.95, 0.75, 0.65, 0.75},  // within the tolerance: not above 0.8
        {0.6, 0.9, 0.65, 0.45, 0.65},
        {0.4, 0.85, 0.6, 0.35, 0.6},
        {0.2, 0.85, 0.6, 0.35, 0.6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FRegFan(c.fTerugRegel, vrGeen_0), 1.0) << c.fTerugRegel;
        EXPECT_EQ(FRegFan(c.fTerugRegel, vrSmoorRegeling_1), c.smoor) << c.fTerugRegel;
        EXPECT_EQ(FRegFan(c.fTerugRegel, vrWaaierSchoep_2), c.schoep) << c.fTerugRegel;
        EXPECT_EQ(FRegFan(c.fTerugRegel, vrToerenRegeling_3), c.toeren) << c.fTerugRegel;
        EXPECT_EQ(FRegFan(c.fTerugRegel, vrInlaatKlep_4), c.inlaat) << c.fTerugRegel;
    }
}

}  // namespace
}  // namespace ravelo
