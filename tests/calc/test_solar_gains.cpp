// Solar gains through the envelope, unheated spaces and sunspaces, worked out by hand.
//
// Common to the window cases: a south window, vertical, 2 m², U 1.65, frame fraction 0.3:
//   ASolH = FShGlH × gGl × (1 - FF) × A = 1 × 0.6 × 0.7 × 2 = 0.84
//   fi_r  = A × 0.04 × U × 4.5 × 11 = 2 × 0.04 × 1.65 × 49.5 = 6.534 W, Fr 0.5 (vertical)
//   fi_HSol[m] = FShObH × ASolH × Isol[m] - Fr × fi_r, Isol 90° south: Jan 56.1, Jul 119.2
//
// Tolerances: areas, factors and heat flows in W are sums and products of short decimals, compared
// to 1e-9; monthly heat in MJ and the sunspace quantities (powers with a fractional exponent) are
// worked to 6 significant decimals, compared to 1e-6 relative or 1e-5 absolute as stated.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "calc/climate.h"
#include "calc/driver.h"
#include "calc/solar_gains.h"
#include "model/project.h"
#include "support/xml_helpers.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

constexpr double Exact = 1e-9;
constexpr double MJ = 1e-5;

TEST(Zonweringsfractie, ByTiltOrientationAndKind) {
    struct Case {
        const char* naam;
        int helling, orientatie;
        bool automatisch;
        double e;
    };
    const Case cases[] = {
        {"vertical south, automatic", 90, orZuid_4, true, 0.9},
        {"vertical south, manual", 90, orZuid_4, false, 0.6},
        {"vertical north", 90, orNoord_0, true, 0.0},
        {"horizontal", 0, orNoord_0, false, 0.76},
        {"45° east, automatic", 45, orOost_2, true, 0.9},
        {"45° east, manual", 45, orOost_2, false, 0.7},
        // 0.76 + (0.35 - 0.76) × 30 / 45
        {"30° north, manual", 30, orNoord_0, false, 0.486666666667},
        // 0.83 + (0.45 - 0.83) × 15 / 45
        {"60° north-east, automatic", 60, orNoordOost_1, true, 0.703333333333},
        // 0.5 + (0 - 0.5) × 30 / 90
        {"120° west, manual", 120, orWest_6, false, 0.333333333333},
        {"facing down", 180, orZuid_4, true, 0.0},
        {"negative tilt", -5, orZuid_4, true, 0.0},
        {"beyond facing down", 200, orZuid_4, true, 0.0},
        {"unknown orientation, 45°", 45, 9, true, 0.0},
        {"unknown orientation, horizontal", 0, 9, true, 0.76},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Zonweringsfractie(c.helling, c.orientatie, c.automatisch), c.e, 1e-11) << c.naam;
}

TEST(SerreBenuttingsfactor, ByGainRatio) {
    // a = 1 + 8/15 = 23/15; (1 - γ^a) / (1 - γ^(a+1)).
    struct Case {
        double gamma, n;
    };
    const Case cases[] = {
        {0.0, 1.0},
        {1.0, 0.6052631578947368},  // a / (a + 1) = 23 / 38
        {0.5, 0.7911914946},        // (1 - 0.345486) / (1 - 0.172743)
        {2.0, 0.3955957473},
        {0.25, 0.9077303850},
        {-0.5, -2.0},               // a negative ratio gives its reciprocal
    };
    for (const Case& c : cases) EXPECT_NEAR(SerreBenuttingsfactor(c.gamma), c.n, 1e-10) << c.gamma;
}

// A dwelling whose one calculation zone has the partitions a test gives it; calculated up to and
// including the transmission step.
struct Woning {
    explicit Woning(bool koudebruggenForfaitair = true) : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        p->KoudebruggenForfaitair = koudebruggenForfaitair;
        Zone().GebrFuncLijst->Item(0)->Ag = 100;
        T().SchConstrLijst->Clear();
    }
    TRekenzone& Zone() { return *p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }
    TTransmissieData& T() { return *Zone().TransmissieData; }
    // South-facing parts.
    static TTransparantDeel& Raam(TScheidingsConstructieData& s, double a, double u, double gGl, double ff) {
        TTransparantDeel& r = Transparant(s, a, u);
        r.gGl = gGl;
        r.FF = ff;
        r.Orientatie = orZuid_4;
        return r;
    }
    static TDichtDeel& Wand(TScheidingsConstructieData& s, double a, double rc) {
        TDichtDeel& d = Dicht(s, a, rc);
        d.Orientatie = orZuid_4;
        return d;
    }
    void Reken() {
        RekenOpties opties;
        opties.totEnMetStap = 6;  // up to and including the transmission
        RekenProject(*p, opties);
    }
    std::string Xml() const { return test::DocumentOf(*p); }
    std::unique_ptr<TProjectData> p;
};

