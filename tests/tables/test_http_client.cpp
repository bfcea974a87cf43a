// The HTTP client against a server of the test's own on the loopback address.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "loopback_server.h"
#include "tables/http_client.h"

namespace ravelo {
namespace {

using test::Answer;
using test::TLoopbackServer;
using test::TReply;
using test::TRequest;

std::string Pattern(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = char('a' + i % 26);
    return body;
}

// A client with time-outs, so that a fault cannot hang the test.
void Bound(THttpClient& client) {
    client.ConnectTimeout = 2000;
    client.SendTimeout = 2000;
    client.ReceiveTimeout = 2000;
}

TEST(HttpClientUrl, SplitsTheUrlAndRefusesOtherSchemes) {
    THttpClient c("https://jan:geheim@kv.example.nl:8443/korva/kv/kvdb.zip");
    EXPECT_TRUE(c.Secure);
    EXPECT_EQ(c.Hostname, "kv.example.nl");
    EXPECT_EQ(c.Port, 8443);
    EXPECT_EQ(c.UserName, "jan");
    EXPECT_EQ(c.Password, "geheim");
    EXPECT_EQ(c.Path, "/korva/kv/kvdb.zip");

    THttpClient plain("HTTP://kv.example.nl");
    EXPECT_FALSE(plain.Secure);
    EXPECT_EQ(plain.Port, 80);
    EXPECT_EQ(plain.Path, "/");
    EXPECT_EQ(THttpClient("https://kv.example.nl/").Port, 443);

    for (const std::string url : {"ftp://kv.example.nl/kvdb.zip", "file:///etc/passwd", "kv.example.nl/kvdb.zip"}) {
        SCOPED_TRACE(url);
        try {
            THttpClient refused(url);
            ADD_FAILURE() << "accepted";
        } catch (const EHttpError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Ongeldig schema in de URL \"" + url + "\": alleen http:// en https:// worden ondersteund.");
        }
    }
}

TEST(HttpClientHeaders, NamesCompareWithoutCase) {
    THeaderList list;
    list.Add("HTTP/1.1 200 OK");
    list.Add("Last-Modified: Wed, 21 Oct 2015 07:28:00 GMT");
    EXPECT_EQ(list.Value("last-MODIFIED"), " Wed, 21 Oct 2015 07:28:00 GMT");
    EXPECT_EQ(list.Value("ETag"), "");
    list.SetValue("if-modified-since", "a");
    list.SetValue("If-Modified-Since", "b");
    EXPECT_EQ(list.Count(), 3) << "the second set replaces the first";
    EXPECT_EQ(list.Lines.back(), "If-Modified-Since:b");
}

TEST(HttpClient, HeadAnswers200Or304AndSendsIfModifiedSinceWithoutBlank) {
    const std::string stamp = "Wed, 21 Oct 2015 07:28:00 GMT";
    TLoopbackServer server([&](const TRequest& r) {
        if (r.Header("If-Modified-Since") == stamp) return Answer(304, "Not Modified", "", {}, false);
        TReply reply = Answer(200, "OK", "", {"Content-Length: 1234", "X-Stamp: nieuw"}, false);
        return reply;
    });
    THttpClient client(server.BaseUrl() + "/korva/kv/kvdb.zip");
    Bound(client);
    EXPECT_EQ(client.Head(), 200u);
    EXPECT_EQ(client.ResponseStatusText, "OK");
    EXPECT_EQ(client.ResponseHeaders.Value("x-stamp"), " nieuw");
    EXPECT_EQ(client.ResponseBytes(), "") << "a HEAD answer has no body";

    client.RequestHeaders.Add("If-Modified-Since:" + stamp);
    EXPECT_EQ(client.Head(), 304u);
    EXPECT_EQ(client.ResponseStatusText, "Not Modified");

    const std::vector<TRequest> seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "HEAD");
    EXPECT_EQ(seen[0].target, "/korva/kv/kvdb.zip");
    EXPECT_FALSE(seen[0].HasHeader("If-Modified-Since"));
    EXPECT_NE(std::find(seen[1].headerLines.begin(), seen[1].headerLines.end(), "If-Modified-Since:" + stamp),
              seen[1].headerLines.end());
}

