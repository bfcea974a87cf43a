#pragma once
// The check of a target file name that the commands writing project files share.

#include <string>

namespace ravelo {

// Empty when the name ends in .qvl, .epg or .xml, else the usage message.
std::string CheckTargetFormat(const std::string& filename);

}  // namespace ravelo
