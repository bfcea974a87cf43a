/*
 * Hands each output file the adviser gets to the same safe writer that project files use.
 */
#include "project/output_file.h"

#include "files/envelope.h"

namespace ravelo {

void WriteOutputFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write) {
    WriteFileSafely(target, write);
}

}  // namespace ravelo
