// The terraced house (terraced_house.h) worked out by hand, both thermal-bridge methods.
//
// U-values (2 decimals, halves to even):
//   ground floor, crawl space: R = 3.5 + 0.17 + 0.17 = 3.84, U0 = 1/3.84 = 0.2604 -> 0.26,
//     R' = 1/0.26 + (10 - 0.5)/2 + 0.5/3 - 0.17 = 8.59282, U = 0.11638 -> 0.12
//   roof: R = 3.5 + 0.10 + 0.04 = 3.64 -> 0.27;  facades: R = 3.67 -> 0.27
//   floor above outside: R = 0 + 0.17 + 0.04 -> 4.76 (area 0)
// LD, forfaitary, (U + 0.1) × A:  roof 0.37×60.8 + 1.9×1.4 = 25.156;
//   front 0.37×20.8 + 1.9×8.0 + 2.1×2.4 = 27.936; rear 0.37×16.4 + 1.9×14.8 = 34.188;  zone 87.28
// LD, detailed, U × A + L × Psi: roof 18.936; front 0.5 + 5.616 + 14.4 + 4.8 = 25.316;
//   rear 31.068;  zone 75.32
// Ground (floor: S = 46.2 × 0.12 = 5.544; P = 10.8), setpoint factor f = 10/(20 - Te) in the
// heating months, 14/(24 - Te) in summer:
//   forfaitary LS = 1.2 P + (S - 0.1 P) f = 12.96 + 4.464 f
//   detailed   LS = (P × 0.1 + S) f + (0.001 × 180 + 0.2) × P = 6.624 f + 4.104
//   month      f        LS forf    LS det
//     1    0.574713   15.525517   7.910897
//     2    0.666667   15.936000   8.520000
//     3    0.757576   16.341818   9.122182
//     4    0.934579   17.131963  10.294654
//     5    1.308411   18.800748  12.770916
//     6    1.750000   20.772000  15.696000
//     7    2.121212   22.429091  18.154909
//     8    2.121212   22.429091  18.154909
//     9    1.489362   19.608511  13.969532
//    10    1.149425   18.091034  11.717793
//    11    0.775194   16.420465   9.238884
//    12    0.625000   15.750000   8.244000
//   HHtrAdj[m] = HCtrAdj[m] = LS[m] + LD; year: forfaitary 1266.59624, detailed 1047.63468
// Loss area: ALs = 46.2 × 0.7 + 62.2 + 31.2 + 31.2 = 156.94 = ALsWoon; Alse = 170.8
// Setpoints 20 / 24 °C.
// Ventilation: qvgSpec 0.43, fT 0.8, fkan 1.02 (type D, ducts, class B), fwind = 1
//   (x = 0.01 (0.555 √(9.7² + 5.4²) + 24 + 4.5 × 10.5) = 0.77411, x^0.65 = 0.847), ftype2 1,
//   ftype 1, fjaar 0.7, qv10Spec 0.7; variant 26: fsys 1, fregW 1, qveSpecSpuiW 0.083,
//   finf 1.15; Nwoon 1, qvRefEis 35
//   qvRef = max(0.43 × 124.3 × 1.02, 35) = 54.51798 = qveInst1d = qvInst
//   qveSysH = qveSysC = 124.3 × 0.43 × 1.02 × 0.8 = 43.614384 every month
//   qveSpuiH = 0.083 × 0.8 × 124.3 = 8.25352; qveInf = 1.15 × 0.7 × 0.13 × 124.3 = 13.007995
//   heat recovery: bHve_WTW_OngeCorr = 1 - 0.8 × 0.95 = 0.24 = bHve_WTW_Corr (kH 0),
//     fpreMech 1, fveMechH 0.24, fveInf 1, fveNat 0
//   qvemnH = 0.24 × 43.614384 + 8.25352 + 13.007995 = 31.728967; HHveAdj = 38.539273
//   cooling: bCve_WTW_OngeCorr = 1 - 0.76 (1 - fBypass[m]), bCve_WTW_Corr = that - 1.5/(24 - Te),
//     qveSpuiC = ((1 - a) 0.083 + a) × 99.44 with a = fMaxSpuiCapaciteit[m]
//   month  qveSpuiC    bCve_WTW_Corr  HCveAdj
//     1     9.165385   0.177507      36.336221
//     2    15.548438   0.244653      47.646449
//     3    12.812844   0.213591      42.678157
//     4    27.402681   0.365959      68.471395
//     5    54.758625   0.654613     116.990683
//     6    63.877273   0.721300     131.599348
//     7    72.084056   0.772727     144.292035
//     8    68.436597   0.719527     137.043374
//     9    64.789138   0.756826     134.588929
//    10    44.728112   0.547490      99.132280
//    11    19.195898   0.280443      53.972800
//    12    10.077250   0.187800      37.989112
//   year: HHveAdj 462.471272, HCveAdj 1050.740783
// Setpoint correction, h = (HHtrAdj[Feb] + HHveAdj[Feb]) / 124.3, c = h/2:
//   forfaitary h = 1.140429, fIntSetHAdj = 0.911258, deltaTIntSetHEquiv = 1.331129
//   detailed   h = 0.984548, fIntSetHAdj = 0.920992, deltaTIntSetHEquiv = 1.185120
//
// Dynamics (dwelling, heavy construction; use function woning: 10 h night setback, no weekend
// or cooling setback):
//   Cm = 450 × 124.3 = 55935 kJ/K = 15537.5 Wh/K
//   forfaitary tauH = 15537.5 / (103.216 + 38.539273) = 15537.5 / 141.755273 = 109.607916 h
//              tauC = 15537.5 / (109.709091 + 144.292035) = 15537.5 / 254.001126 = 61.170989 h
//   detailed   tauH = 15537.5 / 122.379273 = 126.961859 h, tauC = 15537.5 / 237.766944 = 65.347603 h
//   AHredNight = (14 + 10 (1 - 0.5 x + 0.075 x²)) / 24 with x = 10 / tauH:
//     forfaitary 0.981252972, detailed 0.983784739; AHredWknd = ACred = 1
// Monthly heat transfer, MJ (with the unrounded coefficients and fIntSetHAdj):
//   QHtr[m] = HHtrAdj[m] × fIntSetHAdj × AHredNight × (20 - Te) × tMaand
//   QHve[m] = HHveAdj[m] × fIntSetHAdj × AHredNight × (20 - Te) × tMaand (a dwelling: setback too)
//   QCtr[m] = HCtrAdj[m] × (24 - Te) × tMaand, QCve likewise
//                 QHtr Jan / year        QHve Jan / year        QCtr year   QCve year
//     forfaitary  4284.1384 / 28150.4923  1606.0186 / 10400.7125  44798.6780  30953.3211
//     detailed    3514.5134 / 23370.8190  1627.3619 / 10538.9333  36809.8458  30953.3211
// Internal heat: (1.8 × 124.3 + 230) W = 453.74 W: Jan 1215.2972 MJ, year 14309.14464 MJ.
// Net demand, months 1..12; gains Qint + QHsol, Qint + QCsol with the solar gains of
// test_solar_chain.cpp (QHsol Jan 952.995210, Jul 2994.454398, year 25626.135628):
//   aH = tauH / 15 + 1, γ = QHgn / (QHtr + QHve), nHgn = (1 - γ^aH) / (1 - γ^(aH+1)),
//   QHnd = QHht - nHgn × QHgn, rounded (the closest call: September detailed 0.489 -> 0)
//   January: QHht 5890.1570 / 5141.8753, QHgn 2168.2924, γ 0.368121 / 0.421693,
//            nHgn 0.999843 / 0.999837
//   July:    QHht 923.1262 / 832.9622, QHgn 4209.7516, γ 4.560321 / 5.053952,
//            nHgn 0.219282 / 0.197865
//     forfaitary 3722 2331 1583 165 5 0 0 0 3 232 2121 3452     year 13614
//     detailed   2974 1756 1047 48 1 0 0 0 0 84 1599 2768       year 10277
//   cooling: aC = tauC / 15 + 1, γ = QCgn / (QCtr + QCve), nCls = (1 - γ^-aC) / (1 - γ^-(aC+1)),
//   QCnd = QCgn - nCls × QCht (ACred 1); July γ 0.999560 / 1.067807, nCls 0.835290 / 0.868960
//     forfaitary 3 7 34 236 344 605 738 931 163 50 5 2           year 3118
//     detailed   4 10 51 320 417 704 836 1052 192 62 7 3         year 3658
// Hand estimate of the heating demand (flat rate): from October to April the losses come to
// 31 200 MJ (about 127 W/K over 20 - Te) against 10 600 MJ of sun and 8 300 MJ of internal
// heat; at a utilisation near 0.9 some 17 000 MJ of that is used, leaving about 14 000 MJ; in
// the summer months the gains are two to five times the losses and little demand is left. The
// chain gives 13 614 MJ (detailed thermal bridges 10 277 MJ): inside the 8 000 - 20 000 MJ
// one expects for a terraced house of 125 m² with Rc 3.5 and balanced ventilation with heat
// recovery, in the lower half because of the 0.95 recovery and 14.8 m² of glass facing south.
//
// Tolerances: U-values and areas exact (rounded or sums of decimals, compared to 1e-9);
// coefficients in W/K and flows in dm³/s to 1e-5 (the table carries 6 decimals); factors to 1e-6;
// time constants to 1e-5 h; monthly heat in MJ to 1e-3 (4 decimals); demands exact (whole MJ).

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>

