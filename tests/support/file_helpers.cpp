/*
 * Reads and writes whole files in binary mode, so bytes come back exactly as written, with no
 * newline translation.
 */
#include "support/file_helpers.h"

#include <fstream>
#include <iterator>

namespace ravelo::test {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is flushed and closed at the end of this statement.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace ravelo::test
