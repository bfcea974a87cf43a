// The project-list document: layout, data version dispatch, round trip of a full project and the
// modified state of the list.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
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

// Returns calculation zone rz of climate zone klim by reference; the indexes are not checked here.
TRekenzone& Rekenzone(TProjectData& p, int klim, int rz) {
    return *p.KlimZoneLijst->Item(klim)->RekenzoneLijst->Item(rz);
}

// A project that uses every part of the model this document carries: two climate zones with
// several calculation zones and use functions, partitions bordering on every side with opaque
// and transparent parts, thermal bridges, every obstruction type, an unheated space and a
// sunspace, references to the systems and a designated common space.
void VulProject(TProjectData& p) {
    // The default fill runs first because the lines below use the zones, calculation zone, use
    // function and sunspace construction it creates through their Item(0) entries.
    p.FillDefaultNewProject(ebCombinatie_2);
    // The ampersand and angle brackets test escaping in the XML text.
    p.Omschrijving = "Woongebouw met winkels & kantoor <links>";
    p.Projectgegevens->Adres = "Dorpsstraat";
    p.Projectgegevens->Bouwjaar = 1974;
    p.KoudebruggenForfaitair = false;
    p.NVN7125->BerekeningNVN7125 = true;
    // 1/3 has no exact decimal form; the round trip test reads back 0.333333333, so the value is
    // written with nine decimals and still reproduces the same bytes when written again.
    p.NVN7125->NopwWarmtenet = 1.0 / 3;
    p.EPC = 0.812345678;
    p.EH.GetWaarden(edGas_1)[1] = 1234.5;
    // A small negative number, written in exponent form here.
    p.EEPdel.SetWaarde(edElektr_0, -2.5e-5);
    p.Extra().Add("Keuze")->SetAsInteger(3);
    TKoelSysteemData* koel = p.KoelSysLijst->Add();
    TVerwarmingSysteemData* tweedeVerw = p.AddVerwSys();

    TAORuimteData* aor = p.AddAORuimte();
    aor->Omschrijving = "Berging";
    TAOSerreData* serre = p.AddAOSerre();
    serre->qvInst = 12.5;
    serre->TransmissieData->SchConstrLijst->Item(0)->TransparanteDelen->Add()->A = 8;

    // Climate zone A: dwellings and a common space; B: shop and office with cooling.
    TKlimatiseringsZoneData* a = p.KlimZoneLijst->Item(0);
    TKlimatiseringsZoneData* b = p.AddKlimZone();
    // Zone B refers to the second heating system and the cooling system by ID; the round trip test
    // checks that these references point to the same list positions again.
    b->SetVerwSysID(tweedeVerw->ID());
    b->SetKoelSysID(koel->ID());
    b->KeuzeKoudetransport = wktLucht_2;
    TRekenzone& woon1 = Rekenzone(p, 0, 0);
    woon1.GebrFuncLijst->Item(0)->GebrFunc = gfWoongebouw_1;
    woon1.GebrFuncLijst->Item(0)->Ag = 420;
    woon1.Nwoon = 6;
    TRekenzone* woon2 = a->AddRekenzone();
    woon2->GebrFuncLijst->Item(0)->GebrFunc = gfWoongebouw_1;
    woon2->GebrFuncLijst->Item(0)->Ag = 380;
    TGebrFunc* gem = woon2->AddGebrFunc(gfGemeenschappelijk_13);
    gem->Ag = 60;
    TRekenzone& winkel = Rekenzone(p, 1, 0);
    winkel.GebrFuncLijst->Item(0)->GebrFunc = gfWinkel_12;
    winkel.GebrFuncLijst->Item(0)->Ag = 250;
    TGebrFunc* kantoor = winkel.AddGebrFunc(gfKantoor_4);
    kantoor->Ag = 75.25;
    b->AddRekenzone()->GebrFuncLijst->Item(0)->GebrFunc = gfOverig_14;
    // The common-space function in zone A is linked to the shop and office functions in zone B, so
    // designations have to be resolved across climate zones.
    gem->AangewezenFunc.Add(winkel.GebrFuncLijst->Item(0));
    gem->AangewezenFunc.Add(kantoor);

    // Partitions bordering on every side, spread over the calculation zones.
    const std::vector<TRekenzone*> zones = p.GetListOfRekenzones();
    // One partition for every boundary from bgNoord_0 to bgAOSOnder_26, that is 27, placed in zone
    // g modulo the number of zones.
    for (int g = bgNoord_0; g <= bgAOSOnder_26; ++g) {
        const auto begrenzing = static_cast<TBegrenzing>(g);
        TTransmissieData& t = *zones[static_cast<size_t>(g) % zones.size()]->TransmissieData;
        TScheidingsConstructieData* s = t.SchConstrLijst->Add();
        s->Omschrijving = "Vlak " + EnumName(begrenzing);
        s->SetBegrenzing(begrenzing);
        if (IsAORBegrenzing(begrenzing)) s->AORuimteID = aor->ID();
        if (IsAOSBegrenzing(begrenzing)) s->AOSerreID = serre->ID();
        TDichtDeel* d = s->DichteDelen->Add();
        d->A = 10 + g;
        d->Rc = 3.5;
        // Orientation cycles through eight values and obstruction type through seven, so the loop
        // uses each of them.
        d->Orientatie = static_cast<TOrientatie>(g % 8);
        TTransparantDeel* r = s->TransparanteDelen->Add();
        r->A = 1.5 + g / 10.0;
        r->U = 1.65;
        r->gGl = 0.6;
        r->HulpUw->UGlas = 1.1;
        r->HulpUw->HulpUGlas->TypeBeglazing = bgDriedubbel_2;
        r->BelemmeringsData->SetTypeBelemmering(static_cast<TTypeBelemmering>(g % 7));
        r->BelemmeringsData->InvoerType = itUitgebreid_1;
        r->BelemmeringsData->ZijbelemLinks->Afstand = 2;
        r->BelemmeringsData->ZijbelemLinks->Breedte = 0.5;
        r->BelemmeringsData->Overstek->Hoogteverschil = 0.4;
        r->BelemmeringsData->Overstek->Afstand = 1;
        r->BelemmeringsData->OverstaandeBelem->Hoogte = 15;
        r->BelemmeringsData->OverstaandeBelem->Afstand = 20;
        // The right-side obstruction is only switched on where the type chosen by g % 7 is
        // tbDZijbelemmering_3.
        if (g % 7 == tbDZijbelemmering_3) r->BelemmeringsData->ZijbelemRechts->Aanwezig = true;
        // Every third partition gets its own frame factor and every fifth a passive solar system,
        // so both the set and unset forms are written.
        if (g % 3 == 0) {
            r->HulpUw->EigenFkozijn = true;
            r->HulpUw->SetFkozijn(0.18);
        }
        if (g % 5 == 0) d->SetPassiefZonSysteem(true);
        // Psi grows with g, so the first partition gets 0.
        s->KoudebruggenLD->Add()->Psi = 0.05 * g;
        // Linear thermal bridges are added only to partitions whose surface type is floor.
        if (s->Vlaktype() == TScheidingsConstructieData::vtVloer) {
            TKoudebrugLS* ls = s->KoudebruggenLS->Add();
            ls->Lengte = 24;
            ls->Epsilon = 1e-3;
        }
    }
    woon1.ThermCapaciteitData->Bouwtype = btGemengdLicht_1;
    woon1.InterneWarmteData->Qint[4] = 987.654321;
}

