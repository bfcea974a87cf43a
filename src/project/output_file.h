#pragma once
// Every file the program writes for the adviser (the report as PDF, the tables as CSV) is written
// as project files are: through a temporary file beside it that replaces the old one only when it
// is complete and on disk. A failure raises and leaves the old file as it was.

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace ravelo {

void WriteOutputFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);

}  // namespace ravelo
