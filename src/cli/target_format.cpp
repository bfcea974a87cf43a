/*
 * Accepts a target name when ProjectFileFormatOf recognises its format; otherwise returns a usage
 * message naming the file.
 */
#include "cli/target_format.h"

#include "files/project_file.h"

namespace ravelo {

std::string CheckTargetFormat(const std::string& filename) {
    if (ProjectFileFormatOf(filename) != TProjectFileFormat::Unknown) return {};
    return "Onbekend doelformaat " + filename + ": gebruik .qvl, .epg of .xml.";
}

}  // namespace ravelo
