// The quality-declarations database: loading with fallback, update check, download and documents,
// against a server of the test's own on the loopback address.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
        bool warned;
    };
    const std::string two = ListXml(scratch, {{"K1", "Acme"}, {"K2", "Brand"}});
    const std::vector<Case> cases = {
        {"no kvdb.xml", nullptr, {""}, false},
        {"two declarations", two.c_str(), {"", "K1", "K2"}, false},
        {"an empty list", "<TKwalVerklaringenlijst/>", {""}, false},
        {"not XML", "<TKwalVerklaringenlijst><TKwalVer", {""}, true},
        {"an empty file", "", {""}, true},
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
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            const std::string head =
                "Er is een fout opgetreden bij het inlezen van de geüpdatete kwaliteitsverklaringen.\r\n\r\n"
                "Korva zal nu de oorspronkelijk meegeleverde kwaliteitsverklaringen gebruiken.\r\n\r\n\r\n";
            EXPECT_EQ(warnings[0].substr(0, head.size()), head);
            EXPECT_GT(warnings[0].size(), head.size()) << "followed by the error message";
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
    const std::string fresh = ListXml(scratch, {{"K1", "Nieuw"}});
    struct Case {
        const char* what;
        std::function<std::string()> body;  // of the 200 answer; null: 404
        uint64_t limit;
        bool blockBackup;
        const char* error;  // part of the message; null: returns false
    };
    const std::vector<Case> cases = {
        {"404", nullptr, 64u << 20, false, "404 Not Found"},
        {"zip without kvdb.xml", [&] { return MakeZip(scratch, {{"ander.xml", fresh}}); }, 64u << 20, false, nullptr},
        {"not a zip", [] { return std::string("geen zip"); }, 64u << 20, false, "zip"},
        {"body over the limit", [&] { return MakeZip(scratch, {{"kvdb.xml", fresh}}); }, 100, false, "groter dan"},
        {"entry over the limit",
         [&] { return MakeZip(scratch, {{"kvdb.xml", fresh + std::string(200000, ' ')}}); }, 100000, false,
         "groter dan"},
        {"entry is no database", [&] { return MakeZip(scratch, {{"kvdb.xml", "<kapot"}}); }, 64u << 20, false,
         "onleesbaar"},
        {"backup cannot be made", [&] { return MakeZip(scratch, {{"kvdb.xml", fresh}}); }, 64u << 20, true,
         "niet vervangen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFileText(folder / "kvdb.xml", old);
        WriteFileText(folder / "update.ini", "[Kwaliteitsverklaringen]\r\nLast-Modified=oud\r\n");
        if (c.blockBackup) fs::create_directories(folder / "kvdb.bak.xml" / "bezet");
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
        EXPECT_EQ(db.StoredLastModified(), "oud");
        server.reset();
    }
}

TEST_F(KVDatabase, HttpErrorOfTheDownloadIsRaisedAsStatusAndText) {
    Serve({});
    TKVDatabase db(Settings());
    try {
        db.DownloadUpdate();
        ADD_FAILURE() << "no error";
    } catch (const EHttpError& e) {
        EXPECT_STREQ(e.what(), "404 Not Found");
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
        EXPECT_STREQ(e.what(), "404 Not Found");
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
