// Climate zones, calculation zones and use functions: codes, calculation type, derived values,
// designations and references to the installations.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "core/errors.h"
#include "core/xml_form.h"
#include "model/project.h"

namespace ravelo {
namespace {

// A project with one heating and one ventilation system, so that climate zones can be added.
struct ZoneFixture : ::testing::Test {
    // Built with a null owner. The constructor adds both systems before each test body, and the
    // climate-zone list starts empty, since a test's first AddKlimZone gets code A.
    TProjectData project{nullptr};
    ZoneFixture() {
        project.AddVerwSys();
        project.AddVentSys();
    }
    // Shorthand for the climate zone at position i; no bounds check is made here.
    TKlimatiseringsZoneData& Klim(int i) { return *project.KlimZoneLijst->Item(i); }
};

std::string Codes(const TGebrFuncLijst& lijst) {
    // Joins the use-function codes with commas and no leading comma, since i == 0 adds an empty
    // prefix. Functions coded 1 and 3 give 1,3.
    std::string out;
    for (int i = 0; i < lijst.Count(); ++i) out += (i ? "," : "") + lijst.Item(i)->Code;
    return out;
}

// Bijective base 26 with no zero digit, so after Z comes AA rather than BA. 28 = 1·26 + 2 gives
// AB, 52 = 1·26 + 26 gives AZ, 53 = 2·26 + 1 gives BA, 702 = 26·26 + 26 gives ZZ, and 703 is the
// first three-letter code.
TEST(ZoneCodes, BijectiveLetterCodes) {
    const std::pair<int, const char*> cases[] = {{1, "A"},   {2, "B"},   {26, "Z"},  {27, "AA"},
                                                 {28, "AB"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"},
                                                 {703, "AAA"}};
    for (const auto& [positie, code] : cases) EXPECT_EQ(KlimZoneLetterCode(positie), code) << positie;
}

// The 27 additions are bracketed by BeginUpdate and EndUpdate, and the codes must still be right
// afterwards. Position 26, the 27th zone, is coded AA and its first calculation zone AA.1.
TEST_F(ZoneFixture, TwentySeventhClimateZoneIsAA) {
    project.KlimZoneLijst->BeginUpdate();
    for (int i = 0; i < 27; ++i) project.AddKlimZone();
    project.KlimZoneLijst->EndUpdate();
    EXPECT_EQ(Klim(0).Code, "A");
    EXPECT_EQ(Klim(25).Code, "Z");
    EXPECT_EQ(Klim(26).Code, "AA");
    EXPECT_EQ(Klim(26).RekenzoneLijst->Item(0)->Code, "AA.1");
}

// A calculation zone's code is its climate zone's code, a dot and its 1-based position. Removing a
// moves b to the front, so b becomes A and its calculation zones are recoded A.n. Deleting b's
// first one shifts the rest down to A.1 and A.2.
TEST_F(ZoneFixture, CalculationZoneCodesFollowTheirClimateZone) {
    TKlimatiseringsZoneData* a = project.AddKlimZone();
    TKlimatiseringsZoneData* b = project.AddKlimZone();
    a->AddRekenzone();
    b->AddRekenzone();
    b->AddRekenzone();
    EXPECT_EQ(a->RekenzoneLijst->Item(1)->Code, "A.2");
    EXPECT_EQ(b->RekenzoneLijst->Item(2)->Code, "B.3");

    project.KlimZoneLijst->Remove(a);
    EXPECT_EQ(b->Code, "A");
    EXPECT_EQ(b->RekenzoneLijst->Item(0)->Code, "A.1") << "recoded when the climate zone moves up";
    b->DeleteRekenzoneByID(b->RekenzoneLijst->Item(0)->ID());
    EXPECT_EQ(b->RekenzoneLijst->Item(0)->Code, "A.1");
    EXPECT_EQ(b->RekenzoneLijst->Item(1)->Code, "A.2");
}

// IDs follow creation order: z1's first function (1), z2's first (2), then z1's added one (3) and
// z2's (4), giving 1,3 and 2,4. Once z1's first is deleted, the remaining three renumber by ID, so
// z2 holds 1 and 3 and z1 holds 2.
TEST_F(ZoneFixture, UseFunctionsAreNumberedAcrossTheClimateZoneByAscendingId) {
    TKlimatiseringsZoneData* klim = project.AddKlimZone();
    TRekenzone* z1 = klim->RekenzoneLijst->Item(0);
    TRekenzone* z2 = klim->AddRekenzone();
    z1->AddGebrFunc(gfWoning_0);
    z2->AddGebrFunc(gfWoning_0);
    // z1: its first function (oldest ID), then one added after z2's first; z2: two functions
    EXPECT_EQ(Codes(*z1->GebrFuncLijst), "1,3");
    EXPECT_EQ(Codes(*z2->GebrFuncLijst), "2,4");

    z1->DeleteGebrFunc(z1->GebrFuncLijst->Item(0));
    EXPECT_EQ(Codes(*z1->GebrFuncLijst), "2");
    EXPECT_EQ(Codes(*z2->GebrFuncLijst), "1,3");

    // Adding straight to the list numbers across the zone as well.
    z1->GebrFuncLijst->Add();
    // The directly added function has the newest ID, so it takes code 4 after 1, 2 and 3. Once z2
    // is emptied, z1's two functions are the only ones left and become 1,2.
    EXPECT_EQ(Codes(*z1->GebrFuncLijst), "2,4");
    z2->DeleteAllGebrFunc();
    EXPECT_EQ(Codes(*z1->GebrFuncLijst), "1,2");
}

// Passing an existing function to AddGebrFunc moves it. The same pointer comes back, van keeps
// only its initial function, and f keeps its ID and registry entry under its new parent. naar's
// area of 42 comes from f alone, because naar's own first function adds 0.
TEST_F(ZoneFixture, MovingAUseFunctionKeepsItsIdAndRenumbersBothZones) {
    TKlimatiseringsZoneData* a = project.AddKlimZone();
    TKlimatiseringsZoneData* b = project.AddKlimZone();
    TRekenzone* van = a->RekenzoneLijst->Item(0);
    TRekenzone* naar = b->RekenzoneLijst->Item(0);
    TGebrFunc* f = van->AddGebrFunc(gfWoning_0);
    f->Ag = 42;
    const int32_t id = f->ID();

    EXPECT_EQ(naar->AddGebrFunc(f), f);
    EXPECT_EQ(van->GebrFuncLijst->Count(), 1);
    ASSERT_EQ(naar->GebrFuncLijst->Count(), 2);
    EXPECT_EQ(naar->GebrFuncLijst->Item(1), f);
    EXPECT_EQ(f->Parent(), naar);
    EXPECT_EQ(f->ID(), id);
    EXPECT_EQ(project.FindItemByID(id), f);
    EXPECT_DOUBLE_EQ(naar->Ag(), 42);
    EXPECT_EQ(Codes(*van->GebrFuncLijst), "1");
    EXPECT_EQ(Codes(*naar->GebrFuncLijst), "1,2");

    // The former zone goes; the moved function stays registered under its ID.
    project.KlimZoneLijst->Remove(a);
    // f was moved out of a before a was removed, so it stays findable. Only deleting it from naar
    // unregisters it.
    EXPECT_EQ(project.FindItemByID(id), f);
    naar->DeleteGebrFunc(f);
    EXPECT_EQ(project.FindItemByID(id), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Calculation type

TEST_F(ZoneFixture, TypeSwitchCoercesUseFunctionsAndResetsNwoon) {
    // Each row builds its own default project of type van, forces the first use function to voor
    // and Nwoon to 3, then switches to naar. It expects the function coerced to na and Nwoon reset
    // to 0. Kinds the target allows stay, such as Winkel, BijeenKinder and Overig under Utiliteit.
    // Others, such as Woongebouw and LogiesNietInGebouw, become Kantoor.
    struct Case {
        TEPBerekeningsType van, naar;
        TGebrFuncEnum voor, na;
    };
    const Case cases[] = {
        {ebUtiliteit_3, ebWoning_0, gfKantoor_4, gfWoning_0},
        {ebWoning_0, ebWoongebouw_1, gfWoning_0, gfWoongebouw_1},
        {ebUtiliteit_3, ebCombinatie_2, gfWinkel_12, gfWinkel_12},
        {ebWoonwagen_4, ebCombinatie_2, gfWoonwagen_16, gfKantoor_4},
        {ebWoning_0, ebUtiliteit_3, gfWoning_0, gfKantoor_4},
        {ebCombinatie_2, ebUtiliteit_3, gfWinkel_12, gfWinkel_12},
        {ebCombinatie_2, ebUtiliteit_3, gfBijeenKinder_2, gfBijeenKinder_2},
        {ebCombinatie_2, ebUtiliteit_3, gfOverig_14, gfOverig_14},
        {ebCombinatie_2, ebUtiliteit_3, gfLogiesNietInGebouw_15, gfKantoor_4},
        {ebCombinatie_2, ebUtiliteit_3, gfWoongebouw_1, gfKantoor_4},
        {ebWoning_0, ebWoonwagen_4, gfWoning_0, gfWoonwagen_16},
        {ebUtiliteit_3, ebWoonLogie_5, gfSportMatig_9, gfLogiesNietInGebouw_15},
    };
    for (const Case& c : cases) {
        // The trace names both types and the starting kind, so a failing row can be found.
        SCOPED_TRACE(EnumName(c.van) + " -> " + EnumName(c.naar) + ", " + EnumName(c.voor));
        TProjectData p(nullptr);
        p.FillDefaultNewProject(c.van);
        TRekenzone* zone = p.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
        zone->GebrFuncLijst->Item(0)->GebrFunc = c.voor;
        zone->Nwoon = 3;
        p.SetBerekeningstype(c.naar);
        EXPECT_EQ(p.Berekeningstype(), c.naar);
        EXPECT_EQ(zone->GebrFuncLijst->Item(0)->GebrFunc, c.na);
        EXPECT_EQ(zone->Nwoon, 0);
    }
}

// Setting the type the project already has must not coerce the hand-set Woning function or reset
// Nwoon. The same holds when the unchanged type is pushed through the climate zone.
TEST_F(ZoneFixture, SameTypeAgainChangesNothing) {
    project.SetBerekeningstype(ebUtiliteit_3);
    TRekenzone* zone = project.AddKlimZone()->RekenzoneLijst->Item(0);
    zone->GebrFuncLijst->Item(0)->GebrFunc = gfWoning_0;  // set by hand against the type
    zone->Nwoon = 2;
    project.SetBerekeningstype(ebUtiliteit_3);
    EXPECT_EQ(zone->GebrFuncLijst->Item(0)->GebrFunc, gfWoning_0);
    EXPECT_EQ(zone->Nwoon, 2);
    // The climate zone passes the type on; only a zone whose type really changes reacts.
    project.KlimZoneLijst->Item(0)->SetBerekeningsType(ebUtiliteit_3);
    EXPECT_EQ(zone->Nwoon, 2);
}

// Zones created after the type is set start with it, and their initial function is Kantoor under
// Utiliteit. A kind passed explicitly to AddGebrFunc is kept as given.
TEST_F(ZoneFixture, NewZonesTakeTheTypeAtOnce) {
    project.SetBerekeningstype(ebUtiliteit_3);
    TKlimatiseringsZoneData* klim = project.AddKlimZone();
    EXPECT_EQ(klim->BerekeningsType(), ebUtiliteit_3);
    EXPECT_EQ(klim->RekenzoneLijst->Item(0)->GebrFuncLijst->Item(0)->GebrFunc, gfKantoor_4);
    TRekenzone* tweede = klim->AddRekenzone();
    EXPECT_EQ(tweede->BerekeningsType(), ebUtiliteit_3);
    EXPECT_EQ(tweede->GebrFuncLijst->Item(0)->GebrFunc, gfKantoor_4);
    EXPECT_EQ(tweede->AddGebrFunc(gfWoning_0)->GebrFunc, gfWoning_0) << "an explicit kind is not coerced";
}

// ---------------------------------------------------------------------------------------------
// Derived values and queries

TEST_F(ZoneFixture, AreasDwellingsAndResidentialFlag) {
    // Worked numbers: z1 holds its initial function at 80 plus Kantoor 20, so Ag 100; z2 holds
    // Kantoor 50; the emptied zone adds nothing. The heated total is 100 + 50 = 150. The
    // residential total counts z1 only, 100, because z2's first function is Kantoor. Dwellings add
    // up to 1 + 0.5 = 1.5.
    TKlimatiseringsZoneData* woon = project.AddKlimZone();
    TRekenzone* z1 = woon->RekenzoneLijst->Item(0);
    z1->GebrFuncLijst->Item(0)->Ag = 80;
    z1->AddGebrFunc(gfKantoor_4)->Ag = 20;
    z1->Nwoon = 1;
    TRekenzone* z2 = woon->AddRekenzone();
    z2->GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    z2->GebrFuncLijst->Item(0)->Ag = 50;
    z2->Nwoon = 0.5;
    TRekenzone* leeg = woon->AddRekenzone();
    leeg->DeleteAllGebrFunc();

    EXPECT_TRUE(z1->Woningbouw()) << "the first function decides";
    EXPECT_FALSE(z2->Woningbouw());
    EXPECT_FALSE(leeg->Woningbouw());
    EXPECT_DOUBLE_EQ(z1->Ag(), 100);
    EXPECT_DOUBLE_EQ(woon->Agverw(), 150);
    EXPECT_TRUE(woon->Woningbouw());
    EXPECT_DOUBLE_EQ(project.AgVerw(), 150);
    EXPECT_DOUBLE_EQ(project.AgWoon(), 100);
    EXPECT_DOUBLE_EQ(project.Nwoon(), 1.5);

    // With a predicate, only the zones passing it are listed. Without one, all three come back,
    // the emptied zone included.
    const auto woonzones = project.GetListOfRekenzones([](const TRekenzone& z) { return z.Woningbouw(); });
    ASSERT_EQ(woonzones.size(), 1u);
    EXPECT_EQ(woonzones[0], z1);
    EXPECT_EQ(project.GetListOfRekenzones().size(), 3u);
}

TEST_F(ZoneFixture, WoningbouwReadFromAFileIsNeverUsed) {
    // SetWoningbouw(false) leaves the getter true, because the value is computed from the zone's
    // use functions. The XML is written from that computed value.
    TRekenzone* zone = project.AddKlimZone()->RekenzoneLijst->Item(0);
    zone->SetWoningbouw(false);
    EXPECT_TRUE(zone->Woningbouw());
    const std::string xml = ObjectToXml(*zone);
    EXPECT_NE(xml.find("<Woningbouw>True</Woningbouw>"), std::string::npos) << "written from the computed value";
}

TEST_F(ZoneFixture, ZoneWithoutUseFunctionsReloadsWithTheConstructorsOne) {
    // An emptied list writes no element, so reading the text into a fresh zone does not clear the
    // zone's constructor-made function. Setting that function to Kantoor first shows it is left as
    // it was.
    TRekenzone* zone = project.AddKlimZone()->RekenzoneLijst->Item(0);
    zone->DeleteAllGebrFunc();
    const std::string xml = ObjectToXml(*zone);
    EXPECT_EQ(xml.find("GebrFuncLijst"), std::string::npos) << "an empty list leaves no element";
    TRekenzone terug(nullptr);
    terug.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    ObjectFromXml(terug, xml);
    ASSERT_EQ(terug.GebrFuncLijst->Count(), 1);
    EXPECT_EQ(terug.GebrFuncLijst->Item(0)->GebrFunc, gfKantoor_4) << "the list keeps what it had";
}

TEST_F(ZoneFixture, ZoneQueries) {
    // AlleenGemRuimten is true when every function is a common space, and also when there are
    // none; HoofdGebrFunc then has nothing to return. A Gemeenschappelijk function that designates
    // the SportMatig function in the other zone makes SportMatigInZone true here as well.
    TKlimatiseringsZoneData* klim = project.AddKlimZone();
    TRekenzone* zone = klim->RekenzoneLijst->Item(0);
    TRekenzone* andere = klim->AddRekenzone();

    zone->GebrFuncLijst->Item(0)->GebrFunc = gfGemeenschappelijk_13;
    EXPECT_TRUE(zone->AlleenGemRuimten());
    zone->DeleteAllGebrFunc();
    EXPECT_TRUE(zone->AlleenGemRuimten()) << "true without use functions";
    EXPECT_EQ(zone->HoofdGebrFunc(), nullptr);

    TGebrFunc* gem = zone->AddGebrFunc(gfGemeenschappelijk_13);
    zone->AddGebrFunc(gfKantoor_4);
    EXPECT_FALSE(zone->AlleenGemRuimten());
    EXPECT_FALSE(zone->SportMatigInZone());
    TGebrFunc* sport = andere->AddGebrFunc(gfSportMatig_9);
    EXPECT_TRUE(andere->SportMatigInZone());
    gem->AangewezenFunc.Add(sport);
    EXPECT_TRUE(zone->SportMatigInZone()) << "through the designation of the common space";

    // GrenstAanSerre follows the boundary set on construction item 1: bgAOSOnder_26 makes it true
    // and bgAORgevel_16 makes it false again.
    EXPECT_FALSE(zone->GrenstAanSerre());
    zone->TransmissieData->SchConstrLijst->Item(1)->SetBegrenzing(bgAOSOnder_26);
    EXPECT_TRUE(zone->GrenstAanSerre());
    zone->TransmissieData->SchConstrLijst->Item(1)->SetBegrenzing(bgAORgevel_16);
    EXPECT_FALSE(zone->GrenstAanSerre());
}

TEST_F(ZoneFixture, MainUseFunctionHasTheLargestTotalArea) {
    TRekenzone* zone = project.AddKlimZone()->RekenzoneLijst->Item(0);
    zone->DeleteAllGebrFunc();
    // kantoor 30 + 30 = 60 beats winkel 50; a tie goes to the kind met last
    zone->AddGebrFunc(gfWinkel_12)->Ag = 50;
    zone->AddGebrFunc(gfKantoor_4)->Ag = 30;
    zone->AddGebrFunc(gfKantoor_4)->Ag = 30;
    ASSERT_NE(zone->HoofdGebrFunc(), nullptr);
    // HoofdGebrFunc returns a record whose ID field is the kind, hence the comparison with
    // gfKantoor_4.
    EXPECT_EQ(zone->HoofdGebrFunc()->ID, gfKantoor_4);
    // Winkel now also totals 60, a tie with Kantoor, and Kantoor, met after Winkel in the list,
    // stays the main kind.
    zone->GebrFuncLijst->Item(0)->Ag = 60;
    EXPECT_EQ(*zone->HoofdGebrFuncType(), gfKantoor_4);
    // winkel 60, kantoor 30, woning 60: the later of the two tied kinds
    zone->GebrFuncLijst->Item(2)->Ag = 0;
    zone->AddGebrFunc(gfWoning_0)->Ag = 60;
    EXPECT_EQ(*zone->HoofdGebrFuncType(), gfWoning_0);
    // Winkel at 61 against Woning at 60 breaks the tie in Winkel's favour.
    zone->GebrFuncLijst->Item(0)->Ag = 61;
    EXPECT_EQ(*zone->HoofdGebrFuncType(), gfWinkel_12);

    TGebrFunc* gem = zone->AddGebrFunc(gfGemeenschappelijk_13);
    // With no designations, the largest designated function is an empty text. After designating
    // Kantoor (30) and Winkel (61), it is Winkel's description, the larger area.
    EXPECT_EQ(gem->GrootsteAangwFunctie(), "");
    gem->AangewezenFunc.Add(zone->GebrFuncLijst->Item(1));
    gem->AangewezenFunc.Add(zone->GebrFuncLijst->Item(0));
    EXPECT_EQ(gem->GrootsteAangwFunctie(), GetGebrFuncKental(gfWinkel_12)->Omschrijving);
    // Only the common-space function counts as general; Winkel does not.
    EXPECT_TRUE(gem->IsAlgemeneFunctie());
    EXPECT_FALSE(zone->GebrFuncLijst->Item(0)->IsAlgemeneFunctie());
}

TEST_F(ZoneFixture, DesignationsLeaveWithADestroyedFunction) {
    TRekenzone* zone = project.AddKlimZone()->RekenzoneLijst->Item(0);
    TGebrFunc* gem = zone->AddGebrFunc(gfGemeenschappelijk_13);
    TGebrFunc* a = zone->GebrFuncLijst->Item(0);
    TGebrFunc* b = zone->AddGebrFunc(gfWoning_0);
    gem->AangewezenFunc.Add(a);
    gem->AangewezenFunc.Add(b);
    // Deleting a designated function drops it from the designation list, leaving b alone.
    zone->DeleteGebrFunc(a);
    ASSERT_EQ(gem->AangewezenFunc.Count(), 1);
    EXPECT_EQ(gem->AangewezenFunc.Item(0), b);
    zone->DeleteGebrFunc(gem);  // b must not keep a trace of the common space
    zone->AddGebrFunc(gfGemeenschappelijk_13)->AangewezenFunc.Add(b);
    // The common space itself was deleted while b was still designated, and a new one designates b
    // again. Clear then destroys every zone with its cross references at once, and the zone list
    // must end up empty.
    project.KlimZoneLijst->Clear();  // destroys all of them in one go
    EXPECT_EQ(project.GetListOfRekenzones().size(), 0u);
}

// ---------------------------------------------------------------------------------------------
// References to installations

TEST_F(ZoneFixture, SystemReferencesResolveByIdAndClass) {
    // A new climate zone starts pointing by ID at the first heating and ventilation systems, and
    // at no cooling system (ID 0).
    TKlimatiseringsZoneData* klim = project.AddKlimZone();
    TVerwarmingSysteemData* verw = project.VerwSysLijst->Item(0);
    TVentilatieSysteemData* vent = project.VentSysLijst->Item(0);
    EXPECT_EQ(klim->VerwSysID(), verw->ID());
    EXPECT_EQ(klim->VentSysID(), vent->ID());
    EXPECT_EQ(klim->KoelSysID(), 0);
    EXPECT_FALSE(klim->KoelingAanwezig());

    TKoelSysteemData* koel = project.KoelSysLijst->Add();
    klim->SetKoelSysID(koel->ID());
    EXPECT_EQ(klim->KoelSys(), koel);
    EXPECT_TRUE(klim->KoelingAanwezig());
    EXPECT_EQ(project.KoelSysInUseBy(koel), klim);

    // References resolve by ID and class. An ID no object has gives no reference, and an ID
    // belonging to a heating system is refused with EInvalidCast. The int32 minimum reads back as
    // 0.
    klim->SetKoelSysID(12345);
    EXPECT_EQ(klim->KoelSys(), nullptr) << "an unknown ID gives no reference";
    EXPECT_THROW(klim->SetKoelSysID(verw->ID()), EInvalidCast) << "an ID of another class";
    klim->SetKoelSysID(0);
    EXPECT_EQ(klim->KoelSys(), nullptr);
    klim->SetKoelSysID(std::numeric_limits<int32_t>::min());  // what an absent element gives
    EXPECT_EQ(klim->KoelSysID(), 0);
}

TEST_F(ZoneFixture, ARemovedSystemReadsAsNone) {
    TKlimatiseringsZoneData* klim = project.AddKlimZone();
    TVentilatieSysteemData* tweede = project.AddVentSys();
    klim->SetVentSysID(tweede->ID());
    EXPECT_EQ(project.VentSysInUseBy(tweede), klim);
    // Removing the referenced system makes the zone read it as none: a null object, ID 0 and no
    // mechanical supply.
    project.VentSysLijst->Remove(tweede);
    EXPECT_EQ(klim->VentSys(), nullptr);
    EXPECT_EQ(klim->VentSysID(), 0);
    EXPECT_FALSE(klim->MechToevoer());
}

TEST_F(ZoneFixture, MechanicalSupplyAndExhaustFollowTheSystemType) {
    TKlimatiseringsZoneData* klim = project.AddKlimZone();
    TVentilatieSysteemData* sys = project.VentSysLijst->Item(0);
    // type -> mechanical supply, mechanical exhaust
    const std::map<TVentilatieSysteem, std::pair<bool, bool>> verwacht = {
        {vsA_NatToeNatAf_0, {false, false}}, {vsB_MechToeNatAf_1, {true, false}},
        {vsC_NatToeMechAf_2, {false, true}}, {vsD_MechToeMechAf_3, {true, true}},
        {vsX_Anders_4, {false, true}}};
    std::set<TVentilatieSysteem> gezien;
    // Variants 1 to 199 are scanned, and each main type is checked only the first time it turns
    // up. At least four of the five types must be reached, and type X counts as mechanical exhaust
    // only.
    for (int variant = 1; variant < 200; ++variant) {
        sys->VentSysVariantEnum = variant;
        const TVentilatieSysteem type = sys->VentSys();
        if (!gezien.insert(type).second) continue;
        SCOPED_TRACE(EnumName(type));
        EXPECT_EQ(klim->MechToevoer(), verwacht.at(type).first);
        EXPECT_EQ(klim->MechAfvoer(), verwacht.at(type).second);
    }
    EXPECT_GE(gezien.size(), 4u);
}

// Dwellings are summed per heating system. Zone a, on the first system, has 2 + 3 = 5, and zone b,
// moved to the second system, has 7. Once b is removed, nothing uses the second system.
TEST_F(ZoneFixture, DwellingsPerHeatingSystem) {
    TVerwarmingSysteemData* tweede = project.AddVerwSys();
    TKlimatiseringsZoneData* a = project.AddKlimZone();
    TKlimatiseringsZoneData* b = project.AddKlimZone();
    a->RekenzoneLijst->Item(0)->Nwoon = 2;
    a->AddRekenzone()->Nwoon = 3;
    b->SetVerwSysID(tweede->ID());
    b->RekenzoneLijst->Item(0)->Nwoon = 7;
    EXPECT_DOUBLE_EQ(project.GetNwoonVerwSys(project.VerwSysLijst->Item(0)), 5);
    EXPECT_DOUBLE_EQ(project.GetNwoonVerwSys(tweede), 7);
    EXPECT_EQ(project.VerwSysInUseBy(tweede), b);
    project.KlimZoneLijst->Remove(b);
    EXPECT_FALSE(project.VerwSysInUse(tweede));
}

}  // namespace
}  // namespace ravelo
