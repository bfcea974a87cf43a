// ravelo compare and ravelo options, run in-process.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cmd_compare.h"
#include "cli/cmd_options.h"
#include "costs/cost_table.h"
#include "files/project_list.h"
#include "model/project.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "support/test_environment.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct TResult {
    int Status;
    std::string Out, Err;
};

// Runs the compare command on in-memory streams instead of the process's own, so a test can read
// standard output and standard error apart without starting a program.
TResult Compare(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = RunCompare(arguments, out, err);
    return {status, out.str(), err.str()};
}

// Takes the arguments by value so appending "--json" leaves the caller's vector alone. A non-zero
// status or any error text is recorded as a failure but parsing still goes ahead; on empty output
// json::parse throws, which gtest reports for the test.
json CompareJson(std::vector<std::string> arguments) {
    arguments.push_back("--json");
    const TResult result = Compare(arguments);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    return json::parse(result.Out);
}

// Each test gets a scratch folder named after the process id, so separate test processes never
// share saved files; TearDown removes the folder with everything written into it.
class CompareCommand : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("ravelo-compare-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Full path of a file in the scratch folder, as a string so it can go straight into an
    // argument list.
    std::string Path(const char* name) const { return (folder / name).string(); }
    fs::path folder;
};

// With no arguments the command compares the two packages of the default dwelling type as a text
// table. Each fragment only has to occur somewhere in the output; their order is not checked.
TEST_F(CompareCommand, TheDefaultTerracedHouseAsATable) {
    const TResult result = Compare({});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "");
    for (const char* line : {"Woningtype: Tussenwoning", "Maatregel              Referentiepakket",
                             "Warm tapwater          HR-combiketel (kwaliteitsverklaring)",
                             "Zonneboiler            Collector 2,4 m²", "Gebruiksoppervlakte     124,30", "EPC ",
                             "CO2 [kg]", "Primaire energie per post [MJ]", "PV-panelen", "externe koude", "∆EPC"})
        EXPECT_NE(result.Out.find(line), std::string::npos) << line;
}

// Package 1 picks Opwekking 1, which as a follow-up also moves TapwaterIdx to option 3.
// KoelingIndex is set after that and keeps its own option, so choices apply in argument order. The
// "--set=..." form is accepted too, and package 0 keeps Opwekking 0.
TEST_F(CompareCommand, ChoicesWithTheirFollowUpsInTheOrderGiven) {
    const json doc = CompareJson({"--type", "4", "--set", "1:Opwekking=1", "--set", "keuze:KoelingIndex=3",
                                  "--geo", "RamenVoorGevel=210,5", "--set=ref:RcDakIdx=2"});
    EXPECT_EQ(doc["woningtype"]["tekst"], "Galerijflat");
    EXPECT_EQ(doc["geometrie"]["RamenVoorGevel"], 210.5);
    EXPECT_EQ(doc["geometrie"]["AantalWoningen"], 36.0);
    const json& choice = doc["pakketten"][1]["maatregelen"];
    EXPECT_EQ(choice["Opwekking"]["tekst"], "Warmtepomp (bodem als bron)");
    EXPECT_EQ(choice["TapwaterIdx"]["index"], 3);
    EXPECT_EQ(choice["TapwaterIdx"]["tekst"], "Warmtepomp (bodem als bron)");
    EXPECT_EQ(choice["KoelingIndex"]["tekst"], "Warmtepomp in zomerbedrijf");
    EXPECT_EQ(doc["pakketten"][0]["maatregelen"]["RcDakIdx"]["tekst"], "4.5");
    EXPECT_EQ(doc["pakketten"][0]["maatregelen"]["Opwekking"]["index"], 0);
    for (const json& package : doc["pakketten"]) {
        for (const char* post : {"Verwarming", "WarmTapwater", "Koeling", "Ventilatoren", "Verlichting", "PV"})
            EXPECT_TRUE(package["primaireEnergie"][post].is_number()) << post;
        EXPECT_TRUE(package["EPC"].is_number());
        EXPECT_TRUE(package["energiedragers"]["Gas"].is_number());
    }
}

