#pragma once
// ravelo calc IN [OUT]: calculates every project of IN and writes the document with all results,
// to OUT (enciphered for .qvl and .epg, XML for .xml) or as XML on standard output.
// ravelo calc --summary IN, --json IN: one line per project on standard output instead.

#include <CLI/CLI.hpp>

#include <string>

namespace ravelo {

struct TCalcArguments {
    std::string input;
    std::string output;  // empty: standard output
    bool summary = false;
    bool json = false;
};

// Adds the subcommand; a target with another extension is a usage error of the parser.
CLI::App* AddCalcCommand(CLI::App& app, TCalcArguments& arguments);

// Runs it after parsing. Unreadable input and failed writes raise, as in the other commands.
void RunCalc(const TCalcArguments& arguments);

}  // namespace ravelo
