#pragma once
// A small HTTP(S) server on 127.0.0.1 for the client tests: one thread, one connection at a time,
// every wait bounded so that a broken client cannot hang a test.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ravelo::test {

struct TRequest {
    std::string method, target;
    std::vector<std::string> headerLines;  // as received, without line ends
    std::string body;
    // The value after "Name:" (name without regard to case), as it stands; empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

struct TReply {
    std::string bytes;  // sent as they are: status line, headers, body
    int stallMs = 0;    // then keep the connection open this long before closing
    int trickleMs = 0;  // when set, the body goes out one byte at a time with this pause between
};

// An answer with status line, Content-Length (unless omitted) and the extra header lines.
TReply Answer(int status, const std::string& reason, const std::string& body,
              const std::vector<std::string>& headers = {}, bool withLength = true);

// A self-signed certificate and its key, generated in memory, also written as PEM files.
class TTlsIdentity {
public:
    // subjectAltName such as "IP:127.0.0.1" or "DNS:elders.example".
    TTlsIdentity(const std::string& subjectAltName, const std::filesystem::path& folder);
    ~TTlsIdentity();
    const std::filesystem::path& CertificateFile() const { return FCertFile; }
    void* Context() const { return FContext; }  // the server's SSL_CTX

private:
    std::filesystem::path FCertFile;
    void* FContext = nullptr;
};

class TLoopbackServer {
public:
    using THandler = std::function<TReply(const TRequest&)>;
    explicit TLoopbackServer(THandler handler, const TTlsIdentity* tls = nullptr);
    ~TLoopbackServer();
    TLoopbackServer(const TLoopbackServer&) = delete;
    TLoopbackServer& operator=(const TLoopbackServer&) = delete;

    int Port() const { return FPort; }
    std::string BaseUrl() const;
    std::vector<TRequest> Requests() const;

private:
    void Serve();
    void Handle(int fd);

    THandler FHandler;
    const TTlsIdentity* FTls;
    int FListen = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    mutable std::mutex FMutex;
    std::vector<TRequest> FRequests;
    std::thread FThread;
};

}  // namespace ravelo::test
