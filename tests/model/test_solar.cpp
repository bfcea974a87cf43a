// Lighting, solar collectors, PV and PVT systems: new objects, the stored form, couplings by
// ID and the PVT system's parts in the project's lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/xml_form.h"
#include "files/project_list.h"
#include "model/project.h"
#include "model/solar.h"
#include "support/xml_helpers.h"

namespace ravelo {
namespace {

using test::ChildNames;

// Linear search giving the index of the first child element with this name, or -1 when it is
// absent; the order checks below compare these indices.
int Position(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// A sector made by the lighting data starts under central control (rvCentraal_2), while a sector
// built on its own starts at rvVeeg_0, so the default depends on how the sector is created.
TEST(Verlichting, NewZoneLightingHasOneCentrallyControlledSector) {
    TVerlichtingsData light(nullptr);
    ASSERT_EQ(light.Sectoren->Count(), 1);
    EXPECT_EQ(light.Sectoren->Item(0)->RegelingVerlichting, rvCentraal_2);
    EXPECT_EQ(TVerlichtingsZoneData(nullptr).RegelingVerlichting, rvVeeg_0) << "a sector on its own";

    // The first sector's control is written even though it is that sector's starting value.
    const std::string xml = ObjectToXml(light);
    EXPECT_NE(xml.find("<RegelingVerlichting>rvCentraal_2</RegelingVerlichting>"), std::string::npos);

    // The added sector takes the standalone default rvVeeg_0. After reading back, sector 0 must
    // still hold rvCentraal_2 and sector 1 rvVeeg_0, so each sector's control comes back item by
    // item instead of being reset to one default.
    light.Sectoren->Add()->Pnspec = 8.5;
    light.AanwezigheidsDetectie = true;
    TVerlichtingsData back(nullptr);
    ObjectFromXml(back, ObjectToXml(light));
    ASSERT_EQ(back.Sectoren->Count(), 2);
    EXPECT_EQ(back.Sectoren->Item(0)->RegelingVerlichting, rvCentraal_2);
    EXPECT_EQ(back.Sectoren->Item(1)->RegelingVerlichting, rvVeeg_0);
    EXPECT_DOUBLE_EQ(back.Sectoren->Item(1)->Pnspec, 8.5);
    EXPECT_TRUE(back.AanwezigheidsDetectie);
}

// These defaults also decide the stored form: the test further down shows that Orientatie and
// Hellingshoek are left out of the XML at these values. Changing a default here therefore changes
// what an element without them reads as.
TEST(Zonnecollector, NewCollectorHasTheDefaultValues) {
    TZonnecollectorData c(nullptr);
    EXPECT_EQ(c.Orientatie, orZuid_4);
    EXPECT_EQ(c.Hellingshoek, 45);
    EXPECT_EQ(c.VermogenCollectorpomp, vcForfaitair_1);
    EXPECT_TRUE(c.QWsol45zuidAnForf);
    EXPECT_TRUE(c.HStoForfaitair);
    EXPECT_DOUBLE_EQ(c.LambdaIso, 0.05);
    EXPECT_DOUBLE_EQ(c.dIso, 0.05);
    EXPECT_DOUBLE_EQ(c.Pctr, 2.0);
    // A new collector already owns a quality declaration, of type tkvGeen.
    EXPECT_EQ(c.KwalVerklaring()->TypeKV, tkvGeen);
    EXPECT_FALSE(c.PVTsysteem);
    // An ID of 0 means not coupled. The reference tests also expect 0 after the coupled system is
    // removed.
    EXPECT_EQ(c.GekoppeldTapwSysID(), 0);
    EXPECT_EQ(c.GekoppeldVerwSysID(), 0);

    // The PV system has the same orientation and slope defaults, which both subclasses share.
    TPVdata pv(nullptr);
    EXPECT_EQ(pv.Orientatie, orZuid_4);
    EXPECT_EQ(pv.Hellingshoek, 45);
}

// Orientation, slope and obstruction keep the base class's place in both subclasses.
TEST(Zonnecollector, BasePropertiesComeBeforeAreaAndTheSubclassProperties) {
    TZonnecollectorData c(nullptr);
    // Orientation and slope are moved off their defaults because default values are not written,
    // and the order check needs both elements present.
    c.Orientatie = orOost_2;
    c.Hellingshoek = 30;
    c.PVTafgedekt = true;
    c.BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
    const std::vector<std::string> names = ChildNames(ObjectToXml(c));
    // A standalone object has ID -1, which is not written.
    const std::vector<std::string> head(names.begin(), names.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"Code", "Omschrijving", "Orientatie", "Hellingshoek",
                                              "BelemmeringsData", "PVTafgedekt", "A", "QWbuLsSto"}));
    // Coupled systems are stored by ID, hot water before heating, and both come before Vbu.
    EXPECT_LT(Position(names, "GekoppeldTapwSysID"), Position(names, "GekoppeldVerwSysID"));
    EXPECT_LT(Position(names, "GekoppeldVerwSysID"), Position(names, "Vbu"));
    // KwalVerklaring is the last element even when its type is tkvGeen.
    EXPECT_EQ(names.back(), "KwalVerklaring") << "always stored";

