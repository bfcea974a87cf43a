// Figures and files that never mislead: a package without heated area, a cost table that is not
// whole and an output file that cannot be written are said as such by every comparison command,
// with an exit status that says it too; no old file is lost.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cmd_compare.h"
#include "cli/cmd_optimise.h"
#include "cli/cmd_whatif.h"
#include "project/ravelo_project.h"
#include "support/command_run.h"
#include "support/file_helpers.h"
#include "support/test_environment.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class NeverMislead : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("ravelo-mislead-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Path(const char* name) const { return (folder / name).string(); }

    // The program itself, for the report and for what only a process shows; the exit status.
    int Run(const std::string& line) const {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash -c \"" + line + "\" > '" +
                                    Path("uit.txt") + "' 2> '" + Path("fout.txt") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string Ravelo() const { return std::string("'") + RAVELO_BINARY_DIR + "/src/ravelo' "; }
    std::string Err() const { return test::FileText(Path("fout.txt")); }

    // The cells after the caption on the line of a text table that begins with it.
    static std::vector<std::string> Cells(const std::string& text, const std::string& caption) {
        for (size_t at = text.find(caption); at != std::string::npos; at = text.find(caption, at + 1)) {
            if (at > 0 && text[at - 1] != '\n') continue;
            const std::string line = text.substr(at, text.find('\n', at) - at);
            if (line.size() <= caption.size() + 1 || line.compare(caption.size(), 2, "  ") != 0) continue;
            std::istringstream rest(line.substr(caption.size()));
            std::vector<std::string> cells;
            for (std::string cell; rest >> cell;) cells.push_back(cell);
            return cells;
        }
        return {};
    }

    fs::path folder;
};