TEST(Zonnewinsten, WindowFactorsAndMonthlyHeatFlow) {
    // Isol in January: tilt 3° 26.8 + 20.2 × 3/30 = 28.82; 80° 58 - 1.9 × 20/30 = 56.733333;
    // 120° 56.1 - 24.8 × 30/45 = 39.566667. Obstruction minimal, south: class 0 0.9, class 1 0.9,
    // class 6 1, class 8 0.75.
    struct Case {
        const char* naam;
        double gGl;
        TZonwering zonwering;
        int helling;
        double gGlNa, fshglc, asolh, asolc, fr, fiHJan, fiCJan;
    };
    const Case cases[] = {
        // 0.9 × 0.84 × 56.1 - 3.267; cooling 1 × 0.84 × 56.1 - 3.267
        {"no shading", 0.6, zwGeen_0, 90, 0.6, 1.0, 0.84, 0.84, 0.5, 39.1446, 43.857},
        // e 0.9: FShGlC = 1 - 0.7 × 0.9; ASolC = 2 × 0.6 × 0.37 × 0.7 = 0.3108; 0.3108 × 56.1 - 3.267
        {"automatic shading", 0.6, zwAutomatisch_1, 90, 0.6, 0.37, 0.84, 0.3108, 0.5, 39.1446, 14.16888},
        // e 0.6: FShGlC = 1 - 0.42; ASolC 0.4872
        {"manual shading", 0.6, zwHandmatig_2, 90, 0.6, 0.58, 0.84, 0.4872, 0.5, 39.1446, 24.06492},
        {"gGl 0.63 is truncated to 0.6", 0.63, zwGeen_0, 90, 0.6, 1.0, 0.84, 0.84, 0.5, 39.1446, 43.857},
        // 0.3 / 0.05 counts as 6: ASolH 0.42; 0.9 × 0.42 × 56.1 - 3.267
        {"gGl 0.3 stays", 0.3, zwGeen_0, 90, 0.3, 1.0, 0.42, 0.42, 0.5, 17.9388, 20.295},
        {"gGl below 0.005 with shading", 0.004, zwAutomatisch_1, 90, 0.0, 0.0, 0.0, 0.0, 0.5, -3.267, -3.267},
        // Fr 1: 1 × 0.84 × 28.82 - 6.534
        {"roof window at 3°", 0.6, zwGeen_0, 3, 0.6, 1.0, 0.84, 0.84, 1.0, 17.6748, 17.6748},
        {"roof window at 5°", 0.6, zwGeen_0, 5, 0.6, 1.0, 0.84, 0.84, 1.0, 0.84 * (26.8 + 20.2 / 6) - 6.534,
         0.84 * (26.8 + 20.2 / 6) - 6.534},
        // Still class 6 (obstruction 1), but Fr 0.75: 0.75 × 6.534 = 4.9005; Isol 26.8 + 20.2 × 6/30 = 30.84
        {"roof window at 6°", 0.6, zwGeen_0, 6, 0.6, 1.0, 0.84, 0.84, 0.75, 0.84 * 30.84 - 4.9005,
         0.84 * 30.84 - 4.9005},
        // Class 1 (0.9), Fr 0.5: 0.9 × 0.84 × 56.733333 - 3.267 = 39.6234
        {"roof window at 80°", 0.6, zwGeen_0, 80, 0.6, 1.0, 0.84, 0.84, 0.5, 0.9 * 0.84 * (58 - 1.9 * 20 / 30) - 3.267,
         0.84 * (58 - 1.9 * 20 / 30) - 3.267},
        // Class 8 (0.75), Fr 0: 0.75 × 0.84 × 39.566667 = 24.927
        {"facing down at 120°", 0.6, zwGeen_0, 120, 0.6, 1.0, 0.84, 0.84, 0.0, 0.75 * 0.84 * (56.1 - 24.8 * 30 / 45),
         0.84 * (56.1 - 24.8 * 30 / 45)},
    };
    for (const Case& c : cases) {
        Woning w;
        TTransparantDeel& raam = Woning::Raam(Scheiding(w.T(), bgZuid_4), 2, 1.65, c.gGl, 0.3);
        raam.Hellingshoek = c.helling;
        raam.Zonwering = c.zonwering;
        w.Reken();
        EXPECT_NEAR(raam.gGl, c.gGlNa, Exact) << c.naam;
        EXPECT_EQ(raam.FShGlH, 1.0) << c.naam;
        EXPECT_NEAR(raam.FShGlC, c.fshglc, Exact) << c.naam;
        EXPECT_NEAR(raam.ASolH, c.asolh, Exact) << c.naam;
        EXPECT_NEAR(raam.ASolC, c.asolc, Exact) << c.naam;
        EXPECT_NEAR(raam.fi_r, 6.534, Exact) << c.naam;
        EXPECT_EQ(raam.Fr, c.fr) << c.naam;
        EXPECT_NEAR(raam.fi_HSol[1], c.fiHJan, Exact) << c.naam;
        EXPECT_NEAR(raam.fi_CSol[1], c.fiCJan, Exact) << c.naam;
    }
}

