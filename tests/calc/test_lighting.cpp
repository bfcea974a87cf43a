// Lighting energy worked out by hand.
//
// Characteristic values used: office (gfKantoor_4) tD 2200 h, tN 300 h, Pnspec 16 W/m², fdayl 0.2;
// care with beds (gfZorgMetBed_6) tD 4000, tN 1000; child care (gfBijeenKinder_2) tD 2200, tN 300.
// WL = (tD × FoD × FDtot + tN × FoN) × Pn / 1000 kWh; WP = 3 × Ag; EL = (WL + WP) × 3.6 MJ.
//
// Tolerances: factors exact sums of short decimals (1e-12); energies in kWh and MJ to 1e-9.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "calc/lighting.h"
#include "calc/model_walk.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr double Factor = 1e-12;
constexpr double Energie = 1e-9;

// WLspec is WL per m² of Ag: 22500 / 1000 = 22.5. The second call shows that Ag 0 gives WLspec 0
// instead of a division by zero.
TEST(BerekenVerlichtingsenergie, OfficeExample) {
    // 1000 m², Pn 10000 W, tD 2000 h, tN 500 h, no presence detection, central control:
    // WL = (2000 × 1 × 1 + 500 × 0.5) × 10 = 22500 kWh; WP 3000 kWh; EL = 25500 × 3.6.
    const Verlichtingsenergie e = BerekenVerlichtingsenergie(1000, 3, 2000, 1, 1, 500, 0.5, 10000);
    EXPECT_NEAR(e.WL, 22500, Energie);
    EXPECT_NEAR(e.WP, 3000, Energie);
    EXPECT_NEAR(e.WLspec, 22.5, Energie);
    EXPECT_NEAR(e.EL, 91800, Energie);
    EXPECT_EQ(BerekenVerlichtingsenergie(0, 3, 2000, 1, 1, 500, 0.5, 10000).WLspec, 0.0);
}

// Builds a default project of the given type and sets flat-rate or detailed lighting. Functies
// replaces every use function of one zone. Sector always appends to the sectors of zone 0. It
// returns a reference into the project's list, so the test can read the sector's results after the
// calculation.
struct Project {
    explicit Project(TEPBerekeningsType type, bool forfaitair = true) : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(type);
        p->VerlichtingForfaitair = forfaitair;
    }
    TRekenzone& Zone(int i = 0) { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(i); }
    TVerlichtingsData& V(int i = 0) { return *Zone(i).VerlichtingsData; }
    void Functies(std::initializer_list<std::pair<TGebrFuncEnum, double>> functies, int zone = 0) {
        Zone(zone).DeleteAllGebrFunc();
        for (const auto& [gf, ag] : functies) Zone(zone).AddGebrFunc(gf)->Ag = ag;
    }
    TVerlichtingsZoneData& Sector(TRegVerl regeling, double a, double aDayl = 0, double pnspec = 0) {
        TVerlichtingsZoneData& s = *V().Sectoren->Add();
        s.RegelingVerlichting = regeling;
        s.AVerlZone = a;
        s.ADayl = aDayl;
        s.Pnspec = pnspec;
        return s;
    }
    std::unique_ptr<TProjectData> p;
};

