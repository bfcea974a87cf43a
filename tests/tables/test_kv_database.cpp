// The quality-declarations database: loading with fallback, update check, download and documents,
// against a server of the test's own on the loopback address.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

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

const std::string kStamp = "Wed, 21 Oct 2015 07:28:00 GMT";

using test::FileText;
using test::MakeZip;
using test::WriteFileText;

// The XML of a list with the given declarations (code, brand).
std::string ListXml(const fs::path& scratch, const std::vector<std::pair<std::string, std::string>>& declarations) {
    TKwalVerklaringenlijst list;
    for (const auto& [code, merk] : declarations) {
        TKwalVerklaringsdata* kv = list.Add();
        kv->Code = code;
        kv->TypeKV = tkvWTW;
        kv->Merk = merk;
        kv->WTW.Rendement = 0.9;
    }
    const fs::path file = scratch / "lijst.xml";
    list.SaveToFile(file);
    return FileText(file);
}

class KVDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = fs::temp_directory_path() /
                  ("ravelo-kv-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        folder = scratch / "kv";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }

    // Serves the routes (request target -> reply); anything else is 404.
    void Serve(std::map<std::string, TReply> routes) {
        server = std::make_unique<TLoopbackServer>([routes = std::move(routes)](const TRequest& r) {
            const auto found = routes.find(r.target);
            return found != routes.end() ? found->second : Answer(404, "Not Found", "");
        });
    }

    TKVSettings Settings() const {
        TKVSettings s;
        s.Folder = folder;
        s.Server = server ? server->BaseUrl() : "";
        s.UserAgent = KVUserAgent();
        s.ConnectTimeout = s.SendTimeout = s.ReceiveTimeout = 2000;
        return s;
    }

    fs::path scratch, folder;
    std::unique_ptr<TLoopbackServer> server;
};

void ExpectOwnEntryFirst(const TKwalVerklaringenlijst& list) {
    ASSERT_GE(list.Count(), 1);
    const TKwalVerklaringsdata* own = list.Item(0);
    EXPECT_EQ(own->ID(), 0);
    EXPECT_EQ(own->Code, "");
    EXPECT_EQ(own->TypeKV, tkvGeen);
    EXPECT_EQ(own->Merk, "(eigen verklaring)");
}

