// ravelo-report [FILE] [--type N] [--set ...] [--value ...] [--geo ...] --pdf OUT
// The program behind `ravelo report`: the comparison's printed report as a PDF, made as the
// desktop program makes it, without a display. A program of its own so that the command line
// does not load Qt's GUI libraries for every command; it reads the arguments as the other
// comparison commands do, and speaks as `ravelo report`, the command the user typed.

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>

#include "cli/command.h"
#include "cli/comparison_arguments.h"
#include "core/program_info.h"
#include "core/errors.h"
#include "project/open_comparison.h"
#include "report/report.h"

namespace ravelo {

namespace {

const char* const kUsage =
    "Gebruik: ravelo report [FILE] [--type N] [--set PKG:KEY=INDEX ...] [--value PKG:KEY=NUMBER ...]\n"
    "                       [--geo NAME=NUMBER ...] --pdf OUT\n"
    "\n"
    "Schrijft het rapport van de vergelijking als PDF (A4), zoals het bureaubladprogramma het afdrukt.\n"
    "FILE, --type, --set, --value en --geo werken als bij ravelo compare (zie ravelo compare --help).\n"
    "Afsluitstatus: 0 gelukt, 1 onleesbare invoer of mislukt schrijven, 2 verkeerd gebruik.\n";

// The charts and pictures are widgets, drawn offscreen: a document needs no display, and a
// display that is set but cannot be reached would stop the command.
std::unique_ptr<QApplication> StartQt() {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ravelo-report";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

int RunReport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    TComparisonArguments parsed;
    std::string pdf;
    return RunComparisonCommand(
        "report", kUsage, out, err,
        [&] {
            parsed = ParseComparisonArguments(arguments, {ValueOption("--pdf", [&pdf](const std::string& value) { pdf = value; })});
            if (pdf.empty() && !parsed.Help) throw TUsageError("--pdf OUT ontbreekt.");
            return parsed;
        },
        [&](TOpenComparison& document) {
            RefuseOverwritingInput(parsed, pdf, "--pdf");
            RequireCalculated(document);
            const TReportData data = ReportData(document, QString::fromStdString(RunningProgram().VersionText), QDate::currentDate());
            const auto qt = StartQt();
            WriteReportPdf(QString::fromStdString(pdf), data);
        });
}

}  // namespace

}  // namespace ravelo

int main(int argc, char** argv) {
    try {
        return ravelo::RunReport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "ravelo report: " << e.what() << "\n";
        return ravelo::kExitFailed;
    }
}