TEST(Zonnewinsten, SouthWindowBehindEachObstructionType) {
    // FShObH / FShObC of a vertical south window; ASolH = ASolC = 0.84, Fr × fi_r = 3.267:
    //   fi_HSol[Jan] = FShObH × 47.124 - 3.267, fi_CSol[Jan] = FShObC × 47.124 - 3.267,
    //   fi_HSol[Jul] = FShObH × 100.128 - 3.267 (Isol Jul 119.2).
    struct Case {
        const char* naam;
        TTypeBelemmering type;
        std::function<void(TBelemmeringsData&)> elementen;
        double h, c;
    };
    const auto geen = [](TBelemmeringsData&) {};
    const Case cases[] = {
        {"minimal", tbAMinimaal_0, geen, 0.9, 1.0},
        {"opposite, Hb 7/10", tbBConstanteHoogte_1,
         [](TBelemmeringsData& b) {
             b.OverstaandeBelem->Afstand = 10;
             b.OverstaandeBelem->Hoogte = 7;
         },
         0.7, 1.0},
        {"overhang, Hb 0.7", tbCOverstek_2,
         [](TBelemmeringsData& b) {
             b.Overstek->Afstand = 1;
             b.Overstek->Hoogteverschil = 0.7;
         },
         0.75, 0.85},
        {"left side, Bb 0.5", tbDZijbelemmering_3,
         [](TBelemmeringsData& b) {
             b.ZijbelemLinks->Aanwezig = true;
             b.ZijbelemLinks->Afstand = 1;
             b.ZijbelemLinks->Breedte = 2;
         },
         0.7, 0.9},
        {"full", tbEVolledig_4, geen, 0.5, 0.6},
        {"most unfavourable", tbMeestOngunstig_5, geen, 0.5, 1.0},
        {"own-values type without elements", tbEigenWaarden_6, geen, 0.9, 1.0},
    };
    for (const Case& c : cases) {
        Woning w;
        TTransparantDeel& raam = Woning::Raam(Scheiding(w.T(), bgZuid_4), 2, 1.65, 0.6, 0.3);
        raam.BelemmeringsData->SetTypeBelemmering(c.type);
        c.elementen(*raam.BelemmeringsData);
        w.Reken();
        const double fiH = c.h * 47.124 - 3.267;
        const double fiC = c.c * 47.124 - 3.267;
        EXPECT_NEAR(raam.BelemmeringsData->FShObH, c.h, Exact) << c.naam;
        EXPECT_NEAR(raam.BelemmeringsData->FShObC, c.c, Exact) << c.naam;
        EXPECT_NEAR(raam.fi_HSol[1], fiH, Exact) << c.naam;
        EXPECT_NEAR(raam.fi_CSol[1], fiC, Exact) << c.naam;
        EXPECT_NEAR(raam.fi_HSol[7], c.h * 100.128 - 3.267, Exact) << c.naam;
        // The zone's gain in January, MJ.
        EXPECT_NEAR(w.T().QHsol[1], fiH * 2.6784, MJ) << c.naam;
        EXPECT_NEAR(w.T().QCsol[1], fiC * 2.6784, MJ) << c.naam;
    }

    // Own values stand.
    Woning w;
    TTransparantDeel& raam = Woning::Raam(Scheiding(w.T(), bgZuid_4), 2, 1.65, 0.6, 0.3);
    raam.BelemmeringsData->InvoerType = itEigenWaarden_2;
    raam.BelemmeringsData->FShObH = 0.42;
    raam.BelemmeringsData->FShObC = 0.33;
    w.Reken();
    EXPECT_EQ(raam.BelemmeringsData->FShObH, 0.42);
    EXPECT_EQ(raam.BelemmeringsData->FShObC, 0.33);
    EXPECT_NEAR(raam.fi_HSol[1], 0.42 * 47.124 - 3.267, Exact);
}

