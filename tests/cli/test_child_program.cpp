// A program of the package run by a command: its arguments as given, both of its streams, its exit
// status; where the command line finds it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/child_program.h"
#include "core/errors.h"
#include "support/file_helpers.h"
#include "support/test_environment.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// The results of one child run; -1 marks fields not yet filled.
struct TChildRun {
    int Status = -1;
    int Signal = -1;
    std::string Out, Err;
};

// The test's own scripts go through /bin/sh; RunChildProgram itself never starts a shell.
TChildRun RunShell(const std::string& script, const std::vector<std::string>& extra = {}) {
    // With sh -c, the word after the script ("sh") becomes $0, so the extra arguments become $1
    // onward and reach "$@" in the script.
    std::vector<std::string> arguments = {"-c", script, "sh"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    TChildRun run;
    // The child's output and error are written into the two string streams; the returned end gives
    // its status and signal.
    const TChildEnd end = RunChildProgram("/bin/sh", arguments, out, err);
    run.Status = end.Status;
    run.Signal = end.Signal;
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

TEST(ChildProgram, StreamsAndExitStatusReachTheCommand) {
    struct TCase {
        const char* Name;
        std::string Script;
        int Status;
        std::string Out, Err;
        // Defaults to 0 for cases that end without a signal.
        int Signal = 0;
    };
    // The byte case gives its expected string an explicit length of 6 so the NUL byte is kept; the
    // signal case expects both status 128 + SIGTERM and Signal set.
    const TCase cases[] = {
        {"both streams and a status", "printf uit; printf fout >&2; exit 3", 3, "uit", "fout"},
        {"nothing written", "exit 0", 0, "", ""},
        {"the usage status", "echo 'verkeerd gebruik' >&2; exit 2", 2, "", "verkeerd gebruik\n"},
        // Far more than a pipe holds, standard error first: a reader that waited on standard
        // output alone would never see the end.
        {"standard error filled before standard output",
         "head -c 300000 /dev/zero | tr '\\0' e >&2; head -c 200000 /dev/zero | tr '\\0' o", 0,
         std::string(200000, 'o'), std::string(300000, 'e')},
        {"bytes as they are", "printf 'a\\000b\\r\\n\\377'", 0, std::string("a\0b\r\n\377", 6), ""},
        // As a shell gives it: 128 and the signal.
        {"ended by a signal after writing", "printf half; kill -TERM $$", 128 + SIGTERM, "half", "", SIGTERM},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TChildRun run = RunShell(c.Script);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Signal, c.Signal);
        // Lengths are compared first so a mismatch on the large streams reports sizes; the
        // equality checks use EXPECT_TRUE so 200000 bytes are not dumped.
        EXPECT_EQ(run.Out.size(), c.Out.size());
        EXPECT_TRUE(run.Out == c.Out);
        // Only the first 200 bytes of a wrong error stream are printed.
        EXPECT_TRUE(run.Err == c.Err) << run.Err.substr(0, 200);
    }
}

TEST(ChildProgram, ArgumentsArriveAsGivenWithoutAShellBetween) {
    // Each argument would be changed by a shell parse: space, quotes, empty, a variable, a glob, a
    // separator, and a non-ASCII letter.
    const std::vector<std::string> arguments = {"met spatie", "'aanhalingstekens'", "", "$HOME", "*", "a;b", "ë"};
    // The script prints each argument in brackets, so the empty one shows as [] and word splitting
    // would show up as extra brackets.
    const TChildRun run = RunShell("for a in \"$@\"; do printf '[%s]' \"$a\"; done", arguments);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "[met spatie]['aanhalingstekens'][][$HOME][*][a;b][ë]");
}

TEST(ChildProgram, TheChildSeesThisProcesssEnvironment) {
    // The variable is set only for this scope, and the child inherits it from this process.
    const test::TScopedEnvironment set("RAVELO_CHILD_CHECK", "doorgegeven");
    const TChildRun run = RunShell("printf '%s' \"$RAVELO_CHILD_CHECK\"");
    EXPECT_EQ(run.Out, "doorgegeven");
}

TEST(ChildProgram, AProgramThatCannotStartIsAnError) {
    // The pid in the name keeps concurrent test runs from sharing the folder.
    const fs::path folder = fs::temp_directory_path() / ("ravelo-child-" + std::to_string(getpid()));
    fs::create_directories(folder);
    test::WriteFileText(folder / "niet-uitvoerbaar", "#!/bin/sh\nexit 0\n");
    struct TCase {
        const char* Name;
        fs::path Program;
        std::vector<std::string> Arguments;
        const char* Message;
    };
    const TCase cases[] = {
        {"missing", folder / "bestaat-niet", {}, "niet starten"},
        {"not executable", folder / "niet-uitvoerbaar", {}, "niet starten"},
        {"a folder", folder, {}, "niet starten"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::ostringstream out, err;
        try {
            RunChildProgram(c.Program, c.Arguments, out, err);
            // ADD_FAILURE lets the loop go on to the next case instead of ending the test.
            ADD_FAILURE() << "no error";
        } catch (const EEpgError& e) {
            // Every kind of start failure must surface as an EEpgError containing the same phrase.
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
    fs::remove_all(folder);
}

// Each test gets a folder named with the pid, holding bin and libexec/ravelo; TearDown removes it
// whatever the outcome.
class HelperProgram : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("ravelo-helper-" + std::to_string(getpid()));
        fs::create_directories(root / "bin");
        fs::create_directories(root / "libexec" / "ravelo");
    }
    void TearDown() override { fs::remove_all(root); }
    // Writes a script header; with executable false the owner may only read and write, so the file
    // exists but cannot run.
    fs::path Executable(const fs::path& path, bool executable = true) const {
        test::WriteFileText(path, "#!/bin/sh\n");
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
        return path;
    }
    fs::path root;
};

TEST_F(HelperProgram, BesideTheProgramElseInItsLibexecFolder) {
    const fs::path bin = root / "bin";
    const fs::path beside = bin / "ravelo-report";
    const fs::path installed = root / "libexec" / "ravelo" / "ravelo-report";
    // The candidates are, in order, the name beside the program in bin, then the libexec/ravelo
    // folder under bin's parent.
    EXPECT_EQ(HelperProgramCandidates(bin, "ravelo-report"), (std::vector<fs::path>{beside, installed}));
    EXPECT_TRUE(HelperProgramCandidates({}, "ravelo-report").empty()) << "no folder, no guess in the working folder";

    // Each step adds a file: only the installed one is found first, a beside file that cannot run
    // changes nothing, and a runnable beside file wins because it is the first candidate.
    Executable(installed);
    EXPECT_EQ(FindHelperProgram(bin, "ravelo-report"), installed);
    Executable(beside, false);
    EXPECT_EQ(FindHelperProgram(bin, "ravelo-report"), installed) << "a file that cannot run is passed over";
    Executable(beside);
    EXPECT_EQ(FindHelperProgram(bin, "ravelo-report"), beside);
}

TEST_F(HelperProgram, AMissingProgramNamesWhereItWasLookedFor) {
    const fs::path bin = root / "bin";
    try {
        FindHelperProgram(bin, "ravelo-report");
        // FAIL ends the test at once, so nothing is checked after a wrong success.
        FAIL() << "found a program that is not there";
    } catch (const EEpgError& e) {
        const std::string message = e.what();
        // Every candidate path must appear in the message.
        for (const fs::path& place : HelperProgramCandidates(bin, "ravelo-report"))
            EXPECT_NE(message.find(place.string()), std::string::npos) << message;
        EXPECT_NE(message.find("ravelo-report ontbreekt"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace ravelo
