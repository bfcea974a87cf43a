/*
 * Checks the project-file envelope and safe saving. A document is stored as an 8-byte
 * little-endian length followed by a zlib stream at level 1, and that plain layer is enciphered
 * with the Blowfish stream form. Decryption is expected to refuse misaligned, damaged,
 * length-mismatched or wrongly keyed input without writing anything. The key comes from
 * RAVELO_PROJECT_KEY as 16 hex digits, or from a built-in default. WriteFileSafely is expected to
 * keep the old file on any failure, keep the target's permissions and symlinks, and remove stale
 * temporary files of the same target.
 */
#include "files/envelope.h"
#include "support/file_helpers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ravelo {
namespace {

namespace fs = std::filesystem;

const std::string kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EPG>\n  <Software>Ravelo</Software>\n</EPG>\n";

// The 8-byte key is declared before cipher, so it is initialised first.
class Envelope : public ::testing::Test {
protected:
    const std::string key = "TestKey!";
    TBlowfishCipher cipher{key.data(), key.size()};

    std::string Encrypt(const std::string& document) {
        std::istringstream in(document);
        std::ostringstream out;
        EncryptProjectStream(in, out, cipher);
        return out.str();
    }
    std::string Decrypt(const std::string& file) {
        std::istringstream in(file);
        std::ostringstream out;
        DecryptProjectStream(in, out, cipher);
        return out.str();
    }
    // A file around a hand-made plain layer: stored length n, then `body`.
    std::string FileWithLayer(std::int64_t n, const std::string& body) {
        std::string layer(8, '\0');
        // Writes n little-endian in two's complement, so -1 becomes eight FF bytes.
        for (int i = 0; i < 8; ++i) layer[i] = char(std::uint64_t(n) >> (8 * i));
        // Uses the string form of the cipher. RoundTripAndLayout shows that it reads the same
        // layout as the stream form.
        return cipher.EncryptedString(layer + body);
    }
    // Level 1 matches the 78 01 header that the envelope writes. The buffer is cut to the size
    // compress2 reports.
    static std::string Deflate(const std::string& data) {
        uLongf size = compressBound(uLong(data.size()));
        std::string out(size, '\0');
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  uLong(data.size()), 1);
        out.resize(size);
        return out;
    }
    // Runs the decryption, expecting a refusal whose message contains `part`; nothing may reach the target.
    void ExpectRefused(const std::string& file, const std::string& part) {
        std::istringstream in(file);
        std::ostringstream out;
        try {
            DecryptProjectStream(in, out, cipher);
            ADD_FAILURE() << "accepted; expected: " << part;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
        EXPECT_TRUE(out.str().empty());
    }
};

TEST_F(Envelope, RoundTripAndLayout) {
    const std::string file = Encrypt(kDocument);
    EXPECT_EQ(file.size() % 8, 0u);
    EXPECT_EQ(Decrypt(file), kDocument);
    // Encrypting the same document twice must give identical files.
    EXPECT_EQ(Encrypt(kDocument), file) << "no random element";

    // Plain layer: length as 64-bit little-endian, then a zlib stream at level 1 (header 78 01).
    const std::string layer = cipher.DecryptedString(file);
    ASSERT_GT(layer.size(), 10u);
    std::uint64_t n = 0;
    for (int i = 0; i < 8; ++i) n |= std::uint64_t(std::uint8_t(layer[i])) << (8 * i);
    EXPECT_EQ(n, kDocument.size());
    EXPECT_EQ(std::uint8_t(layer[8]), 0x78);
    EXPECT_EQ(std::uint8_t(layer[9]), 0x01);
    EXPECT_EQ(layer.substr(8), Deflate(kDocument));
}

// Even an empty document has a zero length field and a non-empty zlib stream.
TEST_F(Envelope, EmptyDocument) {
    const std::string file = Encrypt("");
    EXPECT_EQ(file.size() % 8, 0u);
    const std::string layer = cipher.DecryptedString(file);
    EXPECT_EQ(layer.substr(0, 8), std::string(8, '\0'));
    EXPECT_EQ(layer.substr(8), Deflate(""));
    EXPECT_EQ(Decrypt(file), "");
}

TEST_F(Envelope, LargeDocumentAcrossManyChunks) {
    std::string document;
    // The numbers i * 7919 mod 100003 keep the lines varied. The loop stops once the text reaches
    // 300000 bytes, enough to span many chunks.
    for (int i = 0; document.size() < 300000; ++i) document += "<Regel nr=\"" + std::to_string(i * 7919 % 100003) + "\"/>\n";
    EXPECT_EQ(Decrypt(Encrypt(document)), document);
}

// Both directions start at the stream's current position. The in-memory result is rewound to
// position 0 for the reader.
TEST_F(Envelope, WorksFromTheCurrentPositions) {
    std::istringstream plain("skip" + kDocument);
    plain.seekg(4);
    std::ostringstream file;
    EncryptProjectStream(plain, file, cipher);
    EXPECT_EQ(file.str(), Encrypt(kDocument));

    std::istringstream source("12345" + file.str());
    source.seekg(5);
    auto memory = DecryptProjectToMemory(source, cipher);
    EXPECT_EQ(memory->tellg(), 0);
    EXPECT_EQ(memory->str(), kDocument);
}

TEST_F(Envelope, MisalignedFileIsRefusedBeforeDeciphering) {
    ExpectRefused(std::string(4097, 'x'), "De lengte van de versleutelde tekst is geen veelvoud van 8.");
    ExpectRefused("", "De lengte van de versleutelde tekst is geen veelvoud van 8.");
}

// The body inflates to 11 bytes. Each wrong n must be refused: negative, huge or above
// kMaxProjectDocumentSize as impossible, 5 and 0 as shorter than the data, 20 as longer. Only n =
// 11 is read.
TEST_F(Envelope, StoredLengthIsNotTrusted) {
    const std::string body = Deflate("hello world");  // 11 bytes inflated
    struct Case {
        std::int64_t n;
        const char* message;
    } cases[] = {
        {-1, "opgeslagen lengte -1 is onmogelijk"},
        {std::int64_t(1) << 62, "is onmogelijk"},
        {kMaxProjectDocumentSize + 1, "is onmogelijk"},
        {1000000, "is onmogelijk"},  // far beyond what 19 compressed bytes can hold
        {5, "langer dan de opgeslagen lengte 5"},
        {20, "korter dan de opgeslagen lengte 20"},
        {0, "langer dan de opgeslagen lengte 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ExpectRefused(FileWithLayer(c.n, body), c.message);
    }
    EXPECT_EQ(Decrypt(FileWithLayer(11, body)), "hello world");
}

// The three damages are a stream cut in half, a layer of 7 bytes with no full length field, and
// two bytes changed by XOR with 0x55.
TEST_F(Envelope, DamagedContentIsRefused) {
    const std::string body = Deflate(kDocument);
    // The zlib stream cut short, inside a correctly enciphered file.
    ExpectRefused(FileWithLayer(std::int64_t(kDocument.size()), body.substr(0, body.size() / 2)), "onvolledig");
    // A layer without its full length field.
    ExpectRefused(cipher.EncryptedString("1234567"), "de opgeslagen lengte ontbreekt");
    // Flipped bits in the compressed data.
    std::string damaged = body;
    damaged[body.size() / 2] ^= 0x55;
    damaged[body.size() - 2] ^= 0x55;
    ExpectRefused(FileWithLayer(std::int64_t(kDocument.size()), damaged), "Ongeldig projectbestand");
}

// Removing the last 16 bytes loses the real padding block, so an arbitrary byte is read as the
// count. A different key scrambles every block.
TEST_F(Envelope, TruncatedOrForeignFileIsRefused) {
    const std::string file = Encrypt(kDocument);
    // Cut on a block boundary: the padding count and the zlib stream are lost.
    std::istringstream cut(file.substr(0, file.size() - 16));
    std::ostringstream out;
    EXPECT_ANY_THROW(DecryptProjectStream(cut, out, cipher));
    EXPECT_TRUE(out.str().empty());

    const std::string other = "AnderKey";
    TBlowfishCipher wrongKey(other.data(), other.size());
    std::istringstream in(file);
    EXPECT_ANY_THROW(DecryptProjectStream(in, out, wrongKey));
    EXPECT_TRUE(out.str().empty());
}

// Saves the variable and restores it afterwards. A saved value that is empty is restored by
// unsetting the variable.
class EnvironmentKey : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("RAVELO_PROJECT_KEY")) saved = old;
    }
    void TearDown() override {
        if (saved.empty())
            unsetenv("RAVELO_PROJECT_KEY");
        else
            setenv("RAVELO_PROJECT_KEY", saved.c_str(), 1);
    }
    std::string saved;
};

