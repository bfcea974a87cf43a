// ravelo kv, run as a program against a server of the test's own on the loopback address.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

#include "loopback_server.h"
#include "zip_archive.h"
#include "tables/kv_database.h"
#include "support/file_helpers.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;
using test::Answer;
using test::TLoopbackServer;
using test::TReply;
using test::TRequest;

using test::FileText;

// Fixture that runs the ravelo binary as a subprocess against its own loopback server and a
// per-process temporary folder.
class RaveloKv : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes apart; anything left from an earlier run is
        // removed first.
        map = fs::temp_directory_path() / ("ravelo-kvcli-" + std::to_string(::getpid()));
        fs::remove_all(map);
        fs::create_directories(map / "kv");
        TKwalVerklaringenlijst list;
        for (const char* code : {"K1", "K2"}) {
            TKwalVerklaringsdata* kv = list.Add();
            kv->Code = code;
            kv->TypeKV = tkvDoucheWTW;
            kv->Merk = "Acme";
            kv->Documentnaam = std::string(code) + ".pdf";
        }
        list.SaveToFile(map / "lijst.xml");
        // Keeps the saved bytes so tests can compare the installed kvdb.xml with them byte for
        // byte.
        database = FileText(map / "lijst.xml");

        // The zip served as kvdb.zip holds a single entry kvdb.xml with those bytes.
        zip = test::MakeZip(map, {{"kvdb.xml", database}});
        server = std::make_unique<TLoopbackServer>([this](const TRequest& r) {
            {
                std::lock_guard lock(answerMutex);
                // A reply set through AnswerAlways overrides the routes below for every request;
                // the lock guards it against the test thread.
                if (answer) return *answer;
            }
            if (r.target == "/korva/kv/kvdb.zip")
                return Answer(200, "OK", r.method == "HEAD" ? "" : zip, {"Last-Modified: Wed, 21 Oct 2015 07:28:00 GMT"});
            if (r.target == "/korva/kv/K1.pdf") return Answer(200, "OK", "document K1");
            // Any other path, K2.pdf among them, is a 404.
            return Answer(404, "Not Found", "");
        });
    }
    void TearDown() override {
        // reset joins the server thread, so no handler call that uses this fixture runs after
        // TearDown.
        server.reset();
        fs::remove_all(map);
    }

    // Exit status of `ravelo kv ARGS`, with standard output and error in uit.txt and fout.txt.
    // onTerminal: standard error is a terminal (script(1) gives the command one); its transcript,
    // with the terminal's line ends made plain again, is what fout.txt holds.
    int Kv(const std::string& args, bool withServer = true, bool onTerminal = false) {
        // Both RAVELO_ variables are set for this command only, and args are split by the shell.
        // withServer false passes an empty server URL, which the failure case expects to be
        // reported as no update server.
        const std::string run = "RAVELO_KV_DIR='" + (map / "kv").string() + "' RAVELO_KV_SERVER='" +
                                (withServer ? server->BaseUrl() : "") + "' '" + RAVELO_BINARY_DIR + "/src/ravelo' kv " +
                                args + " > '" + (map / "uit.txt").string() + "'";
        // Under script, -e returns the command's own exit status and its standard error goes to
        // the pseudo-terminal, whose transcript lands in fout.txt. Standard output still goes to
        // uit.txt through the inner redirection.
        const std::string command = onTerminal ? "script -qec \"" + run + "\" /dev/null > '" + (map / "fout.txt").string() + "'"
                                               : run + " 2> '" + (map / "fout.txt").string() + "'";
        const int status = std::system(command.c_str());
        out = FileText(map / "uit.txt");
        err = FileText(map / "fout.txt");
        // The terminal turns each \n into \r\n; removing the \r of each pair turns "ab\r\ncd" into
        // "ab\ncd" and leaves a lone \r, as a progress bar draws it, in place.
        if (onTerminal)
            for (size_t at = err.find("\r\n"); at != std::string::npos; at = err.find("\r\n", at)) err.erase(at, 1);
        // A command ended by a signal gives -1, which no real exit code can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Every request gets this answer from now on.
    void AnswerAlways(TReply reply) {
        // The server thread reads answer under the same lock.
        std::lock_guard lock(answerMutex);
        answer = std::move(reply);
    }

    fs::path map;
    std::string database, zip, out, err;
    std::mutex answerMutex;
    std::optional<TReply> answer;
    std::unique_ptr<TLoopbackServer> server;
};