std::string Schrijf(const TEPGProjectenLijst& lijst) {
    std::stringstream stream;
    lijst.SaveToStream(stream);
    return stream.str();
}

// Gives null for a document that is not a project list; errors while reading throw.
std::unique_ptr<TEPGProjectenLijst> Lees(const std::string& document) {
    std::istringstream stream(document);
    return TEPGProjectenLijst::CreateFromStream(stream);
}

TEST(ProjectList, FullProjectRoundTripsByteForByte) {
    TEPGProjectenLijst lijst;
    lijst.SetProjectomschrijving("Twee pakketten");
    lijst.SetOpdrachtgever("Gemeente");
    VulProject(*lijst.Add());
    lijst.Add()->FillDefaultNewProject(ebWoning_0);
    const std::string eerste = Schrijf(lijst);

    const std::unique_ptr<TEPGProjectenLijst> terug = Lees(eerste);
    ASSERT_NE(terug, nullptr);
    ASSERT_EQ(terug->Count(), 2);
    // Writing the list read back must reproduce the first document byte for byte.
    EXPECT_EQ(Schrijf(*terug), eerste);
    EXPECT_EQ(terug->Opdrachtgever(), "Gemeente");
    EXPECT_FALSE(terug->Modified());

    TProjectData& origineel = *lijst.Item(0);
    TProjectData& p = *terug->Item(0);
    // Projects get codes from their position in the list: the first "I", the second "II".
    EXPECT_EQ(p.Projectgegevens->Code, "I");
    EXPECT_EQ(terug->Item(1)->Projectgegevens->Code, "II");
    // Every object written with its ID is found under that ID again, as the same kind of object.
    pugi::xml_document doc;
    ParseDocument(eerste, doc);
    const pugi::xml_node eersteProject = doc.document_element().child("Projecten").child("TProjectData");
    int ids = 0;
    // ".//ID" finds every ID element under the first project at any depth; each one must resolve
    // in both models to an object of the same class and code, and more than 300 hits show that the
    // loop reaches the whole model.
    for (const pugi::xpath_node& x : eersteProject.select_nodes(".//ID")) {
        const int32_t id = x.node().text().as_int();
        const TEpgBaseData* oud = origineel.FindItemByID(id);
        const TEpgBaseData* nieuw = p.FindItemByID(id);
        ASSERT_NE(oud, nullptr) << id;
        ASSERT_NE(nieuw, nullptr) << id;
        EXPECT_EQ(nieuw->ClassName(), oud->ClassName()) << id;
        EXPECT_EQ(nieuw->Code, oud->Code) << id;
        ++ids;
    }
    EXPECT_GT(ids, 300);

    // References
    TKlimatiseringsZoneData& b = *p.KlimZoneLijst->Item(1);
    ASSERT_NE(b.VerwSys(), nullptr);
    EXPECT_EQ(b.VerwSys(), p.VerwSysLijst->Item(1));
    EXPECT_EQ(b.KoelSys(), p.KoelSysLijst->Item(0));
    // VulProject never sets a ventilation system for zone B, yet it refers to the first one.
    EXPECT_EQ(b.VentSys(), p.VentSysLijst->Item(0));
    EXPECT_EQ(p.KlimZoneLijst->Item(0)->VerwSys(), p.VerwSysLijst->Item(0));
    int aorGrenzen = 0;
    int serreGrenzen = 0;
    for (TRekenzone* zone : p.GetListOfRekenzones())
        for (int i = 0; i < zone->TransmissieData->SchConstrLijst->Count(); ++i) {
            const TScheidingsConstructieData& s = *zone->TransmissieData->SchConstrLijst->Item(i);
            // Counts the partitions whose reference resolves to the single unheated space, or
            // below to the single sunspace.
            if (IsAORBegrenzing(s.Begrenzing())) aorGrenzen += s.AORuimte() == p.AORuimteLijst->Item(0);
            if (IsAOSBegrenzing(s.Begrenzing())) serreGrenzen += s.AOSerre() == p.AOSerreLijst->Item(0);
        }
    EXPECT_EQ(aorGrenzen, 3);
    EXPECT_EQ(serreGrenzen, 10);

    // Designations
    TRekenzone& woon2 = *p.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(1);
    const TGebrFunc& gem = *woon2.GebrFuncLijst->Item(1);
    ASSERT_EQ(gem.AangewezenFunc.Count(), 2);
    EXPECT_EQ(gem.AangewezenFunc.Item(0), Rekenzone(p, 1, 0).GebrFuncLijst->Item(0));
    EXPECT_EQ(gem.AangewezenFunc.Item(1), Rekenzone(p, 1, 0).GebrFuncLijst->Item(1));
    // The shop (250) is larger than the office (75.25), so the shop's name is the largest
    // designated function.
    EXPECT_EQ(gem.GrootsteAangwFunctie(), GetGebrFuncKental(gfWinkel_12)->Omschrijving);

    // A sample of values
    EXPECT_EQ(p.Omschrijving, origineel.Omschrijving);
    EXPECT_DOUBLE_EQ(p.NVN7125->NopwWarmtenet, 0.333333333);
    EXPECT_DOUBLE_EQ(p.EEPdel.GetWaarde(edElektr_0), -2.5e-5);
    EXPECT_EQ(p.Extra().FindProperty("Keuze")->AsInteger(), 3);
    EXPECT_EQ(p.Berekeningstype(), ebCombinatie_2);
    EXPECT_EQ(Rekenzone(p, 1, 0).GebrFuncLijst->Item(0)->GebrFunc, gfWinkel_12) << "no coercion while reading";
    EXPECT_EQ(Rekenzone(p, 0, 0).GebrFuncLijst->Item(0)->Code, "1");
    // The second calculation zone of the second climate zone gets code "B.2".
    EXPECT_EQ(Rekenzone(p, 1, 1).Code, "B.2");
}

