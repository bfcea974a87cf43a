// ravelo report [FILE] [--type N] [--set ...] [--value ...] [--geo ...] --pdf OUT
// The report is painted with Qt's GUI libraries, which the command line does not link: the
// command hands its arguments to the report program of the package (ravelo-report), which reads
// them with the parser of the other comparison commands, and passes on what it writes and its
// exit status.

#include <cstring>

#include "cli/child_program.h"
#include "cli/command.h"
#include "core/program_info.h"

namespace ravelo {

namespace {

const TCommandRegistration registration{{
    .name = "report",
    .description = "Schrijft het rapport van de vergelijking als PDF (ravelo report --help).",
    .parameters = {},
    .run =
        [](const TArguments& args, TCommandIO& io) {
            try {
                // Beside this executable, never through PATH: the report of this very program.
                const std::filesystem::path program =
                    FindHelperProgram(ExecutablePath().parent_path(), "ravelo-report");
                const TChildEnd end = RunChildProgram(program, args.Unparsed(), io.out, io.err);
                // Ended by a signal (a file size limit, a kill): said, and the status a shell
                // gives such a program, as if the report had been written in this process.
                if (end.Signal)
                    io.err << "ravelo report: " << program.string() << " is afgebroken (signaal " << end.Signal << ": "
                           << strsignal(end.Signal) << ").\n";
                return end.Status;
            } catch (const std::exception& e) {
                io.err << "ravelo report: " << e.what() << "\n";
                return kExitFailed;
            }
        },
    .ownArguments = true,
}};

}  // namespace

}  // namespace ravelo
