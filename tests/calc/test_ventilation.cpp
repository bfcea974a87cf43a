/*
 * Checks the ventilation part of the calculation on a sample dwelling project from
 * MaakTussenwoning, made fresh for each case. A test changes the zone's ventilation data, the
 * first ventilation system or the climate zone, runs the whole project calculation, and reads the
 * derived factors and flows back from the same objects. The wind factor, the construction-year
 * factor and the heat-recovery efficiency are also called directly with tabulated inputs. One test
 * runs only the temperature-factor step. Expected values are mostly written as the arithmetic that
 * yields them, so a failing tolerance shows which term moved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "calc/climate.h"
#include "calc/driver.h"
#include "calc/ventilation_flows.h"
#include "calc/ventilation_heat_transfer.h"
#include "model/project.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

// Owns one project and gives short paths into it: the first calculation zone of the first climate
// zone, that zone's ventilation data, and the first ventilation system. The accessors dereference
// without checks, so they rely on the sample project having at least one of each.
struct Woning {
    Woning() : p(MaakTussenwoning(true)) {}
    TRekenzone& Zone() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TVentilatieData& V() { return *Zone().VentilatieData; }
    TVentilatieSysteemData& S() { return *p->VentSysLijst->Item(0); }
    // Recalculates the whole project from its current inputs, so a test can change one input, call
    // this again and compare.
    void Reken() { RekenProject(*p); }
    std::unique_ptr<TProjectData> p;
};

TEST(Infiltratie, WindAndYearFactors) {
    // √164 = 12.806; x = 0.01 × (7.107 + 24 + 27) = 0.58107; x^0.65 < 1.
    EXPECT_EQ(BepaalFwind(10, 8, 6), 1.0);
    // x = 0.01 × (0.555 × √20000 + 24 + 225) = 3.27489; x^0.65 = 2.16210.
    EXPECT_NEAR(BepaalFwind(100, 100, 50), 2.16210, 1e-5);
    // The cases sit on the edges of the year bands: 1969 still gets 4.3 while 1970 drops to 2.8,
    // and years past the last band keep 0.7.
    struct Case { int jaar; double f; };
    const Case cases[] = {{1900, 4.3}, {1969, 4.3}, {1970, 2.8}, {1989, 1.9}, {1995, 1.3},
                          {2009, 1.0}, {2010, 0.7}, {2030, 0.7}};
    // Streaming c.jaar names the failing year in the message.
    for (const Case& c : cases) EXPECT_EQ(BepaalFjaar(c.jaar), c.f) << c.jaar;
}

TEST(Infiltratie, DetachedHouseOf1995) {
    Woning w;
    w.V().GebouwType = btVrijKap_2;
    w.p->Projectgegevens->Bouwjaar = 1995;
    w.Reken();
    // With no own value, qv10Spec is derived from these factors: 1.4 × 1.3 × 1.0 = 1.82.
    EXPECT_EQ(w.V().ftype, 1.4);
    EXPECT_EQ(w.V().fjaar, 1.3);
    EXPECT_EQ(w.V().qv10SpecReken, 1.0);
    EXPECT_NEAR(w.V().qv10Spec, 1.82, 1e-12);
    // An own value of the air permeability stands.
    w.V().EigenWaardeqv10Spec = true;
    w.V().qv10Spec = 0.42;
    w.Reken();
    EXPECT_EQ(w.V().qv10Spec, 0.42);
    // The product is left unexpanded so each factor shows; 124.3 recurs in these tests as the
    // multiplier from specific to zone flows.
    EXPECT_NEAR(w.V().qveInf, 1.15 * 1.0 * 1.0 * 0.42 * 0.13 * 124.3, 1e-9);
}

TEST(Ventilatieparameters, DemandControlOfNonResidentialSystems) {
    struct Case { TTerugRegeling regeling; int perc; double f; };
    const Case cases[] = {
        {trGeen_0, 0, 1.0},
        {tr80ProcTerugReg_1, 0, 0.8},
        {tr20ProcRecirc_2, 0, 0.8},
        {trKwaliteitTerugReg_3, 70, 0.6},  // 0.7 truncated to a multiple of 0.2
        {trKwaliteitRecirc_4, 70, 0.2},    // 0.3 truncated
    };
    // A fresh Woning per case keeps settings from leaking between cases; the office use function
    // makes the system count as non-residential, which the vlUtiliteit_1 check confirms.
    for (const Case& c : cases) {
        Woning w;
        w.Zone().GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
        w.S().TerugRegeling = c.regeling;
        w.S().TerugRegPerc = c.perc;
        w.Reken();
        EXPECT_EQ(w.S().VentLevering, vlUtiliteit_1);
        // The zone's heating factor and the system's factor must agree, while the cooling factor
        // stays 1 in every case.
        EXPECT_NEAR(w.V().fTerugRegelH, c.f, 1e-12) << c.regeling;
        EXPECT_NEAR(w.S().fTerugRegel, c.f, 1e-12) << c.regeling;
        EXPECT_EQ(w.V().fTerugRegelC, 1.0);
    }
    // Dwellings ignore the control.
    Woning w;
    w.S().TerugRegeling = tr80ProcTerugReg_1;
    w.Reken();
    EXPECT_EQ(w.V().fTerugRegelH, 1.0);
}

TEST(Ventilatieparameters, SystemFactorsWithMaximumCapacity) {
    // B.1 for a dwelling: fsys 1.15, fregW 1, at maximum 1.8 / 1.
    Woning w;
    w.S().VentSysVariantEnum = 4;
    w.S().MaxVentCapaciteit = true;
    w.Reken();
    EXPECT_NEAR(w.S().fsysC[7], 1.8, 1e-12);                      // fMaxCapaciteit 1.0
    // Month 1 mixes the two: 0.99 × 1.15 + 0.01 × 1.8 = 1.1385 + 0.018 = 1.1565.
    EXPECT_NEAR(w.S().fsysC[1], 1.15 * 0.99 + 0.01 * 1.8, 1e-12);
    // Maximum capacity raises neither the heating system factor nor the cooling control factor.
    EXPECT_NEAR(w.S().fsysH[7], 1.15, 1e-12);
    EXPECT_NEAR(w.S().fregC[7], 1.0, 1e-12);
    w.S().MaxVentCapaciteit = false;
    w.Reken();
    // With the flag off, July's cooling factor returns to the base 1.15, so the raise depends on
    // the flag alone.
    EXPECT_NEAR(w.S().fsysC[7], 1.15, 1e-12);
}

TEST(Luchtdebieten, AiringWithoutMaximumCapacity) {
    Woning w;
    w.S().MaxSpuiCapaciteit = false;
    w.Reken();
    for (int m = 1; m <= 12; ++m) {
        // Without maximum capacity every month has the same specific airing flow.
        EXPECT_NEAR(w.V().qveSpecSpuiC[m], 0.083, 1e-12) << m;
        // The zone flow is the specific flow times 0.8 and 124.3: 0.083 × 0.8 × 124.3 = 8.25352.
        EXPECT_NEAR(w.V().qveSpuiC[m], 0.083 * 0.8 * 124.3, 1e-9) << m;
    }
    // With it, July: 0.3 w + 0.7.
    w.S().MaxSpuiCapaciteit = true;
    w.Reken();
    EXPECT_NEAR(w.V().qveSpecSpuiC[7], 0.3 * 0.083 + 0.7, 1e-12);
}

TEST(Luchtdebieten, HeatPumpOverventilationUsesAtLeast44) {
    Woning w;
    w.S().OverventilatieWP = true;
    w.S().qveHp = 30;
    // The 0.5 is the share of the month at the heat pump's flow, which weights the two terms in
    // the expected value below.
    w.S().fThpOn.Initialize(0.5);
    w.Reken();
    // The requested 30 is raised to 44 in the system data itself, not only in the zone's derived
    // value.
    EXPECT_EQ(w.S().qveHp, 44.0);
    EXPECT_NEAR(w.V().qveHP, 44.0, 1e-12);
    // qveSysH 43.614384 < 44: half the month at 44.
    EXPECT_NEAR(w.V().qveSysH[1], 0.5 * 43.614384 + 0.5 * 44, 1e-6);
}

TEST(Luchtdebieten, InstalledFlowsSpreadByArea) {
    Woning w;
    // Own installed flows instead of flat-rate ones: 100 supply and 20 recirculation, to be
    // divided between the zones.
    w.S().qvInstForfaitair = false;
    w.S().qveInst1d = 100;
    w.S().qveInstRecirc = 20;
    // A second zone with three times the first zone's area gives a 1:3 split: 25 and 75 of the
    // 100, and 15 of the 20 recirculation.
    TRekenzone* tweede = w.p->KlimZoneLijst->Item(0)->AddRekenzone();
    tweede->GebrFuncLijst->Item(0)->Ag = 3 * 124.3;
    w.Reken();
    EXPECT_NEAR(w.V().qvInst, 25, 1e-9);
    EXPECT_NEAR(tweede->VentilatieData->qvInst, 75, 1e-9);
    EXPECT_NEAR(tweede->VentilatieData->qveInstRecirc, 15, 1e-9);
    // The recirculation share is 20 / 100 = 0.2.
    EXPECT_NEAR(w.V().frecirc, 0.2, 1e-12);
    // Below the requirement (Ag × fkan × qvgSpec), the supply path is raised to it.
    EXPECT_NEAR(w.V().qvRef, 124.3 * 1.02 * 0.43, 1e-9);
    EXPECT_NEAR(w.V().qveInst1d, 124.3 * 1.02 * 0.43, 1e-9);
    EXPECT_NEAR(tweede->VentilatieData->qveInst1d, 3 * 124.3 * 1.02 * 0.43, 1e-9);
    // Each dwelling's requirement: Nwoon 0.25 of 35 dm³/s over its share of the area.
    EXPECT_NEAR(w.V().qvRefEis, 1.0 * 35 * 0.25, 1e-9);
}

TEST(VentilatieFactoren, NaturalVentilationWithoutSunspace) {
    Woning w;
    w.S().VentSysVariantEnum = 7;  // C.1
    w.S().WTWtype = wtwGeen_0;
    w.Reken();
    const TVentilatieData& v = w.V();
    // With natural ventilation and no recovery, the mechanical factor is 0 and the natural and
    // infiltration factors are 1, so the total flow is just system plus airing plus infiltration.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(v.fveMechH[m], 0.0);
        EXPECT_EQ(v.fveNatH[m], 1.0);
        EXPECT_EQ(v.fveInfH[m], 1.0);
        EXPECT_NEAR(v.qvemnH[m], v.qveSysH[m] + v.qveSpuiH[m] + v.qveInf, 1e-9) << m;
        // Only the ratio to the total flow is checked, not absolute numbers.
        EXPECT_NEAR(v.HHveAdj[m], v.qvemnH[m] * 1.21464, 1e-9) << m;
    }
    EXPECT_EQ(v.fnat, 1.0);
    EXPECT_EQ(v.fpreMech, 0.0);
}

TEST(VentilatieFactoren, BalancedWithCounterFlowExchanger) {
    struct Case { bool dissipatie; double januari; };
    // 1 - 1 × 0.8 = 0.2; without the fans counted 0.2 - 1 / (20 - 2.6) = 0.14253.
    const Case cases[] = {{true, 0.2}, {false, 0.2 - 1 / 17.4}};
    for (const Case& c : cases) {
        Woning w;
        w.S().VentSysVariantEnum = 18;  // D.2a
        w.S().WTWtype = wtwTegenstroomKunststof_9;
        w.S().Frend = 1.0;
        w.S().FByPass = 0.0;
        w.S().DissipatieMeegenomen = c.dissipatie;
        w.Reken();
        // 0.8 is the value the WtwRendement table gives for this exchanger type.
        EXPECT_NEAR(w.S().nWTW, 0.8, 1e-12);
        EXPECT_NEAR(w.V().bHve_WTW_Corr[1], c.januari, 1e-12);
        EXPECT_NEAR(w.V().fveMechH[1], c.januari, 1e-12);  // fpreMech 1, fnat 0
        EXPECT_NEAR(w.V().fpreMech, 1.0, 1e-12);
    }
}

TEST(VentilatieFactoren, D1FollowsTheAirHandlingUnit) {
    Woning w;
    w.S().VentSysVariantEnum = 17;  // D.1: heat recovery does not count
    // With the heating air-handling unit in use, the mechanical heating factor follows the unit's
    // own factor in each month.
    w.Zone().VerwarmingData->LBK->InGebruik = true;
    w.Reken();
    const TVentilatieData& v = w.V();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(v.fveMechH[m], v.bHve_LBK[m], 1e-12) << m;
        EXPECT_EQ(v.fveMechC[m], 1.0);  // no cooling unit in use
    }
}

TEST(VentilatieFactoren, AirHandlingUnitCountsOnlyWithASupplyTemperature) {
    // D.1 without recovery or recirculation: the units mix no return air, fpreMech 1, fnat 0,
    // so fveMech is the unit's b. Heating, January (setpoint 20, outdoor 2.6):
    //   water:          supply 2.6 + 1 = 3.6, b = 16.4 / 17.4
    //   water and air:  supply at least 20, b = 0
    // Cooling, July (setpoint 24, outdoor 17.4):
    //   air:            supply min(16, 17.4 + 1.5) = 16, b = 8 / 6.6
    //   water:          supply 18.9, b = 5.1 / 6.6
    // Other transports leave the supply temperature 0; its b (20 / 17.4, 24 / 6.6) would count
    // the air as colder than outside, so the air counts as outdoor air (1).
    struct Case {
        const char* naam;
        TWarmteKoudeTransport warmte, koude;
        bool koelsysteem;
        double fveMechH, fveMechC;
    };
    const Case cases[] = {
        {"heat by water, cold by air", wktWater_0, wktLucht_2, true, 16.4 / 17.4, 8.0 / 6.6},
        {"water and air, cold by water", wktWaterEnLucht_1, wktWater_0, true, 0.0, 5.1 / 6.6},
        {"heat by air, local cold", wktLucht_2, wktLokaal_3, true, 1.0, 1.0},
        {"local heat, no cooling system", wktLokaal_3, wktLucht_2, false, 1.0, 1.0},
        {"mixed air", wktMengenLucht_4, wktMengenLucht_4, true, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        Woning w;
        w.S().VentSysVariantEnum = 17;  // D.1
        w.S().WTWtype = wtwGeen_0;
        TKlimatiseringsZoneData& k = *w.p->KlimZoneLijst->Item(0);
        k.KeuzeWarmtetransport = c.warmte;
        k.KeuzeKoudetransport = c.koude;
        // Only cases with a cooling system attach a new one from the project list; in the fourth
        // case, without one, the cooling factor stays 1.0 despite air transport.
        if (c.koelsysteem) k.SetKoelSys(w.p->KoelSysLijst->Add());
        // Both units are in use in every case, so only the transport choices and the cooling
        // system vary.
        w.Zone().VerwarmingData->LBK->InGebruik = true;
        w.Zone().KoelingData->LBK->InGebruik = true;
        w.Reken();
        EXPECT_NEAR(w.V().fveMechH[1], c.fveMechH, 1e-12) << c.naam;
        EXPECT_NEAR(w.V().fveMechC[7], c.fveMechC, 1e-12) << c.naam;
        // This relation must hold whatever the factors come out as.
        EXPECT_NEAR(w.V().HHveAdj[1], w.V().qvemnH[1] * 1.21464, 1e-9) << c.naam;
    }
}

TEST(TemperatuurFactoren, CoolingAirHandlingNeverWarmerThanTheMaximum) {
    Woning w;
    TKoelSysteemData* koeling = w.p->KoelSysLijst->Add();
    TKlimatiseringsZoneData& k = *w.p->KlimZoneLijst->Item(0);
    // A cooling system is attached with cold transported by air, the case the 16 °C cap applies
    // to.
    k.SetKoelSys(koeling);
    k.KeuzeKoudetransport = wktLucht_2;
    w.S().WTWtype = wtwGeen_0;
    w.Reken();
    const TLBK_KoelData& lbk = *w.Zone().KoelingData->LBK;
    // No recovery and no recirculation: outdoor air plus 1.5 K, at most 16 °C in July.
    EXPECT_NEAR(lbk.TCAHUSup[7], 16.0, 1e-12);
    // January's outdoor temperature lies below the cap, so the supply is simply outdoor plus 1.5.
    EXPECT_NEAR(lbk.TCAHUSup[1], Te[1] + 1.5, 1e-12);
    // (24 − 16) / (24 − 17.4) = 8 / 6.6 ≈ 1.212; it is above 1 because the supply is colder than
    // outside.
    EXPECT_NEAR(lbk.bCVEMechAHU[7], (24.0 - 16.0) / (24.0 - 17.4), 1e-12);
    EXPECT_EQ(lbk.TCAHUReturn, 24.0);
    // Water-only transport is not limited.
    k.KeuzeKoudetransport = wktWater_0;
    // The reference taken earlier is read again after this recalculation.
    w.Reken();
    EXPECT_NEAR(lbk.TCAHUSup[7], 17.4 + 1.5, 1e-12);
}

TEST(TemperatuurFactoren, AirThroughASunspaceTakesItsReductionFactor) {
    Woning w;
    TAOSerreData& serre = *w.p->AddAOSerre();
    serre.qvInst = 100;
    // A partition of the zone bounded by the southern sunspace, linked to it by ID, with its own
    // reduction factors of 0.6 for heating and 0.9 for cooling.
    TScheidingsConstructieData& s = *w.Zone().TransmissieData->SchConstrLijst->Add();
    s.SetBegrenzing(bgAOSZuid_21);
    s.AOSerreID = serre.ID();
    s.ReductiefactorBverw.Initialize(0.6);
    s.ReductiefactorBkoel.Initialize(0.9);
    // Only the temperature-factor step runs, with the inputs exactly as set here.
    RekenTemperatuurFactoren(*w.p);
    // Index 0 is checked along with months 1 to 12; all of them take the partition's factors.
    for (int e = 0; e <= 12; ++e) {
        EXPECT_NEAR(w.V().bHve_serre[e], 0.6, 1e-12) << e;
        EXPECT_NEAR(w.V().bCve_serre[e], 0.9, 1e-12) << e;
    }
    serre.qvInst = 0;  // no air through it
    RekenTemperatuurFactoren(*w.p);
    // Without flow through the sunspace, the factor falls back to 1.
    EXPECT_EQ(w.V().bHve_serre[3], 1.0);
}

TEST(TemperatuurFactoren, WtwRendementByType) {
    struct Case { TWarmteTerugWinning type; double n; };
    const Case cases[] = {{wtwGeen_0, 0}, {wtwKoudeLaden_1, 0.4}, {wtwPlatenBuizen_2, 0.65},
                          {wtwKruisstroom_3, 0.55}, {wtwTweeElementen_4, 0.6}, {wtwWarmteBuis_5, 0.6},
                          {wtwRoterend_6, 0.7}, {wtwEnthalpie_7, 0.75}, {wtwTegenstroomAlu_8, 0.75},
                          {wtwTegenstroomKunststof_9, 0.8}, {wtwKwaliteit_10, 0.93}};
    // Every type is given 0.93; only wtwKwaliteit_10 is expected to return that argument, while
    // each other type has its own value.
    for (const Case& c : cases) EXPECT_EQ(WtwRendement(c.type, 0.93), c.n) << c.type;
}

}  // namespace
}  // namespace ravelo
