// ravelo report and ravelo compare --csv: the documents of a worked comparison, read back.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli/cmd_compare.h"
#include "cli/comparison_arguments.h"
#include "costs/cost_table.h"
#include "project/comparison.h"
#include "project/comparison_tables.h"
#include "project/open_comparison.h"
#include "project/ravelo_project.h"
#include "support/file_helpers.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the temp directory, named by process id and removed
// afterwards. Run sends stdout to uit.txt and stderr to fout.txt in that folder, so every Run
// overwrites what the previous one left there.
class ReportCommand : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("ravelo-report-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Path(const char* name) const { return (folder / name).string(); }

    // Runs a program line without a display; the exit status.
    int Run(const std::string& line) const {
        // The display variables are unset, so the report has to be made without a display. The
        // line goes to the shell as written, so it can begin with NAME=value assignments such as
        // LC_ALL or PATH that env passes to the program.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + line + " > '" +
                                    Path("uit.txt") + "' 2> '" + Path("fout.txt") + "'";
        const int status = std::system(command.c_str());
        // A run killed by a signal gives -1, which no expected status in these tests matches.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Ravelo() const { return std::string("'") + RAVELO_BINARY_DIR + "/src/ravelo' "; }

    fs::path folder;
};

// A figure as pdftotext reads it back: the no-break space between thousands comes out plain.
std::string AsExtracted(std::string figure) {
    // U+00A0 takes two bytes in UTF-8, hence the length 2 in replace. Each search starts again
    // from the front, which is fine because every replacement removes one match.
    for (size_t at; (at = figure.find("\u00A0")) != std::string::npos;) figure.replace(at, 2, " ");
    return figure;
}

// The comparison the arguments describe, made in-process along the commands' road.
TComparison Worked(const std::vector<std::string>& arguments, TOpenComparison& document) {
    std::ostringstream err;
    // Messages of preparation are collected and dropped. The caller's document stays filled, so
    // its Project() can still be used after the comparison is returned.
    PrepareComparison(document, ParseComparisonArguments(arguments, {}), "test", err);
    return document.Comparison();
}

// The same choices are worked in-process and printed to PDF by the binary. The PDF text must then
// hold the in-process EPC and net cost of each package, the extra cost, the advice heading and a
// numbered footer on every page.
TEST_F(ReportCommand, ThePdfShowsTheComparisonsFiguresOnNumberedPages) {
    const std::vector<std::string> choices = {"--type", "1", "--set", "1:Opwekking=1", "--set", "1:PVSysteemIdx=2"};
    TOpenComparison document;
    const TComparison comparison = Worked(choices, document);
    // With two different EPCs, finding both figures checks two separate values rather than one
    // figure twice.
    ASSERT_NE(comparison.Pakketten[0].EPC, comparison.Pakketten[1].EPC);

    std::string line = Ravelo() + "report";
    for (const std::string& argument : choices) line += " " + argument;
    ASSERT_EQ(Run(line + " --pdf '" + Path("rapport.pdf") + "'"), 0) << test::FileText(Path("fout.txt"));
    // A failing status here is taken to mean pdftotext is not installed. Its "-" output target
    // writes the text to stdout, which Run captures in uit.txt.
    ASSERT_EQ(Run("pdftotext -layout '" + Path("rapport.pdf") + "' -"), 0) << "pdftotext (poppler-utils) ontbreekt";
    const std::string text = test::FileText(Path("uit.txt"));

    EXPECT_NE(text.find("Hoekwoning"), std::string::npos);
    for (int p = 0; p < kPackageCount; ++p) {
        const TPackageResult& result = comparison.Pakketten[size_t(p)];
        // Package 0 is the reference package and takes its costs from Referentie; the other
        // package takes Keuze.
        const TPakketKosten& costs = p == 0 ? comparison.Kosten.Referentie : comparison.Kosten.Keuze;
        // EPC and net cost as on screen: decimal comma, thousands apart by a no-break space.
        for (const std::string& figure :
             {AsExtracted(DutchNumber(result.EPC, 2, true)), AsExtracted(DutchNumber(costs.Netto, 2, true))})
            EXPECT_NE(text.find(figure), std::string::npos) << figure;
    }
    EXPECT_NE(text.find(AsExtracted(DutchNumber(comparison.MeerKosten, 2, true))), std::string::npos);
    // The advice: the best single changes of the choice package.
    EXPECT_NE(text.find("Beste enkele wijzigingen van het keuzepakket"), std::string::npos);

    // pdfinfo overwrites uit.txt, which is why the PDF text was read into text first.
    ASSERT_EQ(Run("pdfinfo '" + Path("rapport.pdf") + "'"), 0);
    // pdfinfo's line "Pages:          5" (std::regex draws a false warning from GCC 12 under the sanitizers).
    const std::string info = test::FileText(Path("uit.txt"));
    const size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos);
    // The label "Pages:" is 6 characters long, and atoi skips the padding spaces after it before
    // reading the digits.
    const int count = std::atoi(info.c_str() + pages + 6);
    EXPECT_EQ(count, 5);
    // Every footer "Pagina n van 5" must occur, and afterwards no footer may number a page beyond
    // the count.
    for (int page = 1; page <= count; ++page) {
        const std::string footer = "Pagina " + std::to_string(page) + " van " + std::to_string(count);
        EXPECT_NE(text.find(footer), std::string::npos) << footer;
    }
    EXPECT_EQ(text.find("Pagina " + std::to_string(count + 1)), std::string::npos);
}

