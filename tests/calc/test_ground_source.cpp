// Ground-source correction factor, worked by hand.
//
// Residential electric heat pump on a ground loop, supply up to 30 °C, without the T1414 mark:
//   flat-rate efficiency 4.0; heat drawn from the ground for 10000 MJ of heat:
//   Qh = 10000 × (1 − 2.56 / 4.0) = 3600 MJ.
//   Cold storage of 1800 MJ: r = 0.5 -> 1.02; 2700 MJ: r = 0.75 -> 1.04; 1700 MJ: r < 0.5 -> 1.0.
// Combined heat pump for hot water with 2000 MJ: Qw = 2000 × (1 − 2.56 / 1.4) = −1657.142857.
// Summer heat of a regenerating collector of 2 m² facing south at 45° (Isol May to September
//   219.3, 214.8, 197.8, 203.6, 148.9 W/m² over 2.6784, 2.592, 2.6784, 2.6784, 2.592 Ms, FShObAn 1):
//   Σ = 2 × 2605.19328 = 5210.38656 MJ; with a hot-water demand of 1400 MJ and a collector yield of
//   2000 MJ, c = 0.7 and e = 0.51 + (0.48 − 0.51) × 0.5 = 0.495: 2579.141347 MJ.
//
// Factors are exact table values; energies compare to 1e-9.

#include <gtest/gtest.h>

#include <memory>

#include "calc/driver.h"
#include "calc/ground_source.h"
#include "model/project.h"

