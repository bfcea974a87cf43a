#include "core/program_info.h"

namespace ravelo {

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