#include "calc/driver.h"
#include "model/project.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

constexpr double Exact = 1e-9;
constexpr double WK = 1e-5;
constexpr double Factor = 1e-6;

constexpr std::array<double, 13> LSforf = {0, 15.525517, 15.936000, 16.341818, 17.131963, 18.800748, 20.772000,
                                           22.429091, 22.429091, 19.608511, 18.091034, 16.420465, 15.750000};
constexpr std::array<double, 13> LSdet = {0, 7.910897, 8.520000, 9.122182, 10.294654, 12.770916, 15.696000,
                                          18.154909, 18.154909, 13.969532, 11.717793, 9.238884, 8.244000};
constexpr std::array<double, 13> QveSpuiC = {0, 9.165385, 15.548438, 12.812844, 27.402681, 54.758625, 63.877273,
                                             72.084056, 68.436597, 64.789138, 44.728112, 19.195898, 10.077250};
constexpr std::array<double, 13> BCveWtwCorr = {0, 0.177507, 0.244653, 0.213591, 0.365959, 0.654613, 0.721300,
                                                0.772727, 0.719527, 0.756826, 0.547490, 0.280443, 0.187800};
constexpr std::array<double, 13> HCveAdj = {0, 36.336221, 47.646449, 42.678157, 68.471395, 116.990683, 131.599348,
                                            144.292035, 137.043374, 134.588929, 99.132280, 53.972800, 37.989112};