namespace ravelo {
namespace {

struct Bron {
    Bron() : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        Zone().GebrFuncLijst->Item(0)->Ag = 100;
        Wp().SetSoortVerwSysteem(svElektrWarmtepomp_6);
        Wp().BronWarmtePompWoon = bwwBodem_0;
        Wp().AanvoertempWarmtePomp = atKleinerGelijk30_0;
        Verw().BodemRegeneratie = true;
        Verw().QHdisNren[0] = 10000;
        BepaalLevering(*p);
    }
    TKlimatiseringsZoneData& Klim() { return *p->KlimZoneLijst->Item(0); }
    TRekenzone& Zone() { return *Klim().RekenzoneLijst->Item(0); }
    TVerwarmingSysteemData& Verw(int i = 0) { return *p->VerwSysLijst->Item(i); }
    TVerwarmingsToestel& Wp() { return *Verw().VerwToestellenLijst->Item(0); }
    TTapwaterSysteemData& Tapw(int i = 0) { return *p->TapwSysLijst->Item(i); }
    // A cold-storage system on the heat pump's climate zone that stored this much cold.
    TKoelSysteemData& Koudeopslag(double koude) {
        TKoelSysteemData& k = *p->KoelSysLijst->Add();
        k.KoelToestellenLijst->Item(0)->SetSoortKoelSysteem(skKoudeopslag_2);
        k.QCemSys[0] = koude;
        Klim().SetKoelSys(&k);
        return k;
    }
    void CombiWarmtepomp(TTapwaterSysteemData& t, double warmte) {
        t.IndividueelSysteemData->TapwToestelLijst->Item(0)->SetTapwToestelType(ttCombiWarmtepomp_11);
        t.QWdisNren[0] = warmte;
    }
    void Reken() { RekenBronRegeneratie(*p); }
    std::unique_ptr<TProjectData> p;
};

TEST(RekenBronRegeneratie, GroundLoopByTheShareOfRegeneratedHeat) {
    struct Geval {
        double koude;
        double factor;
    };
    for (const Geval& g : {Geval{1700, 1.0}, Geval{1800, 1.02}, Geval{2600, 1.02}, Geval{2700, 1.04}}) {
        Bron b;
        b.Koudeopslag(g.koude);
        b.Reken();
        EXPECT_EQ(b.Verw().CSource, g.factor) << g.koude;
        // Hot water without a combined heat pump keeps 1.
        EXPECT_EQ(b.Tapw().CSource, 1.0) << g.koude;
    }
}

TEST(RekenBronRegeneratie, CombinedHeatPumpForHotWaterTakesTheHeatingFactor) {
    Bron b;
    b.Koudeopslag(1000);
    b.CombiWarmtepomp(b.Tapw(), 2000);
    b.Reken();
    // 1000 / (3600 − 1657.142857) = 0.5147
    EXPECT_EQ(b.Verw().CSource, 1.02);
    EXPECT_EQ(b.Tapw().CSource, 1.02);
    // Only the first such hot-water system takes it; a later one stays neutral.
    TTapwaterSysteemData& tweede = *b.p->TapwSysLijst->Add();
    b.CombiWarmtepomp(tweede, 2000);
    tweede.CSource = 0;
    b.Reken();
    EXPECT_EQ(b.Tapw().CSource, 1.02);
    EXPECT_EQ(tweede.CSource, 1.0);
}

TEST(RekenBronRegeneratie, GroundwaterWithADoublet) {
    struct Geval {
        const char* naam;
        bool woon;
        bool doublet;
        double factor;
    };
    const Geval gevallen[] = {
        {"dwelling, doublet", true, true, 1.04},
        {"dwelling, no doublet", true, false, 1.0},
        {"utility, aquifer with doublet", false, true, 1.04},
    };
    for (const Geval& g : gevallen) {
        Bron b;
        if (!g.woon) {
            b.Zone().GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
            BepaalLevering(*b.p);
            b.Wp().BronWarmtePompUbouw = bwuGrondwAquifer_3;
        }
        b.Wp().BronWarmtePompWoon = g.woon ? bwwGrondwater_1 : bwwBodem_0;
        b.Verw().DoubletRegeneratie = g.doublet;
        b.CombiWarmtepomp(b.Tapw(), 2000);
        b.Reken();
        EXPECT_EQ(b.Verw().CSource, g.factor) << g.naam;
        EXPECT_EQ(b.Tapw().CSource, g.factor) << g.naam;
    }
}

TEST(RekenBronRegeneratie, UnregeneratedGroundLoopLeavesTheDecisionToTheNextSystem) {
    // No cold storage and no regenerating collectors: this system keeps 1 and the next decides.
    Bron b;
    TVerwarmingSysteemData& tweede = *b.p->AddVerwSys();
    TVerwarmingsToestel& wp2 = *tweede.VerwToestellenLijst->Item(0);
    wp2.SetSoortVerwSysteem(svGasWarmtepomp_7);
    wp2.BronWarmtePompWoon = bwwGrondwater_1;
    tweede.DoubletRegeneratie = true;
    b.p->AddKlimZone()->SetVerwSys(&tweede);
    // A third one after the decision is neutral.
    TVerwarmingSysteemData& derde = *b.p->AddVerwSys();
    derde.VerwToestellenLijst->Item(0)->SetSoortVerwSysteem(svElektrWarmtepomp_6);
    derde.VerwToestellenLijst->Item(0)->BronWarmtePompWoon = bwwGrondwater_1;
    derde.DoubletRegeneratie = true;
    b.p->AddKlimZone()->SetVerwSys(&derde);
    derde.CSource = 0;
    b.CombiWarmtepomp(b.Tapw(), 2000);
    BepaalLevering(*b.p);
    b.Reken();
    EXPECT_EQ(b.Verw().CSource, 1.0);
    EXPECT_EQ(tweede.CSource, 1.04);
    EXPECT_EQ(derde.CSource, 1.0);
    EXPECT_EQ(b.Tapw().CSource, 1.04);
}

TEST(RekenBronRegeneratie, SystemsThatAreNotGroundSourceHeatPumps) {
    struct Geval {
        const char* naam;
        TSoortVerwSysteem soort;
        TBronWarmtePompWoon bron;
        bool inGebruik;
    };
    const Geval gevallen[] = {
        {"boiler", svIndivCVsysteem_0, bwwGrondwater_1, true},
        {"outdoor air heat pump", svElektrWarmtepomp_6, bwwBuitenlucht_2, true},
        {"heat pump serving nobody", svElektrWarmtepomp_6, bwwGrondwater_1, false},
    };
    for (const Geval& g : gevallen) {
        Bron b;
        b.Wp().SetSoortVerwSysteem(g.soort);
        b.Wp().BronWarmtePompWoon = g.bron;
        b.Verw().DoubletRegeneratie = true;
        b.Koudeopslag(5000);
        if (!g.inGebruik) {
            b.Klim().SetVerwSys(nullptr);
            BepaalLevering(*b.p);
        }
        b.Verw().CSource = 0;
        b.Tapw().CSource = 0;
        b.CombiWarmtepomp(b.Tapw(), 2000);
        b.Reken();
        EXPECT_EQ(b.Verw().CSource, 1.0) << g.naam;
        EXPECT_EQ(b.Tapw().CSource, 1.0) << g.naam;
    }
}

TEST(RekenBronRegeneratie, ColdStorageOfAnotherClimateZoneDoesNotCount) {
    Bron b;
    TKoelSysteemData& k = b.Koudeopslag(5000);
    b.Klim().SetKoelSys(nullptr);
    b.p->AddKlimZone()->SetKoelSys(&k);
    b.Reken();
    EXPECT_EQ(b.Verw().CSource, 1.0);
}

TEST(RekenBronRegeneratie, SummerHeatOfRegeneratingCollectors) {
    // Summer heat 2579.14 MJ against 3600 MJ: r = 0.7164 -> 1.02. Without the hot-water demand the
    // ratio c is 0 and e 0.58: 3022.02 MJ -> r 0.8395 -> 1.04. (Irradiance summed without the
    // month lengths would give 984.4 × 2 × 0.495 = 974.6 and r 0.27 -> 1.0.)
    for (double vraag : {1400.0, 0.0}) {
        Bron b;
        TZonnecollectorData& z = *b.p->ZonnecollLijst->Add();
        z.Regeneratie = true;
        z.Acol = 2;
        z.BelemmeringsData->FShObAn = 1.0;
        const double zomer[] = {219.3, 214.8, 197.8, 203.6, 148.9};
        for (int m = 5; m <= 9; ++m) z.Isol[m] = zomer[m - 5];
        z.Isol[4] = 1000;  // outside the summer
        z.QWsol[0] = 2000;
        b.Tapw().QWdis[0] = vraag;
        // A collector without regeneration adds nothing.
        TZonnecollectorData& ander = *b.p->ZonnecollLijst->Add();
        ander.Acol = 50;
        ander.Isol.Initialize(500);
        ander.BelemmeringsData->FShObAn = 1.0;
        b.Reken();
        EXPECT_EQ(b.Verw().CSource, vraag > 0 ? 1.02 : 1.04) << vraag;
    }
}

// The optimiser's bounds: a forced factor replaces only what regeneration decides, and says that
// it did; without regeneration nothing is forced and nothing is said.
TEST(RekenBronRegeneratie, ForcedFactorOnlyWhereRegenerationDecides) {
    struct Geval {
        double koude;  // 0: no cold storage
        double vast;
        double factor;
        bool bepaald;
    };
    for (const Geval& g : {Geval{1700, 0.0, 1.0, true}, Geval{1700, 1.04, 1.04, true}, Geval{2700, 1.0, 1.0, true},
                           Geval{0, 1.04, 1.0, false}, Geval{0, 0.0, 1.0, false}}) {
        SCOPED_TRACE(testing::Message() << g.koude << " " << g.vast);
        Bron b;
        if (g.koude > 0) b.Koudeopslag(g.koude);
        b.p->VasteBodemFactor = g.vast;
        b.p->BodemFactorBepaald = !g.bepaald;  // a stale value must not survive the step
        b.Reken();
        EXPECT_EQ(b.Verw().CSource, g.factor);
        EXPECT_EQ(b.p->BodemFactorBepaald, g.bepaald);
    }
}

}  // namespace
}  // namespace ravelo
