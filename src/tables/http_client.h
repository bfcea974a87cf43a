#pragma once
// A small synchronous HTTP client: one connection per request, the whole body held in memory.

#include <cstdint>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravelo {

// Transport failures, refused URLs and HTTP error statuses that a caller turns into errors.
class EHttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual const char* className() const { return "EHttpError"; }
};

class THttpClient;

// Called at each stage ("Connecting", "Sending", "Receiving", "Done"); total and position are
// byte counts, 0 when the server sends no length. Setting abort stops the request.
using TProgressNotify =
    std::function<void(THttpClient& sender, const std::string& stage, bool& abort, uint64_t total, uint64_t position)>;

// Header lines "Name:Value"; names compare without regard to case.
class THeaderList {
public:
    std::vector<std::string> Lines;

    void Add(const std::string& line) { Lines.push_back(line); }
    void Clear() { Lines.clear(); }
    int Count() const { return int(Lines.size()); }
    // Index of the first line with this name, or -1.
    int IndexOfName(const std::string& name) const;
    // The text after the first colon of the named line, as it stands; empty when absent.
    std::string Value(const std::string& name) const;
    // Replaces the named line (or adds one) as name, colon and value, without a blank.
    void SetValue(const std::string& name, const std::string& value);
};

enum class TProxyAccess { System = 0, Direct = 1, Named = 3 };

class THttpClient {
public:
    // Splits the URL; a scheme other than http or https raises EHttpError.
    explicit THttpClient(const std::string& url);
    THttpClient(const std::string& hostname, int port, const std::string& path);
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    TProgressNotify OnProgress;
    std::string URL;   // of the last request
    std::string Path;  // default path; the path of the last request
    THeaderList RequestHeaders;
    unsigned ResponseStatus = 0;
    std::string ResponseStatusText;
    THeaderList ResponseHeaders;
    std::stringstream ResponseStream;
    std::string UserAgent;
    std::string Hostname;
    int Port = 80;
    // TLS; from the scheme, or port 443 when the client is made from host and port.
    bool Secure = false;
    TProxyAccess UseProxy = TProxyAccess::System;
    std::string Proxy, ProxyByPass;
    std::string UserName, Password;
    unsigned ConnectTimeout = 0, SendTimeout = 0, ReceiveTimeout = 0;  // ms, 0 = library default
    // Bounds on the whole transfer, which a server sending a byte now and then never reaches
    // through the time-outs above: the longest it may take (ms), and the slowest it may run
    // (bytes per second, averaged over LowSpeedTime seconds). 0 = no bound.
    unsigned TotalTimeout = 0;
    unsigned LowSpeedLimit = 0, LowSpeedTime = 0;
    // Certificates trusted instead of the system's store (PEM file); empty: the system's store.
    std::string CAFile;
    // A response body larger than this is refused (EHttpError); 0 = no limit.
    uint64_t MaxResponseSize = 64ull << 20;

    unsigned Head(const std::string& path = {});
    unsigned Get(const std::string& path = {});
    unsigned Post(std::istream& body);
    unsigned Post(const std::string& path, std::istream& body);
    // The text goes out as UTF-16LE bytes.
    unsigned PostText(const std::string& text);
    unsigned PostText(const std::string& path, const std::string& text);

    // The body read as UTF-16LE characters, returned as UTF-8.
    std::string GetResponseString() const;
    // The body's bytes as they came.
    std::string ResponseBytes() const { return ResponseStream.str(); }

private:
    unsigned Request(const char* method, const std::string& path, const std::string* body);
};

// The executable's file name without extension.
std::string ExecutableBaseName();
// Percent-encodes every byte but the unreserved characters, for one path segment.
std::string UrlEncodePathSegment(const std::string& text);

}  // namespace ravelo