// Hex digits of either case are read in order into the bytes of the key. A file written with the
// default key must not open under the override, and must open again once the variable is removed.
TEST_F(EnvironmentKey, DefaultAndOverride) {
    unsetenv("RAVELO_PROJECT_KEY");
    const TProjectKey expectedDefault = {'R', '4', 'v', '3', 'l', '0', 'Q', 'v'};
    EXPECT_EQ(DefaultProjectKey(), expectedDefault);
    EXPECT_EQ(ProjectFileKey(), expectedDefault);

    std::istringstream plain(kDocument);
    std::ostringstream withDefault;
    EncryptProjectStream(plain, withDefault);

    setenv("RAVELO_PROJECT_KEY", "0123456789abcDEF", 1);
    const TProjectKey expectedOverride = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    EXPECT_EQ(ProjectFileKey(), expectedOverride);
    std::istringstream source(withDefault.str());
    std::ostringstream out;
    EXPECT_ANY_THROW(DecryptProjectStream(source, out)) << "a file of another key must not open";

    unsetenv("RAVELO_PROJECT_KEY");
    std::istringstream again(withDefault.str());
    EXPECT_EQ(DecryptProjectToMemory(again)->str(), kDocument);
}

// The bad values are: empty, 15 digits, 17 digits, a non-hex digit, a leading space, and 8
// characters of plain text. Encrypting must fail the same way before any output is written.
TEST_F(EnvironmentKey, MalformedOverrideIsAnError) {
    for (const char* bad : {"", "0123456789abcde", "0123456789abcdef0", "0123456789abcdeg", " 123456789abcdef",
                            "R4v3l0Qv"}) {
        SCOPED_TRACE(bad);
        setenv("RAVELO_PROJECT_KEY", bad, 1);
        try {
            ProjectFileKey();
            ADD_FAILURE() << "accepted";
        } catch (const EEpgError& e) {
            EXPECT_STREQ(e.what(), "RAVELO_PROJECT_KEY moet uit precies 16 hexadecimale cijfers bestaan.");
        }
        std::istringstream plain(kDocument);
        std::ostringstream out;
        EXPECT_THROW(EncryptProjectStream(plain, out), EEpgError);
        EXPECT_TRUE(out.str().empty());
    }
}