TEST(RekenVerlichting, DwellingsByTheirMainUseFunction) {
    struct Case {
        const char* naam;
        std::initializer_list<std::pair<TGebrFuncEnum, double>> functies;
        double wlspec, wl;
    };
    // The main use function is the kind with the largest summed area, and on a tie the kind met
    // last wins. WLspec is 5 kWh/m² for a dwelling and 2.5 for lodging, and it applies to the
    // whole Ag. In the last row lodging has 30 + 30 = 60 > 50, so WL = 2.5 × 110 = 275.
    const Case cases[] = {
        {"a dwelling of 100 m²", {{gfWoning_0, 100}}, 5, 500},
        {"lodging not in a building", {{gfLogiesNietInGebouw_15, 100}}, 2.5, 250},
        {"dwelling first, lodging larger", {{gfWoning_0, 40}, {gfLogiesNietInGebouw_15, 60}}, 2.5, 250},
        {"equal areas: the kind met last wins", {{gfWoning_0, 50}, {gfLogiesNietInGebouw_15, 50}}, 2.5, 250},
        {"equal areas the other way round", {{gfLogiesNietInGebouw_15, 50}, {gfWoning_0, 50}}, 5, 500},
        {"areas of one kind add up", {{gfLogiesNietInGebouw_15, 30}, {gfWoning_0, 50}, {gfLogiesNietInGebouw_15, 30}},
         2.5, 275},
    };
    for (const Case& c : cases) {
        Project p(ebWoning_0);
        p.Functies(c.functies);
        // A stale WP is planted so the test sees the calculation set it to 0 for dwellings.
        p.V().WP = 9;
        RekenVerlichting(*p.p);
        EXPECT_EQ(p.V().WP, 0.0) << c.naam;
        EXPECT_EQ(p.V().WLspec, c.wlspec) << c.naam;
        EXPECT_NEAR(p.V().WL, c.wl, Energie) << c.naam;
        EXPECT_NEAR(p.V().EL, c.wl * 3.6, Energie) << c.naam;
        // The project: a twelfth of the year in each month; primary energy 2.56 times.
        EXPECT_NEAR(p.p->EL[0], c.wl * 3.6, Energie) << c.naam;
        // EL and ELP hold the year at 0 and the months at 1 to 12, so [12] is December.
        EXPECT_NEAR(p.p->EL[5], c.wl * 3.6 / 12, Energie) << c.naam;
        EXPECT_NEAR(p.p->ELP[0], 2.56 * c.wl * 3.6, Energie) << c.naam;
        EXPECT_NEAR(p.p->ELP[12], 2.56 * c.wl * 3.6 / 12, Energie) << c.naam;
    }
    // The 100 m² dwelling: EL 1800 MJ, 150 MJ a month.
    Project p(ebWoning_0);
    p.Functies({{gfWoning_0, 100}});
    RekenVerlichting(*p.p);
    EXPECT_NEAR(p.p->EL[0], 1800, Energie);
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(p.p->EL[m], 150, Energie) << m;
}

TEST(RekenVerlichting, ForfaitaryNonResidential) {
    struct Case {
        const char* naam;
        std::initializer_list<std::pair<TGebrFuncEnum, double>> functies;
        bool detectie;
        std::initializer_list<std::pair<TRegVerl, double>> sectoren;
        double tD, tN, foD, foN, fdTot, pn, wl, el;
    };
    // FoD is 0.8 with presence detection, otherwise 1. FoN is 0.5 unless the care-with-beds area
    // is strictly more than 0.8 × Ag, which gives 0.8. FDtot is the area-weighted mean of 0.75 for
    // sweep, 0.9 for room and 1 for central control, and daylight control counts as 1. With no
    // sector area FDtot is 0, so WL keeps only the night part: 300 × 0.5 × 16 = 2400.
    const Case cases[] = {
        // (2200 + 300 × 0.5) × 16000 / 1000 = 37600; EL = (37600 + 3000) × 3.6
        {"office, central control", {{gfKantoor_4, 1000}}, false, {{rvCentraal_2, 1000}}, 2200, 300, 1, 0.5, 1, 16000,
         37600, 146160},
        // FDtot = (0.75 × 600 + 0.9 × 400) / 1000 = 0.81; (2200 × 0.8 × 0.81 + 150) × 16 = 25209.6
        {"office, presence detection, sweep and room control", {{gfKantoor_4, 1000}}, true,
         {{rvVeeg_0, 600}, {rvVertrek_1, 400}}, 2200, 300, 0.8, 0.5, 0.81, 16000, 25209.6, 101554.56},
        {"daylight control counts as central in this method", {{gfKantoor_4, 1000}}, false, {{rvDagl_4, 1000}}, 2200,
         300, 1, 0.5, 1, 16000, 37600, 146160},
        // tD = (4000 × 900 + 2200 × 100) / 1000 = 3820; tN = 930; Pn = 17 × 900 + 16 × 100 = 16900;
        // A3 900 > 800: FoN 0.8; WL = (3820 + 930 × 0.8) × 16.9 = 4564 × 16.9 = 77131.6
        {"mostly care with beds: night occupancy", {{gfZorgMetBed_6, 900}, {gfKantoor_4, 100}}, false,
         {{rvCentraal_2, 1000}}, 3820, 930, 1, 0.8, 1, 16900, 77131.6, (77131.6 + 3000) * 3.6},
        // A3 exactly 0.8 × Ag: FoN 0.5; Pn 16 × 1000
        {"child care at exactly 80 %", {{gfBijeenKinder_2, 800}, {gfKantoor_4, 200}}, false, {{rvCentraal_2, 1000}},
         2200, 300, 1, 0.5, 1, 16000, 37600, 146160},
        {"no sector area: FDtot 0", {{gfKantoor_4, 1000}}, false, {{rvVeeg_0, 0}}, 2200, 300, 1, 0.5, 0, 16000, 2400,
         (2400 + 3000) * 3.6},
    };
    for (const Case& c : cases) {
        Project p(ebUtiliteit_3, true);
        p.Functies(c.functies);
        // The default sectors are cleared, so only the case's sectors enter FDtot.
        p.V().Sectoren->Clear();
        p.V().AanwezigheidsDetectie = c.detectie;
        for (const auto& [regeling, a] : c.sectoren) p.Sector(regeling, a);
        RekenVerlichting(*p.p);
        const TVerlichtingsData& v = p.V();
        EXPECT_NEAR(v.tD, c.tD, Energie) << c.naam;
        EXPECT_NEAR(v.tN, c.tN, Energie) << c.naam;
        EXPECT_EQ(v.ep, 3.0) << c.naam;
        EXPECT_EQ(v.FoD, c.foD) << c.naam;
        EXPECT_EQ(v.FoN, c.foN) << c.naam;
        EXPECT_NEAR(v.FDtot, c.fdTot, Factor) << c.naam;
        EXPECT_NEAR(v.Pn, c.pn, Energie) << c.naam;
        EXPECT_NEAR(v.WP, 3000, Energie) << c.naam;
        EXPECT_NEAR(v.WL, c.wl, Energie) << c.naam;
        EXPECT_NEAR(v.WLspec, c.wl / 1000, Energie) << c.naam;
        EXPECT_NEAR(v.EL, c.el, Energie) << c.naam;
        // In flat-rate mode every sector's FD equals its FDart.
        for (const TVerlichtingsZoneData& s : Items(v.Sectoren)) EXPECT_EQ(s.FD, s.FDart) << c.naam;
    }
}

