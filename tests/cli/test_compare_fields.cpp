// The command line shows the comparison itself: every figure of `ravelo compare`, in the table
// and in JSON, read back and held against Compare on the saved project, package by package, so
// that swapped packages, posts or amounts cannot pass.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cmd_compare.h"
#include "cli/cmd_options.h"
#include "core/format_settings.h"
#include "core/numbers.h"
#include "costs/cost_table.h"
#include "project/comparison.h"
#include "project/input_choices.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The packages differ in every kind of figure: envelope, heat generation, PV and user amounts.
const std::vector<std::string> kChoices = {"--set", "0:RcGevelIdx=3", "--set", "1:Opwekking=1",
                                           "--set", "1:PVSysteemIdx=3", "--set", "1:KoelingIndex=1"};

// The table text and the JSON of the same choices, together with the comparison computed directly
// from the project the JSON run saved.
struct TCompared {
    std::string Table;
    json Json;
    TComparison Comparison;
};

// The table run does not save; only the JSON run writes the file. That file is loaded and compared
// with the cost table, so the expected figures come from exactly what the command used. The
// per-process file is removed afterwards.
TCompared CompareBothWays() {
    const fs::path saved = fs::temp_directory_path() / ("ravelo-fields-" + std::to_string(getpid()) + ".qvl");
    TCompared result;
    for (bool asJson : {false, true}) {
        std::vector<std::string> arguments = kChoices;
        if (asJson) arguments.insert(arguments.end(), {"--json", "--save", saved.string()});
        std::ostringstream out, err;
        EXPECT_EQ(RunCompare(arguments, out, err), 0) << err.str();
        if (asJson)
            result.Json = json::parse(out.str());
        else
            result.Table = out.str();
    }
    TRaveloProject project;
    project.SetProjectFile(saved.string());
    EXPECT_TRUE(project.LoadFromFile());
    TCostManager costs;
    TStreamMessages messages(std::cerr);
    costs.LoadFromFile(FindCostTable(), messages);
    result.Comparison = Compare(project, costs);
    fs::remove(saved);
    return result;
}

// The numbers at the end of the first table line below the heading whose caption is exactly the
// given one (captions are separated from the numbers by two spaces or more). Numbers are written
// for a reader: a decimal comma, thousands apart by a no-break space.
std::vector<double> TableLine(const std::string& table, const std::string& caption, const std::string& below = "Resultaat") {
    // Searching starts at the first occurrence of `below`. If that text is missing, std::min makes
    // substr start at the end, so no line matches and a failure is added.
    std::istringstream lines(table.substr(std::min(table.find(below), table.size())));
    for (std::string line; std::getline(lines, line);) {
        // The caption must start the line and be followed by two spaces, so "Totaal" matches
        // "Totaal   12 345,6" but not "Totaal netto".
        if (line.rfind(caption + "  ", 0) != 0) continue;
        std::string rest = line.substr(caption.size());
        // U+00A0 is two bytes in UTF-8, so both are erased and the comma becomes a point: "12
        // 345,60" turns into 12345.60.
        for (size_t at; (at = rest.find("\u00A0")) != std::string::npos;) rest.erase(at, 2);
        for (char& c : rest)
            if (c == ',') c = '.';
        std::istringstream numbers(rest);
        std::vector<double> values;
        // Reads numbers until the first text that is not a number, one value per package column.
        for (double v; numbers >> v;) values.push_back(v);
        return values;
    }
    ADD_FAILURE() << "no line " << caption;
    return {};
}

// Ties a table caption, a JSON key and a member pointer together, so each post is checked against
// the same field in all three forms.
struct TPost {
    const char* Caption;
    const char* JsonKey;
    double TPackageResult::*Value;
};
const TPost kPosts[] = {
    {"Verwarming", "Verwarming", &TPackageResult::Verwarming},
    {"Warm tapwater", "WarmTapwater", &TPackageResult::WarmTapwater},
    {"Koeling", "Koeling", &TPackageResult::Koeling},
    {"Zomercomfort", "Zomercomfort", &TPackageResult::Zomercomfort},
    {"Ventilatoren", "Ventilatoren", &TPackageResult::Ventilatoren},
    {"Verlichting", "Verlichting", &TPackageResult::Verlichting},
    {"PV-panelen", "PV", &TPackageResult::PV},
    {"Totaal", "Totaal", &TPackageResult::Totaal},
    {"Afgenomen energie", "Afgenomen", &TPackageResult::Afgenomen},
    {"EPtot", "EPtot", &TPackageResult::EPtot},
    {"EP;adm;tot", "EPadmTot", &TPackageResult::EPadmTot},
};
// Listed in the order of the Geleverd indexes, so kCarrierKeys[e] names carrier e.
const char* const kCarrierKeys[] = {"El", "Gas", "Stookolie", "Hout", "ExtWarmte", "ExtKoude"};

