// Hot tap water demand, emission and distribution, worked by hand.
//
// Dwelling of 100 m², one dwelling: QWnd = 3081 × (0.01 × 100 + 1.28 × 1) = 7024.68 MJ;
//   January 7024.68 × 2.6784 / 31.536 = 596.616658.
// Emission, no measured tap lines, Din < 10 mm: ηbath 0.86, ηkitchen 0.48,
//   both lines: nWem = 1 / (0.2 / 0.48 + 0.8 / 0.86) = 516 / 695 = 0.742446;
//   QWem = 7024.68 × 695 / 516 = 9461.536047.
// Shower heat recovery, cold side only (0.85), dwelling CWndsh 0.8, nWshRcd 0.4:
//   QWrcd = 0.85 × 0.8 × 7024.68 × 0.4 × 0.9 = 1719.641664; QWem = 7741.894383.
// Circulation pipe, one copper segment of 20 m, Din 0.02 m, Duit 0.025 m, 60 °C in 20 °C:
//   standstill (390 × 8900 × 20 × (0.025² − 0.02²) + 0.02² × 20 × 4190 × 1000) × π/4 × 40 × 365e-6
//              = 563.473467 MJ
//   extended, diameter class 1, thickness class 2 (U 0.154), Fon 1, Fx 1, no delivery sets:
//     20 × 0.154 × 40 × 31.536 = 3885.2352; L = 4448.708667; QWem / (L + QWem) = 0.680185 -> 0.65
//   simple, diameter class 1, insulated (348 MJ/m): 6960 + 563.473467 = 7523.473467; ratio 0.557052 -> 0.55
//
// Tolerances: energies 1e-6 MJ (sums of a few products); efficiencies 1e-9 (table values and
// short quotients).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/climate.h"
#include "calc/tap_water.h"
#include "hot_water_fixture.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Tolerance for energies, which are sums of a few products worked to 6 decimals.
constexpr double MJ = 1e-6;
// Tolerance for efficiencies, which are table values or short quotients.
constexpr double Eff = 1e-9;

// This is the yearly demand of the default project (one dwelling of 100 m²), which many tests
// scale by a share or an efficiency.
constexpr double QWndWoning = 7024.68;
// The efficiency is kept as the exact fraction, so that QWnd / nWem gives back 9461.536047 without
// an error from a rounded 0.742446.
constexpr double NwemStandaard = 516.0 / 695.0;

// The project is filled as a new dwelling project; then the first use function of the first zone
// is set, Nwoon is set to 1 and one more link is added from that zone to the first tap-water
// system.
struct TapwProject {
    // The defaults give the 100 m² dwelling whose demand is QWndWoning.
    explicit TapwProject(TGebrFuncEnum soort = gfWoning_0, double ag = 100) : p(std::make_unique<TProjectData>(nullptr)) {
        // This call must come first: Zone() and Sys() index item 0 of the lists it fills.
        p->FillDefaultNewProject(ebWoning_0);
        TGebrFunc& gf = *Zone().GebrFuncLijst->Item(0);
        gf.GebrFunc = soort;
        gf.Ag = ag;
        // Nwoon enters the dwelling demand as 1.28 × Nwoon; with 1 and 100 m² this gives 3081 ×
        // 2.28 = 7024.68.
        Zone().Nwoon = 1.0;
        Koppel(Sys());
    }
    TRekenzone& Zone() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TTapwaterSysteemData& Sys() { return *p->TapwSysLijst->Item(0); }
    TTapwaterZoneSystData& Koppeling(int i = 0) { return *Zone().TapwaterData->TapwSysLijst->Item(i); }
    // The link stores the system's ID, not the system. A system that is removed later therefore
    // leaves a link whose ID matches nothing.
    TTapwaterZoneSystData& Koppel(TTapwaterSysteemData& sys) {
        TTapwaterZoneSystData& k = *Zone().TapwaterData->TapwSysLijst->Add();
        k.SetTapwSysID(sys.ID());
        return k;
    }
    // Each call works on the whole project, so a test may change inputs and call it again on the
    // same object.
    void Reken() { RekenTapwaterBehoefte(*p); }
    std::unique_ptr<TProjectData> p;
};

