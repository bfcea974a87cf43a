// A comparison read from a file holds only what the screens could have made: a stored value that
// no screen offers is refused with the package, the key and where the document holds it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "core/errors.h"
#include "model/project.h"
#include "project/catalogues.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "project/stored_checks.h"
#include "project_support.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// The path to the choice package's extra properties, the second TProjectData; cases add a
// bracketed position to it, while the reference-package faults spell the path without the [2].
const std::string kChoiceExtra = "EPG/Projecten/TProjectData[2]/Extra/TExtraProperty";

// One changed comparison and the exact fault it must give. Both tests run over the same table, so
// each case is checked both in memory and on reading the saved file.
struct TStoredCase {
    const char* What;
    std::function<void(TRaveloProject&)> Change;
    std::string Fault;  // empty: a comparison the screens could make
};

// Applies the gallery-flat type first and sets the dwelling count after it, so the count is the
// last value written to the choice package's zone.
void Building(TRaveloProject& project, double dwellings) {
    project.ApplyDwellingType(kGalerijflat);
    project.Rekenzone(kChoicePackage).Nwoon = dwellings;
}

// Refused values sit next to the neighbours that pass: option 5 fails where 0 to 4 are offered,
// Opwekking 3 passes where 99 fails, and 99999 dwellings pass where 100000 fail. When an own value
// is chosen but none is set, it is reported as -1. The last case stores 0.5 dwellings in package 1
// without Building's type and expects no fault.
const TStoredCase kStoredCases[] = {
    {"a new comparison", [](TRaveloProject&) {}, ""},
    {"a heat generation beyond the list",
     [](TRaveloProject& p) { p.SetIndexValue(TKey::Opwekking, 99, kChoicePackage); },
     "Keuze Opwekking = 99 hoort niet bij \"Verwarming\" (0 tot en met 3) (keuzepakket) bij " + kChoiceExtra + "[15]"},
    {"a negative choice in the reference",
     [](TRaveloProject& p) { p.SetIndexValue(TKey::RcGevelIdx, -1, kReferencePackage); },
     "Keuze RcGevelIdx = -1 hoort niet bij \"Rc gevels\" (0 tot en met 4) (referentiepakket) bij "
     "EPG/Projecten/TProjectData/Extra/TExtraProperty[5]"},
    {"one past the last option", [](TRaveloProject& p) { p.SetIndexValue(TKey::RcGevelIdx, 5, kChoicePackage); },
     "Keuze RcGevelIdx = 5 hoort niet bij \"Rc gevels\" (0 tot en met 4) (keuzepakket) bij " + kChoiceExtra + "[5]"},
    {"the last option", [](TRaveloProject& p) { p.SetIndexValue(TKey::Opwekking, 3, kChoicePackage); }, ""},
    {"own value chosen without one stored",
     [](TRaveloProject& p) { p.SetIndexValue(TKey::RcGevelIdx, kOwnValueOption, kChoicePackage); },
     "Eigen waarde RcGevelValue = -1 ligt buiten 3.5 tot en met 12 (keuzepakket) bij " + kChoiceExtra + "[6]"},
    {"a dwelling type beyond the types",
     [](TRaveloProject& p) { p.SetIndexValue(TKey::BuildingType, 6, kChoicePackage); },
     "Woningtype 6 bestaat niet (0 tot en met 5) (keuzepakket) bij " + kChoiceExtra},
    {"an own window U of 99 while chosen",
     [](TRaveloProject& p) {
         // The own value is only judged while the index selects kOwnValueOption; the next case
         // stores the same 99 without choosing it and passes.
         p.SetIndexValue(TKey::BeglazingIdx, kOwnValueOption, kChoicePackage);
         p.SetFloatIndexValue(TKey::BeglazingValue, kChoicePackage, 99);
     },
     "Eigen waarde BeglazingValue = 99 ligt buiten 0.6 tot en met 2.2 (keuzepakket) bij " + kChoiceExtra + "[12]"},
    {"an own window U of 99 while not chosen: not used",
     [](TRaveloProject& p) { p.SetFloatIndexValue(TKey::BeglazingValue, kChoicePackage, 99); }, ""},
    {"an own value on its bound",
     [](TRaveloProject& p) {
         // 2.2 is the upper end named in the window-U fault, so this case shows the bound itself
         // is allowed.
         p.SetIndexValue(TKey::BeglazingIdx, kOwnValueOption, kChoicePackage);
         p.SetFloatIndexValue(TKey::BeglazingValue, kChoicePackage, 2.2);
     },
     ""},
    {"extra costs of 1.7e308",
     [](TRaveloProject& p) { p.SetFloatIndexValue(TKey::ExtraKosten, kChoicePackage, 1.7e308); },
     "ExtraKosten = 1.7E308 ligt buiten -10000000 tot en met 10000000 euro (keuzepakket) bij " + kChoiceExtra + "[31]"},
    {"subsidies of -1e308",
     [](TRaveloProject& p) { p.SetFloatIndexValue(TKey::Subsidies, kReferencePackage, -1e308); },
     "Subsidies = -1E308 ligt buiten -10000000 tot en met 10000000 euro (referentiepakket) bij "
     "EPG/Projecten/TProjectData/Extra/TExtraProperty[32]"},
    {"extra costs a euro beyond the bound",
     [](TRaveloProject& p) { p.SetFloatIndexValue(TKey::ExtraKosten, kChoicePackage, 10'000'001); },
     "ExtraKosten = 10000001 ligt buiten -10000000 tot en met 10000000 euro (keuzepakket) bij " + kChoiceExtra +
         "[31]"},
    {"amounts on the bounds",
     [](TRaveloProject& p) {
         // Both ends of the euro range pass; one euro past the upper end fails in the case before.
         p.SetFloatIndexValue(TKey::ExtraKosten, kChoicePackage, 10'000'000);
         p.SetFloatIndexValue(TKey::Subsidies, kChoicePackage, -10'000'000);
     },
     ""},
    {"a building without dwellings", [](TRaveloProject& p) { Building(p, 0); },
     "Aantal woningen 0 is geen geheel getal van 1 tot en met 99999 (keuzepakket) bij EPG/Projecten/TProjectData[2]/"
     "KlimZoneLijst/TKlimatiseringsZoneData/RekenzoneLijst/TRekenzone/Nwoon"},
    {"a building of -5 dwellings", [](TRaveloProject& p) { Building(p, -5); },
     "Aantal woningen -5 is geen geheel getal van 1 tot en met 99999 (keuzepakket) bij EPG/Projecten/TProjectData[2]/"
     "KlimZoneLijst/TKlimatiseringsZoneData/RekenzoneLijst/TRekenzone/Nwoon"},
    {"a building of 2.5 dwellings", [](TRaveloProject& p) { Building(p, 2.5); },
     "Aantal woningen 2.5 is geen geheel getal van 1 tot en met 99999 (keuzepakket) bij EPG/Projecten/TProjectData[2]/"
     "KlimZoneLijst/TKlimatiseringsZoneData/RekenzoneLijst/TRekenzone/Nwoon"},
    {"a building of 100000 dwellings", [](TRaveloProject& p) { Building(p, 100000); },
     "Aantal woningen 100000 is geen geheel getal van 1 tot en met 99999 (keuzepakket) bij EPG/Projecten/"
     "TProjectData[2]/KlimZoneLijst/TKlimatiseringsZoneData/RekenzoneLijst/TRekenzone/Nwoon"},
    {"the largest building", [](TRaveloProject& p) { Building(p, 99999); }, ""},
    {"a single dwelling's share of the area is no count", [](TRaveloProject& p) { p.Rekenzone(1).Nwoon = 0.5; }, ""},
};

