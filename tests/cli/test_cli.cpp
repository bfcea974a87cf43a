// The command-line tool: its commands run in-process, and the program itself for its exit statuses.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "cli/command.h"
#include "core/xml_form.h"
#include "files/envelope.h"
#include "files/path_select.h"
#include "files/project_list.h"
#include "model/project.h"
#include "support/file_helpers.h"
#include "support/test_environment.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// Status stays -1 when no exit status was read, for example when the pipe cannot be made or the
// child was ended by a signal.
struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Reads until read returns 0 at end of file or a negative value on error; an error ends the loop
// with whatever text came before it.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    return text;
}

// Environment changes as the tests write them: an empty value removes the variable.
std::vector<test::TScopedEnvironment::TChange> Changes(const std::map<std::string, std::string>& env) {
    std::vector<test::TScopedEnvironment::TChange> changes;
    for (const auto& [name, value] : env)
        changes.emplace_back(name, value.empty() ? std::nullopt : std::optional<std::string>(value));
    return changes;
}

// Runs the command line in this process with the arguments and the environment changes.
TRun Ravelo(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
    // The changes last only for this call; the scoped object restores the environment on return.
    const test::TScopedEnvironment scoped(Changes(env));
    // An empty input stream, so a command that reads standard input sees its end at once.
    std::istringstream in;
    std::ostringstream out, err;
    TCommandIO io{in, out, err};
    TRun run;
    run.Status = RunCommandLine(args, io);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

// Runs the built program with the arguments; environment changes apply to the child only
// (an empty value removes the variable).
TRun RaveloProgram(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
    // RAVELO_BINARY_DIR is a string literal joined with "/src/ravelo" at compile time.
    const std::string program = RAVELO_BINARY_DIR "/src/ravelo";
    // The pointers point into program and args, which outlive the execv call; execv needs the
    // terminating null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Standard error goes to a file rather than a second pipe, so the parent reads only one pipe
    // and cannot block on it while the child blocks on a full error pipe.
    const fs::path errFile = fs::temp_directory_path() / ("ravelo-cli-err-" + std::to_string(getpid()));
    int out[2];
    // If the pipe fails, the default TRun comes back with Status -1 and no output.
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    // In the child, fd 1 becomes the pipe's write end; both original descriptors are closed so no
    // stray copy of either end stays open.
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        FILE* err = std::fopen(errFile.c_str(), "w");
        // If the file cannot be opened, the child keeps the inherited standard error.
        if (err) dup2(fileno(err), 2);
        // The changes are made after fork, so they touch only the child's environment.
        for (const auto& [name, value] : env) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        execv(program.c_str(), argv.data());
        // Reached only if execv fails; _exit leaves without flushing stdio buffers copied from the
        // parent or running its exit handlers.
        _exit(127);
    }
    // The parent must close its write end, or ReadAll would never see end of file.
    close(out[1]);
    TRun run;
    // Output is read to the end before waitpid, so the child never blocks on a full pipe.
    run.Out = ReadAll(out[0]);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The error file is read only after the child has exited, so it is complete.
    std::ifstream err(errFile, std::ios::binary);
    run.Err.assign(std::istreambuf_iterator<char>(err), {});
    fs::remove(errFile);
    return run;
}

using test::FileText;
using test::WriteFileText;

// One line on standard error, ending in a line break.
bool IsOneLine(const std::string& err) {
    // The only line break must be the last character: "a\n" passes, while "a\nb\n" and "" fail.
    return !err.empty() && err.back() == '\n' && err.find('\n') == err.size() - 1;
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ravelo-cli-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place in pattern's buffer, giving each test its own new
        // folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        TEPGProjectenLijst list;
        TProjectData* project = list.Add();
        project->FillDefaultNewProject(ebWoning_0);
        // The description contains & and <, so the saved document must escape them and show must
        // print them escaped.
        project->Omschrijving = "Hoekwoning & <schuur>";
        // The exact text that show is expected to print and that a round trip must give back.
        document = list.SaveToString();
        WriteFileText(dir / "project.xml", document);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::string document;
    // The default key whatever the calling environment has.
    const std::map<std::string, std::string> defaultKey{{"RAVELO_PROJECT_KEY", ""}};
};

TEST_F(Cli, Help) {
    const TRun top = Ravelo({"--help"});
    EXPECT_EQ(top.Status, 0);
    EXPECT_NE(top.Out.find("show"), std::string::npos);
    EXPECT_NE(top.Out.find("convert"), std::string::npos);
    EXPECT_NE(top.Out.find("RAVELO_PROJECT_KEY"), std::string::npos);
    const TRun show = Ravelo({"show", "--help"});
    EXPECT_EQ(show.Status, 0);
    EXPECT_NE(show.Out.find("FILE"), std::string::npos);
    const TRun convert = Ravelo({"convert", "--help"});
    EXPECT_EQ(convert.Status, 0);
    EXPECT_NE(convert.Out.find("OUT"), std::string::npos);
    EXPECT_NE(convert.Out.find(".xml"), std::string::npos);
}