TEST_F(KVDatabase, LoadsKvdbXmlOrTheBundledListAndWarnsOnceWhenUnreadable) {
    struct Case {
        const char* what;
        const char* kvdb;  // null: no file
        std::vector<std::string> codes;
        const char* why;   // the reason after the warning; null: no warning
    };
    const std::string two = ListXml(scratch, {{"K1", "Acme"}, {"K2", "Brand"}});
    const std::vector<Case> cases = {
        {"no kvdb.xml", nullptr, {""}, nullptr},
        {"two declarations", two.c_str(), {"", "K1", "K2"}, nullptr},
        {"an empty list", "<TKwalVerklaringenlijst/>", {""}, nullptr},
        {"not XML", "<TKwalVerklaringenlijst><TKwalVer", {""}, "het is geen geldig XML-document (fout bij byte 32)."},
        {"an empty file", "", {""}, "het is geen geldig XML-document (fout bij byte 0)."},
        {"a value the reader refuses, said without its bytes",
         "<TKwalVerklaringenlijst><TKwalVerklaringsdata><Code>\xff\x01</Code></TKwalVerklaringsdata>"
         "</TKwalVerklaringenlijst>",
         {""}, "het bevat een onleesbare of ongeldige waarde."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        if (c.kvdb) {
            fs::create_directories(folder);
            WriteFileText(folder / "kvdb.xml", c.kvdb);
        }
        TKVDatabase db(Settings());
        std::vector<std::string> warnings;
        db.Load([&](const std::string& text) { warnings.push_back(text); });
        EXPECT_TRUE(fs::is_directory(folder)) << "the folder is made when missing";
        ExpectOwnEntryFirst(db.Lijst());
        std::vector<std::string> codes;
        for (int i = 0; i < db.Lijst().Count(); ++i) codes.push_back(db.Lijst().Item(i)->Code);
        EXPECT_EQ(codes, c.codes);
        ASSERT_EQ(warnings.size(), c.why ? 1u : 0u);
        if (c.why) {
            const std::string head =
                "Er is een fout opgetreden bij het inlezen van de geüpdatete kwaliteitsverklaringen.\r\n\r\n"
                "Korva zal nu de oorspronkelijk meegeleverde kwaliteitsverklaringen gebruiken.\r\n\r\n\r\n";
            EXPECT_EQ(warnings[0], head + (folder / "kvdb.xml").string() + " is onbruikbaar: " + c.why);
        }
    }
}

TEST_F(KVDatabase, LoadedDeclarationsKeepTheirValuesAndCodesWithoutRenumbering) {
    fs::create_directories(folder);
    WriteFileText(folder / "kvdb.xml", ListXml(scratch, {{"K7", "Acme"}, {"K3", "Brand"}}));
    TKVDatabase db(Settings());
    db.Load(nullptr);
    ASSERT_EQ(db.Lijst().Count(), 3);
    const TKwalVerklaringsdata* acme = db.Lijst().FindByCode("K7");
    ASSERT_NE(acme, nullptr);
    EXPECT_EQ(acme->Merk, "Acme");
    EXPECT_EQ(acme->TypeKV, tkvWTW);
    EXPECT_DOUBLE_EQ(acme->WTW.Rendement, 0.9);
    EXPECT_EQ(db.Lijst().Filename, folder / "kvdb.xml");
}

TEST(KVList, ItemsWithoutCodeGetTheirPositionWhenSaved) {
    TKwalVerklaringenlijst list;
    list.Add()->Code = "A";
    list.Add();
    list.Add();
    const fs::path file = fs::temp_directory_path() / ("ravelo-kv-codes-" + std::to_string(::getpid()) + ".xml");
    list.SaveToFile(file);
    TKwalVerklaringenlijst back;
    back.LoadFromFile(file);
    fs::remove(file);
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Item(0)->Code, "A");
    EXPECT_EQ(back.Item(1)->Code, "1");
    EXPECT_EQ(back.Item(2)->Code, "2");
}

