/*
 * Runs ravelo whatif. After the shared comparison arguments are applied and the project is
 * calculated, it takes one package's what-if table from the open comparison. For each offered
 * measure and option, it prints the package's figures with that single choice and the difference
 * from the package as it is, then the best single changes. Parsing and running go through
 * RunComparisonCommand, with the parsed extras kept in a variable both lambdas share. Output is
 * built in memory as a text table or as JSON and written at once, so a failed write can be raised
 * as an error.
 */
#include "cli/cmd_whatif.h"

#include <functional>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/comparison_arguments.h"
#include "cli/text_table.h"
#include "core/user_messages.h"
#include "costs/cost_table.h"
#include "project/catalogues.h"
#include "project/input_choices.h"
#include "core/dutch_number.h"
#include "project/comparison_tables.h"
#include "project/open_comparison.h"
#include "project/presentation.h"
#include "project/ravelo_project.h"
#include "project/whatif.h"

namespace ravelo {

namespace {

const char* const kUsage =
    "Gebruik: ravelo whatif [FILE] [--type N] [--set PKG:KEY=INDEX ...] [--value PKG:KEY=NUMBER ...]\n"
    "                       [--geo NAME=NUMBER ...] [--package 0|1] [--best N] [--json]\n"
    "\n"
    "Toont voor één pakket wat elke optie van elke maatregel die het invoerscherm daar laat kiezen\n"
    "zou doen met de EPC, de CO2-uitstoot en de kosten netto (incl. subsidie en BTW) van het pakket,\n"
    "als alleen die keuze gemaakt werd (met de vervolgkeuzes van het invoerscherm), en het verschil\n"
    "met het pakket zoals het is. Het project zelf verandert niet.\n"
    "\n"
    "  FILE, --type, --set, --value, --geo   als bij ravelo compare, eerst en in de volgorde gegeven\n"
    "  --package PKG            het pakket: 0 of ref, 1 of keuze (standaard 1)\n"
    "  --best N                 de N beste enkele wijzigingen: grootste EPC-winst per euro, en lagere\n"
    "                           EPC zonder meerkosten (standaard 5; 0 laat ze weg)\n"
    "  --json                   als JSON\n"
    "\n"
    "De index van een optie is die van ravelo compare --set PKG:KEY=INDEX (zie ravelo options).\n"
    "Afsluitstatus: 0 gelukt, 1 onleesbare invoer of mislukt schrijven, 2 verkeerd gebruik.\n";

constexpr int kDefaultBest = 5;

struct TWhatIfArguments : TComparisonArguments {
    int Package = kChoicePackage;
    int Best = kDefaultBest;
    bool Json = false;
};

TWhatIfArguments ParseArguments(const std::vector<std::string>& arguments) {
    TWhatIfArguments parsed;
    static_cast<TComparisonArguments&>(parsed) = ParseComparisonArguments(
        arguments, {FlagOption("--json", parsed.Json), PackageOption(parsed.Package),
                    ValueOption("--best", [&parsed](const std::string& value) {
                        // --best must be a whole number of 0 or more. With 0 the text table leaves
                        // out the section of best changes.
                        parsed.Best = ParseInteger(value, "--best");
                        if (parsed.Best < 0) throw TUsageError("--best: geef een aantal van 0 of meer.");
                    })});
    return parsed;
}

void PrintTable(const TRaveloProject& project, const TWhatIf& table, const TWhatIfArguments& parsed, std::ostream& out) {
    // Amounts without a whole cost table are no prices.
    const auto cost = [&table](double value, double difference) {
        return table.PrijzenVolledig ? WithDifference(value, difference, 2) : std::string("--");
    };
    out << "Woningtype: " << DwellingTypeText(project) << "\n";
    out << PackageName(table.Package) << ": EPC " << DutchNumber(table.Current.EPC, 2) << ", CO2 "
        << DutchNumber(WholeCO2(table.Current.CO2), 0) << " kg, kosten netto € "
        << (table.PrijzenVolledig ? DutchNumber(table.Current.KostenNetto, 2) : std::string("--")) << "\n";
    if (!table.PrijzenVolledig) out << "De kostentabel is niet volledig; de kosten zijn geen prijzen.\n";
    out << "\n";

    TTextTable options({"Maatregel", "Optie", "", "EPC (verschil)", "CO2 [kg]", "Kosten netto (verschil) [€]"},
                       {false, true, false, true, true, true});
    for (const TMeasureEffects& effects : table.Measures) {
        // The caption goes only on a measure's first option row and is cleared after it, so the
        // following rows leave the Maatregel column empty.
        std::string caption = PlainCaption(effects.Row->Caption) + " (" + std::string(KeyName(effects.Row->Key)) + ")";
        for (const TOptionEffect& option : effects.Options) {
            // The package's own option is marked with " *", which the footnote below explains.
            options.AddRow({caption, std::to_string(option.Index), option.Shown + (option.Current ? " *" : ""),
                            WithDifference(option.Figures.EPC, option.DeltaEPC, 2),
                            DutchNumber(WholeCO2(option.Figures.CO2), 0),
                            cost(option.Figures.KostenNetto, option.DeltaKosten)});
            caption.clear();
        }
    }
    options.Print(out);
    out << "* de optie van het pakket; tussen haakjes het verschil met het pakket zoals het is\n";
    if (parsed.Best > 0) {
        out << "\n";
        // BestChangesTable is given the count N from --best and is printed as a comparison table.
        PrintComparisonTable(BestChangesTable(table, size_t(parsed.Best)), out);
    }
}

nlohmann::ordered_json FiguresJson(const TPackageFigures& figures) {
    return {{"EPC", figures.EPC}, {"CO2", WholeCO2(figures.CO2)}, {"kostenNetto", figures.KostenNetto}};
}

void PrintJson(const TWhatIf& table, const TWhatIfArguments& parsed, std::ostream& out) {
    using nlohmann::ordered_json;
    ordered_json document;
    document["pakket"] = table.Package;
    // "kostentabelVolledig" appears only when the cost table is incomplete. Net costs are written
    // regardless, unlike in the text table.
    if (!table.PrijzenVolledig) document["kostentabelVolledig"] = false;
    document["huidig"] = FiguresJson(table.Current);
    ordered_json measures = ordered_json::array();
    for (const TMeasureEffects& effects : table.Measures) {
        ordered_json options = ordered_json::array();
        for (const TOptionEffect& option : effects.Options) {
            // JSON takes option.Text, while the text table shows option.Shown.
            ordered_json item = {{"index", option.Index}, {"tekst", option.Text}};
            item.update(FiguresJson(option.Figures));
            item["deltaEPC"] = option.DeltaEPC;
            item["deltaKosten"] = option.DeltaKosten;
            item["huidig"] = option.Current;
            options.push_back(item);
        }
        measures.push_back({{"sleutel", KeyName(effects.Row->Key)},
                            {"tekst", PlainCaption(effects.Row->Caption)},
                            {"opties", options}});
    }
    document["maatregelen"] = measures;
    ordered_json best = ordered_json::array();
    // BestChanges is called with the --best count even when that count is 0.
    const TBestChanges changes = BestChanges(table, size_t(parsed.Best));
    const auto add = [&best](const TBestChange& change, const char* kind) {
        ordered_json item = {{"soort", kind},
                             {"sleutel", KeyName(change.Row->Key)},
                             {"maatregel", PlainCaption(change.Row->Caption)},
                             {"index", change.Option.Index},
                             {"tekst", change.Option.Text},
                             {"deltaEPC", change.Option.DeltaEPC},
                             {"deltaKosten", change.Option.DeltaKosten}};
        // "epcWinstPerEuro" is written only when the gain per euro is positive.
        if (change.GainPerEuro > 0) item["epcWinstPerEuro"] = change.GainPerEuro;
        best.push_back(item);
    };
    // Both kinds go into one "beste" array: gain per euro first, then changes without extra cost,
    // told apart by "soort".
    for (const TBestChange& change : changes.PerEuro) add(change, "winstPerEuro");
    for (const TBestChange& change : changes.Cheaper) add(change, "zonderMeerkosten");
    document["beste"] = best;
    out << document.dump(2) << "\n";
}

void WhatIf(TOpenComparison& document, const TWhatIfArguments& parsed, std::ostream& out) {
    RequireCalculated(document);
    const TWhatIf& table = document.WhatIf(parsed.Package);
    std::ostringstream text;
    if (parsed.Json)
        PrintJson(table, parsed, text);
    else
        PrintTable(document.Project(), table, parsed, text);
    // Flushing before the check makes a failed write show in the stream state, which is then
    // raised as an EEpgError.
    out << text.str();
    out.flush();
    if (!out) throw EEpgError("Kan de tabel niet naar de standaarduitvoer schrijven.");
}

}  // namespace

int RunWhatIf(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // As in optimise, `parsed` is shared by both lambdas. The second reads the package, --best and
    // --json values the first stored.
    TWhatIfArguments parsed;
    return RunComparisonCommand(
        "whatif", kUsage, out, err,
        [&] {
            parsed = ParseArguments(arguments);
            return static_cast<TComparisonArguments>(parsed);
        },
        [&](TOpenComparison& document) { WhatIf(document, parsed, out); });
}

namespace {
// With no declared parameters and ownArguments set, RunWhatIf receives the arguments unparsed and
// parses them itself.
const TCommandRegistration registration{{
    .name = "whatif",
    .description = "Toont wat elke optie met de EPC en de kosten van een pakket zou doen (ravelo whatif --help).",
    .parameters = {},
    .run = [](const TArguments& args, TCommandIO& io) { return RunWhatIf(args.Unparsed(), io.out, io.err); },
    .ownArguments = true,
}};
}  // namespace

}  // namespace ravelo
