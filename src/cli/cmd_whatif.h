#pragma once
// ravelo whatif [FILE] [--type N] [--set ...] [--value ...] [--geo ...] [--package 0|1] [--best N]
//               [--json]
// The comparison as ravelo compare builds it, then for one package every option the input screen
// offers there, with what that one choice would make of the package's EPC, CO2 and net cost,
// and the best single changes. Exit statuses as ravelo compare.

#include <iosfwd>
#include <string>
#include <vector>

namespace ravelo {

int RunWhatIf(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace ravelo
