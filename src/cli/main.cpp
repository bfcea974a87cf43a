// ravelo: the command line of the project files.
//   ravelo show FILE        the project-list document of any readable project file, as XML
//   ravelo convert IN OUT   rewrites a project file: enciphered (.qvl, .epg) or plain XML (.xml)
//   ravelo calc IN [OUT]    calculates every project and writes the document with its results
//   ravelo kv ...           the quality-declarations database: status, check, update, document CODE
//   ravelo compare ...      compares the reference package with the choice package of a dwelling
//   ravelo options          the measures, options and names that compare knows
// Exit status: 0 done, 1 unreadable input or failed write, 2 wrong usage.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cmd_calc.h"
#include "cli/cmd_kv.h"
#include "cli/cmd_compare.h"
#include "cli/cmd_options.h"
#include "cli/text_table.h"
#include "files/envelope.h"
#include "files/importer.h"
#include "files/project_list.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr int kExitUnreadable = 1;
constexpr int kExitUsage = 2;

class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string LowerExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

std::unique_ptr<TEPGProjectenLijst> ReadProjectFile(const std::string& filename) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filename, ec))
        throw EEpgError("Kan " + filename + " niet openen: geen bestand.");
    std::unique_ptr<TEpgImporter> importer = CreateFromFile(filename);
    if (!importer) throw EEpgImportError("Kan dit project niet lezen: " + filename + " is geen projectbestand.");
    return importer->TakeProjects();
}

void Show(const std::string& filename) {
    const std::unique_ptr<TEPGProjectenLijst> list = ReadProjectFile(filename);
    const std::string document = list->SaveToString();
    std::cout.write(document.data(), std::streamsize(document.size()));
    std::cout.flush();
    if (!std::cout) throw EEpgError("Kan het document niet naar de standaarduitvoer schrijven.");
}

void Convert(const std::string& input, const std::string& output) {
    const std::string ext = LowerExtension(output);
    const bool enciphered = ext == ".qvl" || ext == ".epg";
    if (!enciphered && ext != ".xml")
        throw TUsageError("Onbekend doelformaat " + output + ": gebruik .qvl, .epg of .xml.");
    const std::unique_ptr<TEPGProjectenLijst> list = ReadProjectFile(input);
    std::istringstream document(list->SaveToString());
    if (enciphered)
        SaveProjectFile(output, document);
    else
        WriteFileSafely(output, [&](std::ostream& out) { out << document.rdbuf(); });
}

int Run(int argc, char** argv) {
    // These commands read their own arguments, which may repeat and interleave.
    if (argc >= 2 && (std::string_view(argv[1]) == "compare" || std::string_view(argv[1]) == "options")) {
        const std::vector<std::string> arguments(argv + 2, argv + argc);
        return std::string_view(argv[1]) == "compare" ? RunCompare(arguments, std::cout, std::cerr)
                                                      : RunOptions(arguments, std::cout, std::cerr);
    }

    CLI::App app{"Ravelo: projectbestanden lezen, tonen en omzetten.", "ravelo"};
    app.require_subcommand(1);
    app.footer(
        "De sleutel van versleutelde projectbestanden kan worden vervangen met de omgevingsvariabele\n"
        "RAVELO_PROJECT_KEY (16 hexadecimale cijfers).\n"
        "Afsluitstatus: 0 gelukt, 1 onleesbare invoer of mislukt schrijven, 2 verkeerd gebruik.");

    std::string showFile;
    CLI::App* show = app.add_subcommand(
        "show", "Toont het projectdocument van een projectbestand als XML op de standaarduitvoer. Leest "
                "versleutelde en onversleutelde bestanden met elke extensie; oude dataversies worden bijgewerkt.");
    show->add_option("FILE", showFile, "Het projectbestand")->required();

    std::string input, output;
    CLI::App* convert = app.add_subcommand(
        "convert", "Leest IN en schrijft OUT: versleuteld als OUT eindigt op .qvl of .epg, als XML-document "
                   "als OUT eindigt op .xml. Een bestaand OUT wordt pas vervangen als het schrijven gelukt is.");
    convert->add_option("IN", input, "Het projectbestand dat gelezen wordt")->required();
    convert->add_option("OUT", output, "Het bestand dat geschreven wordt (.qvl, .epg of .xml)")->required();

    TCalcArguments calcArguments;
    CLI::App* calc = AddCalcCommand(app, calcArguments);
    TKvArguments kvArguments;
    CLI::App* kv = AddKvCommand(app, kvArguments);

    // Listed for the help text; Run hands them their arguments before this parser sees them.
    app.add_subcommand("compare", "Vergelijkt het referentiepakket met het keuzepakket van een woning "
                                  "(ravelo compare --help).");
    app.add_subcommand("options", "Toont de woningtypen, maatregelen en opties die compare kent.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "ravelo: " << OneLine(e.what()) << " (zie ravelo --help)\n";
        return kExitUsage;
    }

    try {
        ProjectFileKey();  // a malformed key setting is reported as such, before any file is read
        if (show->parsed())
            Show(showFile);
        else if (calc->parsed())
            RunCalc(calcArguments);
        else if (kv->parsed())
            return RunKv(kvArguments, std::cout, std::cerr);
        else
            Convert(input, output);
        return 0;
    } catch (const TUsageError& e) {
        std::cerr << "ravelo: " << e.what() << " (zie ravelo --help)\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        std::cerr << "ravelo: " << OneLine(e.what()) << "\n";
        return kExitUnreadable;
    }
}

}  // namespace
}  // namespace ravelo

int main(int argc, char** argv) { return ravelo::Run(argc, argv); }