// Entry 0 is the year, and each month is the year scaled by tMaand[m] / 31.536. For example,
// January's 2.6784 Ms gives 7024.68 × 2.6784 / 31.536 = 596.616658 MJ.
void VerwachtMaanden(const TMaandWaarden& w, double jaar, const char* wat) {
    EXPECT_NEAR(w[0], jaar, MJ) << wat;
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(w[m], jaar * tMaand[m] / 31.536, MJ) << wat << " month " << m;
}

// Dwellings and lodging use a per-dwelling formula whose constant is chosen by the largest use
// function. Other functions add up their own rate per m². Common spaces give 0.
TEST(RekenTapwaterBehoefte, ZoneDemandSpreadOverTheMonthsByLength) {
    struct Geval {
        // The first function and its area go to the fixture; the second is added only when
        // agTweede is above 0.
        const char* naam;
        TGebrFuncEnum eerste;
        double agEerste;
        TGebrFuncEnum tweede;
        double agTweede;
        double jaar;
    };
    // Worked totals for the table below: lodging 1540 × 2.58 = 3973.2 MJ, and a dwelling with
    // lodging 3081 × 2.58 = 7948.98 MJ.
    const Geval gevallen[] = {
        {"dwelling", gfWoning_0, 100, gfWoning_0, 0, QWndWoning},
        // lodging outside a building, main function by area: 1540 × (0.01 × 130 + 1.28)
        {"lodging", gfLogiesNietInGebouw_15, 100, gfWoning_0, 30, 1540 * (1.3 + 1.28)},
        // a dwelling zone whose largest function is not lodging keeps 3081, whatever comes first
        {"dwelling with small lodging part", gfWoning_0, 100, gfLogiesNietInGebouw_15, 30, 3081 * (1.3 + 1.28)},
        // offices 5 MJ/m², care with beds 55 MJ/m²: 5 × 200 + 55 × 50
        {"office and care", gfKantoor_4, 200, gfZorgMetBed_6, 50, 3750},
        {"common spaces", gfGemeenschappelijk_13, 80, gfGemeenschappelijk_13, 0, 0},
    };
    for (const Geval& g : gevallen) {
        TapwProject pr(g.eerste, g.agEerste);
        // AddGebrFunc returns the new function, whose area is set in place.
        if (g.agTweede > 0) pr.Zone().AddGebrFunc(g.tweede)->Ag = g.agTweede;
        pr.Reken();
        VerwachtMaanden(pr.Zone().TapwaterData->QWnd, g.jaar, g.naam);
    }
    // A separate default project checks the January value against the figure worked by hand.
    TapwProject pr;
    pr.Reken();
    EXPECT_NEAR(pr.Zone().TapwaterData->QWnd[1], 596.616658, MJ);
}

TEST(RekenTapwaterBehoefte, ZoneWithoutUseFunctionsKeepsItsDemandButItsLinksAreWorked) {
    TapwProject pr;
    pr.Zone().DeleteAllGebrFunc();
    // The demand is preset on a zone with no use functions; RekenTapwaterBehoefte must leave the
    // year entry at 120.
    pr.Zone().TapwaterData->QWnd.Initialize(120.0);
    pr.Reken();
    EXPECT_EQ(pr.Zone().TapwaterData->QWnd[0], 120.0);
    // Not residential without use functions: share 1, lines longer than 3 m.
    EXPECT_EQ(pr.Koppeling().FWZiSi, 1.0);
    EXPECT_EQ(pr.Koppeling().nWemZiSi, 0.8);
    // The 120 MJ passes at share 1 through efficiency 0.8, so QWem is 150.
    EXPECT_NEAR(pr.Sys().QWem[0], 120.0 / 0.8, MJ);
}