// Under a Dutch locale the numbers read as under any other: "124,30", never "124 ,30".
TEST_F(ReportCommand, NumbersAreTheSameUnderADutchLocale) {
    // The default report is printed under both the C locale and the Dutch locale. Each time its
    // figures must read the same, and no space may stand before a comma anywhere in the text.
    for (const char* locale : {"C.UTF-8", "nl_NL.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_EQ(Run(std::string("LC_ALL=") + locale + " " + Ravelo() + "report --pdf '" + Path("nl.pdf") + "'"), 0)
            << test::FileText(Path("fout.txt"));
        ASSERT_EQ(Run("pdftotext -layout '" + Path("nl.pdf") + "' -"), 0);
        const std::string text = test::FileText(Path("uit.txt"));
        EXPECT_NE(text.find("124,30"), std::string::npos);
        EXPECT_NE(text.find(AsExtracted(DutchNumber(23680.76, 2, true))), std::string::npos);
        EXPECT_EQ(text.find(" ,"), std::string::npos);
    }
}

// Usage errors must end with status 2 and a failed write with status 1. The last case points into
// a folder that was never created, and no case may leave x.pdf behind.
TEST_F(ReportCommand, WrongUsageAndUnwritableFiles) {
    struct TCase {
        std::string Arguments;
        int Status;
        const char* Message;
    };
    const TCase cases[] = {
        {"report", 2, "--pdf OUT ontbreekt"},
        {"report --pdf", 2, "--pdf verwacht een waarde"},
        {"report --pdf ''", 2, "--pdf verwacht een waarde"},
        {"report --pdf a.pdf --pdf b.pdf", 2, "mag maar één keer"},
        {"report --json --pdf '" + Path("x.pdf") + "'", 2, "Onbekende optie --json"},
        {"report --set 1:Bestaatniet=1 --pdf '" + Path("x.pdf") + "'", 2, "onbekende maatregel"},
        {"report --pdf '" + Path("geen-map/x.pdf") + "'", 1, "niet opslaan"},
    };
    for (const TCase& c : cases) {
        // Each case is appended to the quoted binary path, so the shell handles the quotes inside
        // the arguments.
        EXPECT_EQ(Run(Ravelo() + c.Arguments), c.Status) << c.Arguments;
        EXPECT_NE(test::FileText(Path("fout.txt")).find(c.Message), std::string::npos)
            << c.Arguments << "\n" << test::FileText(Path("fout.txt"));
    }
    EXPECT_FALSE(fs::exists(Path("x.pdf")));
}

// The command line links no Qt: `report` runs the report program found beside it, or in
// ../libexec/ravelo as the package installs it, and passes its streams and status on.
TEST_F(ReportCommand, TheCommandLineRunsTheReportProgramOfItsOwnPackage) {
    // ldd must list libc but no Qt library for the command-line binary.
    ASSERT_EQ(Run("ldd " + Ravelo()), 0);
    const std::string libraries = test::FileText(Path("uit.txt"));
    EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;

    ASSERT_EQ(Run(Ravelo() + "report --help"), 0) << test::FileText(Path("fout.txt"));
    const std::string usage = test::FileText(Path("uit.txt"));
    // rfind at position 0 checks that the usage text starts with this line.
    EXPECT_EQ(usage.rfind("Gebruik: ravelo report [FILE]", 0), 0u) << usage;
    EXPECT_NE(usage.find("--pdf OUT"), std::string::npos) << usage;

    // The installed layout: bin/ravelo and libexec/ravelo/ravelo-report.
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "libexec" / "ravelo");
    // Only the binary is copied, while ravelo-report is symlinked under libexec. The copy
    // therefore finds the report program only through ../libexec/ravelo next to its own path.
    fs::copy_file(fs::path(RAVELO_BINARY_DIR) / "src" / "ravelo", folder / "bin" / "ravelo");
    const std::string installed = "'" + Path("bin/ravelo") + "' ";
    fs::create_symlink(fs::path(RAVELO_BINARY_DIR) / "src" / "ravelo-report",
                       folder / "libexec" / "ravelo" / "ravelo-report");
    EXPECT_EQ(Run(installed + "report --help"), 0) << test::FileText(Path("fout.txt"));
    // The installed copy must print the build-tree usage byte for byte.
    EXPECT_EQ(test::FileText(Path("uit.txt")), usage);
    EXPECT_EQ(Run(installed + "report --pdf"), 2);
    EXPECT_NE(test::FileText(Path("fout.txt")).find("--pdf verwacht een waarde"), std::string::npos);

    // Without it the command says what is missing; a report program on PATH is not taken.
    fs::remove(folder / "libexec" / "ravelo" / "ravelo-report");
    // With the link removed, the build folder that does hold ravelo-report is put first on PATH.
    // The command must still fail with status 1, name the missing libexec path and print nothing
    // on stdout.
    EXPECT_EQ(Run("PATH='" + std::string(RAVELO_BINARY_DIR) + "/src':\"$PATH\" " + installed + "report --help"), 1);
    const std::string missing = test::FileText(Path("fout.txt"));
    EXPECT_EQ(missing.rfind("ravelo report: Het programma ravelo-report ontbreekt", 0), 0u) << missing;
    EXPECT_NE(missing.find(Path("libexec/ravelo/ravelo-report")), std::string::npos) << missing;
    EXPECT_TRUE(test::FileText(Path("uit.txt")).empty());
}

