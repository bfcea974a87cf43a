/*
 * Supplies the build's version strings, one TProgramInfo created on first call and shared by
 * reference, and the executable path read from the /proc/self/exe link.
 */
#include "core/program_info.h"

namespace ravelo {

std::string BuiltVersionText() { return RAVELO_PRODUCT_VERSION; }
std::string BuiltFileVersion() { return RAVELO_FILE_VERSION; }

TProgramInfo& RunningProgram() {
    static TProgramInfo info;
    return info;
}

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

}  // namespace ravelo
