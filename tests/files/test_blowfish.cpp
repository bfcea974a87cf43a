/*
 * Checks the Blowfish cipher against published vectors and its stream form. The vectors are
 * checked at three levels: on two 32-bit halves, on 8-byte blocks whose halves are read
 * little-endian, and on one 64-bit value. The stream tests check the padding layout, refusal of
 * misaligned or empty ciphertext, refusal of a meaningless padding count, and that a stream is
 * read and written from its current position. The string helpers are checked the same way.
 */
#include "files/blowfish.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace ravelo {
namespace {

// Turns each pair of hex digits into one byte. A trailing odd digit is dropped, so "0A1" gives
// {0x0A}. A non-hex pair makes std::stoul throw.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(std::uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Reads four bytes from position at as one big-endian word, so bytes 01 23 45 67 give 0x01234567.
// The caller must supply at least at + 4 bytes.
std::uint32_t BigEndianWord(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The published vectors write a block big-endian; the project files read each half little-endian.
std::vector<std::uint8_t> SwapHalves(std::vector<std::uint8_t> b) {
    // Reverses each 4-byte half in place, so 01 23 45 67 89 AB CD EF becomes 67 45 23 01 EF CD AB
    // 89. Applying it twice restores the block.
    std::swap(b[0], b[3]);
    std::swap(b[1], b[2]);
    std::swap(b[4], b[7]);
    std::swap(b[5], b[6]);
    return b;
}

// One vector held as hex text. The key is 8, 9, 16 or 24 bytes long; the plain and cipher texts
// are one 8-byte block each.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published Blowfish test vectors (big-endian notation), including keys of 8 to 24 bytes.
const Vector kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
    {"F0E1D2C3B4A5968778", "FEDCBA9876543210", "15750E7A4F4EC577"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
};

// Encrypting the two big-endian halves must give the published ciphertext, and decrypting those
// halves must give back the plaintext.
TEST(Blowfish, PublishedVectorsOnHalves) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.key);
        const auto key = FromHex(v.key);
        const auto plain = FromHex(v.plain);
        const auto cipher = FromHex(v.cipher);
        TBlowfishCipher bf(key.data(), key.size());
        std::uint32_t left = BigEndianWord(plain, 0), right = BigEndianWord(plain, 4);
        bf.EncryptHalves(left, right);
        EXPECT_EQ(left, BigEndianWord(cipher, 0));
        EXPECT_EQ(right, BigEndianWord(cipher, 4));
        bf.DecryptHalves(left, right);
        EXPECT_EQ(left, BigEndianWord(plain, 0));
        EXPECT_EQ(right, BigEndianWord(plain, 4));
    }
}

// The same vectors at block level: after SwapHalves, each block's bytes are laid out as
// EncryptBlock reads its two halves.
TEST(Blowfish, BlocksReadHalvesLittleEndian) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.key);
        const auto key = FromHex(v.key);
        TBlowfishCipher bf(key.data(), key.size());
        auto block = SwapHalves(FromHex(v.plain));
        bf.EncryptBlock(block.data());
        EXPECT_EQ(block, SwapHalves(FromHex(v.cipher)));
        bf.DecryptBlock(block.data());
        EXPECT_EQ(block, SwapHalves(FromHex(v.plain)));
    }
}

TEST(Blowfish, SixtyFourBitValueIsTheBlockLittleEndian) {
    const auto key = FromHex("FEDCBA9876543210");
    TBlowfishCipher bf(key.data(), key.size());
    // Block bytes 67 45 23 01 EF CD AB 89 (halves 01234567, 89ABCDEF read little-endian).
    const std::uint64_t plain = 0x89ABCDEF01234567ULL;
    // The low 32 bits are the left half and the high 32 bits are the right half. This matches the
    // vector with key FEDCBA9876543210: left 01234567 and right 89ABCDEF encipher to left 0ACEAB0F
    // and right C6A0A28D.
    const std::uint64_t cipher = bf.EncryptedBlock(plain);
    EXPECT_EQ(cipher, 0xC6A0A28D0ACEAB0FULL);  // halves 0ACEAB0F, C6A0A28D
    EXPECT_EQ(bf.DecryptedBlock(cipher), plain);
}

// Valid key lengths run from 8 to 56 bytes inclusive. The 57-byte buffer lets lengths 7, 8, 56 and
// 57 all read valid memory.
TEST(Blowfish, KeyLengthLimits) {
    const std::string key(57, 'k');
    try {
        TBlowfishCipher bf(key.data(), 7);
        FAIL() << "a 7-byte key was accepted";
    } catch (const ECipherError& e) {
        EXPECT_STREQ(e.what(), "De sleutel is minstens 8 bytes lang.");
    }
    try {
        TBlowfishCipher bf(key.data(), 57);
        FAIL() << "a 57-byte key was accepted";
    } catch (const ECipherError& e) {
        EXPECT_STREQ(e.what(), "De sleutel is hoogstens 56 bytes lang.");
    }
    EXPECT_NO_THROW(TBlowfishCipher(key.data(), 8));
    EXPECT_NO_THROW(TBlowfishCipher(key.data(), 56));
}

// key is declared before bf, so it is initialised first and bf sees its data. Swapping the two
// members would build the cipher from an unconstructed string.
class BlowfishStream : public ::testing::Test {
protected:
    // "Sleutel8" is exactly 8 bytes, the shortest key accepted.
    const std::string key = "Sleutel8";
    TBlowfishCipher bf{key.data(), key.size()};