// Checks StoredValueFault on the in-memory comparison, with no file involved.
TEST(StoredChecks, ValuesNoScreenCouldMakeAreNamed) {
    for (const TStoredCase& c : kStoredCases) {
        // All cases share one test, so the trace names the failing case.
        SCOPED_TRACE(c.What);
        // A fresh comparison for each case keeps one case's change out of the next.
        const auto project = test::NewComparison();
        c.Change(*project);
        // value_or("") turns "no fault" into the empty string that the passing cases expect.
        EXPECT_EQ(StoredValueFault(*project).value_or(""), c.Fault);
    }
}

// Reading refuses such a file and keeps the packages it had; a sound file is read.
TEST(StoredChecks, ReadingRefusesTheFileAndKeepsThePackages) {
    // The process id in the name keeps parallel runs apart; every case overwrites the same file.
    const fs::path file = fs::temp_directory_path() / ("ravelo-stored-" + std::to_string(getpid()) + ".xml");
    for (const TStoredCase& c : kStoredCases) {
        SCOPED_TRACE(c.What);
        {
            // The writer lives only in this block, so it is gone before the file is read back.
            const auto written = test::NewComparison();
            c.Change(*written);
            written->SetProjectFile(file.string());
            // Saving is expected to succeed even with a refused value, so the refusal can only
            // come from reading.
            written->SaveToFile();
        }
        const auto read = test::NewComparison();
        // Marks the reader with RcDakIdx 2 before loading: a refused file must leave the 2, and a
        // sound file must replace it.
        read->SetIndexValue(TKey::RcDakIdx, 2, kChoicePackage);
        read->SetProjectFile(file.string());
        if (c.Fault.empty()) {
            EXPECT_TRUE(read->LoadFromFile());
            // The saved template holds a value other than 2, so still seeing 2 would mean the
            // packages were not replaced.
            EXPECT_NE(read->GetIndexValue(TKey::RcDakIdx, kChoicePackage), 2);
            continue;
        }
        // A refused file must throw; a load that returns fails the case.
        try {
            read->LoadFromFile();
            ADD_FAILURE() << "was read";
        } catch (const EStorageError& e) {
            // Storage refusals carry exactly the text StoredValueFault gives.
            EXPECT_EQ(std::string(e.what()), c.Fault);
        } catch (const EEpgImportError& e) {
            // A count no model can hold (-5, 100000) the model's reader refuses first, at the same path.
            const std::string path = c.Fault.substr(c.Fault.rfind(" bij "));
            // Takes everything from the last " bij " of the expected fault, the document path, and
            // only checks that the model's message contains it.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        // Whichever reader refuses the file, the reader's own packages stay as they were.
        EXPECT_EQ(read->GetIndexValue(TKey::RcDakIdx, kChoicePackage), 2) << "the packages it had";
    }
    // Removed once, after the last case has used the file.
    fs::remove(file);
}

}  // namespace
}  // namespace ravelo
