#pragma once
// What the commands that start from a comparison share: the arguments FILE, --type, --set,
// --value and --geo with the options of each command read by one parser, the open comparison
// they describe (read or the template, then the steps in the order given, as the input screen
// applies them, and the cost table), and their errors as exit statuses.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravelo {

class TOpenComparison;

struct TComparisonStep {
    enum TKind { Set, Value, Geo } Kind;
    std::string Text;
};

struct TComparisonArguments {
    std::string File;
    std::optional<int> Type;
    std::vector<TComparisonStep> Steps;
    bool Help = false;
};

// An option of a command beside the shared ones. Each may be given once; a value is never empty.
struct TCommandOption {
    std::string Name;  // "--json"
    bool TakesValue = false;
    std::function<void(const std::string& value)> Take;
};
TCommandOption FlagOption(std::string name, bool& given);
TCommandOption ValueOption(std::string name, std::function<void(const std::string& value)> take);
// --package 0|ref|referentie or 1|keuze.
TCommandOption PackageOption(int& package);

// Raises TUsageError for wrong usage.
TComparisonArguments ParseComparisonArguments(const std::vector<std::string>& arguments,
                                               const std::vector<TCommandOption>& options);

// Opens FILE (or starts from the template), applies the dwelling type and then every step in
// order, and loads the cost table (its warnings to err). Raises TUsageError or EChoiceError for
// wrong usage, EEpgError for unreadable input.
void PrepareComparison(TOpenComparison& document, const TComparisonArguments& arguments, std::string_view command,
                       std::ostream& err);

// The whole of a command that starts from a comparison: `parse` reads the arguments and says
// whether help was asked (its TUsageError points to the command's --help); help prints `usage`;
// otherwise `work` runs on an open comparison prepared from the arguments, whose messages go to
// err; errors become messages and exit statuses: 2 for wrong usage or a refused choice, 1 for
// unreadable input or a failed write.
int RunComparisonCommand(std::string_view command, std::string_view usage, std::ostream& out, std::ostream& err,
                         const std::function<TComparisonArguments()>& parse,
                         const std::function<void(TOpenComparison&)>& work);

// "0" or "ref", "1" or "keuze"; -1 for anything else.
int ParsePackage(const std::string& text);
int ParseInteger(const std::string& text, const std::string& what);
// A point or a comma as decimal separator.
double ParseNumber(const std::string& text, const std::string& what);

long WholeCO2(double co2);

// A command whose answer rests on calculated packages refuses (EEpgError, exit 1) what it cannot
// answer, in the words `compare` warns with.
void RequireCalculated(TOpenComparison& document);
// An output file that would replace the project it was made from is wrong usage.
void RefuseOverwritingInput(const TComparisonArguments& arguments, const std::string& output, const std::string& option);

}  // namespace ravelo
