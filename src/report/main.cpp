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

#include "cli/cmd_compare.h"
#include "cli/command.h"
#include "core/program_info.h"
#include "core/user_messages.h"
#include "costs/cost_table.h"
#include "project/comparison.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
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
    std::vector<std::string> rest;
    std::string pdf;
    try {
        for (size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            if (argument == "--help" || argument == "-h") {
                out << kUsage;
                return kExitDone;
            }
            if (argument == "--pdf" || argument.rfind("--pdf=", 0) == 0) {
                if (!pdf.empty()) throw TUsageError("--pdf: mag maar één keer worden gegeven.");
                if (argument != "--pdf")
                    pdf = argument.substr(6);
                else if (i + 1 < arguments.size())
                    pdf = arguments[++i];
                if (pdf.empty()) throw TUsageError("--pdf verwacht een bestandsnaam.");
            } else {
                rest.push_back(argument);
            }
        }
        if (pdf.empty()) throw TUsageError("--pdf OUT ontbreekt.");
    } catch (const TUsageError& e) {
        err << "ravelo report: " << e.what() << " (zie ravelo report --help)\n";
        return kExitUsage;
    }

    TStreamMessages messages(err);
    TRaveloProject project;
    project.SetMessages(&messages);
    TCostManager costs;
    try {
        PrepareComparison(rest, project, costs, err);
        const TComparison comparison = Compare(project, costs);
        const auto qt = StartQt();
        const TReportData data{project, comparison, QString::fromStdString(RunningProgram().VersionText),
                               QDate::currentDate(), &costs};
        if (!WriteReportPdf(QString::fromStdString(pdf), data)) {
            err << "ravelo report: Kan " << pdf << " niet schrijven.\n";
            return kExitFailed;
        }
    } catch (const TUsageError& e) {
        err << "ravelo report: " << e.what() << " (zie ravelo report --help)\n";
        return kExitUsage;
    } catch (const EChoiceError& e) {
        err << "ravelo report: " << e.what() << "\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        err << "ravelo report: " << e.what() << "\n";
        return kExitFailed;
    }
    return kExitDone;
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
