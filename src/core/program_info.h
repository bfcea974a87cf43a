#pragma once
// What documents and messages say of the program that wrote them.

#include <filesystem>
#include <string>

namespace ravelo {

// Name and version of the running program; the application shell sets them at start-up.
struct TProgramInfo {
    std::string Name = "Ravelo";
    std::string VersionText = "V1.0";
    std::string FileVersion = "1.0.0.0";  // four numbers separated by full stops
};
TProgramInfo& RunningProgram();

// The running executable; empty when it cannot be found out.
std::filesystem::path ExecutablePath();

}  // namespace ravelo
