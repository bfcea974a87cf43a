#pragma once
// ravelo compare [FILE] [--type N] [--set PKG:KEY=INDEX ...] [--value PKG:KEY=NUMBER ...]
//                [--geo NAME=NUMBER ...] [--json] [--save OUT] [--csv OUT]
// Starts from the reference dwelling (or reads FILE), applies the choices in the order given, as
// the input screen would, calculates both packages and prints their comparison. Returns the exit
// status: 0 done, 1 unreadable input or failed write, 2 wrong usage or a refused choice.

#include <iosfwd>
#include <string>
#include <vector>

namespace ravelo {

int RunCompare(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace ravelo
