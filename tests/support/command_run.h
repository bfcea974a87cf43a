#pragma once
// A command of the command line run in-process, with what it wrote.

#include <iosfwd>
#include <string>
#include <vector>

namespace ravelo::test {

struct TCommandResult {
    int Status;
    std::string Out, Err;
};

using TCommandFunction = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
TCommandResult RunInProcess(TCommandFunction command, const std::vector<std::string>& arguments);

}  // namespace ravelo::test
