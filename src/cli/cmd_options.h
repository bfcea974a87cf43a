#pragma once
// ravelo options: every measure key with its options and indexes, the dwelling types, the own
// values with their range and the geometry names, so that a user finds what to pass to
// ravelo compare. Returns the exit status: 0 done, 2 wrong usage.

#include <iosfwd>
#include <string>
#include <vector>

namespace ravelo {

int RunOptions(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace ravelo