class SafeSave : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp gives each test its own folder, so Entries sees only the files the test made.
        std::string pattern = (fs::temp_directory_path() / "ravelo-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        target = dir / "project.qvl";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir;
    fs::path target;
};

// The group_read bit set between the two saves must survive the replacement, and no temporary file
// may remain.
TEST_F(SafeSave, CreatesAndReplaces) {
    WriteFileSafely(target, [](std::ostream& out) { out << "eerste"; });
    EXPECT_EQ(test::FileText(target), "eerste");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteFileSafely(target, [](std::ostream& out) { out << "tweede"; });
    EXPECT_EQ(test::FileText(target), "tweede");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), std::vector<std::string>{"project.qvl"});
}

TEST_F(SafeSave, ErrorWhileWritingTheDocumentKeepsTheOldFile) {
    test::WriteFileText(target, "oude inhoud");
    EXPECT_THROW(WriteFileSafely(target,
                                 [](std::ostream& out) {
                                     out << std::string(10000, 'x');
                                     throw EEpgError("fout halverwege");
                                 }),
                 EEpgError);
    EXPECT_EQ(test::FileText(target), "oude inhoud");
    EXPECT_EQ(Entries(), std::vector<std::string>{"project.qvl"});

    // A stream that went bad counts as a failure even without an exception.
    EXPECT_THROW(WriteFileSafely(target, [](std::ostream& out) { out.setstate(std::ios::badbit); }),
                 EProjectFileError);
    EXPECT_EQ(test::FileText(target), "oude inhoud");
}