TEST(ProjectList, DocumentLayout) {
    // Resets the program information to its defaults, so the Software and Versie texts in the
    // document are known.
    RunningProgram() = TProgramInfo{};
    TEPGProjectenLijst lijst;
    lijst.SetOpdrachtgever("Jansen & Zn");
    lijst.Add();
    pugi::xml_document doc;
    ParseDocument(Schrijf(lijst), doc);
    const pugi::xml_node epg = doc.document_element();
    EXPECT_STREQ(epg.name(), "EPG");
    EXPECT_EQ(ChildNames(epg), (std::vector<std::string>{"Software", "Versie", "Projecten"}));
    EXPECT_STREQ(epg.child_value("Software"), "Ravelo");
    EXPECT_STREQ(epg.child_value("Versie"), "1.0.0.0");
    const pugi::xml_node projecten = epg.child("Projecten");
    EXPECT_STREQ(projecten.attribute("Class").value(), "TEPGProjectenLijst");
    // The order of children is part of the layout and is checked in full.
    EXPECT_EQ(ChildNames(projecten),
              (std::vector<std::string>{"Dataversie", "Software", "Versie", "Projectomschrijving", "Opdrachtgever",
                                        "Projectgegevens", "TProjectData"}));
    EXPECT_STREQ(projecten.child_value("Dataversie"), "101");
    EXPECT_STREQ(projecten.child_value("Versie"), "V1.0");
    EXPECT_STREQ(projecten.child_value("Projectomschrijving"), "Nieuw project");
    EXPECT_STREQ(projecten.child_value("Opdrachtgever"), "Jansen & Zn");
}

