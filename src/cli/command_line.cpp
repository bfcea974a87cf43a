// The parser of the command line: the one place that knows CLI11.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <deque>
#include <exception>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "cli/command.h"
#include "cli/text_table.h"
#include "core/errors.h"
#include "files/envelope.h"

namespace ravelo {

namespace {

// A function-local static, so registrations made by static objects in other files find the vector
// constructed whatever order the files are initialised in.
std::vector<TCommand>& Registry() {
    static std::vector<TCommand> commands;
    return commands;
}

// A command's parameters on its subcommand, with the strings they are parsed into.
struct TParsedCommand {
    // Filled by Define and read back by Arguments after parsing; the RunParsed deque keeps each
    // instance at a fixed address because CLI11 holds pointers into it.
    const TCommand* command = nullptr;
    CLI::App* app = nullptr;
    std::vector<std::pair<const TParameter*, CLI::Option*>> options;
    // Deques, because CLI11 binds each option to the address of its string or bool, and
    // emplace_back on a deque never moves earlier elements; a vector could move them and leave
    // CLI11 writing into freed memory.
    std::deque<std::string> values;
    std::deque<bool> flags;

    // Walks the options in the order Define added them, moving one string forward for each option
    // with a value and one bool for each flag; that lockstep is what pairs each option with its
    // storage. A flag is set, with an empty value, only when given and true.
    TArguments Arguments() const {
        TArguments arguments;
        auto value = values.begin();
        auto flag = flags.begin();
        for (const auto& [parameter, option] : options) {
            const bool given = option->count() > 0;
            if (parameter->takesValue) {
                if (given) arguments.Set(parameter->name, *value);
                ++value;
            } else {
                if (given && *flag) arguments.Set(parameter->name, {});
                ++flag;
            }
        }
        return arguments;
    }
};

// Adds the command as a subcommand and binds each parameter to new storage in `parsed`; the
// entries of `parsed.options` follow the order of `command.parameters`.
void Define(CLI::App& app, const TCommand& command, TParsedCommand& parsed) {
    parsed.command = &command;
    parsed.app = app.add_subcommand(command.name, command.description);
    parsed.app->group("Opdrachten");
    if (parsed.app->get_help_ptr()) parsed.app->get_help_ptr()->group("Opties");
    // Such commands are run before CLI11 parses anything, so their subcommand only puts them in
    // the help list.
    if (command.ownArguments) return;  // listed for the help text only
    for (const TParameter& parameter : command.parameters) {
        CLI::Option* option;
        if (parameter.takesValue) {
            option = parsed.app->add_option(parameter.name, parsed.values.emplace_back(), parameter.help);
            option->type_name(parameter.valueName);  // not CLI11's "TEXT"
        } else {
            option = parsed.app->add_flag(parameter.name, parsed.flags.emplace_back(), parameter.help);
        }
        // Names starting with '-' are options and go under "Opties"; positionals keep CLI11's own
        // group.
        if (parameter.name.rfind('-', 0) == 0) option->group("Opties");
        if (parameter.required) option->required();
        if (parameter.check) option->check(parameter.check);
        parsed.options.emplace_back(&parameter, option);
    }
}

// The parser's usual complaints in the program's language; others pass as they are.
std::string DutchParseError(std::string text) {
    // Each phrase is replaced where it first occurs; text matching no phrase passes unchanged.
    static constexpr std::pair<std::string_view, std::string_view> kPhrases[] = {
        {"The following arguments were not expected: ", "Onverwachte argumenten: "},
        {"The following argument was not expected: ", "Onverwacht argument: "},
        {" is required", " ontbreekt"},
    };
    for (const auto& [english, dutch] : kPhrases)
        if (const size_t at = text.find(english); at != std::string::npos) text.replace(at, english.size(), dutch);
    // "--x: At Most 1 required but received 2": an option given twice.
    if (const size_t at = text.find("At Most 1 required but received"); at != std::string::npos)
        text.replace(at, std::string::npos, "mag maar één keer worden gegeven.");
    return text;
}

}  // namespace

// Required, takes a value, no check; the other builders start from this and change one or two
// fields.
TParameter Positional(std::string name, std::string help) {
    TParameter parameter;
    parameter.name = std::move(name);
    parameter.help = std::move(help);
    return parameter;
}

TParameter OptionalPositional(std::string name, std::string help) {
    TParameter parameter = Positional(std::move(name), std::move(help));
    parameter.required = false;
    return parameter;
}

// An optional parameter that takes no value, so Define binds it with add_flag to a bool.
TParameter Flag(std::string name, std::string help) {
    TParameter parameter = OptionalPositional(std::move(name), std::move(help));
    parameter.takesValue = false;
    return parameter;
}

TParameter Option(std::string name, std::string valueName, std::string help) {
    TParameter parameter = OptionalPositional(std::move(name), std::move(help));
    parameter.valueName = std::move(valueName);
    return parameter;
}

TParameter Checked(TParameter parameter, std::function<std::string(const std::string&)> check) {
    parameter.check = std::move(check);
    return parameter;
}

bool TArguments::Has(std::string_view name) const { return FValues.find(name) != FValues.end(); }

// Returns a reference to a static empty string when the name is absent, so the result stays valid
// after the call.
const std::string& TArguments::Value(std::string_view name) const {
    static const std::string none;
    const auto it = FValues.find(name);
    return it == FValues.end() ? none : it->second;
}

// A repeated name overwrites the earlier value.
void TArguments::Set(std::string name, std::string value) { FValues[std::move(name)] = std::move(value); }

// upper_bound keeps the registry sorted by name, and a name registered twice goes after the one
// already there, so help and the bare-call list show commands alphabetically.
TCommandRegistration::TCommandRegistration(TCommand command) {
    auto& commands = Registry();
    commands.insert(std::upper_bound(commands.begin(), commands.end(), command,
                                     [](const TCommand& a, const TCommand& b) { return a.name < b.name; }),
                    std::move(command));
}

const std::vector<TCommand>& Commands() { return Registry(); }

// The flush makes the write reach the stream's device now, so a failure shows up in the stream
// state checked next instead of being lost in a buffer.
void WriteOutput(TCommandIO& io, std::string_view text) {
    io.out.write(text.data(), std::streamsize(text.size()));
    io.out.flush();
    if (!io.out) throw EEpgError("Kan het document niet naar de standaarduitvoer schrijven.");
}

namespace {

// Two paths: a command with ownArguments gets everything after its name unparsed and reports its
// own errors; every other command goes through CLI11. A usage error becomes exit 2 and any other
// exception exit 1.
int RunParsed(const std::vector<std::string>& arguments, TCommandIO& io) {
    if (arguments.empty()) {
        // What a newcomer types first: name the commands rather than the parser's English.
        io.err << "ravelo: geef een opdracht:";
        for (const TCommand& command : Commands()) io.err << " " << command.name;
        io.err << " (zie ravelo --help)\n";
        return kExitUsage;
    }
    if (!arguments.empty())
        for (const TCommand& command : Commands())
            if (command.ownArguments && command.name == arguments.front()) {
                TArguments unparsed;
                unparsed.SetUnparsed({arguments.begin() + 1, arguments.end()});
                try {
                    return command.run(unparsed, io);
                } catch (const std::exception& e) {
                    io.err << "ravelo: " << OneLine(e.what()) << "\n";
                    return kExitFailed;
                }
            }

    CLI::App app{"Ravelo: projectbestanden lezen, tonen, omzetten en doorrekenen.", "ravelo"};
    // The help in Dutch, like every other text of the program.
    app.set_help_flag("-h,--help", "Toont deze hulptekst");
    app.get_help_ptr()->group("Opties");
    for (const auto& [label, dutch] : {std::pair{"Usage", "Gebruik"}, {"OPTIONS", "OPTIES"}, {"SUBCOMMAND", "OPDRACHT"},
                                       {"Positionals", "Argumenten"}, {"REQUIRED", "VERPLICHT"}})
        app.get_formatter()->label(label, dutch);
    // Exactly one subcommand, so after a successful parse one TParsedCommand is marked parsed.
    app.require_subcommand(1);
    app.footer(
        "De sleutel van versleutelde projectbestanden kan worden vervangen met de omgevingsvariabele\n"
        "RAVELO_PROJECT_KEY (16 hexadecimale cijfers).\n"
        "Afsluitstatus: 0 gelukt, 1 onleesbare invoer of mislukt schrijven, 2 verkeerd gebruik.");
    std::deque<TParsedCommand> parsed;
    // The deque keeps each TParsedCommand in place while more are added, since Define hands its
    // storage addresses to CLI11.
    for (const TCommand& command : Commands()) Define(app, command, parsed.emplace_back());

    try {
        // CLI11 takes the arguments last to first.
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp& e) {
        // app.exit prints the help to io.out and returns CLI11's status for it.
        return app.exit(e, io.out, io.err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, io.out, io.err);
    } catch (const CLI::ParseError& e) {
        // Parse errors come before any command runs, so nothing has been read or written yet.
        io.err << "ravelo: " << OneLine(DutchParseError(e.what())) << " (zie ravelo --help)\n";
        return kExitUsage;
    }

    try {
        ProjectFileKey();  // a malformed key setting is reported as such, before any file is read
        for (const TParsedCommand& command : parsed)
            if (command.app->parsed()) return command.command->run(command.Arguments(), io);
        return kExitUsage;  // require_subcommand leaves no other way
    } catch (const TUsageError& e) {
        io.err << "ravelo: " << e.what() << " (zie ravelo --help)\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        io.err << "ravelo: " << OneLine(e.what()) << "\n";
        return kExitFailed;
    }
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& arguments, TCommandIO& io) {
    int status = RunParsed(arguments, io);
    // Output that did not reach its file (a full disk, a device that refuses it) is a failed
    // command, even when the command itself got no error.
    io.out.flush();
    // Only a success is turned into a failure here; a command that already failed keeps its own
    // status.
    if (!io.out && status == kExitDone) {
        io.err << "ravelo: de uitvoer kan niet worden weggeschreven (standaarduitvoer).\n";
        status = kExitFailed;
    }
    io.err.flush();
    // A failing error stream cannot carry a message, so only the status reports it.
    if (!io.err) status = kExitFailed;
    return status;
}

}  // namespace ravelo
