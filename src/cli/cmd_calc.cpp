// ravelo calc IN [OUT]: calculates every project of IN and writes the document with all results,
// to OUT (enciphered for .qvl and .epg, XML for .xml) or as XML on standard output.
// ravelo calc --summary IN, --json IN: one line per project on standard output instead.

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "calc/driver.h"
#include "calc/model_walk.h"
#include "cli/calc_summary.h"
#include "cli/command.h"
#include "cli/target_format.h"
#include "core/errors.h"
#include "files/project_file.h"
#include "files/project_list.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Validates the --stop-after value: an empty string means StapNummer knows the name (it gives a
// number above 0); any other text is the message that rejects it.
std::string CheckStep(const std::string& name) {
    return StapNummer(name) > 0 ? std::string() : "Geen rekenstap heet " + name + ".";
}

// --summary and --json both choose the one-line-per-project output, and --json only changes its
// form. OUT is refused with either, because nothing would write the document.
int Calc(const TArguments& args, TCommandIO& io) {
    const bool summary = args.Has("--summary") || args.Has("--json");
    if (summary && args.Has("OUT"))
        throw TUsageError(std::string(args.Has("--json") ? "--json" : "--summary") + " schrijft geen document naar OUT.");
    RekenOpties opties;
    if (args.Has("--stop-after")) opties.TotEnMet(args.Value("--stop-after"));
    // The hook runs after each step and writes to standard error, so standard output stays the
    // document or the summary. For example, step 3 named RekenTransmissie taking 1.5 ms prints "
    // 3", the name padded to 34 columns, then "     1.500 ms".
    if (args.Has("--times"))
        opties.naStap = [&io](int stap, std::string_view naam, std::chrono::nanoseconds duur) {
            char line[96];
            std::snprintf(line, sizeof line, "%2d %-34.*s %10.3f ms\n", stap, int(naam.size()), naam.data(),
                          std::chrono::duration<double, std::milli>(duur).count());
            io.err << line;
        };

    const auto projects = ReadProjectFile(args.Value("IN"));
    // Projects are calculated in place; the warning loop and every output branch below read these
    // calculated projects.
    RekenProjecten(*projects, opties);
    // A valid project all the same; only its figures must not pass for a result.
    for (const TProjectData& project : Items(*projects))
        if (!HeeftVerwarmdeOppervlakte(project))
            io.err << "ravelo calc: " << project.Omschrijving
                   << ": geen verwarmde gebruiksoppervlakte; niet doorgerekend, de EPC 0 is geen uitkomst.\n";
    // The stream is flushed and then tested so that a failed write raises an error instead of
    // ending with kExitDone.
    if (summary) {
        WriteCalcSummary(*projects, io.out, args.Has("--json"));
        io.out.flush();
        if (!io.out) throw EEpgError("Kan de samenvatting niet naar de standaarduitvoer schrijven.");
    } else if (args.Has("OUT")) {
        WriteProjectFile(*projects, args.Value("OUT"));
    } else {
        // Without OUT, the whole document is serialised to XML text and handed to WriteOutput.
        WriteOutput(io, projects->SaveToString());
    }
    return kExitDone;
}

// Registers the command's name, help text, parameters and entry point. Checked attaches
// CheckTargetFormat to OUT and CheckStep to --stop-after, so a bad value is rejected as a usage
// error.
const TCommandRegistration registration{{
    .name = "calc",
    .description = "Rekent elk project van IN door en schrijft het document met alle resultaten: naar OUT "
                   "(versleuteld als OUT eindigt op .qvl of .epg, als XML-document bij .xml) of, zonder OUT, "
                   "als XML op de standaarduitvoer.",
    .parameters = {Positional("IN", "Het projectbestand dat gelezen wordt"),
                   Checked(OptionalPositional("OUT", "Het bestand dat geschreven wordt (.qvl, .epg of .xml)"),
                           CheckTargetFormat),
                   Flag("--summary",
                        "Per project een regel met naam, EPC, EPTot, EPadmTot en de jaartotalen van QHnd en QCnd "
                        "(MJ), in vaste kolommen, in plaats van het document"),
                   Flag("--json", "Dezelfde regels als JSON-objecten, een per regel"),
                   Checked(Option("--stop-after", "STAP",
                                  "Stopt na de rekenstap met deze naam (bijvoorbeeld RekenTransmissie)"),
                           CheckStep),
                   Flag("--times", "Schrijft de rekentijd van elke stap naar de standaardfout")},
    .run = Calc,
}};

}  // namespace
}  // namespace ravelo