TEST(KVSettingsTest, UserAgentIsProductAndFourPartVersion) {
    int parts[4];
    char rest;
    const std::string agent = KVUserAgent();
    EXPECT_EQ(std::sscanf(agent.c_str(), "Ravelo/%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3], &rest), 4)
        << agent;
    EXPECT_EQ(agent, "Ravelo/" RAVELO_VERSION_TEXT) << "the project's version has four parts";
}

TEST_F(KVDatabase, CheckUpdateAsksWithTheStoredModificationTime) {
    server = std::make_unique<TLoopbackServer>([](const TRequest& r) {
        if (r.target != "/korva/kv/kvdb.zip") return Answer(404, "Not Found", "");
        if (r.Header("If-Modified-Since") == kStamp) return Answer(304, "Not Modified", "", {}, false);
        return Answer(200, "OK", "", {"Content-Length: 99"}, false);
    });
    TKVDatabase db(Settings());
    EXPECT_TRUE(db.CheckUpdateAvailable()) << "nothing stored yet";
    fs::create_directories(folder);
    WriteFileText(folder / "update.ini", "[Kwaliteitsverklaringen]\r\nLast-Modified=" + kStamp + "\r\n");
    EXPECT_EQ(db.StoredLastModified(), kStamp);
    EXPECT_FALSE(db.CheckUpdateAvailable()) << "304: no update";

    const std::vector<TRequest> seen = server->Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "HEAD");
    EXPECT_FALSE(seen[0].HasHeader("If-Modified-Since"));
    EXPECT_EQ(seen[0].Header("User-Agent"), " " + KVUserAgent());
    EXPECT_NE(std::find(seen[1].headerLines.begin(), seen[1].headerLines.end(), "If-Modified-Since:" + kStamp),
              seen[1].headerLines.end());
}

TEST_F(KVDatabase, CheckSaysUpToDateOnlyFor304OrAnOlderDateAndReportsOtherAnswers) {
    const std::string older = "Tue, 20 Oct 2015 07:28:00 GMT", newer = "Thu, 22 Oct 2015 07:28:00 GMT";
    struct Case {
        const char* what;
        std::string stored;  // Last-Modified in update.ini; empty: none
        TReply answer;
        int available;       // 1 yes, 0 no, -1 an error naming the URL and this status
        std::string status;
    };
    const std::vector<Case> cases = {
        {"200 without a stored date", "", Answer(200, "OK", ""), 1, ""},
        {"304", kStamp, Answer(304, "Not Modified", "", {}, false), 0, ""},
        {"200 with a newer date", kStamp, Answer(200, "OK", "", {"Last-Modified: " + newer}), 1, ""},
        {"200 with the same date", kStamp, Answer(200, "OK", "", {"Last-Modified: " + kStamp}), 0, ""},
        {"200 with an older date", kStamp, Answer(200, "OK", "", {"Last-Modified: " + older}), 0, ""},
        {"200 with an unreadable date", kStamp, Answer(200, "OK", "", {"Last-Modified: gisteren"}), 1, ""},
        {"301", kStamp, Answer(301, "Moved Permanently", "", {"Location: http://elders.example/"}), -1, "301 Moved Permanently"},
        {"404", "", Answer(404, "Not Found", ""), -1, "404 Not Found"},
        {"500", kStamp, Answer(500, "Internal Server Error", ""), -1, "500 Internal Server Error"},
        {"a status text with control characters", "", Answer(503, std::string("Bezet\x1b[2J\x07"), ""), -1,
         "503 Bezet\\x1B[2J\\x07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        if (!c.stored.empty()) {
            fs::create_directories(folder);
            WriteFileText(folder / "update.ini", "[Kwaliteitsverklaringen]\r\nLast-Modified=" + c.stored + "\r\n");
        }
        server = std::make_unique<TLoopbackServer>([&](const TRequest&) { return c.answer; });
        TKVDatabase db(Settings());
        if (c.available >= 0) {
            EXPECT_EQ(db.CheckUpdateAvailable(), c.available == 1);
        } else {
            try {
                db.CheckUpdateAvailable();
                ADD_FAILURE() << "no error";
            } catch (const EHttpError& e) {
                EXPECT_EQ(std::string(e.what()), server->BaseUrl() + "/korva/kv/kvdb.zip: " + c.status);
            }
        }
        server.reset();
    }
}

TEST_F(KVDatabase, WithoutServerSettingNothingIsAsked) {
    TKVDatabase db(Settings());
    try {
        db.CheckUpdateAvailable();
        ADD_FAILURE() << "no error";
    } catch (const EKwalVerklaringError& e) {
        EXPECT_NE(std::string(e.what()).find("geen updateserver"), std::string::npos) << e.what();
    }
    EXPECT_THROW(db.DownloadUpdate(), EKwalVerklaringError);
}

TEST_F(KVDatabase, FirstDownloadGoesStraightToKvdbXmlAndALaterOneKeepsABackup) {
    const std::string first = ListXml(scratch, {{"K1", "Eerst"}});
    const std::string second = ListXml(scratch, {{"K1", "Later"}, {"K2", "Nieuw"}});
    std::string current = first;
    server = std::make_unique<TLoopbackServer>([&](const TRequest& r) {
        if (r.target != "/korva/kv/kvdb.zip") return Answer(404, "Not Found", "");
        return Answer(200, "OK", MakeZip(scratch, {{"kvdb.xml", current}}), {"Last-Modified:   " + kStamp + "  "});
    });
    TKVDatabase db(Settings());
    ASSERT_TRUE(db.DownloadUpdate());
    EXPECT_EQ(FileText(folder / "kvdb.xml"), first);
    EXPECT_FALSE(fs::exists(folder / "kvdb.bak.xml"));
    EXPECT_FALSE(fs::exists(folder / "kvdb.part.xml"));
    EXPECT_EQ(db.StoredLastModified(), kStamp) << "stored trimmed";
    EXPECT_EQ(db.Lijst().Count(), 0) << "the list in memory changes only at the next load";

    current = second;
    ASSERT_TRUE(db.DownloadUpdate());
    EXPECT_EQ(FileText(folder / "kvdb.xml"), second);
    EXPECT_EQ(FileText(folder / "kvdb.bak.xml"), first);
    EXPECT_FALSE(fs::exists(folder / "kvdb.part.xml"));

    db.Load(nullptr);
    ASSERT_EQ(db.Lijst().Count(), 3);
    EXPECT_EQ(db.Lijst().FindByCode("K2")->Merk, "Nieuw");
}

TEST_F(KVDatabase, AFailedDownloadOrReplaceLeavesKvdbXmlAsItWas) {
    const std::string old = ListXml(scratch, {{"K1", "Oud"}});
    const std::string older = ListXml(scratch, {{"K1", "Ouder"}});
    const std::string fresh = ListXml(scratch, {{"K1", "Nieuw"}});
    const std::string ini = "[Kwaliteitsverklaringen]\r\nLast-Modified=oud\r\n";
    enum TObstacle { None, BlockBackup, BlockIni };
    struct Case {
        const char* what;
        std::function<std::string()> body;  // of the 200 answer; null: 404
        uint64_t limit;
        TObstacle obstacle;
        const char* error;  // part of the message; null: returns false
    };
    const std::vector<Case> cases = {
        {"404", nullptr, 64u << 20, None, "404 Not Found"},
        {"zip without kvdb.xml", [&] { return MakeZip(scratch, {{"ander.xml", fresh}}); }, 64u << 20, None, nullptr},
        {"not a zip", [] { return std::string("geen zip"); }, 64u << 20, None, "zip"},
        {"body over the limit", [&] { return MakeZip(scratch, {{"kvdb.xml", fresh}}); }, 100, None, "groter dan"},
        {"entry over the limit",
         [&] { return MakeZip(scratch, {{"kvdb.xml", fresh + std::string(200000, ' ')}}); }, 100000, None,
         "groter dan"},
        {"entry is no XML", [&] { return MakeZip(scratch, {{"kvdb.xml", "<kapot"}}); }, 64u << 20, None,
         "onbruikbaar: het is geen geldig XML-document (fout bij byte 5). De database in gebruik blijft."},
        {"entry is another document", [&] { return MakeZip(scratch, {{"kvdb.xml", "<EPG><Foo/></EPG>"}}); }, 64u << 20,
         None, "onbruikbaar: het is geen lijst van kwaliteitsverklaringen maar een document <EPG>."},
        {"entry holds no declarations", [&] { return MakeZip(scratch, {{"kvdb.xml", "<TKwalVerklaringenlijst/>"}}); },
         64u << 20, None, "onbruikbaar: het bevat geen kwaliteitsverklaringen."},
        {"entry holds a value the reader refuses, given without its bytes",
         [&] {
             return MakeZip(scratch, {{"kvdb.xml", "<TKwalVerklaringenlijst><TKwalVerklaringsdata><Code>\xff\xfe"
                                                   "</Code></TKwalVerklaringsdata></TKwalVerklaringenlijst>"}});
         },
         64u << 20, None, "onbruikbaar: het bevat een onleesbare of ongeldige waarde."},
        {"backup cannot be made", [&] { return MakeZip(scratch, {{"kvdb.xml", fresh}}); }, 64u << 20, BlockBackup,
         "niet vervangen"},
        // As on a full disk: the new database is written, the new update.ini cannot be.
        {"update.ini cannot be written", [&] { return MakeZip(scratch, {{"kvdb.xml", fresh}}); }, 64u << 20, BlockIni,
         "niet vervangen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFileText(folder / "kvdb.xml", old);
        WriteFileText(folder / "update.ini", ini);
        if (c.obstacle == BlockBackup)
            fs::create_directories(folder / "kvdb.bak.xml" / "bezet");
        else
            WriteFileText(folder / "kvdb.bak.xml", older);
        if (c.obstacle == BlockIni) fs::create_directories(folder / "update.part.ini" / "bezet");
        const std::string body = c.body ? c.body() : "";
        server = std::make_unique<TLoopbackServer>([&](const TRequest&) {
            return c.body ? Answer(200, "OK", body, {"Last-Modified: " + kStamp}) : Answer(404, "Not Found", "");
        });
        TKVSettings settings = Settings();
        settings.MaxDownloadSize = c.limit;
        TKVDatabase db(settings);
        if (c.error) {
            try {
                db.DownloadUpdate();
                ADD_FAILURE() << "no error";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
        } else {
            EXPECT_FALSE(db.DownloadUpdate());
        }
        EXPECT_EQ(FileText(folder / "kvdb.xml"), old);
        EXPECT_EQ(FileText(folder / "update.ini"), ini);
        if (c.obstacle != BlockBackup) {
            EXPECT_EQ(FileText(folder / "kvdb.bak.xml"), older);
        }
        for (const char* leftover : {"kvdb.part.xml", "kvdb.old.xml", "update.old.ini"})
            EXPECT_FALSE(fs::exists(folder / leftover)) << leftover;
        if (c.obstacle != BlockIni) {
            EXPECT_FALSE(fs::exists(folder / "update.part.ini"));
        }
        server.reset();
    }
}

TEST_F(KVDatabase, TheBackupIsTakenOnlyFromADatabaseThatHoldsDeclarations) {
    const std::string good = ListXml(scratch, {{"K1", "In gebruik"}});
    const std::string backup = ListXml(scratch, {{"K1", "Reserve"}});
    const std::string fresh = ListXml(scratch, {{"K1", "Nieuw"}});
    struct Case {
        const char* what;
        std::string inUse;
        std::string backupAfter;
    };
    const std::vector<Case> cases = {
        {"a good database becomes the backup", good, good},
        {"unreadable", "<kapot", backup},
        {"no declarations", "<TKwalVerklaringenlijst/>", backup},
        {"another document", "<EPG><Foo/></EPG>", backup},
        {"an empty file", "", backup},
    };
    server = std::make_unique<TLoopbackServer>([&](const TRequest&) {
        return Answer(200, "OK", MakeZip(scratch, {{"kvdb.xml", fresh}}), {"Last-Modified: " + kStamp});
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFileText(folder / "kvdb.xml", c.inUse);
        WriteFileText(folder / "kvdb.bak.xml", backup);
        TKVDatabase db(Settings());
        ASSERT_TRUE(db.DownloadUpdate());
        EXPECT_EQ(FileText(folder / "kvdb.xml"), fresh);
        EXPECT_EQ(FileText(folder / "kvdb.bak.xml"), c.backupAfter);
        EXPECT_EQ(db.StoredLastModified(), kStamp);
        EXPECT_FALSE(fs::exists(folder / "kvdb.old.xml"));
    }
}

TEST_F(KVDatabase, ADownloadThatTricklesEndsAtTheBoundOnTheWholeTransfer) {
    struct Case {
        const char* what;
        unsigned total, lowSpeedLimit, lowSpeedTime;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"total time-out", 1500, 0, 0, " is niet binnen 1 s overgedragen en is afgebroken."},
        {"too slow", 0, 1000, 1, " stuurde 1 s lang minder dan 1000 bytes per seconde; de overdracht is afgebroken."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One byte every 100 ms: the receive time-out of 2 s never fires.
        server = std::make_unique<TLoopbackServer>([](const TRequest&) {
            TReply reply = Answer(200, "OK", std::string(1000, 'x'));
            reply.trickleMs = 100;
            return reply;
        });
        TKVSettings settings = Settings();
        settings.TotalTimeout = c.total;
        settings.LowSpeedLimit = c.lowSpeedLimit;
        settings.LowSpeedTime = c.lowSpeedTime;
        TKVDatabase db(settings);
        const auto started = std::chrono::steady_clock::now();
        try {
            db.DownloadUpdate();
            ADD_FAILURE() << "no error";
        } catch (const EHttpError& e) {
            EXPECT_EQ(std::string(e.what()), "Time-out: " + server->BaseUrl() + "/korva/kv/kvdb.zip" + c.message);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        EXPECT_FALSE(fs::exists(folder / "kvdb.xml"));
        server.reset();
    }
}

TEST(KVSettingsTest, ADownloadIsBoundedToSeveralMinutesByDefault) {
    const TKVSettings settings;
    EXPECT_EQ(settings.TotalTimeout, 300000u);
    EXPECT_GT(settings.LowSpeedLimit, 0u);
    EXPECT_GT(settings.LowSpeedTime, 0u);
}

TEST_F(KVDatabase, HttpErrorOfTheDownloadIsRaisedAsStatusAndText) {
    Serve({});
    TKVDatabase db(Settings());
    try {
        db.DownloadUpdate();
        ADD_FAILURE() << "no error";
    } catch (const EHttpError& e) {
        EXPECT_EQ(std::string(e.what()), server->BaseUrl() + "/korva/kv/kvdb.zip: 404 Not Found");
    }
}

TEST_F(KVDatabase, DocumentsComeFromTheZipOrThePlainNameAndAreKeptInTheFolder) {
    struct Case {
        const char* what;
        std::map<std::string, std::function<TReply()>> routes;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"zip with the named entry",
         {{"/korva/kv/KV%2012%20%C3%A4.zip",
           [&] { return Answer(200, "OK", MakeZip(scratch, {{"leesmij.txt", "x"}, {"KV 12 \xC3\xA4.pdf", "pdf uit zip"}})); }}},
         "pdf uit zip"},
        {"zip with one other entry, never used as a path",
         {{"/korva/kv/KV%2012%20%C3%A4.zip",
           [&] { return Answer(200, "OK", MakeZip(scratch, {{"../../buiten.pdf", "enige"}})); }}},
         "enige"},
        {"plain name after the zip is not found",
         {{"/korva/kv/KV%2012%20%C3%A4.pdf",
           [&] { return Answer(200, "OK", "pdf los", {"Last-Modified: " + kStamp}); }}},
         "pdf los"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        server = std::make_unique<TLoopbackServer>([&](const TRequest& r) {
            const auto found = c.routes.find(r.target);
            return found != c.routes.end() ? found->second() : Answer(404, "Not Found", "");
        });
        TKVDatabase db(Settings());
        TKwalVerklaringsdata kv(nullptr);
        kv.Documentnaam = "KV 12 \xC3\xA4.pdf";
        const fs::path path = db.GetDocumentFile(kv);
        EXPECT_EQ(path, folder / kv.Documentnaam);
        EXPECT_EQ(FileText(path), c.content);
        EXPECT_FALSE(fs::exists(scratch / "buiten.pdf"));
        EXPECT_FALSE(fs::exists(folder / "buiten.pdf"));

        const size_t asked = server->Requests().size();
        EXPECT_EQ(db.GetDocumentFile(kv), path);
        EXPECT_EQ(server->Requests().size(), asked) << "a kept document is not fetched again";
        server.reset();
    }
    // The plain download took the server's modification time.
    struct stat st {};
    ASSERT_EQ(::stat((folder / "KV 12 \xC3\xA4.pdf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1445412480);  // 2015-10-21 07:28:00 UTC
}

TEST_F(KVDatabase, DocumentErrorsAndNamesThatWouldLeaveTheFolder) {
    Serve({{"/korva/kv/twee.zip", Answer(200, "OK", MakeZip(scratch, {{"a.pdf", "a"}, {"b.pdf", "b"}}))}});
    TKVDatabase db(Settings());
    TKwalVerklaringsdata kv(nullptr);

    kv.Documentnaam = "weg.pdf";
    try {
        db.GetDocumentFile(kv);
        ADD_FAILURE() << "no error";
    } catch (const EHttpError& e) {
        EXPECT_EQ(std::string(e.what()), server->BaseUrl() + "/korva/kv/weg.pdf: 404 Not Found");
    }
    EXPECT_FALSE(fs::exists(folder / "weg.pdf"));

    kv.Documentnaam = "twee.pdf";
    EXPECT_THROW(db.GetDocumentFile(kv), EKwalVerklaringError) << "several entries, none of this name";
    EXPECT_FALSE(fs::exists(folder / "twee.pdf"));

    const size_t asked = server->Requests().size();
    for (const std::string name : {"", ".", "..", "../kvdb.pdf", "/etc/passwd", "sub/doc.pdf", "sub\\doc.pdf",
                                   "C:doc.pdf"}) {
        SCOPED_TRACE(name);
        kv.Documentnaam = name;
        EXPECT_THROW(db.GetDocumentFile(kv), EKwalVerklaringError);
    }
    EXPECT_EQ(server->Requests().size(), asked) << "refused names are never asked for";
}

}  // namespace
}  // namespace ravelo

namespace ravelo {
namespace {

// An update killed between its renames leaves its files beside the database. The next use of the
// folder (every kv command and the program's start make a TKVDatabase) finishes it once the new
// database is in place, and undoes it before that; the database and its date agree again.
TEST_F(KVDatabase, AnUpdateKilledBetweenItsStepsIsFinishedOrUndoneAtTheNextUse) {
    const std::string old = ListXml(scratch, {{"K1", "Oud"}});
    const std::string fresh = ListXml(scratch, {{"K1", "Nieuw"}});
    const std::string oldIni = "[Kwaliteitsverklaringen]\nLast-Modified=Mon, 01 Jan 2001 00:00:00 GMT\n";
    const std::string newIni = "[Kwaliteitsverklaringen]\nLast-Modified=" + kStamp + "\n";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // name -> content, as the kill left them
        std::string database, ini, backup;                        // after (empty backup: none)
    };
    const std::vector<Case> cases = {
        {"killed between the two renames",
         {{"kvdb.xml", fresh}, {"kvdb.old.xml", old}, {"update.ini", oldIni}, {"update.old.ini", oldIni},
          {"update.part.ini", newIni}},
         fresh, newIni, old},
        {"killed before the first rename",
         {{"kvdb.xml", old}, {"kvdb.old.xml", old}, {"kvdb.part.xml", fresh}, {"update.ini", oldIni},
          {"update.old.ini", oldIni}, {"update.part.ini", newIni}},
         old, oldIni, ""},
        {"killed while writing the new files",
         {{"kvdb.xml", old}, {"kvdb.part.xml", fresh}, {"update.ini", oldIni}, {"update.part.ini", "[Kwal"}},
         old, oldIni, ""},
        {"killed after both renames", {{"kvdb.xml", fresh}, {"kvdb.old.xml", old}, {"update.ini", newIni},
                                       {"update.old.ini", oldIni}},
         fresh, newIni, old},
        {"a first download killed between the renames", {{"kvdb.xml", fresh}, {"update.part.ini", newIni}}, fresh,
         newIni, ""},
        {"the old database held no declarations", {{"kvdb.xml", fresh}, {"kvdb.old.xml", "<kapot"},
                                                   {"update.ini", oldIni}, {"update.part.ini", newIni}},
         fresh, newIni, ""},
        {"nothing interrupted", {{"kvdb.xml", old}, {"update.ini", oldIni}}, old, oldIni, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [name, content] : c.files) WriteFileText(folder / name, content);
        TKVDatabase db(Settings());
        EXPECT_EQ(FileText(folder / "kvdb.xml"), c.database);
        EXPECT_EQ(FileText(folder / "update.ini"), c.ini);
        EXPECT_EQ(fs::exists(folder / "kvdb.bak.xml"), !c.backup.empty());
        if (!c.backup.empty()) EXPECT_EQ(FileText(folder / "kvdb.bak.xml"), c.backup);
        for (const char* leftover : {"kvdb.part.xml", "kvdb.old.xml", "update.part.ini", "update.old.ini"})
            EXPECT_FALSE(fs::exists(folder / leftover)) << leftover;
        db.Load(nullptr);
        EXPECT_EQ(db.Lijst().Item(1)->Merk, c.database == fresh ? "Nieuw" : "Oud");
    }
}

}  // namespace
}  // namespace ravelo
