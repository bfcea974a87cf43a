/*
 * Test fixtures kept in function-local statics: the shipped cost table is read on first use, and
 * one template comparison per dwelling type is built when first asked for. Both live until exit,
 * so a change made to a kept comparison is seen by every later caller. DocumentText saves a
 * project's RefProjectLijst to a string.
 */
#include "support/comparison_fixtures.h"

#include <array>
#include <iostream>
#include <memory>
#include <sstream>

#include "files/project_list.h"
#include "project/ravelo_project.h"

namespace ravelo::test {

const TCostManager& ShippedCosts() {
    static const TCostManager costs = [] {
        TCostManager table;
        TStreamMessages messages(std::cerr);
        // Load messages go to standard error, and the table is kept whatever they report.
        table.LoadFromFile(FindCostTable(), messages);
        return table;
    }();
    return costs;
}

TRaveloProject& TemplateComparison(int type) {
    static std::array<std::unique_ptr<TRaveloProject>, kDwellingTypeCount> projects;
    // at() throws for a type outside kDwellingTypeCount instead of reading past the array.
    std::unique_ptr<TRaveloProject>& project = projects.at(size_t(type));
    if (!project) {
        project = std::make_unique<TRaveloProject>();
        project->Initialize();
        project->ApplyDwellingType(type);
    }
    return *project;
}

std::string DocumentText(const TRaveloProject& project) {
    std::stringstream text;
    project.RefProjectLijst().SaveToStream(text);
    return text.str();
}

}  // namespace ravelo::test