// EPCs are whole hundredths and read as such, not as 0.5700000000000001.
TEST_F(CompareCommand, EpcsInJsonAreWrittenAsHundredths) {
    // Counts the digits after the point in the dumped text: "0.57" has 2 and passes,
    // "0.5700000000000001" has 16 and fails, and a number dumped without a point passes.
    const auto hundredths = [](const json& value) {
        const std::string text = value.dump();
        const size_t point = text.find('.');
        return point == std::string::npos || text.size() - point - 1 <= 2;
    };
    for (const char* type : {"0", "1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(type);
        const json doc = CompareJson({"--type", type, "--set", "1:Opwekking=1"});
        const double reference = doc["pakketten"][0]["EPC"], choice = doc["pakketten"][1]["EPC"];
        EXPECT_TRUE(hundredths(doc["pakketten"][0]["EPC"])) << reference;
        EXPECT_TRUE(hundredths(doc["pakketten"][1]["EPC"])) << choice;
        EXPECT_TRUE(hundredths(doc["verschil"]["EPC"])) << doc["verschil"]["EPC"].dump();
        // The difference is reference minus choice, and it must match the two rounded EPCs to
        // 1e-12, not merely be close.
        EXPECT_NEAR(doc["verschil"]["EPC"].get<double>(), reference - choice, 1e-12);
    }
}

// The own value and the choice of option 4 give the same text in either order. The key matches
// regardless of case ("rcgevelvalue"), and "6" and "6.0" are both read as 6.
TEST_F(CompareCommand, AnOwnValueCountsWhicheverComesFirst) {
    const char* expected = "Eigen waarde (  6.0 )";
    for (const std::vector<std::string>& order :
         {std::vector<std::string>{"--value", "1:RcGevelValue=6", "--set", "1:RcGevelIdx=4"},
          std::vector<std::string>{"--set", "1:RcGevelIdx=4", "--value", "1:rcgevelvalue=6.0"}}) {
        const json doc = CompareJson(order);
        EXPECT_EQ(doc["pakketten"][1]["maatregelen"]["RcGevelIdx"]["tekst"], expected);
        EXPECT_EQ(doc["pakketten"][0]["maatregelen"]["RcGevelIdx"]["tekst"], "3.5");
    }
    // Option 4 without an own value: the dialog cancelled, the value of option 0.
    EXPECT_EQ(CompareJson({"--set", "1:RcGevelIdx=4"})["pakketten"][1]["maatregelen"]["RcGevelIdx"]["tekst"],
              "Eigen waarde (  3.5 )");
}

// Builds the same edits by the calls the screen makes and demands that the document saved by the
// command equals the screen's project list string exactly, so any difference in order, numbers or
// formatting fails.
TEST_F(CompareCommand, TheCommandLineGivesThePackagesTheScreenGives) {
    ASSERT_EQ(Compare({"--type", "2", "--set", "1:Opwekking=3", "--value", "1:PVSysteemValue=25", "--set",
                       "1:PVSysteemIdx=4", "--set", "0:VentSysteemIdx=0", "--geo", "GebruiksOpp=150", "--save",
                       Path("cli.xml")})
                  .Status,
              0);

    TRaveloProject screen;
    screen.Initialize();
    screen.ApplyDwellingType(2);
    ApplyMeasureChoice(screen, MeasureRowOf(TMeasure::Verwarming), 3, 1);
    // Giving "--value" before "--set ...Idx=4" on the command line corresponds to this call with
    // the value passed.
    ApplyMeasureChoice(screen, MeasureRowOf(TMeasure::PV), 4, 1, 25.0);  // the own-value dialog, confirmed
    ApplyMeasureChoice(screen, MeasureRowOf(TMeasure::Ventilatie), 0, 0);
    // The geometry edit comes only after the project is made editable, the order the screen uses.
    screen.SetEditable(true);
    ApplyGeometryEdit(screen, TGeometry::GebruiksOpp, 150);
    // Both packages are calculated before serialising, so the expected document holds the same
    // computed state as the one the command saved.
    screen.CalculateBoth();

    std::ifstream saved(Path("cli.xml"));
    std::stringstream document;
    document << saved.rdbuf();
    EXPECT_EQ(document.str(), screen.RefProjectLijst().SaveToString());
}

// Choosing the option a row shows changes nothing: for every dwelling type, package and row the
// figures are those of the comparison without the choice.
TEST_F(CompareCommand, TheOptionARowShowsChangesNothing) {
    // Runs one comparison per dwelling type, package and measure row. Each run explicitly sets the
    // option that row already shows, and every package figure must come out unchanged, follow-ups
    // included.
    for (int type = 0; type < kDwellingTypeCount; ++type) {
        SCOPED_TRACE(type);
        const std::vector<std::string> base = {"--type", std::to_string(type)};
        const json as_is = CompareJson(base);
        for (int p = 0; p < kPackageCount; ++p)
            for (const TMeasureRow& row : MeasureRows()) {
                const std::string key(KeyName(row.Key));
                const int shown = as_is["pakketten"][p]["maatregelen"][key]["index"];
                std::vector<std::string> arguments = base;
                arguments.insert(arguments.end(), {"--set", std::to_string(p) + ":" + key + "=" + std::to_string(shown)});
                const json again = CompareJson(arguments);
                EXPECT_EQ(again["pakketten"], as_is["pakketten"]) << p << ":" << key;
            }
    }
}

// A file whose roof does not slope as its dwelling type says is shown as the type says, on every
// road: the figures of the comparison that never left the program.
TEST_F(CompareCommand, AFileIsReadAsTheScreenShowsIt) {
    // For types 1 and 5, the first closed part of the roof gets a slope of 20 in every package
    // before saving. Reading that file must give the EPC and primary energy of a fresh comparison
    // of the same type.
    for (int type : {1, 5}) {
        SCOPED_TRACE(type);
        TRaveloProject wrong;
        wrong.Initialize();
        wrong.ApplyDwellingType(type);
        for (int p = 0; p < kPackageCount; ++p)
            wrong.Partition(kDakvlak, p).DichteDelen->Item(0)->Hellingshoek = 20;
        wrong.SetProjectFile(Path("helling.qvl"));
        wrong.SaveToFile();
        const json fromFile = CompareJson({Path("helling.qvl")});
        const json fresh = CompareJson({"--type", std::to_string(type)});
        for (int p = 0; p < kPackageCount; ++p) {
            EXPECT_EQ(fromFile["pakketten"][p]["EPC"], fresh["pakketten"][p]["EPC"]);
            EXPECT_EQ(fromFile["pakketten"][p]["primaireEnergie"], fresh["pakketten"][p]["primaireEnergie"]);
        }
    }
}

// The package-1 choice stored in the saved file survives reading it back, and the new "--set" on
// package 0 is applied on top of it.
TEST_F(CompareCommand, ASavedComparisonReadsBackWithItsChoices) {
    ASSERT_EQ(Compare({"--set", "1:BeglazingIdx=3", "--save", Path("a.qvl")}).Status, 0);
    const json doc = CompareJson({Path("a.qvl"), "--set", "0:ZonweringIdx=0"});
    EXPECT_EQ(doc["pakketten"][1]["maatregelen"]["BeglazingIdx"]["tekst"], "1.2");
    EXPECT_EQ(doc["pakketten"][0]["maatregelen"]["ZonweringIdx"]["tekst"], "Niet aanwezig");
}

// Builds three unreadable inputs: plain text, a list with one package, and a list of two packages
// without dwelling data. Usage errors must exit with 2 and unreadable input with 1. Every case
// must name its problem on standard error and write nothing to standard output.
TEST_F(CompareCommand, WrongUsageAndUnreadableInput) {
    std::ofstream(Path("rommel.qvl")) << "geen project";
    TEPGProjectenLijst one;
    one.Add();
    std::ofstream(Path("een.xml")) << one.SaveToString();
    TEPGProjectenLijst two;  // two packages without the dwelling: a kernel project file
    two.Add();
    two.Add();
    std::ofstream(Path("kaal.xml")) << two.SaveToString();

    struct TCase {
        std::vector<std::string> Arguments;
        int Status;
        const char* Message;
    };
    // "Verwarming" fails because keys are row names such as Opwekking. TapwaterIdx=0 is refused
    // once Opwekking=1 is chosen. Two positional files give status 2 although neither exists here,
    // so the file count is checked before any file is opened.
    const TCase cases[] = {
        {{"--bogus"}, 2, "Onbekende optie --bogus"},
        {{"--type", "6"}, 2, "woningtype van 0 tot en met 5"},
        {{"--type"}, 2, "--type verwacht een waarde"},
        {{"--set", "1:Verwarming=1"}, 2, "onbekende maatregel Verwarming"},
        {{"--set", "2:Opwekking=1"}, 2, "pakket 2 bestaat niet"},
        {{"--set", "1:Opwekking"}, 2, "verwacht PKG:KEY=WAARDE"},
        {{"--set", "1:Opwekking=x"}, 2, "x is geen geheel getal"},
        {{"--set", "1:Opwekking=4"}, 2, "optie 4 bestaat niet"},
        {{"--set", "1:Opwekking=1", "--set", "1:TapwaterIdx=0"}, 2, "alleen te kiezen bij een HR-combiketel"},
        {{"--value", "1:RcGevelValue=2"}, 2, "ligt buiten 3.5 tot en met 12"},
        {{"--value", "1:RcGevelIdx=6"}, 2, "RcGevelIdx is geen eigen waarde"},
        {{"--geo", "Schuur=3"}, 2, "onbekende maat Schuur"},
        {{"--geo", "AantalWoningen=3"}, 2, "alleen aan te passen bij een woongebouw"},
        {{"--geo", "DakOpp=-3"}, 2, "ligt buiten 0 tot en met 99999"},
        {{"--save", Path("uit.txt")}, 2, "Onbekend doelformaat"},
        {{Path("a.qvl"), Path("b.qvl")}, 2, "Meer dan één projectbestand"},
        {{Path("bestaat-niet.qvl")}, 1, "geen bestand"},
        {{Path("rommel.qvl")}, 1, "rommel.qvl"},
        {{Path("een.xml")}, 1, "precies twee pakketten"},
        {{Path("kaal.xml")}, 1, "Veld BuildingType niet gevonden"},
    };
    for (const TCase& c : cases) {
        const TResult result = Compare(c.Arguments);
        EXPECT_EQ(result.Status, c.Status) << c.Message << "\n" << result.Err;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "") << c.Message;
    }
}

