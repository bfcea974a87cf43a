/*
 * Tests the path language that selects XML nodes, and the upgrade of version-100 project lists.
 * The PathLanguage fixture parses a small document whose elements carry an n attribute. It finds
 * start nodes by that attribute and compares what SelectNodes and SelectNode return, written as
 * space-joined names. The Upgrade fixture saves a freshly built project to XML, puts the
 * appliances' energy elements and the heater kind into their older forms, and then checks two
 * paths: the full load through CreateFromString, and the XML stage UpgradeProjectList on its own.
 * Both must bump the data version, and versions newer than 101 are refused.
 */
#include "files/path_select.h"
#include "files/project_list.h"
#include "files/upgrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xml_form.h"
#include "model/heating.h"
#include "model/hot_water.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Elements carry an attribute n so that the selections can be named.
const char kDocument[] = R"(<?xml version="1.0"?>
<EPG n="epg">
  <Software n="sw">Ravelo</Software>
  <Projecten n="projecten" Class="TEPGProjectenLijst">
    <Dataversie n="versie">100</Dataversie>
    <TProjectData n="p1">
      <ID n="id1">1</ID>
      <VerwSysLijst n="lijst">
        <TVerwarmingSysteemData n="a"><Code n="code-a">1</Code></TVerwarmingSysteemData>
        <TVerwarmingSysteemData n="b"><code n="code-b">2</code></TVerwarmingSysteemData>
      </VerwSysLijst>
    </TProjectData>
    <TProjectData n="p2">
      <ID n="id2">2</ID>
      <dataversie n="versie-p2">7</dataversie>
    </TProjectData>
  </Projecten>
</EPG>)";

// Each test gets its own copy of kDocument, parsed in SetUp, so edits in one test never reach
// another.
class PathLanguage : public ::testing::Test {
protected:
    // ASSERT_TRUE stops the test here if parsing fails, before Start or SelectNodes touch an empty
    // document.
    void SetUp() override { ASSERT_TRUE(doc.load_string(kDocument)); }

    // "#document" returns the document node itself, which has no n attribute. Any other name gives
    // the first node in depth-first order whose n matches, or a null node when none does. Text
    // nodes have an empty n, so they never match.
    pugi::xml_node Start(const char* name) {
        if (std::string(name) == "#document") return doc;
        return doc.find_node([&](pugi::xml_node n) { return std::string(n.attribute("n").value()) == name; });
    }
    // Names joins the n attributes with single spaces in vector order. An empty selection
    // therefore gives "", and a node selected twice shows twice.
    static std::string Names(const std::vector<pugi::xml_node>& nodes) {
        std::string s;
        for (pugi::xml_node n : nodes) s += (s.empty() ? "" : " ") + std::string(n.attribute("n").value());
        return s;
    }

    pugi::xml_document doc;
};