// The link efficiency weights the kitchen line at 0.2 and the bathroom line at 0.8, as 1 / (0.2 /
// ηkitchen + 0.8 / ηbath). A single line keeps its own η and takes that share of the demand.
// Flat-rate efficiencies ignore line length (a 14 m bathroom line still gives 0.86); measured ones
// depend on the length class and Din.
TEST(RekenTapwaterBehoefte, EmissionOfResidentialLinks) {
    struct Geval {
        const char* naam;
        bool gemeten;
        TDin din;
        TLengteUittap badkamer, keuken;
        TWoonTapw tapw;
        double nwem, fw;
    };
    const Geval gevallen[] = {
        {"flat-rate, both lines", false, dinKleinerDan8_0, lu0tot2_0, lu0tot2_0, wtBeide_0, NwemStandaard, 1.0},
        {"flat-rate, wide kitchen line", false, dinGroterDan10_2, lu14ofMeer_7, lu14ofMeer_7, wtKeuken_1, 0.36, 0.2},
        {"flat-rate, bathroom", false, dinKleinerDan10_1, lu14ofMeer_7, lu14ofMeer_7, wtBadk_2, 0.86, 0.8},
        {"measured bathroom 4-6 m", true, dinKleinerDan10_1, lu4tot6_2, lu2tot4_1, wtBadk_2, 0.9, 0.8},
        {"measured kitchen 2-4 m, Din < 10", true, dinKleinerDan10_1, lu4tot6_2, lu2tot4_1, wtKeuken_1, 0.79, 0.2},
        // 1 / (0.2 / 0.24 + 0.8 / 0.72)
        {"measured, both lines of 14 m", true, dinGroterDan10_2, lu14ofMeer_7, lu14ofMeer_7, wtBeide_0, 0.514285714286,
         1.0},
    };
    for (const Geval& g : gevallen) {
        TapwProject pr;
        // The emission inputs belong to the system, and every test case sets them before Reken.
        TAfgifteTapwData& a = *pr.Sys().AfgifteData;
        a.MethodeAuitg = g.gemeten;
        a.Din = g.din;
        a.LengteUittapBadk = g.badkamer;
        a.LengteUittapKeuken = g.keuken;
        a.WoonTapw = g.tapw;
        pr.Reken();
        EXPECT_NEAR(pr.Koppeling().nWemZiSi, g.nwem, Eff) << g.naam;
        EXPECT_EQ(pr.Koppeling().FWZiSi, g.fw) << g.naam;
        // The link's demand is the zone demand times FWZiSi; for a kitchen line that is 7024.68 ×
        // 0.2 = 1404.936 MJ.
        VerwachtMaanden(pr.Koppeling().QWndZiSi, QWndWoning * g.fw, g.naam);
        EXPECT_NEAR(pr.Sys().QWNd[0], QWndWoning * g.fw, MJ) << g.naam;
        // Dividing by a small efficiency magnifies errors (1404.936 / 0.36 = 3902.6 MJ), hence the
        // wider tolerance of 1e-5.
        EXPECT_NEAR(pr.Sys().QWem[0], QWndWoning * g.fw / g.nwem, 1e-5) << g.naam;
    }
}