TEST(CompareFields, EveryFigureIsTheComparisonsOwnForItsPackage) {
    const TCompared r = CompareBothWays();
    const TComparison& c = r.Comparison;
    // The packages must differ in EPC and net costs, otherwise swapped packages would still pass.
    ASSERT_NE(c.Pakketten[0].EPC, c.Pakketten[1].EPC);
    ASSERT_NE(c.Kosten.Referentie.Netto, c.Kosten.Keuze.Netto);

    const json& packages = r.Json["pakketten"];
    ASSERT_EQ(packages.size(), 2u);
    const std::vector<double> epc = TableLine(r.Table, "EPC"), co2 = TableLine(r.Table, "CO2 [kg]");
    for (int p = 0; p < kPackageCount; ++p) {
        SCOPED_TRACE(testing::Message() << "package " << p);
        const TPackageResult& result = c.Pakketten[size_t(p)];
        const json& package = packages[size_t(p)];
        EXPECT_EQ(package["naam"], p == 0 ? "Referentiepakket" : "Keuzepakket");
        EXPECT_EQ(package["EPC"].get<double>(), result.EPC);
        // CO2 is rounded half to even, so 2.5 gives 2 and 3.5 gives 4.
        EXPECT_EQ(package["CO2"].get<long>(), long(RoundHalfEven(result.CO2)));
        EXPECT_EQ(epc.at(size_t(p)), result.EPC);
        EXPECT_EQ(co2.at(size_t(p)), RoundHalfEven(result.CO2));
        for (const TPost& post : kPosts) {
            SCOPED_TRACE(post.Caption);
            EXPECT_EQ(package["primaireEnergie"][post.JsonKey].get<double>(), result.*post.Value);
            // The table prints primary energy rounded for reading, so it is allowed 0.5 either
            // way, whereas the JSON must match exactly.
            EXPECT_NEAR(TableLine(r.Table, post.Caption, "Primaire energie").at(size_t(p)), result.*post.Value, 0.5);
        }
        for (int e = 0; e < kEnergiedragerCount; ++e)
            EXPECT_EQ(package["energiedragers"][kCarrierKeys[e]].get<double>(), result.Geleverd[size_t(e)]) << e;
        const TPakketKosten& costs = p == 0 ? c.Kosten.Referentie : c.Kosten.Keuze;
        for (const TKostenRegel& row : kKostenTabel) {
            SCOPED_TRACE(row.Tekst);
            EXPECT_EQ(package["kosten"][row.Tekst].get<double>(), costs.*row.Bedrag);
            EXPECT_EQ(TableLine(r.Table, row.Tekst, "Kosten [").at(size_t(p)), costs.*row.Bedrag);
        }
        for (const TMeasureRow& row : MeasureRows())
            EXPECT_TRUE(package["maatregelen"].contains(std::string(KeyName(row.Key)))) << row.Key;
    }
    for (const TKostenRegel& row : kKostenTabel)
        EXPECT_EQ(r.Json["verschil"]["kosten"][row.Tekst].get<double>(), c.Kosten.Verschil.*row.Bedrag) << row.Tekst;
    // The JSON EPC difference is the comparison's difference rounded to two decimals.
    EXPECT_EQ(r.Json["verschil"]["EPC"].get<double>(), AfrondenDecimalen(c.VerschilEPC, 2));
    EXPECT_EQ(r.Json["verschil"]["meerkosten"].get<double>(), c.MeerKosten);
    EXPECT_EQ(TableLine(r.Table, "Meerkosten incl. BTW [€]").at(0), c.MeerKosten);
}

TEST(CompareFields, OptionsListsExactlyTheMeasureTable) {
    std::ostringstream out, err;
    ASSERT_EQ(RunOptions({}, out, err), 0);
    const std::string text = out.str();
    // Only the part between the measures heading and the own-values heading is read, so geometry
    // and own-value lines stay out.
    const size_t from = text.find("Maatregelen"), to = text.find("Eigen waarden");
    ASSERT_NE(from, std::string::npos);
    std::istringstream lines(text.substr(from, to - from));
    std::set<std::string> listed;
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] != ' ') listed.insert(line.substr(2, line.find("  ", 2) - 2));
    std::set<std::string> table;
    for (const TMeasureRow& row : MeasureRows()) table.insert(std::string(KeyName(row.Key)));
    // Set equality fails on a missing key, an extra key or a misspelt key alike.
    EXPECT_EQ(listed, table);
}

}  // namespace
}  // namespace ravelo
