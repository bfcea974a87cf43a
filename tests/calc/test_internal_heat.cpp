// Internal heat gains of dwellings and of other zones, with lighting and fan energy set by hand.

#include <gtest/gtest.h>

#include <memory>

#include "calc/internal_heat.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Absolute tolerance for every Qint comparison in this file.
constexpr double MJ = 1e-6;

// Builds a fresh default dwelling project that it owns, then gives the first use function the kind
// and area under test. Z() is the first calculation zone of the first climate zone, and S() is the
// first ventilation system. The references they return stay valid only while this Zone lives.
struct Zone {
    Zone(TGebrFuncEnum soort, double ag) : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        Z().GebrFuncLijst->Item(0)->GebrFunc = soort;
        Z().GebrFuncLijst->Item(0)->Ag = ag;
    }
    TRekenzone& Z() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TVentilatieSysteemData& S() { return *p->VentSysLijst->Item(0); }
    // Index 0 holds the year and 1 to 12 hold the months, so [1] is January.
    const TMaandWaarden& Qint() { return Z().InterneWarmteData->Qint; }
    std::unique_ptr<TProjectData> p;
};

TEST(RekenInterneWarmte, DwellingsPerSquareMetreAndPerDwelling) {
    struct Case {
        TGebrFuncEnum soort;
        double nwoon;
        double jan, jaar;
    };
    // The month factors are the seconds in the period divided by 1e6. 31 days × 86400 s gives
    // 2.6784 MJ per W, and 365 days gives 31.536. Example: 446 W × 2.6784 = 1194.5664 and 446 ×
    // 31.536 = 14065.056. Two dwellings: 676 × 2.6784 = 1810.5984.
    const Case cases[] = {
        // 1.8 × 120 + 230 = 446 W: × 2.6784 and × 31.536
        {gfWoning_0, 1, 1194.5664, 14065.056},
        // two dwellings: 216 + 460 = 676 W
        {gfWoongebouw_1, 2, 1810.5984, 21318.336},
        // lodging counts half: 0.9 × 120 + 115 = 223 W
        {gfLogiesNietInGebouw_15, 1, 597.2832, 7032.528},
    };
    for (const Case& c : cases) {
        Zone z(c.soort, 120);
        z.Z().Nwoon = c.nwoon;
        // These are set high on purpose: the expected values contain neither, so the test fails if
        // either leaks into a dwelling's gains.
        z.Z().VerlichtingsData->EL = 5000;  // lighting and fans do not count for dwellings
        z.Z().VentilatorData->EVel.Initialize(50);
        RekenInterneWarmte(*z.p);
        EXPECT_NEAR(z.Qint()[1], c.jan, MJ) << EnumName(c.soort);
        EXPECT_NEAR(z.Qint()[0], c.jaar, MJ) << EnumName(c.soort);
    }
}

