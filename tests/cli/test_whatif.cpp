// ravelo whatif, run in-process: every option it reports is what ravelo compare gives with that
// one choice added; its own options and wrong usage.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cmd_compare.h"
#include "cli/cmd_whatif.h"
#include "support/command_run.h"

namespace ravelo {
namespace {

using nlohmann::json;

using TResult = test::TCommandResult;

// Appends --json, runs the command in-process and parses its stdout. Status 0 and an empty stderr
// are checked without stopping the test. The arguments are taken by value, so the caller's vector
// is left unchanged.
json Json(test::TCommandFunction command,
          std::vector<std::string> arguments) {
    arguments.push_back("--json");
    const TResult result = test::RunInProcess(command, arguments);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    return json::parse(result.Out);
}

// The choice package of a gallery flat with a heat pump (tap water locked) and natural ventilation
// (heat recovery locked), the facades at an own value; the reference package as the template.
const std::vector<std::string> kSteps = {"--type", "4", "--set", "1:Opwekking=1", "--set", "1:VentSysteemIdx=0",
                                         "--value", "1:RcGevelValue=7.5", "--set", "1:RcGevelIdx=4"};

// For package 0, selected with "--package ref", and package 1, the default, every option in the
// whatif table is checked against compare run with kSteps plus that one choice set on the same
// package.
TEST(WhatIfCommand, EveryOptionIsWhatCompareGivesWithThatChoice) {
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(testing::Message() << "package " << p);
        std::vector<std::string> arguments = kSteps;
        if (p == 0) arguments.insert(arguments.end(), {"--package", "ref"});
        const json table = Json(RunWhatIf, arguments);
        EXPECT_EQ(table["pakket"], p);
        // as_is is the package as compare makes it from kSteps alone, before any option is added.
        const json as_is = Json(RunCompare, kSteps)["pakketten"][p];
        EXPECT_EQ(table["huidig"]["EPC"], as_is["EPC"]);
        EXPECT_EQ(table["huidig"]["CO2"], as_is["CO2"]);
        EXPECT_EQ(table["huidig"]["kostenNetto"], as_is["kosten"]["Kosten netto, incl. subsidie en BTW"]);

        std::vector<std::string> keys;
        for (const json& measure : table["maatregelen"]) {
            keys.push_back(measure["sleutel"]);
            for (const json& option : measure["opties"]) {
                // The option becomes a choice on the package under test, for example
                // "1:RcGevelIdx=2".
                const std::string set = std::to_string(p) + ":" + measure["sleutel"].get<std::string>() + "=" +
                                        std::to_string(option["index"].get<int>());
                SCOPED_TRACE(set);
                std::vector<std::string> withChoice = kSteps;
                withChoice.insert(withChoice.end(), {"--set", set});
                const json package = Json(RunCompare, withChoice)["pakketten"][p];
                EXPECT_EQ(option["EPC"], package["EPC"]);
                EXPECT_EQ(option["CO2"], package["CO2"]);
                EXPECT_EQ(option["kostenNetto"], package["kosten"]["Kosten netto, incl. subsidie en BTW"]);
                // huidig must be true exactly when the option's index equals the index compare
                // reports for that measure in the package as it is.
                EXPECT_EQ(option["huidig"], as_is["maatregelen"][measure["sleutel"].get<std::string>()]["index"] == option["index"]);
                // deltaEPC is checked within 1e-9 because the expected difference is computed here
                // from two separate runs.
                EXPECT_NEAR(option["deltaEPC"].get<double>(), package["EPC"].get<double>() - as_is["EPC"].get<double>(), 1e-9);
            }
        }
        // Locked rows are left out; the door is not on the screen.
        const auto has = [&keys](const char* key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
        // kSteps locks tap water and heat recovery only in package 1, through the heat pump and
        // natural ventilation. Those two rows therefore appear for package 0 only.
        EXPECT_EQ(has("TapwaterIdx"), p == 0);
        EXPECT_EQ(has("VentRedementIdx"), p == 0);
        EXPECT_FALSE(has("DeurIdx"));
        EXPECT_TRUE(has("KoelingIndex"));
    }
}

// The default project with --best 2 must print a text table that starts with the dwelling type and
// the choice EPC, marks the package's own option, and has both advice headings.
TEST(WhatIfCommand, ATableWithTheBestChanges) {
    const TResult result = test::RunInProcess(RunWhatIf, {"--best", "2"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const std::string& out = result.Out;
    EXPECT_EQ(out.rfind("Woningtype: Tussenwoning\nKeuzepakket: EPC ", 0), 0u) << out;
    EXPECT_NE(out.find("Rc gevels (RcGevelIdx)"), std::string::npos);
    EXPECT_NE(out.find("Koeling (KoelingIndex)"), std::string::npos);
    EXPECT_NE(out.find("* de optie van het pakket"), std::string::npos);
    const size_t perEuro = out.find("Meeste EPC-winst per euro");
    const size_t cheaper = out.find("Lagere EPC zonder meerkosten");
    ASSERT_NE(perEuro, std::string::npos);
    ASSERT_NE(cheaper, std::string::npos);
    // Two lines under each heading (or "(geen)").
    const auto linesBetween = [&out](size_t from, size_t to) {
        return std::count(out.begin() + std::ptrdiff_t(from), out.begin() + std::ptrdiff_t(to), '\n');
    };
    // The count runs from the start of the first heading to the start of the second: the heading
    // line, two changes and one blank line make 4.
    EXPECT_EQ(linesBetween(perEuro, cheaper), 4);  // heading, two changes, blank line
    const json best = Json(RunWhatIf, {"--best", "2"})["beste"];
    int perEuroItems = 0;
    for (const json& item : best) {
        // The bool comparison adds 1 for each item of the per-euro kind.
        perEuroItems += item["soort"] == "winstPerEuro";
        EXPECT_LT(item["deltaEPC"].get<double>(), 0);
    }
    EXPECT_EQ(perEuroItems, 2);
    // With --best 0 the advice section is missing from the text and the JSON list is empty.
    EXPECT_EQ(test::RunInProcess(RunWhatIf, {"--best", "0"}).Out.find("Meeste EPC-winst"), std::string::npos);
    EXPECT_EQ(Json(RunWhatIf, {"--best", "0"})["beste"].size(), 0u);
}

// Usage errors must end with status 2 and a file that is not there with status 1. Every message
// starts with the command's prefix, and stdout stays empty.
TEST(WhatIfCommand, WrongUsage) {
    struct TCase {
        std::vector<std::string> Arguments;
        int Status;
        const char* Message;
    };
    const TCase cases[] = {
        {{"--package", "2"}, 2, "pakket 2 bestaat niet"},
        {{"--package", "1", "--package", "0"}, 2, "--package: mag maar één keer"},
        {{"--best", "-1"}, 2, "aantal van 0 of meer"},
        {{"--best", "veel"}, 2, "veel is geen geheel getal"},
        {{"--save", "uit.qvl"}, 2, "Onbekende optie --save"},
        {{"--set", "1:Opwekking=1", "--set", "1:TapwaterIdx=0"}, 2, "alleen te kiezen bij een HR-combiketel"},
        {{"/bestaat/niet.qvl"}, 1, "geen bestand"},
    };
    for (const TCase& c : cases) {
        const TResult result = test::RunInProcess(RunWhatIf, c.Arguments);
        EXPECT_EQ(result.Status, c.Status) << c.Message << "\n" << result.Err;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        EXPECT_NE(result.Err.find("ravelo whatif: "), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "") << c.Message;
    }
    // --help succeeds, and its usage text starts the output.
    const TResult help = test::RunInProcess(RunWhatIf, {"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind("Gebruik: ravelo whatif [FILE]", 0), 0u);
}

}  // namespace
}  // namespace ravelo