// A dwelling without heated area has no EPC: no command takes an area of 0, and of a file that
// holds one compare says so beside "--", the commands whose answer is made of EPCs refuse, all in
// the same words.
TEST_F(NeverMislead, NoHeatedAreaIsSaidByEveryCommand) {
    for (test::TCommandFunction command : {RunCompare, RunWhatIf, RunOptimise}) {
        const test::TCommandResult refused = test::RunInProcess(command, {"--geo", "GebruiksOpp=0"});
        EXPECT_EQ(refused.Status, 2);
        EXPECT_NE(refused.Err.find("groter zijn dan 0"), std::string::npos) << refused.Err;
    }
    TRaveloProject empty;
    empty.Initialize();
    for (int p = 0; p < kPackageCount; ++p) empty.SetGebruiksOpp(p, 0);
    empty.SetProjectFile(Path("leeg.qvl"));
    empty.SaveToFile();
    const std::string said = "geen verwarmde gebruiksoppervlakte";
    const std::vector<std::string> noArea = {Path("leeg.qvl")};
    const test::TCommandResult compared = test::RunInProcess(RunCompare, noArea);
    EXPECT_EQ(compared.Status, 0);
    EXPECT_NE(compared.Err.find(said), std::string::npos) << compared.Err;
    EXPECT_EQ(Cells(compared.Out, "EPC"), (std::vector<std::string>{"--", "--"})) << compared.Out;
    std::vector<std::string> asJson = noArea;
    asJson.push_back("--json");
    EXPECT_EQ(json::parse(test::RunInProcess(RunCompare, asJson).Out)["pakketten"][1]["doorgerekend"], false);

    for (test::TCommandFunction refusing : {RunWhatIf, RunOptimise}) {
        const test::TCommandResult result = test::RunInProcess(refusing, noArea);
        EXPECT_EQ(result.Status, 1);
        EXPECT_NE(result.Err.find(said), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
    EXPECT_EQ(Run(Ravelo() + "report '" + Path("leeg.qvl") + "' --pdf '" + Path("r.pdf") + "'"), 1);
    EXPECT_NE(Err().find(said), std::string::npos) << Err();
    EXPECT_FALSE(fs::exists(Path("r.pdf")));
}

// Without a whole cost table the amounts are no prices: compare and whatif say so where the
// amounts would be, optimise (whose answer is only about cost) refuses.
TEST_F(NeverMislead, AmountsWithoutAWholeCostTableAreNoPrices) {
    std::ofstream(Path("kapot.csv")) << "100,00;200,00;300,00;400,00;500,00;600,00;gevel\n1,00;x;3;4;5;6;kapot\n";
    for (const std::string& table : {Path("bestaat-niet.csv"), Path("kapot.csv")}) {
        SCOPED_TRACE(table);
        const test::TScopedEnvironment costTable("RAVELO_KOSTEN_CSV", table);
        const test::TCommandResult compared = test::RunInProcess(RunCompare, {});
        EXPECT_EQ(compared.Status, 0);
        EXPECT_NE(compared.Out.find("de kostentabel is niet volledig"), std::string::npos);
        EXPECT_EQ(Cells(compared.Out, "Kosten netto, incl. subsidie en BTW"), (std::vector<std::string>{"--", "--", "--"}))
            << compared.Out;
        EXPECT_EQ(json::parse(test::RunInProcess(RunCompare, {"--json"}).Out)["kostentabelVolledig"], false);

        const test::TCommandResult whatIf = test::RunInProcess(RunWhatIf, {"--best", "1"});
        EXPECT_EQ(whatIf.Status, 0);
        EXPECT_NE(whatIf.Out.find("kosten netto € --"), std::string::npos) << whatIf.Out;
        EXPECT_NE(whatIf.Out.find("zonder prijzen is niets af te wegen"), std::string::npos);

        const test::TCommandResult optimised = test::RunInProcess(RunOptimise, {"--vary", "RcGevelIdx"});
        EXPECT_EQ(optimised.Status, 1);
        EXPECT_NE(optimised.Err.find("Zonder prijzen valt er niets te optimaliseren"), std::string::npos) << optimised.Err;
        EXPECT_EQ(optimised.Out, "");
    }
}

// Every output goes through a temporary file: a write that fails (a full device, a file-size
// limit, a folder that is not there) exits non-zero and leaves the old file as it was; an
// output over the project it was made from, or without a name, is wrong usage.
TEST_F(NeverMislead, AnOutputThatCannotBeWrittenLeavesTheOldFile) {
    ASSERT_EQ(test::RunInProcess(RunCompare, {"--save", Path("p.qvl")}).Status, 0);
    const std::string project = test::FileText(Path("p.qvl"));
    std::ofstream(Path("oud.pdf")) << "%PDF oud rapport";
    std::ofstream(Path("oud.csv")) << "oude tabel";
    struct TCase {
        std::string Line;
        int Status;
        const char* Said;
        const char* Kept;
    };
    const std::string input = "'" + Path("p.qvl") + "' ";
    const TCase cases[] = {
        {"ulimit -f 1; " + Ravelo() + "report --type 4 --pdf '" + Path("oud.pdf") + "'", 128 + SIGXFSZ, "", "oud.pdf"},
        {"ulimit -f 1; " + Ravelo() + "compare --type 4 --csv '" + Path("oud.csv") + "'", 128 + SIGXFSZ, "", "oud.csv"},
        {Ravelo() + "report --pdf /dev/full", 1, "geen gewoon bestand", "oud.pdf"},
        {Ravelo() + "compare " + input + "--csv " + input, 2, "het projectbestand zelf", "p.qvl"},
        {Ravelo() + "report " + input + "--pdf " + input, 2, "het projectbestand zelf", "p.qvl"},
        {Ravelo() + "compare --csv ''", 2, "--csv verwacht een waarde", "oud.csv"},
        {Ravelo() + "compare --csv '" + Path("p.xml") + "' --save '" + Path("p.xml") + "'", 2, "hetzelfde bestand", "oud.csv"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        const std::string before = test::FileText(Path(c.Kept));
        EXPECT_EQ(Run(c.Line), c.Status) << Err();
        EXPECT_NE(Err().find(c.Said), std::string::npos) << Err();
        EXPECT_EQ(test::FileText(Path(c.Kept)), before);
    }
    EXPECT_EQ(test::FileText(Path("p.qvl")), project);
}

}  // namespace
}  // namespace ravelo