TEST(ProjectList, ReadingKeepsTheRunningProgramAndRemembersTheWriter) {
    RunningProgram() = TProgramInfo{};
    TEPGProjectenLijst lijst;
    lijst.Add();
    std::string document = Schrijf(lijst);
    const auto vervang = [&document](const std::string& van, const std::string& naar) {
        const auto pos = document.find(van);
        ASSERT_NE(pos, std::string::npos) << van;
        document.replace(pos, van.size(), naar);
    };
    // Each replacement hits the first match; the software text under EPG comes before the one
    // inside Projecten, so the second replacement of the same text changes the list's own entry.
    vervang("<Software>Ravelo</Software>", "<Software>Ander</Software>");
    vervang("<Versie>1.0.0.0</Versie>", "<Versie>9.9.9.9</Versie>");
    vervang("<Software>Ravelo</Software>", "<Software>Korva</Software>");
    vervang("<Versie>V1.0</Versie>", "<Versie>V7.3</Versie>");

    const auto terug = Lees(document);
    ASSERT_NE(terug, nullptr);
    // Reading leaves the running program as it was; the writer's names are kept only in the
    // Oorspronkelijk getters, while Software and Versie report the running program.
    EXPECT_EQ(RunningProgram().Name, "Ravelo");
    EXPECT_EQ(RunningProgram().FileVersion, "1.0.0.0");
    EXPECT_EQ(terug->SoftwareOorspronkelijk(), "Korva");
    EXPECT_EQ(terug->VersieOorspronkelijk(), "V7.3");
    EXPECT_EQ(terug->Software(), "Ravelo");
    EXPECT_EQ(terug->Versie(), "V1.0");
}