// Outside dwellings FWZiSi is AgZiSi over the zone's area, and the efficiency depends only on
// whether the lines are within 3 m. For example, 50 of 200 m² gives 0.25, and 1000 × 0.25 / 0.8 =
// 312.5 MJ.
TEST(RekenTapwaterBehoefte, EmissionOfOtherZonesBySharedArea) {
    struct Geval {
        const char* naam;
        double agZiSi;
        bool binnen3m;
        double fw, nwem;
    };
    // Office of 200 m²: 1000 MJ.
    const Geval gevallen[] = {
        {"quarter of the area, long lines", 50, false, 0.25, 0.8},
        {"whole area, short lines", 200, true, 1.0, 1.0},
    };
    for (const Geval& g : gevallen) {
        TapwProject pr(gfKantoor_4, 200);
        pr.Koppeling().AgZiSi = g.agZiSi;
        pr.Sys().AfgifteData->LeidBinnen3m = g.binnen3m;
        pr.Reken();
        EXPECT_EQ(pr.Koppeling().FWZiSi, g.fw) << g.naam;
        EXPECT_EQ(pr.Koppeling().nWemZiSi, g.nwem) << g.naam;
        EXPECT_NEAR(pr.Sys().QWem[0], 1000 * g.fw / g.nwem, MJ) << g.naam;
    }
    // A zone without area takes the whole (zero) demand over the link.
    TapwProject leeg(gfKantoor_4, 0);
    leeg.Koppeling().AgZiSi = 50;
    leeg.Reken();
    EXPECT_EQ(leeg.Koppeling().FWZiSi, 1.0);
    EXPECT_EQ(leeg.Sys().QWem[0], 0.0);
}

// The recovered heat is conf × CWndsh × QWnd × nWshRcd × CWshrcdT. It is taken off QWem, while
// QWNd is left as it was.
TEST(RekenTapwaterBehoefte, ShowerHeatRecoveryLowersTheHeatToEmit) {
    struct Geval {
        TTypeDWTW type;
        double conf;
    };
    const Geval gevallen[] = {
        {tdKoudepoortEnInlaat_0, 1.0}, {tdKoudepoort_1, 0.85}, {tdInlaat_2, 0.75}, {tdCollectief_3, 0.75}};
    for (const Geval& g : gevallen) {
        TapwProject pr;
        TDoucheWTWData& d = *pr.Sys().DoucheWTWData;
        d.Aanwezig = true;
        d.TypeDWTW = g.type;
        // Here nWshRcd is set; the single case after the loop leaves it unset and still expects
        // the 0.4 in its worked figures.
        d.nWshRcd = 0.4;
        pr.Reken();
        const TTapwaterZoneSystData& k = pr.Koppeling();
        EXPECT_EQ(k.CWshrcdT, 0.9);
        EXPECT_EQ(k.CWndsh, 0.8);
        EXPECT_EQ(k.CWshrcdconf, g.conf);
        const double rcd = g.conf * 0.8 * QWndWoning * 0.4 * 0.9;
        // The enum's name labels the monthly failures of each recovery type.
        VerwachtMaanden(k.QWrcd, rcd, EnumName(g.type).data());
        EXPECT_NEAR(pr.Sys().QWem[0], QWndWoning / NwemStandaard - rcd, 1e-5);
        // The demand itself is not lowered.
        EXPECT_NEAR(pr.Sys().QWNd[0], QWndWoning, MJ);
    }
    // Cold side only: 0.85 × 0.8 × 7024.68 × 0.4 × 0.9.
    TapwProject pr;
    pr.Sys().DoucheWTWData->Aanwezig = true;
    pr.Sys().DoucheWTWData->TypeDWTW = tdKoudepoort_1;
    pr.Reken();
    EXPECT_NEAR(pr.Koppeling().QWrcd[0], 1719.641664, MJ);
    EXPECT_NEAR(pr.Sys().QWem[0], 7741.894383, MJ);
    // The individual system passes QWem through unchanged, so QWdis also shows the recovery.
    EXPECT_NEAR(pr.Sys().QWdis[0], 7741.894383, MJ);
}

// The smallest share of the zone's functions wins, whatever their areas: 10 m² of office at 0
// pulls CWndsh down to 0, and with it QWrcd.
TEST(RekenTapwaterBehoefte, ShowerShareIsTheSmallestOfTheZonesUseFunctions) {
    TapwProject pr(gfLogiesInGebouw_8, 100);          // 0.6
    pr.Zone().AddGebrFunc(gfSportMatig_9)->Ag = 10;  // 0.8
    pr.Sys().DoucheWTWData->Aanwezig = true;
    pr.Reken();
    EXPECT_EQ(pr.Koppeling().CWndsh, 0.6);
    pr.Zone().AddGebrFunc(gfKantoor_4)->Ag = 10;  // 0
    // The same project is worked again after the office is added; the link values are worked out
    // anew and show the new minimum.
    pr.Reken();
    EXPECT_EQ(pr.Koppeling().CWndsh, 0.0);
    EXPECT_EQ(pr.Koppeling().QWrcd[0], 0.0);
}