TEST(Zonnewinsten, OpaquePartsAndPassiveSolarElements) {
    // A south facade of 10 m², Rc 3.5: U = 1 / 3.67 = 0.27.
    //   plain: ASolH = ASolC = 0.8 × 0.04 × 0.27 × 10 = 0.0864
    //   passive element, Re 2.5, gGl 0.7, FF 0.2: f = 2.5 × 0.27 × 0.7 × 0.8 = 0.378,
    //     ASolH = 0.378 × 0.8 × 10 = 3.024; automatic shading e 0.9:
    //     FShGlC = (0.7 × 0.1 + 0.9 × 0.21) / 0.7 = 0.37, ASolC = 10 × 0.378 × 0.37 × 0.8 = 1.11888
    //   fi_r = 10 × 0.04 × 0.27 × 49.5 = 5.346, Fr 0.5; FShObH 0.9, FShObC 1.
    struct Case {
        const char* naam;
        bool passief;
        double gGl;
        TZonwering zonwering;
        double fshglc, asolh, asolc;
    };
    const Case cases[] = {
        {"plain wall", false, 0, zwGeen_0, 0, 0.0864, 0.0864},
        {"passive element, no shading", true, 0.7, zwGeen_0, 1.0, 3.024, 3.024},
        {"passive element, automatic shading", true, 0.7, zwAutomatisch_1, 0.37, 3.024, 1.11888},
        {"passive element without transmittance, shaded", true, 0.0, zwAutomatisch_1, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Woning w;
        TDichtDeel& wand = Woning::Wand(Scheiding(w.T(), bgZuid_4), 10, 3.5);
        if (c.passief) {
            wand.SetPassiefZonSysteem(true);
            TPassiefZonneEnergieDeel& p = *wand.PassiefZonneEnergieDeel;
            p.Re = 2.5;
            p.gGl = c.gGl;
            p.FF = 0.2;
            p.Zonwering = c.zonwering;
        }
        w.Reken();
        EXPECT_NEAR(wand.U, 0.27, Exact) << c.naam;
        EXPECT_NEAR(wand.ASolH, c.asolh, Exact) << c.naam;
        EXPECT_NEAR(wand.ASolC, c.asolc, Exact) << c.naam;
        if (c.passief) {
            EXPECT_EQ(wand.PassiefZonneEnergieDeel->FShGlH, 1.0) << c.naam;
            EXPECT_NEAR(wand.PassiefZonneEnergieDeel->FShGlC, c.fshglc, Exact) << c.naam;
        }
        EXPECT_NEAR(wand.fi_r, 5.346, Exact) << c.naam;
        EXPECT_EQ(wand.Fr, 0.5) << c.naam;
        EXPECT_NEAR(wand.fi_HSol[1], 0.9 * c.asolh * 56.1 - 2.673, Exact) << c.naam;
        EXPECT_NEAR(wand.fi_CSol[1], c.asolc * 56.1 - 2.673, Exact) << c.naam;
    }
}

TEST(Zonnewinsten, PartitionAndZoneTotals) {
    // A south facade with the 2 m² window, a ground floor and a partition to an unheated space;
    // only the facade gains. Year entries are the sums of the months.
    Woning w;
    TScheidingsConstructieData& gevel = Scheiding(w.T(), bgZuid_4);
    TTransparantDeel& raam = Woning::Raam(gevel, 2, 1.65, 0.6, 0.3);
    TScheidingsConstructieData& vloer = Scheiding(w.T(), bgGrond_11);
    TDichtDeel& vloerdeel = Woning::Wand(vloer, 50, 3.5);
    TTransparantDeel& vloerraam = Woning::Raam(vloer, 1, 1.0, 0.6, 0.3);
    TScheidingsConstructieData& naarAOR = Scheiding(w.T(), bgAORgevel_16);
    TTransparantDeel& binnenraam = Woning::Raam(naarAOR, 1, 1.0, 0.6, 0.3);
    // Values of an earlier calculation that no longer apply.
    vloerdeel.fi_HSol[1] = 99;
    vloerdeel.BelemmeringsData->FShObH = 0.5;
    vloerraam.Isol[1] = 99;
    binnenraam.fi_CSol[3] = 99;
    naarAOR.fi_SolW[2] = 5;
    naarAOR.nHGnSs[2] = 5;
    w.Reken();

    for (TConstructieDeel* deel : {static_cast<TConstructieDeel*>(&vloerdeel), static_cast<TConstructieDeel*>(&vloerraam),
                                   static_cast<TConstructieDeel*>(&binnenraam)}) {
        EXPECT_EQ(deel->ASolH, 0.0);
        EXPECT_EQ(deel->ASolC, 0.0);
        EXPECT_EQ(deel->BelemmeringsData->FShObH, 0.0);
        EXPECT_EQ(deel->BelemmeringsData->FShObC, 0.0);
        for (int m = 0; m <= 12; ++m) {
            EXPECT_EQ(deel->fi_HSol[m], 0.0) << m;
            EXPECT_EQ(deel->fi_CSol[m], 0.0) << m;
            EXPECT_EQ(deel->Isol[m], 0.0) << m;
        }
    }
    EXPECT_EQ(naarAOR.fi_SolW[2], 0.0);
    EXPECT_EQ(naarAOR.nHGnSs[2], 0.0);

    double somH = 0.0;
    double somC = 0.0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(gevel.QHSol[m], raam.fi_HSol[m] * tMaand[m], 1e-9) << m;
        EXPECT_NEAR(w.T().QHsol[m], gevel.QHSol[m], 1e-9) << m;
        EXPECT_NEAR(w.T().QCsol[m], gevel.QCSol[m], 1e-9) << m;
        EXPECT_EQ(vloer.QHSol[m], 0.0) << m;
        somH += gevel.QHSol[m];
        somC += gevel.QCSol[m];
    }
    EXPECT_NEAR(gevel.QHSol[0], somH, 1e-9);
    EXPECT_NEAR(w.T().QHsol[0], somH, 1e-9);
    EXPECT_NEAR(w.T().QCsol[0], somC, 1e-9);
    // Year entries of a part: sums of the months. January: 39.1446 × 2.6784 = 104.844897 MJ.
    EXPECT_NEAR(w.T().QHsol[1], 104.844897, MJ);
    double somFi = 0.0;
    for (int m = 1; m <= 12; ++m) somFi += raam.fi_HSol[m];
    EXPECT_NEAR(raam.fi_HSol[0], somFi, 1e-9);
}

