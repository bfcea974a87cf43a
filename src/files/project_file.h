#pragma once
// Project files as the programs open and save them: any readable project file through the
// importer registry, and saving in the format the file name asks for.

#include <filesystem>
#include <memory>

namespace ravelo {

class TEPGProjectenLijst;

// The projects of any file an importer recognises, whatever its extension; older data versions
// are upgraded. Raises EEpgError when the name is no regular file, EEpgImportError when no
// importer reads it.
std::unique_ptr<TEPGProjectenLijst> ReadProjectFile(const std::filesystem::path& filename);

// What a file name asks for: ".qvl" and ".epg" the enciphered envelope, ".xml" the plain project
// document (without regard to case).
enum class TProjectFileFormat { Unknown, Enciphered, Xml };
TProjectFileFormat ProjectFileFormatOf(const std::filesystem::path& filename);

// Writes the projects in the format of the file name, replacing an existing file only once the
// new one is complete. Raises EProjectFileError for another extension or a failed write.
void WriteProjectFile(const TEPGProjectenLijst& projects, const std::filesystem::path& filename);

}  // namespace ravelo