TEST(HttpClient, GetReturnsStatusBodyAndHeadersAndLeavesErrorsToTheCaller) {
    TLoopbackServer server([](const TRequest& r) {
        if (r.target == "/er") return Answer(200, "OK", "inhoud", {"Last-Modified: Wed, 21 Oct 2015 07:28:00 GMT"});
        return Answer(404, "Not Found", "weg");
    });
    THttpClient client(server.BaseUrl() + "/er");
    Bound(client);
    client.UserAgent = "Ravelo/1.2.3.4";
    EXPECT_EQ(client.Get(), 200u);
    EXPECT_EQ(client.ResponseBytes(), "inhoud");
    EXPECT_EQ(client.ResponseHeaders.Value("LAST-MODIFIED"), " Wed, 21 Oct 2015 07:28:00 GMT");
    EXPECT_EQ(client.URL, server.BaseUrl() + "/er");

    EXPECT_EQ(client.Get("/niet"), 404u);
    EXPECT_EQ(client.ResponseStatusText, "Not Found");
    EXPECT_EQ(client.Path, "/niet");
    EXPECT_EQ(client.ResponseHeaders.Value("Last-Modified"), "") << "headers of the previous answer are gone";
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].Header("User-Agent"), " Ravelo/1.2.3.4");
}

TEST(HttpClient, ReportsTheStagesWithLengthAndPosition) {
    const std::string body = Pattern(10000);
    TLoopbackServer server([&](const TRequest&) { return Answer(200, "OK", body); });
    THttpClient client(server.BaseUrl() + "/");
    Bound(client);
    struct Step {
        std::string stage;
        uint64_t total, position;
    };
    std::vector<Step> steps;
    client.OnProgress = [&](THttpClient&, const std::string& stage, bool&, uint64_t total, uint64_t position) {
        steps.push_back({stage, total, position});
    };
    ASSERT_EQ(client.Get(), 200u);
    ASSERT_GE(steps.size(), 6u) << "10000 bytes come in at least three blocks of 4096";
    EXPECT_EQ(steps[0].stage, "Connecting");
    EXPECT_EQ(steps[1].stage, "Sending");
    uint64_t last = 0;
    for (size_t i = 2; i + 1 < steps.size(); ++i) {
        EXPECT_EQ(steps[i].stage, "Receiving");
        EXPECT_EQ(steps[i].total, 10000u);
        EXPECT_GT(steps[i].position, last);
        EXPECT_LE(steps[i].position - last, 4096u);
        last = steps[i].position;
    }
    EXPECT_EQ(steps.back().stage, "Done");
    EXPECT_EQ(steps.back().total, 10000u);
    EXPECT_EQ(steps.back().position, 10000u);
    EXPECT_EQ(client.ResponseBytes(), body);
}

TEST(HttpClient, AbortReturnsZeroAndKeepsWhatCameIn) {
    const std::string body = Pattern(40000);
    for (const std::string abortAt : {"Connecting", "Sending", "Receiving"}) {
        SCOPED_TRACE(abortAt);
        TLoopbackServer server([&](const TRequest&) { return Answer(200, "OK", body); });
        THttpClient client(server.BaseUrl() + "/kvdb.zip");
        Bound(client);
        uint64_t positionAtAbort = 0;
        bool done = false;
        client.OnProgress = [&](THttpClient&, const std::string& stage, bool& abort, uint64_t, uint64_t position) {
            if (stage == "Done") done = true;
            if (stage == abortAt && position >= 4096 * (stage == "Receiving")) {
                abort = true;
                positionAtAbort = position;
            }
        };
        EXPECT_EQ(client.Get(), 0u);
        EXPECT_EQ(client.ResponseStatus, 0u);
        EXPECT_FALSE(done);
        const std::string kept = client.ResponseBytes();
        EXPECT_EQ(kept.size(), positionAtAbort);
        EXPECT_EQ(kept, body.substr(0, kept.size()));
        if (abortAt == "Receiving") {
            EXPECT_GE(kept.size(), 4096u);
            EXPECT_LT(kept.size(), body.size());
        } else {
            EXPECT_TRUE(server.Requests().empty()) << "no request went out";
        }
    }
}