TEST(Zonnewinsten, UnheatedSpaceGainsStayWithTheSpace) {
    // An unheated space with the 2 m² south window: its partition gains 39.1446 W in January, the
    // space itself collects no zone gains.
    Woning w;
    TAORuimteData& aor = *w.p->AORuimteLijst->Add();
    aor.TransmissieData->SchConstrLijst->Clear();
    aor.TransmissieData->QHsol[1] = 7;  // from an earlier calculation
    TScheidingsConstructieData& gevel = Scheiding(*aor.TransmissieData, bgZuid_4);
    Woning::Raam(gevel, 2, 1.65, 0.6, 0.3);
    Scheiding(w.T(), bgAORgevel_16).AORuimteID = aor.ID();
    w.Reken();
    EXPECT_NEAR(gevel.Getfi_SolH(1), 39.1446, Exact);
    EXPECT_NEAR(gevel.QHSol[1], 104.844897, MJ);
    EXPECT_EQ(aor.TransmissieData->QHsol[1], 0.0);
    EXPECT_EQ(w.T().QHsol[1], 0.0);
}

// A zone behind a sunspace, detailed method (the sunspace loses heat to outside only then).
//   Sunspace: glazed area ASsP 10 m², vertical, south: ASolSs 7.5, FShObSsH = ObsMinimaalH[S][0] 0.9.
//     Its own south facade: glass 8 m² U 2.0, wall 2 m² Rc 2.5 (U 1/2.67 = 0.37):
//     LD = 16.74, HueVerw = 1.5 × 16.74 = 25.11 W/K every month.
//     FSsGl = trunc((8/10 - 0.25) / 0.2) × 0.2 = 0.4.
//   Zone partition towards it (bgAOSZuid_21): window 3 m², gGl 0.6, own obstruction factors 0.9 / 0.8;
//     wall 5 m² Rc 2.5 (U 1/2.76 = 0.36). LD = 3 × 1.8 + 5 × 0.36 = 7.2 = HiuVerw.
//   January (Isol 56.1, t 2.6784, Te 2.6):                July (Isol 119.2, Te 17.4):
//     window I = 0.6 × 0.4 × 3 = 0.72
//     fi_HSol = 0.9 × 0.72 × 56.1 = 36.3528 = fi_SolW      77.2416
//     fi_CSol = 56.1 × 0.72 × 0.8 = 32.3136                 68.6592
//     wall (plain, Fr 0): 0.9 × 0.8 × 0.04 × 0.36 × 5 × 56.1 = 2.908224     6.179328
//     fi_SolSsIn = 0.9 × 7.5 × 56.1 = 378.675               804.6
//     QSolSs = (378.675 - 36.3528) × 2.6784 = 916.875780    1948.156739
//     E = 2.6784 × 25.11 × 17.4 = 1170.230458               174.862022
//     γ = 0.783500185, nHGnSs = 0.676960004                 γ 11.141108, nHGnSs 0.087725756
//     b = 25.11 / 32.31 - nHGnSs × QSolSs / (32.31 × 17.4 × 2.6784) = 0.364955091     0.017593205
//     zone QHsol = (36.3528 + 2.908224) × 2.6784 = 105.156727                     223.434614
struct MetSerre : Woning {
    MetSerre() : Woning(false) {
        serre = p->AOSerreLijst->Add();
        TTransmissieData& s = *serre->TransmissieData;
        s.SchConstrLijst->Clear();
        s.ASsP = 10;
        s.HellingshoekASsP = 90;
        s.OrientatieASsP = orZuid_4;
        TScheidingsConstructieData& buiten = Scheiding(s, bgZuid_4);
        Raam(buiten, 8, 2.0, 0.6, 0.3);
        Wand(buiten, 2, 2.5);

        naarSerre = &Scheiding(T(), bgAOSZuid_21);
        naarSerre->AOSerreID = serre->ID();
        raam = &Raam(*naarSerre, 3, 1.8, 0.6, 0.3);
        raam->Zonwering = zwAutomatisch_1;  // not used towards a sunspace
        raam->BelemmeringsData->InvoerType = itEigenWaarden_2;
        raam->BelemmeringsData->FShObH = 0.9;
        raam->BelemmeringsData->FShObC = 0.8;
        wand = &Wand(*naarSerre, 5, 2.5);
    }
    TAOSerreData* serre = nullptr;
    TScheidingsConstructieData* naarSerre = nullptr;
    TTransparantDeel* raam = nullptr;
    TDichtDeel* wand = nullptr;
};