    // orWest_6 makes the PV system write its orientation. It must land at index 2, straight after
    // Code and Omschrijving, as it does in the collector. Isol must directly follow A.
    TPVdata pv(nullptr);
    pv.Orientatie = orWest_6;
    const std::vector<std::string> pvNames = ChildNames(ObjectToXml(pv));
    EXPECT_EQ(Position(pvNames, "Orientatie"), 2);
    EXPECT_EQ(Position(pvNames, "A") + 1, Position(pvNames, "Isol"));
}

TEST(Zonnecollector, DefaultOrientationAndSlopeAreNotWrittenAndReturnWhenAbsent) {
    TZonnecollectorData c(nullptr);
    const std::vector<std::string> names = ChildNames(ObjectToXml(c));
    EXPECT_EQ(Position(names, "Orientatie"), -1);
    EXPECT_EQ(Position(names, "Hellingshoek"), -1);
    // Non-default values are set first, so reading an empty element proves that absent properties
    // are reset to orZuid_4 and 45 rather than left as they were.
    c.Orientatie = orNoord_0;
    c.Hellingshoek = 0;
    ObjectFromXml(c, "<TZonnecollectorData/>");
    EXPECT_EQ(c.Orientatie, orZuid_4);
    EXPECT_EQ(c.Hellingshoek, 45);
}

// A collector or PV system is named after the list count once it has been added: the second
// collector added becomes "Zonnecollector 2". Lighting sectors get no name.
TEST(ZonneLijsten, NewItemsAreNamedWithTheirCount) {
    TZonnecollectorLijst collectors(nullptr);
    collectors.Add();
    EXPECT_EQ(collectors.Add()->Omschrijving, "Zonnecollector 2");
    TPVLijst pv(nullptr);
    EXPECT_EQ(pv.Add()->Omschrijving, "PV-systeem 1");
    TVerlichtingsZoneLijst sectors(nullptr);
    EXPECT_EQ(sectors.Add()->Omschrijving, "") << "sectors are not named";
}

// Outside a project (owner nullptr), adding a PVT creates its own collector and PV part. Both
// parts carry the PVT's name and are flagged PVTsysteem.
TEST(PVT, StandalonePVTOwnsItsPartsAndReadsThemBack) {
    TPVTLijst list(nullptr);
    TPVTdata* pvt = list.Add();
    ASSERT_NE(pvt->Zonnecoll(), nullptr);
    ASSERT_NE(pvt->PV(), nullptr);
    EXPECT_EQ(pvt->Omschrijving, "PVT-systeem 1");
    EXPECT_EQ(pvt->Zonnecoll()->Omschrijving, "PVT-systeem 1");
    EXPECT_EQ(pvt->PV()->Omschrijving, "PVT-systeem 1");
    EXPECT_TRUE(pvt->Zonnecoll()->PVTsysteem);
    EXPECT_TRUE(pvt->PV()->PVTsysteem);

    pvt->Zonnecoll()->Acol = 2.5;
    pvt->PV()->Spv = 7;
    // Without a project, the parts' values travel inside the PVT's own element. Reading into a
    // fresh TPVTdata fills its parts, and writing again gives the same text.
    const std::string xml = ObjectToXml(*pvt);
    TPVTdata back(nullptr);
    ObjectFromXml(back, xml);
    EXPECT_DOUBLE_EQ(back.Zonnecoll()->Acol, 2.5);
    EXPECT_EQ(back.PV()->Spv, 7);
    EXPECT_EQ(ObjectToXml(back), xml);
}

// ---------------------------------------------------------------------------------------------
// Solar systems in a project

bool InList(const TEpgCollection& list, const TEpgBaseData* item) { return item && list.IndexOf(item) >= 0; }

// Inside a project, adding a PVT appends its parts to the project's lists. With two collectors and
// one PV system already present, the parts land at index 2 and 1, giving counts of 3 and 2. The
// second PVT is named "PVT-systeem 2" and not 4, so PVT names follow the PVT list count, not the
// collector list count.
TEST(PVT, NewPVTAppendsItsPartsToTheProjectListsUnderItsName) {
    TEPGProjectenLijst list;
    TProjectData* p = list.Add();
    p->ZonnecollLijst->Add();
    p->ZonnecollLijst->Add();
    p->PVLijst->Add();
    TPVTdata* pvt = p->PVTLijst->Add();
    ASSERT_EQ(p->ZonnecollLijst->Count(), 3);
    ASSERT_EQ(p->PVLijst->Count(), 2);
    EXPECT_EQ(pvt->Zonnecoll(), p->ZonnecollLijst->Item(2));
    EXPECT_EQ(pvt->PV(), p->PVLijst->Item(1));
    for (const TZonneEnergiesysteemData* part : {static_cast<TZonneEnergiesysteemData*>(pvt->Zonnecoll()),
                                                 static_cast<TZonneEnergiesysteemData*>(pvt->PV())}) {
        EXPECT_TRUE(part->PVTsysteem);
        EXPECT_EQ(part->Omschrijving, "PVT-systeem 1");
    }
    EXPECT_FALSE(p->ZonnecollLijst->Item(0)->PVTsysteem);
    EXPECT_EQ(p->ZonnecollLijst->Item(1)->Omschrijving, "Zonnecollector 2");
    EXPECT_EQ(p->PVTLijst->Add()->PV()->Omschrijving, "PVT-systeem 2");
}

// A project with every solar coupling: two collectors (one coupled to hot water and heating),
// a PV system and two PVT systems, one of whose collector is coupled.
struct SolarProject {
    TEPGProjectenLijst list;
    TProjectData* p;
    // FillDefaultNewProject supplies hot-water item 0 and heating item 0 for the couplings. The
    // resulting lists are: collectors c1, pvt1's part, the west collector and pvt2's part (4); PV
    // systems pvt1's part, the Spv=3 system and pvt2's part (3); and 2 PVTs. That is why pvt1's
    // collector is collector item 1.
    SolarProject() : p(list.Add()) {
        p->FillDefaultNewProject(ebWoning_0);
        TTapwaterSysteemData* tapw = p->TapwSysLijst->Item(0);
        TVerwarmingSysteemData* verw = p->VerwSysLijst->Item(0);
        TZonnecollectorData* c1 = p->ZonnecollLijst->Add();
        // Couplings are set by ID; after reading, the tests check the resolved pointers
        // GekoppeldTapwSys and GekoppeldVerwSys.
        c1->SetGekoppeldTapwSysID(tapw->ID());
        c1->SetGekoppeldVerwSysID(verw->ID());
        c1->TypeZonnecol = zcCombi_2;
        c1->Acol = 4.2;
        TPVTdata* pvt1 = p->PVTLijst->Add();
        pvt1->Zonnecoll()->SetGekoppeldTapwSysID(tapw->ID());
        pvt1->Zonnecoll()->n0 = 0.7;
        pvt1->PV()->Apv = 12;
        pvt1->PV()->PaneelType = ptKoperGallium_4;
        p->ZonnecollLijst->Add()->Orientatie = orWest_6;
        p->PVLijst->Add()->Spv = 3;
        // PVTafgedekt is set on the second PVT's PV part and is checked after reading.
        p->PVTLijst->Add()->PV()->PVTafgedekt = true;
    }
};

// Every PVT refers to a collector and a PV item of the lists; no two PVTs share one.
void ExpectPartsInLists(const TProjectData& p) {
    // Each PVT's two parts must be items of the project's lists. Comparing only with earlier PVTs
    // (j < i) catches any part shared by two PVTs without comparing a PVT with itself.
    for (int i = 0; i < p.PVTLijst->Count(); ++i) {
        SCOPED_TRACE("PVT " + std::to_string(i));
        const TPVTdata* pvt = p.PVTLijst->Item(i);
        EXPECT_TRUE(InList(*p.ZonnecollLijst, pvt->Zonnecoll()));
        EXPECT_TRUE(InList(*p.PVLijst, pvt->PV()));
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(p.PVTLijst->Item(j)->Zonnecoll(), pvt->Zonnecoll());
            EXPECT_NE(p.PVTLijst->Item(j)->PV(), pvt->PV());
        }
    }
}

