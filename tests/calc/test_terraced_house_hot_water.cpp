// The terraced house's hot water through the whole chain, worked by hand.
//
// One dwelling of 124.3 m²: QWnd = 3081 × (1.243 + 1.28) = 7773.363 MJ; both tap lines, Din below
// 10 mm: nWem = 516 / 695; QWem = QWdis = 7773.363 × 695 / 516 = 10469.936599 MJ (individual
// system, no loss in distribution).
//
// Tolerance: 1e-6 MJ.

#include <gtest/gtest.h>

#include "calc/climate.h"
#include "calc/driver.h"
#include "model/project.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

TEST(TussenwoningTapwater, DemandAndDistributionInTheChain) {
    auto project = MaakTussenwoning(true);
    RekenProject(*project);
    const TRekenzone& zone = *project->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    const TTapwaterSysteemData& tapw = *project->TapwSysLijst->Item(0);
    EXPECT_EQ(tapw.TapwLevering, vlWoon_0);
    EXPECT_NEAR(zone.TapwaterData->QWnd[0], 7773.363, 1e-6);
    EXPECT_NEAR(zone.TapwaterData->QWnd[4], 7773.363 * tMaand[4] / 31.536, 1e-6);
    EXPECT_NEAR(zone.TapwaterData->TapwSysLijst->Item(0)->nWemZiSi, 516.0 / 695.0, 1e-12);
    EXPECT_NEAR(tapw.QWNd[0], 7773.363, 1e-6);
    EXPECT_NEAR(tapw.QWdis[0], 10469.936599, 1e-6);
    EXPECT_EQ(tapw.nWdis[6], 1.0);
}

}  // namespace
}  // namespace ravelo