TEST(RekenVerlichting, DetailedNonResidential) {
    // Office of 1000 m² (zone fdayl 0.2); sectors 600 m² daylight control (0.8 / 0.6, Pnspec 12) and
    // 400 m² sweep with daylight (0.7 / 0.55, Pnspec 10): Pn = series up of 11200 = 12000 W.
    struct Case {
        const char* naam;
        double aDayl1, aDayl2;
        double d1, d2, fdayl1, fdayl2;
    };
    // A sector's own fdayl is ADayl / AVerlZone, for example 300 / 600 = 0.5 or 200 / 400 = 0.5.
    // The zone's 0.2 is used only when no sector has a daylight area. Once one sector has one, a
    // sector without gets 0, as in the second row. FD = fdayl × FDdayl + (1 − fdayl) × FDart.
    const Case cases[] = {
        // No daylight areas: both take the zone's 0.2; their own results stay 0.
        {"no daylight areas", 0, 0, 0.2, 0.2, 0, 0},
        {"own daylight areas", 300, 0, 0.5, 0, 0.5, 0},
        {"own daylight areas, both", 150, 200, 0.25, 0.5, 0.25, 0.5},
    };
    for (const Case& c : cases) {
        Project p(ebUtiliteit_3, false);
        p.Functies({{gfKantoor_4, 1000}});
        p.V().Sectoren->Clear();
        TVerlichtingsZoneData& s1 = p.Sector(rvDagl_4, 600, c.aDayl1, 12);
        TVerlichtingsZoneData& s2 = p.Sector(rvVeegDagl_3, 400, c.aDayl2, 10);
        RekenVerlichting(*p.p);
        const TVerlichtingsData& v = p.V();
        const double fd1 = c.d1 * 0.6 + (1 - c.d1) * 0.8;
        const double fd2 = c.d2 * 0.55 + (1 - c.d2) * 0.7;
        const double fdTot = (fd1 * 600 + fd2 * 400) / 1000;
        const double wl = (2200 * fdTot + 300 * 0.5) * 12;
        EXPECT_NEAR(v.fdayl, 0.2, Factor) << c.naam;
        EXPECT_NEAR(s1.fdayl, c.fdayl1, Factor) << c.naam;
        EXPECT_NEAR(s2.fdayl, c.fdayl2, Factor) << c.naam;
        EXPECT_EQ(s1.FDart, 0.8) << c.naam;
        EXPECT_EQ(s1.FDdayl, 0.6) << c.naam;
        EXPECT_EQ(s2.FDart, 0.7) << c.naam;
        EXPECT_EQ(s2.FDdayl, 0.55) << c.naam;
        EXPECT_NEAR(s1.FD, fd1, Factor) << c.naam;
        EXPECT_NEAR(s2.FD, fd2, Factor) << c.naam;
        EXPECT_NEAR(v.FDtot, fdTot, Factor) << c.naam;
        // 12 × 600 + 10 × 400 = 11200 W, which comes out rounded up to 12000 W.
        EXPECT_EQ(v.Pn, 12000.0) << c.naam;
        EXPECT_NEAR(v.WL, wl, Energie) << c.naam;
        EXPECT_NEAR(v.EL, (wl + 3000) * 3.6, Energie) << c.naam;
    }
    // The first case by hand: FD 0.76 and 0.67, FDtot 0.724, WL = (1592.8 + 150) × 12 = 20913.6,
    // EL 86088.96 MJ.
    Project p(ebUtiliteit_3, false);
    p.Functies({{gfKantoor_4, 1000}});
    p.V().Sectoren->Clear();
    p.Sector(rvDagl_4, 600, 0, 12);
    p.Sector(rvVeegDagl_3, 400, 0, 10);
    RekenVerlichting(*p.p);
    EXPECT_NEAR(p.V().FDtot, 0.724, Factor);
    EXPECT_NEAR(p.V().EL, 86088.96, Energie);
}

