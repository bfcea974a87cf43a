#include "files/envelope.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <istream>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace ravelo {

namespace {

constexpr char kKeyVariable[] = "RAVELO_PROJECT_KEY";
// Deflate cannot expand more than 1032:1 (a 258-byte match in two bits); a stored length beyond
// that for the bytes at hand is impossible.
constexpr std::uint64_t kMaxInflateRatio = 1032;

// The temporary files of a save are ".NAME.tmp-XXXXXX" beside NAME; their writer holds a lock on
// them until it is done, so one that can be locked was left by a save that was killed.
constexpr char kTempInfix[] = ".tmp-";
constexpr std::size_t kTempSuffixLength = 6;

std::string TempPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + kTempInfix;
}

void RemoveStaleTempFiles(const std::filesystem::path& dir, const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    const std::string prefix = TempPrefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kTempSuffixLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // Only our own kind of leftover: a regular file no save is writing.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void Refuse(const std::string& why) {
    throw EProjectFileError("Ongeldig projectbestand: " + why);
}

std::string ReadRest(std::istream& in) {
    std::ostringstream rest;
    if (in.peek() != std::char_traits<char>::eof()) rest << in.rdbuf();
    if (in.bad()) throw EProjectFileError("Kan het document niet lezen.");
    return std::move(rest).str();
}

}  // namespace

TProjectKey DefaultProjectKey() {
    static constexpr char kDefault[] = "R4v3l0Qv";
    TProjectKey key;
    std::memcpy(key.data(), kDefault, key.size());
    return key;
}

TProjectKey ParseProjectKey(std::string_view hexDigits) {
    TProjectKey key;
    bool valid = hexDigits.size() == 2 * key.size();
    for (std::size_t i = 0; valid && i < key.size(); ++i) {
        const int high = HexValue(hexDigits[2 * i]), low = HexValue(hexDigits[2 * i + 1]);
        valid = high >= 0 && low >= 0;
        if (valid) key[i] = std::uint8_t(high << 4 | low);
    }
    if (!valid)
        throw EEpgError(std::string(kKeyVariable) + " moet uit precies 16 hexadecimale cijfers bestaan.");
    return key;
}

TProjectKey ProjectFileKey() {
    const char* value = std::getenv(kKeyVariable);
    return value ? ParseProjectKey(value) : DefaultProjectKey();
}

std::shared_ptr<const TBlockCipher> ProjectCipher() {
    static std::mutex guard;
    static TProjectKey cachedKey;
    static std::shared_ptr<const TBlockCipher> cached;
    const TProjectKey key = ProjectFileKey();
    std::lock_guard lock(guard);
    if (!cached || key != cachedKey) {
        cached = std::make_shared<TBlowfishCipher>(key.data(), key.size());
        cachedKey = key;
    }
    return cached;
}

void EncryptProjectStream(std::istream& plain, std::ostream& target) {
    EncryptProjectStream(plain, target, *ProjectCipher());
}

void EncryptProjectStream(std::istream& plain, std::ostream& target, const TBlockCipher& cipher) {
    const std::string document = ReadRest(plain);
    if (std::int64_t(document.size()) > kMaxProjectDocumentSize)
        throw EProjectFileError("Het projectdocument is te groot om op te slaan.");

    uLongf compressedSize = compressBound(uLong(document.size()));
    std::string layer(8 + compressedSize, '\0');
    const std::uint64_t n = document.size();
    for (int i = 0; i < 8; ++i) layer[i] = char(n >> (8 * i));
    const int rc = compress2(reinterpret_cast<Bytef*>(&layer[8]), &compressedSize,
                             reinterpret_cast<const Bytef*>(document.data()), uLong(document.size()), 1);
    if (rc != Z_OK) throw EProjectFileError(std::string("Comprimeren mislukt: ") + zError(rc));
    layer.resize(8 + compressedSize);

    std::istringstream layerStream(std::move(layer));
    cipher.EncryptStream(layerStream, target);
}

void DecryptProjectStream(std::istream& source, std::ostream& target) {
    DecryptProjectStream(source, target, *ProjectCipher());
}