// The cases pin down case rules and edges. Child and absolute steps match names exactly ("/epg"
// and "tprojectdata/ID" select nothing), while descendant steps ignore case (".//CODE" finds both
// Code and code). "/Projecten" is empty because the first absolute step must name the document
// element. "../.." from epg climbs past the document node and selects nothing.
// ".//TVerwarmingSysteemData" from a is empty, so a descendant step does not include the start
// node itself.
TEST_F(PathLanguage, Selections) {
    struct Case {
        const char* start;
        const char* path;
        const char* expected;  // names in document order
    } cases[] = {
        // Absolute paths start at the document element, which the first step must name.
        {"a", "/EPG", "epg"},
        {"a", "/*", "epg"},
        {"a", "/Projecten", ""},
        {"a", "/epg", ""},
        {"a", "/", ""},
        {"a", "/EPG/Projecten/TProjectData", "p1 p2"},
        {"#document", "/*/Software", "sw"},
        // Child steps: exact names, "*" for all, "." and ".." for the node and its parent.
        {"projecten", "TProjectData/ID", "id1 id2"},
        {"projecten", "TProjectData/VerwSysLijst/TVerwarmingSysteemData", "a b"},
        {"projecten", "*/ID", "id1 id2"},
        {"projecten", "tprojectdata/ID", ""},
        {"projecten", "TProjectData/VerwSysLijst/*/Code", "code-a"},
        {"projecten", "./TProjectData/./ID", "id1 id2"},
        {"projecten", "", "projecten"},
        {"projecten", ".", "projecten"},
        {"projecten", "..", "epg"},
        {"projecten", "../Software", "sw"},
        {"id1", "../../Dataversie", "versie"},
        {"projecten", "TProjectData/../Dataversie", "versie"},  // reached twice, selected once
        {"epg", "../..", ""},
        {"projecten", "Ontbreekt/ID", ""},
        // Descendant steps: any depth, names without regard to case.
        {"projecten", ".//dataversie", "versie versie-p2"},
        {"lijst", ".//CODE", "code-a code-b"},
        {"projecten", "TProjectData//Code", "code-a code-b"},
        {"epg", "Projecten//ID", "id1 id2"},
        {"a", ".//Code", "code-a"},
        {"a", ".//TVerwarmingSysteemData", ""},
        // A path starting with "//" searches the whole document, whatever the start.
        {"a", "//Code", "code-a code-b"},
        {"id2", "//epg", "epg"},
        {"#document", "//TProjectData/ID", "id1 id2"},
    };
    // SCOPED_TRACE labels every failure inside the loop with its start and path, since all cases
    // share one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " : " + c.path);
        const pugi::xml_node start = Start(c.start);
        // A misspelled start name in a case would give a null node; the assert stops the test
        // instead of selecting from nothing.
        ASSERT_TRUE(start);
        std::vector<pugi::xml_node> found;
        // found starts empty here, so the returned count must equal its size. AppendsToTheResult
        // covers a vector that is not empty.
        const std::size_t count = SelectNodes(start, c.path, found);
        EXPECT_EQ(Names(found), c.expected);
        EXPECT_EQ(count, found.size());
        // SelectNode must agree with the first node SelectNodes found, and must give a null node
        // exactly when the selection is empty.
        const pugi::xml_node first = SelectNode(start, c.path);
        EXPECT_EQ(first, found.empty() ? pugi::xml_node() : found.front());
    }
}

// SelectNodes appends to the vector rather than clearing it. The returned count covers only the
// nodes this call added: 2 both times, even though found grows from 3 to 5 entries. Earlier
// entries are never compared with new ones, so p1 and p2 appear twice.
TEST_F(PathLanguage, AppendsToTheResult) {
    std::vector<pugi::xml_node> found{Start("sw")};
    EXPECT_EQ(SelectNodes(Start("projecten"), "TProjectData", found), 2u);
    EXPECT_EQ(Names(found), "sw p1 p2");
    EXPECT_EQ(SelectNodes(Start("projecten"), "TProjectData", found), 2u) << "only this call's selections are merged";
    EXPECT_EQ(Names(found), "sw p1 p2 p1 p2");
}

// "//" followed by ".", ".." or "*" is refused, both at the start of a path and after a child
// step. SelectNodes and SelectNode both throw EAssertionFailed.
TEST_F(PathLanguage, UnsupportedDescendantSteps) {
    for (const char* step : {".", "..", "*"}) {
        for (const std::string prefix : {"", "TProjectData/"}) {
            const std::string path = prefix + "//" + step;
            SCOPED_TRACE(path);
            std::vector<pugi::xml_node> found;
            try {
                SelectNodes(Start("projecten"), path, found);
                // ADD_FAILURE rather than FAIL, so the remaining combinations still run when one
                // path is accepted.
                ADD_FAILURE() << "accepted";
            } catch (const EAssertionFailed& e) {
                // The message quotes only the "//" step, not the prefix. With prefix
                // "TProjectData/" it still reads "//." and so on.
                EXPECT_EQ(std::string(e.what()), "The expression \"//" + std::string(step) + "\" is not supported.");
            }
            EXPECT_THROW(SelectNode(Start("projecten"), path), EAssertionFailed);
        }
    }
}

