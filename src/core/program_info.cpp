#include "core/program_info.h"

namespace ravelo {

TProgramInfo& RunningProgram() {
    static TProgramInfo info;
    return info;
}

}  // namespace ravelo
