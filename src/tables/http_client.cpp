/*
 * Performs HTTP and HTTPS requests through libcurl on behalf of THttpClient, whose fields hold the
 * target, credentials, proxy, time limits and size limit, plus the last response. Request resets
 * the response, builds a fresh easy handle for each call and registers callbacks that share one
 * TTransfer on its stack. Those callbacks stream the body into ResponseStream in blocks, gather
 * the header lines of the final response, report stages to OnProgress (which can abort), and
 * enforce idle send and receive time-outs. After the transfer, the TTransfer flags and libcurl's
 * code are turned into an EHttpError message or a status. PostText and GetResponseString convert
 * between UTF-8 and UTF-16LE.
 */
#include "tables/http_client.h"

#include <curl/curl.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>

#include "core/program_info.h"
#include "core/text.h"

namespace ravelo {

namespace {

// Lower-cases ASCII letters only; it is used for comparing the URL scheme.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The function-local static runs global initialisation once. If the lambda throws, the static
// stays uninitialised, so the next call tries again.
void EnsureCurlInitialised() {
    static const bool initialised = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw EHttpError("libcurl kan niet worden gestart.");
        return true;
    }();
    (void)initialised;
}

// UTF-8 to UTF-16LE bytes; a malformed sequence becomes U+FFFD.
std::string Utf8ToUtf16Le(const std::string& text) {
    // For example, U+1F600 minus 0x10000 is 0xF600. That gives the high unit 0xD800 + 0x3D =
    // 0xD83D and the low unit 0xDC00 + 0x200 = 0xDE00, written as bytes 3D D8 00 DE.
    std::string out;
    const auto put = [&](char32_t unit) {
        out += char(unit & 0xFF);
        out += char((unit >> 8) & 0xFF);
    };
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        // Utf8Sequence returns how many bytes it consumed, or 0 for a malformed sequence. In that
        // case one U+FFFD is written and only one byte is skipped, so the next byte is tried as a
        // new start.
        const size_t n = Utf8Sequence(text, i, cp);
        if (n == 0) {
            put(0xFFFD);
            ++i;
            continue;
        }
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

// UTF-16LE bytes to UTF-8; an odd last byte is dropped, a lone surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(const std::string& bytes) {
    std::string out;
    // Integer division drops an odd last byte.
    const size_t units = bytes.size() / 2;
    const auto unit = [&](size_t i) {
        return uint32_t(static_cast<unsigned char>(bytes[2 * i])) |
               (uint32_t(static_cast<unsigned char>(bytes[2 * i + 1])) << 8);
    };
    for (size_t i = 0; i < units; ++i) {
        const uint32_t u = unit(i);
        // Only a high surrogate directly followed by a low one is combined. For D83D DE00: 0x10000
        // + (0x3D << 10) + 0x200 gives 0x1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

using Clock = std::chrono::steady_clock;

// What the callbacks of one transfer share.
struct TTransfer {
    // A TTransfer lives on Request's stack for one call. Its address is the user pointer handed to
    // every callback.
    THttpClient* client = nullptr;
    CURL* handle = nullptr;
    // Remains 0 when the server announces no positive length.
    uint64_t contentLength = 0;
    uint64_t received = 0;
    bool connected = false;
    bool responseStarted = false;
    bool aborted = false;
    bool tooLarge = false;
    bool timedOut = false;
    // Starting at -1 makes the first progress call count as activity.
    curl_off_t lastUp = -1, lastDown = -1;
    Clock::time_point lastActivity = Clock::now();

    void ReadContentLength() {
        curl_off_t announced = -1;
        if (curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK && announced > 0)
            contentLength = uint64_t(announced);
    }

    // Returns true only when the OnProgress callback sets abort. Without a callback, a transfer is
    // never aborted this way.
    bool Report(const char* stage) {
        if (!client->OnProgress) return false;
        bool abort = false;
        client->OnProgress(*client, stage, abort, contentLength, received);
        return abort;
    }
};

// Also passed as CURLOPT_BUFFERSIZE. OnBody cuts each delivery into pieces of this size, so the
// size limit and progress are checked per piece; 10000 bytes become 4096, 4096 and 1808.
constexpr size_t kBlock = 4096;

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<TTransfer*>(user);
    THttpClient& c = *t.client;
    const size_t length = size * count;
    t.lastActivity = Clock::now();
    // The first body data arrives after the headers, so the announced length is available by then.
    if (t.received == 0) t.ReadContentLength();
    for (size_t done = 0; done < length;) {
        const size_t n = std::min(kBlock, length - done);
        // A limit of 0 means none. Returning less than the delivered length makes libcurl end the
        // transfer. Pieces written before the limit stay in ResponseStream, and tooLarge tells
        // Request the reason.
        if (c.MaxResponseSize && t.received + n > c.MaxResponseSize) {
            t.tooLarge = true;
            return 0;
        }
        c.ResponseStream.write(data + done, std::streamsize(n));
        t.received += n;
        done += n;
        if (t.Report("Receiving")) {
            t.aborted = true;
            return 0;
        }
    }
    // Returning the full length tells libcurl every byte was taken.
    return length;
}

// Each call receives one header line with its line ending. The status line starts a new set of
// headers.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<TTransfer*>(user);
    THttpClient& c = *t.client;
    const size_t length = size * count;
    t.responseStarted = true;
    t.lastActivity = Clock::now();
    std::string line(data, length);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        // A new block (after an interim 1xx answer or a proxy's): only the last one counts.
        c.ResponseHeaders.Clear();
        c.ResponseStatusText.clear();
        // For "HTTP/1.1 200 OK", the status text is whatever follows the second space: "OK". A
        // status line without a reason phrase leaves the text empty.
        const size_t code = line.find(' ');
        const size_t text = code == std::string::npos ? code : line.find(' ', code + 1);
        if (text != std::string::npos) c.ResponseStatusText = line.substr(text + 1);
    }
    // The blank line that ends a header block is not stored. The status line itself becomes the
    // first entry.
    if (!line.empty()) c.ResponseHeaders.Add(line);
    return length;
}