TEST(RekenInterneWarmte, OtherZonesPersonsEquipmentLightingAndFans) {
    // Office of 100 m²: qA 4, ft 0.3, qOc 5: Papp 400 W, Pocc 150 W. EL 3153.6 MJ a year is 100 W
    // on average; fans use 50 MJ every month (600 a year).
    //   Qint[Jan] = 2.6784 × (550 + a × 100) + e × 50;  Qint[0] = 31.536 × (550 + a × 100) + e × 600
    struct Case {
        // In each row, a is the share of the 100 W lighting average that counts as heat: 0.3
        // flat-rate, 1 detailed, 0.5 detailed with luminaire extraction. e is the share of fan
        // energy: balanced 0.6, or 0.8 with demand control, and supply only 0.3 flat-rate or 0.5
        // detailed. Heat recovery, an air handling unit, exhaust-only, other and natural systems
        // give 0.
        const char* naam;
        int variant;
        bool verlichtingForfaitair, afzuiging;
        TWarmteTerugWinning wtw;
        TTerugRegeling terugRegeling;
        bool ventilatorenForfaitair, lbkVerw, lbkKoel;
        double a, e;
    };
    const Case cases[] = {
        {"natural, flat-rate lighting", 0, true, true, wtwGeen_0, trGeen_0, true, false, false, 0.3, 0},
        {"detailed lighting", 0, false, false, wtwGeen_0, trGeen_0, true, false, false, 1, 0},
        {"detailed lighting, extracted", 0, false, true, wtwGeen_0, trGeen_0, true, false, false, 0.5, 0},
        {"exhaust only", 7, true, false, wtwGeen_0, trGeen_0, true, false, false, 0.3, 0},
        {"other system", 24, true, false, wtwGeen_0, trGeen_0, true, false, false, 0.3, 0},
        {"balanced", 17, true, false, wtwGeen_0, trGeen_0, true, false, false, 0.3, 0.6},
        {"balanced, demand control", 17, true, false, wtwGeen_0, tr80ProcTerugReg_1, true, false, false, 0.3, 0.8},
        {"balanced, heat recovery", 17, true, false, wtwRoterend_6, trGeen_0, true, false, false, 0.3, 0},
        {"balanced, heating unit", 17, true, false, wtwGeen_0, trGeen_0, true, true, false, 0.3, 0},
        {"balanced, cooling unit", 17, true, false, wtwGeen_0, trGeen_0, true, false, true, 0.3, 0},
        {"supply only, flat-rate fans", 4, true, false, wtwGeen_0, trGeen_0, true, false, false, 0.3, 0.3},
        {"supply only, detailed fans", 4, true, false, wtwGeen_0, trGeen_0, false, false, false, 0.3, 0.5},
        {"supply only, heating unit", 4, true, false, wtwGeen_0, trGeen_0, false, true, false, 0.3, 0},
    };
    for (const Case& c : cases) {
        Zone z(gfKantoor_4, 100);
        z.p->VerlichtingForfaitair = c.verlichtingForfaitair;
        z.p->VentilatorenForfaitair = c.ventilatorenForfaitair;
        z.S().VentSysVariantEnum = c.variant;
        z.S().WTWtype = c.wtw;
        z.S().TerugRegeling = c.terugRegeling;
        z.Z().VerlichtingsData->EL = 3153.6;
        z.Z().VerlichtingsData->ArmatuurAfzuiging = c.afzuiging;
        z.Z().VerwarmingData->LBK->InGebruik = c.lbkVerw;
        z.Z().KoelingData->LBK->InGebruik = c.lbkKoel;
        z.Z().VentilatorData->EVel.Initialize(50);
        // The year slot is set apart from the months, so the year check (e × 600) proves the year
        // figure is read from slot 0 rather than being 12 × 50.
        z.Z().VentilatorData->EVel[0] = 600;
        RekenInterneWarmte(*z.p);
        EXPECT_NEAR(z.Qint()[1], 2.6784 * (550 + c.a * 100) + c.e * 50, MJ) << c.naam;
        EXPECT_NEAR(z.Qint()[0], 31.536 * (550 + c.a * 100) + c.e * 600, MJ) << c.naam;
    }
}

TEST(RekenInterneWarmte, PersonsAndEquipmentSumOverTheUseFunctions) {
    // kantoor 100 m² (550 W) and winkel 50 m² (qA 3, ft 0.4, qOc 3: 150 + 60 W); no lighting,
    // natural ventilation: 760 W × 2.6784.
    Zone z(gfKantoor_4, 100);
    z.S().VentSysVariantEnum = 0;
    // The shop adds 150 W of equipment (3 × 50) and 60 W of persons (0.4 × 3 × 50) to the office's
    // 550 W.
    z.Z().AddGebrFunc(gfWinkel_12)->Ag = 50;
    RekenInterneWarmte(*z.p);
    EXPECT_NEAR(z.Qint()[1], 760 * 2.6784, MJ);
}

TEST(RekenInterneWarmte, ClimateZoneWithoutVentilationSystemGetsNoFanHeat) {
    // Office as above, flat-rate lighting: 2.6784 × (550 + 30), and no fan share.
    Zone z(gfKantoor_4, 100);
    // With no system linked to the climate zone, only the flat-rate lighting share stays: 0.3 ×
    // 100 = 30 W on top of 550.
    z.p->KlimZoneLijst->Item(0)->SetVentSys(nullptr);
    z.Z().VerlichtingsData->EL = 3153.6;
    z.Z().VentilatorData->EVel.Initialize(50);
    RekenInterneWarmte(*z.p);
    EXPECT_NEAR(z.Qint()[1], 2.6784 * 580, MJ);
}

TEST(RekenInterneWarmte, ZoneWithoutUseFunctionsKeepsItsGains) {
    Zone z(gfWoning_0, 100);
    z.Z().DeleteAllGebrFunc();
    // The preset 3 must survive. A zone with no use functions is skipped, not reset to zero.
    z.Z().InterneWarmteData->Qint.Initialize(3);
    RekenInterneWarmte(*z.p);
    EXPECT_EQ(z.Qint()[1], 3.0);
}

}  // namespace
}  // namespace ravelo