TEST_F(SafeSave, DiskFullHalfwayKeepsTheOldFile) {
    test::WriteFileText(target, "oude inhoud");
    // A file size limit makes the write fail halfway, as a full disk does.
    rlimit old{};
    // SIGXFSZ is ignored so that exceeding the 4096-byte limit makes the write fail instead of
    // ending the process. The limit and the handler are restored after the try block, on both
    // paths.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    try {
        WriteFileSafely(target, [](std::ostream& out) { out << std::string(100000, 'y'); });
        ADD_FAILURE() << "the save went through";
    } catch (const EProjectFileError& e) {
        EXPECT_NE(std::string(e.what()).find("niet opslaan"), std::string::npos) << e.what();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(test::FileText(target), "oude inhoud");
    EXPECT_EQ(Entries(), std::vector<std::string>{"project.qvl"});
}

// Only unlocked regular files named ".project.qvl.tmp-" with a six-character suffix are removed,
// as Ab12Cd and x_Y9z0 are. ".project.qvl.tmp-lopend" also has a six-character suffix and survives
// only because of its lock.
TEST_F(SafeSave, TemporaryFilesLeftByAKilledSaveOfTheSameTargetAreRemoved) {
    // A save in progress holds a lock on its temporary file; one killed half-way holds none.
    const std::vector<std::string> kept = {
        ".ander.qvl.tmp-Ab12Cd",     // another target's
        ".project.qvl.tmp-lopend",   // a save of this target in progress
        ".project.qvl.tmp-langer1",  // not a name a save makes
        ".project.qvl.tmp-map123",   // a folder
        "project.qvl.tmp-Ab12Cd",
    };
    for (const std::string& name : kept)
        if (name != ".project.qvl.tmp-map123") test::WriteFileText(dir / name, "x");
    fs::create_directory(dir / ".project.qvl.tmp-map123");
    test::WriteFileText(dir / ".project.qvl.tmp-Ab12Cd", std::string(100000, 'z'));
    test::WriteFileText(dir / ".project.qvl.tmp-x_Y9z0", "");
    // An exclusive flock stands in for a save in progress. It is held through the whole save and
    // released only afterwards.
    const int inProgress = ::open((dir / ".project.qvl.tmp-lopend").c_str(), O_RDONLY);
    ASSERT_GE(inProgress, 0);
    ASSERT_EQ(::flock(inProgress, LOCK_EX), 0);

    WriteFileSafely(target, [](std::ostream& out) { out << "nieuw"; });
    ::close(inProgress);

    EXPECT_EQ(test::FileText(target), "nieuw");
    std::vector<std::string> expected = kept;
    expected.push_back("project.qvl");
    std::vector<std::string> entries = Entries();
    std::sort(entries.begin(), entries.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries, expected);
}

TEST_F(SafeSave, MissingFolderIsAClearError) {
    EXPECT_THROW(WriteFileSafely(dir / "bestaat-niet" / "x.qvl", [](std::ostream& out) { out << "x"; }),
                 EProjectFileError);
}

// Saving through a symlink must leave the link in place and write the new content into the file it
// points to.
TEST_F(SafeSave, LinkKeepsPointingToTheSavedFile) {
    test::WriteFileText(dir / "echt.qvl", "oud");
    fs::create_symlink(dir / "echt.qvl", target);
    WriteFileSafely(target, [](std::ostream& out) { out << "nieuw"; });
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(test::FileText(dir / "echt.qvl"), "nieuw");
}

// With the variable unset, saving and reading both use the default key, so the saved file reads
// back as the document.
TEST_F(SafeSave, ProjectFileReadsBack) {
    unsetenv("RAVELO_PROJECT_KEY");
    std::istringstream document(kDocument);
    SaveProjectFile(target, document);
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(DecryptProjectToMemory(in)->str(), kDocument);
}

}  // namespace
}  // namespace ravelo
