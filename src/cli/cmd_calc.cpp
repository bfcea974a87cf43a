#include "cli/cmd_calc.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "calc/driver.h"
#include "calc/model_walk.h"
#include "cli/calc_summary.h"
#include "core/errors.h"
#include "files/envelope.h"
#include "files/importer.h"
#include "files/project_list.h"
#include "model/project.h"

namespace ravelo {

namespace {

std::string LowerExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

bool Enciphered(const std::string& output) {
    const std::string ext = LowerExtension(output);
    return ext == ".qvl" || ext == ".epg";
}

}  // namespace

CLI::App* AddCalcCommand(CLI::App& app, TCalcArguments& arguments) {
    CLI::App* calc = app.add_subcommand(
        "calc", "Rekent elk project van IN door en schrijft het document met alle resultaten: naar OUT "
                "(versleuteld als OUT eindigt op .qvl of .epg, als XML-document bij .xml) of, zonder OUT, "
                "als XML op de standaarduitvoer.");
    calc->add_option("IN", arguments.input, "Het projectbestand dat gelezen wordt")->required();
    CLI::Option* doel = calc->add_option("OUT", arguments.output, "Het bestand dat geschreven wordt (.qvl, .epg of .xml)")
        ->check([](const std::string& output) -> std::string {
            if (Enciphered(output) || LowerExtension(output) == ".xml") return {};
            return "Onbekend doelformaat " + output + ": gebruik .qvl, .epg of .xml.";
        });
    CLI::Option* summary =
        calc->add_flag("--summary", arguments.summary,
                       "Per project een regel met naam, EPC, EPTot, EPadmTot en de jaartotalen van QHnd en QCnd "
                       "(MJ), in vaste kolommen, in plaats van het document");
    calc->add_flag("--json", arguments.json, "Dezelfde regels als JSON-objecten, een per regel")
        ->excludes(doel);
    summary->excludes(doel);
    return calc;
}

void RunCalc(const TCalcArguments& arguments) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(arguments.input, ec))
        throw EEpgError("Kan " + arguments.input + " niet openen: geen bestand.");
    std::unique_ptr<TEpgImporter> importer = CreateFromFile(arguments.input);
    if (!importer)
        throw EEpgImportError("Kan dit project niet lezen: " + arguments.input + " is geen projectbestand.");
    const std::unique_ptr<TEPGProjectenLijst> list = importer->TakeProjects();

    for (TProjectData& project : Items(*list)) RekenProject(project);

    if (arguments.summary || arguments.json) {
        WriteCalcSummary(*list, std::cout, arguments.json);
        std::cout.flush();
        if (!std::cout) throw EEpgError("Kan de samenvatting niet naar de standaarduitvoer schrijven.");
        return;
    }
    const std::string document = list->SaveToString();
    if (arguments.output.empty()) {
        std::cout.write(document.data(), std::streamsize(document.size()));
        std::cout.flush();
        if (!std::cout) throw EEpgError("Kan het document niet naar de standaarduitvoer schrijven.");
        return;
    }
    std::istringstream in(document);
    if (Enciphered(arguments.output))
        SaveProjectFile(arguments.output, in);
    else
        WriteFileSafely(arguments.output, [&](std::ostream& out) { out << in.rdbuf(); });
}

}  // namespace ravelo