// Runs once the connection is made and before the request is sent; aborting here sends nothing.
int OnConnected(void* user, char*, char*, int, int) {
    auto& t = *static_cast<TTransfer*>(user);
    t.connected = true;
    t.lastActivity = Clock::now();
    if (t.Report("Sending")) {
        t.aborted = true;
        return CURL_PREREQFUNC_ABORT;
    }
    return CURL_PREREQFUNC_OK;
}

// Send and receive time-outs: the longest pause without progress in the current direction.
int OnTransferInfo(void* user, curl_off_t, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    auto& t = *static_cast<TTransfer*>(user);
    // Before the connection exists this callback does nothing, leaving the connect time-out to
    // libcurl.
    if (!t.connected) return 0;
    const Clock::time_point now = Clock::now();
    // Any change in the byte counts, in either direction, counts as progress and restarts the idle
    // clock.
    if (dlnow != t.lastDown || ulnow != t.lastUp) {
        t.lastDown = dlnow;
        t.lastUp = ulnow;
        t.lastActivity = now;
        return 0;
    }
    // The transfer counts as sending while no response header has come and the upload is
    // unfinished; otherwise it is receiving.
    const bool sending = !t.responseStarted && ulnow < ultotal;
    const unsigned limit = sending ? t.client->SendTimeout : t.client->ReceiveTimeout;
    // A limit of 0 disables the check. A non-zero return makes libcurl abort the transfer, and
    // timedOut tells Request why.
    if (limit && now - t.lastActivity > std::chrono::milliseconds(limit)) {
        t.timedOut = true;
        return 1;
    }
    return 0;
}

