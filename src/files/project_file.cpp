/*
 * Reads a project file through the importer registry and writes one in the format its extension
 * names, either through the enciphered envelope or as plain XML.
 */
#include "files/project_file.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <system_error>

#include "core/errors.h"
#include "files/envelope.h"
#include "files/importer.h"
#include "files/project_list.h"

namespace ravelo {

std::unique_ptr<TEPGProjectenLijst> ReadProjectFile(const std::filesystem::path& filename) {
    // With the error_code overload, a failed status query counts as "no regular file" instead of
    // raising a filesystem error.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filename, ec))
        throw EEpgError("Kan " + filename.string() + " niet openen: geen bestand.");
    std::unique_ptr<TEpgImporter> importer = CreateFromFile(filename);
    if (!importer)
        throw EEpgImportError("Kan dit project niet lezen: " + filename.string() + " is geen projectbestand.");
    return importer->TakeProjects();
}

TProjectFileFormat ProjectFileFormatOf(const std::filesystem::path& filename) {
    std::string ext = filename.extension().string();
    // Lowercased byte by byte, so "Plan.EPG" gives ".epg"; only the last extension counts, so
    // "a.xml.bak" is Unknown.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".qvl" || ext == ".epg") return TProjectFileFormat::Enciphered;
    if (ext == ".xml") return TProjectFileFormat::Xml;
    return TProjectFileFormat::Unknown;
}

void WriteProjectFile(const TEPGProjectenLijst& projects, const std::filesystem::path& filename) {
    const TProjectFileFormat format = ProjectFileFormatOf(filename);
    // The format is checked before the projects are serialised, so an unknown extension leaves any
    // existing file untouched.
    if (format == TProjectFileFormat::Unknown)
        throw EProjectFileError("Onbekend doelformaat " + filename.string() + ": gebruik .qvl, .epg of .xml.");
    std::istringstream document(projects.SaveToString());
    if (format == TProjectFileFormat::Enciphered)
        SaveProjectFile(filename, document);
    else
        WriteFileSafely(filename, [&](std::ostream& out) { out << document.rdbuf(); });
}

}  // namespace ravelo
