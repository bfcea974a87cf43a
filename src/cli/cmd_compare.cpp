#include "cli/cmd_compare.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "calc/driver.h"
#include "cli/command.h"
#include "cli/target_format.h"
#include "cli/text_table.h"
#include "core/format_settings.h"
#include "core/numbers.h"
#include "costs/cost_comparison.h"
#include "costs/cost_table.h"
#include "files/project_file.h"
#include "files/project_list.h"
#include "model/project.h"
#include "project/comparison.h"
#include "project/comparison_tables.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "project/results.h"

namespace ravelo {

namespace {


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


struct TStep {
    enum TKind { Set, Value, Geo } Kind;
    std::string Text;
};

struct TCompareArguments {
    std::string File;
    std::optional<int> Type;
    std::vector<TStep> Steps;
    bool Json = false;
    std::string Save;
    std::string Csv;
    bool Help = false;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

int ParseInteger(const std::string& text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw TUsageError(what + ": " + text + " is geen geheel getal.");
    return value;
}

// A point or a comma as decimal separator.
double ParseNumber(std::string text, const std::string& what) {
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw TUsageError(what + ": " + text + " is geen getal.");
    return value;
}

TCompareArguments ParseArguments(const std::vector<std::string>& arguments) {
    TCompareArguments parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        std::optional<std::string> attached;
        if (argument.rfind("--", 0) == 0 && argument.find('=') != std::string::npos) {
            attached = argument.substr(argument.find('=') + 1);
            argument = argument.substr(0, argument.find('='));
        }
        auto value = [&]() -> std::string {
            if (attached) return *attached;
            if (i + 1 >= arguments.size()) throw TUsageError(argument + " verwacht een waarde.");
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            parsed.Help = true;
        } else if ((argument == "--type" && parsed.Type) || (argument == "--save" && !parsed.Save.empty()) ||
                   (argument == "--csv" && !parsed.Csv.empty())) {
            throw TUsageError(argument + ": mag maar één keer worden gegeven.");
        } else if (argument == "--type") {
            const int type = ParseInteger(value(), "--type");
            if (type < 0 || type >= kDwellingTypeCount) throw TUsageError("--type: kies een woningtype van 0 tot en met 5.");
            parsed.Type = type;
        } else if (argument == "--set") {
            parsed.Steps.push_back({TStep::Set, value()});
        } else if (argument == "--value") {
            parsed.Steps.push_back({TStep::Value, value()});
        } else if (argument == "--geo") {
            parsed.Steps.push_back({TStep::Geo, value()});
        } else if (argument == "--json") {
            parsed.Json = true;
        } else if (argument == "--save") {
            parsed.Save = value();
            if (const std::string wrong = CheckTargetFormat(parsed.Save); !wrong.empty()) throw TUsageError(wrong);
        } else if (argument == "--csv") {
            parsed.Csv = value();
        } else if (argument.size() > 1 && argument[0] == '-') {
            throw TUsageError("Onbekende optie " + argument + ".");
        } else if (parsed.File.empty()) {
            parsed.File = argument;
        } else {
            throw TUsageError("Meer dan één projectbestand: " + parsed.File + " en " + argument + ".");
        }
    }
    return parsed;
}

// "PKG:KEY=VALUE" or "NAME=VALUE".
struct TAssignment {
    int Package = -1;
    std::string Key;
    std::string Value;
};

TAssignment ParseAssignment(const std::string& text, bool withPackage, const char* option) {
    const std::string form = withPackage ? "PKG:KEY=WAARDE" : "NAME=WAARDE";
    TAssignment assignment;
    std::string rest = text;
    if (withPackage) {
        const size_t colon = rest.find(':');
        if (colon == std::string::npos) throw TUsageError(std::string(option) + " " + text + ": verwacht " + form + ".");
        const std::string package = Lower(rest.substr(0, colon));
        if (package == "0" || package == "ref" || package == "referentie")
            assignment.Package = kReferencePackage;
        else if (package == "1" || package == "keuze")
            assignment.Package = kChoicePackage;
        else
            throw TUsageError(std::string(option) + " " + text + ": pakket " + rest.substr(0, colon) +
                              " bestaat niet (0 of ref, 1 of keuze).");
        rest = rest.substr(colon + 1);
    }
    const size_t equals = rest.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == rest.size())
        throw TUsageError(std::string(option) + " " + text + ": verwacht " + form + ".");
    assignment.Key = rest.substr(0, equals);
    assignment.Value = rest.substr(equals + 1);
    return assignment;
}

void ApplyStep(TRaveloProject& project, const TStep& step) {
    switch (step.Kind) {
        case TStep::Set: {
            const TAssignment a = ParseAssignment(step.Text, true, "--set");
            const TMeasureRow* row = FindMeasureRow(a.Key);
            if (!row) throw TUsageError("--set: onbekende maatregel " + a.Key + " (zie ravelo options).");
            const int option = ParseInteger(a.Value, "--set " + a.Key);
            std::optional<double> own;
            if (row->OwnValue && option == kOwnValueOption) {
                // The own-value dialog opens with the stored value; without one it is as if cancelled.
                const double stored = project.GetFloatIndexValue(OwnValueInfo(*row->OwnValue).ValueKey, a.Package);
                if (stored != -1.0) own = stored;
            }
            ApplyMeasureChoice(project, *row, option, a.Package, own);
            break;
        }
        case TStep::Value: {
            const TAssignment a = ParseAssignment(step.Text, true, "--value");
            for (TOwnValueList list : OwnValueLists())
                if (Lower(std::string(KeyName(OwnValueInfo(list).ValueKey))) == Lower(a.Key))
                    return ApplyOwnValue(project, list, ParseNumber(a.Value, "--value " + a.Key), a.Package);
            throw TUsageError("--value: " + a.Key + " is geen eigen waarde (zie ravelo options).");
        }
        case TStep::Geo: {
            const TAssignment a = ParseAssignment(step.Text, false, "--geo");
            const TGeometryCell* cell = FindGeometryCell(a.Key);
            if (!cell) throw TUsageError("--geo: onbekende maat " + a.Key + " (zie ravelo options).");
            // On screen the geometry opens with "Aanpassen geometrie".
            if (!project.GetEditable()) project.SetEditable(true);
            ApplyGeometryEdit(project, cell->Geometry, ParseNumber(a.Value, "--geo " + a.Key));
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Output

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string fixed = text;
    // No "-0.00" for a value that rounds to nothing.
    if (fixed[0] == '-' && fixed.find_first_not_of("0.", 1) == std::string::npos) fixed.erase(0, 1);
    return fixed;
}

long WholeCO2(double co2) { return static_cast<long>(RoundHalfEven(co2)); }

struct TPost {
    const char* Caption;
    const char* JsonKey;
    double TPackageResult::*Value;
};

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

constexpr const char* kCarrierKeys[] = {"El", "Gas", "Stookolie", "Hout", "ExtWarmte", "ExtKoude"};

std::string Euro(double amount) { return Fixed(amount, 2); }

void PrintTable(const TRaveloProject& project, const TComparison& comparison, std::ostream& out) {
    const auto& results = comparison.Pakketten;
    const TKostenVergelijking& costs = comparison.Kosten;
    out << "Woningtype: " << DwellingTypeText(project) << "\n\n";

    TTextTable measures({"Maatregel", "Referentiepakket", "Keuzepakket"});
    for (const TMeasureRow& row : MeasureRows()) {
        if (row.Row == 0) continue;  // the door is not among the screen's rows
        measures.AddRow({PlainCaption(row.Caption), ShownText(project, row, 0), ShownText(project, row, 1)});
    }
    measures.Print(out);
    out << "\n";

    TTextTable geometry({"Geometrie [m²]", ""}, {false, true});
    for (const TGeometryCell& cell : GeometryCells()) {
        const double value = GeometryValue(project, cell.Geometry, kReferencePackage);
        geometry.AddRow({std::string(cell.Caption), cell.Geometry == TGeometry::AantalWoningen ? Fixed(value, 0) : Fixed(value, 2)});
    }
    geometry.Print(out);
    out << "\n";

    TTextTable table({"Resultaat", "Referentiepakket", "Keuzepakket"}, {false, true, true});
    table.AddRow({"EPC", Fixed(results[0].EPC, 2), Fixed(results[1].EPC, 2)});
    table.AddRow({"CO2 [kg]", std::to_string(WholeCO2(results[0].CO2)), std::to_string(WholeCO2(results[1].CO2))});
    table.AddHeading("Primaire energie per post [MJ]");
    for (const TPost& post : kPosts)
        table.AddRow({post.Caption, Fixed(results[0].*post.Value, 0), Fixed(results[1].*post.Value, 0)});
    table.AddHeading("Energiegebruik per energiedrager, systeemniveau [MJ]");
    for (int e = 0; e < kEnergiedragerCount; ++e)
        table.AddRow({std::string(kCarrierNames[size_t(e)]), Fixed(results[0].Geleverd[size_t(e)], 0),
                      Fixed(results[1].Geleverd[size_t(e)], 0)});
    table.Print(out);
    out << "\n";

    TTextTable prices({"Kosten [€]", "Referentiepakket", "Keuzepakket", "Verschil"}, {false, true, true, true});
    for (const TKostenRegel& row : kKostenTabel) {
        if (row.Rij == 18) prices.AddHeading("");
        prices.AddRow({row.Tekst, Euro(costs.Referentie.*row.Bedrag), Euro(costs.Keuze.*row.Bedrag),
                       Euro(costs.Verschil.*row.Bedrag)});
    }
    prices.Print(out);
    out << "\n";

    TTextTable difference({"Verschil keuzepakket t.o.v. referentie", ""}, {false, true});
    difference.AddRow({"∆EPC", Fixed(comparison.VerschilEPC, 2)});
    difference.AddRow({"Meerkosten incl. BTW [€]", Euro(comparison.MeerKosten)});
    difference.Print(out);
}

nlohmann::ordered_json CostsJson(const TPakketKosten& kosten) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::object();
    for (const TKostenRegel& row : kKostenTabel) rows[row.Tekst] = kosten.*row.Bedrag;
    return rows;
}

void PrintJson(const TRaveloProject& project, const TComparison& comparison, std::ostream& out) {
    const auto& results = comparison.Pakketten;
    const TKostenVergelijking& costs = comparison.Kosten;
    using nlohmann::ordered_json;
    ordered_json document;
    document["woningtype"] = {{"index", project.GetBuildingType(kReferencePackage)}, {"tekst", DwellingTypeText(project)}};
    ordered_json geometry = ordered_json::object();
    for (const TGeometryCell& cell : GeometryCells())
        geometry[std::string(cell.Name)] = GeometryValue(project, cell.Geometry, kReferencePackage);
    document["geometrie"] = geometry;
    const char* names[] = {"Referentiepakket", "Keuzepakket"};
    ordered_json packages = ordered_json::array();
    for (int p = 0; p < kPackageCount; ++p) {
        ordered_json package;
        package["naam"] = names[p];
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
    out << document.dump(2) << "\n";
}

void WriteCsvFile(const std::vector<TComparisonTable>& tables, const std::string& target) {
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    if (file) WriteComparisonCsv(tables, file);
    file.close();
    if (!file) throw EEpgError("Kan " + target + " niet schrijven.");
}

void Save(TRaveloProject& project, const std::string& target) {
    if (ProjectFileFormatOf(target) == TProjectFileFormat::Enciphered) {
        project.SetProjectFile(target);
        project.SaveToFile();
        return;
    }
    WriteProjectFile(project.RefProjectLijst(), target);
}

void Load(TRaveloProject& project, const TCompareArguments& parsed) {
    if (parsed.File.empty()) {
        project.Initialize();
    } else {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(parsed.File, ec))
            throw EEpgError("Kan " + parsed.File + " niet openen: geen bestand.");
        project.SetProjectFile(parsed.File);
        bool read = false;
        try {
            read = project.LoadFromFile();
        } catch (const EEpgError& e) {
            throw EEpgError(parsed.File + ": " + OneLine(e.what()));
        }
        if (!read) throw EEpgImportError("Kan dit project niet lezen: " + parsed.File + " is geen projectbestand.");
    }
    if (parsed.Type) project.ApplyDwellingType(*parsed.Type);
    for (const TStep& step : parsed.Steps) ApplyStep(project, step);
}

void Prepare(TRaveloProject& project, TCostManager& costTable, const TCompareArguments& parsed, std::ostream& err) {
    Load(project, parsed);

    // A missing cost table is said once and prices everything at 0; a damaged one is said, and
    // the rows before the damage keep their prices.
    TStreamMessages warnings(err);
    try {
        costTable.LoadFromFile(FindCostTable(), warnings);
    } catch (const ECostTableError& e) {
        err << "ravelo compare: " << e.what() << "\n";
    }
}

void Compare(TRaveloProject& project, const TCompareArguments& parsed, std::ostream& out, std::ostream& err) {
    TCostManager costTable;
    Prepare(project, costTable, parsed, err);
    const TComparison comparison = Compare(project, costTable);
    for (int p = 0; p < kPackageCount; ++p)
        if (!comparison.Doorgerekend[size_t(p)])
            err << "ravelo compare: " << (p == kReferencePackage ? "Referentiepakket" : "Keuzepakket")
                << ": geen verwarmde gebruiksoppervlakte; niet doorgerekend, de EPC 0 is geen uitkomst.\n";
    if (!parsed.Save.empty()) Save(project, parsed.Save);
    if (!parsed.Csv.empty()) WriteCsvFile(ComparisonTables(project, comparison).InOrder(), parsed.Csv);
    // Composed first, so that a failure halfway leaves no half a comparison on the screen.
    std::ostringstream text;
    if (parsed.Json)
        PrintJson(project, comparison, text);
    else
        PrintTable(project, comparison, text);
    out << text.str();
    out.flush();
    if (!out) throw EEpgError("Kan de vergelijking niet naar de standaarduitvoer schrijven.");
}

}  // namespace

void PrepareComparison(const std::vector<std::string>& arguments, TRaveloProject& project, TCostManager& costs,
                       std::ostream& err) {
    const TCompareArguments parsed = ParseArguments(arguments);
    if (parsed.Help || parsed.Json || !parsed.Save.empty() || !parsed.Csv.empty())
        throw TUsageError("--help, --json, --save en --csv horen bij ravelo compare.");
    Prepare(project, costs, parsed, err);
}

void LoadComparison(TRaveloProject& project, const std::vector<std::string>& arguments) {
    const TCompareArguments parsed = ParseArguments(arguments);
    if (parsed.Help || parsed.Json || !parsed.Save.empty() || !parsed.Csv.empty())
        throw TUsageError("--help, --json, --save en --csv horen bij ravelo compare.");
    Load(project, parsed);
}

int RunCompare(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    TCompareArguments parsed;
    try {
        parsed = ParseArguments(arguments);
    } catch (const TUsageError& e) {
        err << "ravelo compare: " << e.what() << " (zie ravelo compare --help)\n";
        return kExitUsage;
    }
    if (parsed.Help) {
        out << kUsage;
        return 0;
    }

    TStreamMessages messages(err);
    TRaveloProject project;
    project.SetMessages(&messages);
    try {
        Compare(project, parsed, out, err);
    } catch (const TUsageError& e) {
        err << "ravelo compare: " << e.what() << "\n";
        return kExitUsage;
    } catch (const EChoiceError& e) {
        err << "ravelo compare: " << e.what() << "\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        // Unreadable input, a package without the dwelling's structure, a failed write.
        err << "ravelo compare: " << e.what() << "\n";
        return kExitFailed;
    }
    return 0;
}

namespace {
const TCommandRegistration registration{{
    .name = "compare",
    .description = "Vergelijkt het referentiepakket met het keuzepakket van een woning (ravelo compare --help).",
    .parameters = {},
    .run = [](const TArguments& args, TCommandIO& io) { return RunCompare(args.Unparsed(), io.out, io.err); },
    .ownArguments = true,
}};
}  // namespace

}  // namespace ravelo