// A project with every kind of tap-water appliance, all with energy values, and one heat generator.
class Upgrade : public ::testing::Test {
protected:
    // Builds one project with the default new-house setup and gives its individual tap-water
    // system the additional appliance type taWarmtewisselaar_2. It then adds a collective system
    // with one direct and one indirect appliance. The list is saved to XML and parsed into doc,
    // and projecten and the first heater are cached for the tests to edit.
    void SetUp() override {
        TEPGProjectenLijst list;
        TProjectData* project = list.Add();
        project->FillDefaultNewProject(ebWoning_0);
        TTapwaterSysteemData* individual = project->TapwSysLijst->Item(0);
        ASSERT_TRUE(individual->IsIndividueel());
        ASSERT_EQ(individual->IndividueelSysteemData->TapwToestelLijst->Count(), 1);
        individual->IndividueelSysteemData->SetTypeAdditioneelToestel(taWarmtewisselaar_2);
        TTapwaterSysteemData* collective = project->TapwSysLijst->Add();
        collective->SetIsIndividueel(false);
        // Both collective lists are cast to their common TEpgCollection base so one loop can add
        // an item to whichever is empty. The two asserts that follow confirm each ends with
        // exactly one item.
        for (auto* list : {static_cast<TEpgCollection*>(collective->CollectiefSysteemData->DirectCollectiefToestelLijst.get()),
                           static_cast<TEpgCollection*>(collective->CollectiefSysteemData->InDirectCollectiefToestelLijst.get())})
            if (list->Count() == 0) list->AddItem();
        ASSERT_EQ(collective->CollectiefSysteemData->DirectCollectiefToestelLijst->Count(), 1);
        ASSERT_EQ(collective->CollectiefSysteemData->InDirectCollectiefToestelLijst->Count(), 1);
        individual->EW.GetWaarden(edGas_1)[3] = 5;  // not an appliance: must survive the upgrade
        // Nonzero values in each appliance's EW, so a zero after the upgrade can only come from
        // content the upgrade wrote itself.
        for (TTapwaterToestel* appliance : Appliances(*project)) appliance->EW.GetWaarden(edElektr_0)[1] = 42;

        // The tests edit this parsed tree, not the list object; the list goes out of scope at the
        // end of SetUp.
        ASSERT_TRUE(doc.load_string(list.SaveToString().c_str()));
        projecten = doc.document_element().child("Projecten");
        ASSERT_TRUE(projecten);
        // SelectNode gives the first match of the path, which is the heat generator of the first
        // heating system.
        heater = SelectNode(projecten, "TProjectData/VerwSysLijst/TVerwarmingSysteemData/VerwToestellenLijst/TVerwarmingsToestel");
        ASSERT_TRUE(heater);
    }

    // Null for an appliance that is missing.
    static std::vector<TTapwaterToestel*> Appliances(const TProjectData& project) {
        // Relies on the order SetUp built: item 0 is the individual system, item 1 the collective
        // one.
        const TTapwaterSysteemData* individual = project.TapwSysLijst->Item(0);
        const TTapwaterSysteemData* collective = project.TapwSysLijst->Item(1);
        // first yields null for an empty list, so a missing appliance shows up as null rather than
        // an out-of-range access.
        const auto first = [](const auto& list) { return list->Count() > 0 ? list->Item(0) : nullptr; };
        // When either system lacks its data, the result holds a single null, which the ASSERT_NE
        // in Version100IsBroughtUpToDate reports.
        if (!individual->IndividueelSysteemData || !collective->CollectiefSysteemData) return {nullptr};
        // Four entries: the individual list's first appliance, the individual system's indirect
        // appliance, then the first direct and the first indirect collective appliance.
        return {first(individual->IndividueelSysteemData->TapwToestelLijst),
                individual->IndividueelSysteemData->IndirectToestel.get(),
                first(collective->CollectiefSysteemData->DirectCollectiefToestelLijst),
                first(collective->CollectiefSysteemData->InDirectCollectiefToestelLijst)};
    }