// With --csv, compare prints the same screen text as without it. The file written must equal
// WriteComparisonCsv of the tables of the same comparison worked in-process.
TEST_F(ReportCommand, CompareWritesItsTablesAsCsvAndPrintsAsBefore) {
    std::ostringstream plain, withCsv, err;
    ASSERT_EQ(RunCompare({"--set", "1:Opwekking=1"}, plain, err), 0);
    ASSERT_EQ(RunCompare({"--set", "1:Opwekking=1", "--csv", Path("v.csv")}, withCsv, err), 0) << err.str();
    EXPECT_EQ(withCsv.str(), plain.str());

    TOpenComparison document;
    const TComparison comparison = Worked({"--set", "1:Opwekking=1"}, document);
    std::ostringstream expected;
    WriteComparisonCsv(ComparisonTables(document.Project(), comparison).InOrder(), expected);
    const std::string csv = test::FileText(Path("v.csv"));
    EXPECT_EQ(csv, expected.str());
    // The EPC row has semicolon-separated cells, reference first and choice second.
    EXPECT_NE(csv.find("EPC;" + DutchNumber(comparison.Pakketten[0].EPC, 2, false) + ";" +
                       DutchNumber(comparison.Pakketten[1].EPC, 2, false) + ";"),
              std::string::npos);

    std::ostringstream out, err2;
    // A CSV path inside a folder that does not exist is a failed write, giving status 1.
    EXPECT_EQ(RunCompare({"--csv", Path("geen-map/v.csv")}, out, err2), 1);
    EXPECT_NE(err2.str().find("niet opslaan"), std::string::npos) << err2.str();
}

}  // namespace
}  // namespace ravelo
