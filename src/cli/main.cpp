// ravelo: the command line of the project files; the commands are in cli/cmd_*.cpp.

#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"

int main(int argc, char** argv) {
    ravelo::TCommandIO io{std::cin, std::cout, std::cerr};
    return ravelo::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), io);
}