// Counts of 4, 3 and 2 after reading show that the stored parts are reused. Fresh parts are not
// appended the way PVTLijst->Add does in a live project.
TEST(PVT, ProjectDocumentReadsBackWithoutDuplicatedPartsAndWithItsCouplings) {
    SolarProject f;
    const std::string doc = f.list.SaveToString();
    const auto back = TEPGProjectenLijst::CreateFromString(doc);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SaveToString(), doc) << "the second writing is byte-identical";

    TProjectData* p = back->Item(0);
    ASSERT_EQ(p->ZonnecollLijst->Count(), 4);
    ASSERT_EQ(p->PVLijst->Count(), 3);
    ASSERT_EQ(p->PVTLijst->Count(), 2);
    ExpectPartsInLists(*p);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p->ZonnecollLijst->Item(i)->ID(), f.p->ZonnecollLijst->Item(i)->ID()) << "list order and IDs kept";
    TPVTdata* pvt1 = p->PVTLijst->Item(0);
    EXPECT_EQ(pvt1->Zonnecoll(), p->ZonnecollLijst->Item(1));
    EXPECT_DOUBLE_EQ(pvt1->Zonnecoll()->n0, 0.7);
    EXPECT_EQ(pvt1->PV()->PaneelType, ptKoperGallium_4);
    // The coupling ID has been resolved into the hot-water system of the project that was read,
    // not the original one.
    EXPECT_EQ(pvt1->Zonnecoll()->GekoppeldTapwSys, p->TapwSysLijst->Item(0));
    EXPECT_TRUE(p->PVTLijst->Item(1)->PV()->PVTafgedekt);

    const TZonnecollectorData* c1 = p->ZonnecollLijst->Item(0);
    EXPECT_EQ(c1->GekoppeldTapwSys, p->TapwSysLijst->Item(0));
    EXPECT_EQ(c1->GekoppeldVerwSys, p->VerwSysLijst->Item(0));
    EXPECT_EQ(c1->TypeZonnecol, zcCombi_2);
}