TEST(Zonnewinsten, SunspaceGainReachesTheZoneThroughItsUtilisationFactor) {
    MetSerre w;
    w.Reken();  // a model never calculated: the sunspace's loss to outside is of this calculation
    const TTransmissieData& s = *w.serre->TransmissieData;
    EXPECT_NEAR(s.HueVerw[1], 25.11, Exact);
    EXPECT_NEAR(s.ASolSs, 7.5, Exact);
    EXPECT_EQ(s.FShObSsH, 0.9);
    EXPECT_NEAR(s.FSsGl, 0.4, Exact);

    struct Maand {
        int m;
        double fiH, fiC, wandH, ssIn, qSolSs, n, b, qhsol;
    };
    const Maand maanden[] = {
        {1, 36.3528, 32.3136, 2.908224, 378.675, 916.875780, 0.676960004, 0.364955091, 105.156727},
        {7, 77.2416, 68.6592, 6.179328, 804.6, 1948.156739, 0.087725756, 0.017593205, 223.434614},
    };
    for (const Maand& c : maanden) {
        EXPECT_NEAR(w.raam->fi_HSol[c.m], c.fiH, Exact) << c.m;
        EXPECT_NEAR(w.raam->fi_CSol[c.m], c.fiC, Exact) << c.m;
        EXPECT_NEAR(w.naarSerre->fi_SolW[c.m], c.fiH, Exact) << c.m;
        EXPECT_NEAR(s.fi_SolW[c.m], c.fiH, Exact) << c.m;
        EXPECT_NEAR(w.wand->fi_HSol[c.m], c.wandH, Exact) << c.m;
        EXPECT_NEAR(s.fi_SolSsIn[c.m], c.ssIn, Exact) << c.m;
        EXPECT_NEAR(s.QSolSs[c.m], c.qSolSs, MJ) << c.m;
        EXPECT_NEAR(w.naarSerre->nHGnSs[c.m], c.n, 1e-8) << c.m;
        EXPECT_NEAR(w.naarSerre->ReductiefactorBverw[c.m], c.b, 1e-8) << c.m;
        EXPECT_NEAR(w.naarSerre->HUverw[c.m], c.b * 7.2, 1e-7) << c.m;
        EXPECT_NEAR(w.T().QHsol[c.m], c.qhsol, MJ) << c.m;
    }
    // Towards a sunspace the window is not shaded and does not see the sky.
    EXPECT_EQ(w.raam->FShGlH, 1.0);
    EXPECT_EQ(w.raam->ASolH, 0.0);
    EXPECT_EQ(w.wand->Fr, 0.0);
    // The wall's cooling factor is not one this step sets: it stays 0 here.
    EXPECT_EQ(w.wand->BelemmeringsData->FShObC, 0.0);
    EXPECT_EQ(w.wand->fi_CSol[1], 0.0);

    // A second calculation on the same model gives the same document.
    const std::string eerste = w.Xml();
    w.Reken();
    EXPECT_EQ(w.Xml(), eerste);
    EXPECT_TRUE(test::NonFiniteElements(eerste).empty());
}