TEST(RekenTapwaterBehoefte, SystemSumsItsLinksOverAllZones) {
    TapwProject pr;
    // A second zone on the same system (bathroom line only) and a link to a second system.
    TKlimatiseringsZoneData* k2 = pr.p->AddKlimZone();
    TRekenzone& zone2 = *k2->RekenzoneLijst->Item(0);
    zone2.GebrFuncLijst->Item(0)->Ag = 100;
    zone2.Nwoon = 1;
    TTapwaterSysteemData& tweede = *pr.p->TapwSysLijst->Add();
    zone2.TapwaterData->TapwSysLijst->Add()->SetTapwSysID(pr.Sys().ID());
    zone2.TapwaterData->TapwSysLijst->Add()->SetTapwSysID(tweede.ID());
    pr.Reken();
    // Zone 2 adds its full dwelling demand to the first system, and its link to the second system
    // carries that demand as well.
    EXPECT_NEAR(pr.Sys().QWNd[0], 2 * QWndWoning, MJ);
    EXPECT_NEAR(pr.Sys().QWem[0], 2 * QWndWoning / NwemStandaard, 1e-5);
    EXPECT_NEAR(tweede.QWNd[0], QWndWoning, MJ);
    // A link whose system no longer exists adds nothing.
    pr.p->TapwSysLijst->Remove(&tweede);
    zone2.TapwaterData->TapwSysLijst->Add();
    pr.Reken();
    EXPECT_NEAR(pr.Sys().QWNd[0], 2 * QWndWoning, MJ);
}

// An individual system has nWdis 1 in every entry, and QWdis equals QWem whatever distribution
// method is set.
TEST(RekenTapwaterBehoefte, IndividualSystemDistributesWithoutLoss) {
    TapwProject pr;
    pr.Sys().DistributieData->MethodeDistr = dtUitgebreid_2;  // not read for an individual system
    pr.Reken();
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(pr.Sys().nWdis[m], 1.0);
        EXPECT_EQ(pr.Sys().QWdis[m], pr.Sys().QWem[m]);
    }
}