// Reading the project's own XML back into it must leave 4 collectors and 3 PV systems, so reading
// replaces the parts instead of adding to them.
TEST(PVT, ReadingAProjectIntoItselfKeepsOnePartPerPVT) {
    SolarProject f;
    const std::string before = ObjectToXml(*f.p);
    ObjectFromXml(*f.p, before);
    EXPECT_EQ(f.p->ZonnecollLijst->Count(), 4);
    EXPECT_EQ(f.p->PVLijst->Count(), 3);
    ExpectPartsInLists(*f.p);
    EXPECT_EQ(ObjectToXml(*f.p), before);
}

// The new PVT's Add gave the other project one part in each list. After reading and Update, the
// counts must still be 1, with the read values in those fresh parts.
TEST(PVT, PVTElementWithoutListItemsFillsTheFreshParts) {
    // A PVT element whose parts are missing from the lists, for instance from a hand-edited file.
    SolarProject f;
    TPVTdata* pvt = f.p->PVTLijst->Item(0);
    pvt->PV()->Apv = 33;
    pvt->Zonnecoll()->SetGekoppeldTapwSysID(0);  // the other project has no such system
    const std::string element = ObjectToXml(*pvt);
    TEPGProjectenLijst list;
    TProjectData* p = list.Add();
    TPVTdata* read = p->PVTLijst->Add();
    ObjectFromXml(*read, element);
    // Update runs before the checks, in the same order the next test uses for a paste.
    p->PVTLijst->Update();
    EXPECT_EQ(p->ZonnecollLijst->Count(), 1);
    EXPECT_EQ(p->PVLijst->Count(), 1);
    ExpectPartsInLists(*p);
    EXPECT_DOUBLE_EQ(read->PV()->Apv, 33);
    EXPECT_TRUE(read->PV()->PVTsysteem);
}