TEST(HttpClient, RefusesABodyOverTheLimit) {
    const std::string body = Pattern(5000);
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "with Content-Length" : "length unknown");
        TLoopbackServer server([&](const TRequest&) { return Answer(200, "OK", body, {}, announced); });
        THttpClient client(server.BaseUrl() + "/");
        Bound(client);
        client.MaxResponseSize = 4999;
        EXPECT_THROW(client.Get(), EHttpError);
        client.MaxResponseSize = 5000;
        EXPECT_EQ(client.Get(), 200u);
        EXPECT_EQ(client.ResponseBytes(), body);
    }
}

TEST(HttpClient, TransportFailuresRaise) {
    {  // a server that never answers
        TLoopbackServer server([](const TRequest&) { return TReply{"", 5000}; });
        THttpClient client(server.BaseUrl() + "/");
        Bound(client);
        client.ReceiveTimeout = 300;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(client.Get(), EHttpError);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    }
    int closedPort;
    {
        TLoopbackServer gone([](const TRequest&) { return Answer(200, "OK", ""); });
        closedPort = gone.Port();
    }
    THttpClient refused("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    Bound(refused);
    EXPECT_THROW(refused.Get(), EHttpError);
}

TEST(HttpClient, PostSendsTextAsUtf16AndReadsTheAnswerAsUtf16) {
    // "Hé€" in UTF-16LE: 48 00, E9 00, AC 20
    const std::string utf16("H\0\xE9\0\xAC\x20", 6);
    TLoopbackServer server([&](const TRequest&) { return Answer(200, "OK", utf16); });
    THttpClient client(server.BaseUrl() + "/post");
    Bound(client);
    EXPECT_EQ(client.PostText("H\xC3\xA9\xE2\x82\xAC"), 200u);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "POST");
    EXPECT_EQ(server.Requests()[0].body, utf16);
    EXPECT_EQ(client.GetResponseString(), "H\xC3\xA9\xE2\x82\xAC");
}

TEST(HttpClient, NamedProxyCarriesTheRequest) {
    TLoopbackServer proxy([](const TRequest&) { return Answer(200, "OK", "via proxy"); });
    THttpClient client("http://kv.example.invalid/korva/kv/kvdb.zip");
    Bound(client);
    client.UseProxy = TProxyAccess::Named;
    client.Proxy = "127.0.0.1:" + std::to_string(proxy.Port());
    EXPECT_EQ(client.Get(), 200u);
    ASSERT_EQ(proxy.Requests().size(), 1u);
    EXPECT_EQ(proxy.Requests()[0].target, "http://kv.example.invalid/korva/kv/kvdb.zip");
}

TEST(HttpClientTls, CertificatesAndHostNamesAreVerified) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const test::TTlsIdentity forLoopback("IP:127.0.0.1", folder);
    const test::TTlsIdentity forOtherHost("DNS:elders.example", folder);
    struct Case {
        const char* what;
        const test::TTlsIdentity& served;
        const test::TTlsIdentity* trusted;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"self-signed, not trusted", forLoopback, nullptr, false},
        {"trusted, names this host", forLoopback, &forLoopback, true},
        {"trusted, names another host", forOtherHost, &forOtherHost, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLoopbackServer server([](const TRequest&) { return Answer(200, "OK", "geheim"); }, &c.served);
        THttpClient client(server.BaseUrl() + "/kvdb.zip");
        Bound(client);
        if (c.trusted) client.CAFile = c.trusted->CertificateFile().string();
        if (c.accepted) {
            EXPECT_EQ(client.Get(), 200u);
            EXPECT_EQ(client.ResponseBytes(), "geheim");
        } else {
            EXPECT_THROW(client.Get(), EHttpError);
            EXPECT_EQ(client.ResponseBytes(), "");
            EXPECT_TRUE(server.Requests().empty());
        }
    }
}

}  // namespace
}  // namespace ravelo
