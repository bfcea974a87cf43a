// Heat per system that the generators must supply: the distributed heat less the solar heat of
// coupled collectors. Exact sums of given values.

#include <gtest/gtest.h>

#include "calc/non_renewable_heat.h"
#include "installation_fixture.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Appends a collector to the project's list and returns it. The tests couple it to a system by
// setting GekoppeldTapwSys or GekoppeldVerwSys to that system's address.
TZonnecollectorData& Collector(TProjectData& p) { return *p.ZonnecollLijst->Add(); }

TEST(NietHernieuwbaar, WithoutCollectorsEverySystemPassesItsHeatOn) {
    auto project = MaakWoning(100);
    TVerwarmingSysteemData& s = *project->VerwSysLijst->Item(0);
    TTapwaterSysteemData& t = *project->TapwSysLijst->Item(0);
    TKoelSysteemData& k = *project->KoelSysLijst->Add();
    ZetMaanden(s.QHdis, {3000, 2000, 1000, 0, 0, 0, 0, 0, 0, 500, 1500, 2500});
    ZetMaanden(k.QCdis, {0, 0, 0, 0, 100, 300, 400, 350, 50, 0, 0, 0});
    ZetMaanden(t.QWdis, {600, 550, 600, 580, 600, 580, 600, 600, 580, 600, 580, 600});
    t.QWdis[0] = 1.0;  // the year of hot water is formed from the months
    // A stale value that the calculation must overwrite with the month's 580.
    t.QWdisNren[5] = 9;  // an earlier result

    RekenNietHernieuwbaarVerwarming(*project);
    RekenNietHernieuwbaarTapwater(*project);
    RekenNietHernieuwbaarKoeling(*project);

    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(s.QHdisNren[m], s.QHdis[m]) << m;
        EXPECT_EQ(k.QCdisNren[m], k.QCdis[m]) << m;
    }
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(t.QWdisNren[m], t.QWdis[m]) << m;
    // The seven months of 600 give 4200, plus 550 and four months of 580 (2320), which makes 7070.
    // The planted 1.0 in slot 0 is replaced.
    EXPECT_EQ(t.QWdisNren[0], 7070.0);
}

TEST(NietHernieuwbaar, HotWaterLosesTheSolarHeatOfItsCollectorsButNotBelowZero) {
    auto project = MaakWoning(100);
    TTapwaterSysteemData& t = *project->TapwSysLijst->Item(0);
    TTapwaterSysteemData& ander = *project->TapwSysLijst->Add();
    ZetMaanden(t.QWdis, {600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600});
    TZonnecollectorData& a = Collector(*project);
    a.GekoppeldTapwSys = &t;
    ZetMaanden(a.QWren, {100, 200, 300, 400, 500, 500, 500, 500, 400, 300, 200, 100});
    TZonnecollectorData& b = Collector(*project);
    b.GekoppeldTapwSys = &t;
    ZetMaanden(b.QWren, {0, 0, 0, 100, 200, 300, 300, 200, 100, 0, 0, 0});
    TZonnecollectorData& elders = Collector(*project);
    elders.GekoppeldTapwSys = &ander;
    ZetMaanden(elders.QWren, {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50});

    RekenNietHernieuwbaarTapwater(*project);

    // 600 − a − b per month, cumulative; June to August fall below zero and count 0.
    const double verwacht[] = {500, 400, 300, 100, 0, 0, 0, 0, 100, 300, 400, 500};
    double jaar = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(t.QWdisNren[m], verwacht[m - 1]) << m;
        jaar += verwacht[m - 1];
    }
    EXPECT_EQ(t.QWdisNren[0], jaar);
    // The other system has no QWdis set, so it reaches 0 whatever its collector supplies.
    EXPECT_EQ(ander.QWdisNren[1], 0.0);  // no distributed heat of its own
}

TEST(NietHernieuwbaar, HeatingTakesOnlyTheLastCoupledCollector) {
    auto project = MaakWoning(100);
    TVerwarmingSysteemData& s = *project->VerwSysLijst->Item(0);
    ZetMaanden(s.QHdis, {3000, 2000, 1000, 0, 0, 0, 0, 0, 0, 500, 1500, 2500});
    TZonnecollectorData& a = Collector(*project);
    a.GekoppeldVerwSys = &s;
    ZetMaanden(a.QHren, {400, 400, 400, 0, 0, 0, 0, 0, 0, 400, 400, 400});
    TZonnecollectorData& b = Collector(*project);
    b.GekoppeldVerwSys = &s;
    ZetMaanden(b.QHren, {100, 100, 100, 0, 0, 0, 0, 0, 0, 100, 100, 100});

    RekenNietHernieuwbaarVerwarming(*project);

    // Only b's 100 is subtracted, and a's 400 is ignored: January 3000 − 100 = 2900 and October
    // 500 − 100 = 400. The year is 10500 minus six heating months of 100.
    EXPECT_EQ(s.QHdisNren[1], 2900.0);
    EXPECT_EQ(s.QHdisNren[10], 400.0);
    EXPECT_EQ(s.QHdisNren[0], 10500.0 - 600.0);
}

// A PVT collector is an item of the collector list as well; its solar heat counts once.
TEST(NietHernieuwbaar, PvtCollectorCountsOnce) {
    auto project = MaakWoning(100);
    TTapwaterSysteemData& t = *project->TapwSysLijst->Item(0);
    ZetMaanden(t.QWdis, {600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600});
    TPVTdata& pvt = *project->PVTLijst->Add();
    // Adding a PVT also puts its collector into the collector list, and the list holds only that
    // one. So its 100 a month is subtracted once: 500 a month, 6000 a year.
    ASSERT_EQ(project->ZonnecollLijst->Count(), 1);
    ASSERT_EQ(project->ZonnecollLijst->Item(0), pvt.Zonnecoll());
    pvt.Zonnecoll()->GekoppeldTapwSys = &t;
    ZetMaanden(pvt.Zonnecoll()->QWren, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});

    RekenNietHernieuwbaarTapwater(*project);

    EXPECT_EQ(t.QWdisNren[1], 500.0);
    EXPECT_EQ(t.QWdisNren[0], 6000.0);
}

}  // namespace
}  // namespace ravelo