TEST_F(Cli, WrongUsage) {
    const std::string xml = (dir / "project.xml").string();
    // Each case is wrong usage: it must exit 2 with a single line that starts "ravelo: " and print
    // nothing on standard output.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"opnieuw"},
        {"show"},
        {"show", xml, "extra"},
        {"convert", xml},
        {"convert", xml, (dir / "uit.txt").string()},
        {"--onbekend"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        const TRun run = Ravelo(args, defaultKey);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(IsOneLine(run.Err)) << run.Err;
        EXPECT_EQ(run.Err.rfind("ravelo: ", 0), 0u) << run.Err;
        EXPECT_TRUE(run.Out.empty());
    }
    // The rejected convert to a .txt target must not create it.
    EXPECT_FALSE(fs::exists(dir / "uit.txt"));
    EXPECT_NE(Ravelo({"show"}, defaultKey).Err.find("FILE ontbreekt"), std::string::npos);
    EXPECT_NE(Ravelo({"show", xml, "extra"}, defaultKey).Err.find("Onverwacht argument: extra"), std::string::npos);
    // Without a command, the message lists the available commands.
    const std::string none = Ravelo({}, defaultKey).Err;
    for (const char* command : {"calc", "compare", "convert", "show"})
        EXPECT_NE(none.find(command), std::string::npos) << none;
}

TEST_F(Cli, ShowPrintsTheDocument) {
    const TRun run = Ravelo({"show", (dir / "project.xml").string()}, defaultKey);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, document);
    EXPECT_TRUE(run.Err.empty());
}

TEST_F(Cli, RoundTripThroughAnEncipheredFile) {
    const fs::path qvl = dir / "project.qvl";
    ASSERT_EQ(Ravelo({"convert", (dir / "project.xml").string(), qvl.string()}, defaultKey).Status, 0);
    const std::string enciphered = FileText(qvl);
    EXPECT_EQ(enciphered.size() % 8, 0u);
    EXPECT_EQ(enciphered.find("Hoekwoning"), std::string::npos) << "the file is enciphered";
    std::ifstream in(qvl, std::ios::binary);
    // Deciphering the file directly gives back the exact document.
    EXPECT_EQ(DecryptProjectToMemory(in)->str(), document);

    const TRun shown = Ravelo({"show", qvl.string()}, defaultKey);
    ASSERT_EQ(shown.Status, 0) << shown.Err;
    EXPECT_EQ(shown.Out, document);

    // Same document, same bytes; recognised by content under any extension.
    fs::copy_file(qvl, dir / "kopie.bin");
    // The .bin input is read by its content; the upper-case .QVL target is still written
    // enciphered, with bytes equal to the first file's for the same document and key.
    ASSERT_EQ(Ravelo({"convert", (dir / "kopie.bin").string(), (dir / "tweede.QVL").string()}, defaultKey).Status, 0);
    EXPECT_EQ(FileText(dir / "tweede.QVL"), enciphered);
    ASSERT_EQ(Ravelo({"convert", qvl.string(), (dir / "terug.xml").string()}, defaultKey).Status, 0);
    EXPECT_EQ(FileText(dir / "terug.xml"), document);
    // An .epg target is written enciphered too.
    ASSERT_EQ(Ravelo({"convert", qvl.string(), (dir / "ook.epg").string()}, defaultKey).Status, 0);
    EXPECT_EQ(FileText(dir / "ook.epg"), enciphered);
}

TEST_F(Cli, OldDataVersionIsUpgraded) {
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(document.c_str()));
    pugi::xml_node projecten = xml.document_element().child("Projecten");
    // The version is lowered to 100 and a heater gets an old system type, which show must upgrade
    // to version 101 and svWKK_9.
    projecten.child("Dataversie").text().set(100);
    pugi::xml_node heater =
        SelectNode(projecten, "TProjectData/VerwSysLijst/TVerwarmingSysteemData/VerwToestellenLijst/TVerwarmingsToestel");
    ASSERT_TRUE(heater);
    heater.append_child("SoortVerwSysteem").text().set("svMicroWKK_8");
    WriteFileText(dir / "oud.xml", DocumentText(xml));

    const TRun run = Ravelo({"show", (dir / "oud.xml").string()}, defaultKey);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("<Dataversie>101</Dataversie>"), std::string::npos);
    EXPECT_NE(run.Out.find("<SoortVerwSysteem>svWKK_9</SoortVerwSysteem>"), std::string::npos);
    EXPECT_EQ(run.Out.find("svMicroWKK_8"), std::string::npos);
}