    // Older documents wrote the appliances' energy use as one monthly set.
    void UseOldForms() {
        // Selects every EW at any depth below the tap-water systems. That includes the systems'
        // own EW, whose parent is TTapwaterSysteemData, and one directly under
        // CollectiefSysteemData; both are skipped. The remaining four are the appliances' EWs,
        // which the assert below counts.
        std::vector<pugi::xml_node> ews;
        SelectNodes(projecten, "TProjectData/TapwSysLijst/TTapwaterSysteemData//EW", ews);
        int replaced = 0;
        for (pugi::xml_node ew : ews) {
            if (std::string(ew.parent().name()) == "TTapwaterSysteemData" ||
                std::string(ew.parent().name()) == "CollectiefSysteemData")
                continue;
            // Clearing the children drops the per-carrier values, including the 42 set in SetUp,
            // and leaves one Oud element as the only content.
            ew.remove_children();
            ew.attribute("Class").set_value("TMaandWaarden");
            ew.append_child("Oud").text().set("7");
            ++replaced;
        }
        ASSERT_EQ(replaced, 4);
        // The heater kind gets the lower-case old name, which the upgrade tests expect to come
        // back as svWKK_9. The element is created when the saved XML has none.
        pugi::xml_node kind = heater.child("SoortVerwSysteem");
        if (!kind) kind = heater.append_child("SoortVerwSysteem");
        kind.text().set("svmicrowkk_8");
    }

    // Only the first Dataversie child of projecten is changed.
    void SetVersion(const char* version) { projecten.child("Dataversie").text().set(version); }

    // CreateFromString reads this serialized text, so every edit made to doc before the call is
    // seen.
    std::string Text() const { return DocumentText(doc); }

    pugi::xml_document doc;
    pugi::xml_node projecten;
    pugi::xml_node heater;
};

// First the version is set to 101, so the old forms are read as if current; the load must throw,
// which proves they need the upgrade. At 100 the same text loads. Every appliance then has zero
// for every carrier at indices 0 through 12, the system's own gas value 5 survives, the heater
// reads svWKK_9, and the list reports version 101 and Modified.
TEST_F(Upgrade, Version100IsBroughtUpToDate) {
    UseOldForms();
    SetVersion("100");
    // The old forms do not read as they stand.
    SetVersion("101");
    EXPECT_ANY_THROW(TEPGProjectenLijst::CreateFromString(Text()));
    SetVersion("100");

    const std::unique_ptr<TEPGProjectenLijst> list = TEPGProjectenLijst::CreateFromString(Text());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 1);
    const TProjectData& project = *list->Item(0);
    ASSERT_EQ(project.TapwSysLijst->Count(), 2);
    for (TTapwaterToestel* appliance : Appliances(project)) {
        ASSERT_NE(appliance, nullptr);
        for (int carrier = 0; carrier < kEnergiedragerCount; ++carrier)
            for (int month = 0; month <= 12; ++month)
                EXPECT_EQ(appliance->EW.Waarden(TEnergiedrager(carrier)).GetMaandWaarde(month), 0.0)
                    << appliance->GetClassInfo().Name() << " carrier " << carrier << " month " << month;
    }
    EXPECT_EQ(project.TapwSysLijst->Item(0)->EW.Waarden(edGas_1).GetMaandWaarde(3), 5.0);
    EXPECT_EQ(project.VerwSysLijst->Item(0)->VerwToestellenLijst->Item(0)->SoortVerwSysteem(), svWKK_9);
    EXPECT_EQ(list->Dataversie(), 101);
    EXPECT_TRUE(list->Modified()) << "the user is asked to save the upgraded list";
}

