// Comparisons pinned to what they gave when recorded: the saved document and the JSON output of a
// table of choice scenarios must stay byte for byte the same when the comparison code is reshaped.
// RAVELO_RECORD_COMPARISONS=1 writes the recorded files anew; only do that for an intended change.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cmd_compare.h"
#include "support/file_helpers.h"
#include "support/test_environment.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// The name is the file stem of both recorded files for the scenario.
struct TScenario {
    const char* Name;
    std::vector<std::string> Arguments;
};

// Every dwelling type, choices in both packages, own values, follow-up rows and geometry edits.
const std::vector<TScenario> kScenarios = {
    {"terraced_default", {}},
    {"terraced_choices",
     {"--set", "1:RcGevelIdx=3", "--set", "1:BeglazingIdx=2", "--set", "0:ZonweringIdx=0", "--set", "1:Opwekking=1",
      "--set", "1:KoelingIndex=1", "--set", "1:PVSysteemIdx=2", "--set", "1:ThermoIdx=2", "--set", "1:WarmteverliesIdx=1"}},
    {"corner_natural_ventilation",
     {"--type", "1", "--set", "1:VentSysteemIdx=0", "--set", "1:VentTypeIdx=1", "--set", "1:VentStroomIdx=1",
      "--set", "0:AfgifteIdx=2", "--set", "1:DoucheWTWIdx=0", "--set", "1:Orientatie=4"}},
    {"semi_detached_own_values",
     {"--type", "2", "--value", "1:RcGevelValue=6.5", "--set", "1:RcGevelIdx=4", "--value", "1:BeglazingValue=0.9",
      "--set", "1:BeglazingIdx=4", "--set", "0:RcDakIdx=4", "--value", "1:VentRedementValue=0.92",
      "--set", "1:VentRedementIdx=4", "--value", "1:PVSysteemValue=12.5", "--set", "1:PVSysteemIdx=4"}},
    {"detached_district_heating_geometry",
     {"--type", "3", "--set", "1:Opwekking=2", "--set", "1:KoelingIndex=1", "--geo", "GebruiksOpp=180",
      "--geo", "AchtergevelOpp=60", "--geo", "RamenVoorGevel=9.5", "--set", "1:DeurenIdx=1", "--set", "0:RcVloerIdx=2"}},
    {"gallery_flat_dwellings",
     {"--type", "4", "--geo", "AantalWoningen=12", "--set", "1:ZonneboilerIdx=2", "--set", "1:Opwekking=3",
      "--set", "1:AfgifteIdx=1", "--set", "1:PVSysteemIdx=1"}},
    {"apartments_tap_water",
     {"--type", "5", "--set", "1:TapwaterIdx=2", "--set", "0:TapwaterIdx=0", "--set", "1:ZonneboilerIdx=0",
      "--set", "1:VentTypeIdx=2", "--geo", "RamenDak=3"}},
};

// Returns standard output. Standard error, plus the exit status when it is not 0, goes into
// `error`, so one check for an empty string covers both.
std::string RunComparison(std::vector<std::string> arguments, std::string& error) {
    std::ostringstream out, err;
    const int status = RunCompare(arguments, out, err);
    error = err.str();
    if (status != 0) error += "(exit " + std::to_string(status) + ")";
    return out.str();
}

TEST(RecordedComparisons, DocumentsAndJsonAreUnchanged) {
    const fs::path recorded = fs::path(RAVELO_TEST_DATA_DIR) / "compare_recorded";
    // Recording is on whenever the setting is present, whatever its value.
    const bool record = test::TestRunSetting("RAVELO_RECORD_COMPARISONS").has_value();
    const fs::path scratch = fs::temp_directory_path() / ("ravelo-recorded-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    for (const TScenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.Name);
        const fs::path saved = scratch / (std::string(scenario.Name) + ".xml");
        std::vector<std::string> arguments = scenario.Arguments;
        arguments.insert(arguments.end(), {"--json", "--save", saved.string()});
        std::string error;
        const std::string json = RunComparison(arguments, error);
        ASSERT_EQ(error, "");
        const std::string document = test::FileText(saved);
        ASSERT_FALSE(document.empty());
        const fs::path jsonFile = recorded / (std::string(scenario.Name) + ".json");
        const fs::path documentFile = recorded / (std::string(scenario.Name) + ".xml");
        // In recording mode the files are overwritten and nothing is compared, so the run passes
        // by construction.
        if (record) {
            fs::create_directories(recorded);
            test::WriteFileText(jsonFile, json);
            test::WriteFileText(documentFile, document);
            continue;
        }
        // The JSON is compared whole, byte for byte.
        EXPECT_EQ(json, test::FileText(jsonFile));
        // Whole documents are too long to print usefully; the first difference says where.
        const std::string expected = test::FileText(documentFile);
        // `at` is the first position where the documents differ, or the end of `document` when it
        // is a prefix of the recording. The printed window starts 80 bytes before it: a difference
        // at byte 30 prints from byte 0.
        const auto [at, _] = std::mismatch(document.begin(), document.end(), expected.begin(), expected.end());
        EXPECT_TRUE(document == expected) << "first difference at byte " << (at - document.begin()) << ": "
                                          << document.substr(size_t(std::max<long>(0, at - document.begin() - 80)), 200);
    }
    // The scratch folder holds the saved documents of every scenario and is removed once all have
    // been checked.
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace ravelo
