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

class TRaveloProject;

int RunCompare(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

class TCostManager;
class TRaveloProject;
// The comparison that FILE, --type, --set, --value and --geo describe, for another command that
// shows it: the project read or begun and its choices applied, and the cost table (its warnings
// to err). Raises TUsageError for wrong usage, EChoiceError for a refused choice, anything else
// for unreadable input.
void PrepareComparison(const std::vector<std::string>& arguments, TRaveloProject& project, TCostManager& costs,
                       std::ostream& err);

}  // namespace ravelo
