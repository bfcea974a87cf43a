#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace ravelo::test {

namespace {

// Upper limit in milliseconds on each poll in TConnection and on the socket timeouts set for the
// TLS handshake.
constexpr int kIoTimeoutMs = 3000;

// Loopback traffic of the tests (and of the programs they start) never goes through a proxy
// that the machine may have configured.
const bool kNoProxyForLoopback = [] {
    // The initialiser runs once per process, and child processes inherit the variables;
    // PinTestEnvironment unsets only RAVELO_ names, so these stay.
    for (const char* name : {"no_proxy", "NO_PROXY"}) ::setenv(name, "127.0.0.1,localhost", 1);
    // The server writes to clients that may have hung up (a refused certificate, an abort).
    std::signal(SIGPIPE, SIG_IGN);
    // The value only lets the lambda run as a namespace-scope initialiser.
    return true;
}();

// Compares byte by byte after tolower; the cast to unsigned char keeps tolower defined for bytes
// above 127.
bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Plain socket or TLS session, with bounded reads and writes.
struct TConnection {
    // Not owned here: Serve closes it after Handle returns.
    int fd;
    // Null for plain HTTP; for TLS, Handle creates and frees it.
    SSL* ssl = nullptr;

    bool WaitFor(short events) const {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, kIoTimeoutMs) > 0;
    }
    long Read(char* buffer, size_t size) {
        // SSL_pending counts bytes already decrypted and buffered; polling the socket then could
        // wait for data that has already arrived, so the wait is skipped.
        if (ssl && SSL_pending(ssl) == 0 && !WaitFor(POLLIN)) return -1;
        if (!ssl && !WaitFor(POLLIN)) return -1;
        // Yields the byte count, 0 when the peer closed, or a negative value on error or timeout;
        // callers treat any n <= 0 as the end.
        return ssl ? SSL_read(ssl, buffer, int(size)) : long(::recv(fd, buffer, size, 0));
    }
    bool Write(const std::string& bytes) {
        // send and SSL_write may take fewer bytes than offered, so this loops until all are out,
        // each round waiting at most kIoTimeoutMs for the socket.
        for (size_t done = 0; done < bytes.size();) {
            if (!WaitFor(POLLOUT)) return false;
            const long n = ssl ? SSL_write(ssl, bytes.data() + done, int(bytes.size() - done))
                               : long(::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL));
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }
};

}  // namespace

// Gives the text after the first colon of the first matching line, leading space included:
// "Content-Length: 12" yields " 12".
std::string TRequest::Header(const std::string& name) const {
    for (const std::string& line : headerLines) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos && SameNoCase(line.substr(0, colon), name)) return line.substr(colon + 1);
    }
    return {};
}

bool TRequest::HasHeader(const std::string& name) const {
    for (const std::string& line : headerLines) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos && SameNoCase(line.substr(0, colon), name)) return true;
    }
    return false;
}

TReply Answer(int status, const std::string& reason, const std::string& body, const std::vector<std::string>& headers,
              bool withLength) {
    // Connection: close is always sent, as the server answers one request per connection.
    std::string bytes = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n";
    // Counts body bytes: the body "document K1" gives Content-Length: 11.
    if (withLength) bytes += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    for (const std::string& h : headers) bytes += h + "\r\n";
    bytes += "\r\n" + body;
    // stallMs and trickleMs start at zero; callers set them on the returned value.
    return {bytes, 0};
}

// ---------------------------------------------------------------------------------------------

TTlsIdentity::TTlsIdentity(const std::string& subjectAltName, const std::filesystem::path& folder) {
    // A P-256 key pair; the certificate below is signed with this same key, which makes it
    // self-signed.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("cannot create a key");
    // Version value 2 marks an X.509 v3 certificate, which the extensions added below need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from one hour before to one hour after creation, which tolerates small clock
    // differences.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("ravelo test"), -1,
                               -1, 0);
    // Issuer equals subject, as a self-signed certificate requires.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject here, so the extensions are built against itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // The subject alternative name lets a client match the host, and CA:TRUE lets the same
    // certificate serve as its own trust anchor when a client loads the PEM file.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, subjectAltName},
                                     std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
        if (!ext) throw std::runtime_error("bad certificate extension " + value);
        X509_add_ext(cert, ext, -1);
        // X509_add_ext stores its own copy, so the local extension is freed at once.
        X509_EXTENSION_free(ext);
    }
    if (!X509_sign(cert, key, EVP_sha256())) throw std::runtime_error("cannot sign the certificate");

    // The process id and the object's address keep file names apart when several identities, or
    // several test processes, share one folder.
    FCertFile = folder / ("cert-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".pem");
    // If the file cannot be opened, nothing is written and no error is raised; CertificateFile
    // still names the path.
    if (FILE* f = std::fopen(FCertFile.c_str(), "w")) {
        PEM_write_X509(f, cert);
        std::fclose(f);
    }
    // The context takes its own references to certificate and key, which is why both local ones
    // are freed once it is set up.
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context || SSL_CTX_use_certificate(context, cert) != 1 || SSL_CTX_use_PrivateKey(context, key) != 1)
        throw std::runtime_error("cannot set up the TLS context");
    FContext = context;
    X509_free(cert);
    EVP_PKEY_free(key);
}