constexpr std::array<double, 13> QHndForf = {13614, 3722, 2331, 1583, 165, 5, 0, 0, 0, 3, 232, 2121, 3452};
constexpr std::array<double, 13> QHndDet = {10277, 2974, 1756, 1047, 48, 1, 0, 0, 0, 0, 84, 1599, 2768};
constexpr std::array<double, 13> QCndForf = {3118, 3, 7, 34, 236, 344, 605, 738, 931, 163, 50, 5, 2};
constexpr std::array<double, 13> QCndDet = {3658, 4, 10, 51, 320, 417, 704, 836, 1052, 192, 62, 7, 3};

struct Methode {
    bool forfaitair;
    double LDvoor, LDdak, LDachter, LDzone;
    const std::array<double, 13>* LS;
    double HHtrJaar;
    double fIntSetHAdj, deltaTIntSetHEquiv;
    double tauH, tauC, aNight;
    double QHtrJan, QHtrJaar, QHveJan, QHveJaar, QCtrJaar;
    const std::array<double, 13>* QHnd;
    const std::array<double, 13>* QCnd;
    double nHgnJan, nHgnJul, nClsJul;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Methode& m, std::ostream* out) { *out << (m.forfaitair ? "forfaitair" : "gedetailleerd"); }

const Methode Methoden[] = {
    {true, 27.936, 25.156, 34.188, 87.28, &LSforf, 1266.59624, 0.911258, 1.331129, 109.607916, 61.170989,
     0.981252972, 4284.1384, 28150.4923, 1606.0186, 10400.7125, 44798.6780, &QHndForf, &QCndForf, 0.999843,
     0.219282, 0.835290},
    {false, 25.316, 18.936, 31.068, 75.32, &LSdet, 1047.63468, 0.920992, 1.185120, 126.961859, 65.347603,
     0.983784739, 3514.5134, 23370.8190, 1627.3619, 10538.9333, 36809.8458, &QHndDet, &QCndDet, 0.999837,
     0.197865, 0.868960},
};

