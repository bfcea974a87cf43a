#pragma once
// What the commands that start from a comparison share: the arguments FILE, --type, --set,
// --value and --geo, the project they describe (read or the template, then the steps in the
// order given, as the input screen applies them), the cost table, and the figures as the
// command line writes them.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravelo {

class TCostManager;
class TRaveloProject;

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

// Reads an option of the command itself: its name and a function that takes its value (from
// "--name=value" or the next argument). False for an option the command does not know.
using TCommandOption = std::function<bool(const std::string& option, const std::function<std::string()>& value)>;

// Raises TUsageError for wrong usage.
TComparisonArguments ParseComparisonArguments(const std::vector<std::string>& arguments,
                                               const TCommandOption& commandOption);

// Reads FILE (or starts from the template), applies the dwelling type and then every step in
// order. Raises TUsageError or EChoiceError for wrong usage, EEpgError for unreadable input.
void PrepareComparison(TRaveloProject& project, const TComparisonArguments& arguments);

// kosten.csv; a missing table is said once and prices everything at 0, a damaged one is said
// and keeps the prices of the rows before the damage.
void LoadCommandCostTable(TCostManager& costs, std::string_view command, std::ostream& err);

// Runs the command's work and turns its errors into messages and exit statuses: 2 for wrong
// usage or a refused choice, 1 for unreadable input or a failed write.
int RunReportingErrors(std::string_view command, std::ostream& err, const std::function<void()>& work);

// The whole of a command that starts from a comparison: `parse` reads the arguments and says
// whether help was asked (its TUsageError points to the command's --help); help prints `usage`;
// otherwise `work` runs on a new comparison project whose messages go to err, its errors
// reported as RunReportingErrors reports them.
int RunComparisonCommand(std::string_view command, std::string_view usage, std::ostream& out, std::ostream& err,
                         const std::function<bool()>& parse, const std::function<void(TRaveloProject&)>& work);

// "0" or "ref", "1" or "keuze"; -1 for anything else.
int ParsePackage(const std::string& text);
int ParseInteger(const std::string& text, const std::string& what);
// A point or a comma as decimal separator.
double ParseNumber(std::string text, const std::string& what);

// Fixed decimals, without "-0.00" for a value that rounds to nothing.
std::string Fixed(double value, int decimals);
long WholeCO2(double co2);

}  // namespace ravelo