TEST(Zonnewinsten, SunspaceOfAlmostNoGlassPassesNoSun) {
    // Own facade all wall: 0 / 10 - 0.25 would truncate to -0.2.
    MetSerre w;
    TScheidingsConstructieData& buiten = *w.serre->TransmissieData->SchConstrLijst->Item(0);
    buiten.TransparanteDelen->Clear();
    w.Reken();
    const TTransmissieData& s = *w.serre->TransmissieData;
    EXPECT_EQ(s.FSsGl, 0.0);
    EXPECT_FALSE(std::signbit(s.FSsGl));
    EXPECT_EQ(w.raam->fi_HSol[1], 0.0);
    EXPECT_EQ(s.fi_SolW[1], 0.0);
    // 378.675 × 2.6784
    EXPECT_NEAR(s.QSolSs[1], 1014.243120, MJ);
}

TEST(Zonnewinsten, OnlyPartitionsFacingTheSunspaceCountForIt) {
    MetSerre w;
    // A facade that once bordered the sunspace still carries its ID; a partition towards a
    // sunspace that is gone keeps nothing of it.
    TScheidingsConstructieData& oudeGevel = Scheiding(w.T(), bgZuid_4);
    oudeGevel.AOSerreID = w.serre->ID();
    TTransparantDeel& gevelraam = Woning::Raam(oudeGevel, 2, 1.65, 0.6, 0.3);
    gevelraam.BelemmeringsData->InvoerType = itEigenWaarden_2;  // obstructed already when the sunspace passes
    gevelraam.BelemmeringsData->FShObH = 0.9;
    gevelraam.BelemmeringsData->FShObC = 1.0;
    TScheidingsConstructieData& wees = Scheiding(w.T(), bgAOSOost_19);
    wees.AOSerreID = 987654;
    TTransparantDeel& weesraam = Woning::Raam(wees, 1, 1.0, 0.6, 0.3);
    weesraam.fi_HSol[1] = 50;
    wees.fi_SolW[1] = 50;
    w.Reken();

    // The sunspace's figures are those of the fixture: the facade is neither glass of the
    // sunspace nor a window into it.
    const TTransmissieData& s = *w.serre->TransmissieData;
    EXPECT_NEAR(s.FSsGl, 0.4, Exact);
    EXPECT_NEAR(s.fi_SolW[1], 36.3528, Exact);
    EXPECT_NEAR(gevelraam.fi_HSol[1], 39.1446, Exact);
    EXPECT_EQ(oudeGevel.nHGnSs[1], 0.0);
    EXPECT_EQ(weesraam.fi_HSol[1], 0.0);
    EXPECT_EQ(wees.fi_SolW[1], 0.0);
    // Zone: the sunspace partition plus the facade, January.
    EXPECT_NEAR(w.T().QHsol[1], 105.156727 + 39.1446 * 2.6784, MJ);
}

