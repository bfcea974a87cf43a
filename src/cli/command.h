#pragma once
// The commands of the command line. A command is its parameters and a function of the parsed
// arguments and the streams; it registers itself in its own file:
//
//     const TCommandRegistration registration{{
//         .name = "show",
//         .description = "Toont ...",
//         .parameters = {Positional("FILE", "Het projectbestand")},
//         .run = [](const TArguments& args, TCommandIO& io) { ...; return 0; },
//     }};
//
// RunCommandLine parses, runs and turns errors into messages and exit statuses, so commands are
// tested in-process with string streams.

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ravelo {

// Exit statuses of the program.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // unreadable input or a failed write
inline constexpr int kExitUsage = 2;   // wrong usage

// Wrong usage found while running a command; reported with a pointer to --help.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCommandIO {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// A positional argument ("IN"), a flag ("--times") or an option with a value ("--stop-after").
struct TParameter {
    std::string name;
    std::string help;
    bool takesValue = true;
    bool required = true;
    std::string valueName;  // options: the value in the help text
    // Checks a given value: empty when it is good, else the usage message.
    std::function<std::string(const std::string&)> check;
};

TParameter Positional(std::string name, std::string help);
TParameter OptionalPositional(std::string name, std::string help);
TParameter Flag(std::string name, std::string help);
TParameter Option(std::string name, std::string valueName, std::string help);
// The same parameter with a check of its value.
TParameter Checked(TParameter parameter, std::function<std::string(const std::string&)> check);

// The arguments as parsed, by parameter name; for a command that reads its own, all of them.
class TArguments {
public:
    bool Has(std::string_view name) const;
    // The value given, or empty.
    const std::string& Value(std::string_view name) const;
    void Set(std::string name, std::string value);
    const std::vector<std::string>& Unparsed() const { return FUnparsed; }
    void SetUnparsed(std::vector<std::string> arguments) { FUnparsed = std::move(arguments); }

private:
    std::map<std::string, std::string, std::less<>> FValues;
    std::vector<std::string> FUnparsed;
};

struct TCommand {
    std::string name;
    std::string description;
    std::vector<TParameter> parameters;
    // Returns the exit status; errors raise: TUsageError, or anything else for a failure.
    std::function<int(const TArguments&, TCommandIO&)> run;
    // The command reads its own arguments (which may repeat and interleave), help included: run
    // gets them unparsed and reports its own usage errors.
    bool ownArguments = false;
};

// Adds a command to the program; one static instance in the command's own file.
class TCommandRegistration {
public:
    explicit TCommandRegistration(TCommand command);
};

// Every registered command, by name.
const std::vector<TCommand>& Commands();

// Runs the program on its arguments (without the program name) and returns the exit status.
int RunCommandLine(const std::vector<std::string>& arguments, TCommandIO& io);

// Writes the text to io.out; a failed write raises.
void WriteOutput(TCommandIO& io, std::string_view text);

}  // namespace ravelo