// nWdisIntExt follows the delivery and the insulation. nWdisConv is 1 without delivery sets, and
// with them 0.85 on a low-temperature heating system or 0.75 otherwise. nWdis is their product;
// for example, 0.25 × 0.75 = 0.1875, so QWdis is QWem / 0.1875.
TEST(RekenTapwaterBehoefte, CollectiveFlatRateDistribution) {
    struct Geval {
        const char* naam;
        TLevering levering;
        TIsolatieLeidingenDistrSys isolatie;
        bool afleverset;
        int gekoppeld;  // 0 none, 1 low temperature, 2 high temperature
        double intExt, conv;
    };
    const Geval gevallen[] = {
        {"dwellings, bare pipes", vlWoon_0, ilGeen_0, false, 0, 0.4, 1.0},
        {"dwellings, 20 mm", vlWoon_0, ilmin20mm_2, false, 0, 0.7, 1.0},
        {"utility, 10 mm", vlUtiliteit_1, ilmin10mm_1, false, 0, 0.4, 1.0},
        {"both, bare, delivery sets without heating", vlBeide_3, ilGeen_0, true, 0, 0.25, 0.75},
        {"both, 20 mm, delivery sets on LT heating", vlBeide_3, ilmin20mm_2, true, 1, 0.5, 0.85},
        {"dwellings, delivery sets on HT heating", vlWoon_0, ilmin10mm_1, true, 2, 0.6, 0.75},
        {"serving nobody", vlGeen_2, ilGeen_0, false, 0, 1.0, 1.0},
    };
    for (const Geval& g : gevallen) {
        TapwProject pr;
        TTapwaterSysteemData& s = pr.Sys();
        s.SetIsIndividueel(false);
        s.TapwLevering = g.levering;
        s.DistributieData->IsolatieDistrLeid = g.isolatie;
        s.CollectiefSysteemData->Afleverset = g.afleverset;
        // The preset 500 checks that the flat-rate method sets the annual circulation loss back to
        // 0.
        s.QWdisIntExtAn = 500;  // of an earlier method
        if (g.gekoppeld > 0) {
            TVerwarmingSysteemData& v = *pr.p->VerwSysLijst->Item(0);
            v.TemperatuurNiveau = g.gekoppeld == 1 ? tnLT_0 : tnHT_1;
            // The link is a pointer to the default project's first heating system; its temperature
            // level chooses the conversion factor.
            s.CollectiefSysteemData->GekoppeldVerwSys = &v;
        }
        pr.Reken();
        EXPECT_EQ(s.DistributieData->nWdisIntExt, g.intExt) << g.naam;
        EXPECT_EQ(s.DistributieData->nWdisConv, g.conv) << g.naam;
        EXPECT_EQ(s.DistributieData->nWdisDist, 1.0) << g.naam;
        EXPECT_EQ(s.QWdisIntExtAn, 0.0) << g.naam;
        for (int m = 0; m <= 12; ++m) {
            EXPECT_NEAR(s.nWdis[m], g.intExt * g.conv, Eff) << g.naam;
            EXPECT_NEAR(s.QWdis[m], s.QWem[m] / (g.intExt * g.conv), 1e-5) << g.naam;
        }
    }
}

// The loss ratio QWem / (L + QWem) is rounded down to a multiple of 0.05: 0.680 gives 0.65 and
// 0.557 gives 0.55. When the system is always on, the standstill term is 0 and 9461.536 /
// 13346.771 = 0.7089 gives 0.7.
TEST(RekenTapwaterBehoefte, CirculationLossOfTheExtendedAndSimpleMethods) {
    struct Geval {
        const char* naam;
        TDistrTapw methode;
        int isolatie;
        bool altijdAan;
        double stilstand, verlies, intExt;
    };
    const Geval gevallen[] = {
        {"extended", dtUitgebreid_2, 2, false, 563.473467, 4448.708667, 0.65},
        {"extended, always on", dtUitgebreid_2, 2, true, 0.0, 3885.2352, 0.7},
        // simple: insulated (1) of class 1: 348 MJ/m
        {"simple, insulated", dtEenvoudig_1, 1, false, 563.473467, 7523.473467, 0.55},
    };
    for (const Geval& g : gevallen) {
        TapwProject pr;
        TTapwaterSysteemData& s = pr.Sys();
        s.SetIsIndividueel(false);
        TDistributieTapwData& d = *s.DistributieData;
        d.MethodeDistr = g.methode;
        d.TWcirc = 60;
        d.Fon = 1;
        d.Fx = 1;
        d.CircSysAltijdAan = g.altijdAan;
        // Only the insulation code is set; the other fields keep the defaults that the 20 m copper
        // segment figures are worked from.
        Leidingdeel deel;
        deel.isodikte = g.isolatie;
        VoegLeidingdeelToe(d, deel);
        pr.Reken();
        // ASSERT stops the case here, before entry 0 of the list is read.
        ASSERT_EQ(d.AantalQWdisLsOffj(), 1) << g.naam;
        EXPECT_NEAR(d.GetQWdisLsOffj(0), g.stilstand, MJ) << g.naam;
        EXPECT_NEAR(s.QWdisIntExtAn, g.verlies, MJ) << g.naam;
        EXPECT_NEAR(d.nWdisIntExt, g.intExt, Eff) << g.naam;
        // QWem is the emission without recovery, 9461.536047 MJ; for example, 9461.536047 / 0.65 =
        // 14556.2 MJ.
        EXPECT_NEAR(s.QWdis[0], 9461.536047 / g.intExt, 1e-5) << g.naam;
        // The off-time losses are refilled, not appended to, on the next run.
        pr.Reken();
        EXPECT_EQ(d.AantalQWdisLsOffj(), 1) << g.naam;
        EXPECT_NEAR(s.QWdis[0], 9461.536047 / g.intExt, 1e-5) << g.naam;
    }
}

