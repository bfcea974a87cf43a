// The stored form: the modified snapshot agrees with the XML form, and writing never changes the
// object written, so that several threads may write one project at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/stored_form.h"
#include "core/xml_form.h"
#include "model/project.h"
#include "support/model_fixtures.h"

namespace ravelo {
namespace {

using test::TApparaat;
using test::TOnderdeel;
using test::TTestProject;

// A named change to one apparatus, together with whether it is expected to change the XML text.
struct Change {
    const char* what;
    std::function<void(TApparaat&)> apply;
    bool changesForm;
};

// Each change is made to a fresh project; the snapshot taken before must match afterwards exactly
// when the XML form is still the same text.
TEST(StoredSnapshot, MatchesExactlyWhenTheXmlFormIsUnchanged) {
    // Vermogen is 7 before the snapshot, so setting it to 5, its default, drops the element, which
    // is a change. Rendement 0.95 + 1e-12 differs only past the ninth digit, so the text stays the
    // same. An item added and removed again also leaves the text as it was.
    const Change changes[] = {
        {"nothing", [](TApparaat&) {}, false},
        {"integer", [](TApparaat& a) { a.Vermogen = 6; }, true},
        {"integer back to its default, so no longer written", [](TApparaat& a) { a.Vermogen = 5; }, true},
        {"enumeration without default", [](TApparaat& a) { a.Reserve = test::klBlauw_2; }, true},
        {"Boolean", [](TApparaat& a) { a.Actief = false; }, true},
        {"float beyond its ninth digit", [](TApparaat& a) { a.Rendement += 1e-12; }, false},
        {"float within nine digits", [](TApparaat& a) { a.Rendement = 0.951; }, true},
        {"64-bit integer", [](TApparaat& a) { a.Serienummer = 1; }, true},
        {"string, one blank", [](TApparaat& a) { a.Merk = " "; }, true},
        {"string not stored while switched off", [](TApparaat& a) { a.Details = "meer"; }, false},
        {"switch that stores a string", [](TApparaat& a) { a.Uitgebreid = true; }, true},
        {"owned object", [](TApparaat& a) { a.Hoofdonderdeel->Lengte = 2; }, true},
        {"object that was null", [](TApparaat& a) { a.Optioneel = std::make_unique<TOnderdeel>(&a); }, true},
        {"item of an empty list", [](TApparaat& a) { a.Onderdelen->Add(); }, true},
        {"item added and removed again", [](TApparaat& a) { a.Onderdelen->Remove(a.Onderdelen->Add()); }, false},
        {"reference", [](TApparaat& a) { a.Partner = &a; }, true},
        {"monthly value", [](TApparaat& a) { a.Verbruik[3] = 1; }, true},
    };
    // A fresh project for each case keeps the changes from piling up.
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        TTestProject project;
        TApparaat& a = *project.Apparaten->Add();
        a.Vermogen = 7;
        a.Rendement = 0.95;
        project.Apparaten->Add();
        const TStoredSnapshot snapshot = TStoredSnapshot::Of(project);
        const std::string before = ObjectToXml(project);

        c.apply(a);
        const bool sameText = ObjectToXml(project) == before;
        EXPECT_EQ(sameText, !c.changesForm);
        // The snapshot must agree with the text comparison, not with whether any field changed.
        EXPECT_EQ(snapshot.Matches(project), sameText);
    }
}

// EH is part of the snapshot. A gas value that is set and then restored still matches, while a
// lasting change does not.
TEST(StoredSnapshot, DerivedObjectsArePartOfTheForm) {
    TProjectData project(nullptr);
    project.FillDefaultNewProject(ebWoning_0);
    TEnergiedragerMaandWaarden& eh = project.EH;
    const TStoredSnapshot snapshot = TStoredSnapshot::Of(project);
    eh.GetWaarden(edGas_1)[1] = 4;
    eh.GetWaarden(edGas_1)[1] = 0;
    EXPECT_TRUE(snapshot.Matches(project)) << "the total is back where it was";
    eh.GetWaarden(edGas_1)[1] = 4;
    EXPECT_FALSE(snapshot.Matches(project));
}

// A project with designations, whose written list is built from the use functions.
struct ProjectWithDesignations {
    TProjectData project{nullptr};
    // Twenty extra calculation zones each get an office function designated from zone 0's common
    // function, plus a construction with area i, so writing has many designations to build.
    ProjectWithDesignations() {
        project.FillDefaultNewProject(ebCombinatie_2);
        TKlimatiseringsZoneData& klim = *project.KlimZoneLijst->Item(0);
        TGebrFunc& gem = *klim.RekenzoneLijst->Item(0)->GebrFuncLijst->Item(0);
        gem.GebrFunc = gfGemeenschappelijk_13;
        for (int i = 0; i < 20; ++i) {
            TRekenzone& zone = *klim.AddRekenzone();
            zone.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
            gem.AangewezenFunc.Add(zone.GebrFuncLijst->Item(0));
            zone.TransmissieData->SchConstrLijst->Add()->DichteDelen->Add()->A = i;
        }
    }
};

TEST(StoredForm, WritingLeavesTheProjectAsItWas) {
    ProjectWithDesignations p;
    const TGemRuimteRefLijst& gelezen = p.project.GemeenschappelijkeRuimtes();
    ASSERT_EQ(gelezen.Count(), 1);
    // A second common function is added after the list was fetched, so writing would find more
    // than the one entry held in gelezen.
    p.project.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(1)->GebrFuncLijst->Item(0)->GebrFunc = gfGemeenschappelijk_13;
    p.project.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(1)->GebrFuncLijst->Item(0)->AangewezenFunc.Add(
        p.project.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(2)->GebrFuncLijst->Item(0));

    const std::string xml = ObjectToXml(p.project);
    EXPECT_NE(xml.find("AangewezenIDs"), std::string::npos);
    EXPECT_EQ(gelezen.Count(), 1) << "the list last read or rebuilt is not touched by writing";
    EXPECT_EQ(ObjectToXml(p.project), xml);
}

TEST(StoredForm, SeveralThreadsWriteOneProjectAlike) {
    ProjectWithDesignations p;
    // The project is marked unmodified first, so any write that sets Modified is counted.
    p.project.SetModified(false);
    const std::string expected = ObjectToXml(p.project);
    const TProjectData& shared = p.project;

    constexpr int kThreads = 4;
    constexpr int kRounds = 10;
    // Each thread writes only its own slot, so the counters need no locking; they are read only
    // after join.
    std::vector<int> different(kThreads, 0);
    std::vector<int> modified(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                different[t] += ObjectToXml(shared) != expected;
                modified[t] += shared.Modified();
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(different[t], 0) << "thread " << t;
        EXPECT_EQ(modified[t], 0) << "thread " << t;
    }
}

}  // namespace
}  // namespace ravelo
