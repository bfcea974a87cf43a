#pragma once
// ravelo kv status|check|update|document CODE: the quality-declarations database.

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <string>

namespace ravelo {

struct TKvArguments {
    std::string action;  // status, check, update or document
    std::string code;    // of the declaration whose document is wanted
};

CLI::App* AddKvCommand(CLI::App& app, TKvArguments& arguments);

// Runs it after parsing, with the folder and server of the environment; returns the exit status.
// Failures raise, as in the other commands; warnings and the progress bar go to err.
int RunKv(const TKvArguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace ravelo
