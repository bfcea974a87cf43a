#pragma once
// What documents and messages say of the program that wrote them.

#include <filesystem>
#include <string>

namespace ravelo {

// Name and version of the running program, as the build defines them; the application shell
// sets them again at start-up.
std::string BuiltVersionText();  // "V1.0"
std::string BuiltFileVersion();  // four numbers separated by full stops
struct TProgramInfo {
    std::string Name = "Ravelo";
    std::string VersionText = BuiltVersionText();
    std::string FileVersion = BuiltFileVersion();
};
TProgramInfo& RunningProgram();

// The running executable; empty when it cannot be found out.
std::filesystem::path ExecutablePath();

}  // namespace ravelo