// Starts the built program through the shell with both streams sent to scratch files. The
// arguments are pasted into the command unquoted, so the shell splits them. The status is the exit
// code after a normal exit, else -1.
TEST_F(CompareCommand, TheProgramHandsItsArgumentsToTheCommands) {
    auto run = [&](const std::string& arguments) {
        const std::string command = std::string("'") + RAVELO_BINARY_DIR + "/src/ravelo' " + arguments + " > '" +
                                    Path("uit.txt") + "' 2> '" + Path("fout.txt") + "'";
        const int status = std::system(command.c_str());
        std::ifstream file(Path("uit.txt"));
        std::stringstream text;
        text << file.rdbuf();
        return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    };
    const auto [status, out] = run("compare --set 1:RcDakIdx=2 --json");
    ASSERT_EQ(status, 0);
    EXPECT_EQ(json::parse(out)["pakketten"][1]["maatregelen"]["RcDakIdx"]["index"], 2);
    EXPECT_EQ(run("options").first, 0);
    // A usage error inside the compare command comes back unchanged as the program's exit status
    // 2.
    EXPECT_EQ(run("compare --set").first, 2);
    const std::string help = run("--help").second;
    EXPECT_NE(help.find("compare"), std::string::npos);
    EXPECT_NE(help.find("options"), std::string::npos);
}

