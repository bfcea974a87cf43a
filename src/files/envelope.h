#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string_view>

#include "core/errors.h"
#include "files/blowfish.h"

namespace ravelo {

// A project file that cannot be written or whose content cannot be trusted.
class EProjectFileError : public EEpgError {
public:
    using EEpgError::EEpgError;
    const char* className() const override { return "EProjectFileError"; }
};

using TProjectKey = std::array<std::uint8_t, 8>;

// The key of the project files: the built-in default, or the 16 hexadecimal digits in the
// environment variable RAVELO_PROJECT_KEY. A malformed value is an error, never ignored.
TProjectKey ProjectFileKey();
TProjectKey DefaultProjectKey();
TProjectKey ParseProjectKey(std::string_view hexDigits);
// The cipher of ProjectFileKey(), built once per key.
std::shared_ptr<const TBlockCipher> ProjectCipher();

// Documents larger than this are neither written nor read: project documents stay far below it,
// and a stored length beyond it can only come from a damaged or hostile file.
inline constexpr std::int64_t kMaxProjectDocumentSize = std::int64_t(256) << 20;

// Plain layer: the document length as 64-bit little-endian, then the document as one zlib
// stream at level 1; the whole enciphered block by block.
void EncryptProjectStream(std::istream& plain, std::ostream& target);
void EncryptProjectStream(std::istream& plain, std::ostream& target, const TBlockCipher& cipher);
// Writes exactly the stored number of document bytes to target, and nothing when the content
// is refused.
void DecryptProjectStream(std::istream& source, std::ostream& target);
void DecryptProjectStream(std::istream& source, std::ostream& target, const TBlockCipher& cipher);
// The document, positioned at 0.
std::unique_ptr<std::stringstream> DecryptProjectToMemory(std::istream& source);
std::unique_ptr<std::stringstream> DecryptProjectToMemory(std::istream& source, const TBlockCipher& cipher);

// Writes a file through a temporary file beside it that replaces the target only when `write`
// and the write to disk both succeeded; otherwise the previous file stays as it was. File and
// folder are on disk when it returns. Temporary files that killed saves of the same target left
// behind are removed first.
void WriteFileSafely(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);
// Makes the renames and removals in the folder survive a power cut.
void SyncFolder(const std::filesystem::path& dir);
// Enciphers the document from its current position into `target`, safely.
void SaveProjectFile(const std::filesystem::path& target, std::istream& document);

}  // namespace ravelo