TEST(RekenTapwaterBehoefte, CirculationWithDeliverySetsRunsFewerHours) {
    TapwProject pr;
    TTapwaterSysteemData& s = pr.Sys();
    s.SetIsIndividueel(false);
    s.CollectiefSysteemData->Afleverset = true;
    TDistributieTapwData& d = *s.DistributieData;
    d.MethodeDistr = dtUitgebreid_2;
    d.TWcirc = 60;
    // Fon multiplies the circulation term and Fx divides it; with delivery sets, the hours become
    // 13.219 in place of 31.536.
    d.Fon = 0.5;
    d.Fx = 2;
    d.CircSysAltijdAan = true;
    VoegLeidingdeelToe(d);
    pr.Reken();
    // 20 × 0.154 × 40 × 0.5 × 13.219 / 2
    EXPECT_NEAR(s.QWdisIntExtAn, 407.1452, MJ);
    // Delivery sets with no linked heating system give a conversion factor of 0.75.
    EXPECT_EQ(d.nWdisConv, 0.75);
}

TEST(RekenTapwaterBehoefte, CollectiveGuards) {
    // No demand and no pipes: 0 / 0 is taken as no distribution at all.
    TapwProject pr;
    TTapwaterSysteemData& s = pr.Sys();
    s.SetIsIndividueel(false);
    s.DistributieData->MethodeDistr = dtUitgebreid_2;
    // Clearing the zone's links leaves the system with no demand, and no pipe is added, so the
    // ratio would be 0 / 0.
    pr.Zone().TapwaterData->TapwSysLijst->Clear();
    pr.Reken();
    EXPECT_EQ(s.DistributieData->nWdisIntExt, 0.0);
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(s.QWdis[m], 0.0);

    // A pipe loss that dwarfs the demand truncates the efficiency to zero: nothing is distributed
    // rather than an infinite amount.
    TapwProject groot;
    TTapwaterSysteemData& g = groot.Sys();
    g.SetIsIndividueel(false);
    TDistributieTapwData& d = *g.DistributieData;
    d.MethodeDistr = dtEenvoudig_1;
    d.Fon = 1;
    // A 20 km bare pipe makes the ratio fall below 0.05, which rounds down to 0; QWdis is then set
    // to 0 rather than divided by 0.
    VoegLeidingdeelToe(d, {.lengte = 20000, .din = 0, .duit = 0, .tamb = 0, .materiaal = 0, .middellijn = 5, .isodikte = 0});
    groot.Reken();
    EXPECT_EQ(d.nWdisIntExt, 0.0);
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(g.QWdis[m], 0.0);

    // Codes outside the tables count for nothing; a zero Fx drops the circulation term.
    TapwProject buiten;
    TTapwaterSysteemData& b = buiten.Sys();
    b.SetIsIndividueel(false);
    TDistributieTapwData& e = *b.DistributieData;
    e.MethodeDistr = dtUitgebreid_2;
    e.TWcirc = 60;
    e.Fon = 1;
    e.Fx = 0;
    // Material code 9 is outside the table, so the pipe wall adds nothing. Only the water term is
    // left: 0.02² × 20 × 4190 × 1000 × π/4 = 26326.546437.
    VoegLeidingdeelToe(e, {.materiaal = 9});
    buiten.Reken();
    // Only the water inside: 26326.546437 × 40 × 365e-6.
    EXPECT_NEAR(b.QWdisIntExtAn, 384.367578, MJ);
    // Even with Fx at 0, the distributed heat must stay finite.
    EXPECT_TRUE(std::isfinite(b.QWdis[0]));
}

}  // namespace
}  // namespace ravelo