// Runs only the XML stage on the cached tree. Afterwards every EW under the tap-water lists
// carries the class TEnergiedragerMaandWaarden, including the two that UseOldForms skipped. The
// four appliance EWs have their Oud content replaced by new El content, and the heater and
// Dataversie texts are updated in place.
TEST_F(Upgrade, XmlStageEditsOnlyTheSelectedElements) {
    UseOldForms();
    TEPGProjectenLijst list;
    UpgradeProjectList(100, projecten, list);
    std::vector<pugi::xml_node> ews;
    // This path is broader than the one in UseOldForms. Any EW below TapwSysLijst is checked, not
    // only those below TTapwaterSysteemData.
    SelectNodes(projecten, "TProjectData/TapwSysLijst//EW", ews);
    int fresh = 0;
    for (pugi::xml_node ew : ews) {
        // ElementPath names the offending element when the class differs.
        ASSERT_STREQ(ew.attribute("Class").value(), "TEnergiedragerMaandWaarden") << ElementPath(ew);
        if (std::string(ew.parent().name()) != "TTapwaterSysteemData" && std::string(ew.parent().name()) != "CollectiefSysteemData") {
            ++fresh;
            EXPECT_FALSE(ew.child("Oud")) << "old content removed";
            EXPECT_TRUE(ew.child("El")) << "new content written";
        }
    }
    EXPECT_EQ(fresh, 4);
    EXPECT_STREQ(heater.child("SoortVerwSysteem").text().get(), "svWKK_9");
    EXPECT_STREQ(projecten.child("Dataversie").text().get(), "101");
}

// UseOldForms is not called, so only the heater kind is out of date. The unknown kind must make
// the stage throw and must keep its text exactly, case included.
TEST_F(Upgrade, OtherHeatGeneratorKindsStay) {
    pugi::xml_node kind = heater.child("SoortVerwSysteem");
    if (!kind) kind = heater.append_child("SoortVerwSysteem");
    kind.text().set("svMicroWKK_80");
    SetVersion("100");
    TEPGProjectenLijst list;
    EXPECT_ANY_THROW(UpgradeProjectList(100, projecten, list));  // no such value; the upgrade leaves it
    EXPECT_STREQ(heater.child("SoortVerwSysteem").text().get(), "svMicroWKK_80");
}

TEST_F(Upgrade, MissingDataVersionCountsAs100AndIsInserted) {
    UseOldForms();
    // Every Dataversie element below projecten is removed. The search restarts from projecten
    // after each removal, because the removed node cannot be used to move on to the next match.
    for (pugi::xml_node dv = projecten.find_node([](pugi::xml_node n) { return std::string(n.name()) == "Dataversie"; }); dv;
         dv = projecten.find_node([](pugi::xml_node n) { return std::string(n.name()) == "Dataversie"; }))
        dv.parent().remove_child(dv);
    // With no Dataversie element, the load still applies the version-100 step, shown by the heater
    // kind becoming svWKK_9.
    const std::unique_ptr<TEPGProjectenLijst> list = TEPGProjectenLijst::CreateFromString(Text());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Item(0)->VerwSysLijst->Item(0)->VerwToestellenLijst->Item(0)->SoortVerwSysteem(), svWKK_9);

    TEPGProjectenLijst direct;
    UpgradeProjectList(100, projecten, direct);
    // The stage inserts the missing version as the first child of projecten, holding 101.
    ASSERT_STREQ(projecten.first_child().name(), "Dataversie");
    EXPECT_STREQ(projecten.first_child().text().get(), "101");
}

// A version above 101 fails in two ways. The load throws EEpgInvalidDataVersion, which carries the
// number. UpgradeProjectList, called directly, throws EAssertionFailed naming both the version
// found and 101.
TEST_F(Upgrade, NewerVersionsAreRefused) {
    SetVersion("102");
    try {
        TEPGProjectenLijst::CreateFromString(Text());
        // FAIL returns from the test, so when the load accepts 102 the direct upgrade below is not
        // tried.
        FAIL() << "accepted";
    } catch (const EEpgInvalidDataVersion& e) {
        EXPECT_STREQ(e.what(), "Dataversie 102 niet ondersteund");
        EXPECT_EQ(e.DataVersion(), 102);
    }
    // The upgrade itself has no step beyond the current version.
    TEPGProjectenLijst list;
    try {
        UpgradeProjectList(102, projecten, list);
        FAIL() << "accepted";
    } catch (const EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "Project-XML is nog niet (helemaal) ge-upgradet: dataversie 102 i.p.v. 101!");
    }
}

}  // namespace
}  // namespace ravelo