TEST_F(CompareCommand, PricesBothPackagesFromTheCostTable) {
    // Worked example: only the facade differs, Rc 5.0 against 3.5 on the terraced house; the
    // extra cost is the price difference with 19 % VAT.
    TCostManager costs;
    TStreamMessages warnings(std::cerr);
    costs.LoadFromFile(FindCostTable(), warnings);
    // Facade price of option 3 minus that of option 0, read from the same cost table the command
    // loads.
    const double facade = costs.getGevelPrijs(3, 0) - costs.getGevelPrijs(0, 0);
    ASSERT_GT(facade, 0);

    // The roof gets an own value but keeps its option. Only the facade should cost more: a price
    // difference of 1000 would give extra costs of 1190.
    const json doc = CompareJson({"--set", "1:RcGevelIdx=3", "--value", "1:RcDakValue=6"});
    EXPECT_NEAR(doc["verschil"]["meerkosten"].get<double>(), facade * 1.19, 0.01);
    EXPECT_NEAR(doc["verschil"]["kosten"]["Gevel"].get<double>(), facade, 0.005);
    EXPECT_EQ(doc["verschil"]["kosten"]["Dak"], 0.0);  // an own value with another option chosen costs nothing
    EXPECT_NEAR(doc["pakketten"][0]["kosten"]["Gevel"].get<double>(), costs.getGevelPrijs(0, 0), 0.005);
    // The difference between the net cost lines of the two packages must equal the reported extra
    // costs.
    EXPECT_NEAR(doc["pakketten"][1]["kosten"]["Kosten netto, incl. subsidie en BTW"].get<double>() -
                    doc["pakketten"][0]["kosten"]["Kosten netto, incl. subsidie en BTW"].get<double>(),
                doc["verschil"]["meerkosten"].get<double>(), 0.005);

    const TResult table = Compare({"--set", "1:RcGevelIdx=3"});
    EXPECT_NE(table.Out.find("Kosten [€]"), std::string::npos);
    EXPECT_NE(table.Out.find("Meerkosten incl. BTW [€]"), std::string::npos);
}

