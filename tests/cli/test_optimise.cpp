// ravelo optimise, run in-process: its packages are what ravelo compare makes of their choices.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cmd_compare.h"
#include "cli/cmd_optimise.h"
#include "support/command_run.h"

namespace ravelo {
namespace {

using nlohmann::json;

using TResult = test::TCommandResult;

// Every package the optimiser reports, the whole front plus beste, must come back unchanged when
// compare is run on the same base options with that package's keuzes added as --set options on
// package 1. Optimise and compare therefore have to agree exactly on EPC and net cost.
TEST(OptimiseCommand, EveryPackageItNamesIsWhatCompareMakesOfItsChoices) {
    // Package 1 is optimised with ZonweringIdx held at 0 and five measures varied; the target is
    // written with a decimal point here.
    const TResult result = test::RunInProcess(RunOptimise, {"--type", "4", "--set", "1:ZonweringIdx=0", "--target-epc", "0.9",
                                             "--vary", "RcGevelIdx,Opwekking,TapwaterIdx,VentSysteemIdx,VentRedementIdx",
                                             "--json"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const json document = json::parse(result.Out);
    EXPECT_EQ(document["pakket"], 1);
    // The target read from "0.9" must come back as exactly the number 0.9.
    EXPECT_EQ(document["doelEPC"], 0.9);
    // 4 facades × (3 tap waters with the combination boiler + 1 per other heat generation) ×
    // (natural supply + 4 heat recoveries)
    EXPECT_EQ(document["combinaties"], 4 * 6 * 5);
    // Only more than zero computed combinations is required, not all 120.
    EXPECT_GT(document["doorgerekend"].get<int>(), 0);
    ASSERT_FALSE(document["beste"].is_null());
    EXPECT_LE(document["beste"]["EPC"].get<double>(), 0.9);
    // More than two front packages ensures the replay loop below checks several trade-offs, not
    // one.
    ASSERT_GT(document["front"].size(), 2u);
    std::vector<json> packages(document["front"].begin(), document["front"].end());
    packages.push_back(document["beste"]);
    for (const json& package : packages) {
        SCOPED_TRACE(package.dump());
        // Each replay starts from the same base as the optimise run; every keuzes entry becomes
        // one "1:key=index" option, for example "1:RcGevelIdx=3".
        std::vector<std::string> arguments = {"--type", "4", "--set", "1:ZonweringIdx=0"};
        for (const auto& [key, option] : package["keuzes"].items()) {
            arguments.push_back("--set");
            arguments.push_back("1:" + key + "=" + std::to_string(option.get<int>()));
        }
        arguments.push_back("--json");
        const TResult compared = test::RunInProcess(RunCompare, arguments);
        ASSERT_EQ(compared.Status, 0) << compared.Err;
        // Index 1 of pakketten is the choice package, the one optimise worked on.
        const json choice = json::parse(compared.Out)["pakketten"][1];
        // Both figures are compared exactly, with no tolerance.
        EXPECT_EQ(choice["EPC"], package["EPC"]);
        EXPECT_EQ(choice["kosten"]["Kosten netto, incl. subsidie en BTW"], package["kostenNetto"]);
    }
}

// Each wrong usage must end with status 2, name the fault on stderr and print nothing on stdout.
// The cases cover a package that does not exist, repeated options, an empty value after '=', a
// non-number, measures that are unknown or not variable, and an option optimise does not take.
TEST(OptimiseCommand, WrongUsageIsSaid) {
    const struct {
        std::vector<std::string> Arguments;
        const char* Said;
    } cases[] = {
        {{"--package", "2"}, "--package: pakket 2 bestaat niet"},
        {{"--package", "1", "--package", "0"}, "--package: mag maar één keer"},
        {{"--target-epc", "0,5", "--target-epc", "0,6"}, "--target-epc: mag maar één keer"},
        {{"--target-epc="}, "--target-epc verwacht een waarde"},
        {{"--target-epc", "laag"}, "--target-epc: laag is geen getal."},
        {{"--vary", "Kleur"}, "--vary: onbekende maatregel Kleur"},
        {{"--vary", "Orientatie"}, "Orientatie is geen maatregel die de optimalisatie kan variëren."},
        {{"--set", "1:Kleur=1"}, "--set: onbekende maatregel Kleur"},
        {{"--save", "uit.xml"}, "Onbekende optie --save."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Said);
        const TResult result = test::RunInProcess(RunOptimise, c.Arguments);
        EXPECT_EQ(result.Status, 2);
        EXPECT_NE(result.Err.find(c.Said), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
}

// No package reaches the target 0,1, written with a decimal comma, yet the run still succeeds.
// beste is null while the front is still reported.
TEST(OptimiseCommand, WithoutAPackageUnderTheTargetBesteIsNull) {
    const TResult result = test::RunInProcess(RunOptimise, {"--vary", "RcGevelIdx", "--target-epc", "0,1", "--json"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const json document = json::parse(result.Out);
    EXPECT_TRUE(document["beste"].is_null());
    // Varying RcGevelIdx alone gives the four facade options counted in the first test.
    EXPECT_EQ(document["combinaties"], 4);
    EXPECT_FALSE(document["front"].empty());
}

}  // namespace
}  // namespace ravelo
