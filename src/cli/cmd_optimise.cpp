// ravelo optimise: the cheapest package that meets a target EPC, and the front of packages no other
// beats on both EPC and net cost, over the options the measures grid offers.

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cmd_optimise.h"

#include "advice/optimiser.h"
#include "cli/command.h"
#include "cli/comparison_arguments.h"
#include "cli/text_table.h"
#include "core/format_settings.h"
#include "core/text.h"
#include "costs/cost_table.h"
#include "project/comparison.h"
#include "project/input_choices.h"
#include "core/dutch_number.h"
#include "project/open_comparison.h"
#include "project/presentation.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

const char* const kUsage =
    "Gebruik: ravelo optimise [FILE] [--type N] [--set PKG:KEY=INDEX ...] [--value PKG:KEY=NUMBER ...]\n"
    "                         [--geo NAME=NUMBER ...] [--package 0|1] [--target-epc X]\n"
    "                         [--vary KEY,KEY,...] [--json]\n"
    "\n"
    "Zoekt over alle combinaties van opties die het invoerscherm biedt het goedkoopste pakket\n"
    "(kosten netto, incl. subsidie en BTW) met een EPC van hoogstens X, en de pakketten die geen\n"
    "ander op zowel EPC als kosten verslaat. Het project, --type, --set, --value en --geo zoals bij\n"
    "ravelo compare; die worden eerst uitgevoerd.\n"
    "\n"
    "  --package 0|1      het pakket dat varieert (standaard 1, het keuzepakket)\n"
    "  --target-epc X     de doel-EPC (standaard de EPC van het referentiepakket)\n"
    "  --vary KEY,...     alleen deze maatregelen varieren (standaard alle rijen behalve de\n"
    "                     orientatie); de andere houden de keuze van het pakket\n"
    "  --json             het resultaat als JSON\n"
    "\n"
    "Afsluitstatus: 0 gelukt, 1 onleesbare invoer, 2 verkeerd gebruik.\n";

// Extends the shared comparison arguments with the optimiser request. TargetGiven records whether
// --target-epc appeared, because the default target can only be known once the project is
// calculated.
struct TOptimiseArguments : TComparisonArguments {
    TOptimiseRequest Request;
    bool TargetGiven = false;
    bool Json = false;
};

TOptimiseArguments ParseArguments(const std::vector<std::string>& arguments) {
    TOptimiseArguments parsed;
    // The option handlers write Request, TargetGiven and Json into `parsed` while the shared
    // parser runs. Afterwards only the base part is assigned, so those fields survive the
    // assignment.
    static_cast<TComparisonArguments&>(parsed) = ParseComparisonArguments(
        arguments, {FlagOption("--json", parsed.Json), PackageOption(parsed.Request.Package),
                    ValueOption("--target-epc",
                                [&parsed](const std::string& value) {
                                    parsed.Request.TargetEPC = ParseNumber(value, "--target-epc");
                                    parsed.TargetGiven = true;
                                }),
                    ValueOption("--vary", [&parsed](const std::string& value) {
                        // The value is split on commas, and each name must be a known measure row,
                        // whose key is then stored. A second --vary appends its keys to those of
                        // the first. For example, "A,B" adds two keys.
                        std::stringstream keys(value);
                        for (std::string name; std::getline(keys, name, ',');) {
                            const TMeasureRow* row = FindMeasureRow(name);
                            if (!row) throw TUsageError("--vary: onbekende maatregel " + name + " (zie ravelo options).");
                            parsed.Request.Vary.push_back(row->Key);
                        }
                        // Catches a value that yields no names at all. This check passes once an
                        // earlier --vary has added keys.
                        if (parsed.Request.Vary.empty()) throw TUsageError("--vary: noem ten minste een maatregel.");
                    })});
    return parsed;
}

// Builds an object from measure key name to option index. ordered_json keeps the order of
// package.Keuzes.
nlohmann::ordered_json KeuzesJson(const TOptimisedPackage& package) {
    nlohmann::ordered_json keuzes = nlohmann::ordered_json::object();
    for (const auto& [key, option] : package.Keuzes) keuzes[std::string(KeyName(key))] = option;
    return keuzes;
}

void PrintJson(const TOptimiseRequest& request, const TOptimiseResult& result, std::ostream& out) {
    using nlohmann::ordered_json;
    ordered_json document;
    document["pakket"] = request.Package;
    document["doelEPC"] = request.TargetEPC;
    document["combinaties"] = result.Combinaties;
    document["doorgerekend"] = result.Doorgerekend;
    // When no combination meets the target, "beste" is written as null rather than left out, so
    // the key is always present.
    if (result.Beste)
        document["beste"] = {{"keuzes", KeuzesJson(*result.Beste)},
                             {"EPC", result.Beste->Figures.EPC},
                             {"CO2", WholeCO2(result.Beste->Figures.CO2)},
                             {"kostenNetto", result.Beste->Figures.KostenNetto}};
    else
        document["beste"] = nullptr;
    ordered_json front = ordered_json::array();
    // Front entries carry only EPC and net cost, while "beste" also carries CO2.
    for (const TOptimisedPackage& package : result.Front)
        front.push_back({{"keuzes", KeuzesJson(package)},
                         {"EPC", package.Figures.EPC},
                         {"kostenNetto", package.Figures.KostenNetto}});
    document["front"] = front;
    out << document.dump(2) << "\n";
}