TEST_F(RaveloKv, StatusCheckUpdateAndDocument) {
    // An empty kv folder: no declarations and no Last-Modified yet.
    ASSERT_EQ(Kv("status"), 0) << err;
    EXPECT_NE(out.find("Map: " + (map / "kv").string() + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Kwaliteitsverklaringen: 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Last-Modified: (geen)\n"), std::string::npos) << out;

    ASSERT_EQ(Kv("check"), 0) << err;
    EXPECT_EQ(out, "Er is een nieuwere database beschikbaar.\n");

    // update must install kvdb.xml exactly as zipped, and the next status must show its two
    // entries and the served Last-Modified.
    ASSERT_EQ(Kv("update"), 0) << err;
    EXPECT_EQ(FileText(map / "kv" / "kvdb.xml"), database);
    EXPECT_EQ(err, "") << "no progress bar when standard error is a file";

    ASSERT_EQ(Kv("status"), 0) << err;
    EXPECT_NE(out.find("Kwaliteitsverklaringen: 2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Last-Modified: Wed, 21 Oct 2015 07:28:00 GMT\n"), std::string::npos) << out;

    // document prints the path it saved to; K1.pdf is served with the body "document K1".
    ASSERT_EQ(Kv("document K1"), 0) << err;
    EXPECT_EQ(out, (map / "kv" / "K1.pdf").string() + "\n");
    EXPECT_EQ(FileText(map / "kv" / "K1.pdf"), "document K1");
}

TEST_F(RaveloKv, FailuresAreReportedWithStatus1) {
    struct Case {
        const char* args;
        bool withServer;
        const char* message;
    };
    // With a database in place, K9 is missing from a readable list, while K2 is listed but its
    // document answers 404.
    std::ofstream(map / "kv" / "kvdb.xml") << database;
    const Case cases[] = {
        {"check", false, "geen updateserver"},
        {"document K9", true, "geen kwaliteitsverklaring met de code \"K9\""},
        {"document K2", true, "/korva/kv/K2.pdf: 404 Not Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(Kv(c.args, c.withServer), 1);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    // An unknown subcommand exits with 2, where failures of a known one exit with 1.
    EXPECT_EQ(Kv("frobnicate"), 2);
}

TEST_F(RaveloKv, CheckIsUpToDateOnlyOnA304AndReportsAnyOtherAnswerWithItsUrl) {
    struct Case {
        TReply answer;
        int status;
        std::string out, err;
    };
    const std::string url = server->BaseUrl() + "/korva/kv/kvdb.zip";
    // Only 304 counts as up to date; the 301 is not followed but reported with its URL like any
    // other status.
    const Case cases[] = {
        {Answer(304, "Not Modified", "", {}, false), 0, "De database is actueel.\n", ""},
        {Answer(301, "Moved Permanently", "", {"Location: https://elders.example/"}), 1, "",
         "ravelo: " + url + ": 301 Moved Permanently\n"},
        {Answer(404, "Not Found", ""), 1, "", "ravelo: " + url + ": 404 Not Found\n"},
        {Answer(500, "Internal Server Error", ""), 1, "", "ravelo: " + url + ": 500 Internal Server Error\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        // Each case replaces the reply for every request, so one server serves all cases.
        AnswerAlways(c.answer);
        EXPECT_EQ(Kv("check"), c.status);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
    }
}

TEST_F(RaveloKv, ARefusedUpdateSaysWhyOnALineOfItsOwnAndChangesNothing) {
    const fs::path kv = map / "kv";
    std::ofstream(kv / "kvdb.xml") << database;
    // A backup and an update.ini with CRLF line ends are present, so the test can show that a
    // refused download leaves all three files as they were.
    std::ofstream(kv / "kvdb.bak.xml") << "<TKwalVerklaringenlijst/>";
    std::ofstream(kv / "update.ini") << "[Kwaliteitsverklaringen]\r\nLast-Modified=oud\r\n";
    const std::string before[] = {FileText(kv / "kvdb.xml"), FileText(kv / "kvdb.bak.xml"), FileText(kv / "update.ini")};
    // A valid zip whose kvdb.xml has the root <EPG> instead of a declarations list.
    AnswerAlways(Answer(200, "OK", test::MakeZip(map, {{"kvdb.xml", "<EPG><Foo/></EPG>"}})));

    EXPECT_EQ(Kv("update"), 1);
    EXPECT_EQ(out, "");
    const std::string message =
        "ravelo: Het gedownloade kvdb.xml is onbruikbaar: het is geen lijst van kwaliteitsverklaringen maar een "
        "document <EPG>. De database in gebruik blijft.\n";
    EXPECT_EQ(err, message) << "standard error is a file: the message alone";
    EXPECT_EQ(FileText(kv / "kvdb.xml"), before[0]);
    EXPECT_EQ(FileText(kv / "kvdb.bak.xml"), before[1]);
    EXPECT_EQ(FileText(kv / "update.ini"), before[2]);

    AnswerAlways(Answer(500, "Internal Server Error", ""));
    EXPECT_EQ(Kv("update"), 1);
    const std::string status = "ravelo: " + server->BaseUrl() + "/korva/kv/kvdb.zip: 500 Internal Server Error\n";
    // Other text may come before it; the status message must end err and start a line of its own.
    ASSERT_GE(err.size(), status.size()) << err;
    EXPECT_EQ(err.substr(err.size() - status.size()), status) << err;
    EXPECT_TRUE(err.size() == status.size() || err[err.size() - status.size() - 1] == '\n') << err;
    EXPECT_EQ(FileText(kv / "kvdb.xml"), before[0]);
    EXPECT_EQ(FileText(kv / "kvdb.bak.xml"), before[1]);
}

TEST_F(RaveloKv, StatusWarnsAboutAnUnreadableDatabaseAndGoesOn) {
    // "<kapot" is not well-formed XML.
    std::ofstream(map / "kv" / "kvdb.xml") << "<kapot";
    ASSERT_EQ(Kv("status"), 0);
    EXPECT_NE(err.find("waarschuwing: Er is een fout opgetreden bij het inlezen"), std::string::npos) << err;
    EXPECT_NE(out.find("Kwaliteitsverklaringen: 0\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace ravelo

namespace ravelo {
namespace {

// The progress bar is drawn only when standard error is a terminal; a message after it starts on
// a line of its own.
TEST_F(RaveloKv, TheProgressBarOnlyOnATerminal) {
    // The same refusal text as in the refused-update test.
    const std::string refused =
        "ravelo: Het gedownloade kvdb.xml is onbruikbaar: het is geen lijst van kwaliteitsverklaringen maar een "
        "document <EPG>. De database in gebruik blijft.\n";
    const struct {
        const char* what;
        bool onTerminal, refusedDownload;
        int status;
    } cases[] = {
        {"a file", false, false, 0},
        {"a terminal", true, false, 0},
        {"a file, refused", false, true, 1},
        {"a terminal, refused", true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts with an empty kv folder, so every update downloads again.
        fs::remove_all(map / "kv");
        fs::create_directories(map / "kv");
        // Once set, the refused answer stays for later rounds; the refused cases come last so the
        // first two still get the real zip.
        if (c.refusedDownload) AnswerAlways(Answer(200, "OK", test::MakeZip(map, {{"kvdb.xml", "<EPG><Foo/></EPG>"}})));
        EXPECT_EQ(Kv("update", true, c.onTerminal), c.status) << err;
        // Kv reduced each \r\n of the transcript to \n, so any \r left, like the "100%", comes
        // from the bar.
        EXPECT_EQ(err.find("100%") != std::string::npos, c.onTerminal) << err;
        EXPECT_EQ(err.find('\r') != std::string::npos, c.onTerminal) << err;
        if (c.refusedDownload) {
            ASSERT_GE(err.size(), refused.size()) << err;
            EXPECT_EQ(err.substr(err.size() - refused.size()), refused) << err;
            if (c.onTerminal) {
                // On a terminal the message must follow a newline instead of sharing the bar's
                // line.
                EXPECT_EQ(err[err.size() - refused.size() - 1], '\n') << "after the bar: " << err;
            }
        } else {
            // When the download is accepted, the installed database matches the served bytes.
            EXPECT_EQ(FileText(map / "kv" / "kvdb.xml"), database);
        }
    }
}

}  // namespace
}  // namespace ravelo
