#pragma once
// Another program of the package run as part of a command: started by its path with an argument
// vector (no shell, no search through PATH), its standard output and error copied into the
// command's streams as they come, its exit status handed back.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace ravelo {

// How the program ended.
struct TChildEnd {
    int Status = 0;  // its exit status, or 128 + the signal that ended it, as a shell gives it
    int Signal = 0;  // the signal that ended it; 0 when it exited
};

// Runs `program` with `arguments` (without the program name) and the environment of this
// process; standard input is shared. Raises EEpgError when the program cannot be started.
TChildEnd RunChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          std::ostream& out, std::ostream& err);

// The places where the package puts a helper program, as seen from the folder of the running
// executable: beside it (the build tree), then under ../libexec/ravelo (the installed package).
std::vector<std::filesystem::path> HelperProgramCandidates(const std::filesystem::path& programDir,
                                                           const std::string& name);

// The first candidate that is an executable file; raises EEpgError naming where it looked.
std::filesystem::path FindHelperProgram(const std::filesystem::path& programDir, const std::string& name);

}  // namespace ravelo