// The cost table path is taken from the environment variable. A missing table is only a warning:
// the status stays 0 and the extra costs become 0.
TEST_F(CompareCommand, AMissingOrDamagedCostTableIsSaidAndTheComparisonGoesOn) {
    {
        const test::TScopedEnvironment missing("RAVELO_KOSTEN_CSV", Path("geen-kosten.csv"));
        const TResult result = Compare({"--json", "--set", "1:RcGevelIdx=3"});
        EXPECT_EQ(result.Status, 0);
        EXPECT_NE(result.Err.find("Ontbrekend bestand: Het kosten.csv bestand kan niet worden gelocaliseerd"),
                  std::string::npos)
            << result.Err;
        EXPECT_EQ(json::parse(result.Out)["verschil"]["meerkosten"], 0.0);
    }
    // The first row holds six amounts and a name and can be read; the second row holds a single
    // word and cannot.
    std::ofstream(Path("kosten.csv")) << "100,00;200,00;300,00;400,00;500,00;600,00;gevel\nkapot\n";
    const test::TScopedEnvironment damaged("RAVELO_KOSTEN_CSV", Path("kosten.csv"));
    const TResult result = Compare({"--json"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_NE(result.Err.find("kosten.csv, regel 2"), std::string::npos) << result.Err;
    EXPECT_EQ(json::parse(result.Out)["pakketten"][0]["kosten"]["Gevel"], 100.0);  // the row before it stays
}

// Help is a successful run, with status 0 and its text on standard output rather than standard
// error.
TEST_F(CompareCommand, HelpGoesToStandardOutput) {
    const TResult result = Compare({"--help"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_NE(result.Out.find("Gebruik: ravelo compare [FILE]"), std::string::npos);
}

// Every measure key must appear indented by two spaces and followed by two spaces. The sample
// lines check the layout: options under a "bij ..." follow-up heading are indented deeper, and own
// values show their range and their index key.
TEST(OptionsCommand, ListsEveryKeyWithItsOptions) {
    std::ostringstream out, err;
    ASSERT_EQ(RunOptions({}, out, err), 0);
    const std::string text = out.str();
    for (const TMeasureRow& row : MeasureRows())
        EXPECT_NE(text.find("  " + std::string(KeyName(row.Key)) + "  "), std::string::npos) << row.Key;
    for (const char* line : {"  4  Galerijflat\n", "    bij Externe warmtelevering:\n      0  Niet aanwezig\n"
                             "      1  Compressiekoelmachine\n      2  Externe koudelevering\n",
                             "      3  Gebalanceerde ventilatie met tijdsturing en zonering (D.4b)\n",
                             "  RcGevelValue  3.5 tot en met 12 (bij RcGevelIdx)\n", "  RamenVoorGevel  Ramen voorgevel\n",
                             "      2  Warmtepompboiler\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("Externe warmtelevering\n      4"), std::string::npos);  // tap water 3-5 are not offered

    std::ostringstream none, wrong;
    // The options command takes no arguments, so "--json" is a usage error with status 2.
    EXPECT_EQ(RunOptions({"--json"}, none, wrong), 2);
    EXPECT_NE(wrong.str().find("onbekend argument --json"), std::string::npos);
}

}  // namespace
}  // namespace ravelo
