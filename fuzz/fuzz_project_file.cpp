// Feeds arbitrary bytes to the importer registry, as opening a file from anywhere does.
// Inputs that start with "ENC:" are first put into a valid envelope, so that mutations of a
// document also reach the reader behind the cipher.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

#include "files/envelope.h"
#include "files/importer.h"
#include "files/project_list.h"
#include "model/project.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.rfind("ENC:", 0) == 0) {
        std::istringstream plain(bytes.substr(4));
        std::ostringstream enciphered;
        ravelo::EncryptProjectStream(plain, enciphered);
        bytes = enciphered.str();
    }
    std::istringstream in(bytes);
    try {
        std::unique_ptr<ravelo::TEpgImporter> importer = ravelo::CreateFromStream(in, "fuzz.qvl");
        if (importer && importer->Projects()) {
            // What was read must also be writable.
            std::stringstream out;
            importer->Projects()->SaveToStream(out);
        }
    } catch (const std::exception&) {
        // Refusing bad input with an error is the expected outcome.
    }
    return 0;
}
