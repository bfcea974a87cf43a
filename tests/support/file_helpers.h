#pragma once
// Files that tests write and read back whole, byte for byte.

#include <filesystem>
#include <string>

namespace ravelo::test {

// The bytes of the file; empty when it cannot be read.
std::string FileText(const std::filesystem::path& file);
void WriteFileText(const std::filesystem::path& file, const std::string& text);

}  // namespace ravelo::test
