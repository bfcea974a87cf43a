/*
 * Runs a command function on string streams and returns its status with both captured texts.
 */
#include "support/command_run.h"

#include <sstream>

namespace ravelo::test {

TCommandResult RunInProcess(TCommandFunction command, const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = command(arguments, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace ravelo::test