TEST_F(Cli, UnreadableInput) {
    // An empty file, a nine-byte file, and a version above the supported one; each must fail with
    // exit 1 and exactly this message.
    WriteFileText(dir / "leeg.qvl", "");
    WriteFileText(dir / "negen.qvl", "123456789");
    WriteFileText(dir / "nieuwer.xml",
          "<EPG><Projecten Class=\"TEPGProjectenLijst\"><Dataversie>102</Dataversie></Projecten></EPG>");
    struct Case {
        std::string file;
        std::string message;
    } cases[] = {
        {"leeg.qvl", "ravelo: Kan dit project niet lezen: Geen leesbaar Korva-project.\n"},
        {"negen.qvl", "ravelo: Kan dit project niet lezen: Geen leesbaar Korva-project.\n"},
        {"nieuwer.xml", "ravelo: Kan dit project niet lezen: Dataversie 102 niet ondersteund\n"},
        {"ontbreekt.qvl", "ravelo: Kan " + (dir / "ontbreekt.qvl").string() + " niet openen: geen bestand.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const TRun run = Ravelo({"show", (dir / c.file).string()}, defaultKey);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, c.message);
        EXPECT_TRUE(run.Out.empty());
    }
    // A directory is no project file either.
    const TRun folder = Ravelo({"show", dir.string()}, defaultKey);
    EXPECT_EQ(folder.Status, 1);
    EXPECT_TRUE(IsOneLine(folder.Err)) << folder.Err;
}

TEST_F(Cli, FailedConvertKeepsTheTarget) {
    // The target already holds text, which a failed convert must leave unchanged.
    WriteFileText(dir / "doel.qvl", "vorige versie");
    WriteFileText(dir / "kapot.qvl", "kapot");
    const TRun unreadable = Ravelo({"convert", (dir / "kapot.qvl").string(), (dir / "doel.qvl").string()}, defaultKey);
    EXPECT_EQ(unreadable.Status, 1);
    EXPECT_EQ(FileText(dir / "doel.qvl"), "vorige versie");

    // A target inside a folder that does not exist must also fail with exit 1 and one line.
    const TRun noFolder =
        Ravelo({"convert", (dir / "project.xml").string(), (dir / "geen-map" / "doel.qvl").string()}, defaultKey);
    EXPECT_EQ(noFolder.Status, 1);
    EXPECT_TRUE(IsOneLine(noFolder.Err)) << noFolder.Err;
}

TEST_F(Cli, KeySetting) {
    const fs::path qvl = dir / "project.qvl";
    ASSERT_EQ(Ravelo({"convert", (dir / "project.xml").string(), qvl.string()}, defaultKey).Status, 0);

    // A key of the wrong length is rejected with its own message.
    const TRun malformed = Ravelo({"show", qvl.string()}, {{"RAVELO_PROJECT_KEY", "12345"}});
    EXPECT_EQ(malformed.Status, 1);
    EXPECT_EQ(malformed.Err, "ravelo: RAVELO_PROJECT_KEY moet uit precies 16 hexadecimale cijfers bestaan.\n");

    const std::map<std::string, std::string> otherKey{{"RAVELO_PROJECT_KEY", "00112233445566ff"}};
    // A valid but different key cannot read the file written with the default key.
    EXPECT_EQ(Ravelo({"show", qvl.string()}, otherKey).Status, 1) << "written with another key";
    ASSERT_EQ(Ravelo({"convert", (dir / "project.xml").string(), (dir / "ander.qvl").string()}, otherKey).Status, 0);
    const TRun shown = Ravelo({"show", (dir / "ander.qvl").string()}, otherKey);
    EXPECT_EQ(shown.Status, 0);
    EXPECT_EQ(shown.Out, document);
    // The same document written under another key gives different bytes.
    EXPECT_NE(FileText(dir / "ander.qvl"), FileText(qvl));
}

// compare and options read their own arguments: the command line hands them over untouched.
TEST_F(Cli, CommandsThatReadTheirOwnArguments) {
    const TRun options = Ravelo({"options"});
    EXPECT_EQ(options.Status, 0) << options.Err;
    EXPECT_NE(options.Out.find("Tussenwoning"), std::string::npos);
    const TRun wrong = Ravelo({"options", "--onbekend"});
    EXPECT_EQ(wrong.Status, 2);
    // The subcommand forms its own message, with its name after "ravelo", from the untouched
    // arguments.
    EXPECT_EQ(wrong.Err, "ravelo options: onbekend argument --onbekend (zie ravelo options --help)\n");
    const TRun help = Ravelo({"compare", "--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind("Gebruik: ravelo compare", 0), 0u) << help.Out;
    const TRun top = Ravelo({"--help"});
    EXPECT_NE(top.Out.find("compare"), std::string::npos) << "listed with the other commands";
}

// A stream whose every write fails, as standard output on a full disk.
class TFailingBuffer : public std::streambuf {
protected:
    // Returning eof from overflow and 0 from xsputn makes every write fail, so the ostream sets
    // badbit and the command must notice it.
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(Cli, OutputThatCannotBeWrittenFailsTheCommand) {
    const std::vector<std::vector<std::string>> cases = {
        {"options"},
        {"show", (dir / "project.xml").string()},
        {"--help"},
        {"calc", "--summary", (dir / "project.xml").string()},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        // The environment change is scoped to each case.
        const test::TScopedEnvironment scoped(Changes(defaultKey));
        TFailingBuffer full;
        std::istringstream in;
        std::ostream out(&full);
        std::ostringstream err;
        TCommandIO io{in, out, err};
        EXPECT_EQ(RunCommandLine(args, io), 1);
        // The last line says why; a note on the project (this one has no heated area) may come first.
        std::string said = err.str();
        // Starting at size() − 2 skips the final line break, so rfind finds the break before the
        // last line; for "note\nravelo: x\n" the break is at 4 and "ravelo: x\n" remains.
        if (const size_t last = said.rfind('\n', said.size() - 2); last != std::string::npos) said.erase(0, last + 1);
        EXPECT_TRUE(IsOneLine(said)) << err.str();
        EXPECT_EQ(said.rfind("ravelo: ", 0), 0u) << err.str();
    }
    // A command that says nothing on standard output is not failed by it.
    TFailingBuffer full;
    std::istringstream in;
    std::ostream out(&full);
    std::ostringstream err;
    TCommandIO io{in, out, err};
    // convert writes to a file, so a standard output that fails on every write does not change its
    // result.
    EXPECT_EQ(RunCommandLine({"convert", (dir / "project.xml").string(), (dir / "kopie.qvl").string()}, io), 0)
        << err.str();
}

TEST_F(Cli, ProgramWritingToAFullDiskExitsWith1) {
    // Writing to /dev/full fails as on a full disk; systems without it skip the test.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const fs::path errFile = dir / "fout.txt";
    // The program path is joined from literals and, like the error file, put in single quotes for
    // the shell.
    const std::string command = "'" RAVELO_BINARY_DIR "/src/ravelo' options > /dev/full 2> '" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(FileText(errFile), "ravelo: de uitvoer kan niet worden weggeschreven (standaarduitvoer).\n");
}

TEST_F(Cli, AnOptionGivenTwiceIsWrongUsage) {
    const std::string xml = (dir / "project.xml").string();
    // Each option is given twice, in separate and in "=" forms, and the two values may differ or
    // match.
    const std::vector<std::vector<std::string>> cases = {
        {"calc", "--stop-after", "RekenTransmissie", "--stop-after", "RekenTransmissie", xml},
        {"compare", "--type", "1", "--type", "2"},
        {"compare", "--type=1", "--type", "1"},
        {"compare", "--save", (dir / "a.qvl").string(), "--save=" + (dir / "b.qvl").string()},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[1] + " " + args[2]);
        const TRun run = Ravelo(args, defaultKey);
        EXPECT_EQ(run.Status, 2) << run.Err;
        EXPECT_TRUE(IsOneLine(run.Err)) << run.Err;
        // The option name is args[1] up to any '=': "--type=1" gives "--type", and "--save" stays
        // as it is.
        EXPECT_NE(run.Err.find(args[1].substr(0, args[1].find('=')) + ": mag maar één keer worden gegeven."),
                  std::string::npos)
            << run.Err;
        EXPECT_TRUE(run.Out.empty());
    }
    // Neither save target may be created when usage is wrong.
    EXPECT_FALSE(fs::exists(dir / "a.qvl"));
    EXPECT_FALSE(fs::exists(dir / "b.qvl"));
}

// The program passes the command line's exit status and streams on: done, failed and wrong usage.
TEST_F(Cli, ProgramExitStatuses) {
    // The real program, run as a child process, must pass on exit statuses 0, 1 and 2 with the
    // same streams that the in-process runs produce.
    const TRun done = RaveloProgram({"show", (dir / "project.xml").string()}, defaultKey);
    EXPECT_EQ(done.Status, 0) << done.Err;
    EXPECT_EQ(done.Out, document);
    const TRun failed = RaveloProgram({"show", (dir / "ontbreekt.qvl").string()}, defaultKey);
    EXPECT_EQ(failed.Status, 1);
    EXPECT_EQ(failed.Err, "ravelo: Kan " + (dir / "ontbreekt.qvl").string() + " niet openen: geen bestand.\n");
    const TRun usage = RaveloProgram({"opnieuw"}, defaultKey);
    EXPECT_EQ(usage.Status, 2);
    EXPECT_TRUE(IsOneLine(usage.Err)) << usage.Err;
    EXPECT_TRUE(usage.Out.empty());
}

}  // namespace
}  // namespace ravelo
