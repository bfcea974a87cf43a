/*
 * Writes the entries into a fresh zip file in the scratch folder with libzip and returns that
 * file's bytes; a failed step marks the test failed but does not stop it.
 */
#include "zip_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "support/file_helpers.h"

namespace ravelo::test {

std::string MakeZip(const std::filesystem::path& scratch, const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::filesystem::path file = scratch / "archief.zip";
    std::filesystem::remove(file);
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(z, nullptr);
    for (const auto& [name, content] : entries) {
        // With a last argument of 0, libzip does not free the buffer and reads it only at
        // zip_close, so the entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(z, content.data(), content.size(), 0);
        EXPECT_GE(zip_file_add(z, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    EXPECT_EQ(zip_close(z), 0);
    return FileText(file);
}

}  // namespace ravelo::test