class Tussenwoning : public ::testing::TestWithParam<Methode> {
protected:
    void SetUp() override {
        project = MaakTussenwoning(GetParam().forfaitair);
        RekenProject(*project);
    }
    TRekenzone& Zone() { return *project->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TScheidingsConstructieData& Scheiding(int i) { return *Zone().TransmissieData->SchConstrLijst->Item(i); }

    std::unique_ptr<TProjectData> project;
};

TEST_P(Tussenwoning, UWaarden) {
    EXPECT_NEAR(Scheiding(0).DichteDelen->Item(0)->U, 0.12, Exact);
    EXPECT_NEAR(Scheiding(1).DichteDelen->Item(0)->U, 0.27, Exact);
    for (int i : {2, 3, 4, 5}) EXPECT_NEAR(Scheiding(i).DichteDelen->Item(0)->U, 0.27, Exact) << i;
    EXPECT_NEAR(Scheiding(6).DichteDelen->Item(0)->U, 4.76, Exact);
    // Windows keep their own value.
    EXPECT_EQ(Scheiding(2).TransparanteDelen->Item(0)->U, 1.8);
    // The crawl-space height only counts towards the crawl space.
    EXPECT_EQ(Scheiding(0).DichteDelen->Item(0)->Hkr, 0.5);
}

TEST_P(Tussenwoning, DirecteTransmissie) {
    const Methode& m = GetParam();
    EXPECT_EQ(Scheiding(0).LD, 0.0);
    EXPECT_NEAR(Scheiding(1).LD, m.LDdak, WK);
    EXPECT_NEAR(Scheiding(2).LD, m.LDvoor, WK);
    EXPECT_NEAR(Scheiding(4).LD, m.LDachter, WK);
    EXPECT_NEAR(Zone().TransmissieData->LD, m.LDzone, WK);
}

TEST_P(Tussenwoning, GrondEnTotaleTransmissie) {
    const Methode& m = GetParam();
    const TTransmissieData& t = *Zone().TransmissieData;
    for (int maand = 1; maand <= 12; ++maand) {
        EXPECT_NEAR(t.LSverw[maand], (*m.LS)[maand], WK) << maand;
        EXPECT_NEAR(t.LSkoel[maand], (*m.LS)[maand], WK) << maand;
        EXPECT_NEAR(t.HHtrAdj[maand], (*m.LS)[maand] + m.LDzone, WK) << maand;
        EXPECT_NEAR(t.HCtrAdj[maand], (*m.LS)[maand] + m.LDzone, WK) << maand;
        EXPECT_EQ(Scheiding(2).LSverw[maand], 0.0);
    }
    // The ground values keep a year entry of 0; the totals sum their months.
    EXPECT_EQ(t.LSverw[0], 0.0);
    EXPECT_EQ(Scheiding(0).LSverw[0], 0.0);
    EXPECT_NEAR(t.HHtrAdj[0], m.HHtrJaar, 1e-4);
    EXPECT_NEAR(t.HCtrAdj[0], m.HHtrJaar, 1e-4);
    // No unheated spaces: nothing through them.
    EXPECT_EQ(t.HUverw[0], 0.0);
    EXPECT_EQ(Scheiding(4).ReductiefactorBverw[1], 0.0);
}

TEST_P(Tussenwoning, VerliesOppervlak) {
    EXPECT_NEAR(Scheiding(0).fLs, 0.7, Exact);
    EXPECT_NEAR(Scheiding(1).fLs, 1.0, Exact);
    EXPECT_NEAR(Zone().TransmissieData->ALs, 156.94, Exact);
    EXPECT_NEAR(project->ALsWoon, 156.94, Exact);
    EXPECT_EQ(project->ALsUbouw, 0.0);
    EXPECT_NEAR(project->Alse, 170.8, Exact);
}

TEST_P(Tussenwoning, Setpoints) {
    const Methode& m = GetParam();
    const TTransmissieData& t = *Zone().TransmissieData;
    EXPECT_EQ(t.TIntSetH, 20.0);
    EXPECT_EQ(t.TIntSetC, 24.0);
    EXPECT_NEAR(t.fIntSetHAdj, m.fIntSetHAdj, Factor);
    EXPECT_NEAR(t.deltaTIntSetHEquiv, m.deltaTIntSetHEquiv, Factor);
    EXPECT_NEAR(Zone().Nwoon, 1.0, Exact);
}

TEST_P(Tussenwoning, Luchtdebieten) {
    const TVentilatieData& v = *Zone().VentilatieData;
    const TVentilatieSysteemData& s = *project->VentSysLijst->Item(0);
    EXPECT_EQ(s.VentLevering, vlWoon_0);
    EXPECT_NEAR(v.qvgSpec, 0.43, Exact);
    EXPECT_NEAR(v.fT, 0.8, Exact);
    EXPECT_NEAR(s.fT, 0.8, Exact);
    EXPECT_NEAR(s.fkan, 1.02, Exact);
    EXPECT_EQ(v.fwind, 1.0);
    EXPECT_EQ(v.ftype2, 1.0);
    EXPECT_EQ(v.ftype, 1.0);
    EXPECT_EQ(v.fjaar, 0.7);
    EXPECT_NEAR(v.qv10Spec, 0.7, Exact);
    EXPECT_NEAR(v.qvRefEis, 35.0, Exact);
    EXPECT_NEAR(v.qvRef, 54.51798, WK);
    EXPECT_NEAR(v.qveInst1d, 54.51798, WK);
    EXPECT_EQ(v.qveInst1a, 0.0);
    EXPECT_NEAR(v.qvInst, 54.51798, WK);
    EXPECT_NEAR(s.qveInst1d, 54.51798, WK);
    EXPECT_NEAR(v.qveInf, 13.007995, WK);
    for (int maand = 1; maand <= 12; ++maand) {
        EXPECT_NEAR(v.qveSysH[maand], 43.614384, WK) << maand;
        EXPECT_NEAR(v.qveSysC[maand], 43.614384, WK) << maand;
        EXPECT_NEAR(v.qveSpuiH[maand], 8.25352, WK) << maand;
        EXPECT_NEAR(v.qveSpuiC[maand], QveSpuiC[maand], WK) << maand;
        EXPECT_NEAR(s.qveSysH[maand], 43.614384, WK) << maand;
    }
    EXPECT_NEAR(v.qveSysH[0], 12 * 43.614384, 12 * WK);
}

TEST_P(Tussenwoning, VentilatieWarmteoverdracht) {
    const TVentilatieData& v = *Zone().VentilatieData;
    EXPECT_NEAR(project->VentSysLijst->Item(0)->nWTW, 0.95, Exact);
    EXPECT_NEAR(v.fpreMech, 1.0, Exact);
    EXPECT_EQ(v.fnat, 0.0);
    EXPECT_EQ(v.frecirc, 0.0);
    for (int maand = 1; maand <= 12; ++maand) {
        EXPECT_NEAR(v.bHve_WTW_OngeCorr[maand], 0.24, Factor) << maand;
        EXPECT_NEAR(v.bHve_WTW_Corr[maand], 0.24, Factor) << maand;
        EXPECT_NEAR(v.bCve_WTW_Corr[maand], BCveWtwCorr[maand], Factor) << maand;
        EXPECT_NEAR(v.fveMechH[maand], 0.24, Factor) << maand;
        EXPECT_NEAR(v.fveMechC[maand], BCveWtwCorr[maand], Factor) << maand;
        EXPECT_EQ(v.fveNatH[maand], 0.0);
        EXPECT_EQ(v.fveInfH[maand], 1.0);
        EXPECT_NEAR(v.qvemnH[maand], 31.728967, WK) << maand;
        EXPECT_NEAR(v.HHveAdj[maand], 38.539273, WK) << maand;
        EXPECT_NEAR(v.HCveAdj[maand], HCveAdj[maand], WK) << maand;
    }
    EXPECT_NEAR(v.HHveAdj[0], 462.471272, 1e-4);
    EXPECT_NEAR(v.HCveAdj[0], 1050.740783, 1e-4);
    // The heating air-handling mix with heat recovery equals its b (no unit in use).
    EXPECT_NEAR(Zone().VerwarmingData->LBK->bHVEMechAHU[1], 0.24, Factor);
    // The air-handling flows take this calculation's mechanical share.
    EXPECT_NEAR(Zone().VerwarmingData->LBK->qHAHUVeMn[1], 43.614384, WK);
}

TEST_P(Tussenwoning, Dynamiek) {
    const Methode& m = GetParam();
    const TThermischeCapaciteitData& c = *Zone().ThermCapaciteitData;
    const TTransmissieData& t = *Zone().TransmissieData;
    EXPECT_NEAR(c.Cm, 55935, 1e-9);
    EXPECT_NEAR(c.tauH, m.tauH, 1e-5);
    EXPECT_NEAR(c.tauC, m.tauC, 1e-5);
    for (int i = 0; i <= 12; ++i) {
        EXPECT_NEAR(t.AHredNight[i], m.aNight, 1e-8) << i;
        EXPECT_EQ(t.AHredWknd[i], 1.0) << i;
        EXPECT_EQ(t.ACred[i], 1.0) << i;
    }
}

TEST_P(Tussenwoning, MaandelijkseWarmteoverdracht) {
    const Methode& m = GetParam();
    const TTransmissieData& t = *Zone().TransmissieData;
    const TVentilatieData& v = *Zone().VentilatieData;
    constexpr double MJ = 1e-3;
    EXPECT_NEAR(t.QHtr[1], m.QHtrJan, MJ);
    EXPECT_NEAR(t.QHtr[0], m.QHtrJaar, MJ);
    EXPECT_NEAR(v.QHve[1], m.QHveJan, MJ);
    EXPECT_NEAR(v.QHve[0], m.QHveJaar, MJ);
    EXPECT_NEAR(t.QCtr[0], m.QCtrJaar, MJ);
    EXPECT_NEAR(v.QCve[0], 30953.3211, MJ);
    const TMaandWaarden& qint = Zone().InterneWarmteData->Qint;
    EXPECT_NEAR(qint[1], 1215.297216, 1e-6);
    EXPECT_NEAR(qint[0], 14309.14464, 1e-6);
}

TEST_P(Tussenwoning, NettoBehoefte) {
    const Methode& m = GetParam();
    const TVerwarmingData& h = *Zone().VerwarmingData;
    const TKoelingData& k = *Zone().KoelingData;
    const TThermischeCapaciteitData& c = *Zone().ThermCapaciteitData;
    EXPECT_NEAR(h.QHgn[1], 2168.292426, 1e-5);
    EXPECT_NEAR(h.QHgn[0], 39935.280268, 1e-5);
    EXPECT_NEAR(c.nHgn[1], m.nHgnJan, 1e-6);
    EXPECT_NEAR(c.nHgn[7], m.nHgnJul, 1e-6);
    EXPECT_NEAR(c.nCls[7], m.nClsJul, 1e-6);
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(h.QHnd[i], (*m.QHnd)[i]) << i;
        EXPECT_EQ(k.QCnd[i], (*m.QCnd)[i]) << i;
        // No air-handling units: the shares follow the zone's own demands.
        const double totaal = (*m.QHnd)[i] + (*m.QCnd)[i];
        EXPECT_NEAR(h.fHnd[i], (*m.QHnd)[i] / totaal, 1e-12) << i;
        EXPECT_NEAR(k.fCnd[i], (*m.QCnd)[i] / totaal, 1e-12) << i;
    }
    EXPECT_EQ(h.LBK->QHnd[0], 0.0);
    EXPECT_EQ(k.LBK->QCSensAhuNd[0], 0.0);
    // The year of the gain ratios and utilisation factors stays empty.
    EXPECT_EQ(c.nHgn[0], 0.0);
    EXPECT_EQ(c.GammaC[0], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Methoden, Tussenwoning, ::testing::ValuesIn(Methoden),
                         [](const auto& info) { return info.param.forfaitair ? "Forfaitair" : "Gedetailleerd"; });

}  // namespace
}  // namespace ravelo