    std::string Encrypt(const std::string& plain) {
        std::istringstream in(plain);
        std::ostringstream out;
        bf.EncryptStream(in, out);
        return out.str();
    }
    std::string Decrypt(const std::string& cipher) {
        std::istringstream in(cipher);
        std::ostringstream out;
        bf.DecryptStream(in, out);
        return out.str();
    }
    // The deciphered final block, padding included.
    std::vector<std::uint8_t> LastBlock(const std::string& cipher) {
        std::vector<std::uint8_t> block(cipher.end() - 8, cipher.end());
        bf.DecryptBlock(block.data());
        return block;
    }
};

// For example, L = 15 gives 16 bytes and p = 1, so there are no zeros before the count. L = 16
// gives 24 bytes and p = 8: the whole last block is seven zeros and then 8. L = 0 gives one block
// of padding only.
TEST_F(BlowfishStream, PaddingForEveryRemainder) {
    // Ciphertext length (L div 8 + 1) * 8; the final block ends in p = 8 - L mod 8, zeros before it.
    for (std::size_t length : {0u, 1u, 7u, 8u, 15u, 16u, 4095u, 4096u, 4097u, 4103u, 8192u}) {
        SCOPED_TRACE(length);
        std::string plain(length, '\0');
        // The letters are never zero, so they cannot be mistaken for the zero filler bytes.
        for (std::size_t i = 0; i < length; ++i) plain[i] = char('a' + i % 26);
        const std::string cipher = Encrypt(plain);
        ASSERT_EQ(cipher.size(), (length / 8 + 1) * 8);
        EXPECT_EQ(cipher.size(), bf.CiphertextLength(length));
        const auto last = LastBlock(cipher);
        const std::size_t p = 8 - length % 8;
        EXPECT_EQ(last[7], p);
        // The filler runs from byte 8 - p up to byte 6. For p = 1 the loop is empty.
        for (std::size_t i = 8 - p; i < 7; ++i) EXPECT_EQ(last[i], 0) << "filler byte " << i;
        EXPECT_EQ(Decrypt(cipher), plain);
    }
}

TEST_F(BlowfishStream, SameInputGivesSameCiphertext) {
    const std::string plain = "<EPG>hetzelfde document</EPG>";
    EXPECT_EQ(Encrypt(plain), Encrypt(plain));
    // Electronic codebook: equal blocks encipher equally, so the text is not just copied.
    EXPECT_NE(Encrypt(plain).substr(0, 8), plain.substr(0, 8));
}

// seekg(8) skips "PREFIX--", so only "payload" is read. The output continues after "head" rather
// than overwriting it.
TEST_F(BlowfishStream, WorksFromTheCurrentPosition) {
    std::istringstream in("PREFIX--payload");
    in.seekg(8);
    std::ostringstream out;
    out << "head";
    bf.EncryptStream(in, out);
    const std::string written = out.str();
    ASSERT_EQ(written.substr(0, 4), "head");
    EXPECT_EQ(written.substr(4), Encrypt("payload"));

    std::istringstream cin("xyz" + Encrypt("payload"));
    cin.seekg(3);
    std::ostringstream plain;
    bf.DecryptStream(cin, plain);
    EXPECT_EQ(plain.str(), "payload");
}

// Every length here is 0 or not a multiple of 8. The refusal must come before any output, so out
// stays empty.
TEST_F(BlowfishStream, MisalignedOrEmptyCiphertextIsRefusedBeforeDeciphering) {
    for (std::size_t length : {0u, 1u, 7u, 9u, 4097u}) {
        SCOPED_TRACE(length);
        std::istringstream in(std::string(length, 'x'));
        std::ostringstream out;
        try {
            bf.DecryptStream(in, out);
            FAIL() << "accepted";
        } catch (const ECipherError& e) {
            EXPECT_STREQ(e.what(), "De lengte van de versleutelde tekst is geen veelvoud van 8.");
        }
        EXPECT_TRUE(out.str().empty());
    }
}

// The block is enciphered so that deciphering it yields count p. At 8 bytes it passes the length
// check, so the refusal comes from the count alone.
TEST_F(BlowfishStream, PaddingCountOutsideTheBlockIsRefused) {
    // A wrong key or damaged file leaves a meaningless count; 0 or more than 8 must not be trusted.
    for (std::uint8_t p : {0, 9, 200}) {
        SCOPED_TRACE(int(p));
        std::vector<std::uint8_t> block = {1, 2, 3, 4, 5, 6, 7, p};
        bf.EncryptBlock(block.data());
        EXPECT_THROW(Decrypt(std::string(block.begin(), block.end())), ECipherError);
    }
}

// "12345678" fills a whole block and so gains a block of padding: 16 bytes. "twaalf bytes" is 12
// bytes and pads to 16. The string form reports misalignment with its own message, which differs
// from the stream message.
TEST_F(BlowfishStream, Strings) {
    EXPECT_EQ(bf.DecryptedString(bf.EncryptedString("")), "");
    EXPECT_EQ(bf.EncryptedString("12345678").size(), 16u);
    EXPECT_EQ(bf.DecryptedString(bf.EncryptedString("twaalf bytes")), "twaalf bytes");
    for (const std::string bad : {"", "1234567", "123456789"}) {
        try {
            bf.DecryptedString(bad);
            FAIL() << "accepted " << bad.size() << " bytes";
        } catch (const ECipherError& e) {
            EXPECT_STREQ(e.what(), "De versleutelde tekst is geen veelvoud van 8 bytes.");
        }
    }
}

}  // namespace
}  // namespace ravelo
