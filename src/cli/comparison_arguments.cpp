/*
 * Turns a comparison command's arguments into an open comparison and its errors into exit
 * statuses. ParseComparisonArguments reads FILE, --type and the repeatable --set, --value and
 * --geo into a TComparisonArguments, giving every other option to that command's TCommandOption
 * callbacks. PrepareComparison then opens the file or the template, applies the type and then the
 * steps in the given order, and loads costs. RunComparisonCommand joins the two: parse, print help
 * or prepare and call the command's work, mapping TUsageError and EChoiceError to exit 2 and every
 * other exception to exit 1.
 */
#include "cli/comparison_arguments.h"

#include <charconv>
#include <filesystem>
#include <ostream>

#include "cli/command.h"
#include "cli/text_table.h"
#include "core/dutch_number.h"
#include "core/errors.h"
#include "core/format_settings.h"
#include "core/text.h"
#include "core/user_messages.h"
#include "costs/cost_table.h"
#include "project/catalogues.h"
#include "project/input_choices.h"
#include "project/open_comparison.h"

namespace ravelo {

// from_chars has to consume the whole text: "12" gives 12, while "12a" and "3.5" stop early and
// are refused; an out-of-range number reports an error and is refused too.
int ParseInteger(const std::string& text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw TUsageError(what + ": " + text + " is geen geheel getal.");
    return value;
}

double ParseNumber(const std::string& text, const std::string& what) {
    double value = 0;
    // "inf" and "nan" read as numbers but are none a dwelling can have.
    if (!ParseDutchNumber(text, value)) throw TUsageError(what + ": " + text + " is geen getal.");
    return value;
}

// The digits must match exactly ("00" gives -1); the names match in any case, so "REF" and "Keuze"
// are accepted.
int ParsePackage(const std::string& text) {
    if (text == "0" || SameTextNoCase(text, "ref") || SameTextNoCase(text, "referentie")) return kReferencePackage;
    if (text == "1" || SameTextNoCase(text, "keuze")) return kChoicePackage;
    return -1;
}

// Captures `given` by reference, so the bool must outlive the parse.
TCommandOption FlagOption(std::string name, bool& given) {
    return {std::move(name), false, [&given](const std::string&) { given = true; }};
}

TCommandOption ValueOption(std::string name, std::function<void(const std::string& value)> take) {
    return {std::move(name), true, std::move(take)};
}

// Also captures `package` by reference; it stays unchanged when the option is absent, so the
// caller's value is the default.
TCommandOption PackageOption(int& package) {
    return ValueOption("--package", [&package](const std::string& value) {
        const int index = ParsePackage(value);
        if (index < 0) throw TUsageError("--package: pakket " + value + " bestaat niet (0 of ref, 1 of keuze).");
        package = index;
    });
}

TComparisonArguments ParseComparisonArguments(const std::vector<std::string>& arguments,
                                               const std::vector<TCommandOption>& options) {
    TComparisonArguments parsed;
    std::vector<std::string> given;
    // Remembers every option name seen and raises on the second of any checked this way; --set,
    // --value and --geo skip it because they may repeat.
    const auto once = [&given](const std::string& option) {
        for (const std::string& earlier : given)
            if (earlier == option) throw TUsageError(option + ": mag maar één keer worden gegeven.");
        given.push_back(option);
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        std::optional<std::string> attached;
        // "--name=value" splits at the first '=': "--set=1:WALL=2" gives the option "--set" with
        // the value "1:WALL=2".
        if (argument.rfind("--", 0) == 0 && argument.find('=') != std::string::npos) {
            attached = argument.substr(argument.find('=') + 1);
            argument = argument.substr(0, argument.find('='));
        }
        // An attached value wins; otherwise the next argument is consumed whatever it looks like,
        // so "--type --json" reads "--json" as the type. An empty attached value or a missing last
        // argument raises.
        const auto value = [&]() -> std::string {
            std::string text;
            if (attached)
                text = *attached;
            else if (i + 1 < arguments.size())
                text = arguments[++i];
            if (text.empty()) throw TUsageError(argument + " verwacht een waarde.");
            return text;
        };
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on after help, so a later wrong argument still raises instead of
            // showing help.
            parsed.Help = true;
        } else if (argument == "--type") {
            once(argument);
            const int type = ParseInteger(value(), "--type");
            if (type < 0 || type >= kDwellingTypeCount) throw TUsageError("--type: kies een woningtype van 0 tot en met 5.");
            parsed.Type = type;
        } else if (argument == "--set") {
            // Steps keep their command-line order, which is the order PrepareComparison applies
            // them in.
            parsed.Steps.push_back({TComparisonStep::Set, value()});
        } else if (argument == "--value") {
            parsed.Steps.push_back({TComparisonStep::Value, value()});
        } else if (argument == "--geo") {
            parsed.Steps.push_back({TComparisonStep::Geo, value()});
        } else if (argument.size() > 1 && argument[0] == '-') {
            const TCommandOption* option = nullptr;
            for (const TCommandOption& known : options)
                if (known.Name == argument) option = &known;
            if (!option) throw TUsageError("Onbekende optie " + argument + ".");
            once(argument);
            // A flag given as "--json=x" is refused instead of silently dropping the value.
            if (!option->TakesValue && attached) throw TUsageError(argument + " neemt geen waarde.");
            option->Take(option->TakesValue ? value() : std::string());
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

// Splits at the first ':' and then the first '=', so the value may hold more '=' signs:
// "ref:WALL=a=b" gives the reference package, key "WALL" and value "a=b". Without a package part,
// Package stays -1.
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
    // An empty key ("1:=3") or an empty value ("1:WALL=") is refused, as is text with no '='.
    if (equals == std::string::npos || equals == 0 || equals + 1 == rest.size())
        throw TUsageError(std::string(option) + " " + text + ": verwacht " + form + ".");
    assignment.Key = rest.substr(0, equals);
    assignment.Value = rest.substr(equals + 1);
    return assignment;
}

void ApplyStep(TOpenComparison& document, const TComparisonStep& step) {
    switch (step.Kind) {
        case TComparisonStep::Set: {
            const TAssignment a = ParseAssignment(step.Text, true, "--set");
            const TMeasureRow* row = FindMeasureRow(a.Key);
            if (!row) throw TUsageError("--set: onbekende maatregel " + a.Key + " (zie ravelo options).");
            const int option = ParseInteger(a.Value, "--set " + a.Key);
            // The own-value dialog opens with the stored value; without one it is as if cancelled.
            const std::optional<double> own =
                option == kOwnValueOption ? StoredOwnValue(document.Project(), *row, a.Package) : std::nullopt;
            document.Choose(*row, option, a.Package, own);
            break;
        }
        case TComparisonStep::Value: {
            const TAssignment a = ParseAssignment(step.Text, true, "--value");
            // The first own-value list whose key name matches, in any case, takes the value; the
            // return skips the error after the loop.
            for (TOwnValueList list : OwnValueLists())
                if (SameTextNoCase(KeyName(OwnValueInfo(list).ValueKey), a.Key)) {
                    document.SetOwnValue(list, ParseNumber(a.Value, "--value " + a.Key), a.Package);
                    return;
                }
            throw TUsageError("--value: " + a.Key + " is geen eigen waarde (zie ravelo options).");
        }
        case TComparisonStep::Geo: {
            const TAssignment a = ParseAssignment(step.Text, false, "--geo");
            const TGeometryCell* cell = FindGeometryCell(a.Key);
            if (!cell) throw TUsageError("--geo: onbekende maat " + a.Key + " (zie ravelo options).");
            const double value = ParseNumber(a.Value, "--geo " + a.Key);
            // On screen the geometry opens with "Aanpassen geometrie".
            document.SetGeometryEditable(true);
            document.SetGeometry(cell->Geometry, value);
            break;
        }
    }
}

}  // namespace

// The dwelling type goes before the steps, so the choices of the steps apply to the dwelling
// already given that type.
void PrepareComparison(TOpenComparison& document, const TComparisonArguments& arguments, std::string_view command,
                       std::ostream& err) {
    if (arguments.File.empty()) {
        document.New();
    } else {
        try {
            document.Open(arguments.File);
        } catch (const EEpgError& e) {
            // The file name goes in front of the error and the message becomes one line, so the
            // message says which file failed.
            throw EEpgError(arguments.File + ": " + OneLine(e.what()));
        }
    }
    if (arguments.Type) document.SetDwellingType(*arguments.Type);
    for (const TComparisonStep& step : arguments.Steps) ApplyStep(document, step);
    TStreamMessages warnings(err);
    try {
        // A cost table that fails to load is only reported on err; preparation still ends
        // normally, so the command runs on.
        document.LoadCosts(FindCostTable(), warnings);
    } catch (const ECostTableError& e) {
        err << "ravelo " << command << ": " << e.what() << "\n";
    }
}

// Parse errors return before the document exists, so no file is read; help is printed only after
// the arguments parsed without error.
int RunComparisonCommand(std::string_view command, std::string_view usage, std::ostream& out, std::ostream& err,
                         const std::function<TComparisonArguments()>& parse,
                         const std::function<void(TOpenComparison&)>& work) {
    TComparisonArguments arguments;
    try {
        arguments = parse();
    } catch (const TUsageError& e) {
        err << "ravelo " << command << ": " << e.what() << " (zie ravelo " << command << " --help)\n";
        return kExitUsage;
    }
    if (arguments.Help) {
        out << usage;
        return kExitDone;
    }
    const auto say = [&](const std::exception& e) { err << "ravelo " << command << ": " << e.what() << "\n"; };
    TStreamMessages messages(err);
    TOpenComparison document(&messages);
    try {
        PrepareComparison(document, arguments, command, err);
        work(document);
    } catch (const TUsageError& e) {
        err << "ravelo " << command << ": " << e.what() << " (zie ravelo " << command << " --help)\n";
        return kExitUsage;
    } catch (const EChoiceError& e) {
        say(e);
        return kExitUsage;
    } catch (const std::exception& e) {
        // Unreadable input, a package without the dwelling's structure, a failed write.
        say(e);
        return kExitFailed;
    }
    return kExitDone;
}

// The value is rounded with RoundHalfEven before the conversion to long.
long WholeCO2(double co2) { return static_cast<long>(RoundHalfEven(co2)); }

void RequireCalculated(TOpenComparison& document) {
    // An empty text means the comparison has results to answer from.
    if (const std::string why = NotCalculatedText(document.Comparison()); !why.empty()) throw EEpgError(why);
}

void RefuseOverwritingInput(const TComparisonArguments& arguments, const std::string& output, const std::string& option) {
    // With no input file (the template) or no output name there is nothing to compare.
    if (arguments.File.empty() || output.empty()) return;
    std::error_code ec;
    // equivalent needs both paths to exist and reports failure through ec; the normalized-path
    // comparison is the second test, for when that one does not match.
    const bool same = std::filesystem::equivalent(arguments.File, output, ec) ||
                      std::filesystem::weakly_canonical(arguments.File, ec) == std::filesystem::weakly_canonical(output, ec);
    if (same) throw TUsageError(option + " " + output + ": dat is het projectbestand zelf.");
}

}  // namespace ravelo