TEST(RekenVerlichting, DetailedControlsWithoutDaylightAndDeclaredFactors) {
    // Zone fdayl 0.2 for every sector (no daylight areas).
    struct Case {
        TRegVerl regeling;
        double fdArtVooraf, fdDaylVooraf;
        double fdArt, fdDayl;
    };
    // Each control sets both factors and overwrites the zero presets. Room control with a facade
    // zone takes 0.9 for artificial light and 0.75 under daylight. Only the declared kind keeps
    // the entered 0.6 and 0.4.
    const Case cases[] = {
        {rvVeeg_0, 0, 0, 0.75, 0.75},
        {rvVertrek_1, 0, 0, 0.9, 0.9},
        {rvCentraal_2, 0, 0, 1, 1},
        {rvVertrGevZone_5, 0, 0, 0.9, 0.75},
        {rvKwalVerkl_6, 0.6, 0.4, 0.6, 0.4},  // declared: the entered factors stand
    };
    for (const Case& c : cases) {
        Project p(ebUtiliteit_3, false);
        p.Functies({{gfKantoor_4, 100}});
        p.V().Sectoren->Clear();
        TVerlichtingsZoneData& s = p.Sector(c.regeling, 100, 0, 10);
        s.FDart = c.fdArtVooraf;
        s.FDdayl = c.fdDaylVooraf;
        RekenVerlichting(*p.p);
        EXPECT_EQ(s.FDart, c.fdArt) << c.regeling;
        EXPECT_EQ(s.FDdayl, c.fdDayl) << c.regeling;
        EXPECT_NEAR(s.FD, 0.2 * c.fdDayl + 0.8 * c.fdArt, Factor) << c.regeling;
    }
    // A sector without area has no daylight share of its own.
    Project p(ebUtiliteit_3, false);
    p.Functies({{gfKantoor_4, 100}});
    // The default sectors are not cleared here. This sector has no area but a daylight area of 5,
    // and the planted fdayl 7 must end up 0.
    TVerlichtingsZoneData& leeg = p.Sector(rvDagl_4, 0, 5, 10);
    leeg.fdayl = 7;
    RekenVerlichting(*p.p);
    EXPECT_EQ(leeg.fdayl, 0.0);
}

// The project total sums every zone, including the one that was skipped: 1800 + 123 = 1923 MJ, and
// 1923 / 12 in each month.
TEST(RekenVerlichting, ProjectTotalsOverAllZones) {
    // A dwelling of 100 m² (1800 MJ) and a zone without use functions that keeps its earlier 123 MJ.
    Project p(ebWoning_0);
    p.Functies({{gfWoning_0, 100}});
    p.p->KlimZoneLijst->Item(0)->AddRekenzone();
    p.Functies({}, 1);
    // A zone without use functions keeps both EL and WL as they were.
    p.V(1).EL = 123;
    p.V(1).WL = 45;
    RekenVerlichting(*p.p);
    EXPECT_EQ(p.V(1).EL, 123.0);
    EXPECT_EQ(p.V(1).WL, 45.0);
    EXPECT_NEAR(p.p->EL[0], 1923, Energie);
    EXPECT_NEAR(p.p->EL[7], 1923.0 / 12, Energie);
    EXPECT_NEAR(p.p->ELP[0], 2.56 * 1923, Energie);
}

}  // namespace
}  // namespace ravelo
