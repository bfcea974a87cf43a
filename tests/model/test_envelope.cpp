// Partitions, parts, obstructions and the window and glass U values of the envelope.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "core/xml_form.h"
#include "model/project.h"

namespace ravelo {
namespace {

using TVlaktype = TScheidingsConstructieData::TVlaktype;

// A partition in a list of its own, so that renumbering runs as in a zone.
struct PartitionFixture : ::testing::Test {
    // The bare project is the registry root. The list is owned by it, so its items get IDs and
    // codes as they would in a zone.
    TProjectData project{nullptr};
    TScheidingsConstructieLijst lijst{&project};
    // Begrenzing is set after Add, so every partition goes through SetBegrenzing as a change
    // rather than keeping a constructor default.
    TScheidingsConstructieData* Nieuw(TBegrenzing begrenzing) {
        TScheidingsConstructieData* s = lijst.Add();
        s->SetBegrenzing(begrenzing);
        return s;
    }
};

// An upper border gives a flat roof when the first part has slope 0, and a roof otherwise or with
// no part. Lower and crawl-space borders give a floor. Ground gives a floor at 0 or 180 degrees
// and a facade at 90 or with no part; water gives a floor at 180. Compass borders and
// bgAOSBoven_25 give a facade even at slope 0.
TEST_F(PartitionFixture, KindOfSurfaceFollowsBorderAndFirstPart) {
    struct Case {
        TBegrenzing begrenzing;
        int helling;  // slope of the first part; -1 = no part
        TVlaktype verwacht;
    };
    const Case cases[] = {
        {bgBoven_8, -1, TScheidingsConstructieData::vtDak},
        {bgBoven_8, 0, TScheidingsConstructieData::vtPlatDak},
        {bgBoven_8, 30, TScheidingsConstructieData::vtDak},
        {bgOnder_9, 90, TScheidingsConstructieData::vtVloer},
        {bgKruipruimte_10, -1, TScheidingsConstructieData::vtVloer},
        {bgGrond_11, 180, TScheidingsConstructieData::vtVloer},
        {bgGrond_11, 0, TScheidingsConstructieData::vtVloer},
        {bgGrond_11, 90, TScheidingsConstructieData::vtGevel},
        {bgGrond_11, -1, TScheidingsConstructieData::vtGevel},
        {bgWater_12, 180, TScheidingsConstructieData::vtVloer},
        {bgNoord_0, 0, TScheidingsConstructieData::vtGevel},
        {bgAOSBoven_25, 0, TScheidingsConstructieData::vtGevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.begrenzing) + " " + std::to_string(c.helling));
        TScheidingsConstructieData* s = Nieuw(c.begrenzing);
        // A negative helling means no part is added, so Vlaktype sees an empty partition.
        if (c.helling >= 0) s->DichteDelen->Add()->Hellingshoek = c.helling;
        EXPECT_EQ(s->Vlaktype(), c.verwacht);
    }
}

// While only a transparent part exists, its slope of 0 decides. Once an opaque part is added, that
// part's 45 degrees decides, although the transparent part came first.
TEST_F(PartitionFixture, FirstTransparentPartCountsOnlyWithoutOpaqueParts) {
    TScheidingsConstructieData* dak = Nieuw(bgBoven_8);
    dak->TransparanteDelen->Add()->Hellingshoek = 0;
    EXPECT_EQ(dak->Vlaktype(), TScheidingsConstructieData::vtPlatDak);
    dak->DichteDelen->Add()->Hellingshoek = 45;
    EXPECT_EQ(dak->Vlaktype(), TScheidingsConstructieData::vtDak);
}

// Parts added to a facade start upright at 90, facing north, with minimal obstruction. Parts added
// to a floor lie flat and start fully obstructed. A TBelemmeringsData made on its own starts at
// tbMeestOngunstig_5, so these starting types come from adding the part to the partition.
TEST_F(PartitionFixture, NewPartsLieFlatAndFullyObstructedInAFloor) {
    TScheidingsConstructieData* gevel = Nieuw(bgZuid_4);
    TScheidingsConstructieData* vloer = Nieuw(bgOnder_9);
    for (TConstructieDeel* deel : {static_cast<TConstructieDeel*>(gevel->DichteDelen->Add()),
                                   static_cast<TConstructieDeel*>(gevel->TransparanteDelen->Add())}) {
        EXPECT_EQ(deel->Hellingshoek, 90);
        EXPECT_EQ(deel->Orientatie, orNoord_0);
        EXPECT_EQ(deel->BelemmeringsData->TypeBelemmering(), tbAMinimaal_0);
    }
    for (TConstructieDeel* deel : {static_cast<TConstructieDeel*>(vloer->DichteDelen->Add()),
                                   static_cast<TConstructieDeel*>(vloer->TransparanteDelen->Add())}) {
        EXPECT_EQ(deel->Hellingshoek, 0);
        EXPECT_EQ(deel->BelemmeringsData->TypeBelemmering(), tbEVolledig_4);
    }
    EXPECT_EQ(TBelemmeringsData(nullptr).TypeBelemmering(), tbMeestOngunstig_5) << "created alone";
}

// Moving a south facade to a crawl space resets every existing part: slope 0, orientation north
// and full obstruction. The overhang flag that tbCOverstek_2 had raised is cleared as well.
TEST_F(PartitionFixture, CrawlSpaceLaysExistingPartsFlat) {
    TScheidingsConstructieData* s = Nieuw(bgZuid_4);
    TTransparantDeel* raam = s->TransparanteDelen->Add();
    raam->Orientatie = orZuid_4;
    raam->BelemmeringsData->SetTypeBelemmering(tbCOverstek_2);
    TDichtDeel* muur = s->DichteDelen->Add();
    muur->Hellingshoek = 75;

    s->SetBegrenzing(bgKruipruimte_10);
    for (TConstructieDeel* deel : {static_cast<TConstructieDeel*>(raam), static_cast<TConstructieDeel*>(muur)}) {
        EXPECT_EQ(deel->Hellingshoek, 0);
        EXPECT_EQ(deel->Orientatie, orNoord_0);
        EXPECT_EQ(deel->BelemmeringsData->TypeBelemmering(), tbEVolledig_4);
        EXPECT_FALSE(deel->BelemmeringsData->Overstek->Aanwezig);
    }
}

// Floors count in one sequence and all other partitions in another, each in ID order: g1 1, d1 2,
// v1 1, g2 3, v2 2. Making d1 a floor gives the floors d1 1, v1 2, v2 3 and the others g1 1, g2 2.
// Removing g1 then moves g2 to 1.
TEST_F(PartitionFixture, FloorsAreNumberedApartFromOtherPartitions) {
    TScheidingsConstructieData* g1 = Nieuw(bgNoord_0);
    TScheidingsConstructieData* d1 = Nieuw(bgBoven_8);
    TScheidingsConstructieData* v1 = Nieuw(bgKruipruimte_10);
    TScheidingsConstructieData* g2 = Nieuw(bgOost_2);
    TScheidingsConstructieData* v2 = Nieuw(bgOnder_9);
    EXPECT_EQ(g1->Code + d1->Code + v1->Code + g2->Code + v2->Code, "12132");

    d1->SetBegrenzing(bgOnder_9);  // the roof becomes a floor: renumbered at once
    EXPECT_EQ(g1->Code + d1->Code + v1->Code + g2->Code + v2->Code, "11223");
    lijst.Remove(g1);
    EXPECT_EQ(d1->Code + v1->Code + g2->Code + v2->Code, "1213");
}

// A new TTransmissieData holds three partitions, each with one opaque part. The facade and the
// flat roof share one code sequence (1, 2), and the floor starts its own at 1.
TEST(Envelope, NewEnvelopeHoldsFacadeFlatRoofAndFloor) {
    TTransmissieData t(nullptr);
    ASSERT_EQ(t.SchConstrLijst->Count(), 3);
    struct Verwacht {
        const char* omschrijving;
        TBegrenzing begrenzing;
        const char* code;
        int helling;
        TTypeBelemmering type;
        TVlaktype vlak;
    };
    const Verwacht verwacht[] = {
        {"Gevel 1", bgNoord_0, "1", 90, tbAMinimaal_0, TScheidingsConstructieData::vtGevel},
        {"Dak 1", bgBoven_8, "2", 0, tbAMinimaal_0, TScheidingsConstructieData::vtPlatDak},
        {"Vloer 1", bgKruipruimte_10, "1", 0, tbEVolledig_4, TScheidingsConstructieData::vtVloer},
    };
    for (int i = 0; i < 3; ++i) {
        const TScheidingsConstructieData& s = *t.SchConstrLijst->Item(i);
        SCOPED_TRACE(verwacht[i].omschrijving);
        EXPECT_EQ(s.Omschrijving, verwacht[i].omschrijving);
        EXPECT_EQ(s.Begrenzing(), verwacht[i].begrenzing);
        EXPECT_EQ(s.Code, verwacht[i].code);
        EXPECT_EQ(s.Vlaktype(), verwacht[i].vlak);
        ASSERT_EQ(s.DichteDelen->Count(), 1);
        EXPECT_EQ(s.TransparanteDelen->Count(), 0);
        EXPECT_EQ(s.DichteDelen->Item(0)->Hellingshoek, verwacht[i].helling);
        EXPECT_EQ(s.DichteDelen->Item(0)->BelemmeringsData->TypeBelemmering(), verwacht[i].type);
    }
}

TEST(Envelope, InitTransmissieClearsTheSolarResultsOnly) {
    TTransmissieData t(nullptr);
    // Initialize(3) fills each month with 3. InitTransmissie zeroes the five solar series but
    // leaves QHtr at 3.
    for (TMaandWaarden* m : {&t.fi_SolSsIn, &t.fi_SolW, &t.QSolSs, &t.QHsol, &t.QCsol, &t.QHtr}) m->Initialize(3);
    t.InitTransmissie();
    for (TMaandWaarden* m : {&t.fi_SolSsIn, &t.fi_SolW, &t.QSolSs, &t.QHsol, &t.QCsol}) EXPECT_EQ((*m)[7], 0);
    EXPECT_EQ(t.QHtr[7], 3);
}

// Totals sum over opaque and transparent parts: area 10 + 2 = 12, AU 2 + 3 = 5, ASolH 0.5 + 1.25 =
// 1.75. ASolC is 1 because only the window sets it. The month 3 solar gains add up to 4 + 6 = 10,
// and the unset month 4 reads 0.
TEST(Envelope, PartitionSumsOverAllParts) {
    TScheidingsConstructieData s(nullptr);
    TDichtDeel* d = s.DichteDelen->Add();
    d->A = 10;
    d->U = 0.2;
    d->ASolH = 0.5;
    d->fi_HSol[3] = 4;
    TTransparantDeel* t = s.TransparanteDelen->Add();
    t->A = 2;
    t->U = 1.5;
    t->ASolH = 1.25;
    t->ASolC = 1;
    t->fi_HSol[3] = 6;
    t->fi_CSol[3] = 7;
    EXPECT_DOUBLE_EQ(s.Oppervlak(), 12);
    EXPECT_DOUBLE_EQ(s.AU(), 10 * 0.2 + 2 * 1.5);
    EXPECT_DOUBLE_EQ(s.ASolH(), 1.75);
    EXPECT_DOUBLE_EQ(s.ASolC(), 1);
    EXPECT_DOUBLE_EQ(s.Getfi_SolH(3), 10);
    EXPECT_DOUBLE_EQ(s.Getfi_SolC(3), 7);
    EXPECT_DOUBLE_EQ(s.Getfi_SolH(4), 0);
}

// AORuimte() and AOSerre() look the stored ID up in the project registry and return the object
// only when its class matches. An ID of 0 or a released ID gives nullptr.
TEST(Envelope, UnheatedSpaceReferencesAreLookedUpByIdAndClass) {
    TProjectData project(nullptr);
    TAORuimteData* aor = project.AddAORuimte();
    TAOSerreData* aos = project.AddAOSerre();
    // The unheated space comes with its own transmission data, so partition 0 exists without
    // adding one.
    TScheidingsConstructieData* s = aor->TransmissieData->SchConstrLijst->Item(0);
    s->AORuimteID = aor->ID();
    s->AOSerreID = aos->ID();
    EXPECT_EQ(s->AORuimte(), aor);
    EXPECT_EQ(s->AOSerre(), aos);
    s->AORuimteID = aos->ID();
    EXPECT_EQ(s->AORuimte(), nullptr) << "an ID of another class names no unheated space";
    s->AOSerreID = 0;
    EXPECT_EQ(s->AOSerre(), nullptr);
    s->AOSerreID = aos->ID();
    project.AOSerreLijst->Remove(aos);
    EXPECT_EQ(s->AOSerre(), nullptr) << "a removed sunspace is not found any more";
}

// ---------------------------------------------------------------------------------------------
// Obstruction

TEST(Obstruction, TypeSwitchesThePresenceFlags) {
    TBelemmeringsData b(nullptr);
    b.SetTypeBelemmering(tbDZijbelemmering_3);
    b.ZijbelemLinks->Aanwezig = true;
    b.ZijbelemRechts->Aanwezig = false;
    b.SetTypeBelemmering(tbDZijbelemmering_3);
    EXPECT_TRUE(b.ZijbelemLinks->Aanwezig) << "with side obstruction the flags stay as the user set them";
    EXPECT_FALSE(b.ZijbelemRechts->Aanwezig);

    // Types other than D set the flags from the type. C clears both side flags and turns on only
    // the overhang, and B swaps that for the opposite obstruction.
    b.SetTypeBelemmering(tbCOverstek_2);
    EXPECT_FALSE(b.ZijbelemLinks->Aanwezig);
    EXPECT_FALSE(b.ZijbelemRechts->Aanwezig);
    EXPECT_TRUE(b.Overstek->Aanwezig);
    EXPECT_FALSE(b.OverstaandeBelem->Aanwezig);

    b.SetTypeBelemmering(tbBConstanteHoogte_1);
    EXPECT_FALSE(b.Overstek->Aanwezig);
    EXPECT_TRUE(b.OverstaandeBelem->Aanwezig);
}

// ObjectToXml writes a child element only for the obstructions the type uses. That means both side
// elements for D, the opposite one for B and the overhang for C, with none for A or E.
TEST(Obstruction, OnlyTheElementsOfTheTypeAreWritten) {
    struct Case {
        TTypeBelemmering type;
        bool zij, overstaand, overstek;
    };
    const Case cases[] = {
        {tbAMinimaal_0, false, false, false},
        {tbBConstanteHoogte_1, false, true, false},
        {tbCOverstek_2, false, false, true},
        {tbDZijbelemmering_3, true, false, false},
        {tbEVolledig_4, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        TBelemmeringsData b(nullptr);
        b.SetTypeBelemmering(c.type);
        pugi::xml_document doc;
        ParseDocument(ObjectToXml(b), doc);
        const pugi::xml_node root = doc.document_element();
        EXPECT_EQ(bool(root.child("ZijbelemLinks")), c.zij);
        EXPECT_EQ(bool(root.child("ZijbelemRechts")), c.zij);
        EXPECT_EQ(bool(root.child("OverstaandeBelem")), c.overstaand);
        EXPECT_EQ(bool(root.child("Overstek")), c.overstek);
    }
}

TEST(Obstruction, RatiosAndNegligibility) {
    // side: Bb = Afstand / Breedte, negligible above 3.73
    struct Zij {
        bool aanwezig;
        double afstand, breedte;
        bool verwaarloosbaar;
        double bb;
    };
    const Zij zij[] = {
        {true, 3.73, 1, false, 3.73}, {true, 3.74, 1, true, 3.74}, {true, 2, 4, false, 0.5},
        {false, 2, 4, true, 0},       {true, 2, 0, true, 0},       {true, 0, 4, true, 0},
    };
    for (const Zij& c : zij) {
        TZijBelemmeringData z(nullptr);
        z.Aanwezig = c.aanwezig;
        z.Afstand = c.afstand;
        z.Breedte = c.breedte;
        EXPECT_EQ(z.Verwaarloosbaar(), c.verwaarloosbaar) << c.afstand << "/" << c.breedte;
        EXPECT_DOUBLE_EQ(z.Bb(), c.bb);
    }
    // overhang: Hb = Hoogteverschil / Afstand, negligible from 1
    struct Hoogte {
        bool aanwezig;
        double a, b;  // numerator, divisor
        bool verwaarloosbaar;
        double hb;
    };
    const Hoogte overstek[] = {
        {true, 0.99, 1, false, 0.99}, {true, 1, 1, true, 1}, {false, 0.5, 1, true, 0},
        {true, 0.5, 0, true, 0},      {true, 0, 1, true, 0},
    };
    for (const Hoogte& c : overstek) {
        TOverstekData o(nullptr);
        o.Aanwezig = c.aanwezig;
        o.Hoogteverschil = c.a;
        o.Afstand = c.b;
        EXPECT_EQ(o.Verwaarloosbaar(), c.verwaarloosbaar) << c.a << "/" << c.b;
        EXPECT_DOUBLE_EQ(o.Hb(), c.hb);
    }
    // opposite obstruction: Hb = Hoogte / Afstand, negligible up to 0.36
    const Hoogte overstaand[] = {
        {true, 3.6, 10, true, 0.36}, {true, 3.7, 10, false, 0.37}, {false, 5, 10, true, 0}, {true, 5, 0, true, 0},
    };
    for (const Hoogte& c : overstaand) {
        TOverstaandeBelemmeringData o(nullptr);
        o.Aanwezig = c.aanwezig;
        o.Hoogte = c.a;
        o.Afstand = c.b;
        EXPECT_EQ(o.Verwaarloosbaar(), c.verwaarloosbaar) << c.a << "/" << c.b;
        EXPECT_DOUBLE_EQ(o.Hb(), c.hb);
    }
}

// ---------------------------------------------------------------------------------------------
// Window and glass U values

TEST(WindowU, LargerOfTheTwoFrameSharesUnlessOwnFraction) {
    // URaam takes the larger of a 70/30 and an 80/20 glass/frame split, adds 2.5 times PsiGl, and
    // rounds to two decimals. The 0.15 below is 2.5 * 0.06.
    TURaam r(nullptr);
    r.UGlas = 1.1;
    r.Ufr = 2.4;
    r.PsiGl = 0.06;
    // max(0.7*1.1 + 0.3*2.4 + 0.15, 0.8*1.1 + 0.2*2.4 + 0.15) = max(1.64, 1.51); exact to 2 decimals
    EXPECT_DOUBLE_EQ(r.URaam(), 1.64);
    r.UGlas = 3.0;
    r.Ufr = 1.0;
    r.PsiGl = 0;
    EXPECT_DOUBLE_EQ(r.URaam(), 2.6) << "max(2.4, 2.6)";

    // Without EigenFkozijn the stored 0.1 is ignored and Fkozijn reads the default 0.25. With
    // EigenFkozijn set, URaam uses that single fraction instead of the two splits.
    r.SetFkozijn(0.1);
    EXPECT_DOUBLE_EQ(r.Fkozijn(), 0.25) << "an own fraction counts only with EigenFkozijn";
    r.EigenFkozijn = true;
    EXPECT_DOUBLE_EQ(r.Fkozijn(), 0.1);
    r.UGlas = 1.2;
    r.Ufr = 2.0;
    r.PsiGl = 0.033;
    // 0.9*1.2 + 0.1*2.0 + 2.5*0.033 = 1.3625 -> 1.36
    EXPECT_DOUBLE_EQ(r.URaam(), 1.36);
}

// Fkozijn is written only with EigenFkozijn, and without a leading zero. Reading it back yields
// 0.3, so the own-fraction state survives the round trip.
TEST(WindowU, OwnFrameFractionIsStoredOnlyWhenOwn) {
    TURaam r(nullptr);
    r.SetFkozijn(0.3);
    EXPECT_EQ(ObjectToXml(r).find("<Fkozijn>"), std::string::npos);
    r.EigenFkozijn = true;
    const std::string xml = ObjectToXml(r);
    EXPECT_NE(xml.find("<Fkozijn>.3</Fkozijn>"), std::string::npos);
    TURaam terug(nullptr);
    ObjectFromXml(terug, xml);
    EXPECT_DOUBLE_EQ(terug.Fkozijn(), 0.3);
}

// Uglas is a lookup by glazing type, emission class, gap width class and gas. The width classes
// are below 7, 7 to 9, 10 to 12, 13 to 15, and 16 and up, and a negative width falls in the widest
// class. Single glazing gives 5.8 whatever the rest. Triple glazing has no value from 13 mm on,
// read as 0.
TEST(WindowU, GlassTable) {
    struct Case {
        TTypeBeglazing glas;
        TEmissieCoefficient emissie;
        int mm;
        TSpouwvulling gas;
        double u;
    };
    const Case cases[] = {
        {bgEnkel_0, ecTm005_4, 20, svSF6_3, 5.8},
        {bgDubbel_1, ecTm010_3, 15, svArgon_1, 1.4},
        {bgDubbel_1, ec089_0, 6, svLucht_0, 3.3},     // below 7 mm
        {bgDubbel_1, ec089_0, 7, svLucht_0, 3.0},     // 7-9
        {bgDubbel_1, ec089_0, 9, svSF6_3, 3.1},
        {bgDubbel_1, ecTm040_1, 10, svKrypton_2, 2.0},  // 10-12
        {bgDubbel_1, ecTm020_2, 12, svArgon_1, 1.7},
        {bgDubbel_1, ecTm020_2, 13, svArgon_1, 1.6},    // 13-15
        {bgDubbel_1, ecTm020_2, 16, svArgon_1, 1.7},    // 16 and more
        {bgDubbel_1, ecTm005_4, 40, svKrypton_2, 1.2},
        {bgDubbel_1, ec089_0, -1, svLucht_0, 2.7},      // negative: the widest class
        {bgDriedubbel_2, ecTm005_4, 12, svKrypton_2, 0.5},
        {bgDriedubbel_2, ec089_0, 3, svLucht_0, 2.3},
        {bgDriedubbel_2, ecTm010_3, 15, svArgon_1, 0},  // no triple glazing with 13 mm or more
        {bgDriedubbel_2, ecTm010_3, 16, svArgon_1, 0},
    };
    for (const Case& c : cases) {
        THulpUGlas h(nullptr);
        h.TypeBeglazing = c.glas;
        h.EmissieCoefficient = c.emissie;
        h.SpouwbreedteMM = c.mm;
        h.Spouwvulling = c.gas;
        EXPECT_DOUBLE_EQ(h.Uglas(), c.u) << EnumName(c.glas) << " " << EnumName(c.emissie) << " " << c.mm << " "
                                         << EnumName(c.gas);
    }
    THulpUGlas buiten(nullptr);
    buiten.TypeBeglazing = bgDubbel_1;
    buiten.EmissieCoefficient = static_cast<TEmissieCoefficient>(7);
    EXPECT_EQ(buiten.Uglas(), 0) << "an emission value outside the enumeration";
}

// Ufr depends only on the frame type, so one helper is reused with each type in turn.
TEST(WindowU, FrameTable) {
    THulpUfr h(nullptr);
    const std::pair<TTypeKozijn, double> cases[] = {
        {tkHoutKunststof_0, 2.4}, {tkMetaalThermischOnderbr_1, 3.8}, {tkMetaalZonderThermOnderbr_2, 7.0}};
    for (const auto& [type, u] : cases) {
        h.KozijnType = type;
        EXPECT_DOUBLE_EQ(h.Ufr(), u);
    }
}

// SetPassiefZonSysteem(true) creates a system registered in the project, with FF starting at 0.25.
// A second call builds a new system, with gGl back to 0, and releases the old ID. The system
// appears in the XML only when present and reads back with its fields. Passing false removes it.
TEST(PassiveSolar, FlagCreatesReplacesAndRemovesTheSystem) {
    TProjectData project(nullptr);
    TDichtDeel* deel = project.AddAORuimte()->TransmissieData->SchConstrLijst->Item(0)->DichteDelen->Item(0);
    EXPECT_FALSE(deel->PassiefZonSysteem());
    EXPECT_EQ(ObjectToXml(*deel).find("PassiefZonneEnergieDeel"), std::string::npos);

    deel->SetPassiefZonSysteem(true);
    ASSERT_NE(deel->PassiefZonneEnergieDeel, nullptr);
    TPassiefZonneEnergieDeel* eerste = deel->PassiefZonneEnergieDeel.get();
    EXPECT_DOUBLE_EQ(eerste->FF, 0.25);
    const int32_t eersteId = eerste->ID();
    EXPECT_EQ(project.FindItemByID(eersteId), eerste);
    eerste->gGl = 0.6;
    deel->SetPassiefZonSysteem(true);
    EXPECT_DOUBLE_EQ(deel->PassiefZonneEnergieDeel->gGl, 0) << "a new system replaces the old one";
    EXPECT_EQ(project.FindItemByID(eersteId), nullptr);

    deel->PassiefZonneEnergieDeel->Zonwering = zwHandmatig_2;
    deel->PassiefZonneEnergieDeel->Re = 1.5;
    const std::string xml = ObjectToXml(*deel);
    TDichtDeel terug(nullptr);
    ObjectFromXml(terug, xml);
    ASSERT_NE(terug.PassiefZonneEnergieDeel, nullptr);
    EXPECT_EQ(terug.PassiefZonneEnergieDeel->Zonwering, zwHandmatig_2);
    EXPECT_DOUBLE_EQ(terug.PassiefZonneEnergieDeel->Re, 1.5);

    deel->SetPassiefZonSysteem(false);
    EXPECT_EQ(deel->PassiefZonneEnergieDeel, nullptr);
}

}  // namespace
}  // namespace ravelo
