// The terraced house's hot water through the whole chain, and the EPC it gives, worked by hand.
//
// One dwelling of 124.3 m²: QWnd = 3081 × (1.243 + 1.28) = 7773.363 MJ; both tap lines, Din below
// 10 mm: nWem = 516 / 695; QWem = QWdis = 7773.363 × 695 / 516 = 10469.936599 MJ (individual
// system, no loss in distribution, no collector: all of it to generate).
// Combi boiler HR-ww of CW class 4: A(4, 10469.936599) = 0.867 + 0.066 × 1469.936599 / 2500
//   = 0.905806326; nWGen = 0.675 × that = 0.611419270; gas 10469.936599 / 0.611419270 = 17123.988578.
//
// EPC, both thermal-bridge methods (flat rate / detailed). The building side is worked by hand in
// test_terraced_house.cpp (QHnd 13614 / 10277, QCnd 3118 / 3658, ALsWoon 156.94) and
// test_fans.cpp (EV 126.4817136 W × 0.8 × 31.536 = 3190.981856):
//   heating gas  QHnd / (0.95 radiators × 0.95 HR107 inside)       15084.764543 / 11387.257618
//   electricity  fans 3190.981856 + lighting 5 kWh/m² × 124.3 × 3.6 = 2237.4
//                + summer comfort QCnd / 3 (1039.333333 / 1219.333333)
//                + pumps 70 W (0.25 × 124.3 raised to 70) and boiler 10 W all year: 2522.88
//                = 8990.595189 / 9170.595189, primary × 2.56
//   EPadmTot = 0.6 × (310 × 124.3 + 85 × 156.94 + 9000) = 36523.74
//   without hot water: EPTot 38100.688228 / 34863.981302 -> EPC 0.625906 / 0.572734 -> 0.63 / 0.58
//   with hot water:    EPTot + 17123.988578 (gas, factor 1, no auxiliary energy of its own)
//                      = 55224.676806 / 51987.969880 -> EPC 0.907213 / 0.854041 -> 0.91 / 0.86
//   Hot water moves the EPC up by 17123.988578 × 0.6 / 36523.74 = 0.281307 before rounding, 0.28
//   after it.
//
// Tolerances: energies 1e-5 MJ (sums of a dozen terms); the EPC exactly (whole cents).

#include <gtest/gtest.h>

#include "calc/climate.h"
#include "calc/driver.h"
#include "model/project.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

constexpr double MJ = 1e-5;

TEST(TussenwoningTapwater, DemandDistributionAndGenerationInTheChain) {
    auto project = MaakTussenwoning(true);
    RekenProject(*project);
    const TRekenzone& zone = *project->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    const TTapwaterSysteemData& tapw = *project->TapwSysLijst->Item(0);
    const TDirectTapwToestel& combi = *tapw.IndividueelSysteemData->TapwToestelLijst->Item(0);
    EXPECT_EQ(tapw.TapwLevering, vlWoon_0);
    EXPECT_NEAR(zone.TapwaterData->QWnd[0], 7773.363, MJ);
    EXPECT_NEAR(zone.TapwaterData->QWnd[4], 7773.363 * tMaand[4] / 31.536, MJ);
    EXPECT_NEAR(zone.TapwaterData->TapwSysLijst->Item(0)->nWemZiSi, 516.0 / 695.0, 1e-12);
    EXPECT_NEAR(tapw.QWNd[0], 7773.363, MJ);
    EXPECT_NEAR(tapw.QWdis[0], 10469.936599, MJ);
    EXPECT_EQ(tapw.nWdis[6], 1.0);
    EXPECT_NEAR(tapw.QWdisNren[0], 10469.936599, MJ);
    EXPECT_NEAR(combi.CWgen, 0.905806326, 1e-9);
    EXPECT_NEAR(combi.nWGen[0], 0.611419270, 1e-9);
    EXPECT_NEAR(combi.EW.Waarden(edGas_1)[0], 17123.988578, MJ);
    EXPECT_NEAR(project->EW.Waarden(edGas_1)[0], 17123.988578, MJ);
    EXPECT_NEAR(project->EWP.GetTotaal()[0], 17123.988578, MJ);
    EXPECT_EQ(project->WWaux[0], 0.0);
}

TEST(TussenwoningTapwater, FinalEpcAndHowHotWaterMovedIt) {
    struct Geval {
        bool forfaitair;
        double epTotZonder, epcZonder;
        double epTotMet, epcMet;
    };
    const Geval gevallen[] = {
        {true, 38100.688228, 0.63, 55224.676806, 0.91},
        {false, 34863.981302, 0.58, 51987.969880, 0.86},
    };
    for (const Geval& g : gevallen) {
        auto met = MaakTussenwoning(g.forfaitair);
        auto zonder = MaakTussenwoning(g.forfaitair);
        zonder->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0)->TapwaterData->TapwSysLijst->Clear();
        RekenProject(*met);
        RekenProject(*zonder);
        EXPECT_NEAR(zonder->EPadmTot, 36523.74, MJ) << g.forfaitair;
        EXPECT_NEAR(met->EPadmTot, 36523.74, MJ) << g.forfaitair;
        EXPECT_NEAR(zonder->EPTot, g.epTotZonder, MJ) << g.forfaitair;
        EXPECT_NEAR(met->EPTot, g.epTotMet, MJ) << g.forfaitair;
        EXPECT_NEAR(met->EPTot - zonder->EPTot, 17123.988578, MJ) << g.forfaitair;
        EXPECT_DOUBLE_EQ(zonder->EPC, g.epcZonder) << g.forfaitair;
        EXPECT_DOUBLE_EQ(met->EPC, g.epcMet) << g.forfaitair;
    }
}

TEST(TussenwoningTapwater, WithoutHeatedAreaNoInstallationStepRuns) {
    auto project = MaakTussenwoning(true);
    RekenProject(*project);
    TRekenzone& zone = *project->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    zone.GebrFuncLijst->Item(0)->Ag = 0;
    RekenProject(*project);
    // The project totals are reset; what the steps own keeps the values of the calculation before.
    EXPECT_EQ(project->EW.Waarden(edGas_1)[0], 0.0);
    EXPECT_EQ(project->EPC, 0.0);
    EXPECT_NEAR(zone.TapwaterData->QWnd[0], 7773.363, MJ);
    EXPECT_NEAR(project->TapwSysLijst->Item(0)->QWdis[0], 10469.936599, MJ);
}

}  // namespace
}  // namespace ravelo