void PrintSummary(const TRaveloProject& project, const TOptimiseRequest& request, const TOptimiseResult& result,
                  std::ostream& out) {
    out << "Pakket: " << PackageName(request.Package) << "\n"
        << "Doel-EPC: " << DutchNumber(request.TargetEPC, 2) << "\n"
        << "Combinaties: " << DutchNumber(double(result.Combinaties), 0) << ", doorgerekend: "
        << DutchNumber(double(result.Doorgerekend), 0) << "\n";
    // A non-empty reason means every combination was calculated instead of the faster search. The
    // reason is shown so the count of calculated combinations can be read correctly.
    if (!result.FullWalkReason.empty())
        out << "Elke combinatie is doorgerekend; de snelle zoekweg gold hier niet (" << result.FullWalkReason << ").\n";
    out << "\n";
    if (result.Beste) {
        const TPackageFigures& f = result.Beste->Figures;
        out << "Goedkoopste pakket met EPC <= " << DutchNumber(request.TargetEPC, 2) << ": EPC " << DutchNumber(f.EPC, 2)
            << ", CO2 " << DutchNumber(WholeCO2(f.CO2), 0) << " kg, kosten netto € " << DutchNumber(f.KostenNetto, 2)
            << "\n";
        // DescribeChoices turns the best package's keys and option indexes into the captions and
        // option texts of that package.
        for (const TMeasureText& measure : DescribeChoices(project, request.Package, result.Beste->Keuzes))
            out << "  " << measure.Caption << ": " << measure.Option << "\n";
        out << "\n";
    } else {
        out << "Geen pakket haalt een EPC van " << DutchNumber(request.TargetEPC, 2) << ".\n\n";
    }
    out << "Pakketten die geen ander op EPC en kosten verslaat (" << result.Front.size() << "):\n";
    TTextTable table({"EPC", "Kosten netto [€]", "Keuzes"}, {true, true, false});
    for (const TOptimisedPackage& package : result.Front) {
        std::string keuzes;
        for (const auto& [key, option] : package.Keuzes)
            keuzes += (keuzes.empty() ? "" : " ") + std::string(KeyName(key)) + "=" + std::to_string(option);
        table.AddRow({DutchNumber(package.Figures.EPC, 2), DutchNumber(package.Figures.KostenNetto, 2), keuzes});
    }
    table.Print(out);
}

void Optimise(TOpenComparison& document, TOptimiseArguments& parsed, std::ostream& out, std::ostream& err) {
    // The order matters. The comparison must be calculated before the price check, the default
    // target and the search can use it.
    RequireCalculated(document);
    // The answer is only about cost: without the prices there is none.
    if (const std::string why = IncompletePricesText(document.Costs()); !why.empty())
        throw EEpgError(why + " Zonder prijzen valt er niets te optimaliseren.");
    // The default target is the calculated EPC of the reference package, which is why this line
    // comes after RequireCalculated.
    if (!parsed.TargetGiven) parsed.Request.TargetEPC = document.Comparison().Pakketten[kReferencePackage].EPC;
    // On a terminal the share done, rewritten in place.
    const bool showProgress = &err == &std::cerr && isatty(STDERR_FILENO);
    // The callback gets the share done as a fraction, so 0.5 prints "50 %". It returns true on
    // every call and draws only on a terminal.
    const TOptimiseResult result = Optimise(document.Project(), document.Costs(), parsed.Request, [&](double share) {
        if (showProgress) err << "\r" << DutchNumber(share * 100, 0) << " %" << std::flush;
        return true;
    });
    // Blanks out the percentage (at most "100 %", five characters) and goes back to the start of
    // the line, so later output begins on a clean line.
    if (showProgress) err << "\r      \r" << std::flush;
    // The whole result is built in memory first and then written at once. A failed write shows in
    // the stream state and is raised as an EEpgError.
    std::ostringstream text;
    if (parsed.Json)
        PrintJson(parsed.Request, result, text);
    else
        PrintSummary(document.Project(), parsed.Request, result, text);
    out << text.str() << std::flush;
    if (!out) throw EEpgError("Kan het resultaat niet naar de standaarduitvoer schrijven.");
}

}  // namespace

int RunOptimise(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // `parsed` lives outside both lambdas so that the second one sees what the first stored. The
    // first returns a copy of only the base part for RunComparisonCommand.
    TOptimiseArguments parsed;
    return RunComparisonCommand(
        "optimise", kUsage, out, err,
        [&] {
            parsed = ParseArguments(arguments);
            return static_cast<TComparisonArguments>(parsed);
        },
        [&](TOpenComparison& document) { Optimise(document, parsed, out, err); });
}

namespace {

// With no declared parameters and ownArguments set, the arguments reach RunOptimise unparsed and
// are read by its own parser.
const TCommandRegistration registration{{
    .name = "optimise",
    .description = "Zoekt het goedkoopste pakket dat een doel-EPC haalt (ravelo optimise --help).",
    .parameters = {},
    .run = [](const TArguments& args, TCommandIO& io) { return RunOptimise(args.Unparsed(), io.out, io.err); },
    .ownArguments = true,
}};

}  // namespace

}  // namespace ravelo
