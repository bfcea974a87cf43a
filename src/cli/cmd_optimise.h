#pragma once
// ravelo optimise [FILE] [--type N] [--set ...] [--value ...] [--geo ...] [--package 0|1]
//                 [--target-epc X] [--vary KEY,KEY,...] [--json]
// Loads the comparison as ravelo compare does, then finds the cheapest package of the chosen
// package's reachable combinations that meets the target EPC, and the front of packages no other
// beats on EPC and net cost. Returns the exit status: 0 done, 1 unreadable input, 2 wrong usage.

#include <iosfwd>
#include <string>
#include <vector>

namespace ravelo {

int RunOptimise(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace ravelo