TEST(ProjectList, DocumentsThatAreNoProjectList) {
    const char* geenLijst[] = {
        "<?xml version=\"1.0\"?><TProjectData><ID>1</ID></TProjectData>",
        "<?xml version=\"1.0\"?><EPG><Software>x</Software></EPG>",
        "<?xml version=\"1.0\"?><EPG><Projecten Class=\"TAnders\"><Dataversie>101</Dataversie></Projecten></EPG>",
        "<?xml version=\"1.0\"?><EPG><Projecten><Dataversie>101</Dataversie></Projecten></EPG>",
    };
    // A single project root, EPG without Projecten, Projecten of another Class and Projecten
    // without a Class each give null; only malformed XML throws.
    for (const char* document : geenLijst) EXPECT_EQ(Lees(document), nullptr) << document;
    EXPECT_THROW(Lees("<EPG><Projecten>"), EXmlParseError);
}

TEST(ProjectList, NewerDataVersionIsRefused) {
    TEPGProjectenLijst lijst;
    lijst.Add();
    std::string document = Schrijf(lijst);
    const auto pos = document.find("<Dataversie>101</Dataversie>");
    ASSERT_NE(pos, std::string::npos);
    // 28 is the length of "<Dataversie>101</Dataversie>": 12 + 3 + 13 characters.
    document.replace(pos, 28, "<Dataversie>102</Dataversie>");
    try {
        Lees(document);
        FAIL() << "version 102 was accepted";
    } catch (const EEpgInvalidDataVersion& e) {
        EXPECT_STREQ(e.what(), "Dataversie 102 niet ondersteund");
        EXPECT_EQ(e.DataVersion(), 102);
        // A newer version must not be reported as the old-version kind.
        EXPECT_EQ(dynamic_cast<const EEpgOldDataVersion*>(&e), nullptr);
    }
}

// 100 is refused as old and 102 as invalid; the old-version handler is listed first so a 102
// thrown as the old kind would be caught there and fail. After both refusals the value is still
// 101.
TEST(ProjectList, DataVersionSetterAcceptsOnly101) {
    TEPGProjectenLijst lijst;
    lijst.SetDataversie(101);
    EXPECT_EQ(lijst.Dataversie(), 101);
    try {
        lijst.SetDataversie(100);
        FAIL();
    } catch (const EEpgOldDataVersion& e) {
        EXPECT_STREQ(e.what(), "Dataversie 100 niet ondersteund");
    }
    try {
        lijst.SetDataversie(102);
        FAIL();
    } catch (const EEpgOldDataVersion&) {
        FAIL() << "102 is not old";
    } catch (const EEpgInvalidDataVersion& e) {
        EXPECT_STREQ(e.what(), "Dataversie 102 niet ondersteund");
    }
    EXPECT_EQ(lijst.Dataversie(), 101);
}