TEST(Zonnewinsten, SunspaceGlazingFactorIsCountedPerZone) {
    // The fixture's sunspace (own facade glass 8, wall 2) also borders a second zone (window 2 m²,
    // gGl 0.6, own FShObH 1; wall 2 m²) and, in the second case, an unheated space (glass 1,
    // wall 3). For a zone its own partition does not count, the other zones' and spaces' do:
    //   no space:   zone 1 T 8+2=10, O 2+2=4:   10/14 - 0.25 = 0.464 -> 0.4
    //               zone 2 T 8+3=11, O 2+5=7:   11/18 - 0.25 = 0.361 -> 0.2
    //   with space: zone 1 T 11, O 7 -> 0.2;    zone 2 T 12, O 10: 12/22 - 0.25 = 0.295 -> 0.2
    // January, Isol 56.1: zone 1 window 0.9 × 0.6 × u1 × 3 × 56.1 = 90.882 × u1;
    //   zone 2 window 1 × 0.6 × 0.2 × 2 × 56.1 = 13.464. The sunspace keeps the last zone's factor.
    struct Case {
        const char* naam;
        bool ruimte;
        double u1;
    };
    const Case cases[] = {{"two zones", false, 0.4}, {"two zones and an unheated space", true, 0.2}};
    for (const Case& c : cases) {
        MetSerre w;
        TRekenzone& zone2 = *w.p->KlimZoneLijst->Item(0)->AddRekenzone();
        zone2.TransmissieData->SchConstrLijst->Clear();
        TScheidingsConstructieData& naar2 = Scheiding(*zone2.TransmissieData, bgAOSZuid_21);
        naar2.AOSerreID = w.serre->ID();
        TTransparantDeel& raam2 = Woning::Raam(naar2, 2, 1.8, 0.6, 0.3);
        raam2.BelemmeringsData->InvoerType = itEigenWaarden_2;
        raam2.BelemmeringsData->FShObH = 1.0;
        raam2.BelemmeringsData->FShObC = 1.0;
        Woning::Wand(naar2, 2, 2.5);
        if (c.ruimte) {
            TAORuimteData& aor = *w.p->AORuimteLijst->Add();
            aor.TransmissieData->SchConstrLijst->Clear();
            TScheidingsConstructieData& naarSerre = Scheiding(*aor.TransmissieData, bgAOSZuid_21);
            naarSerre.AOSerreID = w.serre->ID();
            Woning::Raam(naarSerre, 1, 1.8, 0.6, 0.3);
            Woning::Wand(naarSerre, 3, 2.5);
        }
        w.Reken();
        const TTransmissieData& s = *w.serre->TransmissieData;
        EXPECT_NEAR(w.raam->fi_HSol[1], 90.882 * c.u1, Exact) << c.naam;
        EXPECT_NEAR(raam2.fi_HSol[1], 13.464, Exact) << c.naam;
        EXPECT_NEAR(s.fi_SolW[1], 90.882 * c.u1 + 13.464, Exact) << c.naam;
        EXPECT_NEAR(s.FSsGl, 0.2, Exact) << c.naam;
    }
}

}  // namespace
}  // namespace ravelo
