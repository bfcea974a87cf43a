// ravelo convert IN OUT: rewrites a project file, enciphered (.qvl, .epg) or as plain XML (.xml).

#include "cli/command.h"
#include "cli/target_format.h"
#include "files/project_file.h"
#include "files/project_list.h"

namespace ravelo {
namespace {

const TCommandRegistration registration{{
    .name = "convert",
    .description = "Leest IN en schrijft OUT: versleuteld als OUT eindigt op .qvl of .epg, als XML-document "
                   "als OUT eindigt op .xml. Een bestaand OUT wordt pas vervangen als het schrijven gelukt is.",
    .parameters = {Positional("IN", "Het projectbestand dat gelezen wordt"),
                   Checked(Positional("OUT", "Het bestand dat geschreven wordt (.qvl, .epg of .xml)"),
                           CheckTargetFormat)},
    .run =
        [](const TArguments& args, TCommandIO&) {
            WriteProjectFile(*ReadProjectFile(args.Value("IN")), args.Value("OUT"));
            return kExitDone;
        },
}};

}  // namespace
}  // namespace ravelo
