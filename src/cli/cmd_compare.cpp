/*
 * Runs the compare command, which sets a reference package against a choice package of one
 * dwelling. RunCompare gives RunComparisonCommand a parse step, which fills the shared comparison
 * arguments plus --json, --save and --csv, and an action, which receives the opened
 * TOpenComparison. Compare refuses clashing targets, reports an uncalculated package on standard
 * error, saves, writes the CSV, and then composes either text tables or JSON in memory before
 * writing them to standard output. Both printers read the same TComparison: per-package results,
 * the Doorgerekend flags, the costs, and PrijzenVolledig.
 */
#include "cli/cmd_compare.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/comparison_arguments.h"
#include "cli/target_format.h"
#include "cli/text_table.h"
#include "core/format_settings.h"
#include "core/numbers.h"
#include "costs/cost_comparison.h"
#include "costs/cost_table.h"
#include "core/dutch_number.h"
#include "project/comparison.h"
#include "project/comparison_tables.h"
#include "project/input_choices.h"
#include "project/open_comparison.h"
#include "project/output_file.h"
#include "project/presentation.h"
#include "project/ravelo_project.h"
#include "project/results.h"

namespace ravelo {

namespace {

// Help text handed to RunComparisonCommand; the exit statuses it lists are 0 done, 1 unreadable
// input or failed write, 2 usage error.
const char* const kUsage =
    "Gebruik: ravelo compare [FILE] [--type N] [--set PKG:KEY=INDEX ...] [--value PKG:KEY=NUMBER ...]\n"
    "                        [--geo NAME=NUMBER ...] [--json] [--save OUT] [--csv OUT]\n"
    "\n"
    "Vergelijkt het referentiepakket (PKG 0) met het keuzepakket (PKG 1) van een woning. Zonder FILE\n"
    "begint de vergelijking bij de tussenwoning met de standaardmaatregelen; met FILE bij dat project.\n"
    "\n"
    "  --type N                 kiest woningtype N (0-5) voor beide pakketten, met zijn geometrie;\n"
    "                           dit gebeurt eerst\n"
    "  --set PKG:KEY=INDEX      kiest optie INDEX van maatregel KEY in pakket PKG, met dezelfde\n"
    "                           vervolgkeuzes als het invoerscherm; optie 4 van een rij met eigen\n"
    "                           waarde neemt de opgeslagen eigen waarde\n"
    "  --value PKG:KEY=NUMBER   slaat een eigen waarde op (bijvoorbeeld RcGevelValue) en past die\n"
    "                           toe zolang optie 4 gekozen is\n"
    "  --geo NAME=NUMBER        past een maat van de geometrie aan in beide pakketten (bijvoorbeeld\n"
    "                           GebruiksOpp, RamenVoorGevel); zet \"Aanpassen geometrie\" aan\n"
    "  --json                   de vergelijking als JSON\n"
    "  --save OUT               bewaart het project: versleuteld (.qvl, .epg) of als XML (.xml)\n"
    "  --csv OUT                schrijft de tabellen van de vergelijking als CSV voor een spreadsheet\n"
    "\n"
    "--set, --value en --geo worden uitgevoerd in de volgorde waarin ze staan. PKG is 0 of ref,\n"
    "1 of keuze. De sleutels, opties en namen staan in ravelo options.\n"
    "Afsluitstatus: 0 gelukt, 1 onleesbare invoer of mislukt schrijven, 2 verkeerd gebruik.\n";

// The shared comparison arguments plus the output choices that only compare has; an empty Save or
// Csv means that output is not wanted.
struct TCompareArguments : TComparisonArguments {
    bool Json = false;
    std::string Save;
    std::string Csv;
};

// The option callbacks write into parsed while ParseComparisonArguments runs. Assigning the result
// through the base-class reference then replaces only the shared members, so Json, Save and Csv
// keep what the callbacks set. --save is checked at once; --csv is checked later in Compare.
TCompareArguments ParseArguments(const std::vector<std::string>& arguments) {
    TCompareArguments parsed;
    static_cast<TComparisonArguments&>(parsed) = ParseComparisonArguments(
        arguments, {FlagOption("--json", parsed.Json), ValueOption("--save", [&parsed](const std::string& value) {
                        if (const std::string wrong = CheckTargetFormat(value); !wrong.empty()) throw TUsageError(wrong);
                        parsed.Save = value;
                    }),
                    ValueOption("--csv", [&parsed](const std::string& value) { parsed.Csv = value; })});
    return parsed;
}

// ---------------------------------------------------------------------------------------------
// Output

struct TPost {
    const char* Caption;
    const char* JsonKey;
    // Pointer to the member of TPackageResult shown in this row, so the text table and the JSON
    // read the same fields.
    double TPackageResult::*Value;
};

// Row order of the primary-energy block in the table and key order in the JSON object.
constexpr TPost kPosts[] = {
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

// JSON keys per energy carrier, indexed by the same carrier number e as Geleverd and
// kCarrierNames.
constexpr const char* kCarrierKeys[] = {"El", "Gas", "Stookolie", "Hout", "ExtWarmte", "ExtKoude"};

// Zero decimals, used for the number of dwellings, which is shown without a fraction.
std::string Whole(double value) { return DutchNumber(value, 0); }

// Prints five tables one after another: measures, geometry, results, costs and the difference,
// each followed by a blank line except the last.
void PrintTable(const TRaveloProject& project, const TComparison& comparison, std::ostream& out) {
    const auto& results = comparison.Pakketten;
    const TKostenVergelijking& costs = comparison.Kosten;
    // A package that was not calculated has no figures, and amounts without a whole cost table
    // are no prices: "--", never a zero that reads as one.
    const auto figure = [&](int p, double value, int decimals) {
        // p is the package index, 0 for reference and 1 for choice, matching the columns.
        return comparison.Doorgerekend[size_t(p)] ? DutchNumber(value, decimals) : std::string("--");
    };
    const auto Euro = [&](double amount) { return comparison.PrijzenVolledig ? DutchNumber(amount, 2) : std::string("--"); };
    out << "Woningtype: " << DwellingTypeText(project) << "\n\n";

    TTextTable measures({"Maatregel", "Referentiepakket", "Keuzepakket"});
    for (const TMeasureRow& row : MeasureRows()) {
        // Rows not shown on the input screen are left out here, whereas the JSON lists every row.
        if (!OnScreen(row)) continue;
        measures.AddRow({PlainCaption(row.Caption), ShownOptionText(project, row, 0), ShownOptionText(project, row, 1)});
    }
    measures.Print(out);
    out << "\n";

    TTextTable geometry({"Geometrie [m²]", ""}, {false, true});
    for (const TGeometryCell& cell : GeometryCells()) {
        // Geometry is read from the reference package only; according to the usage text, --geo
        // sets both packages alike.
        const double value = GeometryValue(project, cell.Geometry, kReferencePackage);
        geometry.AddRow({std::string(cell.Caption), cell.Geometry == TGeometry::AantalWoningen ? Whole(value) : DutchNumber(value, 2)});
    }
    geometry.Print(out);
    out << "\n";

    TTextTable table({"Resultaat", "Referentiepakket", "Keuzepakket"}, {false, true, true});
    table.AddRow({"EPC", figure(0, results[0].EPC, 2), figure(1, results[1].EPC, 2)});
    // CO2 is first made whole by WholeCO2, so zero decimals lose nothing further.
    table.AddRow({"CO2 [kg]", figure(0, double(WholeCO2(results[0].CO2)), 0), figure(1, double(WholeCO2(results[1].CO2)), 0)});
    table.AddHeading("Primaire energie per post [MJ]");
    for (const TPost& post : kPosts)
        table.AddRow({post.Caption, figure(0, results[0].*post.Value, 0), figure(1, results[1].*post.Value, 0)});
    table.AddHeading("Energiegebruik per energiedrager, systeemniveau [MJ]");
    for (int e = 0; e < kEnergiedragerCount; ++e)
        table.AddRow({std::string(kCarrierNames[size_t(e)]), figure(0, results[0].Geleverd[size_t(e)], 0),
                      figure(1, results[1].Geleverd[size_t(e)], 0)});
    table.Print(out);
    out << "\n";

    // The notice comes before the table, whose amounts then all read "--".
    if (!comparison.PrijzenVolledig) out << "Kosten: de kostentabel is niet volledig; de bedragen zijn geen prijzen.\n";
    TTextTable prices({"Kosten [€]", "Referentiepakket", "Keuzepakket", "Verschil"}, {false, true, true, true});
    for (const TKostenRegel& row : kKostenTabel) {
        // An empty heading is inserted before the row whose Rij is 18.
        if (row.Rij == 18) prices.AddHeading("");
        prices.AddRow({row.Tekst, Euro(costs.Referentie.*row.Bedrag), Euro(costs.Keuze.*row.Bedrag),
                       Euro(costs.Verschil.*row.Bedrag)});
    }
    prices.Print(out);
    out << "\n";

    TTextTable difference({"Verschil keuzepakket t.o.v. referentie", ""}, {false, true});
    const bool both = comparison.Doorgerekend[0] && comparison.Doorgerekend[1];
    // The difference needs both EPCs; if either package shows "--", so does the difference.
    difference.AddRow({"∆EPC (referentie − keuze)", both ? DutchNumber(comparison.VerschilEPC, 2) : std::string("--")});
    difference.AddRow({"Meerkosten incl. BTW [€]", Euro(comparison.MeerKosten)});
    difference.Print(out);
}

// An object keyed by each cost row's text, holding that row's amount; ordered_json keeps the keys
// in kKostenTabel order.
nlohmann::ordered_json CostsJson(const TPakketKosten& kosten) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::object();
    for (const TKostenRegel& row : kKostenTabel) rows[row.Tekst] = kosten.*row.Bedrag;
    return rows;
}

// Unlike the table, the JSON writes every figure as a number. Uncalculated packages and an
// incomplete cost table are flagged by keys that appear only when false (doorgerekend,
// kostentabelVolledig), so a reader must test for those keys.
void PrintJson(const TRaveloProject& project, const TComparison& comparison, std::ostream& out) {
    const auto& results = comparison.Pakketten;
    const TKostenVergelijking& costs = comparison.Kosten;
    using nlohmann::ordered_json;
    ordered_json document;
    // The dwelling type is taken from the reference package.
    document["woningtype"] = {{"index", project.GetBuildingType(kReferencePackage)}, {"tekst", DwellingTypeText(project)}};
    if (!comparison.PrijzenVolledig) document["kostentabelVolledig"] = false;
    ordered_json geometry = ordered_json::object();
    for (const TGeometryCell& cell : GeometryCells())
        geometry[std::string(cell.Name)] = GeometryValue(project, cell.Geometry, kReferencePackage);
    document["geometrie"] = geometry;
    ordered_json packages = ordered_json::array();
    for (int p = 0; p < kPackageCount; ++p) {
        ordered_json package;
        package["naam"] = PackageName(p);
        if (!comparison.Doorgerekend[size_t(p)]) package["doorgerekend"] = false;
        ordered_json measures = ordered_json::object();
        for (const TMeasureRow& row : MeasureRows())
            measures[std::string(KeyName(row.Key))] = {{"index", ShownOption(project, row, p)}, {"tekst", ShownText(project, row, p)}};
        package["maatregelen"] = measures;
        package["EPC"] = results[p].EPC;
        package["CO2"] = WholeCO2(results[p].CO2);
        ordered_json posts = ordered_json::object();
        for (const TPost& post : kPosts) posts[post.JsonKey] = results[p].*post.Value;
        package["primaireEnergie"] = posts;
        ordered_json carriers = ordered_json::object();
        for (int e = 0; e < kEnergiedragerCount; ++e) carriers[kCarrierKeys[e]] = results[p].Geleverd[size_t(e)];
        package["energiedragers"] = carriers;
        package["kosten"] = CostsJson(p == 0 ? costs.Referentie : costs.Keuze);
        packages.push_back(package);
    }
    document["pakketten"] = packages;
    // Both EPCs are whole hundredths; their difference is one too, without the float's noise.
    document["verschil"] = {{"EPC", AfrondenDecimalen(comparison.VerschilEPC, 2)},
                            {"kosten", CostsJson(costs.Verschil)},
                            {"meerkosten", comparison.MeerKosten}};
    // Written with an indent of two spaces and a final line break.
    out << document.dump(2) << "\n";
}

void WriteCsvFile(const std::vector<TComparisonTable>& tables, const std::string& target) {
    WriteOutputFile(target, [&](std::ostream& out) { WriteComparisonCsv(tables, out); });
}

// Checks come first: --csv must not overwrite the input, and must not name the same file as
// --save. weakly_canonical catches different spellings of one path, such as "a.csv" and "./a.csv".
void Compare(TOpenComparison& document, const TCompareArguments& parsed, std::ostream& out, std::ostream& err) {
    RefuseOverwritingInput(parsed, parsed.Csv, "--csv");
    if (!parsed.Csv.empty() && !parsed.Save.empty() &&
        std::filesystem::weakly_canonical(parsed.Csv) == std::filesystem::weakly_canonical(parsed.Save))
        throw TUsageError("--csv en --save noemen hetzelfde bestand.");
    const TComparison& comparison = document.Comparison();
    // The reason goes to standard error, and the output still follows, with "--" wherever figures
    // are missing.
    if (const std::string why = NotCalculatedText(comparison); !why.empty()) err << "ravelo compare: " << why << "\n";
    // Saving and the CSV come before anything reaches standard output, so a failure in either
    // raises an error while standard output is still empty.
    if (!parsed.Save.empty()) document.SaveAs(parsed.Save);
    const TRaveloProject& project = document.Project();
    if (!parsed.Csv.empty()) WriteCsvFile(ComparisonTables(project, comparison).InOrder(), parsed.Csv);
    // Composed first, so that a failure halfway leaves no half a comparison on the screen.
    std::ostringstream text;
    if (parsed.Json)
        PrintJson(project, comparison, text);
    else
        PrintTable(project, comparison, text);
    // The flush makes a write failure show on the stream, which is then raised as an error instead
    // of reporting success.
    out << text.str();
    out.flush();
    if (!out) throw EEpgError("Kan de vergelijking niet naar de standaarduitvoer schrijven.");
}

}  // namespace

// parsed sits outside both lambdas, so the action sees the options that the parse step filled in.
// The parse step returns a copy of just the shared part for RunComparisonCommand.
int RunCompare(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    TCompareArguments parsed;
    return RunComparisonCommand(
        "compare", kUsage, out, err,
        [&] {
            parsed = ParseArguments(arguments);
            return static_cast<TComparisonArguments>(parsed);
        },
        [&](TOpenComparison& document) { Compare(document, parsed, out, err); });
}

namespace {
// With no parameters declared and ownArguments set, the raw argument list is handed to RunCompare,
// which does all of its own parsing, including --help.
const TCommandRegistration registration{{
    .name = "compare",
    .description = "Vergelijkt het referentiepakket met het keuzepakket van een woning (ravelo compare --help).",
    .parameters = {},
    .run = [](const TArguments& args, TCommandIO& io) { return RunCompare(args.Unparsed(), io.out, io.err); },
    .ownArguments = true,
}};
}  // namespace

}  // namespace ravelo
