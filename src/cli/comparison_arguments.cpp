#include "cli/comparison_arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "cli/command.h"
#include "cli/text_table.h"
#include "core/errors.h"
#include "core/format_settings.h"
#include "core/text.h"
#include "core/user_messages.h"
#include "costs/cost_table.h"
#include "project/catalogues.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"

namespace ravelo {

int ParseInteger(const std::string& text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw TUsageError(what + ": " + text + " is geen geheel getal.");
    return value;
}

double ParseNumber(std::string text, const std::string& what) {
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "inf" and "nan" read as numbers but are none a dwelling can have.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw TUsageError(what + ": " + text + " is geen getal.");
    return value;
}

int ParsePackage(const std::string& text) {
    if (text == "0" || SameTextNoCase(text, "ref") || SameTextNoCase(text, "referentie")) return kReferencePackage;
    if (text == "1" || SameTextNoCase(text, "keuze")) return kChoicePackage;
    return -1;
}

TComparisonArguments ParseComparisonArguments(const std::vector<std::string>& arguments,
                                               const TCommandOption& commandOption) {
    TComparisonArguments parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        std::optional<std::string> attached;
        if (argument.rfind("--", 0) == 0 && argument.find('=') != std::string::npos) {
            attached = argument.substr(argument.find('=') + 1);
            argument = argument.substr(0, argument.find('='));
        }
        const std::function<std::string()> value = [&]() -> std::string {
            if (attached) return *attached;
            if (i + 1 >= arguments.size()) throw TUsageError(argument + " verwacht een waarde.");
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            parsed.Help = true;
        } else if (argument == "--type" && parsed.Type) {
            throw TUsageError(argument + ": mag maar één keer worden gegeven.");
        } else if (argument == "--type") {
            const int type = ParseInteger(value(), "--type");
            if (type < 0 || type >= kDwellingTypeCount) throw TUsageError("--type: kies een woningtype van 0 tot en met 5.");
            parsed.Type = type;
        } else if (argument == "--set") {
            parsed.Steps.push_back({TComparisonStep::Set, value()});
        } else if (argument == "--value") {
            parsed.Steps.push_back({TComparisonStep::Value, value()});
        } else if (argument == "--geo") {
            parsed.Steps.push_back({TComparisonStep::Geo, value()});
        } else if (argument.size() > 1 && argument[0] == '-') {
            if (!commandOption || !commandOption(argument, value)) throw TUsageError("Onbekende optie " + argument + ".");
        } else if (parsed.File.empty()) {
            parsed.File = argument;
        } else {
            throw TUsageError("Meer dan één projectbestand: " + parsed.File + " en " + argument + ".");
        }
    }
    return parsed;
}

namespace {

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
        const std::string package = rest.substr(0, colon);
        assignment.Package = ParsePackage(package);
        if (assignment.Package < 0)
            throw TUsageError(std::string(option) + " " + text + ": pakket " + package +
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

void ApplyStep(TRaveloProject& project, const TComparisonStep& step) {
    switch (step.Kind) {
        case TComparisonStep::Set: {
            const TAssignment a = ParseAssignment(step.Text, true, "--set");
            const TMeasureRow* row = FindMeasureRow(a.Key);
            if (!row) throw TUsageError("--set: onbekende maatregel " + a.Key + " (zie ravelo options).");
            const int option = ParseInteger(a.Value, "--set " + a.Key);
            // The own-value dialog opens with the stored value; without one it is as if cancelled.
            const std::optional<double> own =
                option == kOwnValueOption ? StoredOwnValue(project, *row, a.Package) : std::nullopt;
            ApplyMeasureChoice(project, *row, option, a.Package, own);
            break;
        }
        case TComparisonStep::Value: {
            const TAssignment a = ParseAssignment(step.Text, true, "--value");
            for (TOwnValueList list : OwnValueLists())
                if (SameTextNoCase(KeyName(OwnValueInfo(list).ValueKey), a.Key)) {
                    ApplyOwnValue(project, list, ParseNumber(a.Value, "--value " + a.Key), a.Package);
                    return;
                }
            throw TUsageError("--value: " + a.Key + " is geen eigen waarde (zie ravelo options).");
        }
        case TComparisonStep::Geo: {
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

}  // namespace

void PrepareComparison(TRaveloProject& project, const TComparisonArguments& arguments) {
    if (arguments.File.empty()) {
        project.Initialize();
    } else {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(arguments.File, ec))
            throw EEpgError("Kan " + arguments.File + " niet openen: geen bestand.");
        project.SetProjectFile(arguments.File);
        bool read = false;
        try {
            read = project.LoadFromFile();
        } catch (const EEpgError& e) {
            throw EEpgError(arguments.File + ": " + OneLine(e.what()));
        }
        if (!read) throw EEpgImportError("Kan dit project niet lezen: " + arguments.File + " is geen projectbestand.");
    }
    if (arguments.Type) project.ApplyDwellingType(*arguments.Type);
    for (const TComparisonStep& step : arguments.Steps) ApplyStep(project, step);
}

void LoadCommandCostTable(TCostManager& costs, std::string_view command, std::ostream& err) {
    TStreamMessages warnings(err);
    try {
        costs.LoadFromFile(FindCostTable(), warnings);
    } catch (const ECostTableError& e) {
        err << "ravelo " << command << ": " << e.what() << "\n";
    }
}

int RunReportingErrors(std::string_view command, std::ostream& err, const std::function<void()>& work) {
    try {
        work();
    } catch (const TUsageError& e) {
        err << "ravelo " << command << ": " << e.what() << "\n";
        return kExitUsage;
    } catch (const EChoiceError& e) {
        err << "ravelo " << command << ": " << e.what() << "\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        // Unreadable input, a package without the dwelling's structure, a failed write.
        err << "ravelo " << command << ": " << e.what() << "\n";
        return kExitFailed;
    }
    return kExitDone;
}

int RunComparisonCommand(std::string_view command, std::string_view usage, std::ostream& out, std::ostream& err,
                         const std::function<bool()>& parse, const std::function<void(TRaveloProject&)>& work) {
    bool help = false;
    try {
        help = parse();
    } catch (const TUsageError& e) {
        err << "ravelo " << command << ": " << e.what() << " (zie ravelo " << command << " --help)\n";
        return kExitUsage;
    }
    if (help) {
        out << usage;
        return kExitDone;
    }
    TStreamMessages messages(err);
    TRaveloProject project;
    project.SetMessages(&messages);
    return RunReportingErrors(command, err, [&] { work(project); });
}

std::string Fixed(double value, int decimals) { return FixedPoint(value, decimals); }

long WholeCO2(double co2) { return static_cast<long>(RoundHalfEven(co2)); }

}  // namespace ravelo