// A standalone PVT is written with no IDs. Once it is read into a project and updated, every part,
// including the nested obstruction data, must have a positive ID, and the PV part's Code is
// renumbered by its list.
TEST(PVT, ElementWithoutIdsGivesThePartsIdsOfTheProject) {
    TPVTdata standalone(nullptr);  // written outside a project: no IDs at all
    standalone.PV()->Spv = 5;
    const std::string element = ObjectToXml(standalone);
    // This assertion makes sure the test really exercises the ID-less path.
    ASSERT_EQ(element.find("<ID>"), std::string::npos);

    TEPGProjectenLijst list;
    TProjectData* p = list.Add();
    TPVTdata* pvt = p->PVTLijst->Add();
    ObjectFromXml(*pvt, element);
    p->PVTLijst->Update();  // as a paste does
    ExpectPartsInLists(*p);
    EXPECT_EQ(pvt->PV()->Spv, 5);
    EXPECT_EQ(pvt->PV()->Code, "1") << "the part's list numbers it again";
    EXPECT_GT(pvt->Zonnecoll()->ID(), 0);
    EXPECT_GT(pvt->Zonnecoll()->BelemmeringsData->ID(), 0);
    EXPECT_GT(pvt->PV()->ID(), 0);

    const std::string doc = list.SaveToString();
    const auto back = TEPGProjectenLijst::CreateFromString(doc);
    // On reading, the PVT finds its written parts by the IDs assigned above, so neither list
    // grows.
    EXPECT_EQ(back->Item(0)->ZonnecollLijst->Count(), 1) << "the written parts are found again by ID";
    EXPECT_EQ(back->Item(0)->PVLijst->Count(), 1);
    EXPECT_TRUE(back->SaveToString() == doc) << "the second writing is byte-identical";
}

// An element holding only a description changes the description. The collector part keeps its
// pointer, its ID and the n0 of 0.7 set by SolarProject.
TEST(PVT, ElementWithoutPartsLeavesThePartsAlone) {
    SolarProject f;
    TPVTdata* pvt = f.p->PVTLijst->Item(0);
    TZonnecollectorData* zc = pvt->Zonnecoll();
    const int id = zc->ID();
    ObjectFromXml(*pvt, "<TPVTdata><Omschrijving>Dak</Omschrijving></TPVTdata>");
    EXPECT_EQ(pvt->Zonnecoll(), zc);
    EXPECT_EQ(zc->ID(), id);
    EXPECT_DOUBLE_EQ(zc->n0, 0.7);
    EXPECT_EQ(pvt->Omschrijving, "Dak");
}