// TLS writes to a connection the peer has closed raise SIGPIPE, which would end the program;
// it is held back in this thread for the transfer and dropped afterwards.
class TSigpipeGuard {
public:
    TSigpipeGuard() {
        sigemptyset(&FSet);
        sigaddset(&FSet, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was already pending before the transfer is noted, so the destructor
        // leaves it alone.
        FWasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &FSet, &FOld);
    }
    ~TSigpipeGuard() {
        // Pending SIGPIPEs from the transfer are consumed with a zero wait while still blocked.
        // Restoring the old mask first would deliver them.
        if (!FWasPending) {
            const timespec none{0, 0};
            while (sigtimedwait(&FSet, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &FOld, nullptr);
    }
    TSigpipeGuard(const TSigpipeGuard&) = delete;
    TSigpipeGuard& operator=(const TSigpipeGuard&) = delete;

private:
    sigset_t FSet, FOld;
    bool FWasPending = false;
};

// A single deleter type serves both the easy handle and the header list held in unique_ptr.
struct CurlDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

std::string ProxyBypassList(const std::string& bypass) {
    std::string out;
    std::string token;
    const auto flush = [&] {
        if (!token.empty()) out += (out.empty() ? "" : ",") + token;
        token.clear();
    };
    for (char ch : bypass) {
        if (ch == ';' || ch == ',' || std::isspace(static_cast<unsigned char>(ch)))
            flush();
        else
            token += ch;
    }
    flush();
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int THeaderList::IndexOfName(const std::string& name) const {
    // Matches the text before the first colon, ignoring case, and returns the first such line or
    // -1. Lines without a colon, such as a status line, never match.
    for (size_t i = 0; i < Lines.size(); ++i) {
        const size_t colon = Lines[i].find(':');
        if (colon != std::string::npos && SameTextNoCase(Lines[i].substr(0, colon), name)) return int(i);
    }
    return -1;
}

std::string THeaderList::Value(const std::string& name) const {
    const int i = IndexOfName(name);
    // Everything after the colon is returned untrimmed, so "Content-Type: text/html" gives "
    // text/html".
    return i < 0 ? std::string() : Lines[size_t(i)].substr(Lines[size_t(i)].find(':') + 1);
}

// Replaces the first matching line in place, or appends a new one. The name is written as given,
// with no space after the colon.
void THeaderList::SetValue(const std::string& name, const std::string& value) {
    const int i = IndexOfName(name);
    if (i < 0)
        Lines.push_back(name + ":" + value);
    else
        Lines[size_t(i)] = name + ":" + value;
}

// ---------------------------------------------------------------------------------------------

std::string ExecutableBaseName() { return ExecutablePath().stem().string(); }

// Keeps letters, digits and - . _ ~ and percent-encodes every other byte in upper-case hex. For
// example, "a b/é" becomes "a%20b%2F%C3%A9".
std::string UrlEncodePathSegment(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// The scheme is checked case-insensitively before libcurl parses the URL, so any other scheme is
// refused with its own message.
THttpClient::THttpClient(const std::string& url) : UserAgent(ExecutableBaseName()) {
    const size_t schemeEnd = url.find("://");
    const std::string scheme = schemeEnd == std::string::npos ? std::string() : Lower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https")
        throw EHttpError("Ongeldig schema in de URL \"" + url + "\": alleen http:// en https:// worden ondersteund.");
    EnsureCurlInitialised();
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        throw EHttpError("Ongeldige URL \"" + url + "\".");
    // Returns an empty string for any part libcurl cannot provide.
    const auto part = [&](CURLUPart which, unsigned flags = 0) {
        char* value = nullptr;
        if (curl_url_get(parts.get(), which, &value, flags) != CURLUE_OK || !value) return std::string();
        std::string text = value;
        curl_free(value);
        return text;
    };
    Secure = scheme == "https";
    Hostname = part(CURLUPART_HOST);
    // IPv6 brackets are removed here. Request puts them back whenever Hostname contains a colon.
    if (Hostname.size() > 2 && Hostname.front() == '[' && Hostname.back() == ']')
        Hostname = Hostname.substr(1, Hostname.size() - 2);
    // With CURLU_DEFAULT_PORT, a URL without a port gets its scheme's default, such as 443 for
    // https.
    Port = std::stoi(part(CURLUPART_PORT, CURLU_DEFAULT_PORT));
    UserName = part(CURLUPART_USER, CURLU_URLDECODE);
    Password = part(CURLUPART_PASSWORD, CURLU_URLDECODE);
    Path = part(CURLUPART_PATH);
    const std::string query = part(CURLUPART_QUERY);
    // The query is kept in Path because Request sends Path unchanged after the port.
    if (!query.empty()) Path += "?" + query;
    if (Path.empty()) Path = "/";
}

// Here HTTPS is chosen only by port 443, and no proxy is used.
THttpClient::THttpClient(const std::string& hostname, int port, const std::string& path)
    : Path(path), UserAgent(ExecutableBaseName()), Hostname(hostname), Port(port), Secure(port == 443),
      UseProxy(TProxyAccess::Direct) {
    EnsureCurlInitialised();
}

unsigned THttpClient::Head(const std::string& path) { return Request("HEAD", path, nullptr); }
unsigned THttpClient::Get(const std::string& path) { return Request("GET", path, nullptr); }

unsigned THttpClient::Post(std::istream& body) { return Post(std::string(), body); }

unsigned THttpClient::Post(const std::string& path, std::istream& body) {
    // The whole stream is read into memory before the request starts.
    const std::string bytes{std::istreambuf_iterator<char>(body), std::istreambuf_iterator<char>()};
    return Request("POST", path, &bytes);
}

unsigned THttpClient::PostText(const std::string& text) { return PostText(std::string(), text); }

unsigned THttpClient::PostText(const std::string& path, const std::string& text) {
    const std::string bytes = Utf8ToUtf16Le(text);
    return Request("POST", path, &bytes);
}

// The response bytes are read as UTF-16LE.
std::string THttpClient::GetResponseString() const { return Utf16LeToUtf8(ResponseStream.str()); }

unsigned THttpClient::Request(const char* method, const std::string& path, const std::string* body) {
    // A non-empty path replaces Path for this call and for later calls that pass none.
    if (!path.empty()) Path = path;
    ResponseStatus = 0;
    ResponseStatusText.clear();
    ResponseHeaders.Clear();
    // clear() resets the stream's error and end flags left by reading the previous response.
    ResponseStream.str(std::string());
    ResponseStream.clear();

    TTransfer transfer;
    transfer.client = this;
    // An abort at "Connecting" returns status 0 before any handle is made.
    if (transfer.Report("Connecting")) return ResponseStatus;

    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) throw EHttpError("libcurl kan geen verzoek aanmaken.");
    CURL* h = handle.get();
    transfer.handle = h;
    const bool ipv6 = Hostname.find(':') != std::string::npos;
    const std::string target = Path.empty() || Path.front() != '/' ? "/" + Path : Path;
    URL = std::string(Secure ? "https" : "http") + "://" + (ipv6 ? "[" + Hostname + "]" : Hostname) + ":" +
          std::to_string(Port) + target;

    std::unique_ptr<curl_slist, CurlDeleter> headers;
    for (const std::string& line : RequestHeaders.Lines) {
        // curl_slist_append returns the head of the same list. The old owner is released rather
        // than reset, so the nodes just extended are not freed.
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (!grown) throw EHttpError("Onvoldoende geheugen voor de kopregels van het verzoek.");
        (void)headers.release();
        headers.reset(grown);
    }

    // libcurl writes a detailed message here on failure. It is preferred over the generic text of
    // the code.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_URL, URL.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(h, CURLOPT_USERAGENT, UserAgent.c_str());
    if (!UserName.empty() || !Password.empty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, UserName.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, Password.c_str());
    }
    switch (UseProxy) {
        case TProxyAccess::System:
            break;  // libcurl follows the proxy variables of the environment
        case TProxyAccess::Direct:
            // An empty proxy string makes libcurl ignore any proxy from the environment as well.
            curl_easy_setopt(h, CURLOPT_PROXY, "");
            break;
        case TProxyAccess::Named: {
            curl_easy_setopt(h, CURLOPT_PROXY, Proxy.c_str());
            const std::string bypass = ProxyBypassList(ProxyByPass);
            curl_easy_setopt(h, CURLOPT_NOPROXY, bypass.c_str());
            break;
        }
    }
    // Each setting left at 0 keeps libcurl's own default.
    if (ConnectTimeout) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(ConnectTimeout));
    if (TotalTimeout) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(TotalTimeout));
    // The low-speed abort applies only when both the rate and the duration are set.
    if (LowSpeedLimit && LowSpeedTime) {
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, long(LowSpeedLimit));
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(LowSpeedTime));
    }
    // Certificates and host names are always verified, whatever the port.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!CAFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, CAFile.c_str());
    // libcurl then refuses a response whose announced size is larger. This gives
    // CURLE_FILESIZE_EXCEEDED, which is reported with the same message as tooLarge.
    if (MaxResponseSize) curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxResponseSize));

    if (std::string(method) == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (std::string(method) == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // libcurl does not copy POSTFIELDS. The caller's body string stays alive until this
        // function returns.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
    }
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, long(kBlock));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, OnConnected);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnTransferInfo);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // Without this the transfer-info callback never runs, and the send and receive time-outs have
    // no effect.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

    CURLcode result;
    const Clock::time_point started = Clock::now();
    {
        // SIGPIPE is held back only around the transfer itself.
        const TSigpipeGuard guard;
        result = curl_easy_perform(h);
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    // Rewinds the stream so callers read the body from its start.
    ResponseStream.seekg(0);
    // An abort requested through OnProgress is not an error: status 0 is returned and no "Done"
    // report is made.
    if (transfer.aborted) return ResponseStatus;
    // These flags are checked before the generic result, because a refused body shows up in
    // libcurl only as a write error.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        throw EHttpError("Het antwoord van " + URL + " is groter dan " + std::to_string(MaxResponseSize) +
                         " bytes en wordt geweigerd.");
    // The limit named in the message follows the same sending or receiving choice as
    // OnTransferInfo.
    if (transfer.timedOut)
        throw EHttpError("Time-out: " + URL + " antwoordt niet binnen " +
                         std::to_string(transfer.responseStarted ? ReceiveTimeout : SendTimeout) + " ms.");
    // Only a connected transfer gets here, so a connect time-out falls through to the generic
    // message. For a TotalTimeout of 30000 ms: ending after 12000 ms counts as too slow, while
    // ending after 29950 ms counts as the total bound.
    if (result == CURLE_OPERATION_TIMEDOUT && transfer.connected) {
        // Either bound ends the transfer with the same code; the clock tells which, with a margin
        // for curl measuring from a moment later than this function.
        const bool tooSlow = LowSpeedLimit && LowSpeedTime && (!TotalTimeout || elapsed.count() + 100 < TotalTimeout);
        if (tooSlow)
            throw EHttpError("Time-out: " + URL + " stuurde " + std::to_string(LowSpeedTime) +
                             " s lang minder dan " + std::to_string(LowSpeedLimit) +
                             " bytes per seconde; de overdracht is afgebroken.");
        // If neither bound applies, the generic message below is used.
        if (TotalTimeout)
            throw EHttpError("Time-out: " + URL + " is niet binnen " + std::to_string(TotalTimeout / 1000) +
                             " s overgedragen en is afgebroken.");
    }
    if (result != CURLE_OK)
        throw EHttpError(URL + ": " + (errorText[0] ? std::string(errorText) : curl_easy_strerror(result)));

    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // This is the status of the last response, the same one whose headers OnHeader kept.
    ResponseStatus = unsigned(status);
    // Read again so a response without a body, such as a HEAD, still reports its announced length.
    transfer.ReadContentLength();
    // The abort flag is ignored at this stage because the transfer is already complete.
    transfer.Report("Done");
    return ResponseStatus;
}

}  // namespace ravelo