void DecryptProjectStream(std::istream& source, std::ostream& target, const TBlockCipher& cipher) {
    // Even incompressible content grows only by zlib's small bound; anything longer is not ours.
    const std::uint64_t maxLayer = 8 + compressBound(uLong(kMaxProjectDocumentSize));
    const std::istream::pos_type start = source.tellg();
    if (start != std::istream::pos_type(-1)) {
        source.seekg(0, std::ios::end);
        const std::istream::pos_type end = source.tellg();
        source.seekg(start);
        if (end != std::istream::pos_type(-1) && std::uint64_t(end - start) > cipher.CiphertextLength(maxLayer))
            Refuse("het bestand is te groot.");
    }
    std::ostringstream layerStream;
    cipher.DecryptStream(source, layerStream);
    const std::string layer = std::move(layerStream).str();
    if (layer.size() < 8) Refuse("de opgeslagen lengte ontbreekt.");
    if (layer.size() > maxLayer) Refuse("het bestand is te groot.");

    std::uint64_t raw = 0;
    for (int i = 0; i < 8; ++i) raw |= std::uint64_t(std::uint8_t(layer[i])) << (8 * i);
    const auto n = std::int64_t(raw);
    const std::uint64_t compressed = layer.size() - 8;
    if (n < 0 || n > kMaxProjectDocumentSize || std::uint64_t(n) > compressed * kMaxInflateRatio)
        Refuse("opgeslagen lengte " + std::to_string(n) + " is onmogelijk.");

    // Inflate into memory bounded by the stored length, so target gets all or nothing.
    std::string document;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw EProjectFileError("Decomprimeren kan niet beginnen.");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(layer.data() + 8));
    zs.avail_in = uInt(compressed);  // below 2^32: maxLayer bounds it
    char buffer[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t produced = sizeof buffer - zs.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END) {
            const std::string why = rc == Z_BUF_ERROR ? "de gecomprimeerde gegevens zijn onvolledig."
                                                      : std::string("zlib: ") + (zs.msg ? zs.msg : zError(rc));
            inflateEnd(&zs);
            Refuse(why);
        }
        if (document.size() + produced > std::uint64_t(n)) {
            inflateEnd(&zs);
            Refuse("de inhoud is langer dan de opgeslagen lengte " + std::to_string(n) + ".");
        }
        document.append(buffer, produced);
    }
    inflateEnd(&zs);
    if (document.size() != std::uint64_t(n))
        Refuse("de inhoud is korter dan de opgeslagen lengte " + std::to_string(n) + ".");
    target.write(document.data(), std::streamsize(document.size()));
    if (!target) throw EProjectFileError("Kan het document niet wegschrijven.");
}

std::unique_ptr<std::stringstream> DecryptProjectToMemory(std::istream& source) {
    return DecryptProjectToMemory(source, *ProjectCipher());
}

std::unique_ptr<std::stringstream> DecryptProjectToMemory(std::istream& source, const TBlockCipher& cipher) {
    auto memory = std::make_unique<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
    DecryptProjectStream(source, *memory, cipher);
    memory->seekg(0);
    return memory;
}

void WriteFileSafely(const std::filesystem::path& requested, const std::function<void(std::ostream&)>& write) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Replace the file a link points to, not the link.
    fs::path target = fs::is_symlink(requested, ec) ? fs::canonical(requested, ec) : requested;
    if (ec) target = requested;
    const auto fail = [&](const std::string& why) {
        throw EProjectFileError("Kan " + requested.string() + " niet opslaan: " + why);
    };

    // Only a file is replaced: a device, a folder or a pipe under the name is never swapped for one.
    if (fs::exists(target, ec) && !fs::is_regular_file(target, ec)) fail("dat is geen gewoon bestand.");

    // The whole content first: an error while producing it leaves the disk untouched.
    std::ostringstream content(std::ios::out | std::ios::binary);
    write(content);
    if (!content) fail("het schrijven van het document is mislukt.");
    const std::string bytes = std::move(content).str();

    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    RemoveStaleTempFiles(dir, target);
    std::string temp;
    int fd = -1;
    for (;;) {
        temp = (dir / (TempPrefix(target) + std::string(kTempSuffixLength, 'X'))).string();
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) fail(std::strerror(errno));
        // Another save's cleaning may have taken the file between its making and the lock. Where
        // the file system has no locks, no cleaning can take it either.
        struct stat st {};
        if (::flock(fd, LOCK_EX) != 0 || (::fstat(fd, &st) == 0 && st.st_nlink > 0)) break;
        ::close(fd);
    }

    const auto discard = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        fail(std::strerror(error));
    };
    struct stat existing {};
    mode_t mode;
    if (::stat(target.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) discard(errno);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) discard(n < 0 ? errno : EIO);
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0) discard(errno);
    // Renamed while still open: closing would drop the lock that marks the file as in use.
    if (::rename(temp.c_str(), target.c_str()) != 0) discard(errno);
    ::close(fd);  // after a successful fsync there is nothing left for close to report
    // The rename lives in the folder: without this a power cut may bring back the old file.
    try {
        SyncFolder(dir);
    } catch (const std::exception& e) {
        throw EProjectFileError(requested.string() + " is vervangen, maar " + e.what());
    }
}

void SyncFolder(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        throw EProjectFileError("de map " + dir.string() + " kan niet op schijf worden vastgelegd: " +
                                std::strerror(error));
    }
    ::close(fd);
}

void SaveProjectFile(const std::filesystem::path& target, std::istream& document) {
    WriteFileSafely(target, [&](std::ostream& out) { EncryptProjectStream(document, out); });
}

}  // namespace ravelo