// Cloning in a project appends new parts: collectors go from 4 to 5 and PV systems from 3 to 4.
// The clone's parts get new IDs but copy the values (n0 0.7, Apv 12) and the hot-water coupling.
// The original keeps its IDs.
TEST(PVT, CloneGetsPartsOfItsOwnAndTheOriginalKeepsItsIds) {
    SolarProject f;
    TPVTdata* original = f.p->PVTLijst->Item(0);
    const int zcId = original->Zonnecoll()->ID();
    const int pvId = original->PV()->ID();
    auto* clone = static_cast<TPVTdata*>(original->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(f.p->ZonnecollLijst->Count(), 5);
    EXPECT_EQ(f.p->PVLijst->Count(), 4);
    ExpectPartsInLists(*f.p);
    EXPECT_EQ(original->Zonnecoll()->ID(), zcId);
    EXPECT_EQ(original->PV()->ID(), pvId);
    EXPECT_NE(clone->Zonnecoll()->ID(), zcId);
    EXPECT_DOUBLE_EQ(clone->Zonnecoll()->n0, 0.7);
    EXPECT_EQ(clone->Zonnecoll()->GekoppeldTapwSys, original->Zonnecoll()->GekoppeldTapwSys);
    EXPECT_DOUBLE_EQ(clone->PV()->Apv, 12);
}

// Removing a part through its list clears the PVT's accessor and leaves the other part alone.
// Saving must still succeed with a PVT that has only one part.
TEST(PVT, DeletingAPartFromItsListLeavesThePVTWithoutIt) {
    SolarProject f;
    TPVTdata* pvt = f.p->PVTLijst->Item(0);
    f.p->ZonnecollLijst->Remove(pvt->Zonnecoll());
    EXPECT_EQ(pvt->Zonnecoll(), nullptr);
    EXPECT_NE(pvt->PV(), nullptr);
    EXPECT_NO_THROW(f.list.SaveToString());
    f.p->PVLijst->Remove(pvt->PV());
    EXPECT_EQ(pvt->PV(), nullptr);
}

TEST(Zonnecollector, CouplingToAnAbsentSystemReadsBackAsNone) {
    SolarProject f;
    const TZonnecollectorData* c1 = f.p->ZonnecollLijst->Item(0);
    std::string doc = f.list.SaveToString();
    const std::string coupled =
        "<GekoppeldTapwSysID>" + std::to_string(c1->GekoppeldTapwSysID()) + "</GekoppeldTapwSysID>";
    // find stops at the first occurrence. The first PVT's collector is coupled to the same ID, so
    // only one coupling is broken; the checks look at collector 0.
    const size_t at = doc.find(coupled);
    ASSERT_NE(at, std::string::npos);
    doc.replace(at, coupled.size(), "<GekoppeldTapwSysID>9999</GekoppeldTapwSysID>");
    const auto back = TEPGProjectenLijst::CreateFromString(doc);
    ASSERT_NE(back, nullptr);
    // An ID with no matching system reads back as a null pointer and ID 0, while the heating
    // coupling of the same collector stays resolved.
    EXPECT_EQ(back->Item(0)->ZonnecollLijst->Item(0)->GekoppeldTapwSys, nullptr);
    EXPECT_EQ(back->Item(0)->ZonnecollLijst->Item(0)->GekoppeldTapwSysID(), 0);
    EXPECT_NE(back->Item(0)->ZonnecollLijst->Item(0)->GekoppeldVerwSys, nullptr);

    // The same in memory: deleting the system uncouples the collectors.
    f.p->TapwSysLijst->Remove(f.p->TapwSysLijst->Item(0));
    // Both couplings, the plain collector's and the PVT part's, are cleared by the removal.
    EXPECT_EQ(c1->GekoppeldTapwSys, nullptr);
    EXPECT_EQ(f.p->PVTLijst->Item(0)->Zonnecoll()->GekoppeldTapwSys, nullptr);
}

// The InUseBy queries return the first user in search order: climate zones, then collective
// hot-water systems, then collectors in list order. col was added before the PVT, so it precedes
// the PVT's collector in the list and wins once both are coupled. A null system gives null.
TEST(ZonneQueries, UsersOfHotWaterAndHeatingSystemsInSearchOrder) {
    TEPGProjectenLijst list;
    TProjectData* p = list.Add();
    p->FillDefaultNewProject(ebWoning_0);
    TVerwarmingSysteemData* verw = p->VerwSysLijst->Item(0);
    TVerwarmingSysteemData* spare = p->AddVerwSys();
    TTapwaterSysteemData* tapw = p->TapwSysLijst->Item(0);
    TTapwaterSysteemData* coll = p->TapwSysLijst->Add();
    coll->SetIsIndividueel(false);
    TZonnecollectorData* col = p->ZonnecollLijst->Add();
    TPVTdata* pvt = p->PVTLijst->Add();

    EXPECT_EQ(p->TapwSysInUseBy(tapw), nullptr);
    EXPECT_FALSE(p->TapwSysInUse(tapw));
    EXPECT_EQ(p->TapwSysInUseBy(nullptr), nullptr);
    pvt->Zonnecoll()->SetGekoppeldTapwSysID(tapw->ID());
    EXPECT_EQ(p->TapwSysInUseBy(tapw), pvt->Zonnecoll()) << "the PVT's collector is an item of the collector list";
    col->SetGekoppeldTapwSysID(tapw->ID());
    EXPECT_EQ(p->TapwSysInUseBy(tapw), col);
    EXPECT_TRUE(p->TapwSysInUse(tapw));

    EXPECT_EQ(p->VerwSysInUseBy(spare), nullptr);
    pvt->Zonnecoll()->SetGekoppeldVerwSysID(spare->ID());
    EXPECT_EQ(p->VerwSysInUseBy(spare), pvt->Zonnecoll());
    col->SetGekoppeldVerwSysID(spare->ID());
    EXPECT_EQ(p->VerwSysInUseBy(spare), col);
    coll->CollectiefSysteemData->SetGekoppeldVerwSysID(spare->ID());
    EXPECT_EQ(p->VerwSysInUseBy(spare), coll) << "collective hot water systems come before collectors";
    // The default climate zone uses heating system 0, and zones are searched first.
    EXPECT_EQ(p->VerwSysInUseBy(verw), p->KlimZoneLijst->Item(0)) << "climate zones come first";
    EXPECT_TRUE(p->VerwSysInUse(spare));
}

}  // namespace
}  // namespace ravelo