// Removes the PEM file; a failed removal is ignored through the error_code overload.
TTlsIdentity::~TTlsIdentity() {
    SSL_CTX_free(static_cast<SSL_CTX*>(FContext));
    std::error_code ec;
    std::filesystem::remove(FCertFile, ec);
}

// ---------------------------------------------------------------------------------------------

TLoopbackServer::TLoopbackServer(THandler handler, const TTlsIdentity* tls) : FHandler(std::move(handler)), FTls(tls) {
    FListen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back the one chosen.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // A backlog of 8 lets further clients queue while one connection is being handled.
    if (FListen < 0 || ::bind(FListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(FListen, 8) != 0 || ::getsockname(FListen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    FPort = ntohs(address.sin_port);
    // The thread starts last, once FListen and FPort are set, because Serve reads them.
    FThread = std::thread([this] { Serve(); });
}

// FStop ends the Serve loop within its 50 ms poll, or after the current connection's bounded
// waits; join must come before the close so the thread never polls a closed descriptor.
TLoopbackServer::~TLoopbackServer() {
    FStop = true;
    FThread.join();
    ::close(FListen);
}

std::string TLoopbackServer::BaseUrl() const {
    return std::string(FTls ? "https" : "http") + "://127.0.0.1:" + std::to_string(FPort);
}

// Returns a copy taken under the lock, since the server thread may append at the same time.
std::vector<TRequest> TLoopbackServer::Requests() const {
    std::lock_guard lock(FMutex);
    return FRequests;
}

void TLoopbackServer::Serve() {
    while (!FStop) {
        pollfd p{FListen, POLLIN, 0};
        // A short poll so FStop is noticed soon even when no client connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(FListen, nullptr, nullptr);
        if (fd < 0) continue;
        // One connection at a time: the next accept waits until this one is answered and closed.
        Handle(fd);
        ::close(fd);
    }
}

void TLoopbackServer::Handle(int fd) {
    TConnection connection{fd};
    if (FTls) {
        // The SSL object uses the identity's server context; it is freed on the failed-handshake
        // return or at the end of Handle.
        connection.ssl = SSL_new(static_cast<SSL_CTX*>(FTls->Context()));
        SSL_set_fd(connection.ssl, fd);
        // Blocking handshake; a client that refuses the certificate ends it at once.
        timeval timeout{kIoTimeoutMs / 1000, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        // On a failed handshake the OpenSSL error queue is cleared, so the stale error cannot
        // surface in a later call on this thread, and no request is recorded.
        if (SSL_accept(connection.ssl) != 1) {
            ERR_clear_error();
            SSL_free(connection.ssl);
            return;
        }
    }
    std::string data;
    char buffer[4096];
    size_t headEnd;
    // Reads until the blank line that ends the head; a timeout or close first leaves headEnd at
    // npos, and the request is then neither recorded nor answered.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const long n = connection.Read(buffer, sizeof buffer);
        if (n <= 0) break;
        data.append(buffer, size_t(n));
    }
    TRequest request;
    if (headEnd != std::string::npos) {
        size_t start = 0;
        bool first = true;
        // Each round takes one CRLF-terminated line. The first is the request line, such as "GET
        // /korva/kv/kvdb.zip HTTP/1.1", split at its first two spaces into method and target.
        while (start < headEnd) {
            const size_t end = data.find("\r\n", start);
            const std::string line = data.substr(start, end - start);
            start = end + 2;
            if (first) {
                const size_t a = line.find(' '), b = line.find(' ', a + 1);
                request.method = line.substr(0, a);
                request.target = line.substr(a + 1, b - a - 1);
                first = false;
            } else {
                request.headerLines.push_back(line);
            }
        }
        // Bytes already read past the head are the start of the body.
        request.body = data.substr(headEnd + 4);
        const std::string length = request.Header("Content-Length");
        // Without Content-Length no further body is awaited; stoul skips the leading space that
        // Header leaves.
        const size_t wanted = length.empty() ? 0 : std::stoul(length);
        // Reads until the declared length has arrived or a read fails or times out; a short body
        // is still recorded as far as it came.
        while (request.body.size() < wanted) {
            const long n = connection.Read(buffer, sizeof buffer);
            if (n <= 0) break;
            request.body.append(buffer, size_t(n));
        }
        {
            std::lock_guard lock(FMutex);
            // Recorded before the handler runs, so Requests shows the request even if sending the
            // reply fails.
            FRequests.push_back(request);
        }
        const TReply reply = FHandler(request);
        // With trickleMs of 100 and a 10-byte body, the body takes about a second; it stops early
        // when a write fails or FStop is set.
        if (reply.trickleMs > 0) {
            // The head at once, then the body byte by byte until the client gives up.
            const size_t bodyStart = reply.bytes.find("\r\n\r\n") + 4;
            bool open = connection.Write(reply.bytes.substr(0, bodyStart));
            for (size_t i = bodyStart; open && !FStop && i < reply.bytes.size(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(reply.trickleMs));
                open = connection.Write(reply.bytes.substr(i, 1));
            }
        } else {
            connection.Write(reply.bytes);
        }
        // stallMs keeps the connection open after the reply; checking FStop every 10 ms lets the
        // destructor end a long stall.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.stallMs);
        while (!FStop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SSL_shutdown sends the TLS close notice before the SSL object is freed; Serve closes the
    // socket afterwards.
    if (connection.ssl) {
        SSL_shutdown(connection.ssl);
        SSL_free(connection.ssl);
    }
}

}  // namespace ravelo::test
