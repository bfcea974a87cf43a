// ravelo show FILE: the project-list document of any readable project file, as XML.

#include "cli/command.h"
#include "files/project_file.h"
#include "files/project_list.h"

namespace ravelo {
namespace {

const TCommandRegistration registration{{
    .name = "show",
    .description = "Toont het projectdocument van een projectbestand als XML op de standaarduitvoer. Leest "
                   "versleutelde en onversleutelde bestanden met elke extensie; oude dataversies worden bijgewerkt.",
    .parameters = {Positional("FILE", "Het projectbestand")},
    .run =
        [](const TArguments& args, TCommandIO& io) {
            WriteOutput(io, ReadProjectFile(args.Value("FILE"))->SaveToString());
            return kExitDone;
        },
}};

}  // namespace
}  // namespace ravelo
