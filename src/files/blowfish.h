#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace ravelo {

// Errors of the block ciphers: bad key lengths and ciphertext that cannot be deciphered.
class ECipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A block cipher in electronic codebook mode with the padding of the project files: the final
// block carries the number of padding bytes p (1..BlockSize) in its last byte, so the ciphertext
// is always at least one byte longer than the plaintext.
class TBlockCipher {
public:
    virtual ~TBlockCipher() = default;
    TBlockCipher(const TBlockCipher&) = delete;
    TBlockCipher& operator=(const TBlockCipher&) = delete;

    virtual std::uint64_t CiphertextLength(std::uint64_t plaintextLength) const;
    // Enciphers from plaintext's position to its end and appends to ciphertext.
    virtual void EncryptStream(std::istream& plaintext, std::ostream& ciphertext) const;
    // Deciphers from ciphertext's position to its end, strips the padding and appends to plaintext.
    virtual void DecryptStream(std::istream& ciphertext, std::ostream& plaintext) const;
    // One block of BlockSize() bytes, in place.
    virtual void EncryptBlock(std::uint8_t* block) const = 0;
    virtual void DecryptBlock(std::uint8_t* block) const = 0;
    virtual std::size_t MinKeyLength() const = 0;
    virtual std::size_t MaxKeyLength() const = 0;
    virtual std::size_t BlockSize() const = 0;

protected:
    TBlockCipher() = default;
    // For constructors of concrete ciphers, which know their key limits.
    void CheckKeyLength(std::size_t length) const;
};

class T64BitBlockCipher : public TBlockCipher {
public:
    std::size_t BlockSize() const override { return 8; }
    // The block is the value's little-endian byte sequence.
    std::uint64_t EncryptedBlock(std::uint64_t plaintext) const;
    std::uint64_t DecryptedBlock(std::uint64_t ciphertext) const;
    // The same padding as the streams, applied to a string's bytes.
    std::string EncryptedString(const std::string& plaintext) const;
    std::string DecryptedString(const std::string& ciphertext) const;
};

// Blowfish with 16 rounds. A block is read as two 32-bit halves in little-endian byte order:
// bytes 0..3 the left half, bytes 4..7 the right half.
class TBlowfishCipher final : public T64BitBlockCipher {
public:
    TBlowfishCipher(const void* key, std::size_t length);

    void EncryptBlock(std::uint8_t* block) const override;
    void DecryptBlock(std::uint8_t* block) const override;
    std::size_t MinKeyLength() const override { return 8; }
    std::size_t MaxKeyLength() const override { return 56; }

    // The bare cipher on two halves, for the key schedule and the tests.
    void EncryptHalves(std::uint32_t& left, std::uint32_t& right) const;
    void DecryptHalves(std::uint32_t& left, std::uint32_t& right) const;

private:
    std::uint32_t F(std::uint32_t x) const;

    std::uint32_t FP[18];
    std::uint32_t FS[4][256];
};

}  // namespace ravelo
