#pragma once
// Zip archives as the quality-declarations server sends them, made for a test.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ravelo::test {

// The bytes of a zip archive of the entries (name, content); built in scratch.
std::string MakeZip(const std::filesystem::path& scratch, const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace ravelo::test
