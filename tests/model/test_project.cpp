// The project: default new project, collective rule, designations, unheated spaces, the
// modified snapshot and the element order of the written form.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/xml_form.h"
#include "files/project_list.h"
#include "model/project.h"
#include "support/xml_helpers.h"

namespace ravelo {
namespace {

using test::ChildNames;

// A project built with a null owner is its own ID root: it holds ID 1 and FindItemByID(1) yields
// it, and the project information object below it gets ID 2.
TEST(Project, NewProjectIsItsOwnRootWithDefaults) {
    TProjectData project(nullptr);
    EXPECT_EQ(project.ID(), 1);
    EXPECT_EQ(project.FindItemByID(1), &project);
    EXPECT_EQ(project.Projectgegevens->ID(), 2) << "the first object below the project";
    EXPECT_EQ(project.Dataversie(), 101);
    EXPECT_EQ(project.Projectgegevens->Omschrijving, "[Projectomschrijving]");
    EXPECT_TRUE(project.Projectgegevens->NieuwBouw);
    EXPECT_GT(project.Projectgegevens->Bouwjaar, 2000);
    EXPECT_TRUE(project.VerlichtingForfaitair && project.VentilatorenForfaitair && project.KoudebruggenForfaitair);
    EXPECT_TRUE(project.InfiltratieAlleRZ);
    EXPECT_FALSE(project.ThermCapAlleRZ);
    EXPECT_EQ(project.KlimZoneLijst->Count(), 0);
    EXPECT_EQ(project.VerwSysLijst->Count(), 0);
}

// SetDataversie keeps the given value only as DataversieBijLaden; Dataversie() and the written
// form stay at 101, so a project read at version 100 is written back at 101.
TEST(Project, DataVersionIsAlwaysWrittenAs101) {
    TProjectData project(nullptr);
    project.SetDataversie(100);
    EXPECT_EQ(project.Dataversie(), 101);
    EXPECT_EQ(project.DataversieBijLaden(), 100);
    EXPECT_NE(ObjectToXml(project).find("<Dataversie>101</Dataversie>"), std::string::npos);
}

// FillDefaultNewProject creates one heating, one tap-water and one ventilation system and one
// climate zone that refers to the heating and ventilation systems by ID, with no cooling system
// (ID 0); inside sits calculation zone A.1 with a single use function coded 1.
TEST(Project, FillDefaultNewProject) {
    TProjectData project(nullptr);
    project.FillDefaultNewProject(ebWoning_0);
    ASSERT_EQ(project.VerwSysLijst->Count(), 1);
    ASSERT_EQ(project.TapwSysLijst->Count(), 1);
    ASSERT_EQ(project.VentSysLijst->Count(), 1);
    ASSERT_EQ(project.KlimZoneLijst->Count(), 1);
    EXPECT_EQ(project.VerwSysLijst->Item(0)->Omschrijving, "Verwarmingssysteem 1");
    EXPECT_EQ(project.TapwSysLijst->Item(0)->Omschrijving, "Tapwatersysteem 1");
    EXPECT_EQ(project.VentSysLijst->Item(0)->Omschrijving, "Ventilatiesysteem 1");

    const TKlimatiseringsZoneData& klim = *project.KlimZoneLijst->Item(0);
    EXPECT_EQ(klim.VerwSysID(), project.VerwSysLijst->Item(0)->ID());
    EXPECT_EQ(klim.VentSysID(), project.VentSysLijst->Item(0)->ID());
    EXPECT_EQ(klim.KoelSysID(), 0);
    EXPECT_EQ(klim.Code, "A");
    EXPECT_EQ(klim.Omschrijving, "[Klimatiseringszone]");
    ASSERT_EQ(klim.RekenzoneLijst->Count(), 1);
    const TRekenzone& zone = *klim.RekenzoneLijst->Item(0);
    EXPECT_EQ(zone.Code, "A.1");
    EXPECT_EQ(zone.Omschrijving, "[Rekenzone]");
    ASSERT_EQ(zone.GebrFuncLijst->Count(), 1);
    EXPECT_EQ(zone.GebrFuncLijst->Item(0)->GebrFunc, gfWoning_0);
    EXPECT_EQ(zone.GebrFuncLijst->Item(0)->Code, "1");
    EXPECT_EQ(zone.ThermCapaciteitData->Bouwtype, btTraditGemengdZwaar_0);
    EXPECT_TRUE(zone.ThermCapaciteitData->GeslotenPlafond && zone.ThermCapaciteitData->CmForfaitair);
}

// The type passed in is stored as Berekeningstype and also sets the default use function: a
// non-residential type yields gfKantoor_4 instead of gfWoning_0.
TEST(Project, FillDefaultNewProjectWithAnotherTypeCoercesTheNewZone) {
    TProjectData project(nullptr);
    project.FillDefaultNewProject(ebUtiliteit_3);
    EXPECT_EQ(project.Berekeningstype(), ebUtiliteit_3);
    EXPECT_EQ(project.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0)->GebrFuncLijst->Item(0)->GebrFunc, gfKantoor_4);
}

// AddKlimZone throws EListError while the heating or the ventilation system list is empty; with
// two ventilation systems the new zone links to the first.
TEST(Project, AddKlimZoneNeedsHeatingAndVentilation) {
    TProjectData project(nullptr);
    EXPECT_THROW(project.AddKlimZone(), EListError);
    project.AddVerwSys();
    EXPECT_THROW(project.AddKlimZone(), EListError);
    project.AddVentSys();
    project.AddVentSys();
    TKlimatiseringsZoneData* zone = project.AddKlimZone();
    EXPECT_EQ(zone->VentSys(), project.VentSysLijst->Item(0)) << "the first system of the list";
    EXPECT_EQ(project.KlimZoneLijst->Count(), 1);
}

TEST(Project, CollectiveRule) {
    struct Zone {
        bool woon;
        std::vector<std::pair<double, double>> rekenzones;  // Ag, Nwoon
    };
    struct Case {
        const char* naam;
        std::vector<Zone> zones;
        bool collectief;
    };
    // The cases trace the rule: residential area is divided over the dwellings, a zone with Nwoon
    // 0 counting as one, and the result must exceed 500. So 1000 over 2 is exactly 500, not
    // collective, and 300 plus 300 over two zones is 300. Non-residential area above 500 m2 is
    // collective on its own, 500 m2 alone is not. Mixed: 400 residential plus 450 non-residential
    // over one dwelling is 850, collective.
    const Case cases[] = {
        {"1000 m2, Nwoon 0 counts as one dwelling", {{true, {{1000, 0}}}}, true},
        {"1000 m2 over two dwellings: exactly 500", {{true, {{1000, 2}}}}, false},
        {"two zones without Nwoon count as two", {{true, {{300, 0}, {300, 0}}}}, false},
        {"non-residential above 500 at once", {{true, {{100, 5}}}, {false, {{501, 0}}}}, true},
        {"non-residential of 500 counts in the total", {{false, {{500, 0}}}}, false},
        {"mixed: 850 m2 over one dwelling", {{true, {{400, 1}}}, {false, {{450, 0}}}}, true},
        {"no zones", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        TProjectData project(nullptr);
        // FillDefaultNewProject supplies the heating and ventilation systems AddKlimZone requires;
        // its default climate zone is then cleared so only the case's zones count.
        project.FillDefaultNewProject(ebCombinatie_2);
        project.KlimZoneLijst->Clear();
        for (const Zone& z : c.zones) {
            TKlimatiseringsZoneData* klim = project.AddKlimZone();
            // Clearing leaves only the case's calculation zones; each AddRekenzone yields one
            // whose function list already holds an entry, filled in below.
            klim->RekenzoneLijst->Clear();
            for (const auto& [ag, nwoon] : z.rekenzones) {
                TRekenzone* rz = klim->AddRekenzone();
                rz->GebrFuncLijst->Item(0)->GebrFunc = z.woon ? gfWoning_0 : gfKantoor_4;
                rz->GebrFuncLijst->Item(0)->Ag = ag;
                rz->Nwoon = nwoon;
            }
        }
        EXPECT_EQ(project.MoetVerwTapwSysCollectief(), c.collectief);
    }
}

// A project whose common space in zone A.1 is designated to two functions of zone A.2.
struct DesignationFixture : ::testing::Test {
    TProjectData project{nullptr};
    TGebrFunc* gem = nullptr;
    TGebrFunc* a = nullptr;
    TGebrFunc* b = nullptr;
    // The default zone's only function becomes a common space; the second calculation zone gets an
    // office function a and a shop function b. Designating b before a fixes the order that
    // AangewezenIDs and the written form must keep.
    DesignationFixture() {
        project.FillDefaultNewProject(ebCombinatie_2);
        TKlimatiseringsZoneData* klim = project.KlimZoneLijst->Item(0);
        gem = klim->RekenzoneLijst->Item(0)->GebrFuncLijst->Item(0);
        gem->GebrFunc = gfGemeenschappelijk_13;
        TRekenzone* tweede = klim->AddRekenzone();
        a = tweede->GebrFuncLijst->Item(0);
        a->GebrFunc = gfKantoor_4;
        b = tweede->AddGebrFunc(gfWinkel_12);
        gem->AangewezenFunc.Add(b);
        gem->AangewezenFunc.Add(a);
    }
};

// GemeenschappelijkeRuimtes is rebuilt from the use functions on each call: one entry per function
// that designates others, holding its ID and the designated IDs space-separated in designation
// order.
TEST_F(DesignationFixture, ListIsRebuiltFromTheFunctions) {
    const TGemRuimteRefLijst& lijst = project.GemeenschappelijkeRuimtes();
    ASSERT_EQ(lijst.Count(), 1);
    EXPECT_EQ(lijst.Item(0)->ID(), gem->ID());
    EXPECT_EQ(lijst.Item(0)->AangewezenIDs(), std::to_string(b->ID()) + " " + std::to_string(a->ID()));
    EXPECT_EQ(gem->AangewezenFunc.Count(), 2) << "rebuilding links nothing twice";

    // A second designating function gives a second entry, and clearing every designation leaves
    // the rebuilt list empty.
    a->AangewezenFunc.Add(b);
    EXPECT_EQ(project.GemeenschappelijkeRuimtes().Count(), 2);
    gem->AangewezenFunc.Clear();
    a->AangewezenFunc.Clear();
    EXPECT_EQ(project.GemeenschappelijkeRuimtes().Count(), 0);
}

// After writing and reading, the designations point to objects of the new project, found by ID, in
// the same order, and writing the read project again gives identical text.
TEST_F(DesignationFixture, DesignationsSurviveWritingAndReading) {
    const std::string xml = ObjectToXml(project);
    TProjectData terug(nullptr);
    ObjectFromXml(terug, xml);
    auto* gemTerug = dynamic_cast<TGebrFunc*>(terug.FindItemByID(gem->ID()));
    ASSERT_NE(gemTerug, nullptr);
    ASSERT_EQ(gemTerug->AangewezenFunc.Count(), 2);
    EXPECT_EQ(gemTerug->AangewezenFunc.Item(0)->ID(), b->ID());
    EXPECT_EQ(gemTerug->AangewezenFunc.Item(1)->ID(), a->ID());
    EXPECT_EQ(gemTerug->AangewezenFunc.Item(1)->GebrFunc, gfKantoor_4);
    EXPECT_EQ(ObjectToXml(terug), xml);
}

TEST_F(DesignationFixture, EntriesSkipWhatDoesNotResolve) {
    TGemRuimteRefLijst& lijst = project.GemeenschappelijkeRuimtes();
    gem->AangewezenFunc.Clear();
    TGemRuimteRef* ref = lijst.Add();
    ref->SetAangewezenIDs(std::to_string(a->ID()));
    EXPECT_EQ(gem->AangewezenFunc.Count(), 0) << "no ID yet";
    // 99999 is no object and the project itself is no use function
    ref->SetAangewezenIDs("99999 1 " + std::to_string(a->ID()));
    // The IDs stored before are resolved only now that SetID names gem; those that do not resolve
    // to a use function are skipped, leaving a as the sole link.
    ref->SetID(gem->ID());
    ASSERT_EQ(gem->AangewezenFunc.Count(), 1);
    EXPECT_EQ(gem->AangewezenFunc.Item(0), a);

    // An entry whose ID names a climate zone links nothing, so the next rebuild, which starts from
    // the functions, drops it and keeps gem's single entry.
    TGemRuimteRef* geenFunctie = lijst.Add();
    geenFunctie->SetID(project.KlimZoneLijst->Item(0)->ID());
    geenFunctie->SetAangewezenIDs(std::to_string(b->ID()));  // the ID names a climate zone: ignored
    EXPECT_EQ(project.GemeenschappelijkeRuimtes().Count(), 1);
}

TEST(Project, SwitchBetweenUnheatedSpaceAndSunspace) {
    TProjectData project(nullptr);
    project.FillDefaultNewProject(ebWoning_0);
    TAORuimteData* aor = project.AddAORuimte();
    TAORuimteData* blijft = project.AddAORuimte();
    aor->TransmissieData->SchConstrLijst->Item(0)->Omschrijving = "Tussenmuur";
    aor->TransmissieData->SchConstrLijst->Item(0)->DichteDelen->Item(0)->A = 12.5;
    aor->TransmissieData->SchConstrLijst->Add();
    const int32_t id = aor->ID();
    TScheidingsConstructieData* grens =
        project.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0)->TransmissieData->SchConstrLijst->Item(0);
    // The partition holds the space's ID in both reference fields, so the switch shows in which of
    // the two resolves.
    grens->SetBegrenzing(bgAORgevel_16);
    grens->AORuimteID = id;
    grens->AOSerreID = id;

    // SwitchToAOS replaces the unheated space by a sunspace under the same ID: the space leaves
    // AORuimteLijst while the other space stays, and the sunspace joins AOSerreLijst. The space
    // had two partitions; the sunspace has four, the first keeping the copied description and
    // area.
    TAOSerreData* aos = project.SwitchToAOS(aor);
    ASSERT_NE(aos, nullptr);
    EXPECT_EQ(aos->ID(), id);
    EXPECT_EQ(project.FindItemByID(id), aos);
    ASSERT_EQ(project.AORuimteLijst->Count(), 1);
    EXPECT_EQ(project.AORuimteLijst->Item(0), blijft);
    ASSERT_EQ(project.AOSerreLijst->Count(), 1);
    EXPECT_EQ(aos->Omschrijving, "Onverwarmde serre");
    const TScheidingsConstructieLijst& envelop = *aos->TransmissieData->SchConstrLijst;
    ASSERT_EQ(envelop.Count(), 4);
    EXPECT_EQ(envelop.Item(0)->Omschrijving, "Tussenmuur");
    EXPECT_DOUBLE_EQ(envelop.Item(0)->DichteDelen->Item(0)->A, 12.5);
    // Through the shared ID, AORuimte() finds no unheated space any more, while AOSerre() now
    // finds the sunspace.
    EXPECT_EQ(grens->AORuimte(), nullptr) << "the space is gone";
    EXPECT_EQ(grens->AOSerre(), aos) << "the sunspace is found under the same ID";

    // Switching back appends the space after the one that stayed, empties AOSerreLijst, keeps the
    // four partitions and lets AORuimte() resolve again; a null argument yields null.
    TAORuimteData* terug = project.SwitchToAOR(aos);
    ASSERT_NE(terug, nullptr);
    EXPECT_EQ(terug->ID(), id);
    EXPECT_EQ(project.AOSerreLijst->Count(), 0);
    EXPECT_EQ(project.AORuimteLijst->Item(1), terug);
    EXPECT_EQ(terug->TransmissieData->SchConstrLijst->Count(), 4);
    EXPECT_EQ(grens->AORuimte(), terug);
    EXPECT_EQ(project.SwitchToAOR(nullptr), nullptr);
}

// Modified compares the current written form with a snapshot taken by SetModified(false), so it
// follows content, not edits: setting EPC and putting it back to 0 reads as unmodified. Without a
// snapshot, and after SetModified(true), it reports true.
TEST(Project, ModifiedComparesWithTheSnapshot) {
    TProjectData project(nullptr);
    project.FillDefaultNewProject(ebWoning_0);
    EXPECT_TRUE(project.Modified()) << "no snapshot yet";
    project.SetModified(false);
    EXPECT_FALSE(project.Modified());

    project.EPC = 0.4;
    EXPECT_TRUE(project.Modified());
    project.EPC = 0;
    EXPECT_FALSE(project.Modified()) << "the same form again";

    TRekenzone* zone = project.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    // Designations are part of the written form, so both adding one and clearing it count as
    // changes against the snapshot.
    zone->AddGebrFunc(gfWoning_0)->AangewezenFunc.Add(zone->GebrFuncLijst->Item(0));
    EXPECT_TRUE(project.Modified());
    project.SetModified(false);
    zone->GebrFuncLijst->Item(1)->AangewezenFunc.Clear();
    EXPECT_TRUE(project.Modified()) << "designations are part of the form";

    project.SetModified(false);
    project.SetModified(true);
    EXPECT_TRUE(project.Modified()) << "true drops the snapshot";
}

// Subtractive pairs IV, IX, XL, XC, CD and CM are covered; 1994 is M, CM, XC, IV.
TEST(Project, RomanNumerals) {
    const std::pair<int, const char*> cases[] = {{1, "I"},   {3, "III"},  {4, "IV"},    {9, "IX"},
                                                 {14, "XIV"}, {40, "XL"}, {90, "XC"},   {400, "CD"},
                                                 {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& [n, roman] : cases) EXPECT_EQ(RomeinsCijfer(n), roman) << n;
}

TEST(Project, ProjectsOfAListAreCodedInRomanNumerals) {
    TEPGProjectenLijst lijst;
    TProjectData* eerste = lijst.Add();
    lijst.Add();
    lijst.Add();
    EXPECT_EQ(lijst.Item(0)->Projectgegevens->Code, "I");
    EXPECT_EQ(lijst.Item(1)->Projectgegevens->Code, "II");
    EXPECT_EQ(lijst.Item(2)->Projectgegevens->Code, "III");
    EXPECT_EQ(lijst.Item(1)->ID(), 1) << "every project is its own root";
    lijst.Remove(eerste);
    EXPECT_EQ(lijst.Item(0)->Projectgegevens->Code, "I");
    EXPECT_EQ(lijst.Item(1)->Projectgegevens->Code, "II");
}

// ---------------------------------------------------------------------------------------------
// Element order, read from the written form and compared with the table rows.

TEST(ElementOrder, NewProject) {
    // The comparison fixes both which elements appear and their order, so reordering the writer
    // changes these lists.
    TProjectData project(nullptr);
    // Defaults, empty lists and read-only values leave no element.
    const std::vector<std::string> verwacht = {
        "ID", "Code", "Omschrijving", "Dataversie", "Projectgegevens", "NVN7125", "EH", "EC", "EW", "Ehum",
        "ESC", "EL", "EV", "Waux", "WHaux", "WCaux", "WWaux", "EHP", "ECP", "EWP", "EhumP", "ESCP", "ELP",
        "EVP", "WauxP", "WHauxP", "WCauxP", "WWauxP", "EPC", "EI", "EPTot", "EPadmTot", "EPEPdel", "EEPdel",
        "EEPus", "EPEPus", "EPprEPusEl", "EexpEl", "EexpT", "EnEPusEl", "EprusEl", "EprEPusEl", "EprnEPusEl",
        "EPexpEl", "EPexpT", "EPprnEPusEl", "ALsWoon", "ALsUbouw", "Alse"};
    EXPECT_EQ(ChildNames(ObjectToXml(project)), verwacht);
}

// Every optional property is moved off its new-project value: flat-rate flags off, the all-zone
// flags flipped, each system and space list given an item, one designation and one Extra entry.
TEST(ElementOrder, ProjectWithEveryPropertyWritten) {
    TProjectData project(nullptr);
    project.FillDefaultNewProject(ebCombinatie_2);
    project.VerlichtingForfaitair = false;
    project.VentilatorenForfaitair = false;
    project.KoudebruggenForfaitair = false;
    project.InfiltratieAlleRZ = false;
    project.ThermCapAlleRZ = true;
    project.KoelSysLijst->Add();
    project.BevSysLijst->Add();
    project.ZonnecollLijst->Add();
    project.PVLijst->Add();
    project.PVTLijst->Add();
    project.AddAORuimte();
    project.AddAOSerre();
    TRekenzone* zone = project.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    zone->AddGebrFunc(gfGemeenschappelijk_13)->AangewezenFunc.Add(zone->GebrFuncLijst->Item(0));
    project.Extra().Add("Sleutel")->SetAsText("waarde");

    // The flags and Berekeningstype come before the system lists, GemeenschappelijkeRuimtes sits
    // between KlimZoneLijst and AORuimteLijst, and Extra is last.
    const std::vector<std::string> verwacht = {
        "ID", "Code", "Omschrijving", "Dataversie", "Projectgegevens", "VerlichtingForfaitair",
        "VentilatorenForfaitair", "KoudebruggenForfaitair", "Berekeningstype", "VerwSysLijst", "KoelSysLijst",
        "VentSysLijst", "BevSysLijst", "TapwSysLijst", "ZonnecollLijst", "PVLijst", "PVTLijst", "KlimZoneLijst",
        "GemeenschappelijkeRuimtes", "AORuimteLijst", "AOSerreLijst", "NVN7125", "InfiltratieAlleRZ",
        "ThermCapAlleRZ", "EH", "EC", "EW", "Ehum", "ESC", "EL", "EV", "Waux", "WHaux", "WCaux", "WWaux", "EHP",
        "ECP", "EWP", "EhumP", "ESCP", "ELP", "EVP", "WauxP", "WHauxP", "WCauxP", "WWauxP", "EPC", "EI", "EPTot",
        "EPadmTot", "EPEPdel", "EEPdel", "EEPus", "EPEPus", "EPprEPusEl", "EexpEl", "EexpT", "EnEPusEl",
        "EprusEl", "EprEPusEl", "EprnEPusEl", "EPexpEl", "EPexpT", "EPprnEPusEl", "ALsWoon", "ALsUbouw", "Alse",
        "Extra"};
    EXPECT_EQ(ChildNames(ObjectToXml(project)), verwacht);
}

TEST(ElementOrder, ProjectInformationAndAreaValues) {
    TProjectonderdeelGegevensData gegevens(nullptr);
    // NieuwBouw is true on a new object, so it is set false here to make its element appear.
    gegevens.NieuwBouw = false;
    EXPECT_EQ(ChildNames(ObjectToXml(gegevens)),
              (std::vector<std::string>{"Code", "Omschrijving", "NieuwBouw", "Adres", "Huisnr", "Postcode",
                                        "Plaatsnaam", "Volgnr", "Bouwjaar", "OverigeGebouwGegevens"}));
    TNVN7125 nvn(nullptr);
    nvn.BerekeningNVN7125 = true;
    EXPECT_EQ(ChildNames(ObjectToXml(nvn)),
              (std::vector<std::string>{"Code", "Omschrijving", "BerekeningNVN7125", "NopwKoudenet", "NopwWarmtenet",
                                        "NopwTapwater", "ElektrProductieM2"}));
}

TEST(ElementOrder, ClimateZone) {
    TKlimatiseringsZoneData klim(nullptr);
    const std::vector<std::string> nieuw = {"Code",  "Omschrijving", "nHdis",     "nCdis",    "QHdis",
                                            "QCdis", "VerwSysID",    "KoelSysID", "VentSysID", "RekenzoneLijst"};
    EXPECT_EQ(ChildNames(ObjectToXml(klim)), nieuw);
    // The two transport choices are absent on a new zone; once set they sit between QCdis and
    // VerwSysID.
    klim.KeuzeWarmtetransport = wktLucht_2;
    klim.KeuzeKoudetransport = wktWater_0;
    const std::vector<std::string> alles = {"Code",      "Omschrijving", "nHdis",     "nCdis",
                                            "QHdis",     "QCdis",        "KeuzeWarmtetransport",
                                            "KeuzeKoudetransport",       "VerwSysID", "KoelSysID",
                                            "VentSysID", "RekenzoneLijst"};
    EXPECT_EQ(ChildNames(ObjectToXml(klim)), alles);
}

TEST(ElementOrder, CalculationZone) {
    TRekenzone zone(nullptr);
    const std::vector<std::string> verwacht = {
        "Code", "Omschrijving", "TransmissieData", "GebrFuncLijst", "VerlichtingsData", "BevochtigingsData",
        "TapwaterData", "ThermCapaciteitData", "VentilatieData", "VerwarmingData", "InterneWarmteData",
        "VentilatorData", "KoelingData", "Woningbouw", "Nwoon"};
    EXPECT_EQ(ChildNames(ObjectToXml(zone)), verwacht);
}

// The monthly values come right after Code and Omschrijving in both forms, and fLs and LD are
// written even for a new partition.
TEST(ElementOrder, Partition) {
    TScheidingsConstructieData s(nullptr);
    const std::vector<std::string> maanden = {
        "LSverw", "LSkoel", "HUverw", "HUkoel", "HiuVerw", "HiuKoel", "QHtr", "QCtr", "HHtrAdj", "HCtrAdj",
        "QHSol", "QCSol", "fi_SolW", "nHGnSs", "ReductiefactorBverw", "ReductiefactorBkoel"};
    std::vector<std::string> nieuw = {"Code", "Omschrijving"};
    nieuw.insert(nieuw.end(), maanden.begin(), maanden.end());
    // Not bordering an unheated space: both references at their default 0, not written.
    for (const char* n : {"fLs", "LD"}) nieuw.emplace_back(n);
    EXPECT_EQ(ChildNames(ObjectToXml(s)), nieuw);

    // A set border, one item in each of the four lists and nonzero space IDs add their elements
    // after LD: Begrenzing, the two IDs, then the thermal-bridge and part lists.
    s.SetBegrenzing(bgZuid_4);
    s.KoudebruggenLD->Add();
    s.KoudebruggenLS->Add();
    s.DichteDelen->Add();
    s.TransparanteDelen->Add();
    std::vector<std::string> alles = {"Code", "Omschrijving"};
    alles.insert(alles.end(), maanden.begin(), maanden.end());
    s.AORuimteID = 7;
    s.AOSerreID = 8;
    for (const char* n : {"fLs", "LD", "Begrenzing", "AORuimteID", "AOSerreID", "KoudebruggenLD", "KoudebruggenLS",
                          "DichteDelen", "TransparanteDelen"})
        alles.emplace_back(n);
    EXPECT_EQ(ChildNames(ObjectToXml(s)), alles);
}

TEST(ElementOrder, EnvelopeAndParts) {
    TTransmissieData t(nullptr);
    // The slope and orientation of ASsP are set so their elements appear right after ASsP.
    t.HellingshoekASsP = 30;
    t.OrientatieASsP = orZuid_4;
    EXPECT_EQ(ChildNames(ObjectToXml(t)),
              (std::vector<std::string>{
                  "Code", "Omschrijving", "SchConstrLijst", "HHtrAdj", "HCtrAdj", "ACred", "AHredNight", "AHredWknd",
                  "QHtr", "QCtr", "QHsol", "QCsol", "LSverw", "LSkoel", "HUverw", "HUkoel", "HueVerw", "HueKoel",
                  "HiuVerw", "HiuKoel", "ISolSs", "fi_SolSsIn", "fi_SolW", "QSolSs", "FShObSsH", "ASsP",
                  "HellingshoekASsP", "OrientatieASsP", "ASolSs", "FSsGl", "TIntSetH", "TIntSetC", "fIntSetHAdj",
                  "deltaTIntSetHEquiv", "LD", "ALs"}));

    TTransparantDeel raam(nullptr);
    raam.Orientatie = orOost_2;
    raam.Hellingshoek = 45;
    raam.Zonwering = zwAutomatisch_1;
    EXPECT_EQ(ChildNames(ObjectToXml(raam)),
              (std::vector<std::string>{"Code", "Omschrijving", "Isol", "fi_HSol", "fi_CSol", "U", "A", "Orientatie",
                                        "Hellingshoek", "BelemmeringsData", "ASolH", "ASolC", "Fr", "fi_r", "FF",
                                        "gGl", "Zonwering", "FShGlH", "FShGlC", "HulpUw"}));
    // Turning on PassiefZonSysteem adds PassiefZonneEnergieDeel as the last element, after the
    // flag; only the tail is compared.
    TDichtDeel muur(nullptr);
    muur.SetPassiefZonSysteem(true);
    const std::vector<std::string> dicht = ChildNames(ObjectToXml(muur));
    EXPECT_EQ(std::vector<std::string>(dicht.end() - 4, dicht.end()),
              (std::vector<std::string>{"Rc", "Hkr", "PassiefZonSysteem", "PassiefZonneEnergieDeel"}));

    // With these four settings made, their elements appear between GammaC and Cm.
    TThermischeCapaciteitData cap(nullptr);
    cap.Bouwtype = btHoutskelet_2;
    cap.MassaVloerconstr = mvMeerDan400_2;
    cap.GeslotenPlafond = false;
    cap.CmForfaitair = false;
    EXPECT_EQ(ChildNames(ObjectToXml(cap)),
              (std::vector<std::string>{"Code", "Omschrijving", "nHgn", "nCls", "GammaH", "GammaC", "Bouwtype",
                                        "MassaVloerconstr", "GeslotenPlafond", "CmForfaitair", "Cm", "tauH",
                                        "tauC"}));
}

}  // namespace
}  // namespace ravelo