TEST(ProjectList, AValueErrorDiscardsTheList) {
    TEPGProjectenLijst lijst;
    lijst.Add()->FillDefaultNewProject(ebWoning_0);
    std::string document = Schrijf(lijst);
    const auto pos = document.find("<Nwoon>0</Nwoon>");
    ASSERT_NE(pos, std::string::npos);
    // 16 is the length of "<Nwoon>0</Nwoon>"; the whole list is refused, not just the value.
    document.replace(pos, 16, "<Nwoon>veel</Nwoon>");
    try {
        Lees(document);
        FAIL();
    } catch (const EStorageError& e) {
        // The message names both the bad text and the path of the field, TRekenzone/Nwoon.
        EXPECT_NE(std::string(e.what()).find("'veel' is geen geldig getal"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("TRekenzone/Nwoon"), std::string::npos) << e.what();
    }
}

TEST(ProjectList, SaveToStreamSetsTheReadPositionBack) {
    TEPGProjectenLijst lijst;
    lijst.Add();
    std::stringstream stream;
    stream << "prefix";
    stream.seekg(2);
    // "prefix" left the put position at 6, so the document is written from there and the read
    // position is moved to its start; reading then gives "<?xml".
    lijst.SaveToStream(stream);
    EXPECT_EQ(stream.tellg(), std::streampos(6));
    std::string begin(5, '\0');
    stream.read(begin.data(), 5);
    EXPECT_EQ(begin, "<?xml");
}

TEST(ProjectList, ModifiedState) {
    TEPGProjectenLijst lijst;
    // A list without projects counts as modified.
    EXPECT_TRUE(lijst.Modified()) << "an empty list";
    lijst.Add()->FillDefaultNewProject(ebWoning_0);
    lijst.Add();
    EXPECT_TRUE(lijst.Modified());
    lijst.SetModified(false);
    EXPECT_FALSE(lijst.Modified());
    // SetModified(false) passes the state on to every project.
    EXPECT_FALSE(lijst.Item(1)->Modified()) << "every project takes the state";

    lijst.SetOpdrachtgever("");
    lijst.SetProjectomschrijving("Nieuw project");
    // "" and "Nieuw project" are the texts the list already holds, so setting them changes
    // nothing.
    EXPECT_FALSE(lijst.Modified()) << "the same texts again";
    lijst.SetProjectgegevens("bouwnummer 12");
    EXPECT_TRUE(lijst.Modified());

    lijst.SetModified(false);
    lijst.Item(1)->Projectgegevens->Postcode = "1234 AB";
    EXPECT_TRUE(lijst.Modified()) << "a project changed";
    lijst.Item(1)->Projectgegevens->Postcode.clear();
    // Putting the postcode back clears the modified state again, so Modified compares against the
    // state at the last SetModified(false) instead of keeping a flag.
    EXPECT_FALSE(lijst.Modified());

    lijst.Add();
    EXPECT_TRUE(lijst.Modified()) << "adding marks the list";
    lijst.SetModified(true);
    lijst.SetModified(false);
    lijst.Delete(2);
    lijst.Delete(1);
    lijst.Delete(0);
    // Deleting all three projects leaves an empty list, which counts as modified even right after
    // SetModified(false).
    EXPECT_TRUE(lijst.Modified()) << "empty again";

    TEPGProjectenLijst gelezen;
    gelezen.Add();
    auto terug = Lees(Schrijf(gelezen));
    ASSERT_NE(terug, nullptr);
    // A list that has just been read starts out unmodified, and changing any project value marks
    // it.
    EXPECT_FALSE(terug->Modified()) << "a list just read is unmodified";
    terug->Item(0)->EPC = 1;
    EXPECT_TRUE(terug->Modified());
}

}  // namespace
}  // namespace ravelo
